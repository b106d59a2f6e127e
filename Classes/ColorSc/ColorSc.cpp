/*
 * Builds the colour-mixing table and wires its controls to the pouring and shade stages. The
 * constructor lays everything out once through peiSe, and the controls of the shade stage are
 * created hidden and later looked up by name. Base colour bottles carry their colour as a tag,
 * which the pouring code reads, while the mixing bottle's content sprite carries the current
 * colour. The count of free empty tubes is worked out from the stored number and the amount label,
 * so both labels and the finish button must exist before upgold runs.
 */
#include "Classes/ColorSc/ColorSc.h"

#include "Classes/ColorSc/ColorBook.h"
#include "Classes/ColorSc/PouringBottle.h"
#include "Classes/customer/Dye.h"
#include "Classes/flow/Flow.h"
#include "Classes/mycode/DigitLabel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/popups/LoadingCover.h"
#include "Classes/progress/CGlobalData.h"

namespace {

constexpr const char* kBackground = "peise/peisejiemian_bg_1.jpg";
constexpr int kLoadingZ = 3002;
constexpr int kFrontZ = 10;
constexpr int kBottlesPerRow = 4;
constexpr int kDisabledOpacity = 102;

NumberLabel* addCount(Node& holder, const char* digits) {
    auto* label = holder.add(make<NumberLabel>(digitFont(digits)));
    label->setPosition(perVec2(0.8f, 0.2f, &holder));
    return label;
}

} // namespace

ColorSc::ColorSc() : StudioScene(kLoadingZ) {
    // The table comes before the observer, since upgold writes to a label that peiSe creates.
    peiSe();
    observe(kEmptyTubeKey, [this] { upgold(); });

    m_replayButton = addShowGoldexp("sy/chongwan_anniu_1.png", [this] { leave(openColorMixing); });
    // There is nothing to start over yet; peiSeDao enables the button at the first pour.
    m_replayButton->setEnabled(false);
    m_replayButton->setOpacity(kDisabledOpacity);
}

ColorSc::~ColorSc() {
    textures().removeUnused();
}

void ColorSc::peiSe() {
    m_peiSelView = add(make<Node>());
    m_peiSelView->setName("m_peiSelView");
    // The background is added twice: this copy goes to fillTallScreen, while the one below keeps
    // its own size, so that offsets on the table don't depend on the screen.
    fillTallScreen(*addSprite(m_peiSelView, kBackground, windowCenter()));
    m_table = addSprite(m_peiSelView, kBackground, windowCenter());
    m_table->setName("bottom");
    // Opacity does not pass down to children, so the table itself disappears while what stands on
    // it still shows.
    m_table->setOpacity(0);

    addBottles();
    addHairPreview();
    addTableButton(
        "tujian", "peise/peisejiemian_3_2.png", {250, -80}, [this] { onBookButton(); }, kFrontZ);
    addToTable("di", "peise/peisejiemian_1_1.png", {0, -220});
    addMixingBottle();
    addTubeControls();
    // Has to come last: it reads the amount label and the finish button's tag and writes the empty
    // tube label.
    upgold();
}

void ColorSc::addBottles() {
    for (int index = 0; index < kBaseColorCount; ++index) {
        const int color = index + 1;
        const Vec2 cell(index % kBottlesPerRow, index / kBottlesPerRow);
        // Colour 6 has index 5, so column 1 and row 1: its offset is (-250 + 166.65, 295 - 175) =
        // (-83.35, 120).
        const Vec2 place = onTable(Vec2(-250, 295) + cell * Vec2(166.65f, -175));
        // The click stays empty because the three touch hooks do the work. The button itself never
        // moves; pickUp makes a copy that follows the finger.
        MySpritel* bottle = addButton(m_table, "peise/peisejiemian_1_15.png", place, {});
        bottle->setTag(color);
        bottle->touchBeganHook = [this, bottle] { pickUp(*bottle); };
        bottle->touchMovedHook = [this, bottle](const Touch& touch) { carry(*bottle, touch); };
        bottle->touchEndedHook = [this, bottle] { peisePingTouchEnd(*bottle); };
        m_bottles[index] = bottle;

        Sprite* glass = addCentered(bottle, vkt_CreateSprite(PouringBottle::kGlassPicture));
        // pickUp finds the glass by this name and hides it. A hidden glass marks the bottle as
        // used, so nothing else may hide it.
        glass->setName(kGlassName);
        addCentered(glass, dye::createTintedSprite(kLiquidPicture, {hairColor(color)}), -1)->setName(kLiquidName);
    }
}

void ColorSc::addHairPreview() {
    constexpr Vec2 kPlace{-2, 198};
    addToTable("renwu", "peise/peisejiemian_1_17.png", kPlace)->setVisible(false);
    // Stands at the same place as the figure, as a sprite of its own, so that showShade can
    // recolour the hair alone.
    m_hairPreview = addToTable("toufa", kHairPicture, kPlace);
    m_hairPreview->setVisible(false);
}

void ColorSc::addMixingBottle() {
    m_mixingBottle = addToTable("pingzi", "peise/peisejiemian_1_2.png", {0, -235}, kFrontZ);
    // The empty bottom has no colour tag yet. remhuanFxLayer puts a tagged content in its place
    // after the first pour, and only then may the tag be read as a colour.
    m_content = addCentered(m_mixingBottle, vkt_CreateSprite("peise/peisejiemian_1_3.png"), -1);
    m_content->setName("pingziDi");
    m_amountLabel = addCount(*m_mixingBottle, "peise/peisejiemian_1_13.png");
    m_amountLabel->setVisible(false);
}

// All but the count of empty tubes wait, hidden, for the shade stage.
void ColorSc::addTubeControls() {
    addTableButton("jian", "peise/peisejiemian_1_5.png", {-155, -295}, [this] { changeAmount(-1); })->setVisible(false);
    m_plusButton = addTableButton("jia", "peise/peisejiemian_1_6.png", {155, -295}, [this] { onPlus(); });
    m_plusButton->setVisible(false);
    Sprite* emptyTube = addToTable("kongSg", "peise/peisejiemian_1_11.png", {-255, -375});
    m_emptyTubeLabel = addCount(*emptyTube, "peise/peisejiemian_1_14.png");

    // Found again only by name: bottomVisiBle uses the child without a null check, so a renamed
    // control must be renamed in heibaiHdUp too.
    addToTable("hongxian", "peise/peisejiemian_1_10.png", {0, -75})->setVisible(false);
    addToTable("bai", "peise/peisejiemian_1_7.png", {255, -78})->setVisible(false);
    addToTable("hei", "peise/peisejiemian_1_8.png", {-255, -78})->setVisible(false);

    m_finishButton = addTableButton("wangcheng", "common/jiesuan_2_1_6.png", {0, -385}, [this] { onFinish(); });
    // onFinish stores the tube only while this tag is set, and freeTubes reads the tag as well.
    m_finishButton->setTag(kUnfinishedTag);
    m_finishButton->setVisible(false);
    addCentered(m_finishButton, vkt_CreateSprite(kDoneCaption));
}

void ColorSc::onBookButton() {
    // Tests and sets the flag in one step, so a second tap while the book is open does nothing.
    // The book's callback clears it.
    if (!std::exchange(m_bookOpen, true))
        openColorBook(*this, [this] { m_bookOpen = false; });
}

Vec2 ColorSc::onTable(Vec2 offset) const {
    return perVec2Center(m_table) + offset;
}

Sprite* ColorSc::addToTable(const char* name, const std::string& picture, Vec2 offset, int z) {
    Sprite* sprite = addSprite(m_table, picture, onTable(offset), z);
    sprite->setName(name);
    return sprite;
}

MySpritel* ColorSc::addTableButton(const char* name, const std::string& picture, Vec2 offset, MySpritel::Click click,
                                   int z) {
    MySpritel* button = addButton(m_table, picture, onTable(offset), std::move(click), z);
    button->setName(name);
    return button;
}

Rgb ColorSc::hairColor(int color) {
    // The index is used as it is: 1 to 8 are the base colours and 9 to 36 the mixes from
    // getNumForPeiSe.
    return CGlobalData::getInstance().getAllHairColors()[color];
}
