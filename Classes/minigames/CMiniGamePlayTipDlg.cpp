#include "Classes/minigames/CMiniGamePlayTipDlg.h"

#include "Classes/guiTwo/vktUISpriteEx.h"
#include "Classes/minigames/MiniGameScene.h"
#include "Classes/mycode/Tools.h"

CMiniGamePlayTipDlg::CMiniGamePlayTipDlg() {
    initPanel("minigame/common/x_bg_7.png");
    Node* board = getBackground();
    addTouchSprite(board, kMiniGameCloseButton, uiOffset(485, 605), [this] { closeWith(m_hideCall); });
    addMiniGameButton(board, "x_t_20.png", {board->width() / 2, 70 * uiScaleY()}, [this] { closeWith(m_playCall); });
}

void CMiniGamePlayTipDlg::setContentFile(const std::string& title, const std::string& text,
                                         const std::string& picture) {
    Node* board = getBackground();
    const float middle = board->width() / 2;
    addSprite(board, title, {middle, 590 * uiScaleY()});
    addSprite(board, text, {middle, 490 * uiScaleY()});
    addSprite(board, picture, {middle, 290 * uiScaleY()});
}

void CMiniGamePlayTipDlg::closeWith(const Callback& answer) {
    // A second finger may lift from the other button in the same frame.
    if (isHiding())
        return;
    answer();
    // Gone at once: a scene pushed on top would pause its exit, and it would flash up on the way back.
    setAnimated(false);
    hide();
}
