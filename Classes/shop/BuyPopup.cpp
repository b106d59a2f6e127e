/*
 * Offers a locked entry for its price or for a video, and carries out the unlocking. The price is
 * not passed in: the popup and `payForEntry` both read it from the entry's cover, whose presence
 * is what makes the entry locked. The popup lives inside a touch blocker named
 * `kProspectsLayerName`, so removing that layer closes it. The two buttons only run the caller's
 * callbacks, which have to lead back to `payForEntry` or `unlockEntry`.
 */
#include "Classes/shop/BuyPopup.h"

#include "Classes/guiTwo/TouchBlocker.h"
#include "Classes/guiTwo/vktUISpriteEx.h"
#include "Classes/mycode/DigitLabel.h"
#include "Classes/mycode/Tools.h"
#include "Classes/progress/CGlobalData.h"
#include "Classes/shop/CloseButton.h"
#include "Classes/shop/CurrencyDialog.h"
#include "Classes/shop/CurrencyPictures.h"
#include "Classes/shop/LockCover.h"

namespace {

constexpr int kPopupZ = 102;

// The label is anchored at its left edge, so a longer price grows away from the icon.
void addPrice(Node& panel, Price price) {
    const CurrencyPictures& pictures = picturesOf(price.currency);
    const Sprite* icon = addSprite(&panel, pictures.icon, uiOffset(265, 190));
    GlyphLabel* label = panel.add(createDigitLabel(pictures.digits, price.amount));
    label->setAnchor({0, 0.5f});
    label->setPosition(icon->position() + Vec2(0.65f * icon->width(), 0));
}

Node* addChoice(Node& panel, float fractionX, const Callback& onClick) {
    vktUISpriteEx* button =
        addTouchSprite(&panel, "common/mf_bt_6.png", {fractionX * panel.width(), 90 * uiScaleY()}, onClick);
    button->setScale(0.85f);
    button->setPressZoom(0.05f);
    return button;
}

} // namespace

void showBuyPopup(Node& scene, const Node& entry, const BuyOffer& offer) {
    // Two fingers can tap two entries at once.
    removeTouchBlocker(&scene, kProspectsLayerName);
    // An entry without a price on it would be shown as costing 0 coins.
    const Price price = priceOn(entry).value_or(Price{});
    Node* layer = addTouchBlocker(&scene, kProspectsLayerName, kPopupZ, kMaskColor);
    Sprite* panel = addCentered(layer, vkt_CreateSprite("common/mf_bg_7.png"));
    addSprite(panel, "dj_t_21.png", uiOffset(330, 270));
    addPrice(*panel, price);
    addCloseButton(*panel, {0.92f, 0.92f}, [layer] { layer->remove(); });
    Sprite* frame = addSprite(panel, "common/mf_bg_3.png", uiOffset(120, 230));
    frame->add(offer.preview)->setPosition(perVec2Center(frame) + offer.previewOffset);

    Node* buy = addChoice(*panel, 0.28f, offer.onBuy);
    buy->setName("unlockBtn");
    buy->setTag(price.amount);
    addCentered(buy, vkt_CreateSprite("dj_t_20.png"));

    labelAsVideoButton(*addChoice(*panel, 0.72f, offer.onVideo));
}

void labelAsVideoButton(Node& button) {
    addSprite(&button, "yx_t_36.png", perVec2(0.62f, 0.54f, &button));
    addSprite(&button, "adSp.png", perVec2(0.26f, 0.54f, &button))->setScale(0.9f);
}

// The price is read before anything is taken, and a successful payment ends with the cover
// removed. A second call for the same entry thus finds no price and returns false without
// charging. An entry with a level lock also has no price and cannot be bought here.
bool payForEntry(Node& scene, Node& entry) {
    const std::optional<Price> price = priceOn(entry);
    if (!price)
        return false;
    if (!spend(*price)) {
        removeTouchBlocker(&scene, kProspectsLayerName);
        openCurrencyDialog(price->currency, &scene);
        return false;
    }
    CGlobalData& data = CGlobalData::getInstance();
    // Counted only after the payment went through; an unlock by video does not pass here.
    data.setGouMai(data.getGouMai() + 1);
    return unlockEntry(scene, entry);
}

// Any cover counts, a level lock included, whereas `payForEntry` needs one with a price.
bool unlockEntry(Node& scene, Node& entry) {
    if (!lockCoverOf(entry))
        return false;
    removeLockCover(entry);
    removeTouchBlocker(&scene, kProspectsLayerName);
    return true;
}
