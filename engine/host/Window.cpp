/*
 * Opens the game's one SDL window with an OpenGL ES 2 context and takes both down again.
 * Window::open builds the object and lets create do the work: hints first, then the video
 * subsystem, the GL attributes, the window and last the context, each step resting on the one
 * before. A failure at any step leaves its reason in SDL's error text, which open hands to the
 * caller, while the destructor clears away whatever had been made.
 */
#include "engine/host/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Leaves room for the title bar.
constexpr float kShareOfScreen = 0.9f;
constexpr int kSmallestSide = 120;

// Has to run before SDL_CreateWindow, because the window's pixel format is chosen from these
// attributes.
void request(const GlAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.samples);
}

Size fittedToDisplay(Size size) {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0)
        return size;
    const Size usable(room.w, room.h);
    if (size.width <= usable.width && size.height <= usable.height * kShareOfScreen)
        return size;
    // One scale for both sides keeps the shape. A size of 720x1280 on 1920x1000 usable pixels gets
    // 0.9 * min(2.67, 0.78) = 0.703 and becomes 506x900.
    const float scale = kShareOfScreen * std::min(usable.width / size.width, usable.height / size.height);
    return {std::round(size.width * scale), std::round(size.height * scale)};
}

/// SDL falls back on drivers that show nothing, where a player would wait for a window for ever.
bool fellBackOnBlindDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // With the hint set, by create or through the environment, such a driver was asked for and is
    // no fallback.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace

std::unique_ptr<Window> Window::open(const WindowSettings& settings, const GlAttributes& attributes,
                                     std::string& error) {
    auto window = std::make_unique<Window>();
    if (window->create(settings, attributes))
        return window;
    // Copied before `window` is destroyed at the return, since its destructor shuts SDL down.
    error = SDL_GetError();
    return nullptr;
}

bool Window::hasCurrentContext() {
    return glGetString(GL_VERSION) != nullptr;
}

bool Window::create(const WindowSettings& settings, const GlAttributes& attributes) {
    if (settings.offScreen) {
        // The override priority makes this win even over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise SDL would report a finger a second time, as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    if (fellBackOnBlindDriver()) {
        SDL_SetError("there is no display (start the game from a graphical desktop)");
        return false;
    }

    request(attributes);
    // Off screen there is no desktop to fit into, so the size is taken exactly as given.
    const Size size = settings.offScreen ? settings.size : fittedToDisplay(settings.size);
    m_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(size.width), static_cast<int>(size.height),
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window)
        return false;
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context)
        return false;
    SDL_SetWindowMinimumSize(m_window, kSmallestSide, kSmallestSide);
    // Makes present wait for the display's refresh where the driver supports it.
    SDL_GL_SetSwapInterval(1);
    // Nothing is typed in the game, so no input method should pop up.
    SDL_StopTextInput();
    return true;
}

// Also runs on a window that create left half made, hence the null checks. The context goes before
// the window it was made for, and SDL_Quit ends every SDL subsystem, not just video.
Window::~Window() {
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_Quit();
}

void Window::setIcon(const std::filesystem::path& picture) {
    if (SDL_Surface* icon = IMG_Load(picture.c_str())) {
        SDL_SetWindowIcon(m_window, icon);
        SDL_FreeSurface(icon);
    }
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    return {width, height};
}

Size Window::surfaceSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return {width, height};
}

void Window::present() {
    SDL_GL_SwapWindow(m_window);
}

} // namespace engine
