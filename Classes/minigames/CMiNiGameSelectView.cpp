/*
 * Shows the mini games as cards in two columns and starts the chosen one. A tap goes from
 * onGameTouch to a tip dialog, whose play callback creates the game and hands it to playMiniGame.
 * m_ready guards this path: it drops at the tap and returns when the dialog's hide callback runs
 * or the view enters the stage.
 */
#include "Classes/minigames/CMiNiGameSelectView.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/guiTwo/vktUISpriteEx.h"
#include "Classes/minigames/CLittleGameScene.h"
#include "Classes/minigames/CMiniGameFind.h"
#include "Classes/minigames/CMiniGameFlyBird.h"
#include "Classes/minigames/CMiniGameMatchCards.h"
#include "Classes/minigames/CMiniGamePlayTipDlg.h"
#include "Classes/minigames/CMiniGameSort.h"
#include "Classes/mycode/Tools.h"
#include "Classes/shop/Currency.h"

namespace {

constexpr float kUpperRowHeight = 0.6171875f;
constexpr float kRowSpacing = 450;
constexpr float kCardPressZoom = 0.1f;

CMiniGame* createGame(MiniGameKind kind) {
    switch (kind) {
    case MiniGameKind::OddPicture:
        return make<CMiniGameFind>();
    case MiniGameKind::Memory:
        return make<CMiniGameMatchCards>();
    case MiniGameKind::Sorting:
        return make<CMiniGameSort>();
    case MiniGameKind::Bird:
        return make<CMiniGameFlyBird>();
    default:
        return nullptr;
    }
}

} // namespace

CMiNiGameSelectView::CMiNiGameSelectView() : MiniGameScene("minigame/common/x_ic_26.png", kBannerShow2Notification, 0) {
    addTouchSprite(&topBar(), kMiniGameCloseButton, uiOffset(725, 75), [this] { onkeyBack(); });
    for (int index = 0; index < kOfferedMiniGames; ++index)
        addCard(index);
}

void CMiNiGameSelectView::onkeyBack() {
    // Back is ignored while a tip is open or a game is being started.
    if (m_ready)
        MiniGameScene::onkeyBack();
}

void CMiNiGameSelectView::onEnterStage() {
    showOnCounter(balanceOf(Currency::Coins));
    m_ready = true;
}

void CMiNiGameSelectView::addCard(int index) {
    // Card 3 falls in column 1 and row 1: its x is 0.75 of the width, and its y is 450 less than
    // the upper row's before scaling.
    const Vec2 cell(index % 2, index / 2);
    const Vec2 position(width() * (0.25f + 0.5f * cell.x),
                        (height() * kUpperRowHeight - kRowSpacing * cell.y) * uiScaleY());
    vktUISpriteEx* card =
        addTouchSprite(this, "minigame/common/yx_bg_2.png", position, [this](Node* tapped) { onGameTouch(tapped); });
    card->setPressZoom(kCardPressZoom);
    // The index doubles as the MiniGameKind value, which onGameTouch casts back from the tag.
    card->setTag(index);

    const MiniGamePictures pictures = picturesOf(static_cast<MiniGameKind>(index));
    addSprite(card, pictures.cardPicture, uiOffset(168, 185));
    addSprite(card, pictures.cardTitle, {card->width() / 2, 370 * uiScaleY()});
}

void CMiNiGameSelectView::onGameTouch(const Node* card) {
    if (!m_ready || isLeaving())
        return;
    m_ready = false;
    // Kept in a member because the play callback comes later and carries no kind.
    m_chosenKind = static_cast<MiniGameKind>(card->tag());

    const MiniGamePictures pictures = picturesOf(m_chosenKind);
    auto* tip = make<CMiniGamePlayTipDlg>();
    tip->setContentFile(pictures.title, pictures.tipText, pictures.tipPicture);
    tip->setPlayCall([this] { onShowPlay(); });
    tip->setHideCall([this] { onHide(); });
    tip->show(this);
}

void CMiNiGameSelectView::onShowPlay() {
    // A kind that createGame does not know gives null, and then nothing is pushed.
    if (CMiniGame* game = createGame(m_chosenKind))
        playMiniGame(*game, m_chosenKind);
}
