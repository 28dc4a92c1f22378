// The ten families' strategy tables: every stored cell of strategies 1-10
// against a separate transcription, the setups' choice of strategy, and every
// getter's play-mode form.
#include "games/poker/PokerPlayer.h"

#include "tests/games/poker/PokerPlayerTestUtil.h"
#include "tests/games/poker/PokerStrategyCells.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>

using namespace pokertest;

namespace {

// A field of a record by the name the transcription gives it ("shBetThreshold[2]").
using FieldReader = std::function<int(const PokerPlayer&, int i, int j)>;

// The two members count differently: an array such as shBetThreshold is one reader but as many
// fields as it has elements.
struct TableFields {
    // Taken from the record's size, not from the readers, so a field added to a record raises it
    // and fails the count check until the transcription names the field.
    size_t fieldCount; // int16 fields in the record
    std::map<std::string, FieldReader> readers;
};

// Keyed by the field's own name, whichever part of the record holds it.
std::pair<const std::string, FieldReader> Reader(const std::string& name, FieldReader read) {
    // A name without a dot gives npos, and npos + 1 wraps to 0, so substr keeps it whole;
    // "weights.shOldBetsWeight" becomes "shOldBetsWeight". Field names must therefore differ
    // across the parts of one record, or only one of the two entries would stay in the map.
    return {name.substr(name.find('.') + 1), std::move(read)};
}
// Index checks keep a wrong name from reading past a record's array.
#define SCALAR(T, name) Reader(#name, [](const PokerPlayer& p, int, int) { return int(p.T().name); })
// -99999 is below the int16 minimum of -32768, so a bad index cannot pass for a value read from a
// 16-bit field. The -1 that SplitField gives for a missing index ends up here too. The bound comes
// from the array itself and follows a change of its length.
#define ARRAY(T, name)                                                                                       \
    Reader(#name, [](const PokerPlayer& p, int i, int) {                                                     \
        return i >= 0 && i < int(std::size(p.T().name)) ? int(p.T().name[i]) : -99999;                       \
    })
// The fields every family's record has.
#define COMMON(T)                                                                                            \
    SCALAR(T, shOpponentUncontestedPrior), SCALAR(T, shBaseWinShare),                                        \
        SCALAR(T, shOpponentUncontestedWeight), SCALAR(T, weights.shOldBetsWeight),                          \
        SCALAR(T, weights.shOldCallsWeight), SCALAR(T, weights.shCurrentBetsWeight),                         \
        SCALAR(T, weights.shCurrentCallsWeight), SCALAR(T, betting.shCallIntentChance),                      \
        ARRAY(T, betting.shBetThreshold), SCALAR(T, betting.shBetThresholdNoise),                            \
        SCALAR(T, betting.shPotOddsNoise), ARRAY(T, betting.shRaiseChance),                                  \
        SCALAR(T, betting.shIntentDropChance), SCALAR(T, betting.shPassiveIntentChance),                     \
        SCALAR(T, betting.shCheckedPotBetFactor), SCALAR(T, betting.shCheckBiasPenalty),                     \
        SCALAR(T, betting.shCheckBiasRange)

// Correct only while a record consists of int16 members without padding: 40 bytes count as 20
// fields, and a 32-bit member would count as two.
template <class R> size_t Fields(const R&) {
    return sizeof(R) / sizeof(int16_t);
}

// The keys must equal the table names in kStrategyCells. The readers take the player as an
// argument, so one map built here serves the players of all strategies.
std::map<std::string, TableFields> MakeTables() {
    // Needed only to reach the record types for their sizes; its strategy has no effect on the
    // result.
    PokerPlayer p(1);
    std::map<std::string, TableFields> t;
    t["HoldemStrategyTable"] = {Fields(p.GetHoldemStrategyTable()),
                                {COMMON(GetHoldemStrategyTable),
                                 {"shStartingHandChance",
                                  [](const PokerPlayer& q, int i, int j) {
                                      // ARRAY handles one index, so this 6 x 7 array has its own
                                      // reader. The bounds are written out and must follow the
                                      // array's dimensions; its 42 cells count as 42 fields.
                                      return i >= 0 && i < 6 && j >= 0 && j < 7
                                                 ? int(q.GetHoldemStrategyTable().shStartingHandChance[i][j])
                                                 : -99999;
                                  }},
                                 SCALAR(GetHoldemStrategyTable, shOpponentHandChanceBonus),
                                 SCALAR(GetHoldemStrategyTable, shPreflopTrials),
                                 SCALAR(GetHoldemStrategyTable, shOpponentHandChanceWeight),
                                 SCALAR(GetHoldemStrategyTable, shDrawWeight),
                                 SCALAR(GetHoldemStrategyTable, shOddsNoiseA),
                                 SCALAR(GetHoldemStrategyTable, shOddsNoiseB)}};
    t["OmahaStrategyTable"] = {
        Fields(p.GetOmahaStrategyTable()),
        {COMMON(GetOmahaStrategyTable), SCALAR(GetOmahaStrategyTable, shPreflopPlayChance),
         SCALAR(GetOmahaStrategyTable, shStartScoreDivisor), SCALAR(GetOmahaStrategyTable, shStartRankBonus),
         SCALAR(GetOmahaStrategyTable, shStartSecondRankBonus),
         SCALAR(GetOmahaStrategyTable, shStartKickerBonus), SCALAR(GetOmahaStrategyTable, shEstimateWeight1),
         SCALAR(GetOmahaStrategyTable, shEstimateWeight2), SCALAR(GetOmahaStrategyTable, shEstimateWeight3)}};
    // The same names as for Omaha plus shStartPatternBonus, but read from a separate record.
    t["OmahaHiLoStrategyTable"] = {Fields(p.GetOmahaHiLoStrategyTable()),
                                   {COMMON(GetOmahaHiLoStrategyTable),
                                    SCALAR(GetOmahaHiLoStrategyTable, shPreflopPlayChance),
                                    SCALAR(GetOmahaHiLoStrategyTable, shStartScoreDivisor),
                                    SCALAR(GetOmahaHiLoStrategyTable, shStartRankBonus),
                                    SCALAR(GetOmahaHiLoStrategyTable, shStartSecondRankBonus),
                                    SCALAR(GetOmahaHiLoStrategyTable, shStartKickerBonus),
                                    SCALAR(GetOmahaHiLoStrategyTable, shStartPatternBonus),
                                    SCALAR(GetOmahaHiLoStrategyTable, shEstimateWeight1),
                                    SCALAR(GetOmahaHiLoStrategyTable, shEstimateWeight2),
                                    SCALAR(GetOmahaHiLoStrategyTable, shEstimateWeight3)}};
    t["StudStrategyTable"] = {
        Fields(p.GetStudStrategyTable()),
        {COMMON(GetStudStrategyTable), SCALAR(GetStudStrategyTable, shThirdStreetIntentOdds)}};
    // The stud families share their field names, so an entry with another family's getter would
    // still compile and read the wrong record. The getter must agree in Fields, COMMON and the
    // extra fields.
    t["StudHiLoStrategyTable"] = {
        Fields(p.GetStudHiLoStrategyTable()),
        {COMMON(GetStudHiLoStrategyTable), SCALAR(GetStudHiLoStrategyTable, shThirdStreetIntentOdds)}};
    t["FiveCardStudStrategyTable"] = {Fields(p.GetFiveCardStudStrategyTable()),
                                      {COMMON(GetFiveCardStudStrategyTable),
                                       SCALAR(GetFiveCardStudStrategyTable, shThirdStreetIntentOdds)}};
    t["DrawStrategyTable"] = {
        Fields(p.GetDrawStrategyTable()),
        {COMMON(GetDrawStrategyTable), SCALAR(GetDrawStrategyTable, shCheckPenalty),
         SCALAR(GetDrawStrategyTable, shStoodPatWeight), SCALAR(GetDrawStrategyTable, shOneCardWeight),
         SCALAR(GetDrawStrategyTable, shTwoCardWeight), SCALAR(GetDrawStrategyTable, shThreeCardWeight),
         ARRAY(GetDrawStrategyTable, shHandWinChance), SCALAR(GetDrawStrategyTable, shTwoCardDrawChance),
         SCALAR(GetDrawStrategyTable, shGrownPotOpenChance)}};
    // Unlike the draw record, this one has a single weight for drawing several cards and no
    // shTwoCardDrawChance or shGrownPotOpenChance.
    t["LowballStrategyTable"] = {
        Fields(p.GetLowballStrategyTable()),
        {COMMON(GetLowballStrategyTable), SCALAR(GetLowballStrategyTable, shCheckPenalty),
         SCALAR(GetLowballStrategyTable, shStoodPatWeight), SCALAR(GetLowballStrategyTable, shOneCardWeight),
         SCALAR(GetLowballStrategyTable, shMultiCardWeight),
         ARRAY(GetLowballStrategyTable, shHandWinChance)}};
    t["SuitSplitStrategyTable"] = {Fields(p.GetSuitSplitStrategyTable()),
                                   {COMMON(GetSuitSplitStrategyTable),
                                    SCALAR(GetSuitSplitStrategyTable, shCheckPenalty),
                                    SCALAR(GetSuitSplitStrategyTable, shPotentialWeight)}};
    t["CrossWidowStrategyTable"] = {Fields(p.GetCrossWidowStrategyTable()),
                                    {COMMON(GetCrossWidowStrategyTable),
                                     SCALAR(GetCrossWidowStrategyTable, shCheckPenalty),
                                     SCALAR(GetCrossWidowStrategyTable, shPotentialWeight),
                                     SCALAR(GetCrossWidowStrategyTable, shLineChoiceFactor)}};
    return t;
}

// "shStartingHandChance[3][5]" -> base and indices (-1 where none).
void SplitField(const std::string& field, std::string* base, int* i, int* j) {
    *base = field.substr(0, field.find('['));
    *i = *j = -1;
    size_t at = field.find('[');
    // A scalar: base already holds the whole name, since substr accepts npos as a length, and both
    // indices stay -1.
    if (at == std::string::npos) return;
    *i = std::stoi(field.substr(at + 1));
    // stoi stops at the closing bracket, so "3][5]" gave 3. In the example the first bracket is at
    // 20 and this search, starting at 21, finds the second at 23.
    at = field.find('[', at + 1);
    if (at != std::string::npos) *j = std::stoi(field.substr(at + 1));
}

} // namespace

TEST(PokerStrategyTablesTest, EveryStoredCellOfEveryStrategyMatchesTheTranscription) {
    Draws draws(3);
    zeltest::LogCapture log; // strategies 3 and 8 are reported
    std::map<std::string, TableFields> tables = MakeTables();
    std::map<std::string, std::set<std::string>> seen;
    // Starts at 1 because 0 asks the setups for a random strategy.
    for (int s = 1; s <= POKER_NUM_STRATEGIES; ++s) {
        // A new player for each strategy, so a cell that a setup fails to write cannot pass on a
        // value left by the strategy before.
        PokerPlayer p(1);
        p.SetStrategy(s);
        ASSERT_EQ(p.GetStrategy(), s);
        for (const StrategyCells& row : kStrategyCells) {
            std::string base;
            int i, j;
            SplitField(row.field, &base, &i, &j);
            auto table = tables.find(row.table);
            // ASSERT rather than EXPECT: an unknown name must end the test before the end iterator
            // is dereferenced below.
            ASSERT_NE(table, tables.end()) << row.table;
            auto reader = table->second.readers.find(base);
            ASSERT_NE(reader, table->second.readers.end()) << row.table << " " << row.field;
            // values is indexed from 0, so strategy 5 is compared with values[4].
            EXPECT_EQ(reader->second(p, i, j), row.values[s - 1])
                << row.table << " " << row.field << " strategy " << s;
            // The full name with its indices goes in, so each array element counts by itself, as
            // in fieldCount. Being a set, it does not grow when later strategies insert the same
            // names.
            seen[row.table].insert(row.field);
        }
    }
    // The transcription names every field of every record once.
    for (const auto& [name, table] : tables)
        EXPECT_EQ(seen[name].size(), table.fieldCount) << name;
}

TEST(PokerStrategyTablesTest, ASetupDrawsStrategyZeroAndKeepsItsTableForOneOutOfRange) {
    Draws draws(17);
    PokerPlayer p(1);
    // Gives both tables known contents, which the two refused calls below must leave in place.
    p.SetStrategy(5);
    zeltest::LogCapture log;
    // One id just above the range and one below it; 0 would not do, as it is a valid request for a
    // draw.
    p.SetHoldemStrategy(11);
    p.SetDrawStrategy(-1);
    EXPECT_TRUE(log.Contains("(shStrategyID > 0) && (shStrategyID <= 10)"));
    // 7 and 230 are strategy 5's values, so neither refused call has replaced its table.
    EXPECT_EQ(p.GetHoldemStrategyTable().shPreflopTrials, 7);
    EXPECT_EQ(p.GetDrawStrategyTable().shStoodPatWeight, 230);

    // 0 draws R(10) + 1 in each setup: the hold'em row of that strategy.
    for (int trial = 0; trial < 20; ++trial) {
        // Lines the predicted draws up with the game's again, so nothing drawn in one trial shifts
        // the prediction of the next.
        draws.Sync();
        // Must be predicted before the setup makes its own draw. R(10) gives 0-9, so a draw of 4
        // means strategy 5.
        const int s = draws.Next(10) + 1;
        p.SetHoldemStrategy(0);
        // The reference: a second player given the predicted strategy by number, set up only after
        // p has made its draw.
        PokerPlayer q(1);
        q.SetHoldemStrategy(int16_t(s));
        // Compares the whole record at once, so a setup that mixed the cells of two strategies
        // would fail too. A bytewise comparison relies on the record having no padding.
        EXPECT_EQ(std::memcmp(&p.GetHoldemStrategyTable(), &q.GetHoldemStrategyTable(),
                              sizeof(PokerHoldemStrategy)),
                  0)
            << s;
    }
}
