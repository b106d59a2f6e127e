// What stands in front of the salon: the tool tray, the target's frame, and the play's buttons and notices.
#include "art/shop/Boards.h"

namespace art {
namespace {

constexpr Caption kTarget{"Goal", "目标"};
constexpr Caption kDone{"Done!", "完成！"};
constexpr Caption kDressUp{"Dress up", "去换装"};
constexpr Caption kOkay{"OK", "好的"};
constexpr Caption kBraidFirst{"Make a\nbraid first!", "请先编\n一条辫子！"};
constexpr Caption kDoubleReward{"Double your reward!", "奖励翻倍！"};
constexpr Caption kWatch{"Watch", "观看"};
constexpr Caption kMyHairstyles{"My Hairstyles", "我的发型"};
constexpr Caption kDelete{"Delete", "删除"};
constexpr Caption kSaved{"Hairstyle saved!", "发型已保存！"};
constexpr Caption kAlbumFull{"Your album is full!", "发型册已满！"};
// The badges are numbered from 1 up to this, one picture for each.
constexpr int kHairstyleSlots = 6;

/// The paging buttons peep over its top corners, and its lowest 70 pixels show only on tall screens.
void drawTray(Canvas& c) {
    // The body reaches y = 338 in a picture 280 high. Its lower corners fall outside, so the tray
    // seems to run on past the bottom edge.
    const Path body = rect({6, 58, 678, 280}, 50);
    c.soft(body, kPlum.alpha(0.3), 4);
    // The lace goes under the body, so that only its scallops show above the upper edge.
    c.outlined(scalloped("M12 110 Q12 60 62 60 H628 Q678 60 678 110", 30, 0.55).close(), kWhite, kPink, 1.5);
    c.glossy(body, kRose, {.shine = 0, .depth = 6, .body = vertical({kPink, kRose, kRose.darker(0.08)})});
    const Path cushion = rect({22, 73, 646, 146}, 36);
    c.outlined(cushion, vertical({kBlush.lighter(0.5), kBlush}), kGold, 3.5);
    c.pattern(cushion, {64, 24}, [&] {
        c.stroke("M0 0 L32 24 M0 0 L-32 24", kPink.alpha(0.45), 1.6);
        c.fill(circle({}, 3.2), kWhite);
    });
    c.innerShade(cushion, kBerry.alpha(0.4), 6, {1, 4});
    // Two plates 285 wide, from 40 to 325 and from 365 to 650, lie evenly about the tray's middle
    // at 345. Each heart sits near the middle of its plate, at x + 142.
    for (const int x : {40, 365}) {
        c.outlined(rect({x, 234, 285, 60}, 14), kPink, kRose.darker(0.2), 1.5);
        heart(c, {x + 142, 256}, 13, kGold);
    }
}

// The opening lies 10 inside the outline at the sides and the top, and 16 at the foot, where the
// frame is heavier. The backing and the frame both use these shapes and so fit each other.
Path targetWindow() {
    return Path("M100 16 C150 16 184 44 184 92 V224 Q184 242 166 242 H100").symmetric(100);
}

Path targetOutline() {
    return Path("M100 6 C156 6 194 38 194 92 V232 Q194 258 168 258 H100").symmetric(100);
}

// Goes behind the wished-for hairstyle, with the frame over it. The rays are clipped to the
// opening so that they do not run under the border.
void drawTargetBacking(Canvas& c) {
    c.shadow(targetOutline(), 3.5, 0.5);
    c.fill(targetOutline(), vertical({kIce, kWhite, kLavender}));
    c.clip(targetWindow(), [&] { sunburst(c, {100, 120}, 190, kWhite, 12); });
}

void drawTargetFrame(Canvas& c) {
    // The shading falls just inside the opening, as if the frame stood out in front.
    c.innerShade(targetWindow(), kViolet.alpha(0.35), 4, {1, 3});
    // The reversed window is cut out of the outline, so that the picture behind stays visible
    // through the gold.
    c.glossy(targetOutline() + targetWindow().reversed(), kGold, {.outline = 2, .shine = 0, .depth = 3});
    // Runs along the middle of the band: on the left the band spans 6 to 16, and the line is at
    // 11.
    c.dashed("M11 230 V92 C11 41 47 11 100 11 C153 11 189 41 189 92 V230", kWhite.alpha(0.9), 4, 0, 12);
    // No bows or flowers near her hair: a child would take them for part of the wish.
    c.bothSides(100, [&] { star(c, {22, 244}, 18, kLemon); });
}

/// Drawn to the right of its picture's middle, clear of the reward that it doubles.
void drawDoubleRewardButton(Canvas& c) {
    c.layer({.outline = 3, .shadow = 3}, [&] {
        badge(c, {28, 10, 104, 104}, "×2", kOrange);
        videoSign(c, {80, 110}, 23);
    });
}

void drawDoubleRewardOffer(Canvas& c) {
    lettering(c, kDoubleReward, {0, 0, 440, 54});
    // The coin, the star and the sign stand close together, and together in the middle.
    Lettering times = kGoldLettering;
    // Aligned left so that the text can be measured once and then moved by a plain shift. The same
    // style must serve for measuring and drawing, or the row goes off centre.
    times.align = Align::Left;
    const Box room{0, 60, 110, 86};
    const Box sign = letteringBounds(c, "×2", room, times);
    // The width from the coin's left edge to the star's right: the coin spans 0 to 76 and the star
    // 72 to 154, overlapping by 4. It has to follow any change to their places or sizes.
    constexpr double kIcons = 154;
    constexpr double kGap = 14;
    // Centres the icons, the gap and the text as one row. If the text were 72 wide, left would be
    // (440 - 154 - 14 - 72) / 2 = 100; the text would start at 268 and end at 340, with 100 free
    // on either side.
    const double left = (c.width() - kIcons - kGap - sign.w) / 2;
    coin(c, {left + 38, 102}, 38);
    star(c, {left + 113, 100}, 41);
    // The measured text need not begin at x = 0 of its room, so its own offset is taken off again.
    lettering(c, "×2", room.moved(left + kIcons + kGap - sign.x, 0), times);
}

/// Stretches over the top of the window; the play keeps it hidden and only measures it.
void drawValance(Canvas& c) {
    // Runs along the top to the right and back along the scalloped hem to the left, so that
    // closing it gives one outline.
    const Path cloth = Path("M0 0 H720").join(scalloped("M720 190 H0", 12, 0.45)).close();
    c.glossy(cloth, kPink, {.shine = 0});
    // Each tile of 120 is half white, which makes stripes 60 wide. Twelve scallops over 720 are 60
    // wide as well, one to a stripe.
    c.pattern(cloth, {120, 500}, [&] { c.fill(rect({0, -250, 60, 500}), kWhite.alpha(0.7)); });
}

// The caption gets the whole picture as its box, so the size given here also limits the lettering.
void addWords(Studio& studio, const char* name, int width, int height, Caption caption, const Lettering& style = {}) {
    studio.localized(name, width, height, [=](Canvas& c) { lettering(c, caption, c.box(), style); });
}

void addHairstyleAlbum(Studio& studio) {
    studio.localized("tankuang_faxingliebiao_1.png", 460, 116, [](Canvas& c) { ribbon(c, c.box(), kMyHairstyles); });
    addButtonCaption(studio, "tankuang_faxingliebiao_3_1.png", Sign::Bin, kDelete);
    addWords(studio, "tishi_yuyan.png", 380, 56, kSaved);
    addWords(studio, "tishi_yiman_1_1.png", 380, 56, kAlbumFull);
    studio.picture("fx/tankuang_faxingliebiao_6.png", 76, 76,
                   [](Canvas& c) { roundButton(c, c.box(), kOrange, Sign::Left); });
    studio.picture("fx/tankuang_faxingliebiao_7_1.png", 22, 22, [](Canvas& c) { pearl(c, c.center(), 10.5, kRose); });
    studio.picture("fx/tankuang_faxingliebiao_7_2.png", 22, 22, [](Canvas& c) { pearl(c, c.center(), 8); });
    // Starts at 1 because the number is both part of the file name and the text on the badge.
    for (int count = 1; count <= kHairstyleSlots; ++count)
        studio.picture(numbered("ziyoujiemian_1_6_#.png", count), 44, 44,
                       [=](Canvas& c) { badge(c, c.box(), std::to_string(count)); });
}

void addNotices(Studio& studio) {
    studio.picture("guanggatan.png", 570, 380, [](Canvas& c) { panel(c, c.box(), kLilac); });
    addWords(studio, "userbianzi.png", 280, 130, kBraidFirst, letteringOn(kViolet));
    studio.localized("spqueding.png", 240, 96, [](Canvas& c) { button(c, c.box(), kLeaf, Sign::Tick, kOkay); });
    studio.picture("jianglifb.png", 140, 140, drawDoubleRewardButton);
    studio.localized("jiangliwenzi.png", 440, 146, drawDoubleRewardOffer);
    studio.localized("spanzi.png", 220, 70, [](Canvas& c) {
        // The sign and the word are placed by hand in a picture 220 wide; the word's box starts at
        // 70, clear of the sign, and ends at 214.
        videoSign(c, {34, 31}, 28);
        lettering(c, kWatch, {70, 5, 144, 52}, letteringOn(kOrange));
    });
}

void addFurniture(Studio& studio) {
    studio.picture("mf_pic_5.png", 690, 280, drawTray);
    studio.picture("common/mf_bg_2.png", 720, 220, drawValance);
    // The backing and the frame must keep the same size, since their shapes are given in the same
    // coordinates and are laid over each other.
    studio.picture("gamescene/cz_bg_5.png", 200, 268, drawTargetBacking);
    studio.picture("gamescene/yiwang_1_8.png", 200, 268, drawTargetFrame);
    // Shown at 0.4 over her chest; drawn low in its picture, it lands on the frame's foot.
    studio.localized("yx_t_32.png", 280, 250, [](Canvas& c) { button(c, {0, 140, 280, 110}, kRose, kTarget); });

    // This button has no words, so it is a plain picture; the word and its tick are a localized
    // picture of their own.
    studio.picture("gamescene/wb_bt_1.png", 350, 126, [](Canvas& c) { button(c, c.box(), kLeaf); });
    studio.localized("wb_t_2.png", 270, 104, [](Canvas& c) {
        sign(c, Sign::Tick, {0, 6, 72, 72}, kLeaf);
        lettering(c, kDone, {78, 2, 192, 78}, letteringOn(kLeaf));
    });
    studio.localized("sy/baocunfaxin_1_1.png", 400, 126,
                     [](Canvas& c) { button(c, c.box(), kLeaf, Sign::Hanger, kDressUp); });

    studio.picture("icon/mf_lock.png", 72, 72, [](Canvas& c) {
        // The layer puts one outline and one shadow round the whole padlock, not round each of its
        // parts.
        c.layer({.outline = 3, .shadow = 3}, [&] { padlock(c, {35, 33}, 28); });
    });
    studio.picture("icon/mf_pic_7.png", 62, 62, [](Canvas& c) { roundButton(c, c.box(), kLeaf, Sign::Tick); });
    studio.picture("icon/mf3_14_5.png", 96, 96, [](Canvas& c) { sunburst(c, c.center(), 48, kGold, 10); });
    addNotices(studio);
    addHairstyleAlbum(studio);
}

const Assets kAssets(addFurniture);

} // namespace
} // namespace art
