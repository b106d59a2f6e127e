// Contact sheets of the customer put together, since her pictures cannot be judged one by one.
#include "art/adornments/Adornments.h"
#include "art/hair/Updos.h"
#include "art/hair/Wash.h"
#include "art/kit/Kit.h"
#include "art/portrait/Look.h"

namespace art {
namespace {

// The window every cell looks through, in the coordinates of drawGirl, whose origin is her
// parting. It reaches 340 to each side, so hair 560 wide keeps a margin of 60, and from 150 above
// the parting down to y = 670.
constexpr Box kCell{-340, -150, 680, 820};
constexpr Dye kBlonde{rgb(0xF2AE4B)};
constexpr Dye kBrown{rgb(0x43271A)};
constexpr Dye kRed{rgb(0xA60D0B)};
constexpr Dye kNavy{rgb(0x0A3EAB)};
constexpr Dye kPale{rgb(0xB79DFF)};
constexpr Dye kCandy{rgb(0xF672E2)};
// Eleven dyes share no factor with six customers, so sitter() goes through 66 cells before a
// customer meets the same dye again. Adding a twelfth would cut that to 12.
constexpr std::array<Dye, 11> kDyes{{kBlonde,
                                     {rgb(0xFF8EF6), rgb(0x57B6FF)},
                                     {rgb(0x221E1A)},
                                     kBrown,
                                     kRed,
                                     kPale,
                                     {rgb(0xFFD35D), rgb(0xFD44BA)},
                                     {rgb(0x33C1DF)},
                                     {rgb(0x9C6B4D)},
                                     kCandy,
                                     {rgb(0xFFAF8E)}}};

// Index 13 gives customer 1 + 13 % 6 = 2 and dye 13 % 11 = 2. The index must not be negative: -1
// would already ask for customer 0.
Girl sitter(int index) {
    return {.customer = 1 + index % kCustomerCount, .dye = kDyes.at(static_cast<size_t>(index) % kDyes.size())};
}

/// The looks that the game falls back on when none is saved.
Look preset(int number, int customer) {
    using enum Texture;
    // The fields are given by position: customer, back, side, top, dye, updo, accessory.
    // Reordering the fields of Girl would silently change these looks, because several neighbours
    // are plain integers.
    const std::array<Girl, 7> presets{{
        {customer, {4}, {4}, {0}, kBlonde},
        {customer, {2, Flat}, {4, Natural, true}, {0}, kRed, 0, 22},
        {customer, {4, Wavy, true}, {4, Natural, true}, {0}, kBlonde, 0, 23},
        {customer, {2, Flat}, {3, Wavy, true}, {0, Wavy}, kBrown, 3},
        {customer, {4, Curly}, {4, Curly}, {0, Curly}, kNavy, 5},
        {customer, {2, Flat}, {4}, {3, Wavy, true}, {rgb(0xAA0D72)}, 7, 2},
        {customer, {2, Wavy}, {3, Wavy, true}, {0}, kBlonde, 10, 7},
    }};
    // A Girl has one cut for each tier and one dye for all her hair. What differs between tiers or
    // between the two sides is therefore changed afterwards on the Look.
    Look look(presets.at(static_cast<size_t>(number)));
    for (const bool right : {false, true}) {
        if (number == 1 || number == 6)
            look.at(Tier::Back, right).dye = number == 1 ? kBrown : kCandy;
        if (number == 4)
            look.at(Tier::Side, right).dye = kPale;
    }
    // From here on only one side changes, which makes these presets lopsided. In number 5 one half
    // of the top grows to length 4 while the other keeps the 3 of the table.
    if (number == 2)
        look.at(Tier::Top, false).cut.texture = Wavy;
    if (number == 3)
        look.at(Tier::Top, true).cut = {2, Wavy, true};
    if (number == 5)
        look.at(Tier::Top, true).cut.length = 4;
    return look;
}

// The column picks the texture, and the row the rest: row 0 is long, row 1 short without a top,
// row 2 long and thinned. Index 6 is row 1, column 2, so texture 2 with length 1. The cast needs
// the textures to be numbered from 0 to 3.
void drawTexture(Canvas& c, int index) {
    Girl girl = sitter(index);
    const auto texture = static_cast<Texture>(index % 4);
    const bool thinned = index >= 8;
    const int length = index / 4 == 1 ? 1 : 3;
    girl.back = girl.side = {length, texture, thinned};
    girl.top = {index / 4 == 1 ? 0 : 2, texture, thinned};
    drawGirl(c, girl);
}

void drawMix(Canvas& c, int index) {
    Random random(index);
    Look look(sitter(index));
    // A braced list is evaluated from left to right, so the cut is drawn before the dye. Even
    // cells draw no dye at all and keep the sitter's own, which shows mixed cuts without mixed
    // colours.
    for (const Tier tier : kTiers)
        for (const bool right : {false, true})
            look.at(tier, right) = {random.pick(cutsOf(tier)), index % 2 == 0 ? look.girl.dye : random.pick(kDyes)};
    drawLook(c, look);
}

void drawBraided(Canvas& c, int index) {
    Random random(index);
    Look look(sitter(index));
    look.clip = index % (kClipCount + 1);
    // Cells 0 to 11 use level 2; after them even cells use 3 and odd ones 4.
    const int level = index < 12 ? 2 : 3 + index % 2;
    // The bits say which tiers are braided.
    const unsigned tiers = 1 + static_cast<unsigned>(index) % 7;
    // The mask runs from 1 to 7, so at least one tier is braided. Cell 4 has mask 5, binary 101,
    // which takes the tiers numbered 0 and 2.
    for (const Tier tier : kTiers) {
        if ((tiers >> static_cast<unsigned>(tier) & 1U) == 0)
            continue;
        const Cut cut = random.pick(cutsOf(tier));
        look.at(tier, false) = {cut, look.girl.dye, level};
        // Copying the finished side keeps a pair alike, as a second random pick would not. Cells 7
        // to 10 skip the copy, to show a braid on one side only.
        if (index < 7 || index > 10)
            look.at(tier, true) = look.at(tier, false);
    }
    drawLook(c, look);
}

/// The comb's gradients, ends first, as the game keeps them.
constexpr std::array<Dye, 5> kGradients{{{rgb(0xFF8EF6), rgb(0x57B6FF)},
                                         {rgb(0x5094F2), rgb(0x00A753)},
                                         {rgb(0x0A3EAB), rgb(0xEF4FCB)},
                                         {rgb(0x7DE8DD), rgb(0xFCA0EC)},
                                         {rgb(0xFFD35D), rgb(0xFD44BA)}}};
constexpr int kDyeCount = static_cast<int>(kBaseHairColors.size() + kMixedHairColors.size());

/// Every dye and gradient, on each texture in turn, for hair that must read as hair from pale to near black.
void drawDyed(Canvas& c, int index) {
    constexpr std::array<Cut, 4> kCuts{Cut{3}, Cut{3, Texture::Flat}, kWaves, kRinglets};
    Girl girl = sitter(index);
    girl.back = girl.side = kCuts.at(static_cast<size_t>(index) % kCuts.size());
    // Indexes 0 to 7 are base colours, 8 to 35 mixed ones and 36 to 40 gradients. Index 10 is thus
    // the mixed colour at 10 - 8 = 2.
    if (index >= kDyeCount) {
        girl.dye = kGradients.at(static_cast<size_t>(index - kDyeCount));
    } else {
        const auto dye = static_cast<size_t>(index);
        girl.dye = {rgb(dye < kBaseHairColors.size() ? kBaseHairColors.at(dye)
                                                     : kMixedHairColors.at(dye - kBaseHairColors.size()))};
    }
    drawGirl(c, girl);
}

void drawWashStep(Canvas& c, int step) {
    const Girl girl = sitter(step);
    drawBody(c, girl.customer);
    drawFace(c, featuresOf(girl.customer), Mouth::Pouting);
    // Steps 0 to 4 have tangled hair, and 5 to 8 pass 1 to 4 to wetHair. Only the ends colour is
    // handed on, so a sitter with two colours shows one here. Grime or lather must follow, to lie
    // over the hair.
    drawHair(c, step < 5 ? tangledHair() : wetHair(step - 4), {girl.dye.ends});
    if (step < 2)
        drawGrime(c);
    else if (step < 5)
        drawLather(c, step - 1);
}

void drawExpression(Canvas& c, int index) {
    constexpr std::array kOpenness{1.0, 1.0, 0.58, 0.0};
    constexpr std::array kMouths{Mouth::Smiling, Mouth::Laughing, Mouth::Pouting, Mouth::Smiling};
    // One row for each entry of the two arrays above. The sheet asks for four rows, so both arrays
    // and that count must change together.
    const auto row = static_cast<size_t>(index / kCustomerCount);
    c.at({0, -160}, 1.7,
         [&] { drawFace(c, featuresOf(1 + index % kCustomerCount), kMouths.at(row), kOpenness.at(row)); });
}

void addPreviews(Studio& studio) {
    const auto sheet = [&](const std::string& name, int count, int columns, double scale, void (*draw)(Canvas&, int)) {
        // Sizes are cut to whole pixels: at 0.28 a cell is 190 by 229, from 190.4 by 229.6. The
        // sheet is measured from these same integers, so its cells meet without gaps.
        const int width = static_cast<int>(kCell.w * scale);
        const int height = static_cast<int>(kCell.h * scale);
        // The rows are rounded up: 41 dyes in 9 columns need (41 + 8) / 9 = 5. The painter copies
        // what it uses, since the locals of this call are gone once it returns.
        studio.preview("customer-" + name, columns * width, (count + columns - 1) / columns * height, [=](Canvas& c) {
            c.paint(kBlush);
            for (int i = 0; i < count; ++i) {
                // A canvas of its own cuts off whatever runs past the cell, so that long hair
                // cannot spill onto a neighbour. The shift brings the corner of kCell to the
                // canvas's corner.
                Canvas cell(width, height);
                cell.at(Vec{-kCell.x, -kCell.y} * scale, scale, [&] { draw(cell, i); });
                c.draw(cell, cell.box().moved(i % columns * width, i / columns * height));
            }
        });
    };
    sheet("presets", 7 * kCustomerCount, 7, 0.4, [](Canvas& c, int i) { drawLook(c, preset(i % 7, 1 + i / 7)); });
    sheet("textures", 12, 4, 0.7, drawTexture);
    sheet("dyes", kDyeCount + static_cast<int>(kGradients.size()), 9, 0.3, drawDyed);
    sheet("mixes", 24, 8, 0.28, drawMix);
    sheet("braids", 18, 6, 0.5, drawBraided);
    sheet("wash", 9, 5, 0.55, drawWashStep);
    sheet("faces", 4 * kCustomerCount, kCustomerCount, 0.45, drawExpression);
    sheet("updos", kUpdoCount, 5, 0.55, [](Canvas& c, int i) {
        Girl girl = sitter(i);
        // Zero means no updo, so the numbers start at 1. The accessories below do the same.
        girl.updo = i + 1;
        drawGirl(c, girl);
    });
    sheet("accessories", kAccessoryCount, 7, 0.4, [](Canvas& c, int i) {
        Girl girl = sitter(i);
        girl.accessory = i + 1;
        // Every fourth accessory is shown on updo 8, the others on loose hair.
        girl.updo = i % 4 == 3 ? 8 : 0;
        drawGirl(c, girl);
    });
}

const Assets kAssets(addPreviews);

} // namespace
} // namespace art
