// The small dialogs that ask something: whether to leave, and what to do when something has run out.
#include "art/shop/Boards.h"
#include "art/shop/Treasure.h"

namespace art {
namespace {

// Registers one board and two sets of words, one for quitting the game and one for leaving an
// unfinished hairstyle. Each text is a pair, English first and Chinese second.
void addExitQuestions(Studio& studio) {
    addBoard(studio, "tuichu/tankuang_tui_1_1.png", {600, 400, 160, 200, kLilac});
    addTitle(studio, "tankuang_tui_1_2.png", {"Goodbye?", "退出游戏"}, kRose);
    addMessage(studio, "tankuang_tui_1_5.png", {"Do you want to\nquit the game?", "确定要\n退出游戏吗？"}, 440, 92);
    addButtonCaption(studio, "tankuang_tui_1_3.png", Sign::Close, {"Exit", "退出"});
    addButtonCaption(studio, "tankuang_tui_1_4.png", Sign::Heart, {"Stay", "留下"});
    addTitle(studio, "tuichuyouxi_1_2.png", {"Go Home?", "返回主页"}, kRose);
    addMessage(studio, "tuichuyouxi_1_3.png", {"This hairstyle is\nnot finished yet!", "这个发型\n还没有完成哦！"}, 440,
               92);
    addButtonCaption(studio, "tuichuyouxi_1_4.png", Sign::Home, {"Leave", "离开"});
    addButtonCaption(studio, "tuichuyouxi_1_5.png", Sign::Scissors, {"Stay", "继续"});
}

void addShortageTips(Studio& studio) {
    addBoard(studio, "duihuan/tankuang_shiguantishi_1_1.png", {610, 476, 182, 236, kLilac});
    studio.picture("duihuan/tankuang_shiguantishi_1_3.png", 490, 160, [](Canvas& c) { well(c, c.box(), kBlush, 30); });
    // The English title is the same for both shortages, but the Chinese one names what has run
    // out, diamonds here and tubes below, so two pictures are needed.
    addTitle(studio, "tishi_yuyan_1.png", {"Oops!", "钻石不足"}, kRose);
    addTitle(studio, "tankuang_shiguantishi_1_2.png", {"Oops!", "试管不足"}, kRose);
    // Shared by both messages. The words start at x 140, clear of the diamond, which is centred on
    // x 62 with radius 50 and so ends near 112. The box is centred on y 65, level with the icons.
    constexpr Box kWords{140, 22, 300, 86};
    studio.localized("tankuang_zuanshi_1.png", 450, 130, [=](Canvas& c) {
        diamond(c, {62, 65}, 50);
        label(c, {"You need more\ndiamonds", "钻石不够啦\n去获取一些吧"}, kWords);
    });
    studio.localized("tankuang_shiguantishi_1_4.png", 450, 130, [=](Canvas& c) {
        emptyTubes(c, {62, 65}, 58, 2);
        label(c, {"You need more\nempty tubes", "空试管不够啦\n去获取一些吧"}, kWords);
    });
    addButtonCaption(studio, "tankuang_shiguantishi_1_5.png", {"Later", "以后再说"});
    addButtonCaption(studio, "tankuang_shiguantishi_1_6.png", {"Get more", "去获取"});
}

void addQuestions(Studio& studio) {
    addExitQuestions(studio);
    addShortageTips(studio);
}

// Building this object passes addQuestions to Assets; nothing else here calls it.
const Assets kAssets(addQuestions);

} // namespace
} // namespace art
