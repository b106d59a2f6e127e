#pragma once

#include "Classes/progress/CGlobalData.h"
#include "tests/support/GameTest.h"
#include "tests/support/Popups.h"

/// A bare scene for the salon's dialogs, and a player past the tutorial.
class PopupTest : public GameTest {
protected:
    PopupTest() {
        open("empty");
        progress().setYinDao(kTutorialDone);
    }

    static CGlobalData& progress() { return CGlobalData::getInstance(); }

    /// With just the experience that the level takes, and no coins.
    static void startAtLevel(int level) {
        progress().setLevel(level);
        progress().setExpValue(CGlobalData::getNeedExpLevelUp(level - 1));
        progress().setCurGold(0, false);
    }

    /// Lets the dialog finish its entry.
    template <class Dialog>
    Dialog* shown(Dialog* dialog = make<Dialog>()) {
        if (!dialog->onStage())
            dialog->show();
        wait(0.3f);
        return dialog;
    }

    bool sees(std::string_view name) const { return find(name) != nullptr; }

    /// The second finger lifts first.
    void tapWithTwoFingers(std::string_view first, std::string_view second) {
        down(visibleCenter(get(first)), 0);
        down(visibleCenter(get(second)), 1);
        up(1);
        up(0);
    }
};
