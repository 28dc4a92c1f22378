// Let it ride: one placement on three spots, pulling bets back, qualifying at
// a pair of tens, the pay table, streaks, the comment seats, coaching and the
// let-it-ride rule.
#include "games/tablepoker/LetItRideState.h"
#include "games/tablepoker/LetItRideAI.h"
#include "games/tablepoker/PokerRanker.h"

#include "tests/games/tablepoker/TablePokerTestUtil.h"

using tptest::Cards;

namespace {

// Drives one round's state directly, with no window or room around it. RideTable puts a human with
// a chosen bankroll in seat 0 and gives him the turn, and a test then calls the state step by
// step: chip down, cards in, decisions, settlement. Nothing moves the round on by itself, so where
// the stage matters a test sets it or turns up a card through Community. Money, streak and round
// result are read back from the player, while cues, messages and tutorial calls are read from the
// TableSeats the state works on.
class RideTable {
public:
    explicit RideTable(int32_t bankroll = 1000, int32_t min = 5, int32_t max = 500)
        : seats(min, max), state(&seats) {
        seats.players[0].SetKind(KIND_HUMAN_PORTRAIT);
        seats.players[0].SetBankroll(Money{bankroll, 0});
        state.Init();
        // The turn is given after Init, so that a bet can follow at once. A test that plays a
        // second round has to give it again after ResetRound.
        state.SetCurrentSeat(0, true);
    }
    // One chip on any spot is enough, as the state fills all three. Zero dollars stands for an
    // empty hand and puts down the table minimum.
    void Bet(int32_t dollars, int spot = 0) {
        Money m = {dollars, 0};
        state.GetBet(0, spot)->PlaceChip(&m, 0, true);
    }
    // Five cards may be given at once to skip the shared ones. The stage then stays where it was.
    void Own(const std::string& text) {
        for (CardValue c : Cards(text))
            state.AddCard(0, c);
    }
    // Turns up the next community card as the given card.
    void Community(const std::string& card) {
        // The first call fills slot 0 and the next slot 1; a third would write over the second
        // card.
        int index = state.bCommunityUp[0] ? 1 : 0;
        state.bCommunityUp[index] = 1;
        // Only seat 0 receives the shared card. A test with another seat in play must add it there
        // itself.
        state.AddCard(0, tptest::Card(card));
        // Each card turned up opens a new decision: the old ones are cleared and the stage goes
        // from 0 to 1, then to 2.
        state.ClearDecisions();
        ++state.nStage;
        communityCards[index] = tptest::Card(card);
    }
    int32_t Spot(int k) { return state.GetBet(0, k)->GetAmount(0, 0).dollars; }
    CasinoPlayer& P() { return seats.players[0]; }
    // Must stay declared before state: members are built in this order, and state is given the
    // address of seats.
    TableSeats seats;
    LetItRideState state;
    CardValue communityCards[2] = {};
};

} // namespace

TEST(LetItRideStateTest, OnePlacementFillsAllThreeSpotsOrNone) {
    struct Case {
        int32_t bankroll, min, max, chip, spot;
        int32_t each; // 0: refused with the not-enough-money text
    } cases[] = {
        {1000, 5, 500, 25, 1, 25}, {1000, 5, 500, 0, 2, 5}, // no chip in hand: the minimum
        {29, 10, 500, 10, 0, 0},                            // 30 needed
        {30, 10, 500, 10, 0, 10},  {29, 10, 500, 5, 0, 0},  // a $5 chip becomes $10 on every spot: 30 needed
        {80, 5, 25, 50, 0, 25},                             // cut to $25 a spot: 75 taken
    };
    for (const Case& c : cases) {
        RideTable t(c.bankroll, c.min, c.max);
        t.Bet(c.chip, c.spot);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(t.Spot(k), c.each) << c.chip << " spot " << k;
        // A $25 chip from $1000 leaves $925; a refused bet leaves the bankroll whole.
        EXPECT_EQ(t.P().GetBankrollDollars(), c.bankroll - 3 * c.each);
        EXPECT_EQ(bool(t.P().inRound), c.each != 0);
        // A placement closes the spots to further chips and gives one cue, not three. A refusal
        // leaves them open for another try.
        if (c.each) {
            EXPECT_FALSE(t.state.GetBet(0, 0)->CanAddChip());
            EXPECT_EQ(t.seats.cues, 1);
        } else {
            ASSERT_EQ(t.seats.messages.size(), 1u);
            EXPECT_EQ(t.seats.messages[0].text, 3200050);
            EXPECT_EQ(t.seats.messages[0].caption, 3200047);
            EXPECT_TRUE(t.state.GetBet(0, 0)->CanAddChip());
        }
    }
}

TEST(LetItRideStateTest, SettlementByThePayTable) {
    struct Case {
        const char* five;
        int32_t category, pays;
    } cases[] = {
        {"9c 9d 2h 5s Kc", POKER_HIGH_CARD, 0},        {"Tc Td 2h 5s Kc", POKER_ONE_PAIR, 1},
        {"2c 2d 5h 5s Kc", POKER_TWO_PAIR, 2},         {"2c 2d 2h 5s Kc", POKER_THREE_OF_A_KIND, 3},
        {"Ac 2d 3h 4s 5c", POKER_STRAIGHT, 5},         {"2h 7h 9h Jh Kh", POKER_FLUSH, 8},
        {"2c 2d 2h 5s 5c", POKER_FULL_HOUSE, 11},      {"2c 2d 2h 2s 5c", POKER_FOUR_OF_A_KIND, 50},
        {"5h 6h 7h 8h 9h", POKER_STRAIGHT_FLUSH, 200}, {"Th Jh Qh Kh Ah", POKER_ROYAL_FLUSH, 1000},
    };
    for (const Case& c : cases) {
        auto five = Cards(c.five);
        // A pair of nines is settled as a high card, since pairs count only from tens up.
        EXPECT_EQ(LetItRideSettlementCategory(five.data()), c.category) << c.five;
        EXPECT_EQ(LetItRidePays(c.category), c.pays);
        RideTable t;
        t.Bet(5);
        for (CardValue card : five)
            t.state.AddCard(0, card);
        t.state.nStage = 2;
        t.state.SettleSeat(0);
        EXPECT_EQ(t.state.nResult[0], c.pays ? 1 : 0);
        // A royal on $5 shows and pays $5,005 on each spot.
        int32_t each = c.pays ? 5 + 5 * c.pays : 0;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(t.Spot(k), each) << c.five;
        // The stakes left the bankroll when they were placed, so a winning spot returns stake and
        // win together. A pair of tens on $5 leaves $10 on each spot: 1000 - 15 + 30 = 1015, a
        // result of +15. A loss empties the spots and stays at 985.
        EXPECT_EQ(t.P().GetBankrollDollars(), 1000 - 15 + 3 * each);
        EXPECT_EQ(t.P().GetRoundResult().dollars, c.pays ? 15 * c.pays : -15);
    }
}

TEST(LetItRideStateTest, PulledBackBetsAreNeitherPaidNorLost) {
    RideTable t;
    t.Bet(10);
    t.Own("9c 9d 4h");
    // The stage picks the bet that comes back: the first at 0, the second at 1. With $30 down, the
    // bankroll goes from 970 to 980 and then 990.
    t.state.ApplyDecision(0, false);
    EXPECT_EQ(t.Spot(0), 0);
    EXPECT_EQ(t.P().GetBankrollDollars(), 980);
    t.state.nStage = 1;
    t.state.ApplyDecision(0, false);
    EXPECT_EQ(t.P().GetBankrollDollars(), 990);
    t.state.nStage = 2;
    t.state.ApplyDecision(0, false); // the third bet stays
    EXPECT_EQ(t.Spot(2), 10);
    t.state.AddCard(0, tptest::Card("2s"));
    t.state.AddCard(0, tptest::Card("Kc"));
    t.state.SettleSeat(0); // a pair of nines loses
    EXPECT_EQ(t.P().GetRoundResult().dollars, -10);
    // The streak moves by the bets still standing, here one; three lost bets make it -3.
    EXPECT_EQ(t.P().streak, -1);
    EXPECT_EQ(t.P().GetBankrollDollars(), 990);
}

TEST(LetItRideStateTest, StreaksAndComeback) {
    {
        RideTable t;
        t.P().streak = -4;
        t.Bet(5);
        t.Own("Tc Td 4h 5s 9c");
        t.state.SettleSeat(0);
        EXPECT_TRUE(t.state.bComeback[0]);
        // A win starts the count afresh: three paid bets after -4 give 3, not -1.
        EXPECT_EQ(t.P().streak, 3);
    }
    {
        RideTable t;
        t.Bet(5);
        t.Own("2c 7d 4h 5s 9c");
        t.state.SettleSeat(0);
        EXPECT_EQ(t.P().streak, -3);
        t.state.ResetRound();
        t.state.SetCurrentSeat(0, true);
        t.Bet(5);
        t.Own("Tc Td 4h 5s 9c");
        t.state.SettleSeat(0);
        // A win after -3 is no comeback, unlike the one after -4 above.
        EXPECT_FALSE(t.state.bComeback[0]);
    }
}

TEST(LetItRideStateTest, GoodAndBadCommunityCards) {
    struct Case {
        const char* own;
        const char* first;
        bool good, bad;
    } cases[] = {
        {"9c 4d 2h", "9s", false, false}, // a pair of nines is no good card
        {"Jc 4d 2h", "Js", true, false},
        {"5h 6h 7h", "Kc", false, true}, // spoils a three-card straight flush
        {"5h 6c 9h", "Ks", false, false},
    };
    for (const Case& c : cases) {
        RideTable t;
        t.Bet(5);
        t.Own(c.own);
        t.Community(c.first);
        EXPECT_EQ(t.state.HasGoodCard(0), c.good) << c.own << " + " << c.first;
        EXPECT_EQ(t.state.HasBadCard(0), c.bad) << c.own << " + " << c.first;
    }
    // The comment search finds the one seat that qualifies from any start.
    RideTable t;
    t.seats.players[2].SetKind(KIND_COMPUTER);
    t.Own("Jc 4d 2h");
    for (CardValue c : Cards("3c 5d 8h"))
        t.state.AddCard(2, c);
    t.Community("Js");
    // The shared jack pairs nothing in seat 2, and that seat had no draw to spoil, so it is
    // neither good nor bad.
    t.state.AddCard(2, tptest::Card("Js"));
    tptest::ScopedSeed seed(7);
    // Repeated because the search may start at a different seat each time; the seed keeps the run
    // repeatable.
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(t.state.FindSeatWithGoodCard(), 0);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(t.state.FindSeatWithBadCard(), -1);
}

TEST(LetItRideStateTest, CoachingHoldsBackTheFirstDifferentChoice) {
    RideTable t;
    t.seats.coaching = true;
    t.Bet(5);
    t.Own("Qc Qd 4h"); // the advice is to let it ride
    // Against the advice, so the tutorial opens and both the bet and the decision stay as they
    // were.
    t.state.OnPlayerDecision(0, false);
    EXPECT_EQ(t.seats.tutorialStarts, 1);
    EXPECT_EQ(t.Spot(0), 5);
    EXPECT_FALSE(t.state.bDecided[0]);
    // The same choice made again goes through, with no second tutorial.
    t.state.OnPlayerDecision(0, false);
    EXPECT_EQ(t.Spot(0), 0);
    EXPECT_TRUE(t.state.bDecided[0]);
    EXPECT_EQ(t.seats.tutorialStarts, 1);
}

TEST(LetItRideAITest, LetItRideRule) {
    struct Case {
        const char* cards;
        bool ride;
    } cases[] = {
        {"Kh Jh Th", true},    {"Kh Qh Jh", true},    {"8h 9h Th", true},     {"4h 5h 6h", true},
        {"2h 3h 4h", false},   {"Ah 2h 3h", false}, // the lowest straight flush holds a deuce
        {"7h 9h Th", true},    {"5h 7h 8h", false},   {"9h Jh Kh", true},     {"6h 8h Th", false},
        {"4c 5d 6h", false},   {"9c 9d 2h", false},   {"Ac Kd Qh", false},    {"Tc Td 2h", true},
        {"3c 3d 3h", true},    {"Ac Kd Qh Ts", true}, {"Kc Qd Jh 9s", false}, {"2c 3d 4h 5s", true},
        {"Ac 2d 3h 4s", true}, {"2c 7c 9c Kc", true}, {"5c 5d 9h Ks", false}, {"5c 5d 9h 9s", true},
        {"Jc Jd 2h 7s", true},
    };
    // The number of cards tells the first decision from the second. Three suited cards with gaps
    // ride here when they hold at least as many cards of ten or better as ranks missing between
    // them: 7-9-T misses one and has one, 6-8-T misses two and has only one.
    for (const Case& c : cases) {
        auto h = Cards(c.cards);
        EXPECT_EQ(LetItRideAI::ShouldLetItRideHand(h.data(), int(h.size())), c.ride) << c.cards;
    }
    auto pair = Cards("Tc Td 2h");
    EXPECT_EQ(LetItRideAI::GetAdviceMessage(pair.data(), 3, POKER_ONE_PAIR, true), 3214005);
    auto flush = Cards("Kh Jh Th");
    // For a draw, the category passed is the hand hoped for, as three cards make no flush yet.
    EXPECT_EQ(LetItRideAI::GetAdviceMessage(flush.data(), 3, POKER_FLUSH, true), 3214006);
    auto four = Cards("2c 3d 4h 5s");
    EXPECT_EQ(LetItRideAI::GetAdviceMessage(four.data(), 4, POKER_STRAIGHT, true), 3214007);
    // The same four cards with the opposite verdict give another reason, so the text agrees with
    // the advice.
    EXPECT_EQ(LetItRideAI::GetAdviceMessage(four.data(), 4, POKER_STRAIGHT, false), 3214008);
}

using LetItRideTextTest = tptest::StringsFixture;

TEST_F(LetItRideTextTest, TutorialAdviceNamesTheHandTheVerdictAndTheReason) {
    RideTable t;
    t.Bet(5);
    t.Own("Qc Qd 4h");
    // Must exist before the call, or the logged line is missed.
    zeltest::LogCapture log;
    t.state.ShowTutorialAdvice(0);
    EXPECT_TRUE(log.Contains("Let it Ride Tutorial: handType 2"));
    EXPECT_EQ(t.seats.tutorialStep, 1);
    EXPECT_EQ(t.seats.tutorialTitle, 102);
    EXPECT_NE(t.seats.tutorialText.find("Your hand: Tens or Better."), std::string::npos)
        << t.seats.tutorialText;
    EXPECT_NE(t.seats.tutorialText.find(GetString(3214001)), std::string::npos) << t.seats.tutorialText;
    // The reason is the one given for a qualifying pair in the rule test above.
    EXPECT_NE(t.seats.tutorialText.find(GetString(3214005)), std::string::npos) << t.seats.tutorialText;
}
