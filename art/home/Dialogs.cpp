// The home menu's own dialogs: settings, rating, the update gift and the gift calendar.
#include "art/shop/Boards.h"
#include "art/shop/Treasure.h"
#include "art/wardrobe/Wardrobe.h"

namespace art {
namespace {

// Sets how many day labels are made and which one is orange. The calendar's Chinese title also
// says seven days, so a new count needs new words.
constexpr int kGiftDays = 7;
// The rays on the gold cell and the ring around a cell use fixed numbers that fit 148, so they
// must change with it.
constexpr int kCellSize = 148;

// The head's middle is the origin. A pair repeats the note 32 to the right and 6 higher, and the
// slanted beam joins the tops of both stems; a single note gets a flag instead.
void drawNote(Canvas& c, Vec head, Color color, bool pair) {
    c.at(head, 1, -6, [&] {
        const Path single = ellipse({}, 13, 10).rotated(-20) + rect({7, -46, 6, 44}, 2);
        c.glossy(pair ? single + single.moved(32, -6) + polygon({{7, -50}, {45, -57}, {45, -44}, {7, -37}}, 2)
                      : single + Path("M9 -48 C14 -38 32 -36 26 -16 C24 -28 16 -30 9 -32 z"),
                 color, {.outline = 2});
    });
}

/// The switches' tray in the middle of the canvas, and a tune to fill the paper below it.
void drawSettingsTray(Canvas& c) {
    card(c, Box::around(c.center(), 520, 200), kBlush, 34);
    // Runs down the canvas's middle, x 260, inside the card, which covers y 170 to 370.
    c.dashed(line({260, 195}, {260, 340}), kRose.alpha(0.5), 3, 0, 9);
    // Five staff lines, 12 apart. The clear colours at both ends make them fade out towards the
    // paper's edges.
    for (int i = 0; i < 5; ++i)
        c.stroke(Path("M14 440 C110 380 190 480 280 436 S430 390 506 430").moved(0, 12 * i),
                 horizontal({kLilac.alpha(0), kLilac, kLilac, kLilac, kLilac.alpha(0)}), 2);
    drawNote(c, {70, 458}, kRose, false);
    heart(c, {138, 440}, 19);
    drawNote(c, {196, 482}, kSky, true);
    star(c, {296, 446}, 23);
    drawNote(c, {356, 458}, kViolet, true);
    drawNote(c, {450, 452}, kOrange, false);
}

void addSwitch(Studio& studio, const std::string& name, Color color) {
    studio.picture(name, 184, 76, [color](Canvas& c) { well(c, c.box().inset(0, 5), color); });
}

void addSettings(Studio& studio) {
    addTitle(studio, "tankuang_shezhi_1_1.png", {"Settings", "设置"}, kViolet);
    studio.picture("set/tankuang_shezhi_2_6.png", 520, 540, drawSettingsTray);
    addMessage(studio, "tankuang_shezhi_1_5.png", {"Sounds", "音效"}, 190, 42);
    addMessage(studio, "tankuang_shezhi_1_6.png", {"Music", "音乐"}, 190, 42);
    // Both states have the same size and differ only in colour, so one can replace the other in
    // place.
    addSwitch(studio, "set/tankuang_shezhi_2_4.png", kLeaf);
    addSwitch(studio, "set/tankuang_shezhi_2_1.png", kSilver);
    // A knob covers the word that does not apply; it is placed 5 below its switch.
    studio.picture("set/tankuang_shezhi_2_3.png", 96, 104, [](Canvas& c) {
        roundButton(c, {0, 1, 96, 96}, kSky, Sign::Speaker);
    });
    studio.picture("set/tankuang_shezhi_2_5.png", 96, 104, [](Canvas& c) {
        roundButton(c, {0, 1, 96, 96}, kRose, Sign::Music);
    });
    // OFF takes x 2 to 64 and ON, below, x 16 to 76 of equally large canvases, so each word leans
    // to its own end of the switch.
    studio.localized("tankuang_shezhi_2_2.png", 80, 40, [](Canvas& c) {
        lettering(c, {"OFF", "关"}, {2, 3, 62, 34}, {.edge = kSilver.darker(0.5)});
    });
    studio.localized("tankuang_shezhi_2_2_1.png", 80, 40, [](Canvas& c) {
        lettering(c, {"ON", "开"}, {16, 3, 60, 34}, letteringOn(kLeaf));
    });
    studio.localized("set/tankuang_shezhi_1_3.png", 200, 88, [](Canvas& c) {
        button(c, c.box(), kLeaf, Sign::Star, {"Rate", "评分"});
    });
    studio.localized("set/tankuang_shezhi_1_2.png", 200, 88, [](Canvas& c) {
        button(c, c.box(), kTeal, {"Feedback", "意见反馈"});
    });
}

void addRating(Studio& studio) {
    addBoard(studio, "pinfentan.png", {600, 470, 188, 222, kRose});
    addTitle(studio, "tankuang_pinfen_7.png", {"Do you like it?", "玩得开心吗？"}, kViolet);
    studio.picture("pingfen/tankuang_pinfen_2.png", 480, 130, [](Canvas& c) { well(c, c.box(), kBlush); });
    studio.picture("pf_pic_1.png", 84, 84, [](Canvas& c) { star(c, c.center(), 40); });
    // One smaller than the full star on an equal canvas, so the full star hides it when laid on
    // top.
    studio.picture("pf_pic_2.png", 84, 84, [](Canvas& c) { star(c, c.center(), 39, kPearl); });
    // The inner call paints the button first and returns the face on which the tick is then
    // centred.
    studio.picture("duihaoanniu.png", 230, 96,
                   [](Canvas& c) { sign(c, Sign::Tick, button(c, c.box(), kLeaf), kLeaf); });
}

void addUpdateGift(Studio& studio) {
    constexpr Board kBoard{600, 720, 294, 358, kRose};
    studio.localized("gxbj.png", kBoard.width, kBoard.height, [=](Canvas& c) {
        const Box paper = drawBoard(c, kBoard);
        // The rays reach 310 from x 300, wider than the whole board, so they are clipped to the
        // paper that drawBoard returns.
        c.clip(rect(paper, 40), [&] { sunburst(c, {300, 370}, 310, kGold, 16); });
        label(c, {"Thank you for playing!", "感谢你的陪伴！"}, {80, 152, 440, 38});
        treasureChest(c, {300, 362}, 146, ChestLid::Open, ChestLoad::Coins);
        giftBox(c, {124, 438}, 62, kSky, kRose);
        giftBox(c, {478, 446}, 54, kLilac, kGold);
        glitter(c, {50, 200, 500, 220}, 14, 18, 9);
        lettering(c, "+1000", {150, 470, 300, 92}, kGoldLettering);
    });
    studio.localized("gxjl.png", 470, 118, [](Canvas& c) {
        ribbon(c, {16, 0, 454, 118}, {"Update Gift", "更新奖励"}, kViolet);
    });
    // The face has no words; they are a picture of their own, so only that one is made for each
    // language.
    studio.picture("gxbt.png", 280, 100, [](Canvas& c) { button(c, c.box(), kLeaf); });
    studio.localized("gxjb.png", 220, 66, [](Canvas& c) {
        coin(c, {32, 29}, 26);
        lettering(c, {"Claim", "领取"}, {64, 3, 148, 52}, letteringOn(kLeaf));
    });
}

// The board is centred 30 left of its canvas; the seven cells take its left half.
void drawCalendarBoard(Canvas& c) {
    const Box paper = panel(c, {18, 122, 634, 784}, kRose);
    label(c, {"A piece of the outfit every day!", "每天登录，集齐新人套装！"}, {90, 210, 500, 32});
    const Vec middle{494, 560};
    // The rays' middle lies in the right half, away from the cells, and the clip stops them at the
    // paper's edge, since they would reach x 754 on a canvas 740 wide. The outfit comes after them
    // and so stands in front.
    c.clip(rect(paper, 40), [&] { sunburst(c, middle, 260, kGold, 16); });
    c.at({490, 570}, 0.57, [&] { drawOutfit(c, {Theme::Fairy}); });
    giftBox(c, {330, 812}, 44, kRose, kLemon);
    glitter(c, {380, 260, 230, 420}, 14, 18, 5);
}

void addCalendar(Studio& studio) {
    studio.localized("qiandao/bjkuang.png", 740, 950, drawCalendarBoard);
    addTitle(studio, "dlbt.png", {"Daily Gifts", "七日好礼"}, kViolet);
    studio.picture("qiandao/dqxs.png", kCellSize, kCellSize, [](Canvas& c) { card(c, c.box(), kLavender); });
    studio.picture("qiandao/dqklq02.png", kCellSize, kCellSize, [](Canvas& c) {
        card(c, c.box(), kGold);
        c.clip(rect(c.box().inset(14, 16), 16), [&] { sunburst(c, {74, 82}, 100, kWhite, 10); });
    });
    studio.picture("qiandao/qqg01.png", 200, 200, [](Canvas& c) {
        // An inset of 26 on a canvas of 200 leaves 148, exactly one cell, so the ring follows a
        // cell's edge and the glow has 26 around it to spread.
        c.layer({.glow = 8, .glowColor = kGold}, [&] { c.stroke(rect(c.box().inset(26), 34), kWhite, 9); });
    });
    studio.picture("qiandao/yqdao.png", 84, 84, [](Canvas& c) {
        c.layer({.shadow = 2}, [&] { tick(c, {36, 34}, 31); });
    });
    for (int day = 1; day <= kGiftDays; ++day) {
        // The day is captured by value, since the loop variable moves on.
        studio.localized(numbered("tian#.png", day), 108, 36, [day](Canvas& c) {
            const Color color = day == kGiftDays ? kOrange : kRose;
            c.glossy(capsule(c.box().inset(3)), color, {.outline = 1.5});
            // Both texts are kept in named strings so that they live until lettering is done. For
            // day 3 the English one reads "Day 3".
            const std::string english = numbered("Day #", day);
            const std::string chinese = numbered("第#天", day);
            lettering(c, {english, chinese}, c.box().inset(14, 4), letteringOn(color));
        });
    }
}

void addDialogs(Studio& studio) {
    addSettings(studio);
    addRating(studio);
    addUpdateGift(studio);
    addCalendar(studio);
}

const Assets kAssets(addDialogs);

} // namespace
} // namespace art
