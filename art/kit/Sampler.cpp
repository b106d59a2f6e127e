// The whole kit on one page, as a style guide.
#include "art/kit/Kit.h"

namespace art {
namespace {

void drawWidgets(Canvas& c) {
    panel(c, {20, 60, 560, 520});
    ribbon(c, {50, 10, 500, 130}, "Well done!");
    sunburst(c, {300, 280}, 150);
    star(c, {300, 280}, 70);
    button(c, {160, 420, 280, 106}, kLeaf, "Play");
    button(c, {600, 20, 300, 100}, kOrange, Sign::Video, "Free gift");
    button(c, {910, 20, 260, 100}, kSky, "再玩一次");
    card(c, {600, 130, 150, 150});
    card(c, {760, 130, 150, 150}, kLavender);
    dyeTube(c, {835, 202}, 55, kRose);
    badge(c, {920, 140, 130, 130}, "x2");
    well(c, {600, 300, 240, 56});
    speechBubble(c, {860, 280, 300, 100}, {900, 410});
    label(c, "Plain words, jolly", {885, 310, 250, 34});
    lettering(c, "Hair Salon", {600, 420, 560, 160}, kGoldLettering);
}

void drawTokens(Canvas& c) {
    constexpr double kRadius = 45;
    double x = -30;
    // Moves on before it answers, so the first token lands at x = 70 and the eleventh at 1070. A
    // further token needs only one more call, as long as the row still fits into 1180.
    const auto next = [&] { return Vec{x += 100, 650}; };
    coin(c, next(), kRadius);
    diamond(c, next(), kRadius);
    star(c, next(), kRadius);
    heart(c, next(), kRadius);
    pearl(c, next(), kRadius);
    bubble(c, next(), kRadius);
    flower(c, next(), kRadius);
    bow(c, next(), kRadius);
    padlock(c, next(), kRadius);
    tick(c, next(), kRadius);
    videoSign(c, next(), kRadius);
}

void addSampler(Studio& studio) {
    studio.preview("kit", 1180, 1040, [](Canvas& c) {
        // Goes first, since it covers the whole page.
        c.paint(vertical({kBlush, kLavender}));
        drawWidgets(c);
        drawTokens(c);
        // Relies on the signs being numbered from 0 without gaps and on Clock being the last; one
        // added after it wouldn't appear. They fill rows of eleven: Clock is number 30, so it
        // takes column 8 of row 2, at (848, 923), and ends at y = 1027 on a page 1040 high.
        for (int i = 0; i <= static_cast<int>(Sign::Clock); ++i)
            roundButton(c, {16 + i % 11 * 104, 715 + i / 11 * 104, 104, 104},
                        kRainbow.at(static_cast<size_t>(i) % kRainbow.size()), static_cast<Sign>(i));
    });
}

const Assets kAssets(addSampler);

} // namespace
} // namespace art
