/*
 * Runs the requests and rewards of free play and the saving of hairstyles. createDaoju refills the
 * tubes and puts up the panel with the drawn requests; at the end zyjiesuan judges them through
 * panduanCd, pays the coins and fills the compare dialog. The panel's save callback, setBcTk,
 * stores the current look and opens the dialog of saved hairstyles after a short delay. Code that
 * needs the requests asks requestPanel for them and copes with its absence.
 */
#include "Classes/salon/CGameScene.h"

#include "Classes/mycode/Tools.h"
#include "Classes/popups/BoostBadge.h"
#include "Classes/popups/CCompareDlg.h"
#include "Classes/popups/LoadingCover.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/progress/Tubes.h"
#include "Classes/salon/RequestPanel.h"
#include "Classes/salon/SavedHairstylesDialog.h"
#include "Classes/shop/Currency.h"

#include <algorithm>

namespace {

constexpr const char* kSaveNoticeName = "bccg"; ///< baocun chenggong: "saved"
constexpr int kSavedHairstylesZ = 999;
constexpr int kSaveNoticeZ = 1000;

// What a free play pays.
constexpr int kBaseCoins = 10;
// Paid for each of the up to three requests that are met.
constexpr int kCoinsPerRequest = 50;
constexpr int kCoinsPerPurchase = 10;
constexpr int kMaxPurchasesPaid = 10;

// Shows a banner that removes itself, 50 below the given position. With delay 0.5 and stay 1 it
// lives for 0.5 + 0.5 + 1 + 0.5 = 2.5 seconds, and while it exists setBcTk refuses another save.
void showSaveNotice(Node& scene, const char* banner, const char* words, Vec2 position, float delay, float stay) {
    Sprite* notice = addSprite(&scene, banner, position - Vec2(0, 50), kSaveNoticeZ);
    notice->setName(kSaveNoticeName);
    const Action showing =
        act::sequence({act::wait(delay), act::fadeIn(0.5f), act::wait(stay), act::fadeOut(0.5f), act::removeSelf()});
    // The banner and its words are separate sprites, so each one is made transparent and runs the
    // fade itself.
    for (Sprite* part : {notice, addCentered(notice, vkt_CreateSprite(words))}) {
        part->setOpacity(0);
        part->run(showing);
    }
}

// Each place after Straight in the enum adds 2 to the hair type, so the offsets are 0, 2 and 4.
// The order of Request therefore matters, and a cut before Straight must not be passed.
int hairTypeAskedBy(Request cut) {
    return kHairTypeStraight + 2 * (static_cast<int>(cut) - static_cast<int>(Request::Straight));
}

} // namespace

// Remembers the steps of both boosts, which showResult later passes to the compare dialog, and
// shows a badge for each.
void CGameScene::usePropDlgCallBack(int coinSteps, int expSteps) {
    m_coinPropCount = coinSteps;
    m_expPropCount = expSteps;
    const float top = belowTopStrip(0.33f);
    const auto show = [&](Boost boost, int steps, float across) {
        Sprite* badge = showBoostBadge(*m_topUINode, boost, steps);
        // Subtracting half the height lines the badges up by their top edges, even if their
        // heights differ.
        badge->setPosition(across * windowSize().width, top - badge->height() / 2);
    };
    show(Boost::Coins, coinSteps, 0.1f);
    show(Boost::Experience, expSteps, 0.22f);
}

RequestPanel* CGameScene::requestPanel() const {
    return m_topUINode->child<RequestPanel>(RequestPanel::kName);
}

void CGameScene::createDaoju() {
    // Slots count from 1. Every tube starts the play with as many usable units as were made.
    for (int slot = 1; slot <= tubeCount(); ++slot) {
        Tube tube = readTube(slot);
        tube.usableUnits = tube.madeUnits;
        writeTube(slot, tube);
    }
    const Requests requests = Requests::draw(CGlobalData::getInstance().getLevel(), m_userHairLen, m_naturalColor);
    auto* panel = m_topUINode->add(make<RequestPanel>(
        requests, [this] { onSaveBtn(); }, [this] { setBcTk(); }));
    // If she is already at the styling step, no later change to it can bring up the buttons, so
    // they are shown now.
    if (m_washStep == WashStep::Styling)
        panel->showButtons();
}

bool CGameScene::panduanCd(Request request) const {
    const auto anyPiece = [this](auto holds) { return std::ranges::any_of(m_role->pieces(), holds); };
    const Requests asked = requestPanel() ? requestPanel()->requests() : Requests{};
    // Hair counts as dyed only if it is visible and has exactly the colour asked for from the
    // list. Colour index 0 means that no dye was asked for.
    const auto showsDye = [&](const CHair* hair) {
        return asked.colorIndex != 0 && hair->opacity() != 0 &&
               hair->getHairColor() == CGlobalData::getInstance().getAllHairColors().at(asked.colorIndex);
    };
    switch (request) {
    case Request::Shorter:
        // One shorter piece is enough, but the right back piece is left out of this test.
        return anyPiece([this](const CHair* piece) {
            return piece != m_role->getHairBackRight() && piece->getHairLength() < m_userHairLen;
        });
    case Request::Thinner:
        return anyPiece(&CHair::getIsShao);
    case Request::Longer:
        return anyPiece([this](const CHair* piece) { return piece->getHairLength() > m_userHairLen; });
    case Request::Straight:
    case Request::Wavy:
    case Request::Curly:
        // The wanted type comes from the cut on the panel, not from the argument. The comparison
        // keeps cuts before Straight away from hairTypeAskedBy.
        return asked.cut >= Request::Straight &&
               anyPiece([&](const CHair* piece) { return piece->getHairType() == hairTypeAskedBy(asked.cut); });
    case Request::Dye:
        // A dyed updo fulfils the request as well as a dyed piece of hair.
        return anyPiece(showsDye) || showsDye(m_role->getZaoXing1());
    case Request::Accessory:
        // No judgement is made here; zyjiesuan asks the requests themselves through isMetBy.
        return true;
    }
    return false;
}

void CGameScene::zyjiesuan(CCompareDlg& dialog) {
    if (!requestPanel())
        return;
    auto& progress = CGlobalData::getInstance();
    const Requests& asked = requestPanel()->requests();
    StarResult result{.firstTask = static_cast<int>(asked.cut),
                      .dyeColour = asked.colorIndex,
                      .thirdTask = asked.accessory,
                      .firstMet = panduanCd(asked.cut),
                      .dyeMet = panduanCd(Request::Dye),
                      .thirdMet = asked.isMetBy(m_role->getShiPinIndex())};
    // Two met requests and 3 purchases pay 10 + 2 * 50 + 3 * 10 = 140 coins. The most possible is
    // 10 + 150 + 100 = 260, since purchases beyond ten add nothing.
    result.coins = kBaseCoins + kCoinsPerRequest * (result.firstMet + result.dyeMet + result.thirdMet) +
                   kCoinsPerPurchase * std::clamp(progress.getGouMai(), 0, kMaxPurchasesPaid);
    // Reset after it has been counted, so the same purchases are not paid again next time.
    progress.setGouMai(0);
    credit(Currency::Coins, result.coins);
    dialog.setRoleInfoZy(m_role, result, &m_clipNumbers, &m_clipLevels);
}

void CGameScene::setBcTk() {
    if (child(kSaveNoticeName))
        return;
    const bool saved = saveHairstyle(baocunJl());
    // The count already includes the new hairstyle, so with 4 saved the dialog opens at slot 3,
    // the last. After a failed save it opens at the first.
    m_firstSlotShown = saved ? savedHairstyleCount() - 1 : 0;
    if (saved)
        showSaveNotice(*this, "daoju/tishi_yiman_1_2.png", "tishi_yuyan.png", windowCenter(), 0.5f, 1);
    if (RequestPanel* requests = requestPanel())
        requests->setbaocunfxNum();
    huanFxLayerColor();
    // A failed save is passed on as a full list, and addFxTangKuang then shows the matching
    // notice.
    timers().after("addFxTangKuang", 0.5f, [this, saved] { addFxTangKuang(!saved); });
}

void CGameScene::addFxTangKuang(bool full) {
    // Comes before the check below, so the cover goes away even if the dialog is already open.
    removeChild(kLoadingCoverName);
    if (child(SavedHairstylesDialog::kName))
        return;
    if (full) {
        vkt_PlayEffect(kErrorSound);
        showSaveNotice(*this, "daoju/tishi_yiman_1_2_1.png", "tishi_yiman_1_1.png", perVec2(0.5f, 0.7f), 0, 2);
    }
    auto* dialog = add(make<SavedHairstylesDialog>(inTutorial()), kSavedHairstylesZ);
    dialog->m_onDeleted = [this] {
        if (RequestPanel* requests = requestPanel())
            requests->setbaocunfxNum();
    };
    dialog->setLeaveCallback([this] { resumePagingHint(); });
    // What she shows if the slot cannot be read.
    refrenchTargetRoleAttribute(dialog->preview());
    // Comes last, so that the callbacks and the fallback look are in place when the slot is read.
    dialog->showSlot(m_firstSlotShown);
}
