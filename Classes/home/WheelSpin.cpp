// The prize wheel's spin, and the handing out of what it wins.
#include "Classes/home/TurnTableLayer.h"

#include "Classes/guiTwo/MySprite.h"
#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/shop/Currency.h"

namespace {

constexpr const char* kSpinTimer = "startRun";
constexpr const char* kJackpotName = "awardSp_first";
constexpr const char* kCollectLayerName = "getLayer";
constexpr float kAccessoryScale = 0.9f;
// Just longer than the icon's flight of 0.2 + 0.8 seconds, so the spin is granted after it lands.
constexpr float kExtraSpinSeconds = 1.1f;
/// Degrees into the won sector: well inside, so that nobody can doubt what was won.
constexpr int kNearestStop = 10;
// Must stay below kWheelSectorDegrees, or the stop would fall in the next sector.
constexpr int kFarthestStop = 40;
constexpr int kFewestTurns = 6;
constexpr int kMostTurns = 8;
constexpr int kCollectLayerZ = 200;
constexpr int kWonIconZ = 300;
constexpr Rgba kCollectLayerColor{0, 0, 0, 30};

void addAccessoryFrame(Node& icon) {
    addCentered(&icon, vkt_CreateSprite("icon/goumai_gj_kuang.png"), -1);
}

// Amounts of zero are skipped, and a prize with several kinds would pay each of them.
void pay(const WheelPrize& prize) {
    if (prize.coins > 0)
        credit(Currency::Coins, prize.coins);
    if (prize.diamonds > 0)
        credit(Currency::Diamonds, prize.diamonds);
    if (prize.tubes > 0)
        creditEmptyTubes(prize.tubes);
}

} // namespace

// True for the jackpot until its accessory is collected; from then on the same sector counts as
// coins.
bool TurnTableLayer::holdsAccessory(TurnTableSector sector) const {
    return sector == TurnTableSector::Jackpot && m_drawnAccessory != kNoAccessory;
}

// Makes a new, unattached sprite; the caller hangs it on the wheel through placeIcon.
Sprite* TurnTableLayer::createIcon(TurnTableSector sector) const {
    if (!holdsAccessory(sector))
        return vkt_CreateSprite(wheelSector(sector).icon);
    Sprite* icon = vkt_CreateSprite(format("icon/ps_%d.png", m_drawnAccessory));
    icon->setScale(kAccessoryScale);
    return icon;
}

void TurnTableLayer::placeIcon(Sprite& icon, TurnTableSector sector) {
    const WheelSectorInfo& info = wheelSector(sector);
    m_wheel->add(&icon, 0);
    icon.setPosition(perVec2(info.x, info.y, m_wheel));
    icon.setRotation(info.rotation);
    icon.setVisible(false);
}

void TurnTableLayer::showJackpot() {
    // Clears the icon of an earlier call, as this runs again once the accessory has been won.
    m_wheel->removeChild(kJackpotName);
    Sprite* icon = createIcon(TurnTableSector::Jackpot);
    icon->setName(kJackpotName);
    if (holdsAccessory(TurnTableSector::Jackpot))
        addAccessoryFrame(*icon);
    placeIcon(*icon, TurnTableSector::Jackpot);
    // placeIcon hides what it places, so this has to come after it.
    icon->setVisible(true);
}

void TurnTableLayer::spin() {
    const int sector = static_cast<int>(pickSector(randomFraction()));
    // Sector 2 with a stop of 25 gives 115 degrees, which sectorUnderPointer turns back into
    // sector 2.
    runToDegree(static_cast<float>(kWheelSectorDegrees * sector + randomBetween(kNearestStop, kFarthestStop)));
}

void TurnTableLayer::runToDegree(float targetDegrees) {
    m_wonSector = sectorUnderPointer(targetDegrees);
    m_targetAngle = targetDegrees;
    // Subtracting the resting angle makes the wheel end at whole turns plus the target. From 115
    // to 200 with six turns it is 2160 + 200 - 115 = 2245, ending at 2360, which looks like 200.
    // With the angles from spin(), 10 to 355, the turn is at least 1815, so the wheel goes
    // clockwise.
    m_totalTurn = static_cast<float>(360 * randomBetween(kFewestTurns, kMostTurns)) + targetDegrees - m_restingAngle;
    m_spinClock = 0;
    m_rotating = true;
    for (Node* sparks : m_spinParticles)
        sparks->setVisible(true);
    timers().everyFrame(kSpinTimer, [this](float seconds) { startRun(seconds); });
}

void TurnTableLayer::startRun(float seconds) {
    m_spinClock += seconds;
    if (m_spinClock <= kSpinSeconds)
        m_wheel->setRotation(m_restingAngle + m_totalTurn * spinProgress(m_spinClock));
    else
        endSpin();
}

void TurnTableLayer::endSpin() {
    timers().cancel(kSpinTimer);
    vkt_PlayEffect(kRewardSound);
    // The target is kept without the whole turns, so angles do not grow from spin to spin.
    m_restingAngle = m_targetAngle;
    for (Node* sparks : m_spinParticles)
        sparks->setVisible(false);
    if (m_wonSector == TurnTableSector::ExtraSpin)
        awardExtraSpin();
    else
        presentPrize();
}

// Moves the won icon from the wheel to the layer's parent without a visible jump: its place is
// converted to window coordinates and the wheel's rotation is added to its own. m_sectorIcons
// still refers to it, so returnWonIcon can find it.
Sprite& TurnTableLayer::lendWonIcon() {
    Sprite& icon = *m_sectorIcons.at(static_cast<std::size_t>(m_wonSector));
    icon.setPosition(m_wheel->localToWindow(icon.position()));
    icon.setRotation(icon.rotation() + m_wheel->rotation());
    icon.setVisible(true);
    return *parent()->add(&icon, kWonIconZ);
}

void TurnTableLayer::returnWonIcon() {
    Ref<Sprite>& icon = m_sectorIcons.at(static_cast<std::size_t>(m_wonSector));
    // A fresh one, without the star and frame that were hung on it.
    icon->remove();
    // Picks the picture from the current m_drawnAccessory, so a won accessory must be cleared
    // before this runs.
    icon = createIcon(m_wonSector);
    placeIcon(*icon, m_wonSector);
}

void TurnTableLayer::awardExtraSpin() {
    lendWonIcon().run(act::sequence({act::wait(0.2f), act::moveTo(0.8f, m_spinButton->windowBounds().center()),
                                     act::call([this] { returnWonIcon(); })}));
    // Without the tick, the button's state stays as it is while the icon flies.
    timers().cancel(kTickTimer);
    timers().after("extraSpin", kExtraSpinSeconds, [this] {
        // The grant comes before m_rotating is cleared, so the button accepts presses again with
        // the extra spin already in hand.
        updateVedioPlayEnd_state();
        updateRunState();
    });
}

// Shows the won icon growing over the spin button and puts up a layer that takes the touches.
// Nothing is paid yet: the prize is handed out when a touch on that layer ends.
void TurnTableLayer::presentPrize() {
    m_awardPending = true;
    auto* layer = add(make<ColorLayer>(kCollectLayerColor), kCollectLayerZ);
    layer->setName(kCollectLayerName);
    layer->listen({.began = [](const Touch&) { return true; }, .ended = [this](const Touch&) { collectPrize(); }});

    Sprite& icon = lendWonIcon();
    icon.setName("newAwardSp");
    // Undoes the tilt that lendWonIcon carried over, so the prize stands upright.
    icon.setRotation(0);
    icon.setScale(0);
    if (holdsAccessory(m_wonSector))
        addAccessoryFrame(icon);
    addCentered(&icon, vkt_CreateSprite("turnTable/xing.png"), -2)->run(act::forever(act::rotateBy(0.5f, 45)));
    const Vec2 middle = m_spinButton->windowBounds().center();
    icon.run(act::sequence({act::wait(0.2f), act::together({act::scaleTo(0.4f, 1), act::moveTo(0.4f, middle)})}));
}

void TurnTableLayer::collectPrize() {
    // Lets the first finished touch through and drops later ones, so a prize is paid once.
    if (!std::exchange(m_awardPending, false))
        return;
    updateRunState();
    vkt_PlayEffect(kPayoutSound);
    if (holdsAccessory(m_wonSector)) {
        // The accessory is unlocked and cleared in one step. showJackpot and returnWonIcon then
        // find none and show the coin icon.
        CGlobalData::getInstance().setUnlockedShiPinNameNum(std::exchange(m_drawnAccessory, kNoAccessory));
        showJackpot();
    } else {
        pay(wheelSector(m_wonSector).prize);
    }
    returnWonIcon();
    removeChild(kCollectLayerName);
}
