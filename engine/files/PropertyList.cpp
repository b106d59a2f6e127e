/*
 * Turns the XML of a property list into a tree of nodes and answers lookups by name. `load` gets
 * the text through `files()`, so it is already decoded, and `parse` recurses from the top
 * dictionary. The getters rest on `find`, which searches one level only.
 */
#include "engine/files/PropertyList.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"

#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

std::string textOf(const tinyxml2::XMLElement& element) {
    return element.GetText() ? element.GetText() : "";
}

PropertyList parse(std::string key, const tinyxml2::XMLElement& element) {
    const std::string kind = element.Name();
    // A `<true/>` element has no text, so its name becomes the value that `flag` compares with.
    PropertyList list{std::move(key), kind == "true" ? kind : textOf(element), {}};
    // Each key is paired with the element right after it, and a last key without one is dropped.
    // An array has no keys, so it gets no entries.
    for (const auto* name = element.FirstChildElement("key"); name; name = name->NextSiblingElement("key"))
        if (const auto* value = name->NextSiblingElement())
            list.entries.push_back(parse(textOf(*name), *value));
    return list;
}

} // namespace

std::optional<PropertyList> PropertyList::load(const std::string& file) {
    const auto text = files().readText(file);
    if (!text)
        return std::nullopt;

    tinyxml2::XMLDocument document;
    if (document.Parse(text->data(), text->size()) == tinyxml2::XML_SUCCESS) {
        const auto top = tinyxml2::XMLConstHandle(document).FirstChildElement("plist").FirstChildElement("dict");
        if (top.ToElement())
            return parse({}, *top.ToElement());
    }
    logError(file + " is not a property list");
    return std::nullopt;
}

const PropertyList* PropertyList::find(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &PropertyList::key);
    return found == entries.end() ? nullptr : &*found;
}

std::string PropertyList::text(std::string_view name) const {
    const PropertyList* entry = find(name);
    return entry ? entry->value : "";
}

float PropertyList::number(std::string_view name, float fallback) const {
    const std::string digits = text(name);
    // `from_chars` leaves the fallback in place when it finds no number: "abc" gives the fallback,
    // "12px" gives 12.
    float number = fallback;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return std::isfinite(number) ? number : fallback;
}

} // namespace engine
