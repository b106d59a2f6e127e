/*
 * Builds the result panel, scores a play against the target and stores the reward before the show
 * begins. The constructor picks one of two layouts by the free-mode flag, and the setter called
 * next has to match that layout. In a comparison play the labels and the bar then only act out
 * what is already stored, and the show ends in enableClickBtn. Both buttons go through
 * beginLeaving, which lets one tap through and pays what is still owed before the next screen is
 * made.
 */
#include "Classes/popups/CCompareDlg.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/bridge/FullAdsHandler.h"
#include "Classes/customer/CRole.h"
#include "Classes/flow/Flow.h"
#include "Classes/guiTwo/vktUIProgressBar.h"
#include "Classes/mycode/DigitLabel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/popups/BoostBadge.h"
#include "Classes/popups/LoadingCover.h"
#include "Classes/popups/PlayScore.h"
#include "Classes/popups/PopupParts.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/shop/Currency.h"

#include <array>

namespace {

constexpr const char* kPanelPicture = "common/mf_bg_6.png";
constexpr int kOverCustomerZ = 100;
constexpr int kBoostBadgeZ = 2000;
constexpr float kCopyScale = 0.35f;
constexpr float kLeaveDelay = 0.5f;

struct Picture {
    const char* file;
    float x;
    float y;
    int z;
};

// The places pass through uiOffset when the panel is laid out. Two spots, 210,617 and 498,617,
// hold a pair each: one picture at z 0 and one at kOverCustomerZ, so the second is drawn over the
// first.
constexpr std::array<Picture, 9> kPictures{{
    {"wc_t_13.png", 351, 900, 0},
    {"common/jiesuan_2_1_13.png", 210, 617, 0},
    {"common/jiesuan_2_1_15.png", 210, 617, kOverCustomerZ},
    {"wc_t_15.png", 210, 457, kOverCustomerZ},
    {"common/jiesuan_2_1_14.png", 498, 617, 0},
    {"common/jiesuan_2_1_16.png", 498, 617, kOverCustomerZ},
    {"wc_t_16.png", 498, 457, kOverCustomerZ},
    {"wc_t_17.png", 210, 290, 0},
    {"wc_t_18.png", 488, 290, 0},
}};

/// The better the grade, the brighter the digits. Each strip begins with a per-cent sign in the place of '/'.
GlyphLabel* createSimilarityLabel(int grade) {
    constexpr int kGoodGrade = 7;
    constexpr int kTopGrade = 9;
    // One '/' and the ten digits. In ASCII '/' comes directly before '0', so a '/' in the label's
    // text picks the first glyph.
    constexpr int kGlyphCount = 11;
    const char* digits = "number/mf3_14_t_8.png";
    // Grades of 9 and up take strip 6, grades 7 and 8 take strip 7, and lower grades keep strip 8.
    if (grade >= kGoodGrade)
        digits = grade >= kTopGrade ? "number/mf3_14_t_6.png" : "number/mf3_14_t_7.png";
    return createDigitLabel(digits, "0", kGlyphCount, '/');
}

void addBoostBadge(Node& panel, Boost boost, int steps, float fractionX) {
    Sprite* badge = showBoostBadge(panel, boost, steps);
    badge->setPosition(perVec2(fractionX, 0.7f, &panel));
    badge->setZ(kBoostBadgeZ);
}

NumberLabel* addAmount(Node* panel, const char* name, int amount, Vec2 position) {
    auto* label = panel->add(make<NumberLabel>(digitFont(kAmountDigits), amount));
    label->setName(name);
    label->setPosition(position);
    return label;
}

} // namespace

CCompareDlg::CCompareDlg() {
    if (CGlobalData::getInstance().m_isFreeMode)
        layOutStars();
    else
        layOutComparison();
}

CCompareDlg::~CCompareDlg() {
    releasePictures({kPanelPicture});
}

void CCompareDlg::layOutComparison() {
    Node* panel = initPanel(kPanelPicture);
    for (const Picture& picture : kPictures)
        addSprite(panel, picture.file, uiOffset(picture.x, picture.y), picture.z);

    // The x is a fraction of the panel's width, so 0.3 and 0.7 lie evenly about the middle. The
    // buttons start disabled and wait for enableClickBtn.
    const auto addWayOn = [panel](const char* caption, float fractionX, Callback click) {
        vktUISpriteEx* button = addCaptionedButton(panel, "common/jiesuan_2_1_6.png", caption,
                                                   {fractionX * panel->width(), 115 * uiScaleY()}, std::move(click));
        button->setEnabled(false);
        return button;
    };
    m_homeButton = addWayOn("fanhuishouye_1.png", 0.3f, [this] { onHomeButton(); });
    m_nextButton = addWayOn("wc_t_19.png", 0.7f, [this] { onNextButton(); });
}

void CCompareDlg::setRoleInfo(const CRole* player, const CRole* target, int coinSteps, int expSteps, int passOn,
                              const ClipSlots* clipNumbers, const ClipSlots* clipLevels) {
    auto& progress = CGlobalData::getInstance();
    Node* panel = getBackground();
    if (!progress.m_isFreeMode) {
        addBoostBadge(*panel, Boost::Coins, coinSteps, 0.22f);
        addBoostBadge(*panel, Boost::Experience, expSteps, 0.35f);
    }
    addCustomerCopy(panel, player, clipNumbers, clipLevels, uiOffset(213, 695), kCopyScale);
    addCustomerCopy(panel, target, nullptr, nullptr, uiOffset(493, 695), kCopyScale);

    // The level is read before the new experience is added, so the play is scored at the level it
    // began with.
    const PlayScore score = scorePlay(player->compareWithRole(target, passOn), progress.getLevel());
    m_expGained = score.experience;
    m_coinsGained = score.coins;
    // The boost bonuses are only noted here. The end of the show pays them, or settleBonus does if
    // the player leaves earlier.
    m_unpaidExp = boostBonus(score.experience, expSteps);
    m_unpaidCoins = boostBonus(score.coins, coinSteps);

    m_similarityLabel = panel->add(createSimilarityLabel(score.grade));
    m_similarityLabel->setPosition(uiOffset(210, 235));
    m_similarityLabel->setScale(uiScaleX());
    // Must come before the experience is stored below. The level label and the bar read the
    // progress directly, and would otherwise start at the new level.
    addLevelRow();
    addCoins();

    // All is stored now. The dialog still shows the level as it was, and only acts the change out.
    progress.setExpValue(progress.getExpValue() + m_expGained);
    // Kept for celebrate, which runs the bar full after a level-up and otherwise moves it within
    // the level.
    m_leveledUp = progress.autoLevelUp();
    credit(Currency::Coins, m_coinsGained);
    startCountUp(score.percent);
}

void CCompareDlg::addLevelRow() {
    Node* panel = getBackground();
    addSprite(panel, "jiesuan_2_1_8.png", uiOffset(123.41f, 360));
    m_levelLabel = addAmount(panel, "m_lvLabel", CGlobalData::getInstance().getLevel(), uiOffset(204.65f, 360));
    const Sprite* track = addSprite(panel, "common/jiesuan_2_1_10.png", uiOffset(437, 360));
    m_bar = panel->add(vktUIProgressBar::create("common/jiesuan_2_1_9.png"));
    m_bar->setName("bar");
    m_bar->setPosition(track->position());
    m_bar->setPercentage(levelBarPercent());
}

void CCompareDlg::addCoins() {
    addSprite(getBackground(), "common/jiesuan_2_1_2.png", uiOffset(410, 235))->setName("glodStrDi");
    // Shows the play's own coins; upGoldLabel adds the bonus to this number later.
    m_coinLabel = addAmount(getBackground(), "m_goldLabel", m_coinsGained, uiOffset(495, 235));
}

void CCompareDlg::enableClickBtn() {
    m_buttonsReady = true;
    switchButtons();
}

// Asked at each tap as well, because the star layout keeps no pointers to its buttons and so never
// disables them.
bool CCompareDlg::buttonsAct() const {
    return m_buttonsReady && !m_leaving;
}

void CCompareDlg::switchButtons() {
    // Both pointers stay null in a free play.
    for (vktUISpriteEx* button : {m_homeButton, m_nextButton})
        if (button)
            button->setEnabled(buttonsAct());
}

bool CCompareDlg::beginLeaving() {
    if (!buttonsAct())
        return false;
    // Set before switchButtons, which reads it through buttonsAct. A second tap, on either button,
    // then gets false from beginLeaving.
    m_leaving = true;
    switchButtons();
    // Before the next screen is made, for it depends on the level.
    settleBonus();
    CPlatformDelegate::getInstance().setBannerShowCall(nullptr);
    return true;
}

void CCompareDlg::onHomeButton() {
    if (!beginLeaving())
        return;
    huanFxLayerColorDlg();
    // Started only after beginLeaving, because settleBonus cancels every timer of this dialog.
    timers().after("gotoCMainScene", kLeaveDelay, gotoCMainScene);
}

void CCompareDlg::onNextButton() {
    if (!beginLeaving())
        return;
    // Counted here because goCGameScene does not do it; on the way home gotoCMainScene counts
    // instead.
    setPfNum();
    if (!CPlatformDelegate::getInstance().isFullAdFinished())
        return goCGameScene();
    auto& progress = CGlobalData::getInstance();
    // The callback goes on only while this flag is still set, and onLeaveStage clears it.
    progress.m_waitFullAd = true;
    progress.setShowInterstitialAd(guarded(this, [this] {
        if (CGlobalData::getInstance().m_waitFullAd)
            timers().after("goCGameScene", kLeaveDelay, goCGameScene);
    }));
}

void CCompareDlg::huanFxLayerColorDlg() {
    if (dynamic_cast<Scene*>(parent()))
        addLoadingCover(*this);
}

void CCompareDlg::gotoCMainScene() {
    setPfNum();
    openHome();
}

void CCompareDlg::goCGameScene() {
    auto& progress = CGlobalData::getInstance();
    // Gives a number from 1 to kFaceCount, never 0.
    progress.m_lianIndex = randomBelow(kFaceCount) + 1;
    progress.generateRoleAttribute(true, -1, -1);
    openSalonThroughLoading();
}

void CCompareDlg::setPfNum() {
    CGlobalData::getInstance().countFinishedCustomer();
}

// Also covers a dialog that goes away without a tap on its buttons. After beginLeaving the unpaid
// amounts are already 0, so settling again pays nothing twice.
void CCompareDlg::onLeaveStage() {
    settleBonus();
    forgetPendingVideo();
    CGlobalData::getInstance().m_waitFullAd = false;
    FullAdsHandler::getInstance().cleanFullCallbacks();
}
