/*
 * Animates the face: blinking lids, dipping brows, wandering pupils and a mouth that follows the
 * styling state. doZhaYan starts the idling, and doGaoXingActEnd keeps it going by scheduling
 * itself again after each round. stopRoleAni breaks that chain and puts the parts back at rest,
 * which is why doZhaYan and doChuiFeng call it before they start anything. Pictures are picked by
 * m_lianIndex, so it has to be set before a part is shown.
 */
#include "Classes/customer/CRole.h"

#include "Classes/customer/FacePart.h"
#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"

#include <cmath>

namespace {

constexpr float kBlinkFrameSeconds = 0.037f;
constexpr float kDoubleBlinkGap = 0.2f;
constexpr int kDoubleBlinkPercent = 40;
constexpr int kFirstPauseChoices = 15;
constexpr int kLaterPauseChoices = 35;
constexpr int kShortestRestMs = 2000;
constexpr int kRestSpreadMs = 2000;
constexpr float kSquintSeconds = 0.1f;
constexpr float kPupilReach = 4.5f;

/// One second, and less than `choices` tenths more.
Action pauseBetweenBlinks(int choices) {
    return act::wait(static_cast<float>(randomBelow(choices) + 10) / 10);
}

Action browsDip() {
    const Vec2 depth(0, 6 * uiScaleY());
    // The dip takes 0.276 seconds, just within the 0.296 seconds of the eight blink frames, and
    // its two moves cancel out.
    return act::sequence({act::moveBy(0.054f, -depth), act::wait(0.148f), act::moveBy(0.074f, depth)});
}

/// Looks to both sides along `axis`, comes back, and rests.
Action glance(Vec2 axis) {
    const Vec2 unit = axis * (0.5f * uiScaleX());
    const float rest = static_cast<float>(kShortestRestMs + randomBelow(kRestSpreadMs)) / 1000;
    // The moves add up to 2.5 - 5 + 3.5 - 1 = 0 units, so the pupils don't drift when a glance is
    // repeated. The rest is drawn once, when the action is built.
    return act::sequence({act::moveBy(0.5f, 2.5f * unit), act::moveBy(1, -5.0f * unit), act::moveBy(0.35f, 3.5f * unit),
                          act::moveBy(0.1f, -unit), act::wait(rest)});
}

} // namespace

std::string CRole::getZuiImage(int part) const {
    return format("roleaniNew/js%d_%d.png", m_lianIndex, part);
}

void CRole::showFacePart(Sprite* sprite, int part) const {
    sprite->setFrame(vkt_GetSpriteFrame(getZuiImage(part)));
}

void CRole::addFaceParts() {
    const auto addPart = [this](int part) {
        Sprite* sprite = m_roleLian->add(vkt_CreateSprite(getZuiImage(part)));
        sprite->setPosition(m_roleLian->size().center());
        return sprite;
    };
    m_zui = addPart(FacePart::kWorriedMouth);
    m_eyes = addPart(FacePart::kPupils);
    m_eyelids = addPart(FacePart::kOpenLids);
    m_brows = addPart(FacePart::kCalmBrows);
    // Needs all four parts to exist, since it sets the mouth and resets the lids, brows and
    // pupils.
    doZhaYan();
}

void CRole::setNewLian() {
    m_lianIndex = CGlobalData::getInstance().m_lianIndex;
    m_roleBody->setFrame(vkt_GetSpriteFrame(m_lianIndex == kFaceWithOtherModelBody ? kOtherModelBody : kModelBody));
    showFacePart(m_roleLian, FacePart::kFace);
    showFacePart(m_eyes, FacePart::kPupils);
    showFacePart(m_brows, FacePart::kCalmBrows);
    // Also gives the mouth and the lids the pictures of the new face.
    doZhaYan();
}

// A blink under way keeps the lids it was built with. The next round of doGaoXingActEnd picks
// those of the new state.
void CRole::setCurState(EMouthState state) {
    m_mouthState = state;
    showMouth();
    showFacePart(m_brows, state == EMouthState::Unwashed ? FacePart::kWorriedBrows : FacePart::kCalmBrows);
}

void CRole::showMouth() {
    switch (m_mouthState) {
    case EMouthState::Unwashed:
        showFacePart(m_zui, FacePart::kWorriedMouth);
        break;
    case EMouthState::Styling:
        showFacePart(m_zui, FacePart::kStylingMouth);
        break;
    default:
        showFacePart(m_zui, FacePart::kCalmMouth);
    }
}

Action CRole::faceAnimation(std::initializer_list<int> parts, float secondsPerFrame) const {
    std::vector<std::string> names;
    for (const int part : parts)
        names.push_back(getZuiImage(part));
    return vkt_CreateAni(names, secondsPerFrame);
}

Action CRole::blinkAnimation() const {
    const bool worried = m_mouthState == EMouthState::Unwashed;
    const int open = worried ? FacePart::kWorriedLids : FacePart::kOpenLids;
    const int lowered = worried ? FacePart::kWorriedLoweredLids : FacePart::kLoweredLids;
    const int closed = FacePart::kClosedLids;
    return faceAnimation({open, lowered, closed, closed, closed, FacePart::kOpeningLids, lowered, open},
                         kBlinkFrameSeconds);
}

void CRole::doZhaYan() {
    showMouth();
    stopRoleAni();
    m_eyelids->run(act::sequence(
        {blinkAnimation(), pauseBetweenBlinks(kFirstPauseChoices), act::call([this] { doGaoXingActEnd(); })}));
    m_brows->run(browsDip());
}

void CRole::doGaoXingActEnd() {
    showMouth();
    const Action pause = pauseBetweenBlinks(kLaterPauseChoices);
    const bool twice = randomBelow(100) < kDoubleBlinkPercent;
    const auto onceOrTwice = [twice](const Action& action) {
        return twice ? act::sequence({action, act::wait(kDoubleBlinkGap), action}) : action;
    };
    m_eyelids->run(act::sequence({onceOrTwice(blinkAnimation()), pause, act::call([this] { doGaoXingActEnd(); })}));
    m_brows->run(onceOrTwice(browsDip()));
}

void CRole::doChuiFeng() {
    // This also drops the pending call of doGaoXingActEnd, which would otherwise start a blink
    // during the squint.
    stopRoleAni();
    m_eyelids->run(act::forever(faceAnimation({FacePart::kOpenLids, FacePart::kLoweredLids}, kSquintSeconds)));
    const Vec2 twitch(0, 2 * uiScaleY());
    m_brows->run(act::loop({act::moveBy(kSquintSeconds, -twitch), act::moveBy(kSquintSeconds, twitch)}));
    // m_mouthState is left alone, so the next showMouth brings back the mouth that belongs to it.
    showFacePart(m_zui, FacePart::kCalmMouth);
}

void CRole::stopRoleAni() {
    m_eyelids->stopActions();
    showFacePart(m_eyelids, FacePart::kOpenLids);
    m_brows->stopActions();
    // Stopped in mid-move, the brows would sink a little further each time.
    m_brows->setPosition(m_roleLian->size().center());
    doResetPos();
}

// The window position of the eyes is stored here, so after the role has moved, doEyesfollowTools
// aims from the old place until the next reset.
void CRole::doResetPos() {
    m_eyeRestPos = m_roleLian->size().center();
    m_eyeWorldPos = m_roleLian->localToWindow(m_eyeRestPos);
    m_eyelids->setPosition(m_eyeRestPos);
    resetEyes(false);
}

// With noIdle the pupils stay at rest, where doEyesfollowTools can place them without an idle loop
// moving them too.
void CRole::resetEyes(bool noIdle) {
    m_eyes->stopActions();
    m_eyes->setPosition(m_eyeRestPos);
    m_eyes->setRotation(0);
    if (!noIdle)
        m_eyes->run(act::loop({glance({0, 1}), glance({1, 0})}));
}

void CRole::doEyesfollowTools(Vec2 point) {
    // The direction counts, not the distance: a point straight to the right gives the angle 0 and
    // an offset of 4.5 scaled units along x.
    const float angle = std::atan2(point.y - m_eyeWorldPos.y, point.x - m_eyeWorldPos.x);
    m_eyes->setPosition(m_eyeRestPos + kPupilReach * uiScaleX() * Vec2(std::cos(angle), std::sin(angle)));
}
