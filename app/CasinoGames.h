// The games the program registers: the registry object of each room whose
// game is built, handed to the casino through CasinoShell's factory. The
// program and every test or benchmark that needs the real games link this
// list (the library casino_games), so there is one.
#pragma once
#include "shell/RoomInterface.h"

#include <memory>

class StartupShell;

// The registry object of a built game's room, or null: the casino then
// gives the room its own entry, which says the game is not open yet.
std::unique_ptr<RoomInterface> MakeCasinoGame(int room);
// Allocates the casino shell with these games (the global shell pointer is
// set by its constructor).
StartupShell* CreateCasinoShell();
