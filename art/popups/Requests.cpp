// What a customer can ask for in a free play, and the buttons and notices beside her requests.
#include "art/adornments/Adornments.h"
#include "art/popups/Trimmings.h"
#include "art/salon/Tools.h"

namespace art {
namespace {

constexpr int kRequestSize = 96;

using Drawing = void (*)(Canvas&);

/// Shorter, thinner, longer, straight, wavy and curly: each by its tool.
constexpr std::array<Drawing, 6> kCutRequests{[](Canvas& c) { tools::scissors(c, 14); },
                                              [](Canvas& c) { tools::thinningShears(c, 14); },
                                              tools::growthSpray,
                                              tools::straightener,
                                              tools::waver,
                                              tools::curler};

// The callers pass temporaries, so the painter keeps its own copy of `thing`; a reference would
// dangle after the call. The inset of 10 leaves 76 of the 96 pixels for the thing and keeps its
// outline and shadow inside the picture.
void addRequest(Studio& studio, const std::string& name, const Painter& thing) {
    studio.picture(name, kRequestSize, kRequestSize, [thing](Canvas& c) {
        c.layer({.outline = 2, .shadow = 2}, [&] { fitInto(c, c.box().inset(10), thing); });
    });
}

void drawRequestDisc(Canvas& c) {
    c.glossy(starShape(c.center(), 55, 16, 0.92, 0.06), kRose, {.outline = 1.5, .shadow = 2, .shine = 0});
    c.outlined(circle(c.center(), 45), outward({kWhite, kCream}), kGold, 2);
}

void addRequests(Studio& studio) {
    studio.picture("daoju/renwu_dj_0.png", 122, 122, drawRequestDisc);
    // The array counts from 0 and the file names from 1: index 0 becomes `renwu_dj_1.png`, because
    // number 0 is the disc above. The order of kCutRequests therefore decides which request shows
    // which tool.
    for (size_t i = 0; i < kCutRequests.size(); ++i) {
        // The tool is tilted inside the painter that is handed to fitInto, so it is the slanted
        // tool that gets fitted, not the upright one.
        addRequest(studio, numbered("daoju/renwu_dj_#.png", i + 1),
                   [i](Canvas& c) { c.at({}, 1, -35, [&] { kCutRequests[i](c); }); });
    }
    // Accessories count from 1 up to and including kAccessoryCount; 0 stands for wearing none.
    for (int number = 1; number <= kAccessoryCount; ++number)
        addRequest(studio, numbered("daoju/renwu_ts_#.png", number), [number](Canvas& c) { drawAccessory(c, number); });

    studio.picture("daoju/ziyoujiemian_1_5.png", 56, 56, [](Canvas& c) { tick(c, c.center(), 26); });
    studio.picture("daoju/ziyoujiemian_1_1.png", 104, 104,
                   [](Canvas& c) { roundButton(c, c.box(), kSky, Sign::Camera); });
    studio.picture("daoju/ziyoujiemian_1_6.png", 104, 104,
                   [](Canvas& c) { roundButton(c, c.box(), kOrange, Sign::Download); });
    studio.picture("daoju/tishi_yiman_1_2.png", 460, 110, [](Canvas& c) { card(c, c.box(), kMint, 50); });
    studio.picture("daoju/tishi_yiman_1_2_1.png", 460, 110, [](Canvas& c) { card(c, c.box(), kPink, 50); });
}

// Building this object is what brings addRequests into play; no other code calls it.
const Assets kAssets(addRequests);

} // namespace
} // namespace art
