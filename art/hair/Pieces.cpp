/*
 * Builds the hanging pieces of hair for each tier and cut, and registers their pictures. cutsOf
 * lists the cuts, and for each one piece gives the hair and pieceArea the box it is painted in. A
 * length of 0 is the fringe, which only the top tier lists and which has its own builders and a
 * picture for each side. Longer pieces come from one row of kShapes, whose two edge curves serve
 * every length while the hem drops.
 */
#include "art/hair/Pieces.h"

#include "art/core/Studio.h"

namespace art {
namespace {

constexpr int kLongest = 4;

/// Each tier keeps a lane of its own beside the one above it, so that a tool can always reach it.
struct TierShape {
    const char* word;
    // Both edges run on below the longest hem: to 700 against 678 for the back, 640 against 612
    // for the side and 580 against 562 for the top. Keep that margin when changing lengthStep or
    // kLongest.
    const char* inner;
    const char* outer;
    int locks;
    double shortestHem;
    double lengthStep;
    double hemRise;
    double innerLight;
    double outerLight;
    int width;
};

// The tier's value is the index, so the rows must stay in the order of Tier.
constexpr std::array<TierShape, 3> kShapes{{
    {"below", "M14 90 C10 160 8 220 8 290 L8 700", "M14 12 C-96 -26 -242 76 -260 272 C-268 360 -270 440 -270 700", 8,
     468, 70, 44, -70, -9, 320},
    {"middle", "M10 104 C-60 92 -134 150 -139 262 C-141 350 -122 420 -130 640",
     "M10 25 C-80 -14 -198 84 -207 258 C-210 340 -204 420 -212 640", 3, 372, 80, 6, -20, -1, 264},
    {"top", "M5 120 C-20 156 -106 172 -118 270 C-123 340 -104 400 -104 580",
     "M8 44 C-56 -6 -150 90 -157 245 C-161 330 -154 400 -158 580", 3, 334, 76, 0, 4, 8, 204},
}};

const TierShape& shapeOf(Tier tier) {
    return kShapes.at(static_cast<size_t>(tier));
}

double hemOf(Tier tier, Cut cut) {
    return shapeOf(tier).shortestHem + shapeOf(tier).lengthStep * (cut.length - 1);
}

/// Locks that are left to themselves sweep away from the parting, each to a point of its own.
Hair naturalFringe(bool thinned) {
    struct Sweep {
        const char* spine;
        double width;
    };
    constexpr std::array<Sweep, 8> kSweeps{{
        {"M0 44 C-90 30 -176 170 -128 292", 40},
        {"M2 46 C-60 60 -112 140 -104 226", 46},
        {"M4 46 C-20 90 -44 150 -40 214", 44},
        {"M2 44 C-76 44 -140 150 -122 256", 38},
        {"M2 44 C-44 70 -90 150 -70 232", 44},
        {"M4 44 C-6 90 -32 160 -8 228", 36},
        {"M2 44 C-54 62 -104 140 -94 214", 15},
        {"M2 44 C-26 80 -58 150 -48 226", 13},
    }};
    // An underlayer, darker than the sweeps, goes in first and fills the gaps between them.
    Hair hair = fall({.inner = "M8 44 C4 90 3 160 3 250",
                      .outer = "M8 42 C-60 0 -146 96 -148 260",
                      .locks = 4,
                      .hem = thinned ? 160.0 : 196.0,
                      .hemRise = -34,
                      .size = 0.4,
                      .flick = 0,
                      .innerLight = -14,
                      .outerLight = -8});
    for (const auto& [spine, width] : kSweeps) {
        Lock lock = wisp(spine, width * (thinned ? 0.55 : 1));
        for (Knot& knot : lock.knots) {
            // The light drops around y = 44, where the sweeps start, so that the roots sink into
            // the parting. It loses another 14 between 140 and 230, towards the tips.
            knot.light = 8 - 40 * bell(knot.at.y, 44, 18) - 14 * smoothstep(140, 230, knot.at.y);
            knot.shine = crownShine(knot.at);
        }
        lock.rootBlend = 40;
        hair.push_back(lock);
    }
    return hair;
}

Hair fringe(Cut cut) {
    if (cut.texture == Texture::Natural)
        return naturalFringe(cut.thinned);
    const bool blunt = cut.texture == Texture::Flat;
    const bool curly = cut.texture == Texture::Curly;
    // A pointed lock at the temple rounds off a blunt fringe's corner.
    const Texture temple = blunt ? Texture::Natural : cut.texture;
    // One lock at the temple hangs lower than the main fringe, with its hem at 280 against 212 or
    // 232. For a curly cut it is only wavy.
    Hair hair = fall({.inner = "M0 50 C-80 60 -122 170 -124 300",
                      .outer = "M8 44 C-56 -6 -156 90 -156 300",
                      .locks = 1,
                      .texture = curly ? Texture::Wavy : temple,
                      .thinned = cut.thinned,
                      .hem = 280,
                      .looseFrom = 170,
                      .size = 0.6,
                      .flick = 0,
                      .seed = 5});
    return hair += fall({.inner = blunt ? "M8 44 C4 90 3 160 3 250" : "M8 44 C6 90 4 160 -2 250",
                         .outer = "M6 40 C-60 10 -134 100 -138 260",
                         .locks = 4,
                         .texture = cut.texture,
                         .thinned = cut.thinned,
                         .hem = blunt ? 212.0 : 232.0,
                         .hemRise = -10,
                         .looseFrom = curly ? 160.0 : 135.0,
                         .size = curly ? 0.75 : 0.62,
                         .innerLight = 8,
                         .outerLight = 6,
                         .seed = 3});
}

void addFringe(Studio& studio, Cut cut) {
    const Box half = pieceArea(Tier::Top, cut);
    // The game hangs both halves by their middle and mirrors neither.
    for (const int side : {1, -1}) {
        studio.picture(numbered(side > 0 ? "hair1/A#_top_a_0.png" : "hair1/A#_top_b_0.png", typeNumber(cut)),
                       2 * static_cast<int>(half.w), static_cast<int>(half.h), [=](Canvas& c) {
                           // The origin moves to the middle of a picture twice as wide as the
                           // half, here 408, and side -1 flips the hair about it. Each picture
                           // therefore holds one half and leaves the other empty.
                           c.stretched({half.w, 0}, side, 1, [&] { c.draw(paintHair(fringe(cut), half), half); });
                       });
    }
}

void addPieces(Studio& studio) {
    for (const Tier tier : kTiers) {
        for (const Cut cut : cutsOf(tier)) {
            if (cut.length == 0) {
                addFringe(studio, cut);
                continue;
            }
            const Box area = pieceArea(tier, cut);
            studio.cutout(numbered(std::string("hair1/A#_") + tierWord(tier) + "_a_#.png", typeNumber(cut), cut.length),
                          area, [=](Canvas& c) { c.draw(paintHair(piece(tier, cut), area), area); });
        }
    }
}

const Assets kAssets(addPieces);

} // namespace

// The top tier gets 40 cuts and the others 32, as their lengths start at 1: 4 textures, thinned or
// not, by 5 or 4 lengths.
std::vector<Cut> cutsOf(Tier tier) {
    std::vector<Cut> cuts;
    for (const Texture texture : {Texture::Natural, Texture::Flat, Texture::Wavy, Texture::Curly})
        for (const bool thinned : {false, true})
            for (int length = tier == Tier::Top ? 0 : 1; length <= kLongest; ++length)
                cuts.push_back({length, texture, thinned});
    return cuts;
}

// Each texture takes two numbers, the odd one for full hair and the even one for thinned, so the
// texture valued 1 gives 3 and 4. File names carry these numbers, so reordering Texture would
// rename the pictures.
int typeNumber(Cut cut) {
    return 2 * static_cast<int>(cut.texture) + (cut.thinned ? 2 : 1);
}

const char* tierWord(Tier tier) {
    return shapeOf(tier).word;
}

Hair piece(Tier tier, Cut cut) {
    if (cut.length == 0)
        return fringe(cut);
    const TierShape& shape = shapeOf(tier);
    // Flat hair loses the rise of its hem and ends 20 higher: the back piece at length 2 gets 518
    // instead of 538.
    return fall({.inner = shape.inner,
                 .outer = shape.outer,
                 .locks = shape.locks,
                 .texture = cut.texture,
                 .thinned = cut.thinned,
                 .hem = hemOf(tier, cut) - (cut.texture == Texture::Flat ? 20 : 0),
                 .hemRise = cut.texture == Texture::Flat ? 0 : shape.hemRise,
                 .size = tier == Tier::Top ? 0.8 : 1,
                 .innerLight = shape.innerLight,
                 .outerLight = shape.outerLight,
                 .tipLight = tier == Tier::Back ? 0.0 : 24.0,
                 .seed = shape.locks});
}

Box pieceArea(Tier tier, Cut cut) {
    const int width = shapeOf(tier).width;
    // The fringe's 296 just clears its lowest sweep, which ends at y = 292. Other pieces get 44
    // below the hem.
    return {-width, 0, width, cut.length == 0 ? 296 : hemOf(tier, cut) + 44};
}

} // namespace art
