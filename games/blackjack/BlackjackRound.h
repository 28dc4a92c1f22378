// The one driver of a blackjack round, without a screen: the order the
// table plays it in (the bets in service order, the cut card before the
// opening deal, the deal, insurance, the dealer's blackjack check whatever
// his up card, lost insurance, each seat's blackjack paid first, the hands
// from the newest split down, a one-card split hand's card without a choice,
// the dealer drawing until he is done and the settlement hand by hand) and
// every rule step of it. Cards enter the count when they would show face up
// (the dealer's hole card when it is turned). The simulator and the tests
// play whole rounds through Step, with the decisions virtual; the table's
// round flow (BlackjackGame) asks Next and takes each step itself between
// its pictures, phrases and the human's dialogs.
#pragma once
#include <cstdint>

class BlackjackAI;
class BlackjackState;

enum class BlackjackStep {
    Bet,                   // a seat places its bet
    SitOut,                // a seat cannot or does not bet this round
    NoBets,                // nobody bet: the round is over before the deal
    Shuffle,               // the cut card was reached: the shoe is shuffled
    Deal,                  // the opening deal
    OfferInsurance,        // a seat answers the insurance offer
    DealerBlackjack,       // the dealer's blackjack is turned up
    SettleDealerBlackjack, // a seat settles against it
    LoseInsurance,         // the dealer has none: an insured seat loses its insurance
    PayBlackjack,          // a seat's blackjack is paid
    SplitHandCard,         // a split hand gets its second card
    Action,                // a seat acts on its current hand
    DealerDraw,            // the dealer draws a card
    SettleHand,            // one hand settles against the dealer
    RoundOver,
};

// A step and the seat it is for (-1: the dealer, or nobody).
struct BlackjackNextStep {
    BlackjackStep step;
    int seat;
};

class BlackjackRound {
public:
    BlackjackRound(BlackjackState* state, BlackjackAI* ai) : m_poState(state), m_poAI(ai) {}
    virtual ~BlackjackRound() = default;

    // A new round: the table cleared (unless the table clears it later itself)
    // and the hole card down again.
    void StartRound(bool clearTable = true);
    // The round's next step, taken with the decisions below; RoundOver (or
    // NoBets) once nothing is left to do.
    BlackjackStep Step();
    // StartRound and every step; false when nobody bet.
    bool PlayRound();
    // The seat the last step was about, -1 for the dealer or none.
    int GetStepSeat() const { return m_iStepSeat; }

    // ---- the order: what comes next, without taking it (a seat that cannot
    // afford insurance is passed over for good)
    BlackjackNextStep Next();

    // ---- the steps
    // A seat's betting turn: a computer character who cannot cover the
    // minimum leaves the seat to another (outside tournaments); a seat whose
    // player still cannot sits the round out. True when the seat may bet.
    bool PrepareBet(int seat);
    // The bet goes on the seat's spot (0: none); a seat with nothing on the
    // table after it (the casino may refuse a bet) sits the round out.
    bool PlaceBet(int seat, int32_t dollars);
    // Before the opening deal: the round's results cleared; true when the cut
    // card was reached and the shoe was shuffled (the deal is the next step).
    bool PrepareDeal();
    // The opening deal's next place (seats 2, 0, 1, 3, then the dealer, hole
    // card first, twice); -1 once the dealer holds two cards.
    int GetNextDealTarget() const;
    // One card to the seat's current hand or to the dealer (BJ_DEALER). An
    // empty shoe first takes back the cards not on the table; with none left
    // a seat's hand stands as it is and the dealer draws no more.
    void DealCard(int target);
    // The opening deal whole.
    void DealOpeningCards();
    void AnswerInsurance(int seat, bool take);
    // The hole card turns up and enters the count; false when it was up.
    bool TurnHoleCard();
    bool IsHoleCardShown() const { return m_bHoleCardShown; }
    bool IsDealerOutOfCards() const { return m_bDealerOutOfCards; }
    void SettleDealerBlackjack(int seat);
    void LoseInsurance(int seat);
    void PayBlackjack(int seat);
    // Whether the seat's current hand may take the action (BlackjackAction).
    bool IsActionAllowed(int seat, int action) const;
    // The action begun on the seat's current hand: doubled, split or
    // surrendered at once; a hit or a double takes its card by DealCard.
    void BeginAction(int seat, int action);
    // The action done: the next hand or the next seat.
    void ResolveAction(int seat);
    // An action carried out whole; one the hand may not take is reported and
    // replaced by the advice.
    void DoPlayerAction(int seat, int action);
    // The dealer's next card.
    void DealerDraw();
    // The seat's next unsettled hand against the dealer's.
    void SettleHand(int seat);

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
    // Every card on the table that shows enters the count; the hole card once turned.
    void CountShownCards();

    BlackjackState* m_poState;
    BlackjackAI* m_poAI;
    int m_iStepSeat = -1;
    bool m_bHoleCardShown = false;
    bool m_bDealerOutOfCards = false;
};
