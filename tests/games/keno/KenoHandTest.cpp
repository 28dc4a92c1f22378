// The hand that holds up the tickets of the current game on the lounge's
// board: which tickets and players it shows, what it writes on the ticket,
// its arrows and its picture.
#include "tests/games/keno/KenoRoomFixture.h"

#include "zellib/zelText.h"

#include <string>

namespace kenotest {
namespace {

class KenoHandTest : public KenoRoomFixture {
protected:
    // More humans at the lounge, after it has seated its own player, and the hand rebuilt.
    void SeatHumans(std::initializer_list<const char*> names) {
        int seat = 1;
        for (const char* name : names) {
            const std::string file = "user" + std::to_string(seat) + ".log";
            SeatHuman(seat++, name, file.c_str());
        }
    }
    std::string Name() { return Hand()->GetNameText()->GetText(); }
    int CrossesShown() {
        int n = 0;
        for (int i = 1; i <= 80; ++i)
            if (Hand()->GetPickMark(i)->IsShown()) ++n;
        return n;
    }
    // Each letter of a one-line text drawn whole inside its box, outline and
    // all: the box cuts off what lies past its edges.
    static void ExpectLettersInside(zelText* text) {
        SCOPED_TRACE(text->GetText());
        const zelFont& font = text->GetFont();
        const int32_t left = text->GetX(), right = left + text->GetBoxWidth();
        const int32_t room = text->GetBoxWidth() - text->GetTextWidth();
        const uint32_t justify = text->GetJustification();
        int32_t x = left + text->GetTextOffsetX() +
                    (justify & JUSTIFY_RIGHT    ? room
                     : justify & JUSTIFY_CENTER ? room / 2
                                                : 0);
        for (const char* c = text->GetText(); *c; ++c) {
            int32_t cel = 0;
            Rect cell;
            font.GetGlyphSource(uint8_t(*c), &cel, &cell);
            EXPECT_GT(cell.Width(), 0) << *c;
            EXPECT_GE(x, left) << *c;
            EXPECT_LE(x + cell.Width(), right) << *c;
            x += font.GetAdvance(uint8_t(*c));
        }
    }
    bool ButtonShown(int id) {
        return Hand()->GetButton(id)->IsShown() && Hand()->GetButton(id)->IsEnabled();
    }
};

TEST_F(KenoHandTest, TheTicketsOfTheGameAcrossTheWrapAndNoOthers) {
    MakeCasino();
    m_poShell->SetKenoGameCounter(1000);
    KenoTicketRecord old = Ticket(996, 5, 1, {1});
    old.ucOldTicket = 1; // settled to its end: never shown again
    KenoTicketRecord filling = Ticket(0, 1, 1, {2});
    GiveTicket(0, 0, old);
    GiveTicket(0, 1, Ticket(998, 5, 2, {5, 6, 7, 8, 9}));
    GiveTicket(0, 2, Ticket(1000, 1, 5, {10, 20}));
    GiveTicket(0, 3, Ticket(1, 5, 1, {11})); // from the next game on
    GiveTicket(0, 4, filling);               // never played
    ASSERT_NE(EnterLounge(), nullptr);
    ASSERT_NE(Hand(), nullptr);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(Hand()->IsShown());
    ASSERT_EQ(Hand()->GetModel().GetPlayerCount(), 1);
    EXPECT_EQ(Hand()->GetModel().GetPlayer(0)->valid, (std::vector<int>{1, 2}));
    // The first valid ticket: its games written across the wrap, its spots, price and total.
    EXPECT_STREQ(Hand()->GetGamesRangeText()->GetText(), "0998-0002");
    EXPECT_STREQ(Hand()->GetSpotsText()->GetText(), "5");
    EXPECT_STREQ(Hand()->GetGameCountText()->GetText(), "5");
    EXPECT_STREQ(Hand()->GetPriceText()->GetText(), "$2");
    EXPECT_STREQ(Hand()->GetTotalText()->GetText(), "$10");
    EXPECT_EQ(CrossesShown(), 5);
    EXPECT_TRUE(Hand()->GetPickMark(7)->IsShown());
    // Each cross covers its number's cell of the ticket, 21 by 19, and no more.
    for (int n : {7, 9, 48, 80}) {
        SCOPED_TRACE(n);
        int32_t x = 0, y = 0;
        GetKenoHandCrossPosition(n, &x, &y);
        EXPECT_EQ(Hand()->GetPickMark(n)->GetRect(), Rect(x + 2, y + 3, x + 23, y + 22));
        EXPECT_EQ(Hand()->GetPickMark(n)->GetCel(), n - 1);
    }
    // Only the next-ticket arrow: one player, the first of two tickets.
    EXPECT_FALSE(ButtonShown(KENO_HAND_PREVIOUS_PLAYER));
    EXPECT_FALSE(ButtonShown(KENO_HAND_NEXT_PLAYER));
    EXPECT_FALSE(ButtonShown(KENO_HAND_PREVIOUS_TICKET));
    ASSERT_TRUE(ButtonShown(KENO_HAND_NEXT_TICKET));
    Click(Hand()->GetButton(KENO_HAND_NEXT_TICKET));
    // A ticket of one game shows that game alone.
    EXPECT_STREQ(Hand()->GetGamesRangeText()->GetText(), "1000");
    EXPECT_STREQ(Hand()->GetTotalText()->GetText(), "$5");
    EXPECT_EQ(CrossesShown(), 2);
    EXPECT_TRUE(ButtonShown(KENO_HAND_PREVIOUS_TICKET));
    EXPECT_FALSE(ButtonShown(KENO_HAND_NEXT_TICKET));
}

TEST_F(KenoHandTest, TheDearestTicketsPriceAndTotalStandWholeOnThePaper) {
    MakeCasino();
    // $70 a game for 100 games: the longest amounts a ticket has.
    GiveTicket(0, 0, Ticket(1, 100, 70, {1, 2, 3, 4}, KENO_MODE_OWN_PICK, true));
    ASSERT_NE(EnterLounge(), nullptr);
    ASSERT_NE(Hand(), nullptr);
    EXPECT_STREQ(Hand()->GetTotalText()->GetText(), "$7,000");
    for (zelText* amount : {Hand()->GetPriceText(), Hand()->GetTotalText()}) {
        SCOPED_TRACE(amount->GetText());
        EXPECT_LE(amount->GetTextWidth(), amount->GetBoxWidth());
        // A margin inside the paper's right edge for the letters' outline.
        EXPECT_LE(amount->GetX() + amount->GetBoxWidth(), KENO_HAND_TICKET_RIGHT - 6);
    }
    EXPECT_STREQ(Hand()->GetGameCountText()->GetText(), "100");
    for (zelText* text : {Hand()->GetPriceText(), Hand()->GetTotalText(), Hand()->GetGameCountText()})
        ExpectLettersInside(text);
}

TEST_F(KenoHandTest, WithNoTicketForTheGameItHidesAndTheWindowOpens) {
    MakeCasino();
    GiveTicket(0, 0, Ticket(50, 3, 1, {4})); // not this game's
    ASSERT_NE(EnterLounge(), nullptr);
    ASSERT_NE(Hand(), nullptr);
    EXPECT_TRUE(Hand()->IsHidden());
    EXPECT_TRUE(Hand()->GetNameText()->IsHidden());
    for (int id = 0; id < 4; ++id)
        EXPECT_FALSE(Hand()->GetButton(id)->IsShown()) << id;
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Window()->IsOpen());
}

TEST_F(KenoHandTest, OneTicketOfTheEdgeBetNoArrowsAndTheSamePictureAfterADraw) {
    MakeCasino();
    GiveTicket(0, 0, Ticket(1, 2, 5, {}, KENO_MODE_EDGE));
    ASSERT_NE(EnterLounge(), nullptr);
    for (int id = 0; id < 4; ++id)
        EXPECT_FALSE(ButtonShown(id)) << id;
    // The edge bet crosses the 32 numbers of the board's border and shows its area, no spot count.
    EXPECT_EQ(CrossesShown(), 32);
    for (int n : {1, 10, 11, 20, 61, 70, 71, 80})
        EXPECT_TRUE(Hand()->GetPickMark(n)->IsShown()) << n;
    for (int n : {12, 19, 45, 69})
        EXPECT_FALSE(Hand()->GetPickMark(n)->IsShown()) << n;
    EXPECT_TRUE(Hand()->GetModeView()->IsShown());
    EXPECT_EQ(Hand()->GetModeView()->GetCel(), 2);
    EXPECT_TRUE(Hand()->GetSpotsText()->IsHidden());
    const int32_t picture = Hand()->GetView();
    EXPECT_EQ(picture, GetPlayer(0)->UseAltHandPicture() ? PIC_KENO_HAND_ALT : PIC_KENO_HAND);
    // The draw of game 1 goes by; the ticket plays game 2 too, in the same hand.
    ASSERT_TRUE(DrawStarts());
    ASSERT_TRUE(DrawEnds());
    EXPECT_EQ(m_poShell->GetKenoGameCounter(), 2);
    EXPECT_TRUE(Hand()->IsShown());
    EXPECT_EQ(Hand()->GetView(), picture);
    EXPECT_STREQ(Hand()->GetGamesRangeText()->GetText(), "0001-0002");
}

TEST_F(KenoHandTest, ThePlayersWithTicketsArePagedAndAFifthHumanIsNotTaken) {
    MakeCasino("Ann");
    ASSERT_NE(EnterLounge(), nullptr);
    CloseWindow();
    SeatHumans({"Bob", "Cid", "Dee", "Eve"});
    // Ann (seat 0) and Cid (seat 2) play game 1; Bob does not; Eve, the fifth, is not looked at.
    GiveTicket(0, 0, Ticket(1, 1, 1, {1}));
    GiveTicket(2, 0, Ticket(1, 1, 1, {2}));
    GiveTicket(2, 1, Ticket(1, 1, 1, {3}));
    GiveTicket(4, 0, Ticket(1, 1, 1, {4}));
    GiveTicket(3, 0, Ticket(1, 1, 1, {5}));
    Hand()->Refresh();
    ASSERT_EQ(Hand()->GetModel().GetPlayerCount(), 3);
    EXPECT_EQ(Name(), "Ann");
    EXPECT_FALSE(ButtonShown(KENO_HAND_PREVIOUS_PLAYER));
    ASSERT_TRUE(ButtonShown(KENO_HAND_NEXT_PLAYER));
    Click(Hand()->GetButton(KENO_HAND_NEXT_PLAYER));
    EXPECT_EQ(Name(), "Cid");
    EXPECT_TRUE(ButtonShown(KENO_HAND_NEXT_TICKET));
    Click(Hand()->GetButton(KENO_HAND_NEXT_PLAYER));
    EXPECT_EQ(Name(), "Dee");
    EXPECT_FALSE(ButtonShown(KENO_HAND_NEXT_PLAYER));
    EXPECT_TRUE(Hand()->GetPickMark(5)->IsShown());
    Click(Hand()->GetButton(KENO_HAND_PREVIOUS_PLAYER));
    EXPECT_EQ(Name(), "Cid");
}

} // namespace
} // namespace kenotest
