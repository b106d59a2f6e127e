#include "Classes/popups/CTargetRoleShow.h"

#include "Classes/mycode/Tools.h"
#include "Classes/popups/PopupParts.h"

namespace {

constexpr const char* kPanelPicture = "cz_bg_1.png";

} // namespace

CTargetRoleShow::CTargetRoleShow() {
    initPanel(kPanelPicture);
    addSmallCloseButton(*this, uiOffset(600, 790));
}

CTargetRoleShow::~CTargetRoleShow() {
    releasePictures({kPanelPicture, kSmallClosePicture});
}

void CTargetRoleShow::setTargetRole(const CRole* customer, const ClipSlots* clipNumbers, const ClipSlots* clipLevels) {
    addCustomerCopy(getBackground(), customer, clipNumbers, clipLevels, uiOffset(326, 544), 0.6f);
}
