#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of an XML property list: a dictionary, or a text, number or truth value.
class PropertyList final {
public:
    /// The top dictionary. A missing or damaged file is logged and gives nothing.
    static std::optional<PropertyList> load(const std::string& file);

    /// Null when there is no such entry.
    const PropertyList* find(std::string_view name) const;
    std::string text(std::string_view name) const;
    /// Always finite.
    float number(std::string_view name, float fallback = 0) const;
    bool flag(std::string_view name) const { return text(name) == "true"; }

    std::string key;
    std::string value;
    std::vector<PropertyList> entries;
};

} // namespace engine
