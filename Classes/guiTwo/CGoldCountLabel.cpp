/*
 * Lays a number over a background, with an optional icon, and reads it from the store under the
 * bound key. The constructor builds the parts and calls upgold() for the first value; after that,
 * code that changes the stored number has to post a notification named like the key.
 */
#include "Classes/guiTwo/CGoldCountLabel.h"

#include "Classes/mycode/DigitLabel.h"
#include "Classes/mycode/Tools.h"

CGoldCountLabel* CGoldCountLabel::create(const std::string& iconImage, const std::string& backgroundImage,
                                         const std::string& charMapImage, int itemWidth, int itemHeight, char startChar,
                                         std::string key, float scale) {
    return make<CGoldCountLabel>(iconImage, backgroundImage, cellFont(charMapImage, itemWidth, itemHeight, startChar),
                                 std::move(key), scale);
}

CGoldCountLabel::CGoldCountLabel(const std::string& iconImage, const std::string& backgroundImage, GlyphFont font,
                                 std::string key, float scale)
    : m_boundKey(std::move(key)), m_numberLabel(make<GlyphLabel>("", std::move(font))) {
    // Without a key nothing is observed, and the number changes only when upgold() is called.
    if (!m_boundKey.empty())
        observe(m_boundKey, [this] { upgold(); });

    Sprite* background = add(vkt_CreateSprite(backgroundImage));
    Node::setSize(background->size());
    const int iconHalf = iconImage.empty() ? 0 : static_cast<int>(add(vkt_CreateSprite(iconImage))->width()) / 2;

    // With a width of 200, an icon 41 wide and a scale of 1.5, the half icon is cut to 20 and the
    // number stands at 135.
    m_numberLabel->setPosition((width() - static_cast<float>(iconHalf)) * 0.5f * scale, height() * 0.5f);
    m_numberLabel->setAlignment(Align::Center);
    background->add(m_numberLabel);
    upgold();
}

void CGoldCountLabel::upgold() {
    m_numberLabel->setText(toStr(store().getInt(m_boundKey)));
}
