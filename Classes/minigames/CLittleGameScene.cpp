/*
 * Runs one mini game from countdown to award. setGame attaches the game and calls onStartGame,
 * which resets it and plays the count; the last step of the count marks the game as started and
 * begins a repeating tick. Each tick reads the game's fields, moves the clock, shows the score
 * and, once time is up or the game says it is over, calls finishGame, which opens the score panel.
 * The restart button goes back through onStartGame.
 */
#include "Classes/minigames/CLittleGameScene.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/guiTwo/vktUISpriteEx.h"
#include "Classes/minigames/CScorePanel.h"
#include "Classes/mycode/DigitLabel.h"
#include "Classes/mycode/Tools.h"

#include <algorithm>

namespace {

constexpr int kCountdownZ = 10;
constexpr int kCountdownTag = 100;
constexpr int kFirstCount = 3;
constexpr float kCountStartScale = 0.2f;

constexpr float kTickSeconds = 0.2f;
/// The clock is heard from this many seconds before the end.
constexpr float kHurrySeconds = 8;
constexpr Rgb kDisabledTint{150, 150, 150};

constexpr const char* kTickTimer = "tick";
constexpr const char* kCountSoundTimer = "playCountSound";
constexpr const char* kLastAwardKey = "addGold";

float bottomShift() {
    return static_cast<float>(CPlatformDelegate::getInstance().isDeviceIPhoneXXh());
}

} // namespace

CLittleGameScene::CLittleGameScene() : MiniGameScene("minigame/common/x_ic_1.png", kBannerShowNotification, kBarZ) {
    addBottomBars();
    m_countdown = addCentered(this, make<Sprite>(), kCountdownZ);
    m_countdown->setTag(kCountdownTag);
    timers().after("showBannerUp", 1, [this] { showBannerUp(); });
}

void CLittleGameScene::addBottomBars() {
    constexpr const char* kHalfBar = "minigame/common/x_bg_3.png";
    // The two halves meet at this point: one is anchored by its right edge, the other by its left
    // and mirrored.
    const Vec2 seam(width() / 2, 148 * uiScaleY() + bottomShift());
    Sprite* left = addSprite(this, kHalfBar, seam, kBarZ);
    left->setAnchor({1, 1});
    Sprite* right = addSprite(this, kHalfBar, seam, kBarZ);
    right->setAnchor({0, 1});
    right->setMirroredX(true);

    const Vec2 place = uiOffset(260, 70) + Vec2(0, 65);
    m_restartButton = addMiniGameButton(left, "x_t_3.png", place, [this] { onStartGame(); });
    setRestartEnabled(false);
    addMiniGameButton(right, kMiniGameBackCaption, {right->width() - place.x, place.y}, [this] { onkeyBack(); });
}

void CLittleGameScene::addClock() {
    Sprite* clock = add(vkt_CreateSprite("minigame/common/x_pic_1.png"), kBarZ);
    clock->setPosition(width() / 2, clock->height() / 2 + bottomShift());
    m_clockLabel = clock->add(createDigitLabel("minigame/common/x_t_6.png", m_game->m_timeLimit));
    m_clockLabel->setName("clock");
    m_clockLabel->setPosition(clock->width() / 2, 80 * uiScaleY());
}

void CLittleGameScene::setRestartEnabled(bool enabled) {
    const Rgb tint = enabled ? kWhite : kDisabledTint;
    m_restartButton->setEnabled(enabled);
    m_restartButton->setTint(tint);
    m_restartButton->children().front()->setTint(tint);
}

void CLittleGameScene::setGame(CMiniGame* game) {
    if (!game)
        return;
    m_game = add(game, 0);
    m_game->m_host = this;
    // A game has to set m_isTimed before it gets here, since the clock is built once and restarts
    // only reset its text.
    if (m_game->m_isTimed)
        addClock();
    onStartGame();
}

void CLittleGameScene::onStartGame() {
    if (!m_game)
        return;
    // Read before initGame runs, so a game that wants another limit sets m_timeLimit in its
    // constructor, as CMiniGameFlyBird does.
    m_timeLeft = static_cast<float>(m_game->m_timeLimit);
    m_game->initGame();
    if (m_clockLabel)
        m_clockLabel->setText(toStr(m_game->m_timeLimit));
    // On a restart the old tick would otherwise run on through the countdown and use up time.
    timers().cancel(kTickTimer);
    showOnCounter(0);
    setRestartEnabled(false);

    // Drops a countdown still under way; two at once would both lower the tag and finish too
    // early.
    m_countdown->stopActions();
    m_countdown->setVisible(true);
    showCount(kFirstCount);
    const Action swell = act::together({act::fadeOut(1), act::scaleTo(1, 1)});
    const Action step = act::call([this] { onCountdownStep(); });
    // One round more than kFirstCount: the steps take the tag from 3 to 2, 1 and 0, and the
    // fourth, finding 0, starts the game.
    m_countdown->run(act::repeat(kFirstCount + 1, act::sequence({act::fadeIn(0.016f), swell, step})));
}

// daojishi: "countdown".
void CLittleGameScene::showCount(int count) {
    // The tag is the counter itself; onCountdownStep reads it back to learn which number is on
    // show.
    m_countdown->setTag(count);
    m_countdown->setScale(kCountStartScale);
    m_countdown->setFrame(vkt_GetSpriteFrame(format("minigame/common/daojishi_%d.png", count)));
}

void CLittleGameScene::onCountdownStep() {
    if (const int count = m_countdown->tag(); count > 0) {
        vkt_PlayEffect("minigame/music/Common_countdown.wav");
        showCount(count - 1);
        return;
    }
    m_game->m_isStarted = true;
    m_countdown->setVisible(false);
    timers().every(kTickTimer, kTickSeconds, [this](float seconds) { tick(seconds); });
    vkt_PlayEffect("minigame/music/Common_countdown_go.wav");
    setRestartEnabled(true);
}

void CLittleGameScene::tick(float seconds) {
    if (!m_game->m_isClockRunning)
        return;
    // Without a clock m_timeLeft stays at the limit, so such a game ends through m_isOver or by
    // changing m_timeLeft itself.
    if (m_clockLabel)
        runClock(seconds);
    showOnCounter(m_game->m_score);
    if (m_timeLeft <= 0 || m_game->m_isOver)
        finishGame();
}

void CLittleGameScene::runClock(float seconds) {
    m_timeLeft = std::max(m_timeLeft - seconds, 0.0f);
    // Ticks come five times a second, but a sound is queued only when none is waiting. They are
    // therefore about a second apart, the first with roughly 7 seconds left.
    if (m_timeLeft <= kHurrySeconds && !timers().has(kCountSoundTimer))
        timers().after(kCountSoundTimer, 1, [] { playCountSound(); });
    // Cut to whole seconds: 7.8 shows as 7, and the last second shows as 0.
    m_clockLabel->setText(toStr(static_cast<int>(m_timeLeft)));
}

void CLittleGameScene::playCountSound() {
    vkt_PlayEffect("music/counter.wav");
}

void CLittleGameScene::finishGame() {
    // The end condition stays true, so a further tick would open a second panel.
    timers().cancel(kTickTimer);
    // A finger that is still on the button must not start a game behind the panel.
    m_restartButton->setEnabled(false);

    const int award = awardFor(m_game->kind(), m_game->m_score);
    store().setInt(kLastAwardKey, award);
    auto* panel = make<CScorePanel>();
    panel->setScoreInfo(m_game->m_score, award, m_game->kind());
    panel->setCloseBtnCall([this] { onkeyBack(); });
    panel->show(this);
}

void playMiniGame(CMiniGame& game, MiniGameKind kind) {
    auto* frame = make<CLittleGameScene>();
    // kind() reads this tag, and finishGame needs it to work out the award.
    game.setTag(static_cast<int>(kind));
    frame->setGame(&game);
    director().pushScene(frame);
}
