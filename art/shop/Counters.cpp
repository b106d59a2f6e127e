// The top bar: the coin and diamond counters, and the home menu's level badge and experience bar.
#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr int kCounterWidth = 220;
constexpr int kCounterHeight = 60;
constexpr int kBarWidth = 166;
constexpr int kBarHeight = 46;

void drawTrack(Canvas& c, Box box, Color color) {
    c.shadow(capsule(box), 2, 0.4);
    c.outlined(capsule(box), vertical({kWhite, color.lighter(0.75)}), color.darker(0.25), 1.5);
    const Path hollow = capsule(box.inset(4));
    c.fill(hollow, vertical({color.darker(0.42), color.darker(0.2)}));
    c.innerShade(hollow, kPlum.alpha(0.5), 2, {0, 2});
}

void addCounters(Studio& studio) {
    constexpr Box kTrack{14, 7, 196, 44};
    studio.picture("sy/shouye_tiao_1_4.png", kCounterWidth, kCounterHeight, [=](Canvas& c) {
        drawTrack(c, kTrack, kLilac);
        coin(c, {29, 29}, 28);
    });
    studio.picture("sy/shouye_tiao_1_7.png", kCounterWidth, kCounterHeight, [=](Canvas& c) {
        drawTrack(c, kTrack.part(0.07, 0, 1, 1), kLilac);
        c.layer({.outline = 1.5}, [&] { diamond(c, {37, 29}, 27); });
    });
    // As large as a counter, so that a tap anywhere on one opens its dialog.
    studio.picture("sy/shouye_tiao_1_5.png", kCounterWidth, kCounterHeight, [](Canvas& c) {
        roundButton(c, {165, 3, 55, 55}, kLeaf, Sign::Plus);
    });
    studio.digits("sy/shouye_tiao_1_6.png", "0123456789", 19, 30, {.edge = kViolet.darker(0.5), .edgeWidth = 0.06});
}

void addLevelBar(Studio& studio) {
    studio.localized("sy/shouye_tiao_1_1.png", 84, 84, [](Canvas& c) {
        c.layer({.outline = 2.5, .shadow = 1.5}, [&] { star(c, {38, 41}, 34); });
        lettering(c, "Lv", {19, 29, 38, 30}, {.edge = kOrange.darker(0.4)});
    });
    studio.digits("sy/dengji_shuzi_1.png", "0123456789", 28, 38, {.edge = kViolet.darker(0.5), .edgeWidth = 0.09});
    constexpr Box kTrack{1.5, 3, kBarWidth - 4, kBarHeight - 8};
    const auto drawFill = [=](Canvas& c) {
        const Path fill = capsule(kTrack.inset(1.5, 3));
        c.glossy(fill, kGold, {.outline = 0.5});
        c.pattern(fill, {22, 200}, [&] { c.stroke("M-60 120 L60 -120", kWhite.alpha(0.3), 7); });
    };
    // The game shows at least 5% of the fill, only a sliver of its round end, so the track starts with a bead of
    // the fill: a new player's bar would look empty.
    studio.picture("sy/shouye_tiao_1_2.png", kBarWidth, kBarHeight, [=](Canvas& c) {
        drawTrack(c, kTrack, kLilac);
        const Box fill = kTrack.inset(1.5, 3);
        c.clip(circle(fill.at(0, 0.5) + Vec{fill.h / 2, 0}, fill.h / 2), [&] { drawFill(c); });
    });
    studio.picture("sy/shouye_tiao_1_3.png", kBarWidth, kBarHeight, drawFill);
    studio.picture("home/mf3_14_1.png", 66, 46,
                   [](Canvas& c) { c.outlined(rect(c.box().inset(3), 12), kViolet.darker(0.25), kWhite, 2.5); });
    studio.digits("number/mf3_14_t_3.png", "/0123456789", 17, 22, {.edge = kViolet.darker(0.5), .edgeWidth = 0.04});
}

void addTopBar(Studio& studio) {
    addCounters(studio);
    addLevelBar(studio);
}

const Assets kAssets(addTopBar);

} // namespace
} // namespace art
