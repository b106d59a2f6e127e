/*
 * Draws text into images with SDL_ttf, choosing a font that has the characters needed. renderText
 * asks choose for a font, which tries the asset and then the system's fonts through open; that
 * opens each file once and keeps it in openFonts. The store and the library come to life with the
 * first text and last until closeFonts, after which another text would start them anew.
 */
#include "engine/render/Fonts.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Surface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <bit>
#include <map>

namespace engine {
namespace {

// The second has the Chinese characters that the first lacks.
constexpr std::array kSystemFonts{"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                                  "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};

using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

struct OpenFonts {
    OpenFonts() { TTF_Init(); }
    OpenFonts(const OpenFonts&) = delete;
    OpenFonts& operator=(const OpenFonts&) = delete;
    ~OpenFonts() {
        // Fonts have to be closed while the library still runs. Left to the member's own
        // destruction, they would go only after TTF_Quit.
        byPath.clear();
        TTF_Quit();
    }

    /// Null for a font that could not be opened.
    std::map<std::string, FontPtr> byPath;
};

std::optional<OpenFonts> openFonts;

TTF_Font* open(const std::string& path, int pixelSize) {
    auto& fonts = (openFonts ? *openFonts : openFonts.emplace()).byPath;
    auto found = fonts.find(path);
    if (found == fonts.end()) {
        // A failure is stored as null too, so a bad font is tried and logged once, not for every
        // text.
        found = fonts.emplace(path, FontPtr(TTF_OpenFont(path.c_str(), pixelSize), TTF_CloseFont)).first;
        if (!found->second)
            logError("cannot open the font " + path + ": " + SDL_GetError());
    }
    TTF_Font* font = found->second.get();
    // One font object serves all sizes of a path, so the size is set on every call, and a pointer
    // from an earlier call changes size with it.
    return font && TTF_SetFontSize(font, pixelSize) == 0 ? font : nullptr;
}

/// The first font that has every character, or else the last that opens.
TTF_Font* choose(const std::string& text, const std::string& name, int pixelSize) {
    std::vector<std::string> paths(kSystemFonts.begin(), kSystemFonts.end());
    if (const auto asset = files().resolve(name))
        paths.insert(paths.begin(), asset->string());

    const std::u32string characters = decodeUtf8(text);
    TTF_Font* chosen = nullptr;
    for (const std::string& path : paths) {
        TTF_Font* font = open(path, pixelSize);
        if (!font)
            continue;
        // Remembered even if characters are missing, so that some text appears when no font has
        // them all.
        chosen = font;
        // Control characters such as a line break have no glyph and must not rule a font out.
        if (std::ranges::all_of(characters, [font](char32_t c) { return c < ' ' || TTF_GlyphIsProvided32(font, c); }))
            break;
    }
    return chosen;
}

} // namespace

Image renderText(const std::string& text, const std::string& font, int pixelSize, int wrapWidth, float alignment) {
    TTF_Font* chosen = text.empty() ? nullptr : choose(text, font, std::max(pixelSize, 1));
    if (!chosen)
        return {};
    // The alignment stays with the shared font, so it is set for each text. Only exactly 0 and 1
    // mean left and right; everything between is centred.
    TTF_SetFontWrappedAlign(chosen, alignment == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                    : alignment == 1 ? TTF_WRAPPED_ALIGN_RIGHT
                                                     : TTF_WRAPPED_ALIGN_CENTER);
    return toImage(own(TTF_RenderUTF8_Blended_Wrapped(chosen, text.c_str(), {255, 255, 255, 255}, wrapWidth)))
        .value_or(Image());
}

void closeFonts() {
    openFonts.reset();
}

std::u32string decodeUtf8(const std::string& text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the sequence's length: none for ASCII, 2 to 4 for a lead byte,
        // and 1 for a stray continuation byte, which is passed on as it is.
        const int length = std::countl_one(lead);
        // Keeps the bits after the length marker. For the bytes E4 B8 AD the length is 3 and the
        // mask 0x0F, leaving 4; the loop then makes 0x138 and at last 0x4E2D.
        char32_t character = length > 1 ? lead & (0xFFU >> (length + 1)) : lead;
        // Stops at the end of the text or at a byte that does not continue the sequence; that byte
        // then starts the next character.
        for (int i = 1; i < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++i)
            character = character << 6 | (text[at++] & 0x3F);
        characters += character;
    }
    return characters;
}

} // namespace engine
