#pragma once

/// The numbers in the names of a face's pictures.
struct FacePart {
    static constexpr int kBody = 1;
    static constexpr int kFace = 2;
    static constexpr int kPupils = 3;
    static constexpr int kOpenLids = 4;
    static constexpr int kLoweredLids = 5;
    static constexpr int kClosedLids = 6;
    static constexpr int kOpeningLids = 7;
    static constexpr int kWorriedLids = 8;
    static constexpr int kWorriedLoweredLids = 9;
    static constexpr int kCalmBrows = 10;
    static constexpr int kWorriedBrows = 11;
    static constexpr int kStylingMouth = 12;
    static constexpr int kCalmMouth = 13;
    static constexpr int kWorriedMouth = 14;
};

/// The dress-up model's body. One face has a body of its own.
inline constexpr const char* kModelBody = "hz/mote_2.png";
inline constexpr const char* kOtherModelBody = "hz/mote_1.png";
inline constexpr int kFaceWithOtherModelBody = 4;
