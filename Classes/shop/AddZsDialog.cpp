/*
 * Gives diamonds for a watched video. `showShiPin` blocks touches and requests the video, and the
 * reward is paid whether or not the dialog still exists by then. `onCancel` is the shared clean-up
 * after a reward, a cancelled video and the unlock notification.
 */
#include "Classes/shop/AddZsDialog.h"

#include "Classes/bridge/VideoRequest.h"
#include "Classes/flow/Flow.h"
#include "Classes/guiTwo/MySpritel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"

namespace {

constexpr int kFreeDiamonds = 2;
constexpr int kVideoBlockerZ = 1100;

void payFreeDiamonds() {
    vkt_PlayEffect(kRewardSound);
    credit(Currency::Diamonds, kFreeDiamonds);
}

} // namespace

AddZsDialog::AddZsDialog()
    : CurrencyDialog(Currency::Diamonds, "duihuan/sg/tankuang_shiguangoumai_1_1.png", {0.925f, 0.885f}) {
    observe(kCleanUnlockNotification, [this] { onResumeNotified(); });
    addPicture("tankuang_goumai_1_1.png", 0, 330);
    addBalanceBar(263);
    Node* row = addOfferRow(170, {"duihuan/zs/tankuang_goumai_1_3.png", -15, "duihuan/zs/tankuang_goumai_1_12.png"},
                            kFreeDiamonds);
    Node* button =
        addButton(row, "duihuan/tankuang_goumai_1_14.png", perVec2Center(row) + Vec2(170, 0), [this] { showShiPin(); });
    button->setTag(0);
    addCentered(button, vkt_CreateSprite("duihuan/freead.png"));
}

// The blocker doubles as the sign that a request is running, so a second call does nothing until
// `onCancel` has removed it.
void AddZsDialog::showShiPin() {
    if (child(kZpLayerName))
        return;
    addTouchBlocker(this, kZpLayerName, kVideoBlockerZ);
    // Coming back from the video lifts the blocker, so the dialog, and even its scene, may be gone before the reward.
    const auto reward = [dialog = Weak(this)] {
        // Each branch pays the diamonds once. Only a living dialog can show the fly-in as well.
        if (dialog)
            dialog->getFreeZuanshi();
        else
            payFreeDiamonds();
    };
    requestVideo(director().overlay(), nullptr,
                 {.onRewarded = reward, .onCancelled = guarded(this, [this] { onCancel(); })});
}

// The diamonds are credited before the animation, because `showAni` reads the balance when it
// ends.
void AddZsDialog::getFreeZuanshi() {
    payFreeDiamonds();
    onCancel();
    showAni(onPanel(0, 168), onPanel(-190, 158), onPanel(0, 228), true, panel());
}

// This can run twice for one video, first from the notification and then from the reward, so
// whatever is done here must bear repeating.
void AddZsDialog::onCancel() {
    removeTouchBlocker(this, kZpLayerName);
    CGlobalData::getInstance().setBannerVisible(true);
}
