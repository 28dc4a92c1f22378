// The slot machine in play: a spin from the bet to the credits, and every
// machine's exact return against its spins.
#include "games/slots/SlotMachineState.h"
#include "casino/CasinoPlayer.h"
#include "games/slots/SlotMachineOdds.h"
#include "games/slots/SlotMachines.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Random.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>

namespace {

TEST(SlotMachineStateTest, ASpinFromTheBetToTheCredits) {
    Random random(12);
    ScopedRandomSource source(&random);
    std::unique_ptr<SlotMachineUnit> unit(CreateSlotMachineUnit(2));
    CasinoPlayer player;
    player.SetBankroll(MakeMoney(10, 0));
    SlotMachineState state(unit.get());
    state.PlayHeadless(2, 3, &player);
    state.LoadReels();
    EXPECT_EQ(state.win, 0);
    EXPECT_EQ(state.GetMaxCreditsCanBetForThisMachine(), 3);
    int64_t won = 0;
    for (int spin = 0; spin < 200; ++spin) {
        state.BetMaxCredits();
        ASSERT_EQ(state.GetCreditsBet(), 3);
        state.StartSpin();
        EXPECT_EQ(unit->coinsBet, 3);
        state.EvaluateSpin();
        int32_t win = state.win;
        won += win;
        int32_t afterBet = state.GetCredits();
        state.FinishSpin();
        EXPECT_EQ(state.GetCredits(), afterBet + win);
        EXPECT_EQ(state.GetCreditsBet(), 0);
        EXPECT_EQ(state.win, 0);
        player.SetBankroll(MakeMoney(10, 0));
    }
    EXPECT_GT(won, 0);

    // The ice vault's columns follow the credits bet, before any spin.
    std::unique_ptr<SlotMachineUnit> cold(CreateSlotMachineUnit(13));
    SlotMachineState coldState(cold.get());
    coldState.PlayHeadless(13, 3, &player);
    coldState.SetCreditsBet(1);
    EXPECT_EQ(coldState.GetNumberOfPayColumns(), 5);
    coldState.SetCreditsBet(2);
    EXPECT_EQ(coldState.GetNumberOfPayColumns(), 8);

    // Headless meters: a top on the orchard sevens resets its own meter.
    std::unique_ptr<SlotMachineUnit> fruit(CreateSlotMachineUnit(9));
    SlotMachineState fruitState(fruit.get());
    fruitState.PlayHeadless(9, 2, &player);
    fruitState.LoadReels();
    fruitState.HeadlessMeters().SetJackpotMeter(0, 4000);
    fruitState.SetCreditsBet(1);
    int s0 = 0, s1 = 0, s2 = 0;
    for (int s = 0; s < SLOT_PHYSICAL_STOPS; ++s) {
        if (fruitState.reels[0][s] == 0) s0 = s;
        if (fruitState.reels[1][s] == 0) s1 = s;
        if (fruitState.reels[2][s] == 0) s2 = s;
    }
    fruitState.SetStops(s0, s1, s2);
    fruitState.ResetResults();
    EXPECT_EQ(fruitState.ComputePayout(true), 4000 * 4 - 100);
    EXPECT_EQ(fruitState.HeadlessMeters().GetJackpotMeter(0), 2500);
}

// Spins of the machine's own reels agree with the exact return within four
// standard errors, for every machine at its maximum bet (100,000 spins each;
// dovra-sim spins more). The error comes from
// the exact spread of a spin: the rare top awards make a sample's own spread
// too small.
TEST(SlotMachineStateTest, ExhaustiveSpinsAgreeWithTheExactReturn) {
    const int ids[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 14, 15,
                       16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    constexpr int kMachines = sizeof ids / sizeof ids[0];
    constexpr int kSpins = 100000;
    double exact[kMachines], mean[kMachines], se[kMachines];
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < std::max(2u, std::min(6u, std::thread::hardware_concurrency())); ++t)
        workers.emplace_back([&] {
            for (int i; (i = next.fetch_add(1)) < kMachines;) {
                int id = ids[i];
                SlotMachineOdds odds(id, 1);
                std::unique_ptr<SlotMachineUnit> unit(CreateSlotMachineUnit(id));
                int bet = unit->GetMaxCoins();
                odds.Prepare(bet);
                SlotMachineOdds::Outcome outcome = odds.Evaluate(bet);
                exact[i] = double(outcome.Return(bet));
                se[i] = double(outcome.StdDev(bet)) / std::sqrt(double(kSpins));
                FixedSlotMachineHost host(id, bet, 1);
                SlotMachineReels reels(unit.get(), &host);
                Random random(uint32_t(100 + id));
                ScopedRandomSource source(&random);
                reels.LoadReels();
                double sum = 0;
                for (int s = 0; s < kSpins; ++s) {
                    host.SetJackpotMeter(0, 2500);
                    unit->ClearShifts();
                    unit->coinsBet = bet;
                    reels.EvaluateSpin();
                    double r = double(reels.win) / bet;
                    sum += r;
                }
                mean[i] = sum / kSpins;
            }
        });
    for (std::thread& w : workers)
        w.join();
    for (int i = 0; i < kMachines; ++i)
        EXPECT_NEAR(mean[i], exact[i], 4 * se[i]) << "machine " << ids[i];
}

} // namespace
