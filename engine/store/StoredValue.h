#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// Booleans are the integers 0 and 1.
using StoredValue = std::variant<std::int64_t, double, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

} // namespace engine
