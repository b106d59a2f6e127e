/*
 * Draws each treat by stacking shapes from back to front and putting a face on last. Later shapes
 * hide the joins of earlier ones, so the order of calls within a function is part of the drawing.
 * The helpers at the top supply the repeated parts, such as stalks, waffle and sprinkles, and work
 * in the caller's coordinates. Some toppings are drawn larger than the body and clipped to it, so
 * that they follow its edge.
 */
#include "art/minigames/Treats.h"

#include "art/adornments/Trinkets.h"

namespace art::treats {
namespace {

using critters::face;
using critters::Mood;

constexpr Color kBiscuit = rgb(0xF5BE72);
const Gloss kSkin{.outline = 3};

// Each sprinkle is 7 long and turned 67 degrees further than the last, which looks random but
// comes out the same each time. Even ones are white. Odd ones step through the first three rainbow
// colours: 1, 3 and 5 take colours 0, 1 and 2, and 7 starts again.
void sprinkles(Canvas& c, const Path& along, int count) {
    int index = 0;
    for (const Vec place : along.points(count)) {
        const Vec half = polar(3.5, index * 67);
        c.stroke(line(place - half, place + half), index % 2 == 0 ? kWhite : kRainbow.at(index / 2 % 3), 4);
        ++index;
    }
}

void waffle(Canvas& c, const Path& shape, Color color) {
    c.glossy(shape, color, kSkin);
    c.pattern(shape, {24, 12}, [&] { c.stroke("M-6 -6 L6 6 M6 -6 L-6 6", color.darker(0.25).alpha(0.55), 2); });
}

void stalk(Canvas& c, Vec root) {
    // The foot reaches 4 below the root. For the pear that puts it at y -52, under a body that
    // starts at -56 and is drawn afterwards.
    c.rod(Path("M0 4 Q-2 -10 -7 -18").moved(root), kCocoa, 6);
    c.glossy(leafShape(root + Vec{0, -4}, root + Vec{42, -20}, 22), kLeaf.darker(0.08));
}

void whippedCream(Canvas& c, Color color) {
    c.glossy("M-50 -2 C-72 -4 -68 -34 -44 -34 H44 C68 -34 72 -4 50 -2 Q0 8 -50 -2 z", color, kSkin);
    c.glossy("M-38 -28 C-54 -32 -48 -54 -28 -54 H28 C48 -54 54 -34 36 -30 Q0 -20 -38 -28 z", color.lighter(0.2), kSkin);
}

void scoop(Canvas& c, Vec center, Color color) {
    const Path ball = Path("M-46 14 C-54 -58 54 -58 46 14").join(scalloped("M48 14 Q0 28 -48 14", 4, 0.6)).close();
    c.glossy(ball.moved(center), color, kSkin);
}

} // namespace

void strawberry(Canvas& c) {
    const Path berry = Path("M0 -44 C34 -60 68 -38 60 2 C54 34 24 68 0 68").symmetric();
    c.glossy(berry, kCherry, kSkin);
    for (const Vec seed : {Vec{-44, -14}, {44, -14}, {-30, 34}, {30, 34}, {-12, 48}, {12, 48}, {0, -14}})
        c.fill(dropShape(seed, 2.8), kLemon);
    c.rod("M0 -48 Q0 -62 9 -68", kLeaf.darker(0.15), 7);
    for (const Vec tip : {Vec{-52, -42}, {52, -42}, {-24, -20}, {24, -20}})
        c.glossy(leafShape({0, -50}, tip, 20), kLeaf);
    face(c, {0, 8}, 0.72);
}

void apple(Canvas& c) {
    stalk(c, {0, -46});
    c.glossy(Path("M0 -38 C30 -60 68 -40 66 6 C64 46 34 74 0 60").symmetric(), kCherry, kSkin);
    face(c, {0, 8}, 0.8, Mood::Laughing);
}

void doughnut(Canvas& c) {
    // Reversed to run against the outer ellipse, so that the two windings cancel and the hole
    // stays open.
    const Path hole = ellipse({0, -16}, 17, 13).reversed();
    c.glossy(ellipse({}, 69, 63) + hole, kBiscuit, kSkin);
    c.glossy(scalloped(ellipse({0, -4}, 57, 51), 9, 0.28).close() + hole.scaled(1.35, {0, -16}), kSky, {.outline = 2});
    sprinkles(c, "M-48 -6 C-44 -58 44 -58 48 -6", 9);
    face(c, {0, 17}, 0.68);
}

void iceLolly(Canvas& c) {
    c.at({}, 1, 12, [&] {
        c.glossy(capsule({-10, 20, 20, 54}), kBiscuit, kSkin);
        const Path ice = Path("M0 -72 C30 -72 46 -54 46 -26 V30 Q46 42 34 42 H0").symmetric();
        c.glossy(ice, kSky, kSkin);
        // The icing spans 50 to either side while the ice ends at 46; the clip trims it to the
        // rounded top.
        c.clip(ice, [&] { c.glossy(scalloped("M50 -42 H-50", 4).join("M-50 -80 H50").close(), kIce, {.outline = 1}); });
        sprinkles(c, "M-26 -48 Q0 -66 26 -48", 4);
        face(c, {0, 2}, 0.66);
    });
}

void pudding(Canvas& c) {
    c.glossy(ellipse({0, 50}, 72, 16), kPearl, kSkin);
    const Path custard = Path("M0 -42 C26 -42 40 -38 43 -26 L56 40 Q40 56 0 56").symmetric();
    c.glossy(custard, kLemon.mix(kGold, 0.5), kSkin);
    c.clip(custard, [&] {
        c.glossy(scalloped("M50 -22 Q0 -14 -50 -22", 4).join("M-50 -50 H50").close(), kCocoa.lighter(0.12),
                 {.outline = 1});
    });
    c.glossy(circle({0, -50}, 13), kCherry);
    face(c, {0, 16}, 0.72);
}

void pineapple(Canvas& c) {
    for (const Vec tip : {Vec{-46, -52}, {46, -52}, {-28, -72}, {28, -72}, {0, -82}})
        c.glossy(leafShape({0, -22}, tip, 24), kLeaf.darker(0.08));
    waffle(c, rect({-52, -36, 104, 106}, 48), kGold);
    c.soft(ellipse({0, 20}, 40, 22), kGold.lighter(0.15), 4);
    face(c, {0, 14}, 0.72, Mood::Laughing);
}

void pear(Canvas& c) {
    stalk(c, {0, -56});
    c.glossy(Path("M0 -56 C22 -56 28 -36 32 -20 C36 -6 58 6 58 32 C58 58 30 68 0 68").symmetric(),
             kLeaf.mix(kLemon, 0.25), kSkin);
    face(c, {0, 22}, 0.76);
}

void grapes(Canvas& c) {
    stalk(c, {0, -54});
    for (const Vec place : {Vec{0, 50}, {-24, 30}, {24, 30}, {-44, -4}, {44, -4}, {-36, -34}, {36, -34}, {0, -36}})
        c.glossy(circle(place, 22), kViolet.lighter(0.1));
    // Closes the gap that the ring of grapes leaves in the middle and gives the face a smooth
    // ground.
    c.glossy(ellipse({0, -1}, 38, 33), kLilac);
    face(c, {0, -4}, 0.58);
}

void cupcake(Canvas& c) {
    const Path cup = polygon({{-58, -6}, {58, -6}, {44, 68}, {-44, 68}}, 10);
    c.glossy(cup, kMint, kSkin);
    c.clip(cup, [&] {
        for (int pleat = -2; pleat <= 2; ++pleat)
            c.stroke(line({pleat * 22, 0}, {pleat * 17, 70}), kWhite.alpha(0.35), 7);
    });
    whippedCream(c, kPink);
    sprinkles(c, "M-48 -17 Q0 -4 48 -17", 7);
    face(c, {0, 32}, 0.68);
}

void iceCream(Canvas& c, Serving serving) {
    waffle(c, polygon({{-42, 10}, {42, 10}, {0, 104}}, 8), kBiscuit);
    // Swirl has its own cream and returns early; the other servings fall through to the shared
    // scoop at the end.
    if (serving == Serving::Swirl) {
        c.at({0, 20}, 0.84, [&] {
            c.glossy("M-28 -70 C-34 -96 0 -92 6 -118 C30 -104 38 -84 26 -70 z", kLilac.lighter(0.3), kSkin);
            c.stretched({}, 1, 1.42, [&] { whippedCream(c, kLilac); });
        });
        return face(c, {0, 0}, 0.62);
    }
    // Toppings come before the shared scoop so that it can cover their lower ends. With two
    // scoops, the upper one's sides end at y -38 and the lower one peaks at -40, which closes the
    // join. The last branch is the plain Scoop, which gets cherries.
    if (serving == Serving::TwoScoops) {
        scoop(c, {0, -52}, kMint);
        sprinkles(c, "M-30 -62 Q0 -90 30 -62", 5);
    } else if (serving == Serving::Wafers) {
        c.bothSides(0, [&] { waffle(c, rect({-11, -92, 22, 76}, 6).rotated(24), kBiscuit.darker(0.15)); });
    } else {
        c.at({0, -56}, 0.62, [&] { cherries(c); });
    }
    scoop(c, {}, kLilac);
    face(c, {0, -4}, 0.62);
}

} // namespace art::treats
