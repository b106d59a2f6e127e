/*
 * Runs a sorting game in which the bottom item of a stack goes to a box on the left or the right.
 * The round holds the rules, and the item sprites mirror its stack, bottom first, so both must
 * advance together. A swipe and a tap on a box meet in doMoveItem, which asks the round for a box
 * on the chosen side and then either lets the item fly or makes it blink.
 */
#include "Classes/minigames/CMiniGameSort.h"

#include "Classes/guiTwo/vktUISpriteEx.h"
#include "Classes/mycode/Tools.h"

namespace {

constexpr float kBoxScale = 0.7f;
constexpr float kBoxSignScale = 0.6f;
constexpr int kBoxSignTag = 11;
constexpr float kMoveSeconds = 0.25f;
constexpr float kPauseAfterSwipe = 0.3f;
constexpr const char* kBottomItemName = "bottomItem";

Sprite* createItem(int kind) {
    return vkt_CreateSprite(format("x_game3ic_%d.png", kind));
}

} // namespace

CMiniGameSort::CMiniGameSort() {
    countPlay();
    m_platform = addSprite(this, "x_pic_10.png", perVec2(0.5f, 0.417f));
    for (int index = 0; index < SortingRound::kBoxCount; ++index) {
        const Vec2 place =
            perVec2(SortingRound::isOnLeft(index) ? 0.22f : 0.75f, SortingRound::isUpper(index) ? 0.52f : 0.27f);
        vktUISpriteEx* box = addTouchSprite(this, "x_ic_27.png", place, [this, index] { onItemTouch(index); });
        box->setScale(kBoxScale);
        box->setZoomOnPress(false);
        m_boxes[index] = box;
    }
    listen({.began = [this](const Touch&) { return TouchBegin(); },
            .moved = [this](const Touch& touch) { TouchMoved(touch); },
            .ended = [this](const Touch&) { TouchEnd(); },
            .cancelled = [this](const Touch&) { upTouch(); }});
}

void CMiniGameSort::initGame() {
    CMiniGame::initGame();
    upTouch();
    m_round.deal();
    updateBoxImage();
    createItemArray();
}

void CMiniGameSort::updateBoxImage() {
    for (int index = 0; index < SortingRound::kBoxCount; ++index) {
        Node* box = m_boxes[index];
        box->setVisible(m_round.isOpen(index));
        box->setTag(m_round.kindOf(index));
        // The boxes outlive a deal, so the old sign has to go first or signs would pile up on
        // them.
        box->removeChildWithTag(kBoxSignTag);
        Sprite* sign = box->add(createItem(box->tag()));
        sign->setPosition(perVec2(0.58f, 0.4f, box));
        sign->setScale(kBoxSignScale);
        sign->setTag(kBoxSignTag);
    }
}

void CMiniGameSort::createItemArray() {
    // The list is emptied before the new items are stacked; otherwise the first of them would be
    // placed on top of a removed sprite and not on the platform.
    for (Sprite* item : std::exchange(m_items, {}))
        item->remove();
    for (const int kind : m_round.stack())
        stackItem(kind);
    m_items.front()->setName(kBottomItemName);
}

void CMiniGameSort::stackItem(int kind) {
    Sprite* item = add(createItem(kind));
    item->setTag(kind);
    // Each item stands its own height above the one before: with the platform at y 100 and items
    // 40 high, they stand at 100, 140 and 180.
    item->setPosition(m_items.empty() ? m_platform->position() : m_items.back()->position() + Vec2(0, item->height()));
    m_items.push_back(item);
}

bool CMiniGameSort::TouchBegin() {
    if (!m_inputEnabled || !m_isStarted)
        return false;
    // Input stays closed until upTouch, which runs 0.3 seconds after the finger lifts, or at once
    // when the touch is cancelled.
    m_inputEnabled = false;
    m_swiped = false;
    return true;
}

void CMiniGameSort::TouchMoved(const Touch& touch) {
    // Only the first movement of a touch counts, so one long swipe sends one item. The sign of its
    // horizontal part picks the side, and zero counts as right.
    if (m_isStarted && !std::exchange(m_swiped, true))
        doMoveItem(touch.delta().x < 0);
}

void CMiniGameSort::TouchEnd() {
    timers().after("upTouch", kPauseAfterSwipe, [this] { upTouch(); });
}

void CMiniGameSort::upTouch() {
    m_inputEnabled = true;
    m_swiped = false;
}

void CMiniGameSort::onItemTouch(int box) {
    if (!m_inputEnabled || !m_isStarted)
        return;
    // The tapped box must match the bottom item's kind. After that only its side is passed on, and
    // the round names the box, just as for a swipe.
    if (m_round.kindOf(box) == m_round.stack().front())
        doMoveItem(SortingRound::isOnLeft(box));
    else
        refuseItem();
}

void CMiniGameSort::doMoveItem(bool left) {
    if (const std::optional<int> box = m_round.boxFor(left))
        addItem(left, SortingRound::isUpper(*box));
    else
        refuseItem();
}

void CMiniGameSort::refuseItem() {
    m_items.front()->run(act::blink(0.5f, 5));
}

void CMiniGameSort::addItem(bool left, bool upper) {
    // The round advances first: the score, the open boxes and the new last item of the stack are
    // all read from it below.
    m_round.sortBottomItem();
    m_score = m_round.score();
    for (int box = 0; box < SortingRound::kBoxCount; ++box)
        m_boxes[box]->setVisible(m_round.isOpen(box));

    Sprite* sorted = m_items.front();
    m_items.pop_front();
    // It may still be blinking, or sliding down, and would then miss its box.
    sorted->stopActions();
    // A blink that is cut short can leave the sprite hidden.
    sorted->setVisible(true);
    sorted->setName({});
    const Action flight = act::moveTo(kMoveSeconds, perVec2(left ? 0.2f : 0.75f, upper ? 0.55f : 0.26f));
    sorted->run(act::sequence({act::together({flight, act::scaleTo(kMoveSeconds, 0.1f)}), act::removeSelf()}));

    stackItem(m_round.stack().back());
    m_items.front()->setName(kBottomItemName);
    Vec2 place = m_platform->position();
    for (Sprite* item : m_items) {
        // Targets are counted up from the platform and not from where the items are now, since a
        // quick second move may catch them in the middle of a slide.
        item->stopActions();
        item->run(act::moveTo(kMoveSeconds, place));
        place.y += item->height();
    }
}
