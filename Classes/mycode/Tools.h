#pragma once

// The vocabulary in which the screens build their nodes. Including it brings the other everyday helpers along.
#include "Classes/mycode/Effects.h"
#include "Classes/mycode/Prelude.h"
#include "Classes/mycode/Random.h"
#include "Classes/mycode/Sound.h"
#include "Classes/mycode/Text.h"
#include "Classes/mycode/vktUiGlobalData.h"

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

// Pictures. An image name is tried as a frame of a loaded sheet first, then as a file.

/// Empty when there is no such picture.
Frame vkt_GetSpriteFrame(const std::string& name);
Frame vkt_EmptySpriteFrame();

/// Named after its picture. Never null: without the picture it is an empty sprite that has no name.
Sprite* vkt_CreateSprite(const std::string& name);

/// `vkt_CreateSprite`, placed and added.
Sprite* addSprite(Node* parent, const std::string& name, Vec2 position, int z = 0);

/// Keeps the picture's size unless both sides of `size` are positive. Null without the picture.
NineSlice* vkt_CreateScale9Sprite(const std::string& name, Size size = {});

/// The picture beside its mirror image, or above it.
Sprite* vkt_CreateFlipSprite(const std::string& name, bool horizontal);

/// For names in which a leading "#" marks a sheet's frame and any other is a file.
/// Nothing for a name shorter than two characters; an empty frame for a missing picture.
std::optional<Frame> frameOfMarkedName(const std::string& name);

/// A sprite of a marked name: empty when the name is too short, null when the picture is missing.
Sprite* createSp(const std::string& name);

/// In the font, size and colour of the UI settings.
TextLabel* vkt_CreateLabel(const std::string& text);

/// Drops a picture from the caches. Sprites that show it keep it.
void vkt_RemoveTexture(const std::string& name, bool alsoFrame = true);
/// Frees the picture's GPU memory at once, whoever shows it.
void removeTextureAndDelGLMemoryForKey(const std::string& name);

void vkt_SetFirstSearchPath(const std::string& path);

// Layout. A null node stands for the window.

Size windowSize();
Vec2 windowCenter();
/// How high a carried tool or bottle may reach: below the top bar.
float carryCeiling();

/// The point at these fractions of a size.
Vec2 perVec2(float fx, float fy, const Node* node = nullptr);
Vec2 perVec2(float fx, float fy, Size size);
Vec2 perVec2Center(const Node* node);

void vkt_ToNodeCenter(Node* node, const Node* reference);
void vkt_ToNodeWidthCenter(Node* node, const Node* reference);
void vkt_ToNodeHeightCenter(Node* node, const Node* reference);
/// Stretches the node over the window.
void vkt_ToWinSize(Node* node);

/// Adds `child` at the centre of `parent` and returns it.
template <class T>
T* addCentered(Node* parent, T* child, int z = 0) {
    vkt_ToNodeCenter(child, parent);
    return parent->add(child, z);
}

/// Ignores the ancestors' scale and rotation.
Vec2 getLocationInWindow(const Node* node);
bool isContainsRect(const Rect& outer, const Rect& inner);
/// The slope of the line through both points, from -90 to 90 degrees.
float vkt_GetPointAngle(Vec2 a, Vec2 b);

// Walks through a subtree

enum class OperateFlag { Pause, Resume, Hide, Show };

/// Pauses or resumes the timers and actions of a subtree that is on stage.
void operateAllSchedulerAndActions(Node* node, OperateFlag flag);
/// Hides or shows every node of a subtree that is on stage.
void operateVisible(Node* node, OperateFlag flag);

bool isVisibleInScene(const Node* node);
/// Depth first, `root` included.
Node* seekNodeByName(Node* root, std::string_view name);

// The device

/// Simplified or traditional.
bool isChinese();
std::tm vkt_GetTimeInfo();
