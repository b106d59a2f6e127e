/*
 * Runs the bird's flight. initGame puts the bird at its start with the clock halted; after a wait
 * upEnableGame shows the hint and opens input, and the first tap goes through takeOff, which
 * starts the timers and the clock. From then on update advances m_flight, copies its score and
 * height, and moves the items, whose catches change the host's m_timeLeft. A crash ends the game
 * by setting that time to 0, which the frame finds at its next tick, so m_host must be set before
 * take-off.
 */
#include "Classes/minigames/CMiniGameFlyBird.h"

#include "Classes/minigames/CBackgroundControl.h"
#include "Classes/minigames/CLittleGameScene.h"
#include "Classes/mycode/Tools.h"

#include <array>

namespace {

constexpr int kBirdZ = 3;
constexpr int kHintZ = 4;
constexpr int kFlightSeconds = 30;
constexpr float kWaitSeconds = 4;
constexpr float kWaveSeconds = 3.3f;
constexpr float kCeilingHeight = 0.8f;
constexpr float kItemSpeed = 200;
constexpr float kCatchDistance = 120;
constexpr float kItemGoneX = -160;

constexpr const char* kFlightTimer = "flight";
constexpr const char* kWaveTimer = "createItem";

struct ItemLook {
    const char* picture;
    const char* popUp;
};

// Indexed by the value of SkyItem, so the order must match that enum; at() throws for a value
// beyond the table.
constexpr std::array<ItemLook, 4> kItemLooks{{
    {"x_ic_31.png", "minigame/BirdFly/x_t_28.png"},
    {"x_ic_32.png", "minigame/BirdFly/x_t_30.png"},
    {"x_ic_29.png", nullptr},
    {"x_ic_30.png", "minigame/BirdFly/x_t_29.png"},
}};

const ItemLook& lookOf(SkyItem item) {
    return kItemLooks.at(static_cast<std::size_t>(item));
}

Action flapping() {
    // The frames are numbered from 0, and the helper begins after the number that it is given.
    return act::forever(vkt_CreateAni("minigame/BirdFly/bird_", -1, 5, 0.075f, false));
}

} // namespace

CMiniGameFlyBird::CMiniGameFlyBird() {
    m_timeLimit = kFlightSeconds;
    // Counted once for each game object, so a restart adds nothing, unlike in CMiniGameFind, which
    // counts in initGame.
    countPlay();

    constexpr const char* kLandscape = "minigame/BirdFly/xyx_bg_1.png";
    m_background = add(CBackgroundControl::create(kLandscape, kLandscape, CBackgroundControl::Direction::Horizontal));
    m_background->setY(0.7f * m_background->height() - 0.5f * windowSize().height);
    m_background->setMoveSpeed(static_cast<int>(0.3125f * windowSize().width));

    m_bird = add(vkt_CreateSprite("minigame/BirdFly/bird_0.png"), kBirdZ);
    m_bird->setName("bird");
    m_tapHint = addSprite(this, "minigame/BirdFly/x_ic_28.png", uiOffset(250, 650), kHintZ);
    listen({.began = [this](const Touch&) { return TouchBegin(); }});
}

void CMiniGameFlyBird::initGame() {
    CMiniGame::initGame();
    // The clock stands still until takeOff, so waiting for the first tap costs no time.
    m_isClockRunning = false;
    m_waveCount = 0;
    // A restart can come in mid-flight: the old timers must not move items that are about to go,
    // and the bird must not flap twice over.
    stopFlight();
    for (Sprite* item : std::exchange(m_items, {}))
        item->remove();

    m_bird->setPosition(perVec2(0.1875f, 0.708f));
    // Takes the start height from the bird, so the bird has to be placed first.
    m_flight = BirdFlight(m_bird->position().y, kCeilingHeight * windowSize().height, uiScaleY());
    m_bird->run(flapping());
    m_background->start();

    m_tapHint->stopActions();
    m_tapHint->setVisible(false);
    timers().after("upEnableGame", kWaitSeconds, [this] { upEnableGame(); });
}

void CMiniGameFlyBird::upEnableGame() {
    m_tapHint->setVisible(true);
    m_tapHint->run(act::loop({act::fadeOut(0.3f), act::fadeIn(0.3f)}));
    m_isStarted = true;
}

bool CMiniGameFlyBird::TouchBegin() {
    if (!m_isStarted)
        return false;
    // A visible hint means that the flight has not begun, so only the first tap takes off. That is
    // why upEnableGame shows the hint before it opens input.
    if (m_tapHint->visible())
        takeOff();
    m_flight.flap();
    return true;
}

void CMiniGameFlyBird::takeOff() {
    m_tapHint->setVisible(false);
    timers().everyFrame(kFlightTimer, [this](float seconds) { update(seconds); });
    timers().every(kWaveTimer, kWaveSeconds, [this] { createItem(); });
    // The first wave comes at once instead of 3.3 seconds later with the timer.
    createItem();
    m_isClockRunning = true;
}

void CMiniGameFlyBird::stopFlight() {
    timers().cancel(kFlightTimer);
    timers().cancel(kWaveTimer);
    m_bird->stopActions();
    m_background->stop();
}

void CMiniGameFlyBird::update(float seconds) {
    m_flight.advance(seconds);
    m_score = m_flight.score();
    m_bird->setY(m_flight.height());
    if (m_flight.hasCrashed()) {
        // The frame, not this class, ends the game: its next tick, at most about 0.2 seconds away,
        // sees the 0 and opens the score panel.
        m_host->m_timeLeft = 0;
        stopFlight();
    } else {
        moveItems(seconds);
    }
}

void CMiniGameFlyBird::createItem() {
    // Counted up before use, so the first wave is number 1.
    for (const SkyItemPlan& plan : planWave(++m_waveCount, windowSize(), uiScaleY())) {
        Sprite* item = addSprite(this, lookOf(plan.item).picture, plan.start);
        item->setTag(static_cast<int>(plan.item));
        if (plan.riseSeconds > 0)
            item->run(act::sequence({act::wait(plan.riseDelay), act::moveBy(plan.riseSeconds, plan.rise)}));
        m_items.push_back(item);
    }
}

void CMiniGameFlyBird::moveItems(float seconds) {
    for (Sprite* item : m_items) {
        item->setX(item->position().x - kItemSpeed * uiScaleX() * seconds);
        if (distanceBetween(item->position(), m_bird->position()) < kCatchDistance * uiScaleY()) {
            catchItem(static_cast<SkyItem>(item->tag()));
            item->remove();
            // At most one item is caught in a frame.
            break;
        }
        if (item->position().x < kItemGoneX * uiScaleY())
            item->remove();
    }
    // Erasing inside the loop would invalidate its iterators, so removed items are recognised
    // afterwards by their missing parent. A node must therefore outlive remove() until this line.
    std::erase_if(m_items, [](const Sprite* item) { return !item->parent(); });
}

void CMiniGameFlyBird::catchItem(SkyItem item) {
    m_host->m_timeLeft = clockAfter(item, m_host->m_timeLeft);
    // An item can use up the last of the time; the flight then stops at once, without waiting for
    // the frame's tick.
    if (m_host->m_timeLeft <= 0)
        stopFlight();
    // The third entry of the table has no message, hence the null test.
    if (const char* picture = lookOf(item).popUp) {
        constexpr float kSeconds = 1.5f;
        const Action floatAway = act::together({act::moveBy(kSeconds, uiOffset(0, 50)), act::fadeOut(kSeconds)});
        addSprite(this, picture, windowCenter())->run(act::sequence({floatAway, act::removeSelf()}));
    }
}
