// The bars, boards, buttons and words around the games.
#include "art/minigames/Critters.h"
#include "art/minigames/Fairground.h"
#include "art/shop/Boards.h"
#include "art/shop/Treasure.h"

namespace art {
namespace {

// One game's texts. The numbers complete the file name minigame/x_t_#.png: cardTitle and title
// show the same ribbon in two sizes, and tip holds the instructions.
struct Words {
    int cardTitle;
    int title;
    int tip;
    Caption name;
    Caption howToPlay;
    Color color;
};

// The numbers share their file names with buttons 3, 5 and 20 and the captions 26 in addWords, so
// a new game needs numbers that none of them uses.
constexpr Words kWords[] = {
    {12,
     16,
     18,
     {"Odd One Out", "找不同"},
     {"Tap the picture that\nis not like the others!", "哪一张和别的不一样？\n快把它点出来！"},
     kRose},
    {14,
     22,
     24,
     {"Memory", "记忆翻牌"},
     {"Turn over two cards\nand find every pair!", "每次翻开两张牌，\n把相同的牌都配成对！"},
     kTeal},
    {31,
     33,
     34,
     {"Snack Sort", "美食分类"},
     {"Swipe the bottom snack\ninto its own box!", "左右滑动，把最下面的\n美食送进它的盒子！"},
     kOrange},
    {32,
     35,
     36,
     {"Fly, Birdie!", "小鸟飞飞"},
     {"Tap to fly! Catch the smiles\nand dodge the frowns!", "点击屏幕飞起来！\n收集笑脸，躲开坏蛋！"},
     kBlue},
};

void drawTopBar(Canvas& c) {
    // The awning runs past both sides of the 960 pixel picture, from -85 to 995, so its ends stay
    // out of sight.
    fair::awning(c, {-85, -4, 1080, 208}, 18, kRose);
    const Box counter{212, 125, 290, 70};
    c.shadow(capsule(counter), 3);
    well(c, counter, kViolet.darker(0.2));
}

/// The left half; the game mirrors it for the right.
void drawBottomBar(Canvas& c) {
    // Reaches 40 pixels past either side of the 480 pixel picture, so no end of the board shows at
    // the seam.
    const Path board = rect({-40, 0, 560, 260});
    c.fill(board, vertical({kLilac, kViolet}));
    c.pattern(board, {60, 30}, [&] { c.fill(sparkleShape({}, 8), kWhite.alpha(0.2)); });
    c.shadow(rect({-40, 0, 560, 22}), 4, 0.5);
    c.fill(rect({-40, 0, 560, 22}), vertical({kGold.darker(0.2), kLemon, kGold, kGold, kGold.darker(0.25)}));
    // Pearls start 20 pixels in and stop 20 short, at 460, so the 40 pixel spacing carries on
    // across the seam to the mirrored half.
    for (int x = 20; x < c.width(); x += 40)
        pearl(c, {x, 11}, 6.5);
}

void drawAlarmClock(Canvas& c) {
    c.at({95, 110}, [&] {
        // The feet, bells and handle come before the body, which covers their inner ends.
        c.layer({.outline = 2.5, .shadow = 3}, [&] {
            c.bothSides(0, [&] {
                c.rod("M36 50 L50 68", kGold, 10);
                c.glossy(Path("M-29 -70 C-29 -106 29 -106 29 -70 z").rotated(36), kGold);
            });
            c.rod("M0 -66 V-82 M-9 -83 H9", kGold, 7);
            c.glossy(circle({}, 69), kRose);
        });
        well(c, Box::around({}, 114, 114), kCream);
        // Twelve dots, 30 degrees apart; those at 0, 3, 6 and 9 are larger.
        for (int hour = 0; hour < 12; ++hour)
            c.fill(circle(polar(48, hour * 30), hour % 3 == 0 ? 3 : 2), kPink);
    });
}

// Laid out for a radius of 50 and scaled from there: the 84 on the score board makes it 1.68 times
// as large.
void drawTrophy(Canvas& c, Vec center, double radius) {
    c.at(center, radius / 50, [&] {
        c.rod(Path("M28 -32 C56 -38 52 0 20 4").paired(), kGold, 6);
        c.glossy(Path("M0 -44 H32 C34 -6 22 12 7 17 V32 H0").symmetric(), kGold, {.body = cylinder(kGold)});
        c.glossy(rect({-25, 31, 50, 16}, 5), kViolet);
        c.fill(starShape({0, -18}, 16), kWhite);
    });
}

void drawCard(Canvas& c) {
    panel(c, {0, 22, c.width(), c.height() - 22}, kLilac);
}

/// The game counts its rows from the bottom: 375, 285 and 195.
double scoreRowY(const Canvas& c, int row) {
    // For a height of 720, rows 0 to 2 lie at 345, 435 and 525 from the top.
    return c.height() - 375 + 90 * row;
}

void drawScoreBoard(Canvas& c) {
    sunburst(c, {265, 200}, 200);
    // The animals come before the panel, whose top at 204 covers their chins so that they peep
    // over it. The trophy's foot ends at 124 + 47 * 1.68, about 203, so it stands on that edge.
    c.at({112, 170}, 0.82, -14, [&] { critters::bunny(c); });
    c.at({420, 168}, 0.82, 14, [&] { critters::kitten(c); });
    c.layer({.outline = 3, .shadow = 4}, [&] { drawTrophy(c, {265, 124}, 84); });
    panel(c, {0, 204, c.width(), 462}, kLilac);
    for (int row = 0; row < 3; ++row)
        well(c, Box::around({265, scoreRowY(c, row)}, 416, 78), row == 2 ? kLemon : kBlush);
}

void drawScoreCaptions(Canvas& c) {
    star(c, {40, 40}, 30);
    drawTrophy(c, {40, 130}, 29);
    coin(c, {40, 220}, 28);
    // Icons and captions both step down by 90, the same distance as the rows of the score board.
    int y = 22;
    for (const Caption caption : {Caption{"Score", "得分"}, Caption{"Best", "最高分"}, Caption{"Coins", "金币"}}) {
        label(c, caption, {84, y, 140, 40}, kPlum, Align::Left);
        y += 90;
    }
}

void drawCount(Canvas& c, int count) {
    constexpr std::array kColors{kLeaf, kRose, kOrange, kSky};
    // Holds colours for counts 0 to 3; at() throws for any other.
    const Color color = kColors.at(count);
    sunburst(c, c.center(), 280);
    c.layer({.outline = 8, .shadow = 8}, [&] { c.glossy(starShape(c.center(), 200, 12, 0.84, 0.1), color); });
    c.dashed(circle(c.center(), 150), kWhite, 9, 0, 26.2);
    const std::string digit = std::to_string(count);
    lettering(c, count == 0 ? Caption("GO!") : Caption(digit), Box::around(c.center(), 270, 260), letteringOn(color));
}

void addButtonWords(Studio& studio, int number, Sign symbol, Caption caption) {
    studio.localized(numbered("minigame/x_t_#.png", number), 184, 64, [=](Canvas& c) {
        // The sign ends at 50 and the box for the words starts at 52, so the two do not overlap.
        sign(c, symbol, {4, 5, 46, 46}, kLeaf);
        lettering(c, caption, {52, 2, 128, 52}, letteringOn(kLeaf));
    });
}

/// The game tints it with any colour at all. It is a bubble, so that the sky shines through even the darkest.
void drawBall(Canvas& c) {
    const Path ball = circle(c.center(), 52);
    c.fill(ball, outward({kWhite.alpha(0.5), kWhite.alpha(0.58), kWhite.alpha(0.8)}));
    // Cuts the highlights right out of the bubble, so the game's tint has nothing there to colour.
    c.erase(ellipse({}, 15, 7).rotated(-38).moved(34, 27) + circle({18, 48}, 3.5));
    c.stroke(ball, grey(215), 4);
    critters::face(c, c.center(), 0.7);
}

void addWords(Studio& studio) {
    for (const Words& words : kWords) {
        // The ribbon takes the box of whatever canvas it is given, so one painter serves both
        // sizes. It keeps its own copy of the words.
        const Painter title = [=](Canvas& c) { ribbon(c, c.box(), words.name, words.color); };
        studio.localized(numbered("minigame/x_t_#.png", words.cardTitle), 344, 100, title);
        studio.localized(numbered("minigame/x_t_#.png", words.title), 356, 104, title);
        addMessage(studio, numbered("minigame/x_t_#.png", words.tip), words.howToPlay, 410, 82);
    }
    addButtonWords(studio, 3, Sign::Replay, {"Restart", "重玩"});
    addButtonWords(studio, 5, Sign::Back, {"Back", "返回"});
    addButtonWords(studio, 20, Sign::Play, {"Play", "开始"});
    studio.localized("minigame/x_t_26.png", 270, 260, drawScoreCaptions);

    constexpr const char* kDigits = "0123456789";
    studio.digits("minigame/common/x_t_1.png", kDigits, 27, 50, {.edge = kPlum});
    studio.digits("minigame/common/x_t_6.png", kDigits, 36, 62,
                  {.color = kRose, .edge = kBerry.darker(0.3), .edgeWidth = 0.06});
    studio.digits("minigame/common/x_t_27.png", kDigits, 38, 58, {.color = kGold, .edge = kGoldLettering.edge});
}

void addCoinPrompt(Studio& studio) {
    addTitle(studio, "tankuang_jinbi_1_1.png", {"Oops!", "金币不足"}, kRose);
    studio.localized("tankuang_jinbi_1_2.png", 450, 130, [](Canvas& c) {
        coinHeap(c, {62, 65}, 56, 3);
        label(c, {"You need\nmore coins", "金币不够啦\n去获取一些吧"}, {124, 22, 316, 86});
    });
    addButtonCaption(studio, "tankuang_jinbi_1_3.png", {"Games", "小游戏"});
    addButtonCaption(studio, "tankuang_jinbi_1_4.png", {"Exchange", "去兑换"});
}

void addBooth(Studio& studio) {
    // Puts a name into minigame/common. addWords and addCoinPrompt spell out their own paths,
    // because some of theirs lie outside that folder.
    const auto add = [&](const std::string& name, int width, int height, const Painter& painter) {
        studio.picture("minigame/common/" + name, width, height, painter);
    };
    add("x_bg_2.png", 960, 240, drawTopBar);
    add("x_bg_3.png", 480, 220, drawBottomBar);
    add("yx_bg_2.png", 336, 430, drawCard);
    add("x_bg_7.png", 540, 660, [](Canvas& c) { panel(c, {0, 44, c.width(), 566}, kLilac); });
    add("x_bg_8.png", 530, 720, drawScoreBoard);
    add("x_bt_3.png", 236, 96, [](Canvas& c) { button(c, c.box(), kLeaf); });
    add("x_bt_4.png", 90, 90, [](Canvas& c) { roundButton(c, c.box(), kRose, Sign::Close); });
    add("x_ic_1.png", 96, 96,
        [](Canvas& c) { c.layer({.outline = 3, .shadow = 2}, [&] { star(c, c.center(), 42); }); });
    add("x_ic_26.png", 96, 96,
        [](Canvas& c) { c.layer({.outline = 3, .shadow = 2}, [&] { coin(c, c.center(), 38); }); });
    add("x_pic_1.png", 190, 190, drawAlarmClock);
    for (int count = 0; count <= 3; ++count)
        add(numbered("daojishi_#.png", count), 560, 560, [=](Canvas& c) { drawCount(c, count); });
    add("ball.png", 112, 112, drawBall);
    addWords(studio);
    addCoinPrompt(studio);
}

// Nothing here calls addBooth directly; building this object at start-up hands it over. In a
// static library the linker could drop this whole file, as no name in it is used from outside, and
// the pictures would go missing.
const Assets kAssets(addBooth);

} // namespace
} // namespace art
