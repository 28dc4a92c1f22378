// The system services the engine and the shell call: the cursor, whether the
// game is the active program, documents and help, the modifier keys, pauses,
// the double-click time, the system's message box, starting other programs,
// keeping streamed music going and the allocator's count of bytes in use.
// They are one record of functions: the SDL back end installs its own when the
// application starts (and takes them back when it ends), tests install theirs
// through one scoped helper. An empty member answers with the neutral default
// named beside it, so the engine and the shell run without any back end.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct CursorPoint {
    int x = 0, y = 0;
};

// A mouse pointer picture in image pixels: rows of 0xAARRGGBB, top down, and
// the point inside it that is the pointer's position.
struct CursorImage {
    int width = 0, height = 0;
    int hotX = 0, hotY = 0;
    std::vector<uint32_t> pixels;
};

struct SystemServices {
    // The cursor in screen (desktop) coordinates. Default: 0, 0.
    std::function<CursorPoint()> cursorPosition;
    // Screen to the game window's client coordinates, in image pixels. Default: unchanged.
    std::function<void(CursorPoint& point)> screenToClient;
    // Tells the input functions where the cursor is. Default: nothing.
    std::function<void()> refreshMousePosition;
    // Shows the picture as the mouse pointer over the game window; null puts
    // the system's arrow back. Default: nothing.
    std::function<void(const CursorImage* image)> setCursor;
    // The game window is the one the user is working in. Default: false.
    std::function<bool()> isAppForeground;
    // The modifier keys held now, a mask of kModifier... bits. Default: none.
    std::function<int()> modifierKeys;
    // A pause. Default: the thread sleeps.
    std::function<void(uint32_t milliseconds)> sleep;
    // The double-click time. Default: 500 ms.
    std::function<uint32_t()> doubleClickMs;
    // The system's message box (flags and answers of MessageBoxHook.h).
    // Default: the text is logged and the first button answers.
    std::function<int(const char* text, const char* caption, unsigned flags)> messageBox;
    // Starts a program detached (Spawn.h). Default: fork and exec.
    std::function<bool(const std::vector<std::string>& argv)> spawn;
    // The sound manager's Service, called by the resource loader before and
    // during long searches so that streamed music keeps playing. The sound
    // manager installs it. Default: nothing.
    std::function<void()> serviceSound;
    // The block allocator's count of bytes in use, which the purges compare
    // with their level; the programs that link the allocator install it.
    // Default: 0.
    std::function<int64_t()> bytesInUse;
};

// The record in use.
const SystemServices& GetSystemServices();
// Replaces the whole record; answers the previous one, so that callers can put it back.
SystemServices InstallSystemServices(SystemServices services);
// Back to the neutral defaults.
void ResetSystemServices();
// Changes members of the record in use, leaving the others as they are.
void ChangeSystemServices(const std::function<void(SystemServices&)>& change);

// The calls, through the installed record.
CursorPoint GetCursorPosition();
void ScreenToClientPoint(CursorPoint& point);
void RefreshMousePosition();
void SetSystemCursor(const CursorImage* image);
bool IsAppForeground();
void SleepMs(uint32_t milliseconds);
uint32_t GetDoubleClickMs();

// Whether the key is down now.
bool IsControlKeyDown();
bool IsShiftKeyDown();
bool IsAltKeyDown();
// Tests (and replayed input) set the modifier keys instead of the keyboard: a
// mask of the event modifier bits (shift 1, control 2, alt 4), or -1 to read
// the keyboard again.
enum : int { kModifierShift = 1, kModifierControl = 2, kModifierAlt = 4 };
void SetModifierKeysOverride(int mask);

// Opens an http or https address, or a file inside the data folder, with the
// desktop's opener. Leaves full screen first. False when the target is refused
// or nothing could be started.
bool OpenDocument(const char* pathOrAddress);
// Why OpenDocument would refuse a target: empty when it is accepted. Also
// gives the argument that would be handed to the opener.
std::string CheckDocumentTarget(const char* pathOrAddress, std::string* argument);
