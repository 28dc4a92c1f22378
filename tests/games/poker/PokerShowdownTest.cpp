// The showdown: the hands of each level of the pot shown one at a time, the
// last bettor first, named and recorded by the game's rules, the hole cards
// tagged where the game uses them, and every seated player's model counting
// each hand shown.
#include "data/DataIds.h"
#include "tests/games/poker/PokerScriptBench.h"

#include <gtest/gtest.h>

using namespace pokertest;

namespace {

// The seat whose hand text shows (-1 none, -2 several).
template <class Script> int Shown(ScriptBench<Script>& b, const std::vector<int>& seats) {
    int found = -1;
    for (int s : seats)
        if (b.Labels(s).handText.bShown) found = found == -1 ? s : -2;
    return found;
}

} // namespace

// Two players: the one who made the last bet or raise shows first, the other
// 30 ticks later; 30 more and the level is complete, the award 10 after.
TEST(PokerShowdown, TheLastBettorShowsFirst) {
    ScriptBench<PokerHoldemPlayScript> b(0);
    PokerHoldemHandVariables& v = b.game->holdemHand;
    b.DealIn({2, 6}, v);
    b.Give(2, {"As", "Ad"});
    b.Give(6, {"Kc", "Kh"});
    b.Give(-1, {"2c", "7d", "9h", "Js", "3s"});
    b.Pot().StartBettingRound(0, 3);
    b.Pot().Bet(10);   // seat 2
    b.Pot().Raise(10); // seat 6
    b.Pot().Call();
    EXPECT_EQ(b.Run(23), 24);
    EXPECT_EQ(b.Ticks(), 0);
    EXPECT_EQ(b.Run(24), 24);
    EXPECT_EQ(b.Ticks(), 30);
    EXPECT_EQ(Shown(b, {2, 6}), 6);
    EXPECT_EQ(b.Run(24), 24);
    EXPECT_EQ(Shown(b, {2, 6}), -2);
    EXPECT_EQ(b.Run(24), 25);
    EXPECT_EQ(b.Ticks(), 10);
    EXPECT_EQ(b.Labels(2).handText.message, STR_HAND_ONE_PAIR);
}

// Antes, checks and calls stamp nobody: the highest pot index shows first.
TEST(PokerShowdown, WithNoBetTheHighestPotIndexShowsFirst) {
    ScriptBench<PokerStudPlayScript> b(3);
    b.DealIn({1, 4, 6}, b.game->studHand);
    b.Give(1, {"As", "Ad", "Kc", "Kh", "Qs", "2d", "3h"});
    b.Give(4, {"9s", "9d", "8c", "4h", "6s", "7d", "Jh"});
    b.Give(6, {"2s", "5d", "8d", "4c", "6c", "Td", "Qh"});
    b.Pot().StartAnteRound(5, 0);
    for (int i = 0; i < 3; ++i)
        b.Pot().PayAnte();
    b.Pot().StartBettingRound(0, 3);
    for (int i = 0; i < 3; ++i)
        b.Pot().Check();
    EXPECT_EQ(b.Run(51), 52);
    b.Run(52);
    EXPECT_EQ(Shown(b, {1, 4, 6}), 6);
}

// A player all-in for less shows at the second level; those who showed at
// the first are not asked again. The main pot goes to the best hand of all.
TEST(PokerShowdown, TheAllInPlayerShowsAtTheSecondLevel) {
    ScriptBench<PokerHoldemPlayScript> b(0);
    PokerHoldemHandVariables& v = b.game->holdemHand;
    b.DealIn({0, 3, 5}, v);
    b.Give(0, {"As", "Ad"}); // all-in for 5: the best hand
    b.Give(3, {"Kc", "Kh"});
    b.Give(5, {"Qc", "Qh"});
    b.Give(-1, {"2c", "7d", "9h", "Js", "3s"});
    b.Bank(0, 5);
    v.nPlayersDealt = 3;
    b.Pot().StartBettingRound(0, 3);
    b.Pot().BetAllIn(5);
    b.Seat(0)->SetPlayerStatus(PokerPlayer::ALLIN);
    b.Pot().Raise(15); // seat 3 puts in 20
    EXPECT_EQ(b.Pot().Call(), PokerPot::ENDOFROUND);
    v.bFirstShowdownPot = true;
    // The side pot of 30: seats 3 and 5 show, the kings take it.
    EXPECT_EQ(b.Run(23), 24);
    b.Run(24);
    EXPECT_EQ(Shown(b, {0, 3, 5}), 3);
    b.Run(24);
    EXPECT_EQ(b.Run(24), 25);
    EXPECT_EQ(b.Run(25), 23);
    EXPECT_EQ(b.Dollars(3), 1000 + 30); // the bench's pot took nothing from the banks
    // The main pot of 15: only the aces show, and take it.
    EXPECT_EQ(b.Run(23), 24);
    b.Run(24);
    EXPECT_TRUE(b.Labels(0).handText.bShown);
    EXPECT_EQ(b.Run(24), 25);
    b.Run(25);
    EXPECT_EQ(b.Dollars(0), 5 + 15);
    EXPECT_EQ(b.Run(23), 27);
}

// Texas hold'em counts a showdown with the hand's starting strength: what
// the strategy stored for a computer it rated, and the human's own two cards'.
TEST(PokerShowdown, TexasCountsTheStartingStrength) {
    ScriptBench<PokerHoldemPlayScript> b(0);
    PokerHoldemHandVariables& v = b.game->holdemHand;
    b.DealIn({1, 5}, v);
    b.Give(1, {"7c", "2d"});
    b.Give(5, {"As", "Ah"});
    b.Give(-1, {"2c", "7d", "9h", "Js", "3s"});
    PokerWidowAIState& w = b.game->aiState.widow;
    w.shWidowCardsRated[1] = 5;
    w.shStartingStrength[1] = 4; // what the strategy found for seat 1
    w.shWidowCardsRated[5] = -1; // the human's hand is never rated
    w.shStartingStrength[5] = 1;
    const int16_t humanStrength = b.Seat(5)->GetPokerHand().GetHoldemStrength();
    ASSERT_NE(humanStrength, 1);
    auto shown = [&](int observer, int seat, int strength) {
        return int(b.Seat(observer)->GetOpponentModel()->ucHoldemShowdownStrengths[seat][strength - 1][0]);
    };
    const int before1 = shown(7, 1, 4), before5 = shown(7, 5, humanStrength), self = shown(1, 1, 4);
    b.Pot().StartBettingRound(0, 3);
    b.Pot().Bet(10);
    b.Pot().Call();
    b.Run(23);
    b.Run(24);
    b.Run(24);
    EXPECT_EQ(shown(7, 1, 4), before1 + 1); // seat 7, not in the hand, counts too
    EXPECT_EQ(shown(7, 5, humanStrength), before5 + 1);
    EXPECT_EQ(shown(1, 1, 4), self + 1); // and the showing player itself
    EXPECT_EQ(w.shStartingStrength[5], humanStrength);
}

// Omaha plays exactly two hole cards: four hearts in the hand and two on the
// board make no flush, and the two cards used are tagged. Omaha high-low
// names and tags the low only at eight or better.
TEST(PokerShowdown, OmahaUsesTwoHoleCardsAndShowsOnlyAQualifyingLow) {
    {
        ScriptBench<PokerHoldemPlayScript> b(1);
        b.DealIn({2, 4}, b.game->holdemHand);
        b.Give(2, {"Ah", "Kh", "Qh", "Jh"});
        b.Give(4, {"2s", "2d", "8c", "8d"});
        b.Give(-1, {"3h", "7h", "9c", "Tc", "5d"});
        b.Pot().StartBettingRound(0, 3);
        b.Pot().Bet(10);
        b.Pot().Call();
        b.Run(23);
        b.Run(24);
        b.Run(24);
        EXPECT_EQ(b.Labels(2).handText.message, STR_HAND_HIGH_CARD);
        EXPECT_EQ(b.TagsShown(2, 0), 2);
        EXPECT_EQ(b.Labels(4).handText.message, STR_HAND_ONE_PAIR);
        EXPECT_FALSE(b.Labels(4).lowHandText.bShown);
    }
    struct Case {
        std::vector<std::string> hole, board;
        bool bLow;
        const char* low;
    } cases[] = {
        {{"As", "2d", "Kc", "Kh"}, {"3h", "7h", "8c", "Tc", "Qd"}, true, "8-7-3-2-A"},
        {{"As", "9d", "Kc", "Kh"}, {"3h", "7h", "6c", "Tc", "Qd"}, false, ""}, // a nine low
    };
    for (const Case& c : cases) {
        ScriptBench<PokerHoldemPlayScript> b(2);
        b.DealIn({2, 4}, b.game->holdemHand);
        b.Give(2, c.hole);
        b.Give(4, {"Ts", "Td", "Jc", "Jd"});
        b.Give(-1, c.board);
        b.Pot().StartBettingRound(0, 3);
        b.Pot().Bet(10);
        b.Pot().Call();
        b.Run(23);
        b.Run(24);
        b.Run(24);
        EXPECT_EQ(b.Labels(2).lowHandText.bShown, c.bLow);
        if (c.bLow) {
            EXPECT_STREQ(b.Labels(2).lowHandText.szText, c.low);
        }
        EXPECT_EQ(b.TagsShown(2, 1), 2);
        EXPECT_EQ(b.TagsShown(2, 2), c.bLow ? 2 : 0);
    }
}

// Seven-card stud lays the hands open with the hole cards tagged; high-low
// names its low always, a pair too. Lowball names an unpaired hand by its
// five ranks and counts the showdown in its own family.
TEST(PokerShowdown, StudAndLowballNameTheirHands) {
    {
        ScriptBench<PokerStudPlayScript> b(4);
        b.DealIn({1, 3}, b.game->studHand);
        b.Give(1, {"As", "Ad", "Kc", "Kh", "Qs", "2d", "3h"});
        b.Give(3, {"9s", "9d", "8c", "8h", "7s", "7d", "6h"});
        b.Pot().StartBettingRound(0, 3);
        b.Pot().Bet(10);
        b.Pot().Call();
        EXPECT_EQ(b.Run(51), 52);
        b.Run(52);
        b.Run(52);
        EXPECT_EQ(b.Labels(1).handText.message, STR_HAND_TWO_PAIR);
        EXPECT_TRUE(b.Labels(1).lowHandText.bShown);
        EXPECT_STREQ(b.Labels(1).lowHandText.szText, "K-Q-3-2-A");
        EXPECT_EQ(b.TagsShown(1, 3), 3);
        // Four ranks only: the low holds a pair and says so.
        EXPECT_TRUE(b.Labels(3).lowHandText.bShown);
        EXPECT_EQ(b.Labels(3).lowHandText.message, STR_HAND_ONE_PAIR);
    }
    ScriptBench<PokerDrawPlayScript> b(6);
    b.DealIn({1, 3}, b.game->drawHand);
    b.Give(1, {"8s", "3d", "6c", "2h", "4s"});
    b.Give(3, {"9s", "9d", "Kc", "4h", "6s"});
    const int before = b.Seat(5)->GetOpponentModel()->ucLowballShowdowns[1][0];
    b.Pot().StartBettingRound(0, 3);
    b.Pot().Bet(10);
    b.Pot().Call();
    EXPECT_EQ(b.Run(33), 34);
    b.Run(34);
    b.Run(34);
    EXPECT_STREQ(b.Labels(1).handText.szText, "8-6-4-3-2");
    EXPECT_EQ(b.Labels(3).handText.message, STR_HAND_ONE_PAIR);
    EXPECT_EQ(b.Seat(5)->GetOpponentModel()->ucLowballShowdowns[1][0], before + 1);
    EXPECT_EQ(b.Run(34), 35);
    b.Run(35);
    EXPECT_EQ(b.Dollars(1), 1020); // the eight low takes the pot
}
