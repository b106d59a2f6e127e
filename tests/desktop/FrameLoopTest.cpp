/*
 * Checks how SDL events pushed into the queue reach the running scene as touches and key presses.
 * SetUp opens a window, launches the runtime and hangs listeners on the scene that write what they
 * hear into one list of strings. A test builds events with the small factory functions, hands a
 * batch to send() and then compares the list, or asks the runtime whether it is in the background.
 */
#include "desktop/FrameLoop.h"
#include "engine/Engine.h"
#include "tests/support/ScriptedHost.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using namespace engine;
using testing::ElementsAre;

/// Half the size of its window.
class SmallApplication final : public Application {
public:
    GlAttributes glAttributes() const override { return {}; }
    bool didFinishLaunching() override {
        director().setDesignSize({100, 100});
        director().replaceScene(make<Scene>());
        return true;
    }
    void didEnterBackground() override {}
    void willEnterForeground() override {}
};

class FrameLoopTest : public testing::Test {
protected:
    void SetUp() override {
        // Twice the design size on both axes, so a window point is halved and its y, counted from
        // the top, is turned round: 20,20 is heard as 10 across and 100 - 10 = 90 up.
        constexpr Size kWindowSize{200, 200};
        std::string error;
        Window* window = m_runtime.openWindow({"test", kWindowSize, true}, error);
        ASSERT_TRUE(window) << error;
        ASSERT_TRUE(m_runtime.launch(kWindowSize));
        m_runtime.step();
        // This poll runs before the listeners are attached, so events that opening the window has
        // queued cannot end up in m_heard.
        m_loop.emplace(m_runtime, *window).pollEvents();

        director().runningScene()->listen({.began =
                                               [this](const Touch& touch) {
                                                   note("down", touch);
                                                   return true;
                                               },
                                           .moved = [this](const Touch& touch) { note("move", touch); },
                                           .ended = [this](const Touch& touch) { note("up", touch); }});
        director().runningScene()->listenToKeys({.pressed = [this](Key) { m_heard.emplace_back("back"); }});
    }

    /// All in one frame.
    void send(std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events)
            SDL_PushEvent(&event);
        // One poll takes the whole batch, and drags within it are merged; a test that wants two
        // moves has to send twice.
        m_loop->pollEvents();
    }

    static SDL_Event press(Uint8 button, int x, int y) {
        SDL_Event event{.button{}};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    static SDL_Event dragTo(int x, int y) {
        SDL_Event event{.motion{}};
        event.type = SDL_MOUSEMOTION;
        event.motion.state = SDL_BUTTON_LMASK;
        event.motion.x = x;
        event.motion.y = y;
        return event;
    }
    // SDL gives finger positions as fractions of the window from its top left corner, so {0.25,
    // 0.5} is heard as 25,50 and {1, 1} as 100,0.
    static SDL_Event finger(SDL_EventType type, SDL_FingerID id, Vec2 fractions) {
        SDL_Event event{.tfinger{}};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = fractions.x;
        event.tfinger.y = fractions.y;
        return event;
    }
    static SDL_Event key(SDL_Keycode code, bool repeated) {
        SDL_Event event{.key{}};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        event.key.repeat = repeated;
        return event;
    }
    static SDL_Event windowEvent(SDL_WindowEventID what) {
        SDL_Event event{.window{}};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        return event;
    }

    std::vector<std::string> m_heard;
    // Declared before m_runtime, which is constructed with it and is destroyed before it.
    ScriptedHost m_host;
    Runtime m_runtime{std::make_unique<SmallApplication>(), m_host, SALON_ASSET_DIR};

private:
    void note(const std::string& what, const Touch& touch) {
        m_heard.push_back(what + ' ' + std::to_string(std::lround(touch.location.x)) + ',' +
                          std::to_string(std::lround(touch.location.y)));
    }

    // Empty until SetUp has a window to build it with. As the last member it is destroyed before
    // the runtime.
    std::optional<FrameLoop> m_loop;
};

TEST_F(FrameLoopTest, TheLeftButtonIsAFingerThatMovesOnceAFrameAndLiftsWhenFocusIsLost) {
    send({press(SDL_BUTTON_RIGHT, 0, 0), press(SDL_BUTTON_LEFT, 20, 20), dragTo(30, 30), dragTo(40, 40)});
    // The waiting move to 30,70 goes out before the lift at the same place. The drag to 80,80 then
    // finds no finger down and is not heard.
    send({dragTo(60, 60), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), dragTo(80, 80)});
    EXPECT_THAT(m_heard, ElementsAre("down 10,90", "move 20,80", "move 30,70", "up 30,70"));
}

TEST_F(FrameLoopTest, RealFingersAndTheMouseDoNotEndEachOthersTouches) {
    send({press(SDL_BUTTON_LEFT, 20, 20), finger(SDL_FINGERDOWN, 0, {0.25f, 0.5f}), finger(SDL_FINGERDOWN, 1, {1, 1}),
          finger(SDL_FINGERMOTION, 0, {0.5f, 0.5f}), finger(SDL_FINGERUP, 0, {0.5f, 0.5f})});
    EXPECT_THAT(m_heard, ElementsAre("down 10,90", "down 25,50", "down 100,0", "move 50,50", "up 50,50"));
}

TEST_F(FrameLoopTest, HoldingEscapeGoesBackOnceAndMinimisingIsTheBackground) {
    send({key(SDLK_SPACE, false), key(SDLK_ESCAPE, false), key(SDLK_ESCAPE, true)});
    EXPECT_THAT(m_heard, ElementsAre("back"));

    send({windowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_TRUE(m_runtime.inBackground());
    send({windowEvent(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_FALSE(m_runtime.inBackground());
}

} // namespace
