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
// The dresses: the outline of each (the suit's is the guide's deep navy), the
// flannel's check and the tweed's weave, the shirts under the suit, blazer and
// tweed, the linen's edge (the blouse and the polishing cloth), the teal tie's
// edge, the charcoal blazer's wine lapels, the red bow tie, the shawl (and the
// fan that matches it), and the black laid thinly over both sides of every body.
inline constexpr const char* kCardiganOutline = "#6e5a8c";
inline constexpr const char* kFlannelOutline = "#5a1816";
inline constexpr const char* kTankTopOutline = "#b8507a";
inline constexpr const char* kBlazerOutline = "#1e2026";
inline constexpr const char* kTweedOutline = "#4a3620";
inline constexpr const char* kEveningDressOutline = "#6a0a18";
inline constexpr const char* kShawlDressOutline = "#3a1238";
inline constexpr const char* kFlannelThread = "#e9d7b0";
inline constexpr const char* kTweedWeave = "#6d5133";
inline constexpr const char* kTweedFleck = "#b08a5a";
inline constexpr const char* kDressShirt = "#f4f4f1";
inline constexpr const char* kLinenEdge = "#c9c1b0";
inline constexpr const char* kTieEdge = "#0e5450";
inline constexpr const char* kWineLapel = "#6a1028";
inline constexpr const char* kCharcoalLapelLine = "#24262d";
inline constexpr const char* kRedBowTieEdge = "#5a0f1a";
inline constexpr const char* kRedBowTieKnot = "#6e1420";
inline constexpr const char* kShawl = "#8e3a7e";
inline constexpr const char* kBodyShading = "#000";
// Things in hand: the mug and paper cup, the cookie, the organiser and the
// phone, the breath spray, the tumbler of whisky, the polishing cloth, the
// lipstick, the compact's mirror, the nail file, banknotes, the powder puff,
// the ring's stone; glass and mirror edges.
inline constexpr const char* kCrockery = "#f4efe4";
inline constexpr const char* kCrockeryEdge = "#9a8f80";
inline constexpr const char* kCupSleeve = "#8a5a34";
inline constexpr const char* kCookie = "#d9a45a";
inline constexpr const char* kCookieEdge = "#9c6a2e";
inline constexpr const char* kCookieBite = "#f0e0c0";
inline constexpr const char* kChocolateChip = "#4a2a18";
inline constexpr const char* kGadgetBlack = "#1c1e22";
inline constexpr const char* kOrganiser = "#3b3f46";
inline constexpr const char* kOrganiserScreen = "#9cc9a5";
inline constexpr const char* kOrganiserText = "#2f5a3a";
inline constexpr const char* kOrganiserButton = "#6a707a";
inline constexpr const char* kPhoneScreen = "#3d5a7a";
inline constexpr const char* kBreathSpray = "#8fc3e6";
inline constexpr const char* kBreathSprayEdge = "#3e6e8c";
inline constexpr const char* kGlassEdge = "#9aa4ae";
inline constexpr const char* kWhisky = "#c98a1e";
inline constexpr const char* kPolishingCloth = "#f2f0ea";
inline constexpr const char* kLipstick = "#b3162d";
inline constexpr const char* kMirror = "#dfe8f0";
inline constexpr const char* kNailFile = "#e0c8a6";
inline constexpr const char* kBanknote = "#bcd9a8";
inline constexpr const char* kBanknoteInk = "#4f7a44";
inline constexpr const char* kPowderPuff = "#f4c1cf";
inline constexpr const char* kPowderPuffEdge = "#d98aa0";
inline constexpr const char* kRingStone = "#e8f4ff";
// Marks over the figure: the breath spray's mist, a sparkle, a blown heart.
inline constexpr const char* kMist = "#dff1ff";
inline constexpr const char* kSparkle = "#fff6c8";
inline constexpr const char* kHeart = "#e0182d";
inline constexpr const char* kHeartEdge = "#8e1b2a";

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

// The pieces' clothing, garment by garment: face, shade and light of the cloth, then its details.
// The charcoal suit, its shirt and red tie.
inline constexpr const char* kSuitShirt = "#f3f2ee";
inline constexpr const char* kSuit = "#383b44";
inline constexpr const char* kSuitShade = "#202228";
inline constexpr const char* kSuitLight = "#4a4e59";
inline constexpr const char* kSuitCollar = "#fbfbf8";
inline constexpr const char* kSuitCollarEdge = "#b9bcc4";
inline constexpr const char* kTieKnot = "#8e1c26";
inline constexpr const char* kTie = "#a9232f";
inline constexpr const char* kTieStripe = "#d4545d";
inline constexpr const char* kSuitLapel = "#2b2d34";
inline constexpr const char* kSuitLapelEdge = "#181a1e";
inline constexpr const char* kPocketSquare = "#f4f1e8";
inline constexpr const char* kSuitFold = "#15161a";
// The tuxedo, its satin lapels and bow tie.
inline constexpr const char* kTuxedoShirt = "#fafaf7";
inline constexpr const char* kTuxedoPleat = "#d8d8d2";
inline constexpr const char* kTuxedo = "#1b1c21";
inline constexpr const char* kTuxedoShade = "#0c0c0f";
inline constexpr const char* kTuxedoLight = "#2c2e35";
inline constexpr const char* kSatinLight = "#4b4d57";
inline constexpr const char* kSatin = "#24262c";
inline constexpr const char* kSatinLow = "#3a3c45";
inline constexpr const char* kTuxedoCollarEdge = "#c9c9c4";
inline constexpr const char* kBowTie = "#111114";
inline constexpr const char* kBowTieKnot = "#25262c";
inline constexpr const char* kShirtStud = "#1c1c20";
// The leather jacket over a tee.
inline constexpr const char* kLeatherTee = "#f1efe9";
inline constexpr const char* kLeatherTeeEdge = "#cfccc4";
inline constexpr const char* kLeatherLight = "#7b4b31";
inline constexpr const char* kLeather = "#5c3722";
inline constexpr const char* kLeatherShade = "#3d2416";
inline constexpr const char* kLeatherEdge = "#2e1a10";
inline constexpr const char* kLeatherLapel = "#6e432b";
inline constexpr const char* kZip = "#c7a15a";
inline constexpr const char* kLeatherFold = "#1e0f08";
// The Hawaiian shirt and its flowers.
inline constexpr const char* kHawaiian = "#1d8190";
inline constexpr const char* kHawaiianShade = "#115a66";
inline constexpr const char* kHawaiianLight = "#2ea0ae";
inline constexpr const char* kShirtFlower = kChosenGlow;
inline constexpr const char* kShirtFlowerHeart = "#d9483b";
inline constexpr const char* kShirtLeaf = "#7fd1a0";
inline constexpr const char* kHawaiianCollar = "#23909f";
inline constexpr const char* kHawaiianCollarEdge = "#0e4e58";
inline constexpr const char* kShellButton = "#f4efe2";
inline constexpr const char* kHawaiianFold = "#0b3d45";
// The argyle vest over a blue shirt (its gold lines also the denim buttons and the sequinned top).
inline constexpr const char* kBlueShirt = "#a9c4e6";
inline constexpr const char* kBlueShirtShade = "#7d9cc8";
inline constexpr const char* kBlueShirtLight = "#c5d9f1";
inline constexpr const char* kVest = "#2a3766";
inline constexpr const char* kVestEdge = "#1a2347";
inline constexpr const char* kArgyleLight = "#3f5a9a";
inline constexpr const char* kArgyleDark = "#33487f";
inline constexpr const char* kGoldThread = "#c9a23a";
inline constexpr const char* kBlueShirtFold = "#5a7bab";
// The red polo shirt.
inline constexpr const char* kPolo = "#c2303b";
inline constexpr const char* kPoloShade = "#8d1d27";
inline constexpr const char* kPoloLight = "#dc4a53";
inline constexpr const char* kPoloPlacket = "#a8262f";
inline constexpr const char* kPoloButton = "#f3f0ea";
inline constexpr const char* kPoloCollar = "#d23a45";
inline constexpr const char* kPoloCollarEdge = "#7f1820";
inline constexpr const char* kPoloFold = "#6b141c";
// The green crew-neck sweater.
inline constexpr const char* kSweater = "#33744b";
inline constexpr const char* kSweaterShade = "#1f4f31";
inline constexpr const char* kSweaterLight = "#4a8f63";
inline constexpr const char* kSweaterRib = "#275c3b";
inline constexpr const char* kSweaterStitch = "#3f8558";
inline constexpr const char* kSweaterCable = "#24583a";
inline constexpr const char* kSweaterFold = "#153a23";
// The denim jacket over a tee.
inline constexpr const char* kDenimTee = "#f4f2ec";
inline constexpr const char* kDenimTeeEdge = "#cfcbc2";
inline constexpr const char* kDenimLight = "#6f93c4";
inline constexpr const char* kDenim = "#4f74a8";
inline constexpr const char* kDenimShade = "#37598a";
inline constexpr const char* kDenimEdge = "#2c4a77";
inline constexpr const char* kDenimCollar = "#5b80b4";
inline constexpr const char* kDenimStitch = "#d9a441";
inline constexpr const char* kDenimFold = "#203b63";
// The grey hoodie.
inline constexpr const char* kHoodie = "#8b9099";
inline constexpr const char* kHoodieShade = "#5f646c";
inline constexpr const char* kHoodieLight = "#a4a9b1";
inline constexpr const char* kHood = "#7a7f88";
inline constexpr const char* kHoodEdge = "#52565d";
inline constexpr const char* kHoodInside = "#4d5158";
inline constexpr const char* kDrawstring = "#f3f3f3";
inline constexpr const char* kDrawstringTip = "#d0d0d0";
inline constexpr const char* kHoodiePocket = "#6d727a";
inline constexpr const char* kHoodieFold = "#4a4e55";
// The sailor's striped tee.
inline constexpr const char* kSailorTeeEdge = "#c9c6bf";
inline constexpr const char* kSailorStripe = "#233269";
// The rust cardigan over a cream shirt.
inline constexpr const char* kCardiganShirt = "#f0e3c8";
inline constexpr const char* kCardiganShirtEdge = "#c8b892";
inline constexpr const char* kCardiganCollar = "#f7eed9";
inline constexpr const char* kCardiganLight = "#c7653a";
inline constexpr const char* kCardigan = "#ad5129";
inline constexpr const char* kCardiganShade = "#7f3a1b";
inline constexpr const char* kCardiganEdge = "#6d2f14";
inline constexpr const char* kCardiganBand = "#d98054";
inline constexpr const char* kCardiganButton = "#e8d2a6";
inline constexpr const char* kCardiganFold = "#5a260e";
// The plum evening dress and its pearls.
inline constexpr const char* kDress = "#7b1f4a";
inline constexpr const char* kDressShade = "#4d0f2c";
inline constexpr const char* kDressLight = "#a13466";
inline constexpr const char* kDressStrap = "#6a1a3f";
inline constexpr const char* kNecklaceEdge = "#c9c0b0";
// The cream blouse and its navy bow.
inline constexpr const char* kBlouse = "#f1e6d3";
inline constexpr const char* kBlouseShade = "#cdbd9f";
inline constexpr const char* kBlouseLight = "#fbf4e8";
inline constexpr const char* kBlouseBow = "#27326a";
inline constexpr const char* kBlouseBowKnot = "#1a224a";
inline constexpr const char* kBlouseFold = "#a99877";
// The black turtleneck.
inline constexpr const char* kTurtleneck = "#26262d";
inline constexpr const char* kTurtleneckShade = "#121216";
inline constexpr const char* kTurtleneckLight = "#3a3a44";
inline constexpr const char* kTurtleneckCollar = "#2c2c34";
inline constexpr const char* kTurtleneckRib = "#41414c";
// The sequinned gold top.
inline constexpr const char* kSequinGlint = "#fff7d6";
inline constexpr const char* kSequinShade = "#a6821f";
inline constexpr const char* kSequin = "#e6c465";
inline constexpr const char* kSequinFold = "#6b5012";
// The royal blue blazer and its brooch.
inline constexpr const char* kBlazer = "#3157a0";
inline constexpr const char* kBlazerShade = "#1d3770";
inline constexpr const char* kBlazerLight = "#4a72bf";
inline constexpr const char* kBlazerLapel = "#28498c";
inline constexpr const char* kBlazerLapelEdge = "#152a57";
inline constexpr const char* kBrooch = "#e3c16f";
inline constexpr const char* kBroochEdge = "#9c7a2a";
inline constexpr const char* kBlazerButton = "#d8c38e";
inline constexpr const char* kBlazerFold = "#12224a";
// Eyes: lids, lashes, iris rim, pupil, whites.
inline constexpr const char* kUpperLid = "#24170f";
inline constexpr const char* kLowerLid = "#3a2418";
inline constexpr const char* kLash = "#1b110b";
inline constexpr const char* kIrisRim = "#1c130d";
inline constexpr const char* kEyePupil = "#0c0808";
inline constexpr const char* kEyeWhiteShade = "#d8cfc8";
inline constexpr const char* kEyeWhiteLow = "#ece7e0";
// Noses and mouths: nostrils, the shadows under nose and lip, the lips' seam, the inside of the mouth.
inline constexpr const char* kNostril = "#2c140c";
inline constexpr const char* kNoseLine = "#3d2015";
inline constexpr const char* kFeatureShadow = "#3a1d12";
inline constexpr const char* kRoundMouthLine = "#5a2522";
inline constexpr const char* kRoundMouthInside = "#4a1619";
inline constexpr const char* kRoundMouthTongue = "#9c3c3c";
inline constexpr const char* kLipSeam = "#4a1e1b";
inline constexpr const char* kOpenMouth = "#471518";
inline constexpr const char* kTeethGap = "#cfc8b8";
inline constexpr const char* kLaughingTongue = "#b8484c";
// Hats: the fedora.
inline constexpr const char* kFedoraLight = "#5a5d66";
inline constexpr const char* kFedora = "#3a3c43";
inline constexpr const char* kFedoraShade = "#25272c";
inline constexpr const char* kFedoraBrimEdge = "#17181c";
inline constexpr const char* kFedoraBrimUnder = "#24262b";
inline constexpr const char* kFedoraEdge = "#1c1d21";
inline constexpr const char* kFedoraBand = "#7c2230";
inline constexpr const char* kFedoraDent = "#1f2024";
inline constexpr const char* kFedoraBrim = "#4a4d55";
inline constexpr const char* kFedoraBrimShade = "#2a2c32";
// The cowboy hat.
inline constexpr const char* kCowboyHatLight = "#c99457";
inline constexpr const char* kCowboyHat = "#a8733c";
inline constexpr const char* kCowboyHatShade = "#7d5126";
inline constexpr const char* kCowboyHatEdge = "#5e3b19";
inline constexpr const char* kCowboyHatBand = "#4a2c14";
inline constexpr const char* kCowboyHatBrim = "#b07a41";
inline constexpr const char* kCowboyHatDent = "#6e4520";
inline constexpr const char* kCowboyHatBrimBack = "#8e5e2e";
// The dealer's eyeshade.
inline constexpr const char* kEyeshadeLight = "#2f9e62";
inline constexpr const char* kEyeshadeShade = "#0f5a34";
inline constexpr const char* kEyeshadeBand = "#1b6e44";
inline constexpr const char* kEyeshadeEdge = "#0c3f26";
inline constexpr const char* kEyeshadeGlint = "#b6f0cc";
inline constexpr const char* kEyeshadeShadow = "#0b3a22";
// The beret.
inline constexpr const char* kBeretLight = "#e04a4f";
inline constexpr const char* kBeret = "#b3262e";
inline constexpr const char* kBeretShade = "#7a141b";
inline constexpr const char* kBeretEdge = "#5e0e14";
inline constexpr const char* kBeretBand = "#8f1b23";
// The tortoiseshell glasses.
inline constexpr const char* kTortoiseshell = "#5a3214";
inline constexpr const char* kTortoiseshellMottle = "#c7883e";

// The machines: video poker's and the slot hall's cabinets, screens and glass.
// The video screen: its deep field, its lit middle, and the grid of its pay table.
inline constexpr const char* kScreenDeep = "#0a1240";
inline constexpr const char* kScreenBlue = "#15237a";
inline constexpr const char* kScreenGrid = "#3a4fb8";
// The meters' light: the red of the credit and bet digits, its glow, and the
// dark glass they shine through.
inline constexpr const char* kLedRed = "#ff4020";
inline constexpr const char* kLedGlow = "#ff9a6a";
inline constexpr const char* kLedGlass = "#1a0606";
// The bill slot's lamp and the bill going in.
inline constexpr const char* kLampGreen = "#4bdc6a";
inline constexpr const char* kBill = "#8fb47a";
inline constexpr const char* kBillInk = "#3d5e30";
// The cabinets' lacquer: the deep red body, its light edge, the black trim.
inline constexpr const char* kLacquer = "#7a0f16";
inline constexpr const char* kLacquerLight = "#b8323a";
inline constexpr const char* kTrimBlack = "#121317";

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

// Tournaments: the entry and the winner's pictures.
// The dark edge of the red dice.
inline constexpr const char* kDieEdge = "#5a1010";

// The shell's pictures: court cards, jokers, card backs and the shell's rooms.
// The court figures and the jester: skin, its outline, eyes, mouth, cheeks,
// the hair of the king (grey), the queen and the jack, and the robes' linings
// (the blue also the jester's second colour).
inline constexpr const char* kCourtSkin = "#f4d3b5";
inline constexpr const char* kCourtSkinEdge = "#8a5d3b";
inline constexpr const char* kCourtEyes = "#2a2a2a";
inline constexpr const char* kJesterEyes = "#222";
inline constexpr const char* kCourtMouth = "#a0463c";
inline constexpr const char* kCourtCheeks = "#f0a6a0";
inline constexpr const char* kKingHair = "#d9d4cc";
inline constexpr const char* kQueenHair = kChipBrown;
inline constexpr const char* kJackHair = kHair;
inline constexpr const char* kCourtLiningBlue = "#2f5aa8";
inline constexpr const char* kCourtLiningRed = "#b3202e";
// What the court figures hold: the queen's flower stem, the halberd's shaft,
// the pearl on the queen's crown; the jester's ruff.
inline constexpr const char* kFlowerStem = "#3f7f3a";
inline constexpr const char* kHalberdShaft = "#7a5230";
inline constexpr const char* kCrownPearl = "#fff";
inline constexpr const char* kJesterRuff = "#fff";
// Shadows and sheen laid thinly over cards, felts and portraits.
inline constexpr const char* kThinShadow = "#000";
inline constexpr const char* kThinSheen = "#fff";
// The card backs' outline round the cream border.
inline constexpr const char* kCardBackEdge = "#b1aa9a";
// The felts' previews: the frame, the card and chip laid on the felt, the
// random felt's question mark.
inline constexpr const char* kPreviewFrame = "#c9a13f";
inline constexpr const char* kPreviewCard = "#fff";
inline constexpr const char* kPreviewCardEdge = "#888";
inline constexpr const char* kPreviewChip = kCourtLiningRed;
inline constexpr const char* kPreviewChipStripe = "#fff";
inline constexpr const char* kPreviewChipCentre = "#d8343f";
inline constexpr const char* kPreviewQuestionMark = "#f1d08a";
// The stock portraits (their skins, hair, eyes and clothes stay in the
// portraits' own tables): eye whites and catch-lights, pupils, lids, lips
// (on darker and lighter skins), the open mouth and teeth, freckles, glasses,
// the gold of earrings and pendant, the shirt under the suit, the necklace,
// the polo's buttons.
inline constexpr const char* kPortraitEyeWhite = "#fff";
inline constexpr const char* kPortraitPupil = "#111";
inline constexpr const char* kPortraitLid = "#3a2a20";
inline constexpr const char* kPortraitLipDark = "#7a3a30";
inline constexpr const char* kPortraitLip = "#b3524a";
inline constexpr const char* kPortraitMouth = "#7a2a28";
inline constexpr const char* kPortraitTeeth = "#fff";
inline constexpr const char* kPortraitFreckles = "#b0704a";
inline constexpr const char* kPortraitGlasses = "#2a2a30";
inline constexpr const char* kPortraitGold = kBrooch;
inline constexpr const char* kPortraitShirt = "#f4f4f2";
inline constexpr const char* kPortraitNecklace = kPolishingCloth;
inline constexpr const char* kPortraitButton = "#fff";
// The menus: an item under the pointer and a pressed one (top and bottom of
// the face), a bar label that cannot be chosen and one under the pointer.
inline constexpr const char* kMenuHoverTop = "#fbeec4";
inline constexpr const char* kMenuHoverBottom = "#efd386";
inline constexpr const char* kMenuPressedTop = "#e8c565";
inline constexpr const char* kMenuPressedBottom = "#f3dc96";
inline constexpr const char* kMenuBarDisabledText = kCrockeryEdge;
inline constexpr const char* kMenuBarHoverText = "#fff6dc";
// The spinning chip's edge and the inserts on its back.
inline constexpr const char* kSpinningChipEdge = "#8c1c1c";
inline constexpr const char* kSpinningChipBackInsert = "#e4e6ea";
// Controls: a disabled arrow, a disabled drop list's field, a list's scroll gutter.
inline constexpr const char* kArrowDisabled = "#9a9aa0";
inline constexpr const char* kDropListDisabledField = "#ececee";
inline constexpr const char* kScrollGutter = "#e4e6ea";

// The rooms' pictures: the win animations, confetti and their overlays.
// The light of a lit bulb and of the spotlight's beam.
inline constexpr const char* kLampLight = "#fff4c2";
// The ribbon's tails, folded behind its band.
inline constexpr const char* kRibbonTail = "#7d1d14";
// The ink of the black aces in the intro movie.
inline constexpr const char* kAceInk = "#1b1b1b";
// The casino's hall of fame: the edge of its brass name plates.
inline constexpr const char* kNamePlateEdge = "#5a4210";

// The keno lounge: the board's lamps and numbers, the blower's glass and
// balls, the clock's window, the ticket's ink and the dauber's mark.
// The lit amber of a drawn number, its white-hot heart, an unlit number.
inline constexpr const char* kKenoLit = "#ffb02e";
inline constexpr const char* kKenoLitCore = "#fff1c4";
inline constexpr const char* kKenoUnlit = "#4a5890";
// The blower's glass, its sheen, the air swirling in it.
inline constexpr const char* kKenoGlass = "#9fc7e6";
inline constexpr const char* kKenoGlassSheen = "#e8f6ff";
// The five colours of the balls.
inline constexpr const char* kKenoBallRed = "#d8342c";
inline constexpr const char* kKenoBallBlue = "#2f63c8";
inline constexpr const char* kKenoBallYellow = "#f0c419";
inline constexpr const char* kKenoBallGreen = "#2e9a52";
inline constexpr const char* kKenoBallPurple = "#7a3fb0";
// The clock's and the game number's window: the lit face, its edge, the unlit segments.
inline constexpr const char* kKenoLcd = "#e9f2c9";
inline constexpr const char* kKenoLcdShade = "#b9c795";
inline constexpr const char* kKenoSegmentOff = "#3a2a14";
// The ticket's printed rules and the dauber's blue.
inline constexpr const char* kKenoTicketRule = "#e8b4ac";
inline constexpr const char* kKenoDauber = "#2a6fd0";
// The second hand's sleeve.
inline constexpr const char* kKenoSleeveWine = "#6e1f36";

// The craps table: the second of the shooter's sleeves (the first is the
// baccarat dealer's jacket).
inline constexpr const char* kShooterSleeveAlt = "#6a2340";

// The RoadKill machine: the highway at night, its warning signs and the critters.
inline constexpr const char* kNightSky = "#0d1424";
inline constexpr const char* kNightSkyLow = "#23304f";
inline constexpr const char* kAsphalt = "#2b2d31";
inline constexpr const char* kAsphaltLight = "#4a4d54";
inline constexpr const char* kRoadSign = "#f2b705";
inline constexpr const char* kRoadSignEdge = "#3a2c05";
inline constexpr const char* kFur = "#8a6441";
inline constexpr const char* kFurDark = "#4e3520";
inline constexpr const char* kFurPale = "#d9c7a8";
inline constexpr const char* kTailLight = "#ff3b30";
inline constexpr const char* kSmoke = "#c9ccd2";

} // namespace mkdata::palette
