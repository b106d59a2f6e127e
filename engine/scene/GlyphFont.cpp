/*
 * Builds bitmap fonts, either from a text `.fnt` description or from a strip of equal cells.
 * `load` goes through the file line by line, and the helpers pick `key=value` fields out of a line
 * by name, so their order does not matter. Both ways end in one page picture and a map from
 * character to rect, offset and advance.
 */
#include "engine/scene/Label.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"

#include <charconv>
#include <sstream>

namespace engine {
namespace {

/// What follows ` key=` on the line, to its end.
std::string_view after(std::string_view line, const std::string& key) {
    // The space and the `=` keep `x` from matching `xoffset`. In `char id=65 x=12` the match is at
    // 10, and 10 + 1 + 2 = 13 is where `12` starts.
    const std::size_t at = line.find(' ' + key + '=');
    return at == std::string_view::npos ? std::string_view() : line.substr(at + key.size() + 2);
}

int number(std::string_view line, const std::string& key) {
    const std::string_view digits = after(line, key);
    int value = 0;
    // Reading stops where the digits end; a missing key leaves the 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

std::string quoted(std::string_view line, const std::string& key) {
    const std::string_view rest = after(line, key);
    return rest.starts_with('"') ? std::string(rest.substr(1, rest.find('"', 1) - 1)) : "";
}

} // namespace

GlyphFont GlyphFont::load(const std::string& fntFile) {
    const auto text = files().readText(fntFile);
    if (!text)
        return {};

    GlyphFont font;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("common ")) {
            font.lineHeight = static_cast<float>(number(line, "lineHeight"));
        } else if (line.starts_with("page ")) {
            font.page = textures().frame(fileBeside(fntFile, quoted(line, "file")));
        } else if (line.starts_with("char ")) {
            // A `chars count=` line does not get here, because the prefix ends in a space.
            font.glyphs[number(line, "id")] = {
                {number(line, "x"), number(line, "y"), number(line, "width"), number(line, "height")},
                {number(line, "xoffset"), number(line, "yoffset")},
                static_cast<float>(number(line, "xadvance"))};
        }
    }
    if (font.page && !font.glyphs.empty())
        return font;
    logError(fntFile + " is not a bitmap font");
    return {};
}

GlyphFont GlyphFont::fromStrip(Frame strip, int cellWidth, int cellHeight, char first) {
    GlyphFont font{std::move(strip), static_cast<float>(cellHeight), {}};
    const Rect& area = font.page.rect;
    // A remainder is left out: 105 pixels in cells of 10 make 10 cells. A cell width of 0 makes
    // none.
    const int cells = cellWidth > 0 ? static_cast<int>(area.width) / cellWidth : 0;
    for (int i = 0; i < cells; ++i)
        font.glyphs[first + i] = {
            {area.origin() + Vec2(i * cellWidth, 0), {cellWidth, cellHeight}}, {0, 0}, static_cast<float>(cellWidth)};
    return font;
}

} // namespace engine
