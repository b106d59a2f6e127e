#include "Classes/customer/Dye.h"

#include "Classes/progress/CGlobalData.h"
#include "Classes/progress/Tubes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace dye {
namespace {

constexpr int kFull = 255;
constexpr int kMidGrey = 128;
constexpr int kFullShift = 100;

/// The lowest alpha of each band. Each band darkens the dye by one step more than the next.
constexpr std::array kBandStarts{1, 50, 80, 110, 140, 170, 210, 240};
constexpr int kSolidBand = kBandStarts.size() - 1;
constexpr int kShiftPerBand = -5;

constexpr auto kBandOfAlpha = [] {
    std::array<std::uint8_t, kFull + 1> bands{};
    for (std::size_t band = 0; band < kBandStarts.size(); ++band) {
        std::fill(bands.begin() + kBandStarts[band], bands.end(), band);
    }
    return bands;
}();

std::uint8_t toChannel(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, static_cast<float>(kFull)));
}

std::uint8_t shifted(int channel, int shift) {
    if (shift > 0) {
        const float step = static_cast<float>(kFull - channel) / kFullShift;
        return toChannel(step * static_cast<float>(shift) + static_cast<float>(channel));
    }
    return static_cast<std::uint8_t>(channel * (std::max(shift, -kFullShift) + kFullShift) / kFullShift);
}

std::uint8_t between(int from, int to, float t) {
    const float start = static_cast<float>(from) / kFull;
    const float end = static_cast<float>(to) / kFull;
    return toChannel((start + (end - start) * t) * kFull);
}

/// A dark dye multiplies the pixel. A light one does the same to both their complements, which needs no branch.
class ChannelBlend {
public:
    ChannelBlend() = default;
    explicit ChannelBlend(std::uint8_t dye) : m_flip(dye > kMidGrey ? kFull : 0), m_factor(dye ^ m_flip) {}

    void apply(std::uint8_t& channel) const { channel = (m_factor * (channel ^ m_flip) / kMidGrey) ^ m_flip; }

private:
    std::uint8_t m_flip = 0;
    std::uint8_t m_factor = 0;
};

/// One colour, ready for a pixel of any alpha.
class Palette {
public:
    Palette(Rgb color, Edges edges) {
        for (int band = 0; band <= kSolidBand; ++band) {
            const Rgb dye = edges == Edges::Shaded ? setColorNewDlg(color, kShiftPerBand * (kSolidBand - band)) : color;
            m_bands[band] = {ChannelBlend(dye.r), ChannelBlend(dye.g), ChannelBlend(dye.b)};
        }
    }

    void apply(Rgba& pixel) const {
        if (pixel.a != 0) {
            const auto [red, green, blue] = m_bands[kBandOfAlpha[pixel.a]];
            red.apply(pixel.r);
            green.apply(pixel.g);
            blue.apply(pixel.b);
        }
    }

private:
    std::array<std::array<ChannelBlend, 3>, kBandStarts.size()> m_bands;
};

Palette paletteAt(const Tint& tint, int step, int lastStep) {
    const float t = lastStep > 0 ? static_cast<float>(step) / static_cast<float>(lastStep) : 0;
    return {tint.gradient == kWhite ? tint.color : setLastColor(tint.color, tint.gradient, t), tint.edges};
}

std::span<Rgba> rowOf(Image& image, int row) {
    return {&image.at(0, row), static_cast<std::size_t>(image.width)};
}

bool isBlank(std::span<const Rgba> row) {
    return std::ranges::all_of(row, [](Rgba pixel) { return pixel.a == 0; });
}

void tintUpwards(Image& image, const Tint& tint) {
    int top = 0;
    int bottom = image.height - 1;
    while (top < bottom && isBlank(rowOf(image, top))) {
        ++top;
    }
    while (top < bottom && isBlank(rowOf(image, bottom))) {
        --bottom;
    }
    for (int row = top; row <= bottom; ++row) {
        const Palette palette = paletteAt(tint, bottom - row, bottom - top);
        for (Rgba& pixel : rowOf(image, row)) {
            palette.apply(pixel);
        }
    }
}

void tintRightwards(Image& image, const Tint& tint) {
    for (int column = 0; column < image.width; ++column) {
        const Palette palette = paletteAt(tint, column, image.width - 1);
        for (int row = 0; row < image.height; ++row) {
            palette.apply(image.at(column, row));
        }
    }
}

void show(Image image, Sprite& sprite, std::string name) {
    sprite.setFrame(Frame::whole(std::make_shared<Texture>(std::move(image)), std::move(name)));
}

} // namespace

void tintImage(Image& image, const Tint& tint) {
    if (tint.color == kWhite || image.empty()) {
        return;
    }
    if (tint.direction == Direction::Upwards) {
        tintUpwards(image, tint);
    } else {
        tintRightwards(image, tint);
    }
}

void showTinted(Image* image, Sprite* sprite, const Tint& tint) {
    if (image && sprite) {
        tintImage(*image, tint);
        show(*image, *sprite, sprite->picture());
    }
}

void showTinted(const std::string& file, Sprite* sprite, const Tint& tint) {
    std::optional<Image> image = Image::load(file);
    if (image && sprite) {
        tintImage(*image, tint);
        show(std::move(*image), *sprite, file);
    }
}

Sprite* createTintedSprite(const std::string& file, const Tint& tint) {
    auto* sprite = make<Sprite>();
    sprite->setName(file);
    showTinted(file, sprite, tint);
    return sprite;
}

void setCarColor(Image* image, Rgb color, Sprite* sprite, Rgb gradient) {
    showTinted(image, sprite, {color, gradient});
}

void setImageColor(Rgb color, Sprite* sprite, const std::string& file) {
    showTinted(file, sprite, {color});
}

Rgb setColorNewDlg(Rgb color, int shift) {
    return {shifted(color.r, shift), shifted(color.g, shift), shifted(color.b, shift)};
}

Rgb setLastColor(Rgb from, Rgb to, float t) {
    return {between(from.r, to.r, t), between(from.g, to.g, t), between(from.b, to.b, t)};
}

Rgb setCarColorScence(int index, int shift) {
    const std::vector<Rgb>& colors = CGlobalData::getInstance().getAllHairColors();
    if (index < kBuiltInColorCount) {
        return setColorNewDlg(colors[std::max(index + 1, 0)], shift);
    }
    const Tube tube = readTube(index - kBuiltInColorCount + 1);
    return setColorNewDlg(colors[tube.colorIndex], tube.shade);
}

} // namespace dye
