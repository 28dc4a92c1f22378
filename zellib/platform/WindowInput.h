// What the window hands its input and requests to. The window procedure of the
// system back end turns the system's messages into these calls; the shell
// installs the receiver (the input functions, the quit path and the room's
// commands), so the platform layer never calls the layers above it.
#pragma once

class VWindow;

class WindowInput {
public:
    virtual ~WindowInput() = default;

    // Positions are relative to the image's top-left corner, in image pixels.
    virtual void OnMouseMove(int x, int y) = 0;
    virtual void OnMouseButton(VWindow* window, int x, int y, bool right, bool down) = 0;
    virtual void OnMouseWheel(VWindow* window, int x, int y, int delta) = 0;
    // Neither flag: a character (or a special key's "press" event).
    virtual void OnChar(VWindow* window, int character, bool keyDown, bool keyUp) = 0;
    virtual void OnKeyDown(VWindow* window, int virtualKey, bool keyDown, bool keyUp) = 0;
    // Typed characters that the program's texts cannot hold (outside
    // Windows-1252) were left out, so that the player can be told.
    virtual void OnUnstorableChar(VWindow* window) { (void)window; }

    // The close box and the system's own quit request.
    virtual void RequestQuit() = 0;
    virtual void ForceQuit() = 0;
    // A command for the current room (-100 toggles full screen).
    virtual void PostCommand(int command) = 0;
    // A room other than the intro movie and the exit screen is current.
    virtual bool IsInGame() = 0;
    // A modal engine dialog is up.
    virtual bool IsDialogUp() = 0;
};

// The process-wide receiver; null until the shell installs one (input is then dropped).
void SetWindowInput(WindowInput* input);
WindowInput* GetWindowInput();
