#pragma once

#include "Classes/mycode/Prelude.h"

struct BuyOffer {
    /// A picture of the item, shown `previewOffset` from the middle of its frame.
    Node* preview = nullptr;
    Vec2 previewOffset{0, 0};
    /// Should call `payForEntry`.
    Callback onBuy;
    /// Should call `unlockEntry` once the video has been watched.
    Callback onVideo;
};

/// Offers a price-locked picker entry for its price or for a video.
void showBuyPopup(Node& scene, const Node& entry, const BuyOffer& offer);

/// Puts the video's mark and caption on a blank button.
void labelAsVideoButton(Node& button);

/// Takes the price on the entry's cover, counts the purchase and unlocks the entry; the caller then stores the unlock.
/// A short balance closes the popup and opens the currency's dialog instead. An unlocked entry is never charged.
[[nodiscard]] bool payForEntry(Node& scene, Node& entry);

/// Removes the entry's cover and the popup. False, and nothing happens, when the entry was not locked.
bool unlockEntry(Node& scene, Node& entry);
