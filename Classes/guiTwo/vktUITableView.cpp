#include "Classes/guiTwo/vktUITableView.h"

#include "Classes/guiTwo/vktNodeFrame.h"

namespace {

constexpr int kFrameZ = -10;
/// By this share of a cell the frame is larger than the view.
constexpr float kFrameMargin = 0.15f;

} // namespace

vktUITableView* vktUITableView::create(Size viewSize, Size cellSize, bool vertical) {
    return make<vktUITableView>(viewSize, cellSize, vertical ? Axis::Vertical : Axis::Horizontal);
}

vktUITableView::vktUITableView(Size viewSize, Size cellSize, Axis axis) : m_cellSize(cellSize) {
    Node::setSize(viewSize);
    Node::setAnchor({0.5f, 0.5f});
    TableView::Source source{.count = [this] { return m_cellCount; },
                             .cellSize = [this](int index) { return measureCell(index); },
                             .cell = [this](int index, TableCell* spare) { return fillCell(index, spare); },
                             .touched = [this](TableCell& cell) { onCellTouched(cell); }};
    m_tableView = add(make<TableView>(viewSize, axis, std::move(source)));
}

TableCell* vktUITableView::addCell() {
    auto* cell = make<TableCell>();
    cell->setIndex(m_currentIndex);
    cell->setSize(m_cellSize);
    m_currentCell = cell;
    return cell;
}

void vktUITableView::updateCellAtIndex(int index) {
    if (index >= 0 && index < m_cellCount)
        m_tableView->refreshCell(index);
}

void vktUITableView::removeCellAtIndex(int index) {
    if (index < 0 || index >= m_cellCount)
        return;
    --m_cellCount;
    reloadData();
}

void vktUITableView::setDirection(bool horizontal) {
    m_tableView->setAxis(horizontal ? Axis::Horizontal : Axis::Vertical);
    reloadData();
}

void vktUITableView::setEnableFrame(bool on, const std::string& image) {
    if (!on || std::exchange(m_hasFrame, true))
        return;
    const Size frameSize(width() + kFrameMargin * m_cellSize.width, height() + kFrameMargin * m_cellSize.height);
    add(vktNodeFrame::create(frameSize, image), kFrameZ)->setPosition(frameSize.center() - m_cellSize.at(0.07f, 0.05f));
}

Size vktUITableView::measureCell(int index) {
    m_cellSizeCallback(index);
    return m_cellSize;
}

TableCell* vktUITableView::fillCell(int index, TableCell* spare) {
    m_currentIndex = index;
    m_currentCell = spare;
    m_cellProcessCallback(spare);
    return m_currentCell ? m_currentCell.get() : addCell();
}

void vktUITableView::onCellTouched(TableCell& cell) {
    m_touchedCell = &cell;
    m_touchedIndex = cell.index();
    m_cellTouchCallback(&cell);
}
