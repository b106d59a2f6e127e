#pragma once

#include "Classes/mycode/Prelude.h"

class vktUIButton;

/// A full-screen picture of one of our other games, which opens its store page when tapped.
class RecommendDialog final : public Layer {
public:
    vktUIButton* getContainer() const { return m_container; }
    void setContainer(vktUIButton* adButton) { m_container = adButton; }
    /// Which game: 1, 2 or 3. Set it before the dialog enters the stage.
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    /// Runs, with the dialog, when the player leaves by the return button.
    void setDismissCallback(Callback callback) { m_dismissCallback = std::move(callback); }

    void onDialogNotified() { remove(); }

private:
    void onEnterStage() override;
    void onLeaveStage() override;

    void initView();
    void onDownLoad() const;
    void onBack();

    vktUIButton* m_container = nullptr;
    int m_index = 1;
    Callback m_dismissCallback;
};
