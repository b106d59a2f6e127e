// A girl in her new gown, in front of an open wardrobe.
#include "art/home/Modes.h"

#include "art/portrait/Portrait.h"
#include "art/wardrobe/Wardrobe.h"

namespace art {
namespace {

// The gown's figure and the portrait are drawn by separate calls, and both must be given the same
// customer.
constexpr int kModel = 4;

// The hanger's wire circles the origin, so a hook placed on the rail's line hangs from it, as the
// two at y -128 do.
void drawFrock(Canvas& c, Vec hook, Color color) {
    c.at(hook, [&] {
        c.rod("M0 10 V4 a4 4 0 1 0 -4 -4 M-16 17 L0 10 L16 17", kGold, 2, 0.8);
        // The pieces must meet end to end: down the right side, back along the scalloped hem from
        // right to left, then up the left side to the waist.
        const Path skirt = Path("M-8 36 H8 Q20 52 23 74")
                               .join(scalloped("M23 74 Q0 82 -23 74", 5))
                               .join("M-23 74 Q-20 52 -8 36")
                               .close();
        c.glossy(skirt, color, {.outline = 1.2, .shine = 0.2});
        c.pattern(skirt, {11, 6}, [&] { c.fill(circle({}, 1.5), kWhite.alpha(0.8)); });
        c.glossy(Path("M0 20 Q5 20 7 13 L17 17 L15 26 L10 25 L8 38 H0").symmetric(), color, {.outline = 1.2});
        bow(c, {0, 38}, 9, kPearl);
    });
}

void drawDoor(Canvas& c) {
    // The left door, swung open. Its outer edge is 292 high and its inner one 256, which makes the
    // outer edge look nearer. The panel shrinks about {-119, -42}, the middle of the door's
    // extent, so it sits centred.
    const Path door = polygon({{-144, -188}, {-94, -166}, {-94, 90}, {-140, 104}}, 8);
    c.glossy(door, kMint, {.shine = 0.2});
    c.outlined(door.stretched(0.76, 0.9, {-119, -42}), vertical({kCream, kBlush}), kGold, 2);
}

void drawHatBox(Canvas& c, Box box, Color color) {
    c.glossy(rect(box, 6), color, {.outline = 2, .shine = 0.2});
    // The stripes are 400 high in cells of 200, so they overlap from cell to cell and run unbroken
    // down the box.
    c.pattern(rect(box, 6), {14, 200}, [&] { c.fill(rect({-3, -200, 6, 400}), kWhite.alpha(0.3)); });
    c.glossy(rect({box.x - 3, box.y - 3, box.w + 6, 12}, 5), color.darker(0.08), {.outline = 2});
}

} // namespace

void drawWardrobeScene(Canvas& c) {
    c.at({-24, 0}, [&] {
        c.glossy(Path("M0 -226 C34 -226 46 -198 100 -190 Q108 -188 106 -176 V110 H0").symmetric(), kMint,
                 {.shine = 0.3});
        const Path inside = Path("M0 -200 C30 -200 46 -174 90 -168 V100 H0").symmetric();
        c.outlined(inside, vertical({kViolet.darker(0.15), kLilac}), kGold, 4);
        c.clip(inside, [&] {
            sunburst(c, {0, -70}, 170, kLavender);
            // The rail is longer than the opening, 92 against 90 on each side, and the clip trims
            // it to look fixed in the walls.
            c.rod("M-92 -128 H92", kGold, 5, 1.2);
            drawFrock(c, {-68, -128}, kGold);
            drawFrock(c, {68, -128}, kMint);
        });
        c.bothSides(0, [&] { drawDoor(c); });
        // These two frocks are placed one by one instead of mirrored because their colours differ.
        c.at({-119, -158}, 0.78, [&] { drawFrock(c, {}, kLilac); });
        c.at({119, -158}, 0.78, [&] { drawFrock(c, {}, kCoral); });
        bow(c, {-119, -50}, 17, kRose);
        flower(c, {119, -50}, 15, kSky);
        c.bothSides(0, [&] { heart(c, {-100, -196}, 13); });
    });
}

void drawWardrobeTrinkets(Canvas& c) {
    c.layer({.outline = 2.5, .shadow = 1.5}, [&] {
        drawHatBox(c, {-170, 48, 58, 40}, kLilac);
        drawHatBox(c, {-163, 18, 44, 28}, kPink);
        bow(c, {-141, 10}, 17, kSky);
        // The handle's ends reach 4 below the bag's upper edge and are hidden by the bag, which is
        // drawn next.
        c.rod("M78 52 C78 20 114 20 114 52", kGold, 4, 1.2);
        c.glossy(polygon({{72, 48}, {120, 48}, {126, 88}, {66, 88}}, 9), kRose, {.outline = 2});
        c.glossy("M72 48 H120 Q122 70 96 72 Q70 70 72 48 z", kPink, {.outline = 1.2});
        heart(c, {96, 69}, 8, kGold);
    });
}

/// A doll's proportions keep her face as clear as those on the other buttons.
void drawGirlInGown(Canvas& c) {
    // The unequal factors make the figure 1.4 times as broad for its height. The head is drawn
    // separately at an even 0.21, so her face is not distorted, and without a body, since the
    // figure already supplies it. It comes second, to lie on top.
    c.stretched({0, -120}, 0.42, 0.3, [&] { drawDressedFigure(c, {.theme = Theme::RoseBall, .customer = kModel}); });
    c.at({0, -264}, 0.21,
         [&] { drawGirl(c, {.customer = kModel, .dye = {rgb(0x6B3A26)}, .updo = 7, .accessory = 4, .body = false}); });
}

} // namespace art
