/*
 * Keeps the state of a roulette round: stakes lie on RouletteBet objects, one per spot, while the
 * players' flags inRound, sitsOut and settled say who still has to bet or be settled.
 * InitializeBets must run before there are spots to bet on; a round then goes from betting through
 * SpinWheel and SettleSpot to ResetRound, which prepares the next. Bets and state share one host,
 * which is told of changes to chips and turns. Many of the methods only query those stakes, flags
 * and bankrolls.
 */
#include "games/roulette/RouletteState.h"

#include "casino/CasinoPlayer.h"
#include "data/DataIds.h"
#include "zellib/platform/Assert.h"

#include <algorithm>

namespace {

bool IsRouletteSeat(int seat) {
    return seat >= 0 && seat < ROULETTE_SEATS;
}

} // namespace

// ---- RouletteBet

RouletteBet::RouletteBet(RouletteState* state, int spot) : m_poState(state), m_iSpot(spot) {
    SetTable(state);
}

bool RouletteBet::CanAddChip() {
    CasinoPlayer* p = m_poState->GetCurrentPlayer();
    // inRound marks a player who has finished betting, so the spots close to that player once it
    // is set.
    return p && p->IsHuman() && !p->inRound;
}

void RouletteBet::OnAmountChanged(int seat, int part) {
    (void)part;
    m_poState->GetHost()->ShowStack(m_iSpot, seat);
}

// Must run once per stake, because a win replaces the amount on the spot with the payback. A $10
// stake at 35 to 1 wins $350: $360 goes to the bankroll and onto the spot, and the round result
// rises by $350. A second call would pay odds on the $360.
void RouletteBet::Settle(int seat, int part, bool won, int32_t numerator, int32_t denominator) {
    CasinoPlayer* p = m_poState->GetSeatPlayer(seat);
    if (!p) return;
    const Money stake = GetAmount(seat, part);
    if (!won) {
        // A loss changes the round result only; neither the bankroll nor the amount on the spot is
        // touched here.
        p->AddRoundResult(Money{-stake.dollars, -stake.cents});
        // The result belongs to the spot, not to a seat, so each seat settled here overwrites the
        // same field.
        result = ROULETTE_LOST;
        return;
    }
    const Money win = GetRouletteWin(stake, numerator, denominator);
    const Money payback = GetRoulettePayback(stake, win);
    p->AddToBankroll(payback);
    p->AddRoundResult(win);
    SetAmount(payback, seat, part);
    result = ROULETTE_WON;
}

// ---- RouletteState

RouletteState::RouletteState(RouletteTableHost* host) : TableGameBets(host), m_poHost(host) {
    // This already calls the host, which must therefore be non-null and able to take calls while
    // the state is still being built.
    SetCurrentSeat(-1, false);
    std::fill(std::begin(history), std::end(history), -1);
    const int32_t situations[5] = {1252, 1253, 1250, 1251, 1249}; // red, black, even, odd, straight up
    for (auto& seat : betComments)
        for (int i = 0; i < 5; ++i)
            seat[i].situation = situations[i];
}

// The state owns the bets that InitializeBets created.
RouletteState::~RouletteState() {
    for (RouletteBet*& bet : bets) {
        delete bet;
        bet = nullptr;
    }
}

void RouletteState::InitializeBets() {
    for (int spot = 0; spot < ROULETTE_SPOTS; ++spot)
        if (!bets[spot]) bets[spot] = new RouletteBet(this, spot);
    // Round results are zeroed here because ResetRound leaves them alone.
    for (int seat = 0; seat < ROULETTE_SEATS; ++seat)
        if (CasinoPlayer* p = GetSeatPlayer(seat)) p->SetRoundResult(Money{});
    ResetRound();
}

// Starts a new round but keeps the history and the saved last bets. Setting the number to -1 makes
// IsSpinPending true again.
void RouletteState::ResetRound() {
    SetCurrentSeat(-1, false);
    winningNumber = -1;
    speechKind = speechSeat = -1;
    for (RouletteBet* bet : bets)
        if (bet) {
            bet->ClearAll();
            bet->result = ROULETTE_UNSETTLED;
        }
    for (int seat = 0; seat < ROULETTE_SEATS; ++seat)
        if (CasinoPlayer* p = GetSeatPlayer(seat)) p->inRound = p->sitsOut = p->settled = 0;
}

// Seat -1 means nobody's turn and switches the wait indicator off. The seat is stored before the
// host is called, since CanRepeatLastBets compares against it.
void RouletteState::SetCurrentSeat(int seat, bool human) {
    currentSeat = seat;
    m_poHost->ShowWaitIndicator(seat != -1, seat, human);
    m_poHost->UpdateRepeatBetsItem();
}

uint8_t* RouletteState::GetSettingsBlock(int seat) const {
    return m_poHost->GetGameBlock(seat);
}

bool RouletteState::GetDealerTalks() const {
    const uint8_t* b = GetSettingsBlock(-1);
    // Without a block the setting reads as on, and the setter below drops the write.
    return b ? b[0] != 0 : true;
}

void RouletteState::SetDealerTalks(bool on) {
    if (uint8_t* b = GetSettingsBlock(-1)) b[0] = on;
}

bool RouletteState::GetPauseForResults() const {
    const uint8_t* b = GetSettingsBlock(-1);
    return b ? b[1] != 0 : true;
}

void RouletteState::SetPauseForResults(bool on) {
    if (uint8_t* b = GetSettingsBlock(-1)) b[1] = on;
}

// Also null for a valid spot until InitializeBets has run.
RouletteBet* RouletteState::GetBet(int spot) const {
    return spot >= 0 && spot < ROULETTE_SPOTS ? bets[spot] : nullptr;
}

bool RouletteState::IsAnySeatStillBetting() const {
    for (int seat = 0; seat < ROULETTE_SEATS; ++seat) {
        const CasinoPlayer* p = GetSeatPlayer(seat);
        if (p && !p->sitsOut && !p->inRound) return true;
    }
    return false;
}

bool RouletteState::HasBetsOnTable(int seat) const {
    for (const RouletteBet* bet : bets)
        if (bet && bet->GetAmount(seat, 0).dollars != 0) return true;
    return false;
}

bool RouletteState::CanRepeatLastBets(int seat) const {
    // Seat -1 stands for the seat whose turn it is; any other seat than that one is refused below.
    if (seat == -1) seat = currentSeat;
    const CasinoPlayer* p = GetSeatPlayer(seat);
    if (!p || p->inRound || seat != currentSeat) return false;
    return std::any_of(std::begin(lastBets[seat]), std::end(lastBets[seat]),
                       [](int32_t v) { return v != 0; });
}

bool RouletteState::IsLowOnFunds(int seat) const {
    CasinoPlayer* p = GetSeatPlayer(seat);
    if (!p) return false;
    // Stakes on the table count as funds, so a player isn't called low merely for having bet.
    int64_t total = p->GetBankrollDollars();
    for (const RouletteBet* bet : bets)
        if (bet) total += bet->GetSeatTotal(seat).dollars;
    const int64_t minimum = m_poHost->GetMinimumBet();
    // At a minimum of $25 the threshold is $500, at $100 it is $1,000. In a tournament it is the
    // minimum for each round left, this one included: in round 4 of 10 at $100 that is 7 * 100 =
    // $700, and at least $250.
    int64_t threshold = std::max<int64_t>(500, 10 * minimum);
    if (m_poHost->InATournament())
        threshold = std::max<int64_t>(
            250, minimum * (int64_t(m_poHost->GetTournamentRounds()) - (m_poHost->GetTournamentRound() - 1)));
    return total < threshold;
}

bool RouletteState::IsLostSpot(int spot) const {
    const RouletteBet* bet = GetBet(spot);
    return bet && bet->result == ROULETTE_LOST;
}

bool RouletteState::AnySpotLost() const {
    for (int spot = 0; spot < ROULETTE_SPOTS; ++spot)
        if (IsLostSpot(spot)) return true;
    return false;
}

bool RouletteState::IsNoLimitTable() const {
    return m_poHost->GetMaximumBet() == 1000000000;
}

bool RouletteState::IsCatchUpRound() const {
    return m_poHost->InATournament() && m_poHost->GetTournamentRounds() <= m_poHost->GetTournamentRound();
}

bool RouletteState::ShouldCatchUp(int seat) const {
    if (m_poHost->GetTournamentRound() == 1 || GetPoorestSeat() != seat) return false;
    CasinoPlayer* poorest = GetSeatPlayer(seat);
    CasinoPlayer* richest = GetSeatPlayer(GetRichestSeat());
    if (!poorest || !richest) return false;
    // The gap is 40% of the buy-in. With a buy-in of $1,000 and the richest at $1,500, the poorest
    // seat must hold less than $1,100 to catch up.
    const int64_t gap = int64_t(m_poHost->GetTournamentBuyIn()) * 40 / 100;
    return poorest->GetBankrollDollars() < richest->GetBankrollDollars() - gap;
}

// Ties go to the lowest seat. Seat 0 is also the answer when nobody qualifies, so it may be empty,
// which is why ShouldCatchUp checks the player for null.
int RouletteState::GetPoorestSeat() const {
    int found = 0;
    int64_t least = 1000000000;
    for (int seat = 0; seat < ROULETTE_SEATS; ++seat) {
        CasinoPlayer* p = GetSeatPlayer(seat);
        if (p && !p->sitsOut && p->GetBankrollDollars() < least) {
            least = p->GetBankrollDollars();
            found = seat;
        }
    }
    return found;
}

int RouletteState::GetRichestSeat() const {
    int found = 0;
    int64_t most = 0;
    for (int seat = 0; seat < ROULETTE_SEATS; ++seat) {
        CasinoPlayer* p = GetSeatPlayer(seat);
        if (p && !p->sitsOut && p->GetBankrollDollars() > most) {
            most = p->GetBankrollDollars();
            found = seat;
        }
    }
    return found;
}

// Unlike the bankroll searches above, this answers -1 when no seat qualifies; on a tie the lowest
// seat wins.
int RouletteState::GetBiggestWinner() const {
    int found = -1;
    Money best{};
    for (int seat = 0; seat < ROULETTE_SEATS; ++seat) {
        const CasinoPlayer* p = GetSeatPlayer(seat);
        if (p && !p->sitsOut && p->IsWinningRound() && p->GetRoundResult() > best) {
            best = p->GetRoundResult();
            found = seat;
        }
    }
    return found;
}

int RouletteState::GetBiggestLoser() const {
    int found = -1;
    // Starts above any loss, so the first losing seat replaces it.
    Money worst{1000000000, 0};
    for (int seat = 0; seat < ROULETTE_SEATS; ++seat) {
        const CasinoPlayer* p = GetSeatPlayer(seat);
        if (p && !p->sitsOut && p->IsLosingRound() && p->GetRoundResult() < worst) {
            worst = p->GetRoundResult();
            found = seat;
        }
    }
    return found;
}

// Seats bet from the highest number down to 0, and GetNextSeatToSettle keeps the same order. A
// seat is offered again until its inRound or sitsOut is set.
int RouletteState::GetNextSeatToBet() const {
    for (int seat = ROULETTE_SEATS - 1; seat >= 0; --seat) {
        const CasinoPlayer* p = GetSeatPlayer(seat);
        if (p && !p->inRound && !p->sitsOut) return seat;
    }
    return -1;
}

int RouletteState::GetNextSeatToSettle() const {
    for (int seat = ROULETTE_SEATS - 1; seat >= 0; --seat) {
        const CasinoPlayer* p = GetSeatPlayer(seat);
        // Only seats that finished betting are settled; settled must be set afterwards or the same
        // seat comes up again.
        if (p && !p->sitsOut && p->inRound && !p->settled) return seat;
    }
    return -1;
}

void RouletteState::SetWinningNumber(int number) {
    if (!(number > -2 && number < 38)) ZEL_ASSERT_EXPR("theNumber > -2 && theNumber < 38");
    winningNumber = number;
}

int RouletteState::GetWinningNumber() const {
    if (!(winningNumber > -2 && winningNumber < 38))
        ZEL_ASSERT_EXPR("winningNumber > -2 && winningNumber < 38");
    return winningNumber;
}

bool RouletteState::IsWinningSpot(int spot) const {
    return IsRouletteWinningSpot(spot, winningNumber);
}

void RouletteState::RecordWinningNumber(bool record) {
    if (!record) return;
    // Copies from the end because the ranges overlap; a forward copy would spread the newest entry
    // over the whole list. The oldest of the 26 numbers drops out and index 0 is freed for the new
    // one.
    std::copy_backward(history, history + ROULETTE_HISTORY - 1, history + ROULETTE_HISTORY);
    history[0] = winningNumber;
}

int RouletteState::SpinWheel() {
    // Must come before the recording, which reads winningNumber. A start frame of 101, for
    // example, gives 101 / 3 = 33 and so pocket number 0.
    SetWinningNumber(GetRoulettePocket(DrawRouletteStartFrame()));
    RecordWinningNumber(true);
    return winningNumber;
}

// Has to run before the seat is settled, as a winning spot then holds the payback and not the
// stake. Spots without a stake are saved as 0, which wipes the previous round's bets.
void RouletteState::SaveLastBets(int seat) {
    if (!IsRouletteSeat(seat)) return;
    for (int spot = 0; spot < ROULETTE_SPOTS; ++spot) {
        const Money stake = bets[spot] ? bets[spot]->GetAmount(seat, 0) : Money{};
        lastBets[seat][spot] = stake > Money{} ? stake.dollars : 0;
    }
}

void RouletteState::RepeatLastBets(int seat) {
    if (seat == -1) seat = currentSeat;
    CasinoPlayer* p = GetSeatPlayer(seat);
    if (!p || p->GetBankrollDollars() < m_poHost->GetMinimumBet()) return;
    for (int spot = 0; spot < ROULETTE_SPOTS; ++spot) {
        const int32_t saved = lastBets[seat][spot];
        // CanAddChip asks about the current player, not about the seat passed in, so nothing is
        // placed unless a human still betting has the turn.
        if (saved == 0 || !bets[spot] || !bets[spot]->CanAddChip()) continue;
        // The bankroll is read anew for each spot. If it falls short, the repeat stops there, and
        // chips already placed on lower spots stay.
        if (p->GetBankrollDollars() < saved) {
            m_poHost->ShowMessage(STR_ROULETTE_REPEAT_SHORT, STR_ROULETTE_REPEAT_CAPTION);
            return;
        }
        const Money amount{saved, 0};
        bets[spot]->PlaceChip(&amount, 0, true);
    }
}

void RouletteState::SettleSpot(int seat, int spot, bool won) {
    // For a loss the odds are mere filler: Settle returns before using them.
    if (RouletteBet* bet = GetBet(spot)) bet->Settle(seat, 0, won, won ? GetPayoutOdds(spot) : 1, 1);
}
