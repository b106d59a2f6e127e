#include "Classes/ColorSc/ColorSc.h"

#include "Classes/ColorSc/PouringBottle.h"
#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/customer/Dye.h"
#include "Classes/guiTwo/TouchBlocker.h"
#include "Classes/mycode/Tools.h"

#include <algorithm>

namespace {

constexpr int kPoursPerMix = 2;
constexpr const char* kPourBlockerName = "huanFxLayer";
constexpr int kPourBlockerZ = 3001;
constexpr int kCarriedZ = 11;
constexpr int kContentZ = -2;

/// A shorter drag is a tap, which pours wherever it ends.
constexpr float kShortestDrag = 10;
constexpr float kTravelAfterTap = 0.75f;
constexpr float kTravelAfterDrag = 0.5f;
constexpr float kBlendSeconds = 1;
constexpr float kPauseBeforeShading = 0.5f;

/// Keeps a carried bottle below the top bar.
float carryCeiling() {
    const float ceiling = windowSize().height * 0.85f + 65;
    return CPlatformDelegate::getInstance().isDeviceIPhoneX() ? ceiling - 95 : ceiling;
}

} // namespace

void ColorSc::pickUp(MySpritel& bottle) {
    Node* glass = bottle.child(kGlassName);
    const bool used = !glass->visible();
    if (used || m_heldBottle || m_pourCount == kPoursPerMix) {
        return;
    }
    glass->setVisible(false);
    m_heldBottle = &bottle;
    m_dragDistance = 0;

    m_heldCopy = m_table->add(dye::createTintedSprite(kLiquidPicture, {hairColor(bottle.tag())}), kCarriedZ);
    m_heldCopy->setName("newPing");
    m_heldCopy->setPosition(bottle.position());
    addCentered(m_heldCopy, vkt_CreateSprite(PouringBottle::kGlassPicture));
}

void ColorSc::carry(const MySpritel& bottle, const Touch& touch) {
    if (&bottle != m_heldBottle) {
        return;
    }
    const Vec2 delta = touch.delta();
    m_dragDistance += delta.x + delta.y;
    const Vec2 from = m_heldCopy->position();
    const bool fitsBelow = from.y + delta.y + m_heldCopy->height() / 2 < carryCeiling();
    m_heldCopy->setPosition(from + Vec2(delta.x, fitsBelow ? delta.y : 0));
}

void ColorSc::peisePingTouchEnd(MySpritel& bottle) {
    if (&bottle != m_heldBottle) {
        return;
    }
    const bool tapped = m_dragDistance < kShortestDrag;
    if (tapped || m_heldCopy->bounds().overlaps(m_mixingBottle->bounds())) {
        peiSeDao(bottle.tag(), m_heldCopy->position(), tapped ? kTravelAfterTap : kTravelAfterDrag);
    } else {
        bottle.child(kGlassName)->setVisible(true);
    }
    m_heldCopy->remove();
    m_heldCopy = nullptr;
    m_heldBottle = nullptr;
}

void ColorSc::peiSeDao(int color, Vec2 from, float travelSeconds) {
    m_replayButton->setEnabled(true);
    m_replayButton->setOpacity(255);
    addTouchBlocker(this, kPourBlockerName, kPourBlockerZ);
    m_table->add(make<PouringBottle>(hairColor(color), from, onTable({55, -45}), travelSeconds), kCarriedZ);

    const bool first = ++m_pourCount == 1;
    m_color = first ? color : getNumForPeiSe(std::min(m_color, color), std::max(m_color, color));
    Sprite* content = addContent(first ? "huanse" : "ronghese", m_color);
    timers().after("blend", travelSeconds + PouringBottle::kTiltSeconds, [this, content] { blendInto(*content); });
}

Sprite* ColorSc::addContent(const char* name, int color) {
    Sprite* content =
        addCentered(m_mixingBottle, dye::createTintedSprite(kContentPicture, {hairColor(color)}), kContentZ);
    content->setName(name);
    content->setTag(color);
    content->setOpacity(0);
    return content;
}

void ColorSc::blendInto(Sprite& content) {
    m_content->run(act::sequence({act::fadeOut(kBlendSeconds), act::removeSelf()}));
    m_content = &content;
    m_content->run(act::sequence({act::fadeIn(kBlendSeconds), act::call([this] { endPour(); })}));
}

void ColorSc::endPour() {
    removeTouchBlocker(this, kPourBlockerName);
    if (m_pourCount == kPoursPerMix) {
        vkt_PlayEffect("music/sghunhe.wav");
        timers().after("heibaiHdUp", kPauseBeforeShading, [this] { heibaiHdUp(); });
    }
}
