/*
 * Runs a program as a child process until the preloaded library stops it at its first buffer swap,
 * then notes the time and peak memory and kills it.
 */
#include "bench/FirstFrame.h"

#include "bench/Measure.h"
#include "tests/support/TemporaryDirectory.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <stdexcept>

namespace {

// Taken by value, because the argument list needs a writable char pointer.
FirstFrame start(std::string program) {
    const TemporaryDirectory data;
    std::array<std::string, 3> settings{"LD_PRELOAD=" SALON_STOP_LIBRARY, "SDL_VIDEODRIVER=offscreen",
                                        "XDG_DATA_HOME=" + data.path().string()};
    std::vector<char*> environment{settings[0].data(), settings[1].data(), settings[2].data()};
    for (char** inherited = environ; *inherited; ++inherited) {
        const std::string_view entry = *inherited;
        // The equals sign stays in the name, so an inherited LD is not taken for the start of
        // LD_PRELOAD. Variables set above are left out here, or the child would get them twice.
        const std::string_view name = entry.substr(0, entry.find('=') + 1);
        if (std::ranges::none_of(settings, [name](const std::string& setting) { return setting.starts_with(name); }))
            environment.push_back(*inherited);
    }
    environment.push_back(nullptr);
    const std::array<char*, 2> arguments{program.data(), nullptr};

    const Clock::time_point began = Clock::now();
    pid_t child = 0;
    int status = 0;
    // WUNTRACED lets the wait return when the child stops. A child that exits instead also ends
    // the wait, and fails the last test.
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environment.data()) != 0 ||
        waitpid(child, &status, WUNTRACED) != child || !WIFSTOPPED(status))
        throw std::runtime_error(program + " drew no frame");
    // The initialisers run from left to right, so reading the memory does not count towards the
    // time. The child is stopped but still exists, so its status can be read.
    const FirstFrame reached{millisecondsSince(began), memoryOf(std::to_string(child)).peakMb};
    kill(child, SIGKILL);
    // Reaps the killed child, so that no zombie is left and its data folder is removed after its
    // end.
    waitpid(child, &status, 0);
    return reached;
}

} // namespace

FirstFrame startGame() {
    return start(SALON_GAME_PROGRAM);
}

FirstFrame startBareWindow() {
    return start(SALON_BARE_PROGRAM);
}
