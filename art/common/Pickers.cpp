// The side drawer that lists things to choose, with its tiles, locks and prices.
#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr int kTileSize = 118;
constexpr double kTileRadius = 24;
constexpr Lettering kCoinDigits{.color = kLemon, .edge = rgb(0xB5571F)};
constexpr Lettering kDiamondDigits{.color = kIce, .edge = rgb(0x2A62C0)};
constexpr Lettering kLevelDigits{.edge = rgb(0x7440C0)};

/// Only its left 138 pixels come into the window, and the tiles take nearly all of those.
void drawDrawer(Canvas& c) {
    const Path frame = rect({3, 3, 300, c.height() - 8}, 34);
    c.glossy(frame, kRose, {.outline = 2, .shadow = 2, .shine = 0, .depth = 4, .body = vertical({kPink, kRose})});
    const Path lining = rect({9, 20, 300, c.height() - 40}, 22);
    c.outlined(lining, horizontal({kBlush, kLavender}), kRose.darker(0.15), 1);
    c.pattern(lining, {26, 15}, [&] { c.fill(circle({}, 2.5), kWhite.alpha(0.6)); });
    c.innerShade(lining, kBerry.alpha(0.35), 4, {1, 2});
    for (const int y : {11, c.height() - 12})
        c.dashed(line({38, y}, {c.width(), y}), kWhite.alpha(0.9), 6, 0, 16);
}

/// Clear, to leave the locked thing tempting, with a dark foot for its price.
void drawLockCover(Canvas& c) {
    const Path tile = rect({5, 3, kTileSize - 10, kTileSize - 10}, kTileRadius - 1);
    const Path foot = "M0 80 Q59 71 118 80 V118 H0 z";
    c.clip(tile, [&] {
        c.outlined(foot, vertical({kViolet.lighter(0.1), kViolet.darker(0.35)}), kWhite, 2);
        c.innerShade(foot, kLavender.alpha(0.7), 1.5, {0, 2});
    });
    c.stroke(tile, kViolet, 2.5);
}

void addPickers(Studio& studio) {
    studio.picture("common/renwujiemian_1_4.png", 240, 740, drawDrawer);
    studio.picture("icon/goumai_gj_kuang.png", kTileSize, kTileSize,
                   [](Canvas& c) { card(c, c.box(), rgb(0xFFEFE2), kTileRadius); });
    studio.picture("icon/renwujiemian_1_5_1.png", kTileSize, kTileSize, drawLockCover);
    // The padlock hangs in a corner, to hide neither the item nor the level under it.
    studio.picture("common/mf_pic_3.png", kTileSize, kTileSize, [](Canvas& c) {
        c.layer({.outline = 2, .shadow = 2}, [&] { padlock(c, {94, 24}, 18); });
    });
    // Every screen hangs the word by its right end and sets the level just after it.
    studio.localized("dj_t_7.png", 48, 32, [](Canvas& c) {
        Lettering style = kLevelDigits;
        style.align = Align::Right;
        lettering(c, {"Lv", "等级"}, c.box(), style);
    });
    studio.digits("number/mf_td_3.png", kDigits, 20, 30, kLevelDigits);
    studio.digits("number/renwujiemian_1_5_3.png", kDigits, 20, 28, {.edge = kPlum, .edgeWidth = 0.09});

    const auto addCurrency = [&](const char* coinName, const char* diamondName, int size) {
        studio.picture(coinName, size, size, [](Canvas& c) { coin(c, c.center(), c.width() / 2.0 - 0.5); });
        studio.picture(diamondName, size, size, [](Canvas& c) { diamond(c, c.center(), c.width() / 2.0 - 1); });
    };
    addCurrency("common/mf_it_2.png", "common/mf_it_3.png", 56);
    addCurrency("common/zuanshi_xiao_2.png", "common/zuanshi_xiao_1.png", 25);
    studio.digits("number/mf_it_2_3t.png", kDigits, 26, 36, kCoinDigits);
    studio.digits("number/mf_it_2_2t.png", kDigits, 26, 36, kDiamondDigits);
    studio.digits("number/zuanshi_xiao_2_1.png", kDigits, 18, 26, kCoinDigits);
    studio.digits("number/zuanshi_xiao_1_1.png", kDigits, 18, 26, kDiamondDigits);
}

const Assets kAssets(addPickers);

} // namespace
} // namespace art
