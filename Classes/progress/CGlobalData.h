#pragma once

#include "Classes/mycode/Prelude.h"
#include "Classes/mycode/Singleton.h"
#include "Classes/progress/RoleAttribute.h"
#include "Classes/progress/TaskCounters.h"

#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CGameScene;

/// Each of these names both a stored number and the notification of its change.
inline constexpr const char* kGoldKey = "gold";
inline constexpr const char* kDiamondKey = "Zuanshi";
inline constexpr const char* kLevelKey = "level";
inline constexpr const char* kEmptyTubeKey = "kongSg";

/// Values of getYinDao().
inline constexpr int kTutorialNotStarted = 0;
inline constexpr int kTutorialRunning = 1;
inline constexpr int kTutorialDone = 2;

/// Values of getPfKy().
inline constexpr int kRatingNotDue = 0;
inline constexpr int kRatingDue = 1;
inline constexpr int kRatingHandled = 2;

/// The price or level of something that cannot be had that way.
inline constexpr int kUnobtainable = 9999999;

/// Marks, in a dress-up unlock list, an item that a video has freed until the game is closed.
inline constexpr int kUnlockedByVideo = -99;

inline constexpr int kFaceCount = 6;

// The lengths of the other dress-up unlock lists, as they are stored.
inline constexpr std::size_t kHairstyleListLength = 12;
inline constexpr std::size_t kGarmentListLength = 45;
inline constexpr std::size_t kFootwearListLength = 72;
inline constexpr std::size_t kExtrasListLength = 87;

/// The player's progress. Getters read the store and setters write it at once, so nothing is saved at exit.
///
/// No count reads as more than a billion either way, whatever the store holds: adding a reward cannot overflow.
/// The keys are listed in docs/stored-keys.md.
class CGlobalData final : public CSingleton<CGlobalData>, public TaskCounters {
public:
    CGlobalData();

    // Currencies. Gold and Jb are coins, Zuanshi and Zs diamonds.
    int getCurGold() const;
    void setCurGold(int value, bool notify);
    int getZuanshi() const;
    void setZuanshi(int value, bool notify);
    int getGouMai() const; ///< items paid for since the last free-play result
    void setGouMai(int count);

    // Levels and experience.
    static constexpr int kMaxLevel = 3000; ///< far beyond play, and its threshold still fits an int
    int getLevel() const;                  ///< 1 to kMaxLevel
    void setLevel(int level);
    int getExpValue() const { return m_expValue; }
    void setExpValue(int experience);
    static int getNeedExpLevelUp(int level); ///< the total experience at which `level` is left
    bool autoLevelUp();                      ///< true when at least one level was gained
    float hadFinishSpaceLevelUp() const;     ///< the earned part of the current level
    float hadFinishLevelUp() const;          ///< the earned part of all the experience the next level needs
    int getLevelUpNeedGold() const;
    std::vector<std::string> getLevelUpUnlockTools() const; ///< icons of what the current level brought
    int getLevelUmeng() const;                              ///< the level up to which level-ups were counted
    void setLevelUmeng(int level);

    // Marks of launches and updates.
    int getYinDao() const; ///< tutorial step
    void setYinDao(int step);
    int getChushi() const; ///< 0 never launched, 1 first launch, 2 any later one
    void setChushi(int launch);
    int getCreatTj() const; ///< 1 once a launch was counted
    void setCreatTj(int mark);
    int getGx6() const; ///< update 6: 1 until the level at that update is recorded, then 2
    void setGx6(int mark);
    int getGx6Lv() const; ///< the level at update 6; 2 brings thinning a level early
    void setGx6Lv(int level);
    int getBanBen() const; ///< the version whose gift was handed out
    void setBanBen(int version);
    int getGengXin() const; ///< 1 while the first rewrite of the dress-up unlock lists is pending
    void setGengXin(int pending);
    int getNewGengXin() const; ///< the same for the second rewrite
    void setNewGengXin(int pending);

    // Hairstyles (Fx).
    int getCreateFx() const; ///< number of saved hairstyles
    void setCreateFx(int count);
    int getFxCurrent() const; ///< the model's hairstyle: 0 from the salon, 1 to 11 a preset
    void setFxCurrent(int hairstyle);

    // Salon tools, by tool kind.
    bool isToolUnlocked(int kind) const;
    void setUnlockedTool(int kind);
    static int getToolUnlockNeedGold(int kind);
    int getToolUnlockNeedLevel(int kind) const;
    static int getToolUnlockNeedExp(int kind);

    // Hair clips 1 to 9, which sit on braids (Bianzi).
    bool isBianziUnlocked(int clip) const;
    void setUnlockedBianzi(int clip);
    static int getToolUnlockNeedGoldForBianzi(int clip);
    static int getToolUnlockNeedGoldForBianziZs(int clip);

    // Hair colours and gradients.
    bool isColorUnlocked(int color) const;
    void setUnlockedColor(int color);
    static int getColorUnlockNeedGold(int color);
    static int getColorUnlockNeedLevel(int color);
    std::vector<Rgb>& getAllHairColors() { return m_allHairColors; }
    void getGradientHairColors(std::vector<Rgb>& out, int index) const; ///< appends two colours
    static Rgb createColor3B_hexStr(std::string_view text);             ///< black unless six characters long
    static int hex_char_value(char digit);

    // Accessories (ShiPin). A list index is a place in the shop; a number names the picture and the unlock.
    int getShiPinNumByToolIndex(int listIndex) const;
    bool isShiPinUnlocked(int listIndex) const;
    bool isShiPinUnlockedByNameIndex(int number) const;
    void setUnlockedShiPin(int listIndex);
    void setUnlockedShiPinNameNum(int number);
    std::vector<int> getAwardShiPinUnlockIndexVec() const; ///< list indices of the award accessories won
    int getShiPinUnlockNeedGold(int listIndex) const;
    static int getShiPinUnlockNeedZs(int listIndex);
    static int getShiPinUnlockNeedLevel(int listIndex);
    bool getShipinCanUseOnce(int listIndex) { return m_shipinCanUseOnce[listIndex]; }
    void setShipinCanUseOnce(int listIndex, bool usable) { m_shipinCanUseOnce[listIndex] = usable; }
    void setAllShipinCanUseOnce(bool usable);
    int getMaxShiPinNum() const { return m_maxShiPinNum; }
    void setMaxShiPinNum(int count) { m_maxShiPinNum = count; }
    int getNormalShiPinNum() const { return m_normalShiPinNum; } ///< those for sale; the rest are awards
    void setNormalShiPinNum(int count) { m_normalShiPinNum = count; }

    // Prices by index from 0, in coins (Jb) and in diamonds (Zs). Diamonds count where the coin price is 0.
    static int getzxJb(int index); ///< updos
    static int getzxZs(int index);
    static int getGradientJb(int index);
    static int getGradientZs(int index);
    static int getfxJb(int index); ///< dress-up hairstyles
    static int getfxZs(int index);
    static int getlianJb(int index); ///< faces
    static int getlianZs(int index);
    static int getyifuJb(int index); ///< garments
    static int getyifuZs(int index);
    static int getwaziJb(int index); ///< socks
    static int getwaziZs(int index);
    static int getxieziJb(int index); ///< shoes
    static int getxieziZs(int index);
    static int getbaobaoJb(int index); ///< bags
    static int getbaobaoZs(int index);
    static int getchibangJb(int index); ///< wings
    static int getchibangZs(int index);
    static int getmaoziJb(int index); ///< hats
    static int getmaoziZs(int index);
    static int getshouJb(int index); ///< hand items
    static int getshouZs(int index);
    static int getshouYJb(int index); ///< items for the other hand
    static int getshouYZs(int index);

    // The dress-up unlock lists as last handed over, which is how video unlocks outlive that scene.
    void setFaceUnlockBuffer(std::span<const int> list);
    void setHairUnlockBuffer(std::span<const int> list);
    void setClothingUnlockBuffer(std::span<const int> list);
    void setShoesUnlockBuffer(std::span<const int> list);  ///< socks, then shoes
    void setTattooUnlockBuffer(std::span<const int> list); ///< bags, wings, hats and hand items
    std::span<const int> getFaceUnlockBuffer() const { return m_faceUnlocks; }
    std::span<const int> getHairUnlockBuffer() const { return m_hairUnlocks; }
    std::span<const int> getClothingUnlockBuffer() const { return m_clothingUnlocks; }
    std::span<const int> getShoesUnlockBuffer() const { return m_shoesUnlocks; }
    std::span<const int> getTattooUnlockBuffer() const { return m_tattooUnlocks; }

    // Colour tubes (Sg). The getSgNum family addresses the slot chosen with a ScopedTubeSelector (Tubes.h).
    static constexpr int kMaxTubeSlots = 9999; ///< screens walk through all slots, also when the count is damaged
    int getKongSg() const;                     ///< empty tubes
    void setKongSg(int count);
    int getCreateSg() const; ///< the number of slots, and the selector
    void setCreateSg(int slot);
    int getSgNum() const; ///< units made
    void setSgNum(int units);
    int getSgNumUser() const; ///< units still usable
    void setSgNumUser(int units);
    int getSgNumColor() const;
    void setSgNumColor(int colorIndex);
    int getSgNumHb() const; ///< shade
    void setSgNumHb(int shade);
    int getCreateSgTj() const; ///< the selected entry of the colour book (Tj)
    void setCreateSgTj(int entry);
    int getSgNumTj() const; ///< 1 once that entry's colour has been mixed
    void setSgNumTj(int made);

    // The calendar.
    void gainRefrenchRewardRw(); ///< the daily refresh
    void loginRewardRw() { gainRefrenchRewardRw(); }
    int getSongSg() const; ///< 0 until the day's pop-up has been shown
    void setSongSg(int shown);
    int getXinTao() const; ///< the new player's gifts: 1 before the first refresh, then 2
    void setXinTao(int mark);
    int getXinTaoTime() const; ///< whole days left of the new player's first fifteen
    int getXinTaoNum() const;  ///< the next gift day; above 7 the gifts are over
    void setXinTaoNum(int day);
    int getXinTaoLingqu() const; ///< 1 while today's gift can be claimed
    void setXinTaoLingqu(int claimable);
    int getShipingNum() const; ///< videos watched today
    void setShipingNum(int count);

    // Timers, in seconds since 1970.
    bool canTurnTableFree() const;
    int getTurnTableFreeTime() const;
    void updateTurnTabelFreeTime();
    void subeTurnTabelFreeTimeOncce(); ///< makes the free spin due at once
    int getMfCj() const;               ///< 1 while an earned spin is waiting
    void setMfCj(int waiting);
    bool canPlayVedio() const;
    int getPlayVedioAdTime() const;
    void updatePlayVedioAdTime();
    void gainRefrenchReward(); ///< restarts the 24-hour reward timer once it has run out
    void loginReward() { gainRefrenchReward(); }

    // The rating prompt (Pf).
    int getPfKy() const; ///< its state
    void setPfKy(int state);
    int getPfWc() const; ///< 1 once the player chose to rate
    void setPfWc(int rated);
    int getPfCs() const; ///< finished customers counted towards it
    void setPfCs(int count);
    void countFinishedCustomer(); ///< the fifth makes the prompt due

    // Props: type 2 boosts coins, 3 brings a new customer, any other boosts experience.
    int getCurExpPropNum() const;
    void setCurExpPropNum(int count);
    int getCurCoinPropNum() const;
    void setCurCoinPropNum(int count);
    int getRefrenchRolePropNum() const;
    void setRefrenchRolePropNum(int count);
    int getPropNum(int type) const;
    bool isPropUnLocked(int type) const { return getPropNum(type) > 0; }

    int getLittleGameBestScore(int game) const;
    void setLittleGameBestScore(int game, int score); ///< keeps the better one

    // Looks.
    /// Draws the next customer and, with `makeTarget`, her target. A negative length or type leaves it to the game.
    void generateRoleAttribute(bool makeTarget, int hairLength, int hairType);
    static std::string getHairFileName(int layer, int length, bool thinned, int type, bool topVariantB);
    std::vector<std::string> getCurRoleHairFileVec() const;
    std::vector<std::string> getTargetRoleHairFileVec() const;
    int getCurUserHairLen() const { return m_curUserHairLen; }
    void setCurUserHairLen(int length) { m_curUserHairLen = length; }
    int getCurUserHairType() const { return m_curUserHairType; }
    void setCurUserHairType(int type) { m_curUserHairType = type; }
    int getTargetShipinNum() const { return m_targetShipinNum; } ///< the target's accessory, as a list index
    void setTargetShipinNum(int listIndex) { m_targetShipinNum = listIndex; }

    // Display hooks.
    void setBannerVisible(bool visible);                                   ///< the banner stays hidden either way
    void setShowInterstitialAd(const std::function<void()>& continuation); ///< shows none and continues at once
    float getScaleForSp() const;                                           ///< shrinks the top bars on narrow screens
    bool isBigHeightBanner() const;

    // What one screen hands to the next. None of it is stored.
    bool m_isChinese = false;
    bool m_isFreeMode = false; ///< free or restyle play: there is no target
    bool m_isFxMode = false;   ///< restyle play: the customer is the dress-up model
    int m_outfitSlot13 = 0;
    int m_lianIndex = 1; ///< the face of the next customer, 1 to kFaceCount
    CGameScene* m_gameScene = nullptr;
    bool m_waitFullAd = false; ///< a continuation given to setShowInterstitialAd is still wanted
    RoleAttribute m_curRoleAttribute;
    RoleAttribute m_targetRoleAttribute;

private:
    void buildTables();
    void loadExperience();
    int thinningLevel() const;
    void generateTargetCut();
    void generateTargetAccessory();

    int m_expValue = 0;
    int m_maxShiPinNum = kShiPinCount;
    int m_normalShiPinNum = 21;
    int m_curUserHairLen = 0;
    int m_curUserHairType = 0;
    int m_targetShipinNum = 0;
    std::vector<Rgb> m_allHairColors;
    std::vector<std::string> m_gradientHairColors;
    std::map<int, bool> m_shipinCanUseOnce;
    std::map<int, std::vector<int>> m_shiPinGroups;
    std::array<int, kFaceCount> m_faceUnlocks{};
    std::array<int, kHairstyleListLength> m_hairUnlocks{};
    std::array<int, kGarmentListLength> m_clothingUnlocks{};
    std::array<int, kFootwearListLength> m_shoesUnlocks{};
    std::array<int, kExtrasListLength> m_tattooUnlocks{};
};
