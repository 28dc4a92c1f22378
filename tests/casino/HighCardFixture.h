// The casino session fixture with the high-card test table in place of a
// table game's entry. The later games' room tests use it too.
#pragma once
#include "app/CasinoGames.h"
#include "casino/CasinoShell.h"
#include "tests/casino/CasinoSessionFixture.h"
#include "tests/casino/HighCardTable.h"

#include <memory>

namespace tabletest {

// The casino shell whose current room number a test may set.
class HighCardCasino : public CasinoShell {
public:
    using CasinoShell::CasinoShell;
    void ForceCurrentRoom(int room) { m_iCurrentRoom = room; }
    void SetQuit(bool quit) { m_bQuit = quit; }
};

class HighCardFixture : public casinotest::CasinoSessionFixture<HighCardCasino> {
protected:
    // The casino with the test table in room `table` and the program's games
    // in the others; a human at seat 0 (so no login opens) and the first room up.
    HighCardCasino* MakeCasino(int table = ROOM_LET_IT_RIDE, const char* name = "Tess") {
        m_iTable = table;
        const int closed = m_iClosedRoom;
        return StartCasino(new HighCardCasino([table, closed](int room) -> std::unique_ptr<RoomInterface> {
                               if (room == table) return std::make_unique<HighCardGame>(room);
                               if (room == closed) return MakeCasinoEntry(room);
                               return MakeCasinoGame(room);
                           }),
                           name);
    }
    HighCardRoom* EnterTable() {
        m_poShell->SetNewRoom(m_iTable);
        Pass(2);
        return Table();
    }
    HighCardRoom* Table() {
        return dynamic_cast<HighCardRoom*>(m_poShell ? m_poShell->GetCurrentRoom() : nullptr);
    }

    int m_iTable = ROOM_LET_IT_RIDE;
    // A room a test takes as not open yet: the casino's own entry stands there
    // in place of the program's game.
    int m_iClosedRoom = -1;
};

} // namespace tabletest
