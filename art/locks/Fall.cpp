/*
 * Fills the space between two guide curves with locks of hair, in layers from the dark underside
 * to the loose wisps or ringlets on top. Both guides are sampled with the same number of points,
 * so an index and a lane give a position anywhere in the fall. Each layer describes a lock as a
 * Course, and lockOn turns that into knots: it follows the lane to the hem, lights it, then
 * shortens, tapers and waves it as the style asks. Ringlets are the exception and take only their
 * spine from the guides. One seeded generator serves all layers, so the order of the draws is part
 * of the look.
 */
#include "art/core/Random.h"
#include "art/locks/Styling.h"

#include <algorithm>

namespace art {
namespace {

// Holds for the longer guide. The shorter one gets as many knots, which then sit closer together.
constexpr double kKnotSpacing = 4;
// This and the next two lengths are in pixels for a size of 1, and are scaled by the style's size
// where they are used.
constexpr double kWaveLength = 128;
constexpr double kWaveDepth = 15;
constexpr double kRingletWidth = 64;

/// Where one lock lies in its fall. Lanes run from 0 on the inner guide to 1 on the outer.
struct Course {
    double lane = 0;
    double breadth = 0;   ///< In lanes.
    double drift = 0;     ///< Lanes crossed on the way down.
    double shortfall = 0; ///< Pixels short of the hem.
    double light = 0;
    double swing = 1; ///< Its share of the flick or wave.
};

class FallMaker final {
public:
    explicit FallMaker(const Fall& style) : m_style(style), m_random(style.seed) {
        // The extra 2 guarantees two samples on each guide, so dividing by the count less one is
        // sound even for empty guides.
        const int count = static_cast<int>(std::max(style.inner.length(), style.outer.length()) / kKnotSpacing) + 2;
        m_inner = style.inner.points(count);
        m_outer = style.outer.points(count);
    }

    // The order is the layering, since later locks lie over earlier ones. It also fixes which
    // random numbers each layer receives.
    Hair make() {
        Hair hair;
        addUnderside(hair);
        addLocks(hair);
        if (is(Texture::Curly))
            addRinglets(hair);
        else
            addWisps(hair);
        return hair;
    }

private:
    bool is(Texture texture) const { return m_style.texture == texture; }
    double share() const { return 1.0 / m_style.locks; }
    // The hem climbs with the square of the lane: with a hem of 500 and a rise of 40, lane 0.5
    // ends at 490 and lane 1 at 460.
    double hemOf(double lane) const { return m_style.hem - m_style.hemRise * lane * lane; }
    Vec pointAt(size_t index, double lane) const { return lerp(m_inner[index], m_outer[index], lane); }
    double lightOf(double lane) const { return std::lerp(m_style.innerLight, m_style.outerLight, lane * lane); }

    /// How far a lock may end above the hem.
    double raggedness() {
        if (m_style.tied)
            return 0;
        // Each call draws a new value, so a caller that needs the same length twice must keep it.
        return m_random.between(0, is(Texture::Flat) ? 0 : 34 * m_style.size);
    }

    /// The length over which thinning takes hair away.
    double thinnedLength() const {
        // Thinning covers 0.7 of the loose part, which is counted from 70 below where the hair
        // comes loose. At size 1, loose from 200 and ending at 500, that is 161 pixels; 70 is the
        // least.
        const double end = std::min(m_style.hem, m_outer.back().y);
        return std::max(70 * m_style.size, (end - m_style.looseFrom - 70 * m_style.size) * 0.7);
    }

    void addUnderside(Hair& hair) {
        // One strand more than there are locks, because these are centred on the seams between the
        // locks above. The two edge strands move inwards and are narrower: with 10 locks the first
        // covers lanes 0 to 0.08 and stays within its guide.
        for (int i = 0; i <= m_style.locks; ++i) {
            const bool edge = i == 0 || i == m_style.locks;
            Course course{.lane = std::clamp(i * share(), share() * 0.4, 1 - share() * 0.4),
                          .breadth = share() * (edge ? 0.8 : 1.5),
                          .light = edge ? -10.0 : -24.0,
                          .swing = 0.7};
            course.shortfall = raggedness() + (m_style.thinned ? thinnedLength() * 0.45 : 0);
            if (is(Texture::Curly))
                course.light -= 12;
            if (is(Texture::Natural) && !m_style.tied)
                course.shortfall += 16 * m_style.size;
            hair.push_back(lockOn(course));
            hair.back().relief = 0.5;
        }
    }

    void addLocks(Hair& hair) {
        // Odd lanes go down first, wider and darker, and even lanes then cover their edges. Within
        // a pass the inner locks cover the outer ones: five locks are laid as 3, 1, 4, 2, 0.
        for (const int parity : {1, 0}) {
            for (int i = m_style.locks - 1; i >= 0; --i) {
                if (i % 2 != parity)
                    continue;
                Course course{.lane = (i + 0.5) * share(), .breadth = share() * (parity == 0 ? 1.0 : 1.2)};
                course.shortfall = raggedness();
                course.light = m_random.around(6) + (parity == 0 ? 4 : -3);
                course.swing = m_random.between(0.6, 1.3);
                course.drift = is(Texture::Flat) || m_style.tied ? 0 : m_random.around(share() * 0.3);
                hair.push_back(lockOn(course));
                hair.back().relief = is(Texture::Flat) ? 0.55 : 1;
            }
        }
    }

    void addWisps(Hair& hair) {
        for (int i = 0; i < m_style.locks / 2 && !is(Texture::Flat); ++i) {
            // Starting in the middle half leaves a wisp room to drift before it meets a guide.
            Course course{.lane = m_random.between(0.25, 0.75), .breadth = share() * 0.42, .light = 10, .swing = 1.4};
            course.drift = m_random.around(m_style.tied ? 0.1 : 0.25);
            course.shortfall = raggedness() * 2.5;
            hair.push_back(lockOn(course));
            // A long blend lets the wisp emerge gradually from the locks below it.
            hair.back().rootBlend = 150 * m_style.size;
            hair.back().relief = 0.7;
        }
    }

    void addRinglets(Hair& hair) {
        // The room for ringlets is measured two thirds of the way down the guides, where they
        // hang.
        const size_t low = m_inner.size() * 2 / 3;
        const double span = std::abs(m_outer[low].x - m_inner[low].x);
        const double fullWidth = kRingletWidth * m_style.size;
        // Rounds up unless the excess is a tenth of a ringlet or less: a span of 200 over 64 gives
        // 4, a span of 133 gives 2.
        const int count = std::max(1, static_cast<int>(span / fullWidth + 0.9));
        for (int i = 0; i < count; ++i) {
            // A full ringlet would bulge over the outer guide and hide the hair beyond it.
            const double lane =
                std::min((i + 0.5) / count, m_style.thinned ? 1 : std::max(0.45, 1 - 0.5 * fullWidth / span));
            // Begins above the point where the hair comes loose, at uneven heights, so that the
            // tops don't form a line.
            const double start = m_style.looseFrom - m_random.between(50, 100) * m_style.size;
            const double end = hemOf(lane) + 12 - raggedness() * 0.7;
            Path spine;
            // Keeps the stretch of the lane between the two heights. If that is too short for a
            // turn, ringlet returns nothing and the lane stays bare.
            for (size_t k = 0; k < m_inner.size() && pointAt(k, lane).y < end; ++k)
                if (pointAt(k, lane).y > start)
                    spine.lineTo(pointAt(k, lane));
            // With thinning, a pair loses its first ringlet, while a single one or three and more
            // all stay. The random draws above happen either way, so a skipped ringlet doesn't
            // change the next one's numbers.
            if (!m_style.thinned || i % 2 == (count - 1) % 2 || count > 2)
                hair += ringlet(spine, fullWidth * (m_style.thinned ? 0.6 : 1), lightOf(lane) + 6);
        }
    }

    /// The height at which a lock stops. Curly locks hand over to ringlets.
    double endOf(const Course& course) const {
        const double end = hemOf(course.lane);
        if (!is(Texture::Curly))
            return end;
        const double handover = m_style.looseFrom + 230 * m_style.size;
        // lockOn later cuts the shortfall off loose hair, so most of it is added here in advance
        // and only a fifth really shortens the thinned lock. Without thinning the lock ends 36
        // above the hem, behind the ringlets.
        return m_style.thinned ? std::min(end - 20, handover) + course.shortfall * 0.8 : end - 36 * m_style.size;
    }

    Lock lockOn(const Course& course) const {
        Lock lock;
        const double end = endOf(course);
        for (size_t i = 0; i < m_inner.size(); ++i) {
            const double progress = static_cast<double>(i) / static_cast<double>(m_inner.size() - 1);
            // Drift sets in after a tenth of the way and is complete at 0.7, so roots and tips run
            // along their lanes.
            const double lane = course.lane + course.drift * smoothstep(0.1, 0.7, progress);
            const Vec heading = pointAt(std::min(i + 1, m_inner.size() - 1), lane) - pointAt(i > 0 ? i - 1 : 0, lane);
            const Vec side = heading.unit().normal();
            const Vec span = m_outer[i] - m_inner[i];
            // The span is projected onto the lock's own normal, which keeps slanting locks from
            // growing too wide. Guides 100 apart on the level, a lock running at 45 degrees and a
            // breadth of 0.1 give 7.1, plus 1.5 of overlap to close the seams.
            Knot knot{pointAt(i, lane), std::abs(span.x * side.x + span.y * side.y) * course.breadth + 1.5};
            light(knot, course, progress);
            if (knot.at.y >= end && i > 0) {
                const Vec last = lock.knots.back().at;
                // Pulls the last knot back onto the end height: between 497 and 501 with an end at
                // 500, it goes 0.75 of the way. The minimum of 0.05 keeps it from falling onto the
                // knot before it, which would leave no direction there.
                knot.at = lerp(last, knot.at, std::max(0.05, (end - last.y) / (knot.at.y - last.y)));
                lock.knots.push_back(knot);
                break;
            }
            lock.knots.push_back(knot);
        }
        // Tied hair keeps its full width and even ends. For loose hair the cut must come before
        // the taper, which is measured from the last knot that remains.
        if (!m_style.tied) {
            shorten(lock, course.shortfall);
            finishTip(lock, course);
        }
        // Comes last because it shifts knots sideways, and the taper measures its distances on the
        // unwaved lock.
        if (is(Texture::Wavy) || is(Texture::Curly))
            wave(lock, course);
        return lock;
    }

    void light(Knot& knot, const Course& course, double progress) const {
        const double depth = lightOf(course.lane);
        // Darkens the roots, most of all about 8 pixels down, and has nearly faded out 40 pixels
        // further on.
        const double rootShade = 44 * bell(progress * static_cast<double>(m_inner.size()) * kKnotSpacing, 8, 17);
        knot.light = course.light + depth - rootShade;
        // A shine position of 0 or more sets one band at that share of the length. A negative one
        // places the shine by position on the head instead, so that it runs across neighbouring
        // locks.
        if (m_style.shineAt >= 0) {
            knot.shine = bell(progress, m_style.shineAt, 0.1);
        } else {
            knot.shine =
                crownShine(knot.at) + 0.6 * bell(knot.at.y, 150, 30) * smoothstep(160, 200, std::abs(knot.at.x));
            knot.light += 10 * bell(knot.at.y, 70, 70) - 14 * bell(knot.at.y, 235, 70);
            // Smooth textures get a second band that slants with x: it lies at a height of 325 in
            // the middle and at 300 where x is 100.
            if (is(Texture::Flat) || is(Texture::Natural))
                knot.shine += (is(Texture::Flat) ? 0.75 : 0.55) * bell(knot.at.y + knot.at.x * 0.25, 325, 34);
        }
        // Dims the shine of dark locks, by half at -40 and fully at -62. The root shade is left
        // out of the sum, so one factor holds for the whole lock.
        knot.shine *= smoothstep(-62, -18, depth + course.light);
        if (m_style.tied)
            knot.light -= 28 * smoothstep(0.8, 1, progress);
    }

    static void shorten(Lock& lock, double length) {
        // Removes whole knots and leaves any rest of up to 4 pixels: a length of 10 takes two
        // knots spaced 4 apart. At least 8 knots stay, however long the cut.
        while (lock.knots.size() > 8 && length > kKnotSpacing) {
            length -= (lock.knots.back().at - lock.knots[lock.knots.size() - 2].at).length();
            lock.knots.pop_back();
        }
    }

    void finishTip(Lock& lock, const Course& course) const {
        const double fullTip = is(Texture::Flat) ? 24 : 115 * m_style.size;
        const double tip = m_style.thinned ? thinnedLength() : fullTip;
        const bool blunt = is(Texture::Flat);
        // Short hair has less room to swing in before it flicks out.
        const double bend =
            std::clamp(lock.knots.back().at.y - m_style.looseFrom - 70, 90 * m_style.size, 210 * m_style.size);
        double left = 0;
        Vec previous = lock.knots.back().at;
        // Walks up from the tip, with `left` as the distance covered so far.
        for (auto knot = lock.knots.rbegin(); knot != lock.knots.rend(); ++knot) {
            left += (knot->at - previous).length();
            // Taken before the flick moves the knot, so that distances refer to the unbent lock.
            previous = knot->at;
            knot->light += m_style.tipLight * bell(left, 0, 110);
            const double nearness = std::max(0.0, 1 - left / tip);
            if (m_style.thinned)
                knot->width *= 1 - smoothstep(0, 0.6, nearness) * 0.36 - std::pow(nearness, 3) * (blunt ? 0.42 : 0.64);
            else
                knot->width *= blunt ? 1 - 0.45 * std::pow(nearness, 3) : 1 - nearness * nearness;
            if (is(Texture::Natural)) {
                const double turn = std::max(0.0, 1 - left / bend);
                // The polynomial first swings the lock slightly the other way and then out:
                // halfway along the bend it gives -0.49, at the tip 1.3. The squared `turn` lets
                // the curve start without a kink, and the root scales the flick down to about 0.65
                // for the shortest bend.
                knot->at.x += m_style.flick * course.swing * std::sqrt(bend / (210 * m_style.size)) * turn * turn *
                              (5.4 * turn * turn - 1.6 * turn - 2.5);
            }
        }
    }

    void wave(Lock& lock, const Course& course) const {
        const double length = kWaveLength * m_style.size * (is(Texture::Curly) ? 0.45 : 1);
        const double depth = kWaveDepth * m_style.size * (is(Texture::Curly) ? 0.3 : 0.85 + 0.15 * course.swing);
        const double from = m_style.looseFrom - (is(Texture::Curly) ? 130 : 80) * m_style.size;
        for (Knot& knot : lock.knots) {
            // Roots stay still, and the wave reaches its full depth over 190 pixels.
            const double freedom = smoothstep(from, from + 190 * m_style.size, knot.at.y);
            // The small share of x slants the crests across the fall, and the swing offsets each
            // lock so that neighbours don't match exactly.
            const double phase = 2 * kPi * (knot.at.y + knot.at.x * 0.12) / length + course.swing * 0.6;
            knot.at.x += depth * freedom * std::sin(phase);
            if (is(Texture::Curly)) {
                // Here it only fills the gaps between the ringlets.
                knot.light -= 30 * freedom;
                continue;
            }
            // Light follows the wave with a shift. The shine cubes the same cosine to narrow its
            // bands, so 0.5 counts as 0.125, and it reads the light just updated here: the two
            // statements must keep their order.
            knot.light += 17 * freedom * std::cos(phase - 3.6);
            knot.shine +=
                0.72 * freedom * std::pow(std::max(0.0, std::cos(phase - 3.6)), 3) * smoothstep(-50, 0, knot.light);
        }
    }

    Fall m_style;
    // Advances with each draw, so an added or dropped draw changes the locks that come after it.
    Random m_random;
    std::vector<Vec> m_inner;
    std::vector<Vec> m_outer;
};

} // namespace

double crownShine(Vec at) {
    // Shines along an ellipse about a point 6 above the origin, with half-axes of 150 and 122. It
    // is 1 on the ellipse, as at (0, 116), and almost 0 at its centre.
    return bell(std::hypot(at.x / 150, (at.y + 6) / 122), 1, 0.15);
}

Hair fall(const Fall& style) {
    return FallMaker(style).make();
}

} // namespace art
