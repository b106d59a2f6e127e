#pragma once

#include "Classes/shop/ShortageTips.h"

class SpriteButton;

/// Not enough coins: exchange diamonds for them, or win some in a mini game.
class CPlayMiNiGameDialog final : public ShortageTip {
public:
    CPlayMiNiGameDialog();

private:
    void onEnterStage() override;
    void openSelection(Node* button);

    /// Known from its first tap on; it is off while the player is away.
    SpriteButton* m_selectionButton = nullptr;
};
