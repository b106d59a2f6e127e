// Hair that is wound or woven: all of it is built from plump, pointed locks.
#include "art/core/Shapes.h"
#include "art/locks/Styling.h"

#include <algorithm>

namespace art {
namespace {

/// Bends shapes that are drawn down the y axis along a path.
class Rail final {
public:
    // The length is kept at 1 or more because centerAt divides by it, and the extra 3 points
    // guarantee a segment to interpolate on even for an empty spine.
    explicit Rail(const Path& spine)
        : m_length(std::max(1.0, spine.length())), m_points(spine.points(static_cast<int>(m_length / 6) + 3)) {}

    double length() const { return m_length; }

    // Reads y as the distance along the spine and x as the offset across it. The heading is taken
    // over 16 pixels, so that small kinks in the spine don't jolt the bent shape.
    Vec at(Vec local) const {
        const Vec heading = (centerAt(local.y + 8) - centerAt(local.y - 8)).unit();
        return centerAt(local.y) - heading.normal() * local.x;
    }

    Path bend(const Path& shape) const {
        return shape.flattened().mapped([this](Vec local) { return at(local); });
    }

private:
    Vec centerAt(double distance) const {
        const auto last = static_cast<double>(m_points.size() - 1);
        const double place = distance / m_length * last;
        // Only the index is clamped, not the fraction left over. Distances before the start or
        // past the end therefore continue straight along the first or last segment, which plaits
        // and twists need at their top and ringlets at their tip.
        const double index = std::clamp(std::floor(place), 0.0, last - 1);
        return lerp(m_points[static_cast<size_t>(index)], m_points[static_cast<size_t>(index) + 1], place - index);
    }

    // Must stay declared before the points, whose count is worked out from it in the constructor.
    double m_length;
    std::vector<Vec> m_points;
};

/// A lock that bulges towards the viewer: bright in the middle, and dark where it dives out of sight.
Lock bulge(const Path& spine, double width, double light, double plumpness = 0.6) {
    Lock lock;
    const std::vector<Vec> points = spine.points(static_cast<int>(spine.length() / 3) + 6);
    for (size_t i = 0; i < points.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(points.size() - 1);
        // Runs from 0 at both ends to 1 in the middle. A tenth of the way along it is 0.36, which
        // leaves 0.54 of the width at a plumpness of 0.6 but 0.69 at 0.36: smaller exponents give
        // blunter locks.
        const double swell = 4 * t * (1 - t);
        // Light climbs from 30 below the given value at the ends to 6 above it in the middle. The
        // shine peaks a little before the middle and is gone for locks at -55 or darker.
        lock.knots.push_back({points[i], width * std::pow(swell, plumpness), light - 30 + 36 * swell,
                              0.8 * bell(t, 0.42, 0.15) * smoothstep(-55, -5, light)});
    }
    return lock;
}

/// The dark middle that shows between the turns.
Lock core(const Path& spine, double startWidth, double endWidth, double light) {
    Lock lock{.rootBlend = 12, .relief = 0.3};
    constexpr int kKnots = 40;
    for (const Vec point : spine.points(kKnots)) {
        // The number of knots already added serves as the index, so t must be read before the
        // push.
        const double t = static_cast<double>(lock.knots.size()) / (kKnots - 1);
        lock.knots.push_back({point, std::lerp(startWidth, endWidth, t), light - 48});
    }
    return lock;
}

/// Half a turn of a helix, from one side of the axis down to the other.
Path halfTurn(double top, double drop, double fromX, double toX) {
    // The first handle reaches lower than the second, so the strand drops along its own side,
    // crosses almost level and drops again on the far side.
    return Path()
        .moveTo({fromX, top})
        .curveTo({fromX * 0.95, top + drop * 0.62}, {toX * 0.85, top + drop * 0.5}, {toX, top + drop});
}

} // namespace

// A Gaussian hump: 1 at the centre, about 0.37 one spread away and 0.02 at two.
double bell(double value, double center, double spread) {
    const double distance = (value - center) / spread;
    return std::exp(-distance * distance);
}

Lock wisp(const Path& spine, double width, double light) {
    return bulge(spine, width, light, 0.9);
}

Hair ringlet(const Path& spine, double width, double light) {
    const Rail rail(spine);
    // Keeps room for the tip, which hangs below the last turn.
    const double end = rail.length() - width * 1.05;
    Hair behind;
    Hair front;
    double top = 0;
    double radius = width / 2;
    while (top < end) {
        // Towards its end the curl narrows and springs open.
        const double slack = smoothstep(end - width * 3, end, top);
        // The floor of 44 stops thin ringlets from being cut into a great many tiny turns. At a
        // width of 64 the step grows from 35.2 to 41.6 as the curl loosens.
        const double pitch = std::max(width, 44.0) * (0.55 + 0.1 * slack);
        radius = width / 2 * (1 - 0.25 * slack) * (0.7 + 0.3 * smoothstep(0, width, top));
        const Path turn = rail.bend(
            Path().moveTo({radius, top}).quadTo({radius * 0.3, top + pitch * 0.85}, {-radius, top + pitch * 0.8}));
        front.push_back(bulge(turn, width * (0.6 - 0.17 * slack), light, 0.36));
        // Runs behind the axis from the end of this turn to about the start of the next, darker by
        // 34 so that it recedes.
        const Path back = rail.bend(line({-radius * 0.85, top + pitch * 0.75}, {radius * 0.85, top + pitch * 1.15}));
        behind.push_back(bulge(back, width * (0.55 - 0.22 * slack), light - 34, 0.35));
        top += pitch;
    }
    // A spine of no more than 1.05 widths gets no turn at all. Leaving here also protects the
    // calls below that need a first element.
    if (front.empty())
        return {};
    const Path tip = Path()
                         .moveTo({radius * 0.9, top - 6})
                         .curveTo({radius * 0.8, top + width * 0.3}, {-radius * 1.1, top + width * 0.3},
                                  {radius * 0.05, top + width * 0.85});
    front.push_back(wisp(rail.bend(tip), width * 0.3, light));
    // Must come before the reversal, while the first lock is still the topmost turn, the one that
    // has to melt into the hair above.
    front.front().rootBlend = width;
    behind.erase(behind.begin());
    // Later locks lie over earlier ones. Reversed, each turn covers the one below it, and the tip
    // lies under them all.
    std::ranges::reverse(front);
    return behind += front;
}

Hair plait(const Path& spine, double startWidth, double endWidth, double stitch) {
    const Rail rail(spine);
    Hair hair{core(spine, startWidth * 0.6, endWidth * 0.6, 0)};
    double side = 1;
    // Starts above the spine, so the first lobes cover the top of the core, and stops early
    // because lobes hang below their start. The step grows with `stitch`, which must be positive
    // for the loop to end. At width 40 and stitch 0.3, lobes fall 41 but follow every 9.8, so they
    // overlap deeply.
    for (double top = -startWidth * 0.4; top < rail.length() - endWidth * 0.75; side = -side) {
        const double width = std::lerp(startWidth, endWidth, std::max(0.0, top / rail.length()));
        const double drop = width * (0.62 + stitch * 1.35);
        const Path lobe = Path()
                              .moveTo({side * width * 0.34, top})
                              .quadTo({side * width * 0.42, top + drop * 0.5}, {-side * width * 0.2, top + drop});
        hair.push_back(bulge(rail.bend(lobe), width * (0.16 + stitch * 0.68), side > 0 ? -2 : 6));
        top += width * stitch * 0.82;
    }
    return hair;
}

Hair twist(const Path& spine, double startWidth, double endWidth, double stitch) {
    const Rail rail(spine);
    Hair hair{core(spine, startWidth * 0.55, endWidth * 0.55, 0)};
    for (double top = -startWidth * 0.3; top < rail.length() - endWidth * 0.7;) {
        const double width = std::lerp(startWidth, endWidth, std::max(0.0, top / rail.length()));
        // Unlike in a plait, each turn crosses the same way, which makes the rope. It falls 2.2
        // steps, so the following turns cover its lower part.
        const Path turn = halfTurn(top, width * stitch * 2.2, width * 0.42, -width * 0.42);
        hair.push_back(bulge(rail.bend(turn), width * stitch * 0.85, 3, 0.5));
        top += width * stitch;
    }
    return hair;
}

Hair bun(Vec center, double radius) {
    // A dark disc closes the gaps between coils: a square-root swell on a line as long as it is
    // wide gives a round outline.
    Hair hair{bulge(line(center - Vec{radius * 0.9, 0}, center + Vec{radius * 0.9, 0}), radius * 1.8, -30, 0.5)};
    // Like the petals of a rose, the inner coils lie on the outer ones.
    struct Ring {
        double radius;
        double width;
        int coils;
    };
    for (const auto [reach, width, coils] : {Ring{0.78, 0.46, 5}, Ring{0.48, 0.4, 4}, Ring{0.2, 0.3, 2}}) {
        for (int i = 0; i < coils; ++i) {
            const double start = 360.0 * i / coils + reach * 200;
            // Coils sweep further than their spacing, 160 degrees against 72 in the outer ring, so
            // they overlap. Their radius shrinks from 1.12 to 0.83 of the reach, tucking each end
            // inwards.
            const double sweep = 100 + 300.0 / coils;
            Path coil;
            for (int step = 0; step <= 24; ++step)
                coil.lineTo(center + polar(radius * reach * (1.12 - 0.012 * step), start + sweep * step / 24));
            hair.push_back(bulge(coil, radius * width, 2 - 12 * std::sin(radians(start + sweep / 2 - 35)), 0.7));
        }
    }
    return hair;
}

Hair wrap(Vec center, double width, double degrees) {
    Hair hair;
    for (const double offset : {4.0, -4.0}) {
        const Path band = Path().moveTo({offset - 2, -width / 2}).quadTo({offset + 5, 0}, {offset - 2, width / 2});
        // Turned about the origin first and moved afterwards; the other order would swing the band
        // away from its centre.
        hair.push_back(bulge(band.rotated(degrees).moved(center), 10, -8, 0.25));
    }
    return hair;
}

} // namespace art
