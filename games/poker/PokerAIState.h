// What the computer players remember between their turns, one entry per seat
// 0-7. The table keeps one of these for its whole life: nothing here is
// cleared between hands except by the deal's own resets, so the per-hand
// noises and counts of a seat carry over exactly as the decisions expect.
#pragma once
#include "games/poker/PokerHandValue.h"

#include <cstdint>

class PokerPlayer;

inline constexpr int POKER_AI_SEATS = 8;

// The widow games (hold'em, Omaha, suit split, cross widow) share this state.
struct PokerWidowAIState {
    int16_t shWidowCardsRated[POKER_AI_SEATS] = {};
    int16_t shPlayersLeftRated[POKER_AI_SEATS] = {};
    int16_t shIntent[POKER_AI_SEATS] = {};
    int16_t shCheckBias[POKER_AI_SEATS] = {};
    double dblWinChance[POKER_AI_SEATS] = {};
    double dblHandNoise[POKER_AI_SEATS] = {};
    double dblDrawNoise[POKER_AI_SEATS] = {};
    double dblOpponentNoise[POKER_AI_SEATS][POKER_AI_SEATS] = {};
    int32_t lPairsAhead[POKER_AI_SEATS][6] = {};
    int32_t lPairsTied[POKER_AI_SEATS][6] = {};
    int32_t lPairsBehind[POKER_AI_SEATS][6] = {};
    int16_t shStartingStrength[POKER_AI_SEATS] = {};
    int32_t lOuts[POKER_AI_SEATS] = {};
    double dblOddsNoiseA[POKER_AI_SEATS] = {};
    double dblOddsNoiseB[POKER_AI_SEATS] = {};
    // This hand's noises are drawn: a seat first rated on the turn or river
    // draws its own then instead of living on another hand's.
    bool bNoisesThisHand[POKER_AI_SEATS] = {};
    // Omaha's final boards of the last rating: the fifteen high counters, then
    // no low, nut low, other low, low missed.
    int32_t lOmahaBoardCounts[POKER_AI_SEATS][19] = {};
    // The suit split and the cross widow: the chances of the two halves and
    // of the cards still to come.
    double dblHighHalfChance[POKER_AI_SEATS] = {};
    double dblSecondHalfChance[POKER_AI_SEATS] = {};
    double dblPotential[POKER_AI_SEATS] = {};
    // The cross widow's low chances with each line, which lines give the
    // seat's best high hand, and whether the last estimate played both ways.
    double dblLowChanceVert[POKER_AI_SEATS] = {};
    double dblLowChanceHoriz[POKER_AI_SEATS] = {};
    bool bHighVertOK[POKER_AI_SEATS] = {};
    bool bHighHorizOK[POKER_AI_SEATS] = {};
    bool bBothWaysBest[POKER_AI_SEATS] = {};
};

// Five-card draw and lowball share this state.
struct PokerDrawAIState {
    int16_t shDrawRoundRated[POKER_AI_SEATS] = {};
    int16_t shDrawPlayersLeftRated[POKER_AI_SEATS] = {};
    double dblDrawWinChance[POKER_AI_SEATS] = {};
    int16_t shDrawIntent[POKER_AI_SEATS] = {};
    int16_t shDrawHandIndex[POKER_AI_SEATS] = {};
    int16_t shDrawCheckBias[POKER_AI_SEATS] = {};
    bool bDrawingHand[POKER_AI_SEATS] = {};
    double dblDrawHandNoise[POKER_AI_SEATS] = {};
    double dblDrawOpponentNoise[POKER_AI_SEATS][POKER_AI_SEATS] = {};
    bool bStandPatBluff[POKER_AI_SEATS] = {};
    bool bOneCardBluff[POKER_AI_SEATS] = {};
};

// The stud games share this state.
struct PokerStudAIState {
    int16_t shDecisionStreet[POKER_AI_SEATS] = {};
    int16_t shDecisionPlayersLeft[POKER_AI_SEATS] = {};
    int16_t shBettingIntent[POKER_AI_SEATS] = {};
    int16_t shCheckBias[POKER_AI_SEATS] = {};
    int16_t shBoardScare[POKER_AI_SEATS] = {};
    bool bSlowPlay[POKER_AI_SEATS] = {};
    double dWinChance[POKER_AI_SEATS] = {};
    double dHandNoise[POKER_AI_SEATS] = {};
    double dOpponentNoise[POKER_AI_SEATS][POKER_AI_SEATS] = {};
    int32_t lOpponentBetter[POKER_AI_SEATS][POKER_AI_SEATS] = {};
    int32_t lOpponentTied[POKER_AI_SEATS][POKER_AI_SEATS] = {};
    int32_t lOpponentWorse[POKER_AI_SEATS][POKER_AI_SEATS] = {};
    int16_t shCompletionCount[10][POKER_AI_SEATS] = {};
    int16_t shPotMatchStreet[POKER_AI_SEATS] = {};
    PokerCard highestUnseenSpade;
    PokerHandValue bestNextCardValue[POKER_AI_SEATS];
    // Five-card stud: an active opponent's next card can beat the seat's.
    bool bOpponentCanOutdraw[POKER_AI_SEATS] = {};
    // High-low and the spade games: the half that is not the best high hand.
    bool bOpponentShowsAceOfSpades[POKER_AI_SEATS] = {};
    double dHighChance[POKER_AI_SEATS] = {};
    double dSecondChance[POKER_AI_SEATS] = {};
    int16_t shLowCompletionCount[POKER_AI_SEATS][10] = {};
    // [deciding seat][other seat][3 x second-half outcome + high outcome]
    int32_t lSplitOutcomeCount[POKER_AI_SEATS][POKER_AI_SEATS][9] = {};
};

// The suggestion the decisions give the human's action dialog.
struct PokerAISuggestion {
    int32_t nAction = -1;
    int32_t lChips = 0;
};

struct PokerAIState {
    // The seat deciding in the widow games, and in the draw and stud games.
    PokerPlayer* pAIPlayer = nullptr;
    PokerPlayer* currentPokerPlayer = nullptr;
    PokerPlayer* pDrawAIPlayer = nullptr;
    PokerWidowAIState widow;
    PokerDrawAIState draw;
    PokerStudAIState stud;
    PokerAISuggestion suggestion;

    // The hold'em deal deals a seat in: its starting intent is to be drawn.
    void DealWidowSeat(int seat) {
        if (seat < 0 || seat >= POKER_AI_SEATS) return;
        widow.shWidowCardsRated[seat] = -1;
        widow.bNoisesThisHand[seat] = false;
    }
    // The stud deal deals a seat in (or the table is cleared for a new deal).
    void DealStudSeat(int seat) {
        if (seat < 0 || seat >= POKER_AI_SEATS) return;
        stud.shDecisionStreet[seat] = -1;
        stud.shPotMatchStreet[seat] = -1;
    }
    // A draw hand is dealt (or a passed-out one dealt again): every seat is
    // to be rated anew, and no bluff of an earlier draw outlives its hand.
    void DealDrawHand() {
        for (int s = 0; s < POKER_AI_SEATS; ++s) {
            draw.shDrawRoundRated[s] = 0;
            draw.bStandPatBluff[s] = false;
            draw.bOneCardBluff[s] = false;
        }
    }
};
