// The casino session fixture with the program's games, the keno lounge among
// them: the lounge entered, tickets given to the seated players, a game's
// numbers fixed before it is drawn, and the ticket window found. The keno
// clock's next draw time is the casino's own; every test starts and ends
// with it unset.
#pragma once
#include "app/CasinoGames.h"
#include "casino/CasinoShell.h"
#include "casino/KenoPayout.h"
#include "games/keno/KenoDisplay.h"
#include "games/keno/KenoRoom.h"
#include "games/keno/KenoTicketDialog.h"
#include "tests/casino/CasinoSessionFixture.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace kenotest {

// A ticket in play: own picks, or a bet on a part of the board.
inline KenoTicketRecord Ticket(int32_t first, int games, int price, std::initializer_list<int> picks,
                               int mode = 0, bool special = false) {
    KenoTicketRecord t;
    t.cPickMode = int8_t(mode);
    t.cDollarsPerGame = int8_t(price);
    t.cGames = int8_t(games);
    t.ucSpecialBet = special ? 1 : 0;
    int i = 0;
    for (int n : picks)
        t.aucNumbers[i++] = uint8_t(n);
    t.iFirstGame = first;
    t.iWinnings = -price * games;
    return t;
}

class KenoRoomFixture : public casinotest::CasinoSessionFixture<> {
protected:
    void SetUp() override {
        SetNextKenoDrawTime(-1);
        casinotest::CasinoSessionFixture<>::SetUp();
    }
    void TearDown() override {
        casinotest::CasinoSessionFixture<>::TearDown();
        SetNextKenoDrawTime(-1);
    }
    // The casino with its games; a human at seat 0 and the floor up.
    CasinoShell* MakeCasino(const char* name = "Tess") {
        return StartCasino(new CasinoShell(MakeCasinoGame), name);
    }
    // Into the lounge: its board is built a tick after the room.
    KenoRoom* EnterLounge() {
        m_poShell->SetNewRoom(ROOM_KENO);
        PassUntil([] { return g_poKenoRoom && g_poKenoRoom->GetAnimator(); }, 10);
        return g_poKenoRoom;
    }
    KenoAnimator* Board() { return g_poKenoRoom ? g_poKenoRoom->GetAnimator() : nullptr; }
    KenoTicketHand* Hand() { return Board() ? Board()->GetTicketHand() : nullptr; }
    KenoTicketDialog* Window() { return g_poKenoTicketDialog; }
    // The seated player's ticket slot, as the profile keeps it.
    void GiveTicket(int seat, int index, const KenoTicketRecord& t) {
        CasinoPlayer* p = GetPlayer(seat);
        p->GetCasinoSettings().SetKenoTicket(index, t);
        ASSERT_TRUE(p->SaveProfile());
    }
    // The numbers the casino will draw for `game`: the draw keeps what it
    // draws, so these are written over the history after the draw and before
    // the show reads them.
    void FixDraw(int32_t game, const std::vector<int>& numbers) {
        uint8_t* draw = m_poShell->GetKenoDraw(game);
        for (size_t i = 0; i < numbers.size() && i < KENO_DRAWN_COUNT; ++i)
            draw[i] = uint8_t(numbers[i]);
    }
    // A draw of game `game` holding `caught`, filled up from 61 on.
    void FixDrawCatching(int32_t game, std::vector<int> caught) {
        for (int n = 61; caught.size() < KENO_DRAWN_COUNT; ++n)
            caught.push_back(n);
        FixDraw(game, caught);
    }
    // The next draw due now.
    void DueNow() { SetNextKenoDrawTime(m_poShell->GetGameTime()); }
    // Passes until the lounge's draw has started.
    bool DrawStarts() {
        DueNow();
        return PassUntil([] { return g_poKenoRoom && g_poKenoRoom->IsDrawing(); }, 5);
    }
    bool DrawEnds(int limit = 6000) {
        return PassUntil([] { return g_poKenoRoom && !g_poKenoRoom->IsDrawing(); }, limit);
    }
    // The window's Done, clicked.
    void CloseWindow() {
        if (!Window()) return;
        Click(Window()->GetButton(KENO_BUTTON_DONE));
        Pass();
    }
};

} // namespace kenotest
