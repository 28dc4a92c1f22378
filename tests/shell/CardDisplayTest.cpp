/*
 * Checks which picture and cel stand for a card, then how a card display behaves on a table under
 * mouse events. The picture tests set a deck or back for the seated player and compare
 * GetCardPicture and GetCardCel with numbers derived from rank and suit. The table tests build on
 * the same fixture: they register solid-colour pictures, enter a room, deal cards and send events
 * through the shell's own targeting. Results are read from the card's state and from pixels of an
 * in-memory window.
 */
#include "shell/CardDisplay.h"

#include "ShellFixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace shelltest;
using zeltest::LogCapture;

namespace {

class CardPictureTest : public ShellFixture {
protected:
    void SetUp() override {
        // The order matters: the base fixture comes first, then the shell, then the player. A
        // player has to be seated because the deck and the card back are that player's settings.
        ShellFixture::SetUp();
        MakeShell();
        m_poShell->SeatHuman(0, "Ada");
    }
    void UseDeck(int32_t deck) { m_poShell->SetPlayerCardDeck(deck); }
};

} // namespace

// Each card has its own picture at design + offset, with the suits in runs of 13: spades from 0,
// clubs from 13, diamonds from 26, hearts from 39. The ace opens its run, whether its rank is
// given as 1 or 14. So the 2 of clubs is 13 + 1 = 14 and the king of hearts 39 + 12 = 51.
TEST_F(CardPictureTest, PerCardDesignsGiveEachCardItsOwnPicture) {
    UseDeck(2800);
    EXPECT_EQ(GetCardPicture(MakeCard(2, SUIT_CLUBS), false), 2800 + 14);
    EXPECT_EQ(GetCardPicture(MakeCard(14, SUIT_SPADES), false), 2800);
    EXPECT_EQ(GetCardPicture(MakeCard(1, SUIT_SPADES), false), 2800);
    EXPECT_EQ(GetCardPicture(MakeCard(13, SUIT_HEARTS), false), 2851);
    EXPECT_EQ(GetCardPicture(MakeCard(14, SUIT_DIAMONDS), false), 2826);
    EXPECT_EQ(GetCardCel(MakeCard(13, SUIT_HEARTS)), 0);

    for (int32_t design : {2800, 27694, 27127}) {
        SCOPED_TRACE(design);
        UseDeck(design);
        std::set<int32_t> pictures;
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 2; rank <= 14; ++rank) {
                int32_t p = GetCardPicture(MakeCard(rank, suit), false);
                EXPECT_GE(p, design);
                EXPECT_LT(p, design + 52);
                pictures.insert(p);
            }
        // 52 different numbers within a range of 52 mean that no picture is shared and none is
        // skipped.
        EXPECT_EQ(pictures.size(), 52u);
    }
}

// Here the picture number is the design itself and the cel picks the card. The order differs from
// the per-card designs: clubs come first, diamonds start at 13, and the ace is high, so the 2 of
// clubs is cel 0 and the ace of spades 51.
TEST_F(CardPictureTest, WholeDeckDesignsAreOnePictureOf52Cels) {
    for (int32_t design : {3150003, 3150000, 3150002, 3150001}) {
        SCOPED_TRACE(design);
        UseDeck(design);
        std::set<int32_t> cels;
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 2; rank <= 14; ++rank) {
                EXPECT_EQ(GetCardPicture(MakeCard(rank, suit), false), design);
                cels.insert(GetCardCel(MakeCard(rank, suit)));
            }
        EXPECT_EQ(cels.size(), 52u);
        EXPECT_EQ(*cels.begin(), 0);
        EXPECT_EQ(*cels.rbegin(), 51);
        EXPECT_EQ(GetCardCel(MakeCard(2, SUIT_CLUBS)), 0);
        EXPECT_EQ(GetCardCel(MakeCard(14, SUIT_SPADES)), 51);
        EXPECT_EQ(GetCardCel(MakeCard(1, SUIT_SPADES)), 51);
        EXPECT_EQ(GetCardCel(MakeCard(2, SUIT_DIAMONDS)), 13);
    }
    // No card has no cel of its own and gets 0, even while a whole-deck design is in use.
    EXPECT_EQ(GetCardCel(NO_CARD), 0);
}

TEST_F(CardPictureTest, JokersGoByTheDesign) {
    // Joker pictures are numbered from a base the shell supplies, not from the design. The suit
    // only tells the two jokers apart: clubs takes the first offset of a row, diamonds the second.
    // Designs 3150000 and 3150002 share one pair.
    int32_t base = m_poShell->GetJokerPictureBase();
    struct Case {
        int32_t design, suit1, suit2;
    } cases[] = {{2800, 1, 0},    {27694, 3, 2},   {3150003, 5, 4},  {27127, 7, 6},
                 {3150000, 9, 8}, {3150002, 9, 8}, {3150001, 11, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.design);
        UseDeck(c.design);
        EXPECT_EQ(GetCardPicture(MakeCard(RANK_JOKER, SUIT_CLUBS), false), base + c.suit1);
        EXPECT_EQ(GetCardPicture(MakeCard(RANK_JOKER, SUIT_DIAMONDS), false), base + c.suit2);
        EXPECT_EQ(GetCardCel(MakeCard(RANK_JOKER, SUIT_CLUBS)), 0);
    }
    // An unknown design gets the same jokers as 2800 and logs one assert per lookup, hence two.
    UseDeck(12345);
    LogCapture log;
    EXPECT_EQ(GetCardPicture(MakeCard(RANK_JOKER, SUIT_CLUBS), false), base + 1);
    EXPECT_EQ(GetCardPicture(MakeCard(RANK_JOKER, SUIT_DIAMONDS), false), base + 0);
    EXPECT_EQ(log.Count("Assert: false"), 2);
}

TEST_F(CardPictureTest, BacksForNoCardAndFaceDown) {
    m_poShell->SetPlayerCardBack(3100355);
    // NO_CARD shows the back even though the face-down argument is false.
    EXPECT_EQ(GetCardPicture(NO_CARD, false), 3100355);
    EXPECT_EQ(GetCardPicture(MakeCard(5, SUIT_HEARTS), true), 3100355);
    // A room that forces its own back.
    m_poShell->m_fnRooms = [](int) {
        TestRoom* r = new TestRoom();
        r->m_iForcedBack = 3100370;
        return r;
    };
    GoTo(7);
    EXPECT_EQ(GetCardPicture(MakeCard(5, SUIT_HEARTS), true), 3100370);
    // The forced back only overrides what is drawn; the player's stored choice is unchanged and
    // shows again once the room is left.
    EXPECT_EQ(m_poShell->GetLoggedInPlayer()->GetGameSettings()->iCardBack, 3100355);
    m_poShell->m_fnRooms = nullptr;
    GoTo(ROOM_CREDITS);
    EXPECT_EQ(GetCardPicture(MakeCard(5, SUIT_HEARTS), true), 3100355);
    // An unknown suit asserts and counts as spades.
    LogCapture log;
    UseDeck(2800);
    // The 5 of spades is the fifth picture in its run, 2800 + 4.
    EXPECT_EQ(GetCardPicture(MakeCard(5, SUIT_TRUMPS), false), 2804);
    EXPECT_TRUE(log.Contains("Assert: false"));
}

// A deck set on a game wins over the player's while that game's room is current. In room 0 and on
// the main screen the player's 27127 applies again. The 7 of clubs is cel 7 - 2 = 5 of the
// whole-deck picture.
TEST_F(CardPictureTest, AGameWithItsOwnDeckUsesIt) {
    UseDeck(27127);
    m_poShell->Game(1)->m_iDeck = 3150000;
    m_poShell->ForceCurrentRoom(1);
    EXPECT_EQ(m_poShell->GetCurrentCardDeck(), 3150000);
    EXPECT_EQ(GetCardPicture(MakeCard(7, SUIT_CLUBS), false), 3150000);
    EXPECT_EQ(GetCardCel(MakeCard(7, SUIT_CLUBS)), 5);
    m_poShell->ForceCurrentRoom(0);
    EXPECT_EQ(m_poShell->GetCurrentCardDeck(), 27127);
    m_poShell->ForceCurrentRoom(ROOM_MAIN_SCREEN);
    EXPECT_EQ(m_poShell->GetCurrentCardDeck(), 27127);
}

// ---- card displays on the table

#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/MemoryWindow.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/TEX.h"
#include "zellib/platform/TSprite.h"
#include "zellib/zelEvent.h"

namespace {

// A card that counts what it is told.
class TestCard : public CardDisplay {
public:
    using CardDisplay::CardDisplay;
    bool IsClickable() override { return m_bClickable; }
    void OnClicked() override { ++m_iClicks; }
    void OnRightClicked() override { ++m_iRightClicks; }
    // These accessors open up inherited state that the drag tests need to read.
    int32_t Priority() const { return GetPriority(); }
    int32_t DragOriginX() const { return m_iDragOriginX; }
    int32_t PriorityBeforeDrag() const { return m_iPriorityBeforeDrag; }
    bool m_bClickable = true;
    int m_iClicks = 0;
    int m_iRightClicks = 0;
};

// A room with a felt picture, on which cards can be dealt and clicked. No deck or back is chosen
// here, so the tests rely on a new player having design 2800 and back 3100350, the only card
// pictures registered.
class CardTableTest : public CardPictureTest {
protected:
    void SetUp() override {
        CardPictureTest::SetUp();
        // Solid 72 x 96 pictures for a card face and the player's back.
        AddPicture(2800 + 14, 0xFF2020D0u);      // the 2 of clubs, red
        AddPicture(3100350, 0xFFD02020u);        // the first back, blue
        AddPicture(9000, 0xFF206020u, 640, 480); // the felt
        m_poShell->m_fnRooms = [](int) {
            TestRoom* r = new TestRoom();
            r->SetPicture(9000);
            return r;
        };
        // Entering the room comes last, as its picture 9000 has to be registered by then.
        GoTo(5);
    }
    void TearDown() override {
        // The flag is global, so a test that stops in the middle of a drag would otherwise pass it
        // on to the next one. The cards go before the base teardown because they lie on the
        // shell's main plane.
        g_bCardHeld = false;
        m_apCards.clear();
        CardPictureTest::TearDown();
    }
    void AddPicture(int32_t number, uint32_t abgr, int w = 72, int h = 96) {
        std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
        for (size_t i = 0; i < px.size(); i += 4) {
            // The lowest byte is written first, so the bytes run red, green, blue, alpha.
            // 0xFF2020D0 gives red D0 with green and blue 20.
            px[i] = uint8_t(abgr);
            px[i + 1] = uint8_t(abgr >> 8);
            px[i + 2] = uint8_t(abgr >> 16);
            px[i + 3] = uint8_t(abgr >> 24);
        }
        TEX tex;
        tex.AddImage(px.data(), w, h, 4, false, true);
        tex.FinishLoop(4);
        std::vector<uint8_t> bytes = tex.Write();
        ResourceManager* rm = m_oApp.m_poResourceManager;
        rm->AddResource(new TSprite(kResTEX, number, bytes.data(), uint32_t(bytes.size()), rm));
    }
    void Send(int32_t type, int x, int y, uint32_t modifiers = MOD_LEFT_BUTTON) {
        zelEvent e;
        e.m_iType = type;
        e.m_uModifiers = modifiers;
        zelPlane* p = m_poShell->GetEventTarget(x, y, m_poShell->GetMainPlane()->GetWindow());
        e.m_pPlane = p;
        // Events carry coordinates relative to the plane they are aimed at. When no plane is found
        // at the point, the window coordinates are passed on as they are.
        e.m_iX = p ? x - p->GetX() : x;
        e.m_iY = p ? y - p->GetY() : y;
        m_poShell->HandleEvent(&e);
        m_bLastClaimed = e.m_bClaimed;
    }
    uint32_t Pixel(int x, int y) {
        auto* window = static_cast<MemoryWindow*>(m_poShell->GetMainPlane()->GetWindow());
        // Pending changes are drawn first, otherwise the pixel could date from before the last
        // Show. The mask removes alpha, so results compare with the lower 24 bits of the
        // AddPicture colours.
        window->FlushDirtyRects();
        return PixelToColor(window->GetFrameBuffer()->GetPixelRow(y)[x]) & 0x00FFFFFF;
    }
    TestCard* Deal(int x, int y) {
        auto* card = new TestCard(nullptr);
        card->MoveTo(x, y);
        card->SetPriority(10);
        card->m_wCard = MakeCard(2, SUIT_CLUBS);
        // Show chooses the picture from m_wCard, so the card has to be set before it. The fixture
        // keeps ownership, and the returned pointer is good until TearDown.
        card->Show();
        m_apCards.push_back(std::unique_ptr<TestCard>(card));
        return card;
    }
    std::vector<std::unique_ptr<TestCard>> m_apCards;
    bool m_bLastClaimed = false;
};

} // namespace

TEST_F(CardTableTest, ShowsFacesBacksAndNothing) {
    TestCard* card = Deal(100, 100);
    EXPECT_EQ(card->GetPlane(), m_poShell->GetMainPlane());
    EXPECT_TRUE(card->IsDraggable());
    EXPECT_EQ(card->GetView(), 2814);
    EXPECT_TRUE(card->IsVisible());
    // The card covers x 100 to 171 and y 100 to 195, so this point shows the card, or the felt
    // once it is hidden.
    EXPECT_EQ(Pixel(130, 150), 0x2020D0u);
    card->m_bFaceDown = true;
    card->Show();
    EXPECT_EQ(card->GetView(), 3100350);
    EXPECT_EQ(Pixel(130, 150), 0xD02020u);
    card->m_wCard = 0;
    card->Show();
    EXPECT_FALSE(card->IsVisible());
    EXPECT_EQ(Pixel(130, 150), 0x206020u);
}

// Pressing at (110, 120) on a card at (100, 100) takes it 10 across and 20 down, and that offset
// is subtracted from later pointer positions: (210, 170) puts the card at (200, 150). While held,
// its priority goes from 10 to 500 and the old value is kept.
TEST_F(CardTableTest, AClickAndADrag) {
    TestCard* card = Deal(100, 100);
    Send(EVENT_BUTTON_DOWN, 110, 120);
    EXPECT_TRUE(m_bLastClaimed);
    EXPECT_TRUE(g_bCardHeld);
    EXPECT_TRUE(card->IsTracking());
    EXPECT_EQ(card->Priority(), 500);
    EXPECT_EQ(card->PriorityBeforeDrag(), 10);
    EXPECT_EQ(card->DragOriginX(), 100);

    // The card follows the pointer, held where it was taken.
    Send(EVENT_MOUSE_MOVE, 120, 125);
    EXPECT_TRUE(m_bLastClaimed);
    EXPECT_EQ(card->GetViewX(), 110);
    Send(EVENT_MOUSE_MOVE, 210, 170);
    EXPECT_EQ(card->GetViewX(), 200);
    EXPECT_EQ(card->GetViewY(), 150);
    // The release also moves the card, to (250 - 10, 180 - 20), and only then counts as a click,
    // even after a drag.
    Send(EVENT_BUTTON_UP, 250, 180);
    EXPECT_EQ(card->GetViewX(), 240);
    EXPECT_EQ(card->GetViewY(), 160);
    EXPECT_EQ(card->m_iClicks, 1);
    EXPECT_FALSE(g_bCardHeld);
    EXPECT_FALSE(card->IsTracking());
    EXPECT_EQ(Pixel(245, 170), 0x2020D0u);

    // A plain click away from the card does nothing.
    Send(EVENT_BUTTON_DOWN, 20, 20);
    EXPECT_FALSE(m_bLastClaimed);
    EXPECT_FALSE(g_bCardHeld);
}

TEST_F(CardTableTest, RightClicksAndCardsThatCannotBeClicked) {
    TestCard* a = Deal(100, 100);
    TestCard* b = Deal(300, 100);
    Send(EVENT_BUTTON_DOWN, 310, 110, MOD_RIGHT_BUTTON);
    EXPECT_TRUE(m_bLastClaimed);
    // A right click counts on the press itself and starts no tracking, so the card stays where it
    // is.
    EXPECT_EQ(b->m_iRightClicks, 1);
    EXPECT_FALSE(b->IsTracking());
    EXPECT_EQ(b->GetViewX(), 300);

    // While one card is held, a right click on another is ignored.
    Send(EVENT_BUTTON_DOWN, 110, 110);
    ASSERT_TRUE(g_bCardHeld);
    Send(EVENT_BUTTON_DOWN, 310, 110, MOD_RIGHT_BUTTON);
    EXPECT_FALSE(m_bLastClaimed);
    EXPECT_EQ(b->m_iRightClicks, 1);
    // Releasing where the card was pressed ends the hold and counts as a click, so the checks
    // below start with no card held.
    Send(EVENT_BUTTON_UP, 110, 110);
    EXPECT_EQ(a->m_iClicks, 1);

    // A card that refuses clicks leaves the press unclaimed and must not set g_bCardHeld, which
    // would block right clicks on other cards.
    b->m_bClickable = false;
    Send(EVENT_BUTTON_DOWN, 310, 110);
    EXPECT_FALSE(m_bLastClaimed);
    EXPECT_FALSE(g_bCardHeld);
    EXPECT_FALSE(b->IsTracking());
}
