#pragma once

#include "engine/core/Geometry.h"
#include "engine/host/Application.h"

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title;
    /// The device's screen in pixels. A real window keeps this shape, made smaller where it would not fit.
    Size size;
    /// Needs no display.
    bool offScreen = false;
};

/// A window with a current OpenGL ES 2 context.
class Window final {
public:
    /// Null, with the reason in `error`, when there is no display or no GL.
    static std::unique_ptr<Window> open(const WindowSettings& settings, const GlAttributes& attributes,
                                        std::string& error);
    /// Whether the calling thread has a GL context, from whatever source.
    static bool hasCurrentContext();

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void setIcon(const std::filesystem::path& picture);
    /// In the units of pointer events; on a HiDPI screen the surface has more pixels than that.
    Size size() const;
    Size surfaceSize() const;
    /// Shows what has been drawn.
    void present();

private:
    bool create(const WindowSettings& settings, const GlAttributes& attributes);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

} // namespace engine
