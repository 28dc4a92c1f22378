// What the shell lends the engine through its hooks (zellib/zelHooks.h): the
// allocator's peak figure that each room reports, and the sound effects of
// rollover buttons; and it lets the engine's message box draw in the rooms.
// The start-up installs them once the application runs and
// takes them away at shutdown.
#pragma once

// headless: no one can press a button, so message dialogs take the system
// box's answer (logged) instead of waiting.
void InstallEngineHooks(bool headless);
void RemoveEngineHooks();
