// The blackjack table: the cards of four seats (up to four hands each) and of
// the dealer, each hand's flags and result, the shoe with its cut card, the
// seats' bets, whose turn it is and what was chosen, and the hi-lo count.
// Every rule a hand is played by (totals, double, split, surrender, the
// dealer's draw) and every move of money (insurance, double, split,
// surrender, settlement, the refund of stakes a leaving seat still has in
// play) is an operation here. Seats 0-3; position 4 is the dealer. Seats are
// served in the order 2, 0, 1, 3.
#pragma once
#include "casino/CasinoBet.h"
#include "casino/Money.h"
#include "casino/TableGameHost.h"
#include "games/blackjack/BlackjackSettings.h"
#include "shell/LogicalDeck.h"
#include "zellib/zelObject.h"

#include <cstdint>
#include <memory>

class BlackjackState;
class BlackjackTableHost;
class CasinoPlayer;

constexpr int BJ_SEATS = 4;
constexpr int BJ_DEALER = 4;
constexpr int BJ_MAX_HANDS = 4;
constexpr int BJ_HAND_CARDS = 22;
constexpr int BJ_DEALER_CARDS = 15;
constexpr CardValue EMPTY_CARD = 0;
constexpr int32_t BJ_MAX_PAYOUT = 1000000000;

extern const int kBlackjackServiceOrder[BJ_SEATS];

// What a seat chooses for its hand.
enum BlackjackAction : int32_t {
    BJ_NO_ACTION = -1,
    BJ_STAND = 0,
    BJ_HIT = 1,
    BJ_DOUBLE = 2,
    BJ_SPLIT = 3,
    BJ_SURRENDER = 4,
};

// A hand's result; the outcome given to a settlement is one of the first three.
enum BlackjackResult : int8_t {
    BJ_OPEN = -1,
    BJ_LOST = 0,
    BJ_WON = 1,
    BJ_PUSH = 2,
    BJ_SURRENDERED = 5,
    BJ_BUSTED = 6,
    BJ_BLACKJACK_PAID = 7,
};

// One seat's stakes: part p holds the stake of hand p, and before any split
// part 1 holds the insurance. A bet finds its seat's player and the limits
// through the table, so chips always come from and go to its own seat.
class BlackjackBet : public CasinoBet, public TableGameBets {
public:
    BlackjackBet(BlackjackState* state, BlackjackTableHost* host, int seat);
    int GetSeat() const { return m_iSeat; }

    // Only the human whose betting turn it is, until the bet is confirmed.
    bool CanAddChip() override;
    // A human's click while the seats before it still bet waits for its turn.
    bool HoldChip() override;
    void OnAmountChanged(int seat, int part) override;
    // Settles the stake (its whole dollars) on part `hand`: lost, won at
    // numerator/denominator (1/1, 3/2 for a blackjack, 2/1 for insurance) or
    // pushed. Answers what went back to the bankroll.
    Money Settle(int seat, int hand, int outcome, int32_t numerator, int32_t denominator);

protected:
    int GetBettingSeat() const override { return m_iSeat; }

private:
    BlackjackState* m_poState;
    BlackjackTableHost* m_poBlackjackHost;
    int m_iSeat;
};

// The cards and flags of one seat.
struct BlackjackSeatHands {
    CardValue cards[BJ_MAX_HANDS][BJ_HAND_CARDS] = {};
    uint8_t counted[BJ_MAX_HANDS][BJ_HAND_CARDS] = {};
    uint8_t doubled[BJ_MAX_HANDS] = {};
    int8_t result[BJ_MAX_HANDS] = {BJ_OPEN, BJ_OPEN, BJ_OPEN, BJ_OPEN};
    uint8_t finished[BJ_MAX_HANDS] = {};
    uint8_t splitAces = 0;
    int8_t currentHand = 0;
    uint8_t insuranceAsked = 0;
    uint8_t insuranceTaken = 0;
    // The insurance's money this round: what went down, and what came back
    // once it was settled (for the results and the simulator's books).
    uint8_t insuranceSettled = 0;
    Money insuranceStake;
    Money insuranceReturned;
};

class BlackjackState : public zelObject {
public:
    explicit BlackjackState(BlackjackTableHost* host);
    ~BlackjackState() override;
    BlackjackState(const BlackjackState&) = delete;
    BlackjackState& operator=(const BlackjackState&) = delete;

    BlackjackTableHost* GetHost() const { return m_poHost; }
    const BlackjackRules& GetRules() const { return m_oRules; }
    BlackjackRules& GetRules() { return m_oRules; }
    LogicalDeck* GetShoe() const { return m_poShoe.get(); }
    BlackjackBet* GetBet(int seat) const;
    // The seat's player, null for an empty seat.
    CasinoPlayer* GetSeatPlayer(int seat) const;

    // ---- the table
    // The shoe for the deck setting, shuffled; the four bets; counters zero; a clear table.
    void InitTable();
    // No seat current, the shoe rebuilt for a changed deck setting, no money,
    // no cards, every seat's round flags and every hand's flags cleared.
    void ClearTable();
    // Outside a tournament: a shoe of another deck count than the setting is rebuilt and shuffled.
    void UpdateShoeForDeckSetting();

    // ---- cards (seat 4: the dealer, whose hand is ignored; card 0 his hole card, 1 his up card)
    CardValue GetPlayerCard(int seat, int hand, int index) const;
    void SetPlayerCard(int seat, int hand, int index, CardValue card);
    bool IsCardCounted(int seat, int hand, int index) const;
    void SetCardCounted(int seat, int hand, int index, bool counted);
    // Into the hand's first empty slot (hand -1: the current hand); counts as dealt.
    void AddCardToHand(int seat, CardValue card, int hand = -1);
    // The shoe's next card onto the target's current hand; when the shoe has
    // run out, the cards not on the table are shuffled first. Answers the
    // card, EMPTY_CARD when every card of the shoe is on the table.
    CardValue DealCardTo(int seat);
    int GetNumCardsPlayerHasInHand(int seat, int hand = -1) const;
    int GetNumHands(int seat) const;
    int GetNumCardsOnTable(int seat) const;
    int GetNumCardsOnTable() const;
    bool IsTableEmpty() const;
    // The current hand is done; the nearest lower unfinished hand becomes current (-1 none).
    void FinishHand(int seat);
    int GetCurrentHand(int seat) const;
    const BlackjackSeatHands& GetSeatHands(int seat) const { return m_aSeats[SeatIndex(seat)]; }
    int GetHandResult(int seat, int hand) const;
    void SetHandResult(int seat, int hand, int result);
    bool IsHandDoubled(int seat, int hand) const;
    bool IsHandFinished(int seat, int hand) const;
    bool HasSplitAces(int seat) const { return IsSeat(seat) && m_aSeats[seat].splitAces != 0; }
    bool HasOpenHand(int seat) const;

    // ---- totals (hand -1: the current hand; the dealer's hand is always 0)
    int GetCardValue(int seat, int hand, int index) const;
    int GetHardTotal(int seat, int hand = -1) const;
    int GetSoftTotal(int seat, int hand = -1) const;
    int GetHandTotal(int seat, int hand = -1) const;
    bool IsBusted(int seat, int hand = -1) const;
    bool IsHardHand(int seat, int hand = -1) const;
    bool HasBlackjack(int seat) const;
    bool DealerHasBlackjack() const { return HasBlackjack(BJ_DEALER); }

    // ---- rule predicates
    bool CanAffordBaseBet(int seat) const;
    bool IsPair(int seat, int hand = -1) const;
    bool CanDouble(int seat) const;
    bool CanSplit(int seat, int hand = -1) const;
    bool CanSurrender(int seat) const;
    bool IsDealerDone() const;

    // ---- seats and turns (service order; -1 when no seat qualifies)
    int GetNextSeatToBet() const;
    bool IsBettingOpen() const { return GetNextSeatToBet() != -1; }
    // Clicks on a human's spot before its betting turn; cleared with the table.
    HeldChips& GetHeldChips() { return m_oHeldChips; }
    bool HasBetOnTable(int seat) const;
    bool AnyBetPlaced() const;
    int GetNextSeatToDeal() const;
    int GetNextSeatToPlay() const;
    int GetNextSeatToSettle() const;
    void SetCurrentSeat(int seat, bool humanTurn = false);
    int GetCurrentSeat() const { return currentSeat; }
    CasinoPlayer* GetCurrentSeatPlayer() const;
    bool IsSeatFinished(int seat) const;
    void SetSeatFinished(int seat);

    // ---- money (the base bet is the amount on the seat's part 0)
    Money GetBaseBet(int seat) const;
    void SettleHand(int seat, int hand, int outcome, int32_t numerator, int32_t denominator);
    // Half the base bet; 50 cents when its dollars are odd.
    Money GetInsuranceAmount(int seat) const;
    bool CanAffordInsurance(int seat) const;
    int GetNextSeatToOfferInsurance();
    void SetInsurance(int seat, bool take);
    int GetFirstInsuredSeat() const;
    void LoseInsurance(int seat);
    int GetNextSeatAgainstDealerBlackjack() const;
    void SettleDealerBlackjack(int seat);
    void PayBlackjack(int seat);
    void DoubleBet(int seat, int hand = -1);
    void SplitHand(int seat, int hand = -1);
    void Surrender(int seat);
    // The consequence of the pending action for the current hand; the pending action is cleared.
    void ResolveAction(int seat);
    void SettleNextHand(int seat);
    // The stakes of the seat not yet settled: the parts of hands still open
    // (a bet before the deal among them) and an insurance not yet settled.
    Money GetUnsettledStakes(int seat) const;
    // Those stakes back to the seat's player; the seat's spots cleared.
    void RefundUnsettledStakes(int seat);

    // ---- shoe and cut card
    void ShuffleShoe();
    int GetCutCardPosition() const;
    bool NeedsShuffle() const;
    // The shoe ran out in a round: the cards on the table (the shoe's first n)
    // stay, the others are shuffled uniformly among themselves.
    void ShuffleUndealtCards();
    // Decks in the current shoe (the tournament's count in a tournament).
    int GetNumberOfDecks() const;

    // ---- the hi-lo count
    void CountCard(int seat, int hand, int index);
    int ComputeTrueCount() const;
    int GetTrueCount() const { return trueCount; }
    int GetRunningCount() const { return runningCount; }
    int GetCardsCounted() const { return cardsCounted; }
    int GetAcesCounted() const { return acesCounted; }
    // -1 few aces left, 1 many, 0 about even (none counted: 0).
    int GetAceDensity() const;
    int GetCardsDealt() const { return cardsDealt; }

    int32_t pendingAction = BJ_NO_ACTION;
    uint8_t hurry = 0;
    int32_t pendingEvent = -1;
    int32_t eventSeat = -1;

private:
    static bool IsSeat(int seat) { return seat >= 0 && seat < BJ_SEATS; }
    static int SeatIndex(int seat) { return IsSeat(seat) ? seat : 0; }
    // The hand a call means (hand -1: the current one), -1 when there is none.
    int ResolveHand(int seat, int hand) const;
    const CardValue* HandCards(int seat, int hand, int* size) const;
    void BuildShoe(int decks);
    bool IsInRound(int seat) const;
    HeldChips m_oHeldChips;

    BlackjackTableHost* m_poHost;
    BlackjackRules m_oRules;
    BlackjackSeatHands m_aSeats[BJ_SEATS];
    std::unique_ptr<LogicalDeck> m_poShoe;
    std::unique_ptr<BlackjackBet> m_apBets[BJ_SEATS];
    CardValue dealerCards[BJ_DEALER_CARDS] = {};
    uint8_t dealerCounted[BJ_DEALER_CARDS] = {};
    int32_t cardsDealt = 0;
    int32_t currentSeat = -1;
    int32_t cardsCounted = 0;
    int32_t trueCount = 0;
    int32_t runningCount = 0;
    int32_t acesCounted = 0;
};
