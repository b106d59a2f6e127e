/*
 * Finds the hair piece under a dragged tool and makes it pulse. The start of a touch stores the
 * tool's tag and position, each move picks m_curSelHair anew, and the end stops the pulses.
 * m_hairList runs from front to back, so the first hit wins. It has to be rebuilt when a braid is
 * added and cleaned before one is removed.
 */
#include "Classes/customer/CRole.h"

#include "Classes/mycode/Tools.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDeadZone = 30;

/// A tool acts a little away from its position, and further left the taller the window is.
Vec2 hotPoint(const CTool& tool) {
    const Size window = windowSize();
    // Before uiOffset, x is 100 for a window of 1000 by 1490 and about 14 for one of 1080 by 1920.
    return tool.position() + uiOffset((1.49f - window.height / window.width) * 300 + 100, -66.333336f);
}

} // namespace

bool CRole::onTouchBegin(Vec2 /*point*/, const CTool* tool) {
    m_toolTag = tool->tag();
    m_touchStartPos = tool->position();
    m_curSelHair = nullptr;
    return m_isCanDo;
}

void CRole::onTouchMove(const Touch& /*touch*/, const CTool* tool) {
    const bool wasOnOverlay = isOverlay(m_curSelHair);
    m_curSelHair = nullptr;

    const Vec2 moved = tool->position() - m_touchStartPos;
    // The dead zone is a square: a move of 30 along both axes is still inside, while 31 along one
    // is outside.
    if (std::abs(moved.x) <= kDeadZone && std::abs(moved.y) <= kDeadZone) {
        stopPulses();
        return;
    }
    m_curSelHair = pieceUnder(*tool, wasOnOverlay);
    if (m_curSelHair) {
        // The three overlays are dyed as one.
        for (CHair* piece : m_hairList)
            piece->doSel(piece == m_curSelHair || (isOverlay(piece) && isOverlay(m_curSelHair)));
    }
}

void CRole::onTouchEnd(Vec2 /*point*/, const CTool* /*tool*/) {
    stopPulses();
    resetEyes(false);
}

/// The pieces that the tool misses on the way stop pulsing.
CHair* CRole::pieceUnder(const CTool& tool, bool overlaysKeepPulsing) {
    const Vec2 point = hotPoint(tool);
    const bool dyes = m_toolTag == CTool::kColorBrushTag || m_toolTag == CTool::kGradientCombTag;
    for (CHair* piece : m_hairList) {
        const bool hit = piece->opacity() != 0 && piece->isPointInColor(point, tool.m_tipOffset);
        // Tools that don't dye reach through the overlays to the hair behind them.
        if (hit && (dyes || !isOverlay(piece)))
            return piece;
        // After a move on an overlay, missed overlays go on pulsing, because the hit may be on
        // another of the three and they pulse as one.
        if (!hit && !(overlaysKeepPulsing && isOverlay(piece)))
            piece->doSel(false);
    }
    return nullptr;
}

bool CRole::isOverlay(const CHair* piece) {
    return piece && piece->getHairPos() == CHair::HairPosUpdo;
}

void CRole::stopPulses() {
    for (CHair* piece : m_hairList)
        piece->doSel(false);
}

void CRole::setFxDoSel(bool on, float interval, CHair* piece) {
    for (CHair* each : piece ? std::vector{piece} : m_hairList)
        each->doSel_Fx(on, interval);
}

// The list is front to back while braids() is back to front, hence the reversed insertion. The
// braids come before m_zaoXing1 and the back hair, so they are hit first.
void CRole::rebuildHairList() {
    m_hairList = {m_zangTouFa, m_zaoXing2, m_hairTopRight, m_hairTopLeft, m_zaoXing3, m_hairLeft, m_hairRight};
    const std::vector<CHair*> backToFront = braids();
    m_hairList.insert(m_hairList.end(), backToFront.rbegin(), backToFront.rend());
    m_hairList.insert(m_hairList.end(), {m_zaoXing1, m_hairBack, m_hairBackRight});
}

void CRole::cleanAllHairs(const CHair* piece) {
    std::erase(m_hairList, piece);
}
