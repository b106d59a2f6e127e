// The reward chest: on its way down, its offer, and its opening.
#include "art/shop/Boards.h"
#include "art/shop/Treasure.h"

namespace art {
namespace {

// The middle lies at y 240, so the board runs from 42 down to the canvas's lower edge.
constexpr Board kOfferBoard{600, 480, 198, 240, kViolet};
constexpr Lettering kDiamondLettering{.color = kIce, .edge = rgb(0x2F62CC), .halo = 0.06};

void drawWingedChest(Canvas& c) {
    c.layer({.outline = 3, .shadow = 2}, [&] {
        // One wing is written out and mirrored about x 80, the middle of the 160 wide picture. The
        // chest follows, so it covers the wings' inner ends.
        c.bothSides(80, [&] {
            c.glossy("M44 62 C34 40 18 30 8 30 C4 42 8 50 14 54 C8 60 14 70 24 70 C22 80 34 86 44 80 z", kPearl,
                     {.outline = 2, .shine = 0});
            c.stroke("M16 54 Q28 56 38 66 M25 70 Q32 70 39 73", kLilac, 1.5);
        });
        treasureChest(c, {80, 66}, 54, ChestLid::Shut);
    });
    // Sign and sparkle stay outside the layer, so its outline and shadow do not apply to them.
    videoSign(c, {118, 106}, 21);
    sparkle(c, {112, 24}, 15);
}

void addOffer(Studio& studio) {
    studio.picture("intcentiveIcon.png", 160, 134, drawWingedChest);
    studio.picture("shiping/spk.png", kOfferBoard.width, kOfferBoard.height, [](Canvas& c) {
        const Box paper = drawBoard(c, kOfferBoard);
        // The rays reach 300 from their centre, farther than the paper does upwards and downwards;
        // the clip keeps them off the frame.
        c.clip(rect(paper, 40), [&] { sunburst(c, {300, 215}, 300, kLemon, 16); });
    });
    addTitle(studio, "spti.png", {"Free Gift", "免费奖励"}, kRose);
    studio.picture("shiping/span.png", 290, 104, [](Canvas& c) { button(c, c.box(), kOrange); });
    // The words are separate from the button's face above, which needs no translation.
    // `letteringOn` takes the same orange as that face, so change both together.
    studio.localized("incentive_watch.png", 220, 70, [](Canvas& c) {
        videoSign(c, {34, 31}, 28);
        lettering(c, {"Watch", "观看"}, {70, 5, 144, 52}, letteringOn(kOrange));
    });
    addMessage(studio, "incentive_watch_tip.png", {"Watch a video\nand get", "观看视频\n即可获得"}, 270, 96);
    studio.picture("incentiveGold.png", 190, 190, [](Canvas& c) {
        coinSack(c, {95, 76}, 72);
        // The amount is part of the picture. It appears again in `incentive_400.png`, as "+2" does
        // in `incentive_2.png`, so a new reward means changing both places.
        lettering(c, "+400", {15, 128, 160, 60}, kGoldLettering);
    });
    studio.picture("incentiveDiamond.png", 190, 190, [](Canvas& c) {
        c.at({66, 74}, 1, -16, [&] { diamond(c, {}, 52); });
        c.at({122, 86}, 1, 14, [&] { diamond(c, {}, 56); });
        lettering(c, "+2", {15, 128, 160, 60}, kDiamondLettering);
    });
}

void addOpening(Studio& studio) {
    // The reward appears over (0.43, 0.87) of the box.
    for (const ChestLid lid : {ChestLid::Shut, ChestLid::Open}) {
        // Both lids use the same canvas, centre and size, so the chest does not jump when one
        // picture replaces the other.
        studio.picture(lid == ChestLid::Shut ? "intcentivebox.png" : "intcentiveboxopen.png", 456, 400,
                       [lid](Canvas& c) {
                           treasureChest(c, {196, 226}, 190, lid);
                       });
    }
    // A radius of 230 is half the canvas, so the rays just reach its edges.
    studio.picture("intcentivelight.png", 460, 460, [](Canvas& c) { sunburst(c, c.center(), 230); });
    studio.picture("incentive_GoldIcon.png", 116, 116, [](Canvas& c) { coin(c, c.center(), 56); });
    studio.picture("incentive_DiamondIcon.png", 116, 116, [](Canvas& c) { diamond(c, c.center(), 55); });
    studio.localized("incentive_g.png", 170, 70, [](Canvas& c) {
        lettering(c, {"Coins", "金币"}, c.box(), kGoldLettering);
    });
    studio.localized("incentive_d.png", 250, 70, [](Canvas& c) {
        // The shared style is a constant, so the right alignment is set on a copy and the amounts
        // keep their own alignment.
        Lettering style = kDiamondLettering;
        style.align = Align::Right;
        lettering(c, {"Diamonds", "钻石"}, c.box(), style);
    });
    studio.picture("incentive_400.png", 170, 70, [](Canvas& c) { lettering(c, "+400", c.box(), kGoldLettering); });
    studio.picture("incentive_2.png", 96, 70, [](Canvas& c) { lettering(c, "+2", c.box(), kDiamondLettering); });
}

void addChest(Studio& studio) {
    addOffer(studio);
    addOpening(studio);
}

// Having internal linkage, this name does not clash with the `kAssets` of other source files.
const Assets kAssets(addChest);

} // namespace
} // namespace art
