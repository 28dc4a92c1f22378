// The let it ride round as the table plays it, one step per call of Step,
// each doing the first thing still due and arranging the next: the dealer's
// opening, each seat's three bets in the order 2, 0, 1, 3 (the human's chips,
// the characters after a moment's thought), the bets closed, the deal, two
// rounds of decisions each ending with a community card turned up and a
// character's word on it, the settlements in the order 3, 1, 0, 2 with a
// comment after each, the tournament's standings, and the end. The room
// answers the state's host.
#pragma once
#include "zellib/zelObject.h"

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

class LetItRideGame : public zelObject {
public:
    LetItRideGame(LetItRideState* state, LetItRideAI* ai) : m_poState(state), m_poAI(ai) {}

    void NewRound(int32_t delay);
    void Step();
    void BetStep(int seat);
    void DecisionStep(int seat);
    void SettleStep(int seat);
    void StartDeal();
    void SayComment();
    void EndRound();

    uint8_t bOpeningSaid = 0;
    uint8_t bBetsClosedSaid = 0;
    uint8_t bBetPause = 0;
    uint8_t bDecisionPause = 0;
    uint8_t bTournamentCommentSaid = 0;

private:
    void Queue(int32_t kind, int speaker);
    LetItRideState* m_poState;
    LetItRideAI* m_poAI;
};
