// The scroll bar that keeps a list's first visible item: its layout, where
// the thumb stands for an item, the arrows' and the track's steps and their
// clamps, the dragged thumb's choice of the nearest item, and the inactive look.
#include "tests/casino/CasinoFixture.h"

#include "casino/KenoScrollBox.h"
#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"
#include "zellib/zelShell.h"

#include <cmath>
#include <utility>
#include <vector>

namespace casinotest {
namespace {

// A list of 100 items, 19 at once, as the score card's.
class HundredRows : public KenoScrollBox {
public:
    int32_t GetNumItems() override { return items; }
    int32_t GetNumVisible() override { return 19; }
    void SetFirstItem(int32_t first) override {
        KenoScrollBox::SetFirstItem(first);
        shown.push_back(first);
    }
    int32_t items = 100;
    std::vector<int32_t> shown;
};

class KenoScrollBoxTest : public CasinoFixture {
protected:
    void SetUp() override {
        CasinoFixture::SetUp();
        MakeShell();
        box = new HundredRows;
        box->SetPlane(g_poShell->GetMainPlane());
        box->Init();
        box->MoveTo(201, 58);
        box->SetSize(15, 345);
        box->SetPriority(5);
    }
    void TearDown() override {
        delete box;
        CasinoFixture::TearDown();
    }
    static zelEvent Press(int type, int x, int y) {
        zelEvent e;
        e.m_iType = type;
        e.m_iX = x;
        e.m_iY = y;
        e.m_uModifiers = MOD_LEFT_BUTTON;
        return e;
    }
    int32_t ThumbY() { return box->GetThumb()->GetY(); }

    HundredRows* box = nullptr;
};

TEST_F(KenoScrollBoxTest, TheArrowsAndTheThumbShareTheTrack) {
    KenoScrollButton* up = box->GetUpButton();
    KenoScrollButton* down = box->GetDownButton();
    KenoScroller* thumb = box->GetThumb();
    ASSERT_GT(up->GetHeight(), 0);
    ASSERT_GT(thumb->GetHeight(), 0);
    EXPECT_EQ(up->GetY(), 58);
    EXPECT_EQ(down->GetY(), 58 + 345 - (down->GetHeight() - 1));
    EXPECT_EQ(thumb->GetMinPos(), 58 + up->GetHeight());
    EXPECT_EQ(thumb->GetMaxPos(), down->GetY() - thumb->GetHeight());
    EXPECT_EQ(box->GetTrackLength(), thumb->GetMaxPos() - thumb->GetMinPos());
    EXPECT_EQ(up->GetPriority(), 6);
    EXPECT_EQ(thumb->GetPriority(), 6);

    // Item 0 at the start, 81 (100 - 19) and beyond at the end, the rest in proportion.
    const int32_t min = thumb->GetMinPos(), track = box->GetTrackLength();
    box->SetFirstItem(40);
    EXPECT_EQ(ThumbY(), min + track * 40 / 81);
    box->SetFirstItem(81);
    EXPECT_EQ(ThumbY(), min + track);
    box->SetFirstItem(95);
    EXPECT_EQ(ThumbY(), min + track);
    box->SetFirstItem(0);
    EXPECT_EQ(ThumbY(), min);
    // Fewer items than fit: any first item but 0 puts the thumb at the end.
    box->items = 10;
    box->SetFirstItem(1);
    EXPECT_EQ(ThumbY(), min + track);
}

TEST_F(KenoScrollBoxTest, ArrowsStepByOneAndTheTrackPagesWithinTheList) {
    // Inactive after Init: no thumb, no paging.
    EXPECT_FALSE(box->IsActive());
    EXPECT_FALSE(box->GetUpButton()->IsEnabled());
    zelEvent e = Press(EVENT_BUTTON_DOWN, 205, 300);
    box->HandleEvent(&e);
    EXPECT_FALSE(e.m_bClaimed);
    EXPECT_TRUE(box->shown.empty());

    box->Activate();
    box->Show();
    EXPECT_TRUE(box->GetThumb()->IsVisible());
    box->GetDownButton()->OnClick();
    box->GetDownButton()->OnClick();
    EXPECT_EQ(box->GetFirstItem(), 2);
    box->GetUpButton()->OnClick();
    box->GetUpButton()->OnClick();
    box->GetUpButton()->OnClick();
    EXPECT_EQ(box->GetFirstItem(), 0);
    // Below the thumb the track pages down by 18 (19 visible less one), above it up.
    e = Press(EVENT_BUTTON_DOWN, 205, 390);
    box->HandleEvent(&e);
    EXPECT_TRUE(e.m_bClaimed);
    EXPECT_EQ(box->GetFirstItem(), 18);
    // The arrows go on to the last item; the thumb stands at the end meanwhile.
    box->SelectItem(0, 500);
    EXPECT_EQ(box->GetFirstItem(), 99);
    EXPECT_EQ(ThumbY(), box->GetThumb()->GetMaxPos());
    e = Press(EVENT_BUTTON_DOWN, 205, 70);
    box->HandleEvent(&e);
    EXPECT_EQ(box->GetFirstItem(), 81);
    EXPECT_EQ(box->shown, (std::vector<int32_t>{1, 2, 1, 0, 0, 18, 99, 81}));
}

TEST_F(KenoScrollBoxTest, TheDraggedThumbTakesTheNearestItemAndSnapsToIt) {
    box->Activate();
    box->Show();
    KenoScroller* thumb = box->GetThumb();
    const int32_t min = thumb->GetMinPos(), track = box->GetTrackLength();
    const double perItem = double(track) / 81;
    zelEvent down = Press(EVENT_BUTTON_DOWN, thumb->GetX() + 3, thumb->GetY() + 2);
    thumb->HandleEvent(&down);
    ASSERT_TRUE(down.m_bClaimed);
    ASSERT_TRUE(thumb->IsDragging());
    // Dragged 10.4 items down it takes item 10; 10.5 down, halves going up, item 11.
    for (auto [items, want] : {std::pair{10.4, 10}, std::pair{10.5, 11}}) {
        const int32_t y =
            min + int32_t(items < 10.5 ? std::floor(items * perItem) : std::ceil(items * perItem));
        zelEvent move = Press(EVENT_MOUSE_MOVE, thumb->GetX() + 3, y + 2);
        thumb->HandleEvent(&move);
        EXPECT_TRUE(move.m_bClaimed);
        EXPECT_EQ(box->GetFirstItem(), want) << items;
        EXPECT_EQ(ThumbY(), min + track * want / 81) << items;
    }
    zelEvent move;
    // Past the end the thumb stops there: the last page.
    move = Press(EVENT_MOUSE_MOVE, thumb->GetX() + 3, 2000);
    thumb->HandleEvent(&move);
    EXPECT_EQ(box->GetFirstItem(), 81);
    zelEvent up = Press(EVENT_BUTTON_UP, thumb->GetX() + 3, 2000);
    thumb->HandleEvent(&up);
    EXPECT_TRUE(up.m_bClaimed);
    EXPECT_FALSE(thumb->IsDragging());
}

} // namespace
} // namespace casinotest
