#pragma once

#include "Classes/progress/CGlobalData.h"
#include "Classes/salon/CGameScene.h"
#include "tests/support/GameTest.h"

/// Plays the salon by touches. The player is past the tutorial and has every tool and dye, unless a test says otherwise
/// before it opens the salon.
class SalonTest : public GameTest {
protected:
    SalonTest();

    static CGlobalData& progress() { return CGlobalData::getInstance(); }
    static void giveTube(int units, int colorIndex);

    CGameScene& salon() const { return *scene<CGameScene>(); }
    CRole& customer() const { return *salon().customer(); }

    /// Each ends with the wash skipped and the scissors' panel in sight.
    void startFreePlay();
    void startLevelPlay();
    void skipWash();

    /// Pages to the tool's panel.
    CTool& showTool(ToolKind kind);
    /// Picks the tool up and searches with it until the piece is selected. Answers where the finger then is.
    Vec2 holdOver(ToolKind kind, const CHair* piece);
    /// The whole stroke, until the tool is home again.
    void use(ToolKind kind, const CHair* piece);

    /// Opens the tool's picker and scrolls to the entry with this tag.
    Node& showEntry(ToolKind kind, int tag);
    void choose(ToolKind kind, int tag);
    void chooseTube(int slot);

    /// Both come down before either lifts.
    void tapWithTwoFingers(const Node& first, const Node& second);
    void replay();
    void turnToLastPage();
    void finish();
};
