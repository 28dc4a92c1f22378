/*
 * Builds group boxes on a recording dialog and checks them by the geometry of their parts and by
 * painted pixels. A box is made of a dark outline, a light outline over it and a caption text on
 * top, whose place leaves a gap in the top edges. Repaint has to run before pixels are read, while
 * positions and visibility can be asked at once.
 */
#include "zellib/zelGroupBox.h"

#include "tests/engine/TextEngineTest.h"
#include "zellib/zelText.h"

#include <gtest/gtest.h>

using zeltest::RecordingDialog;
using zeltest::TextEngineTest;

namespace {

// The first colour component sits in the lowest byte: 120 is 0x78, 124 is 0x7C and 161 is 0xA1.
// FACE is not among the arguments of Add, so it is the box's own default.
constexpr uint32_t WHITE = 0xFFFFFF, DARK = 0xA17C78, FACE = 0xDDDDDD; // (120, 124, 161) as MakeColor

class GroupBoxTest : public TextEngineTest {
protected:
    void SetUp() override {
        TextEngineTest::SetUp();
        dialog = new RecordingDialog;
        // This grey differs from WHITE, DARK and FACE, so a pixel that the box left alone can be
        // recognised.
        dialog->SetBackgroundColor(0x808080);
        dialog->Open();
    }
    void TearDown() override {
        // The dialog goes before the base class takes down the engine it was opened in.
        delete dialog;
        TextEngineTest::TearDown();
    }
    // With the default width the box covers x 100 to 299 and y 100 to 199.
    zelGroupBox* Add(const char* caption, bool opaque = true, int width = 200) {
        return dialog->AddGroupBox(nullptr, 1, caption, 72, width, 100, 100, 100, 1, 255, 255, 255, 120, 124,
                                   161, opaque);
    }
    RecordingDialog* dialog = nullptr;
};

} // namespace

TEST_F(GroupBoxTest, EtchedFrameWithAGapBehindTheCaption) {
    zelGroupBox* box = Add("Options");
    Repaint();
    zelText* caption = box->GetCaptionText();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetX(), 110);
    EXPECT_EQ(caption->GetBoxWidth(), caption->GetWidth() + 8);
    EXPECT_EQ(caption->GetBoxHeight(), 21);
    // The dark frame's top is at 101, and half of the caption's height of 21, rounded down, is 10.
    EXPECT_EQ(caption->GetY(), 101 - 10) << "across the dark frame's top edge";
    EXPECT_EQ(caption->GetJustification(), 0x24u);
    EXPECT_EQ(caption->GetPriority(), 3);
    EXPECT_EQ(box->GetLightOutline()->GetPriority(), 2);
    EXPECT_EQ(box->GetDarkOutline()->GetPriority(), 1);

    // Light frame over the dark one, one pixel up and left, the face inside.
    EXPECT_EQ(Pixel(100, 150), WHITE);
    EXPECT_EQ(Pixel(101, 150), DARK);
    EXPECT_EQ(Pixel(298, 150), WHITE);
    EXPECT_EQ(Pixel(299, 150), DARK);
    EXPECT_EQ(Pixel(150, 198), WHITE);
    EXPECT_EQ(Pixel(150, 199), DARK);
    EXPECT_EQ(Pixel(150, 150), FACE);
    // The top edges stop 3 pixels left of the caption and start again 2
    // pixels right of it.
    const int right = 110 + caption->GetBoxWidth();
    EXPECT_EQ(Pixel(107, 100), WHITE);
    EXPECT_NE(Pixel(108, 100), WHITE);
    EXPECT_NE(Pixel(right + 1, 100), WHITE);
    EXPECT_EQ(Pixel(right + 2, 100), WHITE);
    EXPECT_EQ(Pixel(right + 2, 101), DARK);
    // The caption's box starts at (110, 91), so this point is one pixel inside its corner.
    EXPECT_EQ(Pixel(111, 92), FACE) << "the caption's background is the face";
}

TEST_F(GroupBoxTest, EmptyCaptionUnbrokenEdgeAndLongCaptionCut) {
    // (Not opaque, so that the caption's empty box does not paint over it.)
    Add("", false);
    Repaint();
    for (int x = 100; x < 299; ++x)
        ASSERT_EQ(Pixel(x, 100), WHITE) << x;
    zelGroupBox* wide = Add("A caption much wider than its small box", true, 60);
    // The caption starts 10 pixels into the box of 60, so a width of 45 ends 5 pixels short of the
    // right edge.
    EXPECT_EQ(wide->GetCaptionText()->GetBoxWidth(), 45);
}

TEST_F(GroupBoxTest, TransparentBoxAndMoves) {
    zelGroupBox* box = Add("Options", false);
    Repaint();
    EXPECT_EQ(Pixel(150, 150), 0x808080u) << "neither outline is filled";
    EXPECT_FALSE(box->GetDarkOutline()->IsFillOn());
    box->MoveTo(300, 300);
    box->SetSize(10, 10);
    // MoveTo and SetSize on the box do not reach its outlines or its caption.
    EXPECT_EQ(box->GetLightOutline()->GetX(), 100) << "the frames stay where they were made";
    EXPECT_EQ(box->GetCaptionText()->GetX(), 110);
}

TEST_F(GroupBoxTest, HideAndShowWithoutCaption) {
    zelGroupBox* box = Add(nullptr);
    EXPECT_TRUE(box->GetCaptionText()->IsHidden());
    box->Hide();
    EXPECT_TRUE(box->GetLightOutline()->IsHidden());
    box->Show();
    EXPECT_TRUE(box->GetDarkOutline()->IsVisible());
    // Show brings back the outlines but leaves a caption without text hidden.
    EXPECT_TRUE(box->GetCaptionText()->IsHidden());
    box->SetCaption("Later");
    // Once there is a text, Show reveals the caption as well.
    box->Show();
    EXPECT_TRUE(box->GetCaptionText()->IsVisible());
    EXPECT_STREQ(box->GetCaptionText()->GetText(), "Later");
    box->SetFaceColor(10, 20, 30);
    EXPECT_TRUE(box->GetDarkOutline()->GetColor(nullptr));
}
