/*
 * Moves coins between a player's bankroll, the credit meter and the current bet, counting in whole
 * coins and turning them into money at the coin's current value. Purchases and bets paid from the
 * bankroll raise the meter or the bet first and then charge through PayToPlayer, the one place
 * that touches the bankroll. The coin value is looked up afresh at each call, so the same credits
 * are worth a different sum once the denomination changes. A coin value of 0 means no valid
 * denomination, and buying and betting from the bankroll stop there.
 */
#include "casino/CasinoMachineState.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "zellib/platform/Assert.h"

#include <algorithm>

namespace {

constexpr int32_t kCoinCents[NUM_DENOMINATIONS] = {5,    10,   25,    100,   500,   1000,
                                                   2500, 5000, 10000, 25000, 50000, 100000};

} // namespace

int CasinoMachineState::GetDenominationIndex() {
    CasinoShell* shell = GetCasinoShell();
    return shell ? shell->GetMachineDenomination() : -1;
}

CasinoPlayer* CasinoMachineState::GetMachinePlayer() {
    return GetPlayer(0);
}

Money CasinoMachineState::Bankroll() {
    CasinoPlayer* p = GetMachinePlayer();
    return p ? p->GetBankroll() : Money{};
}

int32_t GetDenominationCents(int index) {
    return index >= 0 && index < NUM_DENOMINATIONS ? kCoinCents[index] : 0;
}

// Zero is below the meter's limit, so SetCredits pays nothing here and makes no virtual call while
// the derived machine is not yet built.
CasinoMachineState::CasinoMachineState() {
    SetCredits(0);
}

int32_t CasinoMachineState::GetCoinValueInCents() {
    const int index = GetDenominationIndex();
    if (index < 0 || index >= NUM_DENOMINATIONS) {
        ZEL_ASSERT_EXPR("a machine denomination outside 0-11");
        return 0;
    }
    return kCoinCents[index];
}

// Whole dollars only: a 25 cent coin answers 0, a 500 cent coin 5.
int32_t CasinoMachineState::GetCoinDollars() {
    return GetCoinValueInCents() / 100;
}

Money CasinoMachineState::CreditsToMoney(int32_t credits) {
    const int64_t cents = int64_t(credits) * GetCoinValueInCents();
    return MoneyFromCents(cents);
}

// The division drops what does not fill a coin: 12 dollars 40 at 25 cents is 1240 / 25 = 49 coins,
// and the 15 cents left over stay in the bankroll. The result is clamped to 32 bits.
int32_t CasinoMachineState::MoneyToCredits(int32_t dollars, int32_t cents) {
    const int32_t coin = GetCoinValueInCents();
    if (coin == 0) return 0;
    const int64_t coins = (int64_t(dollars) * 100 + cents) / coin;
    return coins > INT32_MAX ? INT32_MAX : coins < INT32_MIN ? INT32_MIN : int32_t(coins);
}

Money CasinoMachineState::GetTotalValue() {
    return CreditsToMoney(m_iCredits) + CreditsToMoney(m_iCreditsBet);
}

bool CasinoMachineState::CanAfford(int32_t credits) {
    return CreditsToMoney(credits) <= Bankroll();
}

void CasinoMachineState::SetCredits(int32_t credits) {
    if (credits > MAX_MACHINE_CREDITS) {
        // A new total of 1,000,004 pays out 5 coins and leaves 999,999 on the meter.
        PayToPlayer(CreditsToMoney(credits - MAX_MACHINE_CREDITS));
        credits = MAX_MACHINE_CREDITS;
    }
    m_iCredits = credits;
}

int32_t CasinoMachineState::GetCreditsForSale() {
    // A coin worth nothing (no denomination chosen) is not for sale.
    if (GetCoinValueInCents() == 0) return 0;
    const Money bankroll = Bankroll();
    const int32_t n = std::max(MoneyToCredits(bankroll.dollars, bankroll.cents), 0);
    return std::min(n, std::max(MAX_MACHINE_CREDITS - m_iCredits, 0));
}

Money CasinoMachineState::BuyCredits(int32_t n) {
    // Cut to what the bankroll and the meter allow, so the SetCredits below cannot overflow the
    // meter and pay part of the purchase straight back.
    n = std::min(n, GetCreditsForSale());
    if (n <= 0) return Money{};
    const Money price = CreditsToMoney(n);
    // The credits go on the machine before the bankroll pays for them, so
    // that the redraw the payment makes never sees a player with neither.
    SetCredits(m_iCredits + n);
    PayToPlayer(Money{} - price);
    return price;
}

void CasinoMachineState::BetOneCredit() {
    if (m_iCreditsBet >= GetMaxCreditsCanBetForThisMachine()) {
        AssertFailed("GetCreditsBet() < GetMaxCreditsCanBetForThisMachine()", __FILE__, __LINE__);
        return;
    }
    if (m_iCredits > 0) {
        --m_iCredits;
        ++m_iCreditsBet;
        return;
    }
    // Without a credit the coin comes from the bankroll, when it can pay it.
    if (!CanAfford(1) || GetCoinValueInCents() == 0) return;
    // The coin goes on the bet before the bankroll pays for it, as bought
    // credits do, so that the redraw the payment makes sees the bet.
    ++m_iCreditsBet;
    PayToPlayer(Money{} - CreditsToMoney(1));
}

// Fills the bet from the meter first, then from the bankroll. With a maximum of 5, 1 coin bet and
// 2 on the meter, need is 4; the meter brings the bet to 3 and the bankroll is asked for 2. If it
// cannot pay both, it adds the whole coins it has and the bet stays below the maximum.
void CasinoMachineState::BetMaxCredits() {
    const int32_t maximum = GetMaxCreditsCanBetForThisMachine();
    int32_t need = maximum - m_iCreditsBet;
    if (need <= 0) return;
    if (m_iCredits >= need) {
        m_iCredits -= need;
        m_iCreditsBet = maximum;
        return;
    }
    m_iCreditsBet += m_iCredits;
    need -= m_iCredits;
    m_iCredits = 0;
    // With a worthless coin CanAfford would compare a price of zero and the bet would fill up for
    // nothing.
    if (GetCoinValueInCents() == 0) return;
    if (CanAfford(need)) {
        m_iCreditsBet = maximum;
        PayToPlayer(Money{} - CreditsToMoney(need));
        return;
    }
    const Money bankroll = Bankroll();
    const int32_t coins = MoneyToCredits(bankroll.dollars, bankroll.cents);
    if (coins <= 0) return;
    m_iCreditsBet += coins;
    PayToPlayer(Money{} - CreditsToMoney(coins));
}

// Pays for the meter alone; coins already in m_iCreditsBet stay on the play.
void CasinoMachineState::CashOut() {
    PayToPlayer(CreditsToMoney(m_iCredits));
    m_iCredits = 0;
}

void CasinoMachineState::PayToPlayer(Money amount) {
    CasinoPlayer* p = GetMachinePlayer();
    if (!p) return;
    p->AddRoundResult(amount);
    p->AddToBankroll(amount);
}
