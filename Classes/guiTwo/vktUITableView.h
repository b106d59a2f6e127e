#pragma once

#include "Classes/mycode/Prelude.h"

#include <string>

/// A scrolling list, anchored at its centre, whose owner fills the cells through a callback.
class vktUITableView final : public Node {
public:
    static vktUITableView* create(Size viewSize, Size cellSize, bool vertical);
    vktUITableView(Size viewSize, Size cellSize, Axis axis);

    int getCellCount() const { return m_cellCount; }
    /// Shows at the next `reloadData`.
    void setCellCount(int count) { m_cellCount = count; }
    void setCellSize(Size size) { m_cellSize = size; }

    /// Runs for each cell that comes into sight. It fills the current cell, calling `addCell` when there is none.
    const Callback& getCellProcessCallback() const { return m_cellProcessCallback; }
    void setCellProcessCallback(Callback callback) { m_cellProcessCallback = std::move(callback); }
    TableCell* getCurrentCell() const { return m_currentCell; }
    int getCurrentIndex() const { return m_currentIndex; }
    TableCell* addCell();

    /// Receives the cell.
    const Callback& getCellTouchCallback() const { return m_cellTouchCallback; }
    void setCellTouchCallback(Callback callback) { m_cellTouchCallback = std::move(callback); }
    TableCell* getTouchedCell() const { return m_touchedCell; }
    int getTouchedIndex() const { return m_touchedIndex; }

    /// Receives the index of a cell that is about to be measured, and may call `setCellSize`.
    const Slot<int>& getCellSizeCallback() const { return m_cellSizeCallback; }
    void setCellSizeCallback(Slot<int> callback) { m_cellSizeCallback = std::move(callback); }
    void setScrollListener(Callback listener) { m_tableView->setScrollCallback(std::move(listener)); }

    void reloadData() { m_tableView->reload(); }
    void updateCellAtIndex(int index);
    void removeCellAtIndex(int index);

    TableView* getTableView() const { return m_tableView; }
    void setBounceable(bool bounces) { m_tableView->setBounces(bounces); }
    void setDirection(bool horizontal);
    /// Puts a frame behind the list, once.
    void setEnableFrame(bool on, const std::string& image);

    /// Kept for the owner.
    Vec2 getOriginContentOffset() const { return m_originContentOffset; }
    void setOriginContentOffset(Vec2 offset) { m_originContentOffset = offset; }

private:
    Size measureCell(int index);
    TableCell* fillCell(int index, TableCell* spare);
    void onCellTouched(TableCell& cell);

    Callback m_cellProcessCallback;
    Callback m_cellTouchCallback;
    Slot<int> m_cellSizeCallback;
    Size m_cellSize;
    TableView* m_tableView;
    Weak<TableCell> m_currentCell;
    Weak<TableCell> m_touchedCell;
    Vec2 m_originContentOffset{0, 0};
    int m_cellCount = 0;
    int m_currentIndex = 0;
    int m_touchedIndex = 0;
    bool m_hasFrame = false;
};
