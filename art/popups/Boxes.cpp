// The boards of the tool box, the daily gift, the rating question and the target's copy.
#include "art/popups/Trimmings.h"
#include "art/portrait/Portrait.h"
#include "art/shop/Treasure.h"

namespace art {
namespace {

constexpr Caption kTools{"Tool Box", "工具箱"};
constexpr Caption kPickAGift{"Pick a gift!", "选一份礼物！"};
constexpr Caption kLikeIt{"Do you like our salon?", "喜欢我们的沙龙吗？"};
constexpr Caption kRate{"Rate", "评分"};

void drawBalloons(Canvas& c, Vec knot) {
    const auto balloon = [&](Vec offset, Color color) {
        const Vec center = knot + offset;
        // The string starts at the balloon's centre and is drawn first, so the balloon hides its
        // upper part. All three strings end at the knot, where the bow covers them.
        c.stroke(Path().moveTo(center).quadTo(center + Vec{0, 64}, knot), kLilac, 2);
        // The triangle reaches 44 below the centre, 7 beyond the ellipse, and so forms the
        // balloon's little tail.
        c.glossy(ellipse(center, 30, 37) + polygon({center, center + Vec{6, 44}, center + Vec{-6, 44}}), color,
                 {.outline = 1.5});
    };
    balloon({4, -138}, kLilac);
    balloon({34, -96}, kMint);
    balloon({-16, -78}, kPink);
    bow(c, knot, 18, kGold);
}

/// A prize appears in the middle of the rays.
void drawGiftBoard(Canvas& c) {
    // The panel starts at 20 and is 670 wide, so its middle is 355 and not the picture's 345. The
    // floor and the balloons use 355, and the posies at 84 and 626 lie evenly about it.
    const Box paper = panel(c, {20, 10, c.width() - 20, c.height() - 40}, kLilac);
    c.clip(rect(paper, 38), [&] {
        sunburst(c, {360, 400}, 420, kLemon, 18);
        c.layer({.opacity = 0.6}, [&] { confetti(c, paper.part(0, 0, 1, 0.26), 40, 2); });
        // Most of this ellipse falls outside the paper. The clip leaves its top, from 660 down, as
        // a curved floor.
        const Path floor = ellipse({355, 860}, 520, 200);
        c.outlined(floor, vertical({kBlush, kPink, kPink}), kWhite, 4);
        c.pattern(floor, {44, 22}, [&] { c.fill(heartShape({}, 6), kWhite.alpha(0.55)); });
        c.bothSides(355, [&] { drawBalloons(c, {104, 500}); });
    });
    posy(c, {84, 752}, 36, 42);
    posy(c, {626, 752}, 36, -42);
}

void drawShutGift(Canvas& c) {
    c.layer({.shadow = 4}, [&] { giftBox(c, {82, 126}, 88, kRose, kGold); });
}

// The body, 24 to 140 across, is centred on 82 like the shut box, and both pictures are 164 by
// 216, so the gift does not jump when one replaces the other. The coins come before the body,
// which hides their lower part so that they seem to rise out of it.
void drawOpenGift(Canvas& c) {
    sunburst(c, {82, 96}, 82);
    coinHeap(c, {82, 92}, 52, 3);
    c.layer({.shadow = 4}, [&] {
        const Path body = rect({24, 112, 116, 95}, 9);
        c.glossy(body, kRose, {.shine = 0.2});
        c.pattern(body, {26, 14}, [&] { c.fill(circle({}, 3.5), kWhite.alpha(0.65)); });
        c.glossy(rect({70, 112, 24, 95}), kGold, {.outline = 1.8});
    });
    glitter(c, {10, 20, 144, 90}, 6, 12, 3);
}

void drawRatingBoard(Canvas& c) {
    const Box paper = panel(c, c.box());
    c.clip(rect(paper, 30), [&] {
        sunburst(c, c.center(), 330, kLemon, 18);
        // The two portraits stand 22 from either side of the 620 wide board. They end at 348,
        // below its 340, so they must stay inside the clip.
        drawPortrait(c, {22, 172, 152, 176},
                     {.customer = 4,
                      .back = kRinglets,
                      .side = kRinglets,
                      .dye = {kCocoa},
                      .accessory = 1,
                      .mouth = Mouth::Laughing});
        drawPortrait(c, {446, 172, 152, 176},
                     {.customer = 2, .back = kWaves, .side = kWaves, .dye = {kLilac, kSky}, .accessory = 2});
    });
}

void drawRatingQuestion(Canvas& c) {
    lettering(c, kLikeIt, {0, 0, c.width(), 60});
    // Five stars, 68 apart: at 84, 152, 220, 288 and 356 in a picture 440 wide.
    for (int i = -2; i <= 2; ++i)
        star(c, {c.center().x + 68 * i, 98}, 29);
}

/// Nothing covers the customer here, so the ledge begins exactly where her picture ends.
void drawCopyBoard(Canvas& c) {
    // Glass, frame and ledge are all placed from this box, so the ledge starts at 76 + 523 = 599
    // and follows if the opening changes. Its middle, 106 + 220 = 326, is also that of the 652
    // wide picture.
    constexpr Box kOpening{106, 76, 440, 523};
    panel(c, {0, 0, c.width(), 740}, kLilac);
    mirrorGlass(c, kOpening, kPink.lighter(0.2));
    mirrorFrame(c, kOpening, 20);
    mirrorLedge(c, {kOpening.x - 36, kOpening.bottom(), kOpening.w + 72, 30}, kRose);
    posy(c, {326, 662}, 46, 0);
}

void addBoxes(Studio& studio) {
    studio.picture("common/mf_bt_1.png", 76, 76, [](Canvas& c) { roundButton(c, c.box(), kRose, Sign::Close); });
    studio.picture("common/mf_bt_3.png", 224, 90, [](Canvas& c) { button(c, c.box(), kLeaf); });
    studio.picture("common/renwujiemian_1_5_4.png", 30, 30, [](Canvas& c) { coin(c, c.center(), 14); });
    studio.digits("number/renwujiemian_1_5_5.png", kDigits, 19, 28, kAmountLettering);

    studio.picture("common/mf_bg_4.png", 700, 900, [](Canvas& c) {
        panel(c, c.box(), kMint);
        // The well keeps 62 pixels free at the left, right and bottom, and 184 at the top.
        well(c, {62, 184, 576, 654}, kIce, 26);
    });
    studio.localized("dj_t_19.png", 460, 116, [](Canvas& c) { ribbon(c, c.box(), kTools); });

    studio.picture("common/mf_bg_1.png", 690, 840, drawGiftBoard);
    studio.localized("lq_t_1.png", 500, 126, [](Canvas& c) { ribbon(c, c.box(), kPickAGift); });
    studio.picture("common/hz_00000.png", 164, 216, drawShutGift);
    studio.picture("common/hz_00007.png", 164, 216, drawOpenGift);
    studio.digits("number/mf_td_6.png", kDigits, 34, 52, kGoldLettering);

    studio.picture("common/mf_bg_8.png", 620, 340, drawRatingBoard);
    studio.localized("5x_t_24.png", 440, 134, drawRatingQuestion);
    addSignedCaption(studio, "5x_t_25.png", Sign::Star, kRate, kLeaf);

    studio.picture("cz_bg_1.png", 652, 840, drawCopyBoard);
}

const Assets kAssets(addBoxes);

} // namespace
} // namespace art
