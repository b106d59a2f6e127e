#include "Classes/popups/CTargetRoleShow.h"

#include "Classes/customer/CRole.h"
#include "Classes/mycode/Tools.h"
#include "Classes/popups/PopupParts.h"

namespace {

constexpr const char* kPanelPicture = "cz_bg_1.png";
constexpr float kCopyScale = 0.6f;

} // namespace

CTargetRoleShow::CTargetRoleShow() {
    initPanel(kPanelPicture);
    addSmallCloseButton(*this, uiOffset(600, 790));
}

CTargetRoleShow::~CTargetRoleShow() {
    releasePictures({kPanelPicture, kSmallClosePicture});
}

void CTargetRoleShow::setTargetRole(const CRole* customer, const ClipSlots* clipNumbers, const ClipSlots* clipLevels) {
    CRole* copy = getBackground()->add(CRole::create());
    copy->setScale(kCopyScale);
    copy->copyFromRole(customer, clipNumbers, clipLevels);
    // She stands in the middle of a window's width, which would push her out of the arch in a wide one.
    const float drift = kCopyScale * (windowSize().width - kDesignSize.width) / 2;
    copy->setPosition(uiOffset(110, 160) - Vec2(drift, 0));
    copy->clearHairData();
}
