/*
 * Holds the table's data and the rules that change it. The GetNextSeat queries work out whose turn
 * it is from flags, so setting a flag such as bDecided is what moves the round on. nStage counts
 * the finished decision rounds and also picks the spot a seat may pull back. Community cards are
 * copied into the hands, so a hand is ranked from one array, and SettleSeat turns that hand into
 * the category by which the remaining spots are paid.
 */
#include "games/tablepoker/LetItRideState.h"
#include "data/DataIds.h"

#include "games/tablepoker/LetItRideAI.h"
#include "games/tablepoker/PokerRanker.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/Debug.h"

#include <cstring>

namespace {

// This runs from right to left on the screen: kLetItRideSeatX gives 552, 427, 62 and 0 for these
// seats. Settling goes the opposite way.
const int kBetOrder[4] = {2, 0, 1, 3};
const int kSettleOrder[4] = {3, 1, 0, 2};

} // namespace

int32_t LetItRidePays(int32_t category) {
    // Category 7 pays 11 units, so $10 wins $110. A category outside 0 to 10, such as -1, pays
    // nothing.
    static const int32_t pays[11] = {0, 0, 1, 2, 3, 5, 8, 11, 50, 200, 1000};
    return category >= 0 && category <= 10 ? pays[category] : 0;
}

int32_t LetItRideSettlementCategory(const CardValue* five) {
    int32_t category = RankPokerHand(five, 5);
    // Turning a low pair into a high card here lets later code judge by category alone: the pay,
    // the win or loss and nResult all follow from it.
    if (category == POKER_ONE_PAIR && !IsLetItRidePayingPair(five, 5)) category = POKER_HIGH_CARD;
    return category;
}

bool IsLetItRidePayingPair(const CardValue* cards, int count) {
    return GetPairRank(cards, count) >= 10;
}

void GetLetItRideHandName(const CardValue* cards, int count, int32_t category, char* name, size_t size) {
    // Expects the category straight from RankPokerHand: a settlement category has already lost its
    // low pairs, which would then be named as high cards.
    if (category != POKER_ONE_PAIR) {
        GetPokerHandName(category, name, size);
        return;
    }
    const char* pair =
        GetString(IsLetItRidePayingPair(cards, count) ? STR_LIR_HAND_TENS_OR_BETTER : STR_LIR_HAND_LOW_PAIR);
    CopyTextBounded(name, size, pair ? pair : "");
}

// --- the bet ---

bool LetItRideBet::CanAddChip() {
    int seat = m_poState->nCurrentSeat;
    // Ids run three to a seat, so ids 3 to 5 belong to seat 1. A finished placement sets inRound,
    // which closes the spots to further chips.
    if (seat == -1 || GetId() / 3 != seat) return false;
    CasinoPlayer* p = m_poState->GetPlayer(seat);
    return p && p->IsHuman() && !p->inRound;
}

void LetItRideBet::OnAmountChanged(int seat, int part) {
    (void)part;
    if (Host()) Host()->ShowBetStack(seat, GetId());
}

void LetItRideBet::PlaceChip(const Money* amount, int part, bool enforceLimits) {
    int seat = m_poState->nCurrentSeat;
    CasinoPlayer* player = m_poState->GetPlayer(seat);
    if (!player || seat < 0 || seat > 3) return;
    // A missing amount, or one of zero dollars, stands for the player's current bet, and if that
    // is zero too, for the table minimum.
    Money value = amount && amount->dollars != 0 ? *amount : player->GetCurrentBet();
    if (value.dollars == 0) value = {Host()->GetMinimumBet(), value.cents};
    // All three spots take what this one takes, or none does: each is tested
    // as the placement will really fill it.
    int64_t total = 0;
    Money take[3];
    for (int k = 0; k < 3; ++k) {
        Placement p = m_poState->GetBet(seat, k)->PreviewChip(&value, part, enforceLimits);
        if (p.refusal) {
            if (p.refusal > 0 && player->IsHuman()) Host()->TellPlayer(p.refusal, p.caption, p.argument);
            return;
        }
        take[k] = {p.take, 0};
        total += p.take;
    }
    // The spots were previewed one at a time, so the sum needs its own test: $10 a spot comes to
    // $30 and is refused on a bankroll of $25.
    if (value.dollars > 0 && total > player->GetBankrollDollars()) {
        if (player->IsHuman()) Host()->ShowMessage(STR_NOT_ENOUGH_MONEY, STR_BETS_IN_TITLE);
        return;
    }
    // Each spot gets what it takes, so the later spots are not refused for a
    // chip larger than what is left.
    int mine = GetId() % 3;
    // The base version is named outright, because calling the override would start all three
    // placements over again.
    CasinoBet::PlaceChip(&take[mine], part, enforceLimits);
    if (!HasBet(seat, part)) return;
    for (int k = 0; k < 3; ++k)
        if (k != mine) m_poState->GetBet(seat, k)->CasinoBet::PlaceChip(&take[k], part, enforceLimits);
    player->inRound = 1;
    Host()->CueGameStep();
}

void LetItRideBet::SettleBets(int seat, int32_t category) {
    int outcome = category < POKER_ONE_PAIR ? BET_LOSE : BET_WIN;
    if (SettleStake(seat, outcome, LetItRidePays(category), -3)) m_poState->bComeback[seat] = 1;
}

// --- the state ---

void LetItRideState::Init() {
    BuildDeck(DECK_ONE_ACE_HIGH);
    for (int i = 0; i < 12; ++i) {
        bets[i] = std::make_unique<LetItRideBet>(this, GetHost());
        bets[i]->SetTable(GetBetTable());
        // The id equals the array index, seat * 3 + spot; CanAddChip and PlaceChip recover the
        // seat and the spot from it.
        bets[i]->SetId(i);
    }
    for (int seat = 0; seat < 4; ++seat)
        if (CasinoPlayer* p = GetPlayer(seat)) p->SetRoundResult({});
    ResetRound();
    bSkipAnimation = 0;
}

void LetItRideState::ResetRound() {
    SetCurrentSeat(-1, false);
    nPendingComment = nCommentSpeaker = -1;
    ShuffleDeck();
    bCoachingShown = 0;
    nStage = 0;
    bCommunityUp[0] = bCommunityUp[1] = 0;
    bAIDecisionPending = bAILetItRide = 0;
    for (auto& bet : bets)
        if (bet) bet->ClearAll();
    for (auto& hand : cards)
        for (CardValue& c : hand)
            c = 0;
    community[0] = community[1] = 0;
    for (int seat = 0; seat < 4; ++seat) {
        bHandFaceUp[seat] = 0;
        // A seat that sits the round out has won or lost nothing in it.
        if (CasinoPlayer* p = GetPlayer(seat))
            p->inRound = p->sitsOut = p->settled = 0, p->SetRoundResult({});
        bDecided[seat] = bComeback[seat] = 0;
        // -1 means not settled yet; SettleSeat writes 0 for a losing hand and 1 for a paying one.
        nResult[seat] = -1;
    }
}

void LetItRideState::SetCard(int seat, int slot, CardValue card) {
    if (seat >= 0 && seat < 4 && slot >= 0 && slot < 5) cards[seat][slot] = card;
}

CardValue LetItRideState::GetCard(int seat, int slot) const {
    return seat >= 0 && seat < 4 && slot >= 0 && slot < 5 ? cards[seat][slot] : 0;
}

void LetItRideState::AddCard(int seat, CardValue card) {
    if (seat >= 0 && seat < 4) AddCardToHand(cards[seat], 5, card);
}

int LetItRideState::CountCards(int seat) const {
    return seat >= 0 && seat < 4 ? CountHandCards(cards[seat], 5) : 0;
}

int LetItRideState::CountAllCards() const {
    int n = 0;
    for (int seat = 0; seat < 4; ++seat)
        n += CountCards(seat);
    return n;
}

int LetItRideState::GetBetIndex(const zelObject* bet) const {
    // The null test matters before Init, when the slots are null themselves and would match a null
    // argument.
    for (int i = 0; i < 12; ++i)
        if (bet && bets[i].get() == bet) return i;
    return -1;
}

// Not the same as the player's inRound flag: this says that the seat is occupied and not sitting
// out, while the flag says that its bets are placed. A seat with the first but not the second has
// yet to bet.
bool LetItRideState::InRound(int seat) const {
    CasinoPlayer* p = GetPlayer(seat);
    return p && !p->IsEmpty() && !p->sitsOut;
}

int LetItRideState::GetNextSeatToBet() const {
    for (int seat : kBetOrder)
        if (InRound(seat) && !GetPlayer(seat)->inRound) return seat;
    return -1;
}

int LetItRideState::GetFewestCardsInRound() const {
    int fewest = 5;
    for (int seat = 0; seat < 4; ++seat) {
        CasinoPlayer* p = GetPlayer(seat);
        if (p && p->inRound && CountCards(seat) < fewest) fewest = CountCards(seat);
    }
    return fewest;
}

int LetItRideState::GetNextSeatToDeal() const {
    // Cards go out one round at a time: with 1, 0 and 0 cards at seats 2, 0 and 1 the fewest is 0,
    // so seat 0 is next. Once the seats hold three each, the answer is -1.
    int fewest = GetFewestCardsInRound();
    for (int seat : kBetOrder) {
        CasinoPlayer* p = GetPlayer(seat);
        if (p && p->inRound && CountCards(seat) < 3 && CountCards(seat) == fewest) return seat;
    }
    return -1;
}

int LetItRideState::GetNextSeatToDecide() const {
    if (nStage >= 2) return -1;
    for (int seat : kBetOrder)
        if (InRound(seat) && !bDecided[seat]) return seat;
    return -1;
}

int LetItRideState::GetNextSeatToSettle() const {
    for (int seat : kSettleOrder)
        if (InRound(seat) && !GetPlayer(seat)->settled) return seat;
    return -1;
}

bool LetItRideState::IsAnySeatStillBetting() const {
    for (int seat = 0; seat < 4; ++seat)
        if (InRound(seat) && !GetPlayer(seat)->inRound) return true;
    return false;
}

bool LetItRideState::IsAnySeatInRound() const {
    for (int seat = 0; seat < 4; ++seat)
        if (InRound(seat) && GetPlayer(seat)->inRound) return true;
    return false;
}

// Returns the full count, newest card included, so callers subtract for themselves. The newest
// card is chosen by nStage, which must already have been raised after the reveal. The out array
// needs room for five cards.
int LetItRideState::CardsBeforeNewest(int seat, CardValue* out) const {
    int n = CountCards(seat);
    for (int i = 0; i < 5; ++i)
        out[i] = cards[seat][i];
    CardValue newest = nStage >= 2 ? community[1] : community[0];
    RemoveCardFromArray(out, 5, newest);
    return n;
}

bool LetItRideState::HasGoodCard(int seat) const {
    if (seat < 0 || seat > 3) return false;
    CardValue before[5];
    int n = CardsBeforeNewest(seat, before);
    int32_t full = RankPokerHand(cards[seat], n);
    int32_t prior = RankPokerHand(before, n - 1);
    if (full > prior) {
        if (full != POKER_ONE_PAIR) return true;
        // A new pair counts only from tens up: a key of 9 fails, 10 passes.
        if (EvaluatePokerHand(cards[seat], n).keys[0] > 9) return true;
    }
    return full == POKER_STRAIGHT || full == POKER_FLUSH || full == POKER_FULL_HOUSE ||
           full == POKER_STRAIGHT_FLUSH || full == POKER_ROYAL_FLUSH;
}

bool LetItRideState::HasBadCard(int seat) const {
    if (seat < 0 || seat > 3) return false;
    CardValue before[5];
    int n = CardsBeforeNewest(seat, before);
    int32_t full = RankPokerHand(cards[seat], n);
    // Stage 1 ranks 4 - 1 = 3 cards and stage 2 ranks 5 - 2 = 3, so the comparison is with a
    // three-card hand both times.
    int32_t own = RankPokerHand(before, n - nStage);
    return full < own;
}

int LetItRideState::FindSeatWithGoodCard() const {
    // The random start keeps low seat numbers from being favoured when several qualify; a start of
    // 3 looks at 3, 0, 1, 2.
    int start = RandomNumber(4);
    for (int i = 0; i < 4; ++i) {
        int seat = (start + i) % 4;
        if (InRound(seat) && HasGoodCard(seat)) return seat;
    }
    return -1;
}

int LetItRideState::FindSeatWithBadCard() const {
    int start = RandomNumber(4);
    for (int i = 0; i < 4; ++i) {
        int seat = (start + i) % 4;
        if (InRound(seat) && HasBadCard(seat)) return seat;
    }
    return -1;
}

void LetItRideState::ApplyDecision(int seat, bool letItRide) {
    CasinoPlayer* p = GetPlayer(seat);
    // The third bet always stays.
    if (letItRide || !p || seat < 0 || seat > 3 || nStage < 0 || nStage > 1) return;
    // The stage is also the spot: the first decision can free spot 0, the second spot 1. The stake
    // is credited before the spot is cleared, since the amount is read from the spot.
    LetItRideBet* bet = GetBet(seat, nStage);
    p->AddToBankroll(bet->GetAmount(seat, 0));
    bet->ClearAll();
}

void LetItRideState::OnPlayerDecision(int seat, bool letItRide) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p) return;
    if (GetHost()->IsCoachingOn() && !bCoachingShown && p->IsHuman()) {
        LetItRideAI ai(this);
        if (ai.ShouldLetItRide(seat) != letItRide) {
            // Raised before returning, so the player's next choice goes through even if it still
            // differs from the advice. It is lowered once a decision counts, so the next decision
            // can be coached too.
            bCoachingShown = 1;
            GetHost()->StartTutorial();
            return;
        }
    }
    bCoachingShown = 0;
    ApplyDecision(seat, letItRide);
    bHandFaceUp[seat] = 0;
    bDecided[seat] = 1;
    GetHost()->HideActionDialog();
    GetHost()->CueGameStep();
}

void LetItRideState::ClearDecisions() {
    for (uint8_t& d : bDecided)
        d = 0;
}

void LetItRideState::AdvanceStage(CardValue card) {
    // Without this test a further call would overwrite the second card and deal into the hands
    // again.
    if (HasCommunityCardLeft()) RevealCommunityCard(card);
    ClearDecisions();
    ++nStage;
}

void LetItRideState::RevealCommunityCard(CardValue card) {
    int index = bCommunityUp[0] ? 1 : 0;
    bCommunityUp[index] = 1;
    community[index] = card ? card : GetDeck() ? GetDeck()->DealCard() : 0;
    // All four hands get the card, even at a seat that is out of the round, which is why the
    // dealing queries look at inRound before they count.
    for (int seat = 0; seat < 4; ++seat)
        AddCard(seat, community[index]);
}

void LetItRideState::SettleSeat(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || seat < 0 || seat > 3) return;
    int32_t category = LetItRideSettlementCategory(cards[seat]);
    nResult[seat] = category == POKER_HIGH_CARD ? 0 : 1;
    p->SetRoundResult({});
    // A spot that was pulled back holds no bet and is skipped. Category 4 with $10 on each of two
    // remaining spots wins 3 x $10 twice, $60.
    for (int k = 0; k < 3; ++k)
        if (GetBet(seat, k)->HasBet(seat, 0)) GetBet(seat, k)->SettleBets(seat, category);
}

void LetItRideState::ShowTutorialAdvice(int seat) {
    if (seat < 0 || seat > 3) return;
    LetItRideAI ai(this);
    bool ride = ai.ShouldLetItRide(seat);
    int n = CountCards(seat);
    // The hand can still be short of five cards here. The unadjusted category is used, so a low
    // pair is named as a pair and not as a high card.
    int32_t category = RankPokerHand(cards[seat], n);
    if (category == -1) ZEL_ASSERT_EXPR("handType != -1");
    DebugPrintf("Let it Ride Tutorial: handType %hd\n", short(category));
    char name[128], verdict[256], reason[512];
    GetLetItRideHandName(cards[seat], n, category, name, sizeof name);
    CopyTextBounded(verdict, sizeof verdict, GetString(ride ? STR_LIR_LET_IT_RIDE : STR_LIR_VERDICT_PULL));
    ai.GetAdviceReason(seat, category, ride, reason, sizeof reason);
    std::string text = FormatMessageString(GetString(STR_LIR_ADVICE), {name, verdict, reason});
    GetHost()->SetTutorialStep(1, STR_ADVICE_TITLE, text.c_str());
}
