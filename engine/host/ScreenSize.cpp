/*
 * Turns a size typed as two numbers around an "x" into a Size, or into nothing when either number
 * is malformed or out of range.
 */
#include "engine/host/ScreenSize.h"

#include <charconv>

namespace engine {
namespace {

constexpr int kShortestSide = 120;
constexpr int kLongestSide = 4096;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // Empty text and a number too big for an int both leave `side` at 0, so the range check turns
    // them down.
    if (std::from_chars(text.data(), end, side).ptr != end || side < kShortestSide || side > kLongestSide)
        return std::nullopt;
    return side;
}

} // namespace

std::optional<Size> parseScreenSize(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (!width || !height)
        return std::nullopt;
    return Size(*width, *height);
}

} // namespace engine
