/*
 * Trades a watched video for one locked item. vedio_callBack checks isBusy, lays a touch blocker
 * over the dialog and requests the video. A reward leads to finishUnlock, which tells the opener
 * and then hides the dialog, while a cancelled video leaves it open for another try.
 */
#include "Classes/popups/VideoUnlockDialog.h"

#include "Classes/bridge/VideoRequest.h"
#include "Classes/mycode/Tools.h"
#include "Classes/popups/PopupParts.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/shop/CloseButton.h"

namespace {

constexpr const char* kPanelPicture = "common/mf_bg_7.png";
constexpr const char* kPlatePicture = "common/mf_bg_3.png";
constexpr int kVideoBlockerZ = 3001;

} // namespace

VideoUnlockDialog::VideoUnlockDialog() {
    initPanel(kPanelPicture);
    addCloseButton(*getBackground(), {0.92f, 0.92f}, [this] { hide(); });
    m_plate = addSprite(getBackground(), kPlatePicture, uiOffset(120, 230));
}

VideoUnlockDialog::~VideoUnlockDialog() {
    releasePictures({kPanelPicture, kPlatePicture});
}

bool VideoUnlockDialog::isBusy() const {
    return isHiding() || child(kSpLayerName);
}

void VideoUnlockDialog::vedio_callBack() {
    if (isBusy())
        return;
    // The blocker's name is the one isBusy looks up, so a second request is refused while that
    // child exists.
    requestVideo(*this, addTouchBlocker(this, kSpLayerName, kVideoBlockerZ),
                 {.onRewarded = [this] { vedioPlayEnd_callBackUp(); }, .onCancelled = vedioPlayEnd_callBack1});
}

void VideoUnlockDialog::vedioPlayEnd_callBackUp() {
    CGlobalData::getInstance().setBannerVisible(true);
    finishUnlock();
}

void VideoUnlockDialog::vedioPlayEnd_callBack1() {
    CGlobalData::getInstance().setBannerVisible(true);
}

void VideoUnlockDialog::finishUnlock() {
    m_unlockedCall();
    hide();
}

void VideoUnlockDialog::onLeaveStage() {
    timers().cancelAll();
    // The reward callback holds a bare `this`, so the request must not outlive the dialog.
    forgetPendingVideo();
}
