#pragma once

#include "Classes/guiTwo/vktUISpriteEx.h"
#include "Classes/guiTwo/vktUITableView.h"

#include <functional>

// The scrolling lists of the item boxes and the backpack.

inline constexpr const char* kPadlockPicture = "common/mf_pic_3.png";
inline constexpr const char* kSmallLevelWord = "dj_t_7.png";
inline constexpr const char* kSmallLevelDigits = "number/mf_td_3.png";
inline constexpr Rgb kLockedTint{127, 127, 127};
/// Room above the first row, whose items may reach beyond its top.
inline constexpr float kListHeadroom = 19;

inline constexpr int kGridColumns = 3;
/// The tools that the lists show are the kinds from 1 to this.
inline constexpr int kListedToolCount = 10;

constexpr int gridRows(int items) {
    return (items + kGridColumns - 1) / kGridColumns;
}

/// In design pixels. All lists have one width.
struct ItemTableShape {
    float height;
    float rowHeight;
    float headroom = 0;
};

/// Adds the items of a row to an empty cell.
using RowFiller = std::function<void(Node& cell, int row)>;

/// Loaded, with its middle at `position`.
vktUITableView* addItemTable(Node* parent, Vec2 position, ItemTableShape shape, int rows, RowFiller fillRow);

/// A button that lets the list scroll. The click receives it, and it remembers `item` as its id.
vktUISpriteEx* addItemButton(Node& cell, const std::string& picture, float fractionX, int item,
                             std::function<void(vktUISpriteEx&)> click);

/// Where a column of a grid stands.
float columnFraction(int column);

/// A sign that ends at `joint` and a number that begins `gap` after it, as in "Lv 7". Returns the sign.
Sprite* addSignedNumber(Node& cell, const char* sign, const char* digits, int number, Vec2 joint, float gap);
