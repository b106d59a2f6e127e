#pragma once

/// What a host tells the game. Every host calls these on the game's thread.
namespace hostReport {

void bannerShown();
void fullScreenAdClosed();
void videoLoaded();
void videoViewed();
void videoClicked();
void videoCanceled();

} // namespace hostReport
