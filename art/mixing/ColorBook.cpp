// The album of mixed colours: a girl for each, beside the two drops that make it.
#include "art/kit/Kit.h"
#include "art/portrait/Portrait.h"

namespace art {
namespace {

constexpr Caption kTitle{"Color Book", "颜色图鉴"};

constexpr std::array<Cut, 5> kCuts{kWaves, kBob, kRinglets, Cut{3}, Cut{2, Texture::Wavy}};

/// The top row's cells have only 50 pixels above their centres.
constexpr int kCellSize = 120;
// The top edge at y 10 lies exactly 50 above the cell's centre at 60, the most that the top row
// allows.
constexpr Box kCard{4, 10, 112, 110};

Path entryWindow() {
    return rect(kCard.inset(8).moved(0, -2), 16);
}

// The index picks everything but the drops: the cut repeats every 5 entries, the customer number
// wraps and starts at 1, and the hair colour comes from kMixedHairColors, where at() throws past
// the end.
void drawEntry(Canvas& c, std::size_t index, Color first, Color second) {
    const Cut cut = kCuts.at(index % kCuts.size());
    const Color color = rgb(kMixedHairColors.at(index));
    const Path window = entryWindow();
    c.fill(window, vertical({color.lighter(0.9), color.lighter(0.68)}));
    // The portrait's box runs to y 126 but the window ends at 110, so the clip cuts the girl off
    // at its edge. The drops stay outside the clip because they overlap the window's border.
    c.clip(window, [&] {
        drawPortrait(
            c, {12, 14, 96, 112},
            {.customer = static_cast<int>(index) % kCustomerCount + 1, .back = cut, .side = cut, .dye = {color}});
    });
    c.layer({.outline = 2}, [&] {
        c.glossy(dropShape({18, 102}, 9), first, {.outline = 0});
        c.glossy(dropShape({102, 102}, 9), second, {.outline = 0});
    });
}

/// The shadow of a girl whose colour has yet to be found.
void drawUnknownEntry(Canvas& c) {
    c.clip(entryWindow(), [&] {
        sunburst(c, {60, 60}, 80, kWhite, 10);
        c.layer({.outline = 2}, [&] {
            drawPortrait(c, {14, 18, 92, 104}, {.updo = 9});
            // Atop paints only where the layer already has pixels, which turns the portrait into a
            // flat shape. The layer around both keeps the gradient off the sunburst.
            c.layer({.blend = Blend::Atop}, [&] { c.paint(linear({0, 20}, {0, 110}, {kPink, kLilac})); });
        });
    });
    sign(c, Sign::Question, Box::around({60, 61}, 40, 40), kViolet);
}

void drawBookButton(Canvas& c) {
    c.layer({.outline = 4, .shadow = 5}, [&] {
        c.at({66, 68}, 1, 7, [&] {
            c.glossy(rect({-42, -42, 88, 96}, 9), kBerry, {.outline = 1.5, .shine = 0});
            c.outlined(rect({-38, 36, 80, 13}, 4), kCream, kWood, 1);
            c.glossy("M14 38 H28 V62 L21 56 L14 62 z", kGold, {.outline = 1.2, .shine = 0});
            c.glossy(rect({-44, -54, 90, 94}, 9), kRose, {.outline = 1.5, .shine = 0.3});
            c.glossy(rect({-46, -54, 15, 106}, 7), kBerry.lighter(0.15), {.outline = 1.5, .shine = 0.3});
            c.outlined(circle({7, -7}, 30), kCream, kGold, 3);
            // Steps of 60 degrees make room for six drops; a seventh colour would land on the
            // first. The extra 180 starts the wheel at the top.
            for (std::size_t i = 0; i < kRainbow.size(); ++i)
                c.at({7, -7}, 1, 60.0 * static_cast<double>(i) + 180, [&] {
                    c.glossy(dropShape({0, 18}, 8), kRainbow.at(i), {.outline = 0.8});
                });
        });
    });
}

void addColorBook(Studio& studio) {
    studio.picture("peise/peisejiemian_3_2.png", 136, 146, drawBookButton);
    studio.picture("tujian/tankuang_peise_1_1.png", 625, 800, [](Canvas& c) { panel(c, {0, 48, 625, 752}, kLilac); });
    studio.localized("rs_t_6.png", 430, 112, [](Canvas& c) { ribbon(c, c.box(), kTitle); });
    studio.picture("tujian/tankuang_peise_1_2.png", kCellSize, kCellSize, [](Canvas& c) { card(c, kCard, kLavender); });
    studio.picture("tujian/tankuang_peise_1_6.png", kCellSize, kCellSize, drawUnknownEntry);

    std::size_t index = 0;
    // Visits each pair of different base colours once, with low below high. Four colours would
    // give (0,1), (0,2), (0,3), (1,2), (1,3), (2,3) for pictures 1 to 6. kMixedHairColors has to
    // follow this same order, or a girl would appear beside drops that do not make her colour. The
    // painter copies index because the counter moves on.
    for (std::size_t low = 0; low < kBaseHairColors.size(); ++low)
        for (std::size_t high = low + 1; high < kBaseHairColors.size(); ++high, ++index)
            studio.picture(numbered("tujian/peise_#.png", index + 1), kCellSize, kCellSize, [=](Canvas& c) {
                drawEntry(c, index, rgb(kBaseHairColors.at(low)), rgb(kBaseHairColors.at(high)));
            });
}

const Assets kAssets(addColorBook);

} // namespace
} // namespace art
