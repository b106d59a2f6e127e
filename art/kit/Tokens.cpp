/*
 * Draws the small ornaments and tokens that other pictures are sprinkled with. Most go through
 * token, which moves the origin to the centre and scales the canvas, so that their shapes can use
 * fixed coordinates at any size. Sparkle and glitter work in the caller's units instead. Drawings
 * nest: a flower holds a pearl, a diamond a sparkle and a video sign a pictogram, and the inner
 * sizes then count in the outer token's units.
 */
#include "art/kit/Tokens.h"

#include "art/core/Random.h"
#include "art/core/Shapes.h"
#include "art/kit/Signs.h"

namespace art {
namespace {

/// Tokens are drawn with a radius of 50.
void token(Canvas& c, Vec center, double radius, const Canvas::Drawing& draw) {
    // A radius of 25 halves everything, line widths included, so a small token is a true reduction
    // of a large one.
    c.at(center, radius / 50, draw);
}

// Doesn't scale by itself: the callers are already inside token, so length and place are in its
// units.
void glint(Canvas& c, Vec center, double length, double degrees) {
    c.fill(ellipse(center, length, length * 0.5).rotated(degrees, center), kWhite.alpha(0.88));
}

} // namespace

void coin(Canvas& c, Vec center, double radius) {
    token(c, center, radius, [&] {
        // Two discs 4 units apart make the thickness. The face is then painted on the upper one,
        // which leaves the lower rim in view.
        c.outlined(circle({0, 2}, 45) + circle({0, -2}, 45), kGold.darker(0.25), kGold.darker(0.48), 3);
        c.fill(circle({0, -2}, 44.5), diagonal({kLemon.lighter(0.5), kGold, kGold.darker(0.1)}));
        c.outlined(circle({0, -2}, 33), diagonal({kGold.darker(0.16), kGold.lighter(0.1)}), kGold.darker(0.25), 1.5);
        // The dark star lies a little right of and below the light one that follows, so only a
        // sliver of it shows and the star looks raised.
        c.fill(starShape({1, 2}, 28), kGold.darker(0.32));
        c.fill(starShape({0, -1}, 28), vertical({kWhite, kLemon, kGold.lighter(0.3)}));
        c.fill(taper(arc({0, -2}, 39, 190, 262), 1, 5.5, 1), kWhite.alpha(0.95));
    });
}

void diamond(Canvas& c, Vec center, double radius, Color color) {
    token(c, center, radius, [&] {
        const Path stone = polygon({{-27, -37}, {27, -37}, {49, -10}, {0, 46}, {-49, -10}}, 4);
        c.outlined(stone, color, color.darker(0.45), 3);
        // The facets have sharp corners and the stone has rounded ones, so the clip trims them.
        // Neighbouring facets share their corner points; moving one means moving it in the others
        // and in the white lines drawn along the joints. They are lighter at the left than at the
        // right, as if lit from there.
        c.clip(stone, [&] {
            c.fill("M-27 -37 L-20 -10 H-49 z", color.lighter(0.55));
            c.fill("M-27 -37 H0 L-20 -10 z", color.lighter(0.85));
            c.fill("M0 -37 L20 -10 H-20 z", vertical({color.lighter(0.75), color.lighter(0.4)}));
            c.fill("M0 -37 H27 L20 -10 z", color.lighter(0.25));
            c.fill("M-49 -10 H-20 L0 46 z", color.darker(0.06));
            c.fill("M-20 -10 H20 L0 46 z", vertical({color.lighter(0.1), color.lighter(0.6)}));
            c.fill("M49 -10 H20 L0 46 z", color.darker(0.25));
            c.stroke("M-49 -10 H49 M-27 -37 L-20 -10 L0 46 L20 -10 L27 -37 M-20 -10 L0 -37 L20 -10", kWhite.alpha(0.55),
                     1.3);
        });
        // Outside the clip on purpose of its reach: it extends to y = -41, past the stone's upper
        // edge at -37.
        sparkle(c, {-24, -24}, 17);
    });
}

void star(Canvas& c, Vec center, double radius, Color color) {
    token(c, center, radius, [&] {
        // Lowered by 4 to balance the star in its token: the top point is then at y = -49 and the
        // two lowest ones near 47.
        const Vec middle{0, 4};
        const Path shape = starShape(middle, 53, 5, 0.55, 0.2);
        c.glossy(shape, color, {.outline = 3, .shine = 0.5, .depth = 6});
        c.clip(shape, [&] {
            // Shades one half of each point, from its tip at 72 * i - 90 degrees to the notch 36
            // degrees further on, which makes the star look folded. The notch is taken at 30 where
            // the shape has about 29, and the clip removes the excess.
            for (int i = 0; i < 5; ++i)
                c.fill(polygon({middle, middle + polar(53, 72 * i - 90), middle + polar(30, 72 * i - 54)}),
                       color.darker(0.3).alpha(0.2));
        });
        glint(c, {-9, -17}, 8, -60);
    });
}

void heart(Canvas& c, Vec center, double radius, Color color) {
    token(c, center, radius, [&] {
        c.glossy(heartShape({}, 46), color, {.outline = 3, .shine = 0.45});
        glint(c, {-25, -21}, 10, -42);
    });
}

void sparkle(Canvas& c, Vec center, double radius, Color color) {
    // The halo multiplies in the colour's own transparency, so a half transparent sparkle starts
    // its halo at 0.3, not 0.6.
    c.fill(circle(center, radius * 0.7), outward({color.alpha(0.6 * color.a), color.alpha(0)}));
    c.fill(sparkleShape(center, radius), radial(center, radius * 0.6, {color.lighter(1), color}));
}

void pearl(Canvas& c, Vec center, double radius, Color color) {
    token(c, center, radius, [&] {
        c.outlined(circle({}, 45), sphere(color), color.darker(0.36), 5);
        c.fill(taper(arc({}, 35, 15, 95), 1, 8, 1), color.lighter(0.6).alpha(0.7));
        glint(c, {-15, -19}, 14, -38);
    });
}

void bubble(Canvas& c, Vec center, double radius) {
    token(c, center, radius, [&] {
        // Nearly clear in the middle and denser towards the rim, so whatever lies behind the
        // bubble shows through.
        c.fill(circle({}, 48), outward({{0, kWhite.alpha(0.06)}, {0.7, kIce.alpha(0.22)}, {1, kWhite.alpha(0.75)}}));
        c.stroke(circle({}, 48), diagonal({kWhite, kSky.lighter(0.35), kPink}), 3);
        c.fill(taper(arc({}, 38, 10, 90), 1, 7, 1), kPink.alpha(0.6));
        c.fill(taper(arc({}, 35, 195, 250), 4, 10, 4), kWhite.alpha(0.95));
        // Sits on the same radius as the white streak before it, 20 degrees past its end, and so
        // reads as its broken-off tip.
        c.fill(circle(polar(35, 270), 4), kWhite);
    });
}

void flower(Canvas& c, Vec center, double radius, Color color, int petals) {
    token(c, center, radius, [&] {
        c.outlined(flowerShape({}, 47, petals), radial({}, 48, {color.darker(0.15), color, color.lighter(0.55)}),
                   color.darker(0.34), 2.5);
        for (int i = 0; i < petals; ++i) {
            // The first petal points up. 360.0 keeps the division from being cut to whole degrees,
            // which matters for counts such as 7, where the step is 51.43.
            const double angle = -90 + 360.0 * i / petals;
            c.fill(taper(line(polar(12, angle), polar(33, angle)), 4, 3, 0), color.darker(0.25).alpha(0.55));
        }
        // Covers the inner ends of the veins, which start 12 from the middle.
        pearl(c, {}, 14, kGold);
    });
}

// Tails, loops and knot are painted in this order so that each hides the raw ends of the one
// before.
void bow(Canvas& c, Vec center, double radius, Color color) {
    token(c, center, radius, [&] {
        c.bothSides(0, [&] {
            c.glossy("M-2 -2 Q-20 12 -32 36 L-19 33 L-13 44 Q-3 24 3 2 z", color.darker(0.08),
                     {.outline = 2, .shine = 0});
        });
        c.bothSides(0, [&] {
            c.glossy("M-4 -10 C-18 -30 -40 -38 -45 -26 C-50 -14 -49 6 -43 14 C-36 21 -16 10 -4 2 z", color,
                     {.outline = 2});
            c.fill(taper("M-8 -7 Q-18 -15 -30 -16", 5, 3.5, 0) + taper("M-8 -2 Q-18 -1 -28 4", 4, 3, 0),
                   color.darker(0.3));
        });
        c.glossy(rect({-9, -15, 18, 22}, 7), color, {.outline = 2});
    });
}

void padlock(Canvas& c, Vec center, double radius) {
    token(c, center, radius, [&] {
        // The shackle's legs end at y = 0 and the body, painted next, starts at -9, so their ends
        // don't show.
        c.rod("M-20 0 V-21 a20 20 0 0 1 40 0 V0", kSilver, 11, 2.5);
        c.glossy(rect({-36, -9, 72, 55}, 14), kGold, {.outline = 3});
        c.fill(heartShape({0, 13}, 11) + capsule({-4, 14, 8, 20}), kGold.darker(0.62));
    });
}

void tick(Canvas& c, Vec center, double radius) {
    token(c, center, radius, [&] {
        const Path mark = "M-32 2 L-10 26 L33 -26";
        // A stroke of 34 under a rod of 20 leaves a white border of about 7 on either side, which
        // sets the tick off from any background.
        c.stroke(mark, kWhite, 34);
        c.rod(mark, kLeaf, 20, 2.5);
    });
}

void videoSign(Canvas& c, Vec center, double radius, Color color) {
    token(c, center, radius, [&] {
        const Path screen = rect({-44, -34, 88, 68}, 17);
        c.stroke(screen, kWhite, 12);
        c.glossy(screen, color, {.outline = 2});
        // Holes of 7 every 13 units run from y = -23 to 23, evenly about the middle; paired
        // repeats them on the right.
        for (int i = 0; i < 4; ++i)
            c.fill(rect({-38, -23 + 13 * i, 7, 7}, 2).paired(), kWhite.alpha(0.8));
        // The screen's colour is passed as the surface, so the edge of the play sign is a darker
        // shade of it.
        sign(c, Sign::Play, Box::around({-1, 0}, 48, 48), color);
    });
}

void dyeTube(Canvas& c, Vec center, double radius, Color dye) {
    token(c, center, radius, [&] {
        const Path glass = "M-14 -34 H14 V33 a14 14 0 0 1 -28 0 z";
        c.glossy(rect({-10, -48, 20, 16}, 4), kWood, {.outline = 1.5, .shine = 0.3});
        c.outlined(glass, cylinder(kIce), kSky.darker(0.3), 1.8);
        // The dye is 11.5 wide from the middle and the glass 14, so a wall of 2.5 stays visible
        // round it. The ellipse that follows lies at the same height, y = -17, as the surface of
        // the liquid; to change the filling, move both.
        c.fill("M-11.5 -17 H11.5 V33 a11.5 11.5 0 0 1 -23 0 z", cylinder(dye));
        c.fill(ellipse({0, -17}, 11.5, 3), dye.lighter(0.45));
        c.fill(circle({4, 4}, 2.6) + circle({0, 18}, 1.8) + circle({5, 28}, 2.2), kWhite.alpha(0.55));
        c.fill(taper("M-7.5 -26 V32", 3.5, 4, 1.5), kWhite.alpha(0.75));
        // Painted last to cover the joint between the stopper, which ends at y = -32, and the
        // glass, which starts at -34.
        c.glossy(capsule({-18, -38, 36, 8}), kIce, {.outline = 1.5});
    });
}

void glitter(Canvas& c, Box box, int count, double largest, int seed, Color color) {
    // The generator is local and starts from the seed, so a repeated call doesn't depend on what
    // was drawn before it. A sparkle takes its place first and its size second; another draw in
    // between would rearrange the later ones.
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        // Keeping the centres `largest` away from the edges leaves even the biggest sparkle whole
        // inside the box.
        const Vec center = random.in(box.inset(largest));
        sparkle(c, center, largest * random.between(0.35, 1), color);
    }
}

} // namespace art
