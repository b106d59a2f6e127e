#pragma once

#include "Classes/mycode/Prelude.h"

// The pointing hand that shows a new player what to do next.

/// shouzhi: "finger". The hint of the current step is a child of the scene with this name.
inline constexpr const char* kFingerName = "shouzhi";

enum class Hand { Plain, Mirrored };

/// A finger that is still lifted out of sight: one of the motions below brings it down.
Sprite* addFinger(Node* parent, Vec2 position, int z, Hand hand = Hand::Plain);

/// Lifts the finger, and then taps for ever. It stays away for `rest` seconds and a half between two taps.
void startTapping(Node& finger, Hand hand = Hand::Plain, float rest = 0.25f);

/// Adds the scene's finger in place of any other. For ever it comes down on `tool` and follows `path`.
void showDragHint(Node& scene, const Node& tool, const Action& path, int z = 20);

/// The path up to the head of a customer with this body, and scrubbing there.
Action scrubbingPath(const Node& body);
