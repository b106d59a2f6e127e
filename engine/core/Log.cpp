/*
 * Writes messages to stderr, each on a line after its level.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

void write(const char* level, std::string_view message) {
    // The length is passed along because a `string_view` need not end in a null character.
    std::fprintf(stderr, "%s: %.*s\n", level, static_cast<int>(message.size()), message.data());
}

} // namespace

void logInfo(std::string_view message) {
    // Read once, at the first call.
    static const bool verbose = std::getenv("SALON_VERBOSE") != nullptr;
    if (verbose)
        write("info", message);
}

void logError(std::string_view message) {
    write("error", message);
}

} // namespace engine
