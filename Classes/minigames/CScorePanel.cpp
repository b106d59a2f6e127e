/*
 * Builds the panel with empty figures, which setScoreInfo then fills in while it stores the best
 * score and pays out the award. The close button first clears the banner callback, then runs the
 * close callback if one is set, or else hides the panel.
 */
#include "Classes/minigames/CScorePanel.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/minigames/MiniGameScene.h"
#include "Classes/mycode/DigitLabel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/shop/Currency.h"

CScorePanel::CScorePanel() {
    initPanel("minigame/common/x_bg_8.png");
    Node* board = getBackground();
    const float middle = board->width() / 2;
    // Has no picture until setScoreInfo finds a title; for a kind without one it stays blank.
    m_title = board->add(make<Sprite>());
    m_title->setPosition(middle, 485 * uiScaleY());
    addSprite(board, inPlayersLanguage("x_t_26.png"), uiOffset(205, 285));
    m_scoreLabel = addNumber("score", 375);
    m_bestLabel = addNumber("best", 285);
    m_awardLabel = addNumber("award", 195);
    addMiniGameButton(board, kMiniGameBackCaption, {middle, 73 * uiScaleY()}, [this] { onCloseButton(); });
}

void CScorePanel::setScoreInfo(int score, int award, MiniGameKind kind) {
    m_scoreLabel->setText(toStr(score));
    // The score is stored before the best is read back, so a 12 that beats an old 9 shows as 12 in
    // both places.
    m_bestLabel->setText(toStr(keepBestScore(kind, score)));
    m_awardLabel->setText(toStr(award));
    if (const std::string title = picturesOf(kind).title; !title.empty())
        m_title->setFrame(vkt_GetSpriteFrame(title));
    // Every call pays again, so call this once for each finished game.
    credit(Currency::Coins, award);
}

Label* CScorePanel::addNumber(const char* name, float y) {
    Label* label = getBackground()->add(createDigitLabel("minigame/common/x_t_27.png", 0));
    label->setName(name);
    label->setPosition(uiOffset(375, y));
    return label;
}

void CScorePanel::onCloseButton() {
    CPlatformDelegate::getInstance().setBannerShowCall(nullptr);
    if (m_closeBtnCall)
        m_closeBtnCall();
    else
        hide();
}
