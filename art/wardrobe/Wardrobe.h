#pragma once

#include "art/core/Canvas.h"

#include <vector>

namespace art {

/// The pieces of one theme make an outfit. The values are the set numbers in the game's file names.
enum class Theme {
    Sweetheart = 1,
    Butterfly,
    Cupcake,
    Mermaid,
    Sailor,
    Winter,
    RoseBall,
    Blossom,
    Queen,
    Witch,
    Bunny,
    Dragonfly,
    Angel,
    Garden,
    Unicorn,
    Fairy,
    School,
    Ballet,
    Playtime,
    Starlight,
    PopStar,
    Fiesta,
};

constexpr int kVariantCount = 3;
constexpr int kWardrobeIconSize = 100;

struct Colorway {
    Color main;
    Color trim;
    Color accent;
};

/// Variants count from 1.
Colorway colorwayOf(Theme theme, int variant);

using Design = std::function<void(Canvas&, const Colorway&)>;

struct WardrobePiece {
    Theme theme;
    Design worn;         ///< In its place on the model.
    Design shown = worn; ///< By itself, anywhere near the origin, for its icon.
};
using Rail = std::vector<WardrobePiece>;

Rail dresses();
Rail separates();
Rail gowns();
Rail socks();
Rail shoes();
Rail bags();
Rail wings();
Rail hats();
/// For the lower hand.
Rail handItems();
/// For the raised hand.
Rail wands();

struct Outfit {
    Theme theme;
    int variant = 1;
    int customer = 1;
    int hairstyle = 1;
};

/// The model in all the pieces of a theme, stacked as the game does. A theme without a garment borrows the tutu.
void drawOutfit(Canvas& c, const Outfit& outfit);
/// The same from the neck down, without wings.
void drawDressedFigure(Canvas& c, const Outfit& outfit);

} // namespace art
