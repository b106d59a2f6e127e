/*
 * Compares recolouring the largest hair picture with decoding that same picture from its file.
 * Both grow with the number of pixels, so their ratio says more than the bare milliseconds do. The
 * chosen file becomes the benchmark's label.
 */
#include "Classes/customer/CHair.h"
#include "bench/Benchmarks.h"
#include "bench/Measure.h"
#include "bench/SeasonedPlayer.h"

#include <GLES2/gl2.h>

namespace {

/// Of all loose pieces and braids, the picture with the most pixels.
std::string largestPiece() {
    // Pairs compare by size first and then by name, so the result does not depend on the order in
    // which the directory is listed. A picture that cannot be loaded counts as 0 pixels.
    std::pair<std::size_t, std::string> largest;
    for (const std::string folder : {"hair1/", "hair2/"}) {
        for (const auto& entry : std::filesystem::directory_iterator(files().assetRoot() / folder)) {
            const std::string name = entry.path().filename();
            if (name.starts_with("Z_") || (folder == "hair1/" && name.find("_a_") != std::string::npos))
                largest =
                    std::max(largest, {Image::load(folder + name).value_or(Image()).pixels.size(), folder + name});
        }
    }
    return largest.second;
}

} // namespace

void dyeLargestPiece(benchmark::State& state) {
    constexpr Rgb kRose{240, 90, 150};
    constexpr Rgb kSky{80, 170, 250};

    SeasonedPlayer player;
    player.open("empty");
    const std::string file = largestPiece();
    CHair* piece = CHair::createZx(file, true);

    std::vector<double> dyeing;
    std::vector<double> decoding;
    while (state.KeepRunning()) {
        dyeing.push_back(millisecondsFor([&] {
            // Waits for the GL work of recolouring, which would otherwise go unmeasured.
            piece->recolor(kRose, kSky);
            glFinish();
        }));
        // Without DoNotOptimize the compiler could drop a decode whose result nobody uses.
        decoding.push_back(millisecondsFor([&file] { benchmark::DoNotOptimize(Image::load(file)); }));
    }
    state.SetLabel(file);
    state.counters["dye_ms"] = median(dyeing);
    state.counters["decode_ms"] = median(decoding);
    state.counters["dye_vs_decode"] = median(dyeing) / median(decoding);
}
