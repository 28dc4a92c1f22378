// The casino's stock portraits, which come before the shell's: two single
// pictures, then mirrored pairs (the second picture the first turned round).
// The casino shell lists them and mkdata draws exactly these.
#pragma once
#include "shell/ShellPictureTables.h"

#include <cstdint>

inline constexpr int32_t kCasinoPortraitSingles[2] = {1012027, 1012016};
inline constexpr int32_t kCasinoPortraitPairs[23] = {1012112, 1012105, 1012117, 1012119, 1012109, 1012114,
                                                     1012125, 1012107, 1012127, 1012121, 1012131, 1012123,
                                                     1012133, 1012129, 1012137, 1012135, 1012143, 1012139,
                                                     1012145, 1012141, 1012147, 1012149, 1012151};
inline constexpr int kNumCasinoPortraits = 25;
// The number the paired records carry along unread.
inline constexpr int32_t kCasinoPortraitExtra = 1383;

// Record index (0-24) of the casino's list.
constexpr HumanPictureRecord CasinoPortraitRecord(int index) {
    if (index < 0 || index >= kNumCasinoPortraits) return {};
    if (index < 2) return {kCasinoPortraitSingles[index], kCasinoPortraitSingles[index], 0};
    const int32_t picture = kCasinoPortraitPairs[index - 2];
    return {picture, picture + 1, kCasinoPortraitExtra};
}
