#pragma once

#include "Classes/customer/Dye.h"
#include "Classes/popups/ItemBoxDialog.h"

/// A drawer of the player's colour tubes and the built-in dyes. Its items are places in the colour list, from 1.
class CToolHairColorBoxDlg final : public ItemBoxDialog {
public:
    CToolHairColorBoxDlg();

    // The dyeing of Dye.h.
    static constexpr auto setImageColor = dye::setImageColor;
    static constexpr auto setCarColor = dye::setCarColor;
    static constexpr auto setColorNewDlg = dye::setColorNewDlg;
    static constexpr auto setLastColor = dye::setLastColor;
    static constexpr auto setCarColorScence = dye::setCarColorScence;

private:
    bool isUsable(int color) const;
    void onCellProcess(Node& cell, int row);
    static void addLock(Node& cell, Node& button, int color);
    void onToolItemTouch(int color);

    int m_tubeCount;
};
