#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

#include <functional>

namespace engine {

/// Runs `work` with a frame buffer bound whose pixels are the GL texture's, unless there can be no such buffer.
void withFrameBufferOn(unsigned texture, const std::function<void()>& work);

/// Runs `draw` with an off-screen frame buffer of that size bound, and returns what it drew.
/// The image is empty when there can be no such buffer.
Image drawOffScreen(Size size, const std::function<void()>& draw);

} // namespace engine
