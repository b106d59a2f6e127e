#pragma once

#include "Classes/customer/CRole.h"
#include "Classes/guiTwo/CSceneEx.h"
#include "Classes/popups/CNeedToolUnlockLevelDialog.h"
#include "Classes/salon/ToolKind.h"
#include "Classes/salon/TubeLedger.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CCompareDlg;
class CPhotoView;
class CUnlockTools;
class PickerList;
class RequestPanel;
class TopBar;
class vktUISpriteEx;
enum class Request;
enum class UnlockType;

/// The salon: one customer, from the first foam to the finished look. Each group below is a file of its own.
///
/// The progress model's flags choose the mode. A level play copies a target look and is scored; a free play has no
/// target and sends its look to the dress-up scene; a restyle play is a free play that starts from the last look.
class CGameScene final : public CSceneEx {
public:
    CGameScene();
    ~CGameScene() override;

    CRole* customer() const { return m_role; }
    /// Null outside a level play, and while the preview has borrowed her.
    CRole* target() const { return m_targetRole; }

    /// The home button: closes what is open, or asks whether to leave.
    void onkeyBack() override;

    /// Her look as a hairstyle record (baocun jilu: "save the record").
    std::string baocunJl();

    /// Shows a picture file, or an image, in a flat colour. A second colour makes a gradient from left to right.
    static void setImageColor(Rgb color, Sprite* sprite, const std::string& file, Rgb secondColor);
    static void setCarColor(Image* image, Rgb color, Sprite* sprite, Rgb secondColor);
    /// Lightens or darkens the brush's colour by `shift` percent, and answers it as 0xBBGGRR.
    int setCarColorScence(int shift);

    // No control of the game leads to any of the following.

    void TouchCancel(const Touch& touch) { TouchEnded(touch); }
    void onAddZs() { onAddDiamond(); } ///< Zs: diamonds
    /// Frees the colour whose entry has the sender's tag, for this play.
    void onUnlockedColol(const Node& sender);

    // A wash tool that is held does its whole step by itself (CGameSceneAutoWash.cpp).
    void doRunPaoMo();
    void doRunPenShui();
    void doRunChuiFengJi();

    // Props, requests and saved hairstyles (CGameSceneExtras.cpp).
    /// Each step adds a fifth to the coins or the experience of this play.
    void usePropDlgCallBack(int coinSteps, int expSteps);
    /// The side panel of a free play (daoju: "props").
    void createDaoju();
    /// Whether her hair meets a request of the side panel (panduan: "judge").
    bool panduanCd(Request request) const;
    /// Pays for a free play by its requests, and shows the stars (ziyou jiesuan: "free settlement").
    void zyjiesuan(CCompareDlg& dialog);
    /// Saves her look in the next free slot and then opens the saved hairstyles.
    void setBcTk();
    /// The dialog (TangKuang) of the saved hairstyles. `full` adds the notice that there was no slot left.
    void addFxTangKuang(bool full);

private:
    static constexpr int kPanelCount = 6;
    static constexpr int kFirstStylingPage = 1;
    static constexpr int kLastPage = kPanelCount - 1;
    static constexpr int kGradientCount = 5;
    static constexpr int kNoticeZ = 1100;
    static constexpr int kTutorialAccessory = 1;
    static constexpr const char* kSkipButtonName = "m_tiaoguo";
    static constexpr const char* kBottleName = "bottleSp";
    static constexpr const char* kGradientBottleName = "bottleSpGradient";
    static constexpr const char* kEmptyGradientName = "bottleMoren";
    static constexpr const char* kUnitsLabelName = "lb";
    /// The names of the entries that a buy popup sells are also the keys of their unlock lists.
    static constexpr const char* kGradientKey = "gradient";
    static constexpr const char* kUpdoKey = "zx";

    // Building, starting over and leaving (CGameScene.cpp). Yd and yinDao are the tutorial.
    static bool isLevelMode();
    bool inTutorial() const;
    void addRoom();
    void addCustomer();
    void addWashOverlays();
    void addSkipButton();
    void addEyeFollow();
    static void upshengyin(); ///< her greeting (shengyin: "voice")
    void onReset();
    void restoreFinishedLook();
    void restoreNaturalHair();
    void onEnterStage() override;
    void onLeaveStage() override;
    void addtuichu(); ///< tuichu: "exit"
    void leave();
    void huanFxLayerColor(); ///< covers the screen
    void gotoMainScene();

    // The tool bar and the top bar (CGameSceneBars.cpp). A panZi is one panel of the tool bar.
    void createUi();
    void addPagingButtons();
    void furnishTool(CTool& tool);
    void addFinishButton();
    void addShowGoldexp();
    float belowTopStrip(float share) const;
    CTool& tool(ToolKind kind) const;
    Vec2 panelPosition(int index) const;
    void updateShowPanZiPos();
    void turnToPage(int page);
    void onLeftBtn();
    void onRightBtn();
    void armReplay(bool armed);
    void onReplay();
    void onAddGold();
    void onAddDiamond();
    void onSaveBtn(); ///< the photo button
    void onImgSaveEnd();

    // The target look (CGameSceneTarget.cpp).
    void createTargetRole();
    void refrenchTargetRoleAttribute(CRole& portrait);
    int dyeTarget(CRole& portrait);
    void showTargetRoleDlg(float autoClose);
    void targetDialogCloseCallBack(Node* borrowed);

    // Picking up, dragging and letting go (CGameSceneTouch.cpp).
    bool TouchBegin(const Touch& touch) override;
    void TouchMoved(const Touch& touch) override;
    void TouchEnded(const Touch& touch) override;
    bool top_touchBegin(const Touch& touch) override;
    void endHeldTouch();
    void onClickTest() { endHeldTouch(); } ///< observes "resumeClip"
    CTool* toolAt(Vec2 location) const;
    bool pickUp(CTool& picked);
    bool openPickerOf(const CTool& picked);
    void offerLockedTool(CTool& locked);
    void onToolTapped();
    void dropTool();
    void applyTool(CHair& piece);

    // The wash (CGameSceneWash.cpp): paoMo is foam, penShui the shower, chuiFengJi the dryer.
    static std::vector<Vec2> makeWashRing();
    bool pickUpWashTool(CTool& picked);
    void moveWashTool();
    void dropWashTool();
    void startWashSound(const char* sound);
    void stopWashing();
    Vec2 headPoint(float x, float y) const;
    void processPaoMo(Vec2 toolPoint, Vec2 tipOffset);
    void processPenShui(Vec2 toolPoint, Vec2 tipOffset);
    void updateFPS(float seconds); ///< dries her hair a little
    void finshProcessTool(WashStep step);
    void setUnwashedOpacity(int opacity);
    void startStyling();
    void endWash();
    void finishWash();
    void fxMode(bool animate); ///< skips what is left of the wash
    void removeXiJianChuiTexture();
    void runAutoWash(const Action& scrub, const Action& path, const Action& atHome);

    // The hair tools' strokes (CGameSceneStrokes.cpp). Each ...Ac is what the stroke before it does to the hair.
    using StrokeEnd = void (CGameScene::*)(CHair&);
    void runStroke(CHair& piece, Vec2 from, const Action& stroke, StrokeEnd end, const Action& atHome = {});
    void runCombingStroke(CHair& piece, StrokeEnd end);
    Vec2 getToolPos(const CHair& piece, float y) const;
    void doRunJianDao(CHair& piece); ///< scissors
    void doRunJianDaoAc(CHair& piece);
    void doRunBianShao(CHair& piece); ///< thinning
    void doRunBianShaoAc(CHair& piece);
    void doRunZengFa(CHair& piece); ///< growth
    void doRunZengFaAc(CHair& piece);
    void doRunJuanFaZhiFa(CHair& piece); ///< curling and straightening
    void doRunJuanFaZhiFaAc(CHair& piece);
    void doRunShuaZi(CHair& piece); ///< colour brush
    void doRunShuaZiAc(CHair& piece);
    void doRunGradientComb(CHair& piece);
    void doRunGradientCombAni(CHair& piece);
    void doRunBianZiSp(CHair& piece); ///< braid
    void doRunBianZiSpAc(CHair& piece);

    // What all pickers share (CGameScenePickers.cpp).
    void openPicker(PickerList* list);
    void closePicker();
    void removeLayer(std::string_view name, bool hidePicker);
    static void unlockEntryOf(const PickerList* list, int tag);
    static void setUnLockBuffer(const std::string& key, std::span<const int> flags);
    bool offerIfLevelLocked(Node& entry, NeedLevelIconType kind, const std::function<void(Node& cover)>& unlock);
    void offerForSale(Node& entry, Node* preview, Vec2 previewOffset = {0, 0});
    void onUnlockBtn(Node& entry);    ///< a buy popup's buy button
    void vedio_callBack(Node& entry); ///< its video (Sp) button
    void vedioPlayEnd_callBackUp();   ///< the video was watched
    void vedioPlayEnd_callBack1();    ///< it was not
    void onUnlockBtnForSp(Node& entry);
    const Callback& getHideCall() const { return m_hideCall; }
    void setHideCall(Callback callback) { m_hideCall = std::move(callback); }

    // Colours and gradients (CGameSceneDyes.cpp).
    void addColorView();
    PickerList* createViewColor();
    void menu_callBackColor(Node* sender) { onBuyColol(*sender); }
    void onBuyColol(Node& entry);
    static void onUnlockedCololForSp(Node& cover) { cover.remove(); }
    void onHairColorSelEnd(const Node& entry);
    void addGradientView();
    PickerList* createGradientView();
    void menu_callBackGradient(Node* sender) { onBuyGradient(*sender); }
    void onBuyGradient(Node& entry);
    static void onUnlockedGradientForSp(Node& cover) { cover.remove(); }
    void onHairGradientSelEnd(const Node& entry);

    // Colour tubes, Sg (CGameSceneTubes.cpp).
    void setSg(CHair& piece, bool removing);
    void addZxSg(const CHair& overlay, bool gradient);
    void jisuanHy(std::size_t entry, bool removing); ///< books a dyeing
    void setSgJl(std::size_t piece, bool setAside);  ///< for a piece that an updo hides, or shows again
    void hyCz();                                     ///< gives every unit back
    void addXsPing();                                ///< shows the tubes in use
    void showTubeUnits();
    bool refuseEmptyBrush();

    // Updos (Zaoxing), accessories (Shipin) and hair clips, which sit on braids (Bianzi) (CGameSceneDecor.cpp).
    using UnlockHandler = void (CGameScene::*)(const CUnlockTools&);
    void openUnlockDialog(UnlockType type, int item, UnlockHandler onUnlocked);
    void addZaoxing();
    PickerList* createView(); ///< the updos
    void menu_callBack(Node* sender) { onBuy(*sender); }
    void onBuy(Node& entry);
    void showZaoxing(int style);
    void zxTihuan(int style); ///< takes the updo off to make way for `style`
    void addShipinView();
    PickerList* createViewShipin();
    void menu_callBackShipin(Node* sender) { onBuyShipin(*sender); }
    void onBuyShipin(Node& entry);
    void onUnlockedTool(const CUnlockTools& dialog);
    void onUnlockedToolYd(const CUnlockTools& dialog);
    void onHairShiPinSelEnd(int listIndex);
    void addBianziView(bool show); ///< false says instead that a clip needs a braid
    PickerList* createViewBianzi();
    void menu_callBackBianzi(Node* sender) { onBuyBianzi(*sender); }
    void onBuyBianzi(Node& entry);
    void onUnlockedBianzi(const CUnlockTools& dialog);

    // The tutorial (CGameSceneTutorial.cpp).
    void addYindao(WashStep next);
    void onScissorsPickedYd();
    void onCutYd();
    void onLeftBtnYd();
    void onRightBtnYd();
    void pointAtFirstAccessory();
    void onAccessoryChosenYd();
    void resumePagingHint();
    void endTutorial();

    // The finish and the double reward (CGameSceneFinish.cpp).
    void onCompareBtn();
    static void setPfNum(); ///< counts a customer towards the rating (Pf) prompt
    void showResult();
    void sendToDressUp();
    void addDoubleRewardButton();
    void showDoubleRewardButton(bool visible);
    void showSpKuang(); ///< the video offer
    void showShiPing(); ///< its video
    void addZsForSp();  ///< the video was watched
    void addZsForSp1(); ///< it was not

    RequestPanel* requestPanel() const;

    // The room and the customer.
    Node* m_renderNode = nullptr;
    CRole* m_role = nullptr;
    Sprite* m_foamOverlay = nullptr;
    CHair* m_wetOverlay = nullptr;
    vktUISpriteEx* m_targetFrame = nullptr;
    CRole* m_targetRole = nullptr;
    int m_userHairLen = 0;
    int m_userHairType = 0;
    int m_naturalColorIndex = 0;
    Rgb m_naturalColor;

    // The bars.
    Node* m_topUINode = nullptr;
    TopBar* m_goldExpNode = nullptr;
    Sprite* m_topBg = nullptr; ///< never shown; other things are placed by it
    std::array<Sprite*, kPanelCount> m_panels{};
    std::vector<CTool*> m_tools;
    std::vector<Sprite*> m_washToolIcons;
    std::vector<Node*> m_washToolNodes; ///< the wash tools and their icons
    CHair* m_brushTip = nullptr;
    CHair* m_combTip = nullptr;
    vktUISpriteEx* m_leftBtn = nullptr;
    vktUISpriteEx* m_rightBtn = nullptr;
    vktUISpriteEx* m_finishBtn = nullptr;
    vktUISpriteEx* m_replayBtn = nullptr;
    Sprite* m_replayIcon = nullptr;
    vktUISpriteEx* m_photoBtn = nullptr;
    Weak<CPhotoView> m_photoView;
    int m_curPage = 0;
    bool m_replayLocked = true;

    // The hand. The tool outlasts the touch for the length of its stroke, and no other is picked up meanwhile.
    std::optional<Touch> m_heldTouch;
    Ref<CTool> m_dragTool;

    // The wash.
    WashStep m_washStep = WashStep::Foam;
    int m_lastWashStep = 0;
    bool m_washHintDue = false;
    std::vector<Vec2> m_washRing = makeWashRing(); ///< where foam can lie, from the middle of her head
    std::vector<Ref<Particles>> m_foam;
    float m_wetness = kOpaqueHair;
    std::optional<EffectId> m_washSound;

    // The pickers, each made when it is first opened.
    Sprite* m_pickerPanel = nullptr;
    PickerList* m_colorView = nullptr;
    PickerList* m_gradientView = nullptr;
    PickerList* m_shipinView = nullptr;
    PickerList* m_clipView = nullptr;
    PickerList* m_updoView = nullptr;
    std::array<int, kGradientCount> m_gradientUnlocks{};
    std::array<int, kUpdoCount> m_updoUnlocks{};
    Callback m_hideCall; ///< what a picker's video pays for

    // What has been chosen.
    Rgb m_curColor;
    std::array<Rgb, 2> m_gradientColors{kWhite, kWhite};
    int m_selTube = TubeLedger::kNoTube;
    TubeLedger m_tubes;
    int m_updoStyle = 0;
    int m_savedUpdoStyle = 0; ///< the one that she came in with
    Rgb m_updoColor;
    ClipSlots m_clipNumbers{};
    ClipSlots m_clipLevels{};

    // The course of the play.
    int m_yinDao = 0;
    int m_coinPropCount = 0;
    int m_expPropCount = 0;
    int m_firstSlotShown = 0;
    bool m_finished = false;
    bool m_isExiting = false;
    Weak<CCompareDlg> m_resultDlg;
};
