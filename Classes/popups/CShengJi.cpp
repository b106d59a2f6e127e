/*
 * Shows a level-up in two stages. First comes a board with the old and new level, the unlocked
 * gifts and the gold, all read from the progress model while the dialog is constructed. Pressing
 * the button hides the board and sends a banner through the window, and the end of that motion
 * hides the dialog.
 */
#include "Classes/popups/CShengJi.h"

#include "Classes/mycode/Tools.h"
#include "Classes/popups/CShengJi2.h"
#include "Classes/popups/ItemTable.h"
#include "Classes/popups/PopupParts.h"
#include "Classes/progress/CGlobalData.h"

namespace {

/// `x` counts from the panel's middle, `y` from its bottom.
Vec2 onPanel(const Node* panel, float x, float y) {
    return perVec2(0.5f, 0, panel) + uiOffset(x, y);
}

void addLevelStep(Node* panel, int level, float shift) {
    addSprite(panel, "rw_t_40.png", onPanel(panel, shift, 550));
    // The old level is worked out as one less than the new one, so a jump from 3 to 5 would still
    // read 4 and 5.
    addNumberFrom(panel, kSmallLevelDigits, level - 1, uiOffset(310 + shift, 550));
    addNumberFrom(panel, kSmallLevelDigits, level, uiOffset(460 + shift, 550));
}

void addGifts(Node* panel, const std::vector<std::string>& pictures) {
    // The board has places for one or two gifts; with none, or with more than two, this row stays
    // empty.
    if (pictures.size() == 1) {
        addSprite(panel, pictures[0], onPanel(panel, 22, 400));
    } else if (pictures.size() == 2) {
        addSprite(panel, pictures[0], perVec2(0.34f, 0, panel) + uiOffset(0, 400));
        addSprite(panel, pictures[1], perVec2(0.72f, 0, panel) + uiOffset(0, 400));
    }
}

Node* createBanner() {
    const auto& progress = CGlobalData::getInstance();
    auto* banner = make<Node>();
    for (const bool right : {false, true}) {
        for (const bool lower : {false, true}) {
            Sprite* quarter = addSprite(banner, "common/sg_pic_1.png", windowCenter());
            // All four copies sit at the window's centre and differ in anchor. The lower right one
            // has its top left corner there, so it spreads right and down, and the mirroring makes
            // the four meet as one symmetrical picture.
            quarter->setAnchor({right ? 0 : 1, lower ? 1 : 0});
            quarter->setMirroredX(right);
            quarter->setMirroredY(lower);
        }
    }
    addSprite(banner, kLevelWordPicture, windowCenter() + uiOffset(-50, 0));
    addNumberFrom(banner, kBigLevelDigits, progress.getLevel(),
                  windowCenter() + uiOffset(progress.m_isChinese ? 60 : 120, 0));
    return banner;
}

} // namespace

CShengJi::CShengJi() {
    const auto& progress = CGlobalData::getInstance();
    const std::vector<std::string> gifts = progress.getLevelUpUnlockTools();
    Node* panel = initPanel("common/mf_bg_1.png");
    addSmallCloseButton(*this, uiOffset(645, 790));
    addSprite(panel, "rw_t_38.png", onPanel(panel, 10, 700));
    addLevelStep(panel, progress.getLevel(), gifts.size() == 1 ? 10 : 0);
    addGifts(panel, gifts);
    addNumberFrom(panel, kAmountDigits, progress.getLevelUpNeedGold(), onPanel(panel, -20, 255));
    addSprite(panel, kCoinPicture, onPanel(panel, -60, 255));
    addCaptionedButton(panel, kGreenButtonPicture, "rw_t_39.png", onPanel(panel, 35, 135), [this] { onUpBtn(); });
}

void CShengJi::onUpBtn() {
    // The banner is a child of the dialog and not of the panel, so it stays visible when the panel
    // is hidden.
    getBackground()->setVisible(false);
    vkt_PlayEffect(kCheerSound);
    Node* banner = add(createBanner());
    banner->setPosition(perVec2(0, -0.5f));
    const auto burst = [this] { add_particle("level up.plist", this, windowCenter(), 3 * uiScaleY()); };
    // The banner rises from half a window below, overshoots by a twentieth, settles and sets off
    // the particles. After two seconds it leaves at the top, and the dialog hides about 2.3
    // seconds after the press.
    banner->run(act::sequence({act::moveTo(0.15f, perVec2(0, 0.05f)), act::moveTo(0.05f, {0, 0}), act::call(burst),
                               act::wait(2), act::moveTo(0.1f, perVec2(0, 0.5f) + Vec2(0, 100 * uiScaleX())),
                               act::call([this] { hide(); })}));
}
