#pragma once

#include "Classes/mycode/Prelude.h"

#include <string>

/// Dyeing grey pictures: mid grey becomes the dye, lighter pixels its shine and darker ones its shadow.
/// White stands for "no dye" and for "no gradient".
namespace dye {

enum class Direction {
    Upwards,   ///< from the lowest row that shows anything to the highest
    Rightwards ///< from the first column to the last
};

enum class Edges {
    Shaded, ///< the more transparent a pixel, the darker its dye, as hair wants it
    Flat
};

struct Tint {
    Rgb color = kWhite;
    Rgb gradient = kWhite;
    Direction direction = Direction::Upwards;
    Edges edges = Edges::Shaded;
};

/// The tint of bottles and swatches: flat, with any gradient running from left to right.
constexpr Tint flatTint(Rgb color, Rgb gradient = kWhite) {
    return {color, gradient, Direction::Rightwards, Edges::Flat};
}

/// Alpha is never changed, nor is a fully transparent pixel.
void tintImage(Image& image, const Tint& tint);

/// Tints the caller's image and shows it on the sprite. Nothing happens without an image or a sprite.
void showTinted(Image* image, Sprite* sprite, const Tint& tint);
/// The same from a picture file. A file that cannot be read leaves the sprite as it is.
void showTinted(const std::string& file, Sprite* sprite, const Tint& tint);
/// createTintedSprite(file, {color}) or createTintedSprite(file, flatTint(color)).
Sprite* createTintedSprite(const std::string& file, const Tint& tint);

/// `showTinted` with hair's shading.
void setCarColor(Image* image, Rgb color, Sprite* sprite, Rgb gradient);
void setImageColor(Rgb color, Sprite* sprite, const std::string& file);

/// Moves a colour `shift` percent of the way to white, or to black when it is negative.
Rgb setColorNewDlg(Rgb color, int shift);

/// The colour at `t`, from 0 to 1, between the two.
Rgb setLastColor(Rgb from, Rgb to, float t);

/// The colour list begins with this many built-in dyes; the player's tubes follow.
inline constexpr int kBuiltInColorCount = 8;

/// The colour at an index of the colour list. A tube has its own shade, which replaces `shift`.
Rgb setCarColorScence(int index, int shift);

} // namespace dye
