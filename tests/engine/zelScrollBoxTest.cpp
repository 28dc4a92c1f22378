/*
 * Checks a vertical scroll box through its public calls and through mouse events aimed at its
 * arrows, track and thumb. Each test builds a box with chosen item and visible counts on the
 * fixture's plane, acts on it, and reads back the first visible item, the thumb position and the
 * rows drawn. The first item and the thumb are two views of one position: scrolling moves the
 * thumb, and dragging the thumb picks the item. Selection tests also read the notes that the plane
 * collects.
 */
#include "tests/engine/ControlTestSupport.h"
#include "tests/support/TestSupport.h"

#include "zellib/zelScrollBox.h"

using namespace zeltest;

namespace {

constexpr int32_t kBack = 7401, kArrow = 7402, kThumb = 7403;

// A box of plain numbered items that writes down what it draws.
class CountBox : public zelScrollBox {
public:
    int32_t GetNumItems() override { return items; }
    int32_t GetNumVisible() override { return visible; }
    // Rows are indexed without a check, so a test may not show more than 16. A row holds -2 until
    // it is touched, -1 once cleared, and otherwise the item last drawn there.
    void DrawItem(int32_t item, int32_t row) override { rows[size_t(row)] = item; }
    void ClearRow(int32_t row) override { rows[size_t(row)] = -1; }
    int32_t items = 10;
    int32_t visible = 4;
    std::vector<int32_t> rows = std::vector<int32_t>(16, -2);
};

class ScrollBoxTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        AddSprite(kBack, {Cels(1, 40, 250)});
        AddSprite(kArrow, {Cels(4, 16, 16)});
        AddSprite(kThumb, {Cels(1, 16, 18)});
    }
    // Vertical, at (50, 0): the thumb's anchor runs from y 100 to 200.
    CountBox* Box(int32_t items, int32_t visible, int32_t trackEnd = 200) {
        // The counts are set before the box joins the plane, since the box asks for them through
        // the virtual calls. The track is 118 high: 100 for the thumb's travel plus the thumb's
        // own height of 18.
        CountBox* b = new CountBox;
        b->items = items;
        b->visible = visible;
        plane->AddScrollBox(b, 6,
                            {.iBackground = kBack,
                             .iX = 50,
                             .iY = 0,
                             .iPriority = 1,
                             .iOrientation = 0,
                             .iForwardArrow = kArrow,
                             .iForwardX = 0,
                             .iForwardY = 220,
                             .iBackArrow = kArrow,
                             .iBackX = 0,
                             .iBackY = 80,
                             .iThumb = kThumb,
                             .iThumbCross = 0,
                             .iTrackStart = 100,
                             .iTrackEnd = trackEnd,
                             .iTrackX = 0,
                             .iTrackY = 100,
                             .iTrackWidth = 16,
                             .iTrackHeight = 118});
        b->Refresh();
        return b;
    }
    // An arrow acts at the release, so a click needs both events at the same point.
    void Click(int x, int y) {
        Send(EVENT_BUTTON_DOWN, x, y);
        Send(EVENT_BUTTON_UP, x, y);
    }
    int32_t Thumb(CountBox* b) { return b->GetThumb()->GetPosition(); }
};

TEST_F(ScrollBoxTest, ScrollingMovesTheFirstItemAndTheThumb) {
    CountBox* b = Box(10, 4);
    EXPECT_EQ(plane->FindScrollBox(6), b);
    // The range is the highest possible first item: 10 items less 4 visible leaves 6.
    EXPECT_EQ(b->GetScrollRange(), 6);
    EXPECT_EQ(b->GetTrackLength(), 100);
    EXPECT_EQ(b->GetThumb()->GetPriority(), 4);
    EXPECT_EQ(b->GetForwardArrow()->GetRepeatDelay(), 20);
    // Direction 0 goes forward and 1 goes back, and the first item is held within 0 to 6, so 3 + 5
    // stops at 6 and 6 - 9 at 0. The thumb sits at 100 + first * 100 / 6 with the fraction
    // dropped: item 3 gives 150, item 1 gives 116.
    struct Step {
        int32_t direction, count, first, thumb;
    } steps[] = {{0, 3, 3, 150}, {0, 5, 6, 200}, {1, 9, 0, 100}, {0, 1, 1, 116}, {1, 1, 0, 100}};
    for (const Step& s : steps) {
        b->Scroll(s.direction, s.count);
        EXPECT_EQ(b->GetFirstVisibleItem(), s.first) << s.direction << " " << s.count;
        EXPECT_EQ(Thumb(b), s.thumb) << s.direction << " " << s.count;
    }
    b->Scroll(0, 2);
    EXPECT_EQ(b->rows[0], 2);
    EXPECT_EQ(b->rows[3], 5);
    EXPECT_TRUE(b->GetThumb()->IsVisible());
    EXPECT_TRUE(b->GetForwardArrow()->IsEnabled());
}

TEST_F(ScrollBoxTest, WhenEverythingFitsThereIsNothingToScroll) {
    CountBox* b = Box(3, 4);
    EXPECT_FALSE(b->GetForwardArrow()->IsEnabled());
    EXPECT_FALSE(b->GetBackArrow()->IsEnabled());
    EXPECT_FALSE(b->GetThumb()->IsVisible());
    EXPECT_EQ(b->rows[2], 2);
    // The fourth row has no item and is cleared rather than left with old content.
    EXPECT_EQ(b->rows[3], -1);
    // A marker that no draw would write, so a redraw of row 0 would show as 0.
    b->rows[0] = -7;
    b->Scroll(0, 1);
    EXPECT_EQ(b->GetFirstVisibleItem(), 0);
    EXPECT_EQ(b->rows[0], -7); // not even redrawn
}

TEST_F(ScrollBoxTest, TheArrowsScrollByOneAndRepeatWhileHeld) {
    CountBox* b = Box(10, 4);
    Click(55, 225);
    EXPECT_EQ(b->GetFirstVisibleItem(), 1);
    Click(55, 85);
    EXPECT_EQ(b->GetFirstVisibleItem(), 0);
    // Held: the first repeat 20 ticks after the press, then every 30.
    Send(EVENT_BUTTON_DOWN, 55, 225);
    // Repeats are handled in update steps, not by events, so time has to pass between the press
    // and the release.
    Pass(1);
    Pass(20);
    EXPECT_EQ(b->GetFirstVisibleItem(), 1);
    Pass(30);
    EXPECT_EQ(b->GetFirstVisibleItem(), 2);
    Send(EVENT_BUTTON_UP, 55, 225);
    // The release over the arrow scrolls once more, on top of the two repeats: 2 + 1 = 3.
    EXPECT_EQ(b->GetFirstVisibleItem(), 3);
}

TEST_F(ScrollBoxTest, AClickOnTheTrackPagesTowardsIt) {
    // A page is one item less than the visible count, so one row stays in sight, but never less
    // than one item: 5 visible moves by 4, 2 by 1, and 1 still by 1.
    struct Case {
        int32_t visible, y, first;
    } cases[] = {{5, 190, 4}, {1, 190, 1}, {2, 190, 1}};
    for (const Case& c : cases) {
        CountBox* b = Box(20, c.visible);
        Click(55, c.y);
        EXPECT_EQ(b->GetFirstVisibleItem(), c.first) << c.visible;
        // Each box sits at the same place under the same id, so the old one has to go before the
        // next is added.
        plane->DeleteControl(b, -1, plane->m_oScrollBoxes);
    }
    // Above the thumb: back a page.
    CountBox* b = Box(20, 5);
    // Item 10 of a range of 15 puts the thumb at 166, so the click at 105 falls above it and pages
    // back by 4, to 6.
    b->Scroll(0, 10);
    Click(55, 105);
    EXPECT_EQ(b->GetFirstVisibleItem(), 6);
}

TEST_F(ScrollBoxTest, DraggingTheThumbRoundsAndSnapsAtTheRelease) {
    CountBox* b = Box(10, 4);
    // The thumb is grabbed 5 below its anchor at 100, and that offset lasts for the whole drag: a
    // mouse at 180 puts the thumb at 175.
    Send(EVENT_BUTTON_DOWN, 55, 105);
    ASSERT_TRUE(b->GetThumb()->IsTracking());
    // Three quarters down the track: 4.5 items, rounded up.
    Send(EVENT_MOUSE_MOVE, 55, 180);
    EXPECT_EQ(Thumb(b), 175);
    EXPECT_EQ(b->GetFirstVisibleItem(), 5);
    EXPECT_EQ(b->rows[0], 5);
    Send(EVENT_MOUSE_MOVE, 55, 170);
    // The thumb is at 165 here: 65 * 6 / 100 = 3.9, which rounds to 4.
    EXPECT_EQ(b->GetFirstVisibleItem(), 4);
    Send(EVENT_MOUSE_MOVE, 55, 180);
    // Past the end of the track, then back; released off the plane.
    Send(EVENT_MOUSE_MOVE, 55, 900);
    // The thumb stops at the end of its track however far the mouse goes, and picks up the mouse
    // again when it returns.
    EXPECT_EQ(Thumb(b), 200);
    EXPECT_EQ(b->GetFirstVisibleItem(), 6);
    Send(EVENT_MOUSE_MOVE, 55, 180);
    Send(EVENT_BUTTON_UP, 500, 400);
    EXPECT_FALSE(b->GetThumb()->IsTracking());
    EXPECT_EQ(b->GetFirstVisibleItem(), 5);
    // During the drag the thumb followed the mouse to 175. The release moves it to the exact place
    // of item 5: 100 + 5 * 100 / 6 = 183.
    EXPECT_EQ(Thumb(b), 183);
    // A track of no length with items to scroll: the first item.
    CountBox* flat = Box(10, 4, 100);
    flat->GetThumb()->SetPosition(100);
    // Start and end are both 100, so the length that the position would be divided by is zero.
    flat->UpdateFromThumb();
    EXPECT_EQ(flat->GetFirstVisibleItem(), 0);
}

TEST_F(ScrollBoxTest, SelectionNotifiesOnceAndCanLeaveTheRowsWhereTheyAre) {
    CountBox* b = Box(10, 4);
    b->SetSelection(2, true);
    // Take also empties the list, so each check sees only the notes since the one before. The 6 is
    // the id of the box.
    EXPECT_EQ(plane->Take(), (Notes{"list 6"}));
    b->SetSelection(2, true);
    EXPECT_TRUE(plane->Take().empty());
    // Off screen, not scrolled into view: the thumb goes to the item, the rows stay.
    b->SetSelection(8, false);
    EXPECT_EQ(b->GetFirstVisibleItem(), 0);
    // Item 8 lies beyond the highest first item, 6, so the thumb rests at the end of the track.
    EXPECT_EQ(Thumb(b), 200);
    EXPECT_FALSE(b->IsSelectionVisible());
    EXPECT_EQ(plane->Take(), (Notes{"list 6"}));
    // Scrolled into view: just far enough.
    b->SetSelection(7, true);
    // Item 7 becomes the last of four visible rows: 7 - 4 + 1 = 4. Going up, EnsureVisible puts
    // the item in the first row instead.
    EXPECT_EQ(b->GetFirstVisibleItem(), 4);
    EXPECT_TRUE(b->IsSelectionVisible());
    EXPECT_EQ(plane->Take(), (Notes{"list 6"}));
    b->EnsureVisible(1);
    EXPECT_EQ(b->GetFirstVisibleItem(), 1);
    // No selection is stored and told to nobody.
    b->SetSelection(-1, true);
    EXPECT_EQ(b->GetSelection(), -1);
    EXPECT_TRUE(plane->Take().empty());
}

TEST_F(ScrollBoxTest, WithScrollingOffNothingScrollsByTheMouse) {
    CountBox* b = Box(10, 4);
    b->DisableScrolling();
    EXPECT_FALSE(b->GetThumb()->IsVisible());
    // A refresh normally sets the arrows and the thumb by the range, and the range here is 6, so
    // this checks that the switch outweighs it.
    b->Refresh();
    EXPECT_FALSE(b->GetForwardArrow()->IsEnabled());
    EXPECT_FALSE(b->GetThumb()->IsVisible());
    Click(55, 225);
    Click(55, 190);
    Send(EVENT_BUTTON_DOWN, 55, 105);
    EXPECT_FALSE(b->GetThumb()->IsTracking());
    EXPECT_EQ(b->GetFirstVisibleItem(), 0);
    b->EnableScrolling();
    Click(55, 225);
    EXPECT_EQ(b->GetFirstVisibleItem(), 1);
}

TEST_F(ScrollBoxTest, MovingTheBoxCarriesEveryPart) {
    CountBox* b = Box(10, 4);
    b->Scroll(0, 3);
    // The whole box shifts by (10, 20), and the thumb keeps its place along the track: 150 becomes
    // 170.
    b->MoveTo(b->GetX() + 10, b->GetY() + 20);
    EXPECT_EQ(b->GetBackground()->GetViewX(), 60);
    EXPECT_EQ(b->GetTrack()->GetY(), 120);
    EXPECT_EQ(b->GetForwardArrow()->GetViewY(), 240);
    EXPECT_EQ(b->GetThumb()->GetTrackStart(), 120);
    EXPECT_EQ(Thumb(b), 170);
    // Scrolling after the move shows that the thumb is now placed from the shifted track start,
    // 120, and not from the old 100.
    b->Scroll(1, 3);
    EXPECT_EQ(Thumb(b), 120);
}

} // namespace
