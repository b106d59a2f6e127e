/*
 * Builds frame animations, particle systems and a full-screen flash. The animation builders turn a
 * prefix and numbers into picture names, and those with a key share the engine's frame cache, so a
 * repeated key returns the stored animation and ignores the new arguments. Particles and flashes
 * are handed to a parent or the running scene and remove themselves when they end.
 */
#include "Classes/mycode/Effects.h"

#include "Classes/mycode/Tools.h"

#include <algorithm>

namespace {

// One above the flash, so that particles placed on the scene itself stay in front of it.
constexpr int kParticleZ = 10000;
constexpr int kFlashZ = 9999;
constexpr int kOpaque = 255;
constexpr int kSheetFrameLimit = 1000;

std::string frameName(const std::string& prefix, int number) {
    return format("%s%d.png", prefix.c_str(), number);
}

// Calls build only on a miss, so anything else it does, such as loading a sheet, is skipped for a
// known key.
template <class Build>
Animation cachedAnimation(const std::string& key, const Build& build) {
    if (const Animation* cached = frames().animation(key))
        return *cached;
    Animation animation = build();
    frames().addAnimation(key, animation);
    return animation;
}

/// Only its scene holds it, so its callback cannot outlive that scene.
class Flash final : public ColorLayer {
public:
    Flash(int step, Callback done) : ColorLayer(withAlpha(kWhite, kOpaque)), m_step(step), m_done(std::move(done)) {
        timers().everyFrame("flash", [this] { fade(); });
    }

private:
    void fade() {
        setOpacity(opacity() - m_step);
        // Ends once less than two steps of opacity are left, so it is never driven below zero.
        // With step 50 it runs 205, 155, 105, 55 and ends in the fourth frame.
        if (opacity() >= 2 * m_step)
            return;
        remove();
        m_done();
    }

    int m_step;
    Callback m_done;
};

} // namespace

Action vkt_CreateAni(const std::string& prefix, int start, int count, float delay, bool restore) {
    return act::animate(cachedAnimation(prefix + toStr(start), [&] {
        Animation animation{{}, delay, restore};
        for (int i = 1; i <= count; ++i)
            animation.frames.push_back(vkt_GetSpriteFrame(frameName(prefix, start + i)));
        return animation;
    }));
}

Action vkt_CreateAni(const std::string& prefix, int count, float delay, bool restore) {
    return vkt_CreateAni(prefix, 0, count, delay, restore);
}

Action vkt_CreateAni(const std::vector<std::string>& frameNames, float delay) {
    Animation animation{{}, delay, false};
    for (const std::string& name : frameNames)
        animation.frames.push_back(vkt_GetSpriteFrame(name));
    return act::animate(std::move(animation));
}

Action vkt_CreateAniFromPlist(const std::string& plist, const std::string& texture, const std::string& name, int from,
                              int to, float delay) {
    return act::animate(cachedAnimation(name, [&] {
        // Must come before the loop, which looks only among the loaded frames and would otherwise
        // stop at the first number.
        frames().loadSheet(plist, texture);
        Animation animation{{}, delay, false};
        for (int number = from; number < to; ++number) {
            Frame frame = frames().find(frameName(name, number));
            if (!frame)
                break;
            animation.frames.push_back(std::move(frame));
        }
        return animation;
    }));
}

Action vkt_CreateAniFromPlist(const std::string& plist, const std::string& texture, const std::string& name,
                              float delay) {
    // The first gap normally ends the run; the limit only caps it at number 999.
    return vkt_CreateAniFromPlist(plist, texture, name, 1, kSheetFrameLimit, delay);
}

Animation createAnimation(const std::string& prefix, int count, int start, float delay, const std::string& key,
                          bool restore) {
    // A key shorter than two characters is never answered from the cache, so each such call builds
    // its animation afresh.
    if (const Animation* cached = frames().animation(key); cached && key.size() >= 2)
        return *cached;
    Animation animation{{}, delay, restore};
    // A gap does not end this run: from start 3 with count 4 and no frame 5, the frames 3, 4 and 6
    // remain.
    for (int i = 0; i < count; ++i)
        if (Frame frame = frames().find(frameName(prefix, start + i)))
            animation.frames.push_back(std::move(frame));
    frames().addAnimation(key, animation);
    return animation;
}

Particles* add_particle(const std::string& plist, Node* parent, Vec2 position, float scale) {
    // Without a parent the file is not even loaded, so no system is left that nobody owns.
    Particles* particles = parent ? Particles::load(plist) : nullptr;
    if (!particles)
        return nullptr;
    particles->setPosition(position);
    particles->setScale(scale);
    particles->setRemovesWhenDone(true);
    return parent->add(particles, kParticleZ);
}

void addTapSparkle(const Touch& touch) {
    add_particle("dianji.plist", director().runningScene(), touch.location, uiScaleY());
}

void vkt_DoFlash(int step, Callback done) {
    static Weak<Flash> latest;
    // At most one flash is up at a time, and removing the older one also stops its fading before
    // it can call back.
    if (latest)
        latest->remove();
    // Without a running scene no flash is made and `done` never runs. The clamp matters because a
    // step of 0 would never fade and one above 255 would take the opacity below zero.
    if (Scene* scene = director().runningScene())
        latest = scene->add(make<Flash>(std::clamp(step, 1, kOpaque), std::move(done)), kFlashZ);
}
