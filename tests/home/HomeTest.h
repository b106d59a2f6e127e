#pragma once

#include "Classes/home/CMainScene.h"
#include "Classes/progress/CGlobalData.h"
#include "tests/support/GameTest.h"

/// A player who has done the tutorial and had all her gifts, so that nothing pops up unasked.
class HomeTest : public GameTest {
protected:
    HomeTest() {
        store().setInt("YinDao", kTutorialDone);
        store().setInt("BanBen", 17);
        store().setInt("XinTaoNum", 8);
    }

    static CGlobalData& data() { return CGlobalData::getInstance(); }

    void tapClose() { tap("guanbi.png"); }

    /// Pushes the mini games over the menu and comes back.
    void visitMiniGames() {
        tap("shouye_1_10.png");
        step(2);
        ASSERT_EQ(scene<CMainScene>(), nullptr);
        director().popScene();
        step(2);
    }
};
