#pragma once

#include "Classes/guiTwo/CSceneEx.h"
#include "Classes/popups/SalonPreload.h"

/// The short pause between two customers. It lets the old salon go before the new one is built.
class GameLoadingScene final : public CSceneEx {
private:
    void onEnterStage() override;
    static void loadedCallback();

    LoadTicket m_load;
    HairAhead m_hair;
};
