// The craps table: placing, adding and taking down chips by the layout's
// rules, the horn and the commission, settlement, come bets moving to their
// numbers, the shooter's rotation, the options and the computer players' bets.
#include "tests/games/craps/CrapsTestTable.h"

#include "data/DataIds.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct CrapsStateTest : ::testing::Test {
    Random random{8};
    ScopedRandomSource source{&random};
    CrapsTestTable table;
    CrapsState state{&table};
    CrapsAI ai{&state};
    CrapsGame game{&state, &ai};

    void SetUp() override { state.Init(); }
    CasinoPlayer& Human(int seat = 0, int32_t bankroll = 1000) {
        CasinoPlayer& p = table.Seat(seat, 0, bankroll);
        state.SetCurrentSeat(seat, true);
        return p;
    }
    // A click with a chip in hand on the first spot of a type.
    bool Click(int type, int32_t chip) {
        CrapsBet* bet = state.GetBetOfType(type);
        state.GetCurrentPlayer()->SetCurrentBet(Money{chip, 0});
        return bet->AddChip();
    }
    int32_t On(int type, int seat = 0) { return state.GetBetOfType(type)->GetAmount(seat, 0).dollars; }
    int32_t Bankroll(int seat = 0) { return table.players[seat].GetBankrollDollars(); }
    void Roll(int d1, int d2) {
        state.SetDice(d1, d2);
        for (int seat = CRAPS_SEATS - 1; seat >= 0; --seat)
            game.SettleSeat(seat);
    }
    std::set<int> Held(int seat) {
        std::set<int> types;
        for (int spot = 0; spot < CRAPS_SPOTS; ++spot)
            if (state.GetBet(spot)->HasBet(seat, 0)) types.insert(state.GetBet(spot)->GetType());
        return types;
    }
};

} // namespace

TEST_F(CrapsStateTest, WhatASeatMayAddAndTakeDown) {
    Human();
    // Come-out, the option off: no place or buy bet.
    EXPECT_FALSE(Click(CRAPS_PLACE + 2, 12));
    EXPECT_FALSE(Click(CRAPS_BUY, 20));
    EXPECT_FALSE(Click(CRAPS_COME, 10));
    EXPECT_TRUE(Click(CRAPS_PASS, 10));
    EXPECT_TRUE(Click(CRAPS_PASS, 5)); // adding on the come-out updates the opening amount
    EXPECT_EQ(On(CRAPS_PASS), 15);
    EXPECT_EQ(state.GetBetOfType(CRAPS_PASS)->GetOpeningAmount(0).dollars, 15);
    EXPECT_EQ(Bankroll(), 985);
    EXPECT_TRUE(Click(CRAPS_DONT_PASS, 5));
    // The point is 6: nobody adds to the don't pass, a seat holding the pass line
    // may not add to it, one without may make it.
    state.point = 6;
    EXPECT_FALSE(Click(CRAPS_PASS, 5));
    EXPECT_FALSE(Click(CRAPS_DONT_PASS, 5));
    EXPECT_TRUE(Click(CRAPS_PLACE + 2, 12));
    EXPECT_TRUE(Click(CRAPS_COME, 10));
    EXPECT_FALSE(Click(CRAPS_COME_NUMBER, 10)); // come bets arrive only from the box
    table.Seat(2, 0, 500).SetName("Bob");
    state.SetCurrentSeat(2, true);
    EXPECT_TRUE(Click(CRAPS_PASS, 5));
    // Full odds at one click: $15 behind with point 6 at twice allows $15/3*5...
    // at the default multiple 2: 15 is odd, 30 rounds up to 30.
    state.SetCurrentSeat(0, true);
    EXPECT_EQ(state.GetOddsMultiple(), 2);
    EXPECT_TRUE(Click(CRAPS_PASS_ODDS, 1));
    EXPECT_EQ(On(CRAPS_PASS_ODDS), 30);
    EXPECT_TRUE(Click(CRAPS_PASS_ODDS, 1)); // a second click adds nothing
    EXPECT_EQ(On(CRAPS_PASS_ODDS), 30);
    // The don't pass comes down while no odds stand behind it.
    CrapsBet* dont = state.GetBetOfType(CRAPS_DONT_PASS);
    EXPECT_TRUE(dont->CanRemoveChip());
    EXPECT_TRUE(dont->RemoveChip());
    EXPECT_EQ(On(CRAPS_DONT_PASS), 0);
    EXPECT_FALSE(state.GetBetOfType(CRAPS_PASS)->CanRemoveChip());
    // A seat done betting touches nothing.
    table.players[0].inRound = 1;
    EXPECT_FALSE(Click(CRAPS_FIELD, 5));
}

TEST_F(CrapsStateTest, OneSeatAtATimeOnTheFurtherPropositionCircles) {
    Human(0);
    EXPECT_TRUE(state.GetBet(15)->AddChip()); // a further eleven circle
    table.Seat(3, 0, 500).SetName("Cid");
    state.SetCurrentSeat(3, true);
    EXPECT_FALSE(state.GetBet(15)->CanAddChip());
    EXPECT_TRUE(state.GetBet(14)->CanAddChip()); // the first circle takes anyone
    EXPECT_TRUE(state.GetBet(16)->CanAddChip());
    EXPECT_TRUE(state.GetBet(25)->CanAddChip()); // a further any-craps circle, empty
    state.GetBet(15)->ClearAll();
    EXPECT_TRUE(state.GetBet(15)->CanAddChip());
}

TEST_F(CrapsStateTest, TheHornAndTheCommission) {
    struct Horn {
        int32_t chip, minimum, placed;
    } horns[] = {{5, 5, 8}, {25, 5, 28}, {24, 5, 24}, {0, 5, 20}, {20, 5, 20}, {10, 25, 28}};
    for (const Horn& h : horns)
        EXPECT_EQ(CrapsBet::GetHornClickAmount(Money{h.chip, 0}, h.minimum), h.placed) << h.chip;
    Human(0, 1000);
    EXPECT_TRUE(Click(CRAPS_HORN, 5));
    EXPECT_EQ(On(CRAPS_HORN), 8);
    EXPECT_EQ(Bankroll(), 992);
    // A $20 lay on 4 costs $21 (5 % of the $10 it would win, rounded up); so does a $20 buy.
    EXPECT_TRUE(Click(CRAPS_LAY, 20));
    EXPECT_EQ(On(CRAPS_LAY), 20);
    EXPECT_EQ(Bankroll(), 971);
    state.point = 5;
    EXPECT_TRUE(Click(CRAPS_BUY, 20));
    EXPECT_EQ(Bankroll(), 950);
    // Taken down, the whole bet comes off with its commission.
    EXPECT_TRUE(state.GetBetOfType(CRAPS_LAY)->RemoveChip());
    EXPECT_EQ(On(CRAPS_LAY), 0);
    EXPECT_EQ(Bankroll(), 971);
    // Not enough for stake and commission: told, nothing taken.
    CasinoPlayer& poor = Human(1, 20);
    poor.SetName("Poor");
    EXPECT_TRUE(Click(CRAPS_BUY + 5, 20));
    EXPECT_EQ(On(CRAPS_BUY + 5, 1), 0);
    EXPECT_EQ(Bankroll(1), 20);
    EXPECT_EQ(table.told, (std::vector<int>{STR_NOT_ENOUGH_MONEY}));
    // A buy the casino refuses (the spot at the maximum) keeps its commission.
    table.maximum = 20;
    state.SetCurrentSeat(0, true);
    EXPECT_TRUE(Click(CRAPS_BUY, 20));
    EXPECT_EQ(On(CRAPS_BUY), 20);
    EXPECT_EQ(Bankroll(), 971);
}

// Walking away: what the seat could take down itself comes back (a lay's
// commission with it), whether it is the seat's turn or another's, and so do
// the chips no throw has reached; the bets in contract stay with the house.
TEST_F(CrapsStateTest, WhatLeavingGivesBackAndWhatItLoses) {
    state.point = 6;
    Human(3, 1000).SetName("Bo");
    Click(CRAPS_FIELD, 5);
    CasinoPlayer& p = Human(0, 1000);
    Click(CRAPS_PASS, 10);      // put on the point, it cannot come down again
    Click(CRAPS_PLACE + 3, 12); // place 8
    Click(CRAPS_LAY, 20);       // lay 4, $1 commission
    Click(CRAPS_HARD_4 + 2, 5); // hard 8
    Click(CRAPS_COME, 10);
    EXPECT_EQ(Bankroll(), 1000 - 10 - 12 - 21 - 5 - 10);
    EXPECT_EQ(state.GetSeatMoneyLostByLeaving(0), Money{});

    // A 5: the field loses, the come bet goes to the 5, the rest has no action.
    state.FixNextRoll(4, 1);
    state.RollDice();
    EXPECT_EQ(state.GetSeatMoneyLostByLeaving(0), (Money{10 + 10, 0}));
    game.SettleSeat(3);
    game.SettleSeat(0);
    EXPECT_EQ(state.GetSeatMoneyInPlay(0), (Money{10 + 12 + 20 + 5 + 10, 0}));
    EXPECT_EQ(state.GetSeatMoneyLostByLeaving(0), (Money{20, 0}));
    game.ClearTable();
    ASSERT_EQ(On(CRAPS_COME_NUMBER + 1), 10);
    EXPECT_EQ(state.GetSeatMoneyLostByLeaving(0), (Money{20, 0}));

    // The next turn: full odds on the line ($25) and on the come bet on 5 ($20).
    state.ResetRound();
    state.SetCurrentSeat(0, true);
    Click(CRAPS_PASS_ODDS, 1);
    Click(CRAPS_COME_ODDS + 1, 1);
    EXPECT_EQ(On(CRAPS_PASS_ODDS), 25);
    EXPECT_EQ(On(CRAPS_COME_ODDS + 1), 20);
    EXPECT_EQ(Bankroll(), 942 - 45);
    // Done, and another seat's turn: the seat's own rules still decide.
    p.inRound = 1;
    state.SetCurrentSeat(3, true);
    EXPECT_EQ(state.GetSeatMoneyLostByLeaving(0), (Money{20, 0}));
    EXPECT_EQ(state.LeaveSeat(0), (Money{20, 0}));
    EXPECT_EQ(Bankroll(), 897 + 12 + 21 + 5 + 25 + 20);
    EXPECT_FALSE(state.HasAnyBet(0));
    // The lay's commission came back with it.
    EXPECT_EQ(p.GetRoundResult(), Money{});
}

// At a roll's results the next turn's point decides: a come-out number puts
// the pass line in contract, a made point turns the place bets off.
TEST_F(CrapsStateTest, LeavingAtTheResultsGoesByThePointTheRollSets) {
    Human(0, 1000);
    Click(CRAPS_PASS, 10);
    Click(CRAPS_DONT_PASS, 10);
    Click(CRAPS_LAY, 20); // $1
    state.FixNextRoll(3, 3);
    state.RollDice();
    game.SettleSeat(0);
    // The point will be 6: the don't pass may come down, the pass line not.
    EXPECT_EQ(state.GetSeatMoneyLostByLeaving(0), (Money{10, 0}));
    game.ClearTable();
    game.EndRoll();
    ASSERT_EQ(state.point, 6);
    EXPECT_EQ(state.GetSeatMoneyLostByLeaving(0), (Money{10, 0}));

    // Place 6 for $12 wins 7:6 and stays up; with the point made it is off
    // for the come-out, and stuck there unless the option bets work.
    struct Case {
        bool working;
        int32_t lost, bankroll;
    } cases[] = {{false, 12, 1000 - 12 + 14}, {true, 0, 1000 + 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.working);
        state.SetBetsWorking(c.working);
        state.ClearSeatBets(0);
        state.point = 6;
        state.ResetRound();
        table.players[0].SetBankroll(Money{1000, 0});
        state.SetCurrentSeat(0, true);
        Click(CRAPS_PLACE + 2, 12);
        state.FixNextRoll(2, 4);
        state.RollDice();
        game.SettleSeat(0);
        EXPECT_EQ(state.GetSeatMoneyLostByLeaving(0), (Money{c.lost, 0}));
        game.ClearTable();
        game.EndRoll();
        ASSERT_EQ(state.point, 0);
        EXPECT_EQ(state.GetSeatMoneyLostByLeaving(0), (Money{c.lost, 0}));
        EXPECT_EQ(state.LeaveSeat(0), (Money{c.lost, 0}));
        EXPECT_EQ(Bankroll(), c.bankroll);
    }
}

// Leaving after the throw while another seat is settled: the dice have
// decided the seat's bets, so its wins are paid as its settlement would pay
// them, its losses are lost, and of what the roll leaves on the felt the
// player takes down what may come down; only the lost bets and those in
// contract count as lost.
TEST_F(CrapsStateTest, LeavingBeforeTheSeatIsSettledPaysWhatTheRollSettles) {
    struct Case {
        const char* name;
        int point, d1, d2;
        int32_t lost;     // what the leave question names
        int32_t contract; // what stays with the house after the settlement
        int32_t bankroll; // from 1000
        int32_t given;    // chips the case puts on the felt without the bankroll
    } cases[] = {
        // Pass $10, lay 4 $20 ($1): a come-out 7 pays the line $10 and the
        // lay $10 at 1 to 2.
        {"lay on a come-out seven", 0, 3, 4, 0, 0, 1000 - 10 - 21 + 20 + 30, 0},
        // Field, pass and don't pass $10: 12 pays the field 2 to 1, loses the
        // line, and bars the don't pass, which comes down.
        {"field on twelve", 0, 6, 6, 10, 0, 1000 - 30 + 30 + 10, 0},
        // On a point of 6, pass $10, place 6 $12, hard 8 $5: a hard 6 pays
        // the line $10 and the place bet $14; the place bet is off for the
        // come-out and stuck, the hard 8 comes down.
        {"place six that won", 6, 3, 3, 12, 12, 1000 - 27 + 20 + 14 + 5, 0},
        // A come bet on 5 $10 with $20 odds, lay 10 $20 ($1): a come-out 5
        // pays the come bet, returns its odds and leaves the lay, which comes
        // down with its commission.
        {"come bet on five", 0, 1, 4, 0, 0, 1000 - 21 + 20 + 20 + 20 + 1, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int seat : {0, 3})
            state.ClearSeatBets(seat);
        state.ResetRound();
        state.point = c.point;
        Human(3, 1000).SetName("Bo");
        Click(CRAPS_PASS, 5);
        Click(CRAPS_FIELD, 5);
        CasinoPlayer& p = Human(0, 1000);
        p.SetRoundResult(Money{});
        switch (c.d1 * 10 + c.d2) {
        case 34:
            Click(CRAPS_PASS, 10);
            Click(CRAPS_LAY, 20);
            break;
        case 66:
            Click(CRAPS_FIELD, 10);
            Click(CRAPS_PASS, 10);
            Click(CRAPS_DONT_PASS, 10);
            break;
        case 33:
            Click(CRAPS_PASS, 10);
            Click(CRAPS_PLACE + 2, 12);
            Click(CRAPS_HARD_4 + 2, 5);
            break;
        default:
            state.GetBetOfType(CRAPS_COME_NUMBER + 1)->SetAmount(Money{10, 0}, 0, 0);
            state.GetBetOfType(CRAPS_COME_ODDS + 1)->SetAmount(Money{20, 0}, 0, 0);
            Click(CRAPS_LAY + 5, 20);
            break;
        }
        p.inRound = 1;
        state.FixNextRoll(c.d1, c.d2);
        state.RollDice();
        game.SettleSeat(3);
        EXPECT_EQ(state.GetSeatMoneyLostByLeaving(0), (Money{c.lost, 0}));
        const Money contract = state.LeaveSeat(0);
        EXPECT_EQ(contract, (Money{c.contract, 0}));
        EXPECT_EQ(Bankroll(), c.bankroll);
        EXPECT_FALSE(state.HasAnyBet(0));
        // The settlement counted the roll; with what stayed in contract the
        // round result is the bankroll's change.
        EXPECT_EQ(p.GetRoundResult() - contract, (Money{c.bankroll - 1000 - c.given, 0}));
    }
}

TEST_F(CrapsStateTest, SettlingWinsLossesAndReturns) {
    CasinoPlayer& p = Human(0, 1000);
    Click(CRAPS_PASS, 10);
    Click(CRAPS_FIELD, 10);
    Click(CRAPS_HORN, 10);         // $12 at a $5 table
    Roll(5, 6);                    // a natural 11
    EXPECT_EQ(On(CRAPS_PASS), 20); // stake and win shown until the clean-up
    EXPECT_EQ(state.GetBetOfType(CRAPS_PASS)->lastOutcome, CRAPS_WIN);
    EXPECT_EQ(state.GetBetOfType(CRAPS_FIELD)->lastOutcome, CRAPS_WIN);
    // The horn on 11: 15 x $3 on a quarter of $12, plus the quarter.
    EXPECT_EQ(On(CRAPS_HORN), 48);
    EXPECT_EQ(Bankroll(), 968 + 20 + 20 + 48);
    EXPECT_EQ(p.GetRoundResult(), (Money{10 + 10 + 45 - 9, 0})); // the lost quarters count
    EXPECT_EQ(p.streak, 3);
    game.ClearTable();
    EXPECT_FALSE(state.HasAnyBet(0));

    // A won place bet pays its win and stays up.
    state.point = 8;
    state.ResetRound();
    state.SetCurrentSeat(0, true);
    p.SetRoundResult(Money{});
    Click(CRAPS_PLACE + 3, 12);
    Click(CRAPS_HORN, 10);
    const int32_t before = Bankroll();
    Roll(4, 4);
    EXPECT_EQ(On(CRAPS_PLACE + 3), 12);
    EXPECT_EQ(Bankroll(), before + 14);
    EXPECT_EQ(p.GetRoundResult(), (Money{14 - 12, 0}));
    EXPECT_EQ(p.streak, -1); // the horn lost last (spots settle from the last down)
    game.ClearTable();
    EXPECT_EQ(On(CRAPS_PLACE + 3), 12);
    EXPECT_EQ(On(CRAPS_HORN), 0);

    // A winning $10 horn on 2: 30 x $2, plus the $2.
    Money horn{10, 0};
    state.SetCurrentSeat(0, true);
    state.GetBetOfType(CRAPS_HORN)->PlaceChipWithoutClickRules(&horn, 0, true);
    p.SetRoundResult(Money{});
    const int32_t b2 = Bankroll();
    Roll(1, 1);
    EXPECT_EQ(Bankroll(), b2 + 62);
    EXPECT_EQ(p.GetRoundResult(), (Money{60 - 8, 0}));

    // Odds on a come bet go back on a come-out 7.
    state.point = 0;
    state.GetBetOfType(CRAPS_COME_ODDS)->SetAmount(Money{20, 0}, 0, 0);
    state.GetBetOfType(CRAPS_COME_NUMBER)->SetAmount(Money{10, 0}, 0, 0);
    const int32_t b3 = Bankroll();
    Roll(3, 4);
    EXPECT_EQ(state.GetBetOfType(CRAPS_COME_ODDS)->lastOutcome, CRAPS_RETURNED);
    EXPECT_EQ(state.GetBetOfType(CRAPS_COME_NUMBER)->lastOutcome, CRAPS_LOSE);
    EXPECT_EQ(state.GetBetOfType(CRAPS_PLACE + 3)->lastOutcome, -1); // off on the come-out
    EXPECT_EQ(Bankroll(), b3 + 20);
}

TEST_F(CrapsStateTest, ComeBetsMoveToTheirNumberWithAFreshOpeningAmount) {
    Human(0, 1000);
    state.point = 6;
    Click(CRAPS_COME, 10);
    state.GetBetOfType(CRAPS_COME_NUMBER + 3)->SetAmount(Money{10, 0}, 0, 0); // an older come bet on 8
    Roll(4, 4);
    game.ClearTable();
    // The old come bet on 8 was paid and cleared, then the box moved there.
    EXPECT_EQ(On(CRAPS_COME), 0);
    EXPECT_EQ(On(CRAPS_COME_NUMBER + 3), 10);
    EXPECT_EQ(state.GetBetOfType(CRAPS_COME_NUMBER + 3)->GetOpeningAmount(0).dollars, 10);
    state.ResetRound();
    state.SetCurrentSeat(0, true);
    Click(CRAPS_COME, 15);
    Roll(2, 3);
    game.ClearTable();
    EXPECT_EQ(On(CRAPS_COME_NUMBER + 1), 15);
    // The odds behind follow the moved amount: $15 on 5 at twice is $30.
    EXPECT_EQ(state.GetMaxOdds(0, state.GetSpotIndexOfType(CRAPS_COME_ODDS + 1)), 30);
    EXPECT_TRUE(Click(CRAPS_COME_ODDS + 1, 1));
    EXPECT_EQ(On(CRAPS_COME_ODDS + 1), 30);
    // A don't come bet in the box on 12 stays there.
    state.ResetRound();
    state.SetCurrentSeat(0, true);
    Click(CRAPS_DONT_COME, 10);
    Roll(6, 6);
    game.ClearTable();
    EXPECT_EQ(On(CRAPS_DONT_COME), 10);
    EXPECT_EQ(On(CRAPS_DONT_COME_NUMBER + 5), 0);
}

TEST_F(CrapsStateTest, TheShooterRotation) {
    Human(0).SetName("Ann");
    table.Seat(3, 14, 500); // a don't bettor: never shoots
    table.Seat(2, 13, 500);
    EXPECT_EQ(state.shooterChosen, 0);
    state.ChooseShooter(); // from seat 0
    EXPECT_EQ(table.asked, (std::vector<int>{0}));
    EXPECT_EQ(state.shooter, 2);
    EXPECT_EQ(state.lastShooter, 2);
    EXPECT_EQ(state.shooterChosen, 1);
    // A seven-out passes the dice on: after seat 2 come 1 (empty) and 0.
    state.point = 9;
    state.SetDice(3, 4);
    game.EndRoll();
    EXPECT_EQ(state.shooterChosen, 0);
    EXPECT_EQ(state.point, 0);
    table.answers[0] = true;
    state.ChooseShooter();
    EXPECT_EQ(state.shooter, 0);
    // Nobody willing: no shooter, and the dice are thrown for the table.
    table.answers[0] = false;
    table.players[2].InitSeat(2, KIND_EMPTY);
    state.ChooseShooter();
    EXPECT_EQ(state.shooter, -1);
    EXPECT_EQ(state.shooterChosen, 1);
    state.SetNoShooter(true);
    state.shooterChosen = 0;
    state.ChooseShooter();
    EXPECT_EQ(state.shooter, -1);
    EXPECT_EQ(state.shooterChosen, 1);
}

TEST_F(CrapsStateTest, OptionsFromTheLoggedInPlayersBlock) {
    struct Case {
        uint8_t index;
        bool tournament;
        int32_t multiple;
    } cases[] = {{0, false, 1}, {2, false, 3}, {3, false, 5}, {4, false, 10}, {9, false, 2}, {4, true, 2}};
    for (const Case& c : cases) {
        table.options[CRAPS_OPTION_ODDS_INDEX] = c.index;
        table.tournament = c.tournament;
        EXPECT_EQ(state.GetOddsMultiple(), c.multiple) << int(c.index);
    }
    table.options[CRAPS_OPTION_BETS_WORKING] = 1;
    EXPECT_FALSE(state.GetBetsWorking()); // never in a tournament
    table.tournament = false;
    EXPECT_TRUE(state.GetBetsWorking());
    Human();
    EXPECT_TRUE(Click(CRAPS_PLACE, 10)); // place bets on the come-out with the option on
}

TEST_F(CrapsStateTest, EachCharactersBets) {
    table.minimum = table.maximum = 20; // every stake $20
    struct Case {
        int character;
        std::set<int> always, maybe;
    } cases[] = {
        {13, {CRAPS_PASS, CRAPS_PASS_ODDS, CRAPS_COME, CRAPS_COME_NUMBER, CRAPS_COME_ODDS}, {}},
        {14,
         {CRAPS_DONT_PASS, CRAPS_DONT_PASS_ODDS, CRAPS_DONT_COME, CRAPS_DONT_COME_NUMBER,
          CRAPS_DONT_COME_ODDS},
         {}},
        {15, {CRAPS_PASS, CRAPS_PASS_ODDS, CRAPS_COME_NUMBER, CRAPS_COME_ODDS}, {CRAPS_COME, CRAPS_FIELD}},
        {16,
         {CRAPS_PASS, CRAPS_PASS_ODDS, CRAPS_COME_NUMBER, CRAPS_COME_ODDS, CRAPS_PLACE + 2, CRAPS_PLACE + 3},
         {CRAPS_COME}},
        {17,
         {CRAPS_PASS, CRAPS_PASS_ODDS, CRAPS_COME_NUMBER, CRAPS_COME_ODDS, CRAPS_BUY, CRAPS_BUY + 5},
         {CRAPS_COME}},
        {18,
         {CRAPS_PASS, CRAPS_PASS_ODDS, CRAPS_COME_NUMBER, CRAPS_COME_ODDS, CRAPS_HARD_4 + 3},
         {CRAPS_COME}},
        {19,
         {CRAPS_DONT_PASS, CRAPS_DONT_PASS_ODDS, CRAPS_DONT_COME_NUMBER, CRAPS_DONT_COME_ODDS},
         {CRAPS_DONT_COME}},
        {20, {CRAPS_PASS, CRAPS_PASS_ODDS, CRAPS_COME_NUMBER, CRAPS_COME_ODDS}, {CRAPS_COME}},
        {21, {CRAPS_PASS, CRAPS_COME_NUMBER, CRAPS_COME}, {}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int trial = 0; trial < 40; ++trial) {
            state.Init();
            for (CrapsBet* bet : state.bets)
                bet->ClearAll();
            CasinoPlayer& p = table.Seat(1, c.character, 5000);
            state.SetCurrentSeat(1, false);
            // The come-out: the line bet.
            ai.PlaceBets(1);
            const bool dont = c.character == 14 || c.character == 19;
            EXPECT_EQ(Held(1), (std::set<int>{dont ? CRAPS_DONT_PASS : CRAPS_PASS})) << c.character;
            // Point 10 with a come (or don't come) bet standing on 10.
            state.point = 10;
            state.GetBetOfType(dont ? CRAPS_DONT_COME_NUMBER : CRAPS_COME_NUMBER)
                ->SetAmount(Money{20, 0}, 1, 0);
            const int32_t before = p.GetBankrollDollars();
            ai.PlaceBets(1);
            std::set<int> held;
            for (int t : Held(1)) {
                // Per-number types by their first (number 4) member: the test stands 4, 6, 8, 10 apart.
                held.insert(t);
                seen.insert(t);
            }
            for (int t : c.always)
                EXPECT_TRUE(held.count(t)) << c.character << " lacks " << t;
            for (int t : held)
                EXPECT_TRUE(c.always.count(t) || c.maybe.count(t)) << c.character << " made " << t;
            if (c.character == 17) {
                // Two $20 buy bets at $1 commission each, odds and the rest at $20 or the full odds.
                int32_t staked = 0;
                for (int t : held)
                    if (t != CRAPS_PASS && t != CRAPS_COME_NUMBER) staked += On(t, 1);
                EXPECT_EQ(before - p.GetBankrollDollars(), staked + 2);
            }
        }
        for (int t : c.maybe)
            EXPECT_TRUE(seen.count(t)) << c.character << " never made " << t;
    }
}

TEST_F(CrapsStateTest, BetSizes) {
    CasinoPlayer& p = table.Seat(1, 13, 5000);
    state.SetCurrentSeat(1, false);
    table.minimum = 10;
    table.maximum = 2000;
    int32_t most = 0;
    for (int i = 0; i < 400; ++i) {
        const int32_t size = ai.GetBetSize(1);
        EXPECT_GE(size, 10);
        most = std::max(most, size);
    }
    // (10 + 10 x 0..2) x 10 / 1..5: at most 300 at a limited table, up to 2,400 at one without.
    EXPECT_EQ(most, 300);
    table.maximum = 1000000000;
    most = 0;
    for (int i = 0; i < 2000; ++i)
        most = std::max(most, ai.GetBetSize(1));
    EXPECT_GT(most, 300);
    EXPECT_LE(most, 2400);
    // A bankroll below the minimum bets nothing.
    p.SetBankroll(Money{9, 0});
    EXPECT_EQ(ai.GetBetSize(1), 0);
    // In the first round of a tournament nobody trails.
    table.tournament = true;
    table.tournamentRound = 1;
    EXPECT_FALSE(state.IsTrailingInTournament(1));
}

TEST_F(CrapsStateTest, ASevenOutClearsTheTableAndPassesTheDice) {
    CasinoPlayer& p = Human(0, 10000);
    Click(CRAPS_PASS, 10);
    state.point = 8;
    state.shooter = 0;
    state.shooterChosen = 1;
    for (int type : {int(CRAPS_PASS_ODDS), CRAPS_PLACE + 3, int(CRAPS_BUY), int(CRAPS_BIG_6),
                     CRAPS_HARD_4 + 2, CRAPS_LAY + 4})
        EXPECT_TRUE(Click(type, 10)) << type;
    state.GetBetOfType(CRAPS_COME_NUMBER + 2)->SetAmount(Money{10, 0}, 0, 0);
    state.GetBetOfType(CRAPS_DONT_COME_NUMBER + 1)->SetAmount(Money{10, 0}, 0, 0);
    EXPECT_TRUE(Click(CRAPS_COME_ODDS + 2, 1));
    EXPECT_TRUE(Click(CRAPS_DONT_COME_ODDS + 1, 1));
    const std::set<int> lose = {CRAPS_PASS,  CRAPS_PASS_ODDS,  CRAPS_PLACE + 3,       CRAPS_BUY,
                                CRAPS_BIG_6, CRAPS_HARD_4 + 2, CRAPS_COME_NUMBER + 2, CRAPS_COME_ODDS + 2};
    const std::set<int> win = {CRAPS_LAY + 4, CRAPS_DONT_COME_NUMBER + 1, CRAPS_DONT_COME_ODDS + 1};
    p.SetRoundResult(Money{});
    Roll(3, 4);
    for (int t : lose)
        EXPECT_EQ(state.GetBetOfType(t)->lastOutcome, CRAPS_LOSE) << t;
    for (int t : win)
        EXPECT_EQ(state.GetBetOfType(t)->lastOutcome, CRAPS_WIN) << t;
    // Full odds at twice: $25 behind the pass line on 8 and the come bet on 6,
    // $30 behind the don't come on 5. Won: lay 9 $6, the don't come $10, its
    // odds $20; lost: $10 each and the two $25 odds.
    EXPECT_EQ(On(CRAPS_DONT_COME_ODDS + 1), 30 + 20);
    EXPECT_EQ(p.GetRoundResult().dollars, 6 + 10 + 20 - (6 * 10 + 25 + 25));
    game.ClearTable();
    game.EndRoll();
    EXPECT_FALSE(state.HasAnyBet(0));
    EXPECT_EQ(state.point, 0);
    EXPECT_EQ(state.shooterChosen, 0);
    EXPECT_EQ(state.lastRollKind, 2);
}
