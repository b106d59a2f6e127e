/*
 * Builds the braids and the hair that lies close to the skull, and registers their pictures. A
 * braid is put together from hair gathered to the tie, a woven part, a loose tail, and a wrap
 * where those two meet. The level sets where it is tied, the tier its lane and thickness, and the
 * cut its length, texture and thinning. braid and braidArea read the same tables, so hair and
 * picture move together.
 */
#include "art/hair/Braids.h"

#include "art/core/Studio.h"

namespace art {
namespace {

constexpr int kFirstLevel = 2;
constexpr int kLastLevel = 4;
// The edge curve in tail() ends at this same 84, so change both together.
constexpr double kTailLength = 84;

struct Level {
    Vec corner;
    Vec tie;
    Vec swing; ///< The way the braid leaves the tie, for each pixel that it has to move outwards.
    /// Back, side and top hang apart, clear of the loose hair that is drawn over them.
    std::array<double, 3> lanes;
    double shortestEnd;
    double lengthStep;
    const char* gatherInner;
    const char* gatherOuter;
};

constexpr std::array<Level, 3> kLevels{{
    {{-78, 10},
     {-155, 135},
     {-0.9, -0.35},
     {-272, -190, -236},
     420,
     72,
     "M-84 110 Q-110 140 -152 148",
     "M-84 40 Q-146 60 -166 134"},
    {{-110, 205},
     {-172, 372},
     {-0.7, 0.1},
     {-270, -186, -234},
     540,
     54,
     "M-116 230 Q-120 320 -158 378",
     "M-168 210 Q-190 290 -186 372"},
    // Tied at her collar, so even the shortest has to hang well below it to read as a braid.
    {{45, 390},
     {-112, 482},
     {-0.4, 0.2},
     {-168, -72, -120},
     690,
     36,
     "M-10 396 Q-50 460 -98 490",
     "M-92 392 Q-130 430 -130 482"},
}};
constexpr std::array<double, 3> kThickness{72, 66, 58};

const Level& levelOf(int level) {
    // at() throws for a level outside 2 to 4.
    return kLevels.at(static_cast<size_t>(level - kFirstLevel));
}

// Each step of length adds lengthStep to the end of length 1: at level 2, length 3 ends at 420 + 2
// * 72 = 564. Length 0, the fringe, comes out one step shorter than 1, at 348.
double endOf(Cut cut, int level) {
    return levelOf(level).shortestEnd + levelOf(level).lengthStep * (cut.length - 1);
}

Vec sway(Vec point) {
    return point + Vec{7 * std::sin(point.y / 24), 0};
}

/// Each texture is woven in its own way, so that the curling tools show on a braid too.
Hair weave(const Path& spine, Texture texture, double width) {
    switch (texture) {
    case Texture::Natural:
        return plait(spine, width, width * 0.72);
    case Texture::Flat:
        return plait(spine, width * 0.92, width * 0.62, 0.26);
    case Texture::Wavy:
        // The spine is broken into short pieces first, because swaying a single curve would move
        // only its few control points and lose the waves.
        return plait(spine.flattened().mapped(sway), width * 1.05, width * 0.75, 0.66);
    case Texture::Curly:
        break;
    }
    return twist(spine, width, width * 0.76, 0.54);
}

Hair tail(Vec tie, Texture texture, double width) {
    if (texture == Texture::Curly) {
        // It hangs from the wrap, with no hair beneath for its root to blend into: blended, it would float apart.
        Hair curl = ringlet(Path().moveTo(tie - Vec{0, 12}).lineTo(tie + Vec{0, kTailLength + 14}), width * 0.75);
        for (Lock& lock : curl)
            lock.rootBlend = 0;
        return curl;
    }
    const Path edge = Path("M7 -6 C18 20 26 44 22 84").stretched(width / 56, 1);
    return fall({.inner = edge.moved(tie),
                 .outer = edge.mirrored().moved(tie),
                 .locks = 3,
                 .texture = texture,
                 .hem = tie.y + kTailLength - (texture == Texture::Flat ? 18 : 0),
                 .looseFrom = tie.y - 10,
                 .size = 0.5,
                 .flick = -10,
                 .shineAt = 0.4});
}

std::string braidName(Tier tier, Cut cut, int level) {
    // Braided fringes are filed in folder 2 whatever their level, and the level - 1 later in the
    // name is what keeps the three apart.
    const int folder = cut.length == 0 ? kFirstLevel : level;
    return numbered(std::string("hair#/Z_A#_") + tierWord(tier) + "_a_bz#_#.png", folder, typeNumber(cut), level - 1,
                    cut.length);
}

void addBraids(Studio& studio) {
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        for (const Tier tier : kTiers) {
            for (const Cut cut : cutsOf(tier)) {
                const Box area = braidArea(tier, cut, level);
                studio.cutout(braidName(tier, cut, level), area,
                              [=](Canvas& c) { c.draw(paintHair(braid(tier, cut, level), area), area); });
            }
        }
    }
    const auto addScalp = [&](const char* name, Tier tier) {
        studio.cutout(name, Box::around({0, 250}, 2 * kScalpArea.w, 500),
                      [=](Canvas& c) { c.draw(paintHair(scalp(tier), kScalpArea), kScalpArea); });
    };
    addScalp("hair2/A1_below_a_01234.png", Tier::Back);
    addScalp("hair2/Ad_top_5.png", Tier::Side);
    addScalp("hair2/Ad_below_5.png", Tier::Top);
}

const Assets kAssets(addBraids);

} // namespace

Hair braid(Tier tier, Cut cut, int level) {
    const Level& place = levelOf(level);
    const double lane = place.lanes.at(static_cast<size_t>(tier));
    const double width = kThickness.at(static_cast<size_t>(tier)) * (cut.thinned ? 0.7 : 1);
    // The woven part stops a tail's length early: at level 2, length 1 ends at 420, so the weave
    // goes down to y = 336 and leaves the last 84 to the tail.
    const Vec end{lane + 6, endOf(cut, level) - kTailLength};
    // Positive when the lane lies outside the tie. At level 2 the back braid gets 117 and leaves
    // by {-105.3, -40.95}, out and upwards; at level 4 the side braid gets -40 and leaves by {16,
    // 8}.
    const double reach = place.tie.x - lane;
    // A braid that hangs inwards of its tie still leaves it downwards, or its first crossing kinks.
    const Vec leave{place.swing.x * reach, place.swing.y * std::abs(reach)};
    const Path spine = Path().moveTo(place.tie).curveTo(place.tie + leave + Vec{0, 6},
                                                        {lane - 8, std::lerp(place.tie.y, end.y, 0.4)}, end);
    Hair hair = fall({.inner = place.gatherInner, .outer = place.gatherOuter, .locks = 3, .tied = true});
    hair += tail(end, cut.texture, width);
    hair += weave(spine, cut.texture, width);
    hair += wrap(end, width * 0.52);
    return lightened(hair, tier == Tier::Back ? 0 : 10);
}

Box braidArea(Tier tier, Cut cut, int level) {
    const Level& place = levelOf(level);
    // At level 4 the side lane, -72, lies inside the tie at -112, so there the tie sets the left
    // edge, at -164.
    const double left = std::min(place.lanes.at(static_cast<size_t>(tier)), place.tie.x) - 52;
    return {left, place.corner.y, place.corner.x - left, endOf(cut, level) + 44 - place.corner.y};
}

Vec braidTie(int level) {
    return levelOf(level).tie;
}

// The edges start a little right of the middle, at an x of 6 to 14, so the hair runs past the
// parting. Its picture area ends at x = 0, and parted() pulls such points back when a cap is made
// of it.
Hair scalp(Tier tier) {
    if (tier == Tier::Back) {
        return fall({.inner = "M10 90 C10 200 0 330 -30 400",
                     .outer = "M14 12 C-90 -24 -214 80 -208 230 C-204 330 -160 392 -64 410",
                     .locks = 6,
                     .tied = true,
                     .innerLight = -60,
                     .outerLight = -14});
    }
    if (tier == Tier::Side) {
        return fall({.inner = "M8 112 C-50 104 -130 160 -140 292",
                     .outer = "M8 26 C-84 -8 -184 86 -178 200 C-175 250 -162 274 -144 294",
                     .tied = true,
                     .seed = 2});
    }
    return fall({.inner = "M6 142 C-30 134 -70 196 -122 186 Q-150 178 -160 146",
                 .outer = "M8 44 C-40 6 -120 56 -160 132",
                 .tied = true,
                 .innerLight = 4,
                 .outerLight = 8,
                 .seed = 3});
}

} // namespace art
