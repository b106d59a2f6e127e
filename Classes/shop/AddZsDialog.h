#pragma once

#include "Classes/shop/CurrencyDialog.h"

/// The diamond (Zs, zuanshi) dialog: two diamonds for a video.
class AddZsDialog final : public CurrencyDialog {
public:
    AddZsDialog();

    /// ShiPin: here the video.
    void showShiPin();
    void getFreeZuanshi();
    void onCancel();
    void onResumeNotified() { onCancel(); }
};
