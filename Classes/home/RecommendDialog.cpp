/*
 * Shows one advertised game as a picture button that pops up over a mask. Entering the stage
 * builds the nodes and claims touches, and the number in m_index picks both the picture and the
 * store page. The return button shrinks the picture, then reports to the dismiss callback and
 * takes the dialog away.
 */
#include "Classes/home/RecommendDialog.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/guiTwo/TouchBlocker.h"
#include "Classes/guiTwo/vktUIButton.h"
#include "Classes/mycode/Tools.h"

namespace {

constexpr float kTinyScale = 0.01f;

const char* storeIdOf(int index) {
    switch (index) {
    case 1:
        return "com.quellport.silverfernpalace";
    case 2:
        return "com.quellport.BrightPebble";
    // Game 3 comes through here, as does an index outside 1 to 3.
    default:
        return "com.quellport.LanternMill";
    }
}

} // namespace

void RecommendDialog::onEnterStage() {
    initView();
    listen({.began = [](const Touch&) { return true; }});
}

void RecommendDialog::onLeaveStage() {
    removeListeners();
    // Stopping the actions also drops a closing animation still under way, and the dismissal at
    // its end with it.
    if (m_container)
        m_container->stopActions();
}

void RecommendDialog::initView() {
    // The dialog enters the stage anew whenever a scene on top of its own is popped.
    removeChildren();
    add(make<ColorLayer>(kMaskColor));
    m_container = add(vktUIButton::create(format("AD_bg_0%d.jpg", m_index).c_str()));
    m_container->setPosition(windowCenter());
    m_container->setEndTouchCallback([this] { onDownLoad(); });
    m_container->setZoomOnTouchDown(false);
    // Starts almost invisible, overshoots to full size in 0.2 seconds and settles at 0.95.
    m_container->setScale(kTinyScale);
    m_container->run(act::sequence({act::scaleTo(0.2f, 1), act::scaleTo(0.1f, 0.95f)}));

    vktUIButton* back = m_container->add(vktUIButton::create("AD_return.png"));
    back->setPosition(perVec2(0.49f, 0.49f, m_container));
    // The button shrinks and grows with its parent, so at rest it shows at 1.5 * 0.95 = 1.425.
    back->setScale(1.5f);
    back->setEndTouchCallback([this] { onBack(); });
}

void RecommendDialog::onDownLoad() const {
    CPlatformDelegate::getInstance().doOpenStoreUrl(storeIdOf(m_index));
}

void RecommendDialog::onBack() {
    // The callback runs before remove(), so it is handed a dialog that has not yet been taken off
    // its parent.
    m_container->run(act::sequence({act::scaleTo(0.2f, kTinyScale), act::call([this] {
                                        m_dismissCallback(this);
                                        remove();
                                    })}));
}
