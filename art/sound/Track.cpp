/*
 * Mixes sound in memory and turns it into the bytes of a file. A track starts as silence of a
 * fixed length; voices are added into its one sample buffer, echoes may be laid over the mix, and
 * the whole is then levelled and encoded. Mastering comes last before encoding, since a voice
 * mixed in later would shift the peak it has set.
 */
#include "art/sound/Track.h"

#include "art/core/Geometry.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <numeric>
#include <stdexcept>

namespace art::sound {
namespace {

constexpr double kAttackSeconds = 0.002;
constexpr double kReleaseSeconds = 0.03;

// Rounds to the nearest sample: 0.002 s is 88.2 samples and gives 88.
size_t samplesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

double secondsAt(size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

/// A delay line that feeds itself a duller copy of what comes out.
class Echo final {
public:
    explicit Echo(size_t delay) : m_line(delay) {}

    double next(double input) {
        // The oldest sample is read before its slot is overwritten, so an input comes out
        // m_line.size() calls later. Feeding back 0.76 of it makes the echoes die away.
        const double output = m_line[m_at];
        m_dull += 0.45 * (output - m_dull);
        m_line[m_at] = input + m_dull * 0.76;
        m_at = (m_at + 1) % m_line.size();
        return output;
    }

private:
    std::vector<double> m_line;
    size_t m_at = 0;
    double m_dull = 0;
};

} // namespace

Track::Track(double seconds, bool loops) : m_samples(samplesIn(seconds)), m_loops(loops) {}

void Track::play(double start, const Voice& voice, double gain) {
    const size_t first = samplesIn(start);
    // A short voice spends at most a third of its length on the release: one of 0.06 s fades over
    // 0.02 s.
    const double release = std::min(kReleaseSeconds, voice.seconds / 3);
    for (size_t i = 0; i < samplesIn(voice.seconds) && (m_loops || first + i < m_samples.size()); ++i) {
        const double t = secondsAt(i);
        const double ease = smoothstep(0, kAttackSeconds, t) * smoothstep(0, release, voice.seconds - t);
        m_samples[(first + i) % m_samples.size()] += voice.signal(t) * gain * ease;
    }
}

void Track::reverberate(double amount) {
    std::array echoes{Echo(1301), Echo(1559), Echo(1787), Echo(1997), Echo(2281), Echo(2543)};
    // The loop below overwrites m_samples, so the second lap needs this copy to feed the echoes
    // the same input.
    const std::vector<double> dry = m_samples;
    // A loop goes round twice, so that its start holds the echoes of its end.
    for (int lap = 0; lap < (m_loops ? 2 : 1); ++lap) {
        for (size_t i = 0; i < dry.size(); ++i) {
            double wet = 0;
            for (Echo& echo : echoes)
                wet += echo.next(dry[i]);
            m_samples[i] = dry[i] + wet * amount / echoes.size();
        }
    }
}

void Track::master(double peakDecibels) {
    const double length = secondsAt(m_samples.size());
    const double offset =
        std::accumulate(m_samples.begin(), m_samples.end(), 0.0) / static_cast<double>(m_samples.size());
    double peak = 0;
    for (size_t i = 0; i < m_samples.size(); ++i) {
        const double t = secondsAt(i);
        // The offset goes before the easing, so that the ends fade to zero. A loop is not eased,
        // or its seam would dip.
        const double ease = m_loops ? 1 : smoothstep(0, kAttackSeconds, t) * smoothstep(0, length / 5, length - t);
        m_samples[i] = (m_samples[i] - offset) * ease;
        peak = std::max(peak, std::abs(m_samples[i]));
    }
    // Decibels of amplitude: -6 gives 10^(-0.3), a peak of about 0.5.
    const double gain = std::pow(10, peakDecibels / 20) / peak;
    for (double& sample : m_samples)
        sample *= gain;
}

std::string Track::encode(const std::string& name) const {
    SF_INFO format{.samplerate = kSampleRate, .channels = 1};
    format.format =
        name.ends_with(".mp3") ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> scratch(std::tmpfile(), std::fclose);
    // SF_FALSE leaves the descriptor open when the encoder closes, so the scratch file can still
    // be read back.
    SNDFILE* encoder = scratch ? sf_open_fd(fileno(scratch.get()), SFM_WRITE, &format, SF_FALSE) : nullptr;
    if (encoder == nullptr)
        throw std::runtime_error(sf_strerror(nullptr));
    const auto count = static_cast<sf_count_t>(m_samples.size());
    const bool complete = sf_write_double(encoder, m_samples.data(), count) == count;
    if (sf_close(encoder) != 0 || !complete || std::fseek(scratch.get(), 0, SEEK_SET) != 0)
        throw std::runtime_error("cannot encode the sound");

    std::string bytes;
    for (int byte = std::fgetc(scratch.get()); byte != EOF; byte = std::fgetc(scratch.get()))
        bytes += static_cast<char>(byte);
    return bytes;
}

} // namespace art::sound
