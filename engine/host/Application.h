#pragma once

namespace engine {

/// Bits per pixel that the GL surface is asked to have.
struct GlAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 8;
    int samples = 0;
};

/// The game as the engine sees it. The `Runtime` owns the frame loop: it does not step between the
/// background and foreground calls, and it destroys the scenes before it destroys the application.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the surface is made.
    virtual GlAttributes glAttributes() const = 0;
    /// The files are ready and the surface is about to be made: time to start what needs no GL. Not every host calls
    /// it.
    virtual void willOpenWindow() {}
    /// The surface, the store and the files are ready: run the first scene.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

} // namespace engine
