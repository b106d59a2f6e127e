#pragma once

#include "engine/widgets/ScrollView.h"

#include <map>

namespace engine {

class TableCell : public Node {
public:
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

private:
    int m_index = 0;
};

/// A scrolling list, first cell at the top or left, that keeps only the cells in sight and reuses them.
class TableView final : public ScrollView {
public:
    struct Source {
        std::function<int()> count{};
        std::function<Size(int index)> cellSize{};
        /// Fills `spare` and returns it, or makes a cell when `spare` is null.
        std::function<TableCell*(int index, TableCell* spare)> cell{};
        std::function<void(TableCell&)> touched{};
    };

    /// Empty until `reload`.
    TableView(Size size, Axis axis, Source source);

    /// Asks the source for everything again and stays where it is, as far as it can.
    void reload();
    void refreshCell(int index);
    /// Null while it is out of sight.
    TableCell* cellAt(int index) const;

private:
    void onScrolled() override;
    void onTapped(Vec2 location) override;
    void showCell(int index);
    void retireCell(int index);

    Source m_source;
    /// Where each cell begins, and where the last one ends.
    std::vector<float> m_edges;
    std::map<int, Ref<TableCell>> m_shown;
    std::vector<Ref<TableCell>> m_spare;
};

} // namespace engine
