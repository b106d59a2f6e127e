/*
 * Paints the 960 by 1440 backdrop of the mini games and defines a tent, an awning, bunting and
 * balloons for other pictures to borrow. Building kAssets with addFairground offers the backdrop
 * to the studio, with drawFairground as its painter. That function works from back to front, sky,
 * wheel, meadow, visitors, then balloons and bunting, so later parts cover earlier ones. The
 * pieces keep no state: they draw in coordinates of their own, and the canvas moves and scales
 * them into place.
 */
#include "art/minigames/Fairground.h"

#include "art/home/Scenery.h"
#include "art/minigames/Treats.h"

namespace art {
namespace {

// The origin is the axle, and no angle is passed to at, so a gondola hangs upright wherever it
// sits on the rim. The struts go first because their ends, at 18 and 46, lie beneath the canopy,
// which reaches down to 22, and the tub, which starts at 40.
void drawGondola(Canvas& c, Vec pivot, Color color) {
    c.at(pivot, [&] {
        c.stroke("M-22 18 V46 M22 18 V46 M0 0 V46", kWhite, 3.5);
        c.glossy(Path("M0 0 Q24 2 31 22 H0").symmetric(), color, {.outline = 1.2});
        c.glossy(Path("M0 40 H31 Q31 72 0 72").symmetric(), color, {.outline = 1.2});
        c.fill(heartShape({0, 55}, 8), kWhite);
        pearl(c, {}, 6, kGold);
    });
}

void drawBigWheel(Canvas& c, Vec hub, double radius) {
    constexpr int kGondolas = 12;
    c.at(hub, [&] {
        // The 30 degrees here and in the loop below are 360 / kGondolas and must change with it.
        // Starting at 15 keeps the spokes clear of the upright and the level.
        for (int i = 0; i < kGondolas; ++i)
            c.stroke(line({}, polar(radius, 15 + i * 30)), kWhite.alpha(0.9), 5);
        c.stroke(scalloped(circle({}, radius * 0.5), kGondolas), kWhite.alpha(0.9), 4);
        c.rod(circle({}, radius), kPink, 15, 1);
        for (const Vec bulb : circle({}, radius).points(49))
            c.fill(circle(bulb, 3.8), kLemon.lighter(0.5));
        // With a radius of 180 the feet stand 81 to either side and 270 below the hub. For the hub
        // at y = 850 that is 1120, behind the meadow painted afterwards.
        c.rod(Path().moveTo({-radius * 0.45, radius * 1.5}).lineTo({}).lineTo({radius * 0.45, radius * 1.5}), kLavender,
              17, 1);
        for (int i = 0; i < kGondolas; ++i)
            drawGondola(c, polar(radius, 15 + i * 30), kRainbow.at(i % 6).lighter(0.15));
        flower(c, {}, 44, kRose, 8);
    });
}

void drawSky(Canvas& c) {
    c.paint(linear({0, 150}, {0, 1100}, {rgb(0x7CC4FF), rgb(0xB4E0FF), rgb(0xEBDDFF), rgb(0xFFDCE6)}));
    c.layer({.opacity = 0.3}, [&] { sunburst(c, {480, 900}, 1000, kWhite, 18); });
    c.layer({.opacity = 0.55}, [&] { scenery::rainbow(c, {330, 1000}, 470, 20); });
    glitter(c, {0, 200, 960, 700}, 36, 13, 5);
    int seed = 0;
    for (const Box box : {Box{-20, 470, 300, 112},
                          {690, 380, 280, 104},
                          {390, 440, 150, 60},
                          {-90, 900, 480, 170},
                          {560, 930, 470, 160}})
        scenery::cloud(c, box, kLavender, ++seed);
}

void drawMeadow(Canvas& c) {
    scenery::hill(c, "M-20 1050 Q200 970 480 1040 T980 1010 V1460 H-20 z", kMint);
    for (const int x : {50, 450, 530, 920})
        scenery::tree(c, {x, 1062}, x % 20 == 0 ? 1.2 : 0.95, x < 500 ? kPink : kLilac);
    fair::tent(c, {250, 1130}, 0.82, kRose);
    fair::tent(c, {800, 1140}, 0.46, kViolet);
    scenery::hill(c, "M-20 1150 Q240 1110 500 1140 T980 1130 V1460 H-20 z", kLeaf.lighter(0.3));
    const Path road("M214 1130 C200 1200 420 1200 330 1290 C280 1340 240 1400 230 1450 H730 C720 1380 600 1330 600 "
                    "1270 C600 1170 300 1190 286 1129 z");
    c.outlined(road, vertical({kCream, kPeach}), kWhite.alpha(0.6), 4);
    Random random(3);
    for (int i = 0; i < 60; ++i) {
        // Place and colour are drawn before the test below, so a flower that is left out still
        // uses up its turn, and changing the test does not move the others.
        const Vec place = random.in({0, 1170, 960, 260});
        const Color petals = random.pick(std::array{kPink, kPearl, kLemon, kLilac});
        // Keeps the road free. The right-hand limit widens towards the viewer, from 640 at y =
        // 1170 to 744 at 1430, and the flowers grow over the same stretch from 7 to about 17.
        if (place.x < 200 || place.x > 640 + (place.y - 1170) * 0.4)
            flower(c, place, 7 + (place.y - 1170) * 0.04, petals);
    }
}

/// They sit below the cards of the selection; in a game the bottom bar hides them.
void drawVisitors(Canvas& c) {
    c.soft(ellipse({480, 1350}, 170, 12), kCoral.alpha(0.35), 5);
    c.at({480, 1298}, 0.54, [&] { critters::teddy(c, [](Canvas& on) { heart(on, {}, 42, kCherry); }); });
    c.at({372, 1312}, 0.5, -8, [&] { treats::cupcake(c); });
    c.at({592, 1314}, 0.54, 8, [&] { treats::strawberry(c); });
}

/// Every game is played in front of it, so the distance is kept pale.
void drawFairground(Canvas& c) {
    drawSky(c);
    c.layer({.opacity = 0.8}, [&] { drawBigWheel(c, {700, 850}, 180); });
    drawMeadow(c);
    drawVisitors(c);
    fair::balloons(c, {170, 1240}, 0.66, 3);
    fair::bunting(c, "M-20 200 Q230 330 480 196", 7, 50);
    fair::bunting(c, "M480 196 Q730 330 980 200", 7, 50);
}

void addFairground(Studio& studio) {
    studio.picture("minigame/common/minigameSelBg.jpg", 960, 1440, drawFairground);
}

const Assets kAssets(addFairground);

} // namespace

void fair::tent(Canvas& c, Vec foot, double scale, Color stripe) {
    c.at(foot, scale, [&] {
        const Path wall = Path("M0 -160 H168 Q166 -60 184 10 H0").symmetric();
        const Path roof = Path("M0 -320 C40 -250 120 -190 196 -160 H0").symmetric();
        c.stroke("M0 -320 V-378", kGold.darker(0.2), 4);
        c.glossy("M2 -378 Q24 -384 34 -370 T64 -364 Q34 -342 2 -350 z", kGold, {.outline = 1.5});
        // The stripes come from nesting: over a cream ground go copies of the same shape, narrowed
        // to 0.78, 0.56, 0.33 and 0.11, in turn dyed and cream. The widths must fall, as a wider
        // copy would hide those before it.
        for (const Path& part : {wall, roof}) {
            c.outlined(part, kCream, stripe.darker(0.25), 2);
            for (const double width : {0.78, 0.56, 0.33, 0.11})
                c.fill(part.stretched(width, 1), width == 0.78 || width == 0.33 ? stripe : kCream);
            c.innerShade(part, kViolet.alpha(0.3), 12, {-10, 0});
        }
        c.fill(Path("M0 -140 Q14 -50 62 10 H0").symmetric(), vertical({kPlum, kBerry, kGold}));
        // Hides the seam at y = -160 where the roof meets the wall. An odd count gives both ends
        // the same gold.
        awning(c, {-198, -168, 396, 20}, 11, kGold);
        star(c, {0, -320}, 18);
    });
}

void fair::awning(Canvas& c, Box box, int stripes, Color color) {
    const double width = box.w / stripes;
    c.layer({.shadow = 4}, [&] {
        for (int i = 0; i < stripes; ++i) {
            const double left = box.x + i * width;
            // The arc runs from the right corner round to the left and hangs 0.4 of a stripe below
            // the box; with 396 / 11 = 36 that is 14.4.
            const Path cloth = Path()
                                   .moveTo({left, box.y})
                                   .lineTo({left + width, box.y})
                                   .arcAround({left + width / 2, box.bottom()}, {width / 2, width * 0.4}, 0, 180)
                                   .close();
            const Color dye = i % 2 == 0 ? color : color.lighter(0.9);
            c.outlined(cloth, vertical({dye.darker(0.06), dye.lighter(0.15), dye}), color.darker(0.2), 1);
        }
    });
}

void fair::bunting(Canvas& c, const Path& string, int flags, double size) {
    const std::vector<Vec> points = string.points(flags + 1);
    for (int i = 0; i < flags; ++i) {
        // A flag is centred on the chord between two neighbouring points and turned along it,
        // hence one more point than flags.
        const Vec along = points[i + 1] - points[i];
        c.at(points[i] + along / 2, size / 50, along.angle(), [&] {
            c.glossy(polygon({{-28, 0}, {28, 0}, {0, 58}}, 4), kRainbow.at(i % 6), {.outline = 1.5, .shadow = 2});
            c.fill(i % 2 == 0 ? heartShape({0, 19}, 9) : starShape({0, 19}, 11), kWhite.alpha(0.9));
        });
    }
    // Last, to cover the flags' upper edges.
    c.stroke(string, kWhite, size * 0.09);
}

void fair::balloons(Canvas& c, Vec knot, double scale, int firstColor) {
    c.at(knot, scale, [&] {
        int color = firstColor;
        for (const Vec place : {Vec{-42, -180}, {44, -170}, {2, -222}}) {
            // Takes consecutive colours and wraps after six: 4 gives 4, 5, 0. firstColor must not
            // be negative, as % would keep the sign.
            const Color rubber = kRainbow.at(color++ % 6);
            // Ends 44 below the balloon's middle, inside the little triangle that spans 34 to 51,
            // so the balloon painted next covers the end.
            c.stroke(Path().moveTo({}).quadTo({0, -70}, place + Vec{0, 44}), kWhite, 2.5);
            c.glossy(ellipse(place, 35, 42) + polygon({place + Vec{0, 34}, place + Vec{7, 51}, place + Vec{-7, 51}}),
                     rubber, {.outline = 1.5});
        }
    });
}

} // namespace art
