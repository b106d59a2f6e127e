/*
 * Builds the picker lists for updos, accessories and hair clips and acts on taps on their entries.
 * Each list is made when it is first opened, kept in a member and handed to openPicker from then
 * on. A tap on a free entry puts the item on the role, while a covered entry leads to a sale or a
 * level dialog whose callback lifts the cover. The clips she wears live in two parallel arrays,
 * m_clipNumbers and m_clipLevels, both indexed by a braid's clip slot.
 */
#include "Classes/salon/CGameScene.h"

#include "Classes/guiTwo/FingerHint.h"
#include "Classes/guiTwo/MySpritel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/popups/CUnlockTools.h"
#include "Classes/popups/PopupParts.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/progress/UnlockList.h"
#include "Classes/salon/Levels.h"
#include "Classes/salon/RequestPanel.h"
#include "Classes/shop/LockCover.h"
#include "Classes/shop/PickerList.h"

#include <algorithm>

namespace {

constexpr int kNoClip = 0;
constexpr const char* kUnlockDialogName = "unlockDialog";

Sprite* createUpdoPicture(int style) {
    return vkt_CreateSprite(format("zaoxing/zx_%d.png", style));
}

void showBraidNotice(Node& scene, int z) {
    Node* blocker = addTouchBlocker(&scene, kZpLayerName, z, kMaskColor);
    Sprite* panel = addCentered(blocker, vkt_CreateSprite("guanggatan.png"));
    addSprite(panel, "userbianzi.png", perVec2(0.35f, 0.67f, panel));
    addCentered(addSprite(panel, "common/mf_bg_3.png", perVec2(0.75f, 0.67f, panel)),
                vkt_CreateSprite("icon/mf_ic_11.png"));
    addButton(panel, "spqueding.png", perVec2(0.5f, 0.26f, panel), [blocker] { blocker->remove(); });
}

} // namespace

/// Unlocking only lifts the cover: the player puts the item on with another tap.
void CGameScene::openUnlockDialog(UnlockType type, int item, UnlockHandler onUnlocked) {
    // Two fingers on one entry must not sell it twice.
    if (child(kUnlockDialogName))
        return;
    auto* dialog = make<CUnlockTools>(type, item);
    dialog->setShiPinTag(item);
    dialog->setCleanupOnRemove(type == UnlockType::HairClip);
    dialog->setUnlockedCall([this, dialog, onUnlocked] { (this->*onUnlocked)(*dialog); });
    dialog->show(this);
    // The guard at the top searches for this name, so a dialog left unnamed could be opened twice.
    dialog->setName(kUnlockDialogName);
}

void CGameScene::addZaoxing() {
    if (!m_updoView)
        m_updoView = createView();
    openPicker(m_updoView);
}

PickerList* CGameScene::createView() {
    readUnlockList(kUpdoKey, m_updoUnlocks);
    auto* list = make<PickerList>(kUpdoCount);
    list->setName("m_updoView");
    for (int row = 0; row < kUpdoCount; ++row) {
        // Tags run from 1 because showZaoxing uses 0 for no updo. The flags are indexed by row, so
        // the updo with tag 3 has its flag in m_updoUnlocks[2].
        Button* entry = list->addEntry(row, row + 1, [this](Node* sender) { menu_callBack(sender); });
        // onUnlockBtn reads this name to decide which set of flags a purchase belongs to.
        entry->setName(kUpdoKey);
        entry->add(createUpdoPicture(entry->tag()), 1)->setPosition(perVec2Center(entry) + Vec2(0, 2));
        // The level is tested first, so below kUpdoLevel the entries get a level lock and no
        // price, whatever their flags say.
        if (CGlobalData::getInstance().getLevel() < kUpdoLevel)
            addLevelLock(*entry, kUpdoLevel);
        else if (m_updoUnlocks[row] == 0)
            addPriceLock(*entry, {Currency::Coins, CGlobalData::getzxJb(row)});
    }
    return list;
}

void CGameScene::onBuy(Node& entry) {
    vkt_PlayEffect(kButtonSound);
    // The callback receives the cover, but onUnlockBtnForSp wants the entry, which is the cover's
    // parent.
    const auto unlock = [this](Node& cover) { onUnlockBtnForSp(*cover.parent()); };
    if (priceOn(entry)) {
        offerForSale(entry, createUpdoPicture(entry.tag()), {-2, 5});
    } else if (!offerIfLevelLocked(entry, NeedLevelIconType::Updo, unlock)) {
        vkt_PlayEffect(kRewardSound);
        showZaoxing(entry.tag());
    }
}

/// Choosing the updo that she wears takes it off.
void CGameScene::showZaoxing(int style) {
    // The comparison uses the old m_updoStyle, which zxTihuan then overwrites. If she wears 3,
    // tapping 3 passes 0 and tapping 5 passes 5.
    zxTihuan(style == m_updoStyle ? 0 : style);
    if (const UpdoStyle* updo = findUpdoStyle(m_updoStyle)) {
        m_role->showUpdo(*updo, m_updoColor);
        // Marks the pieces that this updo makes fully transparent. The mark goes by the piece's
        // hair position, not by its place in the loop, and zxTihuan has cleared the marks of the
        // previous updo just before.
        for (std::size_t index = 0; index < kHairPieceCount; ++index)
            if (updo->pieceOpacities[index] == 0)
                setSgJl(static_cast<std::size_t>(m_role->pieces()[index]->getHairPos()), true);
    }
    addXsPing();
}

// Takes off the old updo and records the new one. Its tube entry goes back to kNoTube and the
// marks of all pieces are cleared, so showZaoxing must set its own marks after this call.
void CGameScene::zxTihuan(int style) {
    m_role->hideUpdo();
    m_updoStyle = style;
    m_role->setzaoXing(style);
    m_tubes.wear(TubeLedger::kUpdoEntry, TubeLedger::kNoTube);
    for (std::size_t piece = 0; piece < kHairPieceCount; ++piece)
        setSgJl(piece, false);
}

void CGameScene::addShipinView() {
    if (!m_shipinView) {
        m_shipinView = createViewShipin();
        // Runs only when the list is built, so opening the list again does not repeat it.
        pointAtFirstAccessory();
    }
    openPicker(m_shipinView);
}

/// An entry's tag is its accessory's list index.
PickerList* CGameScene::createViewShipin() {
    auto& progress = CGlobalData::getInstance();
    const std::vector<int> accessories = accessoriesOnOffer();
    auto* list = make<PickerList>(static_cast<int>(accessories.size()));
    list->setName("v_sp");
    int row = 0;
    for (const int index : accessories) {
        // The row is only the place on the panel and the tag is the accessory. If 7 and 2 are on
        // offer in that order, row 0 has tag 7 and row 1 has tag 2.
        Button* entry = list->addEntry(row++, index, [this](Node* sender) { menu_callBackShipin(sender); });
        addCentered(entry, vkt_CreateSprite(format("icon/ps_%d.png", progress.getShiPinNumByToolIndex(index))));
        // Accessories beyond getNormalShiPinNum get no price cover. If that number is 20, entry 20
        // can be priced and entry 21 cannot.
        const bool forSale = index <= progress.getNormalShiPinNum();
        if (forSale && !progress.isShiPinUnlocked(index) && !progress.getShipinCanUseOnce(index))
            addPriceLock(*entry,
                         priceOf(progress.getShiPinUnlockNeedGold(index), CGlobalData::getShiPinUnlockNeedZs(index)));
    }
    return list;
}

// Wears an uncovered accessory at once and offers a covered one for unlocking. During the tutorial
// only the cover of kTutorialAccessory reacts; taps on other covered entries just make the button
// sound.
void CGameScene::onBuyShipin(Node& entry) {
    vkt_PlayEffect(kButtonSound);
    if (!lockCoverOf(entry)) {
        onHairShiPinSelEnd(entry.tag());
    } else if (!inTutorial()) {
        openUnlockDialog(UnlockType::Accessory, entry.tag(), &CGameScene::onUnlockedTool);
    } else if (entry.tag() == kTutorialAccessory) {
        removeChild(kFingerName);
        openUnlockDialog(UnlockType::Accessory, entry.tag(), &CGameScene::onUnlockedToolYd);
    }
}

void CGameScene::onUnlockedTool(const CUnlockTools& dialog) {
    unlockEntryOf(m_shipinView, dialog.getShiPinTag());
}

void CGameScene::onUnlockedToolYd(const CUnlockTools& dialog) {
    // onBuyShipin removed the finger before it opened the dialog, and the accessory still needs
    // another tap to be worn.
    pointAtFirstAccessory();
    onUnlockedTool(dialog);
}

/// Outside the tutorial, choosing the accessory that she wears takes it off.
void CGameScene::onHairShiPinSelEnd(int listIndex) {
    // In the tutorial a second tap puts the same accessory on again instead of taking it off.
    if (!inTutorial() && m_role->getShiPinIndex() == listIndex) {
        m_role->clearShiPin();
    } else {
        m_role->setShiPin(listIndex);
        onAccessoryChosenYd();
    }
    // The index is read back from the role, so the panel also learns when an accessory was taken
    // off.
    if (RequestPanel* requests = requestPanel())
        requests->checkAccessory(m_role->getShiPinIndex());
}

void CGameScene::addBianziView(bool show) {
    if (!show)
        return showBraidNotice(*this, kNoticeZ);
    if (!m_clipView)
        m_clipView = createViewBianzi();
    openPicker(m_clipView);
}

PickerList* CGameScene::createViewBianzi() {
    // One entry more than there are kinds, because entry 0 takes the clips off. It never gets a
    // price.
    auto* list = make<PickerList>(kClipKindCount + 1);
    list->setName("v_bz");
    for (int clip = kNoClip; clip <= kClipKindCount; ++clip) {
        Button* entry = list->addEntry(clip, clip, [this](Node* sender) { menu_callBackBianzi(sender); });
        addCentered(entry, vkt_CreateSprite(format("faqia/faqia%d.png", clip)));
        if (clip != kNoClip && !CGlobalData::getInstance().isBianziUnlocked(clip))
            addPriceLock(*entry, priceOf(CGlobalData::getToolUnlockNeedGoldForBianzi(clip),
                                         CGlobalData::getToolUnlockNeedGoldForBianziZs(clip)))
                ->setTag(clip);
    }
    return list;
}

void CGameScene::onBuyBianzi(Node& entry) {
    vkt_PlayEffect(kButtonSound);
    const int clip = entry.tag();
    // Handled before the search for braids, so clips can be taken off even when no braid is
    // visible. Clearing the array works because kNoClip is 0.
    if (clip == kNoClip) {
        m_role->removeClips();
        m_clipNumbers = {};
        return;
    }
    // This is a copy, so dropping the transparent braids leaves the role's own list unchanged.
    std::vector<CHair*> braids = m_role->braids();
    std::erase_if(braids, [](const CHair* braid) { return braid->opacity() == 0; });
    // Tested before the lock, so she is not asked to unlock a clip that has no braid to go on.
    if (braids.empty())
        return addBianziView(false);
    if (lockCoverOf(entry))
        return openUnlockDialog(UnlockType::HairClip, clip, &CGameScene::onUnlockedBianzi);

    // All her clips match, also those under an updo.
    std::ranges::replace_if(
        m_clipNumbers, [](int worn) { return worn != kNoClip; }, clip);
    // Visible braids get the clip even if their slot was empty, and their level is taken afresh
    // from the braid. With slots {2, 0, 0}, choice 5 and one visible braid in slot 1, the numbers
    // become {5, 5, 0}; slot 0 keeps its earlier level.
    for (const CHair* braid : braids) {
        m_clipNumbers.at(braid->clipSlot()) = clip;
        m_clipLevels.at(braid->clipSlot()) = braid->getBzLength();
    }
    m_role->setFaQia(&m_clipNumbers, &m_clipLevels, 1);
}

void CGameScene::onUnlockedBianzi(const CUnlockTools& dialog) {
    unlockEntryOf(m_clipView, dialog.getShiPinTag());
}
