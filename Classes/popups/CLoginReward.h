#pragma once

#include "Classes/guiTwo/vktUIDialog.h"

#include <array>

class vktUISpriteEx;

/// The daily gift: the player picks one of three boxes of coins, and then sees what the others held.
class CLoginReward final : public SparkleDialog {
public:
    CLoginReward();
    ~CLoginReward() override;

    /// Runs when a box is picked.
    const Callback& getItemTouchCall() const { return m_itemTouchCall; }
    void setItemTouchCall(Callback callback) { m_itemTouchCall = std::move(callback); }

private:
    void onLiHeTouch(vktUISpriteEx& box); ///< LiHe: "gift box"
    void open(vktUISpriteEx& box);
    void showOther();
    void pay();
    void onLeaveStage() override { pay(); }

    /// Each has its coins as its tag, and 0 once it is open.
    std::array<vktUISpriteEx*, 3> m_boxes{};
    Callback m_itemTouchCall;
    int m_unpaidCoins = 0;
};
