/*
 * Drives buttons in an open dialog with mouse, key and timer input and checks what they show and
 * report. Events go through the engine to the dialog, whose controls write their notifications
 * into its log; sounds are caught by a hook instead of being played. Each test compares the
 * button's look, cel and label font with that log, so both the order and the number of entries
 * matter.
 */
#include "zellib/zelButton.h"

#include "tests/engine/TextEngineTest.h"
#include "zellib/zelHooks.h"
#include "zellib/zelText.h"

#include <gtest/gtest.h>

using zeltest::RecordingDialog;
using zeltest::TextEngineTest;

namespace {

constexpr int32_t BUTTON = 3200222; // 84 x 24, four looks

class ButtonTest : public TextEngineTest {
protected:
    void SetUp() override {
        TextEngineTest::SetUp();
        // The dialog is opened before any button exists; tests add theirs to the running plane.
        dialog = new RecordingDialog;
        dialog->SetBackgroundColor(0xFFFFFF);
        dialog->Open();
        GetEngineHooks().playEffect = [this](int32_t n) { sounds.push_back(n); };
    }
    void TearDown() override {
        // The dialog goes while the engine is still up, since the base TearDown takes the engine
        // down.
        delete dialog;
        TextEngineTest::TearDown();
    }
    // Fonts 72, 75 and 74 are for the normal, pressed and disabled looks, and -1 gives no hover
    // font. A test can pass its own button, such as a rollover button, to be placed instead of a
    // new one.
    zelButton* Add(int32_t id, int32_t x, int32_t y, zelButton* button = nullptr) {
        return dialog->AddButton(button, id, BUTTON, x, y, 1, "OK", 72, 75, 74, -1, 'O');
    }
    void Move(int x, int y) { Send(EVENT_MOUSE_MOVE, x, y, 0); }
    void Down(int x, int y, uint32_t mods = MOD_LEFT_BUTTON) { Send(EVENT_BUTTON_DOWN, x, y, mods); }
    void Up(int x, int y, uint32_t mods = MOD_LEFT_BUTTON) { Send(EVENT_BUTTON_UP, x, y, mods); }
    std::vector<std::string>& Log() { return dialog->log; }

    RecordingDialog* dialog = nullptr;
    std::vector<int32_t> sounds;
};

} // namespace

// The cels follow the order of the looks: 0 normal, 1 pressed, 2 disabled, 3 hover.
TEST_F(ButtonTest, FourLooksThroughPressMoveOffAndBack) {
    zelButton* b = Add(3, 100, 100);
    EXPECT_EQ(b->GetCel(), 0);
    EXPECT_EQ(b->GetLabelFont(), 72);
    Move(110, 110);
    EXPECT_EQ(b->GetState(), LOOK_HOVER);
    EXPECT_EQ(b->GetCel(), 3);
    EXPECT_EQ(b->GetLabelFont(), 75) << "no hover font: the pressed one";
    Down(110, 110);
    EXPECT_EQ(b->GetState(), LOOK_PRESSED);
    EXPECT_EQ(b->GetCel(), 1);
    EXPECT_TRUE(b->IsTracking());
    // Leaving with the button held changes the look but does not end the press: coming back shows
    // the pressed look again, and the release there still clicks.
    Move(300, 300);
    EXPECT_EQ(b->GetState(), LOOK_NORMAL);
    Move(120, 110);
    EXPECT_EQ(b->GetState(), LOOK_PRESSED);
    EXPECT_TRUE(Log().empty());
    Up(120, 110);
    EXPECT_EQ(b->GetState(), LOOK_HOVER);
    EXPECT_EQ(Log(), std::vector<std::string>{"button 3"});

    // Off the button at the release: no click, the normal look.
    Down(120, 110);
    Move(300, 300);
    Up(300, 300);
    EXPECT_EQ(b->GetState(), LOOK_NORMAL);
    EXPECT_EQ(Log().size(), 1u);

    b->Disable();
    EXPECT_EQ(b->GetCel(), 2);
    EXPECT_EQ(b->GetLabelFont(), 74);
    Down(110, 110);
    Up(110, 110);
    EXPECT_EQ(Log().size(), 1u) << "a disabled button takes no events";
    // Enabled under a pointer that has not moved: the hover look.
    Move(110, 110);
    // The pointer came over the button while it was disabled, so no further mouse event announces
    // it; enabling has to look at where the pointer is.
    b->SetEnabled(true);
    EXPECT_EQ(b->GetState(), LOOK_HOVER);
    Move(300, 300);
    b->Enable();
    EXPECT_EQ(b->GetState(), LOOK_NORMAL);
}

TEST_F(ButtonTest, OnlyTheFrontButtonShowsHover) {
    zelButton* back = Add(1, 100, 100);
    zelButton* front = Add(2, 120, 100);
    // The buttons are 84 wide, so they share x 120 to 183 and the pointer at 150 lies on both.
    // Priority 5 against 1 decides which one gets the hover look and the click.
    front->SetPriority(5);
    Move(150, 110);
    EXPECT_EQ(front->GetState(), LOOK_HOVER);
    EXPECT_EQ(back->GetState(), LOOK_NORMAL);
    Down(150, 110);
    Up(150, 110);
    EXPECT_EQ(Log(), std::vector<std::string>{"button 2"});
    // Closing the plane takes the hover look away.
    dialog->Close();
    EXPECT_EQ(front->GetState(), LOOK_NORMAL);
}

TEST_F(ButtonTest, DoubleClickPressPassesThroughWhenNotAccepted) {
    zelButton* b = Add(1, 100, 100);
    b->SetAcceptsDoubleClick(false);
    Down(110, 110);
    Up(110, 110);
    // The event is built by hand and given straight to the button so that its claimed flag can be
    // read afterwards. An unclaimed press is left for others to handle.
    zelEvent e;
    e.m_iType = EVENT_BUTTON_DOWN;
    e.m_uModifiers = MOD_LEFT_BUTTON | MOD_DOUBLE_CLICK;
    e.m_iX = 110;
    e.m_iY = 110;
    e.m_pPlane = dialog;
    b->HandleEvent(&e);
    EXPECT_FALSE(e.m_bClaimed);
    EXPECT_FALSE(b->IsTracking());
    EXPECT_EQ(Log(), std::vector<std::string>{"button 1"});
}

TEST_F(ButtonTest, HotkeysInBothCasesAndTheRightHotkey) {
    zelButton* b = Add(4, 100, 100);
    // The button now answers to 'O', to 13 and, as a right click, to 'R'. Of the five keys sent,
    // 'x' matches none, which leaves four log entries.
    b->SetHotkey2(13);
    b->SetRightHotkey('R');
    SendKey('o');
    SendKey('O');
    SendKey(13);
    SendKey('r');
    SendKey('x');
    EXPECT_EQ(Log(), (std::vector<std::string>{"button 4", "button 4", "button 4", "right 4"}));
    EXPECT_EQ(b->GetState(), LOOK_NORMAL);
    EXPECT_EQ(zelButton::GetHotkeyPause(), 0) << "tests never sleep";
    // No hotkey never matches a key of code 0.
    zelButton* none = dialog->AddButton(nullptr, 5, BUTTON, 300, 100, 1, "", -1, -1, -1, -1, 0);
    SendKey(0);
    EXPECT_EQ(Log().size(), 4u);
    EXPECT_EQ(none->GetLabel(), nullptr) << "label font -1: no label";
}

TEST_F(ButtonTest, AutoRepeatTiming) {
    zelButton* b = Add(6, 100, 100);
    b->SetRepeat(10, 10);
    Down(110, 110);
    Pass(1); // the script's first state runs at the first frame after the press
    std::vector<int> clicks;
    for (int tick = 1; tick <= 60; ++tick) {
        const size_t before = Log().size();
        Pass(1);
        // Only the tick at which the log grew is kept, so the list gives the timing of the clicks
        // and not their number per tick.
        if (Log().size() != before) clicks.push_back(tick);
    }
    // The first click comes after the delay of 10, the following ones 20 ticks apart with an
    // interval of 10. The next would fall at tick 70, after the loop.
    EXPECT_EQ(clicks, (std::vector<int>{10, 30, 50}));
    Up(110, 110);
    EXPECT_EQ(Log().size(), 4u) << "and once more on the release";

    // Leaving the button ends the repeat; coming back does not restart it.
    Log().clear();
    Down(110, 110);
    // Lets the repeat script start, so that the move away interrupts a running repeat.
    Pass(1);
    Move(300, 300);
    Move(110, 110);
    for (int tick = 0; tick < 40; ++tick)
        Pass(1);
    EXPECT_TRUE(Log().empty());
    Up(110, 110);
    EXPECT_EQ(Log().size(), 1u);

    // An interval of -1 stops after the first repeated click.
    Log().clear();
    b->SetRepeat(5, -1);
    Down(110, 110);
    for (int tick = 0; tick < 40; ++tick)
        Pass(1);
    // Checked before the release, which would add a click of its own.
    EXPECT_EQ(Log().size(), 1u);
    Up(110, 110);
}

TEST_F(ButtonTest, HiddenWhilePressedNeverClicks) {
    zelButton* b = Add(7, 100, 100);
    b->SetRepeat(10, 10);
    Down(110, 110);
    // Hiding drops the whole press: tracking, the pressed look and the repeat script. Showing the
    // button again does not bring it back, so the later release has nothing to complete.
    b->Hide();
    EXPECT_FALSE(b->IsTracking());
    EXPECT_EQ(b->GetState(), LOOK_NORMAL);
    EXPECT_EQ(b->GetScript(), nullptr);
    b->Show();
    Up(110, 110);
    EXPECT_TRUE(Log().empty());
}

TEST_F(ButtonTest, LabelsAndTheirFonts) {
    zelButton* b = Add(8, 100, 100);
    // The label covers the solid part of the cel (the whole button here).
    zelText* label = b->GetLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetX(), 100);
    EXPECT_EQ(label->GetY(), 100);
    // The label's box is one pixel larger each way than the 84 x 24 button, and its priority is
    // one above the button's 1.
    EXPECT_EQ(label->GetBoxWidth(), 85);
    EXPECT_EQ(label->GetBoxHeight(), 25);
    EXPECT_EQ(label->GetJustification(), 48u);
    EXPECT_EQ(label->GetPriority(), 2);
    b->MoveTo(200, 150);
    EXPECT_EQ(label->GetX(), 200) << "the label follows the button";

    struct Case {
        int pressed, disabled, hover;
        int looks[4]; // fonts of normal, pressed, disabled, hover
    } cases[] = {
        {-1, -1, -1, {72, 72, 72, 72}},
        {75, -1, -1, {72, 75, 72, 75}},
        {75, 74, 31, {72, 75, 74, 31}},
    };
    // A font of -1 falls back: hover to the pressed font, pressed and disabled to the normal one.
    // In the second case only 75 is given, so pressed and hover show 75 while normal and disabled
    // stay at 72.
    for (const Case& c : cases) {
        b->CreateLabel("Go", 72, c.pressed, c.disabled, c.hover, 0, 0);
        for (int look = 0; look < 4; ++look) {
            b->SetState(look);
            EXPECT_EQ(b->GetLabelFont(), c.looks[look]) << "look " << look;
        }
        b->SetState(LOOK_NORMAL);
    }
    EXPECT_STREQ(b->GetText(), "Go");
    b->SetText("Cancel");
    EXPECT_STREQ(b->GetText(), "Cancel");
    // The text is wider than the button, yet the label must end up narrower than its box of 85.
    b->SetTextFitting("A label far too long for this button");
    EXPECT_LT(b->GetLabel()->GetWidth(), 85);

    // A label font the data set lacks falls back to FONT 2.
    b->CreateLabel("Go", 99, -1, -1, -1, 0, 0);
    EXPECT_EQ(b->GetLabelFont(), 2);

    // A button without a label answers with an empty string, not null, and with font -1.
    zelButton plain;
    EXPECT_STREQ(plain.GetText(), "");
    EXPECT_EQ(plain.GetLabelFont(), -1);
}

TEST_F(ButtonTest, RolloverSounds) {
    // The arguments are the press sound, the rollover sound and the alternate rollover sound, in
    // that order.
    zelRolloverButton* b = new zelRolloverButton(502, 501, 503);
    EXPECT_EQ(zelRolloverButton::GetLiveCount(), 1);
    Add(9, 100, 100, b);
    Move(110, 110);
    Down(110, 110);
    Up(110, 110);
    EXPECT_EQ(sounds, (std::vector<int32_t>{501, 502})) << "rollover, then the press from the hover look";
    Move(300, 300);
    // The flag is global, so it is on just for this one move. The pointer was taken off the button
    // first, because the sound comes on entering.
    g_bAlternateSounds = true;
    Move(110, 110);
    g_bAlternateSounds = false;
    EXPECT_EQ(sounds.back(), 503);
    // A press by the keyboard starts from the normal look: no press sound.
    Move(300, 300);
    sounds.clear();
    SendKey('o');
    EXPECT_TRUE(sounds.empty());
    b->SetSounds(0, 0, 0);
    Move(110, 110);
    EXPECT_TRUE(sounds.empty());
    // This destroys the button, as the live count shows; b must not be used afterwards.
    dialog->DeleteButton(b, -1);
    EXPECT_EQ(zelRolloverButton::GetLiveCount(), 0);
}
