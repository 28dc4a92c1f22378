// Starting another program of the system (the desktop's opener, the print
// command) directly, with its arguments as they are: never through a shell,
// so nothing in an argument can change what runs.
#pragma once
#include <string>
#include <vector>

// The full path of an executable found in PATH (a name with a "/" is taken as
// it stands), or empty when there is none.
std::string FindProgramInPath(const char* name);

// Starts argv[0] (looked up in PATH) with argv and does not wait for it; the
// program is detached, so no zombie is left behind. False when it could not be
// started (not found, or fork/exec failed).
bool SpawnDetached(const std::vector<std::string>& argv);
// (Tests see what would be started through the system services' spawn.)
