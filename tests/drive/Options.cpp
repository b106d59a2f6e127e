/*
 * Turns the command line into Options by taking each option with the word after it, and the one
 * other word as the script, and rejects the rest with the usage.
 */
#include "tests/drive/Options.h"

#include "tests/drive/Script.h"

#include <stdexcept>

namespace {

[[noreturn]] void reject(const std::string& problem) {
    throw std::invalid_argument(
        problem + "\nusage: salon-drive [--size WxH] [--lang en_US|zh_CN|zh_TW] [--seed N] [--data-dir DIR] SCRIPT|-");
}

// The value is tried as a size and as a number before the option is looked at. A failed try falls
// through to the rejection, as with `--seed -1`.
void apply(Options& options, const std::string& option, const std::string& value) {
    const auto size = engine::parseScreenSize(value);
    const auto number = parseNumber<unsigned>(value);
    if (option == "--size" && size)
        options.size = *size;
    else if (option == "--seed" && number)
        options.seed = *number;
    else if (option == "--lang")
        options.language = value;
    else if (option == "--data-dir")
        options.dataDirectory = std::filesystem::absolute(value);
    else
        reject("cannot use " + option + ' ' + value);
}

} // namespace

Options parseOptions(std::span<char* const> arguments) {
    Options options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string argument = arguments[index];
        // An option in last place has no value and is rejected, while a lone `-` passes as the
        // script.
        if (argument.starts_with("--") && index + 1 < arguments.size())
            apply(options, argument, arguments[++index]);
        else if (!argument.starts_with("--") && options.script.empty())
            options.script = argument;
        else
            reject("cannot use " + argument);
    }
    if (options.script.empty())
        reject("no script given");
    return options;
}
