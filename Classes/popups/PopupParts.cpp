/*
 * Builds the small pieces that dialogs share: captioned buttons, numbers, dye bottles, icon paths
 * and customer copies, and clears up after videos and pictures. The adders hang each piece on the
 * parent they are given. The colour and accessory helpers read CGlobalData at each call, so
 * nothing is kept here in between.
 */
#include "Classes/popups/PopupParts.h"

#include "Classes/bridge/CAdsDelegate.h"
#include "Classes/bridge/VideoAdsHandler.h"
#include "Classes/customer/CRole.h"
#include "Classes/guiTwo/vktUIDialog.h"
#include "Classes/mycode/DigitLabel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"

#include <numeric>

vktUISpriteEx* addCaptionedButton(Node* parent, const char* picture, const char* caption, Vec2 position,
                                  Callback click) {
    vktUISpriteEx* button = addTouchSprite(parent, picture, position, std::move(click));
    addCentered(button, vkt_CreateSprite(caption));
    return button;
}

void addOkayButton(Node* parent, Vec2 position, Callback click) {
    addCaptionedButton(parent, "common/mf_bt_3.png", "yx_t_37.png", position, std::move(click));
}

void addSmallCloseButton(vktUIDialog& dialog, Vec2 position) {
    // The click holds a reference to the dialog, which has to live as long as the button. The
    // button sits on the dialog's own background.
    addTouchSprite(dialog.getBackground(), kSmallClosePicture, position, [&dialog] { dialog.hide(); });
}

GlyphLabel* addNumberFrom(Node* parent, const char* digits, int number, Vec2 left) {
    GlyphLabel* label = parent->add(createDigitLabel(digits, number));
    // Anchored at its left end, so further digits extend to the right and the start stays in
    // place.
    label->setAnchor({0, 0.5f});
    label->setPosition(left);
    return label;
}

void addDyeBottle(Node* parent, const dye::Tint& tint) {
    // The tinted dye is added first so that the bottle is drawn over it.
    addCentered(parent, dye::createTintedSprite(kDyePicture, tint))->setName("di");
    addCentered(parent, vkt_CreateSprite(kDyeBottlePicture));
}

Rgb hairColorAt(int index) {
    const std::vector<Rgb>& colors = CGlobalData::getInstance().getAllHairColors();
    // The range is tested before the access, so -1 or an index equal to the table's size yields
    // white.
    return index >= 0 && index < std::ssize(colors) ? colors[index] : kWhite;
}

std::string toolIcon(int kind) {
    return format("icon/mf_ic_%d.png", kind);
}

std::string accessoryIcon(int listIndex) {
    // The list index is translated first, because the picture's name carries the accessory's own
    // number.
    return format("icon/ps_%d.png", CGlobalData::getInstance().getShiPinNumByToolIndex(listIndex));
}

std::string propIcon(int type) {
    return format("icon/dh_ic_%d.png", type);
}

std::vector<int> accessoriesOnOffer() {
    const auto& progress = CGlobalData::getInstance();
    // With 3 for sale and 7 and 9 won, the result is 1, 2, 3, 7, 9.
    std::vector<int> accessories(progress.getNormalShiPinNum());
    std::iota(accessories.begin(), accessories.end(), 1);
    const std::vector<int> won = progress.getAwardShiPinUnlockIndexVec();
    accessories.insert(accessories.end(), won.begin(), won.end());
    return accessories;
}

void addCustomerCopy(Node* parent, const CRole* source, const ClipSlots* clipNumbers, const ClipSlots* clipLevels,
                     Vec2 position, float scale) {
    CRole* copy = addFramedCustomer(*parent, position, scale);
    // The source is copied first, so that the calm mouth, the cleared hair data and the stopped
    // animation have the last word.
    copy->copyFromRole(source, clipNumbers, clipLevels);
    copy->setCurState(CRole::EMouthState::Calm);
    copy->clearHairData();
    copy->stopRoleAni();
}

void forgetPendingVideo() {
    CAdsDelegate::getInstance().leaveScene();
    VideoAdsHandler::getInstance().cleanVideoCallbacks();
}

void releasePictures(std::initializer_list<const char*> pictures) {
    for (const char* picture : pictures)
        vkt_RemoveTexture(picture);
}
