/*
 * Plays a round of blackjack as a chain of small steps. Next looks at the table and names the
 * first thing still to be done, Step carries it out, and PlayRound repeats this until the round
 * ends or nobody bets. The position in the round is not stored but read from BlackjackState,
 * helped by two flags for the hole card and an exhausted shoe. A step must therefore change the
 * state or a flag, or Next would name it again. StartRound has to come first, since it resets
 * those flags.
 */
#include "games/blackjack/BlackjackRound.h"

#include "casino/CasinoPlayer.h"
#include "games/blackjack/BlackjackAI.h"
#include "games/blackjack/BlackjackHost.h"
#include "games/blackjack/BlackjackState.h"
#include "zellib/platform/Assert.h"

namespace {

// More steps than any round can take: four seats of four hands of 21 cards.
constexpr int kMaxSteps = 2000;

} // namespace

// Both flags must fall before a new round. A hole card still marked as shown would skip the
// DealerBlackjack step, and a leftover out-of-cards mark would keep the dealer from drawing.
void BlackjackRound::StartRound(bool clearTable) {
    if (clearTable) m_poState->ClearTable();
    m_iStepSeat = -1;
    m_bHoleCardShown = false;
    m_bDealerOutOfCards = false;
}

bool BlackjackRound::PlayRound() {
    StartRound();
    for (int i = 0; i < kMaxSteps; ++i) {
        const BlackjackStep step = Step();
        if (step == BlackjackStep::NoBets) return false;
        if (step == BlackjackStep::RoundOver) return true;
    }
    // Reached only when the step limit runs out, which means some step left the table unchanged.
    ZEL_ASSERT_EXPR("round did not end");
    return true;
}

// The order of the tests is the order of play, and each test relies on those above it having found
// nothing.
BlackjackNextStep BlackjackRound::Next() {
    // Asking marks the seats that cannot afford insurance as asked.
    BlackjackState& s = *m_poState;
    if (const int seat = s.GetNextSeatToBet(); seat != -1) return {BlackjackStep::Bet, seat};
    if (!s.AnyBetPlaced()) return {BlackjackStep::NoBets, -1};
    // An empty table after the bets means that no card is dealt yet. A shuffle is a step of its
    // own, and the deal follows on the next call.
    if (s.IsTableEmpty()) return {s.NeedsShuffle() ? BlackjackStep::Shuffle : BlackjackStep::Deal, -1};
    if (const int seat = s.GetNextSeatToOfferInsurance(); seat != -1)
        return {BlackjackStep::OfferInsurance, seat};
    // Insurance is answered by now, so the hole card may be shown. The flag lets that happen once;
    // afterwards the seats are settled one per call and nobody gets a turn to play.
    if (s.DealerHasBlackjack()) {
        if (!m_bHoleCardShown) return {BlackjackStep::DealerBlackjack, -1};
        const int seat = s.GetNextSeatAgainstDealerBlackjack();
        return seat == -1 ? BlackjackNextStep{BlackjackStep::RoundOver, -1}
                          : BlackjackNextStep{BlackjackStep::SettleDealerBlackjack, seat};
    }
    // Getting here means the dealer has no blackjack, so the insurance bets are lost, one seat per
    // call, before anyone plays.
    if (const int seat = s.GetFirstInsuredSeat(); seat != -1) return {BlackjackStep::LoseInsurance, seat};
    if (const int seat = s.GetNextSeatToPlay(); seat != -1) {
        if (s.HasBlackjack(seat)) return {BlackjackStep::PayBlackjack, seat};
        // A split leaves hands of one card. Such a hand first gets its second card without a
        // decision; with two cards it comes back here as an Action.
        if (s.GetNumCardsPlayerHasInHand(seat) == 1) return {BlackjackStep::SplitHandCard, seat};
        return {BlackjackStep::Action, seat};
    }
    // Without the flag, a dealer who still needs a card that the shoe cannot give would be told to
    // draw forever.
    if (!s.IsDealerDone() && !m_bDealerOutOfCards) return {BlackjackStep::DealerDraw, -1};
    const int seat = s.GetNextSeatToSettle();
    return seat == -1 ? BlackjackNextStep{BlackjackStep::RoundOver, -1}
                      : BlackjackNextStep{BlackjackStep::SettleHand, seat};
}

// Returns the step that was carried out, which differs from Next's answer in one case: a bet that
// fails is reported as SitOut.
BlackjackStep BlackjackRound::Step() {
    BlackjackState& s = *m_poState;
    const BlackjackNextStep next = Next();
    const int seat = next.seat;
    m_iStepSeat = -1;
    switch (next.step) {
    case BlackjackStep::Bet: {
        // A human's betting turn is also the time for a loan.
        CasinoPlayer* p = s.GetSeatPlayer(seat);
        Serve(seat, p && p->IsHuman());
        // GetBet runs only after PrepareBet, because that may put another character in the seat,
        // whose bet is then the one to ask for.
        if (PrepareBet(seat) && PlaceBet(seat, GetBet(seat))) return BlackjackStep::Bet;
        return BlackjackStep::SitOut;
    }
    case BlackjackStep::NoBets:
        s.SetCurrentSeat(-1);
        break;
    case BlackjackStep::Shuffle:
        s.SetCurrentSeat(-1);
        PrepareDeal();
        break;
    case BlackjackStep::Deal:
        s.SetCurrentSeat(-1);
        // PrepareDeal also clears the last round's results, so it runs here even when no shuffle
        // is due.
        PrepareDeal();
        DealOpeningCards();
        break;
    case BlackjackStep::OfferInsurance:
        Serve(seat);
        AnswerInsurance(seat, GetInsuranceAnswer(seat));
        break;
    case BlackjackStep::DealerBlackjack:
        s.SetCurrentSeat(-1);
        TurnHoleCard();
        break;
    case BlackjackStep::SettleDealerBlackjack:
        Serve(seat);
        SettleDealerBlackjack(seat);
        break;
    case BlackjackStep::LoseInsurance:
        Serve(seat);
        LoseInsurance(seat);
        break;
    case BlackjackStep::PayBlackjack:
        Serve(seat);
        PayBlackjack(seat);
        break;
    case BlackjackStep::SplitHandCard:
        Serve(seat);
        DoPlayerAction(seat, BJ_HIT);
        break;
    case BlackjackStep::Action:
        Serve(seat);
        DoPlayerAction(seat, GetAction(seat));
        break;
    case BlackjackStep::DealerDraw:
        s.SetCurrentSeat(-1);
        TurnHoleCard();
        DealerDraw();
        break;
    case BlackjackStep::SettleHand:
        // A dealer who needs no card never passes through DealerDraw, so the hole card may still
        // be hidden here. Later calls do nothing.
        TurnHoleCard();
        Serve(seat);
        SettleHand(seat);
        break;
    case BlackjackStep::RoundOver:
        s.SetCurrentSeat(-1);
        TurnHoleCard();
        break;
    case BlackjackStep::SitOut:
        break;
    }
    return next.step;
}

void BlackjackRound::Serve(int seat, bool humanTurn) {
    m_poState->SetCurrentSeat(seat, humanTurn);
    m_iStepSeat = seat;
}

// ---------------------------------------------------------------- the steps

bool BlackjackRound::PrepareBet(int seat) {
    BlackjackState& s = *m_poState;
    CasinoPlayer* p = s.GetSeatPlayer(seat);
    BlackjackTableHost* host = s.GetHost();
    if (!p) return false;
    const int32_t minimum = host->GetMinimumBet();
    // With a minimum of 25, a computer player holding 20 is replaced, and the newcomer must pass
    // the same test below. In a tournament nobody is replaced, so that player sits out.
    if (p->IsComputer() && p->GetBankrollDollars() < minimum && !host->InATournament()) {
        // Another character takes the seat; one who cannot bet either sits out.
        host->ChangePlayerAtSeat(seat);
        p = s.GetSeatPlayer(seat);
        if (!p) return false;
    }
    if (p->GetBankrollDollars() < minimum) {
        p->sitsOut = 1;
        return false;
    }
    return true;
}

bool BlackjackRound::PlaceBet(int seat, int32_t dollars) {
    BlackjackState& s = *m_poState;
    CasinoPlayer* p = s.GetSeatPlayer(seat);
    if (!p) return false;
    // Zero or less places no chip, yet the seat still plays if a bet already lies on the table:
    // the table decides, not the amount.
    if (dollars > 0) {
        const Money amount{dollars, 0};
        s.GetBet(seat)->PlaceChip(&amount, 0, true);
    }
    // A bet the casino refused leaves the seat out of the round.
    if (s.HasBetOnTable(seat)) {
        p->inRound = 1;
        return true;
    }
    p->sitsOut = 1;
    return false;
}

// Returns true only when the shoe was shuffled.
bool BlackjackRound::PrepareDeal() {
    BlackjackState& s = *m_poState;
    for (int seat = 0; seat < BJ_SEATS; ++seat)
        if (CasinoPlayer* p = s.GetSeatPlayer(seat)) p->SetRoundResult(Money{});
    if (!s.NeedsShuffle()) return false;
    s.ShuffleShoe();
    return true;
}

int BlackjackRound::GetNextDealTarget() const {
    // Two dealer cards end the deal, so the dealer has to be served last in each pass or a seat
    // would be left short.
    if (m_poState->GetNumCardsOnTable(BJ_DEALER) >= 2) return -1;
    return m_poState->GetNextSeatToDeal();
}

void BlackjackRound::DealCard(int target) {
    BlackjackState& s = *m_poState;
    if (target < 0 || target > BJ_DEALER) return;
    // An empty shoe is refilled from the undealt cards only, so the hands on the table stay as
    // they are.
    if (s.GetShoe() && s.GetShoe()->GetTopCard() < 0) s.ShuffleUndealtCards();
    // For a seat this replaces the action set by BeginAction, so ResolveAction ends the hand as a
    // stand. DealCard must therefore run between those two.
    if (s.DealCardTo(target) == EMPTY_CARD) {
        // Every card of the shoe is on the table.
        if (target == BJ_DEALER)
            m_bDealerOutOfCards = true;
        else
            s.pendingAction = BJ_STAND;
    }
    CountShownCards();
}

void BlackjackRound::DealOpeningCards() {
    // Two cards to each seat in the round and to the dealer; the bound only
    // guards a shoe with no card left at all.
    for (int i = 0; i < 2 * (BJ_SEATS + 1); ++i) {
        const int target = GetNextDealTarget();
        if (target == -1) break;
        DealCard(target);
    }
}

void BlackjackRound::AnswerInsurance(int seat, bool take) {
    m_poState->SetInsurance(seat, take);
}

bool BlackjackRound::TurnHoleCard() {
    if (m_bHoleCardShown) return false;
    // The flag is set first because CountShownCards reads it to decide whether the hole card
    // counts.
    m_bHoleCardShown = true;
    CountShownCards();
    return true;
}

void BlackjackRound::SettleDealerBlackjack(int seat) {
    m_poState->SettleDealerBlackjack(seat);
}

void BlackjackRound::LoseInsurance(int seat) {
    m_poState->LoseInsurance(seat);
}

void BlackjackRound::PayBlackjack(int seat) {
    m_poState->PayBlackjack(seat);
}

bool BlackjackRound::IsActionAllowed(int seat, int action) const {
    const BlackjackState& s = *m_poState;
    return action == BJ_STAND || action == BJ_HIT || (action == BJ_DOUBLE && s.CanDouble(seat)) ||
           (action == BJ_SPLIT && s.CanSplit(seat)) || (action == BJ_SURRENDER && s.CanSurrender(seat));
}

// Stakes and hands change here, before any card is dealt: a double raises the bet first. Hit and
// stand are only noted.
void BlackjackRound::BeginAction(int seat, int action) {
    BlackjackState& s = *m_poState;
    s.pendingAction = action;
    switch (action) {
    case BJ_DOUBLE:
        s.DoubleBet(seat);
        break;
    case BJ_SPLIT:
        s.SplitHand(seat);
        break;
    case BJ_SURRENDER:
        s.Surrender(seat);
        break;
    default:
        break;
    }
}

void BlackjackRound::ResolveAction(int seat) {
    m_poState->ResolveAction(seat);
}

void BlackjackRound::DoPlayerAction(int seat, int action) {
    if (!IsActionAllowed(seat, action)) {
        ZEL_ASSERT_EXPR("action allowed");
        // An action that the rules forbid is replaced by the computer's advice, which is not
        // checked again.
        action = m_poAI->GetAdvice(seat);
    }
    BeginAction(seat, action);
    // A split draws nothing here; its one-card hands are filled by later SplitHandCard steps.
    if (action == BJ_HIT || action == BJ_DOUBLE) DealCard(seat);
    ResolveAction(seat);
}

void BlackjackRound::DealerDraw() {
    // One card per step; Next asks again until the dealer is done.
    DealCard(BJ_DEALER);
}

void BlackjackRound::SettleHand(int seat) {
    m_poState->SetCurrentSeat(seat);
    // Settles a single hand, so a seat that has split comes back once for each hand left.
    m_poState->SettleNextHand(seat);
}

// ---------------------------------------------------------------- decisions

int32_t BlackjackRound::GetBet(int seat) {
    CasinoPlayer* p = m_poState->GetSeatPlayer(seat);
    if (!p) return 0;
    return p->IsComputer() ? m_poAI->ChooseBet(seat) : p->GetCurrentBetDollars();
}

bool BlackjackRound::GetInsuranceAnswer(int seat) {
    CasinoPlayer* p = m_poState->GetSeatPlayer(seat);
    // A human is never insured by this answer; only a computer player can say yes.
    return p && p->IsComputer() && m_poAI->WantsInsurance(seat);
}

int BlackjackRound::GetAction(int seat) {
    // Humans get the computer's advice too, so Step can play a seat without waiting for input.
    return m_poAI->GetAdvice(seat);
}

// Goes over the whole table each time, so it relies on CountCard not counting a card twice.
void BlackjackRound::CountShownCards() {
    BlackjackState& s = *m_poState;
    for (int seat = 0; seat < BJ_SEATS; ++seat)
        for (int hand = 0; hand < BJ_MAX_HANDS; ++hand)
            for (int i = 0; i < BJ_HAND_CARDS && s.GetPlayerCard(seat, hand, i) != EMPTY_CARD; ++i)
                s.CountCard(seat, hand, i);
    // The hole card is the dealer's card 0. Until it is turned the loop starts at 1, so of two
    // dealer cards only the second is counted.
    for (int i = m_bHoleCardShown ? 0 : 1; i < BJ_DEALER_CARDS; ++i)
        if (s.GetPlayerCard(BJ_DEALER, 0, i) != EMPTY_CARD) s.CountCard(BJ_DEALER, 0, i);
}
