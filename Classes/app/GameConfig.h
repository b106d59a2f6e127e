#pragma once

#include "Classes/mycode/Prelude.h"
#include "Classes/mycode/Singleton.h"

/// Adapts the design to the screen: one side keeps its length and the other grows, so that no bars show.
class GameConfig final : public CSingleton<GameConfig> {
public:
    GameConfig();

    /// Read once, when the instance is made.
    static void setDesignDeviceSize(Size size) { m_designDeviceSize = size; }
    static Size getDesignDeviceSize() { return m_designDeviceSize; }

    /// Hands the design resolution to the engine.
    static void adpativeScreen();

    Size getDesignResolutionSize() const { return m_designResolutionSize; }
    void setDesignResolutionSize(Size size) { m_designResolutionSize = size; }

    /// The factor by which the grown side has grown.
    float getBgScale() const { return m_bgScale; }
    void setBgScale(float scale) { m_bgScale = scale; }
    float getDesignWScale() const { return m_designWScale; }
    void setDesignWScale(float scale) { m_designWScale = scale; }
    float getDesignHScale() const { return m_designHScale; }
    void setDesignHScale(float scale) { m_designHScale = scale; }
    float getDesignScale() const { return m_designHScale != m_bgScale ? m_designHScale : m_designWScale; }

private:
    static inline Size m_designDeviceSize{320, 480};

    void initData();

    Size m_designResolutionSize;
    float m_bgScale = 1;
    float m_designWScale = 1;
    float m_designHScale = 1;
};
