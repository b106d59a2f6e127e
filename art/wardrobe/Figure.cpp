/*
 * Draws the headless model that the clothes are fitted to, and offers two pictures of her to the
 * studio. drawFigure() joins torso, legs, arms and hands into one path, paints it, and then adds
 * shading, separate fingers and the leotard on top. Hands are described once in a frame of their
 * own, and placed() carries every part of them to a given arm. The leg and arm shapes are also
 * open to the clothes, so that sleeves and cut-outs match the body.
 */
#include "art/wardrobe/Figure.h"

#include "art/faces/Face.h"
#include "art/kit/Kit.h"

#include <algorithm>

namespace art {
namespace {

// The one customer whose own skin colour drawFigure() keeps. That is why addBodies() needs just
// two pictures: this customer's, and customer 1's, which has the shared skin.
constexpr int kDarkCustomer = 4;
/// Between the skins of all the other customers, who share it.
constexpr Color kSharedSkin = rgb(0xFBD7BB);
constexpr double kSkinLine = 1.1;

// A hand is drawn from its wrist along the x axis, with its thumb towards negative y.
constexpr const char* kPalm = "M-4 -6.5 C4 -7 8 -11 14 -10.5 L25 -7 Q28 1 24 9.5 C16 11 6 7.5 -4 6.5 z";
// Kept out of kFingers, because drawHand() goes over those again one by one, while the thumb stays
// part of the body's outline.
constexpr const char* kThumb = "M7 -4 Q15 -15 28 -17";
// Ordered towards the thumb. drawHand() paints in this order, so the finger beside the thumb lies
// uppermost.
constexpr std::array kFingers{"M21 7 Q32 12 40 11", "M23 3 Q38 6 45 -1", "M23 -1 Q40 1 44 -8", "M22 -5 Q37 -5 38 -14"};

// Carries a part from the hand's frame to the arm. The wrist is the origin until the last step, so
// the hand turns about its wrist; moving first would swing it round the model's centre. A
// `thumbSide` of -1 mirrors the part, which also turns its direction round, and reversed()
// restores it so that it runs the same way as the shapes it is joined to.
Path placed(const Path& part, const Arm& arm) {
    const Path turned = part.stretched(1, arm.thumbSide).rotated(arm.handDegrees).moved(arm.wrist);
    return arm.thumbSide > 0 ? turned : turned.reversed();
}

Path fingerShape(const char* spine) {
    return taper(spine, 6.6, 5.6, 4.4);
}

// The right half, mirrored. Its hip at (55, 40) meets the outer edge where legShape() begins, and
// the neck goes up to -222, beyond the chin, so that the head covers its end.
Path torsoShape() {
    return Path("M0 -222 H17 V-196 C17 -178 22 -174 42 -168 C54 -165 60 -162 63 -154 L49 -116 C48 -94 38 -72 37 -48 "
                "C37 -22 53 -2 55 40 L0 76")
        .symmetric();
}

void drawHand(Canvas& c, const Arm& arm, const Features& skin) {
    for (const char* finger : kFingers) {
        const Path shape = placed(fingerShape(finger), arm);
        // Keeps only what lies beyond x = 27 in the hand's frame. The fingers start at about 22,
        // so their roots run into the palm without a line across it.
        c.clip(placed(rect({27, -30, 30, 60}), arm), [&] {
            c.stroke(shape, lineOf(skin).alpha(0.75), 1.5);
            c.fill(shape, skin.skin.mix(shadeOf(skin), 0.1));
        });
        // Takes a point just short of the end of the spine, so that the nail lies within the
        // finger. It is still in the hand's frame and has to pass through placed().
        const Vec tip = Path(finger).points(12).at(10);
        c.fill(placed(circle(tip, 1.7), arm), kPink.mix(skin.skin, 0.25));
    }
    c.fill(placed(taper("M12 -2 Q18 -5 21 -10", 0, 1.1, 0.4), arm), lineOf(skin).alpha(0.5));
}

void drawLegDetails(Canvas& c, const Features& skin) {
    c.soft(ellipse({-27, 230}, 10, 12), skin.lips.alpha(0.2), 5);
    c.fill(taper("M-34 238 Q-27 246 -20 239", 0, 1.4, 0), lineOf(skin).alpha(0.35));
    c.soft(taper("M-36 90 Q-35 150 -30 205", 2, 11, 2) + taper("M-31 258 Q-32 300 -26 360", 2, 8, 1),
           skin.skin.mix(kPeach, 0.3).lighter(0.25).alpha(0.4), 3.5);
    for (const Vec gap : {Vec{-30, 436}, {-37, 436}, {-43, 434}, {-48, 430}})
        c.fill(taper(line(gap, gap + Vec{3, -8}), 1.2, 1, 0), lineOf(skin).alpha(0.7));
    c.fill(ellipse({-25, 432}, 2.6, 2.2), kPink.mix(skin.skin, 0.25));
}

void drawLeotard(Canvas& c) {
    // From (49, -116) down to (55, 40) this repeats the numbers of torsoShape(), so that the
    // leotard ends exactly at her sides. Change the two together.
    const Path leotard = Path("M0 -132 C16 -132 30 -138 33 -150 L35 -170 L41 -168 C41 -146 43 -128 49 -116 "
                              "C48 -94 38 -72 37 -48 C37 -22 53 -2 55 40 L56 62 Q30 80 4 80 L0 76")
                             .symmetric();
    c.glossy(leotard, kBlush, {.outline = 0.8, .shine = 0.15});
    bow(c, {0, -122}, 9, kPink);
}

void addBodies(Studio& studio) {
    constexpr Box kArea = Box::around({}, 480, 910);
    studio.cutout("hz/mote_1.png", kArea, [](Canvas& c) { drawFigure(c, kDarkCustomer); });
    studio.cutout("hz/mote_2.png", kArea, [](Canvas& c) { drawFigure(c, 1); });
}

// Being a global, this hands over addBodies() while the program's globals are set up; no other
// code has to call it.
const Assets kAssets(addBodies);

} // namespace

// Sends a path of a single point through placed(), so the grip follows the drawn hand exactly. For
// kRaisedArm the point (27, -6) turns by -44 degrees and lands near (167, -135).
Vec Arm::grip() const {
    return placed(Path().moveTo({27, -6}), *this).current();
}

Path Arm::shape(double ease) const {
    // A third piece that rounds off the elbow. It runs from 40% up the upper arm to 40% down the
    // forearm, and its control point is drawn 6% towards the inside of the bend. For kRaisedArm
    // that is from (73.6, -96.8) to (113.6, -82).
    const Path bend = Path()
                          .moveTo(lerp(elbow, shoulder, 0.4))
                          .quadTo(lerp(elbow, lerp(shoulder, wrist, 0.5), 0.06), lerp(elbow, wrist, 0.4));
    return taper(line(shoulder, elbow), 29 + ease, 26 + ease, 21 + ease) +
           taper(bend, 24 + ease, 22 + ease, 20 + ease) +
           taper(line(elbow, wrist), 21 + ease, 20.5 + ease, 13.5 + ease);
}

Path Arm::hand() const {
    return placed(kPalm, *this) + fingers();
}

Path Arm::fingers() const {
    Path all = taper(kThumb, 10, 7, 5);
    for (const char* finger : kFingers)
        all += fingerShape(finger);
    return placed(all, *this);
}

Path legShape() {
    return "M-2 40 C-2 120 -9 170 -10 214 C-10 232 -13 244 -12 258 C-9 300 -17 340 -16 380 C-14 392 -12 402 -13 412 "
           "C-14 422 -16 434 -24 437 C-36 439 -50 435 -52 427 C-50 414 -37 402 -35 382 C-35 350 -49 316 -48 280 "
           "C-48 260 -43 248 -44 230 C-46 186 -61 120 -55 40 z";
}

// Searches the points of the flattened outline near the height `y`. The starting values lie
// outside the leg on the wrong sides, so the first point found replaces both. `y` must be a height
// the leg reaches, or those starting values come back as the line.
Path acrossLeg(double y) {
    double left = 0;
    double right = -100;
    const Path outline = legShape().flattened();
    for (const Path::Step& step : outline.steps()) {
        if (std::abs(step.to.y - y) < 2) {
            left = std::min(left, step.to.x);
            right = std::max(right, step.to.x);
        }
    }
    return line({left, y}, {right, y});
}

void drawFigure(Canvas& c, int customer) {
    Features skin = featuresOf(customer);
    // Has to come before shadeOf() and lineOf(), which work from this colour. `skin` is a copy, so
    // the customer's face keeps its own.
    if (customer != kDarkCustomer)
        skin.skin = kSharedSkin;
    const Color shade = shadeOf(skin);
    // One path for the whole body, so that the outline goes round the outside and not across the
    // shoulders, hips and wrists.
    Path body = torsoShape() + legShape().paired();
    for (const Arm& arm : kArms)
        body += arm.shape() + arm.hand();

    c.soft(ellipse({4, 433}, 76, 9), kPlum.alpha(0.2), 3);
    c.outlined(body, skin.skin, lineOf(skin), kSkinLine);
    c.innerShade(body, shade.alpha(0.75), 3, {-3.5, -1.5});
    // The soft shading would spill past the edge of the body without this clip.
    c.clip(body, [&] {
        c.soft(ellipse({2, -198}, 26, 17), shade, 3);
        c.bothSides(0, [&] {
            c.fill(taper("M-7 -160 Q-16 -165 -32 -163", 0.4, 1.6, 0), shade.alpha(0.8));
            drawLegDetails(c, skin);
        });
    });
    for (const Arm& arm : kArms)
        drawHand(c, arm, skin);
    drawLeotard(c);
}

} // namespace art
