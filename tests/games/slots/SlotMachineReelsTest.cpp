// What the stops pay: the matching kinds, the first record deciding, the lines
// each coin buys, shift symbols, the special pay, the progressive meters, and
// the outcome of machines that never re-draw.
#include "games/slots/SlotMachineReels.h"
#include "games/slots/SlotMachines.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Random.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A machine of the test's own: reels set by hand, a list of records, one line
// or three, progressive or not.
class TestUnit : public SlotMachineUnit {
public:
    int32_t GetCabinetPicture() override { return 0; }
    int32_t GetBackgroundPicture() override { return 0; }
    int32_t GetGlassPicture() override { return 0; }
    int32_t GetBlurPicture() override { return 0; }
    int32_t GetSymbolPicture() override { return 0; }
    int32_t GetReelY() override { return 0; }
    int32_t GetBlurY() override { return 0; }
    int32_t GetWinPicture() override { return 0; }
    int32_t GetStopSpacing() override { return 0; }
    int32_t GetPayRowMarkerPicture() override { return 0; }
    int32_t GetPayCellMarkerPicture() override { return 0; }
    int32_t GetDenominationPicture() override { return 0; }
    int32_t IsLargeFormat() override { return large; }
    bool IsProgressive() override { return progressive; }
    int32_t GetNumberOfPayLines() override { return lines; }
    int32_t GetNumberOfPayColumns() override { return 3; }
    int32_t GetPay(int row, int column) override {
        return row >= 1 ? (column == 0 ? 1000 * row : 10 * (3 - column) * row) : 0;
    }
    int32_t GetNumberOfCombinations() override { return int32_t(records.size()); }
    const CombinationRecord* GetCombination(int index) override { return &records[size_t(index)]; }

    int large = 0, lines = 1;
    bool progressive = false;
    std::vector<CombinationRecord> records;
};

CombinationRecord Rec(std::initializer_list<int> symbols, int kind, int column = 1, int multiplier = 1,
                      int row = 0) {
    CombinationRecord r{{100, 100, 100, 100, 100, 100}, kind, column, multiplier, row};
    int i = 0;
    for (int s : symbols)
        r.symbols[i++] = s;
    return r;
}

// Reels of the test unit: the centre line at stop 2 shows a, b, c; rows 1 and 3 show what is given.
void ShowLine(SlotMachineReels& reels, int a, int b, int c, int up = SLOT_BLANK, int down = SLOT_BLANK) {
    const int centre[3] = {a, b, c};
    for (int r = 0; r < SLOT_REELS; ++r) {
        for (int s = 0; s < SLOT_PHYSICAL_STOPS; ++s)
            reels.reels[r][s] = SLOT_BLANK;
        reels.reels[r][2] = int8_t(centre[r]);
        reels.reels[r][1] = int8_t(up);
        reels.reels[r][3] = int8_t(down);
    }
    reels.SetStops(2, 2, 2);
}

TEST(SlotMachineReelsTest, RowsWrapAroundTheReel) {
    TestUnit unit;
    FixedSlotMachineHost host(2, 1, 1);
    SlotMachineReels reels(&unit, &host);
    reels.SetStops(0, 21, 1);
    EXPECT_EQ(reels.GetStopAtRow(0, 1), 21);
    EXPECT_EQ(reels.GetStopAtRow(1, 3), 0);
    EXPECT_EQ(reels.GetStopAtRow(0, -2), 18);
    EXPECT_EQ(reels.GetStopAtRow(1, 6), 3);
    EXPECT_EQ(reels.GetStopAtRow(2, 2), 1);
    EXPECT_EQ(reels.GetStopAtRow(2, 0), 21);
}

TEST(SlotMachineReelsTest, EachKindOfMatch) {
    struct Case {
        CombinationRecord rec;
        int a, b, c;
        bool match;
    } cases[] = {
        {Rec({5}, 1), 5, 5, 5, true},
        {Rec({5}, 1), 5, 5, 4, false},
        {Rec({-1}, 1), -1, -1, -1, true},
        // Two symbols: 3 3 0 matches, so does 3 3 3.
        {Rec({0, 3}, 2), 3, 3, 0, true},
        {Rec({0, 3}, 2), 3, 3, 3, true},
        {Rec({0, 3}, 2), 3, 1, 0, false},
        {Rec({4, 3, 2}, 2), 2, 4, 3, true},
        {Rec({4, 3, 2}, 2), 2, 2, 5, false},
        {Rec({4}, 2), 4, 4, 4, false},
        {Rec({5}, 3), 5, 1, 5, true},
        {Rec({5}, 3), 5, 1, 2, false},
        {Rec({5}, 4), 1, 2, 5, true},
        {Rec({5}, 4), 1, 2, 3, false},
        {Rec({0, 1, 2}, 5), 0, 1, 2, true},
        {Rec({0, 1, 2}, 5), 2, 1, 0, false},
        // In any order, the repeated symbol too.
        {Rec({0, 1, 1}, 6), 1, 0, 1, true},
        {Rec({0, 1, 1}, 6), 1, 1, 0, true},
        {Rec({0, 1, 1}, 6), 0, 1, 1, true},
        {Rec({0, 1, 1}, 6), 1, 1, 1, false},
        {Rec({0, 1, 1}, 6), 0, 0, 1, false},
        {Rec({0, 5}, 7), 0, 3, 5, true},
        {Rec({0, 5}, 7), 5, 0, 3, true},
        {Rec({0, 5}, 7), 0, 0, 3, false},
        {Rec({5, 5}, 7), 2, 5, 3, true},
        {Rec({3, 1, 2, 4}, 8), 1, 3, 2, true},
        {Rec({3, 1, 2, 4}, 8), 1, 3, 5, false},
        {Rec({3, 1, 2, 4}, 8), 1, 1, 2, false},
        {Rec({0, 3, 1, 4, 2, 5}, 9), 3, 1, 5, true},
        {Rec({0, 3, 1, 4, 2, 5}, 9), 0, 4, 2, true},
        {Rec({0, 3, 1, 4, 2, 5}, 9), 1, 4, 2, false},
        {Rec({5}, 10), 5, 1, 2, true},
        {Rec({5}, 10), 1, 5, 5, false},
        {Rec({5}, 11), 5, 5, 1, true},
        {Rec({5}, 11), 5, 1, 5, false},
        {Rec({5}, 12), 5, 5, 5, false},
    };
    TestUnit unit;
    FixedSlotMachineHost host(2, 1, 1);
    SlotMachineReels reels(&unit, &host);
    for (const Case& c : cases) {
        ShowLine(reels, c.a, c.b, c.c);
        EXPECT_EQ(reels.MatchCombination(c.rec, 1), c.match ? 1 : -1)
            << "kind " << c.rec.kind << ": " << c.a << " " << c.b << " " << c.c;
    }
    // Kind 8 looks at the centre line whatever line is tested: a 3 in the upper
    // row of reel 0 with 1 and 2 on the centre of the others.
    ShowLine(reels, 6, 1, 2, 3, SLOT_BLANK);
    reels.reels[1][1] = 7, reels.reels[2][1] = 7;
    EXPECT_EQ(reels.MatchCombination(Rec({3, 1, 2, 4}, 8), 0), 1);
    // A kind-6 record must name three symbols.
    ShowLine(reels, 1, 2, 2);
    EXPECT_EQ(reels.MatchCombination(Rec({1, 2}, 6), 1), -1);
}

TEST(SlotMachineReelsTest, TheFirstRecordThatMatchesDecides) {
    TestUnit unit;
    unit.records = {Rec({4}, 1, 0), Rec({1}, 11, 1), Rec({1}, 1, 2)};
    FixedSlotMachineHost host(2, 2, 1);
    SlotMachineReels reels(&unit, &host);
    ShowLine(reels, 1, 1, 1);
    // Record 1 (the first two reels) comes before the three of a kind: column 1
    // at two coins is 10 x (3 - 1) x 2 = 40, and the row marked is 3 - 1 - 1.
    EXPECT_EQ(reels.ScoreStops(), 40);
    EXPECT_EQ(reels.lineRow[0], 1);
    EXPECT_EQ(reels.jackpot, 0);
    ShowLine(reels, 4, 4, 4);
    EXPECT_EQ(reels.ScoreStops(), 1000 * 2);
    EXPECT_EQ(reels.jackpot, 1);
    ShowLine(reels, 2, 3, 4);
    EXPECT_EQ(reels.ScoreStops(), 0);
    EXPECT_FALSE(reels.AnyLineWon());
    EXPECT_EQ(reels.GetWinBellCount(), -1);

    // The bug machine: three symbol-1 pay column 5, as two do.
    std::unique_ptr<SlotMachineUnit> bug(CreateSlotMachineUnit(1));
    FixedSlotMachineHost bugHost(1, 3, 1);
    SlotMachineReels bugReels(bug.get(), &bugHost);
    bugReels.LoadReels();
    bugReels.SetStops(6, 6, 10);
    ASSERT_EQ(bugReels.GetPayLineSymbol(0, 1), 1);
    ASSERT_EQ(bugReels.GetPayLineSymbol(1, 1), 1);
    ASSERT_EQ(bugReels.GetPayLineSymbol(2, 1), 1);
    EXPECT_EQ(bugReels.ScoreStops(), 15);
}

// The first stop of the reel that holds the symbol.
int StopOf(SlotMachineReels& reels, int reel, int symbol) {
    for (int s = 0; s < SLOT_PHYSICAL_STOPS; ++s)
        if (reels.reels[reel][s] == symbol) return s;
    ADD_FAILURE() << "no " << symbol << " on reel " << reel;
    return 0;
}

TEST(SlotMachineReelsTest, TheSheriffsStarsSpecialPay) {
    std::unique_ptr<SlotMachineUnit> unit(CreateSlotMachineUnit(12));
    FixedSlotMachineHost host(12, 3, 1);
    SlotMachineReels reels(unit.get(), &host);
    reels.LoadReels();
    auto show = [&](int a, int b, int c) {
        reels.SetStops(StopOf(reels, 0, a), StopOf(reels, 1, b), StopOf(reels, 2, c));
        return reels.ScoreStops();
    };
    // Three bullets, and two bullets with no badge: 6 a coin, not column 8's 2.
    EXPECT_EQ(show(1, 1, 1), 18);
    EXPECT_EQ(reels.specialPay, 1);
    EXPECT_EQ(show(1, 1, 5), 18);
    EXPECT_EQ(reels.specialPay, 1);
    // With a badge beside two bullets record 27 decides first: column 7 (12 at
    // three coins) times its multiplier 3.
    EXPECT_EQ(show(0, 1, 1), 36);
    EXPECT_EQ(reels.specialPay, 0);
    // The special pay is the sheriff's star's alone: the same stops on id 2's rules pay column 8.
    FixedSlotMachineHost other(2, 3, 1);
    SlotMachineReels plain(unit.get(), &other);
    plain.LoadReels();
    plain.SetStops(StopOf(plain, 0, 1), StopOf(plain, 1, 1), StopOf(plain, 2, 1));
    EXPECT_EQ(plain.ScoreStops(), 6);
}

TEST(SlotMachineReelsTest, ShiftSymbolsCountOnTheCentreLine) {
    std::unique_ptr<SlotMachineUnit> unit(CreateSlotMachineUnit(11));
    FixedSlotMachineHost host(11, 1, 1);
    SlotMachineReels reels(unit.get(), &host);
    reels.LoadReels();
    // Reel 0 rests one stop below a 6 (so the 6 is in the upper row), the others on 2.
    int six = StopOf(reels, 0, 6);
    reels.SetStops((six + 1) % SLOT_PHYSICAL_STOPS, StopOf(reels, 1, 2), StopOf(reels, 2, 2));
    unit->ClearShifts();
    reels.ApplyShifts();
    EXPECT_EQ(unit->shift[0], 1);
    EXPECT_EQ(unit->shift[1], 0);
    EXPECT_TRUE(reels.IsSymbolOnLine(2, 0, 1));
    // Three seahorses pay column 2: 40 at one coin.
    unit->coinsBet = 1;
    EXPECT_EQ(reels.ComputeSingleLinePayout(), 40);

    // Direction -1 in the upper row, or 1 in the lower, sets nothing; with both
    // rows holding their own direction the upper row wins.
    FixedSlotMachineHost testHost(2, 1, 1);
    SlotMachineReels testReels(unit.get(), &testHost);
    for (int r = 0; r < SLOT_REELS; ++r)
        for (int s = 0; s < SLOT_PHYSICAL_STOPS; ++s)
            testReels.reels[r][s] = SLOT_BLANK;
    testReels.SetStops(2, 2, 2);
    testReels.reels[0][1] = 9, testReels.reels[0][3] = 6;  // wrong directions
    testReels.reels[1][1] = 7, testReels.reels[1][3] = 10; // both: the upper wins
    testReels.reels[2][3] = 11;                            // up from below
    unit->ClearShifts();
    testReels.ApplyShifts();
    EXPECT_EQ(unit->shift[0], 0);
    EXPECT_EQ(unit->shift[1], 1);
    EXPECT_EQ(unit->shift[2], -1);
}

// A line's pay on the multi-line machines, one ordinal at a time: the pay of
// ordinal k is what the bet of k + 1 coins adds to the bet of k coins.
int PayOfOrdinal(SlotMachineReels& reels, FixedSlotMachineHost& host, int k) {
    host.SetCreditsBet(k + 1);
    reels.ResetResults();
    int with = reels.ComputePayout(false);
    host.SetCreditsBet(k);
    reels.ResetResults();
    int without = reels.ComputePayout(false);
    return with - without;
}

TEST(SlotMachineReelsTest, TheTopOfEachLineAndTheProgressiveMeter) {
    for (int id : {27, 29}) {
        std::unique_ptr<SlotMachineUnit> unit(CreateSlotMachineUnit(id));
        FixedSlotMachineHost host(id, 3, 1);
        host.SetJackpotMeter(0, 3000);
        SlotMachineReels reels(unit.get(), &host);
        reels.LoadReels();
        // The top combination (0, 1, 2 in order) on the centre, the upper and the lower row.
        int s0 = StopOf(reels, 0, 0), s1 = StopOf(reels, 1, 1), s2 = StopOf(reels, 2, 2);
        reels.SetStops(s0, s1, s2);
        EXPECT_EQ(PayOfOrdinal(reels, host, 0), 2400) << id;
        reels.SetStops(s0 + 1, s1 + 1, s2 + 1);
        EXPECT_EQ(PayOfOrdinal(reels, host, 1), 4800) << id;
        reels.SetStops(s0 - 1 + (s0 == 0) * 22, s1 - 1 + (s1 == 0) * 22, s2 - 1 + (s2 == 0) * 22);
        // The third line pays row 3 on machine 27 and the meter (3000 dollars at 10 cents) on 29.
        EXPECT_EQ(PayOfOrdinal(reels, host, 2), id == 27 ? 10000 : 30000) << id;
        // Scoring a candidate reads the meter without resetting it; the spin's own evaluation resets it.
        host.SetCreditsBet(3);
        int scored = reels.ScoreStops();
        EXPECT_EQ(host.GetResetCount(), 0);
        EXPECT_EQ(host.GetJackpotMeter(0), 3000);
        reels.ResetResults();
        EXPECT_EQ(reels.ComputePayout(true), scored);
        EXPECT_EQ(host.GetResetCount(), id == 29 ? 1 : 0);
        EXPECT_EQ(host.GetJackpotMeter(0), id == 29 ? 2500 : 3000);
        EXPECT_EQ(reels.lineRow[2], SLOT_TOP_ROW);
        EXPECT_EQ(reels.jackpot, 1);
        // No coin, no line.
        host.SetCreditsBet(0);
        EXPECT_EQ(reels.ScoreStops(), 0);
        EXPECT_FALSE(reels.AnyLineWon());
    }
}

TEST(SlotMachineReelsTest, TheClassicProgressivePaysTheMeterOnlyToTopLines) {
    TestUnit unit;
    unit.lines = 3;
    unit.progressive = true;
    unit.records = {Rec({0}, 1, 0), Rec({1}, 3, 2)};
    FixedSlotMachineHost host(9, 3, 2);
    host.SetJackpotMeter(0, 3000);
    SlotMachineReels reels(&unit, &host);
    // The centre shows the top; the diagonal from the lower left shows two 1s.
    ShowLine(reels, 0, 0, 0);
    reels.reels[0][3] = 1, reels.reels[2][1] = 1;
    reels.ResetResults();
    // The meter of key 0 at 25 cents: 3000 x 4 less 100; the diagonal its table
    // pay, column 2 at three coins: 10 x (3 - 2) x 3.
    EXPECT_EQ(reels.ComputePayout(1, 3, 4, true), 3000 * 4 - 100 + 30);
    EXPECT_EQ(host.GetJackpotMeter(0), 2500);
    // Both diagonals through the top too: each top line wins the meter, the later ones its reset value.
    reels.reels[0][1] = 0, reels.reels[2][3] = 0, reels.reels[0][3] = 0, reels.reels[2][1] = 0;
    host.SetJackpotMeter(0, 3000);
    reels.ResetResults();
    EXPECT_EQ(reels.ComputePayout(1, 3, 4, true), (3000 * 4 - 100) + 2 * (2500 * 4 - 100));
    EXPECT_EQ(host.GetResetCount(), 4);
}

TEST(SlotMachineReelsTest, CoinsBuyLinesInTheirOrder) {
    TestUnit unit;
    unit.large = 1;
    unit.lines = 5;
    unit.records = {Rec({3}, 1, 1, 1, 4)};
    FixedSlotMachineHost host(20, 2, 1);
    SlotMachineReels reels(&unit, &host);
    ShowLine(reels, 3, 3, 3, 3, 3);
    // Two coins: the centre and the upper line only.
    reels.ResetResults();
    EXPECT_EQ(reels.ComputeFiveLinePayout(), 2 * 10 * 2 * 2);
    EXPECT_EQ(reels.lineRow[0], 4);
    EXPECT_EQ(reels.lineRow[1], 4);
    EXPECT_EQ(reels.lineRow[2], -1);
    EXPECT_EQ(reels.CountLinesWon(), 2);
    // The bell of a multi-line win is the columns less its display row, at least 0.
    EXPECT_EQ(reels.GetWinBellCount(), 0);
    unit.records[0].displayRow = 0;
    reels.ResetResults();
    reels.ComputeFiveLinePayout();
    EXPECT_EQ(reels.GetWinBellCount(), 3);
    unit.records[0].payColumn = 0;
    unit.records[0].displayRow = SLOT_TOP_ROW;
    reels.ResetResults();
    EXPECT_EQ(reels.ComputeFiveLinePayout(), 1000 * 1 + 1000 * 2);
    EXPECT_EQ(reels.GetWinBellCount(), 2);
}

TEST(SlotMachineReelsTest, OneLineMachinesShowTheirFirstDraw) {
    for (int id : {1, 9, 13}) {
        std::unique_ptr<SlotMachineUnit> unit(CreateSlotMachineUnit(id));
        FixedSlotMachineHost host(id, unit->GetMaxCoins(), 1);
        SlotMachineReels reels(unit.get(), &host);
        reels.LoadReels();
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            int expected[3];
            {
                Random r(seed);
                ScopedRandomSource source(&r);
                for (int reel = 0; reel < SLOT_REELS; ++reel)
                    expected[reel] = unit->GetVirtualStop(reel, RandomNumber(2147483647) % 64);
            }
            Random r(seed);
            ScopedRandomSource source(&r);
            reels.EvaluateSpin();
            for (int reel = 0; reel < SLOT_REELS; ++reel)
                EXPECT_EQ(reels.GetStop(reel), expected[reel]) << id << " seed " << seed;
        }
    }
}

TEST(SlotMachineReelsTest, RedrawRulesByMachine) {
    struct Row {
        int id, lines;
        SlotRedrawRules r;
    } rows[] = {
        {19, 3, {75, {20, 10, 3, 1, 1}, 60, 10, 0}}, {20, 5, {60, {60, 1, 1, 1, 1}, 80, 20, 0}},
        {21, 3, {75, {20, 10, 3, 1, 1}, 60, 10, 0}}, {23, 3, {95, {50, 10, 3, 1, 1}, 60, 20, 5}},
        {24, 5, {30, {40, 1, 1, 1, 1}, 80, 20, 0}},  {25, 3, {95, {50, 10, 3, 1, 1}, 60, 20, 5}},
        {27, 3, {30, {30, 30, 3, 1, 1}, 60, 20, 0}}, {28, 5, {20, {60, 1, 1, 1, 1}, 80, 20, 0}},
        {29, 3, {30, {30, 30, 3, 1, 1}, 60, 20, 0}}, {2, 3, {95, {50, 10, 3, 1, 1}, 60, 20, 0}},
        {2, 5, {95, {60, 1, 1, 1, 1}, 80, 20, 0}},
    };
    for (const Row& row : rows) {
        SlotRedrawRules r = SlotMachineReels::GetRedrawRules(row.id, row.lines);
        EXPECT_EQ(r.keepLoss, row.r.keepLoss) << row.id;
        for (int n = 0; n < row.lines; ++n)
            EXPECT_EQ(r.keep[n], row.r.keep[n]) << row.id << " keep-" << n + 1;
        EXPECT_EQ(r.bigWin, row.r.bigWin) << row.id;
        EXPECT_EQ(r.bigWinRedraw, row.r.bigWinRedraw) << row.id;
        EXPECT_EQ(r.loseChance, row.r.loseChance) << row.id;
    }
    SlotNearMissRules a = SlotMachineReels::GetNearMissRules(21), b = SlotMachineReels::GetNearMissRules(29),
                      c = SlotMachineReels::GetNearMissRules(24);
    EXPECT_EQ(a.x + a.y + a.z + a.w, 22 + 22 + 100);
    EXPECT_EQ(b.x * 1000000 + b.y * 10000 + b.z * 100 + b.w, 60402080);
    EXPECT_EQ(c.x + c.y + c.z + c.w, 200);

    // A forced loss never pays.
    std::unique_ptr<SlotMachineUnit> unit(CreateSlotMachineUnit(23));
    FixedSlotMachineHost host(23, 3, 1);
    SlotMachineReels reels(unit.get(), &host);
    reels.LoadReels();
    Random random(7);
    ScopedRandomSource source(&random);
    for (int i = 0; i < 200; ++i) {
        reels.SpinToLose();
        EXPECT_EQ(reels.ScoreStops(), 0);
    }
}

} // namespace
