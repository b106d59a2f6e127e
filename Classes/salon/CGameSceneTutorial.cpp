/*
 * Leads the player through the tutorial with pointing fingers that are found again by their node
 * names. addYindao shows how to drag the next wash tool and at last the scissors, and onCutYd
 * replaces that hint with a finger on the right paging button. onRightBtnYd renames that finger
 * from page to page, and hides it while another finger marks the accessory box or the finish
 * button. Which fingers exist, and whether they are visible, decides whether the paging buttons
 * work.
 */
#include "Classes/salon/CGameScene.h"

#include "Classes/guiTwo/FingerHint.h"
#include "Classes/guiTwo/vktUISpriteEx.h"
#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"

#include <algorithm>

namespace {

constexpr int kHintZ = 200;
constexpr int kShowerHintZ = 600;

/// One finger taps the right paging button from the first cut on. Its name tells which page it is on.
constexpr std::array kPagingFingerNames{"shouzhiRightOne", "shouzhiRightFour", "shouzhiRightTwo", "shouzhiRightThree"};
constexpr int kAccessoryPage = 4;
constexpr const char* kAccessoryBoxFingerName = "shouzhiRightFq";
constexpr const char* kFinishFingerName = "shouzhiWc";

Node* pagingFinger(const Node& scene) {
    // The finger has just one of the names at a time, so all are tried. The answer is null until
    // the first cut has been made.
    const auto name = std::ranges::find_if(kPagingFingerNames, [&](const char* each) { return scene.child(each); });
    return name == kPagingFingerNames.end() ? nullptr : scene.child(*name);
}

Action blowingPath() {
    // Rises 680 in one second, then goes down and up again by 250 twice, and ends at the height of
    // 680 after three seconds.
    const Vec2 sweep{0, 250};
    return act::sequence({act::moveBy(1, {0, 680}),
                          act::repeat(2, act::sequence({act::moveBy(0.5f, -sweep), act::moveBy(0.5f, sweep)}))});
}

void addTappingFinger(Node* parent, const char* name, Vec2 position, Hand hand = Hand::Plain, float rest = 0.25f) {
    Sprite* finger = addFinger(parent, position, kHintZ, hand);
    finger->setName(name);
    startTapping(*finger, hand, rest);
}

} // namespace

/// Shows how the step after a finished one is done. The target's preview gives the first hint.
void CGameScene::addYindao(WashStep next) {
    if (!inTutorial())
        return;
    // The icons stand in the order of the steps: 0 for foam, 1 for rinsing and 2 for drying.
    if (next == WashStep::Rinse) {
        showDragHint(*this, *m_washToolIcons.at(1), scrubbingPath(*m_role->getRoleBody()), kShowerHintZ);
    } else if (next == WashStep::Dry) {
        showDragHint(*this, *m_washToolIcons.at(2), blowingPath());
    } else {
        // Any other step means styling, so the hint is a cut on the top left piece, which is
        // marked until the scissors are picked up. The icons must still exist here, and endWash
        // keeps them for another 0.6 seconds.
        CHair* tooLong = m_role->getHairTopLeft();
        const Vec2 place =
            tooLong->localToWindow({0, 0}) + Vec2(0.55f * m_role->getHairLeft()->width(), 0.4f * tooLong->height());
        // The scissors are about to slide to where the foam still lies.
        showDragHint(*this, *m_washToolIcons.at(0), act::sequence({act::moveTo(1, place), act::wait(0.5f)}));
        tooLong->doSel_Fx(true, 0.016f);
    }
}

/// The hint only hides, for as long as it exists the page cannot be turned.
void CGameScene::onScissorsPickedYd() {
    if (Node* finger = child(kFingerName)) {
        finger->stopActions();
        finger->setVisible(false);
    }
    m_role->getHairTopLeft()->doSel_Fx(false, 0);
}

void CGameScene::onCutYd() {
    if (!inTutorial())
        return;
    // Removed for good this time, which lets onRightBtnYd turn the page.
    removeChild(kFingerName);
    // Further cuts find the finger in place and add no second one.
    if (!pagingFinger(*this)) {
        const Vec2 place = m_rightBtn->localToWindow({0, 0}) + m_rightBtn->size().at(-0.1f, 0.1f);
        addTappingFinger(this, kPagingFingerNames.front(), place, Hand::Mirrored);
    }
}

void CGameScene::onLeftBtnYd() {
    // Once the paging finger exists the left button does nothing, so the tutorial runs in one
    // direction.
    if (!pagingFinger(*this))
        onLeftBtn();
}

void CGameScene::onRightBtnYd() {
    Node* finger = pagingFinger(*this);
    // The page stays while the scissors or accessory hint exists, while the paging finger is
    // hidden because something else has to be done first, on the last page, and while a tool is in
    // use.
    if (child(kFingerName) || (finger && !finger->visible()) || m_curPage == kLastPage || m_dragTool)
        return;
    turnToPage(m_curPage + 1);
    if (!finger)
        return;
    // The name follows the page just reached. Beyond the accessory page the finger keeps its last
    // name, so pagingFinger still finds it.
    if (m_curPage <= kAccessoryPage)
        finger->setName(kPagingFingerNames.at(m_curPage - kFirstStylingPage));
    if (m_curPage < kAccessoryPage)
        return startTapping(*finger, Hand::Mirrored);

    // Hiding it blocks this button too, until resumePagingHint shows it again.
    finger->setVisible(false);
    // On the accessory page a second finger points at the box. On a later page it belongs to the
    // finish button, from which endTutorial removes it.
    if (m_curPage == kAccessoryPage)
        addTappingFinger(this, kAccessoryBoxFingerName, finger->position() + Vec2(-70, -120));
    else
        addTappingFinger(m_finishBtn, kFinishFingerName, perVec2(0.75f, 0.25f, m_finishBtn));
}

void CGameScene::pointAtFirstAccessory() {
    if (!inTutorial())
        return;
    removeChild(kAccessoryBoxFingerName);
    // Bears the name kFingerName, so the page cannot be turned until onAccessoryChosenYd has
    // removed it.
    addTappingFinger(this, kFingerName, perVec2(1, 0.5f) + m_pickerPanel->size().at(-0.5f, 0.35f), Hand::Mirrored,
                     1.5f);
}

void CGameScene::onAccessoryChosenYd() {
    if (!inTutorial())
        return;
    removeChild(kFingerName);
    resumePagingHint();
}

void CGameScene::resumePagingHint() {
    // A finger that is already visible is left alone, so its tapping does not start over.
    if (Node* finger = pagingFinger(*this); finger && !finger->visible()) {
        finger->setVisible(true);
        startTapping(*finger, Hand::Mirrored, 0.5f);
    }
}

void CGameScene::endTutorial() {
    m_finishBtn->removeChild(kFinishFingerName);
    CGlobalData::getInstance().setYinDao(kTutorialDone);
}
