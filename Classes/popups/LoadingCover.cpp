/*
 * Covers a node with a large picture that carries a smaller one, and fits the large one to tall
 * screens.
 */
#include "Classes/popups/LoadingCover.h"

#include "Classes/bridge/CPlatformDelegate.h"
#include "Classes/guiTwo/MySpritel.h"
#include "Classes/mycode/Tools.h"

void addLoadingCover(Node& parent, int z) {
    MySpritel* cover = addQuietButton(&parent, "l_bg_1.jpg", windowCenter(), {}, z);
    cover->setStarTouch(false);
    cover->setName(kLoadingCoverName);
    fillTallScreen(*cover);
    // The inverse scale cancels the cover's: at 1.25 the child gets 0.8 and keeps its own size.
    addSprite(cover, "l_pic_1.png", perVec2Center(cover) - Vec2(0, 90))->setScale(1 / cover->scale());
}

void fillTallScreen(Node& picture) {
    // The height test keeps a picture without a size from causing a division by zero.
    if (CPlatformDelegate::getInstance().isDeviceIPhoneX() && picture.height() > 0)
        picture.setScale(windowSize().height / picture.height());
}
