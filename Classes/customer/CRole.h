#pragma once

#include "Classes/customer/CHair.h"
#include "Classes/customer/CTool.h"
#include "Classes/customer/HairstyleRecord.h"
#include "Classes/customer/Updo.h"
#include "Classes/mycode/Prelude.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A customer's hair-clip sprite has this tag plus its slot.
inline constexpr int kClipTagBase = 600;

/// The customer: body, face and hair. She is born unwashed and blinking, with the face that the progress model names.
class CRole final : public Node {
public:
    enum class EMouthState {
        Calm,
        Unwashed, ///< before and during the wash
        Styling   ///< while a tool works on her hair
    };

    /// The fill pieces that a braid brings with it.
    enum class FillKind { Back = 1, BackRight, PlainSide, MirroredSide };

    static constexpr int kBraidTemplateTag = -100;
    static constexpr int kDirtTag = 1; ///< the child of the unwashed hair that is not dyed

    CRole();
    ~CRole() override;
    static CRole* create() { return make<CRole>(); }

    // Her parts (CRole.cpp).
    Sprite* getRoleBody() const { return m_roleBody; }
    Sprite* getRoleLian() const { return m_roleLian; }  ///< the face
    CHair* getZangTouFa() const { return m_zangTouFa; } ///< the unwashed hair
    CHair* getHairBack() const { return m_hairBack; }
    CHair* getHairBackRight() const { return m_hairBackRight; }
    CHair* getHairLeft() const { return m_hairLeft; }
    CHair* getHairRight() const { return m_hairRight; }
    CHair* getHairTopLeft() const { return m_hairTopLeft; }
    CHair* getHairTopRight() const { return m_hairTopRight; }
    /// Back, back-right, left, right, top-left, top-right.
    std::array<CHair*, kHairPieceCount> pieces() const;
    /// Null for a position that is none of the six.
    CHair* pieceAt(CHair::EHairPos position) const;
    /// Turns her into the dress-up model (Mote).
    void setMote();
    void onEnterForeground();
    /// Frees the kept pixels of the six pieces, for a customer who is only shown.
    void clearHairData();

    // Her face (CRoleFace.cpp).
    void setCurState(EMouthState state);
    std::string getZuiImage(int part) const; ///< the file of a part of her face
    void setNewLian();                       ///< gives the model the face that the progress model names now
    void doZhaYan();                         ///< starts blinking afresh
    void doGaoXingActEnd();                  ///< each further blink
    void doChuiFeng();                       ///< squints in the dryer's wind until doZhaYan or stopRoleAni
    void stopRoleAni();
    void doResetPos();
    void resetEyes(bool noIdle);
    void doEyesfollowTools(Vec2 point);

    // Tools (CRoleTouch.cpp). Only the tool's tag, position and tip count.
    bool onTouchBegin(Vec2 point, const CTool* tool);
    void onTouchMove(const Touch& touch, const CTool* tool);
    void onTouchEnd(Vec2 point, const CTool* tool);
    CHair* getCurSelHair() const { return m_curSelHair; }
    void clearCurSelHair() { m_curSelHair = nullptr; }
    bool getIsCanDo() const { return m_isCanDo; }
    /// What a tool can touch, front first.
    const std::vector<CHair*>& hairList() const { return m_hairList; }
    void cleanAllHairs(const CHair* piece);
    /// The tutorial's pulse, on one piece or, with null, on all.
    void setFxDoSel(bool on, float interval, CHair* piece);

    // Updos (zaoXing) and the accessory (ShiPin) (CRoleUpdo.cpp).
    CHair* getZaoXing1() const { return m_zaoXing1; }
    CHair* getZaoXing2() const { return m_zaoXing2; }
    CHair* getZaoXing3() const { return m_zaoXing3; }
    std::array<CHair*, 3> overlays() const { return {m_zaoXing1, m_zaoXing2, m_zaoXing3}; }
    int getzaoXing() const { return m_zaoXingNum; }
    void setzaoXing(int style) { m_zaoXingNum = style; }
    /// Neither changes the updo number. Without a colour the overlays keep theirs.
    void showUpdo(const UpdoStyle& style, std::optional<Rgb> color);
    void hideUpdo();
    void showZaoxingNum(int style, std::string_view colorHex);
    void showZaoxingBc(int back, int backRight, int left, int right, int topLeft, int topRight, std::string_view image1,
                       std::string_view image3, std::string_view image2, std::string_view colorHex);
    void setShiPin(int listIndex);
    void clearShiPin();
    int getShiPinIndex() const; ///< 0 without an accessory
    Sprite* getshiPin() const { return m_shiPin; }
    void setshiPin(Sprite* accessory) { m_shiPin = accessory; }

    // Braids (Bianzi), and the fills (Bu) that cover the gaps they leave (CRoleBraids.cpp).
    CHair* braidAt(CHair::EHairPos position) const;
    std::vector<CHair*> braids() const; ///< back to front
    /// The fill that is coloured like the piece at `position`; null until a braid has needed it.
    CHair* fillAt(CHair::EHairPos position) const;
    std::vector<CHair*> fills() const;
    CHair* getHairBianZi1() const { return fillAt(CHair::HairPosLeft); }
    CHair* getHairBianZi2() const { return fillAt(CHair::HairPosRight); }
    CHair* getHairBianZi3() const { return fillAt(CHair::HairPosTopLeft); }
    CHair* getHairBianZi4() const { return fillAt(CHair::HairPosTopRight); }
    CHair* getHairBianZi5() const { return fillAt(CHair::HairPosBackRight); }
    CHair* getHairBianZi6() const { return fillAt(CHair::HairPosBack); }
    static FillKind fillKindOf(CHair::EHairPos position);
    /// `which` is the tag of the back braid that is being undone, else 0.
    void addBuBianzi(FillKind kind, bool visible, const CHair* newBraidPiece, int which, float scale);
    void setBuBianziVisible(int which);
    void addBuBianziForOpacity(FillKind kind, bool visible);
    void addBuBianziColor(CHair::EHairPos position, const CHair* source);
    void setHairBianZi(const CRole* source); ///< copies its braids
    /// Removes every braid and clip and hides the fills. The pieces' opacities stay.
    static void removeFroBianzi(CRole* customer);
    /// Fits the braids, fills and clips to the dress-up model.
    void setBianziPosForBu(bool keepPositions);
    static void setBianziLocalZorde(CHair* piece, bool keepPositions);

    // Hair clips (FaQia) (CRoleClips.cpp).
    /// Shows the clips whose number is not 0. Null numbers do nothing; null levels are all the first.
    void setFaQia(const ClipSlots* clipNumbers, const ClipSlots* braidLevels, float scale);
    const ClipSlots& getFaqia() const { return m_faqia; } ///< those of the restored look
    Sprite* clipAt(int slot) const;
    std::vector<CHair*> braidsAt(bool mirroredSide, int level) const;
    /// A clip shows only while a braid of its side and of this level does.
    void refreshClip(int slot, int level);
    void removeClips();

    // Copying and scoring (CRoleCompare.cpp).
    /// Meant for a customer made just before. Null clip numbers give a copy without clips.
    void copyFromRole(const CRole* source, const ClipSlots* clipNumbers, const ClipSlots* braidLevels);
    /// How close she comes to the target, from 0 to 1.
    float compareWithRole(const CRole* target, int ignored = 0) const;

    // Hairstyles (Fx): huanyuan restores one from the store, tihuan puts one on (CRoleRecord.cpp).
    // They leave the accessory's list index in the target's tag, for the caller to put it on.
    /// Her look as it is now. Each braid first hands its cut and colours back to its piece.
    HairstyleRecord toRecord(int updoStyle, const ClipSlots& clipNumbers);
    void huanyuanFxNew(std::string_view unused, int slot, CRole* target);
    void tihuanFxNew(CRole* target, std::string_view record);
    void tihuanFxCsNew(CRole* target, int preset);
    /// The saved hairstyles. An emptied slot is passed over, to the "left" or to the "right".
    void huanyuanFx(std::string_view direction, int slot, CRole* target);
    void tihuanFxCs(CRole* target);
    void setNumFxOp(); ///< remembers the opacities of everything on her head
    void setfxFadeOut();
    void setfxFadeIn();

private:
    static constexpr std::size_t kHeadPartCount = 28;
    /// Where the hair hangs from, and where the overlays and fills are centred, before she becomes the model.
    static Vec2 partingPosition();
    static Vec2 overlayPosition();
    /// How far the model's parting lies below a customer's.
    static float modelPartingDrop();
    void moveOntoModel(Node& part, int braidLevel, float firstLevelShift) const;

    CHair* addPiece(CHair::EHairPos position, int layer, int length, int z);
    CHair* addOverlay(int tag, int z);
    void addBody();
    void addUnwashedHair();
    void addFaceParts();
    void showFacePart(Sprite* sprite, int part) const;
    void showMouth();
    Action faceAnimation(std::initializer_list<int> parts, float secondsPerFrame) const;
    Action blinkAnimation() const;
    CHair* pieceUnder(const CTool& tool, bool overlaysKeepPulsing);
    void stopPulses();
    static bool isOverlay(const CHair* piece);
    static void setPieceOpacity(CHair& piece, int opacity);
    void copyPieceOpacities(const CRole& source);
    void copyOverlays(const CRole& source);
    void rebuildHairList();
    void addFill(CHair::EHairPos position, float scale);
    void addClip(int slot, const std::string& file, float scale);
    void showFill(CHair::EHairPos position, bool visible);
    void hideBackFills();
    void hideBackFillsIfBothShow();
    void wearPieces(const HairstyleRecord& record);
    bool wearBraids(const HairstyleRecord& record);
    void wearUpdo(const HairstyleRecord& record);
    void wearPreset(CRole& target, const HairstyleRecord& preset);
    void wearSavedHairstyle(std::string_view direction, int slot, CRole* target);
    std::array<Node*, kHeadPartCount> headParts() const;
    void setHeadOpacities(const std::array<int, kHeadPartCount>& opacities);

    ClipSlots m_faqia{};
    std::array<int, kHeadPartCount> m_fxOpacity{};
    Sprite* m_roleBody = nullptr;
    Weak<Sprite> m_shiPin;
    EMouthState m_mouthState = EMouthState::Unwashed;
    CHair* m_hairBack = nullptr;
    CHair* m_hairBackRight = nullptr;
    CHair* m_hairLeft = nullptr;
    CHair* m_hairRight = nullptr;
    CHair* m_hairTopLeft = nullptr;
    CHair* m_hairTopRight = nullptr;
    CHair* m_zangTouFa = nullptr;
    int m_lianIndex;
    Sprite* m_bianziTemplate = nullptr;                 ///< never shown; its name is the file of the next braid
    std::array<CHair*, kHairPieceCount> m_hairBianZi{}; ///< the fills, by position
    CHair* m_zaoXing1 = nullptr;
    CHair* m_zaoXing2 = nullptr;
    CHair* m_zaoXing3 = nullptr;
    int m_zaoXingNum = 0;
    Sprite* m_zui = nullptr; ///< the mouth
    Sprite* m_roleLian = nullptr;
    Sprite* m_eyes = nullptr;
    Sprite* m_eyelids = nullptr;
    Sprite* m_brows = nullptr;
    std::vector<CHair*> m_hairList;
    Weak<CHair> m_curSelHair;
    int m_toolTag = 0;
    bool m_isCanDo = true;
    Vec2 m_touchStartPos{0, 0};
    Vec2 m_eyeRestPos{0, 0};
    Vec2 m_eyeWorldPos{0, 0};
};

/// A new customer to be shown scaled down in a frame: as wide as the window and as high as the design, and placed by
/// her middle.
CRole* addFramedCustomer(Node& parent, Vec2 position, float scale, int z = 0);
