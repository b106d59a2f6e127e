#pragma once

#include <functional>

/// The host's native banner and its wall of other applications. A method that the host lacks does nothing.
class NativeAdsDelegate final {
public:
    std::function<void()> bannerHeightMeasuredCallback;

    void setVerticalGravity(int gravity) const;
    void showNativeBanner(bool flag) const;
    void hideNativeBanner() const;
    float getBannerHeight() const;
    void showNativeAppWall() const;

    void onBannerHeightMeasured() const;
    /// The same as a timer callback, which also empties the slot.
    void onUpdateBannerHeightMeasured(float elapsed);
};
