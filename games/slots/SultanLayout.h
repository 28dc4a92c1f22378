// Where the Sultan's cabinet puts its parts on the 640 x 480 screen: the
// machine places its views from these and the art draws its pictures there.
// The money slot and the cash-out button stand where both themed cabinets
// have them.
#pragma once
#include <cstdint>

namespace sultanlayout {

struct Box {
    int32_t left, top, right, bottom;
};

// The counters: the place is a counter's left edge, each digit 17 x 25.
inline constexpr int32_t kDigitW = 17, kDigitH = 25;
inline constexpr int32_t kCreditsX = 31, kCreditsY = 95, kCreditsDigits = 9;
inline constexpr int32_t kPaidX = 99, kPaidY = 175, kPaidDigits = 5;
inline constexpr int32_t kBetX = 48, kBetY = 175, kBetDigits = 1;

// The three reel windows, one above the other; an icon is 96 x 45.
inline constexpr int32_t kIconX = 296, kIconW = 96, kIconH = 45;
inline constexpr int32_t kIconY[3] = {228, 277, 326};
inline constexpr Box kReelWindow = {282, 216, 406, 382};

// The palace over the reels where the top animations play.
inline constexpr Box kTopArt = {236, 26, 452, 204};

// The pay table: a row for each paying symbol (0 at the top), then the
// sevens' row; a column for each bet.
inline constexpr Box kPayTable = {460, 40, 626, 330};
inline constexpr int32_t kPayRowTop = 76, kPayRowH = 28;
inline constexpr int32_t kPayNameRight = 520;
inline constexpr int32_t kPayColumnLeft[3] = {522, 556, 590};
inline constexpr int32_t kPayColumnW = 32;

// The lamp of the multiplier, its value and the frame round them.
inline constexpr Box kMultiplier = {24, 214, 190, 326};
inline constexpr int32_t kMultiplierValueY = 290;

// Where the tutorial's box waits folded: on the bare cabinet between the
// reels' frame, the pay table and the money slot.
inline constexpr int32_t kTutorialX = 431, kTutorialY = 342;

// The credit glow round the credits counter.
inline constexpr Box kCreditGlow = {22, 66, 194, 128};

// The coin plate, the four machine buttons, the cash-out button and the
// money slot, clear of the menu strip at the foot of the screen.
inline constexpr int32_t kDeckTop = 390, kDeckBottom = 446;
inline constexpr Box kCoinPlate = {20, 396, 140, 442};
inline constexpr int32_t kButtonTop = 398, kButtonBottom = 440, kButtonW = 86;
inline constexpr int32_t kButtonLeft[4] = {150, 244, 338, 432};
inline constexpr Box kCashOutButton = {540, 398, 626, 440};
inline constexpr Box kMoneySlot = {572, 344, 612, 390};
// The coin drop stands here so that it falls into the money slot.
inline constexpr int32_t kCoinDropX = 120, kCoinDropY = 128;

} // namespace sultanlayout
