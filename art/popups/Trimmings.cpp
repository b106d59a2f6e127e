/*
 * Builds the decorations that several dialogs share, drawn straight onto the caller's canvas, and
 * two helpers that register lettered pictures. The mirror parts all start from the same opening
 * and pass it through archShape, so glass, hole and frame fit together when they are given the
 * same box. The posy and the crown are designed for a radius of 50 and scaled to the one asked
 * for. The registering helpers copy what they are given into their painters, so callers may pass
 * temporaries.
 */
#include "art/popups/Trimmings.h"

namespace art {

Path archShape(Box box) {
    // The top is half an ellipse, flatter than a half circle: a width of 440 gives a rise of 184.8
    // against a half width of 220. The box should be at least 0.42 of its width high, or the sides
    // would run upwards from the bottom corners.
    const double rise = box.w * 0.42;
    Path arch;
    arch.moveTo(box.at(0, 1)).arcAround({box.center().x, box.y + rise}, {box.w / 2, rise}, 180, 360);
    return arch.lineTo(box.at(1, 1)).close();
}

void mirrorGlass(Canvas& c, Box opening, Color color) {
    // The glass is 4 pixels larger than the opening on all sides, so no gap shows where it meets
    // the frame.
    const Path glass = archShape(opening.inset(-4));
    c.fill(glass, vertical({color.lighter(0.25), color.lighter(0.7)}));
    c.clip(glass, [&] {
        c.layer({.opacity = 0.75}, [&] { sunburst(c, opening.at(0.5, 0.48), opening.h * 0.8, kWhite, 16); });
        glitter(c, opening, 16, opening.w * 0.045, 7);
    });
    c.innerShade(glass, color.darker(0.3).alpha(0.55), opening.w * 0.035, {2, 5});
}

void mirrorFrame(Canvas& c, Box opening, double width) {
    // The rod is centred on its spine, so moving that out by half the width puts the inner edge on
    // the opening. With a width of 20 the spine lies 10 outside and the gold reaches 20.
    const Path spine = archShape(opening.inset(-width / 2));
    c.layer({.shadow = width * 0.22}, [&] { c.rod(spine, kGold, width); });
    // About one pearl for each one and a half widths, so every 30 pixels or so for a width of 20.
    // The count is rounded down.
    for (const Vec bead : spine.points(static_cast<int>(spine.length() / (width * 1.5))))
        pearl(c, bead, width * 0.28);
}

void mirrorLedge(Canvas& c, Box box, Color color) {
    const Box lace = box.inset(box.h * 0.25, 0);
    // The hem runs from right to left to continue from the right end of the cloth's upper edge.
    // The bar is painted last and hides that edge.
    const Path hem = line(lace.at(1, 0.9), lace.at(0, 0.9));
    const Path cloth =
        line(lace.at(0, 0.5), lace.at(1, 0.5)).join(scalloped(hem, static_cast<int>(box.w / 26))).close();
    c.shadow(cloth, 3);
    c.outlined(cloth, kWhite, color.lighter(0.2), 1.5);
    c.glossy(rect(box, box.h * 0.35), color, {.shadow = 2, .shine = 0.4});
}

void posy(Canvas& c, Vec center, double radius, double degrees) {
    c.at(center, radius / 50, degrees, [&] {
        c.bothSides(0, [&] {
            c.glossy(leafShape({20, 4}, {78, 14}, 24), kLeaf, {.outline = 1.5, .shine = 0.3});
            c.glossy(leafShape({10, -4}, {48, -36}, 20), kMint, {.outline = 1.5, .shine = 0.3});
        });
        flower(c, {-34, 8}, 21, kLilac);
        flower(c, {34, 8}, 21, kSky.lighter(0.3));
        flower(c, {}, 30);
    });
}

void crown(Canvas& c, Vec center, double radius) {
    c.at(center, radius / 50, [&] {
        c.glossy(ellipse({0, 2}, 33, 25), kBerry, {.outline = 1.2, .shine = 0.3});
        c.glossy(Path("M0 -30 Q6 -4 15 4 Q22 -4 25 -19 Q28 2 34 7 Q42 2 48 -10 Q44 14 37 28 H0").symmetric(), kGold,
                 {.outline = 1.5});
        c.glossy(capsule({-41, 23, 82, 13}), kGold.lighter(0.15), {.outline = 1.5});
        c.bothSides(0, [&] {
            pearl(c, {25, -21}, 5);
            pearl(c, {48, -12}, 5);
            pearl(c, {24, 14}, 4, kSky);
        });
        pearl(c, {0, -33}, 6);
        heart(c, {0, 9}, 10);
        // Six pearls, from -30 to 30, lie evenly about the middle, at half the height of the band.
        for (int x = -30; x <= 30; x += 12)
            pearl(c, {x, 29.5}, 3);
    });
}

void confetti(Canvas& c, Box box, int count, int seed) {
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        // All random values are taken in separate statements and before the shape is chosen, so
        // one seed gives the same confetti each time. The shapes go by turns, not by chance:
        // streamer, star, snippet, dot.
        const Vec place = random.in(box);
        const double size = random.between(0.7, 1.25);
        const double turn = random.around(180);
        const Color color = random.pick(kRainbow).lighter(0.1);
        c.at(place, size, turn, [&] {
            if (i % 4 == 0)
                c.fill(taper("M-16 0 C-8 -16 -4 -10 0 0 S8 16 16 0", 2, 6, 2), color);
            else if (i % 4 == 1)
                c.fill(starShape({}, 10), color);
            else
                c.fill(i % 4 == 2 ? rect({-7, -4, 14, 8}, 2) : circle({}, 5), color);
        });
    }
}

void addWords(Studio& studio, const std::string& name, int width, int height, Caption words, const Lettering& style) {
    studio.localized(name, width, height, [=](Canvas& c) { lettering(c, words, c.box(), style); });
}

void addSignedCaption(Studio& studio, const std::string& name, Sign symbol, Caption word, Color button) {
    studio.localized(name, 176, 64, [=](Canvas& c) {
        // The symbol takes 48 pixels and the word starts 4 further on. The button's colour merely
        // tints the two; no button is drawn.
        sign(c, symbol, {0, 3, 48, 48}, button);
        lettering(c, word, {52, 3, 122, 50}, letteringOn(button));
    });
}

} // namespace art
