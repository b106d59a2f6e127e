#!/usr/bin/env bash
# exports.sh LIBRARY: the library exports its load hook and the hosts' native methods, and nothing else.
# shellcheck source=tests/support/shell.sh
source "$(dirname "$0")/../support/shell.sh"

expected() {
    echo JNI_OnLoad
    printf 'Java_cn_tovanix_toolkit_FunctionLibrary_%s\n' onBannerShow onInterstitialClosed
    printf 'Java_cn_tovanix_toolkit_RewardedAdsLibrary_%s\n' onNativeRewardedAdLoaded onRewardedAd{Viewed,Clicked,Canceled}
    printf 'Java_hairsalon_Engine_%s\n' surface{Created,Changed,Destroyed} frame touch key pause resume
}

diff <(expected | sort) <(nm --dynamic --defined-only --just-symbols "$1" | sort)
