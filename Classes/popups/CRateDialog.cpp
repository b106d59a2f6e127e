/*
 * Builds a small panel with an invitation, a close button and a green button that calls the
 * platform's rating and then hides the dialog.
 */
#include "Classes/popups/CRateDialog.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/mycode/Tools.h"
#include "Classes/popups/PopupParts.h"

namespace {

constexpr const char* kPanelPicture = "common/mf_bg_8.png";
constexpr const char* kInvitationPicture = "5x_t_24.png";
constexpr const char* kRateCaption = "5x_t_25.png";

} // namespace

CRateDialog::CRateDialog() {
    Node* panel = initPanel(kPanelPicture);
    const float middle = panel->width() / 2;
    addSmallCloseButton(*this, uiOffset(575, 300));
    addSprite(panel, kInvitationPicture, {middle, 207 * uiScaleY()});
    addCaptionedButton(panel, kGreenButtonPicture, kRateCaption, {middle, 90 * uiScaleY()}, [this] {
        CPlatformDelegate::getInstance().doRate();
        hide();
    });
}

CRateDialog::~CRateDialog() {
    // The green button's picture is left out of this list, because other dialogs use it too.
    releasePictures({kPanelPicture, kSmallClosePicture, kInvitationPicture, kRateCaption});
}
