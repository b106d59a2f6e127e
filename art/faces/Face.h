#pragma once

#include "art/core/Canvas.h"

// The customer is drawn about her parting, the top of her hair. Her skull starts at y = 52, her eyes are at
// (±66, 298), her ears at (±150, 312), her chin is at y = 438 and her shoulders are at (±180, 545).
namespace art {

constexpr int kCustomerCount = 6;

/// What makes one customer's face her own.
struct Features {
    Color skin;
    Color iris;
    Color lips;
    Color brows;
    Color eyeShadow;
    Color earrings;
    double eyeHeight = 1;
    double eyeTilt = 0; ///< Degrees by which the outer corners are raised.
    double cheeks = 0;  ///< Pixels added to the jaw's width.
    double mouthWidth = 1;
    double lipFullness = 1;
    double noseWidth = 1;
    double browWeight = 1;
    bool freckles = false;
    bool dimples = false;
};

/// Customers count from 1.
const Features& featuresOf(int customer);

/// The colours of her skin in shadow, and of its outlines.
Color shadeOf(const Features& face);
Color lineOf(const Features& face);

enum class Mouth { Laughing, Smiling, Pouting };

/// The bare head, with the whites of the eyes.
void drawHead(Canvas& c, const Features& face);
/// The skin's colours alone, over everything that is not clipped away.
void paintSkin(Canvas& c, const Features& face);
void drawEyeWhites(Canvas& c, const Features& face);
void drawPupils(Canvas& c, const Features& face);
/// `openness` runs from 0 to 1. The lids hide whatever of the pupils strays outside the eyes.
void drawEyelids(Canvas& c, const Features& face, double openness = 1, bool worried = false);
void drawBrows(Canvas& c, const Features& face, bool worried = false);
void drawMouth(Canvas& c, const Features& face, Mouth mouth);
/// All of the above.
void drawFace(Canvas& c, const Features& face, Mouth mouth = Mouth::Smiling, double openness = 1);

/// Her neck and clothes, down to y = 1000.
void drawBody(Canvas& c, int customer);

} // namespace art
