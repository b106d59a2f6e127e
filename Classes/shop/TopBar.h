#pragma once

#include "Classes/mycode/Prelude.h"
#include "Classes/shop/Currency.h"

class CGoldCountLabel;

inline constexpr const char* kTopBarName = "goldExpNode";
inline constexpr const char* kCoinCounterName = "m_goldLable";
inline constexpr int kTopBarZ = 5;

/// The window-sized holder of a screen's top buttons and of its coin and diamond counters.
class TopBar final : public Node {
public:
    TopBar();

    /// The callbacks are the clicks of the two plus buttons.
    void addCounters(Callback onAddGold, Callback onAddDiamond);
    /// Null before `addCounters`.
    CGoldCountLabel* counter(Currency currency) const;

    /// Makes room for a banner: at once if one is showing, otherwise when the host reports one.
    /// `follower`, which may be null, goes down with the bar.
    void watchBanner(Node* follower = nullptr);
    /// Slides down for a banner, once, and never on a tall screen.
    void onBannerShowNew();
    void showBannerUp();
    /// How far a banner has pushed the bar down.
    float bannerOffset() const { return m_bannerOffset; }

private:
    bool claimBannerRoom();

    Weak<Node> m_follower;
    CGoldCountLabel* m_coinCounter = nullptr;
    CGoldCountLabel* m_diamondCounter = nullptr;
    bool m_bannerShifted = false;
    float m_bannerOffset = 0;
};
