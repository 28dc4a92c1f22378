/*
 * Works out a computer player's stake and spot. GetBetAmount gathers the table limits, the
 * bankroll, the seat's streak and three random draws, then leaves the arithmetic to BetFor, which
 * uses no randomness and no table state.
 */
#include "games/baccarat/BaccaratAI.h"

#include "casino/CasinoPlayer.h"
#include "games/baccarat/BaccaratState.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"

namespace {

constexpr int kFirstCharacter = 13;
constexpr int kBetUnits[10] = {8, 10, 2, 1, 5, 5, 8, 4, 6, 10};
constexpr int kDefaultUnit = 5;

} // namespace

int BaccaratAI::GetBetUnit(int seat) const {
    const CasinoPlayer* p = m_poState->GetSeatPlayer(seat);
    const int character = p ? p->GetCharacterNumber() : 0;
    const int i = character - kFirstCharacter;
    return i >= 0 && i < 10 ? kBetUnits[i] : kDefaultUnit;
}

int32_t BaccaratAI::GetBetAmount(int seat) const {
    BaccaratTableHost* host = m_poState->GetHost();
    CasinoPlayer* p = m_poState->GetSeatPlayer(seat);
    const int64_t m = host->GetMinimumBet(), M = host->GetMaximumBet();
    const int64_t bank = p ? p->GetBankrollDollars() : 0;
    if (bank < m) ZEL_ASSERT_EXPR("bank >= minBet");
    const int u = GetBetUnit(seat);
    int64_t s = p ? p->streak : 0;
    // A long losing run counts as a short one of random length.
    if (s < -4) s = -1 - RandomNumber(5);
    const int r1 = RandomNumber(5) + 1;
    const int r2 = RandomNumber(5) + 1;
    const int r3 = RandomNumber(5) + 1;
    return int32_t(BetFor(u, s, r1, r2, r3, m, M, bank));
}

int64_t BaccaratAI::BetFor(int u, int64_t s, int r1, int r2, int r3, int64_t m, int64_t M, int64_t bank) {
    // The divisions are whole-number ones: u 8, s -2, draws 4, 3, 5 and m 10 give (8/3=2)*10*4 =
    // 80 plus (8/5=1)*-2*10 = -20, so 60. A draw above u makes its term zero.
    const double sum = double((u / r2) * m * r1) + double((u / r3) * s * m);
    int64_t bet = int64_t(sum);
    if (bet > M) bet = M;
    if (bet > bank) bet = bank;
    // The minimum comes last and so wins: a bankroll below m still yields m.
    if (bet < m) bet = m;
    return bet;
}

int BaccaratAI::ChooseSpotKind() {
    if (RandomRange(0, 100) >= 90) return BAC_TIE;
    return RandomRange(0, 100) < 50 ? BAC_PLAYER : BAC_BANKER;
}
