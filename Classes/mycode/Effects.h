#pragma once

#include "Classes/mycode/Prelude.h"

#include <string>
#include <vector>

// Frame animations. With `restore` the sprite gets its earlier frame back at the end.

/// The pictures prefix + number + ".png" for the numbers `start` + 1 to `start` + `count`.
/// Cached by prefix and start: later calls get the first one's frames and timing.
Action vkt_CreateAni(const std::string& prefix, int start, int count, float delay, bool restore);
Action vkt_CreateAni(const std::string& prefix, int count, float delay, bool restore);
/// Not cached; the last frame stays.
Action vkt_CreateAni(const std::vector<std::string>& frameNames, float delay);

/// The sheet's frames name + number + ".png" from `from` to before `to`, or to the first gap. Cached by name.
Action vkt_CreateAniFromPlist(const std::string& plist, const std::string& texture, const std::string& name, int from,
                              int to, float delay);
Action vkt_CreateAniFromPlist(const std::string& plist, const std::string& texture, const std::string& name,
                              float delay);

/// The loaded frames among the `count` that are numbered from `start`. Cached under `key`.
Animation createAnimation(const std::string& prefix, int count, int start, float delay, const std::string& key,
                          bool restore);

/// A particle system above the parent's other children, which removes itself when it has finished.
/// Null without a parent or without the file.
Particles* add_particle(const std::string& plist, Node* parent, Vec2 position, float scale = 1);

/// The sparkle under the player's finger, on the running scene.
void addTapSparkle(const Touch& touch);

/// A white flash over the running scene that loses `step` of its opacity in each frame and then runs `done`.
/// `done` is dropped when a newer flash takes over or the scene ends.
void vkt_DoFlash(int step, Callback done);
