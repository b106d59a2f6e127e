#pragma once

#include <string_view>

namespace engine {

/// Written only when the environment variable SALON_VERBOSE is set.
void logInfo(std::string_view message);
void logError(std::string_view message);

} // namespace engine
