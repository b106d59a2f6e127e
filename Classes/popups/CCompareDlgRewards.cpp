/*
 * Runs the show after a comparison play as a chain of timed steps. The similarity counts up frame
 * by frame, celebrate moves the bar, a level-up opens its own dialog, and addExpAndCoin then pays
 * the bonus or frees the buttons. The play's reward is already stored, but the bonus is stored
 * only when its step comes, so settleBonus has to be able to pay it at any point in the chain.
 */
#include "Classes/popups/CCompareDlg.h"

#include "Classes/guiTwo/vktUIProgressBar.h"
#include "Classes/mycode/DigitLabel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/popups/CShengJi2.h"
#include "Classes/popups/PopupParts.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/shop/Currency.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kCountUpTimer = "updateRunSimAni";
// Per cent in a frame. The step shrinks by each frame's seconds.
constexpr float kFirstCountUpStep = 2.5f;
constexpr float kLastCountUpStep = 0.65f;
constexpr float kTickSeconds = 0.1f;
constexpr int kPerfect = 100;

constexpr float kBarSeconds = 0.5f;
constexpr float kFullBar = 100;
/// Short of a level-up the bar never looks quite empty or quite full.
constexpr float kBarMargin = 5;

constexpr float kBonusCoinsDelay = 1.2f;
constexpr float kBonusExperienceDelay = 1.5f;
constexpr int kLevelUpZ = 1000;

} // namespace

float CCompareDlg::levelBarPercent() {
    // Kept within 5 to 95: a level that is 2 per cent done shows 5, and one that is 99 per cent
    // done shows 95.
    return std::clamp(CGlobalData::getInstance().hadFinishSpaceLevelUp() * kFullBar, kBarMargin, kFullBar - kBarMargin);
}

void CCompareDlg::startCountUp(int percent) {
    m_targetPercent = percent;
    m_countUpStep = kFirstCountUpStep;
    timers().everyFrame(kCountUpTimer, [this](float seconds) { updateRunSimAni(seconds); });
}

void CCompareDlg::updateRunSimAni(float seconds) {
    // At 60 frames a second the step falls by about 0.017 a frame, so 100 is reached in some 48
    // frames, or 0.8 seconds. The lower limit matters at slow frame rates, where the step would
    // otherwise run down to nothing.
    m_countUpStep = std::max(m_countUpStep - seconds, kLastCountUpStep);
    m_shownPercent += m_countUpStep;
    m_sinceTick += seconds;
    if (m_sinceTick > kTickSeconds) {
        m_sinceTick = 0;
        vkt_PlayEffect("music/addCoin.wav");
    }
    if (const auto target = static_cast<float>(m_targetPercent); m_shownPercent >= target) {
        // Drops the overshoot, so the label ends on the exact score. The timer must stop here too,
        // or celebrate would run again on the next frame.
        m_shownPercent = target;
        timers().cancel(kCountUpTimer);
        celebrate();
    }
    m_similarityLabel->setText(format("%.0f/", m_shownPercent));
}

void CCompareDlg::celebrate() {
    Node* panel = getBackground();
    // A full score swaps the label for a picture of its own.
    if (m_targetPercent == kPerfect) {
        m_similarityLabel->setVisible(false);
        addSprite(panel, "number/mf3_14_t_5.png", uiOffset(237, 235) - Vec2(25, 0));
    }
    add_particle("finished.plist", panel, perVec2Center(panel));
    vkt_PlayEffect(kCheerSound);
    if (m_leveledUp)
        moveBar(kFullBar, "updateNextLevel1", &CCompareDlg::updateNextLevel1);
    else
        moveBar(levelBarPercent(), "upAddExpAndCoin", &CCompareDlg::upAddExpAndCoin);
}

void CCompareDlg::moveBar(float percent, const char* stepName, void (CCompareDlg::*step)()) {
    m_bar->animToVal(kBarSeconds, percent);
    // A timer of its own, because a bonus may restart the bar meanwhile.
    timers().after(stepName, kBarSeconds, [this, step] { (this->*step)(); });
}

// The second half of a level-up: the full bar drops to empty and climbs to the fill of the new
// level.
void CCompareDlg::updateNextLevel() {
    m_bar->setPercentage(0);
    moveBar(levelBarPercent(), "upshengjiUp", &CCompareDlg::upshengjiUp);
    m_levelLabel->setNumber(CGlobalData::getInstance().getLevel());
}

void CCompareDlg::shengjiUp() {
    auto* dialog = make<CShengJi2>();
    dialog->show();
    dialog->m_endCallback = guarded(this, [this] { addExpAndCoin(); });
    dialog->setZ(kLevelUpZ);
}

void CCompareDlg::setAddExpAndCoin(int bonusCoins, int bonusExp) {
    m_unpaidCoins += bonusCoins;
    m_unpaidExp += bonusExp;
    // Lets addExpAndCoin schedule once more, even if the boost bonus has already been through it.
    m_bonusScheduled = false;
    addExpAndCoin();
}

// Reached twice when the bonus itself raises the level. The second time m_bonusScheduled is set,
// so the chain ends by freeing the buttons.
void CCompareDlg::addExpAndCoin() {
    if (m_bonusScheduled || (m_unpaidCoins == 0 && m_unpaidExp == 0))
        return enableClickBtn();
    m_bonusScheduled = true;
    timers().after("upGoldLabel", kBonusCoinsDelay, [this] { upGoldLabel(); });
    timers().after("upLevelLabel", kBonusExperienceDelay, [this] { upLevelLabel(); });
}

void CCompareDlg::upGoldLabel() {
    vkt_PlayEffect("music/sghunhe.wav");
    // The label comes first, because payBonusCoins sets m_unpaidCoins to 0.
    m_coinLabel->setNumber(m_coinLabel->number() + m_unpaidCoins);
    payBonusCoins();
}

void CCompareDlg::upLevelLabel() {
    const auto& progress = CGlobalData::getInstance();
    const int levelBefore = progress.getLevel();
    m_leveledUp = payBonusExperience();
    vkt_PlayEffect(kRewardSound);
    if (!m_leveledUp)
        return moveBar(levelBarPercent(), "upenableClickBtn", &CCompareDlg::upenableClickBtn);
    // From level 3 to 6 this gives 2. runNewLevle then shows 4 and 5, refilling the bar each time,
    // and at 0 updateNextLevel shows 6.
    m_passesLeft = progress.getLevel() - levelBefore - 1;
    moveBar(kFullBar, "uprunNewLevle", &CCompareDlg::uprunNewLevle);
}

void CCompareDlg::runNewLevle() {
    if (m_passesLeft == 0)
        return updateNextLevel();
    m_levelLabel->setNumber(CGlobalData::getInstance().getLevel() - m_passesLeft);
    --m_passesLeft;
    m_bar->setPercentage(0);
    moveBar(kFullBar, "uprunNewLevle", &CCompareDlg::uprunNewLevle);
}

void CCompareDlg::payBonusCoins() {
    if (m_unpaidCoins != 0)
        credit(Currency::Coins, std::exchange(m_unpaidCoins, 0));
}

bool CCompareDlg::payBonusExperience() {
    if (m_unpaidExp == 0)
        return false;
    auto& progress = CGlobalData::getInstance();
    progress.setExpValue(progress.getExpValue() + std::exchange(m_unpaidExp, 0));
    return progress.autoLevelUp();
}

void CCompareDlg::settleBonus() {
    // Stops the remaining steps, so none of them acts on a screen that is being left. The payments
    // below are then made without any show.
    timers().cancelAll();
    payBonusCoins();
    payBonusExperience();
}
