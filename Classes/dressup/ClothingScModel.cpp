/*
 * Puts the model on screen in the outfit read from the store, lets its eyes follow the player's
 * touches and starts the restyling when its head is tapped. mote() has to run first, because the
 * other methods work on the model and the outfit that it sets up. The hairstyle is kept in the
 * progress model, the pieces in m_wornOutfit, and the face in both.
 */
#include "Classes/dressup/ClothingSc.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/customer/CRole.h"
#include "Classes/mycode/Tools.h"
#include "Classes/photo/DressedModel.h"
#include "Classes/progress/CGlobalData.h"

namespace {

constexpr int kModelZ = 2;
constexpr int kHotspotZ = 100;
constexpr int kSparkleZ = 1000;
/// As a fraction of the window.
constexpr float kFloorHeight = 200.0f / kDesignSize.height;

} // namespace

void ClothingSc::mote() {
    CGlobalData& progress = CGlobalData::getInstance();
    // m_unlocks has to be filled by now, or the stored pieces would be judged against empty lists.
    m_wornOutfit = m_unlocks.allowedPartOf(WornOutfit::parse(store().getString(kOutfitKey)));
    progress.m_lianIndex = m_wornOutfit.face();
    // A hairstyle's number is also its position in the unlock list. A number outside the list
    // counts as locked and falls back as well.
    if (!m_unlocks.isUnlocked(WardrobeTab::Hairstyles, progress.getFxCurrent()))
        progress.setFxCurrent(kSalonHairstyle);

    m_modelNode = add(make<Node>(), kModelZ);
    m_model = m_modelNode->add(CRole::create());
    const auto tallScreenLift = static_cast<float>(CPlatformDelegate::getInstance().isDeviceIPhoneXXh());
    m_model->setY(windowSize().height * kFloorHeight + tallScreenLift);
    m_model->setMote();
    m_model->setCurState(CRole::EMouthState::Calm);
    m_model->setNewLian();

    restoreSalonLook(*m_model);
    fxNew(progress.getFxCurrent());
    for (const PieceKind kind : kPieceKinds)
        showPiece(*m_model, kind, m_wornOutfit.piece(kind));
    addHeadHotspot();
    followTouchesWithEyes();
}

void ClothingSc::addHeadHotspot() {
    const Vec2 head = m_model->getRoleBody()->position() + Vec2(0, 260);
    MySpritel* hotspot = addQuietButton(
        m_model, "qiandao/qqg02.png", head, [this](SpriteButton* button) { restyle(*button); }, kHotspotZ);
    hotspot->setOpacity(0);
    hotspot->setScale(1.5f);
}

void ClothingSc::followTouchesWithEyes() {
    const auto look = [this](const Touch& touch) { m_model->doEyesfollowTools(touch.location); };
    const auto notice = [this, look](const Touch& touch) {
        m_model->setCurState(CRole::EMouthState::Styling);
        look(touch);
        return true;
    };
    const auto relax = [this](const Touch&) {
        m_model->setCurState(CRole::EMouthState::Calm);
        m_model->resetEyes(false);
    };
    // A cancelled touch ends like a lifted finger, or the mouth would stay in the Styling state.
    listen({.began = notice, .moved = look, .ended = relax, .cancelled = relax, .swallows = false});
}

void ClothingSc::restyle(SpriteButton& hotspot) {
    CGlobalData& progress = CGlobalData::getInstance();
    // The guard is asked last, so a tap that the hairstyle rules out does not claim it.
    if (progress.getFxCurrent() != kSalonHairstyle || !claimGuard())
        return;
    hotspot.setVisible(false);
    m_model->stopRoleAni();
    storeOutfit();
    progress.m_isFreeMode = true;
    progress.m_isFxMode = true;
    progress.m_outfitSlot13 = m_wornOutfit.slots[WornOutfit::kSalonSlot];
    progress.m_lianIndex = m_wornOutfit.face();
    loadGameRes();
}

void ClothingSc::fxNew(int hairstyle) {
    showHairstyle(*m_model, hairstyle);
}

void ClothingSc::addTx() {
    // A null result is passed over, so a change of look goes on without the sparkle.
    if (Particles* sparkle = add_particle("huanfaxing.plist", m_model, perVec2(0.5f, 0.18f), 2))
        sparkle->setZ(kSparkleZ);
}
