// The table's display read through its views: the pot's text at two bet
// units, the chips it heaps and where, the dealer button, clearing the table,
// the names of the 23 games, and every seat's labels kept to their state.
#include "tests/games/poker/PokerScreenFixture.h"

#include "games/poker/PokerTableHooks.h"
#include "shell/Character.h"
#include "shell/MessageTable.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <string>
#include <vector>

namespace pokertest {
namespace {

// Enters a room table for each test, drives the game and its display directly, and reads the
// resulting views back: text, position, cel, priority and visibility. Pot tests set the pot first
// and then ask the display to write or heap it, since the text comes from the pot while the piles
// come from the amount passed in. The last two tests build a casino, hooks and game of their own,
// where a change in a player's state reaches the label views through RefreshLabels. The fixture
// shares its name with the class it tests, so the display's type has to be written
// ::PokerTableDisplay in here.
class PokerTableDisplay : public PokerScreenFixture {
protected:
    void SetUp() override {
        PokerScreenFixture::SetUp();
        MakeCasino();
        // An ASSERT, because D() and Game() are of no use to a test whose table did not open.
        ASSERT_NE(EnterTable(0), nullptr);
        OpenPot();
    }
    ::PokerTableDisplay& D() { return Display(); }
    // The pot holds exactly this many chips.
    void SetPot(int32_t chips) {
        // Opening the pot again drops the chips of the case before: after 999, a pot of 1000 must
        // read $1,000 and not $1,999. Zero chips leave the pot just opened.
        OpenPot();
        if (chips > 0) Game().thePot.AddBonusChips(chips);
    }
    // The cels in heaping order. Only piles in use are read, since cleared views are kept and
    // would otherwise be counted too.
    std::vector<int32_t> PileCels() {
        std::vector<int32_t> cels;
        for (int i = 0; i < D().GetChipPilesInUse(); ++i)
            cels.push_back(D().GetChipPile(i)->GetCel());
        return cels;
    }
};

TEST_F(PokerTableDisplay, ThePotTextIsTheChipsTimesTheBetUnitInGroupsOfThree) {
    struct Case {
        int32_t unit, chips;
        const char* text;
    };
    // The pot counts chips, not dollars: 199 chips at a unit of 5 are $995, with no comma yet, and
    // one chip more makes $1,000. The amounts 1005 and 1000000 check that a group after a comma
    // keeps its zeros, so that 1005 does not come out as $1,5.
    const Case cases[] = {{1, 999, "Pot: $999"},           {1, 1000, "Pot: $1,000"},
                          {1, 1234567, "Pot: $1,234,567"}, {5, 199, "Pot: $995"},
                          {5, 200, "Pot: $1,000"},         {5, 246914, "Pot: $1,234,570"},
                          {1, 1005, "Pot: $1,005"},        {1, 1000000, "Pot: $1,000,000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Game().SetBetUnit(c.unit);
        SetPot(c.chips);
        D().ShowPotText();
        EXPECT_STREQ(D().GetPotTextView()->GetText(), c.text);
        EXPECT_TRUE(D().GetPotTextView()->IsVisible());
    }
    // The text stands centred over the table, under the piles.
    EXPECT_EQ(D().GetPotTextView()->GetY(), 180);
    EXPECT_EQ(D().GetPotTextView()->GetPriority(), 1);
    D().HidePotText();
    EXPECT_FALSE(D().GetPotTextView()->IsVisible());
}

// The amount is broken down greedily, one pile for each chip: 120 gives 100 + 10 + 10, hence cels
// 15, 6, 6, and 7 gives 5 + 1 + 1, hence 3, 0, 0.
TEST_F(PokerTableDisplay, AnAmountIsHeapedLargestChipFirstInThreeLooks) {
    struct Case {
        int32_t amount;
        std::vector<int32_t> firstCels;
    };
    // $1 is cel 0, $5 cel 3, $10 cel 6, $100 cel 15 (each with two more looks).
    // 1,234,567 is 1,000,000 + 2 x 100,000 + 25,000 + 5,000 + 4 x 1,000 + 500 + 50 + 10 + 5 + 2 x 1.
    const Case cases[] = {{3, {0, 0, 0}},
                          {7, {3, 0, 0}},
                          {120, {15, 6, 6}},
                          {1234567, {42, 36, 36, 30, 24, 21, 21, 21, 21, 18, 12, 6, 3, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // Piles add up from call to call, so without this the second case would find the first
        // one's three piles below its own.
        D().ClearChipPiles();
        D().AddPotChips(c.amount);
        const std::vector<int32_t> cels = PileCels();
        // Must stop the test on a mismatch, because the loop indexes firstCels by the number of
        // piles found.
        ASSERT_EQ(cels.size(), c.firstCels.size());
        for (size_t i = 0; i < cels.size(); ++i) {
            // Which of the three looks a pile gets is left open. A $100 chip may be 15, 16 or 17,
            // which still tells it from the $500 chip at 18.
            EXPECT_GE(cels[i], c.firstCels[i]);
            EXPECT_LE(cels[i], c.firstCels[i] + 2);
            // Later piles lie on earlier ones.
            EXPECT_EQ(D().GetChipPile(int(i))->GetPriority(), int32_t(i) + 2);
            EXPECT_TRUE(D().GetChipPile(int(i))->IsVisible());
        }
    }
}

TEST_F(PokerTableDisplay, AtTwoHundredPilesOnlyTheTextChanges) {
    SetPot(150);
    for (int i = 0; i < 200; ++i)
        D().AddChipPile(1);
    ASSERT_EQ(D().GetChipPilesInUse(), 200);
    // A $500 chip would be pile 201, so it is not heaped. The text stays at $150 because it is
    // read from the pot, which this call does not fill.
    D().AddPotChips(500);
    EXPECT_EQ(D().GetChipPilesInUse(), 200);
    EXPECT_STREQ(D().GetPotText(), "Pot: $150");
    // Cleared, the views stay for the next hand.
    zelView* first = D().GetChipPile(0);
    D().ClearPotDisplay();
    EXPECT_EQ(D().GetChipPilesInUse(), 0);
    EXPECT_FALSE(first->IsVisible());
    EXPECT_FALSE(D().GetPotTextView()->IsVisible());
    D().AddPotChips(1);
    // The same pointer shows that clearing hides a view and hands it out again, rather than making
    // a new one.
    EXPECT_EQ(D().GetChipPile(0), first);
}

TEST_F(PokerTableDisplay, PilesStayInsideTheirAreaOverManyDraws) {
    struct Area {
        int game;
        int32_t top, left, right;
    };
    // Hold'em leaves the board its place on the left; stud heaps further left.
    // Both heap below the pot text and the game name, and above the room's
    // name printed along the pot ring's foot (x 265-379, y 293-304).
    const Area areas[] = {{0, 200, 315, 460}, {3, 200, 200, 440}};
    for (const Area& a : areas) {
        SCOPED_TRACE(a.game);
        m_poShell->SetPokerVariant(a.game);
        Game().ApplySelectedVariant(a.game);
        // The extremes start the wrong way round so that the first pile replaces them. They cover
        // 40 rounds of 15 piles, and the checks after the loop need them: piles all dropped on one
        // spot would pass the bounds but not the spread. For game 0 some pile must start left of
        // 355 and some must end right of 420.
        int32_t minX = 9999, maxX = 0, minY = 9999, maxY = 0;
        for (int round = 0; round < 40; ++round) {
            D().ClearChipPiles();
            D().AddPotChips(1234567);
            for (int i = 0; i < D().GetChipPilesInUse(); ++i) {
                zelView* pile = D().GetChipPile(i);
                const Rect r = pile->GetRect();
                EXPECT_GE(r.left, a.left);
                EXPECT_LE(r.right, a.right);
                EXPECT_GE(r.top, a.top + 20);
                EXPECT_GE(r.top, D().GetGameNameView()->GetRect().bottom);
                EXPECT_LE(r.bottom, 293);
                minX = std::min(minX, r.left), maxX = std::max(maxX, r.right);
                minY = std::min(minY, r.top), maxY = std::max(maxY, r.bottom);
            }
        }
        // The draws reach well across the area.
        EXPECT_LT(minX, a.left + 40);
        EXPECT_GT(maxX, a.right - 40);
        EXPECT_LT(minY, a.top + 60);
    }
}

// Seats 2 to 5 have the button moved 80 to the right, so a character at x 530 there has it at 610;
// seats 0, 1, 6 and 7 have it at the character's own x.
TEST_F(PokerTableDisplay, TheDealerButtonSitsEightyRightOfTheCharactersOnTheRightSide) {
    for (int seat = 0; seat < Game().GetNumberOfPlayersAtTable(); ++seat) {
        SCOPED_TRACE(seat);
        Game().SetDealer(seat);
        D().ShowDealerButton();
        Character* c = Game().GetPlayer(seat)->GetCharacter();
        ASSERT_NE(c, nullptr);
        const bool right = seat >= 2 && seat <= 5;
        EXPECT_EQ(D().GetDealerButton()->GetViewX(), c->GetX() + (right ? 80 : 0));
        EXPECT_EQ(D().GetDealerButton()->GetViewY(), c->GetY() + 65);
        EXPECT_TRUE(D().GetDealerButton()->IsVisible());
        EXPECT_EQ(D().GetDealerButton()->GetPriority(), 490);
    }
}

TEST_F(PokerTableDisplay, ClearingTheTableKeepsThePotAndNameUntilANewHand) {
    SetPot(40);
    // $25, $10 and $5.
    D().AddPotChips(40);
    D().ShowGameName();
    D().ShowSuitSplitMarker(210, 206);
    D().ClearTable(false);
    EXPECT_FALSE(D().GetSplitMarker()->IsVisible());
    EXPECT_TRUE(D().GetPotTextView()->IsVisible());
    EXPECT_TRUE(D().GetGameNameView()->IsVisible());
    EXPECT_EQ(D().GetChipPilesInUse(), 3);
    // Shown again so that the full clear has a marker to hide; otherwise the check after it would
    // pass on the first clear's work.
    D().ShowSuitSplitMarker(210, 206);
    EXPECT_EQ(D().GetSplitMarker()->GetViewX(), 210);
    D().ClearTable(true);
    EXPECT_FALSE(D().GetSplitMarker()->IsVisible());
    EXPECT_FALSE(D().GetPotTextView()->IsVisible());
    EXPECT_FALSE(D().GetGameNameView()->IsVisible());
    EXPECT_EQ(D().GetChipPilesInUse(), 0);
}

TEST_F(PokerTableDisplay, EveryGameHasItsName) {
    // Indexed by variant number; variants 7 to 13 carry the same names as 0 to 6. A variant added
    // to PokerGame needs its message here in the same place, as a short list still compiles and
    // fills the rest with 0.
    const int32_t names[PokerGame::NUM_VARIANTS] = {3205050, 3205051, 3205052, 3205041, 3205053, 3205042,
                                                    3205054, 3205050, 3205051, 3205052, 3205041, 3205053,
                                                    3205042, 3205054, 3205056, 3205043, 3205057, 3205400,
                                                    3205047, 3205401, 3205402, 3205062, 3205065};
    for (int v = 0; v < PokerGame::NUM_VARIANTS; ++v) {
        SCOPED_TRACE(v);
        Game().SetVariant(v);
        D().ShowGameName();
        EXPECT_STREQ(D().GetGameNameView()->GetText(), GetString(names[v]));
        EXPECT_NE(std::string(D().GetGameNameView()->GetText()), "");
        EXPECT_EQ(D().GetGameNameView()->GetY(), 200);
    }
    D().HideGameName();
    EXPECT_FALSE(D().GetGameNameView()->IsVisible());
}

// Nothing here shows the two lines, so this is how the opened table leaves them: the same message
// in both, 12 pixels apart.
TEST_F(PokerTableDisplay, TheBoardTextsStayHiddenWithTheirText) {
    for (int line = 0; line < 2; ++line) {
        zelText* t = D().GetBoardTextView(line);
        ASSERT_NE(t, nullptr);
        EXPECT_FALSE(t->IsVisible());
        EXPECT_EQ(t->GetY(), line == 0 ? 284 : 296);
        EXPECT_EQ(t->GetPriority(), 5000);
        EXPECT_STREQ(t->GetText(), GetString(3205212));
    }
}

// Every hand's name, the royal flush's too, reads whole in its balloon beside the seat.
TEST_F(PokerTableDisplay, TheRoomsHandNamesFitTheirBalloon) {
    // Declared in this order so that the game is destroyed first, then the hooks and the casino it
    // points to.
    PokerTableCasino casino;
    casino.SeatEveryone(MakeMoney(1000, 0));
    PokerTableHooks hooks;
    PokerGame game(&casino, &hooks);
    game.OpenTable();
    ::PokerTableDisplay& d = *hooks.GetDisplay();
    PokerPlayer* p = game.GetPlayer(1);
    std::vector<PokerHandValue> hands;
    // Counts in an int because a uint8_t would wrap from 0xF0 to 0 and never end the loop. The 14
    // categories all take a king value; the royal flush is added apart, being a straight flush
    // told by its ace.
    for (int category = 0x20; category <= 0xF0; category += 0x10)
        hands.push_back(PokerHandValue(PokerCategory{uint8_t(category)}, KingValue));
    hands.push_back(PokerHandValue(StraightFlush, AceHighValue));
    for (const PokerHandValue& hand : hands) {
        p->ShowHandValue(hand);
        d.RefreshLabels();
        auto* text = dynamic_cast<zelText*>(d.GetLabelView(1, ::PokerTableDisplay::HAND_TEXT));
        ASSERT_NE(text, nullptr);
        EXPECT_LE(text->GetTextWidth(), text->GetRect().Width()) << text->GetText();
    }
}

TEST_F(PokerTableDisplay, LabelsFollowTheirStateAndAnEmptySeatHasNone) {
    // A table of the tests' own over the room's display slots, seat 3's
    // casino player (4) gone.
    PokerTableCasino casino;
    casino.SeatEveryone(MakeMoney(1000, 0));
    // Comes after SeatEveryone, which would fill the seat again, and before OpenTable, so that the
    // table opens with the seat empty.
    casino.At(4).kind = KIND_EMPTY;
    PokerTableHooks hooks;
    {
        PokerGame game(&casino, &hooks);
        game.OpenTable();
        ::PokerTableDisplay& d = *hooks.GetDisplay();
        d.RefreshLabels();
        EXPECT_EQ(d.GetLabelView(3, ::PokerTableDisplay::HAND_BALLOON), nullptr);
        EXPECT_EQ(d.GetLabelView(3, ::PokerTableDisplay::ACTION_TEXT), nullptr);
        for (int seat : {0, 1, 2, 4, 5, 6, 7}) {
            SCOPED_TRACE(seat);
            auto* balloon = dynamic_cast<zelView*>(d.GetLabelView(seat, ::PokerTableDisplay::ACTION_BALLOON));
            ASSERT_NE(balloon, nullptr);
            // Seats 2-5 put their labels to their left.
            const bool left = seat >= 2 && seat <= 5;
            EXPECT_EQ(balloon->GetView(), left ? 100006 : 100005);
            // A seat at x 530 on the right side has its balloon at 433, one at x 14 on the left
            // has it at 114.
            EXPECT_EQ(balloon->GetViewX(), game.GetPlayer(seat)->GetSeatX() + (left ? -97 : 100));
            EXPECT_EQ(balloon->GetViewY(), game.GetPlayer(seat)->GetSeatY() + 90);
            EXPECT_FALSE(balloon->IsVisible());
            auto* text =
                dynamic_cast<zelText*>(d.GetLabelView(seat, ::PokerTableDisplay::ACTION_AMOUNT_TEXT));
            ASSERT_NE(text, nullptr);
            // The text is set against the edge of the balloon nearest the seat: right-justified
            // where the balloon lies to the left.
            EXPECT_EQ(text->GetJustification(),
                      uint32_t((left ? JUSTIFY_RIGHT : JUSTIFY_LEFT) | JUSTIFY_MIDDLE));
        }
        // Shown, hidden and changed as the seat's state says, a frame later.
        PokerPlayer* p = game.GetPlayer(1);
        // The first number picks the line's message and the second is the amount, written with its
        // dollar sign and comma.
        p->SetActionText(2, 1005);
        p->ShowShowdownWinMarker();
        d.RefreshLabels();
        auto* line = dynamic_cast<zelText*>(d.GetLabelView(1, ::PokerTableDisplay::ACTION_TEXT));
        auto* amount = dynamic_cast<zelText*>(d.GetLabelView(1, ::PokerTableDisplay::ACTION_AMOUNT_TEXT));
        ASSERT_NE(line, nullptr);
        ASSERT_NE(amount, nullptr);
        EXPECT_TRUE(line->IsVisible());
        EXPECT_STREQ(line->GetText(), GetString(3205003));
        EXPECT_STREQ(amount->GetText(), "$1,005");
        EXPECT_TRUE(d.GetLabelView(1, ::PokerTableDisplay::SHOWDOWN_WIN_MARKER)->IsVisible());
        EXPECT_FALSE(d.GetLabelView(1, ::PokerTableDisplay::SHOWDOWN_MARKER)->IsVisible());
        // The balloon goes with its last line, and comes back with a line.
        p->HideActionText();
        d.RefreshLabels();
        // The pointer fetched before is still good: a refresh changes the label's view and does
        // not replace it.
        EXPECT_FALSE(line->IsVisible());
        EXPECT_FALSE(d.GetLabelView(1, ::PokerTableDisplay::ACTION_BALLOON)->IsVisible());
        p->SetActionText(1, 0);
        d.RefreshLabels();
        EXPECT_TRUE(d.GetLabelView(1, ::PokerTableDisplay::ACTION_BALLOON)->IsVisible());
        p->HideActionText();
        d.RefreshLabels();
        // The seat's hole tags land where the card layout puts them.
        PokerSeatLabels& l = const_cast<PokerSeatLabels&>(p->GetLabels());
        l.holeTags[1].x = 120, l.holeTags[1].y = 73, l.holeTags[1].cel = 2, l.holeTags[1].bShown = true;
        d.RefreshLabels();
        auto* tag = dynamic_cast<zelView*>(d.GetLabelView(1, ::PokerTableDisplay::HOLE_TAGS + 1));
        ASSERT_NE(tag, nullptr);
        // Tag positions are taken as they stand, with no seat offset added as for the balloons.
        EXPECT_EQ(tag->GetViewX(), 120);
        EXPECT_EQ(tag->GetViewY(), 73);
        EXPECT_EQ(tag->GetCel(), 2);
        EXPECT_TRUE(tag->IsVisible());
    }
    // The block above has ended the test's own game, so the global goes back to the room table's
    // game for whatever runs after this body.
    pokerGame = Table()->Game();
}

} // namespace
} // namespace pokertest
