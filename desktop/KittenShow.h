#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Sprite.h"

/// The interlude's cartoon: a scruffy kitten is lathered, blown dry and given a bow.
/// Its origin is the middle of the stage, and it starts when it enters.
class KittenShow final : public engine::Node {
public:
    KittenShow();

private:
    void lather();
    void blowDry();
    void fluffUp();
    void reveal();

    void onLeaveStage() override;
    /// In place of the one before.
    void playSound(const std::string& name, bool loop);
    void showHead(const std::string& picture);
    void releaseBubble();
    void throwConfetti();

    engine::Node* m_kitten;
    engine::Sprite* m_head;
    engine::Node* m_foam;
    engine::EffectId m_sound = 0;
    int m_bubbles = 0;
};

/// Adds one of the pictures in host/.
engine::Sprite* addHostPicture(engine::Node& parent, const std::string& name, engine::Vec2 position, int z = 0);
