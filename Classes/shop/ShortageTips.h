#pragma once

#include "Classes/shop/ShopDialog.h"

/// Says that something has run out, and offers two ways on.
class ShortageTip : public ShopDialog {
protected:
    struct Choice {
        const char* caption;
        /// Receives the button.
        Callback onClick;
    };

    ShortageTip(const char* title, const char* message);

    void addChoices(const Choice& left, const Choice& right);
};

/// Not enough diamonds.
class ZsDialog final : public ShortageTip {
public:
    ZsDialog();
};

/// Not enough empty tubes.
class SgDialog final : public ShortageTip {
public:
    SgDialog();
};
