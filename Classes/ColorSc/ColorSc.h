#pragma once

#include "Classes/ColorSc/ColorMixing.h"
#include "Classes/studio/StudioScene.h"

#include <array>

class NumberLabel;

/// The colour-mixing scene: pour two base colours, pick a shade and an amount, and keep the dye as a tube.
/// Nothing is stored, and no empty tube is spent, before the finish button.
class ColorSc final : public StudioScene {
public:
    ColorSc();
    ~ColorSc() override;

private:
    // The table (ColorSc.cpp).
    void peiSe(); ///< "mix colours": builds the table
    void addBottles();
    void addHairPreview();
    void addMixingBottle();
    void addTubeControls();
    void onBookButton();
    /// `offset` is from the table's centre.
    Vec2 onTable(Vec2 offset) const;
    Sprite* addToTable(const char* name, const std::string& picture, Vec2 offset, int z = 0);
    MySpritel* addTableButton(const char* name, const std::string& picture, Vec2 offset, MySpritel::Click click,
                              int z = 0);
    static Rgb hairColor(int color);

    // Pouring (ColorScPouring.cpp). A bottle's tag is its base colour.
    void pickUp(MySpritel& bottle);
    void carry(const MySpritel& bottle, const Touch& touch);
    void peisePingTouchEnd(MySpritel& bottle); ///< lets go of a bottle (ping)
    /// The node's box at its place in the window, widened to hold those of all its descendants.
    static Rect getBoundingBoxRecursive(const Node& node);
    /// That box, its sides multiplied by the node's scale and by these factors.
    static Rect getBoundingBoxNode(const Node& node, float scaleX, float scaleY);
    void peiSeDao(int color, Vec2 from, float travelSeconds); ///< dao: pours
    void addHuanSe(int color);   ///< huanse, "change of colour": the first colour, not yet seen
    void addRongheSe(int color); ///< ronghese, "blended colour": its mix with the second, not yet seen
    void addContent(const char* name, int color);
    void pingdiRunAc();     ///< pingdi, the bottle's bottom: it fades into the first colour
    void remhuanFxLayer();  ///< ends the first pour
    void huanseRunAc();     ///< the first colour fades into the mix
    void remhuanFxLayer1(); ///< ends the second pour
    void blendContents();

    // The shade and the tube (ColorScShade.cpp).
    void heibaiHdUp(); ///< heibai, "black and white": opens the shade stage
    /// Fades a child of the table in, or hides it at once.
    void bottomVisiBle(const char* name, bool visible);
    void addKnob();
    int chosenShade() const;
    void showShade();
    /// A colour of the hair colour table in that shade.
    static Rgb setCarColorScence(int color, int shade);
    int freeTubes() const;
    void upgold(); ///< refreshes the count of free tubes
    void changeAmount(int batches);
    void onPlus();
    void onFinish();
    void pointOutMissingDye();
    void showWc(int units, int color, int shade); ///< wancheng, "finished": the result popup
    void goToSalon();

    static constexpr const char* kGlassName = "ping";
    static constexpr const char* kLiquidName = "yanse";
    static constexpr const char* kLiquidPicture = "peise/peisejiemian_2_1.png";
    static constexpr const char* kContentPicture = "peise/peisejiemian_1_4.png";
    static constexpr const char* kHairPicture = "peise/peisejiemian_1_16.png";
    static constexpr const char* kDoneCaption = "peisejiemian_1_12.png";
    /// The finish button's tag tells whether the tube has been stored.
    static constexpr int kUnfinishedTag = -88;
    static constexpr int kFinishedTag = -89;

    Node* m_peiSelView = nullptr;
    /// The invisible copy of the background in whose space everything stands.
    Sprite* m_table = nullptr;
    std::array<MySpritel*, kBaseColorCount> m_bottles{};
    Sprite* m_mixingBottle = nullptr;
    /// What the mixing bottle shows: its empty bottom, then the first colour, then the mix. Its tag is that colour.
    Sprite* m_content = nullptr;
    /// What it shows after the pour that is under way.
    Sprite* m_nextContent = nullptr;
    Sprite* m_hairPreview = nullptr;
    MySpritel* m_replayButton = nullptr;
    MySpritel* m_plusButton = nullptr;
    MySpritel* m_finishButton = nullptr;
    /// Null before the shade stage. Its tag keeps the shade.
    MySpritel* m_knob = nullptr;
    /// The units of dye being made.
    NumberLabel* m_amountLabel = nullptr;
    /// The empty tubes that those units leave free.
    NumberLabel* m_emptyTubeLabel = nullptr;

    /// The bottle under the finger, and the copy of it that follows the finger.
    MySpritel* m_heldBottle = nullptr;
    Sprite* m_heldCopy = nullptr;
    /// Rightward and upward moves add to it, the others take away.
    float m_dragDistance = 0;
    int m_pourCount = 0;
    bool m_bookOpen = false;
};
