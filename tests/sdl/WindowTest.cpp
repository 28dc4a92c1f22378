/*
 * Checks the window layout arithmetic on plain numbers, then drives an application and its window
 * with SDL events built by hand. Small builders make the events, DispatchEvent turns them into
 * calls, and the fixture's input object records those calls as strings that are compared in order.
 * Drawing tests follow one path: fill the frame buffer, mark a dirty rectangle, flush, let
 * DoEvents present, then read the pixels back. Two tests look at a real X screen and skip
 * themselves unless ZEL_SCREENSHOT_DIR is set; the WindowXvfb tests name them as strings. Modifier
 * state is kept outside the window, so tests that leave it set put it back to zero.
 */
#include "tests/sdl/SdlFixture.h"

#include "tests/support/WindowEvents.h"
#include "tests/support/XvfbRun.h"
#include "zellib/platform/sdl/SdlSystemServices.h"

#include <fstream>

using namespace zeltest;

namespace {

// The pressed state follows from the type, and windowID stays 0 because no window need exist yet.
// mod is the modifier state the event itself reports, so releasing Ctrl is written with the bits
// that are left after the release.
SDL_Event Key(uint32_t type, SDL_Scancode sc, SDL_Keycode sym, uint16_t mod = 0, uint8_t repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.scancode = sc;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event starts zeroed and one byte is held back, so the text stays terminated; a longer
    // string would be cut, possibly inside a UTF-8 character.
    strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// The timestamp, in SDL's milliseconds, matters for presses: one that comes right after a focus
// event is treated differently from a later one. The default of 0 suits tests that do not depend
// on it.
SDL_Event Button(bool down, uint8_t button, int x, int y, uint32_t timestamp = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    e.button.timestamp = timestamp;
    return e;
}

// The whole-number field is cut towards zero, so 0.5 would give y 0 beside preciseY 0.5. x and yy
// are the pointer's position, not a scroll distance.
SDL_Event Wheel(float y, bool flipped, int x, int yy) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = int(y);
    e.wheel.preciseY = y;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    e.wheel.mouseX = x;
    e.wheel.mouseY = yy;
    return e;
}

// One row of the key table: the events are dispatched in order and must produce exactly these
// calls. An empty list means that nothing may be called.
struct KeyCase {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<std::string> calls;
};

} // namespace

// The scale is the smaller of the two side ratios. Without fill, a whole multiple is kept when it
// comes close enough: 2 of 2.25 (0.89) is kept, 1 of 1.25 (0.8) is not. With fill, the whole
// multiple is used only where it fits exactly. The rest is split evenly, as in (1366 - 1024) / 2 =
// 171.
TEST(WindowLayout, WholeMultiplesWhereTheyFillMostElseFractionsLetterboxedAndCentred) {
    // outW, outH and fill are the input, the others the expected layout. For fractional scales
    // enlargeBy is the scale rounded up: 2.25 gives 3, 1.6 gives 2 and 0.5 gives 1.
    struct Case {
        int outW, outH;
        bool fill;
        int x, y, w, h;
        bool whole;
        int enlargeBy;
    } cases[] = {
        {640, 480, false, 0, 0, 640, 480, true, 1},
        {1920, 1080, false, 320, 60, 1280, 960, true, 1}, // 2 of 2.25 fills most of it
        {1920, 1080, true, 240, 0, 1440, 1080, false, 3}, // full screen fills the height
        {1280, 720, false, 160, 0, 960, 720, false, 2},   // 1 of 1.5 would leave a third empty
        {1280, 720, true, 160, 0, 960, 720, false, 2},
        {800, 600, false, 0, 0, 800, 600, false, 2},
        {1280, 480, true, 320, 0, 640, 480, true, 1},
        {2560, 1440, false, 320, 0, 1920, 1440, true, 1},
        {1366, 768, true, 171, 0, 1024, 768, false, 2},
        {320, 240, false, 0, 0, 320, 240, false, 1}, // reduced only: smoothing, nothing to enlarge
        {640, 240, false, 160, 0, 320, 240, false, 1},
    };
    for (const Case& c : cases) {
        WindowLayout l = ComputeWindowLayout(c.outW, c.outH, 640, 480, c.fill);
        SCOPED_TRACE(std::to_string(c.outW) + "x" + std::to_string(c.outH) + (c.fill ? " full screen" : ""));
        EXPECT_EQ(l.destX, c.x);
        EXPECT_EQ(l.destY, c.y);
        EXPECT_EQ(l.destWidth, c.w);
        EXPECT_EQ(l.destHeight, c.h);
        EXPECT_EQ(l.wholeMultiple, c.whole);
        // For whole multiples enlargeBy is left unchecked; those rows hold a 1 even where the
        // scale is 2 or 3.
        if (!c.whole) {
            EXPECT_EQ(l.enlargeBy, c.enlargeBy);
        }
    }
}

TEST(WindowLayout, FractionalScalesMapEveryPointToThePixelDrawnThere) {
    // 1.5 times: output columns 160, 161 show image column 0, 162 shows column 1, 163 and 164 column 2.
    WindowLayout l = ComputeWindowLayout(1280, 720, 640, 480);
    // The mapping is offset * 640 / 960 rounded down. Column 163 is offset 3 and gives 2; column
    // 159 is offset -1, or -0.67, and must give -1. Cutting towards zero would put it on image
    // column 0, inside the picture.
    struct Case {
        int ox, oy, x, y;
    } cases[] = {{160, 0, 0, 0},        {161, 1, 0, 0},        {162, 2, 1, 1}, {163, 3, 2, 2},
                 {1119, 719, 639, 479}, {1120, 720, 640, 480}, {159, 0, -1, 0}};
    for (const Case& c : cases) {
        int x, y;
        MapOutputToImage(l, 640, 480, c.ox, c.oy, &x, &y);
        EXPECT_EQ(x, c.x) << c.ox;
        EXPECT_EQ(y, c.y) << c.oy;
    }
}

TEST(WindowLayout, PointsMapBackToImagePixelsAlsoOutsideTheImage) {
    WindowLayout l = ComputeWindowLayout(1920, 1080, 640, 480); // image at (320, 60), twice the size
    // At twice the size the offset is halved and rounded down: (0, 0) is (-320, -60) from the
    // image and gives (-160, -30), while (319, 59) gives (-1, -1) and not (0, 0). Points past the
    // far edge go on counting and are not clamped to 639 and 479.
    struct Case {
        int ox, oy, x, y;
    } cases[] = {{320, 60, 0, 0},        {321, 61, 0, 0},   {322, 62, 1, 1},  {1599, 1019, 639, 479},
                 {1600, 1020, 640, 480}, {0, 0, -160, -30}, {319, 59, -1, -1}};
    for (const Case& c : cases) {
        int x, y;
        MapOutputToImage(l, 640, 480, c.ox, c.oy, &x, &y);
        EXPECT_EQ(x, c.x) << c.ox;
        EXPECT_EQ(y, c.y) << c.oy;
    }
    // A reduced image maps the other way: at half size, output column 160 is image column 320, so
    // every second image column is skipped.
    WindowLayout half = ComputeWindowLayout(320, 240, 640, 480);
    int x, y;
    MapOutputToImage(half, 640, 480, 160, 120, &x, &y);
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 240);
}

// The frame is taken off the work area first, then the smaller whole quotient counts: 1920 - 16 =
// 1904 holds 640 twice, 1040 - 48 = 992 holds 480 twice, so 2. The result 0 means that not even
// the plain size fits.
TEST(WindowLayout, TheWindowTakesTheLargestWholeMultipleThatFitsTheWorkArea) {
    EXPECT_EQ(ChooseWindowScale(1920, 1040, 16, 48, 640, 480), 2);
    EXPECT_EQ(ChooseWindowScale(1366, 728, 16, 48, 640, 480), 1);
    EXPECT_EQ(ChooseWindowScale(3840, 2120, 16, 48, 640, 480), 4);
    EXPECT_EQ(ChooseWindowScale(640, 480, 16, 48, 640, 480), 0); // a frame no longer fits
    // One pixel short of the next step: 1007 - 48 = 959, and 2 * 480 would need 960.
    EXPECT_EQ(ChooseWindowScale(1280, 1007, 0, 48, 640, 480), 1);
}

// Here a fraction is allowed where the whole multiple would waste too much. 1280 x 720 less a 16 x
// 48 frame leaves 1264 x 672; the height limits the scale to 672 / 480 = 1.4, which gives 896 x
// 672. 1920 x 1040 stays at twice the size, since 2 of 2.07 is close enough.
TEST(WindowLayout, TheWindowFillsTheWorkAreaWhereAWholeMultipleWouldNot) {
    struct Case {
        int usableW, usableH, frameW, frameH;
        bool fits;
        int w, h;
    } cases[] = {
        {1920, 1040, 16, 48, true, 1280, 960},  {1280, 720, 16, 48, true, 896, 672},
        {1280, 720, 0, 0, true, 960, 720},      {800, 600, 0, 0, true, 800, 600},
        {3840, 2120, 16, 48, true, 2560, 1920}, {640, 480, 16, 48, false, 0, 0},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        SCOPED_TRACE(std::to_string(c.usableW) + "x" + std::to_string(c.usableH));
        EXPECT_EQ(ChooseWindowSize(c.usableW, c.usableH, c.frameW, c.frameH, 640, 480, &w, &h), c.fits);
        // When nothing fits, only the return value is pinned down; what w and h then hold is not
        // part of the check.
        if (!c.fits) continue;
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
}

TEST_F(SdlApp, KeysBecomeTheMessageSequencesOfTheWindowProcedure) {
    MakeWindow();
    const uint16_t ctrl = KMOD_LCTRL, alt = KMOD_LALT, num = KMOD_NUM;
    // Arrows, Home, End, Page Up, Page Down and Delete report "neither" before "down"; Backspace
    // does it the other way round. Typed keys give "key" with the key code, and the character
    // comes with the text event: 65 and then 97 for a. A release reports the key code, not the
    // character. Enter, Escape and Tab need no text event. Ctrl+C yields character 3 and its text
    // adds nothing; Alt swallows the text altogether, while KMOD_MODE lets it through.
    std::vector<KeyCase> cases = {
        {"up arrow", {Key(SDL_KEYDOWN, SDL_SCANCODE_UP, SDLK_UP)}, {"key 38 neither", "key 38 down"}},
        {"up arrow released", {Key(SDL_KEYUP, SDL_SCANCODE_UP, SDLK_UP)}, {"char 38 up"}},
        {"left, right, down",
         {Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT, SDLK_LEFT), Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT, SDLK_RIGHT),
          Key(SDL_KEYDOWN, SDL_SCANCODE_DOWN, SDLK_DOWN)},
         {"key 37 neither", "key 37 down", "key 39 neither", "key 39 down", "key 40 neither", "key 40 down"}},
        {"home end page up page down",
         {Key(SDL_KEYDOWN, SDL_SCANCODE_HOME, SDLK_HOME), Key(SDL_KEYDOWN, SDL_SCANCODE_END, SDLK_END),
          Key(SDL_KEYDOWN, SDL_SCANCODE_PAGEUP, SDLK_PAGEUP),
          Key(SDL_KEYDOWN, SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN)},
         {"key 36 neither", "key 36 down", "key 35 neither", "key 35 down", "key 33 neither", "key 33 down",
          "key 34 neither", "key 34 down"}},
        {"delete", {Key(SDL_KEYDOWN, SDL_SCANCODE_DELETE, SDLK_DELETE)}, {"key 46 neither", "key 46 down"}},
        {"backspace",
         {Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE)},
         {"key 8 down", "key 8 neither"}},
        {"backspace released", {Key(SDL_KEYUP, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE)}, {"char 8 up"}},
        {"enter", {Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN)}, {"key 13 down", "char 13 neither"}},
        {"keypad enter",
         {Key(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER)},
         {"key 13 down", "char 13 neither"}},
        {"escape",
         {Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE),
          Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)},
         {"key 27 down", "char 27 neither", "char 27 up"}},
        {"tab", {Key(SDL_KEYDOWN, SDL_SCANCODE_TAB, SDLK_TAB)}, {"key 9 down", "char 9 neither"}},
        {"space",
         {Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, SDLK_SPACE), Text(" ")},
         {"key 32 down", "char 32 neither"}},
        {"letter a",
         {Key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a), Text("a"), Key(SDL_KEYUP, SDL_SCANCODE_A, SDLK_a)},
         {"key 65 down", "char 97 neither", "char 65 up"}},
        {"shifted A",
         {Key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT), Text("A")},
         {"key 65 down", "char 65 neither"}},
        {"digit and punctuation",
         {Key(SDL_KEYDOWN, SDL_SCANCODE_7, SDLK_7), Text("7"),
          Key(SDL_KEYUP, SDL_SCANCODE_PERIOD, SDLK_PERIOD)},
         {"key 55 down", "char 55 neither", "char 190 up"}},
        {"text outside ASCII",
         {Text("\xC3\xA9\xE2\x82\xAC\xE4\xB8\xAD")},
         {"char 233 neither", "char 128 neither"}},
        {"ctrl+c",
         {Key(SDL_KEYDOWN, SDL_SCANCODE_C, SDLK_c, ctrl), Text("c")},
         {"key 67 down", "char 3 neither"}},
        {"ctrl+a released", {Key(SDL_KEYUP, SDL_SCANCODE_A, SDLK_a, ctrl)}, {"char 65 up"}},
        {"ctrl+up", {Key(SDL_KEYDOWN, SDL_SCANCODE_UP, SDLK_UP, ctrl)}, {"key 38 neither", "key 38 down"}},
        {"ctrl pressed and released",
         {Key(SDL_KEYDOWN, SDL_SCANCODE_LCTRL, SDLK_LCTRL, ctrl),
          Key(SDL_KEYUP, SDL_SCANCODE_LCTRL, SDLK_LCTRL)},
         {"key 17 down", "char 17 up"}},
        {"f1",
         {Key(SDL_KEYDOWN, SDL_SCANCODE_F1, SDLK_F1), Key(SDL_KEYUP, SDL_SCANCODE_F1, SDLK_F1)},
         {"key 112 down", "char 112 up"}},
        {"alt+enter in a game", {Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, alt)}, {"command -100"}},
        {"alt+enter held (repeat)", {Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, alt, 1)}, {}},
        {"alt+x types nothing",
         {Key(SDL_KEYDOWN, SDL_SCANCODE_X, SDLK_x, alt), Text("x"),
          Key(SDL_KEYUP, SDL_SCANCODE_X, SDLK_x, alt)},
         {}},
        {"alt alone",
         {Key(SDL_KEYDOWN, SDL_SCANCODE_LALT, SDLK_LALT, alt), Key(SDL_KEYUP, SDL_SCANCODE_LALT, SDLK_LALT)},
         {}},
        {"altgr character",
         {Key(SDL_KEYDOWN, SDL_SCANCODE_Q, SDLK_q, KMOD_MODE), Text("@")},
         {"key 81 down", "char 64 neither"}},
        {"keypad 8 as an arrow",
         {Key(SDL_KEYDOWN, SDL_SCANCODE_KP_8, SDLK_KP_8)},
         {"key 38 neither", "key 38 down"}},
        {"keypad 8 with num lock",
         {Key(SDL_KEYDOWN, SDL_SCANCODE_KP_8, SDLK_KP_8, num), Text("8")},
         {"key 104 down", "char 56 neither"}},
        {"an unknown key", {Key(SDL_KEYDOWN, SDL_SCANCODE_AUDIOPLAY, SDLK_AUDIOPLAY)}, {}},
    };
    for (KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The recording is cleared between cases, but the window and any key state carry over from
        // one case to the next, so the order of the table is part of the test.
        input.calls.clear();
        for (SDL_Event& e : c.events) {
            // The key builder leaves windowID at 0, so it is filled in here, where the window
            // exists. Text events keep 0.
            if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) e.key.windowID = window->GetID();
            app->DispatchEvent(e);
        }
        EXPECT_EQ(input.calls, c.calls);
    }
    // The modifier state is reached through free functions and outlives this window, so it is
    // cleared for the tests that follow.
    SetKeyModifierState(0);
}

TEST_F(SdlApp, KeyStateFollowsTheKeyEvents) {
    MakeWindow();
    // The state comes from the modifier bits in the event, not from the key that was pressed: an
    // event for Ctrl alone also brings in Shift.
    app->DispatchEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_LCTRL | KMOD_LSHIFT));
    EXPECT_EQ(GetKeyModifierState(), KMOD_LCTRL | KMOD_LSHIFT);
    app->DispatchEvent(Key(SDL_KEYUP, SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_LSHIFT));
    EXPECT_EQ(GetKeyModifierState(), KMOD_LSHIFT);
    // Shift is still held at this point. Its release would go to another window, so losing the
    // focus has to clear the state, or Shift would seem stuck on return.
    app->DispatchEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(GetKeyModifierState(), 0);
}

TEST_F(SdlApp, AltEnterOutsideAGameDoesNothing) {
    MakeWindow();
    // The same key press gives "command -100" in the table above; the inGame flag makes the
    // difference.
    input.inGame = false;
    app->DispatchEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT));
    EXPECT_TRUE(input.calls.empty());
    SetKeyModifierState(0);
}

TEST_F(SdlApp, MouseMovesButtonsAndWheelInImagePixels) {
    MakeWindow();
    app->DispatchEvent(Motion(10, 10)); // not active yet: dropped
    // The press below comes 4000 ms after this activation, late enough to count as a real click
    // and not as the one that activated the window.
    app->DispatchEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED, 1000));
    app->DispatchEvent(Motion(100, 50));
    app->DispatchEvent(Button(true, SDL_BUTTON_LEFT, 100, 50, 5000));
    EXPECT_TRUE(window->IsMouseCaptured());
    // Held: the pointer may leave the window and still be followed, beyond the image's edges.
    app->DispatchEvent(Motion(-20, 700));
    app->DispatchEvent(Button(false, SDL_BUTTON_LEFT, -20, 700, 5100));
    EXPECT_FALSE(window->IsMouseCaptured());
    app->DispatchEvent(Button(true, SDL_BUTTON_RIGHT, 5, 6, 6000));
    app->DispatchEvent(Button(false, SDL_BUTTON_RIGHT, 5, 6, 6001));
    // The middle button has no call of its own, so the expected list goes straight from "right up"
    // to the wheel.
    app->DispatchEvent(Button(true, SDL_BUTTON_MIDDLE, 5, 6, 6002));
    // One notch is reported as 120. A flipped wheel changes the sign, so 2 notches become -240.
    // The position is the one carried by the wheel event.
    app->DispatchEvent(Wheel(1, false, 30, 40));
    app->DispatchEvent(Wheel(2, true, 30, 40));
    std::vector<std::string> expected = {"move 100 50",     "left down 100 50", "move -20 700",
                                         "left up -20 700", "right down 5 6",   "right up 5 6",
                                         "wheel 30 40 120", "wheel 30 40 -240"};
    EXPECT_EQ(input.calls, expected);
}

// A press 10 ms after the focus event arrives as a move, so clicking the window to the front does
// not press what lies under the pointer. Its release still comes through as "left up", and the
// press 200 ms after the focus event is an ordinary click.
TEST_F(SdlApp, TheClickThatActivatesTheWindowIsOnlyAMove) {
    MakeWindow();
    app->DispatchEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED, 1000));
    app->DispatchEvent(Button(true, SDL_BUTTON_LEFT, 20, 30, 1010));
    app->DispatchEvent(Button(false, SDL_BUTTON_LEFT, 20, 30, 1100));
    app->DispatchEvent(Button(true, SDL_BUTTON_LEFT, 20, 30, 1200));
    std::vector<std::string> expected = {"move 20 30", "left up 20 30", "left down 20 30"};
    EXPECT_EQ(input.calls, expected);

    // Activated from the keyboard, a click a while later is a click.
    app->DispatchEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST, 2000));
    app->DispatchEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED, 3000));
    // Cleared after the focus changes, so that the comparison covers the press alone.
    input.calls.clear();
    app->DispatchEvent(Button(true, SDL_BUTTON_RIGHT, 1, 2, 4000));
    EXPECT_EQ(input.calls, std::vector<std::string>{"right down 1 2"});
}

// An inactive window drops moves and presses but still passes on a release, so a button that went
// down while the window was active does not stay down for the receiver.
TEST_F(SdlApp, AnInactiveWindowGetsNoMovesOrPressesUnlessAskedTo) {
    MakeWindow();
    app->DispatchEvent(Motion(1, 1));
    app->DispatchEvent(Button(true, SDL_BUTTON_LEFT, 1, 1, 10));
    app->DispatchEvent(Button(false, SDL_BUTTON_LEFT, 1, 1, 20));
    EXPECT_EQ(input.calls, std::vector<std::string>{"left up 1 1"});
    input.calls.clear();
    // This lifts the restriction without activating the window: no focus event is dispatched here.
    window->SetInputWhenInactive(true);
    app->DispatchEvent(Motion(2, 2));
    app->DispatchEvent(Button(true, SDL_BUTTON_LEFT, 2, 2, 30));
    EXPECT_EQ(input.calls, (std::vector<std::string>{"move 2 2", "left down 2 2"}));
}

TEST_F(SdlApp, ALargerWindowShowsTheImageScaledAndMapsThePointerBack) {
    MakeWindow();
    app->DispatchEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED, 1));
    SDL_SetWindowSize(window->GetSDLWindow(), 1400, 1000);
    // SDL's own size event would wait in the queue until the next DoEvents; dispatching one by
    // hand makes the window work out its layout now. 1400 x 1000 allows 2 of 2.08, so the image is
    // 1280 x 960 with margins of (1400 - 1280) / 2 = 60 and (1000 - 960) / 2 = 20.
    app->DispatchEvent(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
    EXPECT_EQ(window->GetLayout().destWidth, 1280);
    EXPECT_EQ(window->GetLayout().destX, 60);
    EXPECT_EQ(window->GetLayout().destY, 20);
    // Written as margin plus twice the image position, so (100, 200) must come back. The point
    // (10, 10) gives (10 - 60) / 2 = -25 and (10 - 20) / 2 = -5.
    app->DispatchEvent(Motion(60 + 2 * 100, 20 + 2 * 200));
    app->DispatchEvent(Motion(10, 10)); // on the band left of the image
    EXPECT_EQ(input.calls, (std::vector<std::string>{"move 100 200", "move -25 -5"}));
    // The engine still sees a 640 x 480 window.
    EXPECT_EQ(window->GetClientAreaWidth(), 640);
    EXPECT_EQ(window->GetClientHeight(), 480);
}

// The two ways out stay distinct: closing the window asks to quit, while SDL_QUIT forces it.
TEST_F(SdlApp, CloseBoxAndSystemQuitGoThroughTheQuitPath) {
    MakeWindow();
    app->DispatchEvent(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    app->DispatchEvent(quit);
    EXPECT_EQ(input.calls, (std::vector<std::string>{"quit", "force quit"}));
}

TEST_F(SdlApp, OneDoEventsDeliversEveryPendingEventAndReturns) {
    MakeWindow();
    // Creating the window can leave events of its own in the queue; they are dropped so that
    // DoEvents finds the two pushed here.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event close = WindowEvent(SDL_WINDOWEVENT_CLOSE);
    // SDL copies the event into its queue, so the same variable can be pushed twice.
    SDL_PushEvent(&close);
    SDL_PushEvent(&close);
    app->DoEvents();
    EXPECT_EQ(input.calls, (std::vector<std::string>{"quit", "quit"}));
    uint32_t before = SDL_GetTicks();
    app->DoEvents(); // nothing pending: returns at once
    // A wait for the next event would never end here; the bound leaves a
    // starved machine room and still catches a wait of seconds.
    EXPECT_LT(SDL_GetTicks() - before, 1000u);
}

TEST_F(SdlApp, FullScreenTogglesAndIsSaved) {
    MakeWindow(false);
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window->GetSDLWindow(), &windowW, &windowH);
    // The window takes most of the 1024 x 768 desktop, at 1.5 times less its frame.
    EXPECT_GT(windowW, 640);
    // The image is as wide as the window: a window sized by the program itself has no bands at the
    // sides.
    EXPECT_EQ(window->GetLayout().destWidth, windowW);
    EXPECT_FALSE(window->IsFullScreen());
    // The fallback passed to GetBool is the opposite of the expected value, here and below, so a
    // setting that was never written makes the check fail.
    EXPECT_FALSE(app->m_poSettings->GetBool("FullScreen", true));
    window->ToggleFullScreen();
    EXPECT_TRUE(window->IsFullScreen());
    EXPECT_TRUE(app->m_poSettings->GetBool("FullScreen", false));
    EXPECT_TRUE(SDL_GetWindowFlags(window->GetSDLWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Full screen fills the desktop's height (1.6 times), letterboxed across.
    EXPECT_EQ(window->GetLayout().destWidth, 1024);
    EXPECT_EQ(window->GetLayout().destHeight, 768);
    EXPECT_EQ(window->GetLayout().destX, 0);
    // 1024 / 640 = 1.6, rounded up to 2.
    EXPECT_EQ(window->GetLayout().enlargeBy, 2);
    window->ToggleFullScreen();
    EXPECT_FALSE(window->IsFullScreen());
    EXPECT_FALSE(app->m_poSettings->GetBool("FullScreen", true));
    // Without a window manager the window comes back whole.
    int backW = 0, backH = 0;
    SDL_GetWindowSize(window->GetSDLWindow(), &backW, &backH);
    EXPECT_EQ(backW, windowW);
    EXPECT_EQ(backH, windowH);
}

// On a real X server, with a window manager or without one: full screen
// covers the display from its corner, the picture fills its height and sits
// in the middle, as the whole screen shows it.
TEST_F(SdlApp, OnAnXServerFullScreenShowsThePictureWholeAndCentred) {
    // An ordinary test run skips this; the WindowXvfb test further down names it and asks for its
    // screenshot.
    if (!getenv("ZEL_SCREENSHOT_DIR")) GTEST_SKIP() << "runs on an X server of its own";
    MakeWindow(false);
    FrameBuffer* fb = window->GetFrameBuffer();
    // Blue with a single yellow row at the top and at the bottom, so a picture that is shifted or
    // cut by even one row shows up. FillRect includes its last row and column, hence 639 and 479.
    fb->FillRect(0, 0, 639, 479, MakeColor(0, 0, 255), BLEND_ALPHA);
    fb->FillRect(0, 0, 639, 0, MakeColor(255, 255, 0), BLEND_ALPHA);
    fb->FillRect(0, 479, 639, 479, MakeColor(255, 255, 0), BLEND_ALPHA);
    window->GoFullScreen();
    ASSERT_TRUE(window->IsFullScreen());
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    // The server and any window manager answer in their own time.
    WaitForTheServer(window->GetSDLWindow(), true, [&] { app->DoEvents(); });
    // Up to a second of further event handling, 40 times 25 ms, so that late size or position
    // changes reach the window before the picture is drawn for good.
    for (int i = 0; i < 40; ++i) {
        SDL_Delay(25);
        app->DoEvents();
    }
    // Rect leaves out its right and bottom edge, unlike FillRect, so 640 and 480 cover the whole
    // image.
    window->AddDirtyRect(Rect(0, 0, 640, 480));
    window->FlushDirtyRects();
    app->DoEvents();
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(GrabXScreen(px, &w, &h));
    // The checks below compute positions from w and h, so the grab must have the display's size
    // before any pixel is looked up.
    ASSERT_EQ(w, display.w);
    ASSERT_EQ(h, display.h);
    const std::filesystem::path shots = getenv("ZEL_SCREENSHOT_DIR");
    std::filesystem::create_directories(shots);
    // Saved ahead of the colour checks, so the picture is there to look at when one of them fails.
    ASSERT_TRUE(WritePng(shots / "full-screen.png", px, w, h));
    auto at = [&](int x, int y) { return px[size_t(y) * size_t(w) + size_t(x)]; };
    // The scale that fills the height, across the middle.
    const int pictureW = h * 640 / 480, left = (w - pictureW) / 2;
    // Two pixels in from either side, and the middle. On a 1280 x 720 screen the picture is 960
    // wide from column 160, so columns 162, 640 and 1117 are read.
    for (int x : {left + 2, w / 2, left + pictureW - 3}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(at(x, 0), 0xFFFF00u) << "the top row";
        EXPECT_EQ(at(x, h / 2), 0x0000FFu);
        EXPECT_EQ(at(x, h - 1), 0xFFFF00u) << "the bottom row";
    }
    // A 4:3 screen leaves no bands, and then there is nothing to check. Otherwise the middle of
    // each band must be black.
    if (left > 2) {
        EXPECT_EQ(at(left / 2, h / 2), 0u) << "black bands left and right";
        EXPECT_EQ(at(w - 1 - left / 2, h / 2), 0u);
    }
}

// On a real X server, with a window manager or without one: the framed
// window lies whole on the screen, its picture's top and bottom rows shown,
// also where it just fits (1280 x 720 under a window manager).
TEST_F(SdlApp, OnAnXServerTheFramedWindowLiesWholeOnTheScreen) {
    if (!getenv("ZEL_SCREENSHOT_DIR")) GTEST_SKIP() << "runs on an X server of its own";
    MakeWindow(false);
    ASSERT_FALSE(window->IsFullScreen());
    // The window manager frames it in its own time.
    WaitForTheServer(window->GetSDLWindow(), false, [&] { app->DoEvents(); });
    // The frame may move or resize the window after it first appears, so events are handled for
    // about another second before anything is drawn.
    for (int i = 0; i < 40; ++i) {
        SDL_Delay(25);
        app->DoEvents();
    }
    FrameBuffer* fb = window->GetFrameBuffer();
    fb->FillRect(0, 0, 639, 479, MakeColor(0, 0, 255), BLEND_ALPHA);
    // Two yellow rows at each end here, not one: a fractional window size blends neighbouring
    // rows, and a single row might leave no clearly yellow line.
    fb->FillRect(0, 0, 639, 1, MakeColor(255, 255, 0), BLEND_ALPHA);
    fb->FillRect(0, 478, 639, 479, MakeColor(255, 255, 0), BLEND_ALPHA);
    window->AddDirtyRect(Rect(0, 0, 640, 480));
    window->FlushDirtyRects();
    // About 200 ms for the presented picture to arrive on the screen before it is grabbed.
    for (int i = 0; i < 8; ++i) {
        SDL_Delay(25);
        app->DoEvents();
    }
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(GrabXScreen(px, &w, &h));
    const std::filesystem::path shots = getenv("ZEL_SCREENSHOT_DIR");
    std::filesystem::create_directories(shots);
    ASSERT_TRUE(WritePng(shots / "framed-window.png", px, w, h));
    // Only the screen's middle column is read, so the window has to lie across it.
    auto at = [&](int y) { return px[size_t(y) * size_t(w) + size_t(w / 2)]; };
    // Broad limits instead of exact colours, because smoothing mixes yellow into blue. An even mix
    // has all channels near 128 and counts as neither.
    auto yellow = [&](int y) {
        const uint32_t c = at(y);
        return (c >> 16 & 0xFF) > 150 && (c >> 8 & 0xFF) > 150 && (c & 0xFF) < 100;
    };
    auto blue = [&](int y) {
        const uint32_t c = at(y);
        return (c >> 16 & 0xFF) < 100 && (c >> 8 & 0xFF) < 100 && (c & 0xFF) > 150;
    };
    // The topmost and bottommost blue rows mark where the inside of the picture begins and ends on
    // the screen.
    int first = -1, last = -1;
    for (int y = 0; y < h; ++y)
        if (blue(y)) {
            if (first < 0) first = y;
            last = y;
        }
    ASSERT_GE(first, 0) << "the picture is on the screen";
    bool top = false, bottom = false;
    // Yellow is looked for within four rows beyond the blue, which leaves room for blended rows
    // between them. If the screen's edge cuts off the top, first is 0, first - d is negative and
    // top stays false, so the test fails as it should.
    for (int d = 1; d <= 4; ++d) {
        top = top || (first - d >= 0 && yellow(first - d));
        bottom = bottom || (last + d < h && yellow(last + d));
    }
    EXPECT_TRUE(top) << "the picture's top row, above row " << first;
    EXPECT_TRUE(bottom) << "the picture's bottom row, below row " << last << " of " << h;
}

TEST(WindowXvfb, TheFramedWindowOnEveryScreen) {
    // The test is picked by its name in a string and the screenshot by its file name. Renaming
    // either one above must be repeated here, as the compiler will not notice.
    CheckScreenshotsOnEveryScreen("SdlApp.OnAnXServerTheFramedWindowLiesWholeOnTheScreen", "framed-window",
                                  {"framed-window.png"});
}

TEST(WindowXvfb, FullScreenOnEveryScreen) {
    CheckScreenshotsOnEveryScreen("SdlApp.OnAnXServerFullScreenShowsThePictureWholeAndCentred", "window",
                                  {"full-screen.png"});
}

TEST_F(SdlApp, LeavingFullScreenForAWhileComesBackOnActivation) {
    MakeWindow();
    window->GoFullScreen();
    // The argument false leaves the saved setting alone and marks the window for return, so the
    // next focus event takes it back to full screen and clears the mark.
    window->GoWindowed(false); // as for help or a document
    EXPECT_FALSE(window->IsFullScreen());
    EXPECT_TRUE(app->m_poSettings->GetBool("FullScreen", false)); // not saved
    EXPECT_TRUE(window->GetRestoreFullScreenOnActivate());
    app->DispatchEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED, 50));
    EXPECT_TRUE(window->IsFullScreen());
    EXPECT_FALSE(window->GetRestoreFullScreenOnActivate());
}

TEST_F(SdlApp, TheFullScreenSettingOpensTheWindowFullScreen) {
    // Both settings must be stored before MakeWindow, since the window takes them up as it opens.
    app->m_poSettings->SetBool("FullScreen", true);
    app->m_poSettings->WriteString("Gamma", "2.25x");
    MakeWindow();
    EXPECT_TRUE(window->IsFullScreen());
    EXPECT_TRUE(window->IsAppActive());
    // The number is read up to the trailing letter. 2.25 has an exact binary form, so the
    // comparison leaves no rounding to allow for.
    EXPECT_DOUBLE_EQ(GetGammaSetting(), 2.25);
}

// The window events alone change the setting. As before, each fallback is the opposite of what is
// expected, so a value that was not written is noticed.
TEST_F(SdlApp, MaximisingAndRestoringTheWindowIsRemembered) {
    MakeWindow();
    app->DispatchEvent(WindowEvent(SDL_WINDOWEVENT_MAXIMIZED));
    EXPECT_TRUE(app->m_poSettings->GetBool("MaximizeWindow", false));
    app->DispatchEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(app->m_poSettings->GetBool("MaximizeWindow", true));
}

TEST_F(SdlApp, FlushedRectanglesReachTheScreen) {
    MakeWindow();
    FrameBuffer* fb = window->GetFrameBuffer();
    fb->FillRect(0, 0, 639, 479, MakeColor(0, 0, 255), BLEND_ALPHA);
    fb->FillRect(100, 200, 109, 209, MakeColor(255, 128, 0), BLEND_ALPHA);
    window->AddDirtyRect(Rect(0, 0, 640, 480));
    window->FlushDirtyRects();
    // Flushing does not show anything yet; it leaves a present waiting, and the next DoEvents
    // carries out exactly one.
    EXPECT_TRUE(window->IsPresentPending());
    uint64_t presents = window->GetPresentCount();
    app->DoEvents();
    EXPECT_EQ(window->GetPresentCount(), presents + 1);
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(window->ReadScreen(px, &w, &h));
    const WindowLayout& l = window->GetLayout();
    ASSERT_EQ(w, l.outWidth);
    // Works for whole multiples only, because the scale is an integer division. It reads the first
    // output pixel of an image pixel and masks off the top byte, which is no part of the colour.
    auto at = [&](int x, int y) {
        int scale = l.destWidth / 640;
        return px[size_t(l.destY + y * scale) * size_t(w) + size_t(l.destX + x * scale)] & 0xFFFFFF;
    };
    EXPECT_EQ(at(0, 0), 0x0000FFu);
    EXPECT_EQ(at(105, 205), 0xFF8000u);
    EXPECT_EQ(at(639, 479), 0x0000FFu);
    // A rectangle partly outside the image is cut to it.
    window->BlitRect(Rect(600, 400, 900, 900));
    EXPECT_TRUE(window->IsPresentPending());
}

TEST(SdlMessageBox, HeadlessTheResponderAnswers) {
    // The capture answers No to every box sent through SystemMessageBox. The direct SDL calls at
    // the end return Yes and OK, which shows that they do not ask it.
    MessageBoxCapture boxes(ZID_NO);
    Application app;
    ASSERT_TRUE(app.IsHeadless());
    EXPECT_EQ(SystemMessageBox("Go on?", "Question", ZMB_YESNO), ZID_NO);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Go on?");
    // No box can be shown here: the default button answers.
    EXPECT_EQ(ShowSDLMessageBox("Really?", "Question", ZMB_YESNO), ZID_YES);
    EXPECT_EQ(ShowSDLMessageBox("Sure?", "Question", ZMB_OKCANCEL), ZID_OK);
}

namespace {

// The window's own picture as a player would see it, one image pixel at (x, y).
uint32_t ShownAt(Window* window, int x, int y) {
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    // The expected colours have an empty top byte and this value does not, so a failed read can
    // never pass for a match.
    if (!window->ReadScreen(px, &w, &h)) return 0xDEADBEEF;
    const WindowLayout& l = window->GetLayout();
    // Takes the output pixel at the middle of the image pixel, (x + 0.5) * destWidth / 640 in
    // whole numbers. With a width of 1280, x = 105 gives 211 * 1280 / 1280 = 211, within its
    // columns 210 and 211. This also holds for fractional scales.
    const int ox = l.destX + (2 * x + 1) * l.destWidth / 1280,
              oy = l.destY + (2 * y + 1) * l.destHeight / 960;
    return px[size_t(oy) * size_t(w) + size_t(ox)];
}

} // namespace

// What a frame costs follows what changed in it: nothing changed, nothing is
// shown again; a small rectangle changed, only its pixels are written and shown.
TEST_F(SdlApp, OnlyWhatChangedIsDrawnAndShown) {
    MakeWindow();
    SDL_SetWindowSize(window->GetSDLWindow(), 1280, 960);
    // Brings the layout up to date with the new size without waiting for an event. The factor k
    // below is taken from it, so this has to come first.
    window->UpdateRects();
    const WindowLayout& l = window->GetLayout();
    ASSERT_TRUE(l.wholeMultiple);
    const int k = l.destWidth / 640;
    FrameBuffer* fb = window->GetFrameBuffer();
    fb->FillRect(0, 0, 639, 479, MakeColor(0, 0, 255), BLEND_ALPHA);
    window->AddDirtyRect(Rect(0, 0, 640, 480));
    window->FlushDirtyRects();
    app->DoEvents();

    // The counters only grow, so they are noted after the full first frame and the checks look at
    // the differences.
    const uint64_t presents = window->GetPresentCount(), uploaded = window->GetUploadedPixels(),
                   presented = window->GetPresentedPixels();
    app->DoEvents();
    // Nothing was marked dirty, so this flush must not leave a present waiting for the DoEvents
    // after it.
    window->FlushDirtyRects();
    app->DoEvents();
    EXPECT_EQ(window->GetPresentCount(), presents);
    EXPECT_EQ(window->GetUploadedPixels(), uploaded);

    // Columns 100 to 109 and rows 200 to 204, last ones included: the same 10 x 5 pixels as the
    // dirty rectangle below, whose end is left out.
    fb->FillRect(100, 200, 109, 204, MakeColor(255, 128, 0), BLEND_ALPHA);
    window->AddDirtyRect(Rect(100, 200, 110, 205));
    window->FlushDirtyRects();
    app->DoEvents();
    EXPECT_EQ(window->GetPresentCount(), presents + 1);
    // At k = 2 that is 20 * 10 = 200 output pixels. A whole multiple has no blended edges, so not
    // one neighbouring pixel may be added.
    EXPECT_EQ(window->GetUploadedPixels() - uploaded, uint64_t(10 * k) * uint64_t(5 * k));
    EXPECT_EQ(window->GetPresentedPixels() - presented, uint64_t(10 * k) * uint64_t(5 * k));
    EXPECT_EQ(ShownAt(window, 105, 202), 0xFF8000u);
    // Columns 99 and 110 lie directly beside the rectangle and must have kept the blue.
    EXPECT_EQ(ShownAt(window, 99, 202), 0x0000FFu);
    EXPECT_EQ(ShownAt(window, 110, 202), 0x0000FFu);
}

// A size that is no whole multiple is drawn smoothly; a changed rectangle
// is drawn with the neighbours its edges blend into, no further, and shows
// what drawing the whole image again would.
TEST_F(SdlApp, AFractionalScaleDrawsARectangleAsTheWholeImageWould) {
    WindowLayout l = ComputeWindowLayout(1000, 750, 640, 480);
    ASSERT_FALSE(l.wholeMultiple);
    std::vector<uint32_t> image(640 * 480);
    // Scrambled values make neighbouring pixels differ, so a blend with the wrong neighbour, or a
    // missing one, changes the result.
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = uint32_t(i * 2654435761u) & 0xFFFFFFu;
    std::vector<uint32_t> whole(size_t(l.outWidth) * size_t(l.outHeight), 0);
    ScaleImageRect(image.data(), 640, 640, 480, Rect(0, 0, 640, 480), l, whole.data(), l.outWidth);
    // Starts as the complete old picture, so whatever the partial drawing fails to renew stays
    // stale and shows up in the comparison.
    std::vector<uint32_t> part = whole;
    // Flips the top bit of each colour channel in a 17 x 11 rectangle, so every pixel in it
    // changes by 128 per channel.
    for (int y = 120; y < 131; ++y)
        for (int x = 300; x < 317; ++x)
            image[size_t(y) * 640 + size_t(x)] ^= 0x808080u;
    const Rect written =
        ScaleImageRect(image.data(), 640, 640, 480, Rect(300, 120, 317, 131), l, part.data(), l.outWidth);
    std::vector<uint32_t> again(whole.size(), 0);
    ScaleImageRect(image.data(), 640, 640, 480, Rect(0, 0, 640, 480), l, again.data(), l.outWidth);
    EXPECT_EQ(part, again);
    // Only about the rectangle's own share of the window was written.
    EXPECT_LT(written.Width(), 17 * 1000 / 640 + 6);
    // The rectangle's own share is 11 * 750 / 480 = 17 rows; with 6 more for blended edges, fewer
    // than 23 may be written.
    EXPECT_LT(written.Height(), 11 * 750 / 480 + 6);
    // A flat image stays flat: the smoothing blends a pixel only with its neighbours.
    std::vector<uint32_t> flat(640 * 480, 0x336699u), out(whole.size(), 0);
    ScaleImageRect(flat.data(), 640, 640, 480, Rect(0, 0, 640, 480), l, out.data(), l.outWidth);
    EXPECT_EQ(out[size_t(l.destY + 10) * size_t(l.outWidth) + size_t(l.destX + 10)], 0x336699u);
    // The last pixel of the picture has no neighbours to its right or below. Blending in anything
    // from beyond the image would change the flat colour here.
    EXPECT_EQ(
        out[size_t(l.destY + l.destHeight - 1) * size_t(l.outWidth) + size_t(l.destX + l.destWidth - 1)],
        0x336699u);
}
