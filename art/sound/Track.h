#pragma once

#include <functional>
#include <string>
#include <vector>

namespace art::sound {

constexpr int kSampleRate = 44100;

/// A sound as a function of the seconds since it began. It is asked once for each sample, in order.
using Signal = std::function<double(double)>;

struct Voice {
    double seconds;
    Signal signal;
};

/// A stretch of mono sound to mix voices into.
class Track final {
public:
    /// In a looping track, whatever rings on past the end is heard at the start.
    Track(double seconds, bool loops);

    /// Both ends of the voice are eased, so that it never clicks.
    void play(double start, const Voice& voice, double gain = 1);
    /// Adds a small, soft room.
    void reverberate(double amount);
    /// Removes any offset and brings the loudest sample to this level below full scale.
    void master(double peakDecibels);

    /// The bytes of a WAV file, or of an MP3 file if `name` ends so.
    std::string encode(const std::string& name) const;

private:
    std::vector<double> m_samples;
    bool m_loops;
};

} // namespace art::sound
