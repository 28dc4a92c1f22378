/*
 * Plays a drop list button against a room that defines its menu, using clicks and direct calls.
 * Creating the button also creates menu 503 in the room; a click opens it as the shell's dialog,
 * and a choice closes it, sets the button's text and leaves a note on the plane. Tests read notes
 * with Take, which also empties them, so an unwanted note has to be taken before the step under
 * test.
 */
#include "tests/engine/ControlTestSupport.h"
#include "tests/support/TestSupport.h"

#include "zellib/zelDropListButton.h"
#include "zellib/zelText.h"

using namespace zeltest;

namespace {

constexpr int32_t kButton = 7301, kItems = 7302;

// Menu 503: three games.
class ListRoom : public zelRoom {
public:
    // Returning false marks any other menu as unknown. The item numbers 700 to 702 are also the
    // keys of the strings set up below.
    bool GetMenuDefinition(int32_t menuId, MenuDefinition* out) override {
        if (menuId != 503) return false;
        out->iMenuId = 503;
        out->aiItems[0] = 700;
        out->aiItems[1] = 701;
        out->aiItems[2] = 702;
        return true;
    }
    bool GetMenuItemDefinition(int32_t itemId, MenuItemDefinition* out) override {
        if (itemId < 700 || itemId > 702) return false;
        *out = MenuItemDefinition{itemId, itemId, -1, 0};
        return true;
    }
};

class DropListTest : public ControlTest {
protected:
    zelRoom* (*RoomMaker())() override {
        // A lambda converts to a plain function pointer only if it captures nothing, so the room
        // cannot be handed state from the test here.
        return []() -> zelRoom* { return new ListRoom; };
    }
    void SetUp() override {
        ControlTest::SetUp();
        AddSprite(kButton, {Cels(4, 160, 22)});
        std::vector<Image> cels = Cels(4, 160, 20);
        // The entry sprite has seven cels: 0 to 3 are 20 high like an entry, and 4 to 6 are thin
        // strips 6, 6 and 8 high.
        cels.push_back(Image::Solid(160, 6, MakeColor(200, 0, 0)));
        cels.push_back(Image::Solid(160, 6, MakeColor(0, 200, 0)));
        cels.push_back(Image::Solid(160, 8, MakeColor(0, 0, 200)));
        AddSprite(kItems, {cels});
        shell->dropListPictures = {kItems};
        shell->strings[700] = "Blackjack";
        shell->strings[701] = "Craps";
        shell->strings[702] = "Keno";
    }
    zelDropListButton* List(bool showsSelection) {
        return plane->AddDropListButton(nullptr, 3, kButton, 100, 40, 1, 503, showsSelection, "", 31, 69, 66,
                                        -1);
    }
    // Looked up afresh on each call, because the menu leaves the room along with its button and a
    // kept pointer would dangle.
    zelMenu* Menu() { return g_poRoom->FindMenu(503); }
    void Click(int x, int y) {
        Send(EVENT_BUTTON_DOWN, x, y);
        Send(EVENT_BUTTON_UP, x, y);
    }
    // Clicks the entry of the open list.
    void Choose(int32_t itemId) {
        // Needs an open list that holds the item. Entry positions are relative to the menu, so the
        // menu's own place is added, plus 20, 5 to land inside the entry.
        zelMenu* m = Menu();
        zelMenuItem* it = m->FindItem(itemId);
        Click(m->GetX() + it->GetViewX() + 20, m->GetY() + it->GetViewY() + 5);
    }
};

TEST_F(DropListTest, AClickOpensTheListBelowAndAChoiceIsShownAndReported) {
    zelDropListButton* d = List(true);
    EXPECT_EQ(plane->FindDropListButton(3), d);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Menu()->GetKind(), MENU_DROP_LIST);
    EXPECT_TRUE(Menu()->IsModal());
    EXPECT_EQ(Menu()->GetDropListButton(), d);
    EXPECT_EQ(Menu()->GetItemCount(), 3);
    // -1 stands for no choice made yet.
    EXPECT_EQ(d->GetSelectedIndex(), -1);
    EXPECT_EQ(d->GetLabel()->GetTextOffsetX(), 10);

    // Inside the button, which covers x 100 to 259 and y 40 to 61.
    Click(110, 50);
    EXPECT_EQ(plane->Take(), (Notes{"button 3"}));
    ASSERT_TRUE(g_poRoom->IsMenuOpen(503));
    // Its top edge under the button.s opaque part.
    EXPECT_EQ(Menu()->GetX(), 100);
    EXPECT_EQ(Menu()->GetY(), 40 + 22);
    EXPECT_EQ(shell->GetDialog(), Menu());

    Choose(701);
    EXPECT_FALSE(g_poRoom->IsMenuOpen(503));
    EXPECT_EQ(d->GetSelectedId(), 701);
    EXPECT_EQ(d->GetSelectedIndex(), 1);
    EXPECT_STREQ(d->GetText(), "Craps");
    // The note gives the item first and then the button's own number.
    EXPECT_EQ(plane->Take(), (Notes{"drop 701 3"}));

    // The entry already chosen: the list only closes.
    Click(110, 50);
    // Drops the note of the click that opened the list, so that the empty check below speaks for
    // the choice alone.
    plane->Take();
    Choose(701);
    EXPECT_FALSE(g_poRoom->IsMenuOpen(503));
    EXPECT_TRUE(plane->Take().empty());

    // By index, with and without the notification.
    d->Select(2, false);
    // Index 2 counts from 0 and so means item 702.
    EXPECT_STREQ(d->GetText(), "Keno");
    EXPECT_TRUE(plane->Take().empty());
    d->Select(0, true);
    EXPECT_EQ(plane->Take(), (Notes{"drop 700 3"}));
    d->Select(9, true); // no such entry
    // An index past the end is ignored: the choice stays at 0 and no error is raised, even with
    // notification asked for.
    EXPECT_EQ(d->GetSelectedIndex(), 0);
}

TEST_F(DropListTest, AListThatDoesNotShowItsChoiceReportsItAgain) {
    zelDropListButton* d = List(false);
    // Choosing the same item twice gives two notes here, while a button that shows its choice
    // stays silent on a repeat. With nothing on display, the text stays empty.
    d->SelectItem(702, true);
    d->SelectItem(702, true);
    EXPECT_EQ(plane->Take(), (Notes{"drop 702 3", "drop 702 3"}));
    EXPECT_STREQ(d->GetText(), "");
}

TEST_F(DropListTest, AnOpenListClosesOnAClickOutsideItsEntriesOrOnTheButton) {
    zelDropListButton* d = List(true);
    Click(110, 50);
    ASSERT_TRUE(g_poRoom->IsMenuOpen(503));
    // The list holds every event while open; a press off its entries closes it.
    plane->Take();
    Click(350, 250);
    EXPECT_FALSE(g_poRoom->IsMenuOpen(503));
    EXPECT_TRUE(plane->Take().empty());
    // Closing must also give up the shell's dialog, or the list would go on holding events.
    EXPECT_EQ(shell->GetDialog(), nullptr);
    // The button's click while the list is open: heard, and the list closes.
    Click(110, 50);
    plane->Take();
    // Called directly, since a press sent at the button would go to the open list instead.
    d->OnClick();
    EXPECT_EQ(plane->Take(), (Notes{"button 3"}));
    EXPECT_FALSE(g_poRoom->IsMenuOpen(503));
}

TEST_F(DropListTest, TheListGoesWithItsButton) {
    List(true);
    ASSERT_NE(Menu(), nullptr);
    plane->DeleteDropListButton(nullptr, 3);
    EXPECT_EQ(plane->FindDropListButton(3), nullptr);
    // The button takes its menu with it, so the room no longer finds it.
    EXPECT_EQ(Menu(), nullptr);
}

} // namespace
