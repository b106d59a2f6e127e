#pragma once

// The ways from one screen to another. No screen includes another: they meet here.
// Each replaces the running scene at the end of the frame, unless it says otherwise.

/// The loading splash, which leads on to the home menu.
void openSplash();

void openHome();

/// The salon, in the mode that the progress model's play-mode flags select.
void openSalon();

/// The salon by way of its short loading scene.
void openSalonThroughLoading();

void openDressUp();

void openColorMixing();

/// Pushes the choice of mini games over the running scene.
void openMiniGames();

/// Posted whenever the game comes back to the foreground.
inline constexpr const char* kCleanUnlockNotification = "CleanUnlock";
