#pragma once

#include "art/core/Canvas.h"

#include <string>

namespace art {

struct Exhibit {
    std::string name;
    Canvas picture;
};

/// Pages that show the pictures with their names and sizes, on a chequer that reveals their alpha.
std::vector<Canvas> contactSheets(const std::vector<Exhibit>& exhibits);

} // namespace art
