// The pai gow poker round as the table plays it, one step per call of Step,
// each doing the first thing still due and arranging the next (at once, after
// a pause, when the deal, a speech or a dialog is done): the bank offered to a
// human when its rotation comes round, the dealer's opening, the bets in the
// order 3, 1, 0, 2, 4 (the human's first chip is the whole bet, the
// characters' after a moment's thought, the dealer's place the table minimum
// against a banking player), the deal of seven cards to all five hands, the
// hands set in the same order (the human by clicking two cards low, the rest
// the house way), each hand against the banker's with the comments after it,
// the tournament's standings, and the end. The room answers the state's host
// and the view.
#pragma once
#include "zellib/zelObject.h"

#include <cstdint>

class PaiGowAI;
class PaiGowState;

// The pending comment's events.
enum : int32_t {
    PG_EVENT_HAND_SET = 0,
    PG_EVENT_TOURNAMENT = 1,
    PG_EVENT_RESULT = 2,
    PG_EVENT_OPENING = 3,
    PG_EVENT_DEALER_SET = 4,
    PG_EVENT_SETTLED = 5,
};

// Ticks between the end of a round and the next without the results dialog.
constexpr int32_t PG_NEXT_ROUND_DELAY = 200;

// What the round shows at the table beyond what the host does.
class PaiGowView {
public:
    virtual ~PaiGowView() = default;
    // The bank's token at the seat the rotation has reached, -1 hidden.
    virtual void ShowBankToken(int seat) { (void)seat; }
    virtual void CloseDoneDialog() {}
};

// What became of a human's confirmed split.
enum class PaiGowSplit { Foul, Coached, Taken };

class PaiGowGame : public zelObject {
public:
    PaiGowGame(PaiGowState* state, PaiGowAI* ai, PaiGowView* view = nullptr)
        : m_poState(state), m_poAI(ai), m_poView(view) {}

    // The flags cleared; 0 clears the table and steps at once, else the table
    // is cleared and the round begins after `delay` ticks.
    void NewRound(int32_t delay);
    void Step();
    // The human confirms the split of the seat's two low cards: a foul one is
    // refused with its message and the cards go back to the high hand; a
    // valid one is committed unless coaching stops it. The caller steps the
    // round on unless coached.
    PaiGowSplit ConfirmSplit(int seat);
    // False when coaching stopped a split other than the house way (once).
    bool CommitSplit(int seat);

    void OfferBank();
    void OpenRound();
    void TakeBet(int seat);
    void StartDeal();
    void SetHand(int seat);
    void Showdown(int seat);
    void Comment();
    // After the last step: the tournament's round, then the results dialog,
    // or the next round after a pause when the player turned it off.
    void EndRound();

    uint8_t betPaused = 0;
    uint8_t splitPaused = 0;
    uint8_t roundOpened = 0;
    uint8_t tournamentCommented = 0;
    uint8_t bankerResultCleared = 0;
    uint8_t coachingShown = 0;

private:
    void Queue(int32_t event, int seat);
    PaiGowState* m_poState;
    PaiGowAI* m_poAI;
    PaiGowView* m_poView;
};
