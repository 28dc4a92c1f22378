// The table's money and books: each spot's settlement worked out by hand
// (the banker's 95 cents a dollar, the tie's 8 to 1, the push on a tie, the
// cap), the streak, the new shoe, every score-card code, the seats' turns.
#include "tests/games/baccarat/BaccaratTestTable.h"

namespace {

using BaccaratStateTest = BaccaratFixture;

} // namespace

// Each row is one coup on seat 2, settled on its own. The stake leaves the bankroll when it is
// bet, and settling adds back stake plus win: a $5 banker goes 1000 - 5 + 9.75 = 1004.75.
TEST_F(BaccaratStateTest, EachSpotIsPaidAsWorkedOutByHand) {
    struct Row {
        const char* what;
        std::vector<int> player, banker;
        int kind;
        int32_t dollars, cents;
        int64_t bankroll, result, spot; // cents after settlement, from a bankroll of $1,000
        int streak;
    } rows[] = {
        {"$5 banker wins 4.75", {10, 2}, {3, 4}, BAC_BANKER, 5, 0, 100475, 475, 975, 1},
        {"$3 banker wins 2.85", {10, 2}, {3, 4}, BAC_BANKER, 3, 0, 100285, 285, 585, 1},
        {"$2 banker wins 1.90", {10, 2}, {3, 4}, BAC_BANKER, 2, 0, 100190, 190, 390, 1},
        {"$5.50 banker: the cents are not paid", {10, 2}, {3, 4}, BAC_BANKER, 5, 50, 100475, 475, 1025, 1},
        {"$7 tie wins 56", {3, 3}, {4, 2}, BAC_TIE, 7, 0, 105600, 5600, 6300, 1},
        {"$10 player wins 10", {4, 4}, {3, 4}, BAC_PLAYER, 10, 0, 101000, 1000, 2000, 1},
        {"$5 banker loses", {4, 4}, {3, 4}, BAC_BANKER, 5, 0, 99500, -500, 500, -1},
        {"$5.25 tie loses, cents too", {4, 4}, {3, 4}, BAC_TIE, 5, 25, 99475, -525, 525, -1},
        {"$5 banker on a tie pushes", {3, 3}, {4, 2}, BAC_BANKER, 5, 0, 100000, 0, 500, 0},
        {"$5 player on a tie pushes", {9, 9, 9}, {7, 10}, BAC_PLAYER, 5, 0, 100000, 0, 500, 0},
    };
    for (const Row& r : rows) {
        // The table, the recorded results, the bankroll and the streak are all reset, so that no
        // row depends on the one before it.
        state.ClearTable();
        table.results.clear();
        CasinoPlayer& p = table.Seat(2, 0, 1000);
        p.streak = 0;
        state.SetCurrentSeat(2, true);
        Hands(r.player, r.banker);
        // Limits are off because the $2 and $3 rows lie below the table minimum of 5. The rows
        // with cents are set as an amount, since chips carry whole dollars.
        Bet(2, r.kind, r.dollars, r.cents, false);
        state.SettleSeat(2);
        EXPECT_EQ(Cents(2), r.bankroll) << r.what;
        EXPECT_EQ(Result(2), r.result) << r.what;
        // After settlement the spot holds what is paid back, not just the win: $7 on the tie
        // leaves 7 + 56 = 63. A lost or pushed spot still shows its stake.
        EXPECT_EQ(Spot(2, r.kind), r.spot) << r.what;
        EXPECT_EQ(p.streak, r.streak) << r.what;
        const int outcome = state.GetBetOutcome(2, 6 + r.kind);
        // Comparing the whole vector also proves that the room was told exactly once. Seat 2's
        // spots start at 2 x 3 = 6, so a banker bet is recorded as (6 + BAC_BANKER) x 100 +
        // outcome.
        EXPECT_EQ(table.results, (std::vector<int>{(6 + r.kind) * 100 + outcome})) << r.what;
        // lResult has its own numbering, apart from the outcome constants: 0 lost, 1 won, 2 tie
        // won, 3 pushed.
        EXPECT_EQ(state.GetBet(6 + r.kind)->lResult, outcome == BAC_LOST      ? 0
                                                     : outcome == BAC_PUSHED  ? 3
                                                     : outcome == BAC_TIE_WON ? 2
                                                                              : 1)
            << r.what;
    }
}

TEST_F(BaccaratStateTest, APaybackPastTheCapIsExactlyTheCap) {
    // A $200,000,000 tie would win $1,600,000,000: paid back $1,000,000,000 in all.
    CasinoPlayer& p = table.Seat(0, 0, 300000000);
    table.maximum = 1000000000;
    Hands({3, 3}, {4, 2});
    Bet(0, BAC_TIE, 200000000, 0, false);
    state.SettleSeat(0);
    // 300,000,000 less the stake of 200,000,000 leaves 100,000,000; the capped payback of
    // 1,000,000,000 is added to that.
    EXPECT_EQ(p.GetBankroll(), (Money{1100000000, 0}));
    EXPECT_EQ(Spot(0, BAC_TIE), 100000000000LL);
    EXPECT_EQ(p.GetRoundResult(), (Money{1000000000, 0}));
}

TEST_F(BaccaratStateTest, TheStreakAndItsBreak) {
    // Four losses, then a win: -4 becomes 1 and the break is flagged for the round;
    // a win after three losses flags nothing.
    for (int losses : {4, 3}) {
        CasinoPlayer& p = table.Seat(1, 14, 1000);
        p.streak = 0;
        for (int i = 0; i < losses; ++i) {
            // ClearTable between the coups empties the spots but must leave the streak alone, or
            // the losses could not add up.
            state.ClearTable();
            Hands({4, 4}, {3, 4});
            Bet(1, BAC_BANKER, 5);
            state.SettleSeat(1);
        }
        EXPECT_EQ(p.streak, -losses);
        state.ClearTable();
        Hands({4, 4}, {3, 4});
        Bet(1, BAC_PLAYER, 5);
        state.SettleSeat(1);
        EXPECT_EQ(p.streak, 1);
        // The threshold lies between three and four losses: the streak goes to 1 either way, but
        // only the longer run sets the flag.
        EXPECT_EQ(state.abStreakBroken[1], losses == 4 ? 1 : 0);
        state.ClearTable();
        EXPECT_EQ(state.abStreakBroken[1], 0);
    }
    // A seat on a winning run loses: 0, then -1. A push leaves the run alone.
    CasinoPlayer& p = table.Seat(3, 15, 1000);
    p.streak = 3;
    // Both hands total 6, so the banker bet is pushed and the streak of 3 must survive.
    Hands({3, 3}, {4, 2});
    Bet(3, BAC_BANKER, 5);
    state.SettleSeat(3);
    EXPECT_EQ(p.streak, 3);
    state.ClearTable();
    Hands({4, 4}, {3, 4});
    Bet(3, BAC_BANKER, 5);
    state.SettleSeat(3);
    EXPECT_EQ(p.streak, -1);
}

// ClearTable is where the shoe is checked. The rows stand on both sides of each limit: 399 cards
// and 98 hands keep the shoe, while reaching either limit alone replaces it.
TEST_F(BaccaratStateTest, ANewShoeAtFourHundredCardsOrNinetyNineHands) {
    struct Row {
        int cards, hands;
        bool newShoe;
    } rows[] = {{399, 98, false}, {400, 0, true}, {0, 99, true}, {396, 98, false}, {420, 99, true}};
    for (const Row& r : rows) {
        state.lShoeNumber = 3;
        state.lCardsDealt = r.cards;
        state.lScoreCardIndex = state.lHandsThisShoe = r.hands;
        // Nonzero values everywhere, so that the zeros checked after a new shoe can only come from
        // the reset.
        state.lBankerWins = state.lPlayerWins = state.lHandsPlayed = state.lHandsWon = state.lHandsLost = 7;
        state.alScoreCode[5] = 17;
        state.GetShoe()->SetTopCard(10);
        state.ClearTable();
        EXPECT_EQ(state.lShoeNumber, r.newShoe ? 4 : 3) << r.cards << " " << r.hands;
        if (!r.newShoe) continue;
        EXPECT_EQ(state.lCardsDealt, 0);
        // The top card goes from 10 back to 415, the highest index of 416 cards; the shoe is dealt
        // downwards from there.
        EXPECT_EQ(state.GetShoe()->GetTopCard(), 415);
        for (int v : {state.lHandsThisShoe, state.lScoreCardIndex, state.lBankerWins, state.lPlayerWins,
                      state.lHandsPlayed, state.lHandsWon, state.lHandsLost, state.alScoreCode[5]})
            EXPECT_EQ(v, 0);
    }
}

// The codes add up from parts: 1 banker, 2 player or 4 tie for the coup, plus 16 if seat 0 won or
// 8 if it had no bet. A won tie bet is thus 4 + 16 = 20, and a lost banker bet on a tie plain 4.
// Chips on more than one spot give code 0.
TEST_F(BaccaratStateTest, EveryScoreCardCode) {
    table.Seat(0, 0, 1000);
    table.Seat(1, 13, 1000);
    // Seat 0's chips (by kind), the coup, then the code and count recorded and
    // what rose among played, won and lost. Seat 1's chips never count.
    struct Row {
        std::vector<int> kinds;
        std::vector<int> player, banker;
        int code, count, played, won, lost;
    } rows[] = {
        {{BAC_BANKER}, {10, 2}, {3, 4}, 17, 1, 1, 1, 0},
        {{BAC_PLAYER}, {10, 2}, {3, 4}, 1, 2, 1, 0, 1},
        {{}, {10, 2}, {3, 4}, 9, 3, 0, 0, 0},
        {{BAC_PLAYER}, {4, 4}, {3, 4}, 18, 1, 1, 1, 0},
        {{BAC_TIE}, {4, 4}, {3, 4}, 2, 2, 1, 0, 1},
        {{}, {4, 4}, {3, 4}, 10, 3, 0, 0, 0},
        {{BAC_TIE}, {3, 3}, {4, 2}, 20, -1, 1, 1, 0},
        {{BAC_BANKER}, {3, 3}, {4, 2}, 4, -1, 1, 0, 1},
        {{}, {3, 3}, {4, 2}, 12, -1, 0, 0, 0},
        {{BAC_BANKER, BAC_TIE}, {10, 2}, {3, 4}, 0, 55, 0, 0, 0},
        {{BAC_TIE, BAC_BANKER, BAC_PLAYER}, {4, 4}, {3, 4}, 0, 55, 0, 0, 0},
    };
    int hand = 0;
    for (const Row& r : rows) {
        // At most 11 hands are played, far from the 99 that would bring a new shoe, so the
        // counters run on from row to row.
        state.ClearTable();
        state.SetCurrentSeat(0, true);
        for (int kind : r.kinds)
            Bet(0, kind, 5);
        Bet(1, BAC_BANKER, 5);
        Hands(r.player, r.banker);
        state.SettleSeat(0);
        state.SettleSeat(1);
        // Taken after both seats are settled and before RecordHand, so the differences below are
        // RecordHand's work alone.
        const int played = state.lHandsPlayed, won = state.lHandsWon, lost = state.lHandsLost;
        // 55 is a marker: the rows that expect it back show that RecordHand leaves the count alone
        // when seat 0 bet on several spots.
        state.alScoreCount[hand] = 55;
        state.RecordHand();
        EXPECT_EQ(state.alScoreCode[hand], r.code) << hand;
        EXPECT_EQ(state.alScoreCount[hand], r.count) << hand;
        EXPECT_EQ(state.lHandsPlayed - played, r.played) << hand;
        EXPECT_EQ(state.lHandsWon - won, r.won) << hand;
        EXPECT_EQ(state.lHandsLost - lost, r.lost) << hand;
        ++hand;
        // The index moves on for every coup, even one recorded as code 0.
        EXPECT_EQ(state.lScoreCardIndex, hand);
        EXPECT_EQ(state.lHandsThisShoe, hand);
    }
    // The banker wins four of the eleven coups, but the one where seat 0 bet on two spots is not
    // added; the same holds for the player's wins.
    EXPECT_EQ(state.lBankerWins, 3);
    EXPECT_EQ(state.lPlayerWins, 3);
    // Coups without a bet counted neither way: the card adds up.
    EXPECT_EQ(state.lHandsPlayed, 6);
    EXPECT_EQ(state.lHandsWon + state.lHandsLost, state.lHandsPlayed);
}

TEST_F(BaccaratStateTest, TurnsSeatsAndSpots) {
    for (int seat = 0; seat < BAC_SEATS; ++seat)
        table.Seat(seat, seat == 0 ? 0 : 12 + seat, 1000);
    // Betting 2, 0, 1, 3; settling 3, 1, 0, 2; flags skip a seat.
    std::vector<int> bets, settles;
    // The flag set in the body is what moves the search on to the next seat; without it the same
    // seat would come up again and the loop would not end.
    for (int seat = state.GetNextSeatToBet(); seat != -1; seat = state.GetNextSeatToBet()) {
        bets.push_back(seat);
        if (seat == 1)
            table.players[seat].sitsOut = 1;
        else
            table.players[seat].inRound = 1;
    }
    EXPECT_FALSE(state.IsBettingOpen());
    for (int seat = state.GetNextSeatToSettle(); seat != -1; seat = state.GetNextSeatToSettle()) {
        settles.push_back(seat);
        table.players[seat].settled = 1;
    }
    EXPECT_EQ(bets, (std::vector<int>{2, 0, 1, 3}));
    // Seat 1 sat out and never entered the round, so it is missing from the settling order.
    EXPECT_EQ(settles, (std::vector<int>{3, 0, 2}));
    state.ClearTable();
    EXPECT_TRUE(state.IsBettingOpen());

    // Only the human in his betting turn, on his own spots, until he is in the round.
    state.SetCurrentSeat(0, true);
    EXPECT_TRUE(state.GetBet(BAC_BANKER)->CanAddChip());
    EXPECT_TRUE(state.GetBet(BAC_TIE)->CanRemoveChip());
    // Spots are numbered seat x 3 + kind, so this one belongs to seat 1 and is closed to the human
    // in seat 0.
    EXPECT_FALSE(state.GetBet(3 + BAC_BANKER)->CanAddChip());
    table.players[0].inRound = 1;
    EXPECT_FALSE(state.GetBet(BAC_BANKER)->CanAddChip());
    table.players[0].inRound = 0;
    state.SetCurrentSeat(1);
    // The spot now belongs to the current seat, but a computer character sits there, so it stays
    // closed.
    EXPECT_FALSE(state.GetBet(3 + BAC_BANKER)->CanAddChip());
    state.SetCurrentSeat(-1);
    EXPECT_FALSE(state.GetBet(BAC_BANKER)->CanAddChip());
    EXPECT_EQ(table.waitSeats.back(), -1);

    // Money in play comes back to the bankroll when the seat leaves; none once settled.
    Bet(1, BAC_BANKER, 25);
    Bet(1, BAC_TIE, 5);
    EXPECT_TRUE(state.HasSeatBet(1));
    EXPECT_EQ(state.GetSeatMoneyInPlay(1), (Money{30, 0}));
    // The chips have already left the bankroll: 1000 - 25 - 5 = 970 dollars.
    EXPECT_EQ(Cents(1), 97000);
    table.players[1].settled = 1;
    EXPECT_TRUE(state.GetSeatMoneyInPlay(1).IsZero());
    // Unsettled again, the $30 counts as in play, and ReturnSeatBets below gives it back and
    // empties the spots.
    table.players[1].settled = 0;
    state.ReturnSeatBets(1);
    EXPECT_EQ(Cents(1), 100000);
    EXPECT_FALSE(state.HasSeatBet(1));

    // Four seats with three spots each give indices 0 to 11, and 11 / 3 = 3.
    EXPECT_EQ(state.GetSeatOfBet(11), 3);
    // The fallback 0 is also a real seat, so the result alone does not tell a bad index from seat
    // 0; GetBetIndex answers -1 instead.
    EXPECT_EQ(state.GetSeatOfBet(12), 0); // asserts
    EXPECT_EQ(state.GetBetIndex(state.GetBet(7)), 7);
    EXPECT_EQ(state.GetBetIndex(nullptr), -1); // asserts
}
