#include "Classes/photo/CPhotoView.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/customer/CRole.h"
#include "Classes/guiTwo/MySpritel.h"
#include "Classes/guiTwo/vktUISpriteEx.h"
#include "Classes/mycode/Tools.h"
#include "Classes/photo/DressedModel.h"
#include "Classes/photo/PhotoWriter.h"
#include "Classes/progress/CGlobalData.h"

#include <filesystem>
#include <utility>

namespace {

constexpr const char* kFramePicture = "gamescene/pz_bg_1.png";
/// The frame's two margins together.
constexpr float kBorder = 30;
/// By this tag the salon finds a dialog that its home button should close first.
constexpr int kDialogTag = 99;

/// The heights are those of the model's middle, before her scale.
constexpr float kPortraitScale = 0.82f;
constexpr float kPortraitHeight = 590;
constexpr float kFullLengthScale = 0.78f;
constexpr float kFullLengthHeight = 780;

constexpr int kPictureZ = 2;
constexpr int kModelZ = 11;
constexpr int kCloseZ = 100;
constexpr int kPlateZ = 210;

/// Only the first character of the system's version counts.
bool canShareOn(const std::string& systemVersion) {
    return !systemVersion.empty() && static_cast<signed char>(systemVersion.front()) <= '7';
}

} // namespace

CPhotoView::CPhotoView() {
    initPanel(kFramePicture);
    setTag(kDialogTag);
    addFrame();
    addPlateAndLogo();
    addButtons();
}

CPhotoView::~CPhotoView() {
    vkt_RemoveTexture(kFramePicture);
    textures().removeUnused();
}

void CPhotoView::addFrame() {
    m_frameNode = getBackground()->add(make<Node>());
    m_picture = addQuietButton(m_frameNode, "gamescene/pz_t_6.png", {}, {}, kPictureZ);
    m_picture->setName("sp");
    const Size size(m_picture->width() + kBorder * uiScaleX(), m_picture->height() + kBorder * uiScaleY());
    setBackgroundSize(size.width, size.height);
    m_frameNode->setSize(size);
    m_picture->setPosition(size.center());

    // The dialog's own background is not part of what is photographed.
    if (NineSlice* frame = vkt_CreateScale9Sprite(kFramePicture, size))
        addCentered(m_frameNode, frame);
}

void CPhotoView::addPlateAndLogo() {
    const Size size = m_frameNode->size();
    m_plate = addSprite(m_frameNode, "icon/mf_pic_5.png", {size.width / 2, 47 * uiScaleY()}, kPlateZ);
    m_plate->setName("panZi");
    if (m_plate->width() > 0)
        m_plate->setScale(m_picture->width() / m_plate->width());

    Sprite* logo = addSprite(m_frameNode, "pz_t_8_1.png", size.at(1, 0) + Vec2(-15, 15), kPlateZ);
    logo->setName("logo");
    logo->setAnchor({1, 0});
    logo->setScale(0.85f);
}

void CPhotoView::addButtons() {
    const std::string version = CPlatformDelegate::getInstance().getReleaseVersion();
    const bool shares = canShareOn(version);
    const bool savesAlone = !shares && !version.empty();
    m_saveButton = addCaptionedButton("pz_t_5.png", savesAlone ? 0.5f : 0.8f, [this] { onsaved(); });
    if (shares)
        m_shareButton = addCaptionedButton("pz_t_4.png", 0.2f, [this] { onfenxiang(); });

    const auto close = [this](SpriteButton* button) {
        button->setVisible(false);
        if (claim())
            hide();
    };
    addButton(getBackground(), "guanbi.png", perVec2(0.95f, 0.97f, getBackground()), close, kCloseZ);
}

vktUISpriteEx* CPhotoView::addCaptionedButton(const char* caption, float across, Callback click) {
    const Vec2 place(getBackground()->width() * across, -80 * uiScaleY());
    vktUISpriteEx* button = addTouchSprite(getBackground(), "common/mf_bt_6.png", place, std::move(click));
    addCentered(button, vkt_CreateSprite(caption));
    return button;
}

void CPhotoView::addModel(float scale, float height) {
    m_photoModel =
        addFramedCustomer(*m_frameNode, {m_frameNode->width() / 2, height * uiScaleY() * scale}, scale, kModelZ);
}

void CPhotoView::holdStill() {
    m_photoModel->setCurState(CRole::EMouthState::Calm);
    m_photoModel->clearHairData();
    m_photoModel->stopRoleAni();
}

void CPhotoView::setTargetRole(const CRole* role, const ClipSlots* clipNumbers, const ClipSlots* braidLevels) {
    addModel(kPortraitScale, kPortraitHeight);
    m_photoModel->copyFromRole(role, clipNumbers, braidLevels);
    holdStill();
}

void CPhotoView::mote() {
    m_picture->setFrame(vkt_GetSpriteFrame("home/pz_t_7.png"));
    m_plate->setVisible(false);

    CGlobalData& progress = CGlobalData::getInstance();
    if (m_wornOutfit.face() != 0)
        progress.m_lianIndex = m_wornOutfit.face();
    addModel(kFullLengthScale, kFullLengthHeight);
    holdStill();
    m_photoModel->setMote();
    restoreSalonLook(*m_photoModel);
    fxNew(progress.getFxCurrent());
    showBody(*m_photoModel, m_wornOutfit.body());
    for (const PieceKind kind : kPieceKinds)
        showPiece(*m_photoModel, kind, m_wornOutfit.piece(kind));
}

void CPhotoView::fxNew(int hairstyle) {
    if (m_photoModel)
        showHairstyle(*m_photoModel, hairstyle);
}

bool CPhotoView::claim() {
    return !std::exchange(m_busy, true);
}

void CPhotoView::writePhoto(Callback done, bool showAlert) {
    vkt_SaveToFile(m_frameNode, std::move(done), "", true, showAlert, guarded(this, [this] { hide(); }));
}

void CPhotoView::onsaved() {
    if (!claim())
        return;
    m_saveButton->setEnabled(false);
    writePhoto(guarded(this, [this] { hide(); }), true);
}

void CPhotoView::onfenxiang() {
    if (!m_shareButton || !claim())
        return;
    setVisible(false);
    m_shareButton->setEnabled(false);
    const auto share = [this] {
        const std::filesystem::path photo = store().getString(kLastPhotoKey);
        CPlatformDelegate::getInstance().doShareImage(photo.filename().string(), "", "");
        hide();
    };
    writePhoto(guarded(this, share), false);
}

void CPhotoView::onEnterForeground() {
    if (m_photoModel)
        m_photoModel->onEnterForeground();
}
