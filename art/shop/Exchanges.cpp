// The dialogs that sell diamonds, coins and tubes.
#include "art/shop/Boards.h"
#include "art/shop/Treasure.h"

namespace art {
namespace {

// On the canvas's middle of 405 this gives a board from y 52 to 735, with the lowest 75 left
// empty.
constexpr Board kDiamondBoard{620, 810, 353, 330, kSky};
constexpr Board kCoinBoard{620, 700, 296, 326, kRose};
/// The coin dialog may open over this one, a little lower: its board, ribbon and close button then cover this one's.
constexpr Board kTubeBoard{610, 598, 235, 260, kLilac};

// The radius comes from the canvas's width, so the coin scales with `size` and keeps a margin of
// 2% on each side: at 58 the radius is 27.84.
void addCoin(Studio& studio, const std::string& name, int size) {
    studio.picture(name, size, size, [](Canvas& c) { coin(c, c.center(), c.width() * 0.48); });
}

void addDiamond(Studio& studio, const std::string& name, int size) {
    studio.picture(name, size, size, [](Canvas& c) { diamond(c, c.center(), c.width() * 0.47); });
}

/// Drawn high in its picture, to keep clear of the balance under it.
void addRaisedTitle(Studio& studio, const std::string& name, Caption title, Color color) {
    // The ribbon takes the upper 112 of 148, which leaves 36 empty under it.
    studio.localized(name, 430, 148, [=](Canvas& c) { ribbon(c, {0, 0, c.width(), 112}, title, color); });
}

void drawDiamondBoard(Canvas& c) {
    const Box paper = drawBoard(c, kDiamondBoard);
    // Rays, chest, heap and loose diamonds are placed from this point. The glitter's box is given
    // in canvas coordinates, so it has to be moved by hand if this point moves.
    const Vec middle{c.center().x, 505};
    // The clip holds only the rays and the soft shadow inside the paper. The treasure is painted
    // after it and may reach past the paper's edge.
    c.clip(rect(paper, 40), [&] {
        sunburst(c, middle, 290, kSky.lighter(0.25), 16);
        c.soft(ellipse(middle + Vec{0, 150}, 230, 22), kBlue.alpha(0.3), 8);
    });
    treasureChest(c, middle + Vec{0, 12}, 172, ChestLid::Open, ChestLoad::Diamonds);
    diamondHeap(c, middle + Vec{-180, 118}, 60, 2);
    c.at(middle + Vec{172, 122}, 1, 18, [&] { diamond(c, {}, 42, kPink); });
    c.at(middle + Vec{220, 138}, 1, -14, [&] { diamond(c, {}, 26); });
    glitter(c, {50, 330, 520, 250}, 16, 20, 4);
}

void addDiamondDialog(Studio& studio) {
    studio.picture("duihuan/sg/tankuang_shiguangoumai_1_1.png", kDiamondBoard.width, kDiamondBoard.height,
                   drawDiamondBoard);
    addRaisedTitle(studio, "tankuang_goumai_1_1.png", {"Diamonds", "获得钻石"}, kViolet);
    addDiamond(studio, "duihuan/zs/mf_it_3.png", 60);
    addDiamond(studio, "duihuan/showDiamond.png", 56);
    studio.picture("duihuan/zs/tankuang_goumai_1_3.png", 100, 124, [](Canvas& c) {
        c.at({36, 50}, 1, -16, [&] { diamond(c, {}, 29); });
        c.at({64, 56}, 1, 14, [&] { diamond(c, {}, 31); });
    });
    // A blank face without words; the localized "Free" below is lettered for the same orange.
    studio.picture("duihuan/tankuang_goumai_1_14.png", 186, 88, [](Canvas& c) { button(c, c.box(), kOrange); });
    studio.localized("duihuan/freead.png", 150, 56, [](Canvas& c) {
        videoSign(c, {28, 24}, 23);
        lettering(c, {"Free", "免费"}, {56, 3, 88, 42}, letteringOn(kOrange));
    });
}

void addCoinDialog(Studio& studio) {
    addBoard(studio, "duihuan/jinbi/tankuang_duihuan_1_2.png", kCoinBoard);
    addRaisedTitle(studio, "tankuang_goumai_gold.png", {"Coins", "兑换金币"}, kOrange);
    addCoin(studio, "duihuan/jinbi/mf_it_2.png", 58);
    addCoin(studio, "duihuan/showGold.png", 54);
    // Each row places its picture a little higher than the one before.
    studio.picture("duihuan/jinbi/tankuang_duihuan_1_4.png", 110, 110, [](Canvas& c) { coinHeap(c, {55, 46}, 38, 2); });
    studio.picture("duihuan/jinbi/tankuang_duihuan_1_5.png", 110, 110, [](Canvas& c) { coinSack(c, {55, 50}, 45); });
    studio.picture("duihuan/jinbi/tankuang_duihuan_1_6.png", 110, 110, [](Canvas& c) {
        treasureChest(c, {55, 59}, 50, ChestLid::Open, ChestLoad::Coins);
    });
    // Moving down by 2 and then insetting by 2 gives a button from y 4 to 88: the top gets a
    // margin, while the lower edge stays on the canvas's edge.
    studio.picture("duihuan/zs/tankuang_goumai_1_7.png", 176, 88,
                   [](Canvas& c) { button(c, c.box().moved(0, 2).inset(0, 2), kViolet); });
    // The characters stand in ASCII order without gaps, since '.' and '/' come right before '0'. A
    // glyph's index is therefore its code minus 46: '7', code 55, has index 9. Keep the order if
    // the strip is ever extended.
    studio.digits("duihuan/zs/tankuang_goumai_1_8.png", "./0123456789", 26, 38, letteringOn(kViolet));
}

// Shared by the plain offer disc and the tube card, so both look alike. The rays reach 80, well
// past the disc's radius of 48, and the clip trims them to a full round.
void drawOfferDisc(Canvas& c, Vec center) {
    const Path disc = circle(center, 48);
    c.outlined(disc, outward({kWhite, kLemon}), kWhite, 3);
    c.clip(disc, [&] { sunburst(c, center, 80, kGold, 10); });
}

void addOfferRows(Studio& studio) {
    studio.picture("duihuan/tankuang_goumai_1_13.png", 250, 52,
                   [](Canvas& c) { well(c, c.box().inset(0, 3), kBlush); });
    studio.picture("duihuan/zs/tankuang_goumai_1_9.png", 540, 138, [](Canvas& c) { card(c, c.box(), kBlush, 34); });
    studio.picture("duihuan/zs/tankuang_goumai_1_2.png", 112, 112, [](Canvas& c) { drawOfferDisc(c, {56, 51}); });
    // One sign is written under two names, so the diamond and coin dialogs show the same
    // multiplication mark.
    for (const char* name : {"duihuan/zs/tankuang_goumai_1_12.png", "duihuan/jinbi/tankuang_duihuan_1_7.png"})
        studio.picture(name, 28, 28, [](Canvas& c) { sign(c, Sign::Close, c.box()); });
    studio.picture("duihuan/showWaiGuang.png", 560, 170, [](Canvas& c) {
        // The inset of 22 leaves room for the blur and the glow, which spread outwards from the
        // line and would otherwise be cut off at the canvas's edge.
        const Path outline = rect(c.box().inset(22), 34);
        c.soft(outline, kLemon.alpha(0.6), 8);
        c.layer({.glow = 6, .glowColor = kGold}, [&] { c.stroke(outline, kWhite, 6); });
    });
}

void addTubePrice(Studio& studio, const std::string& name, Caption price) {
    studio.picture(name, 210, 88, [price](Canvas& c) {
        // Coin and price are placed by fractions of the face that `button` returns, not of the
        // canvas, so they follow the button if its size changes. The price starts at 28% of the
        // width, to the right of the coin centred at 10%.
        const Box face = button(c, c.box(), kLeaf);
        coin(c, face.at(0.1, 0.5), 24);
        lettering(c, price, face.part(0.28, 0.08, 1, 0.92), letteringOn(kLeaf));
    });
}

void addTubeDialog(Studio& studio) {
    addBoard(studio, "shiguan_tankuang_1.png", kTubeBoard);
    // Drawn low in its picture, so that it lies where the coin dialog's ribbon does.
    studio.localized("tankuang_shiguangoumai_1_2.png", 430, 126, [](Canvas& c) {
        // Starting at y 14, the ribbon ends at 126, exactly on the canvas's lower edge.
        ribbon(c, {0, 14, c.width(), 112}, {"Empty Tubes", "购买试管"}, kTeal);
    });
    studio.picture("shiguan_tankuang_2.png", 520, 134, [](Canvas& c) {
        card(c, c.box(), kLavender, 34);
        drawOfferDisc(c, {126, 64});
        // The bubble points to (170, 78), which is about 46 from the disc's centre and so just
        // inside its radius of 48. Move the two together.
        speechBubble(c, {184, 13, 110, 56}, {170, 78}, kLilac);
    });
    // The prices are painted into the pictures, so a changed price needs new pictures as well.
    addTubePrice(studio, "shiguan_tankuang_3.png", "300");
    addTubePrice(studio, "shiguan_tankuang_4.png", "3000");
    studio.picture("shiguan_tankuang_5.png", 250, 76, [](Canvas& c) {
        well(c, {20, 12, 170, 52}, kLilac);
        // Tubes, plus sign and well share the middle line y 38. The well stays empty from x 94 to
        // 190.
        c.layer({.outline = 2}, [&] { emptyTubes(c, {36, 38}, 34, 2); });
        sign(c, Sign::Plus, {70, 26, 24, 24}, kViolet);
    });
    studio.picture("shiguan_tankuang_6.png", 130, 112, [](Canvas& c) {
        c.layer({.outline = 2}, [&] { emptyTubes(c, {36, 54}, 42, 2); });
        sign(c, Sign::Close, {106, 17, 22, 22});
    });
}

void addPlainExchange(Studio& studio) {
    addBoard(studio, "duihuan/jinbi/tankuang_duihuan_1_1.png", {610, 460, 178, 222, kRose});
    addTitle(studio, "tankuang_duihuan_1_2.png", {"Exchange", "兑换"}, kOrange);
    studio.picture("duihuan/jinbi/tankuang_duihuan_1_3.png", 440, 124, [](Canvas& c) { card(c, c.box(), kBlush, 34); });
    addDiamond(studio, "renwu/tankuang_renwu_2_2_1.png", 60);
    addCoin(studio, "renwu/tankuang_renwu_2_2_3.png", 58);
    studio.picture("duihuan/jinbi/tankuang_1_1.png", 40, 40, [](Canvas& c) { sign(c, Sign::Next, c.box()); });
    studio.digits("number/shouye_3_4_3.png", "0123456789", 26, 36, letteringOn(kSky));
    studio.digits("number/mf_td_1.png", "0123456789", 26, 36, letteringOn(kOrange));
    // The number swapped is part of the caption and is written in both languages, so the two
    // strings of a caption must change together.
    addButtonCaption(studio, "tankuang_duihuanjinbi_1.png", {"Swap 10", "兑换10个"});
    addButtonCaption(studio, "tankuang_duihuanjinbi_2.png", {"Swap 1", "兑换1个"});
}

void addWholeExchange(Studio& studio) {
    addBoard(studio, "zuanshiduihuan_1_1.png", {610, 480, 186, 238, kSky});
    addTitle(studio, "zuanshiduihuan_1_2.png", {"Exchanged!", "兑换成功"}, kViolet);
    addButtonCaption(studio, "zuanshiduihuan_1_3.png", {"OK", "确定"});
    // The label has 474 by 34 to fit into, after `addMessage` takes off its margin of 3 on each
    // side.
    addMessage(studio, "zuanshiduihuan_1_4.png", {"Your diamonds are coins now", "你的钻石已全部换成金币"}, 480, 40);
    // The plate is placed 30 to the left of the board's middle.
    studio.picture("zuanshiduihuan_1_5.png", 580, 80, [](Canvas& c) {
        // The well's middle is 60 + 260 = 320, which is 30 to the right of the canvas's middle and
        // cancels the shift. The arrow keeps to the canvas's own middle, 290.
        well(c, {60, 2, 520, 76}, kIce);
        sign(c, Sign::Next, Box::around(c.center(), 40, 40), kSky);
    });
}

void addExchanges(Studio& studio) {
    addOfferRows(studio);
    addDiamondDialog(studio);
    addCoinDialog(studio);
    addTubeDialog(studio);
    addPlainExchange(studio);
    addWholeExchange(studio);
}

// Registers the six groups through the one function above; a new dialog takes effect once it is
// called from there.
const Assets kAssets(addExchanges);

} // namespace
} // namespace art
