/*
 * Produces the wardrobe's pictures and dresses the model in them. Tables describe each kind of
 * piece, and both uses read them: addKind() registers a full-size cutout and an icon for every
 * piece and colourway, while wear() paints the piece of one theme on the figure. drawOutfit()
 * stacks the layers, and the fitting previews show the result.
 */
#include "art/wardrobe/Wardrobe.h"

#include "art/faces/Face.h"
#include "art/kit/Kit.h"
#include "art/wardrobe/Figure.h"
#include "art/wardrobe/Hairstyles.h"

namespace art {
namespace {

constexpr int kFittingWidth = 460;

// `area` crops the exported cutout and also clips the piece in wear(), so the previews lose
// whatever the cutout loses. The gift days set below run from 1 to 7 without a repeat, as each one
// names a file.
struct Kind {
    const char* code;
    Rail (*rail)();
    Box area;        ///< The game places a picture by its centre.
    int giftDay = 0; ///< The day on which the newcomer's calendar gives its fairy piece.
};

// drawDressedFigure() recognises this kind by the address of this function.
Rail garments() {
    Rail rail;
    for (const Rail& part : {dresses(), separates(), gowns()})
        rail.insert(rail.end(), part.begin(), part.end());
    return rail;
}

// Wings and hats stay out of kClothes because drawOutfit() paints hair between them and the
// clothes.
constexpr Kind kWings{"cb", wings, Box::around({0, -170}, 456, 600), 6};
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

/// Drops shades that no eye tells apart, which makes the files a quarter smaller.
void thinShades(Canvas& c) {
    constexpr double kStep = 6.0 / 255;
    // Rounds to steps of 6: 100 becomes 102. Full strength is 42.5 steps, and 0.501 tips it up to
    // 43, so that opaque pixels do not drop to 252.
    const auto nearest = [](double channel) { return std::floor(channel / kStep + 0.501) * kStep; };
    c.mapPixels([&](int, int, Color pixel) {
        return pixel.a > 0 ? Color{nearest(pixel.r), nearest(pixel.g), nearest(pixel.b), nearest(pixel.a)} : pixel;
    });
}

void drawIcon(Canvas& c, Box box, const WardrobePiece& piece, const Colorway& colors) {
    c.layer({.shadow = 1.5}, [&] { fitInto(c, box, [&](Canvas& target) { piece.shown(target, colors); }); });
    // Comes last, so that the shadow's shades are thinned too.
    thinShades(c);
}

// The drawing functions capture by value, which copies the piece, as the rail is gone once the
// loop ends. Socks for Cupcake in variant 2 are named hz/yf_wz_3_2.png, and their icon
// hz/yf_wz_3_2_1.png.
void addKind(Studio& studio, const Kind& kind) {
    for (const WardrobePiece& piece : kind.rail()) {
        for (int variant = 1; variant <= kVariantCount; ++variant) {
            const Colorway colors = colorwayOf(piece.theme, variant);
            const std::string name =
                numbered(std::string("hz/yf_") + kind.code + "_#_#", static_cast<int>(piece.theme), variant);
            studio.cutout(name + ".png", kind.area, [=](Canvas& c) {
                piece.worn(c, colors);
                thinShades(c);
            });
            studio.picture(name + "_1.png", kWardrobeIconSize, kWardrobeIconSize,
                           [=](Canvas& c) { drawIcon(c, c.box().inset(4), piece, colors); });
            if (piece.theme == Theme::Fairy && variant == 1)
                studio.picture(numbered("qiandao/daoju0#.png", kind.giftDay), 136, 136, [=](Canvas& c) {
                    drawIcon(c, Box::around({68, 80}, 100, 90), piece, colors);
                });
        }
    }
}

// Paints nothing if the kind has no piece for the theme.
void wear(Canvas& c, const Kind& kind, Theme theme, int variant) {
    for (const WardrobePiece& piece : kind.rail())
        if (piece.theme == theme)
            c.clip(rect(kind.area), [&] { c.layer({}, [&] { piece.worn(c, colorwayOf(theme, variant)); }); });
}

/// A set's three colourways side by side, on changing faces and hairstyles.
void drawFitting(Canvas& c, int set) {
    c.paint(vertical({kBlush, kLavender}));
    for (int variant = 1; variant <= kVariantCount; ++variant) {
        const Outfit outfit{static_cast<Theme>(set), variant, 1 + (set + variant) % kCustomerCount,
                            1 + (set + 4 * variant) % kHairstyleCount};
        // The columns are centred at 230, 690 and 1150.
        c.at({(variant - 0.5) * kFittingWidth, 485}, [&] { drawOutfit(c, outfit); });
    }
}

void addWardrobe(Studio& studio) {
    addKind(studio, kWings);
    addKind(studio, kHats);
    for (const Kind& kind : kClothes)
        addKind(studio, kind);
    // Fiesta is the last set; a theme added after it needs a new bound here.
    for (int set = 1; set <= static_cast<int>(Theme::Fiesta); ++set)
        studio.preview(numbered("outfit-#", set), kVariantCount * kFittingWidth, 950,
                       [=](Canvas& c) { drawFitting(c, set); });
}

const Assets kAssets(addWardrobe);

} // namespace

void drawDressedFigure(Canvas& c, const Outfit& outfit) {
    // Relies on the order of Theme: Queen to Unicorn, sets 9 to 15, wear Ballet's garment in their
    // own variant, with their own other pieces.
    const bool hasGarment = outfit.theme < Theme::Queen || outfit.theme > Theme::Unicorn;
    drawFigure(c, outfit.customer);
    for (const Kind& kind : kClothes)
        wear(c, kind, kind.rail == garments && !hasGarment ? Theme::Ballet : outfit.theme, outfit.variant);
}

void drawOutfit(Canvas& c, const Outfit& outfit) {
    wear(c, kWings, outfit.theme, outfit.variant);
    drawBackHair(c, outfit.hairstyle);
    drawDressedFigure(c, outfit);
    drawModelHead(c, outfit.customer);
    drawFrontHair(c, outfit.hairstyle);
    wear(c, kHats, outfit.theme, outfit.variant);
}

} // namespace art
