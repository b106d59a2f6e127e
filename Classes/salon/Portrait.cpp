#include "Classes/salon/Portrait.h"

#include "Classes/mycode/Tools.h"

CRole* addPortrait(Node& frame, Vec2 position, float scale) {
    CRole* portrait = frame.add(CRole::create(), 2);
    portrait->setSize({windowSize().width, kDesignSize.height});
    portrait->setAnchor({0.5f, 0.5f});
    portrait->setPosition(position);
    portrait->setScale(scale);
    portrait->stopRoleAni();
    portrait->resetEyes(true);
    portrait->getZangTouFa()->setVisible(false);
    portrait->setCurState(CRole::EMouthState::Calm);
    return portrait;
}
