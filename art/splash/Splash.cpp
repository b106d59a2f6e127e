// The first screen: its picture, the logo and the loading bar.
#include "art/kit/Kit.h"
#include "art/portrait/Portrait.h"
#include "art/salon/Room.h"
#include "art/salon/Tools.h"
#include "art/splash/Logo.h"

namespace art {
namespace {

// The same seed gives the same bank each time. The puffs sit higher towards the sides, by 0.14 for
// each unit from the middle: 14 higher at a distance of 100. The rectangle fills everything below
// them.
void drawCloudBank(Canvas& c, double top, Color color, int seed) {
    Random random(seed);
    Path bank = rect({0, top + 40, kRoomWidth, kRoomHeight});
    for (int x = 0; x <= kRoomWidth; x += 80) {
        const double radius = random.between(50, 78);
        bank += circle({x, top + 60 - std::abs(x - kRoomWidth / 2) * 0.14 + random.around(10)}, radius);
    }
    c.soft(bank, kViolet.alpha(0.3), 12);
    c.fill(bank, linear({0, top - 60}, {0, top + 200}, {kWhite, color}));
}

// Painted from back to front. Each cloud bank covers the lower part of what was drawn before it,
// so moving a call changes what is hidden: the bank at 1000 lies over the two girls at the sides
// but behind the one in the middle.
void drawPoster(Canvas& c) {
    c.layer({.blur = 7}, [&] { drawSalonRoom(c); });
    c.paint(vertical({kPink.alpha(0.3), kLavender.alpha(0.45)}));
    sunburst(c, {480, 800}, 760, kWhite, 16);

    const auto pose = [&](Vec parting, double scale, double lean, const Girl& girl) {
        c.layer({.outline = 5, .shadow = 12}, [&] { c.at(parting, scale, lean, [&] { drawGirl(c, girl); }); });
    };
    pose({276, 640}, 0.55, -5,
         {.customer = 4, .back = kRinglets, .side = kRinglets, .dye = {rgb(0x6B3A26)}, .accessory = 25});
    pose({684, 640}, 0.55, 5, {.customer = 2, .dye = {kSky, kLilac}, .accessory = 1});
    drawCloudBank(c, 1000, kIce, 8);
    pose({480, 826}, 0.66, 0, {.back = kWaves, .side = kWaves, .dye = {kGold, kRose}, .accessory = 4});

    drawCloudBank(c, 1214, kBlush, 3);
    c.layer({.outline = 4, .shadow = 6}, [&] {
        c.at({236, 1190}, 0.85, -18, [&] { tools::shampoo(c); });
        c.stretched({728, 1196}, 0.9, 0.9, [&] { c.at({}, 1, 16, [&] { tools::dryer(c); }); });
    });
    drawCloudBank(c, 1262, kLavender, 5);
    Random random(12);
    for (int i = 0; i < 16; ++i) {
        // Even bubbles go to the left edge and odd ones to the right, each 32 lower than the last:
        // the first falls in y 110 to 150, the sixteenth in 590 to 630.
        const Vec place = random.in({i % 2 == 0 ? 20 : 730, 110 + i * 32, 210, 40});
        bubble(c, place, random.between(14, 38));
    }
    glitter(c, {60, 80, 840, 620}, 26, 20, 4);
}

void drawBarFill(Canvas& c) {
    const Path bar = capsule(c.box().inset(2));
    c.glossy(bar, kRose, {.outline = 1.5, .body = horizontal({kRose, kCoral, kGold})});
    // Slanting bands, 16 wide in tiles of 36, which leaves 20 of the bar's own colour between
    // them.
    c.pattern(bar, {36, 100}, [&] { c.fill("M0 -20 H16 L-4 20 H-20 z", kWhite.alpha(0.28)); });
}

void addSplash(Studio& studio) {
    studio.picture("jiazaijiemian_1.png", kRoomWidth, kRoomHeight, drawPoster);
    studio.localized("logo.png", kLogoWidth, kLogoHeight, drawLogo);
    // The well measures 540 - 14 = 526 by 56 - 14 = 42, so the fill picture of 518 by 34 leaves a
    // margin of 4 when centred in it.
    studio.picture("jiazaijiemian_2_3.png", 540, 56, [](Canvas& c) {
        c.glossy(capsule(c.box().inset(3)), kLilac, {.outline = 2, .shine = 0});
        well(c, c.box().inset(7), kLavender);
    });
    studio.picture("jiazaijiemian_2_4.png", 518, 34, drawBarFill);
}

const Assets kAssets(addSplash);

} // namespace
} // namespace art
