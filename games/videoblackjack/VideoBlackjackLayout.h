// Where the video blackjack machine's parts stand on the 640 x 480 screen:
// the screen and the code place their views from these, and the art draws
// its pictures there.
#pragma once
#include <cstdint>

namespace vblayout {

struct Point {
    int32_t x, y;
};

// The glass window over the touch screen, and the column right of it with
// the tutorial's panel at the top, then the coin sign, the pay table and the
// money slot.
inline constexpr int32_t kScreenLeft = 34, kScreenTop = 22, kScreenRight = 490, kScreenBottom = 384;
inline constexpr int32_t kColumnLeft = 500, kColumnRight = 632;
inline constexpr int32_t kCoinSignTop = 46, kCoinSignBottom = 82;
inline constexpr int32_t kPayTableTop = 90, kPayTableBottom = 282;
inline constexpr int32_t kSlotLeft = 532, kSlotTop = 302, kSlotRight = 600, kSlotBottom = 392;

// A card, and where each of a hand's six cards lies from the hand's corner.
inline constexpr int32_t kCardW = 40, kCardH = 56, kCardPad = 2;
inline constexpr Point kSlots[6] = {{0, 0}, {25, 5}, {50, 10}, {6, 47}, {31, 52}, {56, 57}};
// The hands' corners: the dealer's, hand 1's and hand 2's (the split hand).
// Two split hands of six cards stand one over the other on the player's
// felt, a few pixels apart.
inline constexpr Point kHands[3] = {{306, 60}, {100, 60}, {96, 176}};
// A doubled card lies sideways across its hand, from the hand's corner.
inline constexpr Point kDoubled = {45, 18};

// The totals' tens and units digits, 11 pixels wide; hand 1's while split.
inline constexpr int32_t kDigitW = 11, kDigitH = 16;
inline constexpr Point kTotals[3][2] = {
    {{387, 34}, {398, 34}}, {{181, 34}, {192, 34}}, {{68, 176}, {79, 176}}};
inline constexpr Point kSplitTotal[2] = {{73, 60}, {84, 60}};

// The meters' last digits (the numbers end there).
inline constexpr Point kBetMeter = {81, 329};
inline constexpr Point kCreditsMeter = {405, 329};

// The touch buttons on the glass.
inline constexpr int32_t kTouchY = 350, kTouchW = 80, kTouchH = 28;
inline constexpr int kTouchButtons = 9;
inline constexpr int32_t kTouchX[kTouchButtons] = {223, 313, 43, 223, 133, 313, 403, 403, 43};

// The machine's buttons under the screen: Bet One, Bet Max, Cash Out.
inline constexpr int32_t kMachineButtonTop = 398, kMachineButtonBottom = 432;
inline constexpr int32_t kMachineButtonLeft[3] = {60, 168, 276};
inline constexpr int32_t kMachineButtonW = 100;

// Where the tutorial's panel waits folded: at the top of the column, over
// plain cabinet. Open, it hangs down over the coin sign and the pay table and
// stops above the money slot, so it never hides the slot, a card, a total or
// a button.
inline constexpr Point kTutorialBox = {503, 6};

// The result signs: 50 x 24, a blackjack's 86 x 24.
inline constexpr int32_t kSignW = 50, kBlackjackSignW = 86, kSignH = 24;
// A result sign stands this far right of its hand's rightmost card.
inline constexpr int32_t kSignGap = 4;

} // namespace vblayout
