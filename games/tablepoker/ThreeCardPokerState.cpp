/*
 * Holds the rules and the data of one table: five hands of three cards, twelve bets and the marks
 * that say how far each seat has come. The GetNext methods derive whose turn it is from those
 * marks, so nothing else has to remember a position. Chips pass through ThreeCardPokerBet, which
 * checks that the ante can still be matched before placing them. ApplyDecision and SettleSeat then
 * choose an outcome for each bet and leave the paying to Settle.
 */
#include "games/tablepoker/ThreeCardPokerState.h"

#include "data/DataIds.h"
#include "games/tablepoker/PokerRanker.h"
#include "games/tablepoker/ThreeCardPokerAI.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/Debug.h"

namespace {

// The betting order also serves the deal and the decisions; settlement runs through the same seats
// backwards.
const int kBetOrder[4] = {2, 0, 1, 3};
const int kSettleOrder[4] = {3, 1, 0, 2};

bool IsStraightOrFlush(int32_t c) {
    return c == POKER_STRAIGHT || c == POKER_FLUSH;
}

} // namespace

// Answers 1 when the seat's hand is better and 0 when the dealer's is. With three cards, three of
// a kind beats a straight or a flush, and a straight beats a flush, unlike the five-card order.
// Those pairings are decided here, so three fives against a flush give 1, and the rest go to
// ComparePokerHands.
int ThreeCardCompare(const CardValue* seat, const CardValue* dealer) {
    int32_t a = RankPokerHand(seat, 3), b = RankPokerHand(dealer, 3);
    if (a == POKER_THREE_OF_A_KIND && IsStraightOrFlush(b)) return 1;
    if (IsStraightOrFlush(a) && b == POKER_THREE_OF_A_KIND) return 0;
    if (a == POKER_STRAIGHT && b == POKER_FLUSH) return 1;
    if (a == POKER_FLUSH && b == POKER_STRAIGHT) return 0;
    return int(ComparePokerHands(seat, dealer, 3));
}

bool ThreeCardDealerQualifies(const CardValue* dealer) {
    PokerRanking r = EvaluatePokerHand(dealer, 3);
    // Only a high-card hand below queen fails: jack high does not qualify, while queen high or any
    // pair does.
    return !(r.category == POKER_HIGH_CARD && r.keys[0] < RANK_QUEEN);
}

// Multiples of the ante, paid on top of the ordinary result; 0 means no bonus, and SettleSeat
// tests for it.
int32_t ThreeCardAnteBonus(int32_t category) {
    switch (category) {
    case POKER_THREE_OF_A_KIND:
        return 4;
    case POKER_STRAIGHT:
        return 1;
    case POKER_STRAIGHT_FLUSH:
        return 5;
    default:
        return 0;
    }
}

int32_t ThreeCardPairPlusPays(int32_t category) {
    static const int32_t pays[10] = {0, 0, 1, 0, 30, 6, 4, 0, 0, 40};
    // Pays to one, indexed directly by category: 5 gives 6, while -1 or 10 gives 0 instead of
    // reading outside the table.
    return category >= 0 && category < 10 ? pays[category] : 0;
}

// --- the bet ---

bool ThreeCardPokerBet::CanAddChip() {
    int seat = m_poState->nCurrentSeat;
    // Bet ids are seat * 3 + kind, so id 7 belongs to seat 2. The play spot takes no chips by
    // hand, because ApplyDecision fills it.
    if (seat == -1 || GetId() / 3 != seat || Kind() == THREE_CARD_PLAY) return false;
    CasinoPlayer* p = m_poState->GetPlayer(seat);
    return p && p->IsHuman() && !p->inRound;
}

void ThreeCardPokerBet::OnAmountChanged(int seat, int part) {
    (void)part;
    if (Host()) Host()->ShowBetStack(seat, GetId());
}

void ThreeCardPokerBet::PlaceChip(const Money* amount, int part, bool enforceLimits) {
    int seat = m_poState->nCurrentSeat;
    CasinoPlayer* player = m_poState->GetPlayer(seat);
    if (!player || seat < 0 || seat > 3) return;
    int32_t ante = m_poState->GetBet(seat, THREE_CARD_ANTE)->GetSeatTotal(seat).dollars;
    int32_t pairPlus = m_poState->GetBet(seat, THREE_CARD_PAIR_PLUS)->GetSeatTotal(seat).dollars;
    int32_t min = Host()->GetMinimumBet(), bank = player->GetBankrollDollars();
    // The size to test is the given amount, else the player's current chip, else the minimum. A
    // first chip on the ante or pair plus is raised to the minimum, and the bankroll caps the
    // result.
    int32_t chip = amount ? amount->dollars : 0;
    if (chip == 0) chip = player->GetCurrentBet().dollars;
    if (chip == 0) chip = min;
    if ((Kind() == THREE_CARD_ANTE && ante == 0) || (Kind() == THREE_CARD_PAIR_PLUS && pairPlus == 0))
        if (chip < min) chip = min;
    if (chip > bank) chip = bank;
    // After this chip the ante would be ante + chip and the money left bank - chip, hence twice
    // the chip in the test. With 20 down and 100 in hand, a chip of 40 passes and 41 is refused.
    // The sum is made in 64 bits so that it cannot overflow.
    if (chip > 0) {
        // The play bet must be able to match the ante.
        if (Kind() == THREE_CARD_ANTE && int64_t(ante) + 2 * int64_t(chip) > bank) {
            if (player->IsHuman()) Host()->ShowMessage(STR_TCP_ANTE_TOO_HIGH, STR_BETS_IN_TITLE);
            return;
        }
        // Pair plus must leave enough to match an ante already down: with an ante of 20 and 50 in
        // hand, 30 passes and 31 is refused. Characters are refused without a message.
        if (Kind() == THREE_CARD_PAIR_PLUS && ante != 0 && bank - chip < ante) {
            if (player->IsHuman()) Host()->ShowMessage(STR_TCP_PAIR_PLUS_TOO_HIGH, STR_BETS_IN_TITLE);
            return;
        }
    }
    // The base gets the amount as it was passed in; the adjusted chip served only the tests above.
    CasinoBet::PlaceChip(amount, part, enforceLimits);
}

void ThreeCardPokerBet::Settle(int seat, int outcome, int32_t category, bool isBonus) {
    CasinoPlayer* player = m_poState->GetPlayer(seat);
    if (!player) return;
    if (isBonus) {
        // The bonus is added to the bankroll without settling the stake: an ante of 25 with a
        // straight flush brings 125.
        Money win = CapWinnings(int64_t(GetAmount(seat, 0).dollars) * ThreeCardAnteBonus(category));
        player->AddToBankroll(win);
        player->AddRoundResult(win);
        return;
    }
    int64_t pays = Kind() == THREE_CARD_PAIR_PLUS ? ThreeCardPairPlusPays(category) : 1;
    // A true answer is kept until the next reset, where SayComment can use it for the settled
    // comment.
    if (SettleStake(seat, outcome, pays, -4)) m_poState->bComeback[seat] = 1;
}

// --- the state ---

void ThreeCardPokerState::Init() {
    // The deck has to exist before ResetRound, which shuffles it.
    BuildDeck(DECK_ONE_ACE_HIGH);
    for (int i = 0; i < 12; ++i) {
        bets[i] = std::make_unique<ThreeCardPokerBet>(this, GetHost());
        bets[i]->SetTable(GetBetTable());
        bets[i]->SetId(i);
    }
    for (int seat = 0; seat < TABLE_SEATS; ++seat)
        if (CasinoPlayer* p = GetPlayer(seat)) p->SetRoundResult({});
    ResetRound();
    bSkipAnimation = 0;
}

// Puts every mark that the GetNext methods read back to its start, so the round begins again with
// the first bettor. The players stay in their seats; only their round marks and results are
// cleared.
void ThreeCardPokerState::ResetRound() {
    ShuffleDeck();
    SetCurrentSeat(-1, false);
    nPendingComment = nCommentSpeaker = -1;
    bCoachingShown = 0;
    for (auto& bet : bets)
        if (bet) bet->ClearAll();
    for (int hand = 0; hand < 5; ++hand) {
        for (CardValue& c : cards[hand])
            c = 0;
        bHandFaceUp[hand] = 0;
    }
    for (int seat = 0; seat < 4; ++seat) {
        // A seat that sits the round out has won or lost nothing in it.
        if (CasinoPlayer* p = GetPlayer(seat))
            p->inRound = p->sitsOut = p->settled = 0, p->SetRoundResult({});
        bComeback[seat] = bFolded[seat] = bDecided[seat] = 0;
    }
}

void ThreeCardPokerState::SetCard(int hand, int slot, CardValue card) {
    if (hand >= 0 && hand < 5 && slot >= 0 && slot < 3) cards[hand][slot] = card;
}

CardValue ThreeCardPokerState::GetCard(int hand, int slot) const {
    return hand >= 0 && hand < 5 && slot >= 0 && slot < 3 ? cards[hand][slot] : 0;
}

void ThreeCardPokerState::AddCard(int hand, CardValue card) {
    if (hand >= 0 && hand < 5) AddCardToHand(cards[hand], 3, card);
}

int ThreeCardPokerState::CountCards(int hand) const {
    return hand >= 0 && hand < 5 ? CountHandCards(cards[hand], 3) : 0;
}

int ThreeCardPokerState::CountAllCards() const {
    int n = 0;
    for (int hand = 0; hand < 5; ++hand)
        n += CountCards(hand);
    return n;
}

// A hand number out of range counts as a high card, which wins no pair plus and earns no bonus.
int32_t ThreeCardPokerState::GetHandCategory(int hand) const {
    return hand >= 0 && hand < 5 ? RankPokerHand(cards[hand], 3) : POKER_HIGH_CARD;
}

// Only the seat is range-checked; kind must be one of the three bet kinds, as it goes straight
// into the index.
bool ThreeCardPokerState::HasBet(int seat, int kind) const {
    return seat >= 0 && seat < 4 && bets[seat * 3 + kind] && bets[seat * 3 + kind]->HasBet(seat, 0);
}

bool ThreeCardPokerState::HasAnyBet(int seat) const {
    return HasBet(seat, THREE_CARD_PLAY) || HasAnte(seat) || HasPairPlus(seat);
}

int ThreeCardPokerState::GetBetIndex(const zelObject* bet) const {
    for (int i = 0; i < 12; ++i)
        if (bet && bets[i].get() == bet) return i;
    return -1;
}

// Answers -1 once each occupied seat is either in the round or sitting it out.
int ThreeCardPokerState::GetNextSeatToBet() const {
    for (int seat : kBetOrder) {
        CasinoPlayer* p = GetPlayer(seat);
        if (p && !p->IsEmpty() && !p->inRound && !p->sitsOut) return seat;
    }
    return -1;
}

int ThreeCardPokerState::GetFewestCardsInRound() const {
    // Starting at a full hand means that with nobody in the round the answer is 3.
    int fewest = 3;
    for (int seat = 0; seat < 4; ++seat) {
        CasinoPlayer* p = GetPlayer(seat);
        if (p && p->inRound && CountCards(seat) < fewest) fewest = CountCards(seat);
    }
    return fewest;
}

// Serves the seats with the fewest cards first and the dealer after them all. With seats 2 and 0
// in the round, single cards go 2, 0, 2, 0, 2, 0 and then three to the dealer; -1 means the deal
// is complete.
int ThreeCardPokerState::GetNextHandToDeal() const {
    int fewest = GetFewestCardsInRound();
    for (int seat : kBetOrder) {
        CasinoPlayer* p = GetPlayer(seat);
        if (p && p->inRound && CountCards(seat) < 3 && CountCards(seat) == fewest) return seat;
    }
    return CountCards(DEALER_SEAT) < 3 ? DEALER_SEAT : -1;
}

int ThreeCardPokerState::GetNextSeatToDecide() const {
    for (int seat : kBetOrder) {
        CasinoPlayer* p = GetPlayer(seat);
        if (p && !p->IsEmpty() && !p->sitsOut && !bDecided[seat] && HasAnte(seat)) return seat;
    }
    return -1;
}

int ThreeCardPokerState::GetNextSeatToSettle() const {
    for (int seat : kSettleOrder) {
        CasinoPlayer* p = GetPlayer(seat);
        if (p && !p->IsEmpty() && !p->sitsOut && !p->settled) return seat;
    }
    return -1;
}

bool ThreeCardPokerState::IsAnySeatStillBetting() const {
    for (int seat = 0; seat < 4; ++seat) {
        CasinoPlayer* p = GetPlayer(seat);
        if (p && !p->IsEmpty() && !p->sitsOut && !p->inRound) return true;
    }
    return false;
}

bool ThreeCardPokerState::IsPairPlusWinner(int seat) const {
    return HasPairPlus(seat) && GetHandCategory(seat) >= POKER_ONE_PAIR;
}

// True for a seat whose hand would have won pair plus had it placed the bet.
bool ThreeCardPokerState::MissedPairPlus(int seat) const {
    CasinoPlayer* p = GetPlayer(seat);
    return p && !p->IsEmpty() && !p->sitsOut && !HasPairPlus(seat) && GetHandCategory(seat) >= POKER_ONE_PAIR;
}

// Carries out the choice but leaves bDecided to the caller.
void ThreeCardPokerState::ApplyDecision(int seat, bool fold) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || seat < 0 || seat > 3) return;
    if (fold) {
        bFolded[seat] = 1;
        p->SetRoundResult({});
        if (HasAnte(seat)) GetBet(seat, THREE_CARD_ANTE)->Settle(seat, BET_LOSE, 0, false);
        if (HasPairPlus(seat)) GetBet(seat, THREE_CARD_PAIR_PLUS)->Settle(seat, BET_LOSE, 0, false);
        // Folding loses both the ante and pair plus on the spot, and this mark keeps the seat out
        // of the later settlement.
        p->settled = 1;
        return;
    }
    Money ante = GetBet(seat, THREE_CARD_ANTE)->GetAmount(seat, 0);
    // The play bet goes on the deciding seat's own spot.
    int current = nCurrentSeat;
    // PlaceChip finds its player through nCurrentSeat and takes no seat argument, so the field is
    // lent to this seat for one call and then put back.
    nCurrentSeat = seat;
    GetBet(seat, THREE_CARD_PLAY)->PlaceChip(&ante, 0, true);
    nCurrentSeat = current;
}

void ThreeCardPokerState::OnPlayerDecision(int seat, bool fold) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || seat < 0 || seat > 3) return;
    // With coaching on, a human's first choice against the advice only brings up the hint. The
    // flag then lets the next press through, whichever button it is, and is cleared for the next
    // decision.
    if (GetHost()->IsCoachingOn() && !bCoachingShown && p->IsHuman() &&
        fold != ThreeCardPokerAI::ShouldFoldHand(cards[seat])) {
        bCoachingShown = 1;
        GetHost()->StartTutorial();
        return;
    }
    bCoachingShown = 0;
    ApplyDecision(seat, fold);
    bHandFaceUp[seat] = 0;
    bDecided[seat] = 1;
    GetHost()->HideActionDialog();
    GetHost()->CueGameStep();
}

void ThreeCardPokerState::ShowTutorialAdvice(int seat) {
    if (seat < 0 || seat > 3) return;
    const bool fold = ThreeCardPokerAI::ShouldFoldHand(cards[seat]);
    const int32_t category = GetHandCategory(seat);
    if (category == -1) ZEL_ASSERT_EXPR("handType != -1");
    DebugPrintf("Three Card Poker Tutorial: handType %hd\n", short(category));
    char name[128], verdict[128], reason[512];
    GetPokerHandName(category, name, sizeof name);
    CopyTextBounded(verdict, sizeof verdict, GetString(fold ? STR_TCP_FOLD : STR_TCP_PLAY));
    ThreeCardPokerAI::GetAdviceReason(seat, category, fold, reason, sizeof reason);
    // The values are listed in the order hand name, verdict, reason, and the finished text is cut
    // to 1023 characters.
    const std::string text = FormatMessageString(GetString(STR_TCP_ADVICE), {name, verdict, reason});
    GetHost()->SetTutorialStep(1, STR_ADVICE_TITLE, text.substr(0, 1023).c_str());
}

// Settles whatever the seat has down but does not mark it settled itself.
void ThreeCardPokerState::SettleSeat(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || seat < 0 || seat > 3) return;
    p->SetRoundResult({});
    int32_t category = GetHandCategory(seat);
    if (HasAnte(seat)) {
        int compare = CompareWithDealer(seat);
        bool qualifies = DoesDealerQualify();
        // If the dealer does not qualify, the play bet is a push and the ante wins whatever the
        // cards; otherwise both follow the comparison. With 10 on each, a straight against jack
        // high gets the play bet back, a bonus of 10 and 10 for the ante.
        GetBet(seat, THREE_CARD_PLAY)->Settle(seat, qualifies ? compare : BET_PUSH, category, false);
        // The bonus depends on the seat's own hand alone, so it is paid even when the dealer wins.
        // It comes before the ante is settled because it is figured from the chips on that spot.
        if (ThreeCardAnteBonus(category))
            GetBet(seat, THREE_CARD_ANTE)->Settle(seat, BET_WIN, category, true);
        GetBet(seat, THREE_CARD_ANTE)->Settle(seat, qualifies ? compare : BET_WIN, category, false);
    }
    // Stands outside the ante's block, since pair plus can be bet alone and never looks at the
    // dealer's hand.
    if (HasPairPlus(seat))
        GetBet(seat, THREE_CARD_PAIR_PLUS)
            ->Settle(seat, category < POKER_ONE_PAIR ? BET_LOSE : BET_WIN, category, false);
}

// A change is saved with the logged-in player at once, not at the end of the round.
void ThreeCardPokerState::SetShowResults(bool on) {
    SetBlockByte(-1, 1, on ? 1 : 0);
    GetHost()->SaveLoggedInPlayer();
}
