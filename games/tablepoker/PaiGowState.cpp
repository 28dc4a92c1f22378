/*
 * Holds one table's round and answers which seat acts next. The GetNextSeat queries walk a fixed
 * seat order and return the first seat with the phase still to do, or -1 when the phase is
 * finished; ResetTable clears the flags they read. CompareWithBanker turns the chosen low cards
 * into lowWon and highWon, GetResult reads those two, and Settle moves the money, so a seat must
 * be compared before it is settled. Card value 0 stands for an empty slot throughout.
 */
#include "games/tablepoker/PaiGowState.h"

#include "data/DataIds.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/Debug.h"

#include <cstring>

namespace {

// Seats in the order in which they act, the dealer's place last. bankerRotation is an index into
// this list, not a seat number: rotation 2 means seat 0.
const int kOrder[5] = {3, 1, 0, 2, 4};

// An unknown seat falls back to place 0, which is seat 3.
int PlaceInOrder(int seat) {
    for (int i = 0; i < 5; ++i)
        if (kOrder[i] == seat) return i;
    return 0;
}

} // namespace

// Works in whole cents: a bet of $25.00 is 2500 cents, 2500 * 95 / 100 = 2375, so the win is
// $23.75. The multiplication comes first, so the division drops at most a fraction of a cent.
Money PaiGowWinAfterCommission(const Money& bet) {
    return MoneyFromCents(bet.ToCents() * 95 / 100);
}

// --- the bet ---

bool PaiGowBet::CanAddChip() {
    int seat = m_poState->nCurrentSeat;
    // A bet's id is its seat, given in InitializeBets, so only the bet of the seat whose turn it
    // is accepts a chip. The inRound test below then limits a human to one, since OnBetPlaced sets
    // that flag.
    if (seat == -1 || GetId() != seat) return false;
    CasinoPlayer* p = m_poState->GetPlayer(seat);
    return p && p->IsHuman() && !p->inRound;
}

void PaiGowBet::OnAmountChanged(int seat, int part) {
    (void)part;
    if (Host()) Host()->ShowBetStack(seat, GetId());
}

// --- the state ---

PaiGowState::PaiGowState(TablePokerHost* host) : TableState(host), m_poAI(std::make_unique<PaiGowAI>(this)) {
    // Starts the bank at a random place in the seat order.
    bankerRotation = RandomNumber(5);
}

PaiGowState::~PaiGowState() = default;

void PaiGowState::InitializeBets() {
    // The deck and the bets must exist before ResetTable, which shuffles the one and clears the
    // other.
    BuildDeck(DECK_ONE_JOKER);
    for (int i = 0; i < 5; ++i) {
        bets[i] = std::make_unique<PaiGowBet>(this, GetHost());
        bets[i]->SetTable(GetBetTable());
        bets[i]->SetId(i);
    }
    ResetTable();
    dealHurried = 0;
}

// Readies the table for a new round. bankerSeat, bankerRotation, firstDealSeat, dealHurried and
// the hint fields are left alone, so whoever starts the round has to set those that should change.
void PaiGowState::ResetTable() {
    SetCurrentSeat(-1, false);
    pendingEvent = eventSeat = -1;
    ShuffleDeck();
    dealerSeatBet = dealerSeatSettled = 0;
    for (auto& bet : bets)
        if (bet) bet->ClearAll();
    // A seat that sits the round out has won or lost nothing in it.
    for (int seat = 0; seat < 4; ++seat)
        if (CasinoPlayer* p = GetPlayer(seat))
            p->inRound = p->sitsOut = p->settled = 0, p->SetRoundResult({});
    for (int seat = 0; seat < 5; ++seat) {
        for (CardValue& c : cards[seat])
            c = 0;
        low1[seat] = low2[seat] = 0;
        handShown[seat] = handSet[seat] = lowWon[seat] = highWon[seat] = 0;
    }
}

CardValue PaiGowState::GetCard(int seat, int i) const {
    return seat >= 0 && seat < 5 && i >= 0 && i < 7 ? cards[seat][i] : 0;
}

void PaiGowState::SetCard(int seat, int i, CardValue card) {
    if (seat >= 0 && seat < 5 && i >= 0 && i < 7) cards[seat][i] = card;
}

void PaiGowState::AddCard(int seat, CardValue card) {
    if (seat >= 0 && seat < 5) AddCardToHand(cards[seat], 7, card);
}

int PaiGowState::CountCards(int seat) const {
    return seat >= 0 && seat < 5 ? CountHandCards(cards[seat], 7) : 0;
}

bool PaiGowState::AreHandsEmpty() const {
    for (int seat = 0; seat < 5; ++seat)
        if (CountCards(seat)) return false;
    return true;
}

// Returns the slot of the card, or -1. Card 0 is refused, since it would otherwise match the first
// empty slot.
int PaiGowState::FindCard(int seat, CardValue card) const {
    for (int i = 0; i < 7; ++i)
        if (card && GetCard(seat, i) == card) return i;
    return -1;
}

void PaiGowState::SortHand(int seat) {
    if (seat >= 0 && seat < 5) SortCardsByRankDescending(cards[seat], 7);
}

bool PaiGowState::IsLowCard(int seat, CardValue card) const {
    return seat >= 0 && seat < 5 && card && (low1[seat] == card || low2[seat] == card);
}

int PaiGowState::CountLowCards(int seat) const {
    return seat >= 0 && seat < 5 ? (low1[seat] != 0) + (low2[seat] != 0) : 0;
}

// Fills the first free place and ignores a card when both are taken. After low1 has been removed,
// the next card goes into low1 while low2 stays where it is, so the pair is in no particular
// order.
void PaiGowState::AddLowCard(int seat, CardValue card) {
    if (seat < 0 || seat >= 5) return;
    if (!low1[seat])
        low1[seat] = card;
    else if (!low2[seat])
        low2[seat] = card;
}

void PaiGowState::RemoveLowCard(int seat, CardValue card) {
    if (seat < 0 || seat >= 5) return;
    if (low1[seat] == card)
        low1[seat] = 0;
    else if (low2[seat] == card)
        low2[seat] = 0;
}

// Takes a marked card back or marks a new one. With two cards already marked a third is ignored,
// so one must be taken back first.
void PaiGowState::ToggleLowCard(int seat, CardValue card) {
    if (IsLowCard(seat, card))
        RemoveLowCard(seat, card);
    else if (CountLowCards(seat) < 2)
        AddLowCard(seat, card);
}

bool PaiGowState::IsLowHandValid(int seat) {
    return m_poAI->IsSettingValid(seat, low1[seat], low2[seat]);
}

bool PaiGowState::IsHouseWaySplit(int seat) {
    CardValue a = 0, b = 0;
    m_poAI->SetHouseWay(seat, &a, &b);
    // The chosen cards may be in either order. The test a != b keeps one marked card from matching
    // both halves of the pair.
    return a != b && IsLowCard(seat, a) && IsLowCard(seat, b);
}

// The low cards of both the seat and the banker must be set by now. A bankerSeat below 0 means the
// dealer banks. Each half is won only if the comparison does not favour the banker, who also takes
// equal hands.
void PaiGowState::CompareWithBanker(int seat) {
    int banker = bankerSeat < 0 ? DEALER_SEAT : bankerSeat;
    PaiGowHandValue bankerHigh, seatHigh, bankerLow, seatLow;
    m_poAI->GetHighHandValue(banker, low1[banker], low2[banker], &bankerHigh);
    m_poAI->GetHighHandValue(seat, low1[seat], low2[seat], &seatHigh);
    PaiGowAI::GetLowHandValue(low1[banker], low2[banker], &bankerLow);
    PaiGowAI::GetLowHandValue(low1[seat], low2[seat], &seatLow);
    highWon[seat] = !m_poAI->CompareHighHands(bankerHigh, seatHigh);
    lowWon[seat] = !PaiGowAI::CompareLowHands(bankerLow, seatLow);
}

// 1 is a win of both hands, 0 a loss of both, 2 a push with one each. The flags start at zero, so
// a seat that was not yet compared reads as a loss; a bad seat number reads as a push.
int PaiGowState::GetResult(int seat) const {
    if (seat < 0 || seat >= 5) return 2;
    if (lowWon[seat] && highWon[seat]) return 1;
    if (!lowWon[seat] && !highWon[seat]) return 0;
    return 2;
}

int PaiGowState::GetNextSeatToBet() const {
    for (int seat : kOrder) {
        if (seat == bankerSeat) continue;
        // The dealer's place has no player to carry flags, so its bet is tracked in dealerSeatBet.
        if (seat == DEALER_SEAT) {
            if (!dealerSeatBet) return seat;
            continue;
        }
        CasinoPlayer* p = GetPlayer(seat);
        if (p && !p->IsEmpty() && !p->inRound && !p->sitsOut) return seat;
    }
    return -1;
}

void PaiGowState::PickFirstHand() {
    firstDealSeat = RandomNumber(5);
}

// Deals round the seat order from firstDealSeat: with seat 0 first, the start is place 2 and the
// hands go to 0, 2, 4, 3, 1. All five places get cards, occupied or not, and any card at all makes
// a seat count as dealt.
int PaiGowState::GetNextSeatToDeal() const {
    int start = PlaceInOrder(firstDealSeat);
    for (int i = 0; i < 5; ++i) {
        int seat = kOrder[(start + i) % 5];
        if (CountCards(seat) == 0) return seat;
    }
    return -1;
}

// Unlike betting and settling, this does not skip the banker, who has a hand to set as well.
int PaiGowState::GetNextSeatToSetHand() const {
    for (int seat : kOrder) {
        if (seat == DEALER_SEAT) {
            if (!handSet[seat]) return seat;
            continue;
        }
        CasinoPlayer* p = GetPlayer(seat);
        if (p && !p->IsEmpty() && !p->sitsOut && !handSet[seat]) return seat;
    }
    return -1;
}

int PaiGowState::GetNextSeatToSettle() const {
    for (int seat : kOrder) {
        if (seat == bankerSeat) continue;
        if (seat == DEALER_SEAT) {
            if (dealerSeatBet && !dealerSeatSettled) return seat;
            continue;
        }
        CasinoPlayer* p = GetPlayer(seat);
        if (p && !p->IsEmpty() && !p->sitsOut && !p->settled) return seat;
    }
    return -1;
}

// Moves the bank one place on and returns the new seat: from rotation 4 it wraps to 0, which is
// seat 3. With rotation off it returns -1 and the place is kept.
int PaiGowState::AdvanceBanker() {
    if (!IsBankRotationOn()) return -1;
    bankerRotation = (bankerRotation + 1) % 5;
    return kOrder[bankerRotation];
}

int PaiGowState::GetBankerCandidate() const {
    // The double remainder brings even a negative rotation into 0 to 4.
    return kOrder[((bankerRotation % 5) + 5) % 5];
}

// One maximum bet plus one for each other seat able to meet the minimum: with a maximum of 500 and
// three such seats, 500 * 4 = 2000. The widening to 64 bits comes before the multiplication, so a
// large limit does not overflow.
int64_t PaiGowState::GetBankRequired(int seat) {
    int others = 0;
    for (int s = 0; s < 5; ++s) {
        CasinoPlayer* p = GetPlayer(s);
        if (s != seat && p && !p->IsEmpty() && GetHost()->CanMeetMinimumBet(s)) ++others;
    }
    return int64_t(GetHost()->GetMaximumBet()) * (1 + others);
}

// The dealer can always bank. A player must be human, must not share a name with another seat, and
// must hold the required sum.
bool PaiGowState::CanBank(int seat) {
    if (seat == DEALER_SEAT) return true;
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || !p->IsHuman() || GetHost()->CountSeatsSharingName(seat) >= 2) return false;
    return p->GetBankrollDollars() >= GetBankRequired(seat);
}

// The dealer's place counts only while a player banks; the banker's own seat is never waited for.
bool PaiGowState::IsBettingOpen() const {
    if (PlayerBanks() && !dealerSeatBet) return true;
    for (int seat = 0; seat < 4; ++seat) {
        CasinoPlayer* p = GetPlayer(seat);
        if (seat != bankerSeat && p && !p->IsEmpty() && !p->inRound && !p->sitsOut) return true;
    }
    return false;
}

bool PaiGowState::OfferMoneyHelp(int seat) {
    CasinoPlayer* me = GetPlayer(seat);
    if (!me || GetHost()->IsAnyTournamentMode() || GetHost()->CanMeetMinimumBet(seat)) return false;
    for (int s : kOrder) {
        if (s == bankerSeat) continue;
        if (s >= seat) return true;
        CasinoPlayer* p = GetPlayer(s);
        if (p && p->IsHuman() && strcmp(p->GetName(), me->GetName()) == 0) {
            // The same player at an earlier seat is helped there; this seat sits out.
            me->sitsOut = 1;
            GetHost()->CueGameStep();
            return false;
        }
    }
    return true;
}

// Must not be called for the banker's own seat: clearing that seat's round result would wipe what
// the banker has gathered from the others. It sets neither settled nor dealerSeatSettled; the
// caller has to.
void PaiGowState::Settle(int seat) {
    CasinoPlayer* banker = PlayerBanks() ? GetPlayer(bankerSeat) : nullptr;
    int result = GetResult(seat);
    if (seat == DEALER_SEAT) {
        if (!banker) return;
        // The dealer's place plays for the table minimum. At $10 its win costs the banker $10 and
        // shows $20 on the table; its loss brings the banker $9.50. A push changes nothing.
        Money min = {GetHost()->GetMinimumBet(), 0};
        if (result == 1) {
            bets[seat]->SetAmount(min + min, seat, 0);
            banker->AddRoundResult(Money{} - min);
            banker->AddToBankroll(Money{} - min);
        } else if (result == 0) {
            bets[seat]->SetAmount({}, seat, 0);
            Money collect = PaiGowWinAfterCommission(min);
            banker->AddRoundResult(collect);
            banker->AddToBankroll(collect);
        }
        return;
    }
    CasinoPlayer* p = GetPlayer(seat);
    if (!p || seat < 0 || seat > 3) return;
    p->SetRoundResult({});
    Money bet = bets[seat]->GetAmount(seat, 0);
    if (result == 0) {
        GetHost()->RemoveAllChips(seat);
        // The streak is signed: a loss turns 3 into -1 and -2 into -3, and a win mirrors this.
        if (p->streak > 0) p->streak = 0;
        --p->streak;
        if (banker) {
            Money collect = PaiGowWinAfterCommission(bet);
            banker->AddRoundResult(collect);
            banker->AddToBankroll(collect);
        }
        // Only the round result drops here. The stake is expected to have left the bankroll when
        // it was bet, which is why a push below pays the bet back in.
        p->AddRoundResult(Money{} - bet);
        bets[seat]->SetAmount({}, seat, 0);
    } else if (result == 2) {
        p->AddToBankroll(bet);
    } else {
        if (p->streak < 0) p->streak = 0;
        ++p->streak;
        Money win = PaiGowWinAfterCommission(bet);
        if (banker) {
            banker->AddRoundResult(Money{} - win);
            banker->AddToBankroll(Money{} - win);
        }
        // The bankroll receives the payback built from win and stake, but the round result counts
        // the win alone.
        Money total = PaybackOf(win, bet);
        p->AddToBankroll(total);
        p->AddRoundResult(win);
        bets[seat]->SetAmount(total, seat, 0);
    }
}

void PaiGowState::ShowHint(int seat) {
    int handType = m_poAI->GetHouseWayHandType(seat);
    if (handType == -1) ZEL_ASSERT_EXPR("handType != -1");
    DebugPrintf("Paigow Tutorial: handType %hd\n", short(handType));
    // The hand type is an offset into three parallel runs of messages, so a value out of range
    // must stop here or it would fetch unrelated text.
    if (handType < 0 || handType >= NUM_HOUSE_WAY_HINTS) return;
    char hand[512], way[512], why[512];
    CopyTextBounded(hand, sizeof hand, GetString(STR_PG_HAND_0 + handType));
    CopyTextBounded(way, sizeof way, GetString(STR_PG_WAY_0 + handType));
    CopyTextBounded(why, sizeof why, GetString(STR_PG_WHY_0 + handType));
    std::string text = FormatMessageString(GetString(STR_PG_HINT_FORMAT), {hand, way, why});
    GetHost()->SetTutorialStep(1, STR_ADVICE_TITLE, text.c_str());
}

// Writes rank and suit text into the caller's buffer and returns that buffer. A rank outside 0 to
// 15 or a suit outside 0 to 4 uses entry 0.
char* PaiGowState::GetCardName(CardValue card, char* text, size_t size) const {
    int rank = ::GetRank(card), suit = ::GetSuit(card);
    if (rank < 0 || rank > 15) rank = 0;
    if (suit < 0 || suit > 4) suit = 0;
    CopyTextBounded(text, size, GetString(STR_PG_RANK_0 + rank));
    size_t len = strlen(text);
    if (len < size) CopyTextBounded(text + len, size - len, GetString(STR_PG_SUIT_0 + suit));
    return text;
}

std::string PaiGowState::ListHands() const {
    std::string out;
    char name[128];
    for (int seat = 0; seat < 5; ++seat) {
        out += "Player " + std::to_string(seat) + ":\n";
        for (int i = 0; i < 7; ++i)
            if (cards[seat][i]) out += std::string(GetCardName(cards[seat][i], name, sizeof name)) + "\n";
        out += "\n\n";
    }
    DebugString(out.c_str());
    return out;
}

std::string PaiGowState::ListLowHand(int seat) const {
    if (seat < 0 || seat >= 5) return {};
    std::string out = "Player " + std::to_string(seat) + " Low Hand:\n";
    char name[128];
    for (CardValue c : {low1[seat], low2[seat]})
        if (c) out += std::string(GetCardName(c, name, sizeof name)) + "\n";
    out += "\n\n";
    DebugString(out.c_str());
    return out;
}

void PaiGowState::SetResultsDialog(bool on) {
    SetBlockByte(-1, 1, on ? 1 : 0);
    GetHost()->SaveLoggedInPlayer();
}

// A tournament forces the tokens on without touching the stored byte, so the player's choice
// returns afterwards.
bool PaiGowState::IsTokensShown() {
    return GetHost()->IsAnyTournamentMode() || GetBlockByte(-1, 3, 1) != 0;
}

bool PaiGowState::IsBankRotationOn() {
    TablePokerHost* host = GetHost();
    if (host->IsAnyTournamentMode() || host->GetMinimumBet() == 100) return false;
    return GetBlockByte(-1, 4, 0) != 0;
}
