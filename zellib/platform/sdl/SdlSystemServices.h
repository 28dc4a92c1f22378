// The SDL back end's system services (SystemServices.h): the cursor, the
// window's coordinates and focus, the modifier keys, pauses and the
// double-click time. The application installs them while it lives.
#pragma once
#include "zellib/platform/SystemServices.h"

#include <cstdint>

// Puts the services over SDL into the record (the application adds its
// message box), and takes them back out, leaving what others installed.
void AddSdlSystemServices(SystemServices& services);
void TakeBackSdlSystemServices(SystemServices& services, const SystemServices& before);

// Makes the room's pointer again at the window's new scale (after a resize).
void RefreshSdlCursor();
// How many screen pixels an image pixel of the room's pointer takes; 0 while
// the system's arrow shows.
int GetSdlCursorScale();

// SDL's modifier bits of the last key event the window handled (0 after the
// window lost the keyboard): what a text event that follows was typed with.
void SetKeyModifierState(uint16_t sdlModifiers);
uint16_t GetKeyModifierState();
