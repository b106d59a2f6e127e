#pragma once

#include "engine/host/ScreenSize.h"

#include <filesystem>
#include <span>
#include <string>

struct Options {
    engine::Size size = engine::kDefaultScreenSize;
    std::string language = "en_US";
    unsigned seed = 1;
    /// Empty for a fresh store.
    std::filesystem::path dataDirectory;
    std::string script;
};

/// Throws `std::invalid_argument`, with the usage, for a command line that makes no sense.
Options parseOptions(std::span<char* const> arguments);
