/*
 * Turns touches into picking up, dragging and using the tools of the current page. TouchBegin
 * finds a tool under the finger and asks pickUp whether it may be dragged, TouchMoved carries it
 * along, and TouchEnded sends it to the wash, a picker, a stroke over the selected piece or back
 * home. m_heldTouch names the one finger that counts. m_dragTool can outlast it, since a stroke
 * goes on after the finger has left.
 */
#include "Classes/salon/CGameScene.h"

#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/salon/Tool.h"

#include <algorithm>

namespace {

/// A finger that ends nearer than this to where it began has tapped.
constexpr float kTapDistance = 10;
/// One that has gone further than this means to use the tool.
constexpr float kStrokeDistance = 20;

void follow(CTool& tool, Vec2 step) {
    // Just the upward part is dropped, so the tool still slides sideways along the ceiling. With a
    // height of 200 and a ceiling of 610, a tool at y 500 is refused a step of 10.
    if (tool.position().y + step.y + tool.height() / 2 >= carryCeiling())
        step.y = 0;
    tool.setPosition(tool.position() + step);
}

} // namespace

bool CGameScene::TouchBegin(const Touch& touch) {
    // A second finger starts nothing, and makes the first let go.
    if (m_heldTouch) {
        // Ends at the last place the first finger was seen, since the touch passed in belongs to
        // the second.
        endHeldTouch();
        return false;
    }
    // A tool whose stroke is still running blocks the next one.
    CTool* picked = m_dragTool ? nullptr : toolAt(touch.location);
    if (!picked || !pickUp(*picked))
        return false;
    // Stored after pickUp has agreed, so a refused tool leaves neither a held touch nor a dragged
    // tool behind.
    m_dragTool = picked;
    m_heldTouch = touch;
    return m_role->onTouchBegin(touch.location, picked);
}

bool CGameScene::top_touchBegin(const Touch& touch) {
    // Only the place counts here: a locked tool also answers true and gets no sparkle.
    if (toolAt(touch.location))
        return true;
    addTapSparkle(touch);
    return false;
}

CTool* CGameScene::toolAt(Vec2 location) const {
    // Tools on the panels of other pages are passed over, even if they lie under the finger. Where
    // two overlap, the first in m_tools wins.
    const auto hit = std::ranges::find_if(m_tools, [&](const CTool* candidate) {
        return candidate->parent() == m_panels[m_curPage] && isTouchOn(*candidate, location);
    });
    return hit == m_tools.end() ? nullptr : *hit;
}

/// True when the tool may be dragged now.
bool CGameScene::pickUp(CTool& picked) {
    const ToolKind kind = kindOf(picked);
    // Asked first, so a locked tool makes its offer and never opens a picker.
    if (isLocked(picked)) {
        offerLockedTool(picked);
        return false;
    }
    // In the tutorial the first half settles it: a tool that does not work there opens no picker
    // either.
    if ((inTutorial() && !worksInTutorial(kind)) || openPickerOf(picked))
        return false;
    if (isWashTool(kind))
        return pickUpWashTool(picked);
    if (kind == ToolKind::Scissors && inTutorial())
        onScissorsPickedYd();
    return true;
}

/// The boxes are never dragged, and the brush and the comb only once they carry a dye.
bool CGameScene::openPickerOf(const CTool& picked) {
    // A tip with opacity 0 means that no dye is loaded. Once it shows, the answer is false and the
    // tool can be dragged.
    const ToolKind kind = kindOf(picked);
    if (kind == ToolKind::AccessoryBox)
        addShipinView();
    else if (kind == ToolKind::UpdoBox)
        addZaoxing();
    else if (kind == ToolKind::ClipBox)
        addBianziView(true);
    else if (kind == ToolKind::ColorBrush && m_brushTip->opacity() == 0)
        addColorView();
    else if (kind == ToolKind::GradientComb && m_combTip->opacity() == 0)
        addGradientView();
    else
        return false;
    return true;
}

void CGameScene::offerLockedTool(CTool& locked) {
    const auto& progress = CGlobalData::getInstance();
    const int level = progress.getToolUnlockNeedLevel(locked.tag());
    // No dialog opens if the player already has the level that the tool needs.
    if (level > progress.getLevel())
        CNeedToolUnlockLevelDialog::open(*this, level, NeedLevelIconType::Tool, level,
                                         guarded(&locked, [&locked] { onUnlockTool(locked); }));
}

void CGameScene::TouchMoved(const Touch& touch) {
    if (!m_heldTouch || m_heldTouch->id != touch.id)
        return;
    // Remembered so that endHeldTouch can later end at the newest place.
    m_heldTouch = touch;
    if (!m_dragTool)
        return;
    const ToolKind kind = kindOf(*m_dragTool);
    // These tools may be dragged away from an open picker, which closes at the first movement.
    if (kind == ToolKind::ColorBrush || kind == ToolKind::GradientComb || kind == ToolKind::Braid)
        closePicker();
    // With a used-up tube the brush stays where it is while its number shakes.
    if (kind == ToolKind::ColorBrush && refuseEmptyBrush())
        return;

    follow(*m_dragTool, touch.delta());
    if (isWashTool(kind))
        moveWashTool();
    else
        m_role->onTouchMove(touch, m_dragTool);
}

void CGameScene::endHeldTouch() {
    // A copy is passed, because TouchEnded resets m_heldTouch and goes on reading the touch it was
    // given.
    if (const std::optional<Touch> held = m_heldTouch)
        TouchEnded(*held);
}

void CGameScene::TouchEnded(const Touch& touch) {
    // Other fingers are ignored, and so is a second end of the same touch, for example after
    // endHeldTouch.
    if (!m_heldTouch || m_heldTouch->id != touch.id)
        return;
    m_heldTouch.reset();
    stopWashing();
    // Read now, because the selection is cleared below before the piece is used.
    CHair* piece = m_role->getCurSelHair();
    m_role->onTouchEnd(touch.location, m_dragTool);
    m_role->clearCurSelHair();
    if (!m_dragTool)
        return;

    // Ends whatever still runs on the tool, so that it cannot work against the flight or stroke
    // that follows.
    m_dragTool->stopActions();
    const ToolKind kind = kindOf(*m_dragTool);
    // The straight line from start to end, not the way travelled: a long drag that returns to its
    // start counts as a tap.
    const float distance = distanceBetween(touch.location, touch.start);
    // Wash tools come first, so even a tap just drops them. For the others 5 is a tap and 25 over
    // a piece is a stroke, while 15 sends the tool home, unless it is the braid over a piece,
    // which needs no more than 10.
    if (isWashTool(kind))
        dropWashTool();
    else if (distance < kTapDistance)
        onToolTapped();
    else if (piece && (distance > kStrokeDistance || kind == ToolKind::Braid))
        applyTool(*piece);
    else
        dropTool();
}

void CGameScene::onToolTapped() {
    // An empty brush or comb opened its picker in pickUp and was never dragged, so a tap that gets
    // here comes from a loaded one and lets the player change the dye.
    if (kindOf(*m_dragTool) == ToolKind::ColorBrush)
        addColorView();
    else if (kindOf(*m_dragTool) == ToolKind::GradientComb)
        addGradientView();
    dropTool();
}

void CGameScene::dropTool() {
    // The flight is started before the pointer is cleared. From then on another tool can be picked
    // up.
    m_dragTool->run(flyHome(*m_dragTool));
    m_dragTool = nullptr;
}

// Needs m_dragTool to be set. Every branch ends in something that clears it: dropTool at once, or
// the finish step of runStroke.
void CGameScene::applyTool(CHair& piece) {
    switch (kindOf(*m_dragTool)) {
    case ToolKind::Scissors:
        armReplay(true);
        return doRunJianDao(piece);
    case ToolKind::Thinning:
        armReplay(true);
        return doRunBianShao(piece);
    case ToolKind::Growth:
        armReplay(true);
        return doRunZengFa(piece);
    case ToolKind::Straightener:
    case ToolKind::WaveIron:
    case ToolKind::CurlIron:
        return doRunJuanFaZhiFa(piece);
    case ToolKind::ColorBrush:
        return doRunShuaZi(piece);
    case ToolKind::GradientComb:
        return doRunGradientComb(piece);
    case ToolKind::Braid:
        return doRunBianZiSp(piece);
    default:
        return dropTool();
    }
}
