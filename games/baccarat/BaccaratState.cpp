/*
 * Runs a coup at the table: who may bet, what the hands are worth, what each spot pays and what
 * the score card records. Stakes leave a player's bankroll when they are bet, so
 * BaccaratBet::Settle only ever adds money, and ReturnSeatBets refunds what is not yet settled.
 * SettleSeat and RecordHand both read the hands and the chips on the spots, so they must run
 * before ClearTable wipes them. Turns are not stored as a list: the next seat is found afresh from
 * the players' inRound, sitsOut and settled flags. Drawing, sounds and access to players go
 * through the host.
 */
#include "games/baccarat/BaccaratState.h"

#include "casino/CasinoPlayer.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Debug.h"

#include <algorithm>

// Settling runs through the seats in exactly the reverse of the betting order.
const int kBaccaratBettingOrder[BAC_SEATS] = {2, 0, 1, 3};
const int kBaccaratSettlingOrder[BAC_SEATS] = {3, 1, 0, 2};

// ---- BaccaratBet

BaccaratBet::BaccaratBet(BaccaratState* state, BaccaratTableHost* host, int index)
    : TableGameBets(host), m_poState(state), m_poBaccaratHost(host), m_iIndex(index) {
    SetTable(this);
}

bool BaccaratBet::CanAddChip() {
    const int seat = m_poState->GetCurrentSeat();
    // The current seat is -1 when nobody is betting, which refuses every spot.
    if (seat < 0 || m_poState->GetSeatOfBet(m_iIndex) != seat) return false;
    CasinoPlayer* p = GetSeatPlayer(seat);
    return p && p->IsHuman() && !p->inRound;
}

bool BaccaratBet::HoldChip() {
    const int seat = GetSeat();
    // During the seat's own turn chips go through CanAddChip, so a click is held only while an
    // earlier seat is still betting.
    if (m_poState->GetCurrentSeat() == seat || !m_poState->IsBettingOpen()) return false;
    CasinoPlayer* p = GetSeatPlayer(seat);
    if (!p || !p->IsHuman() || p->inRound || p->sitsOut) return false;
    m_poState->GetHeldChips().Hold(seat, this);
    return true;
}

void BaccaratBet::OnAmountChanged(int seat, int part) {
    if (seat != BAC_SEATS && part == 0) m_poBaccaratHost->ShowSeatStack(seat, m_iIndex);
}

void BaccaratBet::Settle(int seat, int outcome) {
    // Reset first, so that a spot without a stake, or with an unknown outcome, remains marked as
    // unsettled.
    lResult = -1;
    CasinoPlayer* p = GetSeatPlayer(seat);
    const Money stake = GetAmount(seat, 0);
    if (!p || stake.IsZero()) return;
    switch (outcome) {
    case BAC_LOST:
        // Nothing is taken from the bankroll, as the stake left it with the bet. Result 0 also
        // keeps ReturnSeatBets from giving the lost stake back.
        p->AddLossToStreak();
        p->AddRoundResult(Money{-stake.dollars, -stake.cents});
        lResult = 0;
        break;
    case BAC_PUSHED:
        // The stake goes back and stays on the spot; nothing is booked.
        p->AddToBankroll(stake);
        lResult = 3;
        break;
    case BAC_PLAYER_WON:
    case BAC_TIE_WON:
    case BAC_BANKER_WON: {
        p->AddWinToStreak();
        // From the stake's whole dollars; the banker is paid 95 cents a dollar.
        const int64_t d = stake.dollars;
        // Worked out in 64 bits, since eight times a large stake passes the 32-bit range. A banker
        // bet of 25 dollars gives 25 * 95 = 2375, which is 23 dollars and 75 cents.
        int64_t dollars = 0, cents = 0;
        if (outcome == BAC_PLAYER_WON)
            dollars = d;
        else if (outcome == BAC_TIE_WON)
            dollars = 8 * d;
        else
            dollars = d * 95 / 100, cents = d * 95 % 100;
        dollars = std::min<int64_t>(dollars, BAC_MAX_PAYOUT);
        const Money winnings{int32_t(dollars), int32_t(cents)};
        Money payback = winnings + stake;
        // The limit holds for stake and winnings together as well; a sum that reaches it is paid
        // as exactly BAC_MAX_PAYOUT, with no cents.
        if (int64_t(stake.dollars) + dollars >= BAC_MAX_PAYOUT || payback.dollars >= BAC_MAX_PAYOUT)
            payback = Money{BAC_MAX_PAYOUT, 0};
        p->AddToBankroll(payback);
        // The spot now shows the whole payback: a winning player bet of 25 dollars leaves 50 on
        // it. That money is already in the bankroll, so from here on the amount is for display and
        // must not be paid again.
        SetAmount(payback, seat, 0);
        // Only the winnings count as the round's result, because the returned stake is no gain.
        p->AddRoundResult(winnings);
        lResult = outcome == BAC_TIE_WON ? 2 : 1;
        break;
    }
    default:
        return;
    }
    m_poBaccaratHost->ShowBetResult(seat, m_iIndex, outcome);
}

// ---- BaccaratState

BaccaratState::BaccaratState(BaccaratTableHost* host) : m_poHost(host) {}

BaccaratState::~BaccaratState() = default;

BaccaratBet* BaccaratState::GetBet(int index) const {
    return index >= 0 && index < BAC_SPOTS ? apBets[index].get() : nullptr;
}

CasinoPlayer* BaccaratState::GetSeatPlayer(int seat) const {
    if (!IsSeat(seat)) return nullptr;
    CasinoPlayer* p = m_poHost->GetSeatPlayer(seat);
    // A player object marked empty is treated like no player, so callers need just one null test.
    return p && !p->IsEmpty() ? p : nullptr;
}

// ---- rules

int BaccaratState::GetCardValue(CardValue card) {
    const int rank = GetRank(card);
    // An ace counts 1 under either rank, 1 or RANK_ACE. Ranks outside 1-9 otherwise count 0.
    if (rank >= 1 && rank <= 9) return rank;
    return rank == RANK_ACE ? 1 : 0;
}

int BaccaratState::GetHandTotal(int position) const {
    if (!IsPosition(position)) return 0;
    int sum = 0;
    for (CardValue card : awHands[position])
        if (card) sum += GetCardValue(card);
    // Only the last digit counts: 7, 8 and 6 make 21, which is a total of 1.
    return sum % 10;
}

bool BaccaratState::IsNatural(int position) const {
    // The card count matters, since an 8 or 9 reached with three cards is no natural.
    return GetNumCards(position) == 2 && GetHandTotal(position) >= 8;
}

bool BaccaratState::PlayerDraws() const {
    // With two cards each, a Banker total of 8 or 9 is a natural and ends the coup. The Player's
    // own natural needs no test, because it is above 5.
    return GetBankerTotal() < 8 && GetPlayerTotal() <= 5;
}

bool BaccaratState::BankerDraws() const {
    if (PlayerHasNatural() || BankerHasNatural()) return false;
    const int b = GetBankerTotal();
    // Tested as a card, not by its value: a drawn ten is worth 0 but is still a third card, while
    // an empty slot means that the Player stood.
    const CardValue third = GetCard(BAC_PLAYER_HAND, 2);
    // The Player stood: the Banker draws on 0-5 as the Player does.
    if (!third) return b <= 5;
    const int v = GetCardValue(third);
    // The Banker's total picks the rule and the Player's third card decides. On 3 the Banker
    // stands only against an 8; on 4 it stands against a ten, worth 0; on 6 it draws only against
    // a 6 or 7. On 7 it stands.
    switch (b) {
    case 0:
    case 1:
    case 2:
        return true;
    case 3:
        return v != 8;
    case 4:
        return v >= 2 && v <= 7;
    case 5:
        return v >= 4 && v <= 7;
    case 6:
        return v == 6 || v == 7;
    default:
        return false;
    }
}

int BaccaratState::GetBetOutcome(int seat, int index) const {
    const int p = GetPlayerTotal(), b = GetBankerTotal();
    // The spot must belong to the seat: for seat 2, index 7 gives kind 1, the banker bet. A spot
    // of another seat gives a kind outside 0-2 and counts as lost.
    const int kind = index - 3 * seat;
    switch (kind) {
    case BAC_PLAYER:
        return p > b ? BAC_PLAYER_WON : p == b ? BAC_PUSHED : BAC_LOST;
    case BAC_BANKER:
        return b > p ? BAC_BANKER_WON : p == b ? BAC_PUSHED : BAC_LOST;
    case BAC_TIE:
        return p == b ? BAC_TIE_WON : BAC_LOST;
    default:
        return BAC_LOST;
    }
}

bool BaccaratState::WonOnNatural(int seat) const {
    if (!IsSeat(seat)) return false;
    for (int kind = 0; kind < 3; ++kind) {
        const int index = seat * 3 + kind;
        if (!apBets[index] || !apBets[index]->HasBet(seat, 0)) continue;
        const int outcome = GetBetOutcome(seat, index);
        // A winning tie bet is passed over, even when both hands hold naturals.
        if (outcome != BAC_PLAYER_WON && outcome != BAC_BANKER_WON) continue;
        if ((kind == BAC_BANKER && BankerHasNatural()) || (kind == BAC_PLAYER && PlayerHasNatural()))
            return true;
    }
    return false;
}

// ---- cards

CardValue BaccaratState::GetCard(int position, int slot) const {
    return IsPosition(position) && slot >= 0 && slot < BAC_HAND_CARDS ? awHands[position][slot] : 0;
}

void BaccaratState::SetCard(int position, int slot, CardValue card) {
    if (IsPosition(position) && slot >= 0 && slot < BAC_HAND_CARDS) awHands[position][slot] = card;
}

int BaccaratState::GetNumCards(int position) const {
    if (!IsPosition(position)) return 0;
    // A slot holding 0 is empty, so the count is right even if the filled slots are not next to
    // each other.
    return int(std::count_if(std::begin(awHands[position]), std::end(awHands[position]),
                             [](CardValue c) { return c != 0; }));
}

void BaccaratState::AddCard(int position, CardValue card) {
    if (!IsPosition(position)) return;
    // The sound and the count of dealt cards come only with a card that finds a slot. SetCard does
    // neither, so cards placed that way do not bring the next shoe closer.
    for (CardValue& slot : awHands[position])
        if (!slot) {
            slot = card;
            m_poHost->PlayCardSound();
            ++lCardsDealt;
            return;
        }
    ZEL_ASSERT_EXPR("a hand holds three cards");
}

bool BaccaratState::IsTableEmpty() const {
    return GetNumCards(BAC_PLAYER_HAND) == 0 && GetNumCards(BAC_BANKER_HAND) == 0;
}

// ---- seats and turns

int BaccaratState::GetNextSeatToBet() const {
    for (int seat : kBaccaratBettingOrder) {
        const CasinoPlayer* p = GetSeatPlayer(seat);
        // A seat drops out once its player is in the round or sits out, so asking again after each
        // seat moves through the order. The answer -1 means that betting is over, which also holds
        // for a table without players.
        if (p && !p->inRound && !p->sitsOut) return seat;
    }
    return -1;
}

int BaccaratState::GetNextSeatToSettle() const {
    for (int seat : kBaccaratSettlingOrder) {
        const CasinoPlayer* p = GetSeatPlayer(seat);
        // The same search, by the settled flag. SettleSeat does not set that flag, so its caller
        // has to, or the same seat comes up again.
        if (p && !p->sitsOut && !p->settled) return seat;
    }
    return -1;
}

bool BaccaratState::IsBettingOpen() const {
    return GetNextSeatToBet() != -1;
}

void BaccaratState::SetCurrentSeat(int seat, bool loanAllowed) {
    lCurrentSeat = seat;
    if (seat >= 0)
        m_poHost->ShowWaitIndicator(true, seat, loanAllowed);
    else
        m_poHost->ShowWaitIndicator(false, -1, false);
}

CasinoPlayer* BaccaratState::GetCurrentSeatPlayer() const {
    return GetSeatPlayer(lCurrentSeat);
}

bool BaccaratState::SpotHasBet(int index) const {
    const BaccaratBet* bet = GetBet(index);
    return bet && bet->HasBet(index / 3, 0);
}

bool BaccaratState::HasSeatBet(int seat) const {
    if (!IsSeat(seat)) return false;
    for (int kind = 0; kind < 3; ++kind)
        if (SpotHasBet(seat * 3 + kind)) return true;
    return false;
}

Money BaccaratState::GetSeatMoneyInPlay(int seat) const {
    const CasinoPlayer* p = GetSeatPlayer(seat);
    // After settlement the spots may still show chips that were already paid out or lost, so they
    // no longer count as money in play.
    if (!p || p->settled) return Money{};
    Money sum;
    for (int kind = 0; kind < 3; ++kind)
        if (const BaccaratBet* bet = GetBet(seat * 3 + kind)) sum = sum + bet->GetAmount(seat, 0);
    return sum;
}

void BaccaratState::ReturnSeatBets(int seat) {
    CasinoPlayer* p = GetSeatPlayer(seat);
    if (!IsSeat(seat)) return;
    // The spots are cleared even when the seat has no player any more; then nobody is paid.
    for (int kind = 0; kind < 3; ++kind) {
        BaccaratBet* bet = GetBet(seat * 3 + kind);
        if (!bet || !bet->HasBet(seat, 0)) continue;
        // A settled spot holds what the settlement already paid (or lost): it is only cleared.
        if (p && bet->lResult == -1) p->AddToBankroll(bet->GetAmount(seat, 0));
        bet->ClearAll();
    }
}

int BaccaratState::GetSeatOfBet(int id) const {
    if (id < 0 || id >= BAC_SPOTS) {
        ZEL_FAIL("bet spot out of range");
        return 0;
    }
    return id / 3;
}

int BaccaratState::GetBetIndex(const BaccaratBet* bet) const {
    for (int i = 0; i < BAC_SPOTS; ++i)
        if (bet && apBets[i].get() == bet) return i;
    ZEL_FAIL("bet not on the table");
    return -1;
}

// ---- round and shoe

void BaccaratState::ClearScoreCard() {
    std::fill(std::begin(alScoreCode), std::end(alScoreCode), 0);
    std::fill(std::begin(alScoreCount), std::end(alScoreCount), 0);
    // The shoe number is left alone here, because InitTable starts it at 1 and CheckNewShoe counts
    // it up.
    lHandsThisShoe = lScoreCardIndex = lHandsPlayed = lHandsWon = lHandsLost = lBankerWins = lPlayerWins = 0;
    lCardsDealt = 0;
}

void BaccaratState::InitTable() {
    if (!pShoe) pShoe = std::make_unique<LogicalDeck>();
    pShoe->BuildDeck(DECK_EIGHT_ACE_LOW);
    pShoe->Shuffle(true);
    // The bets must exist and the counters must be zero before ClearTable runs. Its call of
    // CheckNewShoe then finds both limits unreached, and the shoe number stays 1. A second call
    // reuses the shoe and the bets.
    for (int i = 0; i < BAC_SPOTS; ++i)
        if (!apBets[i]) apBets[i] = std::make_unique<BaccaratBet>(this, m_poHost, i);
    ClearScoreCard();
    lShoeNumber = 1;
    ClearTable();
}

void BaccaratState::ClearTable() {
    SetCurrentSeat(-1);
    m_oHeldChips.Clear();
    lTalkEvent = lTalkSeat = -1;
    m_poHost->HideOutcome();
    // The shoe is changed while the table is being cleared, so the reshuffle falls between coups.
    CheckNewShoe();
    for (int i = 0; i < BAC_SPOTS; ++i) {
        if (apBets[i]) {
            apBets[i]->ClearAll();
            apBets[i]->lResult = -1;
        }
        m_poHost->HideBetResult(i);
    }
    for (int position = 0; position < BAC_POSITIONS; ++position) {
        abFaceUp[position] = 1;
        std::fill(std::begin(awHands[position]), std::end(awHands[position]), CardValue(0));
    }
    for (int seat = 0; seat < BAC_SEATS; ++seat) {
        // The host is asked directly, because this class's GetSeatPlayer hides empty players,
        // whose flags have to be reset too.
        if (CasinoPlayer* p = m_poHost->GetSeatPlayer(seat)) p->inRound = p->sitsOut = p->settled = 0;
        abStreakBroken[seat] = 0;
    }
}

void BaccaratState::CheckNewShoe() {
    // Eight decks hold 416 cards and a coup takes at most six. A coup begun with 399 dealt ends at
    // 405 at the latest, so the shoe cannot run out within it. The limit of 99 hands keeps the
    // records inside the score card.
    if (lCardsDealt < BAC_SHOE_CARD_LIMIT && lScoreCardIndex < BAC_SHOE_HAND_LIMIT) return;
    if (pShoe) pShoe->Shuffle(true);
    ClearScoreCard();
    ++lShoeNumber;
}

void BaccaratState::SettleSeat(int seat) {
    CasinoPlayer* p = GetSeatPlayer(seat);
    if (!p) return;
    // Zeroed first, as Settle adds the result of each spot to it.
    p->SetRoundResult(MakeMoney(0, 0));
    for (int kind = 0; kind < 3; ++kind) {
        const int index = seat * 3 + kind;
        if (!SpotHasBet(index)) continue;
        const int outcome = GetBetOutcome(seat, index);
        const bool won = outcome == BAC_PLAYER_WON || outcome == BAC_TIE_WON || outcome == BAC_BANKER_WON;
        // Read before Settle, which changes the streak. A win at -4 sets the mark; a win at -3
        // does not.
        if (won && p->streak < -3) abStreakBroken[seat] = 1;
        apBets[index]->Settle(seat, outcome);
    }
}

void BaccaratState::RecordHand() {
    int spots = 0;
    // Seat 0's spots have the indexes 0 to 2, so the kind serves as the index. Its chips must
    // still be lying there, which they are after settlement.
    for (int kind = 0; kind < 3; ++kind)
        spots += SpotHasBet(kind) ? 1 : 0;
    // A hand past the end of the card would overwrite the last entry and not run out of the
    // arrays.
    const int at = std::clamp(lScoreCardIndex, 0, BAC_SCORE_CARD_SIZE - 1);
    int32_t code = SCORE_BLANK;
    // With chips on two or three spots the hand has no single result: the code stays blank, and
    // the counts of wins, losses and played hands do not move.
    if (spots <= 1) {
        const int p = GetPlayerTotal(), b = GetBankerTotal();
        int kind;
        if (p > b)
            code = SCORE_PLAYER, kind = BAC_PLAYER, alScoreCount[at] = ++lPlayerWins;
        else if (b > p)
            code = SCORE_BANKER, kind = BAC_BANKER, alScoreCount[at] = ++lBankerWins;
        else
            code = SCORE_TIE, kind = BAC_TIE, alScoreCount[at] = -1;
        // A coup the human sat out is neither won nor lost: the card's played
        // count stays the sum of the other two.
        if (SpotHasBet(kind))
            code += SCORE_WON, ++lHandsWon;
        else if (spots == 1)
            ++lHandsLost;
        // With seat 0's one bet on the banker, a banker win gives 1 + 16 = 17 and a player win
        // gives 2. With no bet a banker win gives 1 + 8 = 9, so the won and no-bet marks never
        // occur together.
        if (spots == 1)
            ++lHandsPlayed;
        else
            code += SCORE_NO_BET;
    }
    alScoreCode[at] = code;
    // These advance for every hand, blank ones included, so the card's rows stay in step with the
    // hands dealt.
    ++lHandsThisShoe;
    ++lScoreCardIndex;
}

void BaccaratState::DebugPrintTotals(int round) const {
    DebugPrintf("Round: %d\n", round);
    DebugPrintf("Player has: %d\n", GetPlayerTotal());
    DebugPrintf("Banker has: %d\n", GetBankerTotal());
    DebugPrintf("---------------------\n");
}

// ---- settings

BaccaratSettings BaccaratState::GetSettingsBlock(int seat) const {
    // The handle is made anew on each call, so it follows a change of player. Keeping one for
    // longer would tie it to the old block.
    return BaccaratSettings(m_poHost->GetGameBlock(seat), size_t(m_poHost->GetGameBlockSize(seat)));
}

void BaccaratState::SetShowResultsDialog(bool on) {
    // The byte is changed before the save, so that the profile is stored with the new setting.
    GetSettingsBlock().SetShowResultsDialog(on);
    m_poHost->SaveLoggedInPlayer();
}
