// The input functions: what the window receives becomes zelEvent records,
// handed at once to the engine shell (there is no event queue). They detect
// double clicks, add the modifier bits of the keyboard, translate the special
// keys into the engine's key codes, make positions relative to the plane the
// event goes to and drop mouse moves that do not change the position.
#pragma once
#include "zellib/platform/WindowInput.h"

#include <cstdint>

class VWindow;
class zelEvent;
class zelPlane;

// What the input functions and the quit path need of the engine shell. The
// engine's zelShell answers through the default route; tests may install one
// of their own.
class InputRoute {
public:
    virtual ~InputRoute() = default;
    // A shell and a current room exist.
    virtual bool IsRunning() = 0;
    // The current room's number; -1 without a shell or room.
    virtual int GetCurrentRoomNum() = 0;
    // The shell has a modal dialog up.
    virtual bool HasDialog() = 0;
    virtual void QueryQuit(bool force) = 0;
    // A command for the current room.
    virtual void PostCommand(int command) = 0;
    // The shell's bottom plane (the main plane), null when there is none.
    virtual zelPlane* GetBottomPlane() = 0;
    // The capturing plane, else the dialog, else the topmost open plane of window under the point.
    virtual zelPlane* GetEventTarget(int x, int y, VWindow* window) = 0;
    virtual void GetPlaneOrigin(zelPlane* plane, int* left, int* top) = 0;
    virtual VWindow* GetPlaneWindow(zelPlane* plane) = 0;
    // The shell's double-click switch.
    virtual bool DoubleClicksOn() = 0;
    virtual void HandleEvent(zelEvent* event) = 0;
    // The system's millisecond tick count and double-click time.
    virtual uint32_t NowMs();
    virtual uint32_t DoubleClickMs();
};

// Null goes back to the engine shell's route.
void SetInputRoute(InputRoute* route);
InputRoute* GetInputRoute();

// The user closed the window or chose to quit: nothing while a dialog is up;
// in the intro movie (room 1001) and the exit screen (1100) at once; elsewhere the shell asks first
// when the setting "confirmQuit" (read afresh, kept) is on.
void RequestQuit();
void ForceQuit();
// A room other than the intro movie (1001) and the exit screen (1100) is current.
bool IsInGame();
bool IsDialogUp();
// "confirmQuit" as last read; on at start.
bool GetConfirmQuit();
void SetConfirmQuit(bool on);

void OnMouseMove(int x, int y);
void OnMouseButton(VWindow* window, int x, int y, bool right, bool down);
void OnMouseWheel(VWindow* window, int x, int y, int delta);
void OnChar(VWindow* window, int character, bool keyDown, bool keyUp);
void OnKeyDown(VWindow* window, int virtualKey, bool keyDown, bool keyUp);
uint8_t ToByte(int character);
// The state of the input functions back to the start of a run (tests).
void ResetInputState();

// Hands what the window receives to the input functions and its requests to
// the quit path and the current room. The start-up installs it (SetWindowInput).
// Typed characters were left out as unstorable: the plane whose edit box has
// the focus is told (OnTypingRefused), so that its dialog can say why.
void OnUnstorableChar(VWindow* window);

class ShellWindowInput : public WindowInput {
public:
    void OnMouseMove(int x, int y) override;
    void OnMouseButton(VWindow* window, int x, int y, bool right, bool down) override;
    void OnMouseWheel(VWindow* window, int x, int y, int delta) override;
    void OnChar(VWindow* window, int character, bool keyDown, bool keyUp) override;
    void OnKeyDown(VWindow* window, int virtualKey, bool keyDown, bool keyUp) override;
    void OnUnstorableChar(VWindow* window) override;
    void RequestQuit() override;
    void ForceQuit() override;
    void PostCommand(int command) override;
    bool IsInGame() override;
    bool IsDialogUp() override;
};
