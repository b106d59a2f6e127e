#include "art/hair/Pieces.h"

#include "art/core/Studio.h"

namespace art {
namespace {

constexpr int kLongest = 4;
constexpr double kLengthStep = 80;

/// Each tier keeps a lane of its own beside the one above it, so that a tool can always reach it.
struct TierShape {
    const char* word;
    const char* inner;
    const char* outer;
    int locks;
    double shortestHem;
    double hemRise;
    double innerLight;
    double outerLight;
    int width;
};

constexpr std::array<TierShape, 3> kShapes{{
    {"below", "M14 90 C10 160 8 220 8 290 L8 700", "M14 7 C-130 -14 -248 84 -260 262 C-266 350 -276 440 -278 700", 9,
     428, 24, -66, -3, 320},
    {"middle", "M10 92 C-60 84 -132 140 -137 262 C-140 340 -134 420 -140 640",
     "M10 17 C-104 -6 -200 88 -209 255 C-213 340 -212 420 -220 640", 4, 362, 6, -16, 1, 264},
    {"top", "M8 128 C-34 104 -104 150 -114 262 C-119 330 -112 400 -108 580",
     "M8 30 C-74 0 -152 96 -159 245 C-162 330 -160 400 -162 580", 3, 305, 0, 2, 8, 204},
}};

const TierShape& shapeOf(Tier tier) {
    return kShapes.at(static_cast<size_t>(tier));
}

double hemOf(Tier tier, Cut cut) {
    return shapeOf(tier).shortestHem + kLengthStep * (cut.length - 1);
}

Hair fringe(Cut cut) {
    const bool blunt = cut.texture == Texture::Flat;
    Hair hair = fall({.inner = "M-40 60 C-100 90 -128 170 -126 290",
                      .outer = "M8 30 C-74 0 -156 96 -158 290",
                      .locks = 2,
                      .texture = cut.texture,
                      .thinned = cut.thinned,
                      .hem = 268,
                      .looseFrom = 170,
                      .size = 0.6,
                      .flick = 10,
                      .seed = 5});
    return hair += fall({.inner = blunt ? "M8 34 C4 90 3 160 3 250" : "M8 34 C5 90 4 160 -3 250",
                         .outer = "M6 28 C-70 14 -134 100 -138 250",
                         .locks = 5,
                         .texture = cut.texture,
                         .thinned = cut.thinned,
                         .hem = blunt ? 212.0 : 222.0,
                         .hemRise = blunt ? -6.0 : -16.0,
                         .looseFrom = 135,
                         .size = 0.6,
                         .flick = 9,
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

std::vector<Cut> cutsOf(Tier tier) {
    std::vector<Cut> cuts;
    for (const Texture texture : {Texture::Natural, Texture::Flat, Texture::Wavy, Texture::Curly})
        for (const bool thinned : {false, true})
            for (int length = tier == Tier::Top ? 0 : 1; length <= kLongest; ++length)
                cuts.push_back({length, texture, thinned});
    return cuts;
}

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
    return fall({.inner = shape.inner,
                 .outer = shape.outer,
                 .locks = shape.locks,
                 .texture = cut.texture,
                 .thinned = cut.thinned,
                 .hem = hemOf(tier, cut),
                 .hemRise = cut.texture == Texture::Flat ? 0 : shape.hemRise,
                 .size = tier == Tier::Top ? 0.85 : 1,
                 .innerLight = shape.innerLight,
                 .outerLight = shape.outerLight,
                 .seed = shape.locks});
}

Box pieceArea(Tier tier, Cut cut) {
    const int width = shapeOf(tier).width;
    return {-width, 0, width, cut.length == 0 ? 290 : hemOf(tier, cut) + 24};
}

} // namespace art
