/*
 * Builds the little theatre and reports how the show ended. The constructor sets up the scene, the
 * countdown and the close button, and starts a timer for the full length. That timer, the button
 * and the back key all lead to `end`, which takes the layer away and hands the result to the
 * callback.
 */
#include "desktop/Interlude.h"

#include "desktop/KittenShow.h"
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr Rgba kBackdropColor = withAlpha(Rgb::fromHex(0xE4D4FF), 255);
constexpr float kCornerInset = 78;
/// How much of each curtain stays in sight.
constexpr float kOpenCurtainWidth = 62;
constexpr float kCurtainSeconds = 0.55f;
constexpr int kDigitWidth = 40;
constexpr int kDigitHeight = 52;

} // namespace

Interlude::Interlude(std::function<void(bool)> onEnd) : ColorLayer(kBackdropColor), m_onEnd(std::move(onEnd)) {
    listen({.began = [](const Touch&) { return true; }});
    listenToKeys({.released = [this](Key key) {
        if (key == Key::Back)
            end(false);
    }});
    addTheatre();
    addCountdown();
    addCloseButton();
    timers().after("end", kSeconds, [this] { end(true); });
}

void Interlude::addTheatre() {
    Sprite* backdrop = addHostPicture(*this, "stage.jpg", size().center());
    // Stretched, never shrunk: the edge of the floor has to stay behind the pouf.
    backdrop->setScaleXY({std::max(1.0f, width() / backdrop->width()), std::max(1.0f, height() / backdrop->height())});
    add(make<KittenShow>())->setPosition(size().center());

    // Side 0 is the left edge and 1 the right. Each curtain is anchored at its outer edge, so
    // shrinking it draws it towards its own wall. In a 720 wide window, a picture 400 wide goes
    // from a scale of 0.9, half the window, to 0.155, which leaves 62.
    for (const float side : {0.0f, 1.0f}) {
        Sprite* curtain = addHostPicture(*this, "curtain.png", size().at(side, 0.5f));
        const Vec2 closed(width() / 2 / curtain->width(), height() / curtain->height());
        curtain->setAnchor({side, 0.5f});
        curtain->setMirroredX(side > 0);
        curtain->setScaleXY(closed);
        curtain->run(act::scaleTo(kCurtainSeconds, {kOpenCurtainWidth / curtain->width(), closed.y}, act::easeInOut));
    }

    Sprite* valance = addHostPicture(*this, "valance.png", size().at(0.5f, 1));
    valance->setAnchor({0.5f, 1});
    valance->setScaleXY({std::max(1.0f, width() / valance->width()), 1});
}

void Interlude::addCountdown() {
    Sprite* clock = addHostPicture(*this, "clock.png", {kCornerInset, height() - kCornerInset});
    auto* ring = clock->add(make<ProgressTimer>(textures().frame("host/clock_ring.png")));
    ring->setPosition(clock->size().center());
    ring->run(act::progressFromTo(kSeconds, 0, 100));

    auto* number = clock->add(make<GlyphLabel>(
        "", GlyphFont::fromStrip(textures().frame("host/digits.png"), kDigitWidth, kDigitHeight, '0')));
    number->setPosition(clock->size().center());
    // Rounds up, so a second is shown until it has fully passed: 5 at the start, 3 at half time,
    // and 0 only at the very end.
    const auto showSecondsLeft = [number](Node&, float progress) {
        number->setText(std::to_string(static_cast<int>(std::ceil(kSeconds * (1 - progress)))));
    };
    // The label is made empty, and this fills it before the tween's first step.
    showSecondsLeft(*number, 0);
    number->run(act::tween(kSeconds, showSecondsLeft));
}

void Interlude::addCloseButton() {
    Sprite* button = addHostPicture(*this, "close.png", {width() - kCornerInset, height() - kCornerInset});
    // The touch must both begin and end on the button, so sliding off it cancels the press.
    button->listen({.began = [button](const Touch& touch) { return button->contains(touch.location); },
                    .ended =
                        [this, button](const Touch& touch) {
                            if (button->contains(touch.location))
                                end(false);
                        }});
}

void Interlude::end(bool watched) {
    // The callback is taken out of the member before it runs, so a second way of ending finds
    // nothing to call.
    remove();
    if (const auto onEnd = std::exchange(m_onEnd, nullptr))
        onEnd(watched);
}
