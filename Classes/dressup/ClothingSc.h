#pragma once

#include "Classes/dressup/UnlockLists.h"
#include "Classes/studio/StudioScene.h"

class CRole;
class PickerList;

/// The dress-up scene: the model, and five tabs of things to buy and put on her.
class ClothingSc final : public StudioScene {
public:
    ClothingSc();
    ~ClothingSc() override;

    const WornOutfit& wornOutfit() const { return m_wornOutfit; }

    /// What a watched video unlocks.
    const Callback& getHideCall() const { return m_hideCall; }
    void setHideCall(Callback callback) { m_hideCall = std::move(callback); }

private:
    // The scene and its photo (ClothingSc.cpp).
    void setZsView(); ///< readies the wardrobe: the newcomer's gifts, and the lists of older versions
    void initIfo();   ///< reads what is unlocked
    void onHomeButton() override;
    void storeOutfit() const;
    void onSaveBtn();
    void onImgSaveEnd();

    // The model (ClothingScModel.cpp).
    void mote(); ///< builds the model
    void addHeadHotspot();
    void followTouchesWithEyes();
    void restyle(SpriteButton& hotspot);
    void fxNew(int hairstyle); ///< shows a hairstyle
    void addTx();              ///< texiao: the sparkle of a change

    // The tabs and their panels (ClothingScPanels.cpp). A row is the button of one item.
    void creatAnniu();                      ///< anniu: the tab buttons
    void mhzAnniuSet(WardrobeTab selected); ///< highlights a tab button
    void lookView(WardrobeTab tab);
    PickerList* createView(WardrobeTab tab);
    void addRow(PickerList& panel, int index, const WardrobeItem& item);
    void menu_callBack(Node& row, const WardrobeItem& item) { onBuy(row, item); }
    static void creatXz(Node& row, const char* markName); ///< xuanzhong: puts a selection mark on the row
    void huanXz(Node& row, const char* markName);         ///< moves the mark to the row, with the sparkle

    // Buying (ClothingScBuying.cpp).
    void onBuy(Node& row, const WardrobeItem& item);
    void onUnlockBtn(Node& row, const WardrobeItem& item);
    void showShiPing(Node& row, const WardrobeItem& item); ///< shiping: the rewarded video
    void spJiesuo1();                                      ///< after a watched video
    void spJiesuo2();                                      ///< after any video
    void jiesuo(Node& row, const WardrobeItem& item);      ///< unlocks the item after its video

    // Wearing (ClothingScWearing.cpp). Huan is "change".
    bool wears(const WardrobeItem& item) const;
    void wear(Node& row, const WardrobeItem& item);
    void changeHairstyle(Node& row, const WardrobeItem& item);
    void changeFace(Node& row, const WardrobeItem& item);
    void yfHuan(Node& row, const WardrobeItem& item);                            ///< a garment
    void xzHuan(Node& row, const WardrobeItem& item) { togglePiece(row, item); } ///< socks or shoes
    void mzHuan(Node& row, const WardrobeItem& item) { togglePiece(row, item); } ///< a hat or another extra
    void togglePiece(Node& row, const WardrobeItem& item);
    void changePiece(const WardrobeItem& item, int code);

    static constexpr const char* kOutfitKey = "saveFz0";

    NewcomerSet m_newcomerSet;
    UnlockLists m_unlocks;
    /// Reaches the store only when the scene is left.
    WornOutfit m_wornOutfit;
    Callback m_hideCall;

    Node* m_modelNode = nullptr;
    CRole* m_model = nullptr;
    MySpritel* m_photoButton = nullptr;
    /// Holds the tab buttons and the panel frame.
    Node* m_tabColumn = nullptr;
    Sprite* m_panelFrame = nullptr;
    /// Each is null until its tab is first opened.
    std::array<PickerList*, kWardrobeTabs.size()> m_panels{};
};
