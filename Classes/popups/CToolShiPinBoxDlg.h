#pragma once

#include "Classes/popups/ItemBoxDialog.h"

#include <vector>

/// A drawer of the accessories (ShiPin) for sale and of those won. Its items are list indices.
class CToolShiPinBoxDlg final : public ItemBoxDialog {
public:
    CToolShiPinBoxDlg();

    /// Lets the player wear an accessory without buying it.
    void useShiPinOnce(int listIndex);

private:
    bool isUsable(int listIndex) const;
    void onCellProcess(Node& cell, int row);
    void onToolItemTouch(vktUISpriteEx& button);
    void offerInTutorial(vktUISpriteEx& button);
    void onUnlockedToolYd(const CUnlockTools& dialog);
    void tickRequest(int listIndex) const;

    std::vector<int> m_accessories;
};
