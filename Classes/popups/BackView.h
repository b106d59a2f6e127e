#pragma once

#include "Classes/mycode/Prelude.h"

#include <string>
#include <vector>

class vktUITableView;

enum class BackView_Type { Tools, Colors, Accessories, Props };

/// The grid of one tab of the backpack. A tool or a prop tells about itself when it is touched.
class BackView final : public Node {
public:
    struct Item {
        int id = 0; ///< of an accessory, its list index
        std::string icon;
        std::string namePicture;
    };

    BackView(BackView_Type type, std::vector<Item> items);
    static BackView* create(BackView_Type type, std::vector<Item> items) {
        return make<BackView>(type, std::move(items));
    }

    static bool isOwned(BackView_Type type, int id);

    int getNumCells() const;
    /// Shows the items as they stand now, without scrolling.
    void reloadData();

private:
    void onCellProcess(Node& cell, int row);
    void addItem(Node& cell, int column, const Item& item);
    void onToolItemTouch(int id) const;

    BackView_Type m_type;
    std::vector<Item> m_items;
    vktUITableView* m_table = nullptr;
};
