/*
 * Shows a customer's target look enlarged, using the real node and not a copy. The constructor
 * takes the node into its panel and remembers its scale, position and z. The close button and the
 * optional timed flight both end in the same closing method, which makes the small frame visible
 * again, hands the node back through a callback and hides the dialog. In the tutorial the closing
 * also starts a drag hint.
 */
#include "Classes/popups/CShowTargetDlg.h"

#include "Classes/customer/CRole.h"
#include "Classes/guiTwo/FingerHint.h"
#include "Classes/guiTwo/MySpritel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/popups/PopupParts.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/shop/CloseButton.h"

namespace {

constexpr const char* kPanelPicture = "gamescene/cz_bg_3.png";
constexpr int kTargetZ = 1;
constexpr int kFrameZ = 100;
constexpr int kCloseButtonZ = 101;
constexpr float kShownSeconds = 3;
constexpr float kFlightSeconds = 0.3f;
constexpr float kAccessoryFadeSeconds = 0.1f;
constexpr int kOpaque = 255;

/// Up and to the left, where the target's small frame hangs.
Action flightToFrame() {
    return act::together({act::moveBy(kFlightSeconds, perVec2(-0.315f, 0.23f)), act::scaleTo(kFlightSeconds, 0.3f)});
}

} // namespace

CShowTargetDlg::CShowTargetDlg(Node* roleNode, float autoClose) {
    // The background only gives the layout its measure: what shows is the backdrop and the frame.
    Node* panel = initPanel(kPanelPicture);
    panel->setOpacity(0);
    // An invisible button of the panel's picture at nine tenths of its size lies under the visible
    // parts and has no action of its own.
    Node* touchGuard = addQuietButton(panel, kPanelPicture, perVec2Center(panel));
    touchGuard->setOpacity(0);
    touchGuard->setScale(0.9f);

    addSprite(panel, "gamescene/yiwang_1_3.png", perVec2(0.5f, 0.51f, panel));
    addSprite(panel, "gamescene/yiwang_1_7.png", perVec2(0.5f, 0.51f, panel), kFrameZ);
    if (roleNode)
        borrow(*roleNode);
    addSprite(panel, "yiwang_1_2.png", perVec2(0.5f, 0.935f, panel), kFrameZ);
    const auto close = [this] { closeCallBack(); };
    addButton(panel, kCloseButtonPicture, perVec2(0.91f, 0.905f, panel), close, kCloseButtonZ);
    addHideAccessoryButton();
    // The value works as a switch and not as a time: 1 and 10 both give three seconds of rest and
    // 0.3 of flight before the close.
    if (autoClose != 0)
        panel->run(act::sequence({act::wait(kShownSeconds), flightToFrame(), act::call(close)}));
}

CShowTargetDlg::~CShowTargetDlg() {
    releasePictures({kPanelPicture, "yx_t_32.png"});
}

void CShowTargetDlg::borrow(Node& roleNode) {
    // The reference keeps the node alive while it is on loan. Its old values must be read before
    // the lines below change them.
    m_roleNode = &roleNode;
    m_roleScale = roleNode.scale();
    m_rolePosition = roleNode.position();
    m_roleZOrder = roleNode.z();
    getBackground()->add(&roleNode, kTargetZ);
    roleNode.setScale(0.6f);
    roleNode.setPosition(perVec2(0.5f, 0.57f, getBackground()));
}

void CShowTargetDlg::addHideAccessoryButton() {
    Node* panel = getBackground();
    MySpritel* button = addButton(panel, "common/yiwang_1_4.png", perVec2(0.5f, 0.12f, panel), {}, kFrameZ);
    addCentered(button, vkt_CreateSprite("yiwang_1_5.png"));
    // The accessory is hidden for as long as the button is held, and comes back on release.
    button->touchBeganHook = [this](const Touch&) { fadeAccessory(0); };
    button->touchEndedHook = [this](const Touch&) { fadeAccessory(kOpaque); };
}

Node* CShowTargetDlg::accessory() const {
    const auto* target = dynamic_cast<const CRole*>(m_roleNode.get());
    return target ? target->getshiPin() : nullptr;
}

void CShowTargetDlg::fadeAccessory(int opacity) {
    if (Node* worn = accessory()) {
        // A quick press and release would otherwise leave two fades running against each other.
        worn->stopActions();
        worn->run(act::fadeTo(kAccessoryFadeSeconds, opacity));
    }
}

void CShowTargetDlg::closeCallBack() {
    // The close button can be pressed during the timed flight, so both ways may lead here; the
    // second call must not hand back or hide again.
    if (std::exchange(m_isClosing, true))
        return;
    // Stops a flight that is still waiting or under way when the player closes by hand.
    getBackground()->stopActions();
    if (CGlobalData::getInstance().getYinDao() == kTutorialRunning)
        resetPreStatusYd();
    else
        resetPreStatus();
    hide();
}

void CShowTargetDlg::resetPreStatus() {
    if (Node* frame = descendant(parent(), {kRenderNodeName, kTargetFrameName}))
        frame->setVisible(true);
    handBack();
}

void CShowTargetDlg::resetPreStatusYd() {
    const auto* customer = descendant<CRole>(parent(), {kRenderNodeName, kCustomerName});
    const Node* foam = descendant(parent(), {kTopUiNodeName, kWashPanelName, kFoamToolName});
    Node* frame = descendant(parent(), {kRenderNodeName, kTargetFrameName});
    // The hint needs all three nodes. If one is missing, the frame is left untouched, but the
    // target is still handed back.
    if (customer && foam && frame) {
        frame->setVisible(true);
        // Under the new name, a later search for the frame by its usual name no longer finds this
        // node.
        frame->setName(std::string(kTargetFrameName) + "0");
        showDragHint(*parent(), *foam, scrubbingPath(*customer->getRoleBody()));
    }
    handBack();
}

void CShowTargetDlg::handBack() {
    // This comes before the early return, so it also applies when there is nothing to hand back.
    setAnimated(false);
    if (!m_returnRoleCall || !m_roleNode)
        return;
    // The button may still be held, and its release will not find her here.
    if (Node* worn = accessory()) {
        // The accessory is found through the borrowed node, so it must be restored before that
        // member is emptied below.
        worn->stopActions();
        worn->setOpacity(kOpaque);
    }
    // Emptying the member first makes a second call return early, while the local reference keeps
    // the node alive until the callback has received it.
    const Ref<Node> target = std::exchange(m_roleNode, nullptr);
    target->setScale(m_roleScale);
    target->setPosition(m_rolePosition);
    target->setZ(m_roleZOrder);
    m_returnRoleCall(target);
}
