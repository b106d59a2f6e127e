#pragma once

#include "engine/host/Runtime.h"
#include "engine/host/StepPacer.h"

#include <SDL_events.h>

#include <map>

/// Feeds a window's events to the game, steps it at 60 Hz and draws it. While the window is minimised it sleeps.
class FrameLoop final {
public:
    FrameLoop(engine::Runtime& runtime, engine::Window& window);

    /// Returns when the window is closed or the game quits.
    void run();
    /// Takes the events that are waiting.
    void pollEvents();

private:
    void runFrame();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void passMovesOn();
    /// From fractions of the window, counted from its top left.
    engine::Vec2 toDesign(engine::Vec2 fractions) const;
    engine::Vec2 pointerToDesign(int x, int y) const;

    engine::Runtime& m_runtime;
    engine::Window& m_window;
    engine::StepPacer m_pacer;
    /// The game expects one move a frame from a finger; a mouse may report a dozen.
    std::map<int, engine::Vec2> m_pendingMoves;
    engine::Vec2 m_pointer{0, 0};
};
