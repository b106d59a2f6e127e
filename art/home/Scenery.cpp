/*
 * Draws each piece straight onto the caller's canvas and keeps nothing between calls. Castle, tree
 * and balloon move the origin to their foot and scale it, then build upwards in negative y; cloud,
 * rainbow and hill work directly in the caller's coordinates. The castle is put together from
 * towers, windows and an arched gate around a wall of its own. Within a piece later shapes cover
 * earlier ones, so the order of the calls is the order of depth.
 */
#include "art/home/Scenery.h"

namespace art::scenery {
namespace {

// Goes from the left foot over a half circle to the right foot; the arc's start pulls the left
// side up with it. The height includes the half circle and must be at least half the width. The
// castle's gate, 17 by 23, has straight sides of 14.5 below a radius of 8.5.
Path archShape(Vec foot, double width, double height) {
    const double radius = width / 2;
    return Path()
        .moveTo(foot - Vec{radius, 0})
        .arcAround(foot - Vec{0, height - radius}, {radius, radius}, 180, 360)
        .lineTo(foot + Vec{radius, 0})
        .close();
}

void window(Canvas& c, Vec foot, double width) {
    c.outlined(archShape(foot, width, width * 1.7), vertical({kLemon, kGold}), kLilac.darker(0.15), width * 0.13);
}

} // namespace

void cloud(Canvas& c, Box box, Color shade, int seed) {
    Random random(seed);
    // Wider boxes get more puffs: 200 by 84 gives 4. The minimum of 3 also keeps the division by
    // puffs - 1 below from dividing by zero.
    const int puffs = std::max(3, static_cast<int>(box.w / box.h * 1.7));
    Path shape = capsule(box.part(0.04, 0.42, 0.96, 0.9));
    for (int i = 0; i < puffs; ++i) {
        const double t = i / (puffs - 1.0);
        // Puffs swell from about 0.24 of the box's height at the ends to 0.4 in the middle. Each
        // centre is then raised by slightly more than its radius, so the undersides stay nearly
        // level while the tops form a dome. The seed makes the same cloud come out each time.
        const double radius = box.h * (0.24 + 0.16 * std::sin(t * kPi) + random.around(0.025));
        const double x = box.x + box.h * 0.26 + t * (box.w - box.h * 0.52);
        shape += circle({x, box.y + box.h * 0.87 - radius * 1.05}, radius);
        if (i > 0 && i < puffs - 1)
            shape += circle({x + random.around(box.h * 0.1), box.y + box.h * 0.75}, box.h * 0.25);
    }
    c.fill(shape, vertical({{0, kWhite}, {0.45, kWhite}, {1, shade}}));
    c.innerShade(shape, shade.darker(0.12).alpha(0.7), box.h * 0.05, {-box.h * 0.02, -box.h * 0.06});
}

void rainbow(Canvas& c, Vec center, double radius, double bandWidth) {
    for (const Color color : kRainbow) {
        // `radius` is the middle of the current band and steps inwards: 340 with a width of 17
        // runs down to 255 at the sixth. The extra 1 makes neighbours overlap, so no background
        // shows through the seams.
        c.stroke(arc(center, radius, 180, 360), color.lighter(0.2), bandWidth + 1);
        radius -= bandWidth;
    }
}

void hill(Canvas& c, const Path& outline, Color color) {
    c.fill(outline, vertical({color.lighter(0.35), color, color.darker(0.1)}));
    c.innerShade(outline, kLemon.lighter(0.5).alpha(0.8), 3, {2, 7});
}

void tower(Canvas& c, Vec foot, double width, double height, Color roof) {
    c.at(foot - Vec{0, height}, width / 20, [&] {
        // The tower is drawn 20 wide from the top of its wall, so the height is converted to those
        // units: 52 at a width of 19 becomes about 54.7. The roof and flag rise above the given
        // height.
        const double depth = height * 20 / width;
        c.outlined(rect({-10, 0, 20, depth}), cylinder(kBlush.lighter(0.3)), kLilac.darker(0.05), 0.6);
        window(c, {0, 18}, 6);
        c.stroke("M0 -28 V-39", kGold.darker(0.2), 0.9);
        c.fill("M0 -39 Q5 -40 7 -37.5 T13 -36 Q6 -32 0 -33.5 z", kGold);
        const Path cone = "M0 -30 C3 -18 8 -7 14 0 Q0 5 -14 0 C-8 -7 -3 -18 0 -30 z";
        c.outlined(cone, cylinder(roof), roof.darker(0.25), 0.6);
        c.pattern(cone, {5, 4}, [&] { c.stroke(arc({}, 2.5, 0, 180), kWhite.alpha(0.35), 0.5); });
    });
}

void castle(Canvas& c, Vec foot, double scale) {
    c.at(foot, scale, [&] {
        tower(c, {0, -20}, 19, 52, kRose);
        for (const int side : {-1, 1})
            tower(c, {side * 20, -10}, 13, 44, kLilac);
        Path wall = rect({-38, -30, 76, 32});
        // Seven battlements, from x -33 to 33, centred on the wall. They dip 2 into it, so they
        // join it without a gap.
        for (int x = -33; x < 33; x += 10)
            wall += rect({x, -34, 6, 6}, 1);
        c.outlined(wall, vertical({kWhite, kBlush}), kLilac.darker(0.05), 0.6);
        c.pattern(wall, {16, 6}, [&] { c.fill(rect({-3, -1, 6, 2.4}, 1), kPink.alpha(0.35)); });
        for (const int side : {-1, 1}) {
            tower(c, {side * 41, 3}, 16, 36, kSky);
            window(c, {side * 22, -12}, 5.5);
        }
        c.outlined(archShape({0, 2}, 17, 23), vertical({kRose, kBerry}), kGold, 1.3);
        c.stroke("M0 2 V-21", kBerry.darker(0.2), 0.6);
        heart(c, {0, -27}, 4.5);
    });
}

void tree(Canvas& c, Vec foot, double scale, Color crown) {
    c.at(foot, scale, [&] {
        c.soft(ellipse({4, 0}, 26, 5), kTeal.darker(0.2).alpha(0.4), 2);
        c.fill(taper("M0 0 Q-3 -20 0 -45", 11, 7, 6), cylinder(kWood));
        const Path leaves = scalloped(ellipse({0, -64}, 30, 29), 9).close();
        c.glossy(leaves, crown, {.outline = 1, .shine = 0.3});
        c.pattern(leaves, {22, 12}, [&] { c.fill(flowerShape({}, 4), kWhite.alpha(0.75)); });
    });
}

void balloon(Canvas& c, Vec foot, double scale, Color color) {
    c.at(foot, scale, [&] {
        c.stroke("M-7 -12 L-11 -28 M7 -12 L11 -28 M0 -12 V-28", kCocoa.alpha(0.8), 0.8);
        c.glossy(polygon({{-9, -13}, {9, -13}, {7, 0}, {-7, 0}}, 2), kWood, {.outline = 0.8});
        const Path bag = Path("M0 -100 C22 -100 35 -85 35 -68 C35 -50 18 -38 11 -27 H0").symmetric();
        c.outlined(bag, color, color.darker(0.25), 0.8);
        // Narrower copies of the bag on top of it make its vertical panels. The half width of 35
        // shrinks to about 24 for the cream and 9 for the middle stripe, so the widest must come
        // first.
        c.fill(bag.stretched(0.68, 1), kCream);
        c.fill(bag.stretched(0.26, 1), color);
        c.innerShade(bag, kViolet.alpha(0.45), 4, {-4, -3});
        c.fill(taper(arc({0, -68}, 27, 195, 250), 1, 4, 1), kWhite.alpha(0.8));
        c.glossy(capsule({-13, -30, 26, 5}), kGold, {.outline = 0.6});
    });
}

} // namespace art::scenery
