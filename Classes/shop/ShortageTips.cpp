/*
 * Lays out a notice with a title, a message and two buttons, and fills it in for diamonds and for
 * tubes. The left button hides the notice, the right one opens the dialog for getting more.
 */
#include "Classes/shop/ShortageTips.h"

#include "Classes/mycode/Sound.h"
#include "Classes/shop/AddSgDialog.h"
#include "Classes/shop/AddZsDialog.h"

namespace {

constexpr const char* kLaterCaption = "tankuang_shiguantishi_1_5.png";
constexpr const char* kGetMoreCaption = "tankuang_shiguantishi_1_6.png";

} // namespace

ShortageTip::ShortageTip(const char* title, const char* message) : ShopDialog("duihuan/tankuang_shiguantishi_1_1.png") {
    addPicture(title, 0, 160);
    // It shares its position with the message, so it is added first to lie beneath it.
    addPicture("duihuan/tankuang_shiguantishi_1_3.png", 0, 15);
    addPicture(message, 0, 15);
}

void ShortageTip::addChoices(const Choice& left, const Choice& right) {
    constexpr const char* kButton = "fx/tankuang_faxingliebiao_5.png";
    addCaptionedButton(kButton, left.caption, {-135, -135}, left.onClick);
    addCaptionedButton(kButton, right.caption, {135, -135}, right.onClick);
}

ZsDialog::ZsDialog() : ShortageTip("tishi_yuyan_1.png", "tankuang_zuanshi_1.png") {
    vkt_PlayEffect(kErrorSound);
    // The right click does not hide this tip: the new dialog goes over it, on the running scene.
    addChoices({kLaterCaption, [this] { hide(); }}, {kGetMoreCaption, [] { make<AddZsDialog>()->showOverDialog(); }});
}

SgDialog::SgDialog() : ShortageTip("tankuang_shiguantishi_1_2.png", "tankuang_shiguantishi_1_4.png") {
    addChoices({kLaterCaption, [this] { hide(); }}, {kGetMoreCaption, [] { make<AddSgDialog>()->showOverDialog(); }});
}
