#pragma once

#include "Classes/guiTwo/vktUIDialog.h"

#include <functional>

/// The player chooses how many coin and experience boosts to spend on a play. They leave the stock at once.
class CUsePropDlg final : public SparkleDialog {
public:
    /// The counts are those that were chosen before.
    CUsePropDlg(int coinProps, int expProps);
    static CUsePropDlg* create(int coinProps, int expProps) { return make<CUsePropDlg>(coinProps, expProps); }

    void addUsePropNum(bool exp);
    void subUsePropNum(bool exp);
    void ok_callBack();
    void close_callBack() { ok_callBack(); }

    /// Receives the chosen counts, however the dialog is closed.
    std::function<void(int coinProps, int expProps)> m_resultCallback;

private:
    struct Row {
        int chosen = 0;
        Label* bonusLabel = nullptr;
        Label* stockLabel = nullptr;
        Label* countLabel = nullptr;
    };

    Row& row(bool exp) { return exp ? m_expRow : m_coinRow; }
    void addRow(bool exp);
    void choose(bool exp, int change);
    void showRow(bool exp);
    void showPropNotEnough();

    Row m_coinRow;
    Row m_expRow;
};
