/*
 * Turns SVG path text into calls on a `Path`. The reader consumes the text from the front: its
 * loop picks a command and the point that coordinates count from, then a switch reads the numbers
 * and draws. Smooth curves rely on the command and control point that the switch left behind. Text
 * that cannot be read throws.
 */
#include "art/core/Path.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

namespace art {
namespace {

class SvgReader final {
public:
    SvgReader(std::string_view svg, Path& path) : m_whole(svg), m_rest(svg), m_path(path) {}

    void read() {
        char command = 0;
        while (skipSeparators()) {
            if (std::isalpha(static_cast<unsigned char>(m_rest.front())) != 0) {
                command = m_rest.front();
                m_rest.remove_prefix(1);
            }
            // Set once per command, so all points of a relative curve count from where it began:
            // after `M10 10`, `c1 0 2 0 3 0` ends at (13, 10).
            m_origin = command >= 'a' ? m_path.current() : Vec{};
            obey(static_cast<char>(std::toupper(command)));
            // Numbers without a new letter repeat the command, but after a move they draw lines.
            // After a close, the 0 makes `obey` fail on them.
            if (command == 'M' || command == 'm')
                command = command == 'M' ? 'L' : 'l';
            else if (command == 'Z' || command == 'z')
                command = 0;
        }
    }

private:
    bool skipSeparators() {
        // `from_chars` refuses a leading plus, so it is dropped here. The minimum handles npos,
        // when nothing but separators is left.
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(" ,+\n"), m_rest.size()));
        return !m_rest.empty();
    }

    [[noreturn]] void fail() const {
        throw std::invalid_argument("bad path \"" + std::string(m_whole) + "\" before \"" + std::string(m_rest) + '"');
    }

    double number() {
        skipSeparators();
        double value = 0;
        const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
        if (error != std::errc{})
            fail();
        m_rest.remove_prefix(static_cast<size_t>(end - m_rest.data()));
        return value;
    }

    Vec pair() { return {number(), number()}; }
    Vec point() { return m_origin + pair(); }

    /// The first control point of a smooth curve, which mirrors the last one of the curve before.
    Vec reflection(std::string_view after) const {
        // With the pen at (10, 10) and the last control point at (8, 6), this gives (12, 14).
        return after.find(m_previous) == std::string_view::npos ? m_path.current() : m_path.current() * 2 - m_control;
    }

    void obey(char command) {
        switch (command) {
        case 'M':
            m_path.moveTo(point());
            break;
        case 'L':
            m_path.lineTo(point());
            break;
        case 'H':
            m_path.lineTo({m_origin.x + number(), m_path.current().y});
            break;
        case 'V':
            m_path.lineTo({m_path.current().x, m_origin.y + number()});
            break;
        case 'C':
        case 'S': {
            const Vec first = command == 'C' ? point() : reflection("CS");
            m_control = point();
            m_path.curveTo(first, m_control, point());
            break;
        }
        case 'Q':
        case 'T':
            // Stored for T as well, so that the next T can mirror it in turn.
            m_control = command == 'Q' ? point() : reflection("QT");
            m_path.quadTo(m_control, point());
            break;
        case 'A':
            arc();
            break;
        case 'Z':
            m_path.close();
            break;
        default:
            fail();
        }
        m_previous = command;
    }

    void arc() {
        Vec radii = pair();
        const double tilt = number();
        const bool large = number() != 0;
        const bool clockwise = number() != 0;
        const Vec from = m_path.current();
        const Vec to = point();

        // Worked out where the ellipse is a unit circle and the chord's middle is the origin.
        const Vec axis = polar(1, -tilt);
        const Vec turned = (axis * (to.x - from.x) + axis.normal() * (to.y - from.y)) / 2;
        Vec half{turned.x / radii.x, turned.y / radii.y};
        // Radii too short for the chord grow until it is a diameter: 5 for a chord of 20 has an
        // excess of 2 and becomes 10.
        if (const double excess = half.length(); excess > 1) {
            radii = radii * excess;
            half = half / excess;
        }
        // The centre's distance from the chord: 0.8 for a half chord of 0.6. The maximum keeps
        // rounding from putting a negative number under the root.
        const double rise = std::sqrt(std::max(0.0, 1 - half.length() * half.length()));
        const Vec center = half.unit().normal() * (large == clockwise ? -rise : rise);
        const double start = (-half - center).angle();
        double sweep = (half - center).angle() - start;
        // From 170 to -170 degrees the difference is -340, which a clockwise arc turns into 20.
        if (clockwise != (sweep > 0))
            sweep += clockwise ? 360 : -360;
        const Path piece = Path().arcAround({center.x * radii.x, center.y * radii.y}, radii, start, start + sweep);
        m_path.join(piece.rotated(tilt).moved(lerp(from, to, 0.5)));
    }

    std::string_view m_whole;
    std::string_view m_rest;
    Path& m_path;
    Vec m_origin;
    Vec m_control;
    char m_previous = 'M';
};

} // namespace

Path::Path(std::string_view svg) {
    SvgReader(svg, *this).read();
}

} // namespace art
