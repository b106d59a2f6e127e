// The two ways into the salon: its shop front, and a dressing mirror for free styling.
#include "art/home/Modes.h"

#include "art/adornments/Trinkets.h"
#include "art/portrait/Portrait.h"
#include "art/salon/Tools.h"

namespace art {
namespace {

// Used for both the customer in the window and the photo of her wish, so the two always match.
constexpr Girl kCustomer{
    .back = kWaves, .side = kWaves, .dye = {kGold, kRose}, .accessory = 1, .mouth = Mouth::Laughing};

// The layer lies outside the scaling, so the outline stays 3 wide however small the drawing is:
// scissors at 0.56 and the photo at 0.98 get the same edge.
void sticker(Canvas& c, Vec place, double scale, double degrees, const Canvas::Drawing& draw) {
    c.layer({.outline = 3, .shadow = 2}, [&] { c.at(place, scale, degrees, draw); });
}

void drawRoof(Canvas& c) {
    const Path roof = Path("M0 -192 H104 Q116 -192 120 -180 C126 -160 136 -142 152 -128 H0").symmetric();
    c.glossy(roof, kViolet.lighter(0.12), {.shine = 0.3});
    c.pattern(roof, {26, 14}, [&] { c.stroke(arc({}, 13, 10, 170), kLavender.alpha(0.65), 2); });
    c.glossy(capsule({-116, -199, 232, 12}), kGold, {.outline = 1.5});

    constexpr int kStripes = 9;
    for (int i = 0; i < kStripes; ++i) {
        // Counts from -4.5 to 3.5, which centres the nine stripes. Integer division would give 4
        // and push the awning half a stripe to the right. Tops are 32 wide and bottoms 37, so the
        // awning flares from 144 to 166.5 on either side.
        const double left = i - kStripes / 2.0;
        const Path stripe = Path()
                                .moveTo({left * 32, -132})
                                .lineTo({(left + 1) * 32, -132})
                                .arcAround({(left + 0.5) * 37, -100}, {18.5, 17}, 0, 180)
                                .close();
        // With an odd number of stripes both ends are rose.
        const Color color = i % 2 == 0 ? kRose : kCream;
        c.shadow(stripe, 4, 0.2);
        c.outlined(stripe, vertical({color.darker(0.1), color.lighter(0.3), color}), kBerry, 1);
    }
    c.glossy(capsule({-156, -138, 312, 12}), kGold, {.outline = 1.5});
}

void drawStars(Canvas& c) {
    for (const int side : {-1, 1})
        sticker(c, {side * 64, -172}, 1, side * 16, [&] { star(c, {}, 27); });
    // The big star comes last because it overlaps its neighbours: the radii, 40 and 27, add up to
    // more than the 64 between them.
    sticker(c, {0, -186}, 1, 0, [&] { star(c, {}, 40); });
}

/// The look that the customer asks for, as a pinned-up photo.
void drawWish(Canvas& c) {
    c.outlined(rect({-42, -52, 84, 104}, 7), kWhite, kLilac, 1.5);
    // Leaves a white border of 6 at the top and sides and 18 below, as on an instant photo. The
    // clip keeps the portrait within it.
    const Box photo{-36, -46, 72, 80};
    c.fill(rect(photo, 4), vertical({kIce, kSky}));
    c.clip(rect(photo, 4), [&] { c.at({0, -40}, 0.128, [&] { drawGirl(c, kCustomer); }); });
    tick(c, {24, 36}, 17);
}

} // namespace

void drawSalonScene(Canvas& c) {
    c.at({8, 0}, [&] {
        const Path wall = rect({-142, -130, 284, 290});
        c.outlined(wall, vertical({kPink, kBlush}), kBerry);
        c.pattern(wall, {24, 12}, [&] { c.fill(heartShape({}, 4), kWhite.alpha(0.5)); });
        const Path window = rect({-118, -104, 236, 290}, 50);
        c.outlined(window, vertical({kSky.lighter(0.3), kIce}), kGold.darker(0.3), 8);
        c.stroke(window, metal(kGold), 10);
        c.clip(window, [&] { sunburst(c, {0, 20}, 190, kWhite); });
        drawRoof(c);
        drawStars(c);
        // The clip is outside the layer, so the outline is made around the whole girl and then cut
        // off with her. The other way round, it would also run along the cut. She is painted after
        // the roof, so her head may cover the awning's edge.
        c.clip(rect({-150, -120, 300, 290}), [&] {
            c.layer({.outline = 3, .shadow = 3}, [&] { c.at({0, -92}, 0.385, [&] { drawGirl(c, kCustomer); }); });
        });
        sticker(c, {-134, 44}, 0.56, -8, [&] { tools::scissors(c, 18); });
        sticker(c, {140, 34}, 0.98, 9, [&] { drawWish(c); });
    });
}

void drawFreeStylingScene(Canvas& c) {
    c.at({-21, -30}, [&] {
        c.glossy(scalloped(circle({}, 140), 18).close(), kLilac, {.shine = 0.2});
        c.outlined(circle({}, 118), vertical({kLemon.lighter(0.4), kPink}), kGold, 4);
        c.clip(circle({}, 118), [&] { sunburst(c, {0, 10}, 190, kWhite); });
        // Eighteen bulbs, 20 degrees apart from 10 to 350, close the circle evenly. Their number
        // matches the scallops of the rim, so change both together.
        for (int i = 0; i < 18; ++i) {
            c.fill(circle(polar(136, 20 * i + 10), 17), outward({kLemon, kLemon.alpha(0)}));
            pearl(c, polar(136, 20 * i + 10), 8.5, kLemon.lighter(0.4));
        }
        c.clip(rect({-160, -170, 320, 340}), [&] {
            c.layer({.outline = 3, .shadow = 3}, [&] {
                c.at({0, -88}, 0.365, [&] {
                    drawGirl(
                        c,
                        {.customer = 2, .back = kRinglets, .side = kRinglets, .dye = {kSky, kRose}, .accessory = 16});
                });
            });
        });
        sticker(c, {-112, 84}, 0.5, 0,
                [&] { c.stretched({}, -1, 1, [&] { c.at({}, 1, 14, [&] { tools::dryer(c); }); }); });
        sticker(c, {126, 78}, 0.52, 20, [&] { tools::curler(c); });
    });
}

// Placed about the button's centre, without the shift of {-21, -30} that the mirror scene applies
// to itself.
void drawFreeStylingSparkles(Canvas& c) {
    sticker(c, {84, -136}, 0.56, 24, [&] { butterfly(c, kRose, kLemon); });
    sparkle(c, {-128, -112}, 22);
    sparkle(c, {62, -70}, 14);
    sparkle(c, {-98, -10}, 12);
}

} // namespace art
