/*
 * Reads a property list into an immutable recipe that particle systems can share. The list and its
 * texture come first, and without either there is no recipe. The remaining keys are then read,
 * with limits and fallbacks applied here so that the code that emits and draws need not check them
 * again.
 */
#include "engine/scene/ParticleRecipe.h"

#include "engine/core/Log.h"
#include "engine/files/PropertyList.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

constexpr float kMostParticles = 2000;

std::vector<Rgb> parseColors(const std::string& text) {
    std::vector<Rgb> colors;
    std::istringstream words(text);
    // Reads hexadecimal words up to the first that does not parse: "ff0000 00ff00" gives two
    // colours.
    for (std::uint32_t hex = 0; words >> std::hex >> hex;)
        colors.push_back(Rgb::fromHex(hex));
    // The list must not be empty, as Particles::emit takes a remainder by its size.
    return colors.empty() ? std::vector{kWhite} : colors;
}

} // namespace

std::shared_ptr<const ParticleRecipe> ParticleRecipe::load(const std::string& plist) {
    const auto list = PropertyList::load(plist);
    if (!list)
        return nullptr;
    TexturePtr texture = list->find("texture") ? textures().load(list->text("texture")) : nullptr;
    if (!texture) {
        logError(plist + " has no particle picture");
        return nullptr;
    }

    // Reads a pair of keys, such as "life" and "lifeSpread".
    const auto range = [&](const std::string& key) { return Range{list->number(key), list->number(key + "Spread")}; };
    // The particle limit is clamped before the cast, because a float of -1 or less has no defined
    // value as an unsigned integer: 5000 becomes 2000, and -3 becomes 0.
    return std::make_shared<const ParticleRecipe>(ParticleRecipe{
        .file = plist,
        .texture = std::move(texture),
        .duration = list->number("duration"),
        .rate = list->number("rate"),
        .burst = list->number("burst"),
        .maxParticles =
            static_cast<std::size_t>(std::clamp(list->number("maxParticles", kMostParticles), 0.0f, kMostParticles)),
        .life = range("life"),
        .angle = range("angle"),
        .speed = range("speed"),
        .startSize = range("startSize"),
        .endSize = range("endSize"),
        .rotation = range("rotation"),
        .spin = range("spin"),
        .emitterSpread = {list->number("spreadX"), list->number("spreadY")},
        .gravity = {list->number("gravityX"), list->number("gravityY")},
        .drag = list->number("drag"),
        .colors = parseColors(list->text("colors")),
        .startAlpha = list->number("startAlpha", 1),
        .endAlpha = list->number("endAlpha"),
        .fadeIn = list->number("fadeIn"),
        .additive = list->flag("additive"),
    });
}

} // namespace engine
