/*
 * Carries a base colour from its bottle into the mixing bottle, twice, and then opens the shade
 * stage. pickUp, carry and peisePingTouchEnd follow one finger with a copy of the bottle, and
 * peiSeDao starts the pour. From there timers drive the steps: the new content waits invisible,
 * fades in once the flying bottle has tilted, and then becomes m_content. A touch blocker lies
 * over the scene from the start of a pour until that handover, so m_nextContent serves one pour at
 * a time.
 */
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

/// Keeps a carried bottle below the top bar, which hangs lower on a tall screen.
float bottleCeiling() {
    const float ceiling = carryCeiling();
    return CPlatformDelegate::getInstance().isDeviceIPhoneX() ? ceiling - 95 : ceiling;
}

Rect unionOf(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    // The size is measured from the joined corner: spans 0 to 10 and 5 to 20 give left 0 and width
    // 20.
    return {left, bottom, std::max(a.maxX(), b.maxX()) - left, std::max(a.maxY(), b.maxY()) - bottom};
}

} // namespace

void ColorSc::pickUp(MySpritel& bottle) {
    Node* glass = bottle.child(kGlassName);
    const bool used = !glass->visible();
    // Refuses a bottle already poured, a second finger while one bottle is held, and a third
    // colour. The pour count also keeps bottles still in the pause before the shade stage, when
    // the blocker is already gone.
    if (used || m_heldBottle || m_pourCount == kPoursPerMix)
        return;
    glass->setVisible(false);
    m_heldBottle = &bottle;
    m_dragDistance = 0;

    m_heldCopy = m_table->add(dye::createTintedSprite(kLiquidPicture, {hairColor(bottle.tag())}), kCarriedZ);
    m_heldCopy->setName("newPing");
    m_heldCopy->setPosition(bottle.position());
    addCentered(m_heldCopy, vkt_CreateSprite(PouringBottle::kGlassPicture));
}

void ColorSc::carry(const MySpritel& bottle, const Touch& touch) {
    if (&bottle != m_heldBottle)
        return;
    const Vec2 delta = touch.delta();
    m_dragDistance += delta.x + delta.y;
    const Vec2 from = m_heldCopy->position();
    const bool fitsBelow = from.y + delta.y + m_heldCopy->height() / 2 < bottleCeiling();
    // At the ceiling only the vertical part of the move is dropped, so the bottle can still slide
    // sideways along it.
    m_heldCopy->setPosition(from + Vec2(delta.x, fitsBelow ? delta.y : 0));
}

void ColorSc::peisePingTouchEnd(MySpritel& bottle) {
    if (&bottle != m_heldBottle)
        return;
    const bool tapped = m_dragDistance < kShortestDrag;
    // A tap pours from the bottle's own place and gets the longer flight; a drag has to end over
    // the mixing bottle. When it pours, the glass stays hidden, which marks the colour as used.
    if (tapped || getBoundingBoxNode(*m_heldCopy, 1, 1).overlaps(getBoundingBoxNode(*m_mixingBottle, 1, 1)))
        peiSeDao(bottle.tag(), m_heldCopy->position(), tapped ? kTravelAfterTap : kTravelAfterDrag);
    else
        bottle.child(kGlassName)->setVisible(true);
    // Removed only now, because the pour above starts from the copy's position.
    m_heldCopy->remove();
    m_heldCopy = nullptr;
    m_heldBottle = nullptr;
}

Rect ColorSc::getBoundingBoxRecursive(const Node& node) {
    Rect box(node.localToWindow({0, 0}), node.bounds().size());
    for (const Node* child : node.children()) {
        const Rect childBox = getBoundingBoxRecursive(*child);
        // A node without a size of its own takes its child's box as it is; joining the two would
        // stretch the box to the node's origin.
        box = box.size() == Size() ? childBox : unionOf(box, childBox);
    }
    return box;
}

Rect ColorSc::getBoundingBoxNode(const Node& node, float scaleX, float scaleY) {
    const Rect box = getBoundingBoxRecursive(node);
    return {box.x, box.y, box.width * node.scale() * scaleX, box.height * node.scale() * scaleY};
}

void ColorSc::peiSeDao(int color, Vec2 from, float travelSeconds) {
    m_replayButton->setEnabled(true);
    m_replayButton->setOpacity(255);
    // Stays until remhuanFxLayer takes it away by the same name.
    addTouchBlocker(this, kPourBlockerName, kPourBlockerZ);
    auto* bottle =
        m_table->add(make<PouringBottle>(hairColor(color), from, onTable({55, -45}), travelSeconds), kCarriedZ);
    bottle->setTag(color);

    // The content begins to change when the bottle lies on its side: 0.75 + 15 * 0.02 = 1.05
    // seconds after a tap, 0.8 after a drag.
    const float untilTilted = travelSeconds + bottle->tiltSeconds();
    if (++m_pourCount == 1) {
        addHuanSe(color);
        timers().after("pingdiRunAc", untilTilted, [this] { pingdiRunAc(); });
    } else {
        addRongheSe(color);
        timers().after("huanseRunAc", untilTilted, [this] { huanseRunAc(); });
    }
}

void ColorSc::addHuanSe(int color) {
    addContent("huanse", color);
}

void ColorSc::addRongheSe(int color) {
    const int first = m_content->tag();
    // Sorted because getNumForPeiSe returns 0 unless low < high: pouring 5 and then 3 asks for (3,
    // 5). The two colours can't be equal, since a poured bottle can't be picked up again.
    addContent("ronghese", getNumForPeiSe(std::min(first, color), std::max(first, color)));
}

void ColorSc::addContent(const char* name, int color) {
    m_nextContent =
        addCentered(m_mixingBottle, dye::createTintedSprite(kContentPicture, {hairColor(color)}), kContentZ);
    m_nextContent->setName(name);
    // The tag is how later steps know the colour: addRongheSe reads the first one, showShade and
    // onFinish the mix.
    m_nextContent->setTag(color);
    m_nextContent->setOpacity(0);
}

void ColorSc::pingdiRunAc() {
    blendContents();
    // Waits as long as the fade takes, so the old content is invisible when it is removed.
    timers().after("remhuanFxLayer", kBlendSeconds, [this] { remhuanFxLayer(); });
}

void ColorSc::remhuanFxLayer() {
    m_content->remove();
    // The new content takes over and the waiting slot is emptied for the next pour.
    m_content = std::exchange(m_nextContent, nullptr);
    removeTouchBlocker(this, kPourBlockerName);
}

void ColorSc::huanseRunAc() {
    blendContents();
    timers().after("remhuanFxLayer1", kBlendSeconds, [this] { remhuanFxLayer1(); });
}

void ColorSc::remhuanFxLayer1() {
    timers().after("heibaiHdUp", kPauseBeforeShading, [this] { heibaiHdUp(); });
    vkt_PlayEffect("music/sghunhe.wav");
    // Runs at once, half a second before heibaiHdUp, which needs the mix to be m_content already.
    remhuanFxLayer();
}

void ColorSc::blendContents() {
    m_content->run(act::fadeOut(kBlendSeconds));
    m_nextContent->run(act::fadeIn(kBlendSeconds));
}
