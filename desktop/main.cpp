/*
 * Reads the command line, sets the game up and runs it until it quits. `play` goes through assets,
 * host, runtime, store, window and launch in turn, and the first that fails ends it with a
 * sentence for the player. `main` shows that sentence and turns the outcome into an exit code.
 */
#include "Classes/app/AppDelegate.h"
#include "desktop/Desktop.h"
#include "desktop/DesktopHost.h"
#include "desktop/FrameLoop.h"
#include "engine/audio/Audio.h"
#include "engine/host/Heap.h"
#include "engine/host/ScreenSize.h"

#include <iostream>
#include <span>

namespace {

// Differs from EXIT_FAILURE, so a caller can tell a bad command line from a game that could not
// run.
constexpr int kUsageError = 2;
constexpr const char* kTitle = "Hair Salon";
constexpr const char* kHelp = R"(Usage: hair-salon [--size WxH]
Wash, cut, curl, dye and dress up. The mouse is a finger, and Esc is the back key.

  --size WxH  the screen that the game is laid out for, in pixels (default 720x1280)
  --help      show this text
  --version   show the version
)";

int rejectUsage(const std::string& problem) {
    std::cerr << "hair-salon: " << problem << "\nTry 'hair-salon --help'.\n";
    return kUsageError;
}

/// Returns why the game could not run, or nothing after it has.
std::optional<std::string> play(engine::Size screenSize) {
    const auto assets = desktop::findAssets();
    if (!assets)
        return "the game's pictures and sounds were not found: build them with ./run.sh, or install the game again";

    // Declared before the runtime that is given it, and so destroyed after it.
    DesktopHost host({.locale = desktop::locale(),
                      .albumDirectory = desktop::picturesDirectory() / kTitle,
                      .ratingUrl = SALON_RATING_URL,
                      .feedbackAddress = SALON_FEEDBACK_ADDRESS,
                      .openUri = desktop::openUri});
    engine::Runtime runtime(std::make_unique<AppDelegate>(), host, *assets);
    // Comes before the window, so a second copy gives up without opening one.
    if (!runtime.openStore(desktop::dataDirectory()))
        return "the game is already running (another copy is using " + desktop::dataDirectory().string() + ")";

    std::string error;
    engine::Window* window = runtime.openWindow({kTitle, screenSize}, error);
    if (!window)
        return "cannot open a window with OpenGL ES 2: " + error;
    window->setIcon(*assets / "host/icon.PNG");
    engine::audio().openDevice();
    if (!runtime.launch(screenSize))
        return "the game did not start";
    // Blocks until the director is quitting.
    FrameLoop(runtime, *window).run();
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    engine::prepareHeap();
    engine::Size screenSize = engine::kDefaultScreenSize;
    const std::span arguments(argv, argc);
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const std::string option = arguments[index];
        // Acts as soon as it is reached: "--size 800x600 --help" shows the help, but an unknown
        // option before it is rejected first.
        if (option == "--help" || option == "--version") {
            std::cout << (option == "--help" ? kHelp : "hair-salon " SALON_VERSION "\n");
            return EXIT_SUCCESS;
        }
        if (option != "--size")
            return rejectUsage("unknown option '" + option + "'");
        // Steps on to the value, which the loop then passes over. When --size comes last there is
        // none, and that is rejected like a malformed one.
        const auto size = ++index < arguments.size() ? engine::parseScreenSize(arguments[index]) : std::nullopt;
        if (!size)
            return rejectUsage("--size needs a width and a height from 120 to 4096, such as 720x1280");
        screenSize = *size;
    }

    const auto failure = play(screenSize);
    if (failure)
        desktop::reportFatal(*failure);
    return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}
