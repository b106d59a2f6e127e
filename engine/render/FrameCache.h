#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

struct Animation {
    std::vector<Frame> frames;
    float secondsPerFrame = 0;
    /// Puts back the frame that the sprite showed before.
    bool restore = false;
};

/// The frames of the loaded sprite sheets, and named animations.
class FrameCache final {
public:
    /// Adds the sheet's frames. Without `textureFile` the sheet names its own picture.
    bool loadSheet(const std::string& plist, const std::string& textureFile = {});
    void removeSheet(const std::string& plist);

    /// Empty when no loaded sheet has it; that is no error.
    Frame find(const std::string& name) const;
    void add(Frame frame);
    void remove(const std::string& name);

    const Animation* animation(const std::string& name) const;
    void addAnimation(const std::string& name, Animation animation);

    void clear();

private:
    std::map<std::string, Frame> m_frames;
    std::map<std::string, std::vector<std::string>> m_sheets;
    std::map<std::string, Animation> m_animations;
};

FrameCache& frames();

} // namespace engine
