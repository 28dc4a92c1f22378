// The RoadKill and Sultan machines: their outcome tables, the draws that must
// lose, bets, conversions at their caps, RoadKill's timed bonus and collection,
// and the Sultan's multiplier.
#include "games/slots/ThemedMachinePlay.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class RecordingDisplay : public RoadKillSlotDisplay {
public:
    void ShowCollectionSign(int cel) override { signCel = cel; }
    void StartTimer() override { timer = true; }
    void StopTimer() override { timer = false; }
    bool IsTimerRunning() override { return timer; }
    int signCel = -1;
    bool timer = false;
};

TEST(RoadKillTest, OutcomeTableBounds) {
    // Running bounds of the table out of 1,000,000: each outcome's first draw.
    const int firsts[] = {0, 20, 30, 80, 380, 1880, 5880, 15880, 65880, 90880, 120880};
    for (int o = 0; o < ROADKILL_OUTCOMES; ++o) {
        EXPECT_EQ(RoadKillSlot::OutcomeForDraw(firsts[o]), o);
        EXPECT_EQ(RoadKillSlot::OutcomeForDraw(firsts[o + 1] - 1), o);
    }
    EXPECT_EQ(RoadKillSlot::OutcomeForDraw(120880), -1);
    EXPECT_EQ(RoadKillSlot::OutcomeForDraw(999999), -1);
    EXPECT_EQ(RoadKillSlot::GetOutcomePay(0), 2500);
    EXPECT_EQ(RoadKillSlot::GetOutcomePay(1), 5000);
    EXPECT_EQ(RoadKillSlot::GetOutcomePay(8), 0);
}

TEST(RoadKillTest, ReelsShowTheOutcome) {
    HeadlessThemedHost host;
    RecordingDisplay display;
    RoadKillSlot m(&host, &display);
    Random random(3);
    ScopedRandomSource source(&random);
    for (int i = 0; i < 20000; ++i) {
        m.DrawLosingReels();
        ASSERT_FALSE(m.IsWin()) << m.reels[0] << m.reels[1] << m.reels[2] << m.reels[3];
        int o = i % ROADKILL_OUTCOMES;
        m.SetWinningReels(o);
        ASSERT_TRUE(m.IsWin());
        ASSERT_EQ(m.GetOutcome(), o);
    }
    // Two wild symbols first: the third is never wild and the fourth neither wild nor the third.
    m.SetReels(1, 1, 5, 5);
    EXPECT_TRUE(m.IsWin());
    m.SetReels(1, 1, 1, 1);
    EXPECT_EQ(m.GetOutcome(), 1);
    EXPECT_TRUE(RoadKillSlot::SymbolsMatch(1, 7));
    EXPECT_FALSE(RoadKillSlot::SymbolsMatch(3, 7));
}

TEST(RoadKillTest, ConversionsAtTheirCaps) {
    struct Case {
        int denomination;
        int32_t credits;
        Money money;
    } toMoney[] = {
        {10, 3000000, {1000000000, 0}}, {10, 1999999, {999999500, 0}},  {0, 7, {0, 35}}, {2, 7, {1, 75}},
        {3, 999999999, {999999999, 0}}, {11, 1000000, {1000000000, 0}},
    };
    HeadlessThemedHost host;
    RoadKillSlotDisplay display;
    RoadKillSlot m(&host, &display);
    for (const Case& c : toMoney) {
        m.denomination = c.denomination;
        EXPECT_EQ(m.CreditsToMoney(c.credits), c.money) << c.denomination << " " << c.credits;
    }
    struct Back {
        int denomination;
        Money money;
        int32_t credits;
    } toCredits[] = {
        {1, {12, 37}, 123},
        {4, {12, 37}, 2},
        {0, {49999999, 99}, 999999999},
        {0, {50000000, 0}, 999999999},
        {3, {1000000000, 0}, 999999999},
        {2, {1, 99}, 7},
    };
    for (const Back& b : toCredits) {
        m.denomination = b.denomination;
        EXPECT_EQ(m.MoneyToCredits(b.money.dollars, b.money.cents), b.credits) << b.denomination;
    }
    EXPECT_EQ(RoadKillSlot::GetCoinDollars(2), 0);
    EXPECT_EQ(RoadKillSlot::GetCoinCents(1), 10);
}

TEST(RoadKillTest, Bets) {
    HeadlessThemedHost host(3, MakeMoney(10, 0));
    RoadKillSlotDisplay display;
    RoadKillSlot m(&host, &display);
    m.Init();
    // Bet max with a bet of 1 and one credit leaves a bet of 2 and no credits.
    m.bet = 1;
    m.credits = 1;
    m.BetMax();
    EXPECT_EQ(m.bet, 2);
    EXPECT_EQ(m.credits, 0);
    // Bet one with a bet of 2 does nothing.
    m.BetOne();
    EXPECT_EQ(m.bet, 2);
    // With no credits bet one buys one straight into the bet.
    m.bet = 0;
    m.BetOne();
    EXPECT_EQ(m.bet, 1);
    EXPECT_EQ(host.GetBankroll(), MakeMoney(9, 0));
    // The bankroll buys what it can: $0.75 buys nothing at $1.
    host.SetBankroll(MakeMoney(0, 75));
    m.BetOne();
    EXPECT_EQ(m.bet, 1);
    EXPECT_EQ(host.GetBankroll(), MakeMoney(0, 75));
    // A cash-out returns the credits and the bet.
    m.credits = 5;
    m.CashOut();
    EXPECT_EQ(host.GetBankroll(), MakeMoney(6, 75));
    EXPECT_EQ(m.credits, 0);
    EXPECT_EQ(m.bet, 0);
    // Out of money only with nothing on the machine and no coin in the bankroll.
    m.RunIdleState();
    EXPECT_EQ(host.outOfMoney, 0);
    host.SetBankroll(MakeMoney(0, 50));
    m.RunIdleState();
    EXPECT_EQ(host.outOfMoney, 1);
    // Credits past the cap: the message and a cash-out of everything.
    m.credits = MAX_ROADKILL_CREDITS;
    m.AddCredits(1);
    EXPECT_EQ(host.lastMessage, 3211001);
    EXPECT_EQ(m.credits, 0);
}

TEST(RoadKillTest, TimedBonusAndItsCollection) {
    HeadlessThemedHost host(3);
    RecordingDisplay display;
    RoadKillSlot m(&host, &display);
    Random random(2);
    ScopedRandomSource source(&random);
    m.Init();
    auto spinTo = [&](int outcome, int bet = 1) {
        m.bet = bet;
        m.Spin();
        m.RunSpinState();
        m.SetWinningReels(outcome);
        m.PayOutcome();
        m.RunIdleState();
    };
    spinTo(8);
    EXPECT_EQ(m.timedBonus, 1);
    EXPECT_TRUE(display.timer);
    spinTo(7);
    spinTo(1); // never collected
    spinTo(7); // collected once
    spinTo(5);
    EXPECT_EQ(m.CountCollected(), 2);
    EXPECT_EQ(display.signCel, 2);
    spinTo(8); // no restart, nothing collected
    EXPECT_EQ(m.CountCollected(), 2);
    spinTo(9); // empties the collection
    EXPECT_EQ(m.CountCollected(), 0);
    spinTo(0);
    spinTo(2);
    spinTo(3);
    spinTo(4);
    // Four collected: the sign shows cel 1 and the collection pays 100.
    EXPECT_EQ(display.signCel, 1);
    EXPECT_EQ(RoadKillSlot::GetCollectionPay(m.CountCollected()), 100);
    EXPECT_EQ(RoadKillSlot::GetCollectionPay(3), 100);
    EXPECT_EQ(RoadKillSlot::GetCollectionPay(7), 500);
    // The timer runs out while the machine is idle: the collection is paid once,
    // however often the idle state runs again (a credit purchase re-enters it).
    int32_t before = m.credits;
    m.EndTimedBonus();
    EXPECT_EQ(m.timedBonus, 0);
    m.RunIdleState();
    m.RunIdleState();
    m.RunIdleState();
    EXPECT_EQ(m.credits, before + 100);
    EXPECT_EQ(m.CountCollected(), 4);
    // The next spin empties it.
    spinTo(7);
    EXPECT_EQ(m.CountCollected(), 0);
}

TEST(RoadKillTest, ExactReturnsAgreeWithPlay) {
    // The collection pays flat credits, so a bet of one credit returns more than
    // the stake (as the machine is built): the long-run figure says so.
    EXPECT_GT(RoadKillExactReturn(1, 24), 1.0L);
    EXPECT_LT(RoadKillExactReturn(2, 24), 1.0L);
    // Without collections the spins alone pay 0.8 a credit (worked from the table).
    EXPECT_NEAR(double(RoadKillExactReturn(2, 0)), 0.8, 1e-12);
    HeadlessThemedHost host;
    RoadKillPlay play(&host, 24);
    Random random(11);
    ScopedRandomSource source(&random);
    double sum = 0, sq = 0;
    const int n = 400000;
    for (int i = 0; i < n; ++i) {
        host.SetBankroll(MakeMoney(1000000, 0));
        double r = play.PlaySpin(2);
        sum += r, sq += r * r;
    }
    double mean = sum / n, se = std::sqrt((sq / n - mean * mean) / n) / 2;
    EXPECT_NEAR(mean / 2, double(RoadKillExactReturn(2, 24)), 4 * se);
}

TEST(SultanTest, OutcomeAndMultiplierTables) {
    const int firsts[] = {0, 10, 30, 130, 630, 1630, 5130, 13630, 33630};
    for (int s = 0; s < SULTAN_SYMBOLS; ++s) {
        EXPECT_EQ(SultanSlot::OutcomeForDraw(firsts[s]), s);
        EXPECT_EQ(SultanSlot::OutcomeForDraw(firsts[s + 1] - 1), s);
    }
    EXPECT_EQ(SultanSlot::OutcomeForDraw(33630), -1);
    const int mfirsts[] = {0, 52000, 82000, 92000, 97000, 99000, 100000};
    for (int m = 0; m < SULTAN_MULTIPLIERS; ++m) {
        EXPECT_EQ(SultanSlot::MultiplierForDraw(mfirsts[m]), m);
        EXPECT_EQ(SultanSlot::MultiplierForDraw(mfirsts[m + 1] - 1), m);
    }
    EXPECT_EQ(SultanSlot::GetMultiplierValue(5), 25);
    // Column bet - 1 of the pay table.
    EXPECT_EQ(SultanSlot::GetPay(6, 1), 2);
    EXPECT_EQ(SultanSlot::GetPay(0, 3), 1500);
    EXPECT_EQ(SultanSlot::GetPay(7, 1), 0);
    HeadlessThemedHost host;
    SultanSlotDisplay display;
    SultanSlot m(&host, &display);
    Random random(5);
    ScopedRandomSource source(&random);
    for (int i = 0; i < 20000; ++i) {
        m.ChooseLosingSymbols();
        ASSERT_FALSE(m.reelSymbols[0] == m.reelSymbols[1] && m.reelSymbols[1] == m.reelSymbols[2]);
    }
}

TEST(SultanTest, SpinsAndTheMultiplier) {
    HeadlessThemedHost host(3, MakeMoney(100, 0));
    SultanSlotDisplay display;
    SultanSlot m(&host, &display);
    m.Init();
    auto evaluate = [&](int symbol, int bet) {
        m.curBet = bet;
        m.Spin();
        for (int32_t& r : m.reelSymbols)
            r = symbol;
        m.EvaluateSpin();
        if (host.GetRoomState() == 7) m.EndMultiplier();
    };
    // Spin with no bet does nothing.
    m.Spin();
    EXPECT_EQ(host.GetRoomState(), 1);
    // Three 6s at one credit pay column 1 (2), not column 2.
    evaluate(6, 1);
    EXPECT_EQ(m.paid, 2);
    // Three 7s pay nothing and start a multiplier; three 0s at three credits under x25 pay 37,500.
    Random random(1);
    ScopedRandomSource source(&random);
    evaluate(7, 3);
    EXPECT_EQ(m.paid, 0);
    EXPECT_NE(m.multiplier, SLTNMP_1X);
    EXPECT_EQ(host.GetRoomState(), 5);
    m.multiplier = 5;
    int32_t before = m.credits;
    evaluate(0, 3);
    EXPECT_EQ(m.paid, 37500);
    EXPECT_EQ(m.credits, before + 37500);
    EXPECT_EQ(m.multiplier, SLTNMP_1X);
    // Three 7s under a multiplier replace it (state 6); a loss under one ends it (state 7) and pays nothing.
    evaluate(7, 1);
    evaluate(7, 1);
    EXPECT_EQ(host.GetRoomState(), 6);
    m.curBet = 1;
    m.Spin();
    m.reelSymbols[0] = 1, m.reelSymbols[1] = 2, m.reelSymbols[2] = 3;
    m.EvaluateSpin();
    EXPECT_EQ(host.GetRoomState(), 7);
    EXPECT_EQ(m.paid, 0);
}

TEST(SultanTest, BetsAndMoney) {
    HeadlessThemedHost host(3, MakeMoney(100, 0));
    SultanSlotDisplay display;
    SultanSlot m(&host, &display);
    m.Init();
    m.curBet = 1, m.credits = 1;
    m.BetMax();
    EXPECT_EQ(m.curBet, 2);
    EXPECT_EQ(m.credits, 0);
    m.curBet = 1, m.credits = 5;
    m.BetMax();
    EXPECT_EQ(m.curBet, 3);
    EXPECT_EQ(m.credits, 3);
    // A cash-out with a bet placed returns both.
    m.CashOut();
    EXPECT_EQ(host.GetBankroll(), MakeMoney(106, 0));
    struct Case {
        int denomination;
        int32_t credits;
        Money money;
    } cases[] = {{9, 3999999, {999999750, 0}},
                 {9, 4000000, {1000000000, 0}},
                 {9, 9000000, {1000000000, 0}},
                 {2, 7, {1, 75}}};
    for (const Case& c : cases) {
        m.denomination = c.denomination;
        EXPECT_EQ(m.CreditsToMoney(c.credits), c.money);
    }
    m.denomination = 1;
    EXPECT_EQ(m.MoneyToCredits(12, 37), 123);
    m.denomination = 4;
    EXPECT_EQ(m.MoneyToCredits(12, 37), 2);
    // Out of money: a bankroll below one coin and nothing on the machine.
    m.denomination = 4;
    host.SetBankroll(MakeMoney(4, 99));
    m.CheckOutOfMoney();
    EXPECT_EQ(host.outOfMoney, 1);
    m.credits = 1;
    m.CheckOutOfMoney();
    EXPECT_EQ(host.outOfMoney, 1);
}

TEST(SultanTest, ExactReturnsAsWorkedByHand) {
    // Plain pays a spin: at one credit 0.64, at two 1.30, at three 2.05 credits
    // (sum of chance x pay); a spin is under a multiplier after three 7s (0.2)
    // with a mean multiplier of 3.24, so every pay is worth 0.8 + 0.2 x 3.24 = 1.448.
    EXPECT_NEAR(double(SultanExactReturn(1)), 0.64 * 1.448, 1e-12);
    EXPECT_NEAR(double(SultanExactReturn(2)), 1.30 * 1.448 / 2, 1e-12);
    EXPECT_NEAR(double(SultanExactReturn(3)), 2.05 * 1.448 / 3, 1e-12);
    // Betting three credits only under a multiplier beats the machine, as it is built.
    EXPECT_GT(2.05 / 3 * 3.24, 1.0);
}

} // namespace
