/*
 * Sound assets are decoded to float samples and judged by level: files found in the asset folder
 * need a moderate peak, and the listed loops must join end to start smoothly. Both tests go
 * through decode and peakOf. A file that cannot be opened decodes to no samples, which fails
 * either test.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>
#include <vector>

namespace {

std::vector<float> decode(const std::filesystem::path& asset) {
    SF_INFO format{};
    // Joining with an absolute path discards the left side, so decode takes absolute paths as well
    // as names relative to the asset folder.
    SNDFILE* file = sf_open((SALON_ASSET_DIR / asset).c_str(), SFM_READ, &format);
    if (file == nullptr)
        return {};
    std::vector<float> samples(static_cast<size_t>(format.frames * format.channels));
    // The read may deliver fewer samples than the header promises, so the unfilled tail is cut
    // off.
    samples.resize(static_cast<size_t>(sf_read_float(file, samples.data(), std::ssize(samples))));
    sf_close(file);
    return samples;
}

float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(Sounds, AreAudibleButSoft) {
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SALON_ASSET_DIR)) {
        if (entry.path().extension() != ".wav" && entry.path().extension() != ".mp3")
            continue;
        // A peak of 0.5 gives about -6 dB; the limits correspond to peaks of about 0.1 and 0.71.
        // Silence gives minus infinity and fails the lower one.
        const float decibels = 20 * std::log10(peakOf(decode(entry.path())));
        EXPECT_GT(decibels, -20) << entry.path();
        EXPECT_LT(decibels, -3) << entry.path();
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(Sounds, LoopsHaveNeitherAGapNorAClickAtTheSeam) {
    constexpr size_t kEdge = 200;
    for (const char* name : {"bgm.mp3", "music/paomo.wav", "music/shower.wav", "music/chuifeng.wav"}) {
        SCOPED_TRACE(name);
        const std::vector<float> samples = decode(name);
        ASSERT_GT(samples.size(), kEdge);
        EXPECT_GT(peakOf(std::span(samples).first(kEdge)), 0.005);
        EXPECT_GT(peakOf(std::span(samples).last(kEdge)), 0.005);
        float largestStep = 0;
        for (size_t i = 1; i < kEdge; ++i)
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        // The jump from last sample to first is compared with the opening's own steepest step: if
        // that is 0.01, the seam may jump by 0.02.
        EXPECT_LE(std::abs(samples.front() - samples.back()), 2 * largestStep);
    }
}

} // namespace
