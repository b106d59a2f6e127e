#pragma once

#include "Classes/mycode/Prelude.h"
#include "Classes/shop/Currency.h"

class TopBar;
class vktUISpriteEx;

/// The chest that drops into a screen at most once a visit and pays coins or diamonds for a video.
/// Add it to the scene that holds `topBar`: it waits for its moment, and puts its icon and layers on that scene.
class RewardChest final : public Node {
public:
    /// The chest comes to rest at `dropPoint`, less the room that a banner takes.
    RewardChest(TopBar& topBar, Vec2 dropPoint);

    void updateIncentiveShow(float seconds);
    void showIncentiveAni();
    void onClickIncentiveACallback();
    void onWatchAds();
    void onCanelIncentive();
    void addIncentiveReward();
    /// Flies the reward from the box to `target`, a point of the window, and credits it on arrival.
    void showAni(Vec2 target, Node& box);

private:
    void flyAway();
    void openBox(Sprite& box) const;
    Vec2 counterIconPlace() const;
    void creditReward();

    TopBar& m_topBar;
    Vec2 m_chestPos;
    /// Since the last chance of a chest.
    float m_chestTimer = 0;
    vktUISpriteEx* m_chestIcon = nullptr;
    /// Drawn when the chest is tapped.
    Currency m_chestRewardKind = Currency::Coins;
    int m_chestRewardAmount = 0;
};
