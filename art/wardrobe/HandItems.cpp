// Each design stands upright, and is held at the origin.
#include "art/wardrobe/Cloth.h"
#include "art/wardrobe/Figure.h"
#include "art/wardrobe/Wardrobe.h"

namespace art {
namespace {

// The stick goes down first because the disc hides its upper end: the disc is centred at y = -112
// with a radius of 45, so it reaches down to y = -67, while the stick runs up to y = -80.
void lollipop(Canvas& c, const Colorway& colors) {
    c.rod("M0 40 V-80", kLinen, 6, 1);
    c.at({0, -112}, [&] {
        const Path disc = circle({}, 45);
        c.outlined(disc, colors.trim, seamOf(colors.accent), 1.4);
        c.clip(disc, [&] {
            // Six arms at 60 degree steps close the circle, and the even count keeps the two
            // colours alternating where the last arm meets the first. Each ends at (30, 40), 50
            // from the centre, so the clip is needed to cut it at the rim.
            for (int arm = 0; arm < 6; ++arm)
                c.fill(taper("M0 0 C16 -14 38 0 30 40", 1, 11, 17).rotated(60 * arm),
                       arm % 2 == 0 ? colors.accent : colors.main);
        });
        c.innerShade(disc, foldOf(colors.accent).alpha(0.6), 4, {-3, -4});
        c.fill(taper(arc({}, 36, 195, 255), 2, 7, 2), kWhite.alpha(0.85));
    });
    satinBow(c, {0, -60}, 25, colors.accent);
}

void silkFan(Canvas& c, const Colorway& colors) {
    band(c, "M0 30 V48", 1.4, kGold);
    cloth(c, "M-3 52 H3 L7 86 H-7 z", {colors.accent});
    pearl(c, {0, 49}, 5, kGold);
    c.rod("M0 30 V-44", kCocoa, 5, 1);
    c.at({0, -88}, [&] {
        const Path leaf = scalloped(circle({}, 41), 8, 0.28).close();
        cloth(c, leaf, {.color = colors.trim, .lower = colors.main.lighter(0.5)});
        c.fill(taper("M-28 28 C-10 16 -12 -6 20 -26", 4, 3, 1) + taper("M-12 10 Q6 14 26 6", 2.6, 2, 1), kCocoa);
        // Flowers shrink towards the sides: at x = -4 the size is 9.6, at x = -24 it is 7.6.
        for (const Vec place : {Vec{-16, 12}, {-4, -12}, {20, -24}, {22, 8}, {-24, -14}})
            flower(c, place, 10 - std::abs(place.x) * 0.1, colors.main);
        c.rod(leaf, kGold, 3, 0.8);
    });
    gem(c, circle({0, -44}, 4), colors.accent);
}

void broomstick(Canvas& c, const Colorway& colors) {
    c.rod("M0 190 C4 100 -4 -40 0 -120 C2 -150 30 -146 26 -128", kWood.darker(0.15), 8, 1.2);
    c.stroke("M26 -128 V-112", kGold, 1.4);
    star(c, {26, -102}, 13, colors.trim);
    cloth(c,
          "M-11 180 H11 C44 214 44 270 30 312 L22 296 L14 320 L4 300 L-6 322 L-14 300 L-26 314 L-28 294 L-40 302 C-46 "
          "260 -40 210 -11 180 z",
          {.color = kGold, .lower = kLemon});
    // The straws spread as they fall. For straw = 3 the line starts at x = 9 and ends at x = 25.
    for (int straw = -3; straw <= 3; ++straw)
        creases(c, {Path().moveTo({straw * 3, 190}).quadTo({straw * 12, 230}, {straw * 9 - 2, 298})}, kGold);
    band(c, "M-21 198 Q0 204 21 198", 6, colors.main);
    satinBow(c, {0, 182}, 34, colors.main);
    glitter(c, {-50, 220, 100, 100}, 5, 9, 2);
}

void starWand(Canvas& c, const Colorway& colors) {
    // Both streamers start at y = -84, where the stick and then the bow are drawn over their ends.
    streamer(c, "M0 -84 C-34 -70 -10 -44 -36 -20", 7, colors.accent);
    streamer(c, "M0 -84 C30 -70 12 -50 30 -30", 7, colors.main);
    c.rod("M0 44 V-96", kGold, 5, 1);
    pearl(c, {0, 46}, 5.5, colors.main);
    c.soft(circle({0, -118}, 30), kLemon.alpha(0.7), 6);
    star(c, {0, -118}, 34);
    gem(c, heartShape({0, -114}, 10), colors.main);
    satinBow(c, {0, -83}, 17, colors.main);
    for (const Vec glint : {Vec{-32, -144}, {26, -150}, {-38, -100}})
        sparkle(c, glint, 9);
}

// The arm is captured by copy, as the painter outlives this call. The erasing has to follow the
// item, or the item would cover the fingers again. The icon has no hand, so it only tilts the item
// by 38 degrees.
WardrobePiece held(Theme theme, void (*item)(Canvas&, const Colorway&), const Arm& arm, double degrees) {
    const auto worn = [=](Canvas& c, const Colorway& colors) {
        c.at(arm.grip(), 1, degrees, [&] { item(c, colors); });
        // The fingers show through, whichever skin she has.
        c.erase(arm.fingers());
    };
    return {theme, worn, [=](Canvas& c, const Colorway& colors) { c.at({}, 1, 38, [&] { item(c, colors); }); }};
}

} // namespace

Rail handItems() {
    return {held(Theme::Cupcake, lollipop, kLowerArm, -6), held(Theme::Blossom, silkFan, kLowerArm, -7),
            held(Theme::Witch, broomstick, kLowerArm, -2)};
}

Rail wands() {
    return {held(Theme::Fairy, starWand, kRaisedArm, 3)};
}

} // namespace art
