#include "Classes/minigames/CMiniGameRotationBall.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/guiTwo/vktUISpriteEx.h"
#include "Classes/minigames/CBallTable.h"
#include "Classes/minigames/CLittleGameScene.h"
#include "Classes/mycode/Tools.h"

#include <array>

namespace {

constexpr std::array kRingScales{1.2f, 0.6f, 0.2f};
constexpr int kBallsPerRing = 5;
constexpr float kWaitSeconds = 3;
constexpr float kFirstPeriod = 5;
constexpr float kShortestPeriod = 1.3f;
constexpr float kPeriodStep = 0.1f;
constexpr float kPenaltySeconds = 5;
constexpr int kShakeMilliseconds = 100;
constexpr float kLeaveSeconds = 0.3f;
constexpr float kGrowSeconds = 0.2f;

} // namespace

void CMiniGameRotationBall::initGame() {
    CMiniGame::initGame();
    m_nextTurnsLeft = randomBelow(100) < 50;
    m_period = kFirstPeriod;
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
    ring.run(act::forever(act::rotateBy(m_period, m_nextTurnsLeft ? -360 : 360)));
    m_nextTurnsLeft = !m_nextTurnsLeft;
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
    if (m_host->m_timeLeft < kPenaltySeconds) {
        setOuterRingAnswers(false);
        m_host->m_timeLeft = 0;
        return;
    }
    vkt_PlayEffect("music/tileDrop");
    addNewBall();
    CPlatformDelegate::getInstance().doShake(kShakeMilliseconds);
    m_host->m_timeLeft -= kPenaltySeconds;
}

void CMiniGameRotationBall::addNewBall() {
    setOuterRingAnswers(false);
    CBallTable* leaving = m_rings.front();
    m_rings.pop_front();
    leaving->run(act::sequence({act::scaleTo(kLeaveSeconds, 1.6f), act::removeSelf()}));
    for (vktUISpriteEx* ball : leaving->getAllBall())
        ball->run(act::fadeOut(kLeaveSeconds));

    if (m_period > kShortestPeriod)
        m_period -= kPeriodStep;
    startTurning(*addRing(0.01f));
    for (std::size_t i = 0; i < m_rings.size(); ++i)
        m_rings[i]->run(act::scaleTo(kGrowSeconds, kRingScales.at(i)));
    setOuterRingAnswers(true);
}
