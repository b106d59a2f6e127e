// What appears once two colours are mixed: the slider, the counts, the girl who tries the colour on, the result.
#include "art/kit/Kit.h"
#include "art/mixing/Glassware.h"
#include "art/portrait/Portrait.h"

namespace art {
namespace {

constexpr Caption kDone{"Done", "完成"};
constexpr Caption kNewColor{"New Color!", "新颜色！"};
constexpr Caption kTryIt{"Try it", "去染发"};

constexpr Box kMirrorArea = Box::around({}, 440, 500);
// Long sleek hair, whose ends the mirror hides: at its scale the tapered tips of waves read as spikes on her
// shoulders.
constexpr Cut kSleek{4, Texture::Natural};
// Both mirror pictures read the haircut from here, so a new cut changes the loose hair along with
// the girl in the glass.
constexpr Girl kSitter{.customer = 1, .back = kSleek, .side = kSleek, .dye = {}};
constexpr Color kNight = rgb(0x2B1B3D);

// Grows both radii by the same amount, so the glass at 0, the beads at 13 and the gold frame at 14
// share one centre. Before scalloping, the frame reaches 198 across and 212 + 14 = 226 down,
// within the 220 by 250 that kMirrorArea gives.
Path mirrorShape(double grown = 0) {
    return ellipse({}, 184 + grown, 212 + grown);
}

// The clip is set outside the move and the scale, so it keeps the size of the glass while the girl
// shrinks to 0.56. Both pictures place her through here, which is what keeps the dyed hair over
// the hair in the mirror.
void inMirror(Canvas& c, const Canvas::Drawing& draw) {
    c.clip(mirrorShape(), [&] { c.at({0, -176}, 0.56, draw); });
}

void drawMirror(Canvas& c) {
    c.glossy(scalloped(mirrorShape(14), 30, 0.45).close(), kGold, {.outline = 2, .shadow = 5, .shine = 0, .depth = 4});
    for (const Vec bead : mirrorShape(13).points(31))
        pearl(c, bead, 7);
    // The glass must follow the frame: it covers the frame's middle and leaves a gold rim about 14
    // wide.
    c.outlined(mirrorShape(), vertical({kIce, kWhite, kLavender}), kGold.darker(0.3), 2);
    c.clip(mirrorShape(), [&] { sunburst(c, {}, 300, kSky.lighter(0.4), 16); });
    inMirror(c, [&] { drawGirl(c, kSitter); });
}

/// Only the hair that shows, so that it can be dyed and laid over the mirror.
void drawSittersHair(Canvas& c) {
    // The order decides what survives. The back hair comes first, then the body and head act as an
    // eraser and cut away what they would hide. The side and top hair must follow, or whatever
    // lies over the face would be erased too.
    inMirror(c, [&] {
        drawHair(c, paired(piece(Tier::Back, kSitter.back)));
        c.layer({.blend = Blend::Erase}, [&] {
            drawBody(c, kSitter.customer);
            drawHead(c, featuresOf(kSitter.customer));
        });
        drawHair(c, paired(piece(Tier::Side, kSitter.side)));
        drawHair(c, paired(piece(Tier::Top, kSitter.top)));
    });
}

void drawTrack(Canvas& c) {
    const Box track = Box::around(c.center(), 440, 26);
    // The negative inset grows the track to a rim of 454 by 40. In the picture of 466 by 56 that
    // leaves 6 pixels at the ends and 8 above and below for the outline and shadow.
    c.glossy(capsule(track.inset(-7)), kPink, {.outline = 2, .shadow = 3, .shine = 0.3});
    c.outlined(capsule(track), horizontal({kNight, grey(150), kWhite}), kWhite, 2);
    c.innerShade(capsule(track), kPlum.alpha(0.35), 2, {0, 3});
    for (int step = -2; step <= 2; ++step)
        c.fill(circle(c.center() + Vec{step * 100, 0}, 3.5), kRose);
}

void drawDarkEnd(Canvas& c) {
    roundButton(c, c.box(), kNight.lighter(0.15));
    c.at(c.center() + Vec{0, -2}, [&] {
        c.glossy("M4 -17 A17 17 0 1 0 16 7 A14 14 0 0 1 4 -17 z", kLemon, {.outline = 0, .shine = 0.3});
        sparkle(c, {11, -7}, 6);
    });
}

void drawLightEnd(Canvas& c) {
    roundButton(c, c.box(), kPearl.lighter(0.5));
    c.at(c.center() + Vec{0, -2}, [&] {
        for (int ray = 0; ray < 8; ++ray)
            c.stroke(line(polar(16, ray * 45), polar(21, ray * 45)), kOrange, 3.5);
        c.glossy(circle({}, 11), kGold, {.outline = 1.2});
    });
}

void drawKnob(Canvas& c) {
    roundButton(c, c.box(), kRose);
    c.bothSides(c.center().x, [&] { c.outlined(polygon({{21, 40}, {37, 28}, {37, 52}}, 3), kWhite, kBerry, 1.5); });
}

/// The count stands at 80% of the width and 20% of the height from the bottom.
void drawTubeStock(Canvas& c) {
    card(c, {10, 4, 108, 108}, kLavender, 28);
    c.at({48, 56}, 0.85, -12, [&] { glassware::emptyTube(c); });
    c.at({78, 54}, 0.85, 10, [&] { glassware::emptyTube(c); });
    // Heights run down from the top, so 20% from the bottom is 0.8 here. In a picture of 140 by
    // 120 the plate's middle is (112, 96), and it spans 89 to 135 across.
    const Path plate = capsule(Box::around(c.box().at(0.8, 0.8), 46, 32));
    c.outlined(plate, kWhite, kWhite, 2.5);
    c.glossy(plate, kViolet, {.outline = 0, .shine = 0.25});
}

void drawTubesSpent(Canvas& c) {
    c.layer({.outline = 3}, [&] { c.at({30, 40}, 0.7, 14, [&] { glassware::emptyTube(c); }); });
    lettering(c, "-2", {50, 14, 64, 54}, {.halo = 0.06});
}

void drawResultPanel(Canvas& c) {
    const Box paper = panel(c, {0, 62, 560, 398}, kLilac);
    c.clip(rect(paper, 30), [&] { sunburst(c, c.center() + Vec{-30, -28}, 210); });
    int index = 0;
    for (const Vec place : {Vec{84, 196}, Vec{128, 262}, Vec{472, 186}, Vec{452, 270}, Vec{140, 168}, Vec{410, 176}}) {
        // The drops lean away from the middle, 280 being half the width: at x = 84 the tilt is
        // about -23.5 degrees, at 472 about 23. The last two are smaller, and the index also picks
        // the colour.
        c.at(place, index < 4 ? 1 : 0.6, (place.x - 280) * 0.12,
             [&] { c.glossy(dropShape({}, 15), kRainbow.at(index), {.outline = 1.5}); });
        ++index;
    }
}

void addControls(Studio& studio) {
    studio.picture("peise/peisejiemian_1_10.png", 466, 56, drawTrack);
    studio.picture("peise/peisejiemian_1_8.png", 76, 76, drawDarkEnd);
    studio.picture("peise/peisejiemian_1_7.png", 76, 76, drawLightEnd);
    studio.picture("peise/peisejiemian_1_9.png", 84, 84, drawKnob);
    studio.picture("peise/peisejiemian_1_5.png", 90, 90,
                   [](Canvas& c) { roundButton(c, c.box(), kCoral, Sign::Minus); });
    studio.picture("peise/peisejiemian_1_6.png", 90, 90, [](Canvas& c) { roundButton(c, c.box(), kLeaf, Sign::Plus); });
    studio.picture("peise/peisejiemian_1_11.png", 140, 120, drawTubeStock);
    studio.picture("peise/peisejiemian_3_1.png", 118, 82, drawTubesSpent);
    studio.digits("peise/peisejiemian_1_13.png", "0123456789", 28, 40, {.edge = kPlum});
    studio.digits("peise/peisejiemian_1_14.png", "0123456789", 20, 23, {.edge = kPlum, .edgeWidth = 0.045});
}

void addShading(Studio& studio) {
    addControls(studio);
    // The mirror and the loose hair share one area and origin, so they line up when laid over each
    // other. Change both together.
    studio.cutout("peise/peisejiemian_1_17.png", kMirrorArea, drawMirror);
    studio.cutout("peise/peisejiemian_1_16.png", kMirrorArea, drawSittersHair);

    const auto addCaption = [&](const char* name, Caption caption) {
        studio.localized(name, 156, 62, [=](Canvas& c) { lettering(c, caption, {0, 0, 156, 54}, letteringOn(kRose)); });
    };
    addCaption("peisejiemian_1_12.png", kDone);
    addCaption("tiaose_1_6.png", kTryIt);
    studio.picture("tiaose_1_1.png", 560, 500, drawResultPanel);
    studio.localized("tiaose_1_2.png", 410, 108, [](Canvas& c) { ribbon(c, c.box(), kNewColor); });
    studio.picture("tiaose_1_5.png", 32, 32, [](Canvas& c) { sign(c, Sign::Close, c.box(), kOrange, kGold); });
}

const Assets kAssets(addShading);

} // namespace
} // namespace art
