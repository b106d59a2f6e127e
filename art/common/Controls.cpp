// Buttons, boards and pointing hands that several screens show.
#include "art/common/Controls.h"

#include "art/kit/Kit.h"

namespace art {
namespace {

// Each caption holds its English and Chinese wording, so the pictures that show one are registered
// with `localized` rather than `picture`.
constexpr Caption kBuy{"Buy", "购买"};
constexpr Caption kFree{"Free", "免费"};
constexpr Caption kUnlockQuestion{"Unlock it?", "要解锁吗？"};

/// A white glove whose fingertip is at the origin, pointing up.
void drawGlove(Canvas& c) {
    constexpr Color kSeam = rgb(0x9A78C8);
    // The arc of radius 11 from (-11, 11) to (11, 11) peaks at (0, 0), which puts the fingertip on
    // the origin. Keep it there, as drawPointingHand turns and scales about that point.
    const Path hand = "M-11 11 a11 11 0 0 1 22 0 V38 C16 30 29 32 30 42 C36 36 47 39 47 49 C54 45 63 50 62 60 "
                      "C62 80 58 92 48 104 H2 C-10 92 -24 78 -33 64 C-39 53 -26 45 -18 54 L-11 62 z";
    c.outlined(hand, kWhite, kSeam, 3);
    c.innerShade(hand, kLilac.alpha(0.55), 4, {-5, -4});
    c.stroke("M11 38 V54 M30 42 V56 M47 49 V60 M-11 62 V70", kSeam, 2.5);
    c.stroke("M14 74 L16 88 M27 74 V88 M40 74 L38 88", kLavender, 3);
    // The cuff spans y = 99 to 119 and so hides the hand's lower edge at 104.
    c.glossy(rect({-4, 99, 58, 20}, 9), kRose);
    pearl(c, {42, 109}, 5);
}

void drawItemPlate(Canvas& c) {
    card(c, c.box(), kLavender, 30);
    // The inset clip keeps the rays off the card's border.
    c.clip(rect(c.box().inset(14), 20), [&] { sunburst(c, c.center(), 100, kWhite, 10); });
}

void drawSpinner(Canvas& c) {
    constexpr int kBeads = 10;
    for (int i = 0; i < kBeads; ++i) {
        // Runs from 0.1 to 1, so beads grow from 4.5 to 9 and opacity from 0.325 to 1 round the
        // circle. The largest reaches 45 from the centre, within the 48 that the picture allows.
        const double age = (i + 1.0) / kBeads;
        c.fill(circle(c.center() + polar(36, 360 * age), 4 + 5 * age), kWhite.mix(kPink, age).alpha(0.25 + 0.75 * age));
    }
}

/// It lies off the middle of the shared green button, and covers that with the orange of a video's.
void drawFreeCaption(Canvas& c) {
    constexpr Box kButton{0, 8, 240, 96};
    // Only the inner face of the orange button is drawn: the clip trims 4 from its edge and sits 3
    // higher.
    c.clip(capsule(kButton.inset(4).moved(0, -3)), [&] { button(c, kButton, kOrange); });
    lettering(c, kFree, Box::around(c.center() + Vec{3, 0}, 116, 56), letteringOn(kOrange));
}

void addButtons(Studio& studio) {
    const auto addRound = [&](const char* name, int size, Color color, Sign symbol) {
        // The inner lambda copies colour and symbol, because the parameters of addRound are gone
        // once it returns.
        studio.picture(name, size, size, [=](Canvas& c) { roundButton(c, c.box(), color, symbol); });
    };
    addRound("guanbi.png", 82, kRose, Sign::Close);
    addRound("ad_closeBtn.png", 60, kLilac, Sign::Close);
    addRound("sy/huishouye_anniu_1.png", 98, kRose, Sign::Home);
    addRound("sy/zhaoxiang_anniu_1.png", 98, kSky, Sign::Camera);
    addRound("sy/chongwan_anniu_1.png", 98, kViolet.lighter(0.15), Sign::Replay);

    studio.picture("common/mf_bt_6.png", 240, 96, [](Canvas& c) { button(c, c.box(), kLeaf); });
    studio.picture("common/jiesuan_2_1_6.png", 230, 94, [](Canvas& c) { button(c, c.box(), kRose); });
    studio.picture("fx/tankuang_faxingliebiao_5.png", 224, 92, [](Canvas& c) { button(c, c.box(), kRose); });
    studio.picture("adSp.png", 62, 62, [](Canvas& c) { videoSign(c, c.center(), 30); });
    studio.localized("dj_t_20.png", 150, 66, [](Canvas& c) {
        // The box is 8 shorter than the picture, which centres the word at y = 29 instead of 33.
        lettering(c, kBuy, {0, 0, 150, 58}, letteringOn(kLeaf));
    });
    studio.localized("yx_t_36.png", 298, 104, drawFreeCaption);
}

void addControls(Studio& studio) {
    addButtons(studio);
    studio.picture("common/mf_bg_7.png", 570, 380, [](Canvas& c) { panel(c, c.box()); });
    studio.picture("common/mf_bg_3.png", 150, 150, drawItemPlate);
    studio.localized("dj_t_21.png", 256, 62, [](Canvas& c) { lettering(c, kUnlockQuestion, c.box()); });
    studio.picture("circle_progress.png", 96, 96, drawSpinner);

    studio.picture("ty_pic_24.png", 170, 164, drawPointingHand);
    studio.picture("ty_pic_24_1.png", 170, 164, [](Canvas& c) {
        // Maps x to 170 - x, so the fingertip moves from x = 46 to 124 and the hand points the
        // other way.
        c.stretched({c.width(), 0}, -1, 1, [&] { drawPointingHand(c); });
    });
}

// Hands addControls over while the program's static objects are being built. Nothing else calls
// it, and its unnamed namespace hides it from other files.
const Assets kAssets(addControls);

} // namespace

void drawPointingHand(Canvas& c) {
    // The layer wraps the whole glove so that hand and cuff share one outline and shadow. The turn
    // of -38 degrees swings the finger to the upper left.
    c.layer({.outline = 2.5, .shadow = 5}, [&] { c.at({46, 46}, 0.92, -38, [&] { drawGlove(c); }); });
}

} // namespace art
