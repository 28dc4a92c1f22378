/*
 * Holds the cards, the eight bets and the seats' flags for a round, and applies the rules to them.
 * The GetNext functions work out whose turn it is from those flags instead of a stored position,
 * so the round advances when inRound, bDecided, settled or bJackpotBet changes. Ante and raise are
 * taken and settled through the bet objects, while the side bet moves its dollar directly on the
 * bankroll and books it in the round result. Chips go down for nCurrentSeat, which must be right
 * before PlaceChip is called.
 */
#include "games/tablepoker/CaribbeanStudState.h"

#include "data/DataIds.h"
#include "games/tablepoker/CaribbeanStudAI.h"
#include "games/tablepoker/PokerRanker.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/Debug.h"

#include <string>

namespace {

// Betting, dealing and deciding share the first order; settling and collecting the side bets use
// the second, its exact reverse.
const int kBetOrder[4] = {2, 0, 1, 3};
const int kSettleOrder[4] = {3, 1, 0, 2};

} // namespace

// The category is the index into the table: 7 gives 7 and 8 gives 20. Anything outside 0 to 10,
// such as -1, gives 0 instead of reading past the array.
int32_t CaribbeanRaisePays(int32_t category) {
    static const int32_t pays[11] = {0, 1, 1, 2, 3, 4, 5, 7, 20, 50, 100};
    return category >= 0 && category <= 10 ? pays[category] : 0;
}

// These are whole dollars for the one-dollar side bet and do not depend on the ante. A straight or
// less falls to the default and pays nothing.
int32_t CaribbeanJackpotPay(int32_t category) {
    switch (category) {
    case POKER_FLUSH:
        return 50;
    case POKER_FULL_HOUSE:
        return 100;
    case POKER_FOUR_OF_A_KIND:
        return 500;
    case POKER_STRAIGHT_FLUSH:
        return 20000;
    case POKER_ROYAL_FLUSH:
        return 200000;
    default:
        return 0;
    }
}

// A pair or better qualifies. Without one the second highest card must be a king, which leaves
// only an ace above it: A-K-4-3-2 qualifies, A-Q-J-9-8 does not.
bool CaribbeanDealerQualifies(const CardValue* five) {
    PokerRanking r = EvaluatePokerHand(five, 5);
    return !(r.category == POKER_HIGH_CARD && r.keys[1] < RANK_KING);
}

// The sign's amount is fixed and equals the royal flush's pay in CaribbeanJackpotPay. The two
// numbers are written separately, so a change to one needs the same change to the other.
int32_t GetJackpotAmount() {
    return 200000;
}

// --- the bet ---

bool CaribbeanStudBet::CanAddChip() {
    int seat = m_poState->nCurrentSeat;
    // Spots are numbered in pairs, so GetId() / 2 is the seat: ids 4 and 5 are the ante and raise
    // of seat 2. The human adds chips to his ante alone, since the raise is placed by
    // CarryOutDecision, and only until inRound closes his betting.
    if (seat == -1 || GetId() / 2 != seat || IsRaise()) return false;
    CasinoPlayer* p = m_poState->GetPlayer(seat);
    return p && p->IsHuman() && !p->inRound;
}

void CaribbeanStudBet::OnAmountChanged(int seat, int part) {
    (void)part;
    if (Host()) Host()->ShowBetStack(seat, GetId());
    // The chips went on the table: the second stack beside the seat goes.
    if (CasinoPlayer* p = m_poState->GetPlayer(seat)) p->ReleaseLeftChipStack();
}

void CaribbeanStudBet::PlaceChip(const Money* amount, int part, bool enforceLimits) {
    // The player who pays is the one at the current seat, whichever spot this is; a caller acting
    // for another seat has to change nCurrentSeat first.
    int seat = m_poState->nCurrentSeat;
    CasinoPlayer* player = m_poState->GetPlayer(seat);
    if (!player) return;
    // A null or zero amount stands for the player's current bet, and if that is zero too, for the
    // table minimum.
    Money chip = amount && !amount->IsZero() ? *amount : player->GetCurrentBet();
    if (chip.IsZero()) chip = {Host()->GetMinimumBet(), 0};
    if (chip.dollars > 0 && !IsRaise() && GetId() / 2 == seat) {
        // The raise will be twice the ante as it stands after this chip, with
        // the first chip raised to the minimum or cut to the maximum.
        Placement p = PreviewChip(&chip, part, enforceLimits);
        if (!p.refusal) {
            int64_t ante = int64_t(GetAmount(seat, part).dollars) + p.take;
            // With 100 in the bankroll a first chip of 25 leaves 75 against a raise of 50 and goes
            // down. A second one would leave 50 against a raise of 100 and is turned away, with a
            // message for a human and silently for a character.
            if (int64_t(player->GetBankrollDollars()) - p.take < 2 * ante) {
                if (player->IsHuman()) Host()->ShowMessage(STR_CS_ANTE_TOO_HIGH, STR_BETS_IN_TITLE);
                return;
            }
        }
    }
    CasinoBet::PlaceChip(&chip, part, enforceLimits);
}

void CaribbeanStudBet::SettleBets(int seat, int outcome) {
    // The raise pays by the seat's own hand and the ante even money: in category 6 the raise uses
    // 5 and the ante 1. Either spot can set bComeback, which then stays until ResetRound.
    int64_t pays = IsRaise() ? CaribbeanRaisePays(m_poState->GetHandCategory(seat)) : 1;
    if (SettleStake(seat, outcome, pays, -3)) m_poState->bComeback[seat] = 1;
}

// --- the state ---

void CaribbeanStudState::InitializeBets() {
    BuildDeck(DECK_ONE_ACE_HIGH);
    for (int i = 0; i < 8; ++i) {
        bets[i] = std::make_unique<CaribbeanStudBet>(this, GetHost());
        bets[i]->SetTable(GetBetTable());
        bets[i]->SetId(i);
    }
    for (int seat = 0; seat < TABLE_SEATS; ++seat)
        if (CasinoPlayer* p = GetPlayer(seat)) p->SetRoundResult({});
    // This comes last because it shuffles the deck built above and clears the bets just made.
    ResetRound();
}

void CaribbeanStudState::ResetRound() {
    bSkipAnimation = 0;
    bCoachingShown = 0;
    ShuffleDeck();
    ClearDecisions();
    SetCurrentSeat(-1, false);
    nPendingComment = nCommentSpeaker = -1;
    for (auto& bet : bets)
        if (bet) bet->ClearAll();
    for (int seat = 0; seat < 5; ++seat) {
        bHandFaceUp[seat] = 0;
        // Zero marks an empty slot, and the counts that tell whether and to whom to deal rest on
        // it.
        for (CardValue& c : hands[seat])
            c = 0;
    }
    for (int seat = 0; seat < 4; ++seat) {
        // A seat that sits the round out has won or lost nothing in it.
        if (CasinoPlayer* p = GetPlayer(seat))
            p->inRound = p->sitsOut = p->settled = 0, p->SetRoundResult({});
        // Dropping bJackpotBet refunds nothing; giving the dollar back is RemoveJackpotBet's work.
        bJackpotBet[seat] = bMissedJackpot[seat] = bComeback[seat] = bRoyalWon[seat] = 0;
        nAnteResult[seat] = nRaiseResult[seat] = -1;
    }
}

void CaribbeanStudState::SetCard(int seat, int slot, CardValue card) {
    if (seat >= 0 && seat < 5 && slot >= 0 && slot < 5) hands[seat][slot] = card;
}

CardValue CaribbeanStudState::GetCard(int seat, int slot) const {
    return seat >= 0 && seat < 5 && slot >= 0 && slot < 5 ? hands[seat][slot] : 0;
}

void CaribbeanStudState::AddCard(int seat, CardValue card) {
    if (seat >= 0 && seat < 5) AddCardToHand(hands[seat], 5, card);
}

int CaribbeanStudState::CountCards(int seat) const {
    return seat >= 0 && seat < 5 ? CountHandCards(hands[seat], 5) : 0;
}

bool CaribbeanStudState::NoCardsDealt() const {
    for (int seat = 0; seat < 5; ++seat)
        if (CountCards(seat)) return false;
    return true;
}

int CaribbeanStudState::GetNextSeatToBet() {
    for (int seat : kBetOrder) {
        CasinoPlayer* p = GetPlayer(seat);
        if (p && !p->IsEmpty() && !p->inRound && !p->sitsOut) return seat;
    }
    return -1;
}

int CaribbeanStudState::GetNextSeatToDeal() {
    for (int seat : kBetOrder) {
        CasinoPlayer* p = GetPlayer(seat);
        // A seat level with the dealer still lacks its card of this pass, and the dealer's own
        // card closes the pass. With seats 2 and 0 in the round the order is 2, 0, dealer, then 2
        // again. Nothing here ends the deal after five passes; the caller has to stop.
        if (p && p->inRound && CountCards(seat) == CountCards(DEALER_SEAT)) return seat;
    }
    return DEALER_SEAT;
}

int CaribbeanStudState::GetNextSeatToDecide() {
    for (int seat : kBetOrder)
        if (HasAnyBet(seat) && !bDecided[seat]) return seat;
    return -1;
}

int CaribbeanStudState::GetNextSeatToSettle() {
    for (int seat : kSettleOrder) {
        CasinoPlayer* p = GetPlayer(seat);
        // A fold sets settled at once, so a folded seat is passed over here but can still come up
        // in GetNextJackpotSeat.
        if (p && !p->IsEmpty() && !p->sitsOut && !p->settled) return seat;
    }
    return -1;
}

int CaribbeanStudState::GetNextJackpotSeat() {
    for (int seat : kSettleOrder) {
        CasinoPlayer* p = GetPlayer(seat);
        if (p && !p->IsEmpty() && !p->sitsOut && p->settled && bJackpotBet[seat]) return seat;
    }
    return -1;
}

bool CaribbeanStudState::HasAnyBet(int seat) const {
    // The side bet does not count as a bet here, and before InitializeBets has made the spots the
    // answer is false.
    if (seat < 0 || seat >= 4 || !bets[2 * seat]) return false;
    return bets[2 * seat]->HasBet(seat, 0) || bets[2 * seat + 1]->HasBet(seat, 0);
}

int CaribbeanStudState::GetBetIndex(const zelObject* bet) const {
    for (int i = 0; i < 8; ++i)
        if (bet && bets[i].get() == bet) return i;
    return -1;
}

void CaribbeanStudState::PlaceJackpotBet(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || seat < 0 || seat >= 4) return;
    // The dollar leaves the bankroll at once and without a check that it can be spared; BetStep
    // and the room's OnButton test that beforehand.
    p->AddToBankroll(MakeMoney(-1, 0));
    bJackpotBet[seat] = 1;
}

void CaribbeanStudState::RemoveJackpotBet(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || seat < 0 || seat >= 4) return;
    bJackpotBet[seat] = 0;
    p->AddToBankroll({1, 0});
}

void CaribbeanStudState::CarryOutDecision(int seat, bool fold) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || seat < 0 || seat >= 4) return;
    if (!fold) {
        Money raise = {2 * GetAnte(seat)->GetAmount(seat, 0).dollars, 0};
        // The raise goes on the deciding seat's own spot.
        int current = nCurrentSeat;
        // PlaceChip takes no seat but reads nCurrentSeat, so the value is swapped for the call and
        // then put back.
        nCurrentSeat = seat;
        GetRaise(seat)->PlaceChip(&raise, 0, false);
        nCurrentSeat = current;
    } else {
        // A fold loses the ante immediately instead of waiting for the settlements. The folded
        // mark has to last until PayJackpotBet, which reads it to refuse a pay on the side bet.
        nAnteResult[seat] = CARIBBEAN_ANTE_RESULT_FOLDED;
        p->SetRoundResult({});
        GetAnte(seat)->SettleBets(seat, BET_LOSE);
        p->settled = 1;
    }
    bHandFaceUp[seat] = 0;
}

bool CaribbeanStudState::DealerQualifies() const {
    return CaribbeanDealerQualifies(hands[DEALER_SEAT]);
}

int32_t CaribbeanStudState::GetHandCategory(int seat) const {
    if (seat < 0 || seat >= 5) return POKER_HIGH_CARD;
    return RankPokerHand(hands[seat], CountCards(seat));
}

void CaribbeanStudState::SettleSeat(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || seat < 0 || seat >= 4) return;
    p->SetRoundResult({});
    // When the dealer fails to qualify the hands are not compared: with an ante of 10 and a raise
    // of 20 the seat wins 10 and gets the 20 back, even if its hand is the worse one.
    if (!DealerQualifies()) {
        GetAnte(seat)->SettleBets(seat, BET_WIN);
        GetRaise(seat)->SettleBets(seat, BET_PUSH);
        nAnteResult[seat] = 1;
        nRaiseResult[seat] = CARIBBEAN_RAISE_RETURNED;
    } else {
        // The comparison's result is used directly as the bet outcome, so its values must keep
        // matching those of BET_WIN, BET_PUSH and BET_LOSE.
        int outcome = int(ComparePokerHands(hands[seat], hands[DEALER_SEAT], 5));
        GetAnte(seat)->SettleBets(seat, outcome);
        GetRaise(seat)->SettleBets(seat, outcome);
        nAnteResult[seat] = nRaiseResult[seat] = outcome;
    }
    // Noted for the seat's later comment: a flush without the dollar down, for example, passed up
    // 50 dollars.
    if (!bJackpotBet[seat] && GetHandCategory(seat) >= POKER_FLUSH) bMissedJackpot[seat] = 1;
}

void CaribbeanStudState::PayJackpotBet(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || seat < 0 || seat >= 4) return;
    int32_t category = GetHandCategory(seat);
    if (!bJackpotBet[seat]) return;
    int32_t pay = 0;
    if (nAnteResult[seat] != CARIBBEAN_ANTE_RESULT_FOLDED) {
        // For a flush the bankroll gets 50 and the round result 50 - 1 = 49, the stake itself not
        // being returned. Without a paying hand the bankroll stays as it is and the result drops
        // by 1. Whether the dealer qualified plays no part.
        pay = CaribbeanJackpotPay(category);
        // The bet flag is cleared below, so this one lets WonRoyalFlush still answer true after
        // the payment.
        if (category == POKER_ROYAL_FLUSH) bRoyalWon[seat] = 1;
        if (pay) p->AddToBankroll({pay, 0});
    }
    // The dollar left the bankroll when the bet went down; the result books
    // it now, with the pay, so that the statistics see the whole side bet.
    p->AddRoundResult({pay - 1, 0});
    bJackpotBet[seat] = 0;
}

void CaribbeanStudState::ClearDecisions() {
    for (uint8_t& d : bDecided)
        d = 0;
}

bool CaribbeanStudState::MissedJackpot(int seat) const {
    int32_t c = GetHandCategory(seat);
    // The range stops short of the royal flush, which MissedRoyalFlush covers, so one hand never
    // answers to both.
    return seat >= 0 && seat < 4 && bMissedJackpot[seat] && c >= POKER_FLUSH && c <= POKER_STRAIGHT_FLUSH;
}

bool CaribbeanStudState::MissedRoyalFlush(int seat) const {
    return seat >= 0 && seat < 4 && bMissedJackpot[seat] && GetHandCategory(seat) == POKER_ROYAL_FLUSH;
}

bool CaribbeanStudState::WonRoyalFlush(int seat) const {
    if (seat < 0 || seat >= 4) return false;
    return bRoyalWon[seat] || (bJackpotBet[seat] && GetHandCategory(seat) == POKER_ROYAL_FLUSH);
}

// ---------------------------------------------------------------- the human's turn

void CaribbeanStudState::Decide(int seat, bool fold) {
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || seat < 0 || seat >= 4) return;
    // Since fold is compared with the advice to raise, equality means the choice goes against it:
    // folding a hand to raise, or raising one to fold. The first such choice only brings up the
    // hint; bCoachingShown lets the next one through whatever it is. Of the dealer's hand the
    // advice is given the card in slot 4 alone.
    if (GetHost()->IsCoachingOn() && !bCoachingShown && p->IsHuman() &&
        fold == CaribbeanStudAI::ShouldRaiseHand(hands[seat], hands[DEALER_SEAT][4])) {
        bCoachingShown = 1;
        GetHost()->StartTutorial();
        return;
    }
    bCoachingShown = 0;
    CarryOutDecision(seat, fold);
    // The mark must be set before the next step is cued, or that step could give the same seat its
    // turn again.
    bDecided[seat] = 1;
    GetHost()->HideActionDialog();
    GetHost()->CueGameStep();
}

void CaribbeanStudState::SetDecisionAdvice(int seat) {
    if (seat < 0 || seat >= 4) return;
    const bool raise = CaribbeanStudAI::ShouldRaiseHand(hands[seat], hands[DEALER_SEAT][4]);
    const int32_t category = GetHandCategory(seat);
    if (category == -1) ZEL_ASSERT_EXPR("handType != -1");
    DebugPrintf("Caribbean Stud Tutorial: handType %hd\n", short(category));
    char name[128], word[128], advice[512];
    GetPokerHandName(category, name);
    CopyTextBounded(word, sizeof word, GetString(raise ? STR_ADVICE_RAISE : STR_ADVICE_FOLD));
    CaribbeanStudAI::GetAdviceText(seat, category, raise, advice, sizeof advice);
    // The message takes its three parts in this order: the hand's name, the advised action and the
    // reason for it. The finished text is cut to 1023 characters below.
    const std::string text = FormatMessageString(GetString(STR_CS_ADVICE), {name, word, advice});
    GetHost()->SetTutorialStep(1, STR_ADVICE_TITLE, text.substr(0, 1023).c_str());
}

bool CaribbeanStudState::AnySeatStillToBet() {
    return GetNextSeatToBet() != -1;
}

void CaribbeanStudState::SetResultsDialog(bool on) {
    // The choice is saved with the logged-in player at once, so it does not wait for the end of
    // the round.
    SetBlockByte(-1, 1, on ? 1 : 0);
    GetHost()->SaveLoggedInPlayer();
}
