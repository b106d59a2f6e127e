#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string_view>

namespace engine {

inline constexpr Size kDefaultScreenSize{720, 1280};

/// Reads a command line's "720x1280". Nothing unless both sides are from 120 to 4096 pixels.
std::optional<Size> parseScreenSize(std::string_view text);

} // namespace engine
