/*
 * Plays a level-up as one timed show and then closes itself. The constructor reads the new level
 * and its gifts from the progress model and hangs a badge, two wings, a light and, if there are
 * gifts, a panel on one group node. The parts start their own actions at once and keep in step by
 * counting in the same beat. The group's own motion is the clock: when it ends, the end callback
 * runs, the parts fade and a timer hides the dialog.
 */
#include "Classes/popups/CShengJi2.h"

#include "Classes/mycode/Tools.h"
#include "Classes/popups/PopupParts.h"
#include "Classes/progress/CGlobalData.h"

namespace {

/// Every motion lasts a whole number of these.
constexpr float kBeat = 0.115f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kLightFadeSeconds = 0.05f;
constexpr const char* kLightName = "bgCircle";

constexpr int kLightZ = -1;
constexpr int kWingZ = 0;
constexpr int kGiftPanelZ = 1;
constexpr int kBadgeZ = 2;
constexpr int kBurstZ = 5;

// These levels bring a second thing.
constexpr int kUpdoLevel = 6;
constexpr int kGradientLevel = 7;
constexpr int kBraidLevel = 8;
constexpr int kFirstDyeLevel = 7;

Vec2 offset(float x, float y) {
    return Vec2(x, y) * uiScaleY();
}

// The sprite stays invisible until its action sequence reaches the show step, so a part that waits
// a beat does not appear early at its starting size.
Sprite* addHidden(Node* group, const char* picture, Vec2 position, int z) {
    Sprite* sprite = addSprite(group, picture, position, z);
    sprite->setVisible(false);
    return sprite;
}

void addBadge(Node* group, int level) {
    Sprite* badge = addSprite(group, "common/sg_pic_6.png", offset(0, 88), kBadgeZ);
    badge->setScale(0.1f);
    badge->run(act::scaleTo(2 * kBeat, 1.0f));

    const bool chinese = CGlobalData::getInstance().m_isChinese;
    // A longer number starts further left: level 9 is placed at 0.58 of the badge's width and
    // level 10 at 0.53.
    const float afterChineseWord = level < 10 ? 0.58f : 0.53f;
    addSprite(badge, kLevelWordPicture, perVec2(0.4f, chinese ? 0.7f : 0.72f, badge));
    addNumberFrom(badge, kBigLevelDigits, level, perVec2(chinese ? afterChineseWord : 0.62f, 0.7f, badge));
}

void addWing(Node* group, bool right) {
    Sprite* wing = addHidden(group, "common/sg_pic_5.png", offset(right ? 160 : -160, 80), kWingZ);
    wing->setMirroredX(right);
    // The anchors of the two wings mirror each other, 0.22 against 0.78, so both grow and turn
    // about the end nearer the badge.
    wing->setAnchor({right ? 0.22f : 0.78f, 0.18f});
    wing->setScale(0.28f);
    wing->setRotation(right ? 0 : -10);
    // The wing waits one beat, springs open in one, overshoots its turn to 4 degrees over three
    // and goes on growing for three more, eight beats in all.
    wing->run(act::sequence(
        {act::wait(kBeat), act::show(), act::together({act::scaleTo(kBeat, 0.8f), act::rotateTo(kBeat, 0)}),
         act::together({act::scaleTo(kBeat, 1.16f), act::rotateTo(3 * kBeat, 4)}), act::scaleTo(3 * kBeat, 1.25f)}));
}

void addLight(Node* group, Vec2 position) {
    constexpr float kSwing = 3;
    Sprite* light = addHidden(group, "common/sg_pic_3.png", position, kLightZ);
    light->setName(kLightName);
    light->setScale(0);
    light->setRotation(-kSwing);
    // These steps add up to 38 beats while the group's clock runs for 22, so the light is still
    // swinging when the fade begins.
    light->run(
        act::sequence({act::wait(kBeat), act::show(), act::scaleTo(kBeat, 1.0f), act::rotateTo(12 * kBeat, kSwing),
                       act::rotateTo(12 * kBeat, -kSwing), act::rotateTo(12 * kBeat, kSwing)}));
}

Sprite* addTile(Node* panel, float fractionX) {
    return addSprite(panel, kItemTilePicture, perVec2(fractionX, 0.4f, panel));
}

/// `pictures` is a tool's icon, or a dye and its bottle.
void addFirstGift(Node* tile, int level, const std::vector<std::string>& pictures) {
    Sprite* gift = addCentered(tile, vkt_CreateSprite(pictures.front()));
    if (pictures.size() == 1)
        return;
    gift->setName("di");
    // The dye's place is counted from level 7, so level 7 takes place 0 and level 9 takes place 2.
    // If the image cannot be loaded, the sprite is left as it was created and the bottle is still
    // added over it.
    if (std::optional<Image> image = Image::load(pictures.front()))
        CShengJi2::setCarColor(&*image, CShengJi2::setCarColorScence(level - kFirstDyeLevel, 0), gift);
    addCentered(tile, vkt_CreateSprite(pictures.back()));
}

void addSecondGift(Node* panel, int level) {
    Sprite* tile = addTile(panel, 0.65f);
    const auto addIcon = [tile](const std::string& picture, float scale) {
        Sprite* icon = addCentered(tile, vkt_CreateSprite(picture));
        icon->setScale(scale);
        return icon;
    };
    if (level == kUpdoLevel) {
        addIcon("zaoxing/shuzi.png", 0.6f);
    } else if (level == kGradientLevel) {
        addIcon("icon/gradient_kicon.png", 0.8f);
        addIcon("icon/gradient_moren.png", 0.8f);
        addIcon("icon/gradient_bimoren.png", 0.8f)->setX(tile->width() / 2 + 0.02f * panel->width());
    } else {
        // Of the levels with two gifts, 8 is the one left for this branch.
        addIcon("icon/mf_ic_11.png", 1);
    }
}

void addGiftPanel(Node* group, int level, const std::vector<std::string>& pictures) {
    Sprite* panel = addHidden(group, "common/sg_pic_7.png", offset(0, 81.5f), kGiftPanelZ);
    // Anchored at its top edge, the panel stretches downwards when its height overshoots to 1.1.
    panel->setAnchor({0.5f, 1});
    const auto burst = [group] {
        // The particles belong to the group and not to the panel, so their z is compared with the
        // badge's and they are drawn in front of it.
        if (Particles* sparks = add_particle("dianji.plist", group, offset(0, 110), 2))
            sparks->setZ(kBurstZ);
    };
    panel->run(act::sequence({act::wait(kBeat), act::show(), act::call(burst), act::scaleTo(kBeat, Vec2(1, 1.1f)),
                              act::scaleTo(kBeat, 1.0f)}));
    addSprite(panel, "yx_t_34.png", perVec2(0.5f, 0.84f, panel));

    // Levels 6, 7 and 8 get two tiles, at 0.35 and 0.65 of the width; at other levels a single
    // tile stands in the middle.
    const bool twoGifts = level >= kUpdoLevel && level <= kBraidLevel;
    Sprite* tile = addTile(panel, twoGifts ? 0.35f : 0.5f);
    addFirstGift(tile, level, pictures);
    if (twoGifts)
        addSecondGift(panel, level);
}

/// Opacity does not pass down, so every part fades by itself.
void fadeParts(const Node& parent) {
    for (Node* part : parent.children()) {
        // Particles are passed over together with their children, and left to end by themselves.
        if (dynamic_cast<Particles*>(part))
            continue;
        part->run(act::fadeOut(part->name() == kLightName ? kLightFadeSeconds : kFadeSeconds));
        fadeParts(*part);
    }
}

} // namespace

CShengJi2::CShengJi2() : m_group(add(make<Node>())) {
    const auto& progress = CGlobalData::getInstance();
    const std::vector<std::string> gifts = progress.getLevelUpUnlockTools();
    m_group->setPosition(windowCenter());
    addBadge(m_group, progress.getLevel());
    addWing(m_group, false);
    addWing(m_group, true);
    // Without gifts there is no panel, and the light moves up to 87, level with the badge at 88.
    addLight(m_group, offset(0, gifts.empty() ? 87 : 0));
    if (!gifts.empty())
        addGiftPanel(m_group, progress.getLevel(), gifts);

    // Two beats of rest and ten each way make 22 beats, about 2.5 seconds. The end callback has to
    // be set by then, since the constructor does not take it.
    m_group->run(
        act::sequence({act::wait(2 * kBeat), act::moveBy(10 * kBeat, offset(0, 10)),
                       act::moveBy(10 * kBeat, offset(0, -10)), act::call([this] { shengji_endCallBack(); })}));
}

void CShengJi2::shengji_endCallBack() {
    m_endCallback();
    fadeParts(*m_group);
    // The wait equals the longest fade, so the parts are gone before the dialog hides.
    timers().after("hidiUp", kFadeSeconds, [this] { hidiUp(); });
}
