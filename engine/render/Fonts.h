#pragma once

#include "engine/render/Image.h"

#include <string>

namespace engine {

/// White text on a transparent ground, wrapped at `wrapWidth` unless that is 0. `alignment` is the share of a line's
/// spare room that lies before it. A font that is not among the assets, or is damaged, gives way to the system's.
Image renderText(const std::string& text, const std::string& font, int pixelSize, int wrapWidth, float alignment);

void closeFonts();

/// Malformed bytes are passed on as characters of their own.
std::u32string decodeUtf8(const std::string& text);

} // namespace engine
