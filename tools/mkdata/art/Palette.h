// The colours of data/art/STYLE.md, by role, for every picture the build
// draws from templates. The style guide's palette table and the first list
// are kept equal by a test: a colour changes in both or in neither. The
// shades after it are the pictures' own, named by what they paint.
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

// White and black by their plain names.
inline constexpr const char* kWhite = kEtchLight;
inline constexpr const char* kBlack = kText;

// Shades the pictures need beyond the style guide's table, by what they paint.
// Brass: name plates, the room strip's shutters, tokens.
inline constexpr const char* kBrass = "#b8862b";
inline constexpr const char* kBrassLight = "#e6c266";
inline constexpr const char* kBrassPale = "#f7e2a0";
inline constexpr const char* kBrassShade = "#c99a3a";
inline constexpr const char* kBrassEdge = "#6b4f12";
inline constexpr const char* kBrassDark = "#5a420e";
inline constexpr const char* kGlint = "#fff6d2";
inline constexpr const char* kGlow = "#fff3b0";
inline constexpr const char* kParchment = "#efe6cf";
inline constexpr const char* kWoodDeep = "#2a160a";
// Dark greys: ink on cards and chips, suits, metal in shadow.
inline constexpr const char* kCharcoal = "#1e2126";
inline constexpr const char* kSlate = "#3f4655";
// Chips by colour: face and edge (the shade of the rim and inserts), and a
// rim or ink shade where the chip has its own.
inline constexpr const char* kChipSilver = "#b9bec7";
inline constexpr const char* kChipSilverEdge = "#7d838e";
inline constexpr const char* kChipIvory = "#ece7da";
inline constexpr const char* kChipIvoryEdge = "#b5ad98";
inline constexpr const char* kChipRed = "#c4202b";
inline constexpr const char* kChipRedEdge = "#8a1018";
inline constexpr const char* kChipBlue = "#2453a8";
inline constexpr const char* kChipBlueEdge = "#163773";
inline constexpr const char* kChipGreen = "#23873a";
inline constexpr const char* kChipGreenEdge = "#135424";
inline constexpr const char* kChipOrange = "#e07a1f";
inline constexpr const char* kChipOrangeEdge = "#a0510c";
inline constexpr const char* kChipPurple = "#6b2c91";
inline constexpr const char* kChipPurpleEdge = "#451a60";
inline constexpr const char* kChipYellow = "#e8c42a";
inline constexpr const char* kChipYellowEdge = "#a8871a";
inline constexpr const char* kOlive = "#6b5206";
inline constexpr const char* kChipBrown = "#7a4a24";
inline constexpr const char* kChipBrownEdge = "#4c2b12";
inline constexpr const char* kChipSky = "#5fb2e0";
inline constexpr const char* kChipSkyEdge = "#3780ab";
inline constexpr const char* kChipSkyRim = "#1f4f73";
inline constexpr const char* kChipPink = "#e06fa6";
inline constexpr const char* kChipPinkEdge = "#a8427a";
inline constexpr const char* kChipPinkRim = "#8a2c5e";
inline constexpr const char* kChipTeal = "#1d8a8a";
inline constexpr const char* kChipTealEdge = "#0f5858";
inline constexpr const char* kChipMaroon = "#7d1426";
inline constexpr const char* kChipMaroonEdge = "#4f0a16";
inline constexpr const char* kChipLavender = "#8d86c4";
inline constexpr const char* kChipLavenderEdge = "#5d568f";
inline constexpr const char* kChipLavenderRim = "#3d3670";
inline constexpr const char* kChipPlatinumEdge = "#9aa1ad";
// The player cards' tiers: top and bottom of the face, and the ink.
inline constexpr const char* kCardSilverShade = "#a9afb9";
inline constexpr const char* kCardPlatinum = "#e9ecf1";
inline constexpr const char* kCardPlatinumInk = "#8a93a3";
inline constexpr const char* kCardDiamond = "#d8f0fb";
inline constexpr const char* kCardDiamondShade = "#7fb8d8";
inline constexpr const char* kCardDiamondInk = "#1f3f5f";
inline constexpr const char* kCardBlack = "#3a3d44";
inline constexpr const char* kCardBlackShade = "#101114";
inline constexpr const char* kCardFame = "#8a1a2c";
inline constexpr const char* kCardFameShade = "#4f0d18";
// Baccarat: the dealer's figure, the court cards, the score card.
inline constexpr const char* kSkin = "#e6b795";
inline constexpr const char* kSkinShade = "#d9a98a";
inline constexpr const char* kSkinEdge = "#9c6a4e";
inline constexpr const char* kHair = "#3b2a1e";
inline constexpr const char* kEyes = "#2a1a10";
inline constexpr const char* kLips = "#7a4a34";
inline constexpr const char* kJacket = "#2a2f3a";
inline constexpr const char* kNavyEdge = "#0b0f22";
inline constexpr const char* kCourtBlack = "#e3e6ee";
inline constexpr const char* kCourtRed = "#f6e3d0";
inline constexpr const char* kRedDark = "#6e1410";
inline constexpr const char* kOliveDark = "#3e2f04";
inline constexpr const char* kIvory = "#e6e0c8";
inline constexpr const char* kScoreRow = "#efe9da";
inline constexpr const char* kScoreRule = "#d8d2c2";
inline constexpr const char* kScoreColumn = "#b9b3a3";
inline constexpr const char* kGrooveShade = "#8a8f99";
inline constexpr const char* kKeyFace = "#c9d2e8";
inline constexpr const char* kKeyEdge = "#7d8bb5";

// Blackjack: the dealer's arm and face, the cut card, the strategy chart.
inline constexpr const char* kSleeveShadow = "#8a8478";
inline constexpr const char* kSleeveFold = "#d9d4c8";
inline constexpr const char* kHand = "#e2b48f";
inline constexpr const char* kHandShade = "#b88a66";
inline constexpr const char* kFaceLight = "#efc7a3";
inline constexpr const char* kFaceShade = "#c99873";
inline constexpr const char* kFaceLine = "#a87a58";
inline constexpr const char* kMouth = "#8a4a3a";
inline constexpr const char* kCardOutline = "#8f8a80";
inline constexpr const char* kWoodEdge = "#1e1008";
inline constexpr const char* kCutCard = "#f2d000";
inline constexpr const char* kChartSplit = "#8fc79f";
inline constexpr const char* kChartSurrender = "#e9a9a0";

// The computer characters: their portraits, cels and mouths (the shades
// each character wears stay in that character's row of the character table).
// Hair and the cap: the ponytail's band, the cap's crown, seam, brim and badge.
inline constexpr const char* kHairTie = "#e25c8a";
inline constexpr const char* kCap = "#55693b";
inline constexpr const char* kCapSeam = "#33401f";
inline constexpr const char* kCapBrim = "#46582f";
inline constexpr const char* kCapBrimEdge = "#2a3518";
inline constexpr const char* kCapBadge = "#e8dfc4";
// Eyes and mouths: the lids' lines, the lashes, the pupils, the inside of an
// open mouth, the tongue and the lower teeth.
inline constexpr const char* kEyelidLine = "#3a2a22";
inline constexpr const char* kLashLine = "#2a1a16";
inline constexpr const char* kPupil = "#120c0a";
inline constexpr const char* kMouthInside = "#5a1e1c";
inline constexpr const char* kTongue = "#d9707a";
inline constexpr const char* kLowerTeeth = "#efe8dc";
// Faces: blushing cheeks, freckles, the rim of a pearl, the glasses' frames
// (the round wire ones, their bridges and the pair in hand; the plum ones).
inline constexpr const char* kCheekBlush = "#e8877c";
inline constexpr const char* kFreckles = "#b57a52";
inline constexpr const char* kPearlEdge = "#b9b3a5";
inline constexpr const char* kWireFrame = "#5a4630";
inline constexpr const char* kPlumFrame = "#7a4a7a";

// (end of the characters' shades)

// The face maker: its parts and its dialog (the choices a player picks from
// stay in the parts' own tables).
// The dialog's buttons: pressed, under the pointer, disabled.
inline constexpr const char* kButtonPressedTop = "#a9afba";
inline constexpr const char* kButtonPressedBottom = "#dde0e6";
inline constexpr const char* kButtonHoverTop = "#fcf5e2";
inline constexpr const char* kButtonHoverBottom = "#e8c772";
inline constexpr const char* kButtonDisabledEdge = "#a4a4aa";
inline constexpr const char* kButtonInkDisabled = "#9a9aa2";
// What is chosen: the gold of its plate and edge, the glow round it.
inline constexpr const char* kChosenGold = "#c1902a";
inline constexpr const char* kChosenGlow = "#f2c14e";
inline constexpr const char* kTitleShine = "#fff4cc";
// The dialog's face: the browser's well, the mirror, the rail and the plates.
inline constexpr const char* kWellTop = "#26326a";
inline constexpr const char* kMirrorFeltLight = "#a9b7d3";
inline constexpr const char* kMirrorFelt = "#5f6f9a";
inline constexpr const char* kMirrorBacking = "#5c4410";
inline constexpr const char* kTabRail = "#a9aeb8";
inline constexpr const char* kControlPlate = "#cfd2da";
inline constexpr const char* kNudgeCentre = "#b8bcc6";
// The pieces' slots: normal, chosen, disabled, under the pointer.
inline constexpr const char* kSlotShade = "#d3d9e6";
inline constexpr const char* kSlotChosen = "#fff8e6";
inline constexpr const char* kSlotChosenShade = "#f0dca8";
inline constexpr const char* kSlotDisabled = "#c9c9ce";
inline constexpr const char* kSlotHover = "#fbf3df";
inline constexpr const char* kSlotHoverShade = "#f1d98f";
// The pale head shown with a torso.
inline constexpr const char* kPaleHeadShade = "#aeb3c0";
inline constexpr const char* kPaleHeadEdge = "#7d8494";
// The save and load dialogs' lists and name field.
inline constexpr const char* kListPanel = "#1b2450";
inline constexpr const char* kListStripe = "#222c5e";

// (end of the face maker's shades)

// The casino floor: its walls, carpets, tables, machines and lights.
// Velvet: ropes, runners, upholstered seats, the entrance's carpet, and the
// red of a roulette wheel, of dice and of the tournament's banner.
inline constexpr const char* kVelvetRed = "#9b1c1c";
// The blue tables' felt under the lamps, and the fountain's water.
inline constexpr const char* kBlueFeltLight = "#4a5ba0";
// The entrance's marble squares and the racetrack's sand.
inline constexpr const char* kMarble = "#e4e2dc";
inline constexpr const char* kTrackSand = "#c9a46a";
// The heads of the dealers and the cashier seen from above.
inline constexpr const char* kFloorSkin = "#c98f5d";
// The white-hot heart of a bulb, a sparkle or the light through the doors.
inline constexpr const char* kBulbGlow = "#fff6d0";

// (end of the floor's shades)

// Tournaments: the entry and the winner's pictures.
// The dark edge of the red dice.
inline constexpr const char* kDieEdge = "#5a1010";

// (end of the tournaments' shades)

} // namespace mkdata::palette
