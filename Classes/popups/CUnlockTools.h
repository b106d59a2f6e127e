#pragma once

#include "Classes/guiTwo/vktUIDialog.h"

enum class UnlockType { Tool, Color, Accessory, HairClip };

/// Sells one locked item of the salon. Accessories and hair clips can also be had, for this play, for a video.
class CUnlockTools final : public SparkleDialog {
public:
    /// `itemIndex` is the item's place in its price table.
    CUnlockTools(UnlockType type, int itemIndex);

    /// Runs once, after the payment or the video.
    const Callback& getUnlockedCall() const { return m_unlockedCall; }
    void setUnlockedCall(Callback callback) { m_unlockedCall = std::move(callback); }

    /// The opener's own number for the button that opened the dialog.
    int getShiPinTag() const { return m_shiPinTag; }
    void setShiPinTag(int tag) { m_shiPinTag = tag; }

private:
    UnlockType m_unlockType;
    int m_itemIndex;
    Callback m_unlockedCall;
    int m_shiPinTag = 0;
};
