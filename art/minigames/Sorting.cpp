// A sweet machine and its crates. The two items that one crate may ask for share a colour.
#include "art/home/Scenery.h"
#include "art/minigames/Pieces.h"
#include "art/minigames/Treats.h"

namespace art {
namespace {

constexpr int kItemWidth = 150;
constexpr int kItemHeight = 140;

// The position in this table is the item number that sortingItem takes. It also settles the
// picture: entry i is painted for number i + 1, so the doughnut at 2 goes with 3. Inserting or
// reordering entries therefore changes what the existing picture names show.
constexpr std::array kItems{treats::strawberry, treats::apple,     treats::doughnut, treats::iceLolly,
                            treats::pudding,    treats::pineapple, treats::pear,     treats::grapes};

void drawStand(Canvas& c) {
    c.soft(ellipse({4, 338}, 104, 14), kPlum.alpha(0.35), 5);
    const Path column = Path("M0 90 H44 C22 130 22 250 60 312 H0").symmetric();
    c.outlined(column, cylinder(kPearl), kBerry, 2.5);
    c.pattern(column, {400, 46}, [&] { c.stroke("M-400 240 L400 -240", kRose.alpha(0.9), 17); });
    c.innerShade(column, kBerry.alpha(0.4), 6, {-7, 0});
    c.glossy(Path("M0 300 H56 Q88 304 92 334 Q50 346 0 346").symmetric(), kRose);
    const Path dish = Path("M0 66 H88 Q88 124 0 126").symmetric();
    c.glossy(dish, kRose, {.shadow = 4});
    c.fill(scalloped("M84 80 Q0 96 -84 80", 7, 0.6).join("M-88 68 H88").close(), kWhite);
    c.glossy(ellipse({0, 66}, 94, 17), kGold, {.body = metal(kGold)});
    bow(c, {0, 136}, 38, kSky);
}

void drawTube(Canvas& c) {
    const Path glass = rect({-84, -500, 168, 426}, 16);
    c.fill(glass, horizontal({kWhite.alpha(0.8), kIce.alpha(0.85), kIce.alpha(0.85), kWhite.alpha(0.9)}));
    c.stroke(glass, kSky.darker(0.1), 3);
    c.innerShade(glass, kSky.alpha(0.9), 7);
    c.stroke("M-70 -470 V-250 M-70 -226 V-200", kWhite, 7);
    c.glossy(Path("M0 -566 C44 -566 78 -544 84 -504 H0").symmetric(), kRose);
    heart(c, {0, -535}, 19, kWhite);
    // The bands cover y -512 to -492 and -84 to -64. That hides both ends of the glass, at -500
    // and -74, and the lower edge of the cap at -504.
    for (const int y : {-512, -84})
        c.glossy(capsule({-94, y, 188, 20}), kGold, {.shadow = 2});
}

/// The origin is the middle of the bottom item, which stands in the light between dish and tube.
void drawMachine(Canvas& c) {
    // The light fills the opening between the tube's end at -74 and the dish at 66. It goes first
    // so that the lower band and the dish's rim overlap its edges.
    c.fill(polygon({{-80, -70}, {80, -70}, {92, 66}, {-92, 66}}), vertical({kLemon.alpha(0.95), kWhite.alpha(0.75)}));
    drawStand(c);
    drawTube(c);
    c.bothSides(0, [&] {
        c.layer({.outline = 3, .shadow = 3}, [&] {
            c.glossy(polygon({{102, -11}, {124, -11}, {124, -28}, {158, 0}, {124, 28}, {124, 11}, {102, 11}}, 4),
                     kOrange);
        });
    });
}

void addSorting(Studio& studio) {
    for (int i = 0; i < std::ssize(kItems); ++i)
        studio.picture(numbered("minigame/Sorting/x_game3ic_#.png", i + 1), kItemWidth, kItemHeight,
                       [=](Canvas& c) { pieces::sortingItem(c, c.box(), i); });
    studio.cutout("minigame/Sorting/x_ic_27.png", Box::around({}, 300, 300), pieces::crate);
    // The box is centred on the origin, though the machine reaches much further up than down. Its
    // half height of 572 has to clear the cap's peak at -566.
    studio.cutout("minigame/Sorting/x_pic_10.png", Box::around({}, 340, 1144), drawMachine);
}

const Assets kAssets(addSorting);

} // namespace

void pieces::sortingItem(Canvas& c, Box box, int item) {
    // Both margins scale with the box. At a height of 140 the outline is 2.8 and the inset 4.9, so
    // the outline stays inside the picture. An item number outside the table makes at() throw.
    c.layer({.outline = box.h * 0.02}, [&] { fitInto(c, box.inset(box.h * 0.035), kItems.at(item)); });
}

void pieces::crate(Canvas& c) {
    constexpr Color kPaper = rgb(0x45E0C4);
    scenery::cloud(c, {-148, 40, 296, 108}, kLavender, 4);
    c.glossy(polygon({{-122, -92}, {-104, -138}, {92, -138}, {74, -92}}, 6), kPaper.lighter(0.3));
    c.glossy(polygon({{-122, -92}, {74, -92}, {122, -56}, {-74, -56}}, 3), kPaper.darker(0.45), {.shine = 0});
    c.glossy(polygon({{-122, -92}, {-74, -56}, {-74, 116}, {-122, 76}}, 5), kPaper.darker(0.14), {.shine = 0});
    c.glossy(polygon({{-122, -92}, {-74, -56}, {-102, -20}, {-146, -58}}, 5), kPaper.lighter(0.3));
    c.glossy(polygon({{74, -92}, {100, -118}, {146, -84}, {122, -56}}, 5), kPaper.lighter(0.3));
    // The other panels have fixed corners: the opening's front edge runs from x -74 to 122 at y
    // -56, and the side panel ends at 116. A front of 196 by 172 closes that gap only about (24,
    // 30), so a change to kCrateLabel means moving those corners too.
    const Path front = rect(Box::around(kCrateLabel, 196, 172), 8);
    c.glossy(front, kPaper, {.shine = 0.2});
    c.pattern(front, {34, 20}, [&] { c.fill(circle({}, 4), kWhite.alpha(0.45)); });
    c.glossy(scalloped(circle(kCrateLabel, 66), 16).close(), kCream, {.outline = 1.5, .shadow = 3, .shine = 0});
    c.dashed(circle(kCrateLabel, 63), kRose, 3.5, 0, 10);
    scenery::cloud(c, {-140, 88, 120, 58}, kLavender, 2);
    scenery::cloud(c, {56, 100, 92, 46}, kLavender, 3);
}

} // namespace art
