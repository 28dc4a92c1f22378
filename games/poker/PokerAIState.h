// What the computer players remember between their turns, one entry per seat
// 0-7. The table keeps one of these for its whole life: nothing here is
// cleared between hands except by the deal's own resets, so the per-hand
// noises and counts of a seat carry over exactly as the decisions expect.
#pragma once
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
    PokerWidowAIState widow;
    PokerAISuggestion suggestion;

    // The hold'em deal deals a seat in: its starting intent is to be drawn.
    void DealWidowSeat(int seat) {
        if (seat < 0 || seat >= POKER_AI_SEATS) return;
        widow.shWidowCardsRated[seat] = -1;
        widow.bNoisesThisHand[seat] = false;
    }
};
