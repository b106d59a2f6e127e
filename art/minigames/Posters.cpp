// For each game a poster for its card and a lesson without words, and the pictures of the sliding puzzle.
#include "art/common/Controls.h"
#include "art/home/Scenery.h"
#include "art/minigames/Fairground.h"
#include "art/minigames/Pieces.h"

namespace art {
namespace {

/// A rounded window onto a scene, which is drawn about its middle.
void vignette(Canvas& c, Color color, const Canvas::Drawing& scene) {
    // The scene is clipped to the window, and the shade goes over it last, so that it seems to lie
    // behind the frame. With the origin in the middle, a scene can be seen up to 140 either way on
    // a poster, and up to 218 across and 146 up or down on a lesson.
    const Path window = rect(c.box().inset(4), 26);
    c.outlined(window, vertical({color.lighter(0.1), color.lighter(0.6)}), kWhite, 4);
    c.clip(window, [&] {
        c.layer({.opacity = 0.55}, [&] { sunburst(c, c.center(), c.width() * 0.9, kWhite, 12); });
        glitter(c, c.box(), 12, 10, c.width());
        c.at(c.center(), scene);
    });
    c.innerShade(window, color.darker(0.3).alpha(0.5), 3, {0, 2});
}

void pointAt(Canvas& c, Vec tip) {
    c.outlined(ring(tip, 17, 12), kWhite, kRose, 1.5);
    // The fingertip is at (46, 46) in the hand's own drawing; the inner shift brings that point to
    // the origin, so it stays on tip at this scale.
    c.at(tip, 0.62, [&] { c.at({-46, -46}, [&] { drawPointingHand(c); }); });
}

void arrow(Canvas& c, const Path& spine, Color color) {
    // The head takes its direction from the last short step, points[18] to the tip at points[19],
    // and so follows a curved spine. It extends 20 beyond the end of the spine: for M-10 90 V36 it
    // reaches about y = 16.
    const std::vector<Vec> points = spine.points(20);
    const Vec tip = points.back();
    c.layer({.outline = 3, .shadow = 2}, [&] {
        c.stroke(spine, color, 11);
        c.fill(polygon({{20, 0}, {-8, 19}, {-8, -19}}, 4).rotated((tip - points[18]).angle()).moved(tip), color);
    });
}

void tilted(Canvas& c, Vec center, double degrees, const Canvas::Drawing& draw) {
    c.at(center, 1, degrees, draw);
}

void crateOf(Canvas& c, Vec center, double scale, int item) {
    // The snack is painted over the crate as its label, inside the same transform, so it shrinks
    // with the crate.
    c.at(center, scale, [&] {
        pieces::crate(c);
        pieces::sortingItem(c, Box::around(pieces::kCrateLabel, 118, 110), item);
    });
}

// The hills run from -330 to 330, beyond the widest scene that uses them, the puzzle at 309 either
// way; top moves both down.
void meadow(Canvas& c, double top) {
    scenery::hill(c, Path("M-330 10 Q-140 -40 20 10 T330 -10 V300 H-330 z").moved(0, top), kMint);
    scenery::hill(c, Path("M-330 30 Q-100 60 60 30 T330 40 V300 H-330 z").moved(0, top), kLeaf.lighter(0.25));
}

void oddPicturePoster(Canvas& c) {
    // Three kittens with bows, which are member 2. The fourth place belongs to the lens, which
    // shows member 0, the one with the crown.
    for (const Vec place : {Vec{-68, -68}, {68, -68}, {-68, 68}})
        pieces::oddPictureCell(c, Box::around(place, 138, 138), 1, 2);
    const Vec lens{48, 42};
    // Starts 80 from the middle of the lens, under the rim painted later, which spans 72 to 84.
    c.rod(line(lens + polar(80, 48), lens + polar(128, 48)), kViolet, 24);
    c.shadow(circle(lens, 84), 5, 0.5);
    c.clip(circle(lens, 76), [&] { pieces::oddPictureCell(c, Box::around(lens + Vec{0, 2}, 184, 184), 1, 0); });
    c.rod(circle(lens, 78), kGold, 12);
    c.fill(taper(arc(lens, 62, 185, 235), 2, 8, 2), kWhite.alpha(0.85));
}

void memoryPoster(Canvas& c) {
    const Box one = Box::around({}, 140, 172);
    // Backs first, so that the two matching faces lie on top of them.
    tilted(c, {-62, -48}, -16, [&] { pieces::cardBack(c, one); });
    tilted(c, {62, -48}, 16, [&] { pieces::cardBack(c, one); });
    tilted(c, {-62, 42}, -9, [&] { pieces::cardFace(c, one, 3); });
    tilted(c, {62, 42}, 9, [&] { pieces::cardFace(c, one, 3); });
    c.layer({.outline = 3, .shadow = 3}, [&] { heart(c, {0, 100}, 28, kCherry); });
}

void sortingPoster(Canvas& c) {
    // Items 0 and 2 float above the crates that bear the same picture; item 4 has no crate here.
    crateOf(c, {-70, 68}, 0.5, 0);
    crateOf(c, {70, 68}, 0.5, 2);
    pieces::sortingItem(c, Box::around({0, -92}, 92, 86), 4);
    tilted(c, {-82, -38}, -16, [&] { pieces::sortingItem(c, Box::around({}, 112, 104), 0); });
    tilted(c, {80, -38}, 14, [&] { pieces::sortingItem(c, Box::around({}, 112, 104), 2); });
}

void birdPoster(Canvas& c) {
    scenery::rainbow(c, {40, 130}, 150, 11);
    scenery::cloud(c, {-160, -126, 150, 62}, kLavender, 1);
    meadow(c, 96);
    c.at({88, -88}, 0.58, [&] { pieces::wingedStar(c); });
    c.at({0, 8}, 1.25, -12, [&] { c.layer({.outline = 3, .shadow = 4}, [&] { critters::bird(c, 0.9); }); });
}

void oddPictureLesson(Canvas& c) {
    for (int cell = 0; cell < 6; ++cell) {
        // Three columns 136 apart. Cell 1, at (0, -67), is the odd one; the frame, tick and hand
        // below have fixed places that match it and must move with it.
        const Vec place{(cell % 3 - 1) * 136, cell < 3 ? -67 : 67};
        pieces::oddPictureCell(c, Box::around(place, 138, 138), 0, cell == 1 ? 2 : 0);
    }
    c.rod(rect(Box::around({0, -68}, 130, 130), 22), kLeaf, 7);
    tick(c, {56, -112}, 28);
    pointAt(c, {22, -26});
}

void memoryLesson(Canvas& c) {
    for (int card = 0; card < 8; ++card) {
        const Box box = Box::around({(card % 4 - 1.5) * 103, card < 4 ? -64 : 64}, 102, 126);
        // Cards 0 and 6 are the pair, at (-154.5, -64) and (51.5, 64). The line, tick and finger
        // below have fixed places that depend on these.
        if (card == 0 || card == 6)
            pieces::cardFace(c, box, 4);
        else
            pieces::cardBack(c, box);
    }
    c.layer({.outline = 2, .outlineColor = kLeaf.darker(0.3)}, [&] { c.dashed("M-116 -30 L14 40", kWhite, 9, 0, 17); });
    roundButton(c, Box::around({-52, 4}, 68, 68), kLeaf, Sign::Tick);
    pointAt(c, {84, 74});
}

void sortingLesson(Canvas& c) {
    crateOf(c, {-140, 56}, 0.48, 0);
    crateOf(c, {140, 56}, 0.48, 2);
    // The queue stands whole inside the picture, or its top snack would be cut by the frame.
    c.outlined(rect({-46, -144, 92, 126}, 14), kWhite.alpha(0.6), kWhite, 2);
    c.glossy(capsule({-52, -22, 104, 11}), kGold);
    pieces::sortingItem(c, Box::around({0, -108}, 66, 60), 0);
    pieces::sortingItem(c, Box::around({0, -50}, 66, 60), 2);
    // The snack in play is larger and stands below the shelf. It is item 0, like the label of the
    // left crate, to which the green arrow leads.
    pieces::sortingItem(c, Box::around({0, 30}, 92, 86), 0);
    arrow(c, "M-44 6 Q-100 -76 -134 -28", kLeaf);
    tick(c, {-160, -78}, 26);
    arrow(c, "M20 96 H-40", kOrange);
    pointAt(c, {24, 84});
}

void birdLesson(Canvas& c) {
    meadow(c, 104);
    c.dashed("M-210 70 Q-180 -30 -140 30 Q-120 -30 -90 -40", kWhite, 7, 0, 15);
    c.at({-76, -48}, 0.72, -14, [&] { c.layer({.outline = 3}, [&] { critters::bird(c, 0.9); }); });
    arrow(c, "M-10 90 V36", kLeaf);
    pointAt(c, {-96, 56});
    // A row is centred on y. The verdict button overlaps its upper edge between the two pieces, so
    // it is painted last.
    const auto row = [&](double y, Painter first, Painter second, Color color, Sign verdict) {
        c.outlined(rect({22, y - 50, 184, 100}, 26), kWhite.alpha(0.75), color, 3);
        c.at({68, y}, 0.54, [&] { first(c); });
        c.at({158, y}, 0.54, [&] { second(c); });
        roundButton(c, Box::around({114, y - 50}, 48, 48), color, verdict);
    };
    row(-60, pieces::heartBalloon, pieces::wingedStar, kLeaf, Sign::Tick);
    row(72, pieces::pricklyBalloon, pieces::thundercloud, kCherry, Sign::Close);
}

struct Game {
    // The number in the poster's x_pic file name; lesson is the same for the lesson.
    int poster;
    int lesson;
    Color color;
    void (*drawPoster)(Canvas&);
    void (*drawLesson)(Canvas&);
};

constexpr Game kGames[] = {{4, 6, kPink, oddPicturePoster, oddPictureLesson},
                           {5, 7, kMint, memoryPoster, memoryLesson},
                           {11, 13, kGold, sortingPoster, sortingLesson},
                           {12, 14, kSky, birdPoster, birdLesson}};

/// Something different lies in each ninth, so that every tile can be placed.
void drawPuzzle(Canvas& c, int number) {
    constexpr std::array kStars{critters::kitten, critters::panda, critters::fox, critters::frog, critters::penguin};
    // The hue shifts by 14 from one picture to the next, around the middle one: -28, -14, 0, 14,
    // 28 for numbers 0 to 4.
    c.paint(linear({}, {0, 500}, {kSky.hueShifted(number * 14 - 28), kBlush}));
    c.at(c.center(), [&] {
        scenery::rainbow(c, {0, 90}, 320, 17);
        scenery::cloud(c, {-300, -290, 200, 84}, kLavender, number);
        c.at({228, -232}, 0.95, [&] { critters::bird(c, 0.8); });
        meadow(c, 170);
        fair::tent(c, {-206, 236}, 0.5, kRainbow.at(number));
        fair::balloons(c, {236, 180}, 0.9, number);
        for (int i = 0; i < 7; ++i)
            flower(c, {i * 88 - 264, 270 + i % 2 * 12}, 22, kRainbow.at((i + number) % 6));
        c.at({0, 30}, 2.2, [&] { c.layer({.outline = 2, .shadow = 4}, [&] { kStars.at(number)(c); }); });
        bow(c, {0, 184}, 70, kRainbow.at((number + 4) % 6));
    });
    for (int tile = 0; tile < 9; ++tile) {
        // Tile 5 is column 2, row 1, and so starts at (412, 206) in the 618 picture. The lines go
        // over the finished scene, so that nothing in it covers them.
        const double side = c.width() / 3.0;
        c.stroke(rect({tile % 3 * side, std::floor(tile / 3.0) * side, side, side}), kWhite, 5);
    }
}

void addPosters(Studio& studio) {
    for (const Game& game : kGames) {
        // Capturing by value copies the Game itself, not the loop's reference, so the painter does
        // not depend on the loop.
        studio.picture(numbered("minigame/common/x_pic_#.png", game.poster), 288, 288,
                       [=](Canvas& c) { vignette(c, game.color, [&] { game.drawPoster(c); }); });
        studio.picture(numbered("minigame/common/x_pic_#.png", game.lesson), 444, 300,
                       [=](Canvas& c) { vignette(c, game.color, [&] { game.drawLesson(c); }); });
    }
    for (int i = 0; i < 5; ++i)
        studio.picture(numbered("minigame/temp#.jpg", i + 1), 618, 618, [=](Canvas& c) { drawPuzzle(c, i); });
}

const Assets kAssets(addPosters);

} // namespace
} // namespace art
