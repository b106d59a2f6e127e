/*
 * Draws small ornaments about the origin, for callers to move, scale and turn through Canvas. Leaf
 * and jewel instead take their place from their arguments, and several of the others build on
 * leaf, pearl or star. Each works from the back forwards, so a late centrepiece or fruit covers
 * the loose ends of what came before.
 */
#include "art/adornments/Trinkets.h"

#include "art/kit/Kit.h"

namespace art {

void leaf(Canvas& c, Vec base, Vec tip) {
    // Width follows length: a leaf 50 long is 26 wide.
    c.glossy(leafShape(base, tip, (tip - base).length() * 0.52), kLeaf.darker(0.1), {.outline = 1.6, .shine = 0.25});
    // The vein stops at 85% of the way and thins to nothing, so it does not touch the tip.
    c.fill(taper(line(base, lerp(base, tip, 0.85)), 2.5, 2, 0), kLeaf.darker(0.45));
}

void jewel(Canvas& c, const Path& cut, Color color) {
    // Strokes straddle the edge, so half of each shows outside: 4.5 of dark rim, then 3 of gold
    // over it. The stone covers the inner halves, and its own outline takes 0.8 of the gold.
    c.stroke(cut, kGold.darker(0.4), 9);
    c.stroke(cut, metal(kGold), 6);
    c.glossy(cut, color, {.outline = 0.8, .shine = 0.9, .body = sphere(color)});
}

void butterfly(Canvas& c, Color wings, Color spots) {
    // Wings are drawn for the left and mirrored. The upper wing overlaps the lower, and the body
    // comes last to cover the gap at the axis.
    c.bothSides(0, [&] {
        const Path lower = "M-2 2 C-24 -2 -44 10 -38 28 C-32 46 -8 38 -2 10 z";
        const Path upper = "M-2 0 C-10 -28 -34 -46 -47 -37 C-56 -26 -46 4 -26 6 z";
        c.glossy(lower, spots, {.outline = 1.8, .shine = 0.3});
        c.glossy(upper, wings, {.outline = 1.8, .shine = 0.3});
        c.fill(upper.scaled(0.62, {-8, -3}), horizontal({kWhite.alpha(0.85), spots}));
        c.fill(lower.scaled(0.55, {-8, 8}), wings.lighter(0.5));
        c.fill(circle({-42, -30}, 3) + circle({-44, -20}, 2.2) + circle({-29, 30}, 2.6), kWhite);
        c.stroke("M-1 -14 Q-4 -30 -13 -35", kPlum, 1.8);
        pearl(c, {-13, -35}, 3.2, kGold);
    });
    c.glossy(ellipse({0, 6}, 4.5, 18), kGold, {.outline = 1.4});
    pearl(c, {0, -13}, 6.5, kGold);
}

void strawberry(Canvas& c) {
    const Path berry = Path("M0 -28 C-22 -38 -44 -24 -38 2 C-34 22 -14 46 0 46").symmetric();
    c.glossy(berry, kCherry, {.outline = 2, .shine = 0.45});
    // Seeds keep to a copy at 88% size, clear of the berry's outline.
    c.pattern(berry.scaled(0.88, {0, 6}), {18, 14}, [&] { c.fill(dropShape({}, 2.2), kLemon); });
    c.rod("M0 -30 Q0 -42 7 -47", kLeaf.darker(0.15), 4, 1.5);
    for (const Vec tip : {Vec{-33, -24}, {33, -24}, {-16, -8}, {16, -8}})
        leaf(c, {0, -31}, tip);
}

void cherries(Canvas& c) {
    c.rod("M-24 8 Q-18 -24 4 -40 Q20 -16 23 14", kLeaf.darker(0.2), 3, 1.2);
    leaf(c, {4, -40}, {46, -38});
    leaf(c, {4, -40}, {-30, -46});
    // Drawn after the stalks, whose ends lie 10 below the top of each cherry and so are hidden.
    for (const Vec center : {Vec{-24, 20}, {23, 26}})
        c.glossy(circle(center, 22), kCherry, {.outline = 1.8, .body = sphere(kCherry.darker(0.08))});
}

void rose(Canvas& c, Color color) {
    // Rings go from the outside in, with 5, 5, 3 and 3 petals. A petal is 46 tall before scaling,
    // so reach / 46 makes it end at exactly `reach`.
    for (const double reach : {46.0, 35.0, 24.0, 15.0}) {
        const int petals = reach > 30 ? 5 : 3;
        for (int i = 0; i < petals; ++i) {
            c.at({}, reach / 46, 360.0 * i / petals + reach * 7, [&] {
                // The border width of 60 / reach cancels the scale: 60 / reach times reach / 46 is
                // about 1.3 in all four rings.
                c.outlined("M0 8 C-40 4 -36 -38 -10 -44 Q0 -48 10 -44 C36 -38 40 4 0 8 z",
                           radial({}, 48, {color.darker(0.45), color.darker(0.12), color.lighter(0.4)}),
                           color.darker(0.4), 60 / reach);
            });
        }
    }
    c.stroke("M-5 2 C-8 -7 6 -8 6 -1 C6 4 -1 4 -1 0", color.darker(0.5), 1.8);
}

void daisy(Canvas& c) {
    for (int i = 0; i < 14; ++i) {
        // Lays the seven even petals first, then the odd ones over them: i = 6 gives 12, i = 7
        // gives 1. Going straight round would leave the last petal on top of both its neighbours.
        const int petal = i < 7 ? 2 * i : 2 * i - 13;
        c.at({}, 1, petal * 360.0 / 14, [&] {
            c.outlined(ellipse({0, -29}, 8.5, 20), vertical({kWhite, kWhite, kLavender}), kLilac.darker(0.1), 1.2);
        });
    }
    pearl(c, {}, 16, kGold);
}

void sweet(Canvas& c) {
    c.bothSides(0, [&] { c.glossy("M-20 0 L-44 -20 Q-52 -10 -46 0 Q-52 10 -44 20 z", kMint, {.outline = 2}); });
    const Path ball = circle({}, 27);
    c.glossy(ball, kRose, {.outline = 2});
    c.clip(ball, [&] {
        // Five stripes that widen outwards. They run to about 32 from the centre, past the ball's
        // radius of 27, so the clip gives them a clean end.
        for (int angle = 0; angle < 360; angle += 72)
            c.fill(taper("M0 0 Q16 -8 16 -28", 0, 7, 13).rotated(angle), kWhite.alpha(0.9));
    });
}

void moon(Canvas& c) {
    c.glossy("M6 -42 A42 42 0 1 0 40 16 A33 33 0 0 1 6 -42 z", kLemon.mix(kGold, 0.5), {.outline = 2});
    // Sits in the crescent's opening, about midway between its horns at (6, -42) and (40, 16).
    star(c, {24, -14}, 19, kSky);
}

void snowflake(Canvas& c) {
    Path arms;
    for (int angle = 0; angle < 360; angle += 60)
        arms += Path("M0 0 V-44 M-11 -38 L0 -28 L11 -38").rotated(angle);
    // All six arms form one path, so the blue border is finished before any white is laid and
    // cannot cut across another arm. Widths of 10 and 6 leave a border of 2.
    c.stroke(arms, kBlue, 10);
    c.stroke(arms, kWhite, 6);
    c.glossy(starShape({}, 17, 6, 0.7), kSky, {.outline = 1.5});
}

void ribbonBow(Canvas& c, Color color, bool dotted) {
    // Dots are added with each piece, so pieces drawn later cover them, and the folds darken them.
    const auto satin = [&](const Path& shape, Color shade) {
        c.glossy(shape, shade, {.outline = 2.2, .shadow = 3, .shine = 0.35});
        if (dotted)
            c.pattern(shape, {28, 20}, [&] { c.fill(circle({}, 5.5), kWhite.alpha(0.92)); });
    };
    // Both tails are finished before either loop, and the knot at the end covers where all four
    // meet.
    c.bothSides(0,
                [&] { satin("M-6 4 C-30 24 -46 52 -68 74 L-42 72 L-32 96 C-16 70 -4 40 6 8 z", color.darker(0.08)); });
    c.bothSides(0, [&] {
        satin("M-10 -12 C-34 -48 -78 -70 -92 -50 C-104 -26 -102 14 -88 34 C-70 48 -34 28 -10 12 z", color);
        c.fill("M-14 6 C-40 8 -70 18 -84 32 C-64 40 -36 24 -14 10 z", color.darker(0.36));
        c.fill(taper("M-14 -8 Q-36 -26 -62 -30", 8, 5, 0) + taper("M-14 -2 Q-34 -8 -54 -6", 5, 3, 0),
               color.darker(0.28).alpha(0.8));
    });
    c.glossy(rect({-17, -21, 34, 42}, 13), color, {.outline = 2.2, .shadow = 2});
}

} // namespace art
