// The keno ticket editor: prices that follow the count of numbers, the special
// bet, quick picks, the bets on parts of the board, submitted and damaged tickets.
#include "games/keno/KenoTicket.h"

#include "casino/KenoPayout.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Drives the ticket editor directly on in-memory records, with no window open. Before each test
// the fixture attaches the editor to a free slot; the tests then edit through the editor and read
// the result from the record's own fields. Host stands in for the surrounding window: it counts
// redraw requests, so a refused edit shows as an unchanged count, and it supplies the game number
// that a submitted ticket starts from.
struct Host : KenoTicketHost {
    int refreshes = 0;
    int32_t game = 998;
    void RefreshTicket() override { ++refreshes; }
    int32_t GetCurrentKenoGame() override { return game; }
};

struct KenoTicketTest : ::testing::Test {
    Host host;
    KenoTicket editor{&host};
    KenoTicketRecord record; // a free slot
    // Must stay declared before source, which holds its address: members are destroyed in reverse
    // order, so source goes first. The fixed seed makes the quick picks repeat from run to run.
    Random random{77};
    ScopedRandomSource source{&random};

    void SetUp() override { editor.Attach(&record); }
    void Add(int from, int to) {
        for (int n = from; n <= to; ++n)
            editor.ToggleNumber(n);
    }
    // Takes the first CountNumbers() entries, so it relies on the picks being packed at the front.
    // The set drops repeats, which lets a size check expose a number drawn twice.
    std::set<int> Picks() const { return {record.aucNumbers, record.aucNumbers + editor.CountNumbers()}; }
};

} // namespace

TEST_F(KenoTicketTest, AttachingFillsAFreeSlotAndLeavesATicketAlone) {
    EXPECT_EQ(record.cPickMode, 0);
    EXPECT_EQ(record.cDollarsPerGame, 1);
    EXPECT_EQ(record.cGames, 1);
    EXPECT_EQ(record.ucSpecialBet, 0);
    EXPECT_EQ(record.ucOldTicket, 0);
    EXPECT_EQ(record.iFirstGame, 0);
    EXPECT_EQ(record.iWinnings, 0); // -1000 in the free slot
    EXPECT_EQ(editor.CountNumbers(), 0);
    EXPECT_TRUE(editor.IsEditable());
    EXPECT_EQ(host.refreshes, 1);

    KenoTicketRecord other;
    other.cPickMode = 2;
    other.cDollarsPerGame = 10;
    other.aucNumbers[0] = 33;
    other.aucReserved[1] = 0x5A;
    // The same winnings as in a free slot, but here they must survive Attach: -1000 alone does not
    // mark a slot as free.
    other.iWinnings = -1000;
    const KenoTicketRecord before = other;
    editor.Attach(&other);
    EXPECT_EQ(0, memcmp(&before, &other, sizeof other));
    editor.Reset();
    EXPECT_EQ(other.cPickMode, 0);
    EXPECT_EQ(other.iWinnings, 0);
    EXPECT_EQ(other.aucNumbers[0], 0);
    EXPECT_EQ(other.aucReserved[1], 0x5A); // never written by the editor
}

TEST_F(KenoTicketTest, PricesFollowTheCountOfNumbers) {
    // Each case sets the price on an empty ticket and then adds the numbers. From $1 the tenth
    // number gives $2 and the twentieth $5, while $5 passes both steps unchanged. Twenty numbers
    // also cap the price, so $20 drops to $10.
    struct Case {
        int startPrice, picks, price;
    } cases[] = {
        {1, 9, 1},  {1, 10, 2}, {1, 19, 2},   {5, 10, 5},   {1, 20, 5},
        {2, 20, 5}, {5, 20, 5}, {10, 20, 10}, {20, 20, 10},
    };
    for (const Case& c : cases) {
        editor.Reset();
        editor.SetPrice(uint8_t(c.startPrice));
        Add(1, c.picks);
        EXPECT_EQ(record.cDollarsPerGame, c.price) << c.startPrice << " " << c.picks;
    }
    // The tenth number off again takes $2 back to $1.
    editor.Reset();
    Add(1, 10);
    // Picks 1 to 10 sit at indexes 0 to 9, so taking off 4 shifts 5 from index 4 to 3.
    editor.ToggleNumber(4);
    EXPECT_EQ(record.cDollarsPerGame, 1);
    EXPECT_EQ(editor.IndexOf(5), 3); // the later picks moved down
    EXPECT_EQ(editor.IndexOf(4), -1);
    // A twenty-first number is refused without a redraw.
    editor.Reset();
    Add(1, 20);
    const int refreshes = host.refreshes;
    editor.ToggleNumber(21);
    EXPECT_EQ(editor.CountNumbers(), 20);
    EXPECT_EQ(editor.IndexOf(21), -1);
    EXPECT_EQ(host.refreshes, refreshes);
}

TEST_F(KenoTicketTest, TheSpecialBetLivesOnFourToSixNumbers) {
    Add(1, 4);
    editor.SetPrice(10);
    editor.SetSpecialBet(true);
    EXPECT_EQ(record.cDollarsPerGame, 28);
    editor.ToggleNumber(5);
    EXPECT_EQ(record.ucSpecialBet, 1);
    EXPECT_EQ(record.cDollarsPerGame, 28);
    Add(6, 7); // a seventh number
    EXPECT_EQ(record.ucSpecialBet, 0);
    EXPECT_EQ(record.cDollarsPerGame, 10);

    editor.Reset();
    Add(1, 4);
    editor.SetSpecialBet(true); // $1 becomes $7
    EXPECT_EQ(record.cDollarsPerGame, 7);
    editor.ToggleNumber(2); // down to 3
    EXPECT_EQ(record.ucSpecialBet, 0);
    EXPECT_EQ(record.cDollarsPerGame, 1);

    // Pairs of ordinary price and special-bet price; $2 has no counterpart and stays $2 both ways.
    // Only 1, 3 and 4 are still picked here, yet SetSpecialBet converts the price: in the steps
    // above it was ToggleNumber that dropped the bet when the count left four to six.
    const int prices[][2] = {{1, 7}, {5, 14}, {10, 28}, {20, 70}, {2, 2}};
    for (const auto& p : prices) {
        editor.SetSpecialBet(false);
        editor.SetPrice(uint8_t(p[0]));
        editor.SetSpecialBet(true);
        EXPECT_EQ(record.cDollarsPerGame, p[1]);
        editor.SetSpecialBet(false);
        EXPECT_EQ(record.cDollarsPerGame, p[0]);
    }
}

TEST_F(KenoTicketTest, QuickPicksDrawDistinctNumbers) {
    struct Case {
        int mode, count;
    } cases[] = {{KENO_MODE_QUICK_5, 5}, {KENO_MODE_QUICK_10, 10}, {KENO_MODE_QUICK_20, 20}};
    for (const Case& c : cases) {
        editor.Reset();
        // Five picks with the special bet on give the quick pick something to replace and clear.
        Add(1, 5);
        editor.SetSpecialBet(true);
        editor.SetPickMode(c.mode);
        EXPECT_EQ(record.cPickMode, c.mode);
        EXPECT_EQ(editor.CountNumbers(), c.count);
        const std::set<int> picks = Picks();
        EXPECT_EQ(int(picks.size()), c.count);
        EXPECT_GE(*picks.begin(), 1);
        EXPECT_LE(*picks.rbegin(), 80);
        EXPECT_EQ(record.ucSpecialBet, 0); // a quick pick always clears the special bet
    }
    // Reads the ticket left by the last case, the one with twenty numbers.
    EXPECT_TRUE(record.cDollarsPerGame == 5 || record.cDollarsPerGame == 10);
    editor.Reset();
    editor.SetPickMode(KENO_MODE_QUICK_10);
    EXPECT_EQ(record.cDollarsPerGame, 2);
    const std::set<int> first = Picks();
    editor.SetPickMode(KENO_MODE_QUICK_10);
    EXPECT_EQ(Picks().size(), 10u);
    // Relies on the seeded sequence, since two independent draws could in principle match.
    EXPECT_NE(Picks(), first); // a fresh draw
}

TEST_F(KenoTicketTest, BetsOnPartsOfTheBoardTakeNoNumbers) {
    for (int mode : {KENO_MODE_EDGE, KENO_MODE_TOP_HALF, KENO_MODE_LEFT_HALF}) {
        editor.Reset();
        Add(1, 3);
        editor.SetPickMode(mode);
        EXPECT_EQ(record.cPickMode, mode);
        EXPECT_EQ(editor.CountNumbers(), 0);
        EXPECT_EQ(record.cDollarsPerGame, 5);
        editor.ToggleNumber(7);
        // $10 differs from the $5 that choosing the mode sets, so a repeated choice that was
        // applied again would show in the price.
        EXPECT_EQ(editor.CountNumbers(), 0);
        // Choosing the same mode again leaves the ticket as it is.
        editor.SetPrice(10);
        const int refreshes = host.refreshes;
        editor.SetPickMode(mode);
        EXPECT_EQ(record.cDollarsPerGame, 10);
        EXPECT_EQ(host.refreshes, refreshes);
    }
}

TEST_F(KenoTicketTest, ASubmittedTicketPlaysItsGamesAndCannotChange) {
    Add(11, 13);
    editor.SetNumGames(5);
    // Submission: the cost leaves the bankroll, the first game is the next drawn.
    editor.SetFirstGame();
    // Three numbers at $1 for 5 games cost $5, stored as winnings of -5.
    editor.SetWinnings(-record.cDollarsPerGame * record.cGames);
    EXPECT_EQ(record.iFirstGame, 998);
    EXPECT_EQ(record.iWinnings, -5);
    EXPECT_FALSE(editor.IsEditable());
    std::set<int> plays;
    // Game numbers run from 1 to 1000 and then start again at 1, so five games from 998 end with
    // game 2.
    for (int g = 1; g <= 1000; ++g)
        if (KenoTicketPlaysGame(record, g)) plays.insert(g);
    EXPECT_EQ(plays, (std::set<int>{998, 999, 1000, 1, 2}));
    // Each refused edit would show in the picks: 11 would come off, 40 would be added, and the
    // quick pick would replace all three.
    editor.ToggleNumber(11);
    editor.ToggleNumber(40);
    editor.SetPickMode(KENO_MODE_QUICK_20);
    EXPECT_EQ(Picks(), (std::set<int>{11, 12, 13}));
}

TEST_F(KenoTicketTest, ADamagedRecordChangesOnlyWhenEdited) {
    KenoTicketRecord bad;
    bad.cPickMode = 9;
    bad.cDollarsPerGame = -3;
    bad.cGames = 120;
    // Four entries are not zero, so the count is 4 although they spread over six places. IndexOf
    // searches just the first four places, which is why 81 at index 5 is not found.
    const uint8_t picks[6] = {0, 200, 5, 5, 0, 81};
    memcpy(bad.aucNumbers, picks, sizeof picks);
    const KenoTicketRecord before = bad;
    editor.Attach(&bad);
    EXPECT_EQ(0, memcmp(&before, &bad, sizeof bad));
    EXPECT_EQ(editor.CountNumbers(), 4);
    EXPECT_EQ(editor.IndexOf(5), 2);
    EXPECT_EQ(editor.IndexOf(81), -1); // beyond the first four picks
    editor.ToggleNumber(0);
    editor.ToggleNumber(81); // outside the board: refused
    EXPECT_EQ(0, memcmp(&before, &bad, sizeof bad));
    // An edit packs the picks and takes the first of the repeated five off.
    editor.ToggleNumber(5);
    // Closing the gaps gives 200, 5, 5, 81, and removing one 5 leaves 200, 5, 81. The out-of-range
    // 200 and 81 stay, as the edit does not filter existing picks.
    const uint8_t packed[5] = {200, 5, 81, 0, 0};
    EXPECT_EQ(0, memcmp(bad.aucNumbers, packed, sizeof packed));
    editor.SetPickMode(42); // no such mode
    EXPECT_EQ(bad.cPickMode, 9);
}
