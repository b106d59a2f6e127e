#pragma once

#include "Classes/mycode/Prelude.h"

#include <string>
#include <string_view>

/// What lies under a popup is dimmed with this.
inline constexpr Rgba kMaskColor{0, 0, 0, 170};
inline constexpr Rgba kNoMaskColor{0, 0, 0, 0};

// The names under which the screens keep their blockers.
inline constexpr const char* kProspectsLayerName = "backLayerForProspects"; ///< under an offer or a buy popup
inline constexpr const char* kZpLayerName = "ZpLayer";                      ///< while a reward is on its way
inline constexpr const char* kSpLayerName = "spLayer";                      ///< sp (shipin): while a video runs

/// A colour layer over the whole window that swallows every touch its children do not take.
class TouchBlocker : public ColorLayer {
public:
    explicit TouchBlocker(std::string name, Rgba color = kNoMaskColor);
};

TouchBlocker* addTouchBlocker(Node* parent, std::string name, int z, Rgba color = kNoMaskColor);

/// Harmless when `parent` is null or has no such blocker.
void removeTouchBlocker(Node* parent, std::string_view name);
