// The winged badge of a new level, and the plainer board and banner that can also announce one.
#include "art/popups/Trimmings.h"

namespace art {
namespace {

constexpr Caption kLevelUp{"Level up!", "升级啦！"};
constexpr Caption kLevel{"Level", "等级"};
constexpr Caption kNewForYou{"New for you!", "解锁新道具！"};
constexpr Caption kHooray{"Hooray!", "太棒了！"};
constexpr Lettering kBadgeLettering{.edge = rgb(0x5A2CA8)};

/// Only the upper half is drawn on: the panel of gifts hangs behind the lower one.
void drawBadge(Canvas& c) {
    const Path plaque = Path("M0 -78 C50 -78 70 -62 120 -64 C170 -68 200 -40 200 0 C200 40 180 60 170 100 H0")
                            .symmetric()
                            .moved(240, 156);
    c.layer({.glow = 10, .glowColor = kLemon}, [&] {
        c.bothSides(240, [&] {
            c.at({84, 76}, 1, -30, [&] { star(c, {}, 25); });
            c.at({144, 62}, 1, -15, [&] { star(c, {}, 32); });
        });
    });
    c.glossy(plaque, kViolet, {.shine = 0.3, .body = radial({240, 160}, 200, {kLilac.lighter(0.2), kViolet})});
    c.clip(plaque, [&] { glitter(c, plaque.bounds(), 22, 8, 11, kWhite.alpha(0.6)); });
    c.rod(plaque, kGold, 14);
    for (const Vec bead : plaque.points(46))
        pearl(c, bead, 4.2);
    c.layer({.shadow = 3}, [&] { crown(c, {240, 52}, 62); });
    ribbon(c, {2, 200, 476, 108}, kLevelUp);
}

/// The left wing, which grows from the lower right.
void drawWing(Canvas& c) {
    const auto row = [&](int feathers, double length, Color color) {
        for (int i = 0; i < feathers; ++i) {
            const double along = i / (feathers - 1.0);
            c.at({150, 160}, length * (0.62 + 0.38 * along), -6 + 58 * along, [&] {
                c.glossy("M0 8 C-40 22 -110 26 -146 4 C-160 -6 -162 -24 -156 -30 C-120 -14 -50 -22 0 -8 z", color,
                         {.outline = 1.6, .shine = 0.3, .body = horizontal({color, kWhite})});
                c.stroke("M-20 0 Q-90 8 -134 -6", kWhite.alpha(0.8), 2);
            });
        }
    };
    c.layer({.glow = 5}, [&] {
        row(6, 0.95, kPink.lighter(0.2));
        row(6, 0.68, kLavender);
        row(5, 0.42, kPearl);
    });
}

void drawLight(Canvas& c) {
    sunburst(c, c.center(), 470, kGold.lighter(0.35), 18);
    c.clip(circle(c.center(), 450), [&] {
        confetti(c, c.box().inset(110), 90, 9);
        glitter(c, c.box().inset(120), 34, 18, 6);
    });
}

void drawGiftPanel(Canvas& c) {
    const Box paper = panel(c, c.box(), kGold);
    c.clip(rect(paper, 30), [&] {
        sunburst(c, c.box().at(0.5, 0.6), 230, kGold.lighter(0.2), 16);
        glitter(c, paper.part(0, 0.3, 1, 1), 12, 11, 4, kGold);
    });
    posy(c, {50, 296}, 32, 40);
    posy(c, {c.width() - 50, 296}, 32, -40);
}

/// The upper left quarter of a banner; the game mirrors it into the other three.
void drawBannerQuarter(Canvas& c) {
    const Path band = Path("M400 30 H16 L56 110 L16 190 H400 z");
    c.glossy(band, kViolet, {.shine = 0, .body = vertical({kViolet, kLilac, kViolet})});
    c.rod("M16 30 H400", kGold, 12);
    c.dashed("M50 50 H400", kWhite.alpha(0.8), 6, 0, 20);
    c.glossy(sparkleShape({84, 110}, 22), kGold);
}

void drawLevelStep(Canvas& c) {
    well(c, c.box(), kLavender);
    lettering(c, kLevel, {40, 18, 124, 48}, kLilacLettering);
    sign(c, Sign::Next, Box::around({286, 42}, 52, 52), kLeaf, kLeaf.lighter(0.3));
    // Far enough from the arrow for a new level of two digits, which the board sets between them.
    star(c, {424, 41}, 24);
}

void addLevelUp(Studio& studio) {
    studio.localized("common/sg_pic_6.png", 480, 520, drawBadge);
    studio.picture("common/sg_pic_5.png", 190, 200, drawWing);
    studio.picture("common/sg_pic_3.png", 940, 940, drawLight);
    studio.picture("common/sg_pic_7.png", 430, 344, drawGiftPanel);
    studio.localized("yx_t_34.png", 320, 110, [](Canvas& c) { lettering(c, kNewForYou, {0, 50, 320, 58}); });
    // The game sets the English word 10 pixels higher than the number, and leaves the Chinese one less room: from
    // level 10 on, the Chinese number begins 54 pixels right of this picture's middle.
    studio.localized("rw_t_37.png", 200, 100, [](Canvas& c) {
        const bool chinese = c.language() == Language::Chinese;
        lettering(c, kLevel, chinese ? Box{14, 14, 132, 72} : Box{4, 22, 196, 76}, kBadgeLettering);
    });
    studio.digits("number/mf_td_9.png", kDigits, 58, 88, kGoldLettering);

    studio.picture("common/sg_pic_1.png", 350, 110, drawBannerQuarter);
    studio.localized("rw_t_38.png", 500, 126, [](Canvas& c) { ribbon(c, c.box(), kLevelUp, kViolet); });
    studio.localized("rw_t_40.png", 460, 84, drawLevelStep);
    addSignedCaption(studio, "rw_t_39.png", Sign::Up, kHooray, kLeaf);
}

const Assets kAssets(addLevelUp);

} // namespace
} // namespace art
