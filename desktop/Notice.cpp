/*
 * Lays out a text card, slides it in from above the window, holds it for a time that grows with
 * the text, and slides it out again. The timed sequence and a tap both end in `leave`, after which
 * the card removes itself.
 */
#include "desktop/Notice.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr float kWidth = 640;
constexpr float kPadding = 50;
constexpr float kFontSize = 32;
constexpr Rgb kInk = Rgb::fromHex(0x6B2D6B);
/// Leaves the counters at the top of most screens in sight.
constexpr float kGapAbove = 130;
constexpr float kSlideSeconds = 0.3f;
constexpr float kShortestStaySeconds = 2;
constexpr float kReadingSecondsPerByte = 0.07f;

} // namespace

Notice::Notice(const std::string& text) : NineSlice(textures().frame("host/notice.png")) {
    auto* label = add(make<TextLabel>(text, "", kFontSize));
    label->setAlignment(Align::Center);
    label->setBox({kWidth - 2 * kPadding, 0});
    label->setTint(kInk);
    // The height follows from the wrapped label, so the box must be set first: 80 of text makes a
    // card of 180.
    setSize({kWidth, label->height() + 2 * kPadding});
    label->setPosition(size().center() + Vec2(0, 4));

    // Its bottom edge starts on the window's top edge, just out of sight.
    setAnchor({0.5f, 0});
    setPosition(director().windowSize().at(0.5f, 1));
    run(act::sequence({act::moveBy(kSlideSeconds, {0, -height() - kGapAbove}, act::easeOut),
                       act::wait(kShortestStaySeconds + kReadingSecondsPerByte * static_cast<float>(text.size())),
                       act::call([this] { leave(); })}));
    listen({.began = [this](const Touch& touch) { return contains(touch.location); },
            .ended = [this](const Touch&) { leave(); }});
}

void Notice::leave() {
    // Drops the rest of the entrance and the wait, which would otherwise compete with the slide
    // out.
    stopActions();
    run(act::sequence(
        {act::moveTo(kSlideSeconds, director().windowSize().at(0.5f, 1), act::easeIn), act::removeSelf()}));
}
