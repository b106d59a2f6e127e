#pragma once

// Dressing a customer who has been turned into the model. The dress-up scene and its photo draw her alike.
#include "Classes/photo/WornOutfit.h"

class CRole;

/// The hairstyle that the player made in the salon. The presets are numbered from 1.
inline constexpr int kSalonHairstyle = 0;

/// Gives the model the hair and the accessory that last left the salon.
void restoreSalonLook(CRole& model);

/// A preset hides the salon look without losing it.
void showHairstyle(CRole& model, int hairstyle);

/// 0 leaves her the body she has.
void showBody(CRole& model, int body);

/// Replaces what she wears of that kind; `kNoPiece` takes it off. The old picture leaves the cache.
void showPiece(CRole& model, PieceKind kind, int code);
