#pragma once

#include "Classes/guiTwo/vktUIDialog.h"
#include "Classes/minigames/MiniGameKind.h"

/// The end of a mini game: its score, the best score and the coins won.
class CScorePanel final : public vktUIDialog {
public:
    CScorePanel();

    /// Also keeps the best score and pays the award.
    void setScoreInfo(int score, int award, MiniGameKind kind);

    /// Runs in place of hiding the panel.
    const Callback& getCloseBtnCall() const { return m_closeBtnCall; }
    void setCloseBtnCall(Callback callback) { m_closeBtnCall = std::move(callback); }

private:
    Label* addNumber(const char* name, float y);
    void onCloseButton();

    Callback m_closeBtnCall;
    Sprite* m_title = nullptr;
    Label* m_scoreLabel = nullptr;
    Label* m_bestLabel = nullptr;
    Label* m_awardLabel = nullptr;
};
