// The props that can be spent on a play, their badges, and the dialog in which they are chosen.
#include "art/popups/Trimmings.h"

namespace art {
namespace {

constexpr Caption kUseBoosts{"Use Boosts", "使用道具"};
constexpr Caption kNoneYet{"None here yet", "还没有哦"};
constexpr Caption kOkay{"OK", "确定"};
constexpr Caption kCoins{"Coins", "金币"};
constexpr Caption kExperience{"XP", "经验"};
constexpr const char* kBoostCharacters = "+%0123456789";

// The values become the numbers in the icons' file names, from `dh_ic_1` to `dh_ic_3`, so
// reordering them would swap the pictures.
enum class Prop { ExperienceBoost = 1, CoinBoost, NewCustomer };

// Everything is drawn around the origin and stays within about 50 units of it, the size that
// drawProp scales from.
void drawPotion(Canvas& c, Color color) {
    const Path flask = circle({0, 13}, 34) + rect({-11, -34, 22, 24});
    c.glossy(flask, kIce, {.outline = 2});
    // The liquid is a circle of 30 inside the glass of 34, which leaves a rim of 4. The clip
    // starts at -6 while the circle would reach up to -17, and this cut gives the liquid its level
    // surface.
    c.clip(rect({-40, -6, 80, 60}), [&] { c.glossy(circle({0, 13}, 30), color, {.outline = 0}); });
    c.glossy(rect({-9, -48, 18, 14}, 4), kWood, {.outline = 1.5});
    // The collar, from -38 to -29, hides the joint at -34 where the stopper meets the neck.
    c.glossy(capsule({-16, -38, 32, 9}), kGold, {.outline = 1.5});
    c.fill(taper(arc({0, 13}, 27, 195, 245), 1, 5, 1), kWhite.alpha(0.9));
}

void drawDoorBell(Canvas& c) {
    // The clapper comes first, so the bell, which ends at 32, covers its top, and the part down to
    // 46 peeps out.
    pearl(c, {0, 37}, 9, kOrange);
    c.glossy(Path("M0 -32 C22 -32 27 -12 28 4 C29 18 40 22 40 32 H0").symmetric(), kGold, {.outline = 2});
    heart(c, {0, 8}, 13);
    bow(c, {0, -30}, 24);
}

// The props are designed for a radius of 50, so a badge's radius of 33 draws them at 0.66. Each
// case returns from the lambda, so none falls through into the next; a new prop needs a case here
// or nothing is drawn.
void drawProp(Canvas& c, Prop prop, Vec center, double radius) {
    c.at(center, radius / 50, [&] {
        switch (prop) {
        case Prop::ExperienceBoost:
            drawPotion(c, kViolet);
            return star(c, {0, 17}, 20);
        case Prop::CoinBoost:
            drawPotion(c, kOrange);
            return coin(c, {0, 17}, 19);
        case Prop::NewCustomer:
            return drawDoorBell(c);
        }
    });
}

void drawBoostBadge(Canvas& c, Prop prop, Color color) {
    c.layer({.outline = 2.5, .shadow = 2}, [&] {
        // The prop reaches down to 71 and the capsule starts at 55, so the capsule must come
        // second to lie across its foot. It is left blank.
        drawProp(c, prop, {46, 38}, 33);
        c.glossy(capsule({6, 55, 82, 30}), color, {.outline = 1.5, .shine = 0.3});
    });
}

/// Each row has room for its name, its bonus, the stock, and the chosen count between two buttons.
void drawPropBoard(Canvas& c) {
    panel(c, {0, 0, c.width(), 470}, kLilac);
    // The fraction counts from the bottom of the picture, while the canvas counts from the top.
    // With a height of 500, 0.645 gives 177.5 and 0.472 gives 264, so cards 86 high stand half a
    // pixel apart. The panel itself ends at 470, yet the fractions refer to the whole height.
    const auto row = [&](double fraction, Prop prop, Color color) {
        const double y = c.height() * (1 - fraction);
        card(c, Box::around({348, y}, 600, 86), color, 34);
        drawProp(c, prop, {362, y - 2}, 30);
        well(c, Box::around({c.width() * 0.7644, y}, 110, 52), kWhite.mix(color, 0.4));
    };
    row(0.645, Prop::CoinBoost, kLemon);
    row(0.472, Prop::ExperienceBoost, kLavender);
}

void addProps(Studio& studio) {
    for (const Prop prop : {Prop::ExperienceBoost, Prop::CoinBoost, Prop::NewCustomer}) {
        // The prop is captured by value, since the loop variable is gone once the painter outlives
        // its round. A radius of 52 around the middle at 62 leaves 10 pixels for the outline and
        // the shadow.
        studio.picture(numbered("icon/dh_ic_#.png", static_cast<int>(prop)), 124, 124, [prop](Canvas& c) {
            c.layer({.outline = 3, .shadow = 3}, [&] { drawProp(c, prop, c.center(), 52); });
        });
    }
    studio.picture("gamescene/mf_pic_15.png", 90, 100, [](Canvas& c) { drawBoostBadge(c, Prop::CoinBoost, kOrange); });
    studio.picture("gamescene/mf_pic_16.png", 90, 100,
                   [](Canvas& c) { drawBoostBadge(c, Prop::ExperienceBoost, kViolet); });
    studio.font("number/propFont", kBoostCharacters, 22, letteringOn(kOrange));
    studio.font("number/exp", kBoostCharacters, 22, kLilacLettering);

    studio.picture("cz_bg_7.png", 690, 500, drawPropBoard);
    studio.localized("yx_t_40.png", 440, 116, [](Canvas& c) { ribbon(c, c.box(), kUseBoosts); });
    // The dialog sets each by its right end, a little before the bonus.
    const auto addRowTitle = [&studio](const char* name, Caption words, Lettering style) {
        // The style is a copy, so aligning it here leaves the caller's lettering alone. The words
        // end at 112 of 124 pixels.
        style.align = Align::Right;
        studio.localized(name, 124, 46, [=](Canvas& c) { lettering(c, words, {0, 0, 112, 46}, style); });
    };
    addRowTitle("yx_t_39.png", kCoins, letteringOn(kOrange));
    addRowTitle("yx_t_38.png", kExperience, kLilacLettering);
    studio.font("number/tk_1", kBoostCharacters, 40, {});
    studio.picture("mf_bt_3.png", 72, 72, [](Canvas& c) { roundButton(c, c.box(), kLeaf, Sign::Plus); });
    studio.picture("mf_bt_4.png", 72, 72, [](Canvas& c) { roundButton(c, c.box(), kOrange, Sign::Minus); });
    addSignedCaption(studio, "yx_t_37.png", Sign::Tick, kOkay, kLeaf);
    studio.picture("mf_pic_17.png", 420, 110, [](Canvas& c) { card(c, c.box(), kPink, 50); });
    addWords(studio, "yx_t_41.png", 330, 58, kNoneYet);
}

const Assets kAssets(addProps);

} // namespace
} // namespace art
