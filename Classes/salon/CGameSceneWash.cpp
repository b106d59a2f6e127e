/*
 * Runs the wash through foam, rinsing and drying, and then opens the styling pages. pickUpWashTool
 * admits the tool whose tag matches m_washStep, moveWashTool does that tool's work while the
 * finger moves, and finshProcessTool ticks off a finished step. m_foam links the first two steps:
 * nine foams must lie before rinsing begins, and none may be left when drying begins. Drying
 * lowers m_wetness, and dropWashTool ends the wash once that is low enough. fxMode skips to the
 * same end from wherever the wash stands.
 */
#include "Classes/salon/CGameScene.h"

#include "Classes/guiTwo/FingerHint.h"
#include "Classes/guiTwo/MySpritel.h"
#include "Classes/guiTwo/vktUISpriteEx.h"
#include "Classes/mycode/Tools.h"
#include "Classes/salon/RequestPanel.h"
#include "Classes/salon/Tool.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/// The foam lies on an arc over the head, and comes in three heaps.
constexpr int kFoamCount = 9;
// Has to divide kFoamCount, since heaps are laid whole.
constexpr int kFoamPerHeap = 3;
constexpr float kArcRadius = 210;
// Thirty degrees.
constexpr float kArcStep = std::numbers::pi_v<float> / 6;
constexpr float kFoamRadius = 50;
constexpr float kShowerReach = 100;
/// Each foam rinsed away fades the unwashed hair and wets the washed hair below it by a step.
constexpr int kUnwashedAtFirstRinse = 223;
// The first foam sets the unwashed hair to 223 and the second to 191. The eighth would give -1, so
// the value is held at 0.
constexpr int kUnwashedFadePerRinse = 32;
constexpr int kWetAtFirstRinse = 55;
// The first foam gives 55, the second 105 and the fourth 205. Later steps are capped at
// kOpaqueHair.
constexpr int kWetnessPerRinse = 50;

constexpr float kDryerReach = 290;
constexpr float kDryingPerSecond = 120;
// Below this the hair counts as dry: updateFPS stops its work, and dropWashTool ends the wash.
constexpr int kDryBelow = 12;
constexpr const char* kDryingTimer = "updateFPS";

constexpr int kNudgeTag = 1;
constexpr int kWettingTag = 100;

// The name also records that a spot on the ring is taken, which processPaoMo looks up.
std::string foamName(int index) {
    return format("paoParticle:%d", index);
}

std::size_t iconIndex(WashStep step) {
    // Steps count from 1 and icons from 0. The list is empty once the tools are gone, so an index
    // has to be compared with its size before use.
    return static_cast<std::size_t>(step) - 1;
}

void nudge(Node& node, const Action& action) {
    // A node that is still being nudged is left alone, so quick taps do not pile up.
    if (!node.isRunning(kNudgeTag))
        node.run(action, kNudgeTag);
}

void addTick(Sprite& icon) {
    const Vec2 corner = perVec2(0.9f, 0.2f, &icon);
    Sprite* tick = addSprite(&icon, "icon/mf_pic_7.png", corner, 2);
    tick->setScale(0);
    tick->run(act::sequence({act::scaleTo(0.2f, 1.2f), act::scaleTo(0.5f, 1.0f)}));

    Sprite* rays = addSprite(&icon, "icon/mf3_14_5.png", corner, 1);
    rays->setScale(1.8f);
    // The rays turn once behind the tick, shrink and remove themselves, while the tick stays.
    rays->run(act::sequence({act::rotateBy(1, 360), act::scaleTo(0.1f, 0.0f), act::removeSelf()}));
}

} // namespace

std::vector<Vec2> CGameScene::makeWashRing() {
    std::vector<Vec2> ring(kFoamCount);
    for (int index = 0; index < kFoamCount; ++index) {
        // It begins one step below the level of her ears.
        const float angle = static_cast<float>(index - 1) * kArcStep;
        // Index 0 lies at -30 degrees, index 1 at 0, index 4 straight above the centre at (0, 210)
        // before scaling, and index 8 at 210 degrees.
        ring[index] = kArcRadius * uiScaleX() * Vec2(std::cos(angle), std::sin(angle));
    }
    return ring;
}

bool CGameScene::pickUpWashTool(CTool& picked) {
    // The tags of the wash tools are the numbers of their steps. A tool out of turn goes home, and
    // the icon of the right one pulses instead.
    if (picked.tag() != static_cast<int>(m_washStep)) {
        nudge(picked, flyHome(picked));
        if (iconIndex(m_washStep) < m_washToolIcons.size())
            nudge(*m_washToolIcons[iconIndex(m_washStep)],
                  act::sequence({act::scaleTo(0.25f, 1.3f), act::scaleTo(0.25f, 1.0f)}));
        return false;
    }
    // Skipping is blocked while a wash tool is held. dropWashTool allows it again.
    if (auto* skip = child<MySpritel>(kSkipButtonName))
        skip->setEnabled(false);
    removeChild(kFingerName);
    // The fade and flight from its last drop may still be running and would work against the
    // finger.
    picked.stopActions();
    // It comes out of its resting icon, from however far it had faded when it was last let go.
    picked.run(act::fadeIn(0.15f));
    showSpray(picked, true);
    return true;
}

void CGameScene::moveWashTool() {
    // The picture's corner in the window. The tip offset added to it gives the point where foam or
    // water comes out.
    const Vec2 corner = m_dragTool->localToWindow({0, 0});
    if (kindOf(*m_dragTool) == ToolKind::Foam)
        processPaoMo(corner, m_dragTool->m_tipOffset);
    else if (kindOf(*m_dragTool) == ToolKind::Shower)
        processPenShui(corner, m_dragTool->m_tipOffset);
    else
        timers().everyFrame(kDryingTimer, [this](float seconds) { updateFPS(seconds); });
}

void CGameScene::dropWashTool() {
    if (auto* skip = child<MySpritel>(kSkipButtonName))
        skip->setEnabled(true);
    m_dragTool->run(act::fadeOut(0.15f));
    // Needs m_dragTool, so it has to come before dropTool clears it.
    showSpray(*m_dragTool, false);
    dropTool();

    // The wash ends when the dryer is let go, not at the moment the hair is dry. Otherwise a step
    // finished during this drag gets its hint, once, because the flag is cleared as it is read.
    if (m_wetness < kDryBelow)
        finishWash();
    else if (std::exchange(m_washHintDue, false))
        addYindao(m_washStep);
}

void CGameScene::startWashSound(const char* sound) {
    // Called again at each movement or frame, but the looping sound is started once.
    if (!m_washSound)
        m_washSound = startEffect(sound, true);
}

void CGameScene::stopWashing() {
    // Takes the sound out of the member, so a second call finds nothing to stop and the next tool
    // can start its own.
    if (const auto sound = std::exchange(m_washSound, std::nullopt))
        audio().stopEffect(*sound);
    timers().cancel(kDryingTimer);
}

/// A point of the window, measured from the corner of her body.
Vec2 CGameScene::headPoint(float x, float y) const {
    return m_role->getRoleBody()->localToWindow({0, 0}) + uiOffset(x, y);
}

void CGameScene::processPaoMo(Vec2 toolPoint, Vec2 tipOffset) {
    startWashSound("music/paomo.wav");
    const Vec2 head = headPoint(245, 515);
    // At a scale of 1 this is 100.
    const float reach = 2 * std::trunc(kFoamRadius * uiScaleX());
    const auto isBareAndNear = [&](int index) {
        return !child(foamName(index)) && distanceBetween(toolPoint + tipOffset, head + m_washRing[index]) < reach;
    };
    // Looks for the first bare spot within reach. kFoamCount as the result means there is none.
    int touched = 0;
    while (touched < kFoamCount && !isBareAndNear(touched))
        ++touched;
    if (touched == kFoamCount)
        return;

    // Rounds down to the start of the heap: spot 5 gives 3, so foams 3, 4 and 5 are laid together.
    // As heaps are laid whole, one bare spot means that all three are bare.
    const int first = touched - touched % kFoamPerHeap;
    for (int index = first; index < first + kFoamPerHeap; ++index) {
        if (Particles* foam = add(Particles::load("pao_tou.plist"))) {
            foam->setScale(2 * uiScaleX());
            foam->setPosition(head + m_washRing[index]);
            foam->setName(foamName(index));
            m_foam.emplace_back(foam);
        }
    }
    // The next step begins with the ninth foam, even though the tool is still in the hand.
    if (m_foam.size() == kFoamCount) {
        finshProcessTool(WashStep::Foam);
        m_washStep = WashStep::Rinse;
    }
}

void CGameScene::processPenShui(Vec2 toolPoint, Vec2 tipOffset) {
    startWashSound("music/shower.wav");
    // At most one foam is rinsed per movement.
    const auto foam = std::ranges::find_if(m_foam, [&](const Particles* candidate) {
        return distanceBetween(candidate->position(), toolPoint + tipOffset) < kShowerReach * uiScaleX();
    });
    if (foam == m_foam.end())
        return;

    // Counted before the foam is taken out of the list, so it is 0 for the first one.
    const int rinsedBefore = kFoamCount - static_cast<int>(m_foam.size());
    (*foam)->run(act::sequence({act::scaleTo(1, 0.3f), act::removeSelf()}));
    // Leaves the list at once, though its node still shrinks for a second. It therefore cannot be
    // rinsed twice.
    m_foam.erase(foam);
    setUnwashedOpacity(std::max(0, kUnwashedAtFirstRinse - kUnwashedFadePerRinse * rinsedBefore));
    // The fade from the foam before may still be running and would pull towards a lower value.
    m_wetOverlay->stopAction(kWettingTag);
    m_wetOverlay->run(act::fadeTo(0.3f, std::min(kOpaqueHair, kWetAtFirstRinse + kWetnessPerRinse * rinsedBefore)),
                      kWettingTag);
    if (m_foam.empty()) {
        finshProcessTool(WashStep::Rinse);
        m_washStep = WashStep::Dry;
    }
}

void CGameScene::updateFPS(float seconds) {
    startWashSound("music/chuifeng.wav");
    // Runs each frame, so it does nothing once the hair is dry or while the dryer is too far away.
    // The distance is taken from the tool's corner, without the tip offset.
    if (!m_dragTool || m_wetness < kDryBelow ||
        distanceBetween(headPoint(206, 511), m_dragTool->localToWindow({0, 0})) >= kDryerReach * uiScaleX())
        return;

    // True only until the first subtraction below, so the picture changes once.
    if (m_wetness == kOpaqueHair)
        m_dragTool->setFrame(vkt_GetSpriteFrame(workingPicture(ToolKind::Dryer)));
    // Scaled by the frame time: a tenth of a second takes off 12, whatever the frame rate.
    m_wetness -= kDryingPerSecond * seconds;
    const int wetness = static_cast<int>(m_wetness);
    m_wetOverlay->setOpacity(wetness);
    for (CHair* piece : m_role->pieces())
        piece->setOpacity(kOpaqueHair - wetness);
    if (wetness >= kDryBelow)
        return;

    // The last step, from below kDryBelow to nothing, is a short fade.
    m_wetOverlay->run(act::fadeOut(0.3f));
    for (CHair* piece : m_role->pieces())
        piece->run(act::fadeIn(0.3f));
    showSpray(*m_dragTool, false);
    finshProcessTool(WashStep::Dry);
}

void CGameScene::finshProcessTool(WashStep step) {
    // Without an icon to tick the step is passed over, along with its sound and its hint.
    if (iconIndex(step) >= m_washToolIcons.size())
        return;
    m_lastWashStep = static_cast<int>(step);
    // After drying no hint is noted, because finishWash gives the one for styling itself.
    m_washHintDue = step != WashStep::Dry;
    if (Node* skip = child(kSkipButtonName); skip && step == WashStep::Dry)
        skip->setVisible(false);
    addTick(*m_washToolIcons[iconIndex(step)]);
    vkt_PlayEffect("music/process_ok.wav");
}

void CGameScene::setUnwashedOpacity(int opacity) {
    CHair* unwashed = m_role->getZangTouFa();
    unwashed->setOpacity(opacity);
    // The dirt is a child with an opacity of its own, so both have to be set to fade together.
    unwashed->childWithTag(CRole::kDirtTag)->setOpacity(opacity);
}

/// What every way through the wash ends in.
void CGameScene::startStyling() {
    if (!inTutorial()) {
        m_photoBtn->setEnabled(true);
        m_photoBtn->setOpacity(kOpaqueHair);
    }
    m_role->setCurState(CRole::EMouthState::Calm);
    m_role->doZhaYan();
    // A player who is already on a styling page is left there.
    if (m_curPage < kFirstStylingPage)
        turnToPage(kFirstStylingPage);
    if (RequestPanel* requests = requestPanel())
        requests->showButtons();
}

void CGameScene::endWash() {
    // Set first, because finishWash passes m_washStep on to addYindao after this call.
    m_washStep = WashStep::Styling;
    startStyling();
    // By then their panel has slid out of sight.
    timers().after("removeXiJianChuiTexture", 0.6f, [this] { removeXiJianChuiTexture(); });
}

void CGameScene::finishWash() {
    endWash();
    addYindao(m_washStep);
    vkt_PlayEffect("music/sound_gird2.wav");
}

void CGameScene::fxMode(bool animate) {
    // Lets go of a held tool first, which stops its sound and timer before the wash is cleared
    // away.
    endHeldTouch();
    setUnwashedOpacity(0);
    endWash();
    // Puts the panels straight into place, stopping any slide that turning the page in endWash has
    // begun.
    if (!animate) {
        for (int index = 0; index < kPanelCount; ++index) {
            m_panels[index]->stopActions();
            m_panels[index]->setPosition(panelPosition(index));
        }
        return;
    }
    // From here on the hair is brought to the state that drying would have left: pieces opaque, no
    // wet overlay and no foam.
    for (CHair* piece : m_role->pieces())
        piece->setOpacity(kOpaqueHair);
    m_wetOverlay->stopActions();
    m_wetOverlay->setOpacity(0);
    // The list is emptied before its nodes are removed, so it never holds a foam that is gone.
    for (Particles* foam : std::exchange(m_foam, {}))
        foam->remove();
}

/// Drops the wash tools (xi jian chui: "wash, cut, blow").
void CGameScene::removeXiJianChuiTexture() {
    m_washToolIcons.clear();
    for (Node* node : std::exchange(m_washToolNodes, {})) {
        // Taken out of m_tools before the node is removed, because toolAt walks that list at each
        // touch.
        std::erase(m_tools, node);
        node->remove();
    }
    textures().removeUnused();
}
