// A table for the computer players' decisions: seats dealt in with pot
// positions, cards by rank and suit, a pot brought to the seat's turn, and
// strategy cells set so that a case turns on the draws it is about.
#pragma once
#include "PokerPlayerTestUtil.h"

#include "games/poker/PokerHoldemAI.h"

#include <gtest/gtest.h>

#include <vector>

namespace pokertest {

// Suits of the card numbers.
constexpr int Sp = 0, Cl = 1, Di = 2, He = 3;

// The decision drew exactly the numbers the case counted: the next draw of the
// replayed source is still its twin's.
inline void ExpectInStep(Draws& d) {
    EXPECT_EQ(d.random.Get(1000000), d.twin.Get(1000000)) << "the decision drew more or fewer numbers";
}

// Card number of a rank 2-14 (ace 14) in suit 0-3.
inline int C(int rank, int suit) {
    return suit * 13 + (rank == 14 ? 0 : rank - 1);
}

struct AITable : SeatTable {
    explicit AITable(int variant = 0) {
        game->SetVariant(variant);
        game->SetStakesFromMinimum(10);
        for (int s = 0; s < 8; ++s)
            Seat(s)->SetStrategy(1);
    }
    PokerWidowAIState& W() { return game->aiState.widow; }
    PokerPot& Pot() { return game->thePot; }

    // The seats in the hand get pot positions in seat order; the others sit out.
    void DealIn(const std::vector<int>& seats) {
        for (int s = 0; s < 8; ++s) {
            Seat(s)->SetPlayerStatus(PokerPlayer::NOTPLAYING);
            Seat(s)->SetPotIndex(-1);
            Seat(s)->ClearCards();
        }
        game->GetWidow()->ClearCards();
        int i = 0;
        for (int s : seats) {
            Seat(s)->SetPlayerStatus(PokerPlayer::ACTIVE);
            Seat(s)->SetPotIndex(i++);
            game->aiState.DealWidowSeat(s);
        }
        Pot().Initialize(short(seats.size()));
    }
    void Hole(int seat, const std::vector<int>& cards) { GiveCards(*game, Seat(seat)->GetHand(), cards); }
    void Widow(const std::vector<int>& cards) { GiveCards(*game, game->GetWidow()->GetHand(), cards); }
    // A betting round from pot position `first`; the seat acts when the pot says so.
    void Round(short first, short raises = 3) { Pot().StartBettingRound(first, raises); }
    void Turn(int seat) {
        game->SetCurrentPlayer(seat);
        game->aiState.pAIPlayer = Seat(seat);
    }

    // Betting cells that make every draw but the ones a case is about decide
    // nothing: no bias, no noise, no passive or drop moves, bet thresholds out of reach.
    static void Quiet(PokerStrategyBetting& b) {
        b.shCheckBiasRange = 0;
        b.shCheckBiasPenalty = 0;
        b.shCheckedPotBetFactor = 0;
        b.shPotOddsNoise = 0;
        b.shBetThresholdNoise = 0;
        for (int m = 0; m < 3; ++m)
            b.shBetThreshold[m] = 30000, b.shRaiseChance[m] = 0;
        b.shIntentDropChance = 0;
        b.shPassiveIntentChance = 0;
        b.shCallIntentChance = 0;
    }
    void QuietHoldem(int seat) {
        PokerHoldemStrategy& t = Seat(seat)->EditHoldemStrategyTable();
        Quiet(t.betting);
        t.shOddsNoiseA = 0;
        t.shOddsNoiseB = 0;
    }
    // The seat has been rated in this betting round: its counts are empty (no
    // holding of any class left, so the estimate is its hand noise alone).
    void Rated(int seat, int widowCards, int playersLeft, int16_t intent, double handNoise) {
        PokerWidowAIState& w = W();
        w.shWidowCardsRated[seat] = int16_t(widowCards);
        w.shPlayersLeftRated[seat] = int16_t(playersLeft);
        w.shIntent[seat] = intent;
        w.dblHandNoise[seat] = handNoise;
        w.dblDrawNoise[seat] = 1;
        w.lOuts[seat] = 0;
        w.bNoisesThisHand[seat] = true;
        for (int k = 0; k < 6; ++k)
            w.lPairsAhead[seat][k] = w.lPairsTied[seat][k] = w.lPairsBehind[seat][k] = 0;
    }
};

// Five-card draw (5; lowball 6, jackpots 14) with every seat's betting quiet
// and no check penalty, the hand just dealt.
struct DrawTable : AITable {
    explicit DrawTable(int variant = 5) : AITable(variant) {
        for (int s = 0; s < 8; ++s) {
            Quiet(Seat(s)->EditDrawStrategyTable().betting);
            Quiet(Seat(s)->EditLowballStrategyTable().betting);
            Seat(s)->EditDrawStrategyTable().shCheckPenalty = 0;
            Seat(s)->EditLowballStrategyTable().shCheckPenalty = 0;
        }
        game->aiState.DealDrawHand();
    }
    PokerDrawAIState& Dr() { return game->aiState.draw; }
    // The seat has acted in this round already with the players left and intent.
    void Acted(int seat, bool bBeforeDraw, int playersLeft, int16_t intent, double handNoise) {
        Dr().shDrawRoundRated[seat] = bBeforeDraw ? 1 : 2;
        Dr().shDrawPlayersLeftRated[seat] = int16_t(playersLeft);
        Dr().shDrawIntent[seat] = intent;
        Dr().dblDrawHandNoise[seat] = handNoise;
        Dr().bDrawingHand[seat] = false;
    }
};

} // namespace pokertest
