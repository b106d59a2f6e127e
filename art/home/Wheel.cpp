/*
 * Draws the prize wheel: its stand, face, pin, prizes, buttons and wording, with addWheel naming
 * the picture and size for each drawing. The kPrizes table ties the parts together. drawWheel
 * paints sectors 1 to 7 from it onto the face, while addWheel also makes an icon of each entry,
 * and both go through drawPrize, so a prize looks the same in either place. The index of a prize
 * is also the index of its sector colour, so the two lists have to keep the same order and length.
 */
#include "art/home/Wheel.h"

#include "art/shop/Treasure.h"

namespace art {
namespace {

constexpr int kWheelSize = 540;
constexpr int kIconWidth = 124;
constexpr int kIconHeight = 156;
// Entry 0 fills the sector from -135 to -90 degrees, just left of the top, because y grows
// downwards and -90 points up. Later entries follow counter-clockwise, in step with kPrizes.
constexpr std::array kSectorColors{kGold, kMint, kLilac, kPink, kLemon, kSky, kLavender, kRose};

struct Prize {
    const char* frame; ///< Null for the one that is a file of its own.
    const char* amount;
    Vec place; ///< In fractions of the wheel, from its lower left, as the game has it.
    void (*draw)(Canvas&, Vec);
};

void drawSpinAgain(Canvas& c, Vec at) {
    c.outlined(circle(at, 36), kWhite, kTeal.darker(0.3), 2);
    wheelSectors(c, at, 33);
    sign(c, Sign::Replay, Box::around(at, 62, 62), kViolet);
}

// By sector, counter-clockwise from just left of the top.
constexpr std::array<Prize, 8> kPrizes{{
    {"cj_pic_3.png",
     "1000",
     {0.383, 0.78},
     [](Canvas& c, Vec at) {
         treasureChest(c, at + Vec{0, 3}, 48, ChestLid::Open, ChestLoad::Coins);
     }},
    {"cj_pic_10.png", "+1", {0.2195, 0.6189}, drawSpinAgain},
    {"cj_pic_9.png", "2", {0.2132, 0.3849}, [](Canvas& c, Vec at) { emptyTubes(c, at, 46, 2); }},
    {"cj_pic_8.png", "800", {0.376, 0.2169}, [](Canvas& c, Vec at) { coinSack(c, at, 46, kViolet); }},
    {nullptr, "4", {0.6114, 0.2134}, [](Canvas& c, Vec at) { diamondHeap(c, at, 46, 2); }},
    {"cj_pic_6.png", "500", {0.7863, 0.3844}, [](Canvas& c, Vec at) { coinHeap(c, at, 47, 3); }},
    {"cj_pic_7.png", "4", {0.7837, 0.6136}, [](Canvas& c, Vec at) { emptyTubes(c, at, 46, 4); }},
    {"cj_pic_4.png", "100", {0.618, 0.7857}, [](Canvas& c, Vec at) { coin(c, at, 34); }},
}};

/// About the origin, with the amount towards the rim.
void drawPrize(Canvas& c, const Prize& prize) {
    // The picture sits 14 below the origin and the amount is centred 54 above it. The amount's box
    // spans -77 to -31, just inside the icon's upper edge at -78.
    c.layer({.outline = 2.5, .shadow = 1.5}, [&] { prize.draw(c, {0, 14}); });
    lettering(c, prize.amount, Box::around({0, -54}, kIconWidth - 4, 46), {.edge = kPlum.lighter(0.1)});
}

void drawWheel(Canvas& c) {
    const Vec center = c.center();
    wheelSectors(c, center, 268);
    // The light fades out by 0.6 of the radius and the rim shade starts only at 0.93, so the
    // prizes between them keep the plain sector colours.
    c.fill(circle(center, 268),
           outward({{0.25, kWhite.alpha(0.6)}, {0.6, kClear}, {0.93, kPlum.alpha(0)}, {1, kPlum.alpha(0.3)}}));
    for (int i = 0; i < 8; ++i) {
        // Multiples of 45 degrees are the sector borders, since wheelSectors starts at -135 and
        // steps by 45.
        c.rod(line(center, center + polar(262, 45 * i)), kGold.lighter(0.3), 4, 1.2);
        pearl(c, center + polar(256, 45 * i), 10);
    }
    // Sector 0 stays free for the prize that the game draws.
    for (size_t i = 1; i < kPrizes.size(); ++i) {
        const Prize& prize = kPrizes.at(i);
        // The table counts y from the bottom and the canvas from the top, hence 1 - y. The turn
        // points the amount at the rim: the middle of sector i lies at -112.5 - 45 * i degrees,
        // which is -22.5 - 45 * i away from straight up. Sector 1 is thus turned by -67.5 degrees.
        c.at(c.box().at(prize.place.x, 1 - prize.place.y), 1, -22.5 - 45.0 * static_cast<double>(i),
             [&] { drawPrize(c, prize); });
    }
    // Painted last, as it covers the place where the eight rods meet.
    c.glossy(flowerShape(center, 104, 16), kLemon, {.outline = 2, .shadow = 3, .shine = 0});
}

// The close button lies under this picture, beside the ribbon's right end: that corner stays clear.
void drawStand(Canvas& c) {
    // On the 620 by 840 picture this is (310, 512.4). The disc of radius 302 then spans x from 8
    // to 612, so there is hardly room for a larger one.
    const Vec center = c.box().at(0.5, 0.61);
    c.bothSides(center.x, [&] { c.rod("M170 130 C150 170 170 220 200 260", kGold, 9); });
    // Only the left half is given. It starts and ends on x = 310, the axis about which it is
    // mirrored, so a change of the picture's width would pull the halves apart.
    const Path foot = "M310 740 H200 C190 790 160 806 120 808 Q104 826 122 832 H310";
    c.glossy(foot.symmetric(center.x), kViolet, {.outline = 3});
    c.glossy(circle(center, 302), kRose, {.outline = 3, .shine = 0, .depth = 10});
    c.stroke(circle(center, 299), metal(kGold), 6);
    c.stroke(circle(center, 270), metal(kGold), 8);
    for (int i = 0; i < 24; ++i) {
        // Radius 285 runs midway between the two gold rings. The half step of 7.5 degrees puts the
        // sector borders between two bulbs: the one at 45 lies between 37.5 and 52.5.
        const Vec bulb = center + polar(285, 15 * i + 7.5);
        c.fill(circle(bulb, 18), outward({kLemon, kLemon.alpha(0)}));
        pearl(c, bulb, 9, i % 2 == 0 ? kLemon : kPearl);
    }
    ribbon(c, {100, 62, 420, 120}, {"Lucky Wheel", "幸运转盘"}, kViolet);
    star(c, {310, 36}, 35);
    c.bothSides(center.x, [&] { c.at({248, 48}, 1, -18, [&] { star(c, {}, 23); }); });
}

void addWheel(Studio& studio) {
    const std::string sheet = "turnTable/turnTable";
    studio.localized("turnTable/cj_bg_1.png", 620, 840, drawStand);
    studio.picture("turnTable/cj_pic_2.png", kWheelSize, kWheelSize, drawWheel);
    studio.frame(sheet, "cj_pic_1.png", 90, 120, [](Canvas& c) {
        // With a height of 100 the pin is drawn at scale 1 and reaches from y = 110 up to about
        // 12, which leaves room for its edge and the shadow.
        c.layer({.shadow = 3}, [&] { wheelPointer(c, {45, 110}, 100); });
    });
    studio.frame(sheet, "cj_bt_1.png", 180, 180, [](Canvas& c) { roundButton(c, c.box().moved(0, 3), kRose); });
    studio.localized("yx_t_35.png", 130, 90, [](Canvas& c) {
        lettering(c, {"SPIN", "抽奖"}, {2, 8, 122, 52}, letteringOn(kRose));
        lettering(c, {"free", "免费"}, {28, 54, 70, 32}, {.color = kLemon, .edge = kBerry.darker(0.15)});
    });
    studio.picture("turnTable/cj_bt_2ad.png", 80, 66, [](Canvas& c) { videoSign(c, c.center(), 36); });
    studio.font("number/cj_sz_1", "0123456789:", 34, letteringOn(kRose));
    studio.picture("turnTable/xing.png", 480, 480, [](Canvas& c) {
        sunburst(c, c.center(), 240, kLemon, 16);
        c.layer({.glow = 10}, [&] {
            c.outlined(starShape(c.center(), 150, 8, 0.72), outward({kWhite, kWhite, kLemon}), kGold, 4);
        });
    });

    // The drawing keeps a reference to the prize, not a copy. That holds however late it runs,
    // because kPrizes has static storage; the loop below must go on taking its entries by
    // reference.
    const auto icon = [](const Prize& prize) {
        return [&prize](Canvas& c) { c.at(c.center(), [&] { drawPrize(c, prize); }); };
    };
    for (const Prize& prize : kPrizes)
        if (prize.frame != nullptr)
            studio.frame(sheet, prize.frame, kIconWidth, kIconHeight, icon(prize));
        else
            studio.picture("turnTable/cj_pic_2_1_2.png", kIconWidth, kIconHeight, icon(prize));
}

const Assets kAssets(addWheel);

} // namespace

void wheelSectors(Canvas& c, Vec center, double radius) {
    double from = -135;
    for (const Color color : kSectorColors) {
        // The extra half degree makes neighbours overlap, so no hairline of the background shows
        // between them.
        c.fill(Path().moveTo(center).arcAround(center, {radius, radius}, from, from + 45.5).close(),
               radial(center, radius, {color.lighter(0.55), color.lighter(0.1), color}));
        from -= 45;
    }
}

void wheelPointer(Canvas& c, Vec tip, double height) {
    // The shape has its tip at the origin and is 98 units high, so dividing by 100 makes `height`
    // very nearly the real height.
    c.at(tip, height / 100, [&] {
        c.glossy("M0 0 C-10 -22 -34 -40 -34 -64 A34 34 0 0 1 34 -64 C34 -40 10 -22 0 0 z", kGold, {.outline = 3});
        heart(c, {0, -61}, 22, kCherry);
    });
}

} // namespace art
