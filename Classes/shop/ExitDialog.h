#pragma once

#include "Classes/mycode/Prelude.h"

/// The pictures of a question about leaving, and how much it darkens the screen.
struct ExitQuestion {
    const char* title;
    const char* message;
    const char* yes;
    const char* no;
    std::uint8_t dimming;
};

inline constexpr ExitQuestion kQuitGameQuestion{"tankuang_tui_1_2.png", "tankuang_tui_1_5.png", "tankuang_tui_1_3.png",
                                                "tankuang_tui_1_4.png", 170};
inline constexpr ExitQuestion kLeavePlayQuestion{"tuichuyouxi_1_2.png", "tuichuyouxi_1_3.png", "tuichuyouxi_1_4.png",
                                                 "tuichuyouxi_1_5.png", 51};

/// Asks the question over everything on the scene, or takes it back when it is already open. Either answer closes it.
void toggleExitDialog(Node& scene, const ExitQuestion& question, Callback onYes);
