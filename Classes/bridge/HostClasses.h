#pragma once

#include <string_view>

// The classes of the host whose static methods the game calls. docs/host-contract.md lists the methods.

inline constexpr std::string_view kServiceClass = "cn/tovanix/toolkit/FunctionLibrary";
inline constexpr std::string_view kRewardedVideoClass = "cn/tovanix/toolkit/RewardedAdsLibrary";
inline constexpr std::string_view kNativeAdsClass = "cn/tovanix/toolkit/AdmobNativeUtils";
inline constexpr std::string_view kAppWallClass = "cn/tovanix/toolkit/AppWallActivity";
inline constexpr std::string_view kActivityClass = "com/quellport/OrchidSmall/AppActivity";

/// The address behind the parents button. The host decides which page it opens for it.
inline constexpr std::string_view kParentsPageUrl = "hair-salon:parents";
