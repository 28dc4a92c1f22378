// The let it ride round as the table plays it, one step per call of Step,
// each doing the first thing still due and arranging the next: the dealer's
// opening, each seat's three bets in the order 2, 0, 1, 3 (the human's chips,
// the characters after a moment's thought), the bets closed, the deal, two
// rounds of decisions each ending with a community card turned up and a
// character's word on it, the settlements in the order 3, 1, 0, 2 with a
// comment after each, the tournament's standings, and the end. The room
// answers the state's host.
#pragma once
#include "games/tablepoker/TablePokerRound.h"

#include <cstdint>

class LetItRideAI;
class LetItRideState;

// The pending comment's kinds.
enum : int32_t {
    LIR_COMMENT_RIDES = 0,
    LIR_COMMENT_PULLS = 1,
    LIR_COMMENT_SETTLED = 2,
    LIR_COMMENT_COMMUNITY_CARD = 3,
    LIR_COMMENT_TOURNAMENT = 4,
    LIR_COMMENT_OPENING = 5,
    LIR_COMMENT_BETS_CLOSED = 6,
};

constexpr int32_t LIR_NEXT_ROUND_DELAY = 200;

class LetItRideGame : public TablePokerRound<LetItRideState> {
public:
    LetItRideGame(LetItRideState* state, LetItRideAI* ai)
        : TablePokerRound(state, LIR_NEXT_ROUND_DELAY), m_poAI(ai) {}

    void Step() override;
    void BetStep(int seat) override;
    void DecisionStep(int seat);
    void SayComment() override;

private:
    bool ShowsResults() override;
    LetItRideAI* m_poAI;
};
