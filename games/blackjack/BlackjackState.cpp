/*
 * Holds the state of one blackjack table: the shoe, the cards and results of each seat's hands,
 * the bets and the hi-lo count. It runs no loop of its own. A caller asks which seat is next to
 * bet, deal, play, insure or settle, applies one step to it and asks again, so the flags each step
 * sets are what moves the round on. Bet parts share their index with hands, and before a split
 * part 1 carries the insurance. Money moves through the BlackjackBet of the seat, while
 * BlackjackState records the outcome per hand; a result other than BJ_OPEN keeps a hand from being
 * settled or refunded later. InitTable comes first, since it creates the shoe and the bets that
 * the rest looks up.
 */
#include "games/blackjack/BlackjackState.h"

#include "casino/CasinoPlayer.h"
#include "games/blackjack/BlackjackHost.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"

#include <algorithm>
#include <cmath>
#include <utility>

// The order in which seats are served, seat 2 first. The GetNext... methods scan it from the start
// on each call and keep no position.
const int kBlackjackServiceOrder[BJ_SEATS] = {2, 0, 1, 3};

namespace {

// Half an amount of whole dollars: 50 cents when the dollars are odd.
Money HalfOf(Money amount) {
    // Reads the dollars only: 25 gives 12 dollars and 50 cents, 24 gives 12 dollars. Cents in the
    // input are dropped.
    return Money{amount.dollars / 2, amount.dollars % 2 != 0 ? 50 : 0};
}

// Negates both fields so that dollars and cents keep one sign: 12.50 becomes -12 dollars and -50
// cents.
Money Negative(Money m) {
    return Money{-m.dollars, -m.cents};
}

// A count other than 1, 2 or 6 gets the four-deck shoe. The decks are ace-low, which the totals
// depend on: they take a card value of 1 as the ace.
int DeckTypeFor(int decks) {
    switch (decks) {
    case 1:
        return DECK_ONE_ACE_LOW;
    case 2:
        return DECK_TWO_ACE_LOW;
    case 6:
        return DECK_SIX_ACE_LOW;
    default:
        return DECK_FOUR_ACE_LOW;
    }
}

} // namespace

// ---- BlackjackBet

BlackjackBet::BlackjackBet(BlackjackState* state, BlackjackTableHost* host, int seat)
    : TableGameBets(host), m_poState(state), m_poBlackjackHost(host), m_iSeat(seat) {
    SetTable(this);
}

// A chip goes straight onto the bet only at the seat whose turn it is, and only until its human
// player is in the round. HoldChip takes the case of the other seats.
bool BlackjackBet::CanAddChip() {
    if (m_poState->GetCurrentSeat() != m_iSeat) return false;
    CasinoPlayer* p = GetSeatPlayer(m_iSeat);
    return p && p->IsHuman() && !p->inRound;
}

// While betting is open, a chip for a human seat whose turn has not come is put among the table's
// held chips. False means nothing was held, the current seat included, as that one bets directly.
// ClearTable drops what is still held.
bool BlackjackBet::HoldChip() {
    if (m_poState->GetCurrentSeat() == m_iSeat || !m_poState->IsBettingOpen()) return false;
    CasinoPlayer* p = GetSeatPlayer(m_iSeat);
    if (!p || !p->IsHuman() || p->inRound || p->sitsOut) return false;
    m_poState->GetHeldChips().Hold(m_iSeat, this);
    return true;
}

void BlackjackBet::OnAmountChanged(int seat, int part) {
    m_poBlackjackHost->ShowSeatStack(seat, part);
}

// Pays or takes one bet part and returns what goes back to the player, stake included. A win
// credits the bankroll with stake plus winnings but enters only the winnings as the round's
// result; a push returns the stake and leaves streak, round result and the amount on the table
// alone. An empty seat, a bad part or another outcome changes nothing. Hand results are not
// written here but in SettleHand.
Money BlackjackBet::Settle(int seat, int hand, int outcome, int32_t numerator, int32_t denominator) {
    CasinoPlayer* p = GetSeatPlayer(seat);
    if (!p || !IsPart(hand)) return Money{};
    // Payouts work on whole dollars; cents in the part do not count.
    const int32_t stake = GetAmount(seat, hand).dollars;
    switch (outcome) {
    case BJ_LOST:
        m_poBlackjackHost->RemoveChips(seat, hand);
        p->AddLossToStreak();
        p->AddRoundResult(Money{-stake, 0});
        SetAmount(Money{}, seat, hand);
        return Money{};
    case BJ_WON: {
        p->AddWinToStreak();
        // A denominator of zero or less pays even money instead of dividing by it.
        if (!ZEL_ASSERT(denominator > 0)) denominator = numerator = 1;
        // The winnings in floating point, truncated; 3 to 2 on an odd stake pays the half dollar.
        const double exact = double(stake) * numerator / denominator;
        // The cap is applied in 64 bits, before the value is narrowed to 32. A stake of 15 at 3 to
        // 2 gives 22.5, so 22 dollars here and the 50 cents on the next line.
        const int64_t dollars = std::min<int64_t>(int64_t(exact), BJ_MAX_PAYOUT);
        const int32_t cents = numerator == 3 && stake % 2 != 0 && dollars < BJ_MAX_PAYOUT ? 50 : 0;
        const Money winnings{int32_t(dollars), cents};
        // Capped again, because winnings below the limit can pass it once the stake is added. At
        // the cap the cents are dropped. For the stake of 15 the total is 37.50.
        const int64_t totalDollars = int64_t(stake) + dollars;
        const Money total =
            totalDollars >= BJ_MAX_PAYOUT ? Money{BJ_MAX_PAYOUT, 0} : Money{int32_t(totalDollars), cents};
        p->AddToBankroll(total);
        p->AddRoundResult(winnings);
        // From here on the part holds the payout and no longer the stake, so later readers must
        // look at the hand's result before treating the amount as a bet.
        SetAmount(total, seat, hand);
        return total;
    }
    case BJ_PUSH:
        p->AddToBankroll(Money{stake, 0});
        return Money{stake, 0};
    default:
        return Money{};
    }
}

// ---- BlackjackState: the table

BlackjackState::BlackjackState(BlackjackTableHost* host) : m_poHost(host), m_oRules(host) {}

BlackjackState::~BlackjackState() = default;

// Null for a number that is no seat, and for any seat until InitTable has made the bets.
BlackjackBet* BlackjackState::GetBet(int seat) const {
    return IsSeat(seat) ? m_apBets[seat].get() : nullptr;
}

// An empty chair reads as null, so callers need only test the pointer.
CasinoPlayer* BlackjackState::GetSeatPlayer(int seat) const {
    if (!IsSeat(seat)) return nullptr;
    CasinoPlayer* p = m_poHost->GetSeatPlayer(seat);
    return p && !p->IsEmpty() ? p : nullptr;
}

// The shuffle follows the build because it also zeroes the dealt and counted totals, which belong
// to the previous shoe.
void BlackjackState::BuildShoe(int decks) {
    if (!m_poShoe) m_poShoe = std::make_unique<LogicalDeck>();
    m_poShoe->BuildDeck(DeckTypeFor(decks));
    ShuffleShoe();
}

// The shoe is built here explicitly: in a tournament the check inside ClearTable returns early and
// would leave the table without one. Bets that already exist are kept and only cleared.
void BlackjackState::InitTable() {
    BuildShoe(m_oRules.GetDeckCountForNewShoe());
    for (int seat = 0; seat < BJ_SEATS; ++seat)
        if (!m_apBets[seat]) m_apBets[seat] = std::make_unique<BlackjackBet>(this, m_poHost, seat);
    hurry = 0;
    ClearTable();
}

// Readies the table for the next round. The shoe, the cards dealt from it and the running count
// carry over, unless the deck setting has changed and the shoe is rebuilt.
void BlackjackState::ClearTable() {
    SetCurrentSeat(-1);
    m_oHeldChips.Clear();
    UpdateShoeForDeckSetting();
    for (auto& bet : m_apBets)
        if (bet) bet->ClearAll();
    std::fill(std::begin(dealerCards), std::end(dealerCards), EMPTY_CARD);
    std::fill(std::begin(dealerCounted), std::end(dealerCounted), 0);
    for (int seat = 0; seat < BJ_SEATS; ++seat) {
        if (CasinoPlayer* p = GetSeatPlayer(seat)) p->inRound = p->sitsOut = p->settled = 0;
        m_aSeats[seat] = BlackjackSeatHands{};
    }
    pendingAction = BJ_NO_ACTION;
}

// Compares the shoe's size with 52 cards per deck, so an unchanged setting keeps the shoe and its
// count. A tournament keeps the shoe it was given.
void BlackjackState::UpdateShoeForDeckSetting() {
    if (m_oRules.IsTournamentMode()) return;
    const int decks = m_oRules.GetBlackjackSettings().GetDeckCount();
    if (!m_poShoe || m_poShoe->GetCount() != 52 * decks) BuildShoe(decks);
}

// ---- cards

int BlackjackState::ResolveHand(int seat, int hand) const {
    // Turns a seat and hand into an index. The dealer has hand 0 only, and -1 means the seat's
    // current hand. Once the seat's last hand is finished that is -1 itself, and lookups by -1
    // then find no cards; this is why hands are settled before FinishHand is called.
    if (seat == BJ_DEALER) return 0;
    if (!IsSeat(seat)) return -1;
    if (hand == -1) hand = m_aSeats[seat].currentHand;
    return hand >= 0 && hand < BJ_MAX_HANDS ? hand : -1;
}

// The size returned is the number of slots, not of cards held, so callers must expect EMPTY_CARD
// among them. Null with size 0 means there is no such hand.
const CardValue* BlackjackState::HandCards(int seat, int hand, int* size) const {
    *size = 0;
    if (seat == BJ_DEALER) {
        *size = BJ_DEALER_CARDS;
        return dealerCards;
    }
    const int h = ResolveHand(seat, hand);
    if (h == -1) return nullptr;
    *size = BJ_HAND_CARDS;
    return m_aSeats[seat].cards[h];
}

CardValue BlackjackState::GetPlayerCard(int seat, int hand, int index) const {
    int size = 0;
    const CardValue* cards = HandCards(seat, hand, &size);
    return cards && index >= 0 && index < size ? cards[index] : EMPTY_CARD;
}

void BlackjackState::SetPlayerCard(int seat, int hand, int index, CardValue card) {
    int size = 0;
    // The cast only lifts the const that HandCards adds; the array belongs to this object, which
    // is not const here.
    CardValue* cards = const_cast<CardValue*>(HandCards(seat, hand, &size));
    if (cards && index >= 0 && index < size) cards[index] = card;
}

bool BlackjackState::IsCardCounted(int seat, int hand, int index) const {
    if (seat == BJ_DEALER) return index >= 0 && index < BJ_DEALER_CARDS && dealerCounted[index] != 0;
    const int h = ResolveHand(seat, hand);
    return h != -1 && index >= 0 && index < BJ_HAND_CARDS && m_aSeats[seat].counted[h][index] != 0;
}

void BlackjackState::SetCardCounted(int seat, int hand, int index, bool counted) {
    if (seat == BJ_DEALER) {
        if (index >= 0 && index < BJ_DEALER_CARDS) dealerCounted[index] = counted ? 1 : 0;
        return;
    }
    const int h = ResolveHand(seat, hand);
    if (h != -1 && index >= 0 && index < BJ_HAND_CARDS) m_aSeats[seat].counted[h][index] = counted ? 1 : 0;
}

// Fills the first empty slot. Each card added here counts toward the cut card; a full hand takes
// none and leaves the count alone.
void BlackjackState::AddCardToHand(int seat, CardValue card, int hand) {
    int size = 0;
    CardValue* cards = const_cast<CardValue*>(HandCards(seat, hand, &size));
    if (!ZEL_ASSERT(cards)) return;
    for (int i = 0; i < size; ++i)
        if (cards[i] == EMPTY_CARD) {
            cards[i] = card;
            ++cardsDealt;
            return;
        }
    ZEL_ASSERT_EXPR("hand full");
}

// Deals to the seat's current hand and returns the card, or EMPTY_CARD when there is no shoe, no
// such hand or no card left off the table.
CardValue BlackjackState::DealCardTo(int seat) {
    if (!m_poShoe) return EMPTY_CARD;
    int size = 0;
    const CardValue* cards = HandCards(seat, -1, &size);
    if (!cards || GetNumCardsOnTable() >= m_poShoe->GetCount()) {
        ZEL_ASSERT_EXPR("no card to deal");
        return EMPTY_CARD;
    }
    // The top index runs down and falls below 0 when the shoe is used up in mid-round. The cards
    // not lying on the table are then shuffled back in. The check above has made sure there is at
    // least one.
    if (m_poShoe->GetTopCard() < 0) ShuffleUndealtCards();
    const CardValue card = m_poShoe->DealCard();
    if (card != EMPTY_CARD) AddCardToHand(seat, card, -1);
    return card;
}

int BlackjackState::GetNumCardsPlayerHasInHand(int seat, int hand) const {
    int size = 0;
    const CardValue* cards = HandCards(seat, hand, &size);
    int n = 0;
    for (int i = 0; cards && i < size; ++i)
        if (cards[i] != EMPTY_CARD) ++n;
    return n;
}

// A hand exists once its first slot is filled. Hands fill from index 0 upward, so the number is
// also the index SplitHand gives the next one.
int BlackjackState::GetNumHands(int seat) const {
    if (seat == BJ_DEALER) return 1;
    if (!IsSeat(seat)) return 0;
    int n = 0;
    for (int h = 0; h < BJ_MAX_HANDS; ++h)
        if (m_aSeats[seat].cards[h][0] != EMPTY_CARD) ++n;
    return n;
}

int BlackjackState::GetNumCardsOnTable(int seat) const {
    if (seat == BJ_DEALER) return GetNumCardsPlayerHasInHand(BJ_DEALER, 0);
    int n = 0;
    for (int h = 0; IsSeat(seat) && h < BJ_MAX_HANDS; ++h)
        n += GetNumCardsPlayerHasInHand(seat, h);
    return n;
}

int BlackjackState::GetNumCardsOnTable() const {
    int n = 0;
    for (int seat = 0; seat <= BJ_DEALER; ++seat)
        n += GetNumCardsOnTable(seat);
    return n;
}

bool BlackjackState::IsTableEmpty() const {
    return GetNumCardsOnTable() == 0;
}

// Split hands are played from the highest index down. With hands 0 to 2 and hand 2 current,
// successive calls move to 1, then 0, then -1, at which point GetNextSeatToPlay passes the seat
// over.
void BlackjackState::FinishHand(int seat) {
    if (!IsSeat(seat)) return;
    BlackjackSeatHands& s = m_aSeats[seat];
    if (s.currentHand < 0 || s.currentHand >= BJ_MAX_HANDS) return;
    s.finished[s.currentHand] = 1;
    int next = -1;
    for (int h = s.currentHand - 1; h >= 0; --h)
        if (!s.finished[h]) {
            next = h;
            break;
        }
    s.currentHand = int8_t(next);
}

int BlackjackState::GetCurrentHand(int seat) const {
    return IsSeat(seat) ? m_aSeats[seat].currentHand : -1;
}

// An unknown hand, and the dealer's, reads as BJ_OPEN, so this answer alone does not prove that a
// hand exists.
int BlackjackState::GetHandResult(int seat, int hand) const {
    const int h = ResolveHand(seat, hand);
    return IsSeat(seat) && h != -1 ? int(m_aSeats[seat].result[h]) : int(BJ_OPEN);
}

void BlackjackState::SetHandResult(int seat, int hand, int result) {
    const int h = ResolveHand(seat, hand);
    if (IsSeat(seat) && h != -1) m_aSeats[seat].result[h] = int8_t(result);
}

bool BlackjackState::IsHandDoubled(int seat, int hand) const {
    const int h = ResolveHand(seat, hand);
    return IsSeat(seat) && h != -1 && m_aSeats[seat].doubled[h] != 0;
}

bool BlackjackState::IsHandFinished(int seat, int hand) const {
    const int h = ResolveHand(seat, hand);
    return IsSeat(seat) && h != -1 && m_aSeats[seat].finished[h] != 0;
}

bool BlackjackState::HasOpenHand(int seat) const {
    const int hands = GetNumHands(seat);
    for (int h = 0; IsSeat(seat) && h < hands; ++h)
        if (m_aSeats[seat].result[h] == BJ_OPEN) return true;
    return false;
}

// ---- totals

int BlackjackState::GetCardValue(int seat, int hand, int index) const {
    // Jack, queen and king count 10 and the ace 1. The totals add empty slots too, so they rely on
    // EMPTY_CARD having a rank that adds nothing.
    const int rank = GetRank(GetPlayerCard(seat, hand, index));
    return rank > 10 ? 10 : rank;
}

int BlackjackState::GetHardTotal(int seat, int hand) const {
    int size = 0;
    const CardValue* cards = HandCards(seat, hand, &size);
    int total = 0;
    for (int i = 0; cards && i < size; ++i)
        total += GetCardValue(seat, hand, i);
    return total;
}

// The first ace counts 11 and further ones 1, since two at 11 would already make 22. A pair of
// aces is 12.
int BlackjackState::GetSoftTotal(int seat, int hand) const {
    int size = 0;
    const CardValue* cards = HandCards(seat, hand, &size);
    int total = 0;
    bool aceCounted = false;
    for (int i = 0; cards && i < size; ++i) {
        const int v = GetCardValue(seat, hand, i);
        if (v == 1 && !aceCounted) {
            total += 11;
            aceCounted = true;
        } else {
            total += v;
        }
    }
    return total;
}

// Ace and 6 give 17. With a 9 added the soft total is 26, so the hard total of 16 is used.
int BlackjackState::GetHandTotal(int seat, int hand) const {
    const int soft = GetSoftTotal(seat, hand);
    return soft < 22 ? soft : GetHardTotal(seat, hand);
}

bool BlackjackState::IsBusted(int seat, int hand) const {
    return GetHandTotal(seat, hand) > 21;
}

// Hard means that no ace counts 11: either there is none, or counting it so would bust. Ace-6 is
// soft; ace-6-10 has a soft total of 27 and is a hard 17.
bool BlackjackState::IsHardHand(int seat, int hand) const {
    const int soft = GetSoftTotal(seat, hand);
    return soft == GetHardTotal(seat, hand) || soft > 21;
}

// A 21 on two cards after a split is no blackjack. Hand 0 is named outright so that the answer
// holds after the seat's hands are finished.
bool BlackjackState::HasBlackjack(int seat) const {
    if (seat != BJ_DEALER && GetNumHands(seat) != 1) return false;
    return GetNumCardsPlayerHasInHand(seat, 0) == 2 && GetHandTotal(seat, 0) == 21;
}

// ---- rule predicates

bool BlackjackState::CanAffordBaseBet(int seat) const {
    // Doubling and splitting both put down one more base bet, so both ask this first.
    CasinoPlayer* p = GetSeatPlayer(seat);
    return p && GetBaseBet(seat).dollars <= p->GetBankrollDollars();
}

bool BlackjackState::IsPair(int seat, int hand) const {
    // Compares values and not ranks: a ten and a king are a pair and may be split.
    return GetNumCardsPlayerHasInHand(seat, hand) == 2 &&
           GetCardValue(seat, hand, 0) == GetCardValue(seat, hand, 1);
}

// Needs fewer than three cards and money for another base bet. After a split the table's rule must
// allow it, and a seat that has split aces may not double at all.
bool BlackjackState::CanDouble(int seat) const {
    if (!IsSeat(seat)) return false;
    if (GetNumHands(seat) >= 2 && !(m_oRules.IsDoubleAfterSplitAllowed() && !HasSplitAces(seat)))
        return false;
    if (!CanAffordBaseBet(seat) || GetNumCardsPlayerHasInHand(seat) >= 3) return false;
    // Both totals matter because of the ace. Ace-9 is soft 20 but hard 10, so rules 1 and 2 admit
    // it through the hard total; ace-8, hard 9, passes only rule 2 of the two. Ace-10 has a hard
    // total of 11, but 11 is tested on the soft total alone, so rules 0 to 2 refuse it.
    const int soft = GetSoftTotal(seat), hard = GetHardTotal(seat);
    switch (m_oRules.GetDoubleDownRule()) {
    case 0:
        return soft == 11;
    case 1:
        return soft == 11 || soft == 10 || hard == 10;
    case 2:
        return soft == 11 || soft == 10 || soft == 9 || hard == 10 || hard == 9;
    case 3:
        return IsHardHand(seat);
    case 4:
        return true;
    default:
        ZEL_FAIL("unknown doubling rule");
        return false;
    }
}

bool BlackjackState::CanSplit(int seat, int hand) const {
    const int maxSplits = m_oRules.GetMaxSplits();
    if (!CanAffordBaseBet(seat) || maxSplits == 0 || !IsPair(seat, hand)) return false;
    const int hands = GetNumHands(seat);
    // Without the resplit rule a pair of aces may be split only as the seat's first split.
    if (GetCardValue(seat, hand, 0) == 1 && !m_oRules.IsResplitAcesAllowed() && hands > 1) return false;
    // One split is allowed from a single hand; three splits mean up to four hands. Any other limit
    // refuses.
    return (maxSplits == 1 && hands == 1) || (maxSplits == 3 && hands < 4);
}

// Only on the first two cards, before any split.
bool BlackjackState::CanSurrender(int seat) const {
    return m_oRules.IsSurrenderAllowed() && GetNumHands(seat) == 1 &&
           GetNumCardsPlayerHasInHand(seat, 0) == 2;
}

bool BlackjackState::IsDealerDone() const {
    // 18 or more stands. So does 17, except a soft one such as ace-6 when the rules make the
    // dealer hit it. Below that the dealer draws only while some seat still has an open hand.
    const int total = GetHandTotal(BJ_DEALER);
    if (total > 17) return true;
    if (total == 17 && (IsHardHand(BJ_DEALER) || !m_oRules.DealerHitsSoft17())) return true;
    // Nobody is left to draw for.
    for (int seat = 0; seat < BJ_SEATS; ++seat)
        if (HasOpenHand(seat)) return false;
    return true;
}

// ---- seats and turns

bool BlackjackState::IsInRound(int seat) const {
    CasinoPlayer* p = GetSeatPlayer(seat);
    return p && p->inRound && !p->sitsOut;
}

// The seat returned stays next until its player is marked as in the round or sitting out. -1 means
// nobody is left to ask.
int BlackjackState::GetNextSeatToBet() const {
    for (int seat : kBlackjackServiceOrder) {
        CasinoPlayer* p = GetSeatPlayer(seat);
        if (p && !p->inRound && !p->sitsOut) return seat;
    }
    return -1;
}

bool BlackjackState::HasBetOnTable(int seat) const {
    const BlackjackBet* bet = GetBet(seat);
    return bet && !bet->GetSeatTotal(seat).IsZero();
}

bool BlackjackState::AnyBetPlaced() const {
    for (int seat = 0; seat < BJ_SEATS; ++seat) {
        CasinoPlayer* p = GetSeatPlayer(seat);
        if (HasBetOnTable(seat) || (p && p->inRound)) return true;
    }
    return false;
}

// A seat holding as many cards as the dealer is due one. At 0 cards each seat gets its first, then
// no seat matches and the dealer gets one; at 1 the pattern repeats. It does not know when the
// opening deal is complete: at two cards each it names a seat again, so the caller must stop.
int BlackjackState::GetNextSeatToDeal() const {
    const int dealer = GetNumCardsOnTable(BJ_DEALER);
    for (int seat : kBlackjackServiceOrder)
        if (IsInRound(seat) && GetNumCardsOnTable(seat) == dealer) return seat;
    return BJ_DEALER;
}

// The seat stays next until FinishHand has taken its current hand to -1.
int BlackjackState::GetNextSeatToPlay() const {
    for (int seat : kBlackjackServiceOrder)
        if (IsInRound(seat) && m_aSeats[seat].currentHand != -1 && GetNumHands(seat) > 0) return seat;
    return -1;
}

int BlackjackState::GetNextSeatToSettle() const {
    for (int seat : kBlackjackServiceOrder)
        if (HasOpenHand(seat)) return seat;
    return -1;
}

// Anything that is no seat, the dealer included, clears the turn and hides the wait indicator.
void BlackjackState::SetCurrentSeat(int seat, bool humanTurn) {
    currentSeat = IsSeat(seat) ? seat : -1;
    m_poHost->ShowWaitIndicator(currentSeat != -1, currentSeat, humanTurn);
}

CasinoPlayer* BlackjackState::GetCurrentSeatPlayer() const {
    return GetSeatPlayer(currentSeat);
}

bool BlackjackState::IsSeatFinished(int seat) const {
    CasinoPlayer* p = GetSeatPlayer(seat);
    return p && p->settled;
}

void BlackjackState::SetSeatFinished(int seat) {
    if (CasinoPlayer* p = GetSeatPlayer(seat)) p->settled = 1;
}

// ---- money

Money BlackjackState::GetBaseBet(int seat) const {
    // Part 0 as it stands, which is the original bet only until hand 0 is doubled, settled or
    // surrendered.
    const BlackjackBet* bet = GetBet(seat);
    return bet ? bet->GetAmount(seat, 0) : Money{};
}

// The hand must still be unsettled: the payout replaces the stake in the bet, so a second call
// would pay on the payout.
void BlackjackState::SettleHand(int seat, int hand, int outcome, int32_t numerator, int32_t denominator) {
    BlackjackBet* bet = GetBet(seat);
    const int h = ResolveHand(seat, hand);
    if (!bet || h == -1) return;
    bet->Settle(seat, h, outcome, numerator, denominator);
    // Written before the open-hand check below, which would otherwise still find this hand open.
    // Callers may replace it afterwards with a more exact result, such as BJ_BUSTED.
    m_aSeats[seat].result[h] = int8_t(outcome);
    // Finished only once no hand of the seat is left open (split hands may still be played).
    if (!HasOpenHand(seat)) SetSeatFinished(seat);
}

Money BlackjackState::GetInsuranceAmount(int seat) const {
    return HalfOf(GetBaseBet(seat));
}

bool BlackjackState::CanAffordInsurance(int seat) const {
    CasinoPlayer* p = GetSeatPlayer(seat);
    return p && p->GetBankroll() >= GetInsuranceAmount(seat);
}

// Applies only while the dealer has two cards and the second one, index 1, is an ace. The seat
// returned is not marked as asked until SetInsurance is called with the answer, so asking again
// first gives the same seat.
int BlackjackState::GetNextSeatToOfferInsurance() {
    if (!m_oRules.IsInsuranceOffered() || GetRank(GetPlayerCard(BJ_DEALER, 0, 1)) != RANK_ACE_LOW ||
        GetNumCardsOnTable(BJ_DEALER) != 2)
        return -1;
    for (int seat : kBlackjackServiceOrder) {
        BlackjackSeatHands& s = m_aSeats[seat];
        if (s.insuranceAsked) continue;
        if (IsInRound(seat) && CanAffordInsurance(seat) && !IsSeatFinished(seat)) return seat;
        // A seat that cannot be offered insurance is marked as asked, so a later change in its
        // bankroll does not bring it back.
        s.insuranceAsked = 1;
    }
    return -1;
}

void BlackjackState::SetInsurance(int seat, bool take) {
    BlackjackBet* bet = GetBet(seat);
    if (!IsSeat(seat) || !bet) return;
    BlackjackSeatHands& s = m_aSeats[seat];
    s.insuranceAsked = 1;
    s.insuranceTaken = take ? 1 : 0;
    if (!take) return;
    // Whole dollars: an odd bet's insurance goes down as the lower dollar amount.
    const Money amount = GetInsuranceAmount(seat);
    bet->PlaceChip(&amount, 1, false);
    // Read back from part 1, since the amount that went down can be less than the half: a bet of
    // 25 asks for 12.50 and places 12.
    s.insuranceStake = bet->GetAmount(seat, 1);
}

int BlackjackState::GetFirstInsuredSeat() const {
    for (int seat : kBlackjackServiceOrder)
        if (m_aSeats[seat].insuranceTaken) return seat;
    return -1;
}

// Frees part 1 and result 1 for the hand a later split puts there, so it must run before the seat
// splits. It settles through the bet and not SettleHand, because the insurance is no hand and
// losing it must not mark the seat finished.
void BlackjackState::LoseInsurance(int seat) {
    BlackjackBet* bet = GetBet(seat);
    if (!IsSeat(seat) || !bet) return;
    BlackjackSeatHands& s = m_aSeats[seat];
    bet->Settle(seat, 1, BJ_LOST, 1, 1);
    bet->ClearAmount(seat, 1);
    s.insuranceTaken = 0;
    s.insuranceSettled = 1;
    s.insuranceReturned = Money{};
    s.result[1] = BJ_OPEN;
}

// Goes by bets and the seat's finished flag, which SettleDealerBlackjack sets, so each settled
// seat drops out of the scan.
int BlackjackState::GetNextSeatAgainstDealerBlackjack() const {
    for (int seat : kBlackjackServiceOrder)
        if (HasBetOnTable(seat) && !IsSeatFinished(seat)) return seat;
    return -1;
}

// Insurance of 12 pays 24 and returns 36, while the main bet is lost unless the player has
// blackjack too.
void BlackjackState::SettleDealerBlackjack(int seat) {
    BlackjackBet* bet = GetBet(seat);
    if (!IsSeat(seat) || !bet) return;
    BlackjackSeatHands& s = m_aSeats[seat];
    SetSeatFinished(seat);
    // The settled flag keeps the insurance from being paid a second time.
    if (s.insuranceTaken && !s.insuranceSettled) {
        s.insuranceReturned = bet->Settle(seat, 1, BJ_WON, 2, 1);
        s.insuranceSettled = 1;
    }
    SettleHand(seat, 0, HasBlackjack(seat) ? BJ_PUSH : BJ_LOST, 1, 1);
}

// A bet of 25 wins 37.50 and returns 62.50. The hand is settled as current, so this comes before
// FinishHand, and BJ_BLACKJACK_PAID is stored after SettleHand, which writes BJ_WON.
void BlackjackState::PayBlackjack(int seat) {
    if (!IsSeat(seat)) return;
    SettleHand(seat, -1, BJ_WON, 3, 2);
    SetSeatFinished(seat);
    m_aSeats[seat].result[0] = BJ_BLACKJACK_PAID;
    FinishHand(seat);
}

void BlackjackState::DoubleBet(int seat, int hand) {
    BlackjackBet* bet = GetBet(seat);
    const int h = ResolveHand(seat, hand);
    if (!bet || h == -1) return;
    m_aSeats[seat].doubled[h] = 1;
    // Part 0 still holds the original bet while higher hands double, because hand 0 is played
    // last.
    const Money base = GetBaseBet(seat);
    bet->PlaceChip(&base, h, false);
}

void BlackjackState::SplitHand(int seat, int hand) {
    BlackjackBet* bet = GetBet(seat);
    CasinoPlayer* p = GetSeatPlayer(seat);
    const int h = ResolveHand(seat, hand);
    // Taken before any card moves: it is the index of the new hand.
    const int next = GetNumHands(seat);
    if (!bet || !p || h == -1 || !ZEL_ASSERT(next < BJ_MAX_HANDS)) return;
    BlackjackSeatHands& s = m_aSeats[seat];
    // The second card starts the new hand, its count flag with it.
    const CardValue moved = s.cards[h][1];
    // Moving a card is no deal, so cardsDealt stays as it is. Both hands are left with one card
    // and need another.
    s.cards[next][0] = moved;
    s.counted[next][0] = s.counted[h][1];
    s.cards[h][1] = EMPTY_CARD;
    s.counted[h][1] = 0;
    // The new hand is played first; FinishHand then works back down to the old one.
    s.currentHand = int8_t(next);
    const Money base = GetBaseBet(seat);
    // The second stake is taken from the bankroll by hand here, as SetAmount goes with an explicit
    // bankroll entry in Settle and Surrender too.
    p->AddToBankroll(Negative(base));
    bet->SetAmount(base, seat, next);
    // Kept for the whole seat: it bars doubling, and ResolveAction ends a split ace after one hit.
    if (GetRank(moved) == RANK_ACE_LOW) s.splitAces = 1;
}

// From a bet of 25, 12.50 goes back to the bankroll and 12.50 is entered as the loss. The hand
// itself is closed by ResolveAction with BJ_SURRENDER pending.
void BlackjackState::Surrender(int seat) {
    BlackjackBet* bet = GetBet(seat);
    CasinoPlayer* p = GetSeatPlayer(seat);
    if (!bet || !p) return;
    const Money refund = HalfOf(GetBaseBet(seat));
    p->AddToBankroll(refund);
    bet->SetAmount(refund, seat, 0);
    p->AddRoundResult(Negative(refund));
    m_aSeats[seat].result[0] = BJ_SURRENDERED;
    SetSeatFinished(seat);
}

// Finishes what the player's last action began, after any card for it has been dealt. A hit that
// neither busts nor reaches 21 leaves the hand current, so the seat goes on playing.
void BlackjackState::ResolveAction(int seat) {
    if (!IsSeat(seat)) return;
    const int hand = m_aSeats[seat].currentHand;
    // A busted hand is lost at once.
    auto settleBust = [&] {
        if (!IsBusted(seat)) return false;
        SettleHand(seat, hand, BJ_LOST, 1, 1);
        // SettleHand has just stored BJ_LOST; this keeps the bust distinguishable.
        SetHandResult(seat, hand, BJ_BUSTED);
        return true;
    };
    switch (pendingAction) {
    case BJ_STAND:
    case BJ_SURRENDER:
        FinishHand(seat);
        break;
    case BJ_HIT:
        // The bust test comes first because it also settles the hand. A split ace ends after this
        // card, unless the card makes a pair that may be split again.
        if (settleBust() || GetHandTotal(seat) == 21 || (HasSplitAces(seat) && !CanSplit(seat)))
            FinishHand(seat);
        break;
    case BJ_DOUBLE:
        // A doubled hand gets one card only, so it is finished whether it busts or not; if not, it
        // stays open for the dealer.
        settleBust();
        FinishHand(seat);
        break;
    default:
        break;
    }
    // Cleared so that a repeated call does nothing.
    pendingAction = BJ_NO_ACTION;
}

// Settles one hand per call, the lowest open index first. Busts, surrenders and paid blackjacks
// already carry a result and are passed over.
void BlackjackState::SettleNextHand(int seat) {
    if (!IsSeat(seat)) return;
    const int hands = GetNumHands(seat);
    int open = -1;
    for (int h = 0; h < hands && open == -1; ++h) {
        // A hand reaching settlement has two cards at least; it is settled all the same.
        ZEL_ASSERT(GetNumCardsPlayerHasInHand(seat, h) > 1);
        if (m_aSeats[seat].result[h] == BJ_OPEN) open = h;
    }
    if (open == -1) {
        SetSeatFinished(seat);
        return;
    }
    const int dealer = GetHandTotal(BJ_DEALER);
    const int mine = GetHandTotal(seat, open);
    // A dealer at 22 or more loses to each hand still open: 13 wins against 24. Otherwise 18
    // against 20 loses, 20 against 20 pushes and 21 against 20 wins even money.
    if (dealer < 22 && mine <= dealer)
        SettleHand(seat, open, mine == dealer ? BJ_PUSH : BJ_LOST, 1, 1);
    else
        SettleHand(seat, open, BJ_WON, 1, 1);
}

// Adds only open hands, as the part of a hand that won holds a payout already in the bankroll.
Money BlackjackState::GetUnsettledStakes(int seat) const {
    const BlackjackBet* bet = GetBet(seat);
    if (!bet) return Money{};
    const BlackjackSeatHands& s = m_aSeats[seat];
    // At least one hand, so that a bet placed before any card is dealt still counts.
    const int hands = std::max(GetNumHands(seat), 1);
    Money total;
    for (int h = 0; h < hands; ++h)
        if (s.result[h] == BJ_OPEN) total = total + bet->GetAmount(seat, h);
    // Before any split part 1 is the insurance.
    if (hands == 1 && s.insuranceTaken && !s.insuranceSettled) total = total + bet->GetAmount(seat, 1);
    return total;
}

// The refund is worked out before the parts are cleared. Clearing takes in settled parts as well,
// whose money has already been paid.
void BlackjackState::RefundUnsettledStakes(int seat) {
    BlackjackBet* bet = GetBet(seat);
    if (!bet) return;
    const Money refund = GetUnsettledStakes(seat);
    if (CasinoPlayer* p = GetSeatPlayer(seat); p && !refund.IsZero()) p->AddToBankroll(refund);
    for (int part = 0; part < BET_PARTS; ++part)
        bet->ClearAmount(seat, part);
}

// ---- shoe and cut card

void BlackjackState::ShuffleShoe() {
    if (m_poShoe) m_poShoe->Shuffle(true);
    // With the whole shoe shuffled, nothing seen so far says anything about what comes next.
    cardsDealt = cardsCounted = runningCount = acesCounted = trueCount = 0;
}

int BlackjackState::GetCutCardPosition() const {
    const int size = m_poShoe ? m_poShoe->GetCount() : 0;
    // A tournament places the cut card at 80 percent. With six decks, 312 cards, a penetration of
    // 75 gives 234. Without a shoe the position is 0, and NeedsShuffle is then true.
    const int penetration = m_poHost->InATournament() ? 80 : m_oRules.GetPenetration();
    return size * penetration / 100;
}

bool BlackjackState::NeedsShuffle() const {
    return cardsDealt >= GetCutCardPosition();
}

void BlackjackState::ShuffleUndealtCards() {
    // Dealing runs from the top index down, so when the shoe runs out in mid-round the table's
    // cards lie in the lowest slots. Those stay in place and the rest is mixed and dealt again
    // from the top. DealCardTo stops once the table holds the whole shoe, before that round
    // reaches the lowest slots. The dealt and counted totals are not reset.
    if (!m_poShoe) return;
    const int size = m_poShoe->GetCount();
    const int n = std::min(GetNumCardsOnTable(), size);
    for (int pass = 0; pass < 5; ++pass)
        for (int i = size - 1; i > n; --i) {
            // Swaps within slots n to i, so no slot below n is touched.
            const int j = n + RandomNumber(i - n + 1);
            const CardValue a = m_poShoe->GetCard(i), b = m_poShoe->GetCard(j);
            m_poShoe->SetCard(i, b);
            m_poShoe->SetCard(j, a);
        }
    m_poShoe->SetTopCard(size - 1);
}

int BlackjackState::GetNumberOfDecks() const {
    // Outside a tournament the shoe itself is measured, since the setting may have changed while
    // an older shoe is still in use.
    if (m_oRules.IsTournamentMode() || !m_poShoe) return m_oRules.GetDeckCountForNewShoe();
    return m_poShoe->GetCount() / 52;
}

// ---- the hi-lo count

void BlackjackState::CountCard(int seat, int hand, int index) {
    // The counted flag makes repeated calls for one card harmless.
    const CardValue card = GetPlayerCard(seat, hand, index);
    if (card == EMPTY_CARD || IsCardCounted(seat, hand, index)) return;
    int v = GetCardValue(seat, hand, index);
    // The ace has to count with the tens: left at 1 it would raise the running count. 2 to 6 add
    // one, 7 to 9 nothing, tens and aces take one off.
    if (v == 1) v = 11;
    ++cardsCounted;
    if (v < 7)
        ++runningCount;
    else if (v > 9)
        --runningCount;
    if (v == 11) ++acesCounted;
    trueCount = ComputeTrueCount();
    SetCardCounted(seat, hand, index, true);
}

int BlackjackState::ComputeTrueCount() const {
    const int decks = GetNumberOfDecks();
    // Once a whole shoe has been counted there is nothing left to divide by.
    if (cardsCounted >= 52 * decks) return 0;
    // Half-decks left, held at a quarter.
    const double halfDecks = std::max(2.0 * decks - cardsCounted / 26.0, 0.25);
    // The count is per half-deck. With six decks and 52 cards seen, 10 half-decks are left, so a
    // running count of 8 gives 0.8 and rounds to 1.
    return int(std::round(runningCount / halfDecks));
}

// Returns 1 when the cards left are rich in aces, -1 when poor, 0 between or before any card is
// counted. A full shoe has 13 cards per ace. One deck with 26 cards seen gives 26 / 4 = 6.5 and so
// 1 if no ace has shown, but 26 / 1 and so -1 if three have.
int BlackjackState::GetAceDensity() const {
    if (cardsCounted == 0) return 0;
    const int decks = GetNumberOfDecks();
    const int acesLeft = 4 * decks - acesCounted;
    // Also keeps the division below from a zero divisor.
    if (acesLeft <= 0) return -1;
    const double cardsPerAce = double(52 * decks - cardsCounted) / acesLeft;
    if (cardsPerAce >= 19.5) return -1;
    if (cardsPerAce <= 8.67) return 1;
    return 0;
}
