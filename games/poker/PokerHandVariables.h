// What one hand of a game family keeps while its deal script and its play
// script run: the counts of the players, the last answers of the pot, the
// actions and the words, the loops of the states. The table keeps one record
// per family for its whole life, so the values carry over from hand to hand
// and each table (one per thread in the simulator) has its own.
#pragma once
#include "games/poker/PokerHandValue.h"

#include <cstdint>

class PokerPlayer;

struct PokerHandVariables {
    // Players dealt in, and of those the ones not folded.
    int32_t nPlayersDealt = 0;
    int32_t nPlayersLeft = 0;
    // The pot's last answer: the next pot index, or -1 end of round, -2 all
    // others folded, -3 no more betting.
    int32_t nNextPlayer = 0;
    // 0 fold, 1 check, 2 bet, 3 call, 4 raise, 5 the human decides.
    int32_t nAction = 0;
    int32_t nSuggestedAction = 5;
    // The words of the last action, then the reaction to the hand's outcome.
    int32_t nCommentCode = 0;
    int32_t nCommentPlayer = 0;
    // The tournament's winner after the hand: -1 none, -2 a tie for the lead.
    int32_t nTournamentWinner = -1;
    bool bNoMoreBetting = false;
    bool bFirstShowdownPot = false;
    int16_t shWinner = 0;
    int16_t shPlayerIndex = 0;
    int16_t shCountingPlayer = 0;
    int16_t shCountedOpponent = 0;
    int32_t nLayoutIndex = 0;
    int32_t nIndex = 0;
    // The current player's bank in bet units (scratch of the chip actions).
    int32_t lBankUnits = 0;
    int32_t nDealIndex = 0;
    int32_t nDealRound = 0;
};

// Five-card draw and lowball.
struct PokerDrawHandVariables : PokerHandVariables {
    // The draw has begun: the second betting round, at the big bet.
    bool bAfterDraw = false;
    // Discards by hand position 0-4.
    bool bDiscard[5] = {};
    int32_t nCardsReplaced = 0;
    PokerPlayer* pDrawPlayer = nullptr;
};

// Texas hold'em and the two Omaha games.
struct PokerHoldemHandVariables : PokerHandVariables {
    // Widow cards dealt: 0 before the flop, then 3, 4 and 5.
    int32_t nWidowCards = 0;
};

// Seven-card stud high and high-low.
struct PokerStudHandVariables : PokerHandVariables {
    // Cards dealt to each player: 2 after the deal, 7 on the last street.
    int32_t nStreet = 2;
    int32_t nBestShowingIndex = -1;
    PokerHandValue phvBestShowing;
    PokerHandValue phvShowing;
    // The lowest up card's forced bet waits for the raise that completes it.
    bool bCompleteBlind = false;
    bool bOpenPairComment = false;
    int16_t shShowdownPlayer = 0;
};
