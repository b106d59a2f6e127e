#include "art/wardrobe/Wardrobe.h"

#include "art/kit/Kit.h"
#include "art/wardrobe/Figure.h"
#include "art/wardrobe/Hairstyles.h"

namespace art {
namespace {

struct Kind {
    const char* code;
    Rail (*rail)();
    Box area;        ///< The game places a picture by its centre.
    int giftDay = 0; ///< The day on which the newcomer's calendar gives its fairy piece.
};

Rail garments() {
    Rail rail;
    for (const Rail& part : {dresses(), separates(), gowns()})
        rail.insert(rail.end(), part.begin(), part.end());
    return rail;
}

constexpr Kind kWings{"cb", wings, Box::around({0, -170}, 456, 540), 6};
constexpr Kind kHats{"mz", hats, Box::around({0, -335}, 310, 360), 2};
/// What is worn between the body and the head, from the back to the front.
constexpr std::array<Kind, 6> kClothes{{
    {"wz", socks, Box::around({0, 220}, 140, 450), 4},
    {"xz", shoes, Box::around({0, 400}, 160, 180), 3},
    {"sy", garments, Box::around({}, 450, 860), 7},
    {"zs", handItems, Box::around({-245, 35}, 300, 680)},
    {"ys", wands, Box::around({230, -5}, 220, 600), 5},
    {"bb", bags, Box::around({0, -20}, 380, 330), 1},
}};

void drawIcon(Canvas& c, Box box, const WardrobePiece& piece, const Colorway& colors) {
    c.layer({.shadow = 1.5}, [&] { fitInto(c, box, [&](Canvas& target) { piece.shown(target, colors); }); });
}

void addKind(Studio& studio, const Kind& kind) {
    for (const WardrobePiece& piece : kind.rail()) {
        for (int variant = 1; variant <= kVariantCount; ++variant) {
            const Colorway colors = colorwayOf(piece.theme, variant);
            const std::string name =
                numbered(std::string("hz/yf_") + kind.code + "_#_#", static_cast<int>(piece.theme), variant);
            studio.cutout(name + ".png", kind.area, [=](Canvas& c) { piece.worn(c, colors); });
            studio.picture(name + "_1.png", kWardrobeIconSize, kWardrobeIconSize,
                           [=](Canvas& c) { drawIcon(c, c.box().inset(4), piece, colors); });
            if (piece.theme == Theme::Fairy && variant == 1)
                studio.picture(numbered("qiandao/daoju0#.png", kind.giftDay), 136, 136, [=](Canvas& c) {
                    drawIcon(c, Box::around({68, 80}, 100, 90), piece, colors);
                });
        }
    }
}

void wear(Canvas& c, const Kind& kind, Theme theme, int variant) {
    for (const WardrobePiece& piece : kind.rail())
        if (piece.theme == theme)
            c.clip(rect(kind.area), [&] { c.layer({}, [&] { piece.worn(c, colorwayOf(theme, variant)); }); });
}

/// Stacks a theme's pieces as the game does. Themes without a garment borrow the tutu.
void drawOutfit(Canvas& c, Theme theme, int variant) {
    const int number = static_cast<int>(theme);
    const int customer = 1 + (number + variant + 4) % 6;
    const int hairstyle = 1 + (number + 4 * variant + 6) % kHairstyleCount;
    wear(c, kWings, theme, variant);
    drawBackHair(c, hairstyle);
    drawFigure(c, customer);
    for (const Kind& kind : kClothes)
        wear(c, kind, kind.rail == garments && theme >= Theme::Queen && theme <= Theme::Unicorn ? Theme::Ballet : theme,
             variant);
    drawModelHead(c, customer);
    drawFrontHair(c, hairstyle);
    wear(c, kHats, theme, variant);
}

void addWardrobe(Studio& studio) {
    addKind(studio, kWings);
    addKind(studio, kHats);
    for (const Kind& kind : kClothes)
        addKind(studio, kind);
    for (int set = 1; set <= static_cast<int>(Theme::Fiesta); ++set) {
        for (int variant = 1; variant <= kVariantCount; ++variant) {
            studio.preview(numbered("outfit-#-#", set, variant), 460, 950, [=](Canvas& c) {
                c.paint(vertical({kBlush, kLavender}));
                c.at({230, 485}, [&] { drawOutfit(c, static_cast<Theme>(set), variant); });
            });
        }
    }
}

const Assets kAssets(addWardrobe);

} // namespace
} // namespace art
