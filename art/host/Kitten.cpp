// The star of the interlude. Each part is drawn about its own middle.
#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr Color kFur = rgb(0xFFC48A);
constexpr Color kStripe = rgb(0xF59B54);
constexpr Color kFurLine = rgb(0xB8622F);
constexpr Color kBib = rgb(0xFFF8EE);
constexpr Color kMud = rgb(0x9A6A4C);
constexpr Color kLash = rgb(0x57304A);
constexpr double kFurLineWidth = 4;

// Picks the variant of the head. Scruffy droops the ears and adds dirt, Happy closes the eyes,
// Fluffy adds a ruff and shrinks the irises, and Pretty adds lashes. The body and tail don't
// depend on it.
enum class Mood { Scruffy, Happy, Fluffy, Pretty };

// The right half only, from the crown at (0, -122) to the chin at (0, 122). Both ends must stay on
// x = 0 for the mirrored halves to meet.
constexpr const char* kSkull = "M0 -122 C80 -122 146 -76 154 0 L178 22 L156 32 L170 56 L142 60 C120 104 64 122 0 122";
constexpr const char* kEar = "M42 -108 C66 -150 104 -182 136 -190 C154 -152 158 -92 140 -46 Z";
constexpr const char* kInnerEar = "M74 -106 C88 -132 108 -152 126 -160 C136 -134 137 -102 130 -74 Z";

void furry(Canvas& c, const Path& shape, Color color = kFur) {
    c.outlined(shape, vertical({color.lighter(0.3), color, color.darker(0.04)}), kFurLine, kFurLineWidth);
    c.innerShade(shape, kStripe.alpha(0.55), 9, {-6, -9});
}

void drawEars(Canvas& c, Mood mood) {
    // A positive angle turns clockwise, so the right ear tips outwards, and bothSides mirrors this
    // for the left one. The ear and its lining share the pivot (80, -70), which keeps them aligned
    // and the root of the ear on the head.
    const double droop = mood == Mood::Scruffy ? 20 : 0;
    c.bothSides(0, [&] {
        furry(c, Path(kEar).rotated(droop, {80, -70}));
        c.fill(Path(kInnerEar).rotated(droop, {80, -70}), vertical({kPink, kRose.lighter(0.2)}));
    });
}

void drawOpenEye(Canvas& c, Mood mood) {
    const Path eye = ellipse({0, 0}, 31, 36);
    c.outlined(eye, kWhite, kLash, 3.5);
    c.clip(eye, [&] {
        // Pupil and highlights are measured in irises, so this one number resizes them together.
        // At 29 the iris is 34.2 high from its middle and nearly fills the eye's 36; at 15 a broad
        // white ring is left.
        const double iris = mood == Mood::Fluffy ? 15 : 29;
        c.fill(ellipse({0, 1}, iris, iris * 1.18), vertical({kTeal.darker(0.55), kTeal, kMint}));
        c.fill(ellipse({0, -2}, iris * 0.62, iris * 0.76), kLash.darker(0.3));
        c.fill(circle({-iris * 0.34, -iris * 0.48}, iris * 0.34), kWhite);
        c.fill(circle({iris * 0.4, iris * 0.46}, iris * 0.16), kWhite);
    });
}

void drawEyes(Canvas& c, Mood mood) {
    // Closed eyes are just two arcs, so this mood leaves before the eyeballs, brows and lashes.
    if (mood == Mood::Happy) {
        c.stroke(Path("M40 16 Q68 -22 96 16").paired(), kLash, 8);
        return;
    }
    // Moved rather than mirrored: the highlights stay at the upper left in both eyes, as if from
    // one light. With bothSides they would face each other.
    for (const double x : {-68.0, 68.0})
        c.at({x, 4}, [&] { drawOpenEye(c, mood); });
    if (mood == Mood::Pretty)
        c.stroke(Path("M92 -18 q12 -2 19 -13 M98 -6 q11 0 19 -8").paired(), kLash, 4.5);
    else
        c.stroke(Path(mood == Mood::Scruffy ? "M48 -58 Q70 -44 96 -42" : "M46 -54 Q68 -72 92 -54").paired(), kFurLine,
                 5);
}

void drawMouth(Canvas& c, Mood mood) {
    if (mood == Mood::Scruffy) {
        c.stroke("M0 52 v12 M-20 80 Q0 52 20 80", kLash, 4.5);
    } else if (mood == Mood::Fluffy) {
        c.outlined(ellipse({0, 80}, 11, 14), kBerry, kLash, 3);
    } else {
        const Path open("M-21 70 Q-8 72 0 62 Q8 72 21 70 C20 108 -20 108 -21 70 Z");
        c.outlined(open, kBerry.darker(0.2), kLash, 3);
        // The tongue reaches down to y = 113 while the mouth ends near 99, so the clip is what
        // shapes its lower edge.
        c.clip(open, [&] { c.fill(ellipse({0, 98}, 17, 15), kPink); });
        c.stroke(Path("M0 52 C0 74 30 78 36 58").paired(), kLash, 4.5);
    }
    // Comes after the mouth because its point at y = 56 hides the upper ends of the lines that
    // start at 52.
    c.glossy(polygon({{-17, 34}, {17, 34}, {0, 56}}, 6), kRose, {.outline = 2});
}

void drawMess(Canvas& c) {
    c.fill(blob({{84, 62}, {104, 52}, {126, 60}, {118, 80}, {98, 86}}) + circle({74, 90}, 6), kMud.alpha(0.75));
    c.fill(blob({{-112, -58}, {-90, -86}, {-62, -90}, {-66, -70}, {-90, -60}}) + circle({-122, -36}, 6),
           kMud.alpha(0.75));
    c.rod("M58 -104 L86 -160 M73 -134 l22 -4", kCocoa, 5);
    c.glossy(leafShape({84, -156}, {112, -206}, 30), kLeaf);
}

// Paints from back to front: ruff, ears, skull with tuft, markings, face, whiskers and, for
// Scruffy, the dirt. The ears have to precede the skull, which covers their roots.
void drawHead(Canvas& c, Mood mood) {
    const Path skull = Path(kSkull).symmetric();
    if (mood == Mood::Fluffy) {
        furry(c, scalloped(ellipse({0, -10}, 206, 182), 17, 0.42), kFur.lighter(0.25));
        // Twelve curls, 30 degrees apart, on a circle of radius 168 that shares the ruff's middle.
        // Each arc spans 80 degrees to either side of its own direction, so it bulges outwards.
        for (int curl = 0; curl < 12; ++curl)
            c.stroke(arc(polar(168, curl * 30) + Vec{0, -10}, 15, curl * 30 - 80, curl * 30 + 80), kStripe, 4);
    }
    drawEars(c, mood);
    const Path tuft(mood == Mood::Scruffy
                        ? "M-60 -104 L-78 -150 L-38 -130 L-34 -184 L-6 -138 L24 -174 L26 -130 L58 -140 L46 -104 Z"
                        : "M-34 -112 Q-40 -136 -28 -148 Q-20 -134 -8 -130 Q-6 -154 14 -162 Q10 -140 28 -112 Z");
    furry(c, skull + tuft);
    // Clipped to the skull without the tuft. The bib reaches y = 142, below the chin at 122, and
    // the cheek stripes start at x = 160, outside the cheek; both end neatly at the edge only
    // because of this clip.
    c.clip(skull, [&] {
        c.soft(ellipse({0, 84}, 84, 58), kBib, 7);
        c.fill(taper("M0 -112 V-58", 8, 20, 2), kStripe);
        c.bothSides(0, [&] {
            c.fill(taper("M36 -112 Q36 -90 28 -72", 8, 16, 2) + taper("M160 -22 Q140 -24 120 -12", 18, 14, 2), kStripe);
            c.soft(ellipse({102, 54}, 27, 17), kRose.alpha(0.55), 6);
        });
    });
    drawEyes(c, mood);
    drawMouth(c, mood);
    const char* whiskers = mood == Mood::Scruffy ? "M118 44 l34 4 14 16 24 2 M116 62 l26 14 6 18 20 8"
                                                 : "M122 42 q38 -10 74 -6 M120 60 q36 2 68 18";
    c.stroke(Path(whiskers).paired(), kFurLine.alpha(0.85), 3);
    if (mood == Mood::Scruffy)
        drawMess(c);
}

void drawPaw(Canvas& c, Vec center, double width) {
    furry(c, ellipse(center, width, 25), kBib);
    c.stroke(Path("M-11 8 v15 M11 8 v15").moved(center), kFurLine, 3);
}

// The order gives the depth: haunches and outer paws lie behind the trunk, the front paws in front
// of it, and the collar with its heart on top.
void drawBody(Canvas& c) {
    c.bothSides(0, [&] {
        furry(c, ellipse({84, 66}, 56, 66));
        c.fill(taper("M136 44 Q118 40 102 50", 14, 12, 2) + taper("M138 74 Q122 68 106 78", 14, 12, 2), kStripe);
        drawPaw(c, {112, 118}, 38);
    });
    const Path trunk = Path("M0 -140 C60 -140 92 -70 96 10 C98 90 70 132 0 132").symmetric();
    furry(c, trunk);
    c.clip(trunk, [&] {
        c.fill(Path("M0 -100 H58 C66 -50 58 -20 44 4 L34 -8 L24 28 L13 14 L0 46").symmetric(), kBib);
        c.soft(ellipse({0, -84}, 100, 40), kFurLine.alpha(0.3), 10);
    });
    c.bothSides(0, [&] {
        c.stroke("M10 62 Q12 90 10 116 M74 40 Q72 84 66 116", kFurLine, 3.5);
        drawPaw(c, {38, 124}, 35);
    });
    c.rod("M-74 -66 Q0 -16 74 -66", kTeal, 18);
    heart(c, {0, -18}, 22, kGold);
}

void drawTail(Canvas& c) {
    const Path spine("M24 226 C110 230 150 180 128 120 C116 86 116 56 146 44");
    c.layer({.outline = kFurLineWidth, .outlineColor = kFurLine}, [&] {
        c.stroke(spine, kFur, 48);
        // Blend::Atop paints only where the tail already is. The pale tip is a circle of radius 46
        // on a stroke just 48 wide, and the stripes stick out too, so without it both would spill
        // over the sides. The outer layer then outlines the finished tail as one shape.
        c.layer({.blend = Blend::Atop}, [&] {
            c.stroke("M78 190 l20 56 M104 166 l56 30 M100 134 l62 -12", kStripe, 14);
            c.fill(circle({146, 40}, 46), kBib);
        });
    });
}

void addKitten(Studio& studio) {
    // One area for the four heads gives them the same size and origin, so one can replace another
    // without a jump.
    constexpr Box kHeadArea = Box::around({0, 0}, 480, 460);
    constexpr std::pair<const char*, Mood> kHeads[] = {{"host/head_scruffy.png", Mood::Scruffy},
                                                       {"host/head_happy.png", Mood::Happy},
                                                       {"host/head_fluffy.png", Mood::Fluffy},
                                                       {"host/head_pretty.png", Mood::Pretty}};
    // The mood is copied into the drawing, since `head` refers to a local array that is gone once
    // addKitten returns.
    for (const auto& head : kHeads)
        studio.cutout(head.first, kHeadArea, [mood = head.second](Canvas& c) { drawHead(c, mood); });
    studio.cutout("host/body.png", Box::around({0, 0}, 320, 316), drawBody);
    // This area isn't centred on the origin: it spans x from -8 to 192 and y from 0 to 262,
    // following the coordinates of the spine.
    studio.cutout("host/tail.png", {-8, 0, 200, 262}, drawTail);
}

const Assets kAssets(addKitten);

} // namespace
} // namespace art
