// The five tab buttons of the dress-up scene.
#include "art/kit/Kit.h"
#include "art/portrait/Portrait.h"

namespace art {
namespace {

constexpr int kTabSize = 108;
const Gloss kFine{.outline = 1.5, .shine = 0.35};

// The emblems are drawn about the origin, about 76 across.

void drawWig(Canvas& c) {
    // Hair is drawn in the portrait's coordinates and shrunk to an eighth. The stand's foot at y =
    // 590 thus lands at -37 + 73.75 = 36.75, within the emblem's 76.
    c.at({0, -37}, 0.125, [&] {
        const Dye color{kOrange, kGold};
        // The order makes the wig sit on the stand: back hair, then the head with its foot, then
        // the sides and the top.
        drawHair(c, paired(piece(Tier::Back, kWaves)), color);
        c.outlined(ellipse({0, 260}, 146, 180) + rect({-44, 400, 88, 150}, 20) + capsule({-130, 530, 260, 60}),
                   kPearl.lighter(0.5), kLilac, 10);
        drawHair(c, paired(piece(Tier::Side, kWaves)), color);
        drawHair(c, paired(piece(Tier::Top, {0})), color);
    });
    bow(c, {19, -26}, 14);
}

void drawSmile(Canvas& c) {
    // Cuts the portrait to a disc, as the girl's figure would otherwise run on past the emblem.
    c.clip(circle({}, 40), [&] {
        c.at({0, -48}, 0.18,
             [&] { drawGirl(c, {.back = kBob, .side = kBob, .dye = {kCocoa}, .mouth = Mouth::Laughing}); });
    });
}

void drawDress(Canvas& c) {
    const Path skirt = Path("M-11 -9 H11 C24 2 32 14 36 26").join(scalloped("M36 26 Q0 42 -36 26", 6, 0.3)).close();
    // The same skirt, 4 lower and painted first, peeks out as a petticoat.
    c.glossy(skirt.moved(0, 4), kPearl, kFine);
    c.glossy(skirt, kSky, kFine);
    c.stroke(Path("M4 -4 Q10 12 12 31 M9 -4 Q20 10 24 28").paired(), kBlue.alpha(0.5), 1.4);
    // Sleeves come before the bodice, which covers their inner ends.
    c.bothSides(0, [&] { c.glossy(ellipse({-19, -27}, 9, 8), kIce, kFine); });
    // Just the right half, beginning and ending on x = 0, where `symmetric` mirrors it.
    c.glossy(Path("M0 -28 Q7 -28 9 -36 L16 -33 Q15 -20 11 -8 H0").symmetric(), kSky, kFine);
    bow(c, {0, -7}, 13);
}

void drawShoe(Canvas& c) {
    // Sock first, then its stripes and lace, then the heel. The shoe is painted over them and
    // hides where they end.
    c.glossy("M-27 -34 H-3 L-2 -8 Q4 2 18 8 L-4 22 L-29 14 Q-25 -8 -27 -34 z", kPearl, kFine);
    c.stroke("M-26 -25 H-4 M-26 -18 H-4", kMint.darker(0.1), 3);
    c.glossy(scalloped("M-30 -33 H0", 4, 0.5).lineTo({-2, -29}).lineTo({-28, -29}).close(), kPearl, kFine);
    c.glossy("M-31 20 H-13 L-15 33 H-28 z", kBerry, kFine);
    c.glossy("M-30 -1 C-20 10 0 16 12 5 C24 9 36 15 36 25 Q36 32 24 32 H6 C-4 32 -8 24 -16 24 H-31 Q-35 10 -30 -1 z",
             kCherry, {.outline = 1.5});
    c.rod("M-16 9 Q-10 -2 -1 -5", kCherry, 4, 1.2);
    flower(c, {16, 9}, 9, kLemon);
}

void drawBagAndCrown(Canvas& c) {
    c.at({-7, 14}, 1, -8, [&] {
        // The handle ends at y = -12, below the bag's top at -15, so the bag painted next hides
        // its ends.
        c.rod("M-14 -12 C-14 -38 14 -38 14 -12", kGold, 4, 1.2);
        c.glossy(polygon({{-22, -15}, {22, -15}, {27, 21}, {-27, 21}}, 8), kViolet.lighter(0.15), kFine);
        c.glossy("M-22 -15 H22 Q24 4 0 6 Q-24 4 -22 -15 z", kLilac.lighter(0.3), kFine);
        heart(c, {0, 5}, 8, kGold);
    });
    // Painted last and tilted the other way, so that the crown leans over the bag's corner.
    c.at({16, -20}, 1, 18, [&] {
        c.glossy(polygon({{-16, 11}, {-20, -9}, {-9, -1}, {0, -15}, {9, -1}, {20, -9}, {16, 11}}, 1.5), kGold, kFine);
        // Each pearl sits 1 above a point of the crown; moving a point means moving its pearl.
        for (const Vec tip : {Vec{-20, -10}, Vec{0, -16}, Vec{20, -10}})
            pearl(c, tip, 3.6);
        c.fill(circle({0, 4}, 4), sphere(kCherry));
    });
}

// Draws either state of a tab. The emblem has to be centred on the origin, since it is moved and
// scaled here.
void drawTab(Canvas& c, void (*emblem)(Canvas&), bool selected) {
    const Vec center = c.center() + Vec{0, -2};
    if (selected) {
        c.glossy(scalloped(circle(center, 46), 16, 0.32).close(), kGold, {.outline = 1.5, .shadow = 1.5, .depth = 2});
        c.outlined(circle(center, 42), outward({kWhite, kBlush, kRose}), kWhite, 2);
    } else {
        c.glossy(circle(center, 47), kLilac, {.outline = 1.5, .shadow = 2, .depth = 2});
        c.outlined(circle(center, 41), vertical({kWhite, kLavender}), kWhite, 2);
    }
    // Unselected emblems shrink from about 76 to 68 across. The layer puts one outline and shadow
    // round the whole emblem rather than round its parts.
    c.layer({.outline = 1.5, .shadow = 1.5}, [&] { c.at(center, selected ? 1 : 0.9, [&] { emblem(c); }); });
}

struct Tab {
    const char* name;
    const char* selectedName;
    // A plain function pointer, which lets the table be `constexpr`.
    void (*emblem)(Canvas&);
};

// Both names are spelled out because one cannot be derived from the other: the first selected tab
// ends in `_1_1_1`, the others in `_1`.
constexpr std::array<Tab, 5> kTabs{{
    {"home/shouye_fenlei_1.png", "home/shouye_fenlei_1_1_1.png", drawWig},
    {"home/shouye_fenlei_2.png", "home/shouye_fenlei_2_1.png", drawSmile},
    {"home/shouye_fenlei_3.png", "home/shouye_fenlei_3_1.png", drawDress},
    {"home/shouye_fenlei_4.png", "home/shouye_fenlei_4_1.png", drawShoe},
    {"home/shouye_fenlei_5.png", "home/shouye_fenlei_5_1.png", drawBagAndCrown},
}};

void addTabs(Studio& studio) {
    for (const Tab& tab : kTabs) {
        // `[=]` copies the whole `Tab`, so the drawing does not depend on the loop variable.
        studio.picture(tab.name, kTabSize, kTabSize, [=](Canvas& c) { drawTab(c, tab.emblem, false); });
        studio.picture(tab.selectedName, kTabSize, kTabSize, [=](Canvas& c) { drawTab(c, tab.emblem, true); });
    }
    // Never seen: its size is what counts as the model's head.
    studio.picture("qiandao/qqg02.png", 110, 130, [](Canvas& c) { c.fill(capsule(c.box()), kBlush); });
}

const Assets kAssets(addTabs);

} // namespace
} // namespace art
