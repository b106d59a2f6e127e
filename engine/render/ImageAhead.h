#pragma once

#include "engine/render/Image.h"

#include <future>

namespace engine {

/// While it is kept, `Image::loadShared` finds the image once it is decoded.
using ImageAhead = std::future<std::shared_ptr<const Image>>;

/// Starts decoding the file on another thread.
[[nodiscard]] ImageAhead loadSharedAhead(const std::string& file);

} // namespace engine
