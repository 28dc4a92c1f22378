// The pay table a machine's glass prints: every combination that pays, under
// the pays it earns at each bet, in the rows the win markers light. Two
// machines are pinned from their rules by hand, combination by combination.
#include "games/slots/SlotPayTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A combination as "kind:symbols".
std::string Pattern(const CombinationRecord& r) {
    std::string s = std::to_string(r.kind) + ":";
    for (int32_t v : r.symbols)
        if (v != SLOT_NO_SYMBOL) s += (s.back() == ':' ? "" : " ") + std::to_string(v);
    return s;
}

struct Band {
    int key;
    std::vector<std::string> combinations;
    std::vector<int32_t> pays;
};

void ExpectBands(const SlotPayTable& t, const std::vector<Band>& want) {
    size_t marked = 0;
    for (const SlotPayBand& b : t.bands)
        marked += b.use == SlotPayBand::Use::Marked;
    ASSERT_EQ(marked, want.size());
    for (const Band& w : want) {
        SCOPED_TRACE("key " + std::to_string(w.key));
        const int i = t.IndexOf(w.key);
        ASSERT_GE(i, 0);
        const SlotPayBand& b = t.bands[size_t(i)];
        std::vector<std::string> got;
        for (const CombinationRecord* r : b.combinations)
            got.push_back(Pattern(*r));
        EXPECT_EQ(got, w.combinations);
        EXPECT_EQ(b.pays, w.pays);
    }
}

// Spoke and Seven: one line, five coins, the wild doubling for one symbol and
// paying four times for two. Its triple bars, cherries, mixed bars and two
// prize wheels pay in rows that other combinations head.
TEST(SlotPayTable, SpokeAndSevenShowsEveryPay) {
    const SlotPayTable t = BuildSlotPayTable(*FindSlotMachineDescription(15));
    EXPECT_EQ(t.coins, 5);
    ExpectBands(t, {
                       {0, {"1:0"}, {1000, 2000, 3000, 4000, 12000}},
                       {1, {"1:1"}, {200, 400, 600, 800, 1000}},
                       {2, {"1:2"}, {40, 80, 120, 160, 200}},
                       {3, {"1:3"}, {25, 50, 75, 100, 125}},
                       {4, {"2:1 2", "1:4"}, {20, 40, 60, 80, 100}},
                       {5, {"1:5", "1:7"}, {10, 20, 30, 40, 50}},
                       {6, {"1:6", "2:4 5 6", "3:3"}, {5, 10, 15, 20, 25}},
                       {7, {"4:7"}, {2, 4, 6, 8, 10}},
                   });
    EXPECT_EQ(t.wildOne, 2);
    EXPECT_EQ(t.wildTwo, 4);
    EXPECT_EQ(t.bands.back().use, SlotPayBand::Use::WildNote);
}

// Cantina Lime 3-Line: rows by the marked display row; the top award's row
// pays by the line that hits it, every other the same on each line; its three
// mixed pairs share the row of 2.
TEST(SlotPayTable, CantinaLimeThreeLineShowsEveryPay) {
    const SlotPayTable t = BuildSlotPayTable(*FindSlotMachineDescription(27));
    EXPECT_EQ(t.coins, 3);
    ExpectBands(t, {
                       {-1, {"5:0 1 2"}, {2400, 4800, 10000}},
                       {0, {"1:0"}, {1000, 1000, 1000}},
                       {1, {"1:1"}, {200, 200, 200}},
                       {2, {"1:2"}, {150, 150, 150}},
                       {3, {"2:0 1 2"}, {80, 80, 80}},
                       {4, {"5:5 4 3"}, {50, 50, 50}},
                       {5, {"1:3"}, {40, 40, 40}},
                       {6, {"1:4"}, {25, 25, 25}},
                       {7, {"9:0 3 1 4 2 5"}, {20, 20, 20}},
                       {8, {"1:5"}, {10, 10, 10}},
                       {9, {"2:5 4 3"}, {5, 5, 5}},
                       {10, {"2:0 3", "2:1 4", "2:2 5"}, {2, 2, 2}},
                       {11, {"1:-1"}, {1, 1, 1}},
                   });
    EXPECT_EQ(t.wildOne, 0);
    EXPECT_EQ(t.bands.size(), 13u);
}

// The ice vault plays another list at one coin: three snowflakes are its top
// award there, and three ice diamonds pay nothing.
TEST(SlotPayTable, TheIceVaultsOneCoinColumnPaysItsOwnList) {
    const SlotPayTable t = BuildSlotPayTable(*FindSlotMachineDescription(13));
    ExpectBands(t, {
                       {0, {"1:0"}, {0, 500, 1000}},
                       {1, {"1:1"}, {0, 150, 300}},
                       {2, {"2:1 1 0"}, {0, 100, 200}},
                       {3, {"1:2"}, {60, 60, 60}},
                       {4, {"1:3"}, {40, 40, 40}},
                       {5, {"1:4"}, {20, 20, 20}},
                       {6, {"2:4 3 2"}, {10, 10, 10}},
                       {7, {"1:-1"}, {2, 2, 2}},
                   });
}

// The sheriff's star pays three bullets, and two anywhere, six coins a coin: a
// row of their own, apart from the one bullet or horseshoe of column 8.
TEST(SlotPayTable, TheSheriffsSixACoinPaysHaveARowOfTheirOwn) {
    const SlotPayTable t = BuildSlotPayTable(*FindSlotMachineDescription(12));
    const int i = t.IndexOf(8);
    ASSERT_GE(i, 0);
    std::vector<std::string> got;
    for (const CombinationRecord* r : t.bands[size_t(i)].combinations)
        got.push_back(Pattern(*r));
    EXPECT_EQ(got, (std::vector<std::string>{"4:1", "4:2"}));
    EXPECT_EQ(t.bands[size_t(i)].pays, (std::vector<int32_t>{2, 4, 6}));
    int specials = 0;
    for (const SlotPayBand& b : t.bands)
        if (b.use == SlotPayBand::Use::SpecialPay) {
            ++specials;
            ASSERT_EQ(b.combinations.size(), 2u);
            EXPECT_EQ(Pattern(*b.combinations[0]), "1:1");
            EXPECT_EQ(Pattern(*b.combinations[1]), "3:1");
            EXPECT_EQ(b.pays, (std::vector<int32_t>{6, 12, 18}));
        }
    EXPECT_EQ(specials, 1);
    EXPECT_EQ(t.wildOne, 3);
    EXPECT_EQ(t.wildTwo, 9);
}

} // namespace
