/*
 * Finds the rectangles of a picture that hold anything visible, so that drawing can leave out the
 * rest. The picture is cut into bands of 32 rows; each band is flattened into a single row of
 * columns, and runs of visible columns become patches. Patches that line up from one band to the
 * next are joined again. A fully opaque picture skips all this and is one patch.
 */
#include "engine/render/Coverage.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr int kBandHeight = 32;
// Filtering reads one texel further than a pixel's own.
constexpr int kMargin = 1;
// Narrower gaps are cheaper to fill than to step around.
constexpr int kSmallestGap = 48;

/// For each column, the alpha bits that any pixel of the rows has.
std::vector<Rgba> mergeRows(const Image& image, int top, int bottom) {
    std::vector<std::uint32_t> merged(image.width);
    for (int row = std::max(top, 0); row < std::min(bottom, image.height); ++row) {
        const Rgba* pixels = &image.at(0, row);
        for (std::size_t column = 0; column < merged.size(); ++column) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, pixels + column, sizeof bits);
            // An OR of the alpha byte is 0 only where every row's alpha is 0. The colour bytes get
            // mixed up on the way, but nobody reads them.
            merged[column] |= bits;
        }
    }
    std::vector<Rgba> columns(image.width);
    std::memcpy(static_cast<void*>(columns.data()), merged.data(), merged.size() * sizeof(Rgba));
    return columns;
}

std::vector<Rect> patchesOfBand(const Image& image, int top) {
    const int bottom = std::min(top + kBandHeight, image.height);
    // The neighbouring rows count too, so a pixel just outside the band still gets its filtering
    // margin inside it.
    const std::vector<Rgba> columns = mergeRows(image, top - kMargin, bottom + kMargin);

    std::vector<Rect> patches;
    for (int column = 0; column < image.width; ++column) {
        if (columns[column].a == 0)
            continue;
        const auto left = static_cast<float>(std::max(column - kMargin, 0));
        const auto right = static_cast<float>(std::min(column + 1 + kMargin, image.width));
        // With column 10 visible, the patch spans 9 to 12. If column 50 is next, its left edge 49
        // is only 37 away and the patch grows to 52; if it is column 70, the gap from 12 to 69 is
        // 57 and a new patch starts.
        if (patches.empty() || left - patches.back().maxX() >= kSmallestGap)
            patches.emplace_back(left, top, 0, bottom - top);
        patches.back().width = right - patches.back().x;
    }
    return patches;
}

} // namespace

Coverage Coverage::of(const Image& image) {
    Coverage coverage;
    if (image.empty())
        return coverage;
    coverage.opaque = std::ranges::all_of(image.pixels, [](Rgba pixel) { return pixel.a == 255; });
    if (coverage.opaque) {
        coverage.bounds = {0, 0, image.width, image.height};
        coverage.patches = {coverage.bounds};
        return coverage;
    }

    // Starts inside out, with the low corner at the far end, so that the first patch sets both
    // corners.
    Vec2 low(image.width, image.height);
    Vec2 high(0, 0);
    for (int top = 0; top < image.height; top += kBandHeight) {
        for (const Rect& patch : patchesOfBand(image, top)) {
            low = {std::min(low.x, patch.x), std::min(low.y, patch.y)};
            // Bands run downwards, so the latest bottom edge is also the lowest.
            high = {std::max(high.x, patch.maxX()), patch.maxY()};
            // Exact comparison works because these edges are whole numbers. A shape with the same
            // columns in a picture 70 rows high comes as pieces of 32, 32 and 6 rows and ends as
            // one patch.
            const auto above = std::ranges::find_if(coverage.patches, [&patch](const Rect& other) {
                return other.maxY() == patch.y && other.x == patch.x && other.width == patch.width;
            });
            if (above != coverage.patches.end())
                above->height += patch.height;
            else
                coverage.patches.push_back(patch);
        }
    }
    // Without patches the picture is wholly transparent, and the bounds stay as they were made.
    if (!coverage.patches.empty())
        coverage.bounds = {low, {high.x - low.x, high.y - low.y}};
    return coverage;
}

} // namespace engine
