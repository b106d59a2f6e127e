#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

#include <vector>

namespace engine {

/// Where a picture has any colour, so that its transparent parts cost no fill. Pixels from the top left.
struct Coverage {
    /// They do not overlap, and they leave room for filtering around every visible pixel.
    std::vector<Rect> patches;
    Rect bounds;
    bool opaque = false;

    static Coverage of(const Image& image);
};

} // namespace engine
