#include "games/poker/CardView.h"

#include "games/poker/Deck.h"
#include "tests/engine/EngineTestSupport.h"
#include "zellib/platform/FrameBuffer.h"
#include "zellib/zelScript.h"

#include <memory>
#include <vector>

using namespace zeltest;

namespace {

struct CueCounter : zelScript {
    void ChangeState() override {
        if (GetState() > 0) ++cues;
        SetNextState(GetState() + 1);
    }
    int cues = 0;
};

constexpr int kCardW = 10, kCardH = 14;
constexpr uint32_t kFelt = 0x206010; // the table, where no card lies

// Each cel of the card picture its own colour, so a pixel tells which cel is drawn.
uint32_t CelColour(int cel) {
    const uint32_t r = uint32_t(40 + cel * 4), g = uint32_t(220 - cel * 3), b = uint32_t((cel * 37) % 256);
    return r | (g << 8) | (b << 16);
}

// A room on the main plane with a 54-cel card picture built in memory.
class CardViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AddSprite(100, {{Image::Solid(640, 480, 0xFF000000u | kFelt)}});
        shell->roomFactory = [](int32_t) {
            zelRoom* r = new zelRoom;
            r->SetPicture(100);
            return r;
        };
        StartRoom(3);
        std::vector<Image> cels;
        for (int c = 0; c <= Card::kBackCel; ++c)
            cels.push_back(Image::Solid(kCardW, kCardH, 0xFF000000u | CelColour(c)));
        AddSprite(Card::kPicture, {cels});
        caller = new CueCounter;
        g_poRoom->SetScript(caller);
        Pass(1);
    }
    // The colour drawn at a point once the window has caught up.
    uint32_t Drawn(int x, int y) {
        Flush();
        return Pixel(x, y);
    }
    // Passes until the card's mover is gone (at most limit ticks); the ticks it took.
    int Fly(Card& card, int limit = 200) {
        int t = 0;
        while (card.GetView()->GetMotion() && t < limit) {
            Pass(1);
            ++t;
        }
        return t;
    }

    CueCounter* caller = nullptr;
};

TEST_F(CardViewTest, CreateViewMakesOneHiddenViewOnTheCardPicture) {
    Card card;
    EXPECT_EQ(card.GetView(), nullptr);
    card.SetNumber(7);
    card.CreateView();
    CardView* view = card.GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsInitialized());
    EXPECT_TRUE(view->IsHidden());
    EXPECT_EQ(view->GetPlane(), MainPlane());
    EXPECT_EQ(view->GetView(), 100001);
    EXPECT_EQ(view->GetCel(), 0);
    EXPECT_EQ(view->GetLastCel(), 53);
    EXPECT_EQ(view->GetWidth(), kCardW);

    // Again: the same view, hidden and back at cel 0.
    card.ShowFace();
    card.CreateView();
    EXPECT_EQ(card.GetView(), view);
    EXPECT_TRUE(view->IsHidden());
    EXPECT_EQ(view->GetCel(), 0);
}

TEST_F(CardViewTest, FacesAndBacksShowTheirCelAtTheirPriority) {
    struct Case {
        int number;
        bool face, front;
        int cel, priority;
    } cases[] = {
        {0, true, false, 0, 100},   // ace of spades
        {12, true, false, 12, 100}, // king of spades
        {13, true, false, 13, 100}, // ace of clubs
        {51, true, false, 51, 100}, // king of hearts
        {51, false, true, 53, 100}, {20, false, false, 53, 9},
    };
    for (const Case& c : cases) {
        Card card;
        card.SetNumber(c.number);
        card.CreateView();
        card.GetView()->MoveTo(100, 50);
        if (c.face)
            card.ShowFace();
        else
            card.ShowBack(c.front);
        CardView* view = card.GetView();
        EXPECT_EQ(view->GetView(), 100001) << c.number;
        EXPECT_EQ(view->GetCel(), c.cel) << c.number;
        EXPECT_EQ(view->GetPriority(), c.priority) << c.number;
        EXPECT_TRUE(view->IsVisible()) << c.number;
        EXPECT_EQ(Drawn(105, 57), CelColour(c.cel)) << c.number;
    }
    // The cards went with their views: nothing is left on the table.
    EXPECT_EQ(Drawn(105, 57), kFelt);
}

TEST_F(CardViewTest, ABackBelowLiesUnderTheFaceUpCards) {
    Card face, back;
    face.SetNumber(30);
    back.SetNumber(31);
    face.CreateView();
    back.CreateView();
    face.GetView()->MoveTo(200, 200);
    back.GetView()->MoveTo(204, 200);
    face.ShowFace();
    back.ShowBack(false);
    EXPECT_EQ(Drawn(206, 205), CelColour(30));
    EXPECT_EQ(Drawn(212, 205), CelColour(53));
    // Turned face up, the second card joins the face-up cards.
    back.ShowFace();
    EXPECT_EQ(back.GetView()->GetPriority(), 100);
    EXPECT_EQ(Drawn(212, 205), CelColour(31));
}

TEST_F(CardViewTest, ACardShownBeforeItsViewWasMadeGetsOne) {
    Card card;
    card.SetNumber(5);
    card.ShowFace();
    ASSERT_NE(card.GetView(), nullptr);
    EXPECT_EQ(card.GetView()->GetCel(), 5);
    EXPECT_TRUE(card.GetView()->IsVisible());
    Card other;
    other.ShowBack(false);
    ASSERT_NE(other.GetView(), nullptr);
    EXPECT_EQ(other.GetView()->GetCel(), 53);
}

TEST_F(CardViewTest, AFlyingCardIsDrawnAboveTheTableLandsOnItsTargetAndCuesOnce) {
    Card lying, flying;
    lying.SetNumber(40);
    flying.SetNumber(2);
    lying.CreateView();
    flying.CreateView();
    // Four steps of 25 pixels put the flying card right over the lying one.
    lying.GetView()->MoveTo(100, 50);
    lying.ShowFace();
    flying.ShowBack(false);
    flying.GetView()->SetMotion(new CardMotion(caller, 200, 100));
    auto* motion = static_cast<CardMotion*>(flying.GetView()->GetMotion());
    EXPECT_EQ(flying.GetView()->GetPriority(), 1005);
    EXPECT_EQ(motion->GetSavedPriority(), 9);
    for (int t = 0; t < 16; ++t)
        Pass(1);
    ASSERT_EQ(flying.GetView()->GetViewX(), 100);
    EXPECT_EQ(Drawn(105, 57), CelColour(53));

    EXPECT_GT(Fly(flying), 0);
    EXPECT_EQ(flying.GetView()->GetMotion(), nullptr);
    EXPECT_EQ(flying.GetView()->GetViewX(), 200);
    EXPECT_EQ(flying.GetView()->GetViewY(), 100);
    EXPECT_EQ(flying.GetView()->GetPriority(), 9);
    EXPECT_EQ(Drawn(105, 57), CelColour(40));
    EXPECT_EQ(Drawn(205, 107), CelColour(53));
    for (int t = 0; t < 20; ++t)
        Pass(1);
    EXPECT_EQ(caller->cues, 1);
}

TEST_F(CardViewTest, AFlightCutShortGivesTheCardItsPriorityBack) {
    Card card;
    card.SetNumber(9);
    card.CreateView();
    card.ShowFace();
    card.GetView()->SetMotion(new CardMotion(caller, 300, 0));
    for (int t = 0; t < 8; ++t)
        Pass(1);
    // Sent elsewhere mid-flight: the new flight saves the card's own priority, not the flight's.
    card.GetView()->SetMotion(new CardMotion(caller, 0, 200));
    EXPECT_EQ(static_cast<CardMotion*>(card.GetView()->GetMotion())->GetSavedPriority(), 100);
    Fly(card);
    EXPECT_EQ(card.GetView()->GetPriority(), 100);
    EXPECT_EQ(card.GetView()->GetViewY(), 200);
    Pass(1);
    EXPECT_EQ(caller->cues, 1);

    // Stopped without landing, the card keeps its place and priority.
    card.GetView()->SetMotion(new CardMotion(caller, 300, 300));
    Pass(4);
    card.GetView()->SetMotion(nullptr);
    EXPECT_EQ(card.GetView()->GetPriority(), 100);
    // A card deleted in flight takes its view and mover with it.
    auto* gone = new Card;
    gone->CreateView();
    gone->GetView()->SetMotion(new CardMotion(caller, 300, 300));
    Pass(4);
    delete gone;
    Pass(40);
    EXPECT_EQ(caller->cues, 1);
}

TEST_F(CardViewTest, ADecksCardsTakeTheirViewsWithThem) {
    const int before = MainPlane()->GetCast().Size();
    {
        Deck deck(0);
        for (int i = 0; i < deck.Size(); ++i)
            deck.At(i)->CreateView();
        deck.At(51)->ShowFace();
        EXPECT_EQ(deck.At(51)->GetView()->GetCel(), 51);
        EXPECT_EQ(MainPlane()->GetCast().Size(), before + 52);
        EXPECT_NE(deck.GetSecondList(), nullptr);
        EXPECT_TRUE(deck.GetSecondList()->IsEmpty());
    }
    EXPECT_EQ(MainPlane()->GetCast().Size(), before);
}

} // namespace
