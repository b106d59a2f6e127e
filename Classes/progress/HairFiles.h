#pragma once

#include <string>

inline constexpr int kLooseHairFolder = 1;

/// What picks the picture of a hair piece.
struct HairCut {
    int layer;
    int length;
    bool thinned;
    int type;

    /// The shortest top piece is a half of the fringe, and is never mirrored.
    bool isFringe() const;
};

/// The fringe has a file for each half; every other picture shows the left side.
std::string hairFile(const HairCut& cut, int folder, bool rightHalf);
std::string braidFile(const HairCut& cut, int braidLevel);
