#include "Classes/app/GameConfig.h"

GameConfig::GameConfig() {
    initData();
}

void GameConfig::adpativeScreen() {
    director().setDesignSize(getInstance().getDesignResolutionSize());
}

void GameConfig::initData() {
    const Size design = m_designDeviceSize;
    const Size screen = director().screenSize();
    const float scaleX = screen.width / design.width;
    const float scaleY = screen.height / design.height;

    const float height = screen.height / scaleX;
    setDesignHScale(height / design.height);
    if (scaleX > scaleY) {
        const float width = screen.width / scaleY;
        setDesignWScale(width / design.width);
        setBgScale(m_designWScale);
        setDesignResolutionSize({width, design.height});
    } else {
        setBgScale(m_designHScale);
        setDesignResolutionSize({design.width, height});
    }
}
