#!/usr/bin/env bash
# Cross-builds the editor for 64-bit Windows on Debian 12 and lays it out as a portable folder,
# zipped: build-win/trelvane-<version>-win64/ and build-win/trelvane-<version>-win64.zip.
#
# Debian has the MinGW-w64 compilers but no Qt, libarchive or compression libraries built for
# Windows: this script builds them once from Debian's own source packages (apt-get source) into
# a cache folder outside the checkout, and reuses them on every later run:
#     ${TRELVANE_WIN_CACHE:-$HOME/.cache/trelvane-win}/qt-6.4.2   Qt Base, Shader Tools, Multimedia
#     ${TRELVANE_WIN_CACHE:-$HOME/.cache/trelvane-win}/deps        zlib, bzip2, liblzma, libarchive
# Each piece is installed into the cache only once it is complete (a stamp file marks it), so a
# run that was stopped starts again at the piece it was building, and its build folder is kept.
# The first run is long (Qt's base alone is some 1,240 compile steps: more than two hours and a
# half on two cores shared with other builds); a run with the cache in place takes the editor's
# own build.
#
# Every compile runs under nice -n 19 (TRELVANE_WIN_NICE=0: at normal priority, for a machine
# given over to this build).
# Usage: scripts/build-windows.sh [-jN] [--stage NAME]   (--stage: that piece alone, for instance
#        after a change to the editor: --stage editor, then --stage package)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

JOBS=$(nproc)
ONLY=""
while (($#)); do
    case $1 in
        -j*) JOBS=${1#-j} ;;
        --stage) ONLY=$2; shift ;;
        *) echo "usage: $0 [-jN] [--stage deps|qtbase|multimedia|editor|package]" >&2
           exit 2 ;;
    esac
    shift
done

CACHE=${TRELVANE_WIN_CACHE:-$HOME/.cache/trelvane-win}
QT_VERSION=6.4.2
QT=$CACHE/qt-$QT_VERSION
DEPS=$CACHE/deps
WORK=$CACHE/work
HOST=x86_64-w64-mingw32
NICE="nice -n ${TRELVANE_WIN_NICE:-19}"
mkdir -p "$CACHE" "$WORK"

log() { printf '[build-windows %s] %s\n' "$(date +%H:%M:%S)" "$*" >&2; }

# --- Packages ----------------------------------------------------------------------------------
PACKAGES=(
    g++-mingw-w64-x86-64-posix mingw-w64-tools   # the cross compilers (POSIX threads, as Qt needs)
    wine64                                       # scripts/test-windows.sh runs the result
    qt6-base-dev qt6-base-dev-tools              # host moc, rcc, uic and their CMake packages
    qt6-shadertools-dev qt6-shader-baker         # host qsb for Qt Multimedia's video shaders
    qt6-multimedia-dev                           # (the Linux build; its CMake packages)
    qt6-translations-l10n                        # Qt's own texts in French (.qm, any system)
    cmake ninja-build pkg-config make dpkg-dev xz-utils zip unzip file
)
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# apt-get source needs deb-src entries; Debian 12's default list has only deb ones.
if ! grep -rqs '^[^#]*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    log "adding Debian's source packages to the package lists"
    $SUDO tee /etc/apt/sources.list.d/trelvane-deb-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    need_update=1
fi
if ((${#missing[@]})) || [ -n "${need_update:-}" ]; then
    $SUDO apt-get update -qq
fi
if ((${#missing[@]})); then
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# --- Sources -----------------------------------------------------------------------------------
# fetch PACKAGE: Debian's source package, unpacked once under $WORK/src/PACKAGE (without Debian's
# patches: the upstream sources as released, which is what a Windows build wants).
fetch() {
    local pkg=$1 dir=$WORK/src/$1
    if [ ! -f "$dir/.unpacked" ]; then
        log "fetching the source of $pkg"
        rm -rf "$dir" && mkdir -p "$dir/dl"
        (cd "$dir/dl" && apt-get source --download-only -qq "$pkg" >/dev/null 2>&1 ||
                         apt-get source --download-only "$pkg")
        local orig
        orig=$(ls "$dir"/dl/*.orig.tar.* | grep -v '\.asc$' | head -n1)
        tar -xf "$orig" -C "$dir"
        touch "$dir/.unpacked"
    fi
    # The one folder the tarball unpacked.
    find "$dir" -mindepth 1 -maxdepth 1 -type d ! -name dl | head -n1
}

# --- CMake toolchain for MinGW-w64 --------------------------------------------------------------
# Replaced only when it changes: the builds that use it configure again when it does.
TOOLCHAIN=$CACHE/mingw-w64-x86_64.cmake
cat >"$TOOLCHAIN.new" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $HOST-gcc-posix)
set(CMAKE_CXX_COMPILER $HOST-g++-posix)
set(CMAKE_RC_COMPILER $HOST-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$HOST $DEPS $QT)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
if cmp -s "$TOOLCHAIN.new" "$TOOLCHAIN"; then rm "$TOOLCHAIN.new"; else mv "$TOOLCHAIN.new" "$TOOLCHAIN"; fi

# --- Qt ----------------------------------------------------------------------------------------
# qt_module NAME SRC [configure options]: configures, builds and installs one Qt module into $QT.
qt_module() {
    local name=$1 src=$2
    shift 2
    local stamp=$QT/.done-$name
    [ -f "$stamp" ] && { log "Qt $name: cached"; return; }
    local b=$WORK/build-$name
    mkdir -p "$b"
    log "Qt $name: building (log: $b.log)"
    local t0=$SECONDS
    # Each step checked by hand: the caller may run this where errexit does not hold.
    local configure=("$QT/bin/qt-configure-module" "$src")
    [ "$name" = qtbase ] && configure=("$src/configure")
    if ! (
        cd "$b" &&
            { [ -f build.ninja ] || $NICE "${configure[@]}" "$@"; } &&
            $NICE cmake --build . --parallel "$JOBS" &&
            cmake --install .
    ) >"$b.log" 2>&1; then
        log "Qt $name: failed, see $b.log"
        return 1
    fi
    touch "$stamp"
    log "Qt $name: built in $(((SECONDS - t0) / 60)) min"
}

HOST_CMAKE=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake

build_qtbase() {
    local src
    src=$(fetch qt6-base)
    # Core, Gui, Widgets, Test and the Windows platform plugin, with the offscreen one the tests
    # use (it needs FreeType); Network because Qt Multimedia needs it. No OpenGL (the Windows back
    # end paints with the raster engine), SQL, D-Bus, SSL, printing or Concurrent. Tablet events
    # are left out: their Windows support needs the Wintab header, which Debian's source package
    # does not carry. moc, rcc and uic are Debian's own (-qt-host-path).
    qt_module qtbase "$src" \
        -prefix "$QT" -release -xplatform win32-g++ \
        -qt-host-path /usr -nomake examples -nomake tests \
        -opengl no -no-feature-sql -no-feature-dbus -no-feature-ssl -no-feature-tabletevent \
        -no-feature-printsupport -no-feature-concurrent \
        -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion \
        -- -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DQT_HOST_PATH_CMAKE_DIR="$HOST_CMAKE" \
        -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF
}

# Qt Multimedia compiles its video shaders with qsb: the Shader Tools module for Windows, the
# qsb program Debian's.
build_qtshadertools() {
    qt_module qtshadertools "$(fetch qt6-shadertools)" -- -DQT_BUILD_TESTS=OFF \
        -DQT_BUILD_EXAMPLES=OFF -DQT_HOST_PATH_CMAKE_DIR="$HOST_CMAKE"
}

# The jingles play through Windows Media Foundation; FFmpeg is not looked for, and spatial audio
# (a module of its own) is not built.
#
# Qt's sources name some Windows libraries and headers with capitals, as they are spelt in
# Microsoft's SDK, and one of their own headers as "QUrl.h": that works on Windows' case-blind
# file systems, but MinGW-w64 installs its files in lower case, and on Linux none is found. So
# Qt's FindWMF finds no Mf, Mfuuid, Mfplat, Mfcore or Propsys library (and the Media Foundation
# back end is silently left out, leaving Qt Multimedia to include a header of a back end that was
# never configured), and the back end's includes of <Mferror.h>, "Mfidl.h" and the like fail.
# The libraries are named to CMake here; the headers get a folder of one-line headers of the
# capitalised names, each including the lower-case one.
WMF_LIBS=(Mf Mfuuid Mfplat Mfcore Propsys)
CAPITALISED_HEADERS=(Dbt Functiondiscoverykeys_devpkey InitGuid Mferror Mfidl Mfreadwrite Wmcodecdsp
                     QUrl)

# The camera's still-image capture of the back end saves its pictures through QtConcurrent::run,
# and this Qt has no Concurrent module (nothing else needs it): the picture is saved by a task
# of Qt Core's global thread pool instead, with the same arguments copied, as QtConcurrent::run
# copies them. The editor never uses the camera; this only lets the back end compile.
patch_qtmultimedia() {
    local src=$1
    [ -f "$src/.patched-image-capture" ] && return
    patch -s -p1 -d "$src" <<'PATCH'
--- a/src/plugins/multimedia/windows/mediacapture/qwindowsimagecapture.cpp
+++ b/src/plugins/multimedia/windows/mediacapture/qwindowsimagecapture.cpp
@@ -7,7 +7,7 @@
 #include "qwindowsmediacapture_p.h"
 #include <private/qmediastoragelocation_p.h>
 
-#include <QtConcurrent/qtconcurrentrun.h>
+#include <QtCore/qthreadpool.h>
 #include <QtGui/qimagewriter.h>
 
 QT_BEGIN_NAMESPACE
@@ -116,8 +116,11 @@
 
         if (!m_fileName.isEmpty()) {
 
-            (void)QtConcurrent::run(&QWindowsImageCapture::saveImage, this,
-                                    m_captureId, m_fileName, image, metaData, m_settings);
+            QThreadPool::globalInstance()->start(
+                    [this, captureId = m_captureId, fileName = m_fileName, image, metaData,
+                     settings = m_settings] {
+                        saveImage(captureId, fileName, image, metaData, settings);
+                    });
         }
 
         ++m_captureId;
PATCH
    touch "$src/.patched-image-capture"
}

build_qtmultimedia() {
    local src capitals=$WORK/mingw-capitalised-headers h lib
    local -a libs=()
    src=$(fetch qt6-multimedia)
    patch_qtmultimedia "$src"
    mkdir -p "$capitals"
    for h in "${CAPITALISED_HEADERS[@]}"; do
        printf '#include <%s.h>\n' "${h,,}" >"$capitals/$h.h"
    done
    for lib in "${WMF_LIBS[@]}"; do
        libs+=("-DWMF_${lib^^}_LIBRARY=/usr/$HOST/lib/lib${lib,,}.a")
    done
    qt_module qtmultimedia "$src" -no-feature-ffmpeg -no-feature-spatialaudio -- \
        -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_HOST_PATH_CMAKE_DIR="$HOST_CMAKE" \
        "${libs[@]}" -DCMAKE_CXX_FLAGS="-I$capitals"
}

# Qt's own texts (the buttons of the questions, the file dialogs, the names of keys) in other
# languages: the .qm files are the same on every system, so Debian's are taken, where Qt looks
# for them (QLibraryInfo::TranslationsPath).
install_qt_translations() {
    mkdir -p "$QT/translations"
    cp /usr/share/qt6/translations/qtbase_*.qm "$QT/translations/"
}

# --- libarchive and its compression libraries ---------------------------------------------------
# The compression libraries are built static and linked into libarchive's DLL, the one library
# the programs take from here.
CC_WIN="$HOST-gcc-posix"
AR_WIN="$HOST-ar"

# static_lib NAME SRC_DIR "FILES" HEADERS...: compiles FILES (in SRC_DIR) into $DEPS/lib/libNAME.a
static_lib() {
    local name=$1 dir=$2 files=$3
    shift 3
    local b=$WORK/build-$name
    rm -rf "$b" && mkdir -p "$b" "$DEPS/lib" "$DEPS/include"
    local objects=()
    for f in $files; do
        $NICE $CC_WIN -O2 -c "$dir/$f.c" -I"$dir" -o "$b/$f.o"
        objects+=("$b/$f.o")
    done
    $AR_WIN rcs "$DEPS/lib/lib$name.a" "${objects[@]}"
    for h in "$@"; do cp "$dir/$h" "$DEPS/include/"; done
}

# once NAME COMMAND...: runs COMMAND unless an earlier run completed it (stamp $DEPS/.done-NAME).
once() {
    local name=$1
    shift
    [ -f "$DEPS/.done-$name" ] && return
    log "$name: building"
    "$@"
    touch "$DEPS/.done-$name"
}

build_zlib() {
    static_lib z "$(fetch zlib)" "adler32 compress crc32 deflate gzclose gzlib gzread gzwrite \
        infback inffast inflate inftrees trees uncompr zutil" zlib.h zconf.h
}

build_bzip2() {
    static_lib bz2 "$(fetch bzip2)" "blocksort huffman crctable randtable compress decompress \
        bzlib" bzlib.h
}

build_liblzma() {
    local xz b=$WORK/build-xz
    xz=$(fetch xz-utils)
    rm -rf "$b" && mkdir -p "$b"
    (cd "$b" && $NICE "$xz/configure" -q --host=$HOST CC=$CC_WIN --prefix="$DEPS" \
        --enable-static --disable-shared --disable-xz --disable-xzdec --disable-lzmadec \
        --disable-lzmainfo --disable-lzma-links --disable-scripts --disable-doc --disable-nls &&
        $NICE make -s -j"$JOBS" -C src/liblzma && make -s -C src/liblzma install) >"$b.log" 2>&1
}

build_libarchive() {
    local src b=$WORK/build-libarchive
    src=$(fetch libarchive)
    # LZMA_API_STATIC: liblzma is linked static, not imported from a DLL. ZLIB_WINAPI is the
    # answer to a check libarchive would run (a program asking zlib how it was built), which
    # cannot run when cross-compiling: the zlib built above uses the C calling convention.
    $NICE cmake -S "$src" -B "$b" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$DEPS" \
        -DCMAKE_C_FLAGS="-DLZMA_API_STATIC" \
        -DZLIB_WINAPI=0 -DZLIB_WINAPI_WITH_LIB="$DEPS/lib/libz.a" \
        -DENABLE_TEST=OFF -DENABLE_TAR=OFF -DENABLE_CPIO=OFF -DENABLE_CAT=OFF \
        -DENABLE_OPENSSL=OFF -DENABLE_MBEDTLS=OFF -DENABLE_NETTLE=OFF -DENABLE_CNG=OFF \
        -DENABLE_LIBB2=OFF -DENABLE_LZ4=OFF -DENABLE_LZO=OFF -DENABLE_ZSTD=OFF \
        -DENABLE_LIBXML2=OFF -DENABLE_EXPAT=OFF -DENABLE_PCREPOSIX=OFF -DENABLE_LIBGCC=OFF \
        -DENABLE_ICONV=OFF -DENABLE_ACL=OFF -DENABLE_XATTR=OFF -DENABLE_WERROR=OFF \
        -DPOSIX_REGEX_LIB=NONE \
        -DENABLE_ZLIB=ON -DENABLE_BZip2=ON -DENABLE_LZMA=ON >"$b.log" 2>&1
    $NICE cmake --build "$b" --parallel "$JOBS" >>"$b.log" 2>&1
    cmake --install "$b" >>"$b.log" 2>&1
    # The programs link the DLL; the static copy would only confuse.
    rm -f "$DEPS/lib/libarchive_static.a"
}

build_deps() {
    local t0=$SECONDS
    once zlib build_zlib
    once bzip2 build_bzip2
    once liblzma build_liblzma
    once libarchive build_libarchive
    log "zlib, bzip2, liblzma, libarchive: ready ($(((SECONDS - t0) / 60)) min)"
}

# --- The editor ----------------------------------------------------------------------------------
BUILD=$ROOT/build-win
# Wine runs the Windows programs here: the tests through CMake's emulator (scripts/test-windows.sh).
wine_program() {
    local w
    for w in /usr/lib/wine/wine64 "$(command -v wine64 || true)" "$(command -v wine || true)"; do
        [ -n "$w" ] && [ -x "$w" ] && { echo "$w"; return; }
    done
    echo "no wine64 found" >&2
    return 1
}
# pkg-config finds libarchive for Windows, never the system's own.
export PKG_CONFIG_LIBDIR=$DEPS/lib/pkgconfig PKG_CONFIG_PATH=""

build_editor() {
    log "editor: building into build-win/"
    local t0=$SECONDS
    $NICE "$QT/bin/qt-cmake" -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$(wine_program)" >/dev/null
    # The programs, the jingle module and DATA; scripts/test-windows.sh builds the tests.
    local targets=(trelvane trelvane-cli layout_data)
    [ -f "$QT/.done-qtmultimedia" ] && targets+=(trelvane_jingles)
    $NICE cmake --build "$BUILD" --parallel "$JOBS" --target "${targets[@]}"
    log "editor: built in $(((SECONDS - t0) / 60)) min $(((SECONDS - t0) % 60)) s"
}

# --- The portable folder and its zip ------------------------------------------------------------
# DLL folders: Qt's, libarchive's, and MinGW's run-time (C++ library, GCC's, POSIX threads).
dll_folders() {
    echo "$QT/bin"
    echo "$DEPS/bin"
    dirname "$($HOST-g++-posix -print-file-name=libstdc++-6.dll)"
    dirname "$($HOST-g++-posix -print-file-name=libwinpthread-1.dll)"
}

# Copies into FOLDER every DLL that its programs and plugins import, and those these import in
# turn, from the folders above; Windows' own DLLs are found nowhere there and stay out.
copy_dlls() {
    local out=$1 f dll dir
    local -a folders queue
    mapfile -t folders < <(dll_folders)
    mapfile -t queue < <(find "$out" -name '*.exe' -o -name '*.dll')
    declare -A seen=()
    while ((${#queue[@]})); do
        f=${queue[0]}
        queue=("${queue[@]:1}")
        for dll in $($HOST-objdump -p "$f" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
            [ -n "${seen[${dll,,}]:-}" ] && continue
            seen[${dll,,}]=1
            for dir in "${folders[@]}"; do
                if [ -f "$dir/$dll" ]; then
                    cp "$dir/$dll" "$out/"
                    queue+=("$out/$dll")
                    break
                fi
            done
        done
    done
}

build_package() {
    local version name out
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
    name=trelvane-$version-win64
    out=$BUILD/$name
    log "package: laying out build-win/$name"
    rm -rf "$out" "$out.zip"
    mkdir -p "$out/platforms" "$out/imageformats" "$out/styles"
    cp "$BUILD/bin/trelvane.exe" "$BUILD/bin/trelvane-cli.exe" "$out/"
    cp "$QT/plugins/platforms/qwindows.dll" "$out/platforms/"
    cp "$QT/plugins/imageformats/"*.dll "$out/imageformats/"
    cp "$QT/plugins/styles/"*.dll "$out/styles/" 2>/dev/null || rmdir "$out/styles"
    # The jingle module and Qt Multimedia's Windows Media Foundation back end, where they were
    # built: without them the editor runs and says that the jingles cannot be played.
    if [ -f "$QT/.done-qtmultimedia" ]; then
        cp "$BUILD/bin/"*trelvane_jingles*.dll "$out/"
        mkdir -p "$out/multimedia"
        cp "$QT/plugins/multimedia/"*.dll "$out/multimedia/"
    fi
    # Qt's texts in the editor's languages; qt.conf makes the program's folder Qt's prefix, where
    # Qt then looks for them (and for its plugins, which it finds beside the program anyway).
    mkdir -p "$out/translations"
    cp "$QT/translations/"qtbase_*.qm "$out/translations/"
    printf '[Paths]\r\nPrefix = .\r\n' >"$out/qt.conf"
    cmake -DSOURCE="$ROOT/data" -DDEST="$out/DATA" -P "$ROOT/cmake/CopyData.cmake"
    # Portable use: the user's skins, screenshots and options stay in DATA beside the program.
    touch "$out/portable"
    copy_dlls "$out"
    find "$out" \( -name '*.exe' -o -name '*.dll' \) -exec $HOST-strip --strip-unneeded {} +
    (cd "$BUILD" && zip -qr9X "$name.zip" "$name")
    log "package: build-win/$name.zip, $(du -h "$out.zip" | cut -f1)"
}

STAGES=(deps qtbase multimedia editor package)
[ -z "$ONLY" ] || STAGES=("$ONLY")
deps_job=""
for stage in "${STAGES[@]}"; do
    case $stage in
        # In a whole run the libraries build beside Qt: their configure scripts leave cores idle
        # that Qt's compile steps then take. The editor's build waits for them.
        deps)
            if [ -z "$ONLY" ]; then
                build_deps &
                deps_job=$!
            else
                build_deps
            fi ;;
        qtbase) build_qtbase && install_qt_translations ;;
        multimedia)
            # Without Qt Multimedia the editor is still built and runs; it says at the first
            # play that it cannot play the jingles.
            { build_qtshadertools && build_qtmultimedia; } ||
                log "WARNING: no Qt Multimedia for Windows: the editor is built without its jingle module" ;;
        editor)
            if [ -n "$deps_job" ] && ! wait "$deps_job"; then
                log "zlib, bzip2, liblzma, libarchive: failed"
                exit 1
            fi
            build_editor ;;
        package) build_package ;;
        *) echo "unknown stage $stage" >&2; exit 2 ;;
    esac
done
