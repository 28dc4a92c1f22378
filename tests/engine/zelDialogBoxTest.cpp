/*
 * Checks dialogs laid over the main plane, and the rects drawn on it, by their positions and by
 * the pixels a repaint leaves. Dialogs are local objects, sized and titled first and then centred
 * or opened, since centring works from the current size. The drawing tests call Repaint before
 * they read pixels, because changes to a rect show up only once it is painted.
 */
#include "zellib/zelDialogBox.h"

#include "tests/engine/TextEngineTest.h"
#include "zellib/zelRect.h"
#include "zellib/zelText.h"

#include <gtest/gtest.h>

using zeltest::RecordingDialog;
using zeltest::TextEngineTest;

namespace {
using DialogBoxTest = TextEngineTest;
} // namespace

TEST_F(DialogBoxTest, LiesOverTheMainPlane) {
    RecordingDialog d;
    EXPECT_EQ(d.GetParent(), MainPlane());
    EXPECT_EQ(d.GetWindow(), MainPlane()->GetWindow());
    // With no size set, the dialog covers the whole 640 x 480 plane, which is why centring it in
    // the next test leaves it at 0, 0.
    EXPECT_EQ(d.GetWidth(), 640);
    EXPECT_EQ(d.GetHeight(), 480);
    EXPECT_EQ(d.GetDragHeight(), 28);
    d.Open();
    EXPECT_EQ(shell->GetDialog(), &d);
    d.Close();
    EXPECT_EQ(shell->GetDialog(), nullptr);
}

TEST_F(DialogBoxTest, CentresAndTitles) {
    RecordingDialog d;
    d.Center(0, 0);
    EXPECT_EQ(d.GetX(), 0);
    EXPECT_EQ(d.GetY(), 0);
    d.SetSize(300, 200);
    d.SetTitle("Settings", 73, 0, 0);
    zelText* title = d.GetTitle();
    ASSERT_NE(title, nullptr);
    // The box is 20 narrower than the dialog: 300 - 20 = 280. Offsets of 0 put it at 7, 3.
    EXPECT_EQ(title->GetBoxWidth(), 280);
    EXPECT_EQ(title->GetX(), 7);
    EXPECT_EQ(title->GetY(), 3);
    EXPECT_EQ(title->GetBoxHeight(), 20);
    EXPECT_EQ(title->GetJustification(), 0x11u);
    EXPECT_EQ(title->GetFontNumber(), 73);
    d.Center(0, 0);
    // (640 - 300) / 2 = 170 and (480 - 200) / 2 = 140.
    EXPECT_EQ(d.GetX(), 170);
    EXPECT_EQ(d.GetY(), 140);
    EXPECT_EQ(title->GetBoxWidth(), 300) << "centring widens the title to the dialog";
    // 65535 turns into -1 as a 16-bit value, so x is 170 - 1 = 169, and y is 140 - 20 = 120.
    d.Center(int16_t(65535), int16_t(-20));
    EXPECT_EQ(d.GetX(), 169) << "offsets are 16-bit";
    EXPECT_EQ(d.GetY(), 120);
    d.SetTitle("Again", 31, 4, 2);
    // A second SetTitle changes the text object already there, so pointers to it stay good. The
    // offset 4 is added to the base of 7, giving 11.
    EXPECT_EQ(d.GetTitle(), title);
    EXPECT_STREQ(title->GetText(), "Again");
    EXPECT_EQ(title->GetX(), 11);
    d.MoveTo(5, 6, 99);
    EXPECT_EQ(d.GetX(), 5);
}

// A title too wide to start at its place would run into the right border of
// a narrow dialog: it is centred across the band instead, and stays so once
// the dialog is centred on the screen. A title that fits keeps its place.
TEST_F(DialogBoxTest, ATitleTooWideForItsPlaceIsCentred) {
    RecordingDialog d;
    d.SetSize(300, 100);
    d.SetTitle("Your Move", 73, 0, 3);
    zelText* title = d.GetTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetX(), 7);
    const int32_t w = title->GetWidth();
    ASSERT_GT(w, 20);
    // Starting at 7, the text would end one pixel short of the right edge. Centred, it has (w + 8
    // - w) / 2 = 4 on either side.
    d.SetSize(w + 8, 100);
    d.SetTitle("Your Move", 73, 0, 3);
    // The first pass checks the title as SetTitle left it, the second after Center has widened its
    // box.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(title->GetX(), 4);
        EXPECT_EQ(title->GetY(), 6);
        EXPECT_GE(title->GetBoxWidth(), w);
        d.Center(0, 0);
    }
}

TEST_F(DialogBoxTest, EtchedLines) {
    RecordingDialog d;
    // A grey ground tells both the black and the white half of an etched line from untouched
    // pixels.
    d.SetBackgroundColor(0x808080);
    d.Open();
    d.AddEtchedHLine(10, 20, 50);
    d.AddEtchedVLine(100, 20, 30);
    Repaint();
    // The test shell's etch colours: black, white.
    EXPECT_EQ(Pixel(10, 20), 0x000000u);
    EXPECT_EQ(Pixel(59, 20), 0x000000u);
    EXPECT_EQ(Pixel(60, 20), 0x808080u);
    // The white half is the black one moved by 1, 1: black covers x 10 to 59 on row 20, white 11
    // to 60 on row 21.
    EXPECT_EQ(Pixel(11, 21), 0xFFFFFFu);
    EXPECT_EQ(Pixel(60, 21), 0xFFFFFFu);
    EXPECT_EQ(Pixel(10, 21), 0x808080u);
    EXPECT_EQ(Pixel(100, 49), 0x000000u);
    // The upright line's white half moves right but not down, so it starts on row 20 like the
    // black one.
    EXPECT_EQ(Pixel(101, 20), 0xFFFFFFu);
    EXPECT_EQ(Pixel(101, 49), 0xFFFFFFu);
    EXPECT_EQ(Pixel(100, 50), 0x808080u);
    // An etched line is kept as two rects, one per colour.
    EXPECT_EQ(d.m_oRects.Size(), 4);
}

TEST_F(DialogBoxTest, ClaimsEveryEventWhenAsked) {
    RecordingDialog d;
    d.Open();
    zelEvent e;
    e.m_iType = EVENT_BUTTON_UP;
    e.m_uModifiers = MOD_LEFT_BUTTON;
    e.m_pPlane = &d;
    d.HandleEvent(&e);
    EXPECT_FALSE(e.m_bClaimed);
    d.m_bClaimEveryEvent = true;
    // The same event can be sent again because the first call left it unclaimed.
    d.HandleEvent(&e);
    EXPECT_TRUE(e.m_bClaimed);
}

TEST_F(DialogBoxTest, RectsFillFrameAndBlend) {
    // The size comes before the position here: 10 x 10 at 20, 20, as the pixels below show.
    zelRect* r = MainPlane()->AddRect(nullptr, 2, 10, 10, 20, 20, 1, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(r->IsFrameOn()) << "a black frame is a frame";
    EXPECT_FALSE(r->IsFillOn()) << "a black fill is no fill";
    EXPECT_EQ(MainPlane()->FindRect(2), r);
    r->SetColorRGB(0, 0, 255);
    Repaint();
    EXPECT_EQ(Pixel(20, 20), 0x000000u);
    EXPECT_EQ(Pixel(29, 29), 0x000000u);
    EXPECT_EQ(Pixel(25, 25), 0xFF0000u);
    EXPECT_EQ(Pixel(30, 25), 0xFFFFFFu);
    uint32_t colour = 0;
    EXPECT_TRUE(r->GetColor(&colour));
    // Red sits in the low byte and blue in the high one, so RGB 0, 0, 255 reads back as 0xFF0000.
    EXPECT_EQ(colour, 0xFF0000u);
    // Half opacity over white; the frame's corner blends twice.
    r->SetColor(0);
    r->SetFrameColorRGB(0, 0, 0);
    r->SetAlpha(128);
    Repaint();
    // One blend of black at 128 leaves 255 * 127 / 255 = 127 of the white. A second at the corner
    // leaves about 63, hence the bound of 100.
    EXPECT_NEAR(int(Pixel(25, 20) & 0xFF), 127, 1);
    EXPECT_LT(int(Pixel(20, 20) & 0xFF), 100);
    // Repainting only the middle draws no border line.
    Flush();
    r->SetAlpha(128);
    EXPECT_EQ(Window()->GetNumDirtyRects(), 0) << "the same alpha again changes nothing";
    MainPlane()->DeleteRect(nullptr, 2);
    EXPECT_EQ(MainPlane()->FindRect(2), nullptr);

    FourSidedRect sides;
    sides.SetPlane(MainPlane());
    sides.Init();
    // The qualified name calls the base version of SetSize directly, whatever the derived classes
    // declare.
    sides.zelFeature::SetSize(10, 5);
    sides.MoveTo(50, 50);
    sides.SetColors(0xFF, 0xFF00, 0xFF0000, 0);
    sides.Show();
    EXPECT_EQ(sides.GetSide(2)->GetX(), 60) << "the right side lies just outside";
    EXPECT_EQ(sides.GetSide(3)->GetY(), 55);
    EXPECT_EQ(sides.GetSide(1)->GetWidth(), 10);
}
