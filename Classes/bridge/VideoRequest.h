#pragma once

#include <functional>

namespace engine {
class Node;
}

/// What a screen does after a rewarded video. Either callback may be empty.
struct VideoFollowUp {
    /// Seconds between the outcome and the callback.
    float delay = 0.5f;
    std::function<void()> onRewarded;
    /// Also for a video that could not be loaded.
    std::function<void()> onCancelled;
};

/// Hides the banner and shows a rewarded video. The follow-up runs as a timer of `owner`, so it never outlives it
/// and may capture it freely. `blocker`, the caller's touch-swallowing layer, is removed just before; it may be null.
void requestVideo(engine::Node& owner, engine::Node* blocker, VideoFollowUp followUp);
