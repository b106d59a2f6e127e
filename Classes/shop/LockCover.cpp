/*
 * Covers locked entries and reads the lock back from the same nodes. There is no other record
 * here: the cover and its parts are found by name, and the price or level is a part's tag. The
 * names given when a cover is built must therefore match those that `priceOn` and `levelNeededFor`
 * look up. Removing the cover removes the price or level with it.
 */
#include "Classes/shop/LockCover.h"

#include "Classes/mycode/DigitLabel.h"
#include "Classes/mycode/Tools.h"

namespace {

constexpr int kCoverZ = 2;
/// The tag of the one is the price, and of the other the level.
constexpr const char* kPriceLabelName = "m_goldLabel";
constexpr const char* kPadlockName = "locked";
constexpr const char* kDiamondIconName = "zsIcon";

Sprite* addCover(Node& entry) {
    Sprite* cover = addCentered(&entry, vkt_CreateSprite("icon/renwujiemian_1_5_1.png"), kCoverZ);
    cover->setName(kLockCoverName);
    return cover;
}

// Null means either no cover or a cover of the other kind, so callers need not tell these apart.
const Node* coverPart(const Node& entry, const char* name) {
    const Node* cover = lockCoverOf(entry);
    return cover ? cover->child(name) : nullptr;
}

} // namespace

Sprite* addPriceLock(Node& entry, Price price) {
    Sprite* cover = addCover(entry);
    addIcon(price.currency == Currency::Diamonds, *cover, price.amount);
    return cover;
}

Sprite* addLevelLock(Node& entry, int level) {
    constexpr float kBadgeScale = 0.85f;
    Sprite* cover = addCover(entry);
    Sprite* padlock = addCentered(cover, vkt_CreateSprite("common/mf_pic_3.png"));
    padlock->setName(kPadlockName);
    // The tag is what `levelNeededFor` returns; the digits on the badge are only for the player.
    padlock->setTag(level);

    Sprite* badge = addSprite(cover, "dj_t_7.png", perVec2(0.55f, 0.25f, cover));
    badge->setAnchor({1, 0.5f});
    badge->setScale(kBadgeScale);
    GlyphLabel* number = cover->add(createDigitLabel("number/mf_td_3.png", level));
    number->setPosition(badge->position() + Vec2(20, 0));
    number->setScale(kBadgeScale);
    return cover;
}

Node* lockCoverOf(const Node& entry) {
    return entry.child(kLockCoverName);
}

void removeLockCover(Node& entry) {
    entry.removeChild(kLockCoverName);
}

std::optional<Price> priceOn(const Node& entry) {
    const Node* label = coverPart(entry, kPriceLabelName);
    if (!label)
        return std::nullopt;
    // The currency is known from the icon's name: without a diamond icon, the price is in coins.
    return Price{coverPart(entry, kDiamondIconName) ? Currency::Diamonds : Currency::Coins, label->tag()};
}

std::optional<int> levelNeededFor(const Node& entry) {
    const Node* padlock = coverPart(entry, kPadlockName);
    return padlock ? std::optional(padlock->tag()) : std::nullopt;
}

void addIcon(bool isDiamond, Node& cover, int price) {
    Sprite* icon = addSprite(&cover, isDiamond ? "common/zuanshi_xiao_1.png" : "common/zuanshi_xiao_2.png",
                             perVec2(0.15f, 0.18f, &cover) + Vec2(0, 2));
    icon->setName(isDiamond ? kDiamondIconName : "goldIcon");
    auto* label = cover.add(
        make<NumberLabel>(digitFont(isDiamond ? "number/zuanshi_xiao_1_1.png" : "number/zuanshi_xiao_2_1.png"), price));
    label->setName(kPriceLabelName);
    label->setAnchor({0, 0.5f});
    label->setPosition(icon->position() + Vec2(12, 0));
    // This has to come last, because it shifts the icon and the label from the positions just
    // given to them.
    setIconPos(price, *icon, *label);
}

// Moves short prices to the right, so that they do not cling to the left of the cover. The first
// matching limit wins, so the limits must rise: 50 skips the first and moves the icon by 25 and
// the label by 30, while 1000 or more stays put. The shifts add to the current positions, so a
// second call would move both again.
void setIconPos(int price, Node& icon, Node& label) {
    struct Shift {
        int below;
        float icon;
        float label;
    };
    for (const Shift shift : {Shift{10, 32, 40}, Shift{100, 25, 30}, Shift{1000, 15, 15}}) {
        if (price < shift.below) {
            icon.setX(icon.position().x + shift.icon);
            label.setX(label.position().x + shift.label);
            return;
        }
    }
}
