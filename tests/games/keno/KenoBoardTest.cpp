// The keno board's countdown and game number, the tickets its hand holds up
// for a game, and the pay table the ticket dialog shows for a ticket.
#include "games/keno/KenoClock.h"
#include "games/keno/KenoPayoutRows.h"
#include "games/keno/KenoTicketHandModel.h"

#include "casino/KenoPayout.h"
#include "data/DataIds.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/TSprite.h"

#include <gtest/gtest.h>

// The chasing bulbs show through holes in the board picture; the sign window
// over the board stands in front of them, whole.
TEST(KenoBoardPicture, TheSignWindowHasNoHolesForTheBulbs) {
    const auto board = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", PIC_KENO_BOARD);
    const auto sign = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", PIC_KENO_SIGN_A);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(sign, nullptr);
    // Sign A fills the window: its cel is where the window is.
    const int left = sign->GetXOffset(0, 0), top = sign->GetYOffset(0, 0);
    const int right = left + sign->GetWidth(0, 0), bottom = top + sign->GetHeight(0, 0);
    ASSERT_LT(left, right);
    int holes = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (!board->IsOpaqueAt(0, 0, x - board->GetXOffset(0, 0), y - board->GetYOffset(0, 0), 255))
                ++holes;
    EXPECT_EQ(holes, 0);
}

TEST(KenoBoardClock, TheCountdownAndTheSigns) {
    KenoClock clock;
    clock.Start(7);
    EXPECT_EQ(clock.GetText(), "0:00");
    EXPECT_EQ(clock.GetShownGame(), 7);
    struct Case {
        int32_t ticks;
        const char* text;
        bool changed;
        int phase;
    } cases[] = {
        {7500, "2:05", true, 0},  // 125 s: 5 is no multiple of 3
        {7480, "2:04", true, 0},  // 124.67 s
        {7470, "2:04", false, 0}, // the same time shown: nothing turns
        {7380, "2:03", true, 1},  // 123 s: sign A
        {7200, "2:00", true, 2},  // sign B
        {7199, "1:59", true, 2},  {10920, "3:02", true, 2},
        {10800, "3:00", true, 0}, // back to the game number
        {59, "0:00", true, 1},    // under a second left
        {-130, "0:00", false, 1}, // a draw that is late: never below 0:00
    };
    for (const Case& c : cases) {
        const KenoClock::Change change = clock.Update(c.ticks, 7);
        EXPECT_EQ(clock.GetText(), c.text) << c.ticks;
        EXPECT_EQ(change.textChanged, c.changed) << c.ticks;
        EXPECT_EQ(clock.GetSignPhase(), c.phase) << c.ticks;
        EXPECT_FALSE(change.gameChanged);
    }
    // What the clock is given: the ticks left, none with automatic draws off,
    // before the first draw is scheduled or once its time has passed.
    EXPECT_EQ(KenoClock::TicksToShow(17500, 10000, 2), 7500);
    EXPECT_EQ(KenoClock::TicksToShow(17500, 10000, 0), 0);
    EXPECT_EQ(KenoClock::TicksToShow(-1, 10000, 2), 0);
    EXPECT_EQ(KenoClock::TicksToShow(9870, 10000, 5), 0);
    EXPECT_TRUE(clock.Update(100, 8).gameChanged);
    EXPECT_EQ(clock.GetShownGame(), 8);
    clock.Stop();
    EXPECT_EQ(clock.GetSignPhase(), 0);
}

TEST(KenoBoardClock, GameNumberDigits) {
    struct Case {
        int32_t number;
        int32_t cels[4];
    } cases[] = {{7, {9, 9, 9, 6}}, {1000, {0, 9, 9, 9}}, {305, {9, 2, 9, 4}}, {999, {9, 8, 8, 8}}};
    for (const Case& c : cases) {
        int32_t cels[4];
        GetKenoGameNumberCels(c.number, cels);
        EXPECT_EQ(std::vector<int32_t>(cels, cels + 4), std::vector<int32_t>(c.cels, c.cels + 4)) << c.number;
    }
    int32_t cels[4];
    GetKenoGameNumberCels(12345, cels); // reported; every cel stays in its picture
    for (int32_t cel : cels)
        EXPECT_TRUE(cel >= 0 && cel <= 9);
}

namespace {

KenoTicketRecord Playing(int32_t first, int games) {
    KenoTicketRecord t;
    t.cPickMode = 0;
    t.aucNumbers[0] = 9;
    t.iFirstGame = first;
    t.cGames = int8_t(games);
    t.iWinnings = 0;
    return t;
}

struct Seat {
    std::vector<KenoTicketRecord> tickets = std::vector<KenoTicketRecord>(100);
    KenoHandSeat Hand(const char* name, bool human = true) {
        KenoHandSeat s;
        s.human = human;
        s.name = name;
        s.tickets = tickets.data();
        return s;
    }
};

} // namespace

TEST(KenoHandModel, TheTicketsThatPlayAGameAcrossTheWrap) {
    Seat a;
    a.tickets[0] = Playing(998, 5);
    a.tickets[1] = Playing(5, 1);
    a.tickets[2] = Playing(1000, 1);
    a.tickets[3] = Playing(999, 3);
    a.tickets[3].ucOldTicket = 1; // finished
    a.tickets[4] = Playing(0, 5); // not submitted
    a.tickets[5] = Playing(1, 2);
    KenoTicketHandModel hand;
    struct Case {
        int32_t game;
        std::vector<int> valid;
    } cases[] = {{998, {0}}, {1000, {0, 2}}, {1, {0, 5}}, {2, {0, 5}}, {3, {}}, {5, {1}}};
    for (const Case& c : cases) {
        hand.Collect({a.Hand("Ann")}, c.game);
        if (c.valid.empty()) {
            EXPECT_EQ(hand.GetPlayerCount(), 0) << c.game;
            EXPECT_EQ(hand.GetShownTicket(), nullptr);
            continue;
        }
        ASSERT_EQ(hand.GetPlayerCount(), 1) << c.game;
        EXPECT_EQ(hand.GetPlayer(0)->valid, c.valid) << c.game;
    }
    EXPECT_EQ(FormatKenoGameRange(a.tickets[0]), "0998-0002");
    EXPECT_EQ(FormatKenoGameRange(a.tickets[1]), "0005");
}

TEST(KenoHandModel, PagingOverThePlayersWithTickets) {
    Seat ann, bob, cid, dee, eve;
    ann.tickets[0] = Playing(10, 1);
    ann.tickets[1] = Playing(9, 3);
    cid.tickets[0] = Playing(10, 1);
    eve.tickets[0] = Playing(10, 1);
    KenoTicketHandModel hand;
    // Bob has no ticket for game 10; Eve is the fifth human and is not taken;
    // the computer seat is never looked at.
    hand.Collect({ann.Hand("Ann"), bob.Hand("Bob"), ann.Hand("Cpu", false), cid.Hand("Cid"), dee.Hand("Dee"),
                  eve.Hand("Eve"), eve.Hand("")},
                 10);
    ASSERT_EQ(hand.GetPlayerCount(), 2);
    EXPECT_EQ(hand.GetPlayer(0)->name, "Ann");
    EXPECT_EQ(hand.GetPlayer(1)->name, "Cid");
    auto shown = [&] {
        std::vector<bool> v;
        for (int b = 0; b < 4; ++b)
            v.push_back(hand.IsButtonShown(b));
        return v;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, true}));
    hand.NextTicket();
    EXPECT_EQ(hand.GetShownTicket()->iFirstGame, 9);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, false}));
    hand.NextTicket(); // no third
    hand.NextPlayer();
    EXPECT_EQ(hand.GetCurrentPlayer(), 1);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
    hand.NextPlayer();
    EXPECT_EQ(hand.GetCurrentPlayer(), 1);
    hand.PreviousPlayer();
    EXPECT_EQ(hand.GetShownTicket()->iFirstGame, 9); // each player keeps its own page

    // One player with one ticket: no button.
    hand.Collect({cid.Hand("Cid")}, 10);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
}

namespace {

std::vector<std::string> Pays(const KenoPayoutTable& t) {
    std::vector<std::string> v;
    for (const KenoPayoutRow& r : t.rows)
        v.push_back(r.hitText + ":" + r.payText);
    return v;
}

} // namespace

TEST(KenoPayoutRows, RowsColumnsAndTitlesOfEachTicketKind) {
    KenoPayoutTable t = GetKenoPayoutTable(0, 5, false, 1);
    EXPECT_EQ(Pays(t), (std::vector<std::string>{"5:800", "4:9", "3:1"}));
    EXPECT_EQ(t.picture, KENO_PAYOUT_PICTURE_SMALL);
    EXPECT_EQ(t.title, STR_KENO_PAYS_SPOTS);
    EXPECT_EQ(t.spots, 5);
    EXPECT_EQ(Pays(GetKenoPayoutTable(0, 5, true, 28)), (std::vector<std::string>{"5:28,000", "4:160"}));

    t = GetKenoPayoutTable(2, 10, false, 2);
    EXPECT_EQ(Pays(t), (std::vector<std::string>{"10:50,000", "9:8,000", "8:2,000", "7:260", "6:40", "5:4"}));
    EXPECT_EQ(t.picture, KENO_PAYOUT_PICTURE_MIDDLE);

    t = GetKenoPayoutTable(3, 20, false, 10);
    ASSERT_EQ(t.rows.size(), 21u);
    EXPECT_EQ(t.picture, KENO_PAYOUT_PICTURE_LARGE);
    EXPECT_EQ(t.rows[0].payText, "100,000");
    EXPECT_EQ(t.rows[14].payText, "0"); // 6 hits
    EXPECT_EQ(t.rows[16].payText, "0"); // 4 hits
    EXPECT_EQ(t.rows[20].hitText, "0");
    EXPECT_EQ(t.rows[20].payText, "1,000");
    EXPECT_EQ(GetKenoPayoutTable(0, 20, false, 5).rows[20].payText, "500");

    // The edge shows the same 21 rows whatever the price and the count of checks.
    for (int price : {5, 20, 0}) {
        t = GetKenoPayoutTable(KENO_MODE_EDGE, 3, false, price);
        EXPECT_EQ(t.title, STR_KENO_PAYS_EDGE);
        EXPECT_EQ(t.picture, KENO_PAYOUT_PICTURE_LARGE);
        ASSERT_EQ(t.rows.size(), 21u);
        EXPECT_EQ(t.rows[0].payText, "250,000");
        EXPECT_EQ(t.rows[10].payText, "1");
        EXPECT_EQ(t.rows[20].payText, "25,000");
    }
    EXPECT_EQ(GetKenoPayoutTable(KENO_MODE_TOP_HALF, 0, false, 5).title, STR_KENO_PAYS_TOP_HALF);
    EXPECT_EQ(GetKenoPayoutTable(KENO_MODE_LEFT_HALF, 0, false, 5).rows[19].payText, "50,000");

    t = GetKenoPayoutTable(0, 1, false, 0); // a price of 0 counts as 1
    EXPECT_EQ(t.title, STR_KENO_PAYS_ONE_SPOT);
    EXPECT_EQ(t.price, 1);
    EXPECT_EQ(Pays(t), (std::vector<std::string>{"1:3"}));
    // Nothing for a ticket without picks or with 16 to 19.
    for (int spots : {0, 16, 19})
        EXPECT_TRUE(GetKenoPayoutTable(0, spots, false, 5).rows.empty()) << spots;
}

TEST(KenoPayoutRows, EveryShownRowIsWhatTheSettlementPays) {
    // Each row's text is the pay of a ticket with that many hits, column by price.
    for (int spots = 1; spots <= 20; ++spots)
        for (bool special : {false, true})
            for (int price : {1, 2, 5, 7, 10, 14, 20, 28, 70}) {
                const KenoPayoutTable t = GetKenoPayoutTable(0, spots, special, price);
                for (const KenoPayoutRow& r : t.rows) {
                    KenoTicketRecord ticket;
                    ticket.cPickMode = 0;
                    ticket.cDollarsPerGame = int8_t(price);
                    ticket.ucSpecialBet = special;
                    uint8_t drawn[KENO_DRAWN_COUNT];
                    for (int i = 0; i < spots; ++i)
                        ticket.aucNumbers[i] = uint8_t(i + 1);
                    for (int i = 0; i < KENO_DRAWN_COUNT; ++i)
                        drawn[i] = uint8_t(i < r.hits ? i + 1 : 41 + i);
                    std::string digits;
                    for (char ch : r.payText)
                        if (ch != ',') digits += ch;
                    EXPECT_EQ(std::stoi(digits), ComputeTicketWinnings(ticket, drawn))
                        << spots << " spots " << r.hits << " hits $" << price;
                }
            }
}
