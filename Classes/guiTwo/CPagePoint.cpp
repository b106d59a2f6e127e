/*
 * Shows a row of dots and marks one by giving it the other picture. The constructor makes the dots
 * and lines them up without a gap; setShowIndex() then changes pictures only, and updatePosition()
 * places only.
 */
#include "Classes/guiTwo/CPagePoint.h"

#include "Classes/mycode/Tools.h"

#include <cmath>
#include <utility>

CPagePoint* CPagePoint::create(std::string selectedImage, std::string normalImage, int count, int selectedIndex) {
    return make<CPagePoint>(std::move(selectedImage), std::move(normalImage), count, selectedIndex);
}

CPagePoint::CPagePoint(std::string selectedImage, std::string normalImage, int count, int selectedIndex)
    : m_selectedImage(std::move(selectedImage)), m_normalImage(std::move(normalImage)) {
    for (int i = 0; i < count; ++i)
        m_dots.push_back(add(vkt_CreateSprite(i == selectedIndex ? m_selectedImage : m_normalImage)));
    updatePosition(0);
}

void CPagePoint::setShowIndex(int index) {
    // The comparison respects the sign, so an index of -1 matches no dot and leaves them all
    // unmarked.
    for (std::size_t i = 0; i < m_dots.size(); ++i)
        m_dots[i]->setFrame(vkt_GetSpriteFrame(std::cmp_equal(i, index) ? m_selectedImage : m_normalImage));
}

void CPagePoint::updatePosition(float spacing) {
    const auto count = static_cast<float>(m_dots.size());
    for (std::size_t i = 0; i < m_dots.size(); ++i) {
        const float pitch = m_dots[i]->width() + spacing;
        // Starts half the row's length left of the origin: four dots 20 wide with a spacing of 5
        // stand at -50, -25, 0 and 25.
        m_dots[i]->setX(pitch * static_cast<float>(i) - std::trunc(pitch * count / 2));
    }
}
