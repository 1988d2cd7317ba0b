#pragma once

#include "core/preview/PreviewScene.h"

// Builds the elements of a preview in their stacking order, at their places on the two
// screens, with their looks before the first skin is loaded.
namespace previewlayout {

void build(PreviewScene& scene);

}  // namespace previewlayout
