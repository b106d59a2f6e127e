/*
 * Shows a MemoryRound as a grid of cards. The round decides what a tap means, and this class
 * animates the answer: a match turns the second card and then calls keepPair, while a mismatch
 * goes through restoreCard and restoreAllCard, which turn both cards back. The round is told of
 * each stage only when the animation reaches it. reportToFrame copies score and end into the
 * fields that the frame reads.
 */
#include "Classes/minigames/CMiniGameMatchCards.h"

#include "Classes/guiTwo/vktUISpriteEx.h"
#include "Classes/mycode/Tools.h"

namespace {

constexpr int kGridSide = 4;
constexpr float kGridDrop = 40;
constexpr int kPictureTag = 100;
constexpr float kHalfTurnSeconds = 0.15f;
constexpr float kMismatchShownSeconds = 1;

constexpr const char* kCardBack = "minigame/CardMemory/x_bg_5.png";
constexpr const char* kCardFace = "minigame/CardMemory/x_bg_4.png";

void showFace(vktUISpriteEx& card) {
    card.setNormalSpriteFrame(kCardFace);
    // The card's name is its picture file, so it must be set before the card is turned. The tag
    // lets showBack find the picture again.
    addCentered(&card, vkt_CreateSprite(card.name()))->setTag(kPictureTag);
}

void showBack(vktUISpriteEx& card) {
    card.setNormalSpriteFrame(kCardBack);
    card.removeChildWithTag(kPictureTag);
}

Action squeeze() {
    return act::scaleTo(kHalfTurnSeconds, Vec2(0.1f, 1));
}

Action stretch() {
    return act::scaleTo(kHalfTurnSeconds, 1);
}

void turnOver(vktUISpriteEx& card, void (*showSide)(vktUISpriteEx&), Callback done = {}) {
    // The side changes while the card is squeezed to a tenth of its width, which hides the swap;
    // done follows once it is wide again, 0.3 seconds after the start.
    const Action change = act::call([&card, showSide] { showSide(card); });
    card.run(act::sequence({squeeze(), change, stretch(), act::call(std::move(done))}));
}

} // namespace

CMiniGameMatchCards::CMiniGameMatchCards() {
    // With no clock the game ends when the round reports that it is over.
    m_isTimed = false;
    countPlay();
    for (int place = 0; place < MemoryRound::kCardCount; ++place) {
        vktUISpriteEx* card = addTouchSprite(this, kCardBack, {0, 0}, [this, place] { onBtnTouch(place); });
        card->setZoomOnPress(false);
        card->setPosition(gridPosition(place, kGridSide, kGridSide, card->size()) - Vec2(0, kGridDrop));
        m_cards[place] = card;
    }
}

void CMiniGameMatchCards::initGame() {
    CMiniGame::initGame();
    m_round = MemoryRound();
    m_round.shuffle();
    // The base class has just set the score to 0, so the new round's own score is copied after it.
    reportToFrame();
    for (int place = 0; place < MemoryRound::kCardCount; ++place) {
        vktUISpriteEx& card = *m_cards[place];
        card.setTag(m_round.pairAt(place));
        card.setName(format("x_game2ic_%d.png", m_round.pictureAt(place)));
        // A restart can catch a card in the middle of its turn.
        card.stopActions();
        // Stopping the actions also drops callbacks that would have reached the new round; the
        // scale may have been left anywhere between 0.1 and 1.
        card.setScale(1);
        showBack(card);
    }
}

void CMiniGameMatchCards::onBtnTouch(int place) {
    if (!m_isStarted)
        return;
    vktUISpriteEx& card = *m_cards[place];
    // Read before turn(), which takes this tap into the round. With no card open the value is only
    // a filler.
    const int first = m_round.firstCard().value_or(place);
    switch (m_round.turn(place)) {
    case MemoryRound::Turn::Refused:
        break;
    case MemoryRound::Turn::First:
        turnOver(card, showFace);
        break;
    case MemoryRound::Turn::Match:
        turnOver(card, showFace, [this, first, place] { keepPair(first, place); });
        break;
    case MemoryRound::Turn::Mismatch:
        // Only the first half of the turn: restoreCard adds the face and the second half, so the
        // point is lost just as the picture appears.
        card.run(act::sequence({squeeze(), act::call([this, first, place] { restoreCard(first, place); })}));
        break;
    }
}

void CMiniGameMatchCards::keepPair(int first, int second) {
    m_round.keepPair();
    m_cards[first]->setTag(MemoryRound::kFound);
    m_cards[second]->setTag(MemoryRound::kFound);
    reportToFrame();
}

void CMiniGameMatchCards::restoreCard(int first, int second) {
    m_round.payForMismatch();
    reportToFrame();
    showFace(*m_cards[second]);
    const Action turnBoth = act::call([this, first, second] { restoreAllCard(first, second); });
    m_cards[second]->run(act::sequence({stretch(), act::wait(kMismatchShownSeconds), turnBoth}));
}

void CMiniGameMatchCards::restoreAllCard(int first, int second) {
    turnOver(*m_cards[second], showBack);
    // Both turns take equally long, and only one reports, so turnBack is called once for the pair.
    turnOver(*m_cards[first], showBack, [this] { m_round.turnBack(); });
}

void CMiniGameMatchCards::reportToFrame() {
    m_score = m_round.score();
    m_isOver = m_round.isOver();
}
