// The particle files, and the specks that they are made of.
#include "art/core/Plist.h"
#include "art/kit/Kit.h"

namespace art {
namespace {

// A duration that means the effect has no end; describe writes it out unchanged.
constexpr double kEndless = -1;
constexpr const char* kCandy = "FF6FA8 FFC93C 62C6FF 7DE3C8 BC97F7 FFA238";
constexpr const char* kGolden = "FFFFFF FFEE8C FFD75A FFC93C";

/// A value, give or take its spread.
struct Range {
    double value = 0;
    double spread = 0;
};

/// Seconds and pixels, before the game scales the effect. Here y and angles point up, as in the game.
struct Effect {
    // Designated initialisers must follow the order in which these fields are declared, so moving
    // a field breaks the table below. The name has no extension and may include a folder.
    const char* file;
    // Must be a name that addSpecks registers. Nothing here checks it, so a misspelt one would
    // give a texture path without a picture.
    const char* speck;
    double duration = 0;
    double rate = 0;
    // Specks released in one go, besides those that the rate adds. With no duration and no rate,
    // as in "dianji", the burst is the whole effect.
    int burst = 0;
    Range life;
    // Straight up, give or take half a turn, is -90 to 270 degrees: every direction. Effects that
    // spread all round leave this alone.
    Range angle = {90, 180};
    Range speed;
    Range startSize;
    Range endSize;
    // The default turns specks any way round. An entry that writes {} does not get this default
    // but a Range of zeros, which is how the bubbles of "paomo" stay upright.
    Range rotation = {0, 180};
    Range spin;
    Vec area;
    // Positive pulls up, since y points up: 18 lifts the bubbles of "paomo", and -760 brings the
    // confetti of "finished" down. In an effect that the game turns over, the sign works the other
    // way on screen.
    double gravity = 0;
    double drag = 0;
    // Hex colours with spaces between them. The bubble, foam and drop effects keep plain white,
    // because those pictures have colours of their own.
    const char* colors = "FFFFFF";
    double startAlpha = 1;
    double endAlpha = 0;
    double fadeIn = 0;
};

// clang-format off
constexpr std::array kEffects = std::to_array<Effect>({
    // The salon's tools. The game turns the dryer's and the spray's effects upside down.
    {.file = "paomo", .speck = "bubble", .duration = kEndless, .rate = 22, .life = {1, 0.3}, .angle = {178, 28},
     .speed = {58, 18}, .startSize = {6, 2}, .endSize = {15, 6}, .rotation = {}, .gravity = 18, .drag = 1,
     .endAlpha = 0.35, .fadeIn = 0.25},
    {.file = "pao_tou", .speck = "foam", .duration = kEndless, .rate = 4, .burst = 5, .life = {3, 0.8},
     .speed = {3, 2}, .startSize = {52, 10}, .endSize = {26, 8}, .rotation = {0, 30}, .spin = {0, 8}, .area = {19, 19},
     .gravity = 0.6, .endAlpha = 0.85, .fadeIn = 0.07},
    {.file = "penshui", .speck = "drop", .duration = kEndless, .rate = 130, .life = {0.6, 0.15}, .angle = {220, 15},
     .speed = {105, 25}, .startSize = {6, 2}, .endSize = {11, 3}, .rotation = {38, 8}, .area = {5, 7}, .gravity = -130,
     .endAlpha = 0.55},
    {.file = "chuifengji", .speck = "gust", .duration = kEndless, .rate = 20, .life = {0.65, 0.12}, .angle = {0, 14},
     .speed = {150, 30}, .startSize = {18, 4}, .endSize = {50, 12}, .rotation = {0, 10}, .area = {2, 11},
     .colors = "FFFFFF FFF6E6 D5F2FF", .endAlpha = 0.5, .fadeIn = 0.25},
    {.file = "penhu", .speck = "twinkle", .duration = 0.9, .rate = 90, .life = {0.55, 0.15}, .angle = {5, 24},
     .speed = {460, 200}, .startSize = {38, 12}, .endSize = {8, 4}, .spin = {0, 120}, .gravity = 160, .drag = 2.5,
     .colors = "FFFFFF C8FFB0 9FF5DA FFF7B8", .endAlpha = 0.9},

    // Taps and small rewards.
    {.file = "dianji", .speck = "star", .burst = 11, .life = {0.5, 0.12}, .speed = {250, 110}, .startSize = {28, 9},
     .endSize = {5, 2}, .spin = {0, 260}, .gravity = -160, .drag = 4.5, .colors = kCandy, .endAlpha = 0.6},
    {.file = "qiandao", .speck = "twinkle", .duration = kEndless, .rate = 7, .life = {1.1, 0.3}, .speed = {10, 6},
     .startSize = {44, 14}, .endSize = {6, 3}, .rotation = {0, 12}, .spin = {0, 40}, .area = {52, 52},
     .colors = kGolden, .endAlpha = 0.6, .fadeIn = 0.3},
    {.file = "duihuan/particle_texture", .speck = "twinkle", .burst = 22, .life = {0.7, 0.2}, .speed = {260, 140},
     .startSize = {44, 14}, .endSize = {6, 3}, .spin = {0, 160}, .drag = 3.5, .colors = "FFFFFF 8FD8FF FFD75A",
     .endAlpha = 0.5},
    {.file = "turnTable/zhuanpan4", .speck = "twinkle", .duration = kEndless, .rate = 26, .life = {0.6, 0.2},
     .speed = {55, 30}, .startSize = {22, 8}, .endSize = {3, 1}, .spin = {0, 160}, .gravity = -40, .colors = kGolden,
     .endAlpha = 0.5},
    {.file = "huanfaxing", .speck = "twinkle", .duration = 0.45, .rate = 90, .burst = 8, .life = {0.9, 0.25},
     .angle = {90, 8}, .speed = {330, 170}, .startSize = {30, 10}, .endSize = {6, 3}, .spin = {0, 140},
     .area = {85, 30}, .drag = 0.5, .colors = "FFFFFF FFEE8C FFB8D8 B8E6FF", .endAlpha = 0.5, .fadeIn = 0.1},

    // Celebrations.
    {.file = "finished", .speck = "confetti", .duration = 0.35, .rate = 150, .burst = 80, .life = {2.3, 0.6},
     .angle = {90, 70}, .speed = {1000, 600}, .startSize = {30, 9}, .endSize = {18, 6}, .spin = {0, 420},
     .area = {60, 20}, .gravity = -760, .drag = 2, .colors = kCandy, .endAlpha = 0.55},
    {.file = "level up", .speck = "star", .duration = 0.4, .rate = 60, .burst = 36, .life = {1.2, 0.3},
     .speed = {230, 130}, .startSize = {16, 6}, .endSize = {3, 1}, .spin = {0, 240}, .gravity = -70, .drag = 2,
     .colors = kCandy, .endAlpha = 0.6},
    {.file = "xingxing/xingxing", .speck = "star", .burst = 18, .life = {0.75, 0.2}, .speed = {420, 160},
     .startSize = {40, 12}, .endSize = {6, 3}, .spin = {0, 300}, .gravity = -260, .drag = 3.5, .colors = kGolden,
     .endAlpha = 0.6},
    {.file = "xingxing/xingxing_2", .speck = "twinkle", .duration = 0.5, .rate = 22, .life = {0.6, 0.2},
     .speed = {70, 40}, .startSize = {36, 12}, .endSize = {5, 2}, .spin = {0, 90}, .area = {30, 30}, .colors = kGolden,
     .endAlpha = 0.5, .fadeIn = 0.2},
});
// clang-format on

std::string speckFile(const std::string& speck) {
    // Both the registered picture and the texture entry of an effect take their path from here, so
    // the two cannot drift apart.
    return "particles/" + speck + ".png";
}

std::string describe(const Effect& effect) {
    Plist list;
    // One range becomes two keys: a life of {1, 0.3} is written as life 1 and lifeSpread 0.3. The
    // keys are built from text, so renaming one also renames its spread.
    const auto addRange = [&](const std::string& key, Range range) {
        list.add(key, range.value);
        list.add(key + "Spread", range.spread);
    };
    list.add("texture", speckFile(effect.speck));
    list.add("duration", effect.duration);
    list.add("rate", effect.rate);
    list.add("burst", effect.burst);
    // Room for the burst and for all that the rate can add within the longest life. "level up"
    // gets 36 + 60 * 1.5 = 126, more than its 0.4 seconds can release. The fraction is dropped, so
    // "paomo" gets 22 * 1.3 = 28.6, cut to 28.
    list.add("maxParticles", effect.burst + static_cast<int>(effect.rate * (effect.life.value + effect.life.spread)));
    addRange("life", effect.life);
    addRange("angle", effect.angle);
    addRange("speed", effect.speed);
    addRange("startSize", effect.startSize);
    addRange("endSize", effect.endSize);
    addRange("rotation", effect.rotation);
    addRange("spin", effect.spin);
    list.add("spreadX", effect.area.x);
    list.add("spreadY", effect.area.y);
    list.add("gravityY", effect.gravity);
    list.add("drag", effect.drag);
    list.add("colors", std::string(effect.colors));
    list.add("startAlpha", effect.startAlpha);
    list.add("endAlpha", effect.endAlpha);
    list.add("fadeIn", effect.fadeIn);
    return list.document();
}

/// Round bubbles of many sizes. The edge is faint, so that many of these merge into one lather.
void drawSuds(Canvas& c) {
    c.soft(circle({}, 34), kWhite, 4);
    // The fixed seed gives the same lather on every run. The numbers are drawn in sequence, so one
    // more call inside the loop would change the bubbles after it.
    Random random(5);
    for (int i = 0; i < 17; ++i) {
        const double radius = i < 6 ? random.between(15, 20) : random.between(5, 10);
        // The first six are large and form a ring, 60 degrees apart. The rest step by 137 degrees,
        // which scatters them: the seventh lands at 822, or 102 after two full turns, and the next
        // at 239. None reaches beyond 49 from the middle, inside the 50 that a speck has.
        const Vec center = polar(i < 6 ? 26 : random.between(8, 39), i < 6 ? 60 * i : 137 * i);
        const Color tint = i % 3 == 0 ? kBlush : kIce;
        c.outlined(circle(center, radius),
                   radial(center - Vec{0.3, 0.35} * radius, radius * 1.5, {kWhite, kWhite, tint}),
                   kSky.alpha(i < 6 ? 0.16 : 0.4), 0.8);
    }
    bubble(c, {31, -30}, 14);
    bubble(c, {-36, 28}, 9);
}

/// Those that the effects colour are white.
void addSpecks(Studio& studio) {
    // Painters work around the origin in a square of 100 units, whatever the picture's size: at 64
    // pixels the scale is 0.64. Dividing by 100.0 matters, as whole numbers would give 0 for sizes
    // below 100. The painter is copied into the closure, because the one passed in may be a
    // temporary.
    const auto add = [&](const char* name, int size, const Painter& painter) {
        studio.picture(speckFile(name), size, size,
                       [=](Canvas& c) { c.at(c.center(), size / 100.0, [&] { painter(c); }); });
    };
    add("bubble", 64, [](Canvas& c) { bubble(c, {}, 48); });
    add("foam", 128, drawSuds);
    add("drop", 48, [](Canvas& c) {
        c.outlined(dropShape({0, 12}, 24).stretched(0.8, 1.15), horizontal({kIce, kSky}), kBlue, 4);
        c.fill(ellipse({-7, 12}, 4, 9), kWhite);
    });
    add("gust", 96, [](Canvas& c) {
        const Path gust = taper("M-44 8 C-20 0 0 12 24 8 C46 2 40 -22 24 -18 C16 -16 16 -6 24 -6", 0, 7, 2) +
                          taper("M-34 22 Q-10 18 16 24", 0, 4, 0);
        c.outlined(gust, kWhite, kSky.alpha(0.8), 1.8);
    });
    add("twinkle", 64, [](Canvas& c) { sparkle(c, {}, 48); });
    add("star", 64, [](Canvas& c) { c.outlined(starShape({0, 3}, 49), kWhite, grey(222), 4); });
    // The grey end of the gradient gives the paper some shading, which a plain white shape would
    // lack once it is coloured.
    add("confetti", 48, [](Canvas& c) {
        c.fill("M-40 -8 Q-10 -34 34 -24 L42 12 Q0 2 -28 28 z", horizontal({kWhite, grey(222)}));
    });
}

// A new row in kEffects becomes a file without further code. The closure copies the effect, whose
// text pointers stay valid because they point at literals.
void addEffects(Studio& studio) {
    addSpecks(studio);
    for (const Effect& effect : kEffects)
        studio.file(std::string(effect.file) + ".plist", [=] { return describe(effect); });
}

const Assets kAssets(addEffects);

} // namespace
} // namespace art
