// The native methods of hairsalon.Engine, through which a Java host runs the game: see docs/host-contract.md.

#include "engine/Engine.h"
#include "engine/host/Runtime.h"
#include "engine/host/StepPacer.h"
#include "jni/JavaHost.h"
#include "jni/JavaStrings.h"
#include "jni/StartEntry.h"

using namespace engine;

namespace {

enum class TouchPhase { Down, Move, Up };

/// The game between the creation of its surface and the surface's end.
struct Game {
    Game(JavaVM* machine, Locale locale, const std::string& assetDirectory)
        : host(machine, std::move(locale)), runtime(takeApplication(), host, assetDirectory) {}

    JavaHost host;
    Runtime runtime;
    StepPacer pacer;
    /// The time spent before the first frame, or paused, is not caught up on.
    bool pacing = false;
};

// Should the host never end it, it ends with its thread, while the engine's statics and the GL context still exist.
thread_local std::optional<Game> game;

/// Returns why the game cannot run, or nothing.
std::optional<std::string> launch(Runtime& runtime, Size size, const std::string& dataDirectory) {
    if (!runtime.openStore(dataDirectory))
        return "another copy of the game is using " + dataDirectory;
    if (std::string error; !Window::hasCurrentContext() && !runtime.openWindow({"Hair Salon", size, true}, error))
        return "no OpenGL ES 2: " + error;
    audio().openDevice();
    if (!runtime.launch(size))
        return "the game did not start";
    return std::nullopt;
}

} // namespace

extern "C" {

JNIEXPORT jboolean Java_hairsalon_Engine_surfaceCreated(JNIEnv* env, jclass, jint width, jint height,
                                                        jstring assetDirectory, jstring dataDirectory, jstring locale) {
    JavaVM* machine = nullptr;
    env->GetJavaVM(&machine);
    game.emplace(machine, Locale::parse(fromJavaString(env, locale)), fromJavaString(env, assetDirectory));
    if (const auto failure = launch(game->runtime, {width, height}, fromJavaString(env, dataDirectory))) {
        logError(*failure);
        game.reset();
    }
    return game.has_value();
}

JNIEXPORT void Java_hairsalon_Engine_surfaceChanged(JNIEnv*, jclass, jint width, jint height) {
    director().setSurfaceSize({width, height});
}

JNIEXPORT void Java_hairsalon_Engine_surfaceDestroyed(JNIEnv*, jclass) {
    game.reset();
}

JNIEXPORT jboolean Java_hairsalon_Engine_frame(JNIEnv*, jclass, jlong nanoseconds) {
    if (!game)
        return JNI_FALSE;
    if (game->runtime.inBackground())
        return JNI_TRUE;
    const StepPacer::Clock::time_point now{std::chrono::nanoseconds(nanoseconds)};
    if (!std::exchange(game->pacing, true))
        game->pacer.restart(now);
    for (int steps = game->pacer.takeSteps(now); steps > 0; --steps)
        game->runtime.step();
    director().draw();
    return !director().quitting();
}

JNIEXPORT void Java_hairsalon_Engine_touch(JNIEnv*, jclass, jint phase, jint finger, jfloat x, jfloat y) {
    if (!game)
        return;
    const Vec2 location = director().surfaceToDesign({x, y});
    switch (static_cast<TouchPhase>(phase)) {
    case TouchPhase::Down:
        return input().touchDown(finger, location);
    case TouchPhase::Move:
        return input().touchMove(finger, location);
    case TouchPhase::Up:
        return input().touchUp(finger, location);
    }
}

JNIEXPORT void Java_hairsalon_Engine_key(JNIEnv*, jclass, jint key, jboolean pressed) {
    if (pressed)
        input().keyDown(static_cast<Key>(key));
    else
        input().keyUp(static_cast<Key>(key));
}

JNIEXPORT void Java_hairsalon_Engine_pause(JNIEnv*, jclass) {
    if (!game)
        return;
    game->runtime.enterBackground();
    game->pacing = false;
}

JNIEXPORT void Java_hairsalon_Engine_resume(JNIEnv*, jclass) {
    if (game)
        game->runtime.enterForeground();
}

} // extern "C"
