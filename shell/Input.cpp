/*
 * Turns window input into zelEvent records and answers the window's questions about quitting and
 * the current room. Each handler fetches the route through Route(), picks a target plane, fills in
 * an event and hands it over before returning, so whatever the event sets off runs inside the
 * handler. Mouse moves and left presses also leave their position in g_oState, which serves to
 * drop repeated moves and to recognise double clicks. Quit requests take the same way, as
 * QueryQuit calls on the route. EngineRoute, at the end, answers from the engine shell whenever no
 * other route is installed.
 */
#include "shell/Input.h"

#include "zellib/platform/IniFile.h"
#include "zellib/platform/SystemServices.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VTimer.h"
#include "zellib/platform/VWindow.h"
#include "zellib/platform/VirtualKeys.h"
#include "zellib/zelEditBox.h"
#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"
#include "zellib/zelRoom.h"
#include "zellib/zelShell.h"

#include <cstdlib>

namespace {

struct InputState {
    // Starts far off the usual positions, so that the first real move is not taken for a repeat.
    int lastMoveX = -1000, lastMoveY = -1000;
    uint32_t lastClickTime = 0;
    int lastClickX = 0, lastClickY = 0;
    // The tick count up to which no further double click is recognised.
    uint32_t doubleClickBlock = 0; // 0: none
};
constexpr int kIntroMovieRoom = 1001, kExitScreenRoom = 1100;

InputState g_oState;
InputRoute* g_pRoute = nullptr;
bool g_bConfirmQuit = true;

// Declared ahead because Route() needs it, while EngineRoute can only be defined further down.
InputRoute* GetEngineInputRoute();

// Looked up afresh on each call, so a newly installed route takes effect with the next event. The
// engine's route is a static object, so the result is not null.
InputRoute* Route() {
    return g_pRoute ? g_pRoute : GetEngineInputRoute();
}

uint32_t KeyboardModifiers() {
    uint32_t m = 0;
    if (IsShiftKeyDown()) m |= MOD_SHIFT;
    if (IsControlKeyDown()) m |= MOD_CONTROL;
    if (IsAltKeyDown()) m |= MOD_ALT;
    return m;
}

// Control characters (Ctrl+A to Ctrl+Z are 1 to 26) carry the control bit.
uint32_t CharacterModifiers(int8_t c) {
    // Bytes from 128 up arrive as negative values and fail the first test, so they get no control
    // bit. Enter (13) and Tab (9) lie in the range and do get it.
    return (c >= 0 && c <= 26) ? uint32_t(MOD_CONTROL) : 0u;
}

// Key down wins when both flags are set; with neither set the event is a plain EVENT_KEY, the type
// that skips the intro movie.
int32_t KeyEventType(bool keyDown, bool keyUp) {
    return keyDown ? EVENT_KEY_DOWN : keyUp ? EVENT_KEY_UP : EVENT_KEY;
}

// The engine's code of a special key, 0 for keys it has none for.
uint8_t TranslateKey(int8_t vk) {
    switch (vk) {
    case VK_BACK:
        return KEY_BACKSPACE;
    case VK_PRIOR:
        return KEY_PAGE_UP;
    case VK_NEXT:
        return KEY_PAGE_DOWN;
    case VK_END:
        return KEY_END;
    case VK_HOME:
        return KEY_HOME;
    case VK_LEFT:
        return KEY_LEFT;
    case VK_UP:
        return KEY_UP;
    case VK_RIGHT:
        return KEY_RIGHT;
    case VK_DOWN:
        return KEY_DOWN;
    case VK_DELETE:
        return KEY_DELETE;
    default:
        return 0;
    }
}

// Makes the window position relative to the plane: a click at x 130 on a plane whose left edge is
// 100 arrives as 30.
void Deliver(InputRoute* r, zelEvent& e, zelPlane* plane, int x, int y) {
    int left = 0, top = 0;
    r->GetPlaneOrigin(plane, &left, &top);
    e.m_pPlane = plane;
    e.m_iX = x - left;
    e.m_iY = y - top;
    r->HandleEvent(&e);
}

} // namespace

uint32_t InputRoute::NowMs() {
    VTimer* t = g_poApplication ? g_poApplication->m_poTimer : nullptr;
    return t ? t->GetMilliseconds() : 0;
}

uint32_t InputRoute::DoubleClickMs() {
    return GetDoubleClickMs();
}

// The route is not owned or deleted here, so the caller must keep it alive until another one, or
// null, is set.
void SetInputRoute(InputRoute* route) {
    g_pRoute = route;
}

InputRoute* GetInputRoute() {
    return Route();
}

void ResetInputState() {
    g_oState = InputState();
}

// Undoes the sign that OnChar's int8_t gives to high bytes: character 233 becomes -23 there and
// 233 again here.
uint8_t ToByte(int character) {
    return uint8_t(character);
}

// Moves go to the bottom plane whatever lies under the pointer, unlike buttons and the wheel,
// which ask for the event target.
void OnMouseMove(int x, int y) {
    InputRoute* r = Route();
    if (!r || !r->IsRunning()) return;
    zelPlane* plane = r->GetBottomPlane();
    int left = 0, top = 0;
    r->GetPlaneOrigin(plane, &left, &top);
    zelEvent e;
    e.m_iType = EVENT_MOUSE_MOVE;
    e.m_uModifiers = KeyboardModifiers();
    e.m_pPlane = plane;
    e.m_iX = x - left;
    e.m_iY = y - top;
    // Compared after the plane's origin is taken off, so if the plane itself has moved, a pointer
    // at rest still counts as a move.
    if (e.m_iX == g_oState.lastMoveX && e.m_iY == g_oState.lastMoveY) return;
    g_oState.lastMoveX = e.m_iX;
    g_oState.lastMoveY = e.m_iY;
    r->HandleEvent(&e);
}

// Only left presses are timed, and only while the shell's double-click switch is on; releases and
// right clicks leave the record alone.
void OnMouseButton(VWindow* window, int x, int y, bool right, bool down) {
    InputRoute* r = Route();
    if (!r) return;
    bool doubleClick = false;
    if (!right && down && r->DoubleClicksOn()) {
        uint32_t now = r->NowMs();
        uint32_t time = r->DoubleClickMs();
        if (g_oState.doubleClickBlock != 0 && now > g_oState.doubleClickBlock) g_oState.doubleClickBlock = 0;
        // With a double-click time of 500, presses at 1000 and 1200 within 5 pixels on both axes
        // make a double click and block further ones until 2200. A press at 1300 is then a single
        // click. The unsigned subtraction still gives the right distance when the tick count wraps
        // between two presses.
        if (g_oState.doubleClickBlock == 0 && now - g_oState.lastClickTime <= time &&
            abs(x - g_oState.lastClickX) <= 5 && abs(y - g_oState.lastClickY) <= 5) {
            doubleClick = true;
            // A third quick click makes no second double click.
            g_oState.doubleClickBlock = r->NowMs() + 2 * time;
        }
        // Recorded for every timed press, blocked or not and before the target is known, so a
        // press that hits no plane can still be the first half of a double click.
        g_oState.lastClickTime = now;
        g_oState.lastClickX = x;
        g_oState.lastClickY = y;
    }
    zelPlane* plane = r->GetEventTarget(x, y, window);
    if (!plane) return;
    zelEvent e;
    e.m_iType = down ? EVENT_BUTTON_DOWN : EVENT_BUTTON_UP;
    e.m_uModifiers = (right ? MOD_RIGHT_BUTTON : MOD_LEFT_BUTTON) | KeyboardModifiers();
    if (doubleClick) e.m_uModifiers |= MOD_DOUBLE_CLICK;
    Deliver(r, e, plane, x, y);
    if (!doubleClick) return;
    // The double click reaches the features as the press, its release, and a
    // right-button click marked as a double click.
    struct Replay {
        int32_t type;
        uint32_t modifiers;
    } replay[3] = {{EVENT_BUTTON_UP, e.m_uModifiers},
                   {EVENT_BUTTON_DOWN, MOD_DOUBLE_CLICK | MOD_RIGHT_BUTTON},
                   {EVENT_BUTTON_UP, MOD_DOUBLE_CLICK | MOD_RIGHT_BUTTON}};
    // The replayed release keeps the modifiers of the press, keyboard bits included; the
    // right-button pair carries just the two bits listed above. A handler therefore sees four
    // events in all for the second press.
    for (const Replay& rp : replay) {
        if (window) window->InvalidateAll();
        zelEvent more;
        more.m_iType = rp.type;
        more.m_uModifiers = rp.modifiers;
        more.m_bClaimed = false;
        Deliver(r, more, plane, x, y);
    }
}

void OnMouseWheel(VWindow* window, int x, int y, int delta) {
    InputRoute* r = Route();
    if (!r) return;
    zelPlane* plane = r->GetEventTarget(x, y, window);
    // The target may be a capturing plane or a dialog belonging to another window; the wheel is
    // then ignored.
    if (!plane || r->GetPlaneWindow(plane) != window) return;
    zelEvent e;
    e.m_iType = EVENT_WHEEL;
    e.m_iWheelDelta = delta;
    e.m_uModifiers = KeyboardModifiers();
    Deliver(r, e, plane, x, y);
}

void OnChar(VWindow* window, int character, bool keyDown, bool keyUp) {
    InputRoute* r = Route();
    if (!r) return;
    int8_t c = int8_t(character);
    zelEvent e;
    e.m_uModifiers = CharacterModifiers(c) | KeyboardModifiers();
    e.m_ucKey = ToByte(c);
    e.m_iType = KeyEventType(keyDown, keyUp);
    // Keys have no position, so the target is asked for at 0, 0; a capturing plane or a dialog
    // still comes first.
    zelPlane* plane = r->GetEventTarget(0, 0, window);
    if (!plane) return;
    e.m_pPlane = plane;
    e.m_iX = e.m_iY = 0;
    r->HandleEvent(&e);
}

void OnKeyDown(VWindow* window, int virtualKey, bool keyDown, bool keyUp) {
    InputRoute* r = Route();
    if (!r) return;
    int8_t vk = int8_t(virtualKey);
    uint8_t key = TranslateKey(vk);
    // Keys without an engine code end here. MOD_SPECIAL_KEY below tells the codes that remain from
    // typed characters of the same value.
    if (key == 0) return;
    zelEvent e;
    e.m_uModifiers = CharacterModifiers(vk) | KeyboardModifiers() | MOD_SPECIAL_KEY;
    e.m_ucKey = key;
    e.m_iType = KeyEventType(keyDown, keyUp);
    zelPlane* plane = r->GetEventTarget(0, 0, window);
    if (!plane) return;
    e.m_pPlane = plane;
    e.m_iX = e.m_iY = 0;
    r->HandleEvent(&e);
}

void OnUnstorableChar(VWindow* window) {
    InputRoute* r = Route();
    zelPlane* plane = r ? r->GetEventTarget(0, 0, window) : nullptr;
    zelEditBox* box = plane ? plane->GetFocusEditBox() : nullptr;
    // Tells the plane only when the box is visible and really has the focus, since the box the
    // plane names as its focus box may fail either test.
    if (box && box->IsVisible() && box->HasFocus()) plane->OnTypingRefused(box, zelPlane::TYPING_UNSTORABLE);
}

// The leading :: in these forwarders is needed: without it the name would find the member itself,
// and the call would recurse or not compile.
void ShellWindowInput::OnMouseMove(int x, int y) {
    ::OnMouseMove(x, y);
}
void ShellWindowInput::OnMouseButton(VWindow* window, int x, int y, bool right, bool down) {
    ::OnMouseButton(window, x, y, right, down);
}
void ShellWindowInput::OnMouseWheel(VWindow* window, int x, int y, int delta) {
    ::OnMouseWheel(window, x, y, delta);
}
void ShellWindowInput::OnChar(VWindow* window, int character, bool keyDown, bool keyUp) {
    ::OnChar(window, character, keyDown, keyUp);
}
void ShellWindowInput::OnKeyDown(VWindow* window, int virtualKey, bool keyDown, bool keyUp) {
    ::OnKeyDown(window, virtualKey, keyDown, keyUp);
}
void ShellWindowInput::OnUnstorableChar(VWindow* window) {
    ::OnUnstorableChar(window);
}

bool GetConfirmQuit() {
    return g_bConfirmQuit;
}

void SetConfirmQuit(bool on) {
    g_bConfirmQuit = on;
}

void RequestQuit() {
    InputRoute* r = Route();
    if (!r || r->HasDialog()) return;
    VIniFile* s = g_poApplication ? g_poApplication->m_poSettings : nullptr;
    // The present value is the default, so a settings file without the key leaves the choice as it
    // was.
    if (s) g_bConfirmQuit = s->GetBool("confirmQuit", g_bConfirmQuit);
    int room = r->GetCurrentRoomNum();
    // True makes the shell quit without asking. Elsewhere the flag is the setting turned round:
    // confirmQuit on gives false, and the shell asks.
    if (room == kExitScreenRoom || room == kIntroMovieRoom)
        r->QueryQuit(true);
    else
        r->QueryQuit(!g_bConfirmQuit);
}

// Unlike RequestQuit, this goes through with a dialog up and does not look at the setting.
void ForceQuit() {
    if (InputRoute* r = Route()) r->QueryQuit(true);
}

bool IsInGame() {
    InputRoute* r = Route();
    // Has to come before the room test: without a shell the room number is -1, which is neither of
    // the two excluded rooms and would pass for a game room.
    if (!r || !r->IsRunning()) return false;
    int room = r->GetCurrentRoomNum();
    return room != kIntroMovieRoom && room != kExitScreenRoom;
}

bool IsDialogUp() {
    InputRoute* r = Route();
    return r && r->HasDialog();
}

void ShellWindowInput::RequestQuit() {
    ::RequestQuit();
}
void ShellWindowInput::ForceQuit() {
    ::ForceQuit();
}
void ShellWindowInput::PostCommand(int command) {
    if (InputRoute* r = Route()) r->PostCommand(command);
}
bool ShellWindowInput::IsInGame() {
    return ::IsInGame();
}
bool ShellWindowInput::IsDialogUp() {
    return ::IsDialogUp();
}

namespace {
// The engine shell and its current room.
class EngineRoute : public InputRoute {
public:
    // Both pointers are tested because a shell can exist while no room is current.
    bool IsRunning() override { return g_poShell && g_poRoom; }
    int GetCurrentRoomNum() override { return g_poShell ? g_poShell->GetCurrentRoomNum() : -1; }
    bool HasDialog() override { return g_poShell && g_poShell->GetDialog(); }
    void QueryQuit(bool force) override {
        if (g_poShell) g_poShell->QueryQuit(force);
    }
    void PostCommand(int command) override { zelRoom::PostCommand(command); }
    zelPlane* GetBottomPlane() override {
        // An empty plane list is caught before At(0) is asked for.
        if (!g_poShell || g_poShell->GetPlanes().Size() == 0) return nullptr;
        return static_cast<zelPlane*>(g_poShell->GetPlanes().At(0));
    }
    zelPlane* GetEventTarget(int x, int y, VWindow* window) override {
        return g_poShell ? g_poShell->GetEventTarget(x, y, window) : nullptr;
    }
    void GetPlaneOrigin(zelPlane* plane, int* left, int* top) override {
        *left = plane ? plane->GetX() : 0;
        *top = plane ? plane->GetY() : 0;
    }
    VWindow* GetPlaneWindow(zelPlane* plane) override { return plane ? plane->GetWindow() : nullptr; }
    bool DoubleClicksOn() override { return g_poShell && g_poShell->GetDoubleClicks(); }
    void HandleEvent(zelEvent* event) override {
        if (g_poShell) g_poShell->HandleEvent(event);
    }
};

// Built on first use and kept to the end of the program, so callers may hold the pointer but must
// not delete it.
InputRoute* GetEngineInputRoute() {
    static EngineRoute route;
    return &route;
}
} // namespace
