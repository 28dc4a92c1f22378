// The seats' statistics of each other: counting at neighbouring sizes, the
// limits of the counters, the halving at the 80th showdown, the estimates'
// worked examples and what out-of-range arguments do.
#include "games/poker/PokerOpponentModel.h"

#include "games/poker/PokerPlayer.h"
#include "tests/games/poker/PokerPlayerTestUtil.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace pokertest;

namespace {

// The hands-dealt counters of one seat at sizes 2-8.
std::vector<int> Sizes(const uint16_t (&row)[PokerOpponentModel::kSizes]) {
    return std::vector<int>(row, row + PokerOpponentModel::kSizes);
}

} // namespace

TEST(PokerOpponentModelTest, TheFamilyOfEachGame) {
    const struct {
        int32_t game, highlow, special;
        PokerFamily family;
    } cases[] = {
        {3, 0, 0, PokerFamily::Holdem},     {4, 0, 0, PokerFamily::Omaha},
        {4, 2, 0, PokerFamily::OmahaHiLo},  {5, 0, 1, PokerFamily::SuitSplit},
        {6, 2, 0, PokerFamily::CrossWidow}, {0, 0, 0, PokerFamily::Draw},
        {0, 1, 0, PokerFamily::Lowball},    {0, 2, 0, PokerFamily::Lowball},
        {1, 0, 0, PokerFamily::Stud},       {1, 2, 0, PokerFamily::StudHiLo},
        {1, 0, 4, PokerFamily::StudHiLo},   {2, 0, 0, PokerFamily::FiveCardStud},
        {7, 2, 0, PokerFamily::TrashPass},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetPokerFamily(c.game, c.highlow, c.special), c.family) << c.game << " " << c.highlow;
    // The table's variants: 5 card lowball (6 and 13) counts as Lowball, 5 card draw as Draw.
    SeatTable t;
    for (int32_t variant : {6, 13}) {
        t.game->SetVariant(variant);
        EXPECT_EQ(t.game->GetGameFamily(), PokerFamily::Lowball);
    }
    t.game->SetVariant(12);
    EXPECT_EQ(t.game->GetGameFamily(), PokerFamily::Draw);
    t.game->SetVariant(18);
    EXPECT_EQ(t.game->GetGameFamily(), PokerFamily::StudHiLo);
}

TEST(PokerOpponentModelTest, ObservationsCountAtTheNeighbouringSizes) {
    SeatTable t;
    PokerPlayer* p = t.Seat(0);
    PokerOpponentModel* m = p->GetOpponentModel();
    p->CountDrawOpponentHandDealt(3, 2); // sizes 2 and 3
    p->CountDrawOpponentHandDealt(3, 8); // 7 and 8 at an eight-seat table
    p->CountDrawOpponentHandDealt(3, 5); // 4, 5 and 6
    EXPECT_EQ(Sizes(m->ushDrawHandsDealt[3]), (std::vector<int>{1, 1, 1, 1, 1, 1, 1}));
    p->CountDrawOpponentUncontestedWin(3, 4);
    EXPECT_EQ(Sizes(m->ushDrawUncontestedWins[3]), (std::vector<int>{0, 1, 1, 1, 0, 0, 0}));
    p->CountHoldemOpponentSawFlop(1, 7);
    EXPECT_EQ(Sizes(m->ushHoldemSawFlop[1]), (std::vector<int>{0, 0, 0, 0, 1, 1, 1}));
    // Lowball hands feed the Lowball family only.
    p->CountLowballOpponentHandDealt(3, 5);
    p->CountLowballOpponentShowdown(3, 5);
    EXPECT_EQ(Sizes(m->ushDrawHandsDealt[3]), (std::vector<int>{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(m->ucDrawShowdowns[3][3], 0);
    EXPECT_EQ(Sizes(m->ushLowballHandsDealt[3]), (std::vector<int>{0, 0, 1, 1, 1, 0, 0}));
    EXPECT_EQ(m->ucLowballShowdowns[3][3], 1);
    // At a seven-seat table the table size is 7: a hand of 7 counts at 6 and 7.
    SeatTable seven(true);
    PokerPlayer* q = seven.Seat(2);
    q->CountStudOpponentHandDealt(6, 7);
    EXPECT_EQ(Sizes(q->GetOpponentModel()->ushStudHandsDealt[6]), (std::vector<int>{0, 0, 0, 0, 1, 1, 0}));
}

TEST(PokerOpponentModelTest, CountersStopAt12287AndHalveAtThe80thShowdown) {
    SeatTable t;
    PokerPlayer* p = t.Seat(0);
    PokerOpponentModel* m = p->GetOpponentModel();
    m->ushOmahaHandsDealt[2][2] = 12286;  // size 4
    m->ushOmahaHandsDealt[2][3] = 12287;  // size 5
    p->CountOmahaOpponentHandDealt(2, 4); // sizes 3, 4 and 5
    EXPECT_EQ(m->ushOmahaHandsDealt[2][2], 12287);
    EXPECT_EQ(m->ushOmahaHandsDealt[2][3], 12287);
    EXPECT_EQ(m->ushOmahaHandsDealt[2][1], 1);

    // Size 5 at its 80th showdown halves its own counters; sizes 4 and 6 wait for theirs.
    m->ushHoldemHandsDealt[4][3] = 200;
    m->ushHoldemSawFlop[4][3] = 121;
    m->ushHoldemUncontestedWins[4][3] = 31;
    m->ucHoldemShowdowns[4][3] = 79;
    m->ucHoldemShowdownStrengths[4][5][3] = 20;
    m->ucHoldemShowdownStrengths[4][1][3] = 9;
    m->ushHoldemHandsDealt[4][2] = 200;
    m->ucHoldemShowdowns[4][2] = 10;
    p->CountHoldemOpponentShowdown(4, 6, 5);
    EXPECT_EQ(m->ushHoldemHandsDealt[4][3], 100);
    EXPECT_EQ(m->ushHoldemSawFlop[4][3], 60);
    EXPECT_EQ(m->ushHoldemUncontestedWins[4][3], 15);
    EXPECT_EQ(m->ucHoldemShowdowns[4][3], 40);
    EXPECT_EQ(m->ucHoldemShowdownStrengths[4][5][3], 10); // 20 + 1, halved
    EXPECT_EQ(m->ucHoldemShowdownStrengths[4][1][3], 4);
    EXPECT_EQ(m->ushHoldemHandsDealt[4][2], 200);
    EXPECT_EQ(m->ucHoldemShowdowns[4][2], 11);
    EXPECT_EQ(m->ucHoldemShowdowns[4][4], 1);
    EXPECT_EQ(m->ucHoldemShowdownStrengths[4][5][4], 1);
    // Eighty showdowns from nothing leave 40 at each size, the strengths following them.
    for (int i = 0; i < 80; ++i)
        p->CountHoldemOpponentShowdown(6, 3, 2);
    EXPECT_EQ(m->ucHoldemShowdowns[6][0], 40);
    EXPECT_EQ(m->ucHoldemShowdownStrengths[6][2][1], 40);
}

TEST(PokerOpponentModelTest, TheUncontestedRateBlendsThePriorWithTheCounts) {
    SeatTable t;
    PokerPlayer* p = t.Seat(0);
    p->SetStrategy(1); // hold'em prior 30, weight 25
    // Nothing seen: the prior, 30 / 100 / n.
    EXPECT_DOUBLE_EQ(p->EstimateHoldemOpponentUncontestedRate(2, 3), 0.1);
    EXPECT_DOUBLE_EQ(p->EstimateHoldemOpponentUncontestedRate(7, 8), 0.3 / 8);
    EXPECT_DOUBLE_EQ(p->EstimateStudOpponentUncontestedRate(2, 4), 0.8 / 4); // stud prior 80
    EXPECT_DOUBLE_EQ(p->EstimateCrossWidowOpponentUncontestedRate(2, 5), 0.15 / 5);
    // 50 hands at 3 players, 10 won uncontested: (10 / 25 + 0.1) / (50 / 25 + 1) = 0.5 / 3.
    for (int i = 0; i < 50; ++i)
        p->CountHoldemOpponentHandDealt(2, 3);
    for (int i = 0; i < 10; ++i)
        p->CountHoldemOpponentUncontestedWin(2, 3);
    EXPECT_NEAR(p->EstimateHoldemOpponentUncontestedRate(2, 3), 0.5 / 3, 1e-12);
    // In a casino tournament the weight is halved in whole numbers: 25 / 2 = 12.
    SeatTable tour(true);
    PokerPlayer* q = tour.Seat(0);
    q->SetStrategy(1);
    for (int i = 0; i < 50; ++i)
        q->CountHoldemOpponentHandDealt(2, 3);
    for (int i = 0; i < 10; ++i)
        q->CountHoldemOpponentUncontestedWin(2, 3);
    EXPECT_NEAR(q->EstimateHoldemOpponentUncontestedRate(2, 3), (10 / 12.0 + 0.1) / (50 / 12.0 + 1), 1e-12);
}

TEST(PokerOpponentModelTest, TheHandChanceBlendsTheStrategysStartingHandsWithTheShowdowns) {
    SeatTable t;
    PokerPlayer* p = t.Seat(0);
    p->SetStrategy(1);
    // Strategy 1 at 8 players plays 1, 3, 30, 80, 97 and 100 percent of strengths 1-6, plus 15 for
    // what an opponent plays; strengths 1-6 are 156, 210, 83, 119, 62 and 33 of 663 starting hands.
    const double share[6] = {156, 210, 83, 119, 62, 33};
    const double play[6] = {1 + 15, 3 + 15, 30 + 15, 80 + 15, 97 + 15, 100 + 15};
    double all = 0;
    for (int k = 0; k < 6; ++k)
        all += share[k] / 663 * play[k] / 100;
    for (int k = 1; k <= 6; ++k)
        EXPECT_NEAR(p->EstimateHoldemOpponentHandChance(5, int16_t(k), 8),
                    share[k - 1] / 663 * play[k - 1] / 100 / all, 1e-12)
            << k;
    // Four showdowns at 8 players, three of strength 6, weight 10: (0.4 x 0.75 + prior) / 1.4.
    const double prior6 = share[5] / 663 * play[5] / 100 / all;
    for (int16_t k : {6, 6, 2, 6})
        p->CountHoldemOpponentShowdown(5, k, 8);
    EXPECT_NEAR(p->EstimateHoldemOpponentHandChance(5, 6, 8), (0.4 * 0.75 + prior6) / 1.4, 1e-12);
    // With a prior of 0.05 the same counts give 0.25.
    EXPECT_NEAR((0.4 * 0.75 + 0.05) / 1.4, 0.25, 1e-12);
    // A chance above 1 (strength cells beyond the showdowns) is held at 1.
    p->GetOpponentModel()->ucHoldemShowdownStrengths[5][5][6] = 40;
    EXPECT_EQ(p->EstimateHoldemOpponentHandChance(5, 6, 8), 1.0);
}

TEST(PokerOpponentModelTest, OutOfRangeArgumentsWriteNothingAndGiveThePrior) {
    SeatTable t;
    PokerPlayer* p = t.Seat(0);
    p->SetStrategy(2); // draw prior 50
    PokerOpponentModel before = *p->GetOpponentModel();
    zeltest::LogCapture log;
    p->CountDrawOpponentHandDealt(8, 4);
    p->CountDrawOpponentHandDealt(-1, 4);
    p->CountDrawOpponentUncontestedWin(2, 1);
    p->CountDrawOpponentShowdown(2, 9);
    p->CountHoldemOpponentShowdown(2, 7, 4);
    p->CountHoldemOpponentShowdown(2, 0, 4);
    p->CountOmahaOpponentSawFlop(300, 3);
    p->ResetStudOpponentModel(8);
    EXPECT_EQ(std::memcmp(&before, p->GetOpponentModel(), sizeof before), 0);
    for (const char* text : {"shSeat>=0", "shSeat<pokerGame->GetNumberOfPlayersAtTable()", "shPlayerCount>=2",
                             "shPlayerCount<=pokerGame->GetNumberOfPlayersAtTable()", "shHandStrength>0",
                             "shHandStrength<=PokerHand::MAXTEXASHOLDEMHANDSTRENGTH"})
        EXPECT_TRUE(log.Contains(text)) << text;
    // The estimates answer the prior (of the nearest size).
    p->CountDrawOpponentHandDealt(2, 4);
    EXPECT_DOUBLE_EQ(p->EstimateDrawOpponentUncontestedRate(9, 4), 0.5 / 4);
    EXPECT_DOUBLE_EQ(p->EstimateDrawOpponentUncontestedRate(2, 12), 0.5 / 8);
    EXPECT_DOUBLE_EQ(p->EstimateDrawOpponentUncontestedRate(2, 0), 0.5 / 2);
    EXPECT_DOUBLE_EQ(p->EstimateHoldemOpponentHandChance(2, 9, 4),
                     p->EstimateHoldemOpponentHandChance(2, 6, 4));
    // Flops are counted in the three families that have them only.
    log.Clear();
    before = *p->GetOpponentModel();
    p->CountOpponentSawFlop(PokerFamily::Stud, 2, 4);
    EXPECT_EQ(std::memcmp(&before, p->GetOpponentModel(), sizeof before), 0);
    EXPECT_TRUE(log.Contains("Assert:"));
}

TEST(PokerOpponentModelTest, AResetClearsOneSeatOfOneFamily) {
    SeatTable t;
    PokerPlayer* p = t.Seat(0);
    PokerOpponentModel* m = p->GetOpponentModel();
    for (int s : {1, 2}) {
        p->CountHoldemOpponentHandDealt(int16_t(s), 4);
        p->CountHoldemOpponentSawFlop(int16_t(s), 4);
        p->CountHoldemOpponentShowdown(int16_t(s), 3, 4);
        p->CountSuitSplitOpponentHandDealt(int16_t(s), 4);
    }
    p->ResetHoldemOpponentModel(1);
    EXPECT_EQ(Sizes(m->ushHoldemHandsDealt[1]), std::vector<int>(7, 0));
    EXPECT_EQ(Sizes(m->ushHoldemSawFlop[1]), std::vector<int>(7, 0));
    EXPECT_EQ(m->ucHoldemShowdowns[1][2], 0);
    EXPECT_EQ(m->ucHoldemShowdownStrengths[1][2][2], 0);
    EXPECT_EQ(m->ushHoldemHandsDealt[2][2], 1);
    EXPECT_EQ(m->ushSuitSplitHandsDealt[1][2], 1);
    // A new seat starts with every cell at zero.
    PokerPlayer fresh(2);
    const PokerOpponentModel zero{};
    EXPECT_EQ(std::memcmp(&zero, fresh.GetOpponentModel(), sizeof zero), 0);
}
