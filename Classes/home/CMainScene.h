#pragma once

#include "Classes/guiTwo/CSceneEx.h"
#include "Classes/shop/Currency.h"

#include <utility>

class CGoldCountLabel;
class MySpritel;
class TopBar;
class TurnTableLayer;

enum class GameEntryMode { Salon, DressUp, ColorMixing };

/// The home menu, from which every mode starts and to which each returns.
class CMainScene final : public CSceneEx {
public:
    CMainScene();
    ~CMainScene() override;

    CGoldCountLabel* getGoldLable() const { return m_goldLable; }
    void setGoldLable(CGoldCountLabel* counter) { m_goldLable = counter; }
    CGoldCountLabel* getGoldLableZs() const { return m_goldLableZs; }
    void setGoldLableZs(CGoldCountLabel* counter) { m_goldLableZs = counter; }
    Label* getm_goldLableZsLb() const { return m_goldLableZsLb; }
    void setm_goldLableZsLb(Label* label) { m_goldLableZsLb = label; }

    void onkeyBack() override { addtuichu(); }

private:
    void onEnterStage() override;
    void onSceneShown() override;
    void onLeaveStage() override;

    /// Every button that opens something asks this first; what it opens calls `onHide` when it closes.
    bool claimMenu() { return !std::exchange(m_busy, true); }
    void onHide() { m_busy = false; }
    void onResumeNotified();
    void addParentsButton();
    static void parents_callBack();
    void addtuichu(); ///< tuichu: "exit"

    // HomeTopBar.cpp
    void addShowGoldexp();
    void addLevelBadge();
    void addSideButtons();
    void onAddGold() { openShop(Currency::Coins); }
    void onAddDiamond() { openShop(Currency::Diamonds); }
    void openShop(Currency currency);
    void createOtherDlg();
    void onBoundsTouch();
    void updateCanGainReward();

    // ModeLaunch.cpp
    void addModeButtons();
    void startMode(GameEntryMode mode);
    void startSalon(bool freeStyling);
    void startTutorial();
    void loadGameRes(GameEntryMode mode);
    static void loadResEnd_callBack(GameEntryMode mode);

    // ArrivalPopups.cpp
    void greetPlayer();
    void tanChu();     ///< "pop up": the calendar or the guide, whichever is due
    void showBanben(); ///< banben: "version"; the gift for an update
    void yindao();     ///< "guide": points a new player at the level button

    // GiftCalendar.cpp
    void xinrenCreat();                     ///< xinren: "newcomer"
    static void lingquTao(MySpritel* cell); ///< "claim the set": by its cell, or without one on closing
    static void lingquTaoTag();

    // RatingPrompt.cpp, SettingsDialog.cpp
    void pingfenGuolv(); ///< "rating filter"
    void showSet();

    TopBar* m_topBar = nullptr;
    CGoldCountLabel* m_goldLable = nullptr;
    CGoldCountLabel* m_goldLableZs = nullptr;
    Label* m_goldLableZsLb = nullptr;
    MySpritel* m_miniGameButton = nullptr;
    Particles* m_wheelBadge = nullptr;
    TurnTableLayer* m_wheel = nullptr;
    Vec2 m_levelButtonCenter{0, 0};
    bool m_busy = false;
};
