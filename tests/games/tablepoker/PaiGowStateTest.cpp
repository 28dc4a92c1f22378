// Pai gow's table: settlement with the exact 5% commission, copies to the
// banker, banking, the seat orders, the hint and the card names.
#include "games/tablepoker/PaiGowState.h"
#include "games/tablepoker/TableRounds.h"

#include "tests/games/tablepoker/TablePokerTestUtil.h"

using tptest::Cards;

namespace {

class PaiGowTable {
public:
    explicit PaiGowTable(int32_t min = 5, int32_t max = 500) : seats(min, max), state(&seats) {
        for (int seat = 0; seat < 4; ++seat)
            seats.players[seat].SetBankroll({1000, 0});
        seats.players[0].SetKind(KIND_HUMAN_PORTRAIT);
        seats.players[0].SetName("Ann");
        state.InitializeBets();
        state.bankerSeat = DEALER_SEAT;
    }
    void Bet(int seat, int32_t dollars) {
        state.SetCurrentSeat(seat, false);
        Money m = {dollars, 0};
        state.GetBet(seat)->PlaceChip(&m, 0, true);
    }
    void Result(int seat, bool low, bool high) { state.lowWon[seat] = low, state.highWon[seat] = high; }
    // The logged-in player's block with the bank's rotation on.
    void RotateBank() {
        seats.blocks[0].assign(24, 0);
        seats.blocks[0][4] = 1;
    }
    CasinoPlayer& P(int seat) { return seats.players[seat]; }
    TableSeats seats;
    PaiGowState state;
};

} // namespace

TEST(PaiGowStateTest, SettlementTakesFivePercentToTheCent) {
    struct Case {
        int32_t bet;
        bool low, high;
        int64_t roundCents, bankrollCents; // from $1,000 before the bet
    } cases[] = {
        {5, true, true, 475, 100475},    // a $5 win pays $4.75
        {25, true, true, 2375, 102375},  // $23.75
        {100, true, true, 9500, 109500}, // $95
        {5, false, false, -500, 99500},  // both hands lost
        {5, true, false, 0, 100000},     // one each: the bet comes back
        {5, false, true, 0, 100000},
    };
    for (const Case& c : cases) {
        PaiGowTable t;
        t.Bet(0, c.bet);
        t.Result(0, c.low, c.high);
        t.state.Settle(0);
        EXPECT_EQ(t.P(0).GetRoundResult().ToCents(), c.roundCents) << c.bet;
        EXPECT_EQ(t.P(0).GetBankroll().ToCents(), c.bankrollCents) << c.bet;
    }
    PaiGowTable t(5, 2000000000);
    t.P(0).SetBankroll({1500000000, 0});
    t.Bet(0, 600000000);
    t.Result(0, true, true);
    t.state.Settle(0);
    EXPECT_EQ(t.state.GetBet(0)->GetAmount(0, 0), (Money{1000000000, 0})); // the payout limit
}

TEST(PaiGowStateTest, ABankingPlayerPaysAndCollectsWithTheCommission) {
    PaiGowTable t;
    t.seats.players[1].SetKind(KIND_HUMAN_FACE);
    t.seats.players[1].SetName("Bea");
    t.state.bankerSeat = 1;
    t.RotateBank();
    t.Bet(0, 5);
    t.Result(0, false, false);
    t.state.Settle(0);
    EXPECT_EQ(t.P(1).GetBankroll().ToCents(), 100475); // collects $4.75 of the lost $5
    EXPECT_EQ(t.P(1).GetRoundResult().ToCents(), 475);
    t.seats.players[2].SetKind(KIND_COMPUTER);
    t.Bet(2, 20);
    t.Result(2, true, true);
    t.state.Settle(2);
    EXPECT_EQ(t.P(1).GetBankroll().ToCents(), 100475 - 1900); // pays the $19 win
    // The dealer's place plays the table minimum against the banking player.
    t.state.dealerSeatBet = 1;
    t.Result(DEALER_SEAT, true, true);
    t.state.Settle(DEALER_SEAT);
    EXPECT_EQ(t.state.GetBet(DEALER_SEAT)->GetAmount(DEALER_SEAT, 0).dollars, 10);
    EXPECT_EQ(t.P(1).GetBankroll().ToCents(), 100475 - 1900 - 500);
    t.Result(DEALER_SEAT, false, false);
    t.state.Settle(DEALER_SEAT);
    EXPECT_EQ(t.P(1).GetBankroll().ToCents(), 100475 - 1900 - 500 + 475);
}

TEST(PaiGowStateTest, StreaksAndPushes) {
    PaiGowTable t;
    const bool results[3][2] = {{true, true}, {false, false}, {false, false}};
    for (const auto& r : results) {
        t.Bet(0, 5);
        t.Result(0, r[0], r[1]);
        t.state.Settle(0);
        t.state.GetBet(0)->ClearAll();
    }
    EXPECT_EQ(t.P(0).streak, -2);
    t.Bet(0, 5);
    t.Result(0, true, false);
    t.state.Settle(0);
    EXPECT_EQ(t.P(0).streak, -2);
}

TEST(PaiGowStateTest, CopiesGoToTheBanker) {
    PaiGowTable t;
    auto seat = Cards("Ac Kd 9h 7s 5c 3d 2h"), dealer = Cards("Ad Kc 9s 7h 5d 3c 2s");
    for (int i = 0; i < 7; ++i)
        t.state.SetCard(0, i, seat[size_t(i)]), t.state.SetCard(DEALER_SEAT, i, dealer[size_t(i)]);
    t.state.SortHand(0);
    t.state.SortHand(DEALER_SEAT);
    for (int s : {0, int(DEALER_SEAT)})
        t.state.GetAI()->SetHouseWay(s, &t.state.low1[s], &t.state.low2[s]);
    t.state.CompareWithBanker(0);
    EXPECT_EQ(t.state.GetResult(0), 0);
    EXPECT_TRUE(t.state.IsLowHandValid(0));
    EXPECT_TRUE(t.state.IsHouseWaySplit(0));
    // A foul: ace-king low over a nine-high high hand.
    t.state.low1[0] = tptest::Card("Ac"), t.state.low2[0] = tptest::Card("Kd");
    EXPECT_FALSE(t.state.IsLowHandValid(0));
    EXPECT_FALSE(t.state.IsHouseWaySplit(0));
}

TEST(PaiGowStateTest, BankingAndSeatOrders) {
    PaiGowTable t(5, 500);
    EXPECT_EQ(t.state.AdvanceBanker(), -1); // players may not bank: the dealer does
    t.RotateBank();
    t.state.bankerRotation = 4;
    std::string order;
    for (int i = 0; i < 5; ++i)
        order += char('0' + t.state.AdvanceBanker());
    EXPECT_EQ(order, "31024");
    // Three other seated players who can meet the minimum at a $500 maximum: $2,000.
    for (int seat = 1; seat < 4; ++seat)
        t.seats.players[seat].SetKind(KIND_COMPUTER);
    EXPECT_EQ(t.state.GetBankRequired(0), 2000);
    EXPECT_FALSE(t.state.CanBank(0)); // $1,000
    t.P(0).SetBankroll({2000, 0});
    EXPECT_TRUE(t.state.CanBank(0));
    EXPECT_FALSE(t.state.CanBank(1)); // a computer player
    EXPECT_TRUE(t.state.CanBank(DEALER_SEAT));
    t.seats.players[2].SetKind(KIND_HUMAN_PORTRAIT);
    t.seats.players[2].SetName("Ann");
    EXPECT_FALSE(t.state.CanBank(0)); // the same player at two seats

    // The deal goes round from the first hand drawn, all five seats.
    t.state.firstDealSeat = 0;
    std::string deal;
    for (int seat; (seat = t.state.GetNextSeatToDeal()) != -1;) {
        deal += char('0' + seat);
        for (int i = 0; i < 7; ++i)
            t.state.AddCard(seat, t.state.GetDeck()->DealCard());
    }
    EXPECT_EQ(deal, "02431");
    EXPECT_EQ(t.state.GetNextSeatToSetHand(), 3);
    t.state.bankerSeat = 3;
    EXPECT_EQ(t.state.GetNextSeatToBet(), 1);
}

using PaiGowTextTest = tptest::StringsFixture;

TEST_F(PaiGowTextTest, HintAndCardNames) {
    PaiGowTable t;
    auto seven = Cards("Ac Ad Kh Ks 7c 5d 2h"); // aces and kings: split, hint 2
    for (int i = 0; i < 7; ++i)
        t.state.SetCard(0, i, seven[size_t(i)]);
    t.state.SortHand(0);
    zeltest::LogCapture log;
    t.state.ShowHint(0);
    EXPECT_TRUE(log.Contains("Paigow Tutorial: handType 2"));
    EXPECT_EQ(t.seats.tutorialTitle, 102);
    EXPECT_NE(t.seats.tutorialText.find(GetString(3204042)), std::string::npos) << t.seats.tutorialText;
    EXPECT_NE(t.seats.tutorialText.find(GetString(3204115)), std::string::npos);
    EXPECT_NE(t.seats.tutorialText.find(GetString(3204188)), std::string::npos);
    char name[64];
    EXPECT_STREQ(t.state.GetCardName(tptest::Card("As"), name, sizeof name), "Ace of Spades");
    EXPECT_STREQ(t.state.GetCardName(tptest::Card("Jk"), name, sizeof name), "Joker");
    EXPECT_STREQ(t.state.GetCardName(tptest::Card("Td"), name, sizeof name), "Ten of Diamonds");
    EXPECT_NE(t.state.ListHands().find("Player 0:\nAce of Diamonds\nAce of Clubs\nKing of Spades\n"),
              std::string::npos);
}

TEST(PaiGowRoundsTest, ASeatAgainstTheBank) {
    // Both hands better than the dealer's: $10 back with $9.50 won.
    PaiGowRoundDriver driver(10);
    auto seat = Cards("Ac Ad Kh Ks Qc 5d 2h"), dealer = Cards("9c 8d 6h 4s 3c 2d Jh");
    BetMoney m = driver.PlayHands(seat.data(), dealer.data());
    EXPECT_EQ(m.wagered, 1000);
    EXPECT_EQ(m.returned, 1950);
    // The same cards the other way round lose both hands.
    m = driver.PlayHands(dealer.data(), seat.data());
    EXPECT_EQ(m.returned, 0);
}
