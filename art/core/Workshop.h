#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace art {

/// What one run of the program is to make.
struct Order {
    std::filesystem::path assetFolder;   ///< Empty for no assets.
    std::filesystem::path contactFolder; ///< Empty for no contact sheets.
    std::set<std::string> families;      ///< Empty for all.
    std::vector<std::string> nameParts;  ///< Only assets whose name holds one of these; empty for all.
    bool scramble = false;
};

/// Works on all cores. Throws if an asset cannot be made.
void fulfil(const Order& order);

} // namespace art
