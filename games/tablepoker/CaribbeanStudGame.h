// The Caribbean stud round as the table plays it, one step per call of
// Step, each doing the first thing still due and arranging the next
// (at once, after a pause, when the deal, a speech or a dialog is done): the
// dealer's greeting, the antes in the order 2, 0, 1, 3 (the human through the
// casino's finished-betting dialog and the jackpot button, the characters
// after a moment's thought), the bets closed, the deal, the raise-or-fold
// turns in the same order, the dealer's hand turned up, the settlements in the
// order 3, 1, 0, 2 with the dealer's royal call before and a comment after
// each, the jackpot side bets collected, the tournament's standings, and the
// end. The room answers the state's host and the view.
#pragma once
#include "games/tablepoker/TablePokerRound.h"

#include <cstdint>

class CaribbeanStudAI;
class CaribbeanStudState;

// The pending comment's events.
enum : int32_t {
    CS_EVENT_RAISED = 0,
    CS_EVENT_FOLDED = 1,
    CS_EVENT_SETTLED = 2,
    CS_EVENT_TOURNAMENT = 3,
    CS_EVENT_OPENING = 4,
    CS_EVENT_BETS_CLOSED = 5,
    CS_EVENT_NOT_QUALIFIED = 6,
    CS_EVENT_ROYAL = 7,
};

// Ticks between the end of a round and the next without the results dialog.
constexpr int32_t CS_NEXT_ROUND_DELAY = 200;

// What the round shows at the table beyond what the host does.
class CaribbeanStudView {
public:
    virtual ~CaribbeanStudView() = default;
    // The human's betting turn opens with the seat's jackpot button.
    virtual void EnableJackpotButton(int seat) { (void)seat; }
    // A character's dollar tossed into its jackpot slot.
    virtual void ShowJackpotCoin(int seat) { (void)seat; }
};

class CaribbeanStudGame : public TablePokerRound<CaribbeanStudState> {
public:
    CaribbeanStudGame(CaribbeanStudState* state, CaribbeanStudAI* ai, CaribbeanStudView* view = nullptr)
        : TablePokerRound(state, CS_NEXT_ROUND_DELAY), m_poAI(ai), m_poView(view) {}

    void Step() override;
    void BetStep(int seat) override;
    void DecisionStep(int seat);
    void CollectJackpot(int seat);
    void SayComment() override;

    uint8_t bDealerShown = 0;
    uint8_t bRoyalAnnounced = 0;

private:
    void ClearRoundFlags() override { bDealerShown = bRoyalAnnounced = 0; }
    bool ShowsResults() override;
    CaribbeanStudAI* m_poAI;
    CaribbeanStudView* m_poView;
};
