/*
 * Turns a room number into a newly made registry object for that room's game. A constant table
 * pairs room numbers with maker functions, MakeCasinoGame searches it, and CreateCasinoShell hands
 * that search to the shell as its factory. Nothing is built until the factory is called, and no
 * object is kept here, so two calls for one room give two separate objects.
 */
#include "app/CasinoGames.h"

#include "casino/CasinoShell.h"
// A room that is built adds the include of its registry object here...
#include "games/baccarat/BaccaratRoomInterface.h"
#include "games/blackjack/BlackjackRoomInterface.h"
#include "games/craps/CrapsRoomInterface.h"
#include "games/horses/HorseRacingRoomInterface.h"
#include "games/keno/KenoRoomInterface.h"
#include "games/poker/PokerRoomInterface.h"
#include "games/poker/PokerTournamentRoomInterface.h"
#include "games/roulette/RouletteRoomInterface.h"
#include "games/slots/RoadKillSlotRoomInterface.h"
#include "games/slots/SlotMachineRoomInterface.h"
#include "games/slots/SultanSlotRoomInterface.h"
#include "games/tablepoker/CaribbeanStudRoomInterface.h"
#include "games/tablepoker/LetItRideRoomInterface.h"
#include "games/tablepoker/PaiGowRoomInterface.h"
#include "games/tablepoker/ThreeCardPokerRoomInterface.h"
#include "games/videoblackjack/VideoBlackjackRoomInterface.h"
#include "games/videopoker/VideoPokerRoomInterface.h"

namespace {

// Gives every game class a function of the same signature, so that one constexpr table can hold
// them all as plain pointers. Game must derive from RoomInterface for the returned pointer to
// convert.
template <class Game> std::unique_ptr<RoomInterface> Make() {
    return std::make_unique<Game>();
}

using GameMaker = std::unique_ptr<RoomInterface> (*)();

struct GameLine {
    int iRoom;
    GameMaker make; // null: not open yet
};

// ...and its line here: one line a room, in room order. The floor map is
// the casino's own.
constexpr GameLine kGames[] = {
    {ROOM_BACCARAT, Make<BaccaratRoomInterface>},
    {ROOM_BLACKJACK, Make<BlackjackRoomInterface>},
    {ROOM_CARIBBEAN_STUD, Make<CaribbeanStudRoomInterface>},
    {ROOM_CRAPS, Make<CrapsRoomInterface>},
    {ROOM_HORSE_RACING, Make<HorseRacingRoomInterface>},
    {ROOM_KENO, Make<KenoRoomInterface>},
    {ROOM_LET_IT_RIDE, Make<LetItRideRoomInterface>},
    {ROOM_PAI_GOW, Make<PaiGowRoomInterface>},
    {ROOM_POKER, Make<PokerRoomInterface>},
    {ROOM_POKER_TOURNAMENT, Make<PokerTournamentRoomInterface>},
    {ROOM_ROULETTE, Make<RouletteRoomInterface>},
    {ROOM_SLOT_MACHINES, Make<SlotMachineRoomInterface>},
    {ROOM_THREE_CARD_POKER, Make<ThreeCardPokerRoomInterface>},
    {ROOM_VIDEO_BLACKJACK, Make<VideoBlackjackRoomInterface>},
    {ROOM_VIDEO_POKER, Make<VideoPokerRoomInterface>},
    {ROOM_SULTAN_SLOT, Make<SultanSlotRoomInterface>},
    {ROOM_ROADKILL_SLOT, Make<RoadKillSlotRoomInterface>},
};

} // namespace

std::unique_ptr<RoomInterface> MakeCasinoGame(int room) {
    // The first matching row decides, so a second row for the same room would never be reached. A
    // row with a null maker and a room without a row both give null.
    for (const GameLine& line : kGames)
        if (line.iRoom == room) return line.make ? line.make() : nullptr;
    return nullptr;
}

// Passes the function itself, not a result. The new shell is returned as a raw pointer that
// nothing here deletes.
StartupShell* CreateCasinoShell() {
    return new CasinoShell(MakeCasinoGame);
}
