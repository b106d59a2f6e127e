#pragma once

inline constexpr int kOddPicturePoints = 2;

struct GridSize {
    int columns = 0;
    int rows = 0;

    bool operator==(const GridSize&) const = default;
};

/// The grid grows with the answers given, right or wrong.
GridSize gridAfter(int answers);

/// Two pictures of one family of four, by their numbers, and the one cell that shows the odd one.
struct OddPictureDeal {
    int commonPicture = 0;
    int oddPicture = 0;
    int oddCell = 0;
};

OddPictureDeal dealOddPicture(int cellCount);
