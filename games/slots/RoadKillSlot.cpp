/*
 * Plays the four-reel machine: takes bets, draws the outcome of a spin, sets reels that show it,
 * pays it and runs the timed bonus. Pays go through SetPaid or AddPaid into AddCredits, which
 * cashes out when the meter passes its limit. Spin asks the host for state 2, in which the room
 * calls RunSpinState and ChooseOutcome; PayOutcome later reads the result back from the reels and
 * asks for state 1. The fields timedBonus, collection and collectionPaid carry the bonus from spin
 * to spin, and RunIdleState pays the collection once timedBonus is 0.
 */
#include "games/slots/RoadKillSlot.h"

#include "data/DataIds.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"

namespace {

// The chances add up to 0.12088, so about 88 spins in 100 lose. An outcome's index is also its
// reel symbol, so the order here must agree with the symbols and with kOutcomePay.
const double kOutcomeChance[ROADKILL_OUTCOMES] = {0.00002, 0.00001, 0.00005, 0.0003, 0.0015,
                                                  0.004,   0.01,    0.05,    0.025,  0.03};
// Credits paid per credit bet for outcomes 0 to 7: outcome 3 with two credits bet pays 2 * 250 =
// 500. Outcomes 8 and 9 have no entry, so an index must be checked before it is used here.
const int32_t kOutcomePay[8] = {2500, 5000, 1000, 250, 50, 25, 10, 6};

// The sound of a paid collection comes with the machine's own sounds.
constexpr int kCollectionPaidSound = SND_RK_COLLECTION_PAID;

const int32_t kTopics[5][3] = {
    {STR_TUTORIAL_BETTING, STR_THEMED_TUTORIAL_BETTING, 400},
    {STR_TUTORIAL_ADVICE, STR_THEMED_TUTORIAL_ADVICE, 400},
    {STR_SLOT_TUTORIAL_CONTROLS_TITLE, STR_THEMED_TUTORIAL_CONTROLS, 400},
    {STR_TUTORIAL_PAYOUTS, STR_THEMED_TUTORIAL_PAYOUTS, 475},
    {STR_TUTORIAL_TIPS, STR_THEMED_TUTORIAL_TIPS, 475},
};

} // namespace

RoadKillSlot::RoadKillSlot(ThemedMachineHost* host, RoadKillSlotDisplay* display)
    : m_poHost(host), m_poDisplay(display) {}

void RoadKillSlot::Init() {
    SetDenomination();
    credits = bet = 0;
    timedBonus = 0;
    for (int32_t& c : collection)
        c = -1;
    collectionPaid = 0;
    m_poHost->SetRoomState(1, 0);
    m_poHost->SetTutorialTopics(kTopics, 5);
}

void RoadKillSlot::SetDenomination() {
    denomination = m_poHost->GetDenomination();
    if (denomination < 0 || denomination > 11) {
        ZEL_FAIL("the denomination is out of range");
        denomination = 3;
    }
}

int32_t RoadKillSlot::GetCoinDollars(int index) {
    return ThemedMachineMoney::GetCoinDollars(index);
}

int32_t RoadKillSlot::GetCoinCents(int index) {
    return ThemedMachineMoney::GetCoinCents(index);
}

Money RoadKillSlot::CreditsToMoney(int32_t n) {
    if (n > MAX_ROADKILL_CREDITS) ZEL_ASSERT_EXPR("numCredits <= MAX_ROADKILL_CREDITS");
    return ThemedMachineMoney::CreditsToMoney(denomination, n);
}

int32_t RoadKillSlot::MoneyToCredits(int32_t dollars, int32_t cents) {
    if (dollars > 1000000000) ZEL_ASSERT_EXPR("money.dollars <= 1000000000");
    return ThemedMachineMoney::MoneyToCredits(denomination, dollars, cents);
}

// Turns all five buttons on, then takes back those that cannot be used. Cash out stays on even
// with no credits, so RunIdleState and the room's RefreshBankrollDisplay switch it off afterwards.
void RoadKillSlot::EnableButtons() {
    for (int id = RK_PLAY_MAX; id <= RK_CASH_OUT; ++id)
        m_poDisplay->EnableButton(id, true);
    if (bet == 0) m_poDisplay->EnableButton(RK_SPIN, false);
    Money bankroll = m_poHost->GetBankroll();
    if (MoneyToCredits(bankroll.dollars, bankroll.cents) == 0 && credits == 0 && bet == 0)
        for (int id = RK_PLAY_MAX; id <= RK_BET_ONE; ++id)
            m_poDisplay->EnableButton(id, false);
}

// The sum is made in 64 bits and held at the 32-bit maximum, so a full meter cannot wrap to a
// negative number. Passing the limit pays everything out, and the counter then rolls to the 0 that
// CashOut left.
void RoadKillSlot::AddCredits(int32_t n) {
    int64_t sum = int64_t(credits) + n;
    credits = sum > 2147483647 ? 2147483647 : int32_t(sum);
    if (credits > MAX_ROADKILL_CREDITS) {
        m_poHost->ShowMessageBox(STR_ROADKILL_CREDIT_LIMIT, STR_TITLE_ROADKILL_SLOT);
        CashOut();
    }
    m_poDisplay->RollCounter(RK_CREDITS_COUNTER, credits);
}

// Does not check n, so callers must pass no more than the credits held. When both credits and bet
// reach 0 the machine counts as empty: its signs start cycling and, outside the timed bonus, the
// collection is emptied.
void RoadKillSlot::RemoveCredits(int32_t n) {
    credits -= n;
    if (credits == 0 && bet == 0) {
        m_poDisplay->CyclePaySign();
        if (!timedBonus) {
            ClearCollection();
            m_poDisplay->CycleCollectionSign();
        }
    }
    m_poDisplay->RollCounter(RK_CREDITS_COUNTER, credits);
}

void RoadKillSlot::HideSigns() {
    m_poDisplay->HidePaySign();
    if (!timedBonus) m_poDisplay->HideCollectionSign();
}

void RoadKillSlot::SetBet(int32_t n) {
    if (n > MAX_ROADKILL_BET) {
        ZEL_FAIL("the bet is above the most coins");
        n = MAX_ROADKILL_BET;
    }
    if (n != 0) HideSigns();
    bet = n;
    m_poDisplay->RollCounter(RK_BET_COUNTER, bet);
}

void RoadKillSlot::SetPaid(int32_t n) {
    if (n > MAX_ROADKILL_CREDITS) {
        ZEL_FAIL("the credits paid are above the meter's most");
        n = MAX_ROADKILL_CREDITS;
    }
    paid = n;
    m_poDisplay->RollCounter(RK_PAID_COUNTER, paid);
    if (paid > 0) AddCredits(paid);
}

void RoadKillSlot::AddPaid(int32_t n) {
    int64_t sum = int64_t(paid) + n;
    if (sum > MAX_ROADKILL_CREDITS) {
        ZEL_FAIL("the credits paid would pass the meter's most");
        sum = MAX_ROADKILL_CREDITS;
    }
    paid = int32_t(sum);
    m_poDisplay->RollCounter(RK_PAID_COUNTER, paid);
    if (n > 0) AddCredits(n);
}

void RoadKillSlot::CheckOutOfMoney() {
    bool broke = ThemedMachineMoney::BuysNoCoin(denomination, m_poHost->GetBankroll());
    if (broke && credits == 0 && bet == 0) m_poHost->ShowOutOfMoneyDialog();
}

void RoadKillSlot::BetOne() {
    if (bet == MAX_ROADKILL_BET) return;
    if (credits == 0) {
        BuyAndBet(1);
        return;
    }
    m_poDisplay->EnableButton(RK_SPIN, true);
    if (bet < MAX_ROADKILL_BET) {
        // The bet is raised before the credit is taken: if it was the last credit, RemoveCredits
        // must find a bet above 0, or it would treat the machine as empty.
        SetBet(bet + 1);
        RemoveCredits(1);
    }
}

void RoadKillSlot::BetMax() {
    if (bet == MAX_ROADKILL_BET) return;
    if (credits == 0) {
        BuyAndBet(MAX_ROADKILL_BET - bet);
        return;
    }
    m_poDisplay->EnableButton(RK_SPIN, true);
    int32_t need = MAX_ROADKILL_BET - bet;
    if (need < credits) {
        RemoveCredits(need);
        SetBet(MAX_ROADKILL_BET);
    } else {
        // Here the credits just cover the need or fall short, so all of them are bet and the sum
        // stays within the limit: bet 1 with one credit gives 2, bet 0 with one credit gives 1.
        // SetBet comes first because the credits drop to 0.
        int32_t all = credits;
        SetBet(bet + all);
        RemoveCredits(all);
    }
}

void RoadKillSlot::BetMaxAndSpin() {
    BetMax();
    Spin();
}

void RoadKillSlot::Spin() {
    if (bet == 0) return;
    for (int id = RK_PLAY_MAX; id <= RK_CASH_OUT; ++id)
        m_poDisplay->EnableButton(id, false);
    SetPaid(0);
    m_poHost->SetRoomState(2, 0);
}

void RoadKillSlot::CashOut() {
    m_poHost->PlayShellSound(SND_CASH_OUT_SHORT);
    // Both amounts are worked out before the meters are cleared. The bet is then cleared ahead of
    // the credits, so that RemoveCredits sees an empty machine and starts the signs again.
    Money m1 = CreditsToMoney(credits), m2 = CreditsToMoney(bet);
    SetBet(0);
    SetPaid(0);
    RemoveCredits(credits);
    if (m1.dollars > 999999999) m1 = MakeMoney(1000000000, 0);
    m_poDisplay->EnableButton(RK_SPIN, false);
    m_poDisplay->EnableButton(RK_CASH_OUT, false);
    m_poHost->PayToPlayer(m1 + m2);
}

// Buys credits from the bankroll straight into the bet, without touching the credits meter. If the
// bankroll is short, n shrinks to what it buys; when that is 0 the bet stays as it was and no
// money moves.
void RoadKillSlot::BuyAndBet(int32_t n) {
    if (bet + n > MAX_ROADKILL_BET) ZEL_ASSERT_EXPR("curBet + numCredits <= MAX_ROADKILL_BET");
    Money price = CreditsToMoney(n);
    Money bankroll = m_poHost->GetBankroll();
    if (bankroll < price) {
        n = MoneyToCredits(bankroll.dollars, bankroll.cents);
        price = CreditsToMoney(n);
    }
    SetBet(bet + n);
    if (bet != 0) m_poDisplay->EnableButton(RK_SPIN, true);
    if (!price.IsZero()) m_poHost->PayToPlayer(Money{} - price);
}

void RoadKillSlot::RunIdleState() {
    EnableButtons();
    m_poDisplay->HideCoinDrop();
    if (credits == 0) m_poDisplay->EnableButton(RK_CASH_OUT, false);
    // Comes before the money check, because the credits of a paid collection can keep a player
    // without money in the game.
    if (!timedBonus) PayCollection();
    CheckOutOfMoney();
}

void RoadKillSlot::RunSpinState() {
    if (!timedBonus) ClearCollection();
    HideSigns();
}

// Walks the running total of the chances, scaled to a million. The first bounds are 20, 30 and 80,
// so a draw of 25 gives outcome 1 and one of 50 gives outcome 2; draws past about 120880 lose.
int RoadKillSlot::OutcomeForDraw(int draw) {
    double sum = 0.0;
    for (int i = 0; i < ROADKILL_OUTCOMES; ++i) {
        sum += kOutcomeChance[i] * 1000000.0;
        if (double(draw) < sum) return i;
    }
    return -1;
}

int32_t RoadKillSlot::GetOutcomePay(int outcome) {
    return outcome >= 0 && outcome < 8 ? kOutcomePay[outcome] : 0;
}

int32_t RoadKillSlot::GetCollectionPay(int count) {
    if (count <= 0) return 0;
    if (count == 1) return 10;
    if (count == 2) return 50;
    if (count < ROADKILL_COLLECTION) return 100;
    return 500;
}

namespace {

std::function<int()>& OutcomeStacker() {
    static std::function<int()> stacker;
    return stacker;
}

} // namespace

void RoadKillSlot::SetOutcomeStacker(std::function<int()> next) {
    OutcomeStacker() = std::move(next);
}

void RoadKillSlot::ChooseOutcome() {
    // Without a stacker the value is -2, which, like any other value outside -1 to 9, leads to a
    // random draw.
    int outcome = OutcomeStacker() ? OutcomeStacker()() : -2;
    if (outcome < -1 || outcome >= ROADKILL_OUTCOMES) outcome = OutcomeForDraw(RandomNumber(1000000));
    if (outcome >= 0)
        SetWinningReels(outcome);
    else
        DrawLosingReels();
}

// Reel k keeps the outcome's own symbol while each other reel turns wild one time in five. Without
// that fixed reel four wild symbols could come up, and GetOutcome would read them as outcome 1.
void RoadKillSlot::SetWinningReels(int o) {
    int k = RandomNumber(ROADKILL_REELS);
    for (int r = 0; r < ROADKILL_REELS; ++r)
        reels[r] = r == k ? o : (RandomNumber(5) == 0 ? ROADKILL_WILD : o);
}

void RoadKillSlot::DrawLosingReels() {
    int a = RandomNumber(10), b = RandomNumber(10), c, d;
    if (SymbolsMatch(a, b)) {
        // Never the wild symbol: a third match would need it.
        c = RandomNumber(9);
        // Steps over the wild symbol 1: draws 0 to 8 become 0 and 2 to 9.
        if (c > 0) ++c;
    } else {
        c = RandomNumber(10);
    }
    if (SymbolsMatch(a, b) && SymbolsMatch(a, c)) {
        // One of the eight symbols other than the wild one and c.
        d = RandomNumber(8);
        // Maps 0 to 7 onto the symbols without 1 and c. With c = 5, draws 0 to 3 give 0, 2, 3, 4,
        // draw 4 lands on 5 and moves to 6, and draws 5 to 7 give 7, 8, 9.
        if (d < c) {
            if (d != 0) {
                ++d;
                if (d == c) ++d;
            }
        } else {
            d += 2;
        }
    } else {
        d = RandomNumber(10);
    }
    SetReels(a, b, c, d);
}

void RoadKillSlot::SetReels(int a, int b, int c, int d) {
    reels[0] = a, reels[1] = b, reels[2] = c, reels[3] = d;
}

bool RoadKillSlot::SymbolsMatch(int a, int b) {
    return a == ROADKILL_WILD || b == ROADKILL_WILD || a == b;
}

// Compares every pair, since matching does not carry over: in 3, 1, 5 the wild 1 matches both
// neighbours, yet 3 and 5 differ.
bool RoadKillSlot::IsWin() const {
    for (int i = 0; i < 3; ++i)
        for (int j = i; j <= 3; ++j)
            if (!SymbolsMatch(reels[i], reels[j])) return false;
    return true;
}

// The first symbol that is not wild names the outcome, which holds only for reels that IsWin
// accepts.
int RoadKillSlot::GetOutcome() const {
    for (int r : reels)
        if (r != ROADKILL_WILD) return r;
    return ROADKILL_WILD;
}

void RoadKillSlot::PayOutcome() {
    int32_t b = bet;
    // The bet is spent before the win is paid; otherwise a win that passes the credit limit would
    // make CashOut hand the bet back as well.
    SetBet(0);
    if (!IsWin()) {
        HideSigns();
        SetPaid(0);
    } else {
        int o = GetOutcome();
        int32_t win = 0;
        if (o < 8) {
            win = kOutcomePay[o] * b;
            m_poDisplay->ShowOutcomeSign(o);
            if (timedBonus && o != ROADKILL_WILD) AddToCollection(o);
        }
        SetPaid(win);
        if (o == 8 && !timedBonus) StartTimedBonus();
        if (o == 9) ClearCollection();
    }
    if (credits == 0) {
        m_poDisplay->CyclePaySign();
        if (!timedBonus) {
            ClearCollection();
            m_poDisplay->CycleCollectionSign();
        }
    }
    // Must follow the block above: if the timer ran out during the spin, timedBonus is still 1
    // there and keeps the collection from being emptied at 0 credits. Cleared here, it lets the
    // idle state pay that collection.
    if (!m_poDisplay->IsTimerRunning()) timedBonus = 0;
    m_poHost->SetRoomState(1, 0);
}

void RoadKillSlot::StartTimedBonus() {
    m_poDisplay->StartTimer();
    timedBonus = 1;
}

// In the idle state the bonus ends at once, and entering the state again pays the collection.
// During a spin timedBonus stays set, so that spin's win can still be collected, and PayOutcome
// ends the bonus.
void RoadKillSlot::EndTimedBonus() {
    m_poDisplay->StopTimer();
    if (m_poHost->GetRoomState() == 1) {
        timedBonus = 0;
        m_poHost->SetRoomState(1, 0);
    }
}

// Puts the outcome in the first free place and ignores one already held. PayOutcome passes only 0
// and 2 to 7, seven outcomes for seven places.
void RoadKillSlot::AddToCollection(int o) {
    int k = 0;
    while (k < ROADKILL_COLLECTION && collection[k] != -1 && collection[k] != o)
        ++k;
    if (k == ROADKILL_COLLECTION || collection[k] == o) return;
    collection[k] = o;
    static const int kSignCel[ROADKILL_COLLECTION] = {3, 2, -1, 1, -1, -1, 0};
    if (kSignCel[k] >= 0) m_poDisplay->ShowCollectionSign(kSignCel[k]);
    // Closes the gap left by the wild symbol, then picks one of two cels per symbol: outcome 7
    // gives t = 6 and cel 12 or 13.
    int t = o == 0 ? 0 : o - 1;
    int cel = 2 * t + RandomNumber(2);
    int dy = RandomNumber(5) - 2, dx = RandomNumber(5) - 2;
    m_poDisplay->ShowCollectionView(k, cel, dx, dy);
}

int RoadKillSlot::CountCollected() const {
    int n = 0;
    while (n < ROADKILL_COLLECTION && collection[n] != -1)
        ++n;
    return n;
}

void RoadKillSlot::PayCollection() {
    int n = CountCollected();
    if (n == 0 || collectionPaid) return;
    // Set before paying, as the idle state is entered again and again while the collection is
    // still shown.
    collectionPaid = 1;
    AddPaid(GetCollectionPay(n));
    m_poDisplay->FlashCollectionSign();
    if (m_poHost->AreSoundEffectsOn()) m_poHost->PlayShellSound(kCollectionPaidSound);
}

void RoadKillSlot::ClearCollection() {
    m_poDisplay->HideCollectionViews();
    for (int32_t& c : collection)
        c = -1;
    collectionPaid = 0;
    m_poDisplay->HideCollectionSign();
}
