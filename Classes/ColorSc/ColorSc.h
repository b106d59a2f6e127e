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
    void addMixingBottle();
    /// `offset` is from the table's centre.
    Vec2 onTable(Vec2 offset) const;
    Sprite* addToTable(const char* name, const std::string& picture, Vec2 offset, int z = 0);
    MySpritel* addTableButton(const char* name, const std::string& picture, Vec2 offset, MySpritel::Click click,
                              int z = 0);
    static Rgb hairColor(int color);

    // Pouring (ColorScPouring.cpp). A bottle's tag is its base colour.
    void pickUp(MySpritel& bottle);
    void carry(const MySpritel& bottle, const Touch& touch);
    void peisePingTouchEnd(MySpritel& bottle);                ///< lets go of a bottle (ping)
    void peiSeDao(int color, Vec2 from, float travelSeconds); ///< dao: pours
    Sprite* addContent(const char* name, int color);
    void blendInto(Sprite& content);
    void endPour();

    // The shade and the tube (ColorScShade.cpp).
    void addShadeControls();
    void heibaiHdUp(); ///< heibai, "black and white": opens the shade stage
    void addKnob();
    void applyShade(int shade);
    /// A colour of the hair colour table in that shade.
    static Rgb setCarColorScence(int color, int shade);
    int freeTubes() const;
    void upgold(); ///< refreshes the two counts
    void addBatch();
    void removeBatch();
    void onPlus();
    void onFinish();
    void pointOutMissingDye();
    void showWc(); ///< wancheng, "finished": the result popup
    void goToSalon();

    static constexpr const char* kGlassName = "ping";
    static constexpr const char* kLiquidName = "yanse";
    static constexpr const char* kLiquidPicture = "peise/peisejiemian_2_1.png";
    static constexpr const char* kContentPicture = "peise/peisejiemian_1_4.png";

    /// The invisible copy of the background in whose space everything stands.
    Sprite* m_table = nullptr;
    std::array<MySpritel*, kBaseColorCount> m_bottles{};
    Sprite* m_mixingBottle = nullptr;
    /// What the mixing bottle shows: at first its empty bottom, then the first colour, then the mix.
    Sprite* m_content = nullptr;
    MySpritel* m_replayButton = nullptr;
    MySpritel* m_bookButton = nullptr;
    MySpritel* m_plusButton = nullptr;
    Sprite* m_hairPreview = nullptr;
    /// Hidden until the shade stage.
    std::vector<Sprite*> m_shadeControls;
    NumberLabel* m_amountLabel = nullptr;
    NumberLabel* m_emptyTubeLabel = nullptr;

    /// The bottle under the finger, and the copy of it that follows the finger.
    MySpritel* m_heldBottle = nullptr;
    Sprite* m_heldCopy = nullptr;
    /// Rightward and upward moves add to it, the others take away.
    float m_dragDistance = 0;
    int m_pourCount = 0;

    int m_color = 0;
    int m_shade = 0;
    int m_units = 0;
    bool m_stored = false;
};
