/*
 * Draws decorated headbands, layer by layer, with later calls covering earlier ones. The bands
 * share one curve that climbs from (-168, 196) to its top at (0, 42) and falls to (168, 196); the
 * flower crown follows a vine of its own. Ornaments are placed from points sampled along these
 * curves or at fixed spots near them. No state is kept between calls, so the order of calls within
 * a function is what hides feet and joins.
 */
#include "art/adornments/Headwear.h"
#include "art/adornments/Trinkets.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

Path bandLine() {
    return "M-168 196 C-160 90 -84 42 0 42 C84 42 160 90 168 196";
}

// The ends get 0.4 of the middle width, so the default 17 narrows to 6.8.
void band(Canvas& c, Color color, double width = 17) {
    c.glossy(taper(bandLine(), width * 0.4, width, width * 0.4), color, {.outline = 2, .depth = 4});
}

/// A furry ear that stands on the band, drawn upright from its foot.
void ears(Canvas& c, Vec foot, double degrees, const Path& ear, Color fur) {
    // Callers give the left foot and a negative tilt; mirroring about x = 0 supplies the right
    // ear. Draw the band after the ears, since it hides their feet.
    c.bothSides(0, [&] {
        c.at(foot, 1, degrees, [&] {
            c.glossy(ear, fur, {.shine = 0.15});
            const Path inside = ear.stretched(0.56, 0.74, {0, 4});
            c.fill(inside, vertical({kPink.lighter(0.3), kPink}));
            c.innerShade(inside, kRose.alpha(0.6), 4, {2, 3});
        });
    });
}

} // namespace

// Pearls shrink away from the parting: 14.5 at x = 0, but 10.3 at x = 168.
void pearlBand(Canvas& c) {
    band(c, kGold, 9);
    for (const Vec place : bandLine().points(21))
        pearl(c, place, 14.5 - std::abs(place.x) * 0.025);
}

void bowBand(Canvas& c) {
    // Slightly slimmer at the ends than the band below it (12 against 13.6), which keeps the
    // stripes off the band's edge.
    const Path shape = taper(bandLine(), 12, 34, 12);
    band(c, kSky, 34);
    c.pattern(shape, {20, 200}, [&] { c.stroke("M-60 200 L60 -200", kWhite.alpha(0.75), 6); });
    c.at({84, 52}, 0.8, 24, [&] { ribbonBow(c, kSky); });
}

void starBand(Canvas& c) {
    const std::vector<Vec> places = bandLine().points(11);
    // Two points at either end stay bare. Odd places carry tall golden stars, even ones short pink
    // stars.
    for (size_t i = 2; i < 9; ++i) {
        // Each stalk points away from (0, 230), so the stars fan out. A point at (0, 42) with a 70
        // stalk puts its star at (0, -28).
        const Vec top = places[i] + (places[i] - Vec{0, 230}).unit() * (i % 2 == 1 ? 70 : 40);
        c.rod(line(places[i], top), kGold, 3, 1.2);
        star(c, top, i % 2 == 1 ? 32 : 20, i % 2 == 1 ? kGold : kPink);
    }
    band(c, kViolet);
}

void flowerCrown(Canvas& c) {
    const Path vine = "M-176 150 C-120 56 120 56 176 150";
    for (const Vec place : vine.points(10)) {
        leaf(c, place, place + Vec{place.x * 0.16 - 10, -48});
        leaf(c, place, place + Vec{place.x * 0.12 + 12, 42});
    }
    // Nine points here against ten for the leaves, so blossoms and leaves fall at different
    // places. Daisies take the odd points and flowers the even ones.
    const std::vector<Vec> places = vine.points(9);
    for (size_t i = 1; i < places.size(); i += 2)
        c.at(places[i], 0.58, [&] { daisy(c); });
    // Needs one colour for each even index: 0 to 8 halves to 0 to 4. More points would make at()
    // throw.
    constexpr std::array kBlooms{kSky, kCoral, kRose, kGold, kLilac};
    for (size_t i = 0; i < places.size(); i += 2)
        flower(c, places[i], 36 - std::abs(places[i].x) * 0.04, kBlooms.at(i / 2));
}

void catEars(Canvas& c) {
    constexpr Color kFur = rgb(0x66527F);
    ears(c, {-102, 70}, -30, "M-54 6 C-50 -40 -24 -86 -6 -102 Q0 -106 6 -101 C26 -80 50 -40 54 6 Q0 -6 -54 6 z", kFur);
    band(c, kFur);
    bow(c, {136, 100}, 30, kRose);
    pearl(c, {136, 116}, 10, kGold);
}

void bunnyEars(Canvas& c) {
    ears(c, {-58, 52}, -15, "M-20 4 C-54 -60 -42 -160 0 -178 C42 -160 54 -60 20 4 z", kPearl);
    band(c, kPink, 20);
    flower(c, {-92, 66}, 22, kLemon);
}

void bearEars(Canvas& c) {
    ears(c, {-116, 82}, -36, "M-40 8 C-74 -40 -40 -86 0 -86 C40 -86 74 -40 40 8 Q0 -2 -40 8 z", kWood.darker(0.12));
    band(c, kWood.darker(0.12), 20);
    heart(c, {0, 42}, 20, kCherry);
}

void unicornHorn(Canvas& c) {
    ears(c, {-104, 72}, -28, "M-26 6 C-42 -30 -20 -66 0 -82 C20 -66 42 -30 26 6 z", kPearl);
    band(c, kLavender);
    const Path horn = "M-30 50 L-4 -112 Q0 -122 4 -112 L30 50 z";
    c.glossy(horn, kGold, {.body = vertical({kLemon, kPink, kLilac, kSky})});
    c.clip(horn, [&] {
        // Six threads, from y = -84 to 46. They are wider than the horn, so the clip trims them to
        // its outline.
        for (int y = -84; y < 50; y += 26)
            c.rod(Path("M-34 12 Q0 10 34 -14").moved(0, y), kGold, 3, 1);
    });
    c.bothSides(0, [&] {
        leaf(c, {-50, 58}, {-112, 92});
        c.at({-50, 60}, 0.52, [&] { rose(c, kLilac); });
    });
    c.at({0, 58}, 0.68, [&] { rose(c, kPink); });
    sparkle(c, {34, -84}, 16);
}

void rainbowBand(Canvas& c) {
    band(c, kSky);
    double radius = 124;
    // The violet backing spans radii 51 to 133. The first strip ends at 131, leaving a rim of 2,
    // and a step of 12.8 under a width of 14 lets neighbours overlap by 1.2.
    c.stroke(arc({0, 76}, 92, 180, 360), kViolet.darker(0.2), 82);
    for (const Color color : kRainbow) {
        c.stroke(arc({0, 76}, radius, 180, 360), color, 14);
        radius -= 12.8;
    }
    c.fill(taper(arc({0, 76}, 112, 205, 275), 0, 9, 0), kWhite.alpha(0.55));
    // The clouds come after the arcs to hide their cut ends at y = 76.
    c.bothSides(0, [&] {
        c.glossy(circle({-134, 96}, 25) + circle({-102, 78}, 32) + circle({-66, 92}, 25) + ellipse({-100, 104}, 44, 20),
                 kPearl, {.outline = 2, .shine = 0.2});
    });
    star(c, {96, -22}, 19);
}

} // namespace art
