/*
 * Keeps frames and animations by name. loadSheet() reads a property list, gets its texture, files
 * each entry through add() and notes the names under the sheet, so that removeSheet() can take
 * them out again. Frames from sheets and frames added singly share one map, where a later one
 * replaces an earlier one of the same name.
 */
#include "engine/render/FrameCache.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace engine {

FrameCache& frames() {
    static FrameCache instance;
    return instance;
}

bool FrameCache::loadSheet(const std::string& plist, const std::string& textureFile) {
    const auto isLoaded = [this](const std::string& name) { return m_frames.contains(name); };
    // A sheet that has since lost a frame to remove() is read again.
    if (m_sheets.contains(plist) && std::ranges::all_of(m_sheets[plist], isLoaded))
        return true;

    const auto sheet = PropertyList::load(plist);
    if (!sheet)
        return false;
    const PropertyList* entries = sheet->find("frames");
    if (!entries) {
        logError(plist + " is not a sprite sheet");
        return false;
    }
    const TexturePtr texture =
        textures().load(textureFile.empty() ? fileBeside(plist, sheet->text("texture")) : textureFile);
    if (!texture)
        return false;

    std::vector<std::string> names;
    for (const PropertyList& entry : entries->entries) {
        const Rect rect(entry.number("x"), entry.number("y"), entry.number("width"), entry.number("height"));
        // Cuts the frame to the texture: at x 90, a width of 20 in a texture 100 wide becomes 10.
        add({texture, intersection(rect, {{0, 0}, texture->size()}), entry.key});
        names.push_back(entry.key);
    }
    // Noted last, so a sheet that fails above leaves both maps as they were.
    m_sheets[plist] = std::move(names);
    return true;
}

void FrameCache::removeSheet(const std::string& plist) {
    // Out of the map, the list of names still lives for the loop; an unknown sheet does nothing.
    if (const auto sheet = m_sheets.extract(plist))
        for (const std::string& name : sheet.mapped())
            remove(name);
}

Frame FrameCache::find(const std::string& name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? Frame{} : found->second;
}

void FrameCache::add(Frame frame) {
    Frame& slot = m_frames[frame.name];
    slot = std::move(frame);
}

void FrameCache::remove(const std::string& name) {
    m_frames.erase(name);
}

// The pointer survives the adding of other animations, but not clear().
const Animation* FrameCache::animation(const std::string& name) const {
    const auto found = m_animations.find(name);
    return found == m_animations.end() ? nullptr : &found->second;
}

void FrameCache::addAnimation(const std::string& name, Animation animation) {
    m_animations[name] = std::move(animation);
}

void FrameCache::clear() {
    *this = {};
}

} // namespace engine
