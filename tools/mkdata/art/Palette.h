// The colours of data/art/STYLE.md, by role, for every picture the build
// draws from templates. The style guide's palette table and this list are
// kept equal by a test: a colour changes in both or in neither.
#pragma once

namespace mkdata::palette {

inline constexpr const char* kFelt = "#1e6b3a";
inline constexpr const char* kFeltShade = "#124a27";
inline constexpr const char* kFeltLight = "#2f8a50";
inline constexpr const char* kWood = "#6b3a1e";
inline constexpr const char* kWoodDark = "#3e2110";
inline constexpr const char* kWoodHighlight = "#9a5b2e";
inline constexpr const char* kGold = "#d4a637";
inline constexpr const char* kGoldLight = "#f2d27a";
inline constexpr const char* kGoldDark = "#8c6a1c";
inline constexpr const char* kChromeLight = "#f6f7f9";
inline constexpr const char* kChromeDark = "#c4c9d1";
inline constexpr const char* kChromeEdge = "#5d6573";
inline constexpr const char* kNavy = "#1f2a55";
inline constexpr const char* kNavyLight = "#34427e";
inline constexpr const char* kNavyDeep = "#141a38";
inline constexpr const char* kDialogFace = "#dddddd";
inline constexpr const char* kEtchDark = "#787ca1";
inline constexpr const char* kEtchLight = "#ffffff";
inline constexpr const char* kGroupFrameLight = "#fbfbfb";
inline constexpr const char* kGroupFrameDark = "#a1a1a1";
inline constexpr const char* kText = "#000000";
inline constexpr const char* kTextDisabled = "#8a8a8a";
inline constexpr const char* kTextHighlight = "#b05000";
inline constexpr const char* kCream = "#fbf8f0";
inline constexpr const char* kRed = "#b3261e";

// Every colour above, for the check against the style guide.
inline constexpr const char* kAll[] = {
    kFelt,         kFeltShade,     kFeltLight,   kWood,       kWoodDark,        kWoodHighlight,  kGold,
    kGoldLight,    kGoldDark,      kChromeLight, kChromeDark, kChromeEdge,      kNavy,           kNavyLight,
    kNavyDeep,     kDialogFace,    kEtchDark,    kEtchLight,  kGroupFrameLight, kGroupFrameDark, kText,
    kTextDisabled, kTextHighlight, kCream,       kRed,
};

} // namespace mkdata::palette
