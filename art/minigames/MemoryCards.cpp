// Two sets of eight: animals, and things from the salon.
#include "art/adornments/Trinkets.h"
#include "art/minigames/Pieces.h"
#include "art/salon/Tools.h"

namespace art {
namespace {

// The size of a card file, and also the units in which faces and backs are drawn; asCard scales
// them to other boxes.
constexpr int kCardWidth = 174;
constexpr int kCardHeight = 214;

void drawHandMirror(Canvas& c) {
    c.at({}, 1, 20, [&] {
        // The handle goes first, so that the gold frame, which reaches down to about 40, covers
        // its end at 30.
        c.rod("M0 30 V104", kLilac, 18);
        c.glossy(scalloped(ellipse({0, -20}, 52, 60), 14).close(), kGold);
        c.glossy(ellipse({0, -20}, 42, 50), kIce, {.outline = 2});
        critters::face(c, {0, -20}, 0.62, critters::Mood::Laughing);
        bow(c, {0, 50}, 28);
    });
}

using Subject = void (*)(Canvas&);

// The position is the picture number that cardFace takes, so reordering changes what the posters
// show. A pointer to a function carries no default arguments, so subjects with further parameters
// are wrapped in lambdas, which capture nothing and so still convert to Subject.
constexpr std::array<Subject, 16> kSubjects{
    [](Canvas& c) { critters::bunny(c); },
    critters::kitten,
    critters::bear,
    critters::panda,
    critters::fox,
    critters::piglet,
    critters::frog,
    critters::penguin,
    [](Canvas& c) { c.at({}, 1, 24, [&] { tools::scissors(c, 18); }); },
    tools::dryer,
    tools::shampoo,
    tools::jewelBox,
    drawHandMirror,
    [](Canvas& c) { ribbonBow(c, kCherry, true); },
    [](Canvas& c) { butterfly(c, kSky, kLemon); },
    [](Canvas& c) { daisy(c); },
};

/// Draws a card of the standard size, about the origin, into any box.
void asCard(Canvas& c, Box box, const std::function<void(Box)>& draw) {
    // The width alone sets the scale, so a box should keep close to 174 by 214 in its proportions.
    // A width of 140 gives about 0.805 and a card 172 high.
    c.at(box.center(), box.w / kCardWidth, [&] { draw(Box::around({0, 2}, kCardWidth + 2, kCardHeight + 2)); });
}

void drawBlankFace(Canvas& c, Box box) {
    asCard(c, box, [&](Box all) {
        card(c, all, kLemon.lighter(0.25), 24);
        const Path paper = rect(Box::around({}, 146, 184), 17);
        c.clip(paper, [&] { sunburst(c, {}, 170, kWhite, 12); });
        c.dashed(rect(Box::around({0, -1}, 136, 174), 13), kOrange.alpha(0.55), 2, 6, 6);
    });
}

void drawSubject(Canvas& c, Box box, int picture) {
    // at throws for a picture outside 0 to 15.
    c.layer({.shadow = 2.5}, [&] { fitInto(c, box, kSubjects.at(picture)); });
}

void addMemoryCards(Studio& studio) {
    studio.picture("minigame/CardMemory/x_bg_5.png", kCardWidth, kCardHeight,
                   [](Canvas& c) { pieces::cardBack(c, c.box()); });
    studio.picture("minigame/CardMemory/x_bg_4.png", kCardWidth, kCardHeight,
                   [](Canvas& c) { drawBlankFace(c, c.box()); });
    // Files count from 1 and pictures from 0. The inset of 9 leaves 128 by 148 for the subject.
    for (int i = 0; i < std::ssize(kSubjects); ++i)
        studio.picture(numbered("minigame/CardMemory/x_game2ic_#.png", i + 1), 146, 166,
                       [=](Canvas& c) { drawSubject(c, c.box().inset(9), i); });
}

const Assets kAssets(addMemoryCards);

} // namespace

void pieces::cardBack(Canvas& c, Box box) {
    asCard(c, box, [&](Box all) {
        card(c, all, kViolet, 24);
        const Path field = rect(Box::around({0, -1}, 144, 182), 17);
        c.fill(field, vertical({kLilac, kViolet}));
        c.pattern(field, {36, 20}, [&] { c.fill(sparkleShape({}, 6), kWhite.alpha(0.3)); });
        c.stroke(rect(Box::around({0, -1}, 132, 170), 12), kLemon, 2.5);
        c.glossy(scalloped(circle({}, 45), 14).close(), kCream, {.outline = 1.5, .shadow = 3, .shine = 0});
        c.dashed(circle({}, 41), kRose, 3, 0, 8);
        heart(c, {0, 2}, 30);
        for (const int y : {-68, 66})
            star(c, {0, y}, 11);
    });
}

void pieces::cardFace(Canvas& c, Box box, int picture) {
    drawBlankFace(c, box);
    // Both sides derive from the width: at 174 they come to about 129 by 148, close to what the
    // subject gets in its own file.
    drawSubject(c, Box::around(box.center(), box.w * 0.74, box.w * 0.85), picture);
}

} // namespace art
