#pragma once

/// A process at the moment its first frame is drawn.
struct FirstFrame {
    double milliseconds = 0;
    double peakMb = 0;
};

/// Each starts the real program off screen, the game with a fresh store, and ends it there.
FirstFrame startGame();
FirstFrame startBareWindow();
