/*
 * Puts together a dialog that shows the level an item needs, a picture of the item and a button
 * that offers it for a video. The constructor lays out the parts common to all kinds of item. The
 * static opener then adds the level number and the picture, hands over the unlock callback and
 * shows the dialog on the scene. Both setters add nodes and take none away, so a second call on
 * one dialog would stack new nodes on the old ones.
 */
#include "Classes/popups/CNeedToolUnlockLevelDialog.h"

#include "Classes/guiTwo/MySpritel.h"
#include "Classes/mycode/DigitLabel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/popups/PopupParts.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/shop/BuyPopup.h"

namespace {

constexpr int kTitleTag = 1;
constexpr int kLevelTag = 2;
constexpr int kButtonZ = 100;

/// The tool's tag, as the salon numbers its tools. The growth spray comes before the thinning shears; all later
/// tools come in the order of their icons.
int toolOfLevel(int level) {
    constexpr int kGrowthLevel = 2;
    constexpr int kThinningLevel = 3;
    constexpr int kGrowthTool = 6;
    constexpr int kThinningTool = 5;
    /// From the straightener on, a tool's tag is its level and this.
    constexpr int kToolsBeforeLevels = 3;
    if (level == kGrowthLevel)
        return kGrowthTool;
    // The general rule would give levels 2 and 3 the tools 5 and 6, so those two are swapped by
    // hand. From level 4 the rule holds: level 4 gives tool 7, and level 7 gives tool 10.
    return level == kThinningLevel ? kThinningTool : level + kToolsBeforeLevels;
}

void addGradientJar(Node* plate, int gradient) {
    std::vector<Rgb> colors;
    CGlobalData::getInstance().getGradientHairColors(colors, gradient);
    // The first two colours are read by index, so the gradient must supply at least two. The
    // untinted picture goes in second, over the tinted one.
    addCentered(plate, dye::createTintedSprite("icon/gradient_ys.png", dye::flatTint(colors[0], colors[1])));
    addCentered(plate, vkt_CreateSprite("icon/gradient_ksg.png"));
}

} // namespace

CNeedToolUnlockLevelDialog::CNeedToolUnlockLevelDialog() {
    Node* panel = getBackground();
    addSprite(panel, "xiantiao.png", perVec2(0.62f, 0.68f, panel));
    addSprite(panel, "rw_t_36.png", perVec2(0.58f, 0.683f, panel))->setTag(kTitleTag);
    const auto watch = [this] { vedio_callBack(); };
    labelAsVideoButton(*addButton(panel, kGreenButtonPicture, perVec2(0.5f, 0.25f, panel), watch, kButtonZ));
}

void CNeedToolUnlockLevelDialog::open(Node& scene, int level, NeedLevelIconType kind, int index, Callback onUnlocked) {
    // While a toast is up no dialog is made, and the callback is dropped without being called.
    if (scene.child(kToastName))
        return;
    auto* dialog = make<CNeedToolUnlockLevelDialog>();
    dialog->setNeedLevel(level);
    dialog->setIcon(kind, index);
    dialog->setUnlockedCall(std::move(onUnlocked));
    dialog->show(&scene);
}

void CNeedToolUnlockLevelDialog::setNeedLevel(int level) {
    GlyphLabel* label = getBackground()->add(createDigitLabel("number/mf_td_8.png", level));
    label->setPosition(perVec2(0.79f, 0.78f, getBackground()));
    label->setScale(0.7f);
    label->setTag(kLevelTag);
}

void CNeedToolUnlockLevelDialog::setIcon(NeedLevelIconType kind, int index) {
    switch (kind) {
    case NeedLevelIconType::Tool:
        addCentered(plate(), vkt_CreateSprite(toolIcon(toolOfLevel(index))));
        break;
    case NeedLevelIconType::Updo:
        addCentered(plate(), vkt_CreateSprite(format("zaoxing/zx_%d.png", index)));
        break;
    case NeedLevelIconType::Color:
        addDyeBottle(plate(), {hairColorAt(index)});
        break;
    case NeedLevelIconType::Gradient:
        addGradientJar(plate(), index);
        break;
    }
}
