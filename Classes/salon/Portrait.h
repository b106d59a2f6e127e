#pragma once

#include "Classes/customer/CRole.h"

/// Adds a calm, washed customer who only stands for a look, with her middle at `position`. Her hair is still
/// transparent.
CRole* addPortrait(Node& frame, Vec2 position, float scale);
