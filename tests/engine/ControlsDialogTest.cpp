// A modal dialog of the data set's pictures holding one of every control,
// driven by the mouse and the keyboard the way the input functions deliver
// them; the dialog writes down what its controls report.
#include "tests/engine/ControlTestSupport.h"
#include "tests/support/TestSupport.h"

#include "zellib/zelButton.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelDialogBox.h"
#include "zellib/zelDropListButton.h"
#include "zellib/zelEditBox.h"
#include "zellib/zelGroupBox.h"
#include "zellib/zelListBox.h"
#include "zellib/zelRadioButton.h"
#include "zellib/zelScrollBox.h"
#include "zellib/zelSlider.h"
#include "zellib/zelSpinBox.h"
#include "zellib/zelTab.h"
#include "zellib/zelText.h"

#include <cstdlib>

using namespace zeltest;

namespace {

// Supplies the single menu the drop list opens, number 5006 with items 700 to 702, and answers
// false for other menu and item numbers.
class GamesRoom : public zelRoom {
public:
    bool GetMenuDefinition(int32_t menuId, MenuDefinition* out) override {
        if (menuId != 5006) return false;
        out->iMenuId = 5006;
        for (int32_t i = 0; i < 3; ++i)
            out->aiItems[i] = 700 + i;
        return true;
    }
    // The item's number serves as the number of its text too. SetUp() stores the names in the
    // shell's strings under 700 to 702, so item 701 reads "Craps".
    bool GetMenuItemDefinition(int32_t itemId, MenuItemDefinition* out) override {
        if (itemId < 700 || itemId > 702) return false;
        *out = MenuItemDefinition{itemId, itemId, -1, 0};
        return true;
    }
};

// Writes each notification down as its kind and the control's id, such as "check 22". The kind
// must be part of the note because an id is unique only within its kind: here a tab and the drop
// list both have id 3.
class AllControlsDialog : public zelDialogBox {
public:
    AllControlsDialog() : zelDialogBox(true, nullptr) {}
    void OnButton(int32_t id) override { Note("button", id); }
    void OnCheckBox(int32_t id) override { Note("check", id); }
    void OnListSelect(int32_t id) override { Note("list", id); }
    void OnSpinBox(int32_t id) override { Note("spin", id); }
    void OnSliderMove(int32_t id) override { Note("move", id); }
    void OnSliderChange(int32_t id) override { Note("slider", id); }
    void OnEditChange(int32_t id) override { Note("edit", id); }
    void OnDropListSelect(int32_t selected, int32_t id) override {
        notes.push_back("drop " + std::to_string(selected) + " " + std::to_string(id));
    }
    void Note(const char* what, int32_t id) { notes.push_back(std::string(what) + " " + std::to_string(id)); }
    // Swapping with an empty list hands the notes over and clears them in one step, so each
    // comparison covers just what was reported since the previous Take().
    Notes Take() {
        Notes out;
        out.swap(notes);
        return out;
    }
    Notes notes;
};

// The picture chooser's items: portraits, by number.
class ChooserBox : public zelScrollBox {
public:
    int32_t GetNumItems() override { return 25; }
    int32_t GetNumVisible() override { return 1; }
};

class ControlsDialogTest : public ControlTest {
protected:
    // ControlTest::SetUp() calls this to fill the shell's room factory before it starts the room,
    // so the GamesRoom is already running when the drop list needs its menu. The lambda captures
    // nothing and names its return type, as the conversion to a plain function pointer requires.
    zelRoom* (*RoomMaker())() override {
        return []() -> zelRoom* { return new GamesRoom; };
    }
    void SetUp() override {
        ControlTest::SetUp();
        // This setting is static and outlasts the fixture, so TearDown() has to set it again.
        zelButton::SetHotkeyPause(0);
        // These pictures are 160, 200, 250 and 310 pixels wide. The drop list's button picture is
        // 160 wide as well, and the test expects its menu to come out at that width.
        shell->menuItemPictures = {3200005, 3200006, 3200007, 3200008};
        shell->dropListPictures = {3200005};
        shell->menuFonts[0] = 31;
        shell->menuFonts[1] = 69;
        shell->menuFonts[2] = 66;
        shell->arrowPicture = 3200009;
        shell->checkPicture = 3200010;
        shell->strings[700] = "Blackjack";
        shell->strings[701] = "Craps";
        shell->strings[702] = "Keno";
        // The base fixture has opened a plane of its own to take notifications; here the dialog
        // does that instead.
        plane->Close();

        d = new AllControlsDialog;
        // No size is passed to the dialog, so its picture has to be set before Center() can place
        // it by its width, which the test expects to be 520.
        d->SetPicture(3200215, 0);
        d->Center(0, 0);
        d->SetTitle("Every control", 73, 0, 0);
        // The final 13 is the button's hot key: the test presses it with Key(13) and expects the
        // same note as from a click.
        d->AddButton(nullptr, 0, 3200229, 334, 392, 1, "OK", 72, 75, 74, -1, 13);
        d->AddCheckBox(nullptr, 1, 3200201, 20, 300, 1, "Sound", 31, 69, 66, -1, 20, 0);
        // Both buttons name group 2, and neither is selected here, so the first click on one has
        // no earlier choice to undo.
        d->AddRadioButton(nullptr, nullptr, 21, 2, 3200202, 20, 330, 1, "Slow", 31, 69, 66, -1, 20, 0);
        d->AddRadioButton(nullptr, nullptr, 22, 2, 3200202, 120, 330, 1, "Fast", 31, 69, 66, -1, 20, 0);
        // Both tabs are placed at (0, 0) because the pictures carry their own offsets, (8, 32) and
        // (120, 32). The second tab, 110 by 24, therefore covers x 120 to 229 and y 32 to 55.
        d->AddTab(nullptr, nullptr, 3, 0, 3200219, 0, 0, 1, "Game", 72, 75, 74, -1);
        d->AddTab(nullptr, nullptr, 4, 0, 3200220, 0, 0, 1, "Players", 72, 75, 74, -1);
        page = d->AddText(nullptr, 50, "Players page", 31, 200, 20, 20, 360, 2, 17, -1);
        // The page belongs to tab 4, so selecting tab 3 on the next line leaves it hidden until
        // the test presses tab 4.
        d->FindTab(4, 0)->AddPage(page);
        d->FindTabGroup(0)->SelectId(3);
        drop = d->AddDropListButton(nullptr, 3, 3200209, 316, 57, 1, 5006, true, "", 31, 69, 66, -1);
        edit = d->AddEditBox(nullptr, 0,
                             {.iView = 3200227,
                              .iX = 280,
                              .iY = 100,
                              .pszText = "",
                              .iFont = 31,
                              .iWidth = 200,
                              .iHeight = 16,
                              .iTextX = 9,
                              .iTextY = 24,
                              .iPriority = 1,
                              .iMaxLength = 14,
                              .uJustification = 5});
        // The thumb's travel has to agree with the track. The thumb is 18 high and its top runs
        // from 38 to 88, so its lower edge stops at 88 + 18 = 106, which is also the track's end,
        // 39 + 67.
        list = d->AddListBox(nullptr, 0,
                             {.oScroll = {.iBackground = 3200216,
                                          .iX = 15,
                                          .iY = 70,
                                          .iPriority = 1,
                                          .iOrientation = 0,
                                          .iForwardArrow = 3200204,
                                          .iForwardX = 211,
                                          .iForwardY = 108,
                                          .iBackArrow = 3200203,
                                          .iBackX = 211,
                                          .iBackY = 22,
                                          .iThumb = 3200207,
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
                              .iVisibleRows = 6,
                              .iNormalFont = 31,
                              .iSelectedFont = 69,
                              .iDisabledFont = 66,
                              .iIconView = 3200217});
        for (const char* name : {"Ann", "Bob", "Cy", "Dee", "Eve", "Flo", "Gus", "Hal"})
            list->AddItem(nullptr, name);
        // The box is made here because it needs the overridden counts. Once added it belongs to
        // the dialog like the controls the dialog makes itself, and is deleted with it.
        chooser = new ChooserBox;
        d->AddScrollBox(chooser, 5,
                        {.iBackground = 3200218,
                         .iX = 300,
                         .iY = 160,
                         .iPriority = 1,
                         .iOrientation = 1,
                         .iForwardArrow = 3200206,
                         .iForwardX = 138,
                         .iForwardY = 113,
                         .iBackArrow = 3200205,
                         .iBackX = 4,
                         .iBackY = 113,
                         .iThumb = 3200208,
                         .iThumbCross = 112,
                         .iTrackStart = 18,
                         .iTrackEnd = 118,
                         .iTrackX = 20,
                         .iTrackY = 112,
                         .iTrackWidth = 116,
                         .iTrackHeight = 16});
        chooser->Refresh();
        // The thumb travels 200 pixels, from -2 to 198, over ten steps, so one step is 20 pixels.
        // Value 5 puts it at -2 + 5 * 20 = 98 on the ruler.
        slider = d->AddSlider(nullptr, 9,
                              {.iRulerView = 3200211,
                               .iX = 20,
                               .iY = 215,
                               .iPriority = 1,
                               .iThumbView = 3200212,
                               .iThumbCrossOffset = 20,
                               .iTravelStart = -2,
                               .iTravelEnd = 198,
                               .iOrientation = 1,
                               .iMinimum = 0,
                               .iMaximum = 10});
        slider->SetValue(5, true);
        spin = d->AddSpinBox(nullptr, 6,
                             {.iBackground = 3200210,
                              .iX = 400,
                              .iY = 320,
                              .iPriority = 1,
                              .iDownView = 3200225,
                              .iDownX = 44,
                              .iDownY = 11,
                              .iUpView = 3200226,
                              .iUpX = 44,
                              .iUpY = 0,
                              .pszText = "",
                              .iFont = 31,
                              .iDisabledFont = 66,
                              .iTextWidth = 40,
                              .iTextHeight = 20,
                              .iTextX = 2,
                              .iTextY = 1,
                              .iMinimum = 1,
                              .iMaximum = 5,
                              .iStep = 1,
                              .uJustification = 48});
        spin->SetValue(1);
        d->AddGroupBox(nullptr, 0, "Help", 72, 223, 60, 280, 300, 1, 255, 255, 255, 120, 124, 161, true);
        d->Open();
        // Throws away whatever the controls reported while they were being set up, so the test
        // starts with no notes.
        d->Take();
    }
    void TearDown() override {
        zelButton::SetHotkeyPause(100);
        ControlTest::TearDown();
    }
    // Dialog coordinates to the window's.
    void Click(int x, int y) {
        // Send() looks for the plane under the window position and makes the position relative to
        // it again, so a menu lying over the dialog would receive the click instead.
        Send(EVENT_BUTTON_DOWN, d->GetX() + x, d->GetY() + y);
        Send(EVENT_BUTTON_UP, d->GetX() + x, d->GetY() + y);
    }
    void Move(int x, int y) { Send(EVENT_MOUSE_MOVE, d->GetX() + x, d->GetY() + y); }
    // Addresses the dialog directly, without a search for the plane under the pointer, so x and y
    // stay in dialog coordinates.
    void Wheel(int x, int y, int delta) {
        zelEvent e;
        e.m_iType = EVENT_WHEEL;
        e.m_iWheelDelta = delta;
        e.m_pPlane = d;
        e.m_iX = x;
        e.m_iY = y;
        shell->HandleEvent(&e);
    }

    AllControlsDialog* d = nullptr;
    zelText* page = nullptr;
    zelDropListButton* drop = nullptr;
    zelEditBox* edit = nullptr;
    zelListBox* list = nullptr;
    ChooserBox* chooser = nullptr;
    zelSlider* slider = nullptr;
    zelSpinBox* spin = nullptr;
};

TEST_F(ControlsDialogTest, EveryControlReportsToItsDialog) {
    // The keys sent below carry no position of their own and rely on the dialog being the shell's
    // current one.
    ASSERT_EQ(shell->GetDialog(), d);
    EXPECT_EQ(d->GetWidth(), 520);
    // The tabs' labels lie on their tabs, the selected one's too.
    for (int t : {3, 4}) {
        zelTab* tab = d->FindTab(t, 0);
        EXPECT_GE(tab->GetLabel()->GetX(), tab->GetX()) << t;
        EXPECT_GE(tab->GetLabel()->GetY(), tab->GetY()) << t;
        EXPECT_GT(tab->GetLabel()->GetPriority(), tab->GetPriority()) << t;
    }
    Repaint();
    // Saves a picture of the dialog when the environment variable holds a path. It must follow
    // Repaint(), which puts the controls into the frame buffer; a failed write does not fail the
    // test.
    if (const char* shot = getenv("ZEL_CONTROLS_SHOT")) WriteFramePng(Window()->GetFrameBuffer(), shot);

    Click(360, 400);
    Key(13);
    EXPECT_EQ(d->Take(), (Notes{"button 0", "button 0"}));

    Click(25, 305);
    Click(125, 335);
    // A click on a check box or radio button gives two notes, the change of state first and then
    // the button.
    EXPECT_EQ(d->Take(), (Notes{"check 1", "button 1", "check 22", "button 22"}));
    EXPECT_TRUE(d->FindCheckBox(1)->IsChecked());
    EXPECT_EQ(d->FindRadioButtonGroup(2)->GetSelectedId(), 22);

    // The second tab, pressed: its page comes up at once.
    EXPECT_FALSE(page->IsVisible());
    // Press and release are sent apart here, because the page has to show on the press already.
    Send(EVENT_BUTTON_DOWN, d->GetX() + 150, d->GetY() + 40);
    EXPECT_TRUE(page->IsVisible());
    Send(EVENT_BUTTON_UP, d->GetX() + 150, d->GetY() + 40);
    // The tab that loses the selection reports before the one that gains it.
    EXPECT_EQ(d->Take(), (Notes{"check 3", "check 4", "button 4"}));

    Click(330, 67);
    // Has to stop the test on failure, since the menu found next is used without a null check.
    ASSERT_TRUE(g_poRoom->IsMenuOpen(5006));
    zelMenu* games = g_poRoom->FindMenu(5006);
    EXPECT_EQ(games->GetMenuWidth(), 160);
    zelMenuItem* craps = games->FindItem(701);
    // The menu is a plane of its own, so these positions start from its corner and not the
    // dialog's. The 8 lands inside the item, whose picture is 20 high.
    Send(EVENT_BUTTON_DOWN, games->GetX() + 30, games->GetY() + craps->GetViewY() + 8);
    Send(EVENT_BUTTON_UP, games->GetX() + 30, games->GetY() + craps->GetViewY() + 8);
    EXPECT_FALSE(g_poRoom->IsMenuOpen(5006));
    EXPECT_EQ(shell->GetDialog(), d);
    EXPECT_STREQ(drop->GetText(), "Craps");
    EXPECT_EQ(d->Take(), (Notes{"button 3", "drop 701 3"}));

    Type("Jo");
    // Takes off only the "o", which leaves "J" for the "e" that follows. No click is needed first:
    // the keys reach the edit box as the dialog stands.
    Key(KEY_BACKSPACE, MOD_SPECIAL_KEY | MOD_CONTROL);
    Type("e");
    EXPECT_STREQ(d->GetEditText(0), "Je");
    EXPECT_EQ(d->Take(), (Notes{"edit 0", "edit 0", "edit 0", "edit 0"}));

    // The list: a click on its third row, then the wheel and the arrow.
    Click(40, 70 + 24 + 2 * 16 + 8);
    // The click is at y 134 and the rows begin at 70 + 24 = 94, so it falls 40 pixels down, in row
    // 40 / 16 = 2, counted from 0.
    EXPECT_EQ(list->GetSelection(), 2);
    EXPECT_EQ(d->Take(), (Notes{"list 0"}));
    Wheel(100, 120, -120);
    EXPECT_EQ(list->GetFirstVisibleItem(), 1);
    Click(15 + 215, 70 + 112);
    // With eight names and six rows, 2 is the last possible first row. Scrolling by wheel or arrow
    // leaves the selection alone and reports nothing.
    EXPECT_EQ(list->GetFirstVisibleItem(), 2);
    EXPECT_TRUE(d->Take().empty());

    // The picture chooser: the right arrow, then a click on the track.
    Click(300 + 142, 160 + 117);
    EXPECT_EQ(chooser->GetFirstVisibleItem(), 1);
    // With item 1 of 25 in view the thumb is still near the left end, so this point lies beyond it
    // on the track. The box moves on by the one item it shows and does not jump to the pointer.
    Click(300 + 120, 160 + 120);
    EXPECT_EQ(chooser->GetFirstVisibleItem(), 2);

    // The slider: a click on the ruler, then a drag of its thumb.
    Click(20 + 150, 215 + 28);
    // The value goes one step up from 5. The pointer, at 150 on the ruler, is nearer to 7, so a
    // click on the ruler does not carry the thumb to it.
    EXPECT_EQ(slider->GetValue(), 6);
    EXPECT_EQ(d->Take(), (Notes{"slider 9", "move 9"}));
    // Read only now, because the click above has moved the thumb.
    const int32_t tx = slider->GetThumb()->GetViewX();
    Send(EVENT_BUTTON_DOWN, d->GetX() + tx + 3, d->GetY() + 215 + 25);
    // This is 210 on the ruler, past the end of travel at 198, so the value stops at its maximum
    // of 10.
    Move(20 + 210, 215 + 25);
    Send(EVENT_BUTTON_UP, d->GetX() + 220, d->GetY() + 240);
    EXPECT_EQ(slider->GetValue(), 10);
    EXPECT_EQ(d->Take(), (Notes{"slider 9", "move 9"}));

    // The spin box: up twice, down once.
    Click(400 + 50, 320 + 5);
    Click(400 + 50, 320 + 5);
    // The down arrow starts 11 pixels below the up arrow, so 16 falls on it. The value goes 1, 2,
    // 3 and back to 2, with one note for each click.
    Click(400 + 50, 320 + 16);
    EXPECT_EQ(spin->GetValue(), 2);
    EXPECT_STREQ(spin->GetValueText()->GetText(), "2");
    EXPECT_EQ(d->Take(), (Notes{"spin 6", "spin 6", "spin 6"}));

    // Everything draws, and goes with the dialog.
    Repaint();
    // The pointers to the controls are dead from here on; TearDown() uses none of them.
    delete d;
    EXPECT_EQ(shell->GetDialog(), nullptr);
}

} // namespace
