/*
 * Runs a tapping game on three rings with a common centre, kept in a deque with the outermost in
 * front. A deal adds them standing still; after the wait they all start to turn and the front ring
 * starts to answer. A right ball, or a wrong one that the clock can pay for, leads to addNewBall,
 * which retires the front ring, adds a tiny one at the back and grows each ring to the size of its
 * new place.
 */
#include "Classes/minigames/CMiniGameRotationBall.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/guiTwo/vktUISpriteEx.h"
#include "Classes/minigames/CBallTable.h"
#include "Classes/minigames/CLittleGameScene.h"
#include "Classes/mycode/Tools.h"

#include <array>

namespace {

// Indexed by place in the deque, so there must be at least as many scales as rings; addNewBall
// takes one ring out for each one it adds.
constexpr std::array kRingScales{1.2f, 0.6f, 0.2f};
constexpr float kNewRingScale = 0.01f;
constexpr float kLeavingRingScale = 1.6f;
constexpr int kBallsPerRing = 5;
constexpr float kWaitSeconds = 3;
constexpr int kShakeMilliseconds = 100;
constexpr float kLeaveSeconds = 0.3f;
constexpr float kGrowSeconds = 0.2f;

} // namespace

void CMiniGameRotationBall::initGame() {
    CMiniGame::initGame();
    m_pace = RingPace(randomBelow(100) < 50);
    removeChildren();
    m_rings.clear();
    for (const float scale : kRingScales)
        addRing(scale);
    timers().after("allBallUp", kWaitSeconds, [this] { m_allBallUp(); });
}

CBallTable* CMiniGameRotationBall::addRing(float scale) {
    auto* ring = add(make<CBallTable>());
    ring->initWithCount(kBallsPerRing);
    ring->setPosition(windowCenter());
    ring->setScale(scale);
    return m_rings.emplace_back(ring);
}

void CMiniGameRotationBall::startTurning(Node& ring) {
    ring.run(act::forever(act::rotateBy(m_pace.period(), m_pace.nextTurn())));
}

void CMiniGameRotationBall::setOuterRingAnswers(bool answers) {
    m_rings.front()->setRightCall(answers ? Callback([this] { onRight(); }) : nullptr);
    m_rings.front()->setErrorCall(answers ? Callback([this] { onError(); }) : nullptr);
}

void CMiniGameRotationBall::m_allBallUp() {
    for (CBallTable* ring : m_rings)
        startTurning(*ring);
    setOuterRingAnswers(true);
}

void CMiniGameRotationBall::onRight() {
    if (!m_isStarted)
        return;
    ++m_score;
    addNewBall();
}

void CMiniGameRotationBall::onError() {
    if (!m_isStarted)
        return;
    // With 12 seconds left a wrong ball leaves 7. With 4 left there is no value, so the clock
    // drops to 0 and the ring falls silent without being replaced.
    const std::optional<float> timeLeft = clockAfterWrongBall(m_host->m_timeLeft);
    m_host->m_timeLeft = timeLeft.value_or(0);
    if (!timeLeft)
        return setOuterRingAnswers(false);
    vkt_PlayEffect("music/tileDrop");
    addNewBall();
    CPlatformDelegate::getInstance().doShake(kShakeMilliseconds);
}

void CMiniGameRotationBall::addNewBall() {
    setOuterRingAnswers(false);
    CBallTable* leaving = m_rings.front();
    // Out of the deque before its animation starts, so the loop that grows the remaining rings
    // cannot rescale it.
    m_rings.pop_front();
    leaving->run(act::sequence({act::scaleTo(kLeaveSeconds, kLeavingRingScale), act::removeSelf()}));
    for (vktUISpriteEx* ball : leaving->getAllBall())
        ball->run(act::fadeOut(kLeaveSeconds));

    // Comes before the new ring starts, since the period is read only then; rings already turning
    // keep their old pace.
    m_pace.speedUp();
    startTurning(*addRing(kNewRingScale));
    for (std::size_t i = 0; i < m_rings.size(); ++i)
        m_rings[i]->run(act::scaleTo(kGrowSeconds, kRingScales.at(i)));
    setOuterRingAnswers(true);
}
