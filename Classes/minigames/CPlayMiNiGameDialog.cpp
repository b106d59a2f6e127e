/*
 * Offers two ways out of a shortage of coins: a dialog shown over this one, or the mini games. The
 * button for the games is switched off by its own tap, so a second tap cannot open them again, and
 * onEnterStage switches it back on.
 */
#include "Classes/minigames/CPlayMiNiGameDialog.h"

#include "Classes/flow/Flow.h"
#include "Classes/guiTwo/SpriteButton.h"
#include "Classes/mycode/Sound.h"
#include "Classes/shop/AddGoldDialog.h"

// tankuang_jinbi: "coin popup".
CPlayMiNiGameDialog::CPlayMiNiGameDialog() : ShortageTip("tankuang_jinbi_1_1.png", "tankuang_jinbi_1_2.png") {
    vkt_PlayEffect(kErrorSound);
    addChoices({"tankuang_jinbi_1_4.png", [] { make<AddGoldDialog>()->showOverDialog(); }},
               {"tankuang_jinbi_1_3.png", [this](Node* button) { openSelection(button); }});
}

void CPlayMiNiGameDialog::onEnterStage() {
    if (m_selectionButton)
        m_selectionButton->setEnabled(true);
}

void CPlayMiNiGameDialog::openSelection(Node* button) {
    m_selectionButton = dynamic_cast<SpriteButton*>(button);
    if (m_selectionButton)
        m_selectionButton->setEnabled(false);
    openMiniGames();
}
