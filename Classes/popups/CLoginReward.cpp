/*
 * Offers three boxes with 200, 300 and 500 coins in shuffled order and pays for the one that is
 * picked. A tap disables all the boxes, notes the coins as owed and stores the time of the next
 * gift before the animation starts. Opening the box pays the coins, and if the dialog leaves the
 * stage sooner, the same pay function does it then.
 */
#include "Classes/popups/CLoginReward.h"

#include "Classes/mycode/DigitLabel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/popups/PopupParts.h"
#include "Classes/shop/Currency.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr const char* kPanelPicture = "common/mf_bg_1.png";
constexpr const char* kTitlePicture = "lq_t_1.png";
constexpr const char* kOpenBoxPicture = "common/hz_00007.png";
constexpr const char* kGiftDigits = "number/mf_td_6.png";
constexpr const char* kNextGiftKey = "LoginTime";
constexpr std::time_t kSecondsPerDay = 86400;

/// Each shuffle starts from the order that the last one left.
const std::array<int, 3>& shuffledGifts() {
    constexpr int kSwaps = 10;
    // The swaps only move the three amounts about, so each is in exactly one box whatever the
    // draws are. A swap of a place with itself changes nothing.
    static std::array gifts{200, 300, 500};
    // One of the three places. Drawn from 300 rather than 3, so that a seed gives the shuffles it always gave.
    const auto anyPlace = [] { return randomBelow(300) / 100; };
    engine::seedRandom(static_cast<unsigned>(wallTime()));
    for (int swap = 0; swap < kSwaps; ++swap) {
        const int first = anyPlace();
        std::swap(gifts[first], gifts[anyPlace()]);
    }
    return gifts;
}

Action shaking() {
    // One round takes 0.32 seconds, so the four take 1.28, and each ends upright.
    return act::repeat(4, act::sequence({act::wait(0.12f), act::rotateTo(0.05f, -15), act::rotateTo(0.1f, 15),
                                         act::rotateTo(0.05f, 0)}));
}

void springOutOf(const Node& box, Node* prize, float offsetX) {
    constexpr float kSeconds = 0.25f;
    Node* panel = box.parent();
    panel->add(prize)->setPosition(box.position());
    prize->setScale(0.1f);
    // Aims at the middle of the panel and not at the box, so the prize lands in the same spot
    // whichever box was picked.
    const Vec2 goal = Vec2(panel->width() / 2, box.position().y) + uiOffset(offsetX, 380);
    prize->run(act::together({act::moveTo(kSeconds, goal), act::scaleTo(kSeconds, 1.0f)}));
}

} // namespace

CLoginReward::CLoginReward() {
    Node* panel = initPanel(kPanelPicture);
    addSmallCloseButton(*this, uiOffset(650, 793));
    addSprite(panel, kTitlePicture, perVec2(0.5f, 0, panel) + uiOffset(25, 694));
    const auto& gifts = shuffledGifts();
    for (std::size_t index = 0; index < m_boxes.size(); ++index) {
        // Puts the boxes at 0.25, 0.5 and 0.75 of the panel's width.
        const Vec2 foot = perVec2(0.25f * static_cast<float>(index + 1), 0, panel) + uiOffset(0, 140);
        m_boxes[index] =
            addTouchSprite(panel, "common/hz_00000.png", foot, [this, index] { onLiHeTouch(*m_boxes[index]); });
        m_boxes[index]->setAnchor({0.5f, 0});
        m_boxes[index]->setTag(gifts[index]);
    }
}

CLoginReward::~CLoginReward() {
    releasePictures({kPanelPicture, kSmallClosePicture, kTitlePicture});
}

void CLoginReward::onLiHeTouch(vktUISpriteEx& box) {
    if (!box.isEnabled() || !onStage())
        return;
    // The picked box is disabled as well, so no second tap can replace the amount that is owed.
    for (vktUISpriteEx* other : m_boxes)
        other->setEnabled(false);
    // Owed from this moment, since the box opens only about 1.4 seconds later and the dialog may
    // be gone by then.
    m_unpaidCoins = box.tag();
    // A full day from the pick, not the next midnight. It is capped because the store takes an
    // int.
    const std::time_t nextGift = std::min<std::time_t>(wallTime() + kSecondsPerDay, std::numeric_limits<int>::max());
    store().setInt(kNextGiftKey, static_cast<int>(nextGift));
    m_itemTouchCall();
    box.run(act::sequence(
        {shaking(), act::scaleTo(0.1f, 1.5f), act::call([this, &box] { open(box); }), act::scaleTo(0.1f, 1.0f)}));
}

void CLoginReward::open(vktUISpriteEx& box) {
    add_particle("dianji.plist", box.parent(), box.position() + uiOffset(0, 200), 4 * uiScaleX());
    box.setNormalSpriteFrame(kOpenBoxPicture);
    springOutOf(box, createDigitLabel(kGiftDigits, box.tag()), 45);
    springOutOf(box, vkt_CreateSprite(kCoinPicture), -40);
    // Marks the box as open for showOther. The digits above had to read the tag first.
    box.setTag(0);
    pay();
    timers().after("showOther", 1, [this] { showOther(); });
}

void CLoginReward::showOther() {
    for (vktUISpriteEx* box : m_boxes) {
        // No closed box can have the tag 0, as the smallest gift is 200.
        if (box->tag() == 0)
            continue;
        box->add(createDigitLabel(kGiftDigits, box->tag()))->setPosition(0.62f * box->width(), 40 * uiScaleY());
        box->setNormalSpriteFrame(kOpenBoxPicture);
    }
}

void CLoginReward::pay() {
    // The amount is set to 0 as it is credited, so the second of the two calls, from open and from
    // onLeaveStage, pays nothing.
    if (m_unpaidCoins != 0)
        credit(Currency::Coins, std::exchange(m_unpaidCoins, 0));
}
