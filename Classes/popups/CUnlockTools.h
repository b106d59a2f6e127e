#pragma once

#include "Classes/popups/VideoUnlockDialog.h"
#include "Classes/shop/Currency.h"

enum class UnlockType { Tool, Color, Accessory, HairClip };

/// Sells one locked item of the salon. Accessories and hair clips can also be had, for this play, for a video.
class CUnlockTools final : public VideoUnlockDialog {
public:
    /// `itemIndex` is the item's place in its price table.
    CUnlockTools(UnlockType type, int itemIndex);
    ~CUnlockTools() override;

    /// The opener's own number for the button that opened the dialog.
    int getShiPinTag() const { return m_shiPinTag; }
    void setShiPinTag(int tag) { m_shiPinTag = tag; }

    /// Kept for the opener: where its tutorial finger stood, in the window.
    Vec2 getFingerPoint() const { return m_fingerPoint; }
    void setFingerPoint(Vec2 point) { m_fingerPoint = point; }

    /// Pays, or leads to the dialog of the currency that is short.
    void onUnlockBtn();

private:
    Price price() const;
    void addPrice();
    void addItemPicture();
    void addButtons();
    void markAsBought() const;

    UnlockType m_unlockType;
    int m_itemIndex;
    int m_shiPinTag = 0;
    Vec2 m_fingerPoint{0, 0};
};
