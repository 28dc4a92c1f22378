// The casino's stock portraits, which come before the shell's: two single
// pictures, then mirrored pairs (the second picture the first turned round).
// The casino shell lists them and mkdata draws exactly these.
#pragma once
#include "data/DataIds.h"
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

// The numbers of the floor's areas 1-8, which the floor room reads and
// mkdata draws and labels: the area's picture and hotspot map, the text base
// of its hotspots' labels (mkdata writes hotspot i's label at base + 100 + i),
// the number of its lights and the first light's picture, and its hotspots.
struct FloorArea {
    int32_t iBackground;
    int32_t iHotspots;
    int32_t iLabelBase; // the label of hotspot button id is message (base + id)
    int32_t iLights;
    int32_t iFirstLight;
    int32_t iActions;
};
inline constexpr int kFloorAreaCount = 8;
inline constexpr FloorArea kFloorAreas[kFloorAreaCount] = {
    {PIC_FLOOR_AREAS, PIC_FLOOR_HOTSPOTS, 3200099, 11, PIC_FLOOR_LIGHTS_1, 42},
    {PIC_FLOOR_AREAS + 1, PIC_FLOOR_HOTSPOTS + 1, 3200141, 2, PIC_FLOOR_LIGHTS_2, 6},
    {PIC_FLOOR_AREAS + 2, PIC_FLOOR_HOTSPOTS + 2, 3200147, 16, PIC_FLOOR_LIGHTS_3, 40},
    {PIC_FLOOR_AREAS + 3, PIC_FLOOR_HOTSPOTS + 3, 3200187, 11, PIC_FLOOR_LIGHTS_4, 26},
    {PIC_FLOOR_AREAS + 4, PIC_FLOOR_HOTSPOTS + 4, 3200213, 10, PIC_FLOOR_LIGHTS_5, 21},
    {PIC_FLOOR_AREAS + 5, PIC_FLOOR_HOTSPOTS + 5, 3200234, 7, PIC_FLOOR_LIGHTS_6, 22},
    {PIC_FLOOR_AREAS + 6, PIC_FLOOR_HOTSPOTS + 6, 3200256, 17, PIC_FLOOR_LIGHTS_7, 15},
    {PIC_FLOOR_AREAS + 7, PIC_FLOOR_HOTSPOTS + 7, 3200271, 24, PIC_FLOOR_LIGHTS_8, 7},
};
