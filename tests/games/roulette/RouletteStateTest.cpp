// The roulette table's round: settlement with cents, the history of numbers,
// repeating the last bets, the seats' turns and the wheel's draw.
#include "games/roulette/RouletteState.h"

#include "casino/CasinoPlayer.h"
#include "data/DataIds.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Random.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the casino around the table: it owns the seats' players, fixes the bet limits at 5
// and 1000, and collects message ids in order so that a test can check what was said, or that
// nothing was.
struct Table : RouletteTableHost {
    CasinoPlayer players[ROULETTE_SEATS];
    uint8_t settings[ROULETTE_SETTINGS_SIZE] = {1, 1};
    int32_t minimum = 5, maximum = 1000;
    std::vector<int32_t> messages;
    Table() {
        for (int seat = 0; seat < ROULETTE_SEATS; ++seat)
            players[seat].InitSeat(seat, KIND_EMPTY);
    }
    // Turns an empty seat into a named player with whole dollars; the reference points into the
    // table's own array, so changes made through it are what the state sees.
    CasinoPlayer& Human(int seat, int32_t bankroll) {
        players[seat].InitSeat(seat, KIND_HUMAN_PORTRAIT);
        players[seat].SetName("Ann");
        players[seat].SetBankroll(Money{bankroll, 0});
        return players[seat];
    }
    CasinoPlayer* GetSeatPlayer(int seat) override { return &players[seat]; }
    int32_t GetMinimumBet() override { return minimum; }
    int32_t GetMaximumBet() override { return maximum; }
    // The seat is ignored: all seats share one settings block.
    uint8_t* GetGameBlock(int) override { return settings; }
    void ShowMessage(int32_t text, int32_t) override { messages.push_back(text); }
};

struct RouletteStateTest : ::testing::Test {
    Table table;
    // Declared after the table because it is built from the table's address.
    RouletteState state{&table};
    void SetUp() override { state.InitializeBets(); }
    Money On(int spot, int seat = 0) { return state.GetBet(spot)->GetAmount(seat, 0); }
};

} // namespace

TEST_F(RouletteStateTest, NoSpotWinsBeforeANumberIsDrawn) {
    EXPECT_TRUE(state.IsSpinPending());
    for (int spot = 0; spot < ROULETTE_SPOTS; ++spot)
        ASSERT_FALSE(state.IsWinningSpot(spot)) << spot;
    state.SetWinningNumber(2);
    int wins = 0;
    // Each true adds one, so the sum is the length of number 2's row of winning spots.
    for (int spot = 0; spot < ROULETTE_SPOTS; ++spot)
        wins += state.IsWinningSpot(spot);
    EXPECT_EQ(wins, 19);
}

TEST_F(RouletteStateTest, AStakeWithCentsWinsOnItsDollars) {
    CasinoPlayer& p = table.Human(0, 100);
    // $10.50 straight up on 17, as the framework moves it from the bankroll.
    state.GetBet(17)->SetAmount(Money{10, 50}, 0, 0);
    p.AddToBankroll(Money{-10, -50});
    // SetAmount only writes the stake, so the test takes the money itself: 100 - 10.50 - 5 leaves
    // 84.50.
    state.GetBet(18)->SetAmount(Money{5, 0}, 0, 0);
    p.AddToBankroll(Money{-5, 0});
    state.SetWinningNumber(17);
    state.SettleSpot(0, 17, state.IsWinningSpot(17));
    state.SettleSpot(0, 18, state.IsWinningSpot(18));
    EXPECT_EQ(p.GetBankroll(), (Money{445, 0})); // 84.50 left, 360.50 back
    // Settling leaves the whole payback on the winning spot: 10 x 35 = 350 plus the 10.50 stake.
    EXPECT_EQ(On(17), (Money{360, 50}));
    EXPECT_EQ(p.GetRoundResult(), (Money{345, 0})); // +350 on 17, -5 on 18
    EXPECT_EQ(state.GetBet(17)->result, ROULETTE_WON);
    EXPECT_TRUE(state.IsLostSpot(18));
    state.ResetRound();
    EXPECT_EQ(On(17), Money{});
    EXPECT_EQ(state.GetBet(17)->result, ROULETTE_UNSETTLED);
    EXPECT_EQ(state.winningNumber, -1);
}

TEST_F(RouletteStateTest, TheHistoryKeepsTwentySixNumbers) {
    // One number more than the history holds, so the first one recorded must fall off the end.
    for (int i = 0; i < 27; ++i) {
        state.SetWinningNumber(i % 38);
        state.RecordWinningNumber(true);
    }
    EXPECT_EQ(state.history[0], 26);
    EXPECT_EQ(state.history[25], 1); // 0, the oldest, dropped out
    state.SetWinningNumber(37);
    state.RecordWinningNumber(false);
    EXPECT_EQ(state.history[0], 26);
}

TEST_F(RouletteStateTest, RepeatingTheLastBets) {
    CasinoPlayer& p = table.Human(1, 1000);
    // PlaceChip is given no seat: the chip goes to the current one, and its bankroll pays.
    state.SetCurrentSeat(1, true);
    EXPECT_FALSE(state.CanRepeatLastBets(-1));
    for (int spot : {3, 100, 152}) {
        const Money chip{spot == 100 ? 40 : 10, 0};
        state.GetBet(spot)->PlaceChip(&chip, 0, true);
    }
    EXPECT_EQ(p.GetBankrollDollars(), 940);
    // Saved before the reset, which clears the stakes from the layout.
    state.SaveLastBets(1);
    EXPECT_EQ(state.lastBets[1][100], 40);
    state.ResetRound();
    state.SetCurrentSeat(1, true);
    EXPECT_TRUE(state.CanRepeatLastBets(1));
    state.RepeatLastBets(1);
    EXPECT_EQ(On(100, 1), (Money{40, 0}));
    EXPECT_EQ(p.GetBankrollDollars(), 880);
    EXPECT_TRUE(table.messages.empty());
    // Short of money: the spots it reached stay, then the refusal.
    state.ResetRound();
    state.SetCurrentSeat(1, true);
    p.SetBankroll(Money{30, 0});
    // Here -1 means the current seat. The 30 dollars cover the 10 on spot 3, and the 20 left
    // cannot cover the 40 on spot 100.
    state.RepeatLastBets(-1);
    EXPECT_EQ(On(3, 1), (Money{10, 0}));
    EXPECT_EQ(On(100, 1), Money{});
    EXPECT_EQ(table.messages, (std::vector<int32_t>{STR_ROULETTE_REPEAT_SHORT}));
    // Below the table minimum: nothing, and nothing said.
    state.ResetRound();
    state.SetCurrentSeat(1, true);
    p.SetBankroll(Money{4, 0});
    state.RepeatLastBets(1);
    EXPECT_FALSE(state.HasBetsOnTable(1));
    // Still the one message from the case before.
    EXPECT_EQ(table.messages.size(), 1u);
    // Finished betting: no repeat.
    p.SetBankroll(Money{500, 0});
    p.inRound = 1;
    EXPECT_FALSE(state.CanRepeatLastBets(1));
}

TEST_F(RouletteStateTest, TurnsFromSeatThreeDown) {
    for (int seat = 0; seat < ROULETTE_SEATS; ++seat)
        table.Human(seat, 100);
    std::vector<int> order;
    for (int seat = state.GetNextSeatToBet(); seat >= 0; seat = state.GetNextSeatToBet()) {
        order.push_back(seat);
        // Marking the seat as in the round moves the search on; without it the loop would get the
        // same seat forever.
        table.players[seat].inRound = 1;
    }
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1, 0}));
    // A seat sitting out is skipped, so after seat 3 is settled the next is 1, not 2.
    table.players[2].sitsOut = 1;
    EXPECT_EQ(state.GetNextSeatToSettle(), 3);
    table.players[3].settled = 1;
    EXPECT_EQ(state.GetNextSeatToSettle(), 1);
}

TEST_F(RouletteStateTest, TheWheelDrawsFromTheRunningGenerator) {
    // Equal seeds give equal sequences, so the second generator predicts what the wheel draws from
    // the first.
    Random a(5), b(5);
    ScopedRandomSource source(&a);
    for (int spin = 0; spin < 30; ++spin) {
        state.ResetRound();
        const int number = state.SpinWheel();
        int frame;
        do {
            // Lives for one draw only, so that the next SpinWheel uses the first generator again.
            // Frames whose remainder by 3 is not 2 are drawn again: 43 is rejected, 44 is kept.
            ScopedRandomSource other(&b);
            frame = RandomNumber(ROULETTE_WHEEL_FRAMES);
        } while (frame % 3 != 2);
        ASSERT_EQ(number, GetRoulettePocket(frame)) << spin;
        EXPECT_EQ(state.history[0], number);
    }
}
