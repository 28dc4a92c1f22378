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

// SDL's modifier bits of the last key event the window handled (0 after the
// window lost the keyboard): what a text event that follows was typed with.
void SetKeyModifierState(uint16_t sdlModifiers);
uint16_t GetKeyModifierState();
