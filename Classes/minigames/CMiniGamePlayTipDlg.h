#pragma once

#include "Classes/guiTwo/vktUIDialog.h"

/// Shows how a mini game is played, and offers to start it.
class CMiniGamePlayTipDlg final : public vktUIDialog {
public:
    CMiniGamePlayTipDlg();

    void setContentFile(const std::string& title, const std::string& text, const std::string& picture);

    const Callback& getPlayCall() const { return m_playCall; }
    void setPlayCall(Callback callback) { m_playCall = std::move(callback); }
    /// Runs when the dialog is closed without playing.
    const Callback& getHideCall() const { return m_hideCall; }
    void setHideCall(Callback callback) { m_hideCall = std::move(callback); }

private:
    void closeWith(const Callback& answer);

    Callback m_playCall;
    Callback m_hideCall;
};
