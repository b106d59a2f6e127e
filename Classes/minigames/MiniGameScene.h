#pragma once

#include "Classes/guiTwo/CSceneEx.h"

class vktUISpriteEx;

/// What the selection and the frame have in common: the fairground, and a top bar with one counter.
class MiniGameScene : public CSceneEx {
public:
    /// Goes back to the scene below, once.
    void onkeyBack() override;

protected:
    static constexpr int kBarZ = 100;

    MiniGameScene(const char* counterIcon, const char* bannerNotification, int topBarZ);

    Node& topBar() const { return *m_topBar; }
    void showOnCounter(int number);
    bool isLeaving() const { return m_leaving; }

    /// Lowers the top bar below the host's banner.
    void onBannerShow();
    /// Catches up with a banner that came before this scene did.
    void showBannerUp();

    bool top_touchBegin(const Touch& touch) override;

private:
    Node* m_topBar = nullptr;
    Label* m_counter = nullptr;
    bool m_leaving = false;
};

/// The mini games' one button, with a caption in the player's language as its only child.
vktUISpriteEx* addMiniGameButton(Node* parent, const char* caption, Vec2 position, Callback click);

inline constexpr const char* kMiniGameBackCaption = "x_t_5.png";
inline constexpr const char* kMiniGameCloseButton = "minigame/common/x_bt_4.png";
