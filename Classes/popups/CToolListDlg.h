#pragma once

#include "Classes/popups/ItemBoxDialog.h"

/// The first ten salon tools, three to a row. Its items are tool kinds.
class CToolListDlg final : public ItemBoxDialog {
public:
    CToolListDlg();

private:
    bool isUsable(int tool) const;
    void onCellProcess(Node& cell, int row);
    void onToolItemTouch(int tool);
};
