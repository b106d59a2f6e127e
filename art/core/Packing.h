/*
 * Fills rows from left to right with gaps between the boxes, and opens a new row below the lowest
 * box so far when the next would not fit. Each call of `place` moves the cursor.
 */
#pragma once

#include "art/core/Geometry.h"

#include <algorithm>

namespace art {

/// Lays boxes out in rows, in the order given.
class Shelves final {
public:
    Shelves(int width, int gap) : m_width(width), m_gap(gap), m_x(gap), m_y(gap), m_bottom(gap) {}

    Box place(int width, int height) {
        // A row's first box is placed even if too wide, so no row stays empty.
        if (m_x > m_gap && m_x + width + m_gap > m_width) {
            m_x = m_gap;
            m_y = m_bottom;
        }
        const Box box{m_x, m_y, width, height};
        m_x += width + m_gap;
        m_right = std::max(m_right, m_x);
        m_bottom = std::max(m_bottom, m_y + height + m_gap);
        return box;
    }

    int usedWidth() const { return m_right; }
    int usedHeight() const { return m_bottom; }

private:
    int m_width;
    int m_gap;
    int m_x;
    int m_y;
    int m_bottom;
    int m_right = 1;
};

} // namespace art
