// The three card poker round as the table plays it, one step per call of
// Step, each doing the first thing still due and arranging the next (at once,
// after a pause, when the deal, a speech or a dialog is done): the dealer's
// opening, the bets in the order 2, 0, 1, 3 (the human through the casino's
// finished-betting dialog, the characters after a moment's thought), the bets
// closed, the deal, the play-or-fold turns in the same order, the dealer's
// hand turned up and called, the settlements in the order 3, 1, 0, 2 with the
// dealer's pair plus call before and a comment after each, the tournament's
// standings, and the end. The room answers the state's host.
#pragma once
#include "games/tablepoker/TablePokerRound.h"

#include <cstdint>

class ThreeCardPokerAI;
class ThreeCardPokerState;

// The pending comment's kinds.
enum : int32_t {
    TCP_COMMENT_PLAYS = 0,
    TCP_COMMENT_FOLDS = 1,
    TCP_COMMENT_SETTLED = 2,
    TCP_COMMENT_TOURNAMENT = 3,
    TCP_COMMENT_OPENING = 4,
    TCP_COMMENT_BETS_CLOSED = 5,
    TCP_COMMENT_DEALER_HAND = 6,
    TCP_COMMENT_PAIR_PLUS = 7,
};

// Ticks between the last settlement and the next round without the results dialog.
constexpr int32_t TCP_NEXT_ROUND_DELAY = 200;

class ThreeCardPokerGame : public TablePokerRound<ThreeCardPokerState> {
public:
    ThreeCardPokerGame(ThreeCardPokerState* state, ThreeCardPokerAI* ai)
        : TablePokerRound(state, TCP_NEXT_ROUND_DELAY), m_poAI(ai) {}

    void Step() override;
    void BetStep(int seat) override;
    void DecisionStep(int seat);
    void SayComment() override;

    uint8_t bDealerShown = 0;
    uint8_t bPairPlusCommentSaid = 0;

private:
    void ClearRoundFlags() override { bDealerShown = bPairPlusCommentSaid = 0; }
    bool ShowsResults() override;
    ThreeCardPokerAI* m_poAI;
};
