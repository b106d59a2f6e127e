/*
 * Builds the picture path of a hair piece from its cut, for loose hair and for braids. Both share
 * the numbering helpers and differ in folder and name pattern.
 */
#include "Classes/progress/HairFiles.h"

#include "Classes/mycode/Text.h"
#include "Classes/progress/RoleAttribute.h"

namespace {

/// The braided fringes of all levels share one folder.
constexpr int kBraidedFringeFolder = 2;

const char* layerWord(int layer) {
    switch (layer) {
    case kHairLayerBelow:
        return "below_a";
    case kHairLayerMiddle:
        return "middle_a";
    case kHairLayerTop:
        return "top_a";
    default:
        return "";
    }
}

int familyNumber(const HairCut& cut) {
    // Thinned hair of type 3 is in family 4.
    return cut.thinned ? cut.type + 1 : cut.type;
}

int lengthNumber(const HairCut& cut) {
    // Top files count from 0, so the fringe of length 1 gets number 0.
    return cut.layer == kHairLayerTop ? cut.length - 1 : cut.length;
}

} // namespace

bool HairCut::isFringe() const {
    return layer == kHairLayerTop && length == kMinHairLength;
}

std::string hairFile(const HairCut& cut, int folder, bool rightHalf) {
    // rightHalf matters for the fringe alone: type 1 in folder 1 gives "hair1/A1_top_b_0.png".
    const char* word = cut.isFringe() && rightHalf ? "top_b" : layerWord(cut.layer);
    return format("hair%d/A%d_%s_%d.png", folder, familyNumber(cut), word, lengthNumber(cut));
}

std::string braidFile(const HairCut& cut, int braidLevel) {
    const int folder = cut.isFringe() ? kBraidedFringeFolder : braidLevel;
    // Level 3 is written as bz2, also for a fringe, whose folder stays 2.
    return format("hair%d/Z_A%d_%s_bz%d_%d.png", folder, familyNumber(cut), layerWord(cut.layer), braidLevel - 1,
                  lengthNumber(cut));
}
