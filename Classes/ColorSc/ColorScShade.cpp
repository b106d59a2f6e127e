/*
 * Runs the second half of the scene: choosing a shade with the knob, choosing an amount in
 * batches, and storing the finished tube. heibaiHdUp swaps the bottles for these controls once the
 * mix is in m_content. The state lives in the nodes: the knob's tag keeps the shade, the content's
 * tag the colour, the amount label the units, and the finish button's tag whether the tube is
 * stored. Changes of amount go through changeAmount, which also refreshes the free tubes. onFinish
 * stores the result once and opens the popup, from which the player mixes again or goes to the
 * salon.
 */
#include "Classes/ColorSc/ColorSc.h"

#include "Classes/ColorSc/MixedTube.h"
#include "Classes/customer/Dye.h"
#include "Classes/flow/Flow.h"
#include "Classes/guiTwo/TouchBlocker.h"
#include "Classes/mycode/DigitLabel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/popups/SalonPreload.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/shop/AddSgDialog.h"
#include "Classes/shop/CloseButton.h"
#include "Classes/shop/CurrencyPictures.h"

#include <algorithm>

namespace {

constexpr const char* kTubeHintName = "sgJian";
/// The knob's tag is this plus the shade, so that it is never taken for a bottle.
constexpr int kUnshadedTag = -100;
constexpr float kKnobTravel = 200;
constexpr float kFadeInSeconds = 0.7f;
constexpr float kBottleFadeSeconds = 1;
constexpr int kPulseTag = 1;
constexpr int kResultZ = 3001;
constexpr int kTubeZ = 100;

void fadeIn(Node& node) {
    node.setOpacity(0);
    node.run(act::fadeIn(kFadeInSeconds));
}

void addFinishedTube(Node& panel, Rgb color, int units) {
    const Vec2 middle = perVec2Center(&panel);
    Sprite* tube = panel.add(dye::createTintedSprite("icon/goumai_rsj_1.png", {color}), kTubeZ);
    tube->setPosition(middle + Vec2(-30, 28));
    addCentered(tube, vkt_CreateSprite("icon/goumai_rsj_2.png"));
    addCentered(tube, vkt_CreateSprite("icon/goumai_gj_kuang.png"), -1);

    addAmountBeside(*addSprite(&panel, "tiaose_1_5.png", middle + Vec2(48, 0)), "number/mf_it_2_3t.png", units, 5);
}

void addResultButton(Node& panel, const char* caption, float x, MySpritel::Click click) {
    const Vec2 place = perVec2Center(&panel) + Vec2(x, -120);
    addCentered(addButton(&panel, "fx/tankuang_faxingliebiao_5.png", place, std::move(click)),
                vkt_CreateSprite(caption));
}

} // namespace

void ColorSc::heibaiHdUp() {
    // Needed before showShade, which reads the shade from the knob's tag.
    addKnob();
    for (MySpritel* bottle : m_bottles) {
        Node* glass = bottle->child(kGlassName);
        // The three are faded one by one, because opacity does not pass from the bottle to its
        // glass and liquid.
        for (Node* part : {static_cast<Node*>(bottle), glass, glass->child(kLiquidName)})
            part->run(act::fadeOut(kBottleFadeSeconds));
        bottle->setEnabled(false);
    }

    m_amountLabel->setVisible(true);
    // The first batch is added for the player if two empty tubes are there. Otherwise the amount
    // is left alone, and plus or finish offers more tubes.
    if (freeTubes() >= kTubesPerBatch)
        changeAmount(1);
    showShade();
    bottomVisiBle("tujian", false);
    for (const char* name : {"jia", "jian", "hei", "bai", "hongxian", "wangcheng", "renwu", "toufa"})
        bottomVisiBle(name, true);
}

void ColorSc::bottomVisiBle(const char* name, bool visible) {
    Node* control = m_table->child(name);
    control->setVisible(visible);
    // Also runs when the control is being hidden, where it can't be seen.
    fadeIn(*control);
    // Opacity does not pass down, and a caption must not arrive before its button.
    for (Node* caption : control->children())
        fadeIn(*caption);
}

void ColorSc::addKnob() {
    m_knob = addTableButton("heibaiHd", "peise/peisejiemian_1_9.png", {0, -78}, {});
    m_knob->setTag(kUnshadedTag);
    // Kept by value as the resting place; both hooks measure from it while the knob itself moves.
    const float middle = m_knob->position().x;
    m_knob->touchMovedHook = [this, middle](const Touch& touch) {
        // Only x follows the finger, and at most 200 to either side of the middle.
        m_knob->setX(std::clamp(m_knob->position().x + touch.delta().x, middle - kKnobTravel, middle + kKnobTravel));
    };
    m_knob->touchEndedHook = [this, middle] {
        // The shade is taken when the knob is let go, not during the drag. An offset of 120 gives
        // shade 30 and tag -70; chosenShade subtracts the base again.
        m_knob->setTag(kUnshadedTag + shadeAt(m_knob->position().x - middle));
        showShade();
    };
}

int ColorSc::chosenShade() const {
    return m_knob->tag() - kUnshadedTag;
}

void ColorSc::showShade() {
    // Starts from the table's colour each time, so shades replace one another and don't add up.
    const Rgb shaded = setCarColorScence(m_content->tag(), chosenShade());
    dye::setImageColor(shaded, m_content, kContentPicture);
    dye::setImageColor(shaded, m_hairPreview, kHairPicture);
}

Rgb ColorSc::setCarColorScence(int color, int shade) {
    return dye::setColorNewDlg(hairColor(color), shade);
}

int ColorSc::freeTubes() const {
    // Once the tube is stored, its empty tubes have left the stored count.
    const int promised = m_finishButton->tag() == kFinishedTag ? 0 : tubesFor(m_amountLabel->number());
    return std::max(0, CGlobalData::getInstance().getKongSg() - promised);
}

void ColorSc::upgold() {
    m_emptyTubeLabel->setNumber(freeTubes());
}

void ColorSc::changeAmount(int batches) {
    // Minus stops at 0. A batch is 6 units, so the amount moves in steps that fill two tubes.
    m_amountLabel->setNumber(std::max(0, m_amountLabel->number() + batches * kUnitsPerBatch));
    upgold();
}

void ColorSc::onPlus() {
    // freeTubes has already taken off the amount chosen so far, so this asks whether one more
    // batch fits.
    if (freeTubes() < kTubesPerBatch) {
        make<AddSgDialog>()->show(this);
        return;
    }
    changeAmount(1);

    // Takes away the hint of the previous press, so quick presses don't pile hints up.
    m_mixingBottle->removeChild(kTubeHintName);
    Sprite* hint = addSprite(m_mixingBottle, "peise/peisejiemian_3_1.png", perVec2(0.5f, 0.8f, m_mixingBottle));
    hint->setName(kTubeHintName);
    hint->setOpacity(0);
    hint->run(act::sequence({act::together({act::moveBy(0.5f, {0, 50}), act::fadeIn(0.5f)}), act::wait(0.5f),
                             act::fadeOut(0.3f), act::removeSelf()}));
}

void ColorSc::onFinish() {
    const int units = m_amountLabel->number();
    if (units == 0) {
        pointOutMissingDye();
    } else if (m_finishButton->tag() == kUnfinishedTag) {
        // Set before storing, because storing lowers the count of empty tubes. If freeTubes still
        // saw the old tag afterwards, it would take the same tubes off twice: 10 stored and 6
        // units would show 6 instead of 8. It also makes a second press do nothing.
        m_finishButton->setTag(kFinishedTag);
        storeMixedTube(m_content->tag(), chosenShade(), units);
        showWc(units, m_content->tag(), chosenShade());
    }
}

void ColorSc::pointOutMissingDye() {
    vkt_PlayEffect(kErrorSound);
    // With no units chosen, either there are too few tubes for a batch, and the dialog offers
    // more, or the player has yet to press plus, and that button pulses.
    if (freeTubes() < kTubesPerBatch) {
        make<AddSgDialog>()->show(this);
    } else if (!m_plusButton->isRunning(kPulseTag)) {
        const Action pulse = act::sequence({act::scaleTo(0.25f, 1.2f), act::scaleTo(0.25f, 1.0f)});
        m_plusButton->run(act::repeat(2, pulse), kPulseTag);
    }
}

void ColorSc::showWc(int units, int color, int shade) {
    Node* layer = addTouchBlocker(this, "colorLayer", kResultZ, kMaskColor);
    Node* panel = addQuietButton(layer, "tiaose_1_1.png", windowCenter() + Vec2(0, -55));
    const auto mixAgain = [this] { leave(openColorMixing); };

    addCloseButton(*panel, {0.935f, 0.825f}, mixAgain);
    addSprite(panel, "tiaose_1_2.png", perVec2Center(panel) + Vec2(0, 158));
    // Shaded by the same function as the preview, so the tube in the popup matches the hair the
    // player saw.
    addFinishedTube(*panel, setCarColorScence(color, shade), units);
    addResultButton(*panel, kDoneCaption, -125, mixAgain);
    addResultButton(*panel, "tiaose_1_6.png", 125, [this] { goToSalon(); });
}

void ColorSc::goToSalon() {
    if (!claimGuard())
        return;
    chooseSalonPlay(true);
    loadGameRes();
}
