/*
 * Tells whether an item is worn, and puts it on, exchanges it or takes it off. wear() picks the
 * way by tab, and each change updates the record, the model and the tick together, so that wears()
 * keeps agreeing with what is on screen.
 */
#include "Classes/dressup/ClothingSc.h"

#include "Classes/customer/CRole.h"
#include "Classes/mycode/Sound.h"
#include "Classes/photo/DressedModel.h"
#include "Classes/progress/CGlobalData.h"

bool ClothingSc::wears(const WardrobeItem& item) const {
    if (item.kind)
        return m_wornOutfit.piece(*item.kind) == item.code;
    const bool isFace = item.tab == WardrobeTab::Faces;
    return item.code == (isFace ? m_wornOutfit.face() : CGlobalData::getInstance().getFxCurrent());
}

void ClothingSc::wear(Node& row, const WardrobeItem& item) {
    switch (item.tab) {
    case WardrobeTab::Hairstyles:
        // Hairstyles and faces return here and skip the shared sound below. changeFace() plays it
        // itself, after a real change.
        return changeHairstyle(row, item);
    case WardrobeTab::Faces:
        return changeFace(row, item);
    case WardrobeTab::Garments:
        yfHuan(row, item);
        break;
    case WardrobeTab::Footwear:
        xzHuan(row, item);
        break;
    case WardrobeTab::Extras:
        mzHuan(row, item);
        break;
    }
    vkt_PlayEffect(kRewardSound);
}

void ClothingSc::changeHairstyle(Node& row, const WardrobeItem& item) {
    if (wears(item))
        return;
    CGlobalData::getInstance().setFxCurrent(item.code);
    fxNew(item.code);
    huanXz(row, item.markName);
}

void ClothingSc::changeFace(Node& row, const WardrobeItem& item) {
    if (wears(item))
        return;
    CGlobalData::getInstance().m_lianIndex = item.code;
    m_wornOutfit.setFace(item.code);
    // setNewLian() takes no number, so both records of the face are brought up to date before it
    // is called.
    m_model->setNewLian();
    huanXz(row, item.markName);
    vkt_PlayEffect(kRewardSound);
}

void ClothingSc::yfHuan(Node& row, const WardrobeItem& item) {
    // A garment is only ever exchanged for another.
    if (!wears(item))
        togglePiece(row, item);
}

void ClothingSc::togglePiece(Node& row, const WardrobeItem& item) {
    // Tapping a worn piece takes it off, and tapping another of its kind replaces it. Garments
    // come here through yfHuan(), which stops the first case.
    if (wears(item)) {
        changePiece(item, kNoPiece);
        row.parent()->removeChild(item.markName);
    } else {
        changePiece(item, item.code);
        huanXz(row, item.markName);
    }
}

void ClothingSc::changePiece(const WardrobeItem& item, int code) {
    // The item must be a piece: for a hairstyle or a face value() throws.
    const PieceKind kind = item.kind.value();
    m_wornOutfit.setPiece(kind, code);
    showPiece(*m_model, kind, code);
}
