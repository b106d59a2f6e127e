// What the desktop host shows of its own: the interlude's clock and close button, the notice card and the icon.
#include "art/kit/Kit.h"
#include "art/portrait/Portrait.h"

namespace art {
namespace {

constexpr int kControlSize = 108;

void drawClock(Canvas& c) {
    c.glossy(circle(c.center(), 47), kPearl, {.shadow = 3, .shine = 0.2});
    c.stroke(circle(c.center(), 38), kLavender, 11);
}

/// Stretched from its middle third, so the edges are plain.
void drawNotice(Canvas& c) {
    const Box box = c.box().inset(12).moved(0, -4);
    c.shadow(rect(box, 34), 5);
    c.outlined(rect(box, 34), kRose, kBerry);
    c.outlined(rect(box.inset(10), 25), kCream, kWhite);
}

void drawIcon(Canvas& c) {
    const Path tile = rect(c.box().inset(12), 52);
    c.glossy(tile, kMint, {.outline = 4, .shine = 0.3});
    c.clip(tile, [&] {
        sunburst(c, c.center(), 190, kWhite);
        drawPortrait(c, Box{14, 18, 228, 266}, {.customer = 1, .back = kWaves, .side = kWaves, .dye = {kRose}});
    });
    roundButton(c, {170, 170, 86, 86}, kViolet, Sign::Scissors);
}

void addControls(Studio& studio) {
    studio.picture("host/clock.png", kControlSize, kControlSize, drawClock);
    studio.picture("host/clock_ring.png", kControlSize, kControlSize, [](Canvas& c) {
        c.stroke(circle(c.center(), 38), vertical({kMint, kTeal}), 11);
    });
    studio.digits("host/digits.png", "0123456789", 40, 52, letteringOn(kViolet));
    studio.picture("host/close.png", kControlSize, kControlSize,
                   [](Canvas& c) { roundButton(c, c.box().inset(3), kViolet, Sign::Close); });
    studio.picture("host/notice.png", 144, 144, drawNotice);
    // The desktop reads this one itself. The capitals keep it from being scrambled.
    studio.picture("host/icon.PNG", 256, 256, drawIcon);
}

const Assets kAssets(addControls);

} // namespace
} // namespace art
