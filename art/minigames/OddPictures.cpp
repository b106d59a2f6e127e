// Six families of four. Members differ in outline, so that colour is never the only clue.
#include "art/adornments/Trinkets.h"
#include "art/minigames/Pieces.h"
#include "art/minigames/Treats.h"

namespace art {
namespace {

// The member tables below have this many entries, and addOddPictures splits a running number by
// it.
constexpr int kMembers = 4;

// The member becomes the Ears value of the same number, 0 for Upright to 3 for Tied, so the order
// of that enum decides which file shows which bunny.
void drawBunny(Canvas& c, int member) {
    c.at({0, 30}, 0.86, [&] {
        critters::bunny(c, static_cast<critters::Ears>(member));
        bow(c, {0, 64}, 20, kSky);
    });
}

// The kitten itself stays the same, and the member picks what it wears: crown, spotted hat, bow or
// spectacles. These are painted after it at fixed places, so moving the kitten's features means
// moving them too.
void drawKitten(Canvas& c, int member) {
    c.at({0, 22}, 0.96, [&] {
        critters::kitten(c);
        if (member == 0) {
            c.glossy(polygon({{-30, -50}, {-42, -98}, {-17, -78}, {0, -110}, {17, -78}, {42, -98}, {30, -50}}, 4),
                     kGold);
            heart(c, {0, -68}, 11, kCherry);
        } else if (member == 1) {
            const Path hat("M0 -104 L30 -52 Q0 -40 -30 -52 z");
            c.glossy(hat, kViolet);
            c.pattern(hat, {20, 12}, [&] { c.fill(circle({}, 3.5), kLemon); });
            pearl(c, {0, -104}, 9, kRose);
        } else if (member == 2) {
            bow(c, {0, -62}, 48);
        } else {
            c.rod(circle({-33, 7}, 25) + circle({33, 7}, 25) + Path("M-8 2 Q0 -4 8 2"), kViolet, 6, 1.5);
        }
    });
}

// The toppings sit around y = -76, over the cupcake painted first. The candle spans -84 to -46,
// and its flame is centred 10 above its top.
void drawCupcake(Canvas& c, int member) {
    c.at({0, 22}, 0.94, [&] {
        treats::cupcake(c);
        if (member == 0) {
            c.at({0, -76}, 0.72, [&] { cherries(c); });
        } else if (member == 1) {
            c.glossy(rect({-8, -84, 16, 38}, 4), kSky);
            c.stroke("M-6 -56 l12 -6 M-6 -70 l12 -6", kWhite, 4);
            c.glossy(dropShape({0, -94}, 10), kOrange, {.outline = 2, .body = outward({kLemon, kGold})});
        } else if (member == 2) {
            star(c, {0, -76}, 36);
        } else {
            c.at({0, -74}, 0.8, [&] { butterfly(c, kSky, kWhite); });
        }
    });
}

void drawIceCream(Canvas& c, int member) {
    // The member is taken as a Serving by number, so the order of that enum sets the order of the
    // files.
    c.at({0, -2}, 0.92, [&] { treats::iceCream(c, static_cast<treats::Serving>(member)); });
}

void drawFish(Canvas& c, int member) {
    constexpr const char* kTails[] = {
        "M40 0 L86 -40 Q70 0 86 40 z",
        "M40 0 C56 -52 92 -40 88 -16 Q96 0 88 16 C92 40 56 52 40 0 z",
        "M40 0 C50 -60 112 -40 76 0 C112 40 50 60 40 0 z",
        "M40 0 L70 -50 L72 -22 L92 -22 L78 0 L92 22 L72 22 L70 50 z",
    };
    const Path marks[] = {capsule({-4, -50, 8, 100}), circle({}, 6), heartShape({}, 9), starShape({}, 10)};
    // Tail and fins go first, so that the body, which reaches right to 54, covers the tail's root
    // at 40.
    c.glossy(kTails[member], kRose);
    c.glossy("M-34 -38 C-20 -76 22 -70 32 -30 z", kRose);
    c.glossy("M-14 40 Q0 74 22 58 L18 34 z", kRose);
    const Path body = ellipse({-12, 0}, 66, 50);
    c.glossy(body, kOrange.lighter(0.12), {.outline = 3});
    // The clip keeps the marks to the rear of the body, right of a curve near x = 0, clear of the
    // face centred at -38.
    c.clip("M-8 -60 Q8 0 -8 60 H70 V-60 z", [&] { c.pattern(body, {36, 18}, [&] { c.fill(marks[member], kWhite); }); });
    critters::face(c, {-38, -2}, 0.58);
    bubble(c, {-70, -58}, 11);
    bubble(c, {-54, -76}, 7);
}

void drawHoneyPot(Canvas& c) {
    c.glossy(rect({-33, -24, 66, 60}, 22), kSky);
    c.glossy(scalloped("M28 -18 H-28", 3, 0.8).join("M-28 -18 Q-38 -32 -24 -32 H24 Q38 -32 28 -18").close(), kGold);
    c.fill(starShape({0, 14}, 13, 6, 0.86), kCream);
}

void drawTeddy(Canvas& c, int member) {
    const Painter held[] = {[](Canvas& on) { heart(on, {}, 42, kCherry); }, [](Canvas& on) { star(on, {}, 48); },
                            [](Canvas& on) { flower(on, {}, 42, kLilac, 6); }, drawHoneyPot};
    c.at({0, -2}, 0.86, [&] { critters::teddy(c, held[member]); });
}

struct Family {
    // Draws the member, 0 to 3, about the origin in the units of a cell 230 wide.
    void (*draw)(Canvas&, int member);
    Color backdrop;
};

// The index is the family number, which the posters use as well: 0 for the bunnies, 1 for the
// kittens.
constexpr std::array<Family, 6> kFamilies{{{drawBunny, kPink},
                                           {drawKitten, kMint},
                                           {drawCupcake, kLemon},
                                           {drawIceCream, kBlush},
                                           {drawFish, rgb(0x9ADCFF)},
                                           {drawTeddy, kLavender}}};

void addMark(Studio& studio, const char* name, Color color, Sign symbol) {
    studio.picture(name, 200, 200, [=](Canvas& c) {
        c.layer({.glow = 7, .glowColor = color.lighter(0.6)},
                [&] { roundButton(c, c.box().inset(24), color, symbol); });
    });
}

void addOddPictures(Studio& studio) {
    constexpr int kFirstNumber = 2;
    // Four files in a row belong to one family: i = 5 is family 1, member 1, and becomes number 7;
    // the last, 23, becomes 25.
    for (int i = 0; i < std::ssize(kFamilies) * kMembers; ++i)
        studio.picture(numbered("minigame/FindDifferences/x_ic_#.png", kFirstNumber + i), 230, 230,
                       [=](Canvas& c) { pieces::oddPictureCell(c, c.box(), i / kMembers, i % kMembers); });
    addMark(studio, "minigame/FindDifferences/x_pic_2.png", kLeaf, Sign::Tick);
    addMark(studio, "minigame/FindDifferences/x_pic_3.png", kCherry, Sign::Close);
}

const Assets kAssets(addOddPictures);

} // namespace

void pieces::oddPictureCell(Canvas& c, Box box, int family, int member) {
    const Family& look = kFamilies.at(family);
    // Scaled by width alone: a box of 138 gives 0.6. family is checked by at, while member must
    // already lie in 0 to 3, since it indexes plain arrays in drawFish and drawTeddy.
    c.at(box.center(), box.w / 230, [&] {
        card(c, Box::around({0, 2}, 234, 234), look.backdrop, 34);
        c.fill(circle({}, 96), outward({kWhite.alpha(0.9), kWhite.alpha(0.5), kClear}));
        c.at({0, -1}, 0.94, [&] { c.layer({.shadow = 3}, [&] { look.draw(c, member); }); });
    });
}

} // namespace art
