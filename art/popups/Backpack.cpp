// The backpack, and the name of everything that can be in it.
#include "art/adornments/Adornments.h"
#include "art/popups/Trimmings.h"
#include "art/salon/Tools.h"

namespace art {
namespace {

// Each use brings its own line break in both languages, to suit the small label that
// addDescription gives it.
struct Described {
    Caption name;
    Caption use;
};

// The order is part of the file names: addItems numbers the pictures from 1, so Shampoo is 1 and
// Jewel box is 10. Moving a row puts its words on another tool's picture.
constexpr std::array<Described, 10> kTools{{
    {{"Shampoo", "洗发水"}, {"Covers the hair\nin soft foam.", "搓出满头\n柔软的泡泡。"}},
    {{"Shower", "花洒"}, {"Rinses all the\nfoam away.", "把泡泡\n冲得干干净净。"}},
    {{"Dryer", "吹风机"}, {"Blows wet\nhair dry.", "把湿头发\n吹得蓬蓬松松。"}},
    {{"Scissors", "剪刀"}, {"Snip, snip!\nHair gets shorter.", "咔嚓咔嚓！\n把头发剪短。"}},
    {{"Thinner", "打薄剪"}, {"Makes thick hair\nlight and airy.", "让厚厚的头发\n变得轻盈。"}},
    {{"Grow spray", "生发喷雾"}, {"One puff makes\nhair longer.", "喷一喷，\n头发就变长。"}},
    {{"Flat iron", "直发夹"}, {"Makes hair\nsleek and straight.", "让头发\n又直又顺。"}},
    {{"Waver", "波浪夹"}, {"Gives hair\nsoft waves.", "烫出\n柔美的波浪。"}},
    {{"Curler", "卷发棒"}, {"Winds hair into\nbouncy curls.", "卷出\n弹弹的小卷。"}},
    {{"Jewel box", "首饰盒"}, {"Holds bows, hats\nand crowns.", "装着蝴蝶结、\n帽子和皇冠。"}},
}};

// The 20% is just wording here. If the boost itself changes, both languages must be edited by
// hand.
constexpr std::array<Described, 3> kProps{{
    {{"XP boost", "经验药水"}, {"20% more XP\nfor one customer.", "一位顾客的经验\n增加20%。"}},
    {{"Coin boost", "金币药水"}, {"20% more coins\nfor one customer.", "一位顾客的金币\n增加20%。"}},
    {{"Door bell", "迎客铃"}, {"Brings in a\nnew customer.", "请来\n一位新顾客。"}},
}};

struct Swatch {
    Caption name;
    Color color;
};

// A row's place numbers both its name and its icon, so the two stay together when rows move, but
// their file numbers change.
constexpr std::array<Swatch, 12> kSwatches{{
    {{"Red", "红色"}, rgb(0xA60D0B)},
    {{"Blue", "蓝色"}, rgb(0x0A3EAB)},
    {{"Green", "绿色"}, rgb(0x65BE2A)},
    {{"Brown", "棕色"}, rgb(0x43271A)},
    {{"Pink", "粉色"}, rgb(0xF672E2)},
    {{"Aqua", "湖蓝色"}, rgb(0x33C1DF)},
    {{"Blonde", "金色"}, rgb(0xF2AE4B)},
    {{"Purple", "紫色"}, rgb(0x4812A2)},
    {{"Navy", "藏青色"}, rgb(0x1F1A4D)},
    {{"Black", "黑色"}, rgb(0x230D0D)},
    {{"Cherry", "樱桃色"}, rgb(0x69202E)},
    {{"Berry", "莓果色"}, rgb(0x9F2958)},
}};

// The size comes from the adornments, so a caption too many does not compile. The order must match
// the numbering of the accessories, since the place in this list is all that ties a name to one.
constexpr std::array<Caption, kAccessoryCount> kAccessories{{
    {"Pink bow", "粉蝴蝶结"}, {"Daisies", "雏菊"},         {"Pearl band", "珍珠发箍"}, {"Tiara", "公主冠"},
    {"Butterfly", "蝴蝶"},    {"Cat ears", "猫耳朵"},      {"Beret", "贝雷帽"},        {"Sun hat", "太阳帽"},
    {"Cherries", "樱桃"},     {"Dotty bow", "波点蝴蝶结"}, {"Rose", "玫瑰"},           {"Bow band", "蝴蝶结发箍"},
    {"Gold crown", "金皇冠"}, {"Star pins", "星星发夹"},   {"Bunny ears", "兔耳朵"},   {"Unicorn", "独角兽"},
    {"Party hat", "派对帽"},  {"Snow crown", "雪花冠"},    {"Witch hat", "魔法帽"},    {"Rainbow", "彩虹"},
    {"Circlet", "宝石额饰"},  {"Bear ears", "熊耳朵"},     {"Strawberry", "草莓"},     {"Heart pins", "爱心发夹"},
    {"Garland", "花环"},      {"Star band", "星星发箍"},   {"Ribbons", "丝带"},
}};

constexpr std::array<Caption, 4> kTabs{{{"Tools", "工具"}, {"Dyes", "颜色"}, {"Jewels", "饰品"}, {"Boosts", "道具"}}};
// The labels count down from here: the four tabs get 57, 56, 55 and 54 when selected, and 101 to
// 98 otherwise. The boosts use the same file pattern for their descriptions, numbered 1 to 3, so
// these ranges must stay apart.
constexpr int kFirstSelectedLabel = 57;
constexpr int kFirstLabel = 101;

constexpr const char* kSheet = "backpack/backpack";
constexpr int kBagWidth = 660;

// Measured from the picture's own box, because two heights share this drawing. The well is 930 -
// 168 = 762 tall in one and 682 in the other, and the posies stay in the strip below it.
void drawBag(Canvas& c) {
    panel(c, c.box().inset(0, 4).moved(0, -2), kLilac);
    well(c, c.box().inset(46, 84), kLavender.lighter(0.4), 12);
    c.bothSides(c.center().x, [&] { posy(c, {66, c.height() - 58}, 30, 35); });
}

/// A strap with a zip along it.
void drawStrap(Canvas& c, double y) {
    // The y is the middle of a strap 34 thick. With 94 in a frame 124 tall, the strap covers 77 to
    // 111 and the space above stays empty.
    c.glossy(capsule(Box::around({c.center().x, y}, 590, 34)), kRose, {.shadow = 2, .shine = 0.3});
    c.dashed(line({36, y}, {c.width() - 36, y}), kLemon, 7, 3, 10);
    heart(c, {c.center().x, y}, 17, kGold);
}

void drawTab(Canvas& c, Color color, double bottom) {
    // The bottom is an edge and not a height: 94 gives a tab from 10 down to 94, which leaves 6
    // pixels for the shadow.
    const Path tab = rect({5, 10, c.width() - 10, bottom - 10}, 24);
    c.glossy(tab, color, {.shadow = 2, .shine = 0.35});
}

void drawSwatch(Canvas& c, Color color) {
    // The layer puts one outline around the locks and the bow together, instead of one around each
    // lock.
    c.layer({.outline = 3, .shadow = 3}, [&] {
        // The middle lock comes last, so that it lies over the other two.
        for (const int side : {-1, 1, 0}) {
            // Each lock is turned before it is moved, so it swings about its root at the origin.
            // Turning it afterwards would throw the roots apart, and the bow would no longer cover
            // them.
            const Path spine = Path("M0 0 C-4 24 14 36 4 58 S-6 84 6 94").rotated(side * 19).moved(62, 18);
            tools::hairLock(c, spine, 30, color.lighter(0.12));
        }
        bow(c, {62, 26}, 24, kPink);
    });
}

/// The plate under the item's icon is part of this picture, whose middle is that of the words.
void drawInfoCard(Canvas& c) {
    card(c, Box::around({86, 105}, 156, 156), kLavender, 30);
    well(c, Box::around({360, 148}, 254, 88), kBlush, 22);
}

void addListedName(Studio& studio, const char* pattern, size_t index, Caption name) {
    // The words take just the upper 42 of the 92 pixels, and the rest stays empty. The index
    // counts from 0, the files from 1.
    studio.localized(numbered(pattern, index + 1), 170, 92, [=](Canvas& c) {
        lettering(c, name, {0, 0, c.width(), 42}, kLilacLettering);
    });
}

void addDescription(Studio& studio, const char* titlePattern, const char* usePattern, size_t index, Described item) {
    addWords(studio, numbered(titlePattern, index + 1), 240, 62, item.name);
    studio.localized(numbered(usePattern, index + 1), 220, 64,
                     [=](Canvas& c) { label(c, item.use, c.box().inset(2)); });
}

void addItems(Studio& studio) {
    for (size_t i = 0; i < kTools.size(); ++i) {
        addListedName(studio, "bb_t_toolName_s__#.png", i, kTools[i].name);
        addDescription(studio, "bb_t_toolName__#.png", "bb_t_toolInfo__#.png", i, kTools[i]);
    }
    for (size_t i = 0; i < kProps.size(); ++i) {
        addListedName(studio, "bb_tp__#.png", i, kProps[i].name);
        addDescription(studio, "bb_tp_b__#.png", "bb_t__#.png", i, kProps[i]);
    }
    for (size_t i = 0; i < kSwatches.size(); ++i) {
        addListedName(studio, "bb_tt__#.png", i, kSwatches[i].name);
        // The closure needs no more than the index, since kSwatches lives as long as the program.
        studio.picture(numbered("icon/fs_B#.png", i + 1), 124, 124,
                       [i](Canvas& c) { drawSwatch(c, kSwatches[i].color); });
    }
    for (size_t i = 0; i < kAccessories.size(); ++i)
        addListedName(studio, "bb_ts__#.png", i, kAccessories[i]);
}

void addBackpack(Studio& studio) {
    studio.picture("backpack/bb_bg_1.png", kBagWidth, 930, drawBag);
    studio.picture("backpack/bb_bg_1_2.png", kBagWidth, 850, drawBag);
    studio.frame(kSheet, "bb_bg_3.png", 610, 50, [](Canvas& c) { drawStrap(c, 22); });
    studio.frame(kSheet, "bb_bg_3_2.png", 610, 124, [](Canvas& c) { drawStrap(c, 94); });
    studio.frame(kSheet, "bb_bg_2.png", 610, 110, [](Canvas& c) { drawStrap(c, 82); });
    studio.frame(kSheet, "bb_bt_1.png", 138, 100, [](Canvas& c) { drawTab(c, kRose, 88); });
    studio.frame(kSheet, "bb_bt_2.png", 138, 100, [](Canvas& c) { drawTab(c, kLavender, 94); });
    for (int tab = 0; tab < std::ssize(kTabs); ++tab) {
        addWords(studio, numbered("bb_t__#.png", kFirstSelectedLabel - tab), 116, 46, kTabs[tab]);
        addWords(studio, numbered("bb_t__#.png", kFirstLabel - tab), 106, 40, kTabs[tab], kLilacLettering);
    }
    studio.font("number/bb_t_s", std::string(kDigits), 40, {});
    studio.picture("common/wd_pic_1.png", 720, 200, drawInfoCard);
    addItems(studio);
}

const Assets kAssets(addBackpack);

} // namespace
} // namespace art
