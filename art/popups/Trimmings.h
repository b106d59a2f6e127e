#pragma once

#include "art/kit/Kit.h"

// What the salon's dialogs are decorated with.
namespace art {

constexpr std::string_view kDigits = "0123456789";
constexpr Lettering kAmountLettering{.color = kLemon, .edge = rgb(0xB5571F)};
constexpr Lettering kLilacLettering{.edge = rgb(0x7440C0)};

/// An upright opening with a round top.
Path archShape(Box box);
/// What is seen behind a customer in a mirror with this opening.
void mirrorGlass(Canvas& c, Box opening, Color color);
/// A golden frame with pearls around the opening.
void mirrorFrame(Canvas& c, Box opening, double width);
/// The ledge under a mirror, which hides where a customer's picture ends.
void mirrorLedge(Canvas& c, Box box, Color color);

/// A big flower between two small ones, with leaves.
void posy(Canvas& c, Vec center, double radius, double degrees);
void crown(Canvas& c, Vec center, double radius);
/// Paper snippets, streamers and stars, strewn over the box.
void confetti(Canvas& c, Box box, int count, int seed);

/// A picture of candy letters in both languages.
void addWords(Studio& studio, const std::string& name, int width, int height, Caption words,
              const Lettering& style = {});
/// A pictogram and a word, for a blank button of that colour.
void addSignedCaption(Studio& studio, const std::string& name, Sign symbol, Caption word, Color button);

} // namespace art
