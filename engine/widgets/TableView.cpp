/*
 * Lays cells end to end from a list of boundaries that `reload` builds from the source's sizes.
 * Whenever the base class moves the content, the boundaries are compared with the visible span:
 * cells that left it go to a pool, and the source is asked for those that entered, with a pooled
 * cell offered for reuse.
 */
#include "engine/widgets/TableView.h"

namespace engine {

TableView::TableView(Size size, Axis axis, Source source) : ScrollView(size, axis), m_source(std::move(source)) {}

void TableView::reload() {
    while (!m_shown.empty())
        retireCell(m_shown.begin()->first);

    const bool vertical = axis() == Axis::Vertical;
    // There is one more edge than there are cells, so `index + 1` is always valid. Sizes 40, 60
    // and 50 give 0, 40, 100 and 150.
    m_edges = {0};
    for (int index = 0, count = m_source.count(); index < count; ++index) {
        const Size cell = m_source.cellSize(index);
        m_edges.push_back(m_edges.back() + (vertical ? cell.height : cell.width));
    }
    // Setting the content size scrolls to 0, so the offset is saved first; going back clamps it to
    // the new length.
    const float before = offset();
    setContentSize(vertical ? Size(width(), m_edges.back()) : Size(m_edges.back(), height()));
    scrollTo(before);
}

void TableView::refreshCell(int index) {
    if (!cellAt(index))
        return;
    // The retired cell goes to the end of the pool, from where `showCell` takes it straight back.
    retireCell(index);
    showCell(index);
}

TableCell* TableView::cellAt(int index) const {
    const auto found = m_shown.find(index);
    return found == m_shown.end() ? nullptr : found->second.get();
}

void TableView::onScrolled() {
    const float end = offset() + (axis() == Axis::Vertical ? height() : width());
    const auto inSight = [&](int index) { return m_edges[index + 1] > offset() && m_edges[index] < end; };
    // Before the first `reload` there are no edges and this is -1, so neither loop runs.
    const int count = static_cast<int>(m_edges.size()) - 1;
    // Leaving cells are retired first, so that the entering ones can reuse them.
    for (int index = 0; index < count; ++index)
        if (!inSight(index))
            retireCell(index);
    for (int index = 0; index < count; ++index)
        if (inSight(index) && !cellAt(index))
            showCell(index);
}

void TableView::onTapped(Vec2 location) {
    const Vec2 local = content()->windowToLocal(location);
    const float at = axis() == Axis::Vertical ? content()->height() - local.y : local.x;
    for (const auto& [index, cell] : m_shown) {
        // A point on a shared edge belongs to the later cell. The loop ends right after the
        // callback, which may reload and so change the map.
        if (m_source.touched && at >= m_edges[index] && at < m_edges[index + 1]) {
            m_source.touched(*cell);
            return;
        }
    }
}

void TableView::showCell(int index) {
    TableCell* spare = nullptr;
    if (!m_spare.empty()) {
        spare = m_spare.back();
        m_spare.pop_back();
    }
    TableCell* cell = m_source.cell(index, spare);
    // An index without a cell is asked for again at the next scroll.
    if (!cell)
        return;
    cell->setIndex(index);
    // Positions count from the bottom, so a vertical cell sits at its far edge: with content 150
    // high, a cell from 40 to 100 is placed at 50.
    cell->setPosition(axis() == Axis::Vertical ? Vec2(0, content()->height() - m_edges[index + 1])
                                               : Vec2(m_edges[index], 0));
    m_shown[index] = add(cell);
}

void TableView::retireCell(int index) {
    if (auto entry = m_shown.extract(index)) {
        entry.mapped()->remove();
        m_spare.push_back(std::move(entry.mapped()));
    }
}

} // namespace engine
