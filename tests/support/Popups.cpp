/*
 * Fills dialogs with made-up data and shows them at once, handing back the dialog for a closer
 * look. The two result dialogs take their customers from `makeStyledCustomer`, and set the play
 * mode in `CGlobalData` before the dialog is made.
 */
#include "tests/support/Popups.h"

#include "Classes/mycode/vktUiGlobalData.h"
#include "Classes/popups/PopupParts.h"
#include "Classes/progress/CGlobalData.h"

// Hair colour is the same for all, so two customers made here differ only in hair length and
// accessory.
CRole* makeStyledCustomer(int hairLength, int accessory) {
    constexpr int kBlonde = 7;
    CRole* customer = CRole::create();
    customer->setSize({director().windowSize().width, kDesignSize.height});
    customer->setAnchor({0.5f, 0.5f});
    customer->getZangTouFa()->setOpacity(0);
    customer->getZangTouFa()->childWithTag(CRole::kDirtTag)->setOpacity(0);
    for (CHair* piece : customer->pieces()) {
        piece->setHairColor(hairColorAt(kBlonde), false, nullptr, kWhite, true);
        piece->setHairLength(hairLength, true, true);
        piece->setOpacity(kOpaqueHair);
    }
    customer->setShiPin(accessory);
    return customer;
}

CCompareDlg* showResult(bool perfect, int coinSteps, int expSteps) {
    // Only a level play ends in this result; a free play opened before would leave its own layout.
    CGlobalData::getInstance().m_isFreeMode = false;
    auto* dialog = make<CCompareDlg>();
    // Both wear accessory 10. A perfect result compares length 4 with 4, any other 2 with 4, so
    // hair length alone makes the difference.
    dialog->setRoleInfo(makeStyledCustomer(perfect ? 4 : 2, 10), makeStyledCustomer(4, 10), coinSteps, expSteps, 0,
                        nullptr, nullptr);
    dialog->show();
    return dialog;
}

CCompareDlg* showStarResult(const StarResult& result) {
    // The flag stays set after the dialog has gone, which is why `showResult` clears it for
    // itself.
    CGlobalData::getInstance().m_isFreeMode = true;
    auto* dialog = make<CCompareDlg>();
    dialog->setRoleInfoZy(makeStyledCustomer(3, 4), result, nullptr, nullptr);
    dialog->show();
    return dialog;
}

CNeedToolUnlockLevelDialog* showNeededLevel(NeedLevelIconType kind, int index, int level) {
    auto* dialog = make<CNeedToolUnlockLevelDialog>();
    dialog->setNeedLevel(level);
    dialog->setIcon(kind, index);
    dialog->show();
    return dialog;
}

CUnlockTools* showUnlock(UnlockType type, int index) {
    auto* dialog = make<CUnlockTools>(type, index);
    dialog->show();
    return dialog;
}
