// The end of a play: two mirrors side by side with the score under them, or one mirror and three stars.
#include "art/popups/Trimmings.h"

namespace art {
namespace {

constexpr Caption kWellDone{"Well done!", "完成啦！"};
constexpr Caption kLovely{"Lovely!", "真漂亮！"};
constexpr Caption kYours{"Your look", "你的作品"};
constexpr Caption kHerWish{"Her wish", "她的心愿"};
constexpr Caption kMatch{"Match", "相似度"};
constexpr Caption kReward{"Reward", "奖励"};
constexpr Caption kLevel{"Lv", "等级"};
constexpr Caption kHome{"Home", "主页"};
constexpr Caption kNext{"Next", "下一位"};

constexpr int kMirrorWidth = 290;
constexpr int kMirrorHeight = 480;
// Centred in the picture, as 30 + 230 + 30 = 290. The frame takes 15 of the 30 pixels at each
// side, and the rest is room for the shift.
constexpr Box kMirrorOpening{30, 34, 230, 300};

// `x` is the middle of the card. It spans 645 to 777, and the pale field covers 44 to 87 percent
// of that, about 703 to 760, which leaves the upper part free.
void drawScoreCard(Canvas& c, double x, Color color) {
    const Box box = Box::around({x, 711}, 262, 132);
    card(c, box, color, 28);
    c.fill(rect(box.part(0.07, 0.44, 0.93, 0.87), 20), kWhite.alpha(0.7));
}

void drawBoard(Canvas& c) {
    const Box paper = panel(c, {0, 22, c.width(), c.height() - 22});
    // The rays and the confetti would run over the rounded corners of the paper without this clip.
    c.clip(rect(paper, 38), [&] {
        c.layer({.opacity = 0.55}, [&] { sunburst(c, {351, 130}, 520, kGold.lighter(0.3), 22); });
        c.layer({.opacity = 0.7}, [&] { confetti(c, {paper.x, paper.y, paper.w, 190}, 46, 3); });
    });
    // The bar ends at 641, 4 pixels above the score cards, so moving either means moving both.
    c.outlined(capsule({70, 579, 562, 62}), vertical({kLavender.lighter(0.5), kLavender}), kLilac.alpha(0.7), 2);
    drawScoreCard(c, 210, kIce);
    drawScoreCard(c, 488, kLemon.lighter(0.3));
    posy(c, {72, 900}, 38, 42);
    posy(c, {630, 900}, 38, -42);
}

void drawTitle(Canvas& c) {
    // One layer holds the stars and the crown, so they share a single glow. The stars are mirrored
    // about 320, the middle of the 640 pixels: 152 becomes 488 and 219 becomes 421.
    c.layer({.glow = 12, .glowColor = kLemon}, [&] {
        c.bothSides(320, [&] {
            c.at({152, 108}, 1, -28, [&] { star(c, {}, 30); });
            c.at({219, 86}, 1, -14, [&] { star(c, {}, 40); });
        });
        crown(c, {320, 70}, 68);
    });
    // The ribbon starts at 113 while the outer stars reach down to 138, so it must come later to
    // cover their feet.
    ribbon(c, {50, 113, 540, 132}, kWellDone);
    glitter(c, {70, 30, 500, 90}, 9, 13, 5);
}

void drawMirrorCover(Canvas& c, double shift, Color color) {
    const Box opening = kMirrorOpening.moved(shift, 0);
    mirrorFrame(c, opening, 15);
    // The ledge is 272 wide and begins 9 pixels from the left before the shift. With -5 it spans 4
    // to 276 and with 3 it spans 12 to 284; a shift beyond 9 would push it out of the picture.
    mirrorLedge(c, {opening.x - 21, opening.bottom() - 2, opening.w + 42, 24}, color);
    posy(c, opening.at(0, 1) + Vec{12, -2}, 23, 20);
    posy(c, opening.at(1, 1) + Vec{-12, -2}, 23, -20);
    // The plate keeps to the middle of the picture, while the frame, the ledge and the posies
    // follow the shift.
    const Box plate = Box::around({c.center().x, 399}, 220, 50);
    c.glossy(capsule(plate), color, {.shadow = 3, .shine = 0.4});
    c.dashed(capsule(plate.inset(4)), kWhite.alpha(0.6), 1.5, 5, 5);
}

/// The customers stand a little off the middle of their mirrors, by `shift`.
void addMirror(Studio& studio, int glassNumber, double shift, Color color) {
    // Glass and cover are separate pictures of equal size, so a customer can stand between them.
    // The cover's number is the glass's plus 2: 13 goes with 15 and 14 with 16. A further mirror
    // needs numbers that miss these.
    studio.picture(numbered("common/jiesuan_2_1_#.png", glassNumber), kMirrorWidth, kMirrorHeight,
                   [=](Canvas& c) { mirrorGlass(c, kMirrorOpening.moved(shift, 0), color.lighter(0.3)); });
    studio.picture(numbered("common/jiesuan_2_1_#.png", glassNumber + 2), kMirrorWidth, kMirrorHeight,
                   [=](Canvas& c) { drawMirrorCover(c, shift, color); });
}

void drawExperienceBar(Canvas& c) {
    const Path bar = capsule(c.box().inset(2));
    c.glossy(bar, kLeaf, {.outline = 1.5, .body = horizontal({kMint, kLeaf, kGold})});
    // The stripes are 12 wide and repeat every 28 pixels, which leaves 16 between them. They are
    // 120 tall with a slant of 60, far more than the bar's 34, and the bar trims them.
    c.pattern(bar, {28, 200}, [&] { c.fill("M0 -60 h12 l-60 120 h-12 z", kWhite.alpha(0.25)); });
}

void drawPerfectScore(Canvas& c) {
    // This is a plain text without a translation, so the picture is registered once for both
    // languages.
    c.layer({.glow = 8, .glowColor = kLemon}, [&] { lettering(c, "100%", c.box().inset(22, 9), kGoldLettering); });
    star(c, {24, 46}, 17);
    star(c, {c.width() - 24, 46}, 17);
    glitter(c, c.box().inset(30, 12), 4, 10, 2);
}

void addComparison(Studio& studio) {
    studio.picture("common/mf_bg_6.png", 702, 970, drawBoard);
    studio.localized("wc_t_13.png", 640, 380, drawTitle);
    addMirror(studio, 13, 3, kRose);
    addMirror(studio, 14, -5, kLilac);
    addWords(studio, "wc_t_15.png", 180, 40, kYours, letteringOn(kRose));
    addWords(studio, "wc_t_16.png", 180, 40, kHerWish, kLilacLettering);
    addWords(studio, "wc_t_17.png", 130, 40, kMatch, letteringOn(kSky));
    addWords(studio, "wc_t_18.png", 130, 40, kReward, letteringOn(kOrange));
    addSignedCaption(studio, "fanhuishouye_1.png", Sign::Home, kHome, kRose);
    addSignedCaption(studio, "wc_t_19.png", Sign::Next, kNext, kRose);

    studio.localized("jiesuan_2_1_8.png", 88, 88, [](Canvas& c) { badge(c, c.box(), kLevel, kViolet); });
    studio.picture("common/jiesuan_2_1_10.png", 368, 42, [](Canvas& c) { well(c, c.box(), kLilac.lighter(0.2)); });
    studio.picture("common/jiesuan_2_1_9.png", 360, 34, drawExperienceBar);
    studio.picture("common/jiesuan_2_1_2.png", 50, 50, [](Canvas& c) { coin(c, c.center(), 24); });

    // The percent sign comes first, so a digit's index here is one more than its value: 7 is at
    // index 8. The three sheets below share this order and their cell size and differ in colour.
    constexpr std::string_view kPercentDigits = "%0123456789";
    studio.digits("number/mf3_14_t_6.png", kPercentDigits, 46, 58, {.color = kGold, .edge = kGoldLettering.edge});
    studio.digits("number/mf3_14_t_7.png", kPercentDigits, 46, 58, {.color = kPink, .edge = kBerry.darker(0.2)});
    studio.digits("number/mf3_14_t_8.png", kPercentDigits, 46, 58, {.color = kIce, .edge = kBlue.darker(0.2)});
    studio.picture("number/mf3_14_t_5.png", 250, 88, drawPerfectScore);
    studio.digits("number/mf_td_4.png", kDigits, 34, 46, kAmountLettering);
}

void drawStarBoard(Canvas& c) {
    panel(c, {0, 0, c.width(), 930}, kLilac);
    // The card is centred on 325, in line with the mirror above it, while the field below is
    // centred on the board's 320.
    card(c, Box::around({325, 638}, 440, 134), kLavender, 36);
    well(c, Box::around({320, 737}, 360, 66), kLemon);
}

void drawStarSockets(Canvas& c) {
    // The shade is painted over the finished star and makes it look sunken, like an empty place.
    const auto socket = [&](Vec center, double radius) {
        const Path shape = starShape(center, radius);
        c.outlined(shape, vertical({kViolet, kLilac}), kWhite, 5);
        c.innerShade(shape, kPlum.alpha(0.5), 5, {1, 4});
    };
    c.layer({.shadow = 4}, [&] {
        c.bothSides(c.center().x, [&] { socket(c.center() + Vec{134, 23}, 52); });
        socket(c.center(), 70);
    });
}

void addStarRating(Studio& studio) {
    // The part completes the shared beginning of the file name. The localized pictures below spell
    // their names out, because this helper registers plain ones.
    const auto add = [&](const char* part, int width, int height, const Painter& painter) {
        studio.picture(std::string("ziyou/ziyoumoshi_jiesuan_") + part + ".png", width, height, painter);
    };
    // The glass and its sparkles are centred 5 to the right of the board's middle and 170 above it.
    static constexpr Box kOpening{25, 30, 430, 470};
    add("1", 640, 960, drawStarBoard);
    // This painter and the next two capture nothing and can still use kOpening because it is
    // static; an ordinary local would have to be captured.
    add("2_1", 480, 600, [](Canvas& c) { mirrorGlass(c, kOpening, kSky.lighter(0.2)); });
    add("2_2", 480, 600, [](Canvas& c) { c.clip(archShape(kOpening), [&] { confetti(c, kOpening, 36, 4); }); });
    add("2_3", 640, 960, [](Canvas& c) {
        // This picture has the size of the board, so the opening is moved to where the glass will
        // hang. Across, 25 + 85 + 215 = 325, which is 5 right of 320. Down, the glass picture's
        // middle hangs at 480 - 170 = 310 and its opening is centred 35 higher, at 275, just as 30
        // + 10 + 235 gives here.
        const Box opening = kOpening.moved(85, 10);
        mirrorFrame(c, opening, 20);
        mirrorLedge(c, {opening.x - 36, opening.bottom() - 6, opening.w + 72, 40}, kRose);
    });
    add("3_1", 620, 420, [](Canvas& c) {
        // The burst is centred on the lower edge of the clip, so its upper half remains, like a
        // rising sun.
        c.clip(rect({0, 0, c.width(), 290}), [&] { sunburst(c, {310, 290}, 290, kLemon, 22); });
    });
    studio.localized("ziyou/ziyoumoshi_jiesuan_3_2.png", 400, 290, [](Canvas& c) {
        lettering(c, kLovely, {0, 0, 390, 96}, kGoldLettering);
    });
    add("4_1", 240, 96, [](Canvas& c) { button(c, c.box(), kRose); });
    add("5_1", 560, 130, [](Canvas& c) { ribbon(c, {0, 0, c.width(), 96}, " "); });
    // The radii 76 and 58 are each 6 more than those in drawStarSockets, 70 and 52, so a star laid
    // centrally on its socket also covers the outline.
    add("5_2", 160, 160, [](Canvas& c) { star(c, c.center(), 76); });
    add("5_3", 124, 124, [](Canvas& c) { star(c, c.center(), 58); });
    add("5_4", 420, 190, drawStarSockets);
    addSignedCaption(studio, "ziyoumoshi_jiesuan_4_2.png", Sign::Home, kHome, kRose);
    addSignedCaption(studio, "ziyoumoshi_jiesuan_4_3.png", Sign::Next, kNext, kRose);
    addWords(studio, "ziyoumoshi_jiesuan_6_1.png", 130, 44, kReward, letteringOn(kOrange));
}

void addResults(Studio& studio) {
    addComparison(studio);
    addStarRating(studio);
}

const Assets kAssets(addResults);

} // namespace
} // namespace art
