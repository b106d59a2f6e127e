/*
 * Answers a press with a grey tint and, if asked, another scale; the base class decides when each
 * look is due.
 */
#include "Classes/guiTwo/MySprite.h"

#include "Classes/mycode/Tools.h"

namespace {

constexpr Rgb kPressedGrey{166, 166, 166};

} // namespace

MySprite* MySprite::create(const std::string& name, Click click) {
    const std::optional<Frame> frame = frameOfMarkedName(name);
    return frame ? make<MySprite>(*frame, std::move(click)) : nullptr;
}

MySprite::MySprite(Frame frame, Click click) : SpriteButton(std::move(frame), std::move(click)) {}

void MySprite::setEnableChangeScale(bool on, float pressedScale) {
    m_enableChangeScale = on;
    m_pressedScale = pressedScale;
}

void MySprite::showPressed() {
    if (getEndableChangeColor())
        setTint(kPressedGrey);
    if (m_enableChangeScale)
        changeScale(m_pressedScale);
}

void MySprite::showAtRest() {
    // Both are undone whatever the flags say, so a flag switched off in mid-press leaves no grey
    // or rescaled button behind.
    setTint(kWhite);
    changeScale(lastSetScale());
}
