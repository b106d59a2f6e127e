// The large look at a hairstyle, the needed level of a locked item, and the cover between two screens.
#include "art/adornments/Adornments.h"
#include "art/popups/Trimmings.h"
#include "art/salon/Room.h"
#include "art/salon/Tools.h"

namespace art {
namespace {

// The first text is English and the second Chinese, and whoever letters a Caption passes on the
// pair.
constexpr Caption kHerWish{"Her Wish", "她的心愿"};
constexpr Caption kHoldToHide{"Hold to hide", "按住隐藏"};
constexpr Caption kComesAtLevel{"Opens at level", "解锁所需等级"};
// The line break is part of both texts, so drawNeededLevel gets two lines in a box 68 pixels high.
constexpr Caption kTryItNow{"Watch a video\nto try it now!", "看一段视频\n马上试用！"};
constexpr Caption kOneMoment{"One moment...", "马上就好"};

constexpr int kFrameWidth = 600;
constexpr int kFrameHeight = 920;
// The hole, the frame, the ledge and the top of the table cloth are all derived from this box, so
// they move together. It is centred in the picture: 80 + 440 + 80 = 600. The posies have places of
// their own and must be moved by hand.
constexpr Box kOpening{80, 122, 440, 548};
// An accessory number as drawAccessory takes it, so it must follow if the accessories are
// renumbered.
constexpr int kTiara = 4;

/// The frilled cloth of the dressing table on which the mirror stands.
void drawTableCloth(Canvas& c, Box paper) {
    const Box cloth{paper.x, kOpening.bottom() + 10, paper.w, paper.bottom() - kOpening.bottom() - 10};
    c.fill(rect(cloth), vertical({kLilac.lighter(0.35), kLavender.lighter(0.3)}));
    for (int fold = 0; fold <= 12; ++fold) {
        // The creases fan out downwards: at the top they run from 0.04 to 0.96 of the width, at
        // the bottom from 0 to 1. Fold 6 starts and ends at 0.5 and hangs straight.
        const Path crease = line(cloth.at(0.04 + fold * 0.92 / 12, 0), cloth.at(fold / 12.0, 1));
        c.soft(taper(crease, 2, 7, 12), kViolet.alpha(0.22), 3);
        c.soft(taper(crease.moved(18, 0), 2, 7, 12), kWhite.alpha(0.5), 4);
    }
    // The scalloped edge runs from right to left, because it continues where the upper edge ended.
    // Run the other way, the outline would cross itself.
    const Path frill = line(cloth.at(0, 0), cloth.at(1, 0))
                           .join(scalloped(line(cloth.at(1, 0.22), cloth.at(0, 0.22)), 7, 0.28))
                           .close();
    c.shadow(frill, 4);
    c.outlined(frill, vertical({kBlush, kWhite}), kPink, 1.5);
    c.pattern(frill, {24, 13}, [&] { c.fill(circle({}, 2.2), kPink.alpha(0.7)); });
}

/// The whole board, with a hole through which the customer is seen.
void drawPreviewFrame(Canvas& c) {
    const Box paper = panel(c, {0, 24, kFrameWidth, kFrameHeight - 24}, kLilac);
    c.clip(rect(paper, 38), [&] {
        c.fill(rect(paper), kBlush.lighter(0.3));
        c.pattern(rect(paper), {40, 26}, [&] { c.fill(heartShape({}, 6), kWhite); });
        drawTableCloth(c, paper);
    });
    // The hole goes through the paper and the cloth together, so it has to come after both. The
    // frame, the ledge and the posies are painted afterwards, or it would cut into them as well.
    c.erase(archShape(kOpening));
    mirrorFrame(c, kOpening, 20);
    // The ledge reaches from 666 to 696 and so covers both the lower edge of the hole at 670 and
    // the start of the cloth at 680.
    mirrorLedge(c, {kOpening.x - 34, kOpening.bottom() - 4, kOpening.w + 68, 30}, kRose);
    posy(c, {122, 196}, 40, -48);
    posy(c, {kFrameWidth - 122, 196}, 40, 48);
}

void drawHideCaption(Canvas& c) {
    c.layer({.outline = 2.5}, [&] { fitInto(c, {4, 8, 68, 48}, [](Canvas& icon) { drawAccessory(icon, kTiara); }); });
    // The stroke comes after the outlined layer, so it crosses the accessory out instead of
    // sharing its outline.
    c.rod("M16 56 L60 8", kCherry, 6, 1.5);
    lettering(c, kHoldToHide, {82, 6, 208, 50}, letteringOn(kSky));
}

/// The level's number follows the first line, and the dividing line runs under it.
void drawNeededLevel(Canvas& c) {
    // Right alignment ends the words at 76 + 210 = 286 in either language, which leaves 114 of the
    // 400 pixels for the number.
    lettering(c, kComesAtLevel, {76, 42, 210, 46}, {.align = Align::Right});
    label(c, kTryItNow, {96, 118, 256, 68});
}

void drawDivider(Canvas& c) {
    // In a picture 290 wide the line runs from 4 to 129 and its mirror image from 161 to 286,
    // which leaves a gap of 32 for the heart.
    c.bothSides(c.center().x, [&] { c.dashed(line({4, 10}, {c.center().x - 16, 10}), kPink, 5, 0, 12); });
    heart(c, c.center(), 9);
}

void drawLoadingBackdrop(Canvas& c) {
    c.paint(linear({0, 0}, {0, c.height()}, {kPink.lighter(0.3), kBlush, kLavender}));
    c.layer({.opacity = 0.55}, [&] { sunburst(c, c.center(), 900, kWhite, 20); });
    c.pattern(rect(c.box()), {160, 100}, [&] { c.fill(heartShape({}, 14), kWhite.alpha(0.4)); });
    // The fixed seed strews the same bubbles at each drawing. The place is taken in a statement of
    // its own, before the size, so the order of the random numbers is settled.
    Random random(8);
    for (int i = 0; i < 34; ++i) {
        const Vec place = random.in(c.box());
        bubble(c, place, random.between(14, 52));
    }
    glitter(c, c.box(), 40, 16, 12);
}

/// It hangs 90 pixels below the middle of the screen, so it is drawn high in its picture.
void drawLoadingEmblem(Canvas& c) {
    // The picture's own middle is at 360, so the emblem sits 130 above it, which more than makes
    // up for the 90.
    const Vec middle{280, 230};
    c.glossy(starShape(middle, 212, 20, 0.93, 0.05), kRose, {.shadow = 6, .shine = 0.2});
    c.outlined(circle(middle, 178), outward({kWhite, kCream, kLemon.lighter(0.3)}), kGold, 6);
    // The three tools share one layer, so the outline and the shadow go round the group. The
    // scissors come last and lie on top.
    c.layer({.outline = 4, .shadow = 4}, [&] {
        c.at(middle + Vec{-92, 6}, 0.95, -18, [&] { tools::shampoo(c); });
        c.at(middle + Vec{92, 12}, 0.95, 16, [&] { tools::dyeBrush(c); });
        c.at(middle + Vec{0, -8}, 1.3, [&] { tools::scissors(c, 16); });
    });
    glitter(c, Box::around(middle, 300, 300), 8, 16, 3, kGold);
    ribbon(c, {20, 362, 520, 128}, kOneMoment, kViolet);
}

// Pictures that letter a Caption are registered with `localized`, the others with `picture`. The
// painters lay themselves out by the size given here, so a changed size also moves what is placed
// by `c.box()` or `c.center()`.
void addNotices(Studio& studio) {
    studio.picture("gamescene/cz_bg_3.png", 660, 950, [](Canvas& c) { panel(c, c.box(), kLilac); });
    studio.picture("gamescene/yiwang_1_7.png", kFrameWidth, kFrameHeight, drawPreviewFrame);
    // The album of hairstyles hangs the glass 15 pixels higher than the preview does.
    studio.picture("gamescene/yiwang_1_3.png", 480, 720, [](Canvas& c) {
        mirrorGlass(c, {14, 14, 452, 586}, kSky.lighter(0.25));
    });
    studio.localized("yiwang_1_2.png", 440, 116, [](Canvas& c) { ribbon(c, c.box(), kHerWish); });
    studio.picture("common/yiwang_1_4.png", 370, 104, [](Canvas& c) { button(c, c.box(), kSky); });
    studio.localized("yiwang_1_5.png", 292, 72, drawHideCaption);

    studio.localized("rw_t_36.png", 400, 200, drawNeededLevel);
    studio.picture("xiantiao.png", 290, 20, drawDivider);
    studio.digits("number/mf_td_8.png", kDigits, 44, 66, kAmountLettering);

    studio.picture("l_bg_1.jpg", kRoomWidth, kRoomHeight, drawLoadingBackdrop);
    studio.localized("l_pic_1.png", 560, 720, drawLoadingEmblem);
}

// Nothing else refers to addNotices: this object hands it over when the program's static objects
// are built.
const Assets kAssets(addNotices);

} // namespace
} // namespace art
