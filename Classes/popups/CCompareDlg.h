#pragma once

#include "Classes/customer/HairstyleRecord.h"
#include "Classes/guiTwo/vktUIDialog.h"

class CRole;
class NumberLabel;
class vktUIProgressBar;
class vktUISpriteEx;

/// What a free play's customer asked for, and what she got.
struct StarResult {
    int firstTask = 0; ///< the number of the tool request's picture
    int dyeColour = 0; ///< into the hair colour table; 0 when no dye was asked for
    int thirdTask = 0; ///< the number of the accessory request's picture
    int coins = 0;     ///< already credited
    bool firstMet = false;
    bool dyeMet = false;
    bool thirdMet = false;
};

/// The result of a play: scores the customer against the target, pays, and leads home or to the next customer.
class CCompareDlg final : public SparkleDialog {
public:
    CCompareDlg();
    ~CCompareDlg() override;

    /// Scores and credits the play. Call it once, before `show`. Each boost step adds a fifth as a bonus.
    void setRoleInfo(const CRole* player, const CRole* target, int coinSteps, int expSteps, int passOn,
                     const ClipSlots* clipNumbers, const ClipSlots* clipLevels);
    /// The star rating of a free (Zy) play, in place of `setRoleInfo`.
    void setRoleInfoZy(const CRole* player, const StarResult& result, const ClipSlots* clipNumbers,
                       const ClipSlots* clipLevels);

    int getAddgold() const { return m_coinsGained; }
    int getAddExp() const { return m_expGained; }
    /// Pays a bonus on top of the play's reward.
    void setAddExpAndCoin(int bonusCoins, int bonusExp);

private:
    // The panel and the two ways on (CCompareDlg.cpp).
    void layOutComparison();
    void addLevelRow();
    void addCoins();
    void enableClickBtn();
    bool buttonsAct() const;
    void switchButtons();
    /// False while the buttons may not act. Only one of them ever does.
    bool beginLeaving();
    void onHomeButton();
    void onNextButton();
    void huanFxLayerColorDlg(); ///< covers the screen
    static void gotoCMainScene();
    static void goCGameScene();
    static void setPfNum(); ///< counts the customer towards the rating (Pf) prompt
    void onLeaveStage() override;

    // The count-up, the level-up and the bonus (CCompareDlgRewards.cpp).
    void startCountUp(int percent);
    void updateRunSimAni(float seconds);
    void celebrate();
    /// Moves the bar, and takes the next step when it has arrived.
    void moveBar(float percent, const char* stepName, void (CCompareDlg::*step)());
    void updateNextLevel();
    void shengjiUp(); ///< shengji: "level-up"
    void addExpAndCoin();
    void upGoldLabel();
    void upLevelLabel();
    void runNewLevle();
    // What follows when the bar has arrived.
    void updateNextLevel1() { updateNextLevel(); }
    void upshengjiUp() { shengjiUp(); }
    void upAddExpAndCoin() { addExpAndCoin(); }
    void uprunNewLevle() { runNewLevle(); }
    void upenableClickBtn() { enableClickBtn(); }
    void payBonusCoins();
    /// True when it raised the level.
    bool payBonusExperience();
    /// Ends the show, and pays whatever it had not come to.
    void settleBonus();
    static float levelBarPercent();

    // The star rating of a free play (CCompareDlgStars.cpp).
    void layOutStars();

    vktUISpriteEx* m_homeButton = nullptr;
    vktUISpriteEx* m_nextButton = nullptr;
    Label* m_similarityLabel = nullptr;
    NumberLabel* m_levelLabel = nullptr;
    NumberLabel* m_coinLabel = nullptr;
    vktUIProgressBar* m_bar = nullptr;

    int m_coinsGained = 0;
    int m_expGained = 0;
    int m_unpaidCoins = 0;
    int m_unpaidExp = 0;
    int m_passesLeft = 0; ///< whole levels that the bar still has to run through

    int m_targetPercent = 0;
    float m_shownPercent = 0;
    float m_countUpStep = 0;
    float m_sinceTick = 0;

    bool m_leveledUp = false;
    bool m_bonusScheduled = false;
    bool m_buttonsReady = false;
    bool m_leaving = false;
};
