// The boxes' base: the standard buttons of each kind and where they stand,
// OK, Cancel and Help by mouse and key, and the result the owner reads.
#include "tests/games/poker/PokerScreenFixture.h"

#include "games/poker/CardView.h"
#include "games/poker/DiscardDialog.h"
#include "games/poker/MakePlayDialog.h"
#include "games/poker/ViewGroup.h"

namespace pokertest {
namespace {

class PokerViewGroup : public PokerScreenFixture {
protected:
    void SetUp() override {
        PokerScreenFixture::SetUp();
        MakeCasino();
        ASSERT_NE(EnterTable(0), nullptr);
    }
    // A group on the draw box's background (337 x 200), centred and open.
    std::unique_ptr<ViewGroup> MakeGroup(int kind) {
        auto g = std::make_unique<ViewGroup>(false, nullptr);
        g->SetPicture(PIC_POKER_DRAW_DIALOG, 0);
        g->Center(0, 0);
        g->AddStandardButtons(kind);
        g->Open();
        Pass();
        return g;
    }
};

TEST_F(PokerViewGroup, EachKindMakesItsButtonsThirtyEightAboveTheFoot) {
    EXPECT_EQ(MakeGroup(0)->GetOKButton(), nullptr);
    EXPECT_EQ(MakeGroup(6)->GetOKButton(), nullptr);
    struct Case {
        int kind;
        bool ok, cancel, help;
    };
    const Case cases[] = {{1, true, false, false},
                          {2, false, false, true},
                          {3, true, true, false},
                          {4, true, false, true},
                          {5, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto g = MakeGroup(c.kind);
        const int32_t W = g->GetWidth(), H = g->GetHeight();
        ASSERT_EQ(W, 337);
        ASSERT_EQ(H, 200);
        EXPECT_EQ(g->GetOKButton() != nullptr, c.ok);
        EXPECT_EQ(g->GetCancelButton() != nullptr, c.cancel);
        EXPECT_EQ(g->GetHelpButton() != nullptr, c.help);
        for (zelButton* b :
             {static_cast<zelButton*>(g->GetOKButton()), static_cast<zelButton*>(g->GetCancelButton()),
              static_cast<zelButton*>(g->GetHelpButton())})
            if (b) {
                EXPECT_EQ(b->GetViewY() + b->GetHeight(), H - 38);
                EXPECT_TRUE(b->IsVisible());
                EXPECT_EQ(b->GetPriority(), 10);
            }
        const int32_t w = 84;
        switch (c.kind) {
        case 1:
            EXPECT_EQ(g->GetOKButton()->GetViewX(), W / 2 - w / 2);
            EXPECT_EQ(g->GetOKButton()->GetView(), PIC_BUTTON_OK);
            break;
        case 2:
            EXPECT_EQ(g->GetHelpButton()->GetViewX(), W / 2 - w / 2);
            break;
        case 3:
            EXPECT_EQ(g->GetOKButton()->GetViewX(), W / 2 - w - 2);
            EXPECT_EQ(g->GetCancelButton()->GetViewX(), W / 2 + 3);
            break;
        case 4:
            EXPECT_EQ(g->GetOKButton()->GetViewX(), W / 2 - w - 2);
            EXPECT_EQ(g->GetHelpButton()->GetViewX(), W / 2 + 3);
            break;
        default: {
            const int32_t cx = W / 2 - w / 2;
            EXPECT_EQ(g->GetCancelButton()->GetViewX(), cx);
            EXPECT_EQ(g->GetOKButton()->GetViewX(), cx - w - 5);
            EXPECT_EQ(g->GetHelpButton()->GetViewX(), cx + w + 5);
            break;
        }
        }
    }
}

TEST_F(PokerViewGroup, OKClosesWithItsResultAndReopeningKeepsIt) {
    auto g = MakeGroup(5);
    Click(g->GetOKButton());
    EXPECT_EQ(g->GetResult(), 32700);
    EXPECT_FALSE(g->IsOpen());
    g->Open();
    Pass();
    EXPECT_EQ(g->GetResult(), 32700);
    Click(g->GetCancelButton());
    EXPECT_EQ(g->GetResult(), 32701);
    EXPECT_FALSE(g->IsOpen());
    // Help (topic 0: no page) answers 32702 and leaves the box up.
    g->Open();
    Pass();
    Click(g->GetHelpButton());
    EXPECT_EQ(g->GetResult(), 32702);
    EXPECT_TRUE(g->IsOpen());
}

TEST_F(PokerViewGroup, KeysPressAButtonOnlyWhileItIsShownAndEnabled) {
    auto g = MakeGroup(5);
    g->GetOKButton()->Disable();
    m_oEvents.Enter();
    Pass();
    EXPECT_EQ(g->GetResult(), 0);
    g->GetOKButton()->Enable();
    g->GetOKButton()->Hide();
    Key(' ');
    EXPECT_EQ(g->GetResult(), 0);
    g->GetOKButton()->Show();
    Key(' ');
    EXPECT_EQ(g->GetResult(), 32700);
    g->Open();
    Pass();
    Key('?');
    EXPECT_EQ(g->GetResult(), 32702);
    m_oEvents.Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    Pass();
    EXPECT_EQ(g->GetResult(), 32701);
    EXPECT_FALSE(g->IsOpen());
    // Closed, the box takes no key.
    g->SetResult(0);
    Key(' ');
    EXPECT_EQ(g->GetResult(), 0);
}

TEST(PokerBoxPlace, StaysHomeUnlessCardsAreInTheWayThenTakesTheNearestPlaceThatHidesLeast) {
    struct Case {
        const char* what;
        Rect bounds;
        int32_t w, h, homeX, homeY;
        std::vector<TableCardCover> cards;
        int32_t x, y;
    };
    const Case cases[] = {
        {"nothing in the way", {0, 0, 640, 450}, 100, 100, 200, 200, {}, 200, 200},
        {"a home beyond the felt is pulled back onto it", {0, 0, 640, 450}, 100, 100, 600, 400, {}, 540, 350},
        // Left of the card is 40 away, below it 50.
        {"a card under the box", {0, 0, 640, 450}, 100, 100, 200, 200, {{{260, 180, 312, 250}, 1}}, 160, 200},
        // Every place hides a card: the board's card stays clear, the nearer light one is hidden.
        {"no free place",
         {0, 0, 300, 100},
         100,
         100,
         100,
         0,
         {{{0, 0, 52, 70}, 1}, {{100, 0, 152, 70}, 1000}, {{200, 0, 252, 70}, 1}},
         152,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int32_t x = -1, y = -1;
        FindBoxPlace(c.w, c.h, c.homeX, c.homeY, c.bounds, c.cards, &x, &y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

class PokerBoxesOverTheTable : public PokerScreenFixture {
protected:
    // The cards on the table that the box hides: the seats' (the human's
    // apart) and the board's.
    int CoveredCards(ViewGroup* box, bool human, bool board) {
        int n = 0;
        auto count = [&](PokerPlayer* p) {
            for (int i = 0; p && p->GetHand() && i < p->GetHand()->Size(); ++i) {
                const CardView* v = static_cast<Card*>(p->GetHand()->At(i))->GetView();
                if (v && v->IsShown() && !box->GetRect().Intersect(v->GetRect()).IsEmpty()) ++n;
            }
        };
        for (int seat = 0; seat < Game().GetNumberOfPlayersAtTable(); ++seat)
            if (Game().GetPlayer(seat)->IsHumanSeat() == human) count(Game().GetPlayer(seat));
        if (board) count(Game().GetWidow());
        return n;
    }
};

TEST_F(PokerBoxesOverTheTable, TheTurnBoxLeavesTheBoardAndThePlayersCardsInSight) {
    MakeCasino();
    ASSERT_NE(EnterTable(0), nullptr);
    ASSERT_EQ(Game().GetNumberOfPlayersAtTable(), 8);
    DealHoldemHand({1, 2, 3});
    OpenPot();
    Game().SetCurrentPlayer(Game().GetHumanSeat());
    Game().thePot.StartBettingRound(short(Game().GetHumanPlayer()->GetPotIndex()), 3);
    MakePlayDialog* turn = Table()->GetMakePlayDialog();
    // At the flop there is room right of the board's third card.
    turn->Run(10, false, false, 0);
    Pass(2);
    ASSERT_TRUE(turn->IsOpen());
    EXPECT_EQ(CoveredCards(turn, true, true), 0);
    EXPECT_EQ(CoveredCards(turn, false, false), 0);
    Click(turn->GetCallCheckButton());
    Deal(-1, true);
    Deal(-1, true);
    // Seven hands of two and a board of five leave no place free: at most
    // one other seat's pair is hidden, never the board or the player's own.
    turn->Run(10, false, false, 0);
    Pass(2);
    ASSERT_TRUE(turn->IsOpen());
    EXPECT_EQ(CoveredCards(turn, true, true), 0);
    EXPECT_LE(CoveredCards(turn, false, false), 2);
    EXPECT_LE(turn->GetRect().bottom, m_poShell->GetMenuBarPosition().iY);
}

TEST_F(PokerBoxesOverTheTable, TheDrawBoxHidesFewerHandsThanAtItsHome) {
    MakeCasino();
    ASSERT_NE(EnterTable(5), nullptr);
    for (int round = 0; round < 5; ++round)
        for (int seat = 0; seat < Game().GetNumberOfPlayersAtTable(); ++seat)
            if (Game().GetPlayer(seat)->IsSeatTaken()) Deal(seat, Game().GetPlayer(seat)->IsHumanSeat());
    Game().SetCurrentPlayer(Game().GetHumanSeat());
    DiscardDialog* draw = Table()->GetDiscardDialog();
    const bool none[5] = {};
    // At home, (151, 160) to (488, 360), it hid five hands: both middle
    // seats' and the bottom row's, four of each right-hand seat's five.
    draw->MoveToWindowPosition(draw->GetHomeX(), draw->GetHomeY());
    EXPECT_EQ(CoveredCards(draw, false, false) + CoveredCards(draw, true, false), 23);
    draw->Run(3, none);
    Pass(2);
    EXPECT_LE(CoveredCards(draw, false, false) + CoveredCards(draw, true, false), 5);
    // Once the table clears, it goes home.
    for (int seat = 0; seat < Game().GetNumberOfPlayersAtTable(); ++seat)
        for (int i = 0; Game().GetPlayer(seat)->GetHand() && i < Game().GetPlayer(seat)->GetHand()->Size();
             ++i)
            if (CardView* v = static_cast<Card*>(Game().GetPlayer(seat)->GetHand()->At(i))->GetView())
                v->Hide();
    draw->Close();
    draw->Run(3, none);
    EXPECT_EQ(draw->GetRect().left, draw->GetHomeX());
    EXPECT_EQ(draw->GetRect().top, draw->GetHomeY());
}

} // namespace
} // namespace pokertest
