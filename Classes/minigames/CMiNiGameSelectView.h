#pragma once

#include "Classes/minigames/MiniGameKind.h"
#include "Classes/minigames/MiniGameScene.h"

/// The four mini games as cards. A card explains its game first, and the game is then pushed on top.
class CMiNiGameSelectView final : public MiniGameScene {
public:
    CMiNiGameSelectView();

    void onkeyBack() override;

private:
    void onEnterStage() override;

    void addCard(int index);
    void onGameTouch(const Node* card);
    void onShowPlay();
    void onHide() { m_ready = true; }

    MiniGameKind m_chosenKind = MiniGameKind::OddPicture;
    /// False from the tap on a card until the player is back here.
    bool m_ready = true;
};
