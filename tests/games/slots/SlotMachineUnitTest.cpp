// The machines' units: the hall's table of machines, the pay tables as posted,
// the given tables, and the rules every table must keep.
#include "games/slots/SlotMachineOdds.h"
#include "games/slots/SlotMachines.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>

namespace {

// CreateSlotMachineUnit hands over a raw pointer that the caller owns. Wrapping it here frees the
// unit when it leaves scope, and since each call gives a separate unit, a coinsBet set in one pass
// never carries into the next.
std::unique_ptr<SlotMachineUnit> Make(int id) {
    return std::unique_ptr<SlotMachineUnit>(CreateSlotMachineUnit(id));
}

// Id 10 is left out because it is no machine of its own: it falls back to machine 8. Id 13 is in,
// though the hall list below omits it, because its column and combination counts change with the
// coins bet and fit no single row.
const int kIds[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 14, 15,
                    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};

TEST(SlotMachineUnitTest, EachMachineAsTheHallListsIt) {
    // One machine's fixed traits. format is 0 or 1 and does double duty: it is compared with
    // IsLargeFormat and also selects the cabinet picture and blur expected further down.
    struct Row {
        int id, format, lines, columns, coins;
        bool progressive, shifts;
        int combinations;
        int32_t glass;
    } rows[] = {
        {1, 0, 1, 7, 3, false, false, 7, 90015},      {2, 0, 1, 7, 3, false, false, 7, 90046},
        {3, 0, 1, 7, 3, false, false, 7, 90048},      {4, 0, 1, 8, 3, false, false, 8, 90042},
        {5, 0, 1, 9, 5, false, false, 9, 90045},      {6, 0, 1, 7, 3, false, false, 7, 90043},
        {7, 0, 1, 8, 3, false, false, 8, 90041},      {8, 0, 1, 9, 5, false, false, 9, 90047},
        {9, 0, 3, 7, 3, true, false, 7, 90101},       {11, 1, 1, 9, 5, false, true, 23, 3207280},
        {12, 1, 1, 9, 3, false, false, 32, 3207286},  {14, 1, 1, 7, 3, false, false, 19, 3207283},
        {15, 1, 1, 8, 5, false, true, 30, 3207306},   {16, 1, 1, 12, 3, false, false, 59, 3207314},
        {17, 1, 1, 7, 3, false, true, 23, 3207307},   {18, 1, 1, 7, 3, false, false, 23, 3207295},
        {19, 1, 3, 7, 3, false, false, 23, 3207298},  {20, 1, 5, 7, 5, false, false, 23, 3207299},
        {21, 1, 3, 7, 3, true, false, 23, 3207300},   {22, 1, 1, 7, 3, false, false, 22, 3207289},
        {23, 1, 3, 7, 3, false, false, 22, 3207292},  {24, 1, 5, 7, 5, false, false, 22, 3207293},
        {25, 1, 3, 7, 3, true, false, 22, 3207294},   {26, 1, 1, 13, 2, false, false, 15, 3207310},
        {27, 1, 3, 13, 3, false, false, 15, 3207311}, {28, 1, 5, 13, 5, false, false, 15, 3207312},
        {29, 1, 3, 13, 3, true, false, 15, 3207313},
    };
    for (const Row& r : rows) {
        auto u = Make(r.id);
        EXPECT_EQ(u->IsLargeFormat(), r.format) << r.id;
        EXPECT_EQ(u->GetNumberOfPayLines(), r.lines) << r.id;
        EXPECT_EQ(u->GetNumberOfPayColumns(), r.columns) << r.id;
        EXPECT_EQ(u->GetMaxCoins(), r.coins) << r.id;
        EXPECT_EQ(u->IsProgressive(), r.progressive) << r.id;
        EXPECT_EQ(u->HasShiftSymbols(), r.shifts) << r.id;
        EXPECT_EQ(u->GetNumberOfCombinations(), r.combinations) << r.id;
        EXPECT_EQ(u->GetGlassPicture(), r.glass) << r.id;
        EXPECT_EQ(u->GetCabinetPicture(), r.format ? 3207000 : r.id == 9 ? 90126 : 90126) << r.id;
        EXPECT_EQ(u->GetBlurY(), r.format ? 270 : 224) << r.id;
    }
    // Id 10, 0 and every id outside the hall play machine 8.
    for (int id : {0, 10, 30, -1, 1000})
        EXPECT_EQ(Make(id)->GetGlassPicture(), 90047) << id;
    EXPECT_EQ(Make(5)->GetPayCellCelBase(5), 49);
    EXPECT_EQ(Make(9)->GetPayCellCelBase(2), 7);
    EXPECT_EQ(Make(26)->GetPayCellCelBase(2), 27);
    EXPECT_EQ(Make(27)->GetPayCellCelBase(3), 0);
    EXPECT_EQ(Make(1)->GetReelX(2), 356);
    EXPECT_EQ(Make(9)->GetStopSpacing(), 53);
    EXPECT_EQ(GetClassicDenominationPicture(9), 3207301);
}

// The pay tables as the hall posts them, row 1 first.
TEST(SlotMachineUnitTest, PayTablesAsPosted) {
    // A whole pay table in one string: '|' ends a row, spaces part the columns. Adjacent literals
    // join with nothing between them, so a piece that continues must end in '|'. For machine 5,
    // dropping the bar after "15 6" would run it into the next "2500" and read as 62500.
    struct Table {
        int id;
        const char* rows;
    } tables[] = {
        {1, "1000 100 50 20 10 5 2|2000 200 100 40 20 10 4|3000 300 150 60 30 15 6"},
        {2, "1000 100 50 20 10 5 2|2500 200 100 40 20 10 4|5000 300 150 60 30 15 6"},
        {3, "1000 100 50 20 10 5 2|2500 200 100 40 20 10 4|5000 300 150 60 30 15 6"},
        {4, "200 100 18 18 14 10 5 2|500 250 36 36 28 20 10 4|1500 750 54 54 42 30 15 6"},
        {5, "200 100 50 20 20 20 10 5 2|500 200 100 40 40 40 20 10 4|1000 300 150 60 60 60 30 15 6|"
            "2500 400 200 80 80 80 40 20 8|5000 500 250 100 100 100 50 25 10"},
        {6, "1000 100 50 20 10 5 2|2000 200 100 40 20 10 4|3000 300 150 60 30 15 6"},
        {7, "200 100 18 18 14 10 5 2|500 250 36 36 28 20 10 4|1500 750 54 54 42 30 15 6"},
        {8, "200 100 50 20 20 20 10 5 2|500 200 100 40 40 40 20 10 4|1000 300 150 60 60 60 30 15 6|"
            "2500 400 200 80 80 80 40 20 8|5000 500 250 100 100 100 50 25 10"},
        {9, "100 100 20 20 10 7 5|100 100 20 20 10 7 5|100 100 20 20 10 7 5"},
        {11, "800 80 40 25 10 10 5 5 2|1600 160 80 50 20 20 10 10 4|2400 240 120 75 30 30 15 15 6|"
             "3200 320 160 100 40 40 20 20 8|5000 400 200 125 50 50 25 25 10"},
        {12, "500 250 80 40 20 10 5 4 2|1000 500 160 80 40 20 10 8 4|2500 1000 240 120 60 30 15 12 6"},
        {13, "60 40 20 10 2 0 0 0|500 150 100 60 40 20 10 2|1000 300 200 60 40 20 10 2"},
        {14, "500 100 50 20 10 5 2|1000 200 100 40 20 10 4|2500 300 150 60 30 15 6"},
        {15, "1000 200 40 25 20 10 5 2|2000 400 80 50 40 20 10 4|3000 600 120 75 60 30 15 6|"
             "4000 800 160 100 80 40 20 8|12000 1000 200 125 100 50 25 10"},
        {16, "1000 300 120 100 80 40 30 20 10 5 2 1|2000 600 240 200 160 80 60 40 20 10 4 2|"
             "10000 900 360 300 240 120 90 60 30 15 6 3"},
        {17, "800 80 40 25 10 5 2|1600 160 80 50 20 10 4|2500 240 120 75 30 15 6"},
        {18, "1000 80 40 25 10 5 2|2000 160 80 50 20 10 4|5000 240 120 75 30 15 6"},
        {19, "1000 80 40 25 10 5 2|2000 80 40 25 10 5 2|5000 80 40 25 10 5 2"},
        {20, "800 80 40 25 10 5 2|1600 80 40 25 10 5 2|2400 80 40 25 10 5 2|3200 80 40 25 10 5 2|"
             "5000 80 40 25 10 5 2"},
        {21, "1000 80 40 25 10 5 2|2000 80 40 25 10 5 2|5000 80 40 25 10 5 2"},
        {22, "5000 60 40 20 10 5 2|10000 120 80 40 20 10 4|15000 180 120 60 30 15 6"},
        {23, "5000 60 40 20 10 5 2|10000 60 40 20 10 5 2|15000 60 40 20 10 5 2"},
        {24, "1000 60 40 20 10 5 2|2000 60 40 20 10 5 2|3000 60 40 20 10 5 2|4000 60 40 20 10 5 2|"
             "6000 60 40 20 10 5 2"},
        {25, "5000 60 40 20 10 5 2|10000 60 40 20 10 5 2|15000 60 40 20 10 5 2"},
        {26, "400 200 200 150 80 50 40 25 20 10 5 2 1|1000 500 400 300 160 100 80 50 40 20 10 4 2"},
        {27, "2400 1000 200 150 80 50 40 25 20 10 5 2 1|4800 1000 200 150 80 50 40 25 20 10 5 2 1|"
             "10000 1000 200 150 80 50 40 25 20 10 5 2 1"},
        {28, "2000 1000 200 150 80 50 40 25 20 10 5 2 1|4000 1000 200 150 80 50 40 25 20 10 5 2 1|"
             "6000 1000 200 150 80 50 40 25 20 10 5 2 1|8000 1000 200 150 80 50 40 25 20 10 5 2 1|"
             "10000 1000 200 150 80 50 40 25 20 10 5 2 1"},
        {29, "2400 1000 200 150 80 50 40 25 20 10 5 2 1|4800 1000 200 150 80 50 40 25 20 10 5 2 1|"
             "10000 1000 200 150 80 50 40 25 20 10 5 2 1"},
    };
    for (const Table& t : tables) {
        auto u = Make(t.id);
        // Set before any pay is read, because machine 13's table has a shape of its own at one
        // coin. The row asked of GetPay comes from the loop, not from this bet.
        u->coinsBet = 2;
        std::istringstream rows(t.rows);
        std::string row;
        // Rows count from 1 and columns from 0, as GetPay takes them. Machine 1's "2000", the
        // first number after the first bar, is therefore GetPay(2, 0).
        for (int r = 1; std::getline(rows, row, '|'); ++r) {
            std::istringstream cells(row);
            // Declared outside the loop so that it still holds the number of cells read when the
            // row ends.
            int c = 0;
            for (int v; cells >> v; ++c)
                EXPECT_EQ(u->GetPay(r, c), v) << t.id << " row " << r << " column " << c;
            // The loop above compares only the cells written in the string, so a row cut short
            // would pass without this count. Machine 13 is held to a literal 8: its first row
            // lists five pays, 60 40 20 10 2, and fills up with three zeros.
            EXPECT_EQ(c, t.id == 13 ? 8 : u->GetNumberOfPayColumns()) << t.id;
        }
    }
}

TEST(SlotMachineUnitTest, GivenTablesAndFeatures) {
    auto bug = Make(1);
    // Machine 1's virtual reel 0 names the blank stops 7, 13, 17, 19 and 21.
    std::set<int> blanks;
    // Many virtual stops can land on the same physical stop, and the set keeps each once. This
    // pins which blanks the reel can reach, not how often it reaches them.
    for (int i = 0; i < SLOT_VIRTUAL_STOPS; ++i)
        if (bug->GetPhysicalSymbol(0, bug->GetVirtualStop(0, i)) == SLOT_BLANK)
            blanks.insert(bug->GetVirtualStop(0, i));
    EXPECT_EQ(blanks, (std::set<int>{7, 13, 17, 19, 21}));
    EXPECT_EQ(bug->GetVirtualStop(2, 63), 2);
    EXPECT_EQ(bug->GetPhysicalSymbol(1, 16), 6);

    // Shift symbols: direction and what they count as.
    auto mermaid = Make(11), velvet = Make(17), wheel = Make(15);
    // Both arrays are indexed by symbol. Symbols 0 to 5 stay put and count as themselves; 6 to 11
    // are shifted forms. Symbol 6 moves by 1 and counts as 2, while symbol 9 moves by -1 and also
    // counts as 2.
    const int dirMermaid[] = {0, 0, 0, 0, 0, 0, 1, 1, 1, -1, -1, -1},
              baseMermaid[] = {0, 1, 2, 3, 4, 5, 2, 3, 4, 2, 3, 4};
    // The same idea with the other order: here symbol 6 moves by -1 and counts as 4, and symbol 11
    // moves by 1 and counts as 2. The two machines' tables can't be swapped.
    const int dirVelvet[] = {0, 0, 0, 0, 0, 0, -1, -1, -1, 1, 1, 1},
              baseVelvet[] = {0, 1, 2, 3, 4, 5, 4, 3, 2, 4, 3, 2};
    for (int s = 0; s < 12; ++s) {
        EXPECT_EQ(mermaid->GetShiftDirection(s), dirMermaid[s]) << s;
        EXPECT_EQ(mermaid->GetBaseSymbol(s), baseMermaid[s]) << s;
        EXPECT_EQ(velvet->GetShiftDirection(s), dirVelvet[s]) << s;
        EXPECT_EQ(velvet->GetBaseSymbol(s), baseVelvet[s]) << s;
        // Machine 15 has a single shifting symbol, 3, which moves by -1 and still counts as
        // itself, so its base symbols are the identity.
        EXPECT_EQ(wheel->GetShiftDirection(s), s == 3 ? -1 : 0) << s;
        EXPECT_EQ(wheel->GetBaseSymbol(s), s) << s;
    }
    // Symbol 6 shifts on machines 11 and 17 but not here: the direction belongs to the machine,
    // not to the symbol number.
    EXPECT_EQ(Make(2)->GetShiftDirection(6), 0);

    // The ice vault: five combinations and five columns at one coin, eight at two or more.
    SlotMachine cold(*FindSlotMachineDescription(13));
    // The machine reads this variable through the context pointer, so it has to stay an int, to
    // match the cast, and stay alive while the machine is asked anything. Later assignments are
    // seen without setting the source again.
    int bet = 1;
    cold.creditsBetSource = [](void* b) { return *static_cast<int*>(b); };
    cold.creditsBetContext = &bet;
    cold.coinsBet = 1;
    EXPECT_EQ(cold.GetNumberOfCombinations(), 5);
    EXPECT_EQ(cold.GetNumberOfPayColumns(), 5);
    EXPECT_EQ(cold.GetCombination(4)->symbols[0], SLOT_BLANK);
    // The bet source and coinsBet are moved together, so the machine never sees two different
    // bets.
    cold.coinsBet = bet = 2;
    EXPECT_EQ(cold.GetNumberOfCombinations(), 8);
    EXPECT_EQ(cold.GetNumberOfPayColumns(), 8);
    cold.coinsBet = bet = 3;
    EXPECT_EQ(cold.GetCombination(2)->kind, 2);

    // The machines that share tables.
    auto ruby3 = Make(23), rubyProg = Make(25), marg3 = Make(27), margProg = Make(29), marg5 = Make(28);
    auto emerald3 = Make(19), emeraldProg = Make(21);
    for (int r = 0; r < SLOT_REELS; ++r)
        for (int i = 0; i < SLOT_VIRTUAL_STOPS; ++i) {
            EXPECT_EQ(ruby3->GetVirtualStop(r, i), rubyProg->GetVirtualStop(r, i));
            EXPECT_EQ(marg3->GetVirtualStop(r, i), margProg->GetVirtualStop(r, i));
        }
    EXPECT_EQ(emerald3->GetPay(3, 0), emeraldProg->GetPay(3, 0));
    // GetCombination returns a pointer, so this compares addresses: both machines must use the
    // very same record. A separate copy with equal contents would fail.
    EXPECT_EQ(marg3->GetCombination(14), marg5->GetCombination(14));
    EXPECT_EQ(marg3->GetCombination(0)->displayRow, SLOT_TOP_ROW);
    EXPECT_EQ(marg3->GetCombination(13)->displayRow, 10);
    EXPECT_EQ(Make(26)->GetCombination(13)->displayRow, 0);
    // The sheriff's star's last four records.
    auto six = Make(12);
    // Each row is first symbol, kind, pay column. Machine 12 has 32 records, so these are 28 to
    // 31, and column 8 is the last of its nine.
    const int last[4][3] = {{1, 1, 8}, {1, 3, 8}, {1, 4, 8}, {2, 4, 8}};
    for (int i = 0; i < 4; ++i) {
        const CombinationRecord* r = six->GetCombination(28 + i);
        EXPECT_EQ(r->symbols[0], last[i][0]);
        EXPECT_EQ(r->kind, last[i][1]);
        EXPECT_EQ(r->payColumn, last[i][2]);
    }
}

// Machines whose reels are ours, and those whose combination lists are ours too.
bool IsDesigned(int id) {
    // Only machine 1 is exempt from the return limits tested below.
    return id != 1;
}
// A narrower set than IsDesigned: 11, 13, 19 and everything from 26 up have their returns checked
// but not the reach of their records. Of kIds, 20 machines remain.
bool HasDesignedList(int id) {
    return id != 1 && id != 11 && id != 13 && id != 19 && id < 26;
}

// Every machine's tables keep the hall's rules, and the machines designed for
// the hall return what the hall promises at its maximum bet and at every bet.
TEST(SlotMachineUnitTest, EveryTableKeepsTheRules) {
    for (int id : kIds) {
        auto u = Make(id);
        bool multiLine = u->GetNumberOfPayLines() > 1;
        for (int r = 0; r < SLOT_REELS; ++r) {
            // The equality works both ways: an odd stop must be blank, and an even one must not
            // be.
            for (int s = 0; s < SLOT_PHYSICAL_STOPS; ++s)
                EXPECT_EQ(u->GetPhysicalSymbol(r, s) == SLOT_BLANK, s % 2 == 1)
                    << id << " reel " << r << " stop " << s;
            bool symbol = false, blank = false;
            for (int i = 0; i < SLOT_VIRTUAL_STOPS; ++i) {
                int s = u->GetVirtualStop(r, i);
                // ASSERT rather than EXPECT, because s indexes the physical reel on the next line.
                // A failure ends the whole test, including the machines still to come.
                ASSERT_TRUE(s >= 0 && s < SLOT_PHYSICAL_STOPS) << id;
                (u->GetPhysicalSymbol(r, s) == SLOT_BLANK ? blank : symbol) = true;
            }
            // On machines with several lines, each reel must be able to stop on both a symbol and
            // a blank. A single-line machine may lack either.
            if (multiLine) {
                EXPECT_TRUE(symbol && blank) << id << " reel " << r;
            }
        }
        for (int coins = 1; coins <= u->GetMaxCoins(); ++coins) {
            // The list can change with the bet, as machine 13's does, so the records are walked
            // afresh at each coin count.
            u->coinsBet = coins;
            for (int i = 0; i < u->GetNumberOfCombinations(); ++i) {
                const CombinationRecord* rec = u->GetCombination(i);
                EXPECT_TRUE(rec->kind >= 1 && rec->kind <= 11) << id << " record " << i;
                EXPECT_TRUE(rec->payColumn >= 0 && rec->payColumn < u->GetNumberOfPayColumns())
                    << id << " " << i;
                // Machine 15's wilds multiply by 2 and 4 and machine 12's by 3 and 9, all within
                // this set.
                std::set<int> allowed = {1, 2, 3, 4, 9, 16, 81};
                EXPECT_TRUE(allowed.count(rec->multiplier)) << id << " record " << i;
                bool wild = false;
                for (int w : rec->symbols)
                    wild |= w == 0;
                // Symbol 0 is the wild. The rule runs one way: a record that multiplies must name
                // a wild, but one that names a wild may still have multiplier 1.
                if (rec->multiplier != 1) {
                    EXPECT_TRUE(wild) << id << " record " << i;
                }
                // A single-line machine leaves displayRow at 0 throughout. With several lines, the
                // top award's column must use the top row; other columns' rows are not checked
                // here.
                if (!multiLine) {
                    EXPECT_EQ(rec->displayRow, 0) << id << " record " << i;
                } else if (rec->payColumn == 0) {
                    EXPECT_EQ(rec->displayRow, SLOT_TOP_ROW) << id << " " << i;
                }
            }
        }
        if (!IsDesigned(id)) continue;
        SlotMachineOdds odds(id, 1);
        int maxBet = u->GetMaxCoins();
        for (int bet = 1; bet <= maxBet; ++bet) {
            // Prepare comes before Evaluate for the same bet, and both run again for every bet.
            odds.Prepare(bet);
            long double ret = odds.Evaluate(bet).Return(bet);
            // The return is a fraction of the bet, with a tighter band at the maximum. A return of
            // 0.75 passes at one coin but fails at the full bet, where at least 0.88 is required.
            if (bet == maxBet) {
                EXPECT_GE(ret, 0.88L) << id;
                EXPECT_LE(ret, 0.97L) << id;
            }
            EXPECT_GE(ret, 0.70L) << id << " bet " << bet;
            EXPECT_LE(ret, 0.99L) << id << " bet " << bet;
        }
        // Every record of our lists can decide a line.
        if (!HasDesignedList(id)) continue;
        // Only the maximum bet is tried, the one odds was last prepared for by the loop above.
        for (int bet = maxBet; bet <= maxBet; ++bet) {
            // One flag per record, at the record's own index; a false one marks a combination that
            // can never decide a line.
            std::vector<bool> reached = odds.ReachableRecords(bet);
            for (size_t i = 0; i < reached.size(); ++i)
                EXPECT_TRUE(reached[i]) << id << " record " << i << " at " << bet << " coins";
        }
    }
}

} // namespace
