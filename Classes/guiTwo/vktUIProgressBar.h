#pragma once

#include "Classes/mycode/Prelude.h"

#include <string>

/// A fill bar over an optional background, both centred on the node's origin. Values are percentages.
class vktUIProgressBar final : public Node {
public:
    enum class Direction { Rightwards, Leftwards, Downwards, Upwards };

    /// A null name leaves that picture out.
    static vktUIProgressBar* create(const char* progressImage, const char* backgroundImage = nullptr);
    /// Radial until `setProgressType` says otherwise.
    vktUIProgressBar(const char* progressImage, const char* backgroundImage);

    void setProgress(const char* image);
    void setProgressBg(const char* image);
    ProgressTimer* getProgress() const { return m_progressTimer; }

    void setProgressType(ProgressTimer::Kind kind);
    void setDirection(Direction direction);
    void setProgressColor(Rgb color);
    /// Anchors the two pictures; the node's own anchor stays.
    void setAnchorPoint(Vec2 anchor);
    void setAnchor(Vec2 anchor) override { setAnchorPoint(anchor); }

    float getPercentage() const;
    void setPercentage(float percentage);

    // Each stops whatever the bar was doing.
    void animFromValToVal(float duration, float from, float to, Callback done = {});
    void animToVal(float duration, float to, Callback done = {});
    void stopAllActions();

private:
    ProgressTimer* replaceTimer(ProgressTimer* old, const char* image, int z);

    ProgressTimer* m_backgroundTimer = nullptr;
    ProgressTimer* m_progressTimer = nullptr;
    ProgressTimer::Kind m_kind = ProgressTimer::Kind::Radial;
    Direction m_direction = Direction::Rightwards;
};

/// A bare progress timer that fills from left to right, at 0.
ProgressTimer* createFillBar(const std::string& image);
