#pragma once

#include "Classes/progress/CGlobalData.h"
#include "tests/support/Player.h"

/// Has every tool, and no tutorial, gift or calendar stands in her way.
class SeasonedPlayer final : public Player {
public:
    SeasonedPlayer() {
        constexpr int kLevel = 14;
        constexpr int kGiftVersion = 17;
        constexpr int kPastLastGiftDay = 8;
        engine::store().setInt("YinDao", kTutorialDone);
        engine::store().setInt(kLevelKey, kLevel);
        engine::store().setInt("BanBen", kGiftVersion);
        engine::store().setInt("XinTaoNum", kPastLastGiftDay);
    }
};
