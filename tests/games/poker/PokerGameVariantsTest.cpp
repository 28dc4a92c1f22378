// The 23 variants' rule fields, the casino games chosen in the menus, the
// stakes and limits of every variant, the raises a round allows, the
// tournament's minimum bet and the random suit split.
#include "games/poker/PokerGame.h"

#include "games/poker/Deck.h"
#include "tests/games/poker/PokerTableFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace pokertest;

namespace {

constexpr int32_t K = -7; // a dash: the row leaves the field as it was

struct Row {
    int32_t limit, gameNumber, highlowType, highlowRules, gameType, wild, studOption, special, draw, name;
};

// The variant table, entered from the rules of the games.
const Row kRows[PokerGame::NUM_VARIANTS] = {
    {0, 3, 0, K, 2, 0, K, 0, 0, 3205050}, {0, 4, 0, K, 2, 0, K, 0, 0, 3205051},
    {0, 4, 2, 1, 2, 0, K, 0, 0, 3205052}, {0, 1, 0, K, 1, 0, 0, 0, 0, 3205041},
    {0, 1, 2, 0, 1, 0, 0, 0, 0, 3205053}, {0, 0, 0, K, 0, 0, K, 0, 0, 3205042},
    {0, 0, 1, K, 0, 0, K, 0, 0, 3205054}, {1, 3, 0, K, 2, 0, K, 0, 0, 3205050},
    {1, 4, 0, K, 2, 0, K, 0, 0, 3205051}, {1, 4, 2, 1, 2, 0, K, 0, 0, 3205052},
    {1, 1, 0, K, 1, 0, 0, 0, 0, 3205041}, {1, 1, 2, 0, 1, 0, 0, 0, 0, 3205053},
    {1, 0, 0, K, 0, 0, K, 0, 0, 3205042}, {1, 0, 1, K, 0, 0, K, 0, 0, 3205054},
    {1, 0, 0, K, 0, 0, K, 0, 1, 3205056}, {1, 2, 0, K, 1, 0, 0, 0, 0, 3205043},
    {1, 1, 0, K, 1, 1, 1, 0, 0, 3205057}, {1, 1, 0, K, 1, 0, 0, 4, 0, 3205400},
    {1, 1, 0, K, 1, 2, 2, 3, 0, 3205047}, {1, 1, 0, K, 1, 0, 2, 2, 0, 3205401},
    {1, 5, 0, K, 2, 0, K, 1, 0, 3205402}, {1, 6, 2, 2, 2, 0, K, 0, 0, 3205062},
    {1, 7, 2, 2, 1, 0, 0, 0, 0, 3205065},
};

} // namespace

TEST(PokerGameVariantsTest, EveryRowAndItsDashes) {
    Table t(false, -1); // no casino choice: the stored game type answers
    for (int v = 0; v < PokerGame::NUM_VARIANTS; ++v) {
        const Row& r = kRows[v];
        PokerGame& g = *t.game;
        g.SetHighlowRules(K);
        g.SetStudOption(K);
        g.SetVariant(v);
        EXPECT_EQ(g.GetVariant(), v);
        EXPECT_EQ(g.GetLimitType(), r.limit) << v;
        EXPECT_EQ(g.GetGameNumber(), r.gameNumber) << v;
        EXPECT_EQ(g.GetHighlowType(), r.highlowType) << v;
        EXPECT_EQ(g.GetHighlowRules(), r.highlowRules) << v;
        EXPECT_EQ(g.GetGameType(), r.gameType) << v;
        EXPECT_EQ(g.GetWildCardRules(), r.wild) << v;
        EXPECT_EQ(g.GetStudOption(), r.studOption) << v;
        EXPECT_EQ(g.GetSuitSplitRules(), r.special) << v;
        EXPECT_EQ(g.GetDrawOption(), r.draw) << v;
        EXPECT_EQ(PokerGame::GetVariantNameMessage(v), r.name) << v;
    }
    zeltest::LogCapture log;
    t.game->SetVariant(23);
    EXPECT_TRUE(log.Contains("Assert:"));
    EXPECT_EQ(t.game->GetVariant(), 23);
    EXPECT_EQ(t.game->GetGameNumber(), 7); // the rest as it was
}

TEST(PokerGameVariantsTest, TheCasinosChoiceOfGame) {
    Table t(false, 2);
    // Omaha Hi-Lo is eight or better; 7 Card Stud Hi-Lo is not.
    EXPECT_EQ(t.game->GetVariant(), 2);
    EXPECT_EQ(t.game->GetHighlowRules(), PokerGame::NODECLARE_EIGHTSORBETTER);
    EXPECT_EQ(t.hooks.title, 3205052);
    EXPECT_EQ(t.hooks.titleFont, 31);
    EXPECT_EQ(t.hooks.titleDy, 3);
    t.game->ApplySelectedVariant(4);
    EXPECT_EQ(t.game->GetHighlowRules(), 0);
    // A high variant after a high-low one keeps the high-low rules.
    t.game->ApplySelectedVariant(2);
    t.game->ApplySelectedVariant(0);
    EXPECT_EQ(t.game->GetHighlowType(), PokerGame::HIGH);
    EXPECT_EQ(t.game->GetHighlowRules(), PokerGame::NODECLARE_EIGHTSORBETTER);
    // No game: the fields are cleared and the title is the draw game's.
    t.game->ApplySelectedVariant(-1);
    EXPECT_EQ(t.game->GetLimitType(), -1);
    EXPECT_EQ(t.game->GetGameNumber(), -1);
    EXPECT_EQ(t.game->GetStoredGameType(), -1);
    EXPECT_EQ(t.hooks.title, 3205042);
    EXPECT_EQ(t.hooks.titleFont, 32);
    EXPECT_EQ(t.hooks.titleDy, 0);
    zeltest::LogCapture log;
    t.game->ApplySelectedVariant(9);
    EXPECT_TRUE(log.Contains("Assert:"));
    EXPECT_EQ(t.game->GetStoredSelectedVariant(), 9);

    // The game type follows the casino's choice, before it is applied.
    const int32_t byChoice[7] = {2, 2, 2, 1, 1, 0, 0};
    for (int c = 0; c < 7; ++c) {
        t.casino.m_iSelectedGame = c;
        EXPECT_EQ(t.game->GetGameType(), byChoice[c]) << c;
        EXPECT_EQ(t.game->GetSelectedVariant(), c);
    }
}

// With a table minimum m every variant plays ante and small blind m/2, the
// small bet m and the big bet 2m; fixed limit bets the small bet early and
// the big bet late, spread limit anything from m to m early and m to 2m late.
TEST(PokerGameVariantsTest, StakesAndLimitsOfEveryVariant) {
    Table t(false, -1);
    for (int32_t m : {5, 25, 1000, 7}) {
        for (int v = 0; v < PokerGame::NUM_VARIANTS; ++v) {
            PokerGame& g = *t.game;
            g.SetVariant(v);
            g.SetStakesFromMinimum(m);
            EXPECT_EQ(g.GetAnte(), m / 2);
            EXPECT_EQ(g.GetSmallBlind(), m / 2);
            EXPECT_EQ(g.GetSmallBet(), m);
            EXPECT_EQ(g.GetBigBet(), 2 * m);
            EXPECT_EQ(g.GetSpreadMinimum(), m);
            EXPECT_EQ(g.GetSpreadMaximumEarly(), m);
            EXPECT_EQ(g.GetSpreadMaximumLate(), 2 * m);
            int32_t lo, hi;
            const bool spread = v >= 7;
            EXPECT_EQ(g.GetLimitType(), spread ? PokerGame::SPREAD_LIMIT : PokerGame::FIXED_LIMIT) << v;
            g.GetBetRange(false, &lo, &hi);
            EXPECT_EQ(lo, m) << v;
            EXPECT_EQ(hi, m) << v;
            g.GetBetRange(true, &lo, &hi);
            EXPECT_EQ(lo, spread ? m : 2 * m) << v;
            EXPECT_EQ(hi, 2 * m) << v;
        }
    }
    // Outside tournaments the casino's limits; the stake level 1 keeps a unit of 1.
    t.casino.m_lMinimum = 25;
    t.casino.m_lMaximum = 250;
    int32_t lo = 0, hi = 0;
    t.game->GetBetLimits(&lo, &hi);
    EXPECT_EQ(lo, 25);
    EXPECT_EQ(hi, 250);
    t.game->SetBetUnit(5);
    t.game->SetStakesMultiplier(3);
    EXPECT_EQ(t.game->GetStakesMultiplier(), 3);
    EXPECT_EQ(t.game->GetBetUnit(), 1);
    zeltest::LogCapture log;
    t.game->SetStakesMultiplier(5);
    t.game->SetBetUnit(0);
    EXPECT_TRUE(log.Contains("nMultiplierIn <= 4"));
    EXPECT_TRUE(log.Contains("nAmount>=1"));
}

TEST(PokerGameVariantsTest, RaisesARoundAllows) {
    Table t(false, -1);
    struct Case {
        int variant;
        bool first;
        int players;
        int32_t raises;
    } cases[] = {
        {3, true, 2, 4}, {3, true, 8, 4}, {3, false, 8, 3}, // stud: the first round
        {0, true, 2, 3}, {0, true, 3, 4}, {0, false, 8, 3}, // hold'em: a blinded first round of three or more
        {5, true, 3, 4}, {5, true, 2, 3}, {15, true, 2, 4}, {21, true, 5, 4},
    };
    for (const Case& c : cases) {
        t.game->SetVariant(c.variant);
        EXPECT_EQ(t.game->GetRaisesAllowed(c.first, c.players), c.raises)
            << c.variant << " " << c.first << " " << c.players;
    }
}

// Tier 0, round 1: a start of 5 and an increase of 5.
TEST(PokerGameVariantsTest, TheTournamentMinimumFromTheHandCount) {
    Table t(false, 0, true);
    PokerGame& game = *t.game;
    RecordingHooks& hooks = t.hooks;
    game.SetTournamentIndex(0);
    game.SetTier(0);
    game.SetCurrentRound(1);
    struct Case {
        int32_t hand, minimum;
        bool raised;
    } cases[] = {{1, 5, false},   {7, 5, false},  {8, 10, true},  {9, 10, false},
                 {14, 10, false}, {15, 15, true}, {22, 20, true}, {21, 15, false}};
    for (const Case& c : cases) {
        game.SetHandInRound(1, c.hand);
        // The deal dialog and a restore may both ask in one hand: the same answer.
        EXPECT_EQ(game.GetCurrentMinimumBet(), c.minimum) << c.hand;
        EXPECT_EQ(game.GetCurrentMinimumBet(), c.minimum) << c.hand;
        EXPECT_EQ(hooks.stakesRaised, c.raised) << c.hand;
        EXPECT_EQ(game.GetLastMinimum(), c.minimum);
    }
    int32_t lo = 0, hi = 0;
    game.SetHandInRound(1, 8);
    game.GetBetLimits(&lo, &hi);
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 20);
    // Round 3 of tier 4: 5000, and 5000 more every seven hands without end.
    game.SetTier(4);
    game.SetCurrentRound(3);
    game.SetHandInRound(3, 701);
    EXPECT_EQ(game.GetCurrentMinimumBet(), 5000 + 100 * 5000);
}

TEST(PokerGameVariantsTest, TheRandomSuitSplit) {
    Table t(false, -1);
    t.game->SetVariant(20);
    t.game->SetShowCards(false);
    // Widow cards dealt in this order: 7 of hearts, 8 of clubs, ace of spades, 2 of diamonds.
    const int32_t numbers[4] = {3 * 13 + 6, 1 * 13 + 7, 0, 2 * 13 + 1};
    zelList* hand = t.game->GetWidow()->GetHand();
    for (int32_t n : numbers)
        for (int i = 0; i < t.game->GetDeck()->Size(); ++i)
            if (t.game->GetDeck()->At(i)->GetNumber() == n) hand->AddToFront(t.game->GetDeck()->At(i));
    struct Case {
        int32_t position;
        uint8_t suit;
        bool high;
    } cases[] = {{1, HeartsSuit.ucSuit, false},
                 {2, ClubsSuit.ucSuit, true},
                 {3, SpadesSuit.ucSuit, true},
                 {4, DiamondsSuit.ucSuit, false}};
    for (const Case& c : cases) {
        t.game->SetSuitSplitPosition(c.position);
        EXPECT_EQ(t.game->GetSuitSplitPosition(), c.position);
        EXPECT_EQ(t.hooks.markerX, 119 + 86 + (c.position - 1) * 13);
        EXPECT_EQ(t.hooks.markerY, 213 - 7);
        PokerSuit s = BugSuit;
        t.game->GetSuitSplitSuit(&s);
        EXPECT_EQ(s.ucSuit, c.suit) << c.position;
        EXPECT_EQ(t.game->IsSuitSplitCardHigh(), c.high) << c.position;
    }
    // 0 changes nothing.
    t.game->SetSuitSplitPosition(0);
    EXPECT_EQ(t.game->GetSuitSplitPosition(), 4);
}
