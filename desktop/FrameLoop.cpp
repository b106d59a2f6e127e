/*
 * Runs the desktop's main loop. Each turn waits, empties the SDL queue, then takes the steps that
 * are due and draws one frame. Events become calls on the director, the runtime and the input.
 * Moves are held back, one per finger, and go out once the queue is empty, or sooner when a press,
 * a release or a loss of focus has to come after them.
 */
#include "desktop/FrameLoop.h"

#include "engine/input/Input.h"
#include "engine/scene/Director.h"

#include <thread>

using engine::director;
using engine::input;
using engine::Vec2;
using Clock = engine::StepPacer::Clock;

namespace {

constexpr int kMouseFinger = 0;

// Keeps the low 24 bits, so that SDL's 64-bit id fits an int, and adds one, so that no finger gets
// the mouse's 0: id 0 becomes 1, and 0x1000005 becomes 6.
int fingerId(SDL_FingerID id) {
    constexpr SDL_FingerID kIdMask = 0xFFFFFF;
    return kMouseFinger + 1 + static_cast<int>(id & kIdMask);
}

} // namespace

FrameLoop::FrameLoop(engine::Runtime& runtime, engine::Window& window) : m_runtime(runtime), m_window(window) {
    director().setSurfaceSize(m_window.surfaceSize());
}

void FrameLoop::run() {
    m_pacer.restart(Clock::now());
    while (!director().quitting()) {
        // With a null pointer SDL leaves the event in the queue, so pollEvents still finds the one
        // that ended the wait.
        if (m_runtime.inBackground())
            SDL_WaitEvent(nullptr);
        else
            std::this_thread::sleep_until(m_pacer.nextStep());
        pollEvents();
        // Asked again, because the events just handled may have changed the answer.
        if (!m_runtime.inBackground())
            runFrame();
    }
}

void FrameLoop::runFrame() {
    for (int steps = m_pacer.takeSteps(Clock::now()); steps > 0; --steps)
        m_runtime.step();
    director().draw();
    m_window.present();
}

void FrameLoop::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
    passMovesOn();
}

void FrameLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return director().quit();
    case SDL_WINDOWEVENT:
        return handleWindow(event.window);
    case SDL_KEYDOWN:
        return handleKey(event.key);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return handleFinger(event.tfinger);
    default:
        return handleMouse(event);
    }
}

void FrameLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        return director().setSurfaceSize(m_window.surfaceSize());
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Moves go first, so that each touch is lifted from the last place it reached.
        passMovesOn();
        return input().liftAll();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return m_runtime.enterBackground();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        // No steps were taken in the background, so the pacer starts afresh. Maximising a visible
        // window leads here too, without a background before it.
        m_pacer.restart(Clock::now());
        return m_runtime.enterForeground();
    default:
        return;
    }
}

void FrameLoop::handleKey(const SDL_KeyboardEvent& event) {
    // A held key counts as one press, which goes down and up at once.
    if (event.keysym.sym != SDLK_ESCAPE || event.repeat)
        return;
    input().keyDown(engine::Key::Back);
    input().keyUp(engine::Key::Back);
}

void FrameLoop::handleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEWHEEL) {
        input().wheel(m_pointer, event.wheel.preciseY);
    } else if (event.type == SDL_MOUSEMOTION) {
        m_pointer = pointerToDesign(event.motion.x, event.motion.y);
        // A hovering mouse only updates m_pointer, which tells the wheel where it turns.
        if (event.motion.state & SDL_BUTTON_LMASK)
            m_pendingMoves[kMouseFinger] = m_pointer;
    } else if ((event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
               event.button.button == SDL_BUTTON_LEFT) {
        // Without this, a drag's last move would reach the game after the release.
        passMovesOn();
        m_pointer = pointerToDesign(event.button.x, event.button.y);
        if (event.type == SDL_MOUSEBUTTONDOWN)
            input().touchDown(kMouseFinger, m_pointer);
        else
            input().touchUp(kMouseFinger, m_pointer);
    }
}

void FrameLoop::handleFinger(const SDL_TouchFingerEvent& event) {
    const int finger = fingerId(event.fingerId);
    const Vec2 location = toDesign({event.x, event.y});
    if (event.type == SDL_FINGERMOTION) {
        m_pendingMoves[finger] = location;
        return;
    }
    passMovesOn();
    if (event.type == SDL_FINGERDOWN)
        input().touchDown(finger, location);
    else
        input().touchUp(finger, location);
}

void FrameLoop::passMovesOn() {
    // The map is emptied before the first call, and its fingers go out by rising number, not by
    // arrival.
    for (const auto& [finger, location] : std::exchange(m_pendingMoves, {}))
        input().touchMove(finger, location);
}

Vec2 FrameLoop::toDesign(Vec2 fractions) const {
    return director().surfaceToDesign(director().surfaceSize().at(fractions.x, fractions.y));
}

// Works in fractions, since the window's size and the surface's pixels may differ: (180, 320) in a
// 720x1280 window is (0.25, 0.25).
Vec2 FrameLoop::pointerToDesign(int x, int y) const {
    return toDesign(Vec2(x, y) / m_window.size().at(1, 1));
}
