/*
 * Drives a scrolling list box with sent mouse and wheel events and with direct calls, then checks
 * its rows, selection and notices. The list keeps its items apart from a fixed set of row texts;
 * scrolling changes which item the first row shows, and the rows are filled from there. The plane
 * records a "list 0" note when the list reports a new selection. Take returns the notes and clears
 * them, so tests call it before a step whose notices they want to see alone.
 */
#include "tests/engine/ControlTestSupport.h"
#include "tests/support/TestSupport.h"

#include "zellib/zelListBox.h"

using namespace zeltest;

namespace {

constexpr int32_t kBack = 7501, kUp = 7502, kDown = 7503, kThumb = 7504, kIcon = 7505;

// The three fonts have the same size and differ by number, so a row's font number tells whether it
// is normal, selected or disabled.
class ListBoxTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        AddFixedFont(201, 6, 12); // normal
        AddFixedFont(202, 6, 12); // selected
        AddFixedFont(203, 6, 12); // disabled
        AddSprite(kBack, {Cels(1, 232, 128)});
        AddSprite(kUp, {Cels(4, 16, 16)});
        AddSprite(kDown, {Cels(4, 16, 16)});
        AddSprite(kThumb, {Cels(1, 16, 18)});
        AddSprite(kIcon, {Cels(2, 200, 16)});
    }
    // The login dialog's list at (15, 41): four rows of 200 x 16 from (+7, +24).
    zelListBox* List(int32_t rows = 4) {
        // Offsets in the setup are relative to the list's corner at (15, 41). Row 0 therefore
        // starts at (22, 65), and the forward arrow at (226, 149).
        return plane->AddListBox(nullptr, 0,
                                 {.oScroll = {.iBackground = kBack,
                                              .iX = 15,
                                              .iY = 41,
                                              .iPriority = 1,
                                              .iOrientation = 0,
                                              .iForwardArrow = kDown,
                                              .iForwardX = 211,
                                              .iForwardY = 108,
                                              .iBackArrow = kUp,
                                              .iBackX = 211,
                                              .iBackY = 22,
                                              .iThumb = kThumb,
                                              .iThumbCross = 210,
                                              .iTrackStart = 38,
                                              .iTrackEnd = 88,
                                              .iTrackX = 210,
                                              .iTrackY = 39,
                                              .iTrackWidth = 16,
                                              .iTrackHeight = 67},
                                  .iRowX = 7,
                                  .iRowY = 24,
                                  .iRowWidth = 200,
                                  .iRowHeight = 16,
                                  .iVisibleRows = rows,
                                  .iNormalFont = 201,
                                  .iSelectedFont = 202,
                                  .iDisabledFont = 203,
                                  .ucSelectedRed = 0,
                                  .ucSelectedGreen = 0,
                                  .ucSelectedBlue = 0,
                                  .iIconView = kIcon});
    }
    void Fill(zelListBox* l, std::initializer_list<const char*> texts) {
        for (const char* t : texts)
            l->AddItem(nullptr, t);
    }
    // The texts are copied into strings so that whole lists compare by content, not by pointer.
    std::vector<std::string> Texts(zelListBox* l) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < l->GetNumItems(); ++i)
            out.push_back(l->GetItemText(i));
        return out;
    }
    // The window point inside a row of the list.
    void ClickRow(int32_t row) {
        // The point is 20 pixels into the row and half a row height down: row 1 gives (42, 89).
        // The press and the release go to the same point to make a click.
        Send(EVENT_BUTTON_DOWN, 15 + 7 + 20, 41 + 24 + 16 * row + 8);
        Send(EVENT_BUTTON_UP, 15 + 7 + 20, 41 + 24 + 16 * row + 8);
    }
    void Wheel(int x, int y, int delta) {
        zelEvent e;
        e.m_iType = EVENT_WHEEL;
        e.m_iWheelDelta = delta;
        // The event goes to the plane under the point, and its coordinates are made relative to
        // that plane. The point has to lie over some plane, since the result is used without a
        // null check.
        zelPlane* p = shell->GetEventTarget(x, y, Window());
        e.m_pPlane = p;
        e.m_iX = x - p->GetX();
        e.m_iY = y - p->GetY();
        shell->HandleEvent(&e);
    }
};

TEST_F(ListBoxTest, RowsShowTheItemsAndTheSelectedOneIsHighlighted) {
    zelListBox* l = List();
    EXPECT_EQ(plane->FindListBox(0), l);
    EXPECT_EQ(plane->FindScrollBox(0), nullptr);
    Fill(l, {"Ann", "Bob", "Cy"});
    EXPECT_EQ(l->GetItem(0)->GetOwnerId(), 0);
    // Rows are made for the visible count, not for the items, so the fourth row exists but stays
    // hidden with three items.
    ASSERT_NE(l->GetRow(3), nullptr);
    EXPECT_STREQ(l->GetRow(1)->GetText(), "Bob");
    EXPECT_TRUE(l->GetRow(2)->IsVisible());
    EXPECT_FALSE(l->GetRow(3)->IsVisible());
    EXPECT_EQ(l->GetRow(1)->GetX(), 22);
    EXPECT_EQ(l->GetRow(1)->GetY(), 41 + 24 + 16);
    EXPECT_EQ(l->GetRow(1)->GetTextOffsetX(), 5);
    // Everything fits: no thumb, the arrows off.
    EXPECT_FALSE(l->GetThumb()->IsVisible());
    EXPECT_FALSE(l->GetForwardArrow()->IsEnabled());

    ClickRow(1);
    EXPECT_EQ(l->GetSelection(), 1);
    EXPECT_TRUE(l->IsItemSelected(1));
    EXPECT_FALSE(l->IsItemSelected(0));
    EXPECT_FALSE(l->IsItemSelected(7));
    EXPECT_EQ(plane->Take(), (Notes{"list 0"}));
    zelListBoxText* row = l->GetRow(1);
    EXPECT_EQ(row->GetFontNumber(), 202);
    EXPECT_EQ(l->GetRow(0)->GetFontNumber(), 201);
    ASSERT_NE(row->GetIcon(), nullptr);
    EXPECT_TRUE(row->GetIcon()->IsVisible());
    EXPECT_EQ(row->GetIcon()->GetViewX(), row->GetX());
    EXPECT_EQ(row->GetIcon()->GetViewY(), row->GetY());
    // The icon lies one priority below the row, so the text is drawn over the highlight.
    EXPECT_EQ(row->GetIcon()->GetPriority(), row->GetPriority() - 1);
    // The same row again: no news.
    ClickRow(1);
    EXPECT_TRUE(plane->Take().empty());
    l->SetIconCel(1);
    EXPECT_EQ(row->GetIcon()->GetCel(), 1);
    ClickRow(0);
    EXPECT_FALSE(row->GetIcon()->IsVisible());
    // Equal texts: a click selects the first of them.
    Fill(l, {"Ann"});
    // Row 3 shows the second "Ann", but the selection ends on item 0, the first item with that
    // text. Lists with equal texts cannot have the later one picked by a click.
    ClickRow(3);
    EXPECT_EQ(l->GetSelection(), 0);
}

TEST_F(ListBoxTest, RemovingItemsMovesTheSelection) {
    zelListBox* l = List();
    Fill(l, {"a", "b", "c", "d", "e"});
    l->SetSelection(4, true);
    plane->Take();
    // An item is named by index, or by text when the index is -1. Removing the selected last item
    // moves the selection to the one before it, and this is reported.
    l->RemoveItem(4, nullptr);
    EXPECT_EQ(l->GetSelection(), 3);
    EXPECT_TRUE(l->IsItemSelected(3));
    EXPECT_EQ(plane->Take(), (Notes{"list 0"}));

    // A text that is not in the list removes nothing.
    l->RemoveItem(-1, "zz");
    EXPECT_EQ(l->GetNumItems(), 4);
    EXPECT_EQ(l->GetSelection(), 3);

    // One before the selection: the index stays and names the next item.
    l->SetSelection(2, true);
    plane->Take();
    // The selection was 2, "c". Without "a" index 2 names "d", so the selected item has changed
    // although no notice is sent.
    l->RemoveItem(-1, "a");
    EXPECT_EQ(Texts(l), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_EQ(l->GetSelection(), 2);
    EXPECT_TRUE(l->IsItemSelected(2));
    EXPECT_TRUE(plane->Take().empty());

    // The first one while selected: no selection, nothing said.
    l->SetSelection(0, true);
    plane->Take();
    // The selection moves from 0 to -1, which means none.
    l->RemoveItem(0, nullptr);
    EXPECT_EQ(l->GetSelection(), -1);
    EXPECT_TRUE(plane->Take().empty());

    l->RemoveAllItems();
    EXPECT_EQ(l->GetNumItems(), 0);
    EXPECT_EQ(l->GetFirstVisibleItem(), 0);
    EXPECT_FALSE(l->GetThumb()->IsVisible());
    // The thumb returns to the start of its track, so a list filled again begins at the top.
    EXPECT_EQ(l->GetThumb()->GetPosition(), l->GetThumb()->GetTrackStart());
    EXPECT_FALSE(l->GetRow(0)->IsVisible());
}

TEST_F(ListBoxTest, FindingAndSorting) {
    zelListBox* l = List();
    Fill(l, {"banana", "Apple", "cherry", "apple"});
    // The search minds case: it passes "Apple" at 1 and finds "apple" at 3.
    EXPECT_EQ(l->FindItem("apple"), 3);
    EXPECT_EQ(l->FindItem("APPLE"), -1);
    EXPECT_FALSE(l->HasItem("CHERRY", false));
    // The second argument of HasItem makes it ignore case.
    EXPECT_TRUE(l->HasItem("CHERRY", true));
    EXPECT_TRUE(l->HasItem("cherry", false));
    char buf[4];
    l->CopyItemText(0, buf, sizeof buf);
    // The size includes the terminator, so a buffer of 4 takes three letters.
    EXPECT_STREQ(buf, "ban");
    // An index past the end gives an empty string, not null.
    EXPECT_STREQ(l->GetItemText(9), "");
    l->SetSelection(1, true);
    l->Sort();
    // Case ignored, the equal ones in their old order; the index is not moved.
    EXPECT_EQ(Texts(l), (std::vector<std::string>{"Apple", "apple", "banana", "cherry"}));
    // Index 1 was "Apple" before sorting and is "apple" now; a caller that wants to keep the item
    // has to select it again.
    EXPECT_EQ(l->GetSelection(), 1);
    EXPECT_STREQ(l->GetRow(0)->GetText(), "Apple");
}

TEST_F(ListBoxTest, TheWheelAndTheArrowsScroll) {
    zelListBox* l = List();
    for (int i = 0; i < 10; ++i)
        l->AddItem(nullptr, ("item " + std::to_string(i)).c_str());
    EXPECT_TRUE(l->GetThumb()->IsVisible());
    // A negative delta moves down the list, and -120 is one item.
    Wheel(100, 100, -120);
    EXPECT_EQ(l->GetFirstVisibleItem(), 1);
    EXPECT_STREQ(l->GetRow(0)->GetText(), "item 1");
    Wheel(100, 100, 120);
    EXPECT_EQ(l->GetFirstVisibleItem(), 0);
    // Off the list the wheel does nothing, unless the list takes it anywhere.
    Wheel(350, 250, -120);
    EXPECT_EQ(l->GetFirstVisibleItem(), 0);
    l->SetWheelAnywhere(true);
    // The list covers x 15 to 246 and y 41 to 168, so (350, 250) is well outside it.
    Wheel(350, 250, -120);
    EXPECT_EQ(l->GetFirstVisibleItem(), 1);
    // The down arrow.
    Send(EVENT_BUTTON_DOWN, 15 + 215, 41 + 112);
    Send(EVENT_BUTTON_UP, 15 + 215, 41 + 112);
    EXPECT_EQ(l->GetFirstVisibleItem(), 2);
    // Row 3 shows the first visible item plus 3, here 2 + 3 = 5.
    EXPECT_STREQ(l->GetRow(3)->GetText(), "item 5");
    // Scrolling never changes the selection.
    l->SetSelection(3, false);
    plane->Take();
    Wheel(100, 100, -120);
    EXPECT_EQ(l->GetSelection(), 3);
    EXPECT_TRUE(plane->Take().empty());
}

TEST_F(ListBoxTest, WithScrollingOffRowsAreGreyAndIgnoreClicksAndTheWheel) {
    zelListBox* l = List();
    for (int i = 0; i < 10; ++i)
        l->AddItem(nullptr, ("item " + std::to_string(i)).c_str());
    l->DisableScrolling();
    // Switching scrolling off also disables the rows: they take the disabled font, and a click
    // selects nothing.
    EXPECT_EQ(l->GetRow(0)->GetFontNumber(), 203);
    ClickRow(0);
    EXPECT_EQ(l->GetSelection(), -1);
    l->SetWheelAnywhere(true);
    Wheel(100, 100, -120);
    EXPECT_EQ(l->GetFirstVisibleItem(), 0);
    l->AddItem(nullptr, "late");
    // Adding an item fills the rows again, and that must not bring back the normal font.
    EXPECT_EQ(l->GetRow(1)->GetFontNumber(), 203);
    // The arrow stays off even though 11 items do not fit in four rows.
    EXPECT_FALSE(l->GetForwardArrow()->IsEnabled());
    l->EnableScrolling();
    EXPECT_EQ(l->GetRow(0)->GetFontNumber(), 201);
    ClickRow(0);
    EXPECT_EQ(l->GetSelection(), 0);
}

TEST_F(ListBoxTest, AsManyItemsAsRowsRescrollsHiddenRows) {
    zelListBox* l = List();
    Fill(l, {"a", "b", "c", "d"});
    EXPECT_FALSE(l->NeedsRescroll());
    l->GetRow(2)->Hide();
    EXPECT_TRUE(l->NeedsRescroll());
    // Four items in four rows leave nowhere to scroll, so the first item stays 0. The call still
    // matters, because it fills and shows the hidden row again.
    l->Scroll(0, 1);
    EXPECT_EQ(l->GetFirstVisibleItem(), 0);
    EXPECT_TRUE(l->GetRow(2)->IsVisible());
    EXPECT_STREQ(l->GetRow(2)->GetText(), "c");
}

TEST_F(ListBoxTest, AShorterListNeverShowsRowsPastItsEnd) {
    zelListBox* l = List();
    for (int i = 0; i < 10; ++i)
        l->AddItem(nullptr, ("item " + std::to_string(i)).c_str());
    // With 10 items and 4 rows, 6 is the last possible first item (10 - 4).
    l->Scroll(0, 6);
    l->RemoveItem(9, nullptr);
    // Nine items allow at most 9 - 4 = 5, so the list moves back by one and its last row shows
    // item 8 instead of nothing.
    EXPECT_EQ(l->GetFirstVisibleItem(), 5);
    EXPECT_STREQ(l->GetRow(3)->GetText(), "item 8");
    EXPECT_TRUE(l->GetRow(3)->IsVisible());
}

TEST_F(ListBoxTest, ListsAreFoundAndDeletedByTheirPlane) {
    zelListBox* l = List();
    Fill(l, {"x"});
    // The plane deletes the list, so `l` must not be used until it is set again below. The number
    // 0 is then free for a new list.
    plane->DeleteListBox(nullptr, 0);
    EXPECT_EQ(plane->FindListBox(0), nullptr);
    // Long texts are cut when shown.
    l = List();
    l->AddItem(nullptr, std::string(300, 'q').c_str());
    // The item keeps its full text; only the row showing it is cut, to 255 characters.
    EXPECT_EQ(std::string(l->GetItemText(0)).size(), 300u);
    EXPECT_EQ(std::string(l->GetRow(0)->GetText()).size(), 255u);
}

} // namespace
