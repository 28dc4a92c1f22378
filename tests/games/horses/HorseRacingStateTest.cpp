// The race track's model: the odds drawn before a race, the step timing, the
// placing of the bets with its refusals, the payouts and the buttons.
#include "games/horses/HorseRaceRunner.h"

#include "data/DataIds.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct HorseRacingStateTest : ::testing::Test {
    Random random{31};
    ScopedRandomSource source{&random};
    HorseRaceRunner runner;
    HorseRacingState& state = runner.State();
    HeadlessHorseHost& host = runner.Host();

    void Bet(int horse, const char* amount, int kind) {
        host.SetBetText(horse, amount);
        state.SetBetType(horse, kind);
    }
    void Odds(int horse, int kind, int32_t num, int32_t den) { state.horses[horse].odds[kind] = {num, den}; }
};

} // namespace

TEST_F(HorseRacingStateTest, OddsDrawnBeforeEachRace) {
    const int ranges[RACE_HORSES][2] = {{3, 3}, {3, 6}, {4, 8}, {7, 11}, {7, 19}};
    for (int race = 0; race < 3000; ++race) {
        state.ResetRace();
        int win[RACE_HORSES];
        bool firstSeen = false;
        for (int h = 0; h < RACE_HORSES; ++h) {
            const HorseOdds* o = state.horses[h].odds;
            win[h] = o[0].num;
            ASSERT_EQ(o[0].den, 1);
            ASSERT_EQ(o[1].den, 1);
            ASSERT_LT(o[1].num, o[0].num) << "place below win";
            ASSERT_GE(o[1].num, 2);
            if (o[2].den == 2) {
                ASSERT_EQ(o[2].num, 3); // 3 - 2, the only other denominator
            } else {
                ASSERT_EQ(o[2].den, 1);
                ASSERT_GE(o[2].num, 2);
            }
            firstSeen = firstSeen || (o[0].num == 3 && o[1].num == 2 && o[2].den == 2);
        }
        ASSERT_TRUE(firstSeen);
        // The five draws fill the five ranges, one horse each.
        std::sort(win, win + RACE_HORSES);
        bool fits = false;
        int order[RACE_HORSES] = {0, 1, 2, 3, 4};
        do {
            bool ok = true;
            for (int i = 0; i < RACE_HORSES; ++i)
                ok = ok && win[i] >= ranges[order[i]][0] && win[i] <= ranges[order[i]][1];
            fits = fits || ok;
        } while (!fits && std::next_permutation(order, order + RACE_HORSES));
        ASSERT_TRUE(fits) << win[0] << " " << win[1] << " " << win[2] << " " << win[3] << " " << win[4];
    }
}

TEST_F(HorseRacingStateTest, PlacingTheBets) {
    state.ResetRace();
    host.bankroll = Money{100, 0};
    // Nothing at all.
    EXPECT_FALSE(state.PlaceBets());
    EXPECT_EQ(host.lastMessage, STR_RACE_NO_BET);
    // "0" is emptied, "1" raised to 2 when the race is started.
    Bet(0, "0", HORSE_WIN);
    Bet(1, "1", HORSE_SHOW);
    Bet(2, "7", -1); // no kind: refused even with complete bets beside it
    EXPECT_FALSE(state.PlaceBets());
    EXPECT_EQ(host.lastMessage, STR_RACE_NO_KIND);
    EXPECT_EQ(host.lastCaption, STR_RACE_NO_KIND_CAPTION);
    EXPECT_EQ(host.GetBetText(0), "");
    EXPECT_EQ(host.GetBetText(1), "2");
    EXPECT_EQ(host.bankroll, (Money{100, 0}));
    EXPECT_EQ(state.horses[1].betAmount, 0);
    // A total of one dollar more than the bankroll is refused, equal is taken.
    Bet(2, "99", HORSE_PLACE);
    EXPECT_FALSE(state.PlaceBets());
    EXPECT_EQ(host.lastMessage, STR_NOT_ENOUGH_MONEY);
    Bet(2, "98", HORSE_PLACE);
    Odds(1, HORSE_SHOW, 3, 2);
    Odds(2, HORSE_PLACE, 5, 1);
    EXPECT_TRUE(state.PlaceBets());
    EXPECT_EQ(host.bankroll, (Money{0, 0}));
    EXPECT_EQ(host.roundResult, (Money{-100, 0}));
    EXPECT_EQ(state.horses[1].payout, 3);   // $2 at 3 - 2
    EXPECT_EQ(state.horses[2].payout, 490); // $98 at 5 - 1
    // Payouts by integer division.
    Bet(2, "7", HORSE_PLACE);
    Bet(1, "5", HORSE_SHOW);
    host.bankroll = Money{100, 0};
    EXPECT_TRUE(state.PlaceBets());
    EXPECT_EQ(state.horses[2].payout, 35);
    EXPECT_EQ(state.horses[1].payout, 7);
    // Unreadable or negative boxes bet nothing.
    state.ClearBets();
    Bet(3, "-50", HORSE_WIN);
    Bet(4, "x", HORSE_WIN);
    EXPECT_EQ(state.GetTotalBet(), 0);
}

TEST_F(HorseRacingStateTest, WhatEachBetReturns) {
    struct Case {
        int kind, place;
        bool wins;
    } cases[] = {{HORSE_WIN, 0, true},    {HORSE_WIN, 1, false},    {HORSE_PLACE, 1, true},
                 {HORSE_PLACE, 2, false}, {HORSE_SHOW, 2, true},    {HORSE_SHOW, 3, false},
                 {HORSE_SHOW, 0, true},   {HORSE_NO_BET, 0, false}, {HORSE_WIN, -1, false}};
    for (const Case& c : cases) {
        state.horses[0].betType = c.kind;
        state.horses[0].payout = 30;
        state.horses[0].finishPlace = c.place;
        EXPECT_EQ(state.GetHorseWinnings(0), c.wins ? 30 : 0) << c.kind << " " << c.place;
    }
    // A $10 win bet at 3 - 1 brings back $30, the stake not on top.
    state.ResetRace();
    host.bankroll = Money{10, 0};
    Odds(3, HORSE_WIN, 3, 1);
    Bet(3, "10", HORSE_WIN);
    ASSERT_TRUE(state.PlaceBets());
    state.horses[3].finishPlace = 0;
    EXPECT_EQ(state.CreditWinnings(), 30);
    EXPECT_EQ(host.bankroll, (Money{30, 0}));
    EXPECT_EQ(host.roundResult, (Money{20, 0}));
    EXPECT_EQ(state.canLeave, 1);
    // Paid once a race: leaving after the results pays nothing more.
    EXPECT_EQ(state.CreditWinnings(), 30);
    EXPECT_EQ(host.bankroll, (Money{30, 0}));
    EXPECT_EQ(host.roundResult, (Money{20, 0}));
}

TEST_F(HorseRacingStateTest, TheButtons) {
    state.ResetRace();
    host.SetBetText(2, "1");
    host.checkedKind[2] = HORSE_SHOW;
    state.OnButton(5 + 2 * 3 + HORSE_SHOW); // the show button of horse 2
    EXPECT_EQ(state.horses[2].betType, HORSE_SHOW);
    EXPECT_EQ(host.GetBetText(2), "2");
    state.OnButton(5 + 2 * 3 + HORSE_WIN); // not checked: nothing
    EXPECT_EQ(state.horses[2].betType, HORSE_SHOW);
    host.bankroll = Money{1, 50};
    state.OnButton(0); // refused; a player under $2 is offered the loan
    EXPECT_EQ(state.canLeave, 1);
    host.bankroll = Money{50, 0};
    state.OnButton(0);
    EXPECT_EQ(state.canLeave, 0);
    EXPECT_EQ(state.horses[2].betAmount, 2);
    // Once started, the bets stand: clearing waits for the next race.
    state.OnButton(1);
    EXPECT_EQ(state.horses[2].betAmount, 2);
    EXPECT_EQ(state.horses[2].betType, HORSE_SHOW);
    state.ResetRace();
    host.SetBetText(2, "5");
    state.OnButton(5 + 2 * 3 + HORSE_SHOW);
    ASSERT_EQ(state.horses[2].betType, HORSE_SHOW);
    state.OnButton(1);
    EXPECT_EQ(host.GetBetText(2), "");
    EXPECT_EQ(state.horses[2].betType, HORSE_NO_BET);
    EXPECT_EQ(host.checkedKind[2], -1);
}

TEST_F(HorseRacingStateTest, StepTimesStayWithinTheirRange) {
    int32_t least = 100, most = 0;
    for (int race = 0; race < 40; ++race) {
        runner.NewRace();
        runner.Track().SetUpRace();
        while (!runner.Track().IsAllHome()) {
            runner.Tick();
            for (int h = 0; h < RACE_HORSES; ++h) {
                least = std::min(least, runner.Track().GetHorseCycleSpeed(h));
                most = std::max(most, runner.Track().GetHorseCycleSpeed(h));
            }
        }
    }
    EXPECT_GE(least, 4);
    EXPECT_LE(most, 20);
    EXPECT_GT(most, 15);
}
