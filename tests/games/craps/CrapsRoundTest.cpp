// The craps round without a screen: the step run cue by cue with the dice
// set by the test and a stickman that writes down what he says: what each
// kind of roll pays, takes and leaves on the table, who talks and about
// what, which winners are called out, and the money still in play at each
// moment of a roll.
#include "tests/games/craps/CrapsTestTable.h"

#include "games/craps/CrapsCalls.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Random.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The table and the room around the round, both written down.
struct RoundTable : CrapsTestTable, CrapsGameHost {
    int cues = 0;
    int32_t lastTicks = -1;
    std::vector<int> calls;
    std::vector<SituationRequest> talk;
    std::vector<int> pucks, results, outOfMoney;
    bool bettingOpen = false, handShown = false;
    int tournamentRoundsEnded = 0;
    bool lastRound = false;
    int leader = -1;

    void CueStep(int32_t ticks) override { ++cues, lastTicks = ticks; }
    void SayCall(int call) override { calls.push_back(call), CueStep(0); }
    void ReactToSituation(const SituationRequest& r) override { talk.push_back(r), CueStep(0); }
    int PickRandomComputerSeat() override {
        for (int seat = 0; seat < CRAPS_SEATS; ++seat)
            if (players[seat].IsComputer()) return seat;
        return -1;
    }
    void ShowFinishedBetting() override { bettingOpen = true; }
    void CloseFinishedBetting() override { bettingOpen = false; }
    void ShowOutOfMoneyDialog(int seat) override { outOfMoney.push_back(seat); }
    void ShowHandForShooter() override { handShown = true; }
    void MovePuck(int sum) override { pucks.push_back(sum); }
    void ShowSeatResult(int seat) override { results.push_back(seat), CueStep(0); }
    void OnDiceRolled() override { CueStep(0); }
    void EndTournamentRound() override { ++tournamentRoundsEnded; }
    bool IsLastTournamentRound() override { return lastRound; }
    int GetTournamentLeaderSeat() override { return leader; }
};

struct CrapsRound : ::testing::Test {
    Random random{31};
    ScopedRandomSource source{&random};
    RoundTable table;
    CrapsState state{&table};
    CrapsAI ai{&state};
    CrapsGame game{&state, &ai, &table};

    void SetUp() override {
        state.Init();
        table.Seat(0, 0, 1000);
        game.started = 1; // the opening banter has been said
    }
    CasinoPlayer& Ann() { return table.players[0]; }
    // Chips already on a spot of seat 0 from earlier rolls, paid for.
    void Stake(int type, int32_t dollars, int seat = 0) {
        state.GetBetOfType(type)->SetAmount(Money{dollars, 0}, seat, 0);
        table.players[seat].AddToBankroll(Money{-dollars, 0});
    }
    int32_t On(int type, int seat = 0) { return state.GetBetOfType(type)->GetAmount(seat, 0).dollars; }
    // Cue after cue until the human is asked to bet or to throw, or the roll
    // has ended (a new one begun); false when it never settles down.
    bool Run(int limit = 400) {
        table.cues = 1;
        const int32_t rolls = state.rollCount;
        for (int i = 0; i < limit; ++i) {
            if (table.bettingOpen || table.handShown) return true;
            if (state.rollCount != rolls && !state.rolled) return true;
            if (table.cues == 0) return false;
            table.cues = 0;
            game.Step();
        }
        return false;
    }
    // One roll: the human bets with `bets` (or not at all), then the dice fall so.
    void Roll(int d1, int d2, const std::function<void()>& bets = nullptr) {
        state.FixNextRoll(d1, d2);
        ASSERT_TRUE(Run());
        if (table.bettingOpen) {
            if (bets) bets();
            ASSERT_TRUE(game.OnFinishedBetting());
            ASSERT_TRUE(Run());
        }
        ASSERT_FALSE(table.bettingOpen);
        ASSERT_FALSE(table.handShown);
        EXPECT_EQ(state.die1 + state.die2, d1 + d2);
    }
    bool Called(int call) const {
        for (int c : table.calls)
            if (c == call) return true;
        return false;
    }
    bool TableEmpty() const {
        for (int spot = 0; spot < CRAPS_SPOTS; ++spot)
            if (state.GetBet(spot)->HasAnyBet()) return false;
        return true;
    }
};

} // namespace

// Every kind of roll the round must get right, each from a table laid by
// hand; the money is worked out by hand from the pay table.
TEST_F(CrapsRound, WhatEachRollPaysTakesAndLeaves) {
    // A seven-out with point 8: the do side loses, the don't side and the lay win.
    state.point = 8;
    state.shooterChosen = 1;
    for (auto [type, dollars] : std::vector<std::pair<int, int32_t>>{{CRAPS_PASS, 10},
                                                                     {CRAPS_PASS_ODDS, 25},
                                                                     {CRAPS_COME_NUMBER + 1, 10},
                                                                     {CRAPS_COME_ODDS + 1, 20},
                                                                     {CRAPS_PLACE + 2, 12},
                                                                     {CRAPS_HARD_4 + 2, 5},
                                                                     {CRAPS_BIG_8, 10},
                                                                     {CRAPS_LAY, 20},
                                                                     {CRAPS_DONT_COME_NUMBER + 4, 10},
                                                                     {CRAPS_DONT_COME_ODDS + 4, 30}})
        Stake(type, dollars);
    EXPECT_EQ(Ann().GetBankrollDollars(), 1000 - 152);
    Roll(3, 4);
    // Lay 4 wins $10 on $20, the don't come on 9 $10, its odds $20 on $30.
    EXPECT_EQ(Ann().GetBankrollDollars(), 1000 - 152 + 30 + 20 + 50);
    EXPECT_EQ(Ann().GetRoundResult(), (Money{-92 + 40, 0}));
    EXPECT_TRUE(TableEmpty());
    EXPECT_EQ(state.point, 0);
    EXPECT_EQ(state.lastRollKind, 2);
    // The dice pass on: the next shooter is sought at once (Ann says no).
    EXPECT_EQ(table.asked, std::vector<int>{0});
    EXPECT_TRUE(Called(CRAPS_CALL_SEVEN_OUT));
    // One don't come bet on a number and a 7: the first table's call, from any row.
    EXPECT_TRUE(Called(CRAPS_CALL_DONT_COME_WINNER));
    EXPECT_EQ(table.results, std::vector<int>{0});
    EXPECT_EQ(table.pucks, std::vector<int>{7});
    EXPECT_EQ(table.tournamentRoundsEnded, 0);
}

TEST_F(CrapsRound, AMadeEightPaysItsBetsAndLeavesThePlaceBetUp) {
    state.point = 8;
    state.shooterChosen = 1;
    state.shooter = state.lastShooter = -1;
    for (auto [type, dollars] : std::vector<std::pair<int, int32_t>>{{CRAPS_PASS, 10},
                                                                     {CRAPS_PASS_ODDS, 25},
                                                                     {CRAPS_PLACE + 3, 12},
                                                                     {CRAPS_BUY + 3, 20},
                                                                     {CRAPS_BIG_8, 10},
                                                                     {CRAPS_COME_NUMBER + 3, 10},
                                                                     {CRAPS_COME_ODDS + 3, 25},
                                                                     {CRAPS_LAY + 3, 24},
                                                                     {CRAPS_DONT_PASS, 10},
                                                                     {CRAPS_DONT_PASS_ODDS, 24},
                                                                     {CRAPS_DONT_COME_NUMBER + 3, 10},
                                                                     {CRAPS_HARD_4 + 2, 5}})
        Stake(type, dollars);
    const int32_t staked = 185;
    EXPECT_EQ(Ann().GetBankrollDollars(), 1000 - staked);
    // An easy eight: hard 8 loses with the lay, the don't pass and the don't come.
    Roll(5, 3);
    // Back: pass 20, its odds 55 (6 to 5), place 8 its win 14, buy 8 44, big 8
    // 20, come 8 20 and its odds 55; the place bet's $12 stay on the felt.
    EXPECT_EQ(Ann().GetBankrollDollars(), 1000 - staked + 20 + 55 + 14 + 44 + 20 + 20 + 55);
    EXPECT_EQ(Ann().GetRoundResult(), (Money{128 - 73, 0}));
    EXPECT_EQ(On(CRAPS_PLACE + 3), 12);
    for (int spot = 0; spot < CRAPS_SPOTS; ++spot) {
        if (state.GetBet(spot)->GetType() == CRAPS_PLACE + 3) continue;
        EXPECT_FALSE(state.GetBet(spot)->HasAnyBet()) << spot;
    }
    // A come-out next, the same shooter.
    EXPECT_EQ(state.point, 0);
    EXPECT_EQ(state.shooterChosen, 1);
    EXPECT_EQ(state.lastRollKind, 1);
    EXPECT_EQ(state.shooterStreak, 1);
    EXPECT_TRUE(Called(CRAPS_CALL_ROLL_EIGHT));
    EXPECT_EQ(table.pucks, std::vector<int>{8});
}

TEST_F(CrapsRound, RollsWithoutAWinnerOrAShooter) {
    // Point 6 and a 5: nobody's bet wins, no call-out, no plaque, straight on.
    state.point = 6;
    state.shooterChosen = 1;
    state.shooter = -1;
    Stake(CRAPS_PASS, 10);
    Roll(2, 3);
    EXPECT_EQ(table.calls, (std::vector<int>{CRAPS_CALL_WANT_SIX, CRAPS_CALL_ROLL_FIVE}));
    EXPECT_TRUE(table.results.empty());
    EXPECT_EQ(On(CRAPS_PASS), 10);
    EXPECT_EQ(Ann().GetBankrollDollars(), 990);
    EXPECT_EQ(state.point, 6);
    EXPECT_EQ(table.pucks, std::vector<int>{5}); // the puck stays on the 6

    // Nobody shoots: nobody is asked, the stickman calls for the dice and the house throws.
    state.point = 0;
    state.shooterChosen = 0;
    table.options[CRAPS_OPTION_NO_SHOOTER] = 1;
    table.calls.clear();
    Roll(1, 1);
    EXPECT_TRUE(table.asked.empty());
    EXPECT_EQ(state.shooter, -1);
    EXPECT_EQ(table.calls.front(), CRAPS_CALL_DICE_OUT);
    EXPECT_TRUE(Called(CRAPS_CALL_TWO_LOSER));
    EXPECT_EQ(state.shooterStreak, -1);
}

TEST_F(CrapsRound, TheHumanBetsThroughTheDialogAndShootsWithTheHand) {
    table.answers[0] = true;
    state.FixNextRoll(5, 6);
    ASSERT_TRUE(Run());
    ASSERT_EQ(table.asked, std::vector<int>{0});
    EXPECT_EQ(state.shooter, 0);
    ASSERT_TRUE(table.bettingOpen);
    EXPECT_EQ(state.GetCurrentSeat(), 0);
    state.GetBetOfType(CRAPS_PASS)->SetAmount(Money{10, 0}, 0, 0);
    ASSERT_TRUE(game.OnFinishedBetting());
    EXPECT_EQ(Ann().inRound, 1);
    // The dice wait in the human's hand; the throw rolls them.
    ASSERT_TRUE(Run());
    ASSERT_TRUE(table.handShown);
    EXPECT_EQ(state.rolled, 0);
    EXPECT_EQ(state.GetCurrentSeat(), -1);
    table.handShown = false;
    state.RollDice();
    ASSERT_TRUE(Run());
    EXPECT_TRUE(Called(CRAPS_CALL_NATURAL_ELEVEN));
    EXPECT_TRUE(Called(CRAPS_CALL_PASS_LINE_WINNER));
    EXPECT_EQ(state.lastRollKind, 4);
    // A human who bet nothing sits the next roll out.
    ASSERT_TRUE(Run());
    ASSERT_TRUE(table.bettingOpen);
    ASSERT_TRUE(game.OnFinishedBetting());
    EXPECT_EQ(Ann().sitsOut, 1);
}

TEST_F(CrapsRound, SeatsThatCannotMeetTheMinimum) {
    state.shooterChosen = 1;
    state.shooter = -1;
    // A broke human with chips down sits out without a dialog; one without chips is offered the loan.
    Ann().SetBankroll(Money{3, 0});
    state.GetBetOfType(CRAPS_PLACE)->SetAmount(Money{10, 0}, 0, 0);
    Roll(3, 3);
    EXPECT_EQ(Ann().GetBankrollDollars(), 3);
    EXPECT_FALSE(table.bettingOpen);
    EXPECT_TRUE(table.outOfMoney.empty());
    state.ClearSeatBets(0);
    table.cues = 1;
    for (int i = 0; i < 50 && table.outOfMoney.empty(); ++i)
        if (table.cues) {
            table.cues = 0;
            game.Step();
        }
    EXPECT_EQ(table.outOfMoney, std::vector<int>{0});

    // A broke character with nothing on the table gives up its seat outside
    // tournaments; in one, it sits the roll out.
    for (bool tournament : {false, true}) {
        RoundTable t;
        t.tournament = tournament;
        CrapsState s{&t};
        s.Init();
        s.shooterChosen = 1;
        CrapsGame g{&s, &ai, &t};
        g.started = 1;
        t.Seat(1, 15, 2);
        t.cues = 1;
        for (int i = 0; i < 20 && !t.players[1].sitsOut && t.changedSeats.empty(); ++i)
            if (t.cues) {
                t.cues = 0;
                g.Step();
            }
        EXPECT_EQ(t.changedSeats, tournament ? std::vector<int>{} : std::vector<int>{1}) << tournament;
        EXPECT_EQ(t.players[1].sitsOut, 1) << tournament; // nobody took it here either
    }
}

TEST_F(CrapsRound, ComeBetsOnTheirWayAndTheDontComeOnTwelve) {
    state.point = 5;
    state.shooterChosen = 1;
    state.shooter = -1;
    Stake(CRAPS_COME, 10);
    Stake(CRAPS_COME_NUMBER + 3, 10); // an older come bet on 8
    Stake(CRAPS_DONT_COME, 15);
    Roll(6, 2);
    // The old come bet on 8 is paid ($20 back), then the box's $10 takes its place.
    EXPECT_EQ(Ann().GetBankrollDollars(), 1000 - 35 + 20);
    EXPECT_EQ(On(CRAPS_COME), 0);
    EXPECT_EQ(On(CRAPS_COME_NUMBER + 3), 10);
    EXPECT_EQ(On(CRAPS_DONT_COME_NUMBER + 3), 15);
    EXPECT_EQ(state.GetBetOfType(CRAPS_COME_NUMBER + 3)->lastOutcome, -1);
    // A 12 leaves the don't come bet in its box.
    Stake(CRAPS_DONT_COME, 10);
    Roll(6, 6);
    EXPECT_EQ(On(CRAPS_DONT_COME), 10);
    EXPECT_EQ(On(CRAPS_DONT_COME_NUMBER + 5), 0);
    EXPECT_TRUE(Called(CRAPS_CALL_ROLL_TWELVE));
}

TEST_F(CrapsRound, ASevenOutEndsATournamentRound) {
    table.tournament = true;
    state.point = 4;
    state.shooterChosen = 1;
    state.shooter = -1;
    Stake(CRAPS_PASS, 10);
    Roll(6, 1);
    EXPECT_EQ(table.tournamentRoundsEnded, 1);
    Roll(6, 1); // a come-out 7 is a natural, not a seven-out
    EXPECT_EQ(table.tournamentRoundsEnded, 1);
}

// Who talks after each moment of the roll, about whom, and how surely.
TEST_F(CrapsRound, WhatTheCharactersSayAndWho) {
    table.Seat(2, 13, 1000);
    table.Seat(3, 16, 1000);
    const int32_t m = table.minimum;
    struct Case {
        const char* name;
        std::function<void()> set;
        int32_t talk, arg;
        int32_t situation; // -1: nothing said
        int speaker;       // -1: a seat the room picks
        double chance;
    } cases[] = {
        {"a character shoots", [&] { state.shooter = 2; }, 0, -1, 1245, 2, 0.5},
        {"the human shoots", [&] { state.shooter = 0; }, 0, -1, 1246, -1, 0.5},
        {"nobody shoots", [&] { state.shooter = -1; }, 0, -1, -1, -1, 0},
        {"a character's big win",
         [&] {
             table.players[3].SetRoundResult(Money{10 * m + 1, 0});
         },
         1, -1, 1001, 3, 1.0},
        {"the human's good win",
         [&] {
             Ann().SetRoundResult(Money{5 * m + 1, 0});
         },
         1, -1, 1005, -1, 0.5},
        {"a character's heavy loss",
         [&] {
             table.players[2].SetRoundResult(Money{-10 * m - 1, 0});
         },
         1, -1, 1003, 2, 1.0},
        {"the human's loss",
         [&] {
             Ann().SetRoundResult(Money{-5 * m - 1, 0});
         },
         1, -1, 1006, -1, 0.5},
        {"small results",
         [&] {
             Ann().SetRoundResult(Money{5 * m, 0});
         },
         1, -1, -1, -1, 0},
        {"short of money after betting",
         [&] {
             table.players[3].SetBankroll(Money{100, 0});
         },
         2, 3, 1013, 3, 0.5},
        {"a hot shooter after betting",
         [&] {
             state.shooter = 2;
             state.shooterStreak = 3;
         },
         2, 2, 1247, 2, 0.5},
        {"the last tournament round's leader",
         [&] {
             table.tournament = table.lastRound = true;
             table.leader = 0;
         },
         3, -1, 1022, -1, 1.0},
    };
    for (const Case& c : cases) {
        for (int seat = 0; seat < CRAPS_SEATS; ++seat) {
            table.players[seat].SetRoundResult(Money{});
            if (table.players[seat].IsComputer()) table.players[seat].SetBankroll(Money{1000, 0});
        }
        state.shooter = -1, state.shooterStreak = 0;
        table.tournament = table.lastRound = false, table.leader = -1;
        c.set();
        table.talk.clear();
        state.pendingTalk = c.talk, state.pendingTalkArg = c.arg;
        game.DoPendingTalk();
        EXPECT_EQ(state.pendingTalk, -1) << c.name;
        if (c.situation < 0) {
            EXPECT_TRUE(table.talk.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(table.talk.size(), 1u) << c.name;
        EXPECT_EQ(table.talk[0].iSituation, c.situation) << c.name;
        EXPECT_EQ(table.talk[0].iSeat, c.speaker < 0 ? 2 : c.speaker) << c.name;
        EXPECT_DOUBLE_EQ(table.talk[0].dImportance, c.chance) << c.name;
    }
    // The stickman's own talk: the opening banter, the want call, the roll's call.
    table.calls.clear();
    state.point = 9;
    state.SetDice(4, 4);
    for (int32_t talk : {4, 6, 7, 8}) {
        state.pendingTalk = talk, state.pendingTalkArg = 4;
        game.DoPendingTalk();
    }
    EXPECT_EQ(table.calls, (std::vector<int>{CRAPS_CALL_NEW_SHOOTER_BANTER, CRAPS_CALL_WANT_NINE,
                                             CRAPS_CALL_HARD_EIGHT, CRAPS_CALL_ODDS_RETURNED}));
}

// A table without characters hears none of them.
TEST_F(CrapsRound, NobodyTalksWithoutComputerPlayers) {
    state.shooter = 0;
    state.pendingTalk = CRAPS_TALK_BEFORE_THROW;
    game.DoPendingTalk();
    EXPECT_TRUE(table.talk.empty());
    EXPECT_EQ(table.cues, 1);
}

// The two tables of winner call-outs, each row tried from a set start.
TEST_F(CrapsRound, TheWinnerCallOutsFromAFixedStart) {
    table.Seat(1, 13, 1000);
    auto A = [&](int start) { return FindCrapsWinnerCall(state, kCrapsWinnersA, CRAPS_WINNERS_A, start); };
    auto B = [&](int start) { return FindCrapsWinnerCall(state, kCrapsWinnersB, CRAPS_WINNERS_B, start); };
    // Point 8 made 4+4; seat 0 on the pass line and the come bet on 8.
    state.point = 8;
    state.SetDice(4, 4);
    state.GetBetOfType(CRAPS_PASS)->SetAmount(Money{10, 0}, 0, 0);
    state.GetBetOfType(CRAPS_COME_NUMBER + 3)->SetAmount(Money{10, 0}, 0, 0);
    EXPECT_EQ(A(7), CRAPS_CALL_COME_BET_WINNER); // from row 0
    EXPECT_EQ(A(0), CRAPS_CALL_PAY_WINNER);      // rows 1 to 4 fail, row 5 holds
    EXPECT_EQ(A(5), CRAPS_CALL_PASS_LINE_WINNER);
    // A second seat on the come 8: the calls for several.
    state.GetBetOfType(CRAPS_COME_NUMBER + 3)->SetAmount(Money{10, 0}, 1, 0);
    EXPECT_EQ(A(0), CRAPS_CALL_COME_BET_WINNER); // row 2
    EXPECT_EQ(A(2), CRAPS_CALL_PAY_WINNERS);     // row 4
    // Table B: the hard 8 and big 8, from rows 3 and 11.
    state.ClearSeatBets(0), state.ClearSeatBets(1);
    EXPECT_EQ(A(0), CRAPS_CALL_NONE);
    EXPECT_EQ(B(0), CRAPS_CALL_NONE);
    state.GetBetOfType(CRAPS_HARD_4 + 2)->SetAmount(Money{5, 0}, 1, 0);
    state.GetBetOfType(CRAPS_BIG_8)->SetAmount(Money{5, 0}, 0, 0);
    EXPECT_EQ(B(0), CRAPS_CALL_HARD_WAY_WINNER);
    EXPECT_EQ(B(3), CRAPS_CALL_BIG_EIGHT_WINNER);
    // A come-out 2 with no pass line: the wrong-way call once the field is held.
    state.ClearSeatBets(0), state.ClearSeatBets(1);
    state.point = 0;
    state.SetDice(1, 1);
    state.GetBetOfType(CRAPS_DONT_PASS)->SetAmount(Money{5, 0}, 0, 0);
    EXPECT_EQ(A(0), CRAPS_CALL_DONT_PASS_WINNER);
    EXPECT_EQ(B(0), CRAPS_CALL_NONE);
    state.GetBetOfType(CRAPS_FIELD)->SetAmount(Money{5, 0}, 1, 0);
    EXPECT_EQ(B(0), CRAPS_CALL_FIELD_BET_WINNER);
    EXPECT_EQ(B(2), CRAPS_CALL_WRONG_TWO_WINNER);
    // A seven-out with a lay bet and nothing on the do side: the lay, then the wrong seven.
    state.ClearSeatBets(0), state.ClearSeatBets(1);
    state.point = 6;
    state.SetDice(2, 5);
    state.GetBetOfType(CRAPS_LAY + 1)->SetAmount(Money{20, 0}, 0, 0);
    EXPECT_EQ(B(0), CRAPS_CALL_LAY_BET_WINNER);
    EXPECT_EQ(B(15), CRAPS_CALL_WRONG_SEVEN_WINNER);
    state.GetBetOfType(CRAPS_PLACE)->SetAmount(Money{10, 0}, 1, 0);
    EXPECT_EQ(B(15), CRAPS_CALL_LAY_BET_WINNER); // a place bet on the table: no wrong seven
}

// What is still at stake at each moment of a roll, and what RefreshSeat
// gives back: exactly the stakes not yet settled.
TEST_F(CrapsRound, MoneyInPlayThroughTheRoll) {
    state.point = 5;
    state.shooterChosen = 1;
    state.shooter = -1;
    Stake(CRAPS_PLACE + 2, 12); // place 6
    Stake(CRAPS_COME, 10);
    Stake(CRAPS_FIELD, 5);
    EXPECT_EQ(state.GetSeatMoneyInPlay(0), (Money{27, 0}));
    state.FixNextRoll(3, 3);
    ASSERT_TRUE(Run());
    ASSERT_TRUE(table.bettingOpen);
    ASSERT_TRUE(game.OnFinishedBetting());
    // Step by step to the clean-up: after the settlement place 6 has won and
    // stays, the field lost, the come bet had no action.
    while (!game.paidSpotsCleared) {
        ASSERT_GT(table.cues, 0);
        table.cues = 0;
        game.Step();
        if (Ann().settled && !game.lostChipsCleared) {
            EXPECT_EQ(state.GetSeatMoneyInPlay(0), (Money{22, 0})) << "settled";
        }
    }
    // The come bet just moved onto the 6 is at stake too.
    while (!game.comeBetsMoved) {
        ASSERT_GT(table.cues, 0);
        table.cues = 0;
        game.Step();
    }
    EXPECT_EQ(On(CRAPS_COME_NUMBER + 2), 10);
    EXPECT_EQ(state.GetSeatMoneyInPlay(0), (Money{22, 0}));
    // 1000 - 27 staked + 14 (place 6's win); RefreshSeat gives back the 22 still up.
    EXPECT_EQ(Ann().GetBankrollDollars(), 987);
    state.ReturnSeatBets(0);
    EXPECT_EQ(Ann().GetBankrollDollars(), 1009);
    EXPECT_TRUE(TableEmpty());
}

TEST_F(CrapsRound, TheCoachHoldsTheHumanBackOnce) {
    struct Coached : RoundTable {
        int coached = 0;
        CrapsCoaching last;
        bool IsCoachingOn() override { return true; }
        void SetCoachingTexts(const CrapsCoaching& c) override { last = c; }
        void StartCoaching() override { ++coached; }
    } t;
    CrapsState s{&t};
    s.Init();
    CrapsGame g{&s, &ai, &t};
    t.Seat(0, 0, 1000);
    s.SetCurrentSeat(0, true);
    // Nothing bet on a come-out: the coach speaks once, then the betting ends.
    EXPECT_FALSE(g.OnFinishedBetting());
    EXPECT_EQ(t.coached, 1);
    EXPECT_EQ(t.last.step0, std::vector<int32_t>{STR_CRAPS_COACH_COME_OUT});
    EXPECT_EQ(t.last.step1, std::vector<int32_t>{STR_CRAPS_COACH_COME_OUT_LINE});
    EXPECT_TRUE(g.OnFinishedBetting());
    EXPECT_EQ(t.coached, 1);
    EXPECT_EQ(t.players[0].sitsOut, 1);
    // With the point on, a pass line without odds and a come bet on 5 without odds.
    s.coachingShown = 0;
    s.point = 6;
    s.GetBetOfType(CRAPS_PASS)->SetAmount(Money{10, 0}, 0, 0);
    s.GetBetOfType(CRAPS_COME_NUMBER + 1)->SetAmount(Money{10, 0}, 0, 0);
    EXPECT_TRUE(s.SeatMayBetMore(0));
    const CrapsCoaching c = s.GetCoachingTexts(false);
    EXPECT_EQ(c.step0, (std::vector<int32_t>{STR_CRAPS_COACH_POINT_ON, STR_CRAPS_COACH_COME_NUMBERS}));
    EXPECT_EQ(c.step1, (std::vector<int32_t>{STR_CRAPS_COACH_TAKE_ODDS, STR_CRAPS_COACH_COME_ODDS}));
    // Everything covered: nothing more to coach.
    s.GetBetOfType(CRAPS_PASS_ODDS)->SetAmount(Money{20, 0}, 0, 0);
    s.GetBetOfType(CRAPS_COME_ODDS + 1)->SetAmount(Money{20, 0}, 0, 0);
    EXPECT_FALSE(s.SeatMayBetMore(0));
}
