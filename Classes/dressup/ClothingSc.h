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

private:
    // The scene and its photo (ClothingSc.cpp).
    void onHomeButton() override;
    void storeOutfit() const;
    void onSaveBtn();
    void onImgSaveEnd();

    // The model (ClothingScModel.cpp).
    void mote(); ///< builds the model
    void addHeadHotspot();
    void followTouchesWithEyes();
    void restyle(SpriteButton& hotspot);
    bool wears(const WardrobeItem& item) const;
    void wear(Node& row, const WardrobeItem& item);
    void changePiece(PieceKind kind, int code);
    void changeFace(int face);
    void fxNew(int hairstyle); ///< shows a hairstyle
    void addTx();              ///< texiao: the sparkle of a change

    // The tabs and their panels (ClothingScPanels.cpp). A row is the button of one item.
    void creatAnniu();                      ///< anniu: the tab buttons
    void mhzAnniuSet(WardrobeTab selected); ///< highlights a tab button
    void lookView(WardrobeTab tab);
    PickerList* createView(WardrobeTab tab);
    void addRow(PickerList& panel, int index, const WardrobeItem& item);
    static void huanXz(Node& row, const char* markName); ///< xuanzhong: moves a selection mark to the row

    // Buying (ClothingScBuying.cpp).
    void onBuy(Node& row, const WardrobeItem& item);
    void onUnlockBtn(Node& row, const WardrobeItem& item);
    void showShiPing(Node& row, const WardrobeItem& item); ///< shiping: the rewarded video
    void jiesuo(Node& row, const WardrobeItem& item);      ///< unlocks the item after its video

    static constexpr const char* kOutfitKey = "saveFz0";

    NewcomerSet m_newcomerSet;
    UnlockLists m_unlocks;
    /// Reaches the store only when the scene is left.
    WornOutfit m_wornOutfit;

    CRole* m_model = nullptr;
    MySpritel* m_photoButton = nullptr;
    Sprite* m_panelFrame = nullptr;
    std::array<MySpritel*, kWardrobeTabs.size()> m_tabButtons{};
    /// Each is null until its tab is first opened.
    std::array<PickerList*, kWardrobeTabs.size()> m_panels{};
};
