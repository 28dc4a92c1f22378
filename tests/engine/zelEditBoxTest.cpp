/*
 * Types, clicks and waits in edit boxes and checks text, caret, focus and the notes the plane
 * receives. Boxes come from the plane's factory and take the focus as they are made. The plane
 * records one focus box, the one with the caret, but a box also keeps a focus state of its own,
 * and that decides who takes a key. With several boxes alive, a test must therefore call KillFocus
 * on the earlier ones to reach a later one.
 */
#include "tests/engine/ControlTestSupport.h"
#include "tests/support/TestSupport.h"

#include "zellib/zelEditBox.h"
#include "zellib/zelProp.h"
#include "zellib/zelView.h"

using namespace zeltest;

namespace {

constexpr int32_t kField = 7101;

class EditBoxTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // Glyphs of a fixed 6 x 12 make caret positions computable from pixel offsets.
        AddFixedFont(201, 6, 12);
        AddSprite(kField, {Cels(1, 218, 46)});
    }
    // x and y place the background; the text lies 9 to the right and 24 below it. A view of 0
    // gives a box without a background, which gets a black frame instead.
    zelEditBox* Box(int32_t id, const char* text, int32_t maxLength, int32_t view = kField, int32_t x = 20,
                    int32_t y = 40) {
        return plane->AddEditBox(nullptr, id,
                                 {.iView = view,
                                  .iX = x,
                                  .iY = y,
                                  .pszText = text,
                                  .iFont = 201,
                                  .iWidth = 200,
                                  .iHeight = 16,
                                  .iTextX = 9,
                                  .iTextY = 24,
                                  .iPriority = 1,
                                  .iMaxLength = maxLength,
                                  .uJustification = JUSTIFY_LEFT | JUSTIFY_TOP});
    }
};

TEST_F(EditBoxTest, TheFactoryPlacesTextAndBackgroundAndTheBoxHoldsTheFocus) {
    zelEditBox* box = Box(3, "Ann", 14);
    EXPECT_EQ(plane->FindEditBox(3), box);
    EXPECT_STREQ(plane->GetEditText(3), "Ann");
    EXPECT_EQ(plane->GetEditText(4), nullptr);
    // 20 + 9 = 29 across and 40 + 24 = 64 down.
    EXPECT_EQ(box->GetX(), 29);
    EXPECT_EQ(box->GetY(), 64);
    // One above the priority given, which the background keeps, so the text lies over its own
    // background.
    EXPECT_EQ(box->GetPriority(), 2);
    ASSERT_NE(box->GetBackground(), nullptr);
    EXPECT_EQ(box->GetBackground()->GetViewX(), 20);
    EXPECT_EQ(box->GetBackground()->GetPriority(), 1);
    EXPECT_EQ(box->GetFrame(), nullptr);
    EXPECT_EQ(plane->GetFocusEditBox(), box);
    EXPECT_TRUE(box->IsCaretEnabled());
    plane->SetEditText(3, "Bo");
    EXPECT_STREQ(box->GetText(), "Bo");
}

TEST_F(EditBoxTest, TheKeyTable) {
    // Here told means that the plane got a note, which happens when the text changes. A key can be
    // claimed without that, as with left at 0 or backspace in an empty box. Return, escape and
    // control characters stay unclaimed, so others can still act on them.
    struct Case {
        const char* name;
        const char* text;
        int32_t caret;
        uint8_t key;
        uint32_t modifiers;
        const char* after;
        int32_t caretAfter;
        bool claimed;
        bool told;
    } cases[] = {
        {"up", "abc", 1, KEY_UP, MOD_SPECIAL_KEY, "abc", 1, true, false},
        {"down", "abc", 1, KEY_DOWN, MOD_SPECIAL_KEY, "abc", 1, true, false},
        {"page up", "abc", 1, KEY_PAGE_UP, MOD_SPECIAL_KEY, "abc", 1, true, false},
        {"page down", "abc", 1, KEY_PAGE_DOWN, MOD_SPECIAL_KEY, "abc", 1, true, false},
        {"left", "abc", 2, KEY_LEFT, MOD_SPECIAL_KEY, "abc", 1, true, false},
        {"left at 0", "abc", 0, KEY_LEFT, MOD_SPECIAL_KEY, "abc", 0, true, false},
        {"right", "abc", 1, KEY_RIGHT, MOD_SPECIAL_KEY, "abc", 2, true, false},
        {"right at end", "abc", 3, KEY_RIGHT, MOD_SPECIAL_KEY, "abc", 3, true, false},
        {"home", "abc", 2, KEY_HOME, MOD_SPECIAL_KEY, "abc", 0, true, false},
        {"end", "abc", 1, KEY_END, MOD_SPECIAL_KEY, "abc", 3, true, false},
        {"return", "abc", 1, 13, 0, "abc", 1, false, false},
        {"escape", "abc", 1, 27, 0, "abc", 1, false, false},
        {"backspace", "abc", 2, KEY_BACKSPACE, MOD_SPECIAL_KEY | MOD_CONTROL, "ac", 1, true, true},
        {"backspace at 0", "abc", 0, KEY_BACKSPACE, MOD_SPECIAL_KEY | MOD_CONTROL, "abc", 0, true, false},
        {"backspace empty", "", 0, KEY_BACKSPACE, MOD_SPECIAL_KEY | MOD_CONTROL, "", 0, true, false},
        {"backspace last", "a", 1, KEY_BACKSPACE, MOD_SPECIAL_KEY | MOD_CONTROL, "", 0, true, true},
        {"delete", "abc", 1, KEY_DELETE, MOD_SPECIAL_KEY, "ac", 1, true, true},
        {"delete at end", "abc", 3, KEY_DELETE, MOD_SPECIAL_KEY, "abc", 3, true, false},
        {"character", "abc", 1, 'x', 0, "axbc", 2, true, true},
        {"character at end", "abc", 3, 'Z', MOD_SHIFT, "abcZ", 4, true, true},
        {"control character", "abc", 1, 3, MOD_CONTROL, "abc", 1, false, false},
    };
    for (const Case& c : cases) {
        // A new box per case, deleted at the end, keeps text, caret and focus from leaking into
        // the next one.
        zelEditBox* box = Box(1, c.text, 14);
        box->SetCaretIndex(c.caret);
        // Clears notes left by the setup, so that told reflects this key alone.
        plane->Take();
        zelEvent e;
        e.m_iType = EVENT_KEY;
        e.m_ucKey = c.key;
        e.m_uModifiers = c.modifiers;
        e.m_pPlane = plane;
        box->HandleEvent(&e);
        EXPECT_STREQ(box->GetText(), c.after) << c.name;
        EXPECT_EQ(box->GetCaretIndex(), c.caretAfter) << c.name;
        EXPECT_EQ(e.m_bClaimed, c.claimed) << c.name;
        EXPECT_EQ(!plane->Take().empty(), c.told) << c.name;
        plane->DeleteEditBox(box, -1);
    }
}

TEST_F(EditBoxTest, LengthLimits) {
    zelEditBox* box = Box(2, "12345678", 8);
    // The caret is at the end and the text is full at 8, so the key changes nothing and sends no
    // note.
    box->SetCaretIndex(8);
    plane->Take();
    Key('9');
    EXPECT_STREQ(box->GetText(), "12345678");
    EXPECT_TRUE(plane->Take().empty());

    // Without a length nothing can be typed, and that is reported.
    zelEditBox* none = Box(3, "", 0);
    // The older box comes first in the cast and would take the key if it kept its focus.
    box->KillFocus();
    {
        LogCapture log;
        Key('a');
        EXPECT_TRUE(log.Contains("maxLength > 0"));
    }
    EXPECT_STREQ(none->GetText(), "");

    // However long the limit, typing stops at 254 characters.
    zelEditBox* big = Box(4, std::string(253, 'x').c_str(), 1000);
    none->KillFocus();
    big->SetCaretIndex(253);
    Type("yz");
    // 253 characters leave room for one more: y makes 254 and z is dropped, although the limit
    // asked for was 1000.
    EXPECT_EQ(std::string(big->GetText()), std::string(253, 'x') + "y");
}

TEST_F(EditBoxTest, TwoFocusedBoxesAndKillFocus) {
    zelEditBox* a = Box(1, "", 10, kField, 20, 40);
    zelEditBox* b = Box(2, "", 10, kField, 20, 100);
    // The caret goes with the one shown last; the first in the cast takes the key.
    EXPECT_EQ(plane->GetFocusEditBox(), b);
    plane->Take();
    // Both boxes still hold a focus of their own, and a was made first, so it gets the key
    // although the caret is with b.
    Key('q');
    EXPECT_STREQ(a->GetText(), "q");
    EXPECT_STREQ(b->GetText(), "");
    EXPECT_EQ(plane->Take(), (Notes{"edit 1"}));

    a->KillFocus();
    EXPECT_EQ(plane->GetFocusEditBox(), nullptr); // even though b held it
    EXPECT_FALSE(a->IsCaretEnabled());
    // The blinking is run by a script on the caret prop. Losing the focus takes it off, and
    // SetFocus below puts one back.
    EXPECT_EQ(a->GetCaretProp()->GetScript(), nullptr);
    Key('r');
    EXPECT_STREQ(a->GetText(), "q");
    // Only the plane's record was cleared; b kept its own focus and now is the first to accept a
    // key.
    EXPECT_STREQ(b->GetText(), "r");

    // A box without the focus takes no click either.
    b->KillFocus();
    // This point lies within a's text area, which starts at 29, 64, so it is the missing focus
    // that refuses the press.
    Send(EVENT_BUTTON_DOWN, 40, 66);
    EXPECT_FALSE(a->IsTracking());
    a->SetFocus();
    EXPECT_EQ(plane->GetFocusEditBox(), a);
    ASSERT_NE(a->GetCaretProp()->GetScript(), nullptr);
    plane->Take();
    Key('s');
    EXPECT_EQ(plane->Take(), (Notes{"edit 1"}));
}

TEST_F(EditBoxTest, AClickPlacesTheCaretAndTheCaretBlinks) {
    zelEditBox* box = Box(1, "abcdef", 10);
    // Glyphs are 6 wide from x 29: a click at 29 + 15 lands between c and d.
    Send(EVENT_BUTTON_DOWN, 29 + 15, 70);
    // 15 / 6 = 2.5, the middle of the third glyph, and that half counts towards the position after
    // it.
    EXPECT_EQ(box->GetCaretIndex(), 3);
    Send(EVENT_BUTTON_UP, 29 + 15, 70);
    Pass(1);
    EXPECT_TRUE(box->IsCaretOn());
    // The caret changes over every 30 passes; sampling one pass after the release and then 30
    // apart finds it on, off, on.
    Pass(30);
    EXPECT_FALSE(box->IsCaretOn());
    Pass(30);
    EXPECT_TRUE(box->IsCaretOn());
    box->Hide();
    EXPECT_FALSE(box->IsCaretEnabled());
    // Hiding gives up the focus too, so no key goes to a box that cannot be seen.
    EXPECT_EQ(plane->GetFocusEditBox(), nullptr);
}

TEST_F(EditBoxTest, WithoutABackgroundTheBoxIsFramedInBlack) {
    zelEditBox* box = Box(1, "", 10, 0, 50, 60);
    ASSERT_NE(box->GetFrame(), nullptr);
    EXPECT_EQ(box->GetBackground(), nullptr);
    // The text box is 200 x 16 at (59, 84); the frame lies 5 to the sides and 3 above and below.
    const Rect r = box->GetFrame()->GetRect();
    // 59 - 5 = 54 and 84 - 3 = 81. Both sides count in the size: 200 + 10 = 210 and 16 + 6 = 22.
    EXPECT_EQ(r.left, 54);
    EXPECT_EQ(r.top, 81);
    EXPECT_EQ(r.right - r.left, 210);
    EXPECT_EQ(r.bottom - r.top, 22);
    // Starts at 1 so that the black found below must have been written by GetFrameColor.
    uint32_t colour = 1;
    EXPECT_TRUE(box->GetFrame()->GetFrameColor(&colour));
    EXPECT_EQ(colour & 0xFFFFFF, 0u);
    EXPECT_TRUE(box->GetFrame()->IsVisible());
    box->Hide();
    // The frame is a separate object, yet it has to be hidden along with its box.
    EXPECT_FALSE(box->GetFrame()->IsVisible());
    box->DeleteFrame();
    EXPECT_EQ(box->GetFrame(), nullptr);
}

} // namespace
