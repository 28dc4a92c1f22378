// Typing into an edit box the whole way: SDL key and text events through the
// application, the window and the input functions to the engine's room, its
// plane and the box.
#include "shell/Input.h"

#include "tests/support/TestSupport.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/SystemServices.h"
#include "zellib/platform/sdl/Application.h"
#include "zellib/platform/sdl/Window.h"
#include "zellib/zelEditBox.h"
#include "zellib/zelPlane.h"
#include "zellib/zelRoom.h"
#include "zellib/zelShell.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace zeltest;

namespace {

// A stand-alone shell that answers each query below with a constant, so the window, room and
// planes can run with no game behind them. The tests look at the box's text and the plane's
// notifications, not at what these answers draw.
class TypingShell : public zelShell {
public:
    TypingShell() : zelShell(640, 480) {}
    const char* GetString(int32_t) override { return ""; }
    const char* GetKeyName(int32_t) override { return ""; }
    const char* GetTitle() override { return "%s%s"; }
    const char* GetQuitText() override { return "%s"; }
    const char* GetQuitCaption() override { return ""; }
    bool AreSoundEffectsOn() override { return false; }
    int32_t GetMenuItemPicture(int32_t) override { return 0; }
    int32_t GetDropListItemPicture(int32_t) override { return 0; }
    int32_t GetMenuTextFont() override { return 31; }
    int32_t GetMenuHiliteFont() override { return 69; }
    int32_t GetMenuDisabledFont() override { return 66; }
    int32_t GetSubMenuArrowPicture() override { return 3200009; }
    int32_t GetCheckMarkPicture() override { return 3200010; }
    uint32_t GetEtchDarkColor() override { return 0; }
    uint32_t GetEtchLightColor() override { return 0xFFFFFF; }
};

// Keeps what the edit box tells its plane, in the order told. Both lists only grow, so whoever
// wants to count from zero clears them first, as SetUp and the refusal cases do.
class EditPlane : public zelPlane {
public:
    EditPlane(zelPlane* parent) : zelPlane(true, parent, 256, 166) {}
    void OnEditChange(int32_t id) override { changes.push_back(id); }
    void OnTypingRefused(zelEditBox*, TypingRefusal why) override { refusals.push_back(why); }
    std::vector<int32_t> changes;
    std::vector<TypingRefusal> refusals;
};

// The event starts zeroed, so no modifier is held and the window ID is 0 until Send fills it in.
SDL_Event KeyEvent(uint32_t type, SDL_Scancode sc, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    e.key.keysym.sym = sym;
    return e;
}

class EditBoxTyping : public ::testing::Test {
protected:
    void SetUp() override {
        ResetInputState();
        AddPrfFolder(DataDir().c_str());
        AddResourcePackageName("Dovra Casino 6.prf");
        app = new Application;
        app->SetSettingsPath((dir / "settings.ini").string());
        // If a fatal assertion fails in SetUp, gtest skips the test body but still runs TearDown.
        // The null defaults of the members make its deletes harmless for whatever was not yet
        // created.
        ASSERT_TRUE(app->Init());
        shell = new TypingShell;
        shell->Init();
        // The cast does not check the type; it only carries a null pointer through, which the next
        // assertion catches.
        window = static_cast<Window*>(shell->GetMainPlane()->GetWindow());
        ASSERT_NE(window, nullptr);
        room = new zelRoom;
        room->Init();
        // Registered by address, so TearDown has to unregister it before the fixture and this
        // member are destroyed.
        SetWindowInput(&windowInput);
        SDL_Event focus{};
        focus.type = SDL_WINDOWEVENT;
        focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
        focus.window.timestamp = 1;
        app->DispatchEvent(focus);

        dialog = new EditPlane(shell->GetMainPlane());
        dialog->MoveTo(100, 100);
        dialog->Open();
        // The tests type straight after this without a click or focus call, so they rely on the
        // added box having the keyboard focus.
        box = dialog->AddEditBox(nullptr, 0,
                                 {.iView = 3200227,
                                  .iX = 21,
                                  .iY = 46,
                                  .pszText = "",
                                  .iFont = 31,
                                  .iWidth = 200,
                                  .iHeight = 16,
                                  .iTextX = 9,
                                  .iTextY = 24,
                                  .iPriority = 1,
                                  .iMaxLength = 14,
                                  .uJustification = 5});
        // Drops any change reported while the box was being set up, so a test counts its own edits
        // only.
        dialog->changes.clear();
    }
    void TearDown() override {
        SetModifierKeysOverride(-1);
        SetWindowInput(nullptr);
        delete shell; // the room and its planes go with it
        delete app;
        // These registrations are not tied to the fixture object. Left in place, they would carry
        // over into the next test, whose SetUp adds them again.
        FreePrfFolders();
        ClearPrfNames();
    }
    // Key and text events are built without a window, so they are addressed to the shell's window
    // here. Other event types pass through unchanged.
    void Send(SDL_Event e) {
        if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) e.key.windowID = window->GetID();
        if (e.type == SDL_TEXTINPUT) e.text.windowID = window->GetID();
        app->DispatchEvent(e);
    }
    // The whole string travels in one event. SDL's text buffer holds 31 bytes and a terminator,
    // which the zeroed event supplies; a longer string would be cut, perhaps inside a UTF-8
    // character.
    void Text(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        Send(e);
    }
    // Key events carry no text in SDL, so printable characters go through Text and only editing
    // keys through here.
    void Press(SDL_Scancode sc, SDL_Keycode sym) {
        Send(KeyEvent(SDL_KEYDOWN, sc, sym));
        Send(KeyEvent(SDL_KEYUP, sc, sym));
    }

    // Destroyed with the fixture, after TearDown has deleted the application whose settings path
    // points into it.
    TempDir dir;
    Application* app = nullptr;
    TypingShell* shell = nullptr;
    Window* window = nullptr;
    zelRoom* room = nullptr;
    EditPlane* dialog = nullptr;
    zelEditBox* box = nullptr;
    ShellWindowInput windowInput;
};

} // namespace

TEST_F(EditBoxTyping, KeysFromTheWindowEditTheText) {
    Text("Jo");
    Text("e");
    EXPECT_STREQ(box->GetText(), "Joe");
    Press(SDL_SCANCODE_LEFT, SDLK_LEFT);
    Press(SDL_SCANCODE_LEFT, SDLK_LEFT);
    // Two steps left from the end of "Joe" put the caret behind the J, so x lands there. Backspace
    // then takes the x before the caret, and Delete the o after it.
    Text("x");
    EXPECT_STREQ(box->GetText(), "Jxoe");
    Press(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
    EXPECT_STREQ(box->GetText(), "Joe");
    Press(SDL_SCANCODE_DELETE, SDLK_DELETE);
    EXPECT_STREQ(box->GetText(), "Je");
    // Paging keys, Enter and Escape leave the text alone.
    Press(SDL_SCANCODE_PAGEUP, SDLK_PAGEUP);
    Press(SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN);
    Press(SDL_SCANCODE_RETURN, SDLK_RETURN);
    Press(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    EXPECT_STREQ(box->GetText(), "Je");
    Press(SDL_SCANCODE_HOME, SDLK_HOME);
    Text("A");
    Press(SDL_SCANCODE_END, SDLK_END);
    Text("!");
    EXPECT_STREQ(box->GetText(), "AJe!");
    // One change per character, not per event: J, o, e, x, Backspace, Delete, A and the
    // exclamation mark make eight. Caret moves and ignored keys report none.
    EXPECT_EQ(dialog->changes.size(), 8u);

    // The name field takes at most 14 characters.
    Text("abcdefghijklmnop");
    // Four characters were there already, so ten of the sixteen typed fit, a to j.
    EXPECT_STREQ(box->GetText(), "AJe!abcdefghij");
}

// What cannot be kept is refused, and the box's plane is told why: the text
// holds Windows-1252 only, and the name field 14 characters.
TEST_F(EditBoxTyping, RefusedCharactersAreToldToThePlane) {
    using R = zelPlane::TypingRefusal;
    // Typed text is UTF-8, kept text one byte per character: the euro sign's three bytes become
    // 0x80. A hex escape swallows any hex digits that follow, so a new case with a letter from a
    // to f right after one needs a split literal.
    const struct {
        const char* typed;
        const char* kept; // Windows-1252
        std::vector<R> refusals;
    } cases[] = {
        {"Jos\xC3\xA9 M\xC3\xBCller", "Jos\xE9 M\xFCller", {}},
        {"\xC5\x81ukasz", "ukasz", {R::TYPING_UNSTORABLE}},
        {"\xE6\xBC\xA2\xE5\xAD\x97", "", {R::TYPING_UNSTORABLE}},
        {"\xE2\x82\xAC 5", "\x80 5", {}}, // the euro sign is in the code page
        {"abcdefghijklmn", "abcdefghijklmn", {}},
        {"abcdefghijklmnop", "abcdefghijklmn", {R::TYPING_TOO_LONG, R::TYPING_TOO_LONG}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Emptied before the refusals are cleared, so nothing left from the previous case counts
        // in this one.
        box->SetText("");
        dialog->refusals.clear();
        Text(c.typed);
        EXPECT_STREQ(box->GetText(), c.kept);
        // The two kinds count differently: two unstorable characters in one event give a single
        // refusal, while each character past the limit gives its own, so sixteen typed give two.
        EXPECT_EQ(dialog->refusals, c.refusals);
    }
    // Without a focused edit box nothing is told.
    box->SetText("");
    dialog->refusals.clear();
    // Comes last because the cases above need the focus. The character typed next was refused in
    // the table, so an empty list here is due to the lost focus.
    box->KillFocus();
    Text("\xC5\x81");
    EXPECT_TRUE(dialog->refusals.empty());
}
