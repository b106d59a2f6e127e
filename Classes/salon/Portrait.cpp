/*
 * Stops the animation of a framed customer, resets her eyes and mouth and hides getZangTouFa(), so
 * that she stays a still picture.
 */
#include "Classes/salon/Portrait.h"

#include "Classes/mycode/Tools.h"

CRole* addPortrait(Node& frame, Vec2 position, float scale) {
    CRole* portrait = addFramedCustomer(frame, position, scale, 2);
    portrait->stopRoleAni();
    portrait->resetEyes(true);
    portrait->getZangTouFa()->setVisible(false);
    portrait->setCurState(CRole::EMouthState::Calm);
    return portrait;
}
