// The money on a bet spot and the one rule by which the chip in hand goes on
// or comes off it, on a table of the test's own (no shell, no screen); then
// the spots at the test table: their chip stacks and the tags that tell them.
#include "casino/CasinoBet.h"
#include "casino/CasinoPlayer.h"
#include "tests/casino/HighCardFixture.h"
#include "tests/support/TestSupport.h"
#include "zellib/zelActor.h"
#include "zellib/zelDialogBox.h"
#include "zellib/zelEvent.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Told {
    int32_t message, caption, minimum;
};

class FakeTable : public CasinoBetTable {
public:
    CasinoPlayer* GetCurrentPlayer() override { return player; }
    int32_t GetMinimumBet() override { return minimum; }
    int32_t GetMaximumBet() override { return maximum; }
    void OnBetPlaced() override { ++placed; }
    void TellPlayer(int32_t message, int32_t caption, int32_t min) override {
        told.push_back({message, caption, min});
    }
    void PlayChipSound() override { ++sounds; }

    CasinoPlayer* player = nullptr;
    int32_t minimum = 5, maximum = 100;
    int placed = 0, sounds = 0;
    std::vector<Told> told;
};

// Counts what the game would redraw.
class CountingBet : public CasinoBet {
public:
    bool CanAddChip() override { return open; }
    void OnAmountChanged(int seat, int part) override { changes.push_back(seat * 10 + part); }
    bool open = true;
    std::vector<int> changes;
};

class CasinoBetTest : public testing::Test {
protected:
    void SetUp() override {
        player.InitSeat(0, KIND_HUMAN_PORTRAIT);
        table.player = &player;
        bet.SetTable(&table);
    }
    void Set(int32_t bankroll, int32_t spot, int32_t inHand) {
        player.SetBankroll(Money{bankroll, 0});
        player.SetCurrentBet(Money{inHand, 0});
        bet.SetAmount(Money{spot, 0}, 0, 0);
        table.sounds = 0;
        bet.changes.clear();
    }

    CasinoPlayer player;
    FakeTable table;
    CountingBet bet;
};

TEST_F(CasinoBetTest, PlaceChipFollowsTheTableTheBankrollAndTheChipInHand) {
    // Minimum 5, maximum 100 unless a case says otherwise; amounts in whole dollars.
    struct Case {
        const char* what;
        int32_t minimum, maximum, bankroll, spot, inHand, amount; // amount 0: the chip in hand
        bool limits, human;
        int32_t spotAfter, bankrollAfter, inHandAfter, message;
        int placed;
    };
    const Case cases[] = {
        // $1 in hand starts an empty spot at the minimum, and the hand becomes $5.
        {"raised to the minimum", 5, 100, 50, 0, 1, 0, true, true, 5, 45, 5, 0, 1},
        // Only what is missing to the maximum goes on: 100 - 90.
        {"capped at the maximum", 5, 100, 50, 90, 25, 0, true, true, 100, 40, 25, 0, 1},
        {"spot at the maximum", 5, 100, 50, 100, 25, 0, true, true, 100, 50, 25, STR_AT_TABLE_MAXIMUM, 0},
        {"chip above the bankroll", 5, 100, 20, 0, 25, 0, true, true, 0, 20, 25, STR_NOT_ENOUGH_MONEY, 0},
        // The bankroll cannot pay the minimum, so the chip is not raised: below the minimum.
        {"below the minimum", 5, 100, 3, 0, 1, 0, true, true, 0, 3, 1, STR_BELOW_TABLE_MINIMUM, 0},
        // A spot with money takes a small chip as it is.
        {"no raise on a spot with money", 5, 100, 50, 10, 1, 0, true, true, 11, 49, 1, 0, 1},
        // Nothing in hand: the minimum goes in hand and on the spot.
        {"nothing in hand", 5, 100, 50, 0, 0, 0, true, true, 5, 45, 5, 0, 1},
        {"limits off", 5, 100, 50, 90, 25, 0, false, true, 115, 25, 25, 0, 1},
        // A game's own stake below the minimum goes down as it is on an empty spot.
        {"limits off, empty spot", 5, 100, 50, 0, 2, 0, false, true, 2, 48, 2, 0, 1},
        // Taking off: what would stay below the minimum comes back whole.
        {"remove the whole spot", 5, 100, 50, 7, 5, -5, true, true, 0, 57, 5, 0, 0},
        {"remove part of it", 5, 100, 50, 15, 5, -5, true, true, 10, 55, 5, 0, 0},
        {"remove from an empty spot", 5, 100, 50, 0, 5, -5, true, true, 0, 50, 5, 0, 0},
        // A computer player is told nothing.
        {"computer above its bankroll", 5, 100, 20, 0, 25, 0, true, false, 0, 20, 25, 0, 0},
        {"computer places", 10, 500, 1000, 0, 60, 0, true, false, 60, 940, 60, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player.InitSeat(0, c.human ? KIND_HUMAN_PORTRAIT : KIND_COMPUTER);
        table.minimum = c.minimum;
        table.maximum = c.maximum;
        table.placed = 0;
        table.told.clear();
        Set(c.bankroll, c.spot, c.inHand);
        const Money amount{c.amount, 0};
        bet.PlaceChip(&amount, 0, c.limits);
        EXPECT_EQ(bet.GetAmount(0, 0).dollars, c.spotAfter);
        EXPECT_EQ(player.GetBankrollDollars(), c.bankrollAfter);
        EXPECT_EQ(player.GetCurrentBetDollars(), c.inHandAfter);
        EXPECT_EQ(table.placed, c.placed);
        if (c.message == 0) {
            EXPECT_TRUE(table.told.empty());
        } else {
            ASSERT_EQ(table.told.size(), 1u);
            EXPECT_EQ(table.told[0].message, c.message);
            EXPECT_EQ(table.told[0].caption, c.message + 1);
            EXPECT_EQ(table.told[0].minimum, c.minimum);
        }
    }
}

TEST_F(CasinoBetTest, ClicksAddAndRemoveTheChipInHand) {
    Set(50, 0, 0);
    ASSERT_TRUE(bet.AddChip());
    EXPECT_EQ(bet.GetAmount(0, 0).dollars, 5);
    player.SetCurrentBet(Money{10, 0});
    ASSERT_TRUE(bet.AddChip());
    EXPECT_EQ(bet.GetAmount(0, 0).dollars, 15);
    EXPECT_EQ(player.GetBankrollDollars(), 35);
    // A right click with nothing in hand takes off the minimum: 15 - 5.
    player.SetCurrentBet(Money{});
    ASSERT_TRUE(bet.RemoveChip());
    EXPECT_EQ(bet.GetAmount(0, 0).dollars, 10);
    EXPECT_EQ(player.GetBankrollDollars(), 40);
    // Once in the round the room hears no more of the placed bets.
    player.inRound = 1;
    table.placed = 0;
    player.SetCurrentBet(Money{5, 0});
    bet.AddChip();
    EXPECT_EQ(table.placed, 0);
    bet.open = false;
    EXPECT_FALSE(bet.AddChip());
    EXPECT_FALSE(bet.RemoveChip());
    EXPECT_EQ(bet.GetAmount(0, 0).dollars, 15);
}

TEST_F(CasinoBetTest, APlayerOutsideTheFiveSeatsTouchesNothing) {
    Set(50, 0, 10);
    player.SetSeat(5);
    zeltest::LogCapture log;
    bet.AddChip();
    EXPECT_TRUE(log.Contains("Assert"));
    for (int seat = 0; seat < BET_SEATS; ++seat)
        EXPECT_FALSE(bet.HasBet(seat, 0));
    EXPECT_EQ(player.GetBankrollDollars(), 50);
    EXPECT_EQ(player.GetCurrentBetDollars(), 10);
    player.SetSeat(-1);
    bet.AddChip();
    EXPECT_EQ(player.GetBankrollDollars(), 50);
    // Amounts out of range are not there, and cannot be set.
    EXPECT_TRUE(bet.GetAmount(7, 0).IsZero());
    bet.SetAmount(Money{9, 0}, 0, 4);
    EXPECT_TRUE(bet.changes.empty());
}

TEST_F(CasinoBetTest, SetAmountSoundsOnlyForANewAmountWithDollars) {
    bet.SetAmount(Money{10, 0}, 1, 2);
    bet.SetAmount(Money{10, 0}, 1, 2); // the same again
    bet.SetAmount(Money{0, 50}, 1, 3); // cents only
    bet.ClearAmount(1, 2);
    EXPECT_EQ(table.sounds, 1);
    EXPECT_EQ(bet.changes, (std::vector<int>{12, 12, 13, 12}));
}

TEST_F(CasinoBetTest, TotalsAcrossPartsAndSeats) {
    bet.SetAmount(Money{10, 0}, 2, 0);
    bet.SetAmount(Money{5, 50}, 2, 3);
    EXPECT_EQ(bet.CountParts(2), 2);
    EXPECT_EQ(bet.GetSeatTotal(2), (Money{15, 50}));
    EXPECT_TRUE(bet.HasAnyBet());
    bet.ClearAll();
    EXPECT_FALSE(bet.HasAnyBet());
    EXPECT_EQ(bet.changes.size(), 2u + size_t(BET_SEATS * BET_PARTS));
    // Cents alone are a bet too.
    bet.SetAmount(Money{0, 25}, 4, 1);
    EXPECT_TRUE(bet.HasAnyBet());
}

} // namespace

// ---------------------------------------------------------------- the spots at a table

namespace tabletest {
namespace {

class BetAreaTest : public HighCardFixture {
protected:
    HighCardRoom* Open(int room) {
        MakeCasino(room);
        HighCardRoom* table = EnterTable();
        EXPECT_NE(table, nullptr);
        return table;
    }
    // The values (cel / 3: 0 for $1 up to 16 for $100,000,000) of a stack, bottom first.
    static std::vector<int> Values(BetAreaDisplay* area, int seat) {
        std::vector<int> v;
        for (int i = 0; i <= area->GetTopChipIndex(seat, 0); ++i)
            v.push_back(area->GetChip(seat, 0, i)->GetCel() / 3);
        return v;
    }
};

TEST_F(BetAreaTest, StacksBreakTheAmountIntoChipsLargestFirstUpToThirty) {
    HighCardRoom* room = Open(ROOM_LET_IT_RIDE);
    HighCardSpot* spot = room->GetSpot(0);
    HighCardBet* bet = room->GetBet(0);
    // $1,234: a $1,000, two $100, a $25, a $5 and four $1 chips.
    bet->SetAmount(Money{1234, 0}, 0, 0);
    EXPECT_EQ(Values(spot, 0), (std::vector<int>{7, 5, 5, 3, 1, 0, 0, 0, 0}));
    // Each chip four pixels above the one below, drawn over it.
    zelActor* bottom = spot->GetChip(0, 0, 0);
    zelActor* second = spot->GetChip(0, 0, 1);
    EXPECT_EQ(second->GetViewY(), bottom->GetViewY() - 4);
    EXPECT_EQ(second->GetPriority(), bottom->GetPriority() + 1);
    // $9,999,999 needs 35 chips; the first 30 end with the first $10 chip.
    bet->SetAmount(Money{9999999, 0}, 0, 0);
    EXPECT_EQ(Values(spot, 0), (std::vector<int>{14, 14, 14, 14, 14, 14, 14, 14, 14, 13, 12, 12, 12, 12, 11,
                                                 10, 9,  9,  7,  7,  7,  7,  6,  5,  5,  5,  5,  4,  3,  2}));
    EXPECT_EQ(bet->GetAmount(0, 0).dollars, 9999999);
    // Cents make no chips; nothing leaves nothing.
    bet->SetAmount(Money{0, 75}, 0, 0);
    EXPECT_EQ(spot->GetTopChipIndex(0, 0), -1);

    // The chip under the pointer is found by its solid pixels.
    bet->SetAmount(Money{25, 0}, 0, 0);
    zelEvent on;
    on.m_iX = kHighCardSpots[0].x;
    on.m_iY = kHighCardSpots[0].y + 2;
    on.m_pPlane = spot->GetPlane();
    int seat = -1, part = -1;
    EXPECT_TRUE(spot->FindChipAt(&on, &seat, &part));
    EXPECT_EQ(seat, 0);
    EXPECT_EQ(part, 0);
    zelEvent off = on;
    off.m_iX += 40;
    EXPECT_FALSE(spot->FindChipAt(&off, &seat, &part));
}

TEST_F(BetAreaTest, TheTagSaysWhatTheStackHoldsAsEachRoomWantsIt) {
    struct Case {
        int room;
        int32_t dollars, cents;
        const char* text;
        int32_t width; // 0: measured, not checked
    };
    const Case cases[] = {
        {ROOM_LET_IT_RIDE, 25, 0, "$25", 65},     {ROOM_LET_IT_RIDE, 1500000, 0, "$1,500,000", 85},
        {ROOM_BACCARAT, 12, 50, "$12.50", 65},    {ROOM_CRAPS, 10, 0, "Tess: $10", 0},
        {ROOM_ROULETTE, 10, 0, "Tess: $10\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        HighCardRoom* room = Open(c.room);
        HighCardSpot* spot = room->GetSpot(0);
        room->GetBet(0)->SetAmount(Money{c.dollars, c.cents}, 0, 0);
        spot->DescribeBet(0, 0);
        ASSERT_NE(spot->GetTag(), nullptr);
        EXPECT_FALSE(spot->GetTag()->IsHidden());
        EXPECT_STREQ(spot->GetTag()->GetText(), c.text);
        if (c.width) {
            EXPECT_EQ(spot->GetTag()->GetBoxWidth(), c.width);
        }
        EXPECT_EQ(spot->GetTag()->GetX(), kHighCardSpots[0].x - 32);
        // With the player's tags off, a look at the stack only hides the tag.
        GetPlayer(0)->SetShowBetTags(0);
        spot->DescribeBet(0, 0);
        EXPECT_TRUE(spot->GetTag()->IsHidden());
        TearDown();
        SetUp();
    }
}

// A box that opens over the stack under the pointer takes the pointer: the
// stack's tag must not stay up beside it. A modal box takes every move from
// the table; another one may let the moves through to the table beneath.
TEST_F(BetAreaTest, NoTagStaysUpUnderABoxThatOpensOverTheStack) {
    for (const bool modal : {true, false}) {
        SCOPED_TRACE(modal);
        HighCardRoom* room = Open(ROOM_LET_IT_RIDE);
        HighCardSpot* spot = room->GetSpot(0);
        room->GetBet(0)->SetAmount(Money{25, 0}, 0, 0);
        const int32_t x = kHighCardSpots[0].x, y = kHighCardSpots[0].y + 2;
        MoveTo(x, y);
        ASSERT_NE(spot->GetTag(), nullptr);
        ASSERT_FALSE(spot->GetTag()->IsHidden());
        zelDialogBox* box = new zelDialogBox(modal, nullptr);
        box->SetPicture(PIC_DIALOG_SETTINGS, 0);
        box->MoveTo(x - 40, y - 40);
        // The pointer stays where it was: the table hears no move.
        box->Open();
        Pass(2);
        EXPECT_TRUE(spot->GetTag()->IsHidden());
        MoveTo(x + 1, y);
        EXPECT_TRUE(spot->GetTag()->IsHidden());
        delete box;
        // Once the box has gone, the stack tells its amount again.
        MoveTo(x, y);
        EXPECT_FALSE(spot->GetTag()->IsHidden());
        TearDown();
        SetUp();
    }
}

TEST_F(BetAreaTest, RouletteTagsListEverySeatOnTheSpot) {
    HighCardRoom* room = Open(ROOM_ROULETTE);
    HighCardSpot* spot = room->GetSpot(0);
    // Seat 1's chips on seat 0's spot, as roulette puts every seat on one number.
    room->GetBet(0)->SetAmount(Money{10, 0}, 0, 0);
    room->GetBet(0)->SetAmount(Money{5, 0}, 1, 0);
    spot->ShowStack(1, 0);
    spot->DescribeBet(0, 0);
    const std::string expected = std::string("Tess: $10\n") + GetPlayer(1)->GetName() + ": $5\n";
    EXPECT_EQ(spot->GetTag()->GetText(), expected);
    EXPECT_EQ(spot->GetTag()->GetBoxHeight(), 36);
}

} // namespace
} // namespace tabletest
