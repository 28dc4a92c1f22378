// Keno's pay table, the hits a ticket counts, the casino's draw and the game
// numbers across the wrap after game 1000.
#include "casino/KenoPayout.h"

#include "shell/ShellUtilities.h"
#include "zellib/platform/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

KenoTicketRecord Ticket(std::initializer_list<int> picks, int price, int mode = KENO_MODE_OWN_PICK,
                        bool special = false) {
    KenoTicketRecord t;
    t.cPickMode = int8_t(mode);
    t.cDollarsPerGame = int8_t(price);
    t.ucSpecialBet = special ? 1 : 0;
    int i = 0;
    for (int n : picks)
        t.aucNumbers[i++] = uint8_t(n);
    return t;
}

// Twenty numbers: the ones given, then filler from `from` upward that skips them.
struct Draw {
    uint8_t n[KENO_DRAWN_COUNT] = {};
    Draw(std::initializer_list<int> numbers, int from) {
        std::set<int> given(numbers);
        int i = 0;
        for (int x : numbers)
            n[i++] = uint8_t(x);
        for (int x = from; i < KENO_DRAWN_COUNT; ++x)
            if (!given.count(x)) n[i++] = uint8_t(x);
    }
};

} // namespace

TEST(KenoPayoutTest, TheWorkedCases) {
    // A 1-spot ticket at $5: 15 with its number drawn, nothing without.
    Draw with({7}, 41), without({}, 41);
    EXPECT_EQ(ComputeTicketWinnings(Ticket({7}, 5), with.n), 15);
    EXPECT_EQ(ComputeTicketWinnings(Ticket({7}, 5), without.n), 0);
    // A 20-spot ticket with no hit: 500 at $5, 1,000 at $10.
    KenoTicketRecord twenty = Ticket({}, 5);
    for (int i = 0; i < 20; ++i)
        twenty.aucNumbers[i] = uint8_t(1 + i);
    Draw none({}, 41);
    EXPECT_EQ(ComputeTicketWinnings(twenty, none.n), 500);
    twenty.cDollarsPerGame = 10;
    EXPECT_EQ(ComputeTicketWinnings(twenty, none.n), 1000);
    // The edge with 20 hits: 250,000 whatever the bet.
    Draw ring({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80}, 0);
    for (int price : {5, 1, 20})
        EXPECT_EQ(ComputeTicketWinnings(Ticket({}, price, KENO_MODE_EDGE), ring.n), 250000);
    // The special bet on 4 spots at $28 with 3 hits: 80.
    Draw three({11, 12, 13}, 41);
    EXPECT_EQ(ComputeTicketWinnings(Ticket({11, 12, 13, 14}, 28, KENO_MODE_OWN_PICK, true), three.n), 80);
}

TEST(KenoPayoutTest, RowsOfTheTableByPriceClass) {
    struct Case {
        int mode, spots, hits;
        bool special;
        int price;
        int32_t pay;
    } cases[] = {
        {0, 5, 5, false, 1, 800},     {0, 5, 4, false, 1, 9},         {0, 5, 3, false, 1, 1},
        {0, 5, 2, false, 1, 0},       {0, 5, 5, true, 28, 28000},     {0, 5, 4, true, 28, 160},
        {0, 5, 3, true, 28, 0},       {0, 10, 10, false, 2, 50000},   {0, 10, 5, false, 2, 4},
        {0, 10, 4, false, 2, 0},      {0, 14, 8, false, 5, 212},      {0, 11, 10, false, 5, 62500},
        {0, 8, 8, false, 20, 100000}, {0, 15, 7, false, 20, 200},     {0, 15, 6, false, 20, 0},
        {0, 6, 6, true, 70, 100000},  {0, 6, 4, true, 7, 40},         {0, 4, 4, true, 14, 2720},
        {0, 20, 16, false, 5, 50000}, {0, 20, 16, false, 10, 100000}, {0, 20, 6, false, 10, 0},
        {0, 20, 7, false, 5, 5},      {4, 0, 0, false, 5, 25000},     {4, 0, 10, false, 5, 1},
        {5, 0, 0, false, 5, 250000},  {6, 0, 13, false, 5, 3},        {5, 0, 1, false, 5, 50000},
        {2, 10, 6, false, 2, 40},     {255, 3, 2, false, 5, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KenoPayout(c.mode, c.spots, c.hits, c.special, c.price), c.pay)
            << "mode " << c.mode << " spots " << c.spots << " hits " << c.hits << " $" << c.price;
}

TEST(KenoPayoutTest, TheLeastPayingHitsOfEachSpotCount) {
    const int least[15] = {1, 2, 2, 2, 3, 3, 4, 5, 5, 5, 6, 6, 6, 6, 7};
    for (int spots = 1; spots <= 15; ++spots) {
        const int price = spots >= 10 ? 2 : 1;
        EXPECT_GT(KenoPayout(0, spots, least[spots - 1], false, price), 0) << spots;
        EXPECT_EQ(KenoPayout(0, spots, least[spots - 1] - 1, false, price), 0) << spots;
        EXPECT_EQ(GetKenoPayRows(0, spots, false).rows, spots - least[spots - 1] + 1) << spots;
    }
}

TEST(KenoPayoutTest, TicketsWithoutARowPayNothing) {
    for (int spots : {0, 16, 17, 19, 21, -1})
        for (int hits = 0; hits <= 20; ++hits)
            EXPECT_EQ(KenoPayout(0, spots, hits, false, 5), 0) << spots << " " << hits;
    EXPECT_EQ(KenoPayout(0, 7, 7, true, 7), 0);   // no special table past 6 spots
    EXPECT_EQ(KenoPayout(7, 5, 5, false, 5), 0);  // no mode 7
    EXPECT_EQ(KenoPayout(4, 0, 21, false, 5), 0); // more hits than numbers drawn
    EXPECT_EQ(KenoPayout(0, 3, 4, false, 1), 0);  // more hits than spots
    EXPECT_EQ(KenoPayout(0, 3, -1, false, 1), 0);
}

TEST(KenoPayoutTest, ThePartsOfTheBoard) {
    std::set<int> edge, top, left;
    for (int n = 1; n <= 80; ++n) {
        if (IsKenoEdgeNumber(n)) edge.insert(n);
        if (IsKenoTopHalfNumber(n)) top.insert(n);
        if (IsKenoLeftHalfNumber(n)) left.insert(n);
    }
    EXPECT_EQ(edge, (std::set<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 20, 21, 30, 31, 40,
                                   41, 50, 51, 60, 61, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80}));
    EXPECT_EQ(top.size(), 40u);
    EXPECT_EQ(*top.rbegin(), 40);
    EXPECT_EQ(left.size(), 40u);
    EXPECT_TRUE(left.count(1) && left.count(75) && !left.count(6) && !left.count(80));
    EXPECT_FALSE(IsKenoEdgeNumber(0) || IsKenoEdgeNumber(81) || IsKenoLeftHalfNumber(81));
    // Hits of the three bets against one draw: 1-20 holds 12 edge numbers, 20
    // of the top half and 10 of the left half.
    Draw low({}, 1);
    EXPECT_EQ(CountKenoHits(Ticket({}, 5, KENO_MODE_EDGE), low.n), 12);
    EXPECT_EQ(CountKenoHits(Ticket({}, 5, KENO_MODE_TOP_HALF), low.n), 20);
    EXPECT_EQ(CountKenoHits(Ticket({}, 5, KENO_MODE_LEFT_HALF), low.n), 10);
}

TEST(KenoPayoutTest, DamagedTicketsAndDrawsCountEachNumberOnce) {
    // Picks past 80 or repeated, drawn numbers repeated or out of range: no
    // index is taken from them, and nothing counts twice.
    KenoTicketRecord t = Ticket({5, 5, 200, 81, 9}, 1);
    uint8_t drawn[KENO_DRAWN_COUNT] = {5, 5, 5, 200, 0, 81, 9, 9};
    EXPECT_EQ(CountKenoSpots(t), 5);
    EXPECT_EQ(CountKenoHits(t, drawn), 2);
    EXPECT_EQ(ComputeTicketWinnings(t, drawn), 0); // 5 spots, 2 hits
    KenoTicketRecord odd = Ticket({1}, -7, 100);
    EXPECT_EQ(ComputeTicketWinnings(odd, drawn), 0);
    KenoTicketRecord free; // a free slot counts its (absent) numbers
    EXPECT_EQ(ComputeTicketWinnings(free, drawn), 0);
}

TEST(KenoPayoutTest, TheDrawGivesTwentyDistinctNumbersOfEighty) {
    Random random(1234);
    ScopedRandomSource source(&random);
    int seen[81] = {};
    for (int round = 0; round < 2000; ++round) {
        uint8_t n[KENO_DRAWN_COUNT];
        DrawKenoNumbers(n);
        std::set<int> distinct(n, n + KENO_DRAWN_COUNT);
        ASSERT_EQ(distinct.size(), 20u);
        ASSERT_GE(*distinct.begin(), 1);
        ASSERT_LE(*distinct.rbegin(), 80);
        for (int x : distinct)
            ++seen[x];
    }
    // Each number is drawn in a quarter of the games: 500 of 2,000, give or take.
    for (int x = 1; x <= 80; ++x)
        EXPECT_NEAR(seen[x], 500, 100) << x;
}

TEST(KenoPayoutTest, GamesAcrossTheWrap) {
    EXPECT_EQ(NextKenoGameNumber(999), 1000);
    EXPECT_EQ(NextKenoGameNumber(1000), 1);
    EXPECT_EQ(PreviousKenoGameNumber(1), 1000);
    EXPECT_EQ(PreviousKenoGameNumber(2), 1);
    KenoTicketRecord t = Ticket({1}, 1);
    t.iFirstGame = 999;
    t.cGames = 5;
    EXPECT_EQ(KenoTicketLastGame(999, 5), 3);
    EXPECT_EQ(KenoTicketLastGame(998, 1), 998);
    std::set<int> plays;
    for (int g = 1; g <= 1000; ++g)
        if (KenoTicketPlaysGame(t, g)) plays.insert(g);
    EXPECT_EQ(plays, (std::set<int>{999, 1000, 1, 2, 3}));
    EXPECT_TRUE(IsKenoTicketLastGame(t, 3));
    EXPECT_FALSE(IsKenoTicketLastGame(t, 2));
    t.ucOldTicket = 1;
    EXPECT_FALSE(KenoTicketPlaysGame(t, 1000));
    t.ucOldTicket = 0;
    t.iFirstGame = 0;
    EXPECT_FALSE(KenoTicketPlaysGame(t, 0));
    t.iFirstGame = 10;
    t.cGames = -3; // damaged: plays nothing
    for (int g = 1; g <= 1000; ++g)
        EXPECT_FALSE(KenoTicketPlaysGame(t, g));
}

TEST(KenoPayoutTest, TheRecordIsReadAndWrittenByteForByte) {
    uint8_t bytes[KENO_TICKET_RECORD_SIZE];
    for (int i = 0; i < KENO_TICKET_RECORD_SIZE; ++i)
        bytes[i] = uint8_t(0xA0 + i);
    KenoTicketRecord t;
    t.Read(bytes);
    EXPECT_EQ(uint8_t(t.cPickMode), 0xA0);
    EXPECT_EQ(uint8_t(t.cGames), 0xA2);
    EXPECT_EQ(t.aucNumbers[0], 0xA5);
    EXPECT_EQ(t.aucNumbers[19], 0xB8);
    EXPECT_EQ(uint32_t(t.iFirstGame), 0xBFBEBDBCu);
    EXPECT_EQ(uint32_t(t.iWinnings), 0xC3C2C1C0u);
    uint8_t out[KENO_TICKET_RECORD_SIZE] = {};
    t.Write(out);
    EXPECT_EQ(0, memcmp(out, bytes, sizeof bytes)); // the reserved bytes come back as read
}
