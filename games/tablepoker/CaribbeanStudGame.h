// The Caribbean stud round as the table plays it, one step per call of
// ContinueRound, each doing the first thing still due and arranging the next
// (at once, after a pause, when the deal, a speech or a dialog is done): the
// dealer's greeting, the antes in the order 2, 0, 1, 3 (the human through the
// casino's finished-betting dialog and the jackpot button, the characters
// after a moment's thought), the bets closed, the deal, the raise-or-fold
// turns in the same order, the dealer's hand turned up, the settlements in the
// order 3, 1, 0, 2 with the dealer's royal call before and a comment after
// each, the jackpot side bets collected, the tournament's standings, and the
// end. The room answers the state's host and the view.
#pragma once
#include "zellib/zelObject.h"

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

class CaribbeanStudGame : public zelObject {
public:
    CaribbeanStudGame(CaribbeanStudState* state, CaribbeanStudAI* ai, CaribbeanStudView* view = nullptr)
        : m_poState(state), m_poAI(ai), m_poView(view) {}

    // The flags cleared; 0 clears the table and steps at once, else the table
    // is cleared and the round begins after `delay` ticks.
    void StartRound(int32_t delay);
    void ContinueRound();
    void TakeBet(int seat);
    void TakeDecision(int seat);
    void RevealAndSettle(int seat);
    void CollectJackpot(int seat);
    void SpeakPendingEvent();
    // After the last step: the tournament's round, then the results dialog,
    // or the next round after a pause when the player turned it off.
    void EndRound();

    uint8_t bOpeningSaid = 0;
    uint8_t bBetPause = 0;
    uint8_t bBetsClosedSaid = 0;
    uint8_t bDecisionPause = 0;
    uint8_t bDealerShown = 0;
    uint8_t bTournamentCommentSaid = 0;
    uint8_t bRoyalAnnounced = 0;

private:
    void Queue(int32_t event, int speaker);
    CaribbeanStudState* m_poState;
    CaribbeanStudAI* m_poAI;
    CaribbeanStudView* m_poView;
};
