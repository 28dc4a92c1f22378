// The pot's showdown: the levels of the side pots from the top, who shows in
// which order, the winners of high, low and high-low with declarations and a
// qualifier, and where the odd chips go. Every expected amount is worked out
// by hand in the comment beside its case.
#include "games/poker/PokerPot.h"

#include "tests/games/poker/PokerPotScript.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace pokertest;

namespace {

constexpr short END = PokerPot::ENDOFROUND;
constexpr int32_t CS = PokerPot::CARDSSPEAK, HI = PokerPot::DECLAREHIGH, LO = PokerPot::DECLARELOW,
                  HL = PokerPot::DECLAREHIGHLOW;

// High values (greater wins) and low values (smaller wins) of strength k.
PokerHandValue H(int k) {
    return PokerHandValue(OnePair, PokerValue{uint8_t(k)});
}
PokerHandValue L(int k) {
    return PokerHandValue(NoPair, PokerValue{uint8_t(k)});
}

enum Mode { HIGH, LOW, HIGHLOW };

struct Level {
    std::vector<short> order; // who was asked to show
    std::vector<int32_t> won; // per position (high and low added)
};

struct ShowdownCase {
    const char* name;
    short n;
    std::vector<PotStep> steps;
    Mode mode;
    std::vector<int> highs;
    std::vector<int> lows = {};
    std::vector<int32_t> decls = {};
    std::vector<Level> levels;
    PokerHandValue qualifier = WorstValue;
};

std::vector<Level> Showdown(PokerPot& pot, const ShowdownCase& c) {
    std::vector<Level> out;
    std::vector<bool> shown(size_t(c.n), false);
    while (pot.StartShowdown()) {
        Level lv;
        for (short q = pot.GetShowdownPlayer(); q >= 0; q = pot.GetShowdownPlayer()) {
            lv.order.push_back(q);
            shown[size_t(q)] = true;
            const size_t i = size_t(q);
            if (c.mode == HIGHLOW)
                pot.SetShowdownHighLowHands(q, H(c.highs[i]), L(c.lows[i]),
                                            c.decls.empty() ? CS : c.decls[i]);
            else
                pot.SetShowdownHand(q, c.mode == HIGH ? H(c.highs[i]) : L(c.lows[i]));
            if (lv.order.size() > size_t(c.n)) break;
        }
        const int32_t before = pot.GetTotalPot();
        if (c.mode == HIGHLOW)
            pot.ResolveHighLowShowdown(c.qualifier);
        else
            pot.ResolveShowdown(c.mode == HIGH);
        lv.won.assign(size_t(c.n), 0);
        for (short p = 0; p < c.n; ++p) {
            if (!shown[size_t(p)]) continue;
            lv.won[size_t(p)] = c.mode == HIGHLOW ? pot.GetHighLowShowdownChips(p, true) +
                                                        pot.GetHighLowShowdownChips(p, false)
                                                  : pot.GetShowdownChips(p);
        }
        // Each level pays out exactly its slice.
        EXPECT_EQ(std::accumulate(lv.won.begin(), lv.won.end(), 0), before - pot.GetTotalPot()) << c.name;
        out.push_back(lv);
        if (out.size() > size_t(c.n)) break;
    }
    EXPECT_FALSE(pot.IsInitialized()) << c.name;
    return out;
}

const std::vector<ShowdownCase>& Cases() {
    static const std::vector<ShowdownCase> cases = {
        // 300, 300 and 100 all-in: the two 300s show for 400 (200 each above
        // 100); the all-in alone is asked for the 300 of the main pot.
        {"three positions, the last all-in for less",
         3,
         {{ANTE, 300, 0}, {PAY, 0, 0, 1}, {PAY, 0, 0, 2}, {PARTIAL, 100, 0, END}},
         HIGH,
         {9, 7, 12},
         {},
         {},
         {{{1, 0}, {400, 0, 0}}, {{2}, {0, 0, 300}}}},
        // A bets 250 and folds to B's raise to 300; C calls; D is all-in for
        // 100. Top level: 200 each of B and C and A's 150 above 100: 550. Main
        // pot: 100 of each of the four: 400, asked of D alone.
        {"a folded position's chips above the next level go to the level above it",
         4,
         {{ROUND, 0, -1},
          {BET, 250, 0, 1},
          {RAISE, 50, 0, 2},
          {CALL, 0, 0, 3},
          {CALLALLIN, 100, 0, 0},
          {FOLD, 0, 0, END}},
         HIGH,
         {14, 5, 8, 10},
         {},
         {},
         {{{1, 2}, {0, 0, 550, 0}}, {{3}, {0, 0, 0, 400}}}},
        // Antes of 20, D all-in for 10, then 50 bonus chips: the top level
        // holds the 50 and 10 of each of A, B and C (80); D can never win them.
        {"bonus chips stay above the all-in who could not pay into them",
         4,
         {{ANTE, 20, 0},
          {PAY, 0, 0, 1},
          {PAY, 0, 0, 2},
          {PAY, 0, 0, 3},
          {PARTIAL, 10, 0, END},
          {BONUS, 50, 0}},
         HIGH,
         {4, 9, 6, 13},
         {},
         {},
         {{{2, 0, 1}, {0, 80, 0, 0}}, {{3}, {0, 0, 0, 40}}}},
        // 7 chips between two equal hands: 3 each, the odd chip to A, who bet.
        {"two winners: the odd chip to the last bettor",
         3,
         {{ANTE, 1, 0},
          {PAY, 0, 0, 1},
          {PAY, 0, 0, 2},
          {PAY, 0, 0, END},
          {ROUND, 0, 3},
          {BET, 2, 0, 1},
          {CALL, 0, 0, 2},
          {FOLD, 0, 0, END}},
         HIGH,
         {8, 8, 3},
         {},
         {},
         {{{0, 1}, {4, 3, 0}}}},
        // Nobody bet: the higher position takes the odd chip. Top level 4
        // (2 each), main pot 3: 1 each and the odd one to B.
        {"two winners without a bet: the odd chip to the higher position, level by level",
         3,
         {{ANTE, 3, 0}, {PAY, 0, 0, 1}, {PAY, 0, 0, 2}, {PARTIAL, 1, 0, END}},
         HIGH,
         {8, 8, 2},
         {},
         {},
         {{{1, 0}, {2, 2, 0}}, {{2}, {1, 2, 0}}}},
        // 11 chips three ways: 3 each, the 2 odd ones to B, who bet.
        {"three winners: both odd chips to the bettor",
         4,
         {{ANTE, 2, 0},
          {PAY, 0, 0, 1},
          {PAY, 0, 0, 2},
          {PAY, 0, 0, 3},
          {PAY, 0, 0, END},
          {ROUND, 0, 3},
          {CHECK, 0, 0, 1},
          {BET, 1, 0, 2},
          {CALL, 0, 0, 3},
          {FOLD, 0, 0, 0},
          {CALL, 0, 0, END}},
         HIGH,
         {6, 6, 6, 12},
         {},
         {},
         {{{1, 2, 0}, {3, 5, 3, 0}}}},
        {"lowball: the smallest value wins",
         3,
         {{ANTE, 5, 0}, {PAY, 0, 0, 1}, {PAY, 0, 0, 2}, {PAY, 0, 0, END}},
         LOW,
         {},
         {7, 3, 5},
         {},
         {{{2, 0, 1}, {0, 15, 0}}}},
        // Slice 11, one high and one low winner: high 6, low 5.
        {"high-low: 11 chips, one winner each way",
         3,
         {{ANTE, 1, 0},
          {PAY, 0, 0, 1},
          {PAY, 0, 0, 2},
          {PAY, 0, 0, END},
          {ROUND, 0, 3},
          {BET, 4, 0, 1},
          {CALL, 0, 0, 2},
          {FOLD, 0, 0, END}},
         HIGHLOW,
         {10, 5, 1},
         {9, 2, 1},
         {},
         {{{0, 1}, {6, 5, 0}}}},
        // Slice 11, two high winners and one low: low 6; high 5, 3 to A who
        // bet, 2 to B.
        {"high-low: 11 chips, two high winners and one low",
         4,
         {{ANTE, 2, 0},
          {PAY, 0, 0, 1},
          {PAY, 0, 0, 2},
          {PAY, 0, 0, 3},
          {PAY, 0, 0, END},
          {ROUND, 0, 3},
          {BET, 1, 0, 1},
          {CALL, 0, 0, 2},
          {CALL, 0, 0, 3},
          {FOLD, 0, 0, END}},
         HIGHLOW,
         {10, 10, 4, 1},
         {9, 9, 2, 1},
         {},
         {{{0, 1, 2}, {3, 2, 6, 0}}}},
        // Slice 10, one high and three low winners: each low 1, the high 7.
        // Nobody bet: the highest position shows first, then clockwise.
        {"high-low: 10 chips, one high and three low winners",
         5,
         {{ANTE, 2, 0},
          {PAY, 0, 0, 1},
          {PAY, 0, 0, 2},
          {PAY, 0, 0, 3},
          {PAY, 0, 0, 4},
          {PAY, 0, 0, END},
          {ROUND, 0, 3},
          {CHECK, 0, 0, 1},
          {CHECK, 0, 0, 2},
          {CHECK, 0, 0, 3},
          {CHECK, 0, 0, 4},
          {FOLD, 0, 0, END}},
         HIGHLOW,
         {13, 3, 3, 3, 1},
         {9, 2, 2, 2, 1},
         {},
         {{{3, 0, 1, 2}, {7, 1, 1, 1, 0}}}},
        // No low of eight or better (the valuation gives such a hand the bound
        // itself): the two best highs share the 12.
        {"eight or better without a qualifying low: the high takes it all",
         3,
         {{ANTE, 4, 0}, {PAY, 0, 0, 1}, {PAY, 0, 0, 2}, {PAY, 0, 0, END}},
         HIGHLOW,
         {5, 9, 9},
         {9, 10, 9},
         {},
         {{{2, 0, 1}, {0, 6, 6}}},
         L(9)},
        // A declares both ways with the best high but not the best low: he
        // loses both; B's low takes half, C (the best high of the others) the other.
        {"declarations: a failed declaration both ways wins nothing",
         4,
         {{ANTE, 5, 0}, {PAY, 0, 0, 1}, {PAY, 0, 0, 2}, {PAY, 0, 0, 3}, {PAY, 0, 0, END}},
         HIGHLOW,
         {12, 3, 9, 7},
         {3, 2, 8, 9},
         {HL, LO, CS, HI},
         {{{3, 0, 1, 2}, {0, 10, 10, 0}}}},
        {"declarations: with nobody left for high the low declarer takes it all",
         2,
         {{ANTE, 5, 0}, {PAY, 0, 0, 1}, {PAY, 0, 0, END}},
         HIGHLOW,
         {12, 3},
         {3, 2},
         {HL, LO},
         {{{1, 0}, {0, 10}}}},
        // Everybody declares both ways and nobody makes both: the best high
        // and the best low split as the cards would.
        {"declarations: everybody both ways, nobody makes both",
         3,
         {{ANTE, 4, 0}, {PAY, 0, 0, 1}, {PAY, 0, 0, 2}, {PAY, 0, 0, END}},
         HIGHLOW,
         {12, 5, 8},
         {6, 2, 4},
         {HL, HL, HL},
         {{{2, 0, 1}, {6, 6, 0}}}},
        {"declarations: everybody both ways, one makes both",
         2,
         {{ANTE, 6, 0}, {PAY, 0, 0, 1}, {PAY, 0, 0, END}},
         HIGHLOW,
         {12, 5},
         {2, 6},
         {HL, HL},
         {{{1, 0}, {12, 0}}}},
        // Antes 10; A bets 20, B is all-in for 15 more, C, D, E call (30
        // each); 20 bonus chips with A, C, D, E in; C is all-in for 40 more,
        // D raises to 100, E calls, A folds. In the pot: A 30 (folded), B 25,
        // C 70, D 100, E 100, bonus 20: 345.
        // Level (100, 20): D and E, 30 each: 60 to E.
        // Level (70, 20): C alone asked; 45 of C, D and E, 5 of A and the 20
        // bonus chips: 160 to C.
        // Level (25, 0): B alone asked; 25 of all five: 125, B and C tie:
        // 62 each and the odd chip to C, who bet later than B.
        {"all-ins at three levels with a fold and bonus chips",
         5,
         {{ANTE, 10, 0},
          {PAY, 0, 0, 1},
          {PAY, 0, 0, 2},
          {PAY, 0, 0, 3},
          {PAY, 0, 0, 4},
          {PAY, 0, 0, END},
          {ROUND, 0, -1},
          {BET, 20, 0, 1},
          {CALLALLIN, 15, 0, 2},
          {CALL, 0, 0, 3},
          {CALL, 0, 0, 4},
          {CALL, 0, 0, END},
          {BONUS, 20, 0},
          {ROUND, 0, -1},
          {CHECK, 0, 0, 2},
          {BETALLIN, 40, 0, 3},
          {RAISE, 30, 0, 4},
          {CALL, 0, 0, 0},
          {FOLD, 0, 0, END}},
         HIGH,
         {14, 9, 9, 5, 7},
         {},
         {},
         {{{3, 4}, {0, 0, 0, 0, 60}}, {{2}, {0, 0, 160, 0, 0}}, {{1}, {0, 62, 63, 0, 0}}}},
    };
    return cases;
}

} // namespace

TEST(PokerPotShowdownTest, Levels) {
    for (const ShowdownCase& c : Cases()) {
        zeltest::LogCapture log;
        PokerPot pot;
        RunSteps(pot, c.n, c.steps, c.name);
        std::vector<Level> levels = Showdown(pot, c);
        ASSERT_EQ(levels.size(), c.levels.size()) << c.name;
        for (size_t i = 0; i < levels.size(); ++i) {
            EXPECT_EQ(levels[i].order, c.levels[i].order) << c.name << ", level " << i;
            EXPECT_EQ(levels[i].won, c.levels[i].won) << c.name << ", level " << i;
        }
        EXPECT_FALSE(log.Contains("Assert:")) << c.name << "\n" << log.All();
    }
}

TEST(PokerPotShowdownTest, TieNotificationsAndWinnerQueries) {
    PokerPot pot;
    RunSteps(pot, 3, {{ANTE, 4, 0}, {PAY, 0, 0, 1}, {PAY, 0, 0, 2}, {PAY, 0, 0, END}}, "ties");
    ASSERT_TRUE(pot.StartShowdown());
    // Asking again before recording names the same position.
    EXPECT_EQ(pot.GetShowdownPlayer(), 2);
    EXPECT_EQ(pot.GetShowdownPlayer(), 2);
    pot.SetShowdownHand(2, H(8));
    pot.SetShowdownHand(pot.GetShowdownPlayer(), H(8));
    pot.SetShowdownHand(pot.GetShowdownPlayer(), H(3));
    EXPECT_EQ(pot.ResolveShowdown(true), PokerPot::SEVERALWINNERS);
    EXPECT_EQ(pot.GetNextTieNotification(), 0);
    EXPECT_EQ(pot.GetNextTieNotification(), 2);
    EXPECT_EQ(pot.GetNextTieNotification(), -1);
    EXPECT_FALSE(pot.StartShowdown());

    // High-low: each side's winner once, then none left.
    RunSteps(pot, 2, {{ANTE, 5, 0}, {PAY, 0, 0, 1}, {PAY, 0, 0, END}}, "sides");
    ASSERT_TRUE(pot.StartShowdown());
    pot.SetShowdownHighLowHands(1, H(4), L(2), CS);
    pot.SetShowdownHighLowHands(0, H(9), L(7), CS);
    pot.ResolveHighLowShowdown(WorstValue);
    EXPECT_EQ(pot.GetHighLowWinner(true), 0);
    EXPECT_EQ(pot.GetHighLowWinner(false), 1);
    EXPECT_EQ(pot.GetHighLowShowdownChips(0, true), 5);
    EXPECT_EQ(pot.GetHighLowShowdownChips(1, false), 5);
    EXPECT_EQ(pot.GetNextHighLowWinner(false), 1);
    EXPECT_EQ(pot.GetNextHighLowWinner(false), END);
    EXPECT_EQ(pot.GetHighLowWinner(false), PokerPot::NOWINNER);
}

// Random legal hands of 2 to 8 positions with stacks of every size, bonus
// chips now and then, and random values and declarations: the chips paid at
// every level are that level's slice, and the levels, the refunds and the
// uncontested pots give back every chip that went in.
TEST(PokerPotShowdownTest, EveryLevelPaysItsSliceAndTheHandPaysEveryChip) {
    zeltest::LogCapture log;
    Random random(20240607);
    auto draw = [&](int n) { return int(random.Get(uint32_t(n))); };
    for (int hand = 0; hand < 3000; ++hand) {
        const short n = short(2 + draw(7));
        std::vector<int32_t> stack(static_cast<size_t>(n));
        for (int32_t& s : stack)
            s = draw(2) ? 1 + draw(8) : 5 + draw(120);
        int64_t in = 0, out = 0;
        PokerPot pot;
        pot.Initialize(n);
        bool over = false, won = false;
        auto settle = [&](short r) {
            if (r == PokerPot::ONEPLAYERLEFT) {
                out += pot.GetTotalPot();
                won = true;
            } else if (r == PokerPot::NOMOREBETTING) {
                out += pot.GetRefundChips();
                over = true;
            }
            return r >= 0;
        };
        // What an action put in: the pot's growth and what it handed back at once.
        auto pay = [&](short pos, int32_t before, short r) {
            int32_t d =
                pot.GetTotalPot() - before + (r == PokerPot::NOMOREBETTING ? pot.GetRefundChips() : 0);
            stack[size_t(pos)] -= d;
            in += d;
            return settle(r);
        };
        const int32_t ante = draw(3) ? 0 : 1 + draw(6);
        if (ante) {
            pot.StartAnteRound(ante, 0);
            short r;
            do {
                short pos = pot.GetCurrentPlayer();
                int32_t before = pot.GetTotalPot(), c = stack[size_t(pos)];
                r = c > ante ? pot.PayAnte() : pot.PayPartialAnte(c == ante ? 0 : c);
                if (!pay(pos, before, r)) break;
            } while (true);
        }
        for (int round = 0; round < 4 && !over && !won; ++round) {
            if (pot.ActivePlayersLeft() < 2) break;
            if (draw(4) == 0) {
                short pos = short(draw(n));
                if (!pot.IsFolded(pos) && !pot.IsAllIn(pos)) {
                    int32_t b = std::min(stack[size_t(pos)], std::max(1, pot.GetTotalPot()));
                    pot.AddBonusChips(b);
                    stack[size_t(pos)] -= b;
                    in += b;
                    if (stack[size_t(pos)] == 0) settle(pot.SetAllIn(pos));
                    if (over) break;
                }
            }
            short first = short(draw(n));
            while (pot.IsFolded(first) || pot.IsAllIn(first))
                first = short((first + 1) % n);
            pot.StartBettingRound(first, short(draw(3) == 0 ? -1 : 3 + draw(2)));
            short r = first;
            do {
                short pos = r;
                int32_t before = pot.GetTotalPot(), c = stack[size_t(pos)], call = pot.GetCallChips();
                int32_t amount = 1 + draw(10);
                int a = draw(4);
                if (call == 0)
                    r = a == 0 ? (amount >= c ? pot.BetAllIn(c) : pot.Bet(amount)) : pot.Check();
                else if (a == 0)
                    r = pot.Fold();
                else if (a == 1 && pot.IsRaisePossible() && c > call)
                    r = call + amount >= c ? pot.RaiseAllIn(c - call) : pot.Raise(amount);
                else
                    r = c <= call ? pot.CallAllIn(c) : pot.Call();
                if (!pay(pos, before, r)) break;
            } while (true);
        }
        if (!won) {
            const bool hilo = draw(2) == 0, high = draw(2) == 0;
            const PokerHandValue qualifiers[3] = {WorstValue, L(5), PokerHandValue(OnePair, AceLowValue)};
            const PokerHandValue qualifier = qualifiers[draw(3)];
            std::vector<bool> shown(size_t(n), false);
            int levels = 0;
            while (pot.StartShowdown()) {
                ASSERT_LE(++levels, n) << "hand " << hand;
                for (short q = pot.GetShowdownPlayer(); q >= 0; q = pot.GetShowdownPlayer()) {
                    ASSERT_FALSE(shown[size_t(q)]) << "hand " << hand;
                    shown[size_t(q)] = true;
                    // Few values, so that ties and splits are common. As in the
                    // games, declarations go with a qualifier every low meets.
                    if (hilo)
                        pot.SetShowdownHighLowHands(q, H(1 + draw(4)), L(1 + draw(8)),
                                                    qualifier == WorstValue ? draw(4) : CS);
                    else
                        pot.SetShowdownHand(q, H(1 + draw(4)));
                }
                const int32_t before = pot.GetTotalPot();
                if (hilo)
                    pot.ResolveHighLowShowdown(qualifier);
                else
                    pot.ResolveShowdown(high);
                int64_t paid = 0;
                for (short p = 0; p < n; ++p)
                    if (shown[size_t(p)])
                        paid += hilo ? pot.GetHighLowShowdownChips(p, true) +
                                           pot.GetHighLowShowdownChips(p, false)
                                     : pot.GetShowdownChips(p);
                EXPECT_EQ(paid, before - pot.GetTotalPot()) << "hand " << hand << ", level " << levels;
                out += paid;
            }
        }
        EXPECT_EQ(in, out) << "hand " << hand;
        for (int32_t st : stack)
            EXPECT_GE(st, 0) << "hand " << hand;
    }
    EXPECT_FALSE(log.Contains("Assert:")) << log.All();
}
