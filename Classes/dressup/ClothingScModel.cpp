#include "Classes/dressup/ClothingSc.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/customer/CRole.h"
#include "Classes/mycode/Tools.h"
#include "Classes/photo/DressedModel.h"
#include "Classes/progress/CGlobalData.h"

namespace {

constexpr int kModelZ = 2;
constexpr int kHotspotZ = 100;

} // namespace

void ClothingSc::mote() {
    CGlobalData& progress = CGlobalData::getInstance();
    progress.m_lianIndex = m_wornOutfit.face();
    if (!m_unlocks.isUnlocked(WardrobeTab::Hairstyles, progress.getFxCurrent())) {
        progress.setFxCurrent(kSalonHairstyle);
    }

    m_model = add(CRole::create(), kModelZ);
    const auto tallScreenLift = static_cast<float>(CPlatformDelegate::getInstance().isDeviceIPhoneXXh());
    m_model->setY(windowSize().height * 200 / 1280 + tallScreenLift);
    m_model->setMote();
    m_model->setCurState(CRole::EMouthState::Calm);
    m_model->setNewLian();

    restoreSalonLook(*m_model);
    fxNew(progress.getFxCurrent());
    for (const PieceKind kind : kPieceKinds) {
        showPiece(*m_model, kind, m_wornOutfit.piece(kind));
    }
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
    listen({.began = notice, .moved = look, .ended = relax, .cancelled = relax, .swallows = false});
}

void ClothingSc::restyle(SpriteButton& hotspot) {
    CGlobalData& progress = CGlobalData::getInstance();
    if (progress.getFxCurrent() != kSalonHairstyle || !claimGuard()) {
        return;
    }
    hotspot.setVisible(false);
    m_model->stopRoleAni();
    storeOutfit();
    progress.m_isFreeMode = true;
    progress.m_isFxMode = true;
    progress.m_outfitSlot13 = m_wornOutfit.slots[13];
    progress.m_lianIndex = m_wornOutfit.face();
    loadGameRes();
}

bool ClothingSc::wears(const WardrobeItem& item) const {
    if (item.kind) {
        return m_wornOutfit.piece(*item.kind) == item.code;
    }
    const bool isFace = item.tab == WardrobeTab::Faces;
    return item.code == (isFace ? m_wornOutfit.face() : CGlobalData::getInstance().getFxCurrent());
}

void ClothingSc::wear(Node& row, const WardrobeItem& item) {
    const bool worn = wears(item);
    if (item.kind || (item.tab == WardrobeTab::Faces && !worn)) {
        vkt_PlayEffect(kRewardSound);
    }
    if (worn) {
        // She always keeps a hairstyle, a face and a garment.
        if (item.kind && item.kind != PieceKind::Garment) {
            changePiece(*item.kind, kNoPiece);
            row.parent()->removeChild(item.markName);
        }
        return;
    }

    if (item.kind) {
        changePiece(*item.kind, item.code);
    } else if (item.tab == WardrobeTab::Faces) {
        changeFace(item.code);
    } else {
        CGlobalData::getInstance().setFxCurrent(item.code);
        fxNew(item.code);
    }
    huanXz(row, item.markName);
    addTx();
}

void ClothingSc::changePiece(PieceKind kind, int code) {
    m_wornOutfit.setPiece(kind, code);
    showPiece(*m_model, kind, code);
}

void ClothingSc::changeFace(int face) {
    m_wornOutfit.setFace(face);
    CGlobalData::getInstance().m_lianIndex = face;
    m_model->setNewLian();
}

void ClothingSc::fxNew(int hairstyle) {
    showHairstyle(*m_model, hairstyle);
}

void ClothingSc::addTx() {
    add_particle("huanfaxing.plist", m_model, perVec2(0.5f, 0.18f), 2);
}
