#include "Classes/popups/BoostBadge.h"

#include "Classes/mycode/Tools.h"

namespace {

struct BadgeLook {
    const char* name;
    const char* picture;
    const char* labelName;
    const char* font;
};

constexpr BadgeLook kCoinBadge{"coinProp", "gamescene/mf_pic_15.png", "coinNumLabel", "number/propFont.fnt"};
constexpr BadgeLook kExperienceBadge{"expProp", "gamescene/mf_pic_16.png", "expNumLabel", "number/exp.fnt"};

Sprite* addBadge(Node& parent, const BadgeLook& look) {
    Sprite* badge = parent.add(vkt_CreateSprite(look.picture));
    badge->setName(look.name);
    auto* label = badge->add(make<GlyphLabel>("", GlyphFont::load(look.font)));
    label->setName(look.labelName);
    label->setPosition(perVec2(0.53f, 0.3f, badge));
    label->setScale(1.2f * uiScaleX());
    return badge;
}

} // namespace

std::string boostText(int steps) {
    return format("+%d%%", kBoostPercentPerStep * steps);
}

Sprite* showBoostBadge(Node& parent, Boost boost, int steps) {
    const BadgeLook& look = boost == Boost::Coins ? kCoinBadge : kExperienceBadge;
    auto* badge = parent.child<Sprite>(look.name);
    if (!badge)
        badge = addBadge(parent, look);
    badge->child<Label>(look.labelName)->setText(boostText(steps));
    badge->setVisible(steps > 0);
    return badge;
}
