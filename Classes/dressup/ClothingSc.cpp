/*
 * Sets up the dress-up scene, stores the outfit on leaving and runs the photo. The constructor
 * readies the unlock lists before it builds the model and tabs. For a photo, the button starts a
 * flash, whose callback copies the outfit into a photo view.
 */
#include "Classes/dressup/ClothingSc.h"

#include "Classes/mycode/Tools.h"
#include "Classes/photo/CPhotoView.h"
#include "Classes/popups/LoadingCover.h"
#include "Classes/shop/RewardChest.h"

namespace {

constexpr const char* kRoomPicture = "home/sybg_bg_1.jpg";
constexpr int kRoomZ = -1;
constexpr int kLoadingZ = 200;
constexpr int kFlashFadePerFrame = 10;

/// No loading cover leads here from the salon, so other threads decode these while the model is built.
void decodePicturesAhead() {
    textures().decodeAhead(kRoomPicture);
    for (const WardrobeItem& hairstyle : itemsOf(WardrobeTab::Hairstyles))
        textures().decodeAhead(hairstyle.icon);
}

} // namespace

ClothingSc::ClothingSc() : StudioScene(kLoadingZ) {
    decodePicturesAhead();
    // The migrations in setZsView must run before initIfo reads the lists, or m_unlocks would hold
    // the state from before them.
    setZsView();
    initIfo();
    mote();
    creatAnniu();
    fillTallScreen(*addSprite(this, kRoomPicture, windowCenter(), kRoomZ));
    m_photoButton = addShowGoldexp("sy/zhaoxiang_anniu_1.png", [this] { onSaveBtn(); });
    add(make<RewardChest>(topBar(), perVec2(0.73f, 0.5f) + Vec2(0, 400)));
}

ClothingSc::~ClothingSc() {
    for (const PieceKind kind : kPieceKinds)
        vkt_RemoveTexture(piecePicture(kind, m_wornOutfit.piece(kind)));
    textures().removeUnused();
}

void ClothingSc::setZsView() {
    m_newcomerSet = NewcomerSet::taozsXin();
    UnlockLists::runDueMigrations();
}

void ClothingSc::initIfo() {
    m_unlocks = UnlockLists::read();
}

void ClothingSc::onHomeButton() {
    // Stored before leaving, while m_wornOutfit still exists.
    storeOutfit();
    onkeyBack();
}

void ClothingSc::storeOutfit() const {
    UnlockLists::setUnLockBuffer(kOutfitKey, m_wornOutfit.slots);
}

void ClothingSc::onSaveBtn() {
    // Stays disabled until the photo view's leave callback, so a second tap can't start another
    // photo meanwhile.
    m_photoButton->setEnabled(false);
    vkt_PlayEffect("music/xguang.wav");
    vkt_DoFlash(kFlashFadePerFrame, guarded(this, [this] { onImgSaveEnd(); }));
}

void ClothingSc::onImgSaveEnd() {
    auto* photo = make<CPhotoView>();
    photo->setVnumCs();
    // The photo's model is given the outfit slot by slot before mote is called on it.
    for (std::size_t slot = 0; slot < WornOutfit::kSlotCount; ++slot)
        photo->setVnum(slot, m_wornOutfit.slots[slot]);
    photo->mote();
    photo->setLeaveCallback([this] {
        m_photoButton->setEnabled(true);
        onHide();
    });
    photo->show(this);
}
