#pragma once

#include "art/kit/Kit.h"

// Fabrics and trimmings. An edge that is to be trimmed runs from left to right, and the trim hangs below it.
namespace art {

/// White cloth, with just enough colour to shade to lilac.
constexpr Color kLinen = rgb(0xF9F2FF);

enum class Print { Plain, Dots, Hearts, Stars, Blossoms, Snow, Sequins, Scales, Stripes, Tartan, Argyle };

struct Fabric {
    Color color;
    Print print = Print::Plain;
    Color ink = kWhite;
    double repeat = 24;  ///< The distance between the print's motifs.
    Color lower = color; ///< What it fades to at the bottom.
};

/// Bends a flat print round the thing that it covers.
using Drape = std::function<Vec(Vec)>;

/// The colours of a fabric's folds and of its outline.
Color foldOf(Color color);
Color seamOf(Color color);

/// A piece of cloth with its print, its outline, its rounded edge and the shadow that it casts.
void cloth(Canvas& c, const Path& shape, const Fabric& fabric, const Drape& drape = {});
/// Small folds, one along each line; they fade towards the lines' ends.
void creases(Canvas& c, std::initializer_list<Path> lines, Color color, double width = 2.2);
void stitches(Canvas& c, const Path& seam, Color thread);

/// A gathered ruffle.
void frill(Canvas& c, const Path& edge, double depth, Color color);
/// Scallops with eyelets.
void lace(Canvas& c, const Path& edge, double size, Color color);
/// A satin ribbon, sewn on flat.
void band(Canvas& c, const Path& spine, double width, Color color);
/// A loose ribbon that turns as it falls.
void streamer(Canvas& c, const Path& spine, double width, Color color);
void fur(Canvas& c, const Path& spine, double width, Color color);
void pompom(Canvas& c, Vec center, double radius, Color color);
void beads(Canvas& c, const Path& string, double radius, Color color = kPearl);
void buttons(Canvas& c, const Path& row, int count, double radius, Color color);
/// A cut stone in a thin golden setting.
void gem(Canvas& c, const Path& cut, Color color);

// The salon's ornaments, at the size of a dress's.
void satinBow(Canvas& c, Vec center, double radius, Color color, double degrees = 0);
void rosette(Canvas& c, Vec center, double radius, Color color);
void flutterer(Canvas& c, Vec center, double radius, double degrees, Color wings, Color spots);
void seashell(Canvas& c, Vec center, double radius, Color color);

} // namespace art
