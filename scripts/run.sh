#!/usr/bin/env bash
# Set up, build and start the editor from the build tree (DATA lies beside the executable).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh trelvane
exec build/bin/trelvane "$@"
