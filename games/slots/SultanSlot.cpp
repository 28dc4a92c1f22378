/*
 * Takes bets, draws a spin's outcome from fixed chances and settles it on a three-reel machine. A
 * bet comes from the credit meter or straight from the bankroll, Spin hands over to the room's
 * state 3, ChooseOutcome fills reelSymbols, and EvaluateSpin pays the bet and picks the next room
 * state. During play the meters credits, curBet and paid change through their setters, which keep
 * the display's counters in step and may themselves change the room's state.
 */
#include "games/slots/SultanSlot.h"

#include "data/DataIds.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"

namespace {

// Chances of three alike for symbols 0 to 7. They add up to 0.3363 and the rest is the chance of a
// loss, so raising one entry lowers the losses.
const double kOutcomeChance[SULTAN_SYMBOLS] = {0.0001, 0.0002, 0.001, 0.005, 0.01, 0.035, 0.085, 0.2};
const double kMultiplierChance[SULTAN_MULTIPLIERS] = {0.52, 0.30, 0.10, 0.05, 0.02, 0.01};
const int32_t kMultiplierValue[SULTAN_MULTIPLIERS] = {2, 3, 5, 7, 10, 25};
// Rows are symbols 0 to 6, columns the bet less one: symbol 2 at a bet of 3 pays 75. Symbol 7 has
// no row because it starts the multiplier instead.
const int32_t kPays[7][3] = {{200, 500, 1500}, {100, 250, 500}, {25, 50, 75}, {18, 36, 54},
                             {14, 28, 42},     {5, 10, 15},     {2, 4, 6}};

const int32_t kTopics[5][3] = {
    {STR_TUTORIAL_BETTING, STR_THEMED_TUTORIAL_BETTING, 400},
    {STR_TUTORIAL_ADVICE, STR_THEMED_TUTORIAL_ADVICE, 400},
    {STR_SLOT_TUTORIAL_CONTROLS_TITLE, STR_THEMED_TUTORIAL_CONTROLS, 400},
    {STR_TUTORIAL_PAYOUTS, STR_THEMED_TUTORIAL_PAYOUTS, 475},
    {STR_TUTORIAL_TIPS, STR_THEMED_TUTORIAL_TIPS, 475},
};

} // namespace

SultanSlot::SultanSlot(ThemedMachineHost* host, SultanSlotDisplay* display)
    : m_poHost(host), m_poDisplay(display) {}

void SultanSlot::Init() {
    ReadDenomination();
    credits = 0;
    curBet = 0;
    multiplier = SLTNMP_1X;
    m_poDisplay->ShowAttractLights();
    m_poHost->SetRoomState(1, 0);
    m_poHost->SetTutorialTopics(kTopics, 5);
}

void SultanSlot::ReadDenomination() {
    denomination = m_poHost->GetDenomination();
    if (denomination < 0 || denomination > 11) {
        ZEL_FAIL("the denomination is out of range");
        denomination = 3;
    }
}

int32_t SultanSlot::GetCoinCents(int index) {
    return ThemedMachineMoney::GetCoinCents(index);
}

int32_t SultanSlot::GetCoinDollars(int index) {
    return ThemedMachineMoney::GetCoinDollars(index);
}

Money SultanSlot::CreditsToMoney(int32_t numCredits) {
    if (numCredits > MAX_SULTAN_CREDITS) ZEL_ASSERT_EXPR("numCredits <= MAX_SULTAN_CREDITS");
    return ThemedMachineMoney::CreditsToMoney(denomination, numCredits);
}

int32_t SultanSlot::MoneyToCredits(int32_t dollars, int32_t cents) {
    if (dollars > 1000000000) ZEL_ASSERT_EXPR("money.dollars <= 1000000000");
    int32_t n = ThemedMachineMoney::MoneyToCredits(denomination, dollars, cents);
    if (n >= MAX_SULTAN_CREDITS) ZEL_ASSERT_EXPR("numCredits < MAX_SULTAN_CREDITS");
    return n;
}

void SultanSlot::AddCredits(int32_t n) {
    if (m_poHost->IsAnimationOn() && n > 0) m_poDisplay->ShowCreditGlow();
    uint32_t sum = uint32_t(credits) + uint32_t(n);
    credits = int32_t(sum);
    if (sum > uint32_t(MAX_SULTAN_CREDITS)) {
        m_poHost->ShowMessageBox(STR_SULTAN_CREDIT_LIMIT, STR_TITLE_SULTAN_SLOT);
        // CashOut empties the credits, bet and paid meters, so the counter update after it shows
        // 0.
        CashOut();
    }
    m_poDisplay->SetCounter(SC_CREDITS, credits);
}

void SultanSlot::RemoveCredits(int32_t n) {
    credits -= n;
    m_poDisplay->SetCounter(SC_CREDITS, credits);
    // With nothing left on the machine the room goes to attract, its state 2. A caller that moves
    // the last credits into the bet must therefore set the bet first.
    if (credits == 0 && curBet == 0) m_poHost->SetRoomState(2, 0);
}

void SultanSlot::SetBet(int32_t n) {
    if (n > MAX_SULTAN_BET) {
        ZEL_FAIL("the bet is above the most coins");
        n = MAX_SULTAN_BET;
    }
    m_poDisplay->ShowBetLights(n, curBet);
    curBet = n;
    m_poDisplay->SetCounter(SC_BET, n);
}

void SultanSlot::SetPaid(int32_t n) {
    paid = n;
    if (paid > MAX_SULTAN_PAID) {
        ZEL_FAIL("the credits paid are above the meter's most");
        paid = MAX_SULTAN_PAID;
    }
    m_poDisplay->SetCounter(SC_PAID, paid);
    // The test for a positive value also ends the recursion at the credit limit, where AddCredits
    // cashes out and CashOut calls SetPaid(0).
    if (paid > 0) AddCredits(paid);
}

// Buys up to n credits from the bankroll straight into the bet, without passing the credit meter.
// A bankroll that is too small lowers n to what it buys, and the price is worked out again to
// match; at 0 the bet stays as it was and no money moves.
void SultanSlot::BuyAndBet(int32_t n) {
    if (curBet + n > MAX_SULTAN_BET) ZEL_ASSERT_EXPR("curBet + numCredits <= MAX_SULTAN_BET");
    Money price = CreditsToMoney(n);
    Money bankroll = m_poHost->GetBankroll();
    if (bankroll < price) {
        n = MoneyToCredits(bankroll.dollars, bankroll.cents);
        price = CreditsToMoney(n);
    }
    SetBet(curBet + n);
    if (curBet != 0) m_poDisplay->EnableButton(SB_SPIN, true);
    if (!price.IsZero()) m_poHost->PayToPlayer(Money{} - price);
}

void SultanSlot::BetOne() {
    if (curBet == MAX_SULTAN_BET) return;
    if (credits == 0) {
        BuyAndBet(1);
        return;
    }
    m_poDisplay->EnableButton(SB_SPIN, true);
    SetBet(curBet + 1);
    RemoveCredits(1);
}

void SultanSlot::BetMax() {
    if (curBet == MAX_SULTAN_BET) return;
    if (credits == 0) {
        BuyAndBet(MAX_SULTAN_BET - curBet);
        return;
    }
    m_poDisplay->EnableButton(SB_SPIN, true);
    int32_t need = MAX_SULTAN_BET - curBet;
    // With 5 credits and a bet of 1, 2 credits move and 3 remain. With 2 credits and no bet both
    // are bet, and SetBet(2) runs first so that RemoveCredits finds a bet and does not send the
    // room to attract.
    if (credits > need) {
        RemoveCredits(need);
        SetBet(MAX_SULTAN_BET);
    } else {
        int32_t all = credits;
        SetBet(curBet + all);
        RemoveCredits(all);
    }
}

void SultanSlot::PlayMax() {
    BetMax();
    Spin();
}

void SultanSlot::Spin() {
    if (curBet == 0) return;
    DisableButtons();
    SetPaid(0);
    m_poHost->SetRoomState(3, 0);
}

void SultanSlot::CashOut() {
    m_poHost->PlayShellSound(SND_CASH_OUT);
    // Both amounts are worked out before the meters are cleared, and a bet not yet spun is paid
    // back along with the credits.
    Money cm = CreditsToMoney(credits), bm = CreditsToMoney(curBet);
    SetBet(0);
    SetPaid(0);
    RemoveCredits(credits);
    if (cm.dollars > 999999999) cm = MakeMoney(1000000000, 0);
    m_poDisplay->EnableButton(SB_SPIN, false);
    m_poDisplay->EnableButton(SB_CASH_OUT, false);
    m_poHost->PayToPlayer(cm + bm);
}

void SultanSlot::UpdateButtons() {
    for (int id = SB_BET_ONE; id <= SB_CASH_OUT; ++id)
        m_poDisplay->EnableButton(id, true);
    if (curBet == 0) m_poDisplay->EnableButton(SB_SPIN, false);
    Money bankroll = m_poHost->GetBankroll();
    if (MoneyToCredits(bankroll.dollars, bankroll.cents) == 0 && credits == 0 && curBet == 0)
        for (int id = SB_BET_ONE; id <= SB_PLAY_MAX; ++id)
            m_poDisplay->EnableButton(id, false);
}

void SultanSlot::DisableButtons() {
    for (int id = SB_BET_ONE; id <= SB_CASH_OUT; ++id)
        m_poDisplay->EnableButton(id, false);
}

void SultanSlot::CheckOutOfMoney() {
    bool broke = ThemedMachineMoney::BuysNoCoin(denomination, m_poHost->GetBankroll());
    if (broke && credits == 0 && curBet == 0) m_poHost->ShowOutOfMoneyDialog();
}

// Adds up the chances, scaled to 100000, and returns the first symbol whose running bound lies
// above the draw. A draw of 100 passes 10 and 30 and stops under 130, giving symbol 2; one of
// 50000 lies past the last bound, 33630, and is a loss.
int SultanSlot::OutcomeForDraw(int draw) {
    double bound = 0.0;
    for (int i = 0; i < SULTAN_SYMBOLS; ++i) {
        bound += kOutcomeChance[i] * 100000.0;
        if (double(draw) < bound) return i;
    }
    return -1;
}

int SultanSlot::MultiplierForDraw(int draw) {
    double bound = 0.0;
    for (int i = 0; i < SULTAN_MULTIPLIERS; ++i) {
        bound += kMultiplierChance[i] * 100000.0;
        if (double(draw) < bound) return i;
    }
    return -1;
}

int32_t SultanSlot::GetMultiplierValue(int index) {
    return index >= 0 && index < SULTAN_MULTIPLIERS ? kMultiplierValue[index] : 1;
}

int32_t SultanSlot::GetPay(int symbol, int bet) {
    if (symbol < 0 || symbol > 6 || bet < 1 || bet > MAX_SULTAN_BET) return 0;
    return kPays[symbol][bet - 1];
}

void SultanSlot::ChooseOutcome() {
    int s = OutcomeForDraw(RandomNumber(100000));
    if (s < 0) {
        ChooseLosingSymbols();
    } else {
        for (int32_t& r : reelSymbols)
            r = s;
    }
    if (m_fOutcomeStacker) m_fOutcomeStacker(*this);
}

void SultanSlot::ChooseLosingSymbols() {
    reelSymbols[0] = RandomNumber(SULTAN_SYMBOLS);
    reelSymbols[1] = RandomNumber(SULTAN_SYMBOLS);
    if (reelSymbols[0] == reelSymbols[1]) {
        // Picks one of the seven other symbols by stepping over the one shown twice: if that is 4,
        // a draw of 3 stays 3 and a draw of 4 becomes 5.
        int r = RandomNumber(SULTAN_SYMBOLS - 1);
        reelSymbols[2] = r >= reelSymbols[0] ? r + 1 : r;
    } else {
        reelSymbols[2] = RandomNumber(SULTAN_SYMBOLS);
    }
}

int32_t SultanSlot::ChooseMultiplier() {
    double n = 0;
    for (double p : kMultiplierChance)
        n += p;
    if (n != 1.0) ZEL_ASSERT_EXPR("n == 1");
    int m = MultiplierForDraw(RandomNumber(100000));
    if (m_fMultiplierStacker) {
        const int stacked = m_fMultiplierStacker();
        if (stacked >= 0 && stacked < SULTAN_MULTIPLIERS) m = stacked;
    }
    if (m < 0) ZEL_ASSERT_EXPR("tempMultiplier >= 0");
    return m;
}

void SultanSlot::EvaluateSpin() {
    bool wasActive = multiplier != SLTNMP_1X;
    // The bet is kept in a local and the meter cleared before a win is added. If the win passed
    // the credit limit, CashOut would otherwise pay the played bet back as well.
    int32_t bet = curBet;
    SetBet(0);
    bool sevens = false;
    if (reelSymbols[0] == reelSymbols[1] && reelSymbols[1] == reelSymbols[2]) {
        int s = reelSymbols[0];
        if (s == 7) {
            sevens = true;
            m_poDisplay->HideLights();
            multiplier = ChooseMultiplier();
        } else {
            // The pay table's columns are for one, two and three credits.
            int32_t win = GetPay(s, bet);
            // A multiplier started by an earlier spin applies here: symbol 5 at a bet of 2 pays
            // 10, and index 3 makes it 70.
            if (wasActive) win *= GetMultiplierValue(multiplier);
            SetPaid(win);
            m_poDisplay->ShowWinLights(bet);
            if (m_poHost->AreSoundEffectsOn()) m_poDisplay->PlayWinSound();
        }
    } else {
        m_poDisplay->HideLights();
        SetPaid(0);
    }
    // The next state follows from the multiplier before and after the spin. None before and none
    // now gives idle or attract, a new one gives 5, a renewed one 6, and an old one not renewed 7,
    // so a multiplier lasts for one spin.
    if (!wasActive || sevens) {
        if (multiplier == SLTNMP_1X)
            m_poHost->SetRoomState(credits > 0 ? 1 : 2, 0);
        else
            m_poHost->SetRoomState(wasActive ? 6 : 5, 0);
    } else {
        m_poHost->SetRoomState(7, 0);
    }
}
