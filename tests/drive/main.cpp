// salon-drive plays the game from a script: see docs/scripts.md.
// Each life of the game is a child process, so a restart forgets all that a real one does.

#include "tests/drive/Commands.h"
#include "tests/drive/Options.h"
#include "tests/support/TemporaryDirectory.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>

namespace {

// For a run that could not get started, such as one with an unreadable script. A script that fails
// gives EXIT_FAILURE.
constexpr int kUsageError = 2;

std::vector<Line> loadScript(const std::string& name) {
    if (name == "-")
        return readScript(std::cin);
    std::ifstream file(name);
    if (!file)
        throw std::invalid_argument("cannot read " + name);
    return readScript(file);
}

// The mapping is shared because plain memory would be copied at the fork and a child's changes
// lost. What a Carryover holds must lie within it, as heap memory of one child does not exist in
// the next.
Carryover& shareWithChildren() {
    void* memory = mmap(nullptr, sizeof(Carryover), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    return *std::construct_at(static_cast<Carryover*>(memory));
}

void reportLine(const Options& options, const std::vector<Line>& script, const Carryover& carryover,
                std::string_view problem) {
    // `nextLine` is already past the line that runs; at 0 none has begun.
    if (carryover.nextLine > 0) {
        const Line& line = script[carryover.nextLine - 1];
        std::cerr << options.script << ':' << line.number << ": " << line.text << "\n  ";
    }
    std::cerr << problem << '\n';
}

/// Runs lines until the script ends or asks for a restart.
void live(const Options& options, const std::vector<Line>& script, Carryover& carryover) {
    // Gives each life its own random numbers: seed 1 becomes 1000004 after one restart and 2000007
    // after two.
    const unsigned seed = options.seed + carryover.restarts * 1000003U;
    Player player(options.dataDirectory, seed);
    player.setScreenSize(carryover.screenSize);
    player.scriptedHost().setLocale(carryover.language.get());
    player.scriptedHost().setVideoOutcome(carryover.videoOutcome);
    // The first life leaves the launch to the script. Later ones set the clock to where the last
    // life ended, before the game starts and can read it.
    if (carryover.restarts > 0) {
        engine::fixClock(carryover.clock);
        player.launch();
    }

    Drive drive{player, carryover, seed};
    // Counted up in shared memory before the command runs, so that the parent can name the line
    // after a crash.
    while (carryover.nextLine < script.size() && !carryover.restartWanted)
        runCommand(drive, Words(script[carryover.nextLine++].words));

    carryover.clock = engine::wallTime();
    carryover.videoOutcome = player.scriptedHost().videoOutcome();
    carryover.assetMissing = carryover.assetMissing || !engine::files().missing().empty();
}

bool liveInChild(const Options& options, const std::vector<Line>& script, Carryover& carryover) {
    const pid_t child = fork();
    if (child == 0) {
        // Whoever kills the driver means the game.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        try {
            live(options, script, carryover);
        } catch (const std::exception& error) {
            reportLine(options, script, carryover, error.what());
            std::exit(EXIT_FAILURE);
        }
        // A return would let the child go on with the parent's loop. Exiting also destroys no
        // locals, which leaves the temporary directory in run() to the parent.
        std::exit(EXIT_SUCCESS);
    }
    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFSIGNALED(status))
        reportLine(options, script, carryover, std::string("the game crashed: ") + strsignal(WTERMSIG(status)));
    // A failed fork leaves the status at 0, so the process number has to be checked too.
    return child > 0 && status == 0;
}

bool run(Options options) {
    // Read before the first fork, as standard input could not be read again for a later life.
    const std::vector<Line> script = loadScript(options.script);
    std::optional<TemporaryDirectory> freshStore;
    if (options.dataDirectory.empty())
        options.dataDirectory = freshStore.emplace().path();

    Carryover& carryover = shareWithChildren();
    carryover.screenSize = options.size;
    carryover.language.set(options.language);
    while (liveInChild(options, script, carryover)) {
        // Read and cleared in one go, or the next life would end before its first line.
        if (!std::exchange(carryover.restartWanted, false)) {
            if (carryover.assetMissing)
                std::cerr << options.script << ": every line held, but assets were missing\n";
            return !carryover.assetMissing;
        }
        ++carryover.restarts;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // Flushes after each output, so that a fork copies no waiting text that would then appear
    // twice, and a crash loses none.
    std::cout << std::unitbuf;
    try {
        return run(parseOptions({argv + 1, argv + argc})) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "salon-drive: " << error.what() << '\n';
        return kUsageError;
    }
}
