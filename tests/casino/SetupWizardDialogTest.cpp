// The setup wizard over the casino's four pages: Back and Next (and their
// arrow keys) through the pages, what each page shows, the tutorial button's
// two states, and what Done stores and saves.
#include "shell/SetupWizardDialog.h"
#include "tests/casino/CasinoFixture.h"

#include "data/DataIds.h"
#include "zellib/zelButton.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelEvent.h"
#include "zellib/zelSlider.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

namespace casinotest {
namespace {

// The check boxes number upwards from here: +0 and +1 stand on the first page, +2 and +3 on the
// second, and +4 to +15 are the twelve tutorial boxes on the third. The all-off/all-on button
// takes the next number, +16, but is looked up as a button.
constexpr int32_t kBase = WIZARD_FIRST_PAGE_ID;
constexpr int32_t kAllButton = kBase + 16;
// The tutorial boxes' rooms in their order; the last is video poker's.
constexpr int kRooms[12] = {1, 2, 3, 4, 7, 8, 9, 11, 12, 13, 14, 15};

class SetupWizardDialogTest : public CasinoFixture {
protected:
    // The order matters: the shell first, then the player in seat 0, then a table whose room can
    // open the wizard. The dialog comes back through its global pointer, so callers assert it
    // before use.
    SetupWizardDialog* Open() {
        // The arrow key test sends its keys one after another without advancing any clock between
        // them.
        zelButton::SetHotkeyPause(0);
        MakeShell();
        me = SeatHuman(0, "Tess", "user0.log");
        EnterTable(ROOM_BLACKJACK);
        m_poShell->GetCurrentRoom()->OpenSetupWizard(nullptr);
        return g_poSetupWizardDialog;
    }
    // The event goes straight to the plane's handler, so its effect can be checked on the very
    // next line without a pass of the shell.
    void Key(zelPlane* d, uint8_t key, uint32_t modifiers) {
        zelEvent e;
        e.m_iType = EVENT_KEY;
        e.m_ucKey = key;
        e.m_uModifiers = modifiers;
        d->HandleEvent(&e);
    }
    // A null control counts as not shown, so the page checks accept both a control that is hidden
    // and one that does not exist.
    static bool Shown(zelFeature* f) { return f && f->IsVisible(); }
    // An absent box reads as unchecked. A false result alone therefore does not prove that the box
    // is there; a later true result for the same id does.
    static bool Checked(zelPlane* d, int32_t id) {
        zelCheckBox* box = d->FindCheckBox(id);
        return box && box->IsChecked();
    }
    CasinoPlayer* me = nullptr;
};

TEST_F(SetupWizardDialogTest, BackAndNextWalkTheFourPagesAndTheArrowKeysDoTheSame) {
    SetupWizardDialog* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(m_poShell->GetDialog(), d);
    EXPECT_EQ(d->GetPlayer(), me);
    EXPECT_EQ(d->GetPage(), 0);
    EXPECT_FALSE(d->FindButton(WIZARD_BACK)->IsEnabled());
    for (int page = 1; page <= 3; ++page) {
        d->OnButton(WIZARD_NEXT);
        EXPECT_EQ(d->GetPage(), page);
        EXPECT_TRUE(d->FindButton(WIZARD_BACK)->IsEnabled());
    }
    EXPECT_FALSE(d->FindButton(WIZARD_NEXT)->IsEnabled());
    // Leaving the last page has to enable Next again, just as reaching it disabled the button.
    d->OnButton(WIZARD_BACK);
    EXPECT_EQ(d->GetPage(), 2);
    EXPECT_TRUE(d->FindButton(WIZARD_NEXT)->IsEnabled());
    // From page 2 two lefts reach page 0, where Back must be disabled again, and one right returns
    // to page 1.
    Key(d, KEY_LEFT, MOD_SPECIAL_KEY);
    EXPECT_EQ(d->GetPage(), 1);
    Key(d, KEY_LEFT, MOD_SPECIAL_KEY);
    EXPECT_EQ(d->GetPage(), 0);
    EXPECT_FALSE(d->FindButton(WIZARD_BACK)->IsEnabled());
    Key(d, KEY_RIGHT, MOD_SPECIAL_KEY);
    EXPECT_EQ(d->GetPage(), 1);
}

TEST_F(SetupWizardDialogTest, EachPageShowsItsOwnControls) {
    SetupWizardDialog* d = Open();
    ASSERT_NE(d, nullptr);
    // Text ids are an inclusive range. The four ranges, 1-9, 10-13, 14-15 and 16-18, meet without
    // overlap, so each of the 18 texts belongs to exactly one page.
    struct Page {
        int32_t view, firstText, lastText;
        std::vector<int32_t> boxes;
        bool slider, button;
    } const pages[] = {
        {0, 1, 9, {kBase, kBase + 1}, true, false},
        {1, 10, 13, {kBase + 2, kBase + 3}, false, false},
        {2, 14, 15, {kBase + 4, kBase + 10, kBase + 15}, false, true},
        {3, 16, 18, {}, false, false},
    };
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(p);
        for (int32_t v = 0; v < 4; ++v)
            EXPECT_EQ(Shown(d->FindView(v)), v == pages[p].view) << v;
        for (int32_t t = 1; t <= 18; ++t)
            EXPECT_EQ(Shown(d->FindText(t)), t >= pages[p].firstText && t <= pages[p].lastText) << t;
        for (int32_t id = kBase; id < kBase + 16; ++id) {
            // The third page lists only three of its boxes; the second condition stretches that to
            // all ids from kBase + 4. So kBase + 5 is expected on page 2 although it is not
            // listed, and kBase + 3 is not. The condition sits inside the loop, so it needs a list
            // that is not empty.
            bool expected = false;
            for (int32_t b : pages[p].boxes)
                expected = expected || b == id || (p == 2 && id >= kBase + 4);
            EXPECT_EQ(Shown(d->FindCheckBox(id)), expected) << id;
        }
        EXPECT_EQ(Shown(d->FindSlider(0)), pages[p].slider);
        EXPECT_EQ(Shown(d->FindButton(kAllButton)), pages[p].button);
        if (p < 3) d->OnButton(WIZARD_NEXT);
    }
    // The tutorial boxes are labelled with the games, video poker last.
    EXPECT_STREQ(d->FindCheckBox(kBase + 15)->GetLabel()->GetText(), GetString(STR_TITLE_VIDEO_POKER));
}

TEST_F(SetupWizardDialogTest, TheTutorialButtonTurnsThemAllOffThenAllOn) {
    SetupWizardDialog* d = Open();
    ASSERT_NE(d, nullptr);
    zelButton* all = d->FindButton(kAllButton);
    // A new player has every tutorial on.
    EXPECT_STREQ(all->GetLabel()->GetText(), GetString(STR_WIZARD_ALL_OFF));
    // The label names what the next press will do, so it must change with each press while the
    // boxes go the other way.
    d->OnButton(kAllButton);
    for (int i = 0; i < 12; ++i)
        EXPECT_FALSE(Checked(d, kBase + 4 + i)) << i;
    EXPECT_STREQ(all->GetLabel()->GetText(), GetString(STR_WIZARD_ALL_ON));
    d->OnButton(kAllButton);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(Checked(d, kBase + 4 + i)) << i;
    EXPECT_STREQ(all->GetLabel()->GetText(), GetString(STR_WIZARD_ALL_OFF));
    // With every tutorial off the button offers to turn them on.
    d->OnButton(kAllButton);
    // Done stores the switches and closes this dialog, so d and all are not used after it. The
    // reopened wizard has to work out its label from the stored switches.
    d->OnButton(WIZARD_DONE);
    m_poShell->GetCurrentRoom()->OpenSetupWizard(nullptr);
    ASSERT_NE(g_poSetupWizardDialog, nullptr);
    EXPECT_STREQ(g_poSetupWizardDialog->FindButton(kAllButton)->GetLabel()->GetText(),
                 GetString(STR_WIZARD_ALL_ON));
}

TEST_F(SetupWizardDialogTest, DoneStoresEveryPageAndSavesTheProfile) {
    SetupWizardDialog* d = Open();
    ASSERT_NE(d, nullptr);
    // With the player's own field at 1, the 0 read back from the profile can only come from Done
    // storing the box.
    me->GetGameSettings()->ucSpeech = 1;
    // The box is the inverse of the switch: switch 1 shows "play alone" unchecked, and checking it
    // stores 0.
    EXPECT_EQ(me->GetCasinoSettings().GetSeatingSwitch(), 1);
    EXPECT_FALSE(Checked(d, kBase + 1));
    d->FindCheckBox(kBase)->Toggle();     // speech off
    d->FindCheckBox(kBase + 1)->Toggle(); // play alone
    d->FindSlider(0)->SetValue(10, true);
    // Read before the toggles, because the test does not assume how these two start; each stored
    // value must be the opposite of what was read here.
    const bool animation = Checked(d, kBase + 2), music = Checked(d, kBase + 3);
    d->FindCheckBox(kBase + 2)->Toggle();
    d->FindCheckBox(kBase + 3)->Toggle();
    // Box index 1 is kRooms[1], room 2, and index 11 is kRooms[11], room 15. These are the two the
    // loop below expects to be 0.
    d->FindCheckBox(kBase + 4 + 1)->Toggle();  // blackjack
    d->FindCheckBox(kBase + 4 + 11)->Toggle(); // video poker
    // Done is pressed on the second page, so the tutorial page was never shown; its boxes must be
    // stored all the same.
    d->OnButton(WIZARD_NEXT);
    d->OnButton(WIZARD_DONE);
    EXPECT_EQ(g_poSetupWizardDialog, nullptr);

    // A second player object loads the file, so the values come from disc and not from the memory
    // of the seated player.
    CasinoPlayer disc;
    ASSERT_TRUE(disc.LoadProfile("user0.log"));
    const GameSettings* gs = disc.GetGameSettings();
    EXPECT_EQ(gs->ucSpeech, 0);
    EXPECT_EQ(disc.GetCasinoSettings().GetSeatingSwitch(), 0);
    EXPECT_EQ(gs->cTalkLevel, 10);
    EXPECT_EQ(gs->ucAnimations, animation ? 0 : 1);
    EXPECT_EQ(gs->ucMusic, music ? 0 : 1);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(disc.GetCasinoSettings().GetTutorialSwitch(kRooms[i]), i == 1 || i == 11 ? 0 : 1)
            << kRooms[i];
    // Play alone unchecked again sets the seating switch back.
    m_poShell->GetCurrentRoom()->OpenSetupWizard(nullptr);
    // The toggle below only means "unchecked" if the reopened box starts checked, from the stored
    // switch 0.
    EXPECT_TRUE(Checked(g_poSetupWizardDialog, kBase + 1));
    g_poSetupWizardDialog->FindCheckBox(kBase + 1)->Toggle();
    g_poSetupWizardDialog->OnButton(WIZARD_DONE);
    EXPECT_EQ(me->GetCasinoSettings().GetSeatingSwitch(), 1);
}

// Nothing beneath shows through the wizard: its picture covers the whole
// box, the band under the pages included (a closed menu's pixels stayed there).
TEST_F(SetupWizardDialogTest, ItsPictureCoversTheWholeBox) {
    SetupWizardDialog* d = Open();
    ASSERT_NE(d, nullptr);
    zelView* face = d->GetPicture();
    ASSERT_TRUE(face && face->GetSprite());
    // The bounds are those of the dialog, not of the picture, so the whole box is tested.
    const Rect box = d->GetRect();
    // Each pixel that is not opaque adds one; a bare line across the box would count box.Width()
    // holes.
    int holes = 0;
    for (int32_t y = 0; y < box.Height(); ++y)
        for (int32_t x = 0; x < box.Width(); ++x)
            holes += !face->GetSprite()->IsOpaqueAt(0, 0, x, y, 255);
    EXPECT_EQ(holes, 0) << box.Width() << " x " << box.Height();
}

} // namespace
} // namespace casinotest
