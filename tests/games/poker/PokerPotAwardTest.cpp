// The pot award: each level paid to its winner, its tied winners or its high
// and low halves, the badges, the uncontested win, and the reaction the award
// chooses (which seat, about what) with its random pot-size thresholds.
#include "data/DataIds.h"
#include "tests/games/poker/PokerScriptBench.h"

#include <gtest/gtest.h>

using namespace pokertest;

namespace {

// Hold'em's end-of-hand codes.
constexpr int32_t kWin = 7, kSmall = 9, kLarge = 10, kUncontested = 11, kTie = 12, kBoth = 13, kSplit = 15;

template <class Script> void ShowAll(ScriptBench<Script>& b, int32_t showState) {
    while (b.Run(showState) == showState) {
    }
}

} // namespace

// One winner of the first level: more than the large threshold (5 to 4n + 3
// late maximums, drawn) is a large pot, less than the small one (3 small
// bets with fewer than four players) a small pot; a pot at either threshold
// is neither. Later levels draw nothing and say a plain win.
TEST(PokerPotAward, APotsSizeIsMeasuredAgainstDrawnThresholds) {
    struct Case {
        int chipsOverLarge; // the level against the large threshold, or
        int32_t chips;      // these chips when chipsOverLarge is 0
        bool bFirst;
        int32_t code;
    } cases[] = {
        {2, 0, true, kLarge}, {-1, 0, true, kWin},   // the threshold itself is not large
        {0, 30, true, kWin},  {0, 28, true, kSmall}, // 3 small bets is not small
        {2, 0, false, kWin},
    };
    for (const Case& c : cases) {
        ScriptBench<PokerHoldemPlayScript> b(0);
        PokerHoldemHandVariables& v = b.game->holdemHand;
        b.DealIn({3, 7}, v);
        b.Give(3, {"As", "Ad"});
        b.Give(7, {"Kc", "Kh"});
        b.Give(-1, {"2c", "7d", "9h", "Js", "3s"});
        Random twin = b.random, before = b.random;
        const int r1 = int(twin.Get(4)), r2 = int(twin.Get(4));
        const int32_t large = (r1 + 5 + r2) * 20;
        const int32_t level = c.chipsOverLarge == 0 ? c.chips : c.chipsOverLarge == -1 ? large : large + 2;
        ASSERT_EQ(level % 2, 0);
        b.Pot().StartBettingRound(0, 3);
        b.Pot().Bet(level / 2);
        b.Pot().Call();
        b.Run(23);
        ShowAll(b, 24);
        v.bFirstShowdownPot = c.bFirst;
        EXPECT_EQ(b.Run(25), 23);
        EXPECT_EQ(b.Ticks(), 30);
        EXPECT_EQ(v.nCommentCode, c.code) << level << " against " << large;
        EXPECT_EQ(v.nCommentPlayer, 3);
        EXPECT_FALSE(v.bFirstShowdownPot);
        EXPECT_EQ(b.Dollars(3), 1000 + level);
        EXPECT_TRUE(b.Labels(3).uncontestedWinMarker.bShown);
        // The plain win draws nothing.
        if (!c.bFirst) {
            EXPECT_EQ(b.random.Get(1000000), before.Get(1000000));
        }
    }
}

// Tied winners share the level; the odd chip goes to the one who bet or raised
// last. A computer among them reacts with the tie; humans only, nobody.
TEST(PokerPotAward, TiedWinnersShareTheLevel) {
    struct Case {
        std::vector<int> humans;
        int32_t code;
        int reacting;
        // The first computer reacts; each later one takes over one time in two.
    } cases[] = {{{}, kTie, -1}, {{2}, kTie, 1}, {{1}, kTie, 2}, {{1, 2}, 0, -2}};
    for (const Case& c : cases) {
        ScriptBench<PokerHoldemPlayScript> b(0);
        PokerHoldemHandVariables& v = b.game->holdemHand;
        for (int s = 0; s < 8; ++s)
            b.casino.At(b.Seat(s)->GetCasinoPlayer()).kind = KIND_COMPUTER;
        for (int h : c.humans)
            b.casino.At(b.Seat(h)->GetCasinoPlayer()).kind = KIND_HUMAN_PORTRAIT;
        b.DealIn({1, 2, 4}, v);
        b.Give(1, {"As", "Kd"});
        b.Give(2, {"Ac", "Kh"});
        b.Give(4, {"4c", "5h"});
        b.Give(-1, {"2c", "7d", "9h", "Js", "3s"});
        // One chip each, then seat 1 bets 1, seat 2 raises 1, seat 4 folds, seat 1 calls: 3, 3 and 1.
        b.Pot().StartBettingRound(0, 3);
        b.Pot().Bet(1);
        b.Pot().Call();
        b.Pot().Call();
        b.Pot().StartBettingRound(0, 3);
        b.Pot().Bet(1);
        b.Pot().Raise(1);
        b.Pot().Fold();
        b.Seat(4)->SetPlayerStatus(PokerPlayer::FOLDED);
        b.Pot().Call();
        b.Run(23);
        ShowAll(b, 24);
        v.bFirstShowdownPot = true;
        b.Run(25);
        EXPECT_EQ(b.Dollars(1), 1003);
        EXPECT_EQ(b.Dollars(2), 1004); // the last raiser
        EXPECT_TRUE(b.Labels(1).uncontestedWinMarker.bShown);
        EXPECT_TRUE(b.Labels(2).uncontestedWinMarker.bShown);
        EXPECT_EQ(v.nCommentCode, c.code);
        if (c.reacting >= 0) {
            EXPECT_EQ(v.nCommentPlayer, c.reacting);
        }
        if (c.reacting == -1) {
            EXPECT_TRUE(v.nCommentPlayer == 1 || v.nCommentPlayer == 2);
        }
    }
}

// High-low levels: the cards speak for both halves. Omaha's low must be
// eight or better; without one the high hand takes everything and a pot
// size is told. One player best both ways takes both halves and says so;
// halves to two players bring the split remark from a computer.
TEST(PokerPotAward, HighLowLevelsPayTheirHalves) {
    struct Case {
        int variant;
        std::vector<std::string> a, b, board; // seats 2 and 5 (the human when bHuman)
        bool bHuman;
        int32_t aWins, bWins; // of a level of 40
        bool aHigh, aLow, bHigh, bLow;
        int32_t code;
        int reacting; // -1: either computer
    } cases[] = {
        // Omaha high-low, no low of eight or better: the kings take it all.
        {2,
         {"Kc", "Kd", "2s", "3h"},
         {"Qc", "Qd", "7s", "7h"},
         {"Ks", "8d", "9c", "Jc", "Td"},
         false,
         40,
         0,
         true,
         false,
         false,
         false,
         -2,
         2},
        // A wheel for both: the straight wins the high, the 5-4-3-2-A the low.
        {2,
         {"As", "2d", "Kc", "Kh"},
         {"Qc", "Qd", "Js", "Th"},
         {"3h", "4h", "5c", "Tc", "Qh"},
         false,
         40,
         0,
         true,
         true,
         false,
         false,
         kBoth,
         2},
        // Split halves between two computers: the reacting seat is drawn.
        {2,
         {"As", "2d", "Jc", "Jh"},
         {"Qc", "Qd", "9s", "Th"},
         {"3h", "4h", "6c", "Qh", "8c"},
         false,
         20,
         20,
         false,
         true,
         true,
         false,
         kSplit,
         -1},
        // The same with the high to the human: the computer with the low remarks.
        {2,
         {"As", "2d", "Jc", "Jh"},
         {"Qc", "Qd", "9s", "Th"},
         {"3h", "4h", "6c", "Qh", "8c"},
         true,
         20,
         20,
         false,
         true,
         true,
         false,
         kSplit,
         2},
        // Seven-card stud high-low: every hand has a low.
        {4,
         {"As", "2d", "3c", "4h", "6s", "Kd", "Jc"},
         {"Qc", "Qd", "Qs", "Th", "9s", "8c", "7d"},
         {},
         false,
         20,
         20,
         false,
         true,
         true,
         false,
         kSplit,
         -1},
    };
    // One bench at a time: the scripts play the thread's table.
    auto play = [](const Case& c, auto& bench, PokerHandVariables& v, int32_t showdown) {
        PokerGame& g = *bench.game;
        for (int s = 0; s < 8; ++s)
            bench.casino.At(g.GetPlayer(s)->GetCasinoPlayer()).kind = KIND_COMPUTER;
        if (c.bHuman) bench.casino.At(g.GetPlayer(5)->GetCasinoPlayer()).kind = KIND_HUMAN_PORTRAIT;
        bench.DealIn({2, 5}, v);
        bench.Give(2, c.a);
        bench.Give(5, c.b);
        if (!c.board.empty()) bench.Give(-1, c.board);
        g.thePot.StartBettingRound(0, 3);
        g.thePot.Bet(20);
        g.thePot.Call();
        v.bFirstShowdownPot = false;
        bench.Run(showdown);
        ShowAll(bench, showdown + 1);
        bench.Run(showdown + 2);
        const std::string what = std::to_string(c.variant) + " " + c.a[0] + c.a[1];
        EXPECT_EQ(g.GetPlayer(2)->GetBank(), 1000 + c.aWins) << what;
        EXPECT_EQ(g.GetPlayer(5)->GetBank(), 1000 + c.bWins) << what;
        EXPECT_EQ(g.GetPlayer(2)->GetLabels().showdownWinMarker.bShown, c.aHigh) << what;
        EXPECT_EQ(g.GetPlayer(2)->GetLabels().showdownMarker.bShown, c.aLow) << what;
        EXPECT_EQ(g.GetPlayer(5)->GetLabels().showdownWinMarker.bShown, c.bHigh) << what;
        EXPECT_EQ(g.GetPlayer(5)->GetLabels().showdownMarker.bShown, c.bLow) << what;
        EXPECT_FALSE(g.GetPlayer(2)->GetLabels().uncontestedWinMarker.bShown) << what;
        // A high hand with no low beside it, not on the first pot: a plain win.
        EXPECT_EQ(v.nCommentCode, c.code == -2 ? kWin : c.code) << what;
        if (c.reacting >= 0) {
            EXPECT_EQ(v.nCommentPlayer, c.reacting) << what;
        }
        if (c.reacting == -1) {
            EXPECT_TRUE(v.nCommentPlayer == 2 || v.nCommentPlayer == 5) << what;
        }
    };
    for (const Case& c : cases) {
        if (c.variant == 4) {
            ScriptBench<PokerStudPlayScript> b(c.variant);
            play(c, b, b.game->studHand, 51);
        } else {
            ScriptBench<PokerHoldemPlayScript> b(c.variant);
            play(c, b, b.game->holdemHand, 23);
        }
    }
}

// Several high winners with a low side: nothing is said, whoever they are.
TEST(PokerPotAward, SeveralHighWinnersBesideALowSayNothing) {
    ScriptBench<PokerHoldemPlayScript> b(2);
    PokerHoldemHandVariables& v = b.game->holdemHand;
    b.DealIn({1, 2, 3}, v);
    b.Give(1, {"Ks", "Kd", "Tc", "Th"});
    b.Give(2, {"Kc", "Kh", "Ts", "Td"});
    b.Give(3, {"As", "2d", "Jc", "Jh"});
    b.Give(-1, {"Qs", "3h", "4h", "6c", "Qc"});
    b.Pot().StartBettingRound(0, 3);
    b.Pot().Bet(20);
    b.Pot().Call();
    b.Pot().Call();
    b.Run(23);
    ShowAll(b, 24);
    v.nCommentCode = 99;
    b.Run(25);
    // 60: the low half of 30 to seat 3, the high half split 15 and 15.
    EXPECT_EQ(b.Dollars(3), 1030);
    EXPECT_EQ(b.Dollars(1), 1015);
    EXPECT_EQ(b.Dollars(2), 1015);
    EXPECT_EQ(v.nCommentCode, 0);
}

// The last player left takes the whole pot unseen, with the winner's badge;
// every seated player counts it; the pot is then paid, so no hand is in
// progress; the end of the hand follows 45 ticks later.
TEST(PokerPotAward, TheLastPlayerLeftTakesThePotUncontested) {
    struct Case {
        int32_t level;
        int32_t code;
        // The whole pot, 1.5 levels, against thresholds of 30 and 100 to 220.
    } cases[] = {{18, kSmall}, {40, kUncontested}, {200, kLarge}};
    for (const Case& c : cases) {
        ScriptBench<PokerHoldemPlayScript> b(0);
        PokerHoldemHandVariables& v = b.game->holdemHand;
        b.DealIn({0, 6}, v);
        b.Give(0, {"As", "Ad"});
        b.Give(6, {"2c", "7d"});
        b.Pot().StartBettingRound(0, 3);
        b.Pot().Bet(c.level / 2);
        b.Pot().Raise(c.level / 2);
        b.Seat(0)->SetPlayerStatus(PokerPlayer::FOLDED);
        ASSERT_EQ(b.Pot().Fold(), PokerPot::ONEPLAYERLEFT);
        const int before = b.Seat(2)->GetOpponentModel()->ushHoldemUncontestedWins[6][0];
        EXPECT_TRUE(b.game->IsHandInProgress());
        EXPECT_EQ(b.Run(26), 27);
        EXPECT_EQ(b.Ticks(), 45);
        EXPECT_EQ(b.Dollars(6), 1000 + c.level + c.level / 2);
        EXPECT_TRUE(b.Labels(6).uncontestedWinMarker.bShown);
        EXPECT_FALSE(b.Labels(6).handText.bShown);
        EXPECT_EQ(b.Seat(2)->GetOpponentModel()->ushHoldemUncontestedWins[6][0], before + 1);
        EXPECT_EQ(v.nCommentCode, c.code) << c.level;
        EXPECT_EQ(v.nCommentPlayer, 6);
        EXPECT_FALSE(b.game->IsHandInProgress());
    }
}
