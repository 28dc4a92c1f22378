// Whole hands of the seven casino games through the deal and play scripts on
// tables the driver builds: nobody's chips are lost or made, no script
// stalls, one seed plays one hand, the trace tells each event, a stall is
// caught with its state, and a script let go in any state leaves the table
// sound.
#include "games/poker/PokerHandDriver.h"

#include "games/poker/PokerPlayScript.h"
#include "shell/ShellUtilities.h"
#include "tests/games/poker/PokerScriptBench.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

using namespace pokertest;

namespace {

int64_t TotalBankrolls(PokerTableCasino& casino) {
    int64_t sum = 0;
    for (int cp = 0; cp < POKER_CASINO_PLAYERS; ++cp)
        sum += casino.At(cp).bankroll.ToCents();
    return sum;
}

// Random seats and stacks (a few chips for all-ins at every level), the human
// among them now and then; the strategies decide, the human takes the
// buttons and cards its dialogs preselect.
std::string PlayHands(int variant, uint32_t seed, int hands, int* stalls, int64_t* moved) {
    Random random(seed);
    ScopedRandomSource source(&random);
    PokerHandDriver::Setup setup;
    setup.variant = variant;
    setup.deckSeed = seed;
    PokerHandDriver d(setup);
    std::string trace;
    d.trace = &trace;
    for (int h = 0; h < hands; ++h) {
        for (int cp = 0; cp < POKER_CASINO_PLAYERS; ++cp) {
            PokerTableCasino::Seat& s = d.Casino().At(cp);
            const uint32_t r = random.Get(10);
            s.kind = r == 0 ? KIND_EMPTY : cp == 0 && r < 5 ? KIND_HUMAN_PORTRAIT : KIND_COMPUTER;
            s.bankroll = MakeMoney(int32_t(h % 4 == 0 ? 1 + random.Get(30) : 20 + random.Get(600)), 0);
        }
        const int64_t before = TotalBankrolls(d.Casino());
        const PokerHandDriver::Result r = d.PlayHand();
        *stalls += r.stalled;
        EXPECT_EQ(TotalBankrolls(d.Casino()), before) << variant << " hand " << h;
        for (int s = 0; s < PokerGame::MAX_SEATS; ++s)
            *moved += d.GetDollarsIn(s);
    }
    return trace;
}

} // namespace

TEST(PokerHandDriver, EveryGameKeepsEveryChipAndRepeatsFromASeed) {
    zeltest::LogCapture log;
    for (int variant = 0; variant < PokerGame::NUM_CASINO_GAMES; ++variant) {
        int stalls = 0;
        int64_t moved = 0, again = 0;
        const std::string a = PlayHands(variant, 11, 60, &stalls, &moved);
        const std::string b = PlayHands(variant, 11, 60, &stalls, &again);
        EXPECT_EQ(stalls, 0) << variant;
        EXPECT_GT(moved, 0) << variant;
        EXPECT_EQ(a, b) << variant;
        int other = 0;
        EXPECT_NE(a, PlayHands(variant, 12, 60, &other, &again)) << variant;
    }
    EXPECT_FALSE(log.Contains("Assert:")) << log.All();
}

// The trace: each hand's events in the order they came, ticks from the
// hand's first state.
TEST(PokerHandDriver, TheTraceTellsEachEvent) {
    DriverTable t(0);
    t.Take({1, 3});
    t.NextDealer(1);
    t.bScriptAll = false;
    t.actions[1] = {POKER_ACTION_FOLD};
    ASSERT_FALSE(t.Play().stalled);
    std::istringstream in(t.trace);
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line))
        lines.push_back(line);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "state\t1\tdeal\t0\t" + std::to_string(t.d.GetStates()[0].seat));
    EXPECT_EQ(lines[1], "dealt\t1\t2\t1");
    // Heads-up seat 3 blinds 10 and the dealer folds: 10 back to seat 3.
    int chips = 0;
    for (const std::string& l : lines)
        chips += l.rfind("chips\t", 0) == 0;
    EXPECT_EQ(chips, 2);
    EXPECT_NE(t.trace.find("\t3\t-10\n"), std::string::npos);
    EXPECT_NE(t.trace.find("\t3\t10\n"), std::string::npos);
    EXPECT_EQ(lines.back(), "end\t" + std::to_string(t.d.GetResult().ticks));
    int32_t last = 0;
    for (const std::string& l : lines) {
        std::istringstream f(l);
        std::string kind;
        int32_t tick = -1;
        f >> kind >> tick;
        EXPECT_GE(tick, last) << l;
        last = tick;
    }
}

// A script left with no timer and nothing to cue it is a stall, reported
// with its script and state; the table then plays its next hand.
TEST(PokerHandDriver, AStallIsReportedWithItsState) {
    DriverTable t(5);
    ASSERT_TRUE(t.RunUntil(false, 4));
    // Draw state 7 has no body: it sets no timer.
    zelScript* play = t.d.GetRunningScript();
    ASSERT_NE(play, nullptr);
    play->SetNextState(7);
    play->SetTicks(0);
    const PokerHandDriver::Result r = t.PlayOn();
    EXPECT_TRUE(r.stalled);
    EXPECT_FALSE(r.stalledInDeal);
    EXPECT_EQ(r.stallState, 7);
    EXPECT_NE(t.trace.find("stall\t" + std::to_string(r.ticks) + "\tplay\t7\n"), std::string::npos);
    t.d.AbandonHand();
    EXPECT_FALSE(t.Play().stalled);
}

// The room may let go of the running script in any state of a hand: nothing
// cues it afterwards and the table deals its next hand whole.
TEST(PokerHandDriver, AScriptLetGoInAnyStateIsNeverCuedAgain) {
    for (int variant : {0, 2, 3, 5}) {
        std::set<std::pair<bool, int32_t>> states;
        {
            DriverTable t(variant);
            t.Take({0, 2, 5, 7}, 1000, 5);
            ASSERT_FALSE(t.Play().stalled);
            for (const auto& e : t.d.GetStates())
                states.insert({e.deal, e.state});
        }
        for (const auto& [bDeal, state] : states) {
            DriverTable t(variant);
            t.Take({0, 2, 5, 7}, 1000, 5);
            ASSERT_TRUE(t.RunUntil(bDeal, state)) << variant << " " << state;
            t.d.AbandonHand();
            EXPECT_EQ(t.d.GetRunningScript(), nullptr);
            EXPECT_FALSE(t.d.Step());
            for (int s = 0; s < 8; ++s)
                t.CasinoSeat(s).bankroll = MakeMoney(1000, 0);
            EXPECT_FALSE(t.Play().stalled) << variant << " after " << (bDeal ? "deal " : "play ") << state;
        }
    }
}
