// Turns locks into pixels. Strands and shine follow each lock's bends, which no gradient can do.
#include "art/locks/Lock.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace art {
namespace {

constexpr double kDyeLevel = 128;
/// Steps this small are lost among the strands, and they make the files much smaller.
constexpr double kLevelStep = 4;
constexpr double kShadowReach = 10;
constexpr double kStrandWidth = 7;
constexpr double kNowhere = std::numeric_limits<double>::max();

double mix(double from, double to, double t) {
    return from + (to - from) * t;
}

double cross(Vec a, Vec b) {
    return a.x * b.y - a.y * b.x;
}

// Gives the same number from -1 to 1 for the same whole coordinates, so strands do not change
// between runs. The 16 bits kept run from 0 to 65535, and 65535 / 32767.5 - 1 = 1.
double hashed(int x, int y) {
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9E3779B1U ^ static_cast<std::uint32_t>(y) * 0x85EBCA77U;
    bits = (bits ^ bits >> 15U) * 0x2C1B3C6DU;
    return ((bits ^ bits >> 13U) & 0xFFFFU) / 32767.5 - 1;
}

/// Smooth, from -1 to 1, for positive arguments.
double noise(double x, double y) {
    // The cast cuts towards zero, which is the cell to the left only for positive arguments. The
    // seed of 40 or more in Strands keeps them so for locks under 560 pixels wide.
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    const double across = smoothstep(0, 1, x - column);
    return mix(mix(hashed(column, row), hashed(column + 1, row), across),
               mix(hashed(column, row + 1), hashed(column + 1, row + 1), across), smoothstep(0, 1, y - row));
}

/// A point in a lock's own terms.
struct Spot {
    double along = 0;          ///< In knots.
    double across = 0;         ///< In pixels from the spine.
    double outside = kNowhere; ///< In pixels beyond the edge.
};

struct Corner {
    Vec at;
    Spot spot;
};

struct Pixel {
    double level = 0;
    double alpha = 0;
};

/// The look of one lock's surface.
class Strands final {
public:
    // Needs at least two knots, for the division by their number less one. The strand count comes
    // from the widest knot and holds for the whole lock, so strands draw together where it narrows
    // instead of ending.
    Strands(const Lock& lock, int number) : m_lock(&lock), m_seed(40 + 17.3 * number) {
        double length = 0;
        Vec previous = lock.knots.front().at;
        for (const Knot& knot : lock.knots) {
            length += (knot.at - previous).length();
            previous = knot.at;
            m_count = std::max(m_count, knot.width / kStrandWidth);
        }
        // Average pixels between knots, which turns `along` into a length. The floor of 0.1 keeps
        // the division in level() finite when the knots coincide.
        m_spacing = std::max(0.1, length / static_cast<double>(lock.knots.size() - 1));
    }

    double presence(const Spot& spot) const {
        return m_lock->rootBlend > 0 ? smoothstep(0, m_lock->rootBlend, spot.along * m_spacing) : 1;
    }

    double level(const Spot& spot) const {
        // From -1 on one edge through 0 on the spine to 1 on the other. With a relief of 1, the
        // body below gains 13 grey levels on the spine and loses 23 at the edges.
        const double u = std::clamp(2 * spot.across / std::max(1.0, valueAt(spot.along, &Knot::width)), -1.0, 1.0);
        const double strand = m_seed + u * m_count / 2;
        const double distance = spot.along * m_spacing;
        const double broad = noise(strand, m_seed + distance / 170);
        const double fine = noise(strand * 2.3, m_seed + distance / 110);

        // Each strand catches the light a little earlier or later, which frays the band of shine.
        const double glint = valueAt(spot.along + (broad * 7 + fine * 10) / m_spacing, &Knot::shine);
        const double shine = (30 * glint + 60 * smoothstep(0.42, 0.85, glint * (1 + 0.22 * fine))) * (1 - 0.7 * u * u);
        const double body = kDyeLevel + valueAt(spot.along, &Knot::light) + m_lock->relief * (13 - 36 * u * u);
        const double groove = smoothstep(0.45, 0.85, -fine);
        // Dark dyes flatten every contrast, so single bright strands keep them from looking solid.
        const double streak = smoothstep(0.35, 0.85, fine) * (1 - u * u);
        const double lit = body * (1.03 + 0.07 * broad + 0.15 * streak - 0.12 * groove) + shine;
        return lit * (1 - 0.27 * std::min(1.0, m_lock->relief) * smoothstep(-1.9, -0.5, spot.outside));
    }

private:
    double valueAt(double along, double Knot::*field) const {
        const std::vector<Knot>& knots = m_lock->knots;
        // Stops short of the last knot, because index + 1 is read too: with two knots the limit is
        // 0.999, so index stays 0. The frayed shine can ask for places beyond either end.
        const double inside = std::clamp(along, 0.0, static_cast<double>(knots.size()) - 1.001);
        const auto index = static_cast<size_t>(inside);
        return mix(knots[index].*field, knots[index + 1].*field, inside - static_cast<double>(index));
    }

    const Lock* m_lock;
    double m_seed;
    double m_count = 1;
    double m_spacing = 1;
};

// Collects the locks in one picture, from back to front. For each lock, survey fills m_spots and
// lists the pixels in m_touched, and lay then shades just those and empties both again.
class HairSheet final {
public:
    // indexOf(0, m_height) is the pixel count and reads m_width, so the sizes must stay declared
    // before the vectors.
    explicit HairSheet(Box area)
        : m_origin(area.x, area.y), m_width(static_cast<int>(area.w)), m_height(static_cast<int>(area.h)),
          m_pixels(indexOf(0, m_height)), m_spots(m_pixels.size()) {}

    void lay(const Lock& lock, int number) {
        if (lock.knots.size() < 2)
            return;
        survey(lock);
        const Strands strands(lock, number);
        for (const size_t index : m_touched) {
            const Spot spot = std::exchange(m_spots[index], {});
            Pixel& pixel = m_pixels[index];
            const double presence = strands.presence(spot);
            // Full up to the edge and gone 10 pixels out. It is squared below, so 5 pixels out a
            // relief of 1 darkens by 0.27 * 0.25, about 7 percent.
            const double nearness = std::clamp(1 - spot.outside / kShadowReach, 0.0, 1.0);
            // Softens the edge over one pixel: half covered on the edge itself, fully from 0.5
            // pixels inside.
            const double cover = std::clamp(0.5 - spot.outside, 0.0, 1.0) * presence;
            if (spot.outside > -1)
                pixel.level *= 1 - 0.27 * lock.relief * presence * nearness * nearness;
            if (cover > 0) {
                // The shadow has to fall before this, while the level is still that of the hair
                // beneath. Alpha is updated before the level: on an empty pixel, a cover of 0.5
                // makes alpha 0.5 and the share 1, so the new level replaces the empty 0 instead
                // of mixing with black.
                pixel.alpha = mix(pixel.alpha, 1, cover);
                pixel.level = mix(pixel.level, strands.level(spot), cover / pixel.alpha);
            }
        }
        m_touched.clear();
    }

    Canvas picture() const {
        Canvas picture(m_width, m_height);
        picture.mapPixels([this](int x, int y, Color) {
            const Pixel& pixel = m_pixels[indexOf(x, y)];
            // A faint pixel cannot be seen, yet it would count as a hit.
            if (pixel.alpha < 0.04)
                return kClear;
            const double level = mix(pixel.level, std::min(pixel.level * 0.6, 50.0), rimAt(x, y));
            return grey(kLevelStep * std::round(level / kLevelStep), pixel.alpha);
        });
        return picture;
    }

private:
    size_t indexOf(int x, int y) const { return static_cast<size_t>(y) * m_width + x; }

    /// 1 on the silhouette's edge. The sheet's own border is none, so that two halves meet without a seam.
    double rimAt(int x, int y) const {
        double open = 0;
        for (const auto [dx, dy] : {std::array{-2, 0}, {2, 0}, {0, -2}, {0, 2}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
            open +=
                1 - m_pixels[indexOf(std::clamp(x + dx, 0, m_width - 1), std::clamp(y + dy, 0, m_height - 1))].alpha;
        // A straight edge leaves three of the eight neighbours open, and 3 / 3.2 is already nearly
        // the full rim.
        return std::min(1.0, open / 3.2);
    }

    /// Finds the spot of every pixel that the lock or its shadow covers.
    void survey(const Lock& lock) {
        const std::vector<Knot>& knots = lock.knots;
        std::array<Corner, 3> previous;
        for (size_t i = 0; i < knots.size(); ++i) {
            // The rib stands square to the line between the neighbouring knots; at either end the
            // knot itself stands in for the missing one.
            const Vec side =
                (knots[std::min(i + 1, knots.size() - 1)].at - knots[i > 0 ? i - 1 : 0].at).unit().normal();
            const double reach = knots[i].width / 2 + kShadowReach;
            const auto corner = [&](double across) {
                return Corner{knots[i].at - m_origin + side * across,
                              {static_cast<double>(i), across, std::abs(across) - knots[i].width / 2}};
            };
            const std::array rib{corner(-reach), corner(0), corner(reach)};
            // The strip is split at the spine because `outside` is lowest there. One quad from
            // edge to edge would blend 10 with 10 and never show the inside.
            for (size_t half = 0; i > 0 && half < 2; ++half) {
                survey(previous.at(half), previous.at(half + 1), rib.at(half));
                survey(previous.at(half + 1), rib.at(half + 1), rib.at(half));
            }
            previous = rib;
        }
    }

    // Visits the pixels whose centres lie in the triangle and blends the corners' spots by area
    // share. Dividing by the signed area lets the corners run either way round.
    void survey(const Corner& a, const Corner& b, const Corner& c) {
        const double area = cross(b.at - a.at, c.at - a.at);
        if (std::abs(area) < 1e-6)
            return;
        const auto [left, right] = std::minmax({a.at.x, b.at.x, c.at.x});
        const auto [top, bottom] = std::minmax({a.at.y, b.at.y, c.at.y});
        const Vec toB = (b.at - a.at) / area;
        const Vec toC = (c.at - a.at) / area;
        for (int y = std::max(0, static_cast<int>(top)); y < m_height && y < bottom; ++y) {
            for (int x = std::max(0, static_cast<int>(left)); x < m_width && x < right; ++x) {
                const Vec point = Vec{x + 0.5, y + 0.5} - a.at;
                const double shareB = cross(point, toC);
                const double shareC = cross(toB, point);
                const double shareA = 1 - shareB - shareC;
                // The small tolerance keeps a centre on a shared side from being missed by both
                // triangles; note copes with it being found twice.
                if (std::min({shareA, shareB, shareC}) < -1e-6)
                    continue;
                const auto blend = [&](double Spot::*field) {
                    return a.spot.*field * shareA + b.spot.*field * shareB + c.spot.*field * shareC;
                };
                note(indexOf(x, y), {blend(&Spot::along), blend(&Spot::across), blend(&Spot::outside)});
            }
        }
    }

    /// Inside a tight bend a lock folds over itself; the spot deepest within it wins.
    void note(size_t index, const Spot& spot) {
        // Must come before the spot is stored, since kNowhere is what shows a first visit. This
        // way a pixel enters m_touched once per lock and is shaded once.
        if (m_spots[index].outside == kNowhere)
            m_touched.push_back(index);
        if (spot.outside < m_spots[index].outside)
            m_spots[index] = spot;
    }

    Vec m_origin;
    int m_width;
    int m_height;
    std::vector<Pixel> m_pixels;
    std::vector<Spot> m_spots;
    std::vector<size_t> m_touched;
};

} // namespace

Canvas paintHair(const Hair& hair, Box area) {
    HairSheet sheet(area);
    int number = 0;
    for (const Lock& lock : hair)
        sheet.lay(lock, number++);
    return sheet.picture();
}

} // namespace art
