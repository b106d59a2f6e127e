#include "Classes/mycode/Text.h"
#include "tests/customer/CustomerTest.h"

#include <bitset>
#include <cmath>

// The hair pictures must leave every piece in sight and in reach, whatever the cut of the others.
namespace {

constexpr int kPatch = 40;
constexpr int kSolidAlpha = 128;

// The part of the window that hair can cover.
constexpr int kWidth = 720;
constexpr int kBottom = 150;
constexpr int kHeight = 750;
using Mask = std::bitset<std::size_t{kWidth} * kHeight>;

Mask pixelsOf(const Sprite& sprite, const std::string& file, int lowestAlpha) {
    const Image image = Image::load(file).value();
    const Vec2 corner = sprite.position() - sprite.anchor() * Vec2(image.width, image.height);
    Mask mask;
    for (int row = 0; row < image.height; ++row) {
        const long y = std::lround(corner.y) + image.height - 1 - row - kBottom;
        for (int column = 0; column < image.width; ++column) {
            const long x = std::lround(corner.x) + (sprite.mirroredX() ? image.width - 1 - column : column);
            if (x >= 0 && x < kWidth && y >= 0 && y < kHeight && image.at(column, row).a >= lowestAlpha)
                mask.set(y * kWidth + x);
        }
    }
    return mask;
}

/// The lower left corners of the patches that lie wholly in `area`. Intersecting such masks gives the patches of
/// the intersection, which makes it cheap to try every mix.
Mask patchesIn(Mask area) {
    for (const int stride : {1, kWidth})
        for (int side = 1; side < kPatch; side = std::min(2 * side, kPatch))
            area &= area >> static_cast<std::size_t>(std::min(side, kPatch - side) * stride);
    return area;
}

struct Cut {
    PieceLook look;
    std::string file;
    Mask solid; ///< patches that are all this hair
    Mask clear; ///< patches that have none of it
};

void wear(CHair& piece, const PieceLook& look) {
    piece.storeCutAndColors(look);
    piece.updatePixelData(true);
}

std::vector<Cut> everyCut(CHair& piece) {
    std::vector<Cut> cuts;
    for (int length = kMinHairLength; length <= maxHairLength(piece.getHairPart()); ++length) {
        for (const int type : {kHairTypeNatural, kHairTypeStraight, kHairTypeWavy, kHairTypeCurly}) {
            for (const bool thinned : {false, true}) {
                wear(piece, {length, thinned, type});
                cuts.push_back({piece.look(), piece.name(), patchesIn(pixelsOf(piece, piece.name(), kSolidAlpha)),
                                patchesIn(~pixelsOf(piece, piece.name(), 1))});
            }
        }
    }
    return cuts;
}

class Reach : public CustomerTest {
protected:
    Mask clearOfAnyBodyAndFace() const {
        Mask covered;
        for (int face = 1; face <= kFaceCount; ++face) {
            covered |= pixelsOf(*m_role->getRoleBody(), format("roleaniNew/js%d_1.png", face), 1);
            covered |= pixelsOf(*m_role->getRoleLian(), format("roleaniNew/js%d_2.png", face), 1);
        }
        return patchesIn(~covered);
    }

    /// The masks take the drawing and the hit test on trust; this tries the tool on one of their patches.
    void expectSelects(const CHair* piece, const Mask& patches) {
        std::size_t first = 0;
        while (!patches.test(first))
            ++first;
        const Vec2 corner(first % kWidth, first / kWidth + kBottom);
        for (const Vec2& inside : {Vec2(1, 1), Vec2(kPatch - 1, kPatch - 1)})
            EXPECT_EQ(selectAt(corner + inside), piece) << piece->name();
    }

    /// `pieces` and `cuts` run from the back to the top; `open` is what the other side never covers.
    void checkSide(std::array<CHair*, 3> pieces, const std::array<std::vector<Cut>, 3>& cuts, const Mask& open) {
        const Mask openAtBack = open & clearOfAnyBodyAndFace();
        std::map<std::string, std::string> lost;
        const auto check = [&lost](const Cut& cut, const Mask& uncovered, const std::string& cover) {
            if ((cut.solid & uncovered).none())
                lost.emplace(cut.file, cover);
        };
        for (const Cut& top : cuts[2]) {
            check(top, open, "nothing");
            for (const Cut& side : cuts[1]) {
                check(side, open & top.clear, top.file);
                const Mask uncovered = openAtBack & top.clear & side.clear;
                const std::string cover = side.file + " and " + top.file;
                for (const Cut& back : cuts[0])
                    check(back, uncovered, cover);
            }
        }
        for (const auto& [file, cover] : lost)
            ADD_FAILURE() << file << " has no patch under " << cover;
        if (HasFailure())
            return;

        // The shortest hair under the longest.
        const Cut& back = cuts[0].front();
        const Cut& side = cuts[1].back();
        const Cut& top = cuts[2].back();
        wear(*pieces[0], back.look);
        expectSelects(pieces[0], back.solid & openAtBack & side.clear & top.clear);
        expectSelects(pieces[1], side.solid & open & top.clear);
        expectSelects(pieces[2], top.solid & open);
    }
};

Mask neverCoveredBy(const std::array<std::vector<Cut>, 3>& side) {
    Mask open = ~Mask();
    for (const std::vector<Cut>& cuts : side)
        for (const Cut& cut : cuts)
            open &= cut.clear;
    return open;
}

TEST_F(Reach, EveryPieceKeepsAPatchInEveryMixOfCuts) {
    const std::array left{m_role->getHairBack(), m_role->getHairLeft(), m_role->getHairTopLeft()};
    const std::array right{m_role->getHairBackRight(), m_role->getHairRight(), m_role->getHairTopRight()};
    const std::array leftCuts{everyCut(*left[0]), everyCut(*left[1]), everyCut(*left[2])};
    const std::array rightCuts{everyCut(*right[0]), everyCut(*right[1]), everyCut(*right[2])};
    checkSide(left, leftCuts, neverCoveredBy(rightCuts));
    checkSide(right, rightCuts, neverCoveredBy(leftCuts));
}

} // namespace
