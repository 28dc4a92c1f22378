// A round of blackjack without a screen, taken one step at a time in the
// order the table plays it: the bets in service order, the cut card before
// the opening deal, the deal, insurance, the dealer's blackjack check
// whatever his up card, lost insurance, each seat's blackjack paid first,
// the hands from the newest split down (a one-card split hand gets its card
// without a choice), the dealer drawing until he is done and the settlement
// hand by hand. Cards enter the count when they would show face up (the
// dealer's hole card when it is turned). Tests, the simulator and the table's
// own round flow follow the same order; the decisions are virtual.
#pragma once
#include <cstdint>

class BlackjackAI;
class BlackjackState;

enum class BlackjackStep {
    Bet,                   // a seat placed its bet
    SitOut,                // a seat cannot or does not bet this round
    NoBets,                // nobody bet: the round is over before the deal
    Shuffle,               // the cut card was reached: the shoe is shuffled
    Deal,                  // the opening deal
    OfferInsurance,        // a seat answered the insurance offer
    DealerBlackjack,       // the dealer's blackjack is turned up
    SettleDealerBlackjack, // a seat settled against it
    LoseInsurance,         // the dealer has none: an insured seat loses its insurance
    PayBlackjack,          // a seat's blackjack is paid
    SplitHandCard,         // a split hand gets its second card
    Action,                // a seat acted on its current hand
    DealerDraw,            // the dealer drew a card
    SettleHand,            // one hand settled against the dealer
    RoundOver,
};

class BlackjackRound {
public:
    BlackjackRound(BlackjackState* state, BlackjackAI* ai) : m_poState(state), m_poAI(ai) {}
    virtual ~BlackjackRound() = default;

    // A clear table for a new round.
    void StartRound();
    // The round's next step; RoundOver (or NoBets) once nothing is left to do.
    BlackjackStep Step();
    // StartRound and every step; false when nobody bet.
    bool PlayRound();
    // The seat the last step was about, -1 for the dealer or none.
    int GetStepSeat() const { return m_iStepSeat; }
    // Carries out an action for the seat's current hand (BlackjackAction); an
    // action the hand may not take is reported and replaced by the advice.
    void DoPlayerAction(int seat, int action);

    // ---- decisions
    // The seat's bet in whole dollars (0 sits the round out): a computer
    // character's ChooseBet, a human's chip in hand.
    virtual int32_t GetBet(int seat);
    // A computer character's WantsInsurance; a human declines.
    virtual bool GetInsuranceAnswer(int seat);
    // The advice.
    virtual int GetAction(int seat);

protected:
    BlackjackState* State() const { return m_poState; }
    BlackjackAI* AI() const { return m_poAI; }

private:
    // The seat's turn: the table's current seat, and the step's.
    void Serve(int seat, bool humanTurn = false);
    BlackjackStep BettingTurn(int seat);
    BlackjackStep OpeningDeal();
    BlackjackStep DealerTurn();
    // Every card on the table that shows enters the count; the hole card once turned.
    void CountShownCards();

    BlackjackState* m_poState;
    BlackjackAI* m_poAI;
    int m_iStepSeat = -1;
    bool m_bHoleCardShown = false;
    bool m_bDealerOutOfCards = false;
};
