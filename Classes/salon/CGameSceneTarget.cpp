/*
 * Builds the framed portrait of the look to be matched and lends it to a larger preview dialog.
 * createTargetRole places the frame and the portrait, and refrenchTargetRoleAttribute dresses the
 * portrait in the stored cut, the colours from dyeTarget, an accessory and at times an updo. There
 * is one portrait for both places: showTargetRoleDlg gives it away and targetDialogCloseCallBack
 * takes it back. In between m_targetRole is null, which keeps a second preview from opening.
 */
#include "Classes/salon/CGameScene.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/guiTwo/vktUISpriteEx.h"
#include "Classes/mycode/Tools.h"
#include "Classes/popups/CShowTargetDlg.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/salon/Levels.h"
#include "Classes/salon/Portrait.h"

#include <algorithm>

namespace {

constexpr int kFrameTag = 1;
constexpr int kPreviewZ = 1005;

/// Her own colour and the eight dyes.
constexpr int kMaxTargetColors = 9;

/// One colour for the back pieces, one for each of the four other pieces and one for the updo.
constexpr std::size_t kTargetColorCount = 6;

/// Colours below `count`, in the order of kTargetColorCount.
std::array<int, kTargetColorCount> drawTargetColors(int count) {
    constexpr int kSeedLimit = 999999;
    // The first seed is the wall time. The other five start as zero and are filled by the next
    // statement.
    std::array<unsigned, kTargetColorCount> seeds{static_cast<unsigned>(wallTime())};
    // These seeds have to be complete before the transform below, which reseeds the generator for
    // every colour.
    std::generate(seeds.begin() + 1, seeds.end(), [] { return randomBelow(kSeedLimit); });

    std::array<int, kTargetColorCount> colors{};
    std::ranges::transform(seeds, colors.begin(), [count](unsigned seed) {
        engine::seedRandom(seed);
        // With a count of 2 the answer is 0 or 1, an index into the colour table.
        return randomBelow(count);
    });
    return colors;
}

} // namespace

void CGameScene::createTargetRole() {
    m_targetFrame = addTouchSprite(
        m_renderNode, "gamescene/cz_bg_5.png", {0, 0},
        [this] {
            // During the tutorial a press on the frame opens nothing.
            if (!inTutorial())
                showTargetRoleDlg(0);
        },
        -1);
    m_targetFrame->setName(kTargetFrameName);
    m_targetFrame->setTag(kFrameTag);
    m_targetFrame->setZoomOnPress(false);
    // The frame cannot be pressed until showTargetRoleDlg has run for the first time and enables
    // it.
    m_targetFrame->setEnabled(false);
    const float top =
        belowTopStrip(0.35f) - 30 + 2 * static_cast<float>(CPlatformDelegate::getInstance().isDeviceIPhoneXSh());
    // `top` is where the upper edge belongs, so half the height is taken off to get the middle.
    m_targetFrame->setPosition(140 * uiScaleX(), top - m_targetFrame->height() / 2);
    addCentered(m_targetFrame, vkt_CreateSprite("gamescene/yiwang_1_8.png"), 100);
    addSprite(m_targetFrame, "yx_t_32.png", perVec2(0.5f, 0.19f, m_targetFrame), 200)->setScale(0.4f);

    m_targetRole = addPortrait(*m_targetFrame, perVec2(0.5f, 0.5970149f, m_targetFrame), 0.28f);
    refrenchTargetRoleAttribute(*m_targetRole);
    // Has to follow the call above, which gives the pieces their stored lengths. The tutorial's
    // target wears all of them at the shortest.
    if (inTutorial())
        for (CHair* piece : m_targetRole->pieces())
            piece->setHairLength(kMinHairLength, true, true);
}

void CGameScene::refrenchTargetRoleAttribute(CRole& portrait) {
    auto& progress = CGlobalData::getInstance();
    // The index is kept for the updo, which is drawn further down and may not come at all.
    const int updoColorIndex = dyeTarget(portrait);
    const RoleAttribute& cut = progress.m_targetRoleAttribute;
    for (std::size_t index = 0; index < kHairPieceCount; ++index) {
        CHair* piece = portrait.pieces()[index];
        piece->setHairLength(cut.m_hairLength[index], false, false);
        piece->setIsShao(cut.m_isShao[index], false, false);
        piece->setHairType(cut.m_hairType[index], true, true);
        piece->setOpacity(kOpaqueHair);
    }

    // The fixed accessory is stored before it is read back, so the tutorial and the normal game
    // share the line after it.
    if (inTutorial())
        progress.setTargetShipinNum(kTutorialAccessory);
    portrait.setShiPin(progress.getTargetShipinNum());

    // From kUpdoLevel on, about every second target gets an updo. Below that level the comparison
    // fails first and nothing is drawn.
    if (progress.getLevel() >= kUpdoLevel && randomBetween(0, 1) == 1) {
        // Every number from 1 to kUpdoCount needs a style of its own, because the answer of
        // findUpdoStyle is dereferenced in the next line.
        portrait.setzaoXing(randomBetween(1, kUpdoCount));
        portrait.showUpdo(*findUpdoStyle(portrait.getzaoXing()), progress.getAllHairColors().at(updoColorIndex));
    }
    portrait.clearHairData();
    textures().removeUnused();
}

/// Stores the pieces' colours, from those that the player can make at her level, and answers the updo's.
int CGameScene::dyeTarget(CRole& portrait) {
    auto& progress = CGlobalData::getInstance();
    const auto pieces = portrait.pieces();
    // Before there are dyes the target copies the colours of the player's own customer, so m_role
    // must already have its pieces. The updo then takes the natural colour.
    if (progress.getLevel() < kFirstDyeLevel) {
        for (std::size_t index = 0; index < kHairPieceCount; ++index) {
            const CHair* own = m_role->pieces()[index];
            pieces[index]->setHairColor(own->getHairColor(), false, nullptr, own->getGradientColor(), true);
        }
        return m_naturalColorIndex;
    }

    std::vector<Rgb>& table = progress.getAllHairColors();
    // This is a reference to the shared table, so refrenchTargetRoleAttribute finds her natural
    // colour at index 0 too when it looks up the updo's.
    table.front() = m_naturalColor;
    // Her own colour or the first dye at the first level of dyes, and one dye more at each level after it.
    const auto colors = drawTargetColors(std::min(progress.getLevel() - kFirstDyeLevel + 2, kMaxTargetColors));
    // At the first dye level the colours come from indices 0 and 1, two levels later from 0 to 3,
    // and never from more than nine. Pieces 0 and 1 both read colors[0] and piece 5 reads
    // colors[4], which leaves the last one for the updo.
    for (std::size_t index = 0; index < kHairPieceCount; ++index) {
        // The two back pieces share a colour.
        const int color = colors[std::max<std::size_t>(index, 1) - 1];
        pieces[index]->setHairColor(table.at(color), false, nullptr, kWhite, true);
    }
    return colors.back();
}

void CGameScene::showTargetRoleDlg(float autoClose) {
    // The portrait is still with an open preview.
    if (!m_targetRole)
        return;
    m_targetFrame->setEnabled(true);
    m_targetFrame->setVisible(false);

    // Passes the portrait on and clears the member in one step, so the scene never treats a lent
    // portrait as its own.
    CShowTargetDlg* preview = CShowTargetDlg::create(std::exchange(m_targetRole, nullptr), autoClose);
    // Whether it is the tutorial is asked when the preview hides, not when it opens.
    preview->setHideAct(
        act::call([this, preview] { inTutorial() ? preview->resetPreStatusYd() : preview->resetPreStatus(); }));
    // Set before the preview is shown, so it can hand the portrait back however soon it closes.
    preview->m_returnRoleCall = [this](Node* borrowed) { targetDialogCloseCallBack(borrowed); };
    preview->show(this);
    preview->setZ(kPreviewZ);
}

void CGameScene::targetDialogCloseCallBack(Node* borrowed) {
    // The portrait becomes a child of the frame again and the member is restored, after which the
    // preview can be opened once more. A node that is no CRole would leave the member null.
    m_targetRole = dynamic_cast<CRole*>(m_targetFrame->add(borrowed));
}
