// The table as a new player meets it, on the test table: a hold'em hand with
// the turn box up, a draw with two cards marked, and the deal box between
// hands. Run headless by ctest, and once more under Xvfb (each screen size,
// with and without a window manager) for the screenshots.
#include "tests/games/poker/PokerScreenFixture.h"
#include "tests/support/XvfbRun.h"

namespace pokertest {
namespace {

class PokerTableScreens : public PokerScreenFixture {
protected:
    // Labels the way a hand leaves them: what each seat did, the human's hand named.
    void LabelTheSeats() {
        static const int32_t kActions[8] = {3, 2, 4, 3, 5, 0, 3, 4};
        for (int seat = 0; seat < Game().GetNumberOfPlayersAtTable(); ++seat) {
            PokerPlayer* p = Game().GetPlayer(seat);
            if (!p->IsSeatTaken() || p->IsHumanSeat()) continue;
            p->SetActionText(kActions[seat], 10);
        }
    }
};

TEST_F(PokerTableScreens, HoldemWithTheTurnBox) {
    MakeCasino();
    ASSERT_NE(EnterTable(0), nullptr);
    // The human holds a pair of queens against a board with a third.
    StackDeck({1, 14, 27, 40, 2, 15, 11, 28, 41, 3, 16, 29, 42, 4, 24, 50, 17, 30});
    Game().SetDealer(2);
    Display().ShowDealerButton();
    Display().ShowGameName();
    DealHoldemHand();
    for (int i = 0; i < 3; ++i)
        Deal(-1, true);
    OpenPot();
    AddToPot(40);
    AddToPot(15);
    LabelTheSeats();
    PokerPlayer* me = Game().GetHumanPlayer();
    me->ShowHandCategory(OnePair.ucCategory);
    Game().SetCurrentPlayer(Game().GetHumanSeat());
    Game().thePot.StartBettingRound(short(me->GetPotIndex()), 3);
    Table()->GetMakePlayDialog()->Run(10, false, false, 2);
    Pass(2);
    EXPECT_TRUE(Table()->GetMakePlayDialog()->IsOpen());
    Screenshot("poker-table");
}

TEST_F(PokerTableScreens, ADrawWithTwoCardsMarked) {
    MakeCasino();
    ASSERT_NE(EnterTable(5), nullptr);
    StackDeck({1, 14, 27, 40, 2, 15, 11, 28, 41, 3, 16, 29, 42, 4, 24, 50, 17, 30, 5, 18, 31, 44, 6, 19});
    Game().SetDealer(3);
    Display().ShowDealerButton();
    Display().ShowGameName();
    for (int round = 0; round < 5; ++round)
        for (int seat = 0; seat < Game().GetNumberOfPlayersAtTable(); ++seat)
            if (Game().GetPlayer(seat)->IsSeatTaken()) Deal(seat, Game().GetPlayer(seat)->IsHumanSeat());
    OpenPot();
    AddToPot(40);
    Game().SetCurrentPlayer(Game().GetHumanSeat());
    const bool advice[5] = {true, true, false, false, true};
    DiscardDialog* draw = Table()->GetDiscardDialog();
    draw->Run(3, advice);
    Click(draw->GetCardButton(1));
    Click(draw->GetCardButton(4));
    EXPECT_TRUE(draw->IsCardSelected(1));
    EXPECT_TRUE(draw->IsCardSelected(4));
    Screenshot("poker-discard");
}

TEST_F(PokerTableScreens, TheDealBoxBetweenHands) {
    MakeCasino();
    ASSERT_NE(EnterTable(0, 25), nullptr);
    Table()->ShowDealDialog();
    Pass(2);
    EXPECT_TRUE(Table()->GetDealDialog()->IsOpen());
    Screenshot("poker-deal");
}

TEST(PokerTableXvfb, ScreenshotsOfTheTableAndItsBoxes) {
    zeltest::CheckScreenshotsOnEveryScreen("PokerTableScreens.*", "poker",
                                           {"poker-table.png", "poker-discard.png", "poker-deal.png"});
}

} // namespace
} // namespace pokertest
