// The boxes' base: the standard buttons of each kind and where they stand,
// OK, Cancel and Help by mouse and key, and the result the owner reads.
#include "tests/games/poker/PokerScreenFixture.h"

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

} // namespace
} // namespace pokertest
