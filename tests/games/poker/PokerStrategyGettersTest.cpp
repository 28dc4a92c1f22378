// The strategy-table getters: each getter's play-mode form for every strategy
// in modes 0-3 and a bad mode (the expected value worked from the form and the
// very draws the getter will make), the worked examples of the families, and
// the mode-bent results over many draws.
#include "games/poker/PokerPlayer.h"

#include "tests/games/poker/PokerPlayerTestUtil.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace pokertest;

namespace {

// Each form is one way a play mode bends a stored table value, and Expect holds the arithmetic for
// it. A new form needs a case there and a decision in ReportsBadMode, which treats a form it does
// not list as one that logs a bad mode.
enum class Form {
    Plain,
    Percent,
    Weight,
    Drawn,
    Threshold,
    Raise,
    Scaled,
    CheckedPot,
    BiasPenalty,
    BiasRange,
    Offset
};

// One getter's form together with its parameters. Only the fields its form reads matter, and the
// rest keep their defaults, so FormCase{Form::Plain} is already complete.
struct FormCase {
    Form form;
    double divisors[4] = {1, 1, 1, 1};
    double scale = 1.0;
    // The meaning depends on the form. For Drawn and Threshold, a, b and c are the draw ranges of
    // modes 1, 2 and 3, and a range of n yields 0 to n - 1.
    int a = 0, b = 0, c = 0; // draw ranges, or the fallback (a) of Scaled, the divisor (a) of BiasRange
    // Indexed by mode like divisors. Entry 0 stays 0, which is what makes mode 0 return the stored
    // value unchanged.
    int offsets[4] = {};
};

// The form's result as the getter tables state it, with the draws it makes.
double Expect(const FormCase& f, int v, int mode, Draws& d) {
    // The modes under test include 7 and -1, so the forms that index divisors or offsets must test
    // this first or they would read outside the arrays. Plain, Percent, BiasPenalty and BiasRange
    // ignore it and treat a bad mode like mode 0.
    const bool bad = mode < 0 || mode > 3;
    switch (f.form) {
    case Form::Plain:
        return v;
    case Form::Percent:
        return v / 100.0;
    case Form::Weight:
        // A larger divisor means less weight. A stored 60 with scale 0.875 and divisors 100, 80,
        // 120, 140 gives 0.525, 0.65625, 0.4375 and 0.375 in modes 0 to 3.
        return bad ? 0.0 : v * f.scale / f.divisors[mode];
    case Form::Drawn:
        if (bad) return 0;
        if (mode == 0) return v;
        // Mode 1 takes one draw off and stops at 0. With a stored 20 and a range of 50, a draw of
        // 7 gives 13 and a draw of 35 gives 0. Modes 2 and 3 add their draw with no upper limit.
        if (mode == 1) return std::max(0, v - d.Next(f.a));
        return v + d.Next(mode == 2 ? f.b : f.c);
    case Form::Threshold: {
        // A bad mode falls back to 100 here, not to 0 as in most of the other forms that check it.
        if (bad) return 100;
        if (mode == 0) return v;
        const int n = mode == 1 ? f.a : mode == 2 ? f.b : f.c;
        const int r1 = d.Next(n), r2 = d.Next(n);
        // Mode 1 raises the threshold and modes 2 and 3 lower it, never below 1. A stored 6 with
        // ranges 15 and 5 spans 6 to 34 in mode 1 (6 + 14 + 14) and 1 to 6 in mode 2, where 6 - 4
        // - 4 is held at 1. Both draws are taken even when the first already reaches the floor, to
        // keep step with the getter.
        return mode == 1 ? v + r1 + r2 : std::max(1, v - r1 - r2);
    }
    case Form::Raise:
        if (bad) return 0;
        if (mode == 0) return v;
        if (mode == 1) return v / 2;
        // The cap of 96 applies only to modes 2 and 3, after the draw. A stored 90 plus a draw of
        // 0 to 19 therefore lands on 90 to 96, with 96 by far the most frequent result.
        return std::min(96, v + d.Next(mode == 2 ? 20 : 40));
    case Form::Scaled:
        if (bad) return f.a;
        // The divisions are on integers, so small values vanish: a stored 7 gives 7, 14, 3, 1 in
        // modes 0 to 3, and a stored 1 gives 1, 2, 0, 0. A bad mode returns the fallback a
        // instead, which is 20 for the pot odds noise and 10 for the third street odds.
        return mode == 0 ? v : mode == 1 ? 2 * v : mode == 2 ? v / 2 : v / 4;
    case Form::CheckedPot:
        if (bad) return 0;
        return mode == 0 ? v : mode == 1 ? v / 2 : v + d.Next(mode == 2 ? 2 : 3);
    case Form::BiasPenalty:
        return mode == 1 ? 2 * v : v;
    case Form::BiasRange:
        // Mode 1 halves the range by doubling the divisor, in one truncating division. With a of
        // 1, a stored 83 gives 83 and then 41.
        return mode == 1 ? v / (2 * f.a) : v / f.a;
    case Form::Offset:
        return bad ? 0 : v + f.offsets[mode];
    }
    // Each enumerator returns inside the switch, so this line is reached only by a value outside
    // the enum.
    return -1;
}

// Tells whether a getter of this form must log a message about shPlayMode when the mode is bad.
// Raise is the odd one out: it returns 0 for a bad mode but is expected to do so silently.
bool ReportsBadMode(Form f) {
    return f != Form::Plain && f != Form::Percent && f != Form::Raise && f != Form::BiasPenalty &&
           f != Form::BiasRange;
}

// Pairs a getter with the table field it should read. Because stored takes the field from the
// player's current strategy table, one case serves every strategy. The price is that a wrong
// number in a table goes unnoticed here, and only the worked examples with literal values catch
// it.
struct GetterCase {
    std::string name;
    std::function<double(const PokerPlayer&)> get;
    std::function<int(const PokerPlayer&)> stored;
    FormCase form;
};

FormCase Weights(double d0, double d1, double d2, double d3, double scale = 1.0) {
    FormCase f{Form::Weight};
    f.divisors[0] = d0, f.divisors[1] = d1, f.divisors[2] = d2, f.divisors[3] = d3;
    f.scale = scale;
    return f;
}
FormCase Draws3(Form form, int a, int b, int c) {
    FormCase f{form};
    f.a = a, f.b = b, f.c = c;
    return f;
}
// Takes the offsets of modes 1 to 3 only. With -20, 15 and 30 a stored 75 becomes 55, 90 and 105.
FormCase Offsets(int o1, int o2, int o3) {
    FormCase f{Form::Offset};
    f.offsets[1] = o1, f.offsets[2] = o2, f.offsets[3] = o3;
    return f;
}
// For the forms that need a alone: the bad-mode fallback of Scaled or the divisor of BiasRange.
FormCase WithA(Form form, int a) {
    FormCase f{form};
    f.a = a;
    return f;
}

// Divisors for weights stored in hundredths. Mode 1 gives a quarter more weight, modes 2 and 3
// less: a stored 30 yields 0.3, 0.375, 0.25 and 30/140.
const FormCase kPercentWeights = Weights(100, 80, 120, 140);

// Pastes the family name into both the getter and its strategy table accessor, so CASE(Holdem,
// BaseWinShare(), ...) calls GetHoldemBaseWinShare() and reads GetHoldemStrategyTable(). The
// getter argument carries its own parentheses and arguments. A form with several values must come
// from a helper call such as WithA(...), because the preprocessor splits arguments at a comma
// inside braces but not inside parentheses.
#define CASE(F, getter, field, form)                                                                         \
    GetterCase {                                                                                             \
#F #getter, [](const PokerPlayer& p) { return double(p.Get##F##getter); },                        \
            [](const PokerPlayer& p) { return int(p.Get##F##StrategyTable().field); }, form          \
    }
// The getters every family shares, with the family's weight divisors, threshold draws and bias divisor.
#define COMMON_CASES(F, OLD, CURRENT, T1, T2, T3, DIV)                                                       \
    CASE(F, BaseWinShare(), shBaseWinShare, FormCase{Form::Percent}),                                        \
        CASE(F, OldBetsWeight(), weights.shOldBetsWeight, OLD),                                              \
        CASE(F, OldCallsWeight(), weights.shOldCallsWeight, OLD),                                            \
        CASE(F, CurrentBetsWeight(), weights.shCurrentBetsWeight, CURRENT),                                  \
        CASE(F, CurrentCallsWeight(), weights.shCurrentCallsWeight, CURRENT),                                \
        CASE(F, CallIntentChance(), betting.shCallIntentChance, FormCase{Form::Plain}),                      \
        CASE(F, IntentDropChance(), betting.shIntentDropChance, FormCase{Form::Plain}),                      \
        CASE(F, PassiveIntentChance(), betting.shPassiveIntentChance, FormCase{Form::Plain}),                \
        CASE(F, BetThresholdNoise(), betting.shBetThresholdNoise, FormCase{Form::Plain}),                    \
        CASE(F, BetThreshold(1), betting.shBetThreshold[2], Draws3(Form::Threshold, T1, T2, T3)),            \
        CASE(F, BetThreshold(2), betting.shBetThreshold[1], Draws3(Form::Threshold, T1, T2, T3)),            \
        CASE(F, BetThreshold(3), betting.shBetThreshold[0], Draws3(Form::Threshold, T1, T2, T3)),            \
        CASE(F, RaiseChance(1), betting.shRaiseChance[2], FormCase{Form::Raise}),                            \
        CASE(F, RaiseChance(2), betting.shRaiseChance[1], FormCase{Form::Raise}),                            \
        CASE(F, RaiseChance(3), betting.shRaiseChance[0], FormCase{Form::Raise}),                            \
        CASE(F, PotOddsNoise(), betting.shPotOddsNoise, WithA(Form::Scaled, 20)),                            \
        CASE(F, CheckedPotBetFactor(), betting.shCheckedPotBetFactor, FormCase{Form::CheckedPot}),           \
        CASE(F, CheckBiasPenalty(), betting.shCheckBiasPenalty, FormCase{Form::BiasPenalty}),                \
        CASE(F, CheckBiasRange(), betting.shCheckBiasRange, WithA(Form::BiasRange, DIV))

// Lists the shared getters of each family first, then the family's own. Bet thresholds and raise
// chances are stored in reverse order of magnitude: magnitude 1 reads index 2 and magnitude 3
// reads index 0.
std::vector<GetterCase> AllGetters() {
    const FormCase pct = kPercentWeights;
    const FormCase lowball = Weights(100, 80, 120, 140, 0.875);
    const FormCase thousandths = Weights(1000, 800, 1200, 1400);
    // Omaha's current bets and calls weights use these doubled divisors, while its old weights use
    // thousandths. A stored 1000 thus counts as 0.5 in mode 0 and 0.625 in mode 1.
    const FormCase twoThousandths = Weights(2000, 1600, 2400, 2800);
    const FormCase trials = Draws3(Form::Drawn, 5, 3, 6);
    return {
        COMMON_CASES(Holdem, pct, pct, 15, 5, 10, 1),
        CASE(Holdem, PreflopTrials(), shPreflopTrials, trials),
        CASE(Holdem, DrawWeight(), shDrawWeight, FormCase{Form::Percent}),
        CASE(Holdem, OddsNoiseA(), shOddsNoiseA, FormCase{Form::Plain}),
        CASE(Holdem, OddsNoiseB(), shOddsNoiseB, FormCase{Form::Plain}),

        COMMON_CASES(Omaha, thousandths, twoThousandths, 8, 3, 6, 1),
        CASE(Omaha, PreflopPlayChance(), shPreflopPlayChance, Draws3(Form::Drawn, 10, 10, 20)),
        CASE(Omaha, StartScoreDivisor(), shStartScoreDivisor, FormCase{Form::Plain}),
        CASE(Omaha, StartRankBonus(), shStartRankBonus, FormCase{Form::Plain}),
        CASE(Omaha, StartSecondRankBonus(), shStartSecondRankBonus, FormCase{Form::Plain}),
        CASE(Omaha, StartKickerBonus(), shStartKickerBonus, FormCase{Form::Plain}),
        CASE(Omaha, EstimateWeight1(), shEstimateWeight1, FormCase{Form::Plain}),
        CASE(Omaha, EstimateWeight2(), shEstimateWeight2, FormCase{Form::Plain}),
        CASE(Omaha, EstimateWeight3(), shEstimateWeight3, FormCase{Form::Plain}),

        COMMON_CASES(OmahaHiLo, thousandths, thousandths, 8, 3, 6, 1),
        CASE(OmahaHiLo, PreflopPlayChance(), shPreflopPlayChance, Draws3(Form::Drawn, 10, 10, 20)),
        CASE(OmahaHiLo, StartScoreDivisor(), shStartScoreDivisor, FormCase{Form::Plain}),
        CASE(OmahaHiLo, StartRankBonus(), shStartRankBonus, FormCase{Form::Plain}),
        CASE(OmahaHiLo, StartSecondRankBonus(), shStartSecondRankBonus, FormCase{Form::Plain}),
        CASE(OmahaHiLo, StartKickerBonus(), shStartKickerBonus, FormCase{Form::Plain}),
        CASE(OmahaHiLo, StartPatternBonus(), shStartPatternBonus, FormCase{Form::Plain}),
        CASE(OmahaHiLo, EstimateWeight1(), shEstimateWeight1, FormCase{Form::Plain}),
        CASE(OmahaHiLo, EstimateWeight2(), shEstimateWeight2, FormCase{Form::Plain}),
        CASE(OmahaHiLo, EstimateWeight3(), shEstimateWeight3, FormCase{Form::Plain}),

        COMMON_CASES(Stud, pct, pct, 15, 5, 10, 1),
        CASE(Stud, ThirdStreetIntentOdds(), shThirdStreetIntentOdds, WithA(Form::Scaled, 10)),
        COMMON_CASES(StudHiLo, pct, pct, 15, 5, 10, 1),
        CASE(StudHiLo, ThirdStreetIntentOdds(), shThirdStreetIntentOdds, WithA(Form::Scaled, 10)),
        COMMON_CASES(FiveCardStud, pct, pct, 15, 5, 10, 1),
        CASE(FiveCardStud, ThirdStreetIntentOdds(), shThirdStreetIntentOdds, WithA(Form::Scaled, 10)),

        COMMON_CASES(Draw, pct, pct, 15, 5, 10, 1),
        CASE(Draw, CheckPenalty(), shCheckPenalty, trials),
        CASE(Draw, StoodPatWeight(), shStoodPatWeight, pct),
        CASE(Draw, OneCardWeight(), shOneCardWeight, pct),
        CASE(Draw, TwoCardWeight(), shTwoCardWeight, pct),
        CASE(Draw, ThreeCardWeight(), shThreeCardWeight, pct),
        CASE(Draw, HandWinChance(0), shHandWinChance[0], FormCase{Form::Plain}),
        CASE(Draw, HandWinChance(18), shHandWinChance[18], FormCase{Form::Plain}),
        CASE(Draw, HandWinChance(31), shHandWinChance[31], FormCase{Form::Plain}),
        CASE(Draw, TwoCardDrawChance(), shTwoCardDrawChance, FormCase{Form::Plain}),
        CASE(Draw, GrownPotOpenChance(), shGrownPotOpenChance, Draws3(Form::Drawn, 50, 30, 60)),

        COMMON_CASES(Lowball, lowball, lowball, 15, 5, 10, 2),
        CASE(Lowball, CheckPenalty(), shCheckPenalty, trials),
        CASE(Lowball, StoodPatWeight(), shStoodPatWeight, lowball),
        CASE(Lowball, OneCardWeight(), shOneCardWeight, lowball),
        CASE(Lowball, MultiCardWeight(), shMultiCardWeight, lowball),
        CASE(Lowball, HandWinChance(0), shHandWinChance[0], FormCase{Form::Plain}),
        CASE(Lowball, HandWinChance(46), shHandWinChance[46], FormCase{Form::Plain}),
        CASE(Lowball, HandWinChance(68), shHandWinChance[68], FormCase{Form::Plain}),

        COMMON_CASES(SuitSplit, pct, pct, 15, 5, 10, 1),
        CASE(SuitSplit, CheckPenalty(), shCheckPenalty, trials),
        CASE(SuitSplit, PotentialWeight(), shPotentialWeight, Offsets(-20, 15, 30)),
        COMMON_CASES(CrossWidow, pct, pct, 15, 5, 10, 1),
        CASE(CrossWidow, CheckPenalty(), shCheckPenalty, trials),
        CASE(CrossWidow, PotentialWeight(), shPotentialWeight, Offsets(-20, 15, 30)),
        CASE(CrossWidow, LineChoiceFactor(), shLineChoiceFactor, Offsets(-20, 5, 15)),
    };
}

} // namespace

TEST(PokerStrategyGettersTest, EveryGetterInEveryModeOfEveryStrategy) {
    Draws draws(29);
    const std::vector<GetterCase> getters = AllGetters();
    // This capture spans the whole loop, while the one inside is made anew for each call, so a
    // message found there belongs to the getter just called and not to an earlier one.
    zeltest::LogCapture quiet;
    for (int s = 1; s <= POKER_NUM_STRATEGIES; ++s) {
        PokerPlayer p(1);
        p.SetStrategy(s);
        for (int16_t mode : {0, 1, 2, 3, 7, -1}) {
            p.SetPlayMode(mode);
            for (const GetterCase& g : getters) {
                // Several draws per case, so the ranges of the draws show.
                for (int repeat = 0; repeat < (mode >= 1 && mode <= 3 ? 4 : 1); ++repeat) {
                    // The sync must come right before the getter, so that the draws Expect takes
                    // afterwards are the ones the getter made. Expect therefore has to draw with
                    // the same ranges, in the same order and the same number of times.
                    draws.Sync();
                    zeltest::LogCapture log;
                    const double got = g.get(p);
                    const double want = Expect(g.form, g.stored(p), mode, draws);
                    EXPECT_NEAR(got, want, 1e-12) << g.name << " strategy " << s << " mode " << mode;
                    if (mode == 7 || mode == -1) {
                        // Compared in both directions: a form that should report must log, and one
                        // that should not must stay silent.
                        EXPECT_EQ(log.Contains("shPlayMode"), ReportsBadMode(g.form.form)) << g.name;
                    }
                }
            }
        }
    }
}

TEST(PokerStrategyGettersTest, StartingHandChanceByMode) {
    Draws draws(31);
    PokerPlayer p(1);
    p.SetStrategy(1);
    // Strength 6 at 8 players is stored 100: 1.0 but in mode 1, where two R(30) come off.
    for (int16_t mode : {0, 2, 3}) {
        // Modes 2 and 3 only add to the stored 100 and the sum is held there, so the result is 1.0
        // whatever is drawn and no sync is needed.
        p.SetPlayMode(mode);
        EXPECT_DOUBLE_EQ(p.GetHoldemStartingHandChance(6, 8), 1.0);
    }
    p.SetPlayMode(1);
    double lo = 1.0;
    for (int i = 0; i < 3000; ++i) {
        draws.Sync();
        const int r1 = draws.Next(30), r2 = draws.Next(30);
        const double got = p.GetHoldemStartingHandChance(6, 8);
        EXPECT_DOUBLE_EQ(got, (100 - r1 - r2) / 100.0);
        lo = std::min(lo, got);
    }
    // The lowest result is (100 - 29 - 29) / 100. Both draws are 29 about once in 900 calls, so
    // 3000 calls meet it only some three times. Changing the loop count or the sequence of draws
    // can make this check miss.
    EXPECT_DOUBLE_EQ(lo, 0.42);
    // Strategy 2, strength 1 at 8 players is stored 1: 0.01 only when both draws are 0.
    p.SetStrategy(2);
    int zeros = 0;
    for (int i = 0; i < 3000; ++i) {
        draws.Sync();
        // The second draw is skipped when the first is not 0. That does no harm, because the next
        // round syncs again before drawing.
        const bool both = draws.Next(30) == 0 && draws.Next(30) == 0;
        const double got = p.GetHoldemStartingHandChance(1, 8);
        EXPECT_DOUBLE_EQ(got, both ? 0.01 : 0.0);
        zeros += both;
    }
    // Makes sure the 0.01 branch was really exercised, since otherwise the loop would have
    // compared nothing but zeros.
    EXPECT_GT(zeros, 0);
    // Looser modes add two draws, held at 1.0: strategy 2 strength 3 at 5 players is 30.
    for (int16_t mode : {2, 3}) {
        p.SetPlayMode(mode);
        draws.Sync();
        const int n = mode == 2 ? 30 : 60;
        const int r1 = draws.Next(n), r2 = draws.Next(n);
        // The limit of 100 matters only in mode 3: mode 2 reaches at most 30 + 29 + 29 = 88, while
        // mode 3 could reach 30 + 59 + 59 = 148.
        EXPECT_DOUBLE_EQ(p.GetHoldemStartingHandChance(3, 5), std::min(100, 30 + r1 + r2) / 100.0);
    }
    zeltest::LogCapture log;
    p.SetPlayMode(4);
    EXPECT_EQ(p.GetHoldemStartingHandChance(3, 5), 0.0);
    p.SetPlayMode(0);
    // Strength 0 and 9 players are both out of range. Each is reported and brought to the nearest
    // allowed value, which gives the result of strength 1 at 8 players. Mode 0 makes no draws, so
    // the two calls can be compared directly.
    EXPECT_DOUBLE_EQ(p.GetHoldemStartingHandChance(0, 9), p.GetHoldemStartingHandChance(1, 8));
    for (const char* text : {"shHandStrength>0", "shPlayerCount<=pokerGame->GetNumberOfPlayersAtTable()"})
        EXPECT_TRUE(log.Contains(text)) << text;
}

// The families' worked examples, by strategy, getter and play mode.
TEST(PokerStrategyGettersTest, TheFamiliesWorkedExamples) {
    Draws draws(37);
    // The expected values are literals and not read from the tables, so each row pins the stored
    // number and its bending at once. An entry of -1 marks a mode whose result is drawn.
    struct Example {
        const char* what;
        int strategy;
        std::function<double(const PokerPlayer&)> get;
        double modes[4];
    } examples[] = {
        {"hold'em pot odds noise",
         3,
         [](const PokerPlayer& p) { return p.GetHoldemPotOddsNoise(); },
         {2, 4, 1, 0}},
        {"hold'em old bets weight",
         6,
         [](const PokerPlayer& p) { return p.GetHoldemOldBetsWeight(); },
         {0.3, 0.375, 0.25, 30 / 140.0}},
        {"hold'em check bias range",
         1,
         [](const PokerPlayer& p) { return p.GetHoldemCheckBiasRange(); },
         {60, 30, 60, 60}},
        {"hold'em check bias penalty",
         1,
         [](const PokerPlayer& p) { return p.GetHoldemCheckBiasPenalty(); },
         {3, 6, 3, 3}},
        {"Omaha current bets weight",
         6,
         [](const PokerPlayer& p) { return p.GetOmahaCurrentBetsWeight(); },
         {0.5, 0.625, 1000 / 2400.0, 1000 / 2800.0}},
        {"Omaha high-low current bets weight",
         6,
         [](const PokerPlayer& p) { return p.GetOmahaHiLoCurrentBetsWeight(); },
         {0.6, 0.75, 0.5, 600 / 1400.0}},
        {"stud third street",
         6,
         [](const PokerPlayer& p) { return p.GetStudThirdStreetIntentOdds(); },
         {7, 14, 3, 1}},
        {"stud third street",
         9,
         [](const PokerPlayer& p) { return p.GetStudThirdStreetIntentOdds(); },
         {2, 4, 1, 0}},
        {"stud high-low third street",
         9,
         [](const PokerPlayer& p) { return p.GetStudHiLoThirdStreetIntentOdds(); },
         {1, 2, 0, 0}},
        {"five-card stud check bias range",
         8,
         [](const PokerPlayer& p) { return p.GetFiveCardStudCheckBiasRange(); },
         {50, 25, 50, 50}},
        {"stud check bias range",
         8,
         [](const PokerPlayer& p) { return p.GetStudCheckBiasRange(); },
         {100, 50, 100, 100}},
        {"stud base share",
         6,
         [](const PokerPlayer& p) { return p.GetStudBaseWinShare(); },
         {1.3, 1.3, 1.3, 1.3}},
        {"lowball check bias range",
         3,
         [](const PokerPlayer& p) { return p.GetLowballCheckBiasRange(); },
         {21, 10, 21, 21}},
        {"draw check bias range",
         3,
         [](const PokerPlayer& p) { return p.GetDrawCheckBiasRange(); },
         {83, 41, 83, 83}},
        {"lowball old bets weight",
         1,
         [](const PokerPlayer& p) { return p.GetLowballOldBetsWeight(); },
         {0.525, 0.65625, 0.4375, 0.375}},
        {"draw old bets weight",
         1,
         [](const PokerPlayer& p) { return p.GetDrawOldBetsWeight(); },
         {0.2, 0.25, 20 / 120.0, 20 / 140.0}},
        {"suit split potential",
         1,
         [](const PokerPlayer& p) { return p.GetSuitSplitPotentialWeight(); },
         {75, 55, 90, 105}},
        {"cross widow line choice",
         6,
         [](const PokerPlayer& p) { return p.GetCrossWidowLineChoiceFactor(); },
         {65, 45, 70, 80}},
        {"hold'em raise chance, magnitude 3",
         2,
         [](const PokerPlayer& p) { return p.GetHoldemRaiseChance(3); },
         {90, 45, -1, -1}},
        {"Omaha high-low threshold, magnitude 1",
         9,
         [](const PokerPlayer& p) { return p.GetOmahaHiLoBetThreshold(1); },
         {10, -1, -1, -1}},
        {"Omaha threshold, magnitude 1",
         9,
         [](const PokerPlayer& p) { return p.GetOmahaBetThreshold(1); },
         {8, -1, -1, -1}},
        {"Omaha high-low checked pot",
         10,
         [](const PokerPlayer& p) { return p.GetOmahaHiLoCheckedPotBetFactor(); },
         {5, -1, -1, -1}},
        {"Omaha checked pot",
         10,
         [](const PokerPlayer& p) { return p.GetOmahaCheckedPotBetFactor(); },
         {6, -1, -1, -1}},
    };
    for (const Example& e : examples) {
        PokerPlayer p(1);
        p.SetStrategy(e.strategy);
        for (int16_t mode = 0; mode < 4; ++mode) {
            if (e.modes[mode] < 0) continue; // a drawn result, checked by range below
            p.SetPlayMode(mode);
            EXPECT_NEAR(e.get(p), e.modes[mode], 1e-12)
                << e.what << " strategy " << e.strategy << " mode " << mode;
        }
    }
    PokerPlayer p(1);
    p.SetStrategy(6);
    p.SetPlayMode(1);
    EXPECT_EQ(p.GetHoldemPreflopTrials(), 0); // stored 0: never a negative count
    EXPECT_EQ(p.GetSuitSplitCheckPenalty(), 0);
    zeltest::LogCapture log;
    p.SetPlayMode(5);
    EXPECT_EQ(p.GetCrossWidowLineChoiceFactor(), 0); // the decision must guard its division
    // Unlike the line choice factor, a Scaled getter answers a bad mode with its fallback, here
    // 10, and not with 0.
    EXPECT_EQ(p.GetStudHiLoThirdStreetIntentOdds(), 10);
    EXPECT_TRUE(log.Contains("shPlayMode"));
    p.SetPlayMode(0);
    for (int s = 1; s <= POKER_NUM_STRATEGIES; ++s) {
        p.SetStrategy(s);
        EXPECT_EQ(p.GetDrawHandWinChance(27), 1000) << s;
        EXPECT_EQ(p.GetDrawHandWinChance(28), 1000) << s;
        EXPECT_EQ(p.GetLowballHandWinChance(41), 1000) << s;
        if (s == 6) {
            EXPECT_EQ(p.GetLowballHandWinChance(68), 1);
        }
        // Strategies named in neither branch have no literal check at index 68.
        if (s == 3 || s == 5 || s == 7 || s == 10) {
            EXPECT_EQ(p.GetLowballHandWinChance(68), 6) << s;
        }
    }
    p.SetStrategy(6);
    EXPECT_EQ(p.GetDrawHandWinChance(31), 45);
    p.SetStrategy(1);
    EXPECT_EQ(p.GetLowballHandWinChance(46), 240);
    log.Clear();
    // Index 32 is one past the last draw hand index and -1 lies before the first lowball one. Both
    // must be reported and give 0 instead of reading outside the table.
    EXPECT_EQ(p.GetDrawHandWinChance(32), 0);
    EXPECT_EQ(p.GetLowballHandWinChance(-1), 0);
    EXPECT_TRUE(log.Contains("shHandIndex<PokerHand::DRAWNUMBEROFINDICES"));
    EXPECT_TRUE(log.Contains("shHandIndex>=0"));
    // A magnitude outside 1-3 is reported and reads index 0 (magnitude 3).
    log.Clear();
    // Strategy 1 and play mode 0 are still set from above, so 40 and 75 are the stored values with
    // no draw in them. Magnitude 0 breaks the lower bound and 4 the upper, which is why both
    // messages are expected.
    EXPECT_EQ(p.GetHoldemBetThreshold(0), 40);
    EXPECT_EQ(p.GetHoldemRaiseChance(4), 75);
    EXPECT_TRUE(log.Contains("shMagnitude>=1"));
    EXPECT_TRUE(log.Contains("shMagnitude<=3"));
}

// Many draws of each bent getter stay in the range its form allows and reach both ends.
TEST(PokerStrategyGettersTest, ModeBentResultsCoverTheirRanges) {
    Draws draws(41);
    // lo and hi are the exact ends that the draws must reach, not just limits. For Omaha threshold
    // 1 the stored 4 with two draws of 0 to 7 tops out at 4 + 7 + 7 = 18.
    struct Range {
        const char* what;
        int strategy;
        int16_t mode;
        std::function<int(const PokerPlayer&)> get;
        int lo, hi;
    } ranges[] = {
        {"hold'em raise 3", 2, 2, [](const PokerPlayer& p) { return p.GetHoldemRaiseChance(3); }, 90, 96},
        {"hold'em raise 3", 2, 3, [](const PokerPlayer& p) { return p.GetHoldemRaiseChance(3); }, 90, 96},
        {"hold'em threshold 1", 3, 1, [](const PokerPlayer& p) { return p.GetHoldemBetThreshold(1); }, 6, 34},
        {"hold'em threshold 1", 3, 2, [](const PokerPlayer& p) { return p.GetHoldemBetThreshold(1); }, 1, 6},
        {"hold'em threshold 1", 3, 3, [](const PokerPlayer& p) { return p.GetHoldemBetThreshold(1); }, 1, 6},
        {"Omaha preflop", 6, 1, [](const PokerPlayer& p) { return p.GetOmahaPreflopPlayChance(); }, 5, 14},
        {"Omaha preflop", 6, 2, [](const PokerPlayer& p) { return p.GetOmahaPreflopPlayChance(); }, 14, 23},
        {"Omaha preflop", 6, 3, [](const PokerPlayer& p) { return p.GetOmahaPreflopPlayChance(); }, 14, 33},
        {"Omaha threshold 1", 4, 1, [](const PokerPlayer& p) { return p.GetOmahaBetThreshold(1); }, 4, 18},
        {"Omaha threshold 1", 4, 2, [](const PokerPlayer& p) { return p.GetOmahaBetThreshold(1); }, 1, 4},
        {"Omaha threshold 1", 4, 3, [](const PokerPlayer& p) { return p.GetOmahaBetThreshold(1); }, 1, 4},
        {"grown pot open", 6, 1, [](const PokerPlayer& p) { return p.GetDrawGrownPotOpenChance(); }, 0, 20},
        {"grown pot open", 6, 3, [](const PokerPlayer& p) { return p.GetDrawGrownPotOpenChance(); }, 20, 79},
        {"suit split check penalty", 6, 2, [](const PokerPlayer& p) { return p.GetSuitSplitCheckPenalty(); },
         0, 2},
        {"suit split check penalty", 6, 3, [](const PokerPlayer& p) { return p.GetSuitSplitCheckPenalty(); },
         0, 5},
        {"checked pot factor", 3, 3, [](const PokerPlayer& p) { return p.GetHoldemCheckedPotBetFactor(); }, 6,
         8},
    };
    for (const Range& r : ranges) {
        PokerPlayer p(1);
        p.SetStrategy(r.strategy);
        p.SetPlayMode(r.mode);
        int lo = 1 << 20, hi = -(1 << 20);
        // No sync is needed, as only the extremes are compared. The rarest end is the 34 of the
        // hold'em threshold, which needs two draws of 14, about one call in 225, so 4000 calls
        // leave ample room.
        for (int i = 0; i < 4000; ++i) {
            const int v = r.get(p);
            lo = std::min(lo, v), hi = std::max(hi, v);
        }
        EXPECT_EQ(lo, r.lo) << r.what << " strategy " << r.strategy << " mode " << r.mode;
        EXPECT_EQ(hi, r.hi) << r.what << " strategy " << r.strategy << " mode " << r.mode;
    }
    // The grown-pot chance of strategy 6 (stored 20) is 0 whenever mode 1's draw is 20 or more.
    PokerPlayer p(1);
    p.SetStrategy(6);
    p.SetPlayMode(1);
    for (int i = 0; i < 200; ++i) {
        // Here the draw is predicted before the getter runs, which ties each single result to its
        // draw. The range check above would not notice a wrong result that still fell between 0
        // and 20.
        draws.Sync();
        const int r = draws.Next(50);
        EXPECT_EQ(p.GetDrawGrownPotOpenChance(), r >= 20 ? 0 : 20 - r);
    }
}
