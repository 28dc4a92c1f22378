// The hand loop that the simulator and the computer players' tests share: each
// family deals its cards, nobody's chips are lost or made, and one seed plays
// one hand.
#include "games/poker/PokerHandRunner.h"

#include "games/poker/Deck.h"
#include "games/poker/PokerGame.h"
#include "tests/games/poker/PokerTableFixture.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/Random.h"

#include <gtest/gtest.h>

using namespace pokertest;

namespace {

// Everybody stays in to the end: checks and calls only.
class CallingRunner : public PokerHandRunner {
public:
    using PokerHandRunner::PokerHandRunner;

protected:
    Action ChooseAction(int, bool bCanCheck, bool) override { return bCanCheck ? CHECK : CALL; }
    bool WantsBonusPayment(int) override { return false; }
};

int64_t TotalBankrolls(PokerTableCasino& casino) {
    int64_t sum = 0;
    for (int cp = 0; cp < POKER_CASINO_PLAYERS; ++cp)
        sum += casino.At(cp).bankroll.ToCents();
    return sum;
}

} // namespace

TEST(PokerHandRunnerTest, EachFamilyDealsItsCards) {
    struct Case {
        int variant;
        int players;
        int hand, widow; // cards each player and the widow hold at the end
    } cases[] = {
        {0, 8, 2, 5}, {1, 8, 4, 5}, {3, 7, 7, 0},  {3, 8, 7, 0}, // eight at stud: 52 cards, four short
        {5, 6, 5, 0}, {6, 8, 5, 0}, {15, 8, 5, 0}, {20, 5, 2, 5}, {21, 6, 4, 5},
    };
    for (const Case& c : cases) {
        Table t(false, -1);
        t.game->SetShowCards(false);
        t.game->SetVariant(c.variant);
        t.game->SetStakesFromMinimum(10);
        for (int cp = 0; cp < 8; ++cp)
            if (cp >= c.players) t.casino.At(cp).kind = 0;
        CallingRunner runner(*t.game, &t.random);
        PokerHandTally tally;
        const int64_t before = TotalBankrolls(t.casino);
        ASSERT_TRUE(runner.PlayHand(tally));
        EXPECT_EQ(TotalBankrolls(t.casino), before) << c.variant;
        EXPECT_EQ(tally.wagered, tally.returned) << c.variant;
        EXPECT_EQ(tally.uncontested, 0) << c.variant;
        int shortHands = 0;
        for (int seat = 0; seat < 8; ++seat) {
            PokerPlayer* p = t.game->GetPlayer(seat);
            if (p->GetPotIndex() < 0) continue;
            int n = p->GetHand()->Size();
            if (n < c.hand) ++shortHands;
            EXPECT_LE(n, c.hand) << c.variant << " seat " << seat;
        }
        // Only stud at a full table runs short: the last four get no seventh card.
        EXPECT_EQ(shortHands, c.variant == 3 && c.players == 8 ? 4 : 0) << c.variant;
        EXPECT_EQ(t.game->GetWidow()->GetHand()->Size(), c.widow) << c.variant;
    }
}

TEST(PokerHandRunnerTest, RandomHandsKeepEveryChipAndRepeatFromASeed) {
    auto play = [](int variant, uint32_t seed) {
        Table t(false, -1);
        t.game->SetShowCards(false);
        t.game->SetVariant(variant);
        t.game->SetStakesFromMinimum(4);
        t.game->SeedDeck(seed);
        Random random(seed);
        PokerHandRunner runner(*t.game, &random);
        PokerHandTally total;
        for (int h = 0; h < 60; ++h) {
            // Stacks from one chip to deep, so that all-ins come at several levels.
            for (int cp = 0; cp < 8; ++cp)
                t.casino.At(cp).bankroll = MakeMoney(1 + int32_t(random.Get(h % 3 == 0 ? 6 : 300)), 0);
            const int64_t start = TotalBankrolls(t.casino);
            PokerHandTally one;
            runner.PlayHand(one);
            EXPECT_EQ(TotalBankrolls(t.casino), start) << variant << " hand " << h;
            EXPECT_EQ(one.unbalanced, 0);
            total.Merge(one);
        }
        return total;
    };
    zeltest::LogCapture log;
    for (int v = 0; v < PokerGame::NUM_VARIANTS; ++v) {
        PokerHandTally a = play(v, 11), b = play(v, 11);
        EXPECT_EQ(a.wagered, a.returned) << v;
        EXPECT_EQ(a.wagered, b.wagered) << v;
        EXPECT_EQ(a.levels, b.levels) << v;
        EXPECT_GT(a.sideLevels, 0) << v;
    }
    EXPECT_FALSE(log.Contains("Assert:")) << log.All();
}
