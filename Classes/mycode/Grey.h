#pragma once

#include "Classes/mycode/Prelude.h"

/// Draws a sprite, or the face of a button, in grey.
void graySp(Node* node);
void removeGray(Node* node);

/// Replaces the sprite's picture by a grey copy.
void graySp2(Sprite* sprite);

/// Draws the bare picture in grey: neither tint nor opacity shows.
engine::MaterialPtr createUntintedGreyMaterial();

/// Gives the sprite a material, or the standard one for null, and logs a GL error that making it left behind.
void installMaterial(Sprite& sprite, engine::MaterialPtr material);
