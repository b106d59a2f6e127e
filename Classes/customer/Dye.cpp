/*
 * Dyes grey pictures by remapping each colour channel around mid grey, 128, and puts the result on
 * a sprite. A Tint becomes a Palette for each row or column, and the Palette holds one Blend for
 * each band of alpha, so that the work per pixel stays in whole numbers. tintImage changes the
 * pixels in place; the showTinted functions wrap it and hand the sprite a new texture. The last
 * functions compute single colours, which the shading and gradients here use too.
 */
#include "Classes/customer/Dye.h"

#include "Classes/progress/CGlobalData.h"
#include "Classes/progress/Tubes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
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

// The starts rise and each fill runs to the end, so a later band overwrites the tail of the one
// before: alpha 100 ends up in band 2, which begins at 80. Entry 0 is 0 as well, so a lookup can't
// tell an empty pixel from band 0.
constexpr auto kBandOfAlpha = [] {
    std::array<std::uint8_t, kFull + 1> bands{};
    for (std::size_t band = 0; band < kBandStarts.size(); ++band)
        std::fill(bands.begin() + kBandStarts[band], bands.end(), band);
    return bands;
}();

std::uint8_t toChannel(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, static_cast<float>(kFull)));
}

// A positive shift covers a share of the distance to 255: channel 55 with shift 50 gives 2 * 50 +
// 55 = 155. A negative one scales the channel: 200 with -35 gives 200 * 65 / 100 = 130. Below -100
// the product would turn negative and wrap in the cast, hence the limit.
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

/// Dyes `Count` pixels at once, byte by byte and without a branch, which the compiler turns into vector code.
/// A dark dye multiplies a channel; a light one does the same to both their complements.
template <std::size_t Count>
class Blend {
public:
    Blend() = default;
    explicit Blend(Rgb dye) {
        // Mid grey changes nothing, and so leaves alpha alone.
        const std::array<std::uint8_t, sizeof(Rgba)> channels{dye.r, dye.g, dye.b, kMidGrey};
        for (std::size_t byte = 0; byte < kBytes; ++byte) {
            const std::uint8_t channel = channels[byte % sizeof(Rgba)];
            // A channel above 128 is stored as its complement, so a factor never exceeds 128: dye
            // 200 gives flip 255 and factor 55, dye 64 gives flip 0 and factor 64.
            m_flip[byte] = channel > kMidGrey ? kFull : 0;
            m_factor[byte] = channel ^ m_flip[byte];
        }
    }

    void apply(std::span<Rgba, Count> pixels) const {
        Bytes bytes;
        std::memcpy(bytes.data(), pixels.data(), kBytes);
        for (std::size_t byte = 0; byte < kBytes; ++byte) {
            // The largest product, 128 * 255 = 32640, fits 16 bits and gives 255 after the
            // division. With dye 200, a pixel of 192 flips to 63, 55 * 63 / 128 is 27, and
            // flipping back gives 228.
            const auto product = static_cast<std::uint16_t>(m_factor[byte] * (bytes[byte] ^ m_flip[byte]));
            bytes[byte] = (product / kMidGrey) ^ m_flip[byte];
        }
        std::memcpy(static_cast<void*>(pixels.data()), bytes.data(), kBytes);
    }

private:
    static constexpr std::size_t kBytes = Count * sizeof(Rgba);
    using Bytes = std::array<std::uint8_t, kBytes>;

    Bytes m_flip{};
    Bytes m_factor{};
};

/// One colour, ready for pixels of any alpha.
class Palette {
public:
    Palette(Rgb color, Edges edges) : m_solidRun(color) {
        for (int band = 0; band <= kSolidBand; ++band) {
            // Band 0 gets a shift of -35 and the last band 0, so solid pixels take the dye
            // unshifted.
            const int shift = edges == Edges::Shaded ? kShiftPerBand * (kSolidBand - band) : 0;
            m_bands[band] = Blend<1>(setColorNewDlg(color, shift));
        }
    }

    /// Most of a hair picture is solid or empty, and is dealt with a run at a time.
    void apply(std::span<Rgba> pixels) const {
        for (; pixels.size() >= kRun; pixels = pixels.subspan(kRun)) {
            const auto run = pixels.first<kRun>();
            int inAll = kFull;
            int inAny = 0;
            for (const Rgba& pixel : run) {
                inAll &= pixel.a;
                inAny |= pixel.a;
            }
            // 240 is 0xF0, so the AND reaches it exactly when every alpha in the run does: 250 &
            // 245 = 240. All these pixels belong to the last band, so m_solidRun gives the same
            // result as applyToEach.
            if (inAll >= kBandStarts.back())
                m_solidRun.apply(run);
            else if (inAny != 0)
                applyToEach(run);
        }
        applyToEach(pixels);
    }

private:
    static constexpr std::size_t kRun = 4;

    void applyToEach(std::span<Rgba> pixels) const {
        for (Rgba& pixel : pixels)
            if (pixel.a != 0)
                m_bands[kBandOfAlpha[pixel.a]].apply(std::span<Rgba, 1>(&pixel, 1));
    }

    Blend<kRun> m_solidRun;
    std::array<Blend<1>, kBandStarts.size()> m_bands;
};

Palette paletteAt(const Tint& tint, int step, int lastStep) {
    // A single row or column has lastStep 0; it takes the start colour instead of dividing by
    // zero.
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
    // Blank edge rows are left out so that the gradient spans only what shows. Stopping at top ==
    // bottom leaves one row of a blank picture, where dyeing does nothing.
    while (top < bottom && isBlank(rowOf(image, top)))
        ++top;
    while (top < bottom && isBlank(rowOf(image, bottom)))
        --bottom;
    for (int row = top; row <= bottom; ++row)
        paletteAt(tint, bottom - row, bottom - top).apply(rowOf(image, row));
}

void tintRightwards(Image& image, const Tint& tint) {
    for (int column = 0; column < image.width; ++column) {
        const Palette palette = paletteAt(tint, column, image.width - 1);
        for (int row = 0; row < image.height; ++row)
            palette.apply(rowOf(image, row).subspan(column, 1));
    }
}

void show(Image image, Sprite& sprite, std::string name) {
    sprite.setFrame(Frame::whole(std::make_shared<Texture>(std::move(image)), std::move(name)));
}

} // namespace

void tintImage(Image& image, const Tint& tint) {
    if (tint.color == kWhite || image.empty())
        return;
    if (tint.direction == Direction::Upwards)
        tintUpwards(image, tint);
    else
        tintRightwards(image, tint);
}

// The caller's image stays dyed, so a second call would dye it over again. The sprite gets a copy.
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
    // The list's entry 0 lies before the built-in dyes: index -1 or lower gives entry 0, and index
    // 7 gives entry 8. Index 8 is then tube 1, as tubes count from 1.
    if (index < kBuiltInColorCount)
        return setColorNewDlg(colors[std::max(index + 1, 0)], shift);
    const Tube tube = readTube(index - kBuiltInColorCount + 1);
    return setColorNewDlg(colors[tube.colorIndex], tube.shade);
}

} // namespace dye
