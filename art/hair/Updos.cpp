/*
 * Builds the hair for fourteen updos and registers a picture of each, plus two cap pictures that
 * several styles share. Functions without parameters each return one Hair, and the kUpdos table
 * says which of them a style hangs behind the face, under the top or in front, and which loose
 * pieces stay. Both addUpdos and callers elsewhere read that table through updoOf, so the pictures
 * and the flags come from the same rows. Many builders shape the left half only and let paired
 * supply the right, so an edit to one side changes both.
 */
#include "art/hair/Updos.h"

#include "art/core/Shapes.h"
#include "art/core/Studio.h"
#include "art/hair/Braids.h"
#include "art/hair/Caps.h"

namespace art {
namespace {

// Spans x from -340 to 340 and y from -150 to 650. The shoulder tails end at 646 or 648, so a
// longer tail needs a taller area.
constexpr Box kUpdoArea = Box::around({0, 250}, 680, 800);

Hair sideSwoop() {
    Hair hair = sweptFringe();
    return hair += lightened(twist("M56 52 C114 52 172 112 180 250", 58, 28), 8);
}

Hair crownBraid() {
    Hair hair = curtains();
    hair += lightened(paired(plait("M-6 38 C-90 34 -198 90 -170 262", 70, 36)), 8);
    return hair += lightened(bun({0, 38}, 38), 8);
}

// The table turns the loose back pieces off for this style, so the scalp fills in behind the head.
// The tail is not paired: it falls on the right alone.
Hair highPonytail() {
    Hair hair = parted(scalp(Tier::Back));
    hair += fall({.inner = "M44 40 C90 -20 190 30 190 200 C190 330 170 440 226 580",
                  .outer = "M10 20 C40 -170 290 -90 300 170 C306 320 262 430 290 560",
                  .locks = 6,
                  .flick = 26,
                  .innerLight = -24,
                  .outerLight = 6,
                  .shineAt = 0.22});
    return hair += wrap({42, 2}, 66, -62);
}

// The tie joins the tail before paired is applied, so both tails get one.
Hair twinTails() {
    Hair hair = fall({.inner = "M-120 96 C-170 60 -196 130 -190 230 C-184 340 -170 450 -216 600",
                      .outer = "M-108 62 C-170 -60 -310 30 -304 220 C-300 350 -262 450 -280 580",
                      .locks = 5,
                      .innerLight = -20,
                      .outerLight = 6,
                      .shineAt = 0.2});
    return paired(hair += wrap({-140, 58}, 60, -135));
}

Hair topKnot() {
    Hair hair = bun({0, -28}, 68);
    return hair += twist("M-72 14 Q0 58 72 14", 30, 30);
}

Hair twinBuns() {
    Hair hair = bun({-150, 40}, 82);
    hair.push_back(wisp("M-196 90 C-236 130 -200 170 -222 220", 14));
    return paired(hair);
}

Hair ringletBunches() {
    Hair hair = ringlet("M-186 110 C-196 200 -190 350 -186 520", 66, -18);
    hair += ringlet("M-226 90 C-256 200 -250 350 -246 560", 80, 4);
    hair += fall({.inner = "M-130 110 Q-170 90 -186 170",
                  .outer = "M-116 66 C-170 -10 -280 40 -276 170",
                  .size = 0.6,
                  .flick = 14,
                  .shineAt = 0.4});
    return paired(hair += wrap({-150, 70}, 58, -140));
}

// The bun and the plait are already centred on x 0, so only the ringlet goes through paired.
Hair ballerinaBun() {
    Hair hair = bun({0, -34}, 92);
    hair += plait("M-104 44 C-80 -6 80 -6 104 44", 40, 40);
    return hair += paired(ringlet("M-158 250 Q-170 350 -160 470", 30));
}

// The plait starts at {-160, 200}, swings down and comes back up to {-170, 180}. The small bun
// sits at {-184, 176}, over the place where the two ends meet.
Hair loopedBraids() {
    Hair hair = plait("M-160 200 C-150 330 -176 440 -230 430 C-300 410 -270 250 -170 180", 52, 44);
    return paired(hair += bun({-184, 176}, 38));
}

// Only the bunch is paired; the curtains go in whole, as they do in crownBraid.
Hair littleBunches() {
    Hair bunch = fall({.inner = "M-126 76 C-170 50 -200 90 -204 190",
                       .outer = "M-112 54 C-150 -60 -290 -20 -282 170",
                       .size = 0.8,
                       .innerLight = -4,
                       .outerLight = 8,
                       .shineAt = 0.35});
    bunch += wrap({-126, 56}, 50, -130);
    Hair hair = curtains();
    return hair += paired(bunch);
}

Hair hairBow() {
    Hair hair = mirrored(sweptFringe());
    // Both edges of the loop end in the same point, {-146, -6}, which closes its tip.
    hair += paired(fall({.inner = "M0 24 C-50 50 -120 90 -142 50 Q-150 20 -146 -6",
                         .outer = "M0 4 C-40 -40 -110 -96 -140 -56 Q-150 -30 -146 -6",
                         .locks = 5,
                         .tied = true,
                         .outerLight = 10,
                         .shineAt = 0.5}));
    // The knot's three wisps bulge away from the middle: x = -12 runs from -7.2 out to -19.2 and
    // back. The straight one, x = 0, is added last.
    for (const double x : {-12, 12, 0})
        hair.push_back(wisp(Path().moveTo({x * 0.6, -22}).quadTo({x * 1.6, 14}, {x * 0.6, 50}), 26, 8));
    return hair;
}

/// The left side's hair, drawn down to a tie below the ear.
Hair gathered() {
    // The two edges end at x -146 and -178, whose middle is -162. The tails that tie at {-162,
    // 382} depend on this, so move those ties along with these ends.
    return fall({.inner = "M2 104 C-60 92 -134 150 -138 262 Q-138 330 -146 384",
                 .outer = "M2 22 C-84 -10 -200 84 -206 240 Q-206 330 -178 388",
                 .tied = true,
                 .innerLight = -8,
                 .outerLight = 4});
}

Hair shoulderBraid() {
    Hair hair = gathered();
    hair += fall({.inner = "M-108 570 Q-90 600 -88 648",
                  .outer = "M-128 574 Q-146 610 -132 648",
                  .locks = 3,
                  .size = 0.5,
                  .shineAt = 0.4});
    // The braid starts above the gathered ends and stops at {-118, 578}, just over the start of
    // the tuft, where the tie then goes.
    hair += lightened(plait("M-168 350 C-166 440 -130 490 -118 578", 90, 56), 8);
    return hair += wrap({-118, 578}, 36, 84);
}

Hair shoulderPonytail() {
    Hair hair = gathered();
    hair += fall({.inner = "M-146 378 C-110 430 -84 520 -84 646",
                  .outer = "M-178 382 C-220 440 -206 540 -180 646",
                  .locks = 5,
                  .texture = Texture::Wavy,
                  .looseFrom = 420,
                  .outerLight = 8,
                  .shineAt = 0.2});
    // Everything is built on the left and flipped at the end, so the tail lies on the right. That
    // is why this style's row keeps the left piece loose, and not the right.
    return mirrored(hair += wrap({-162, 382}, 52));
}

Hair bubbleTails() {
    Hair hair = gathered();
    Vec tie{-162, 382};
    Hair ties = wrap(tie, 48);
    // Each bubble hangs from the tie above it and is smaller than the last. The tie's y goes from
    // 382 to 462, 530.8 and 588.4, and the closing tuft starts at 588, so new sizes mean moving
    // the tuft too.
    for (const double size : {1.0, 0.86, 0.72}) {
        const Path side = Path("M12 0 C54 16 54 64 12 82").scaled(size);
        hair += fall({.inner = side.moved(tie),
                      .outer = side.mirrored().moved(tie),
                      .tied = true,
                      .innerLight = 12,
                      .outerLight = 18,
                      .shineAt = 0.4});
        tie.y += 80 * size;
        ties += wrap(tie, 38 * size);
    }
    hair += fall({.inner = "M-155 588 Q-140 610 -144 646",
                  .outer = "M-169 588 Q-186 610 -180 646",
                  .locks = 3,
                  .size = 0.4,
                  .flick = -8,
                  .shineAt = 0.4});
    // The ties are collected apart and appended after all the hair, then paired together with it.
    return paired(hair += ties);
}

// The index is the style number and row 0 is loose hair. A missing row at the end would compile as
// an empty Updo, while one too many would not compile. Reordering rows also affects the shared cap
// names in addUpdos, which spell out styles 4, 6, 7 and 8, 9.
constexpr std::array<Updo, kUpdoCount + 1> kUpdos{{
    {true, true, true, true},
    {.back = true, .left = true, .right = true, .inFront = sideSwoop},
    {.back = true, .left = true, .right = true, .inFront = crownBraid},
    {.left = true, .right = true, .top = true, .behindFace = highPonytail},
    {.top = true, .behindFace = twinTails, .underTop = sleekCap},
    {.back = true, .left = true, .right = true, .top = true, .inFront = topKnot},
    {.top = true, .behindFace = twinBuns, .underTop = sleekCap},
    {.top = true, .behindFace = ringletBunches, .underTop = sleekCap},
    {.behindFace = ballerinaBun, .inFront = sideSweptCap},
    {.top = true, .behindFace = loopedBraids, .underTop = sideSweptCap},
    {.back = true, .left = true, .right = true, .inFront = littleBunches},
    {.back = true, .left = true, .right = true, .inFront = hairBow},
    {.back = true, .right = true, .top = true, .underTop = shoulderBraid},
    {.back = true, .left = true, .top = true, .underTop = shoulderPonytail},
    {.back = true, .top = true, .underTop = bubbleTails},
}};

void addUpdos(Studio& studio) {
    const auto overlay = [&](const std::string& name, Hair (*hair)()) {
        // The inner lambda copies the function pointer, because the parameter is gone once overlay
        // returns.
        studio.cutout(name, kUpdoArea, [=](Canvas& c) { drawHair(c, hair()); });
    };
    // Starts at 1 because row 0 has no hair function to call.
    for (int style = 1; style <= kUpdoCount; ++style) {
        // A style's own picture is its rearmost; whatever lies over that is a cap that styles share.
        const Updo& updo = updoOf(style);
        // No row sets both underTop and inFront, so the order of this choice loses nothing. Style
        // 12 has only underTop and style 1 only inFront; style 8 has a bun behind the face, which
        // wins below.
        const auto nearer = updo.underTop != nullptr ? updo.underTop : updo.inFront;
        overlay(numbered("zaoxing/#.png", style), updo.behindFace != nullptr ? updo.behindFace : nearer);
    }
    overlay("zaoxing/4_6_7.png", sleekCap);
    overlay("zaoxing/8_9.png", sideSweptCap);
    studio.picture("zaoxing/_1.png", 4, 4, [](Canvas&) {});
}

// kUpdos is a compile-time constant, so it is ready however early this registration runs.
const Assets kAssets(addUpdos);

} // namespace

const Updo& updoOf(int style) {
    // A style above 14 throws std::out_of_range, and so does a negative one, which the cast turns
    // into a huge index. The table is static, so the reference stays valid.
    return kUpdos.at(static_cast<size_t>(style));
}

} // namespace art
