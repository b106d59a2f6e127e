/*
 * Builds scrolling tables whose rows are filled on demand, and the buttons and numbers that go
 * into them. A table asks for a row's size and for its content through two callbacks. The second
 * reuses or creates a cell and passes a fresh node to the caller's RowFiller.
 */
#include "Classes/popups/ItemTable.h"

#include "Classes/mycode/Tools.h"
#include "Classes/popups/PopupParts.h"

namespace {

constexpr float kListWidth = 555;

Size rowSize(float height) {
    return {kListWidth * uiScaleX(), height * uiScaleY()};
}

} // namespace

vktUITableView* addItemTable(Node* parent, Vec2 position, ItemTableShape shape, int rows, RowFiller fillRow) {
    auto* table = parent->add(vktUITableView::create(rowSize(shape.height), rowSize(shape.rowHeight), true));
    table->setPosition(position);
    table->setCellCount(rows);
    // Row 0 is taller by the headroom: a height of 130 with 19 above it makes 149.
    table->setCellSizeCallback(
        [table, shape](int row) { table->setCellSize(rowSize(shape.rowHeight + (row == 0 ? shape.headroom : 0))); });
    table->setCellProcessCallback([table, shape, fillRow = std::move(fillRow)] {
        TableCell* cell = table->getCurrentCell() ? table->getCurrentCell() : table->addCell();
        // A reused cell may still hold another row's items, so it is emptied before it is filled.
        cell->removeChildren();
        Node* content = cell->add(make<Node>());
        // The content keeps the plain row height even in row 0, so a fraction of it means the same
        // in every row.
        content->setSize(rowSize(shape.rowHeight));
        fillRow(*content, table->getCurrentIndex());
    });
    table->reloadData();
    return table;
}

vktUISpriteEx* addItemButton(Node& cell, const std::string& picture, float fractionX, int item,
                             std::function<void(vktUISpriteEx&)> click) {
    vktUISpriteEx* button = addTouchSprite(&cell, picture, perVec2(fractionX, 0.6f, &cell), {});
    // Set after creation, because the click needs the pointer to the finished button.
    button->setEndTouchCallback([button, click = std::move(click)] { click(*button); });
    button->setItemId(item);
    button->setPressZoom(0.1f);
    button->setSwallowTouches(false);
    button->moveM_AllowTouchMoveDis(10);
    return button;
}

float columnFraction(int column) {
    // Columns 0, 1 and 2 stand at 0.16, 0.50 and 0.84 of the width.
    return 0.16f + 0.34f * static_cast<float>(column);
}

Sprite* addSignedNumber(Node& cell, const char* sign, const char* digits, int number, Vec2 joint, float gap) {
    Sprite* picture = addSprite(&cell, sign, joint);
    picture->setAnchor({1, 0.5f});
    addNumberFrom(&cell, digits, number, joint + uiOffset(gap, 0));
    return picture;
}
