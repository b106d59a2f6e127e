#include "Classes/ColorSc/ColorSc.h"

#include "Classes/ColorSc/MixedTube.h"
#include "Classes/customer/Dye.h"
#include "Classes/flow/Flow.h"
#include "Classes/guiTwo/TouchBlocker.h"
#include "Classes/mycode/DigitLabel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/shop/AddSgDialog.h"
#include "Classes/shop/CloseButton.h"

#include <algorithm>

namespace {

constexpr const char* kHairPicture = "peise/peisejiemian_1_16.png";
constexpr const char* kDoneCaption = "peisejiemian_1_12.png";
constexpr const char* kTubeHintName = "sgJian";
constexpr float kKnobTravel = 200;
constexpr float kFadeInSeconds = 0.7f;
constexpr float kBottleFadeSeconds = 1;
constexpr int kPulseTag = 1;
constexpr int kResultZ = 3001;
constexpr int kTubeZ = 100;

void fadeInControl(Sprite& control) {
    control.setOpacity(0);
    control.setVisible(true);
    control.run(act::fadeIn(kFadeInSeconds));
    // Opacity does not pass down, and a caption must not arrive before its button.
    for (Node* caption : control.children()) {
        caption->setOpacity(0);
        caption->run(act::fadeIn(kFadeInSeconds));
    }
}

void addFinishedTube(Node& panel, Rgb color, int units) {
    const Vec2 middle = perVec2Center(&panel);
    Sprite* tube = panel.add(dye::createTintedSprite("icon/goumai_rsj_1.png", {color}), kTubeZ);
    tube->setPosition(middle + Vec2(-30, 28));
    addCentered(tube, vkt_CreateSprite("icon/goumai_rsj_2.png"));
    addCentered(tube, vkt_CreateSprite("icon/goumai_gj_kuang.png"), -1);

    Sprite* times = addSprite(&panel, "tiaose_1_5.png", middle + Vec2(48, 0));
    Label* count = times->add(createDigitLabel("number/mf_it_2_3t.png", units));
    count->setAnchor({0, 0.5f});
    count->setPosition(perVec2(1, 0.5f, times) + Vec2(5, 0));
}

void addResultButton(Node& panel, const char* caption, float x, MySpritel::Click click) {
    const Vec2 place = perVec2Center(&panel) + Vec2(x, -120);
    addCentered(addButton(&panel, "fx/tankuang_faxingliebiao_5.png", place, std::move(click)),
                vkt_CreateSprite(caption));
}

} // namespace

void ColorSc::addShadeControls() {
    Sprite* figure = addToTable("renwu", "peise/peisejiemian_1_17.png", {-2, 198});
    m_hairPreview = addToTable("toufa", kHairPicture, {-2, 198});
    m_plusButton = addTableButton("jia", "peise/peisejiemian_1_6.png", {155, -295}, [this] { onPlus(); });
    MySpritel* finish = addTableButton("wangcheng", "common/jiesuan_2_1_6.png", {0, -385}, [this] { onFinish(); });
    addCentered(finish, vkt_CreateSprite(kDoneCaption));

    m_shadeControls = {figure,
                       m_hairPreview,
                       m_plusButton,
                       finish,
                       addTableButton("jian", "peise/peisejiemian_1_5.png", {-155, -295}, [this] { removeBatch(); }),
                       addToTable("hongxian", "peise/peisejiemian_1_10.png", {0, -75}),
                       addToTable("bai", "peise/peisejiemian_1_7.png", {255, -78}),
                       addToTable("hei", "peise/peisejiemian_1_8.png", {-255, -78})};
    for (Sprite* control : m_shadeControls) {
        control->setVisible(false);
    }
}

void ColorSc::heibaiHdUp() {
    addKnob();
    for (MySpritel* bottle : m_bottles) {
        Node* glass = bottle->child(kGlassName);
        for (Node* part : {static_cast<Node*>(bottle), glass, glass->child(kLiquidName)}) {
            part->run(act::fadeOut(kBottleFadeSeconds));
        }
        bottle->setEnabled(false);
    }
    m_bookButton->setVisible(false);

    m_amountLabel->setVisible(true);
    if (freeTubes() >= kTubesPerBatch) {
        addBatch();
    }
    applyShade(0);
    for (Sprite* control : m_shadeControls) {
        fadeInControl(*control);
    }
}

void ColorSc::addKnob() {
    MySpritel* knob = addTableButton("heibaiHd", "peise/peisejiemian_1_9.png", {0, -78}, {});
    const float middle = knob->position().x;
    knob->touchMovedHook = [knob, middle](const Touch& touch) {
        knob->setX(std::clamp(knob->position().x + touch.delta().x, middle - kKnobTravel, middle + kKnobTravel));
    };
    knob->touchEndedHook = [this, knob, middle] { applyShade(shadeAt(knob->position().x - middle)); };
}

void ColorSc::applyShade(int shade) {
    m_shade = shade;
    dye::setImageColor(setCarColorScence(m_color, shade), m_content, kContentPicture);
    dye::setImageColor(setCarColorScence(m_color, shade), m_hairPreview, kHairPicture);
}

Rgb ColorSc::setCarColorScence(int color, int shade) {
    return dye::setColorNewDlg(hairColor(color), shade);
}

int ColorSc::freeTubes() const {
    const int promised = m_stored ? 0 : tubesFor(m_units);
    return std::max(0, CGlobalData::getInstance().getKongSg() - promised);
}

void ColorSc::upgold() {
    m_amountLabel->setNumber(m_units);
    m_emptyTubeLabel->setNumber(freeTubes());
}

void ColorSc::addBatch() {
    m_units += kUnitsPerBatch;
    upgold();
}

void ColorSc::removeBatch() {
    m_units = std::max(0, m_units - kUnitsPerBatch);
    upgold();
}

void ColorSc::onPlus() {
    if (freeTubes() < kTubesPerBatch) {
        make<AddSgDialog>()->show(this);
        return;
    }
    addBatch();

    m_mixingBottle->removeChild(kTubeHintName);
    Sprite* hint = addSprite(m_mixingBottle, "peise/peisejiemian_3_1.png", perVec2(0.5f, 0.8f, m_mixingBottle));
    hint->setName(kTubeHintName);
    hint->setOpacity(0);
    hint->run(act::sequence({act::together({act::moveBy(0.5f, {0, 50}), act::fadeIn(0.5f)}), act::wait(0.5f),
                             act::fadeOut(0.3f), act::removeSelf()}));
}

void ColorSc::onFinish() {
    if (m_stored) {
        return;
    }
    if (m_units == 0) {
        pointOutMissingDye();
        return;
    }
    m_stored = true;
    storeMixedTube(m_color, m_shade, m_units);
    showWc();
}

void ColorSc::pointOutMissingDye() {
    vkt_PlayEffect(kErrorSound);
    if (freeTubes() < kTubesPerBatch) {
        make<AddSgDialog>()->show(this);
    } else if (!m_plusButton->isRunning(kPulseTag)) {
        const Action pulse = act::sequence({act::scaleTo(0.25f, 1.2f), act::scaleTo(0.25f, 1.0f)});
        m_plusButton->run(act::repeat(2, pulse), kPulseTag);
    }
}

void ColorSc::showWc() {
    Node* layer = addTouchBlocker(this, "colorLayer", kResultZ, kMaskColor);
    Node* panel = addQuietButton(layer, "tiaose_1_1.png", windowCenter() + Vec2(0, -55));
    const auto mixAgain = [this] { leave(openColorMixing); };

    addCloseButton(*panel, {0.935f, 0.825f}, mixAgain);
    addSprite(panel, "tiaose_1_2.png", perVec2Center(panel) + Vec2(0, 158));
    addFinishedTube(*panel, setCarColorScence(m_color, m_shade), m_units);
    addResultButton(*panel, kDoneCaption, -125, mixAgain);
    addResultButton(*panel, "tiaose_1_6.png", 125, [this] { goToSalon(); });
}

void ColorSc::goToSalon() {
    if (!claimGuard()) {
        return;
    }
    CGlobalData& progress = CGlobalData::getInstance();
    progress.m_isFreeMode = true;
    progress.m_isFxMode = false;
    progress.m_lianIndex = randomBelow(kFaceCount) + 1;
    loadGameRes();
}
