// What a seat has seen of every seat's play, per game family, per seat and per
// number of players dealt in: hands dealt, flops seen, hands won with everyone
// else folded, showdowns, and in Texas hold'em the starting strengths shown
// down. Plain counters; the poker player counts and estimates over them.
#pragma once
#include <cstdint>

// The families of the table's games; each has its own strategy table (but
// the trash-pass game), counters and decision.
enum class PokerFamily {
    Holdem,
    Omaha,
    OmahaHiLo,
    Stud,
    FiveCardStud,
    StudHiLo,
    Draw,
    Lowball,
    SuitSplit,
    CrossWidow,
    TrashPass,
};
inline constexpr int POKER_NUM_FAMILIES = 11;

// The family of a game number 0-7 with its high-low type and special rules:
// lowball (draw not played high) is Lowball, never Draw; stud played high
// without a special rule is Stud, any other seven-card stud StudHiLo.
PokerFamily GetPokerFamily(int32_t gameNumber, int32_t highlowType, int32_t specialRules);

struct PokerOpponentModel {
    static constexpr int kSeats = 8;
    static constexpr int kSizes = 7; // players dealt in 2-8, at index n - 2
    static constexpr int kStrengths = 6;
    // A 16-bit counter stops here; a showdown counter halves its size's counters at this.
    static constexpr uint16_t kCounterLimit = 12287;
    static constexpr uint8_t kShowdownsToHalve = 80;

    uint16_t ushHoldemHandsDealt[kSeats][kSizes];
    uint16_t ushHoldemSawFlop[kSeats][kSizes];
    uint16_t ushHoldemUncontestedWins[kSeats][kSizes];
    uint8_t ucHoldemShowdowns[kSeats][kSizes];
    uint8_t ucHoldemShowdownStrengths[kSeats][kStrengths][kSizes];
    uint16_t ushOmahaHandsDealt[kSeats][kSizes];
    uint16_t ushOmahaSawFlop[kSeats][kSizes];
    uint16_t ushOmahaUncontestedWins[kSeats][kSizes];
    uint8_t ucOmahaShowdowns[kSeats][kSizes];
    uint16_t ushOmahaHiLoHandsDealt[kSeats][kSizes];
    uint16_t ushOmahaHiLoSawFlop[kSeats][kSizes];
    uint16_t ushOmahaHiLoUncontestedWins[kSeats][kSizes];
    uint8_t ucOmahaHiLoShowdowns[kSeats][kSizes];
    uint16_t ushStudHandsDealt[kSeats][kSizes];
    uint16_t ushStudUncontestedWins[kSeats][kSizes];
    uint8_t ucStudShowdowns[kSeats][kSizes];
    uint16_t ushFiveCardStudHandsDealt[kSeats][kSizes];
    uint16_t ushFiveCardStudUncontestedWins[kSeats][kSizes];
    uint8_t ucFiveCardStudShowdowns[kSeats][kSizes];
    uint16_t ushStudHiLoHandsDealt[kSeats][kSizes];
    uint16_t ushStudHiLoUncontestedWins[kSeats][kSizes];
    uint8_t ucStudHiLoShowdowns[kSeats][kSizes];
    uint16_t ushDrawHandsDealt[kSeats][kSizes];
    uint16_t ushDrawUncontestedWins[kSeats][kSizes];
    uint8_t ucDrawShowdowns[kSeats][kSizes];
    uint16_t ushLowballHandsDealt[kSeats][kSizes];
    uint16_t ushLowballUncontestedWins[kSeats][kSizes];
    uint8_t ucLowballShowdowns[kSeats][kSizes];
    uint16_t ushSuitSplitHandsDealt[kSeats][kSizes];
    uint16_t ushSuitSplitUncontestedWins[kSeats][kSizes];
    uint8_t ucSuitSplitShowdowns[kSeats][kSizes];
    uint16_t ushCrossWidowHandsDealt[kSeats][kSizes];
    uint16_t ushCrossWidowUncontestedWins[kSeats][kSizes];
    uint8_t ucCrossWidowShowdowns[kSeats][kSizes];
    uint16_t ushTrashPassHandsDealt[kSeats][kSizes];
    uint16_t ushTrashPassUncontestedWins[kSeats][kSizes];
    uint8_t ucTrashPassShowdowns[kSeats][kSizes];

    // One family's arrays; sawFlop and showdownStrengths are null where the
    // family keeps none.
    struct Counters {
        uint16_t (*handsDealt)[kSizes];
        uint16_t (*sawFlop)[kSizes];
        uint16_t (*uncontestedWins)[kSizes];
        uint8_t (*showdowns)[kSizes];
        uint8_t (*showdownStrengths)[kStrengths][kSizes];
    };
    Counters GetCounters(PokerFamily family);
};
