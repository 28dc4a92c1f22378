// The system services of the engine and the shell that need the game window:
// the cursor and the window's coordinates, whether the game is the active
// program, and opening a document or web page with the desktop's opener. (The
// modifier keys, pauses and the double-click time: SdlSystemFunctions.h.)
#pragma once
#include <cstdint>
#include <string>

// SDL's modifier bits of the last key event the window handled (0 after the
// window lost the keyboard): what a text event that follows was typed with.
void SetKeyModifierState(uint16_t sdlModifiers);
uint16_t GetKeyModifierState();

struct CursorPoint {
    int x = 0, y = 0;
};
// The cursor in screen (desktop) coordinates.
CursorPoint GetCursorPosition();
// Screen to the game window's client coordinates, in image pixels; unchanged without a window.
void ScreenToClientPoint(CursorPoint& point);
// Tells the input functions where the cursor is, so the features under a cursor
// that did not move learn that the screen under it changed.
void RefreshMousePosition();
// The game window is the one the user is working in.
bool IsAppForeground();

// Opens an http or https address, or a file inside the data folder, with the
// desktop's opener (started directly, the address as its one argument). Leaves
// full screen first. False when the target is refused or nothing could be started.
bool OpenDocument(const char* pathOrAddress);
// Why OpenDocument would refuse a target: empty when it is accepted. Also
// gives the argument that would be handed to the opener.
std::string CheckDocumentTarget(const char* pathOrAddress, std::string* argument);

// Opens the help page at a topic; leaves full screen until the next activation.
void ShowHelpTopic(int topic);
