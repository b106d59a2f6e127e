#pragma once

#include "engine/core/Color.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Pixels in memory: straight alpha, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Image() = default;
    Image(int columns, int rows, Rgba fill = {});

    /// Decodes a PNG or JPEG asset. A missing or damaged file is logged and gives nothing.
    static std::optional<Image> load(const std::string& file);
    /// The same, decoded only once for all who hold it. Never null: empty for a missing or damaged file.
    static std::shared_ptr<const Image> loadShared(const std::string& file);
    [[nodiscard]] bool savePng(const std::string& path) const;

    bool empty() const { return pixels.empty(); }
    Rgba& at(int column, int row) { return pixels[static_cast<std::size_t>(row) * width + column]; }
    const Rgba& at(int column, int row) const { return pixels[static_cast<std::size_t>(row) * width + column]; }
};

} // namespace engine
