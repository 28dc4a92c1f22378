// Where the RoadKill machine's parts stand on the 640 x 480 screen: the
// screen places its views from these, and the art draws its pictures there
// (most pictures are shown at (0, 0) and carry their place in their cels).
#pragma once
#include <cstdint>

namespace rklayout {

struct Point {
    int32_t x, y;
};
struct Box {
    int32_t left, top, right, bottom;
};

// The four stopped reels' views, one symbol each; the spinning strip is drawn
// at reel 0 and shown moved by the offsets.
inline constexpr int32_t kReelW = 64, kReelH = 100;
inline constexpr Point kReels[4] = {{127, 191}, {196, 191}, {382, 191}, {451, 191}};
inline constexpr int32_t kSpinOffsets[4] = {0, 69, 255, 324};
// The two reel windows round the pairs.
inline constexpr Box kLeftWindow = {119, 183, 268, 299};
inline constexpr Box kRightWindow = {374, 183, 523, 299};

// The skid marks' copy shown right of the first.
inline constexpr int32_t kOverlayOffset = 393;
inline constexpr Box kSkidMarks = {34, 364, 214, 376};

// The counters' left edges (digits 9 x 25), ones digit last.
inline constexpr int32_t kDigitW = 9, kDigitH = 25;
inline constexpr Point kCredits = {527, 236};
inline constexpr Point kPaid = {30, 236};
inline constexpr Point kBet = {607, 273};
inline constexpr int32_t kCounterDigits = 9;

// The bonus timer's digits: minutes, tens of seconds, seconds.
inline constexpr int32_t kTimerDigitW = 10, kTimerDigitH = 16;
inline constexpr Point kTimer[3] = {{418, 53}, {434, 53}, {444, 53}};

// The collected symbols' places (a pile in the pickup's bed), each cel 34 x 30.
inline constexpr int32_t kCollectedW = 34, kCollectedH = 30;
inline constexpr Point kCollected[7] = {{306, 115}, {289, 82}, {320, 82}, {268, 53},
                                        {301, 48},  {337, 53}, {302, 19}};
inline constexpr Box kCollectionSign = {262, 150, 382, 180};

// The pay table under the reels, the coin sign, the spinning hubcap.
inline constexpr Box kPayTable = {119, 300, 523, 358};
inline constexpr Box kCoinSign = {30, 300, 110, 330};
inline constexpr Box kHubcap = {38, 130, 104, 196};

// The deck: play max, bet max, bet one, spin; cash out; the money slot,
// where the coin drop falls.
// The deck ends above the casino's menu strip (from y 446).
inline constexpr int32_t kDeckTop = 394, kDeckBottom = 438;
inline constexpr Box kButtons[4] = {
    {318, kDeckTop, 398, kDeckBottom},
    {226, kDeckTop, 306, kDeckBottom},
    {134, kDeckTop, 214, kDeckBottom},
    {410, kDeckTop, 526, kDeckBottom},
};
// The Sultan's cabinet has cash out in the same place (one picture serves both).
inline constexpr Box kCashOut = {540, 398, 626, 440};
inline constexpr Box kMoneySlot = {572, 344, 612, 390};

// Where the tutorial's box waits folded: on the bare cabinet under the bonus
// clock, clear of the pickup, the deer sign and the right reels.
inline constexpr Point kTutorialBox = {396, 100};

} // namespace rklayout
