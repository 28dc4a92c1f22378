// The casino session fixture with the craps table in its place in the
// casino's room table: the table entered, the betting turn and the hand
// waited for, chips clicked onto a spot where its chips stand, the dice
// thrown by the hand, and the dice of the next throw set beforehand.
#pragma once
#include "app/CasinoGames.h"
#include "casino/BettingControls.h"
#include "casino/RoundDialogs.h"
#include "games/craps/CrapsDice.h"
#include "games/craps/CrapsDisplay.h"
#include "games/craps/CrapsLayout.h"
#include "games/craps/CrapsRoom.h"
#include "games/craps/CrapsState.h"
#include "tests/casino/CasinoSessionFixture.h"

namespace crapstest {

class CrapsRoomFixture : public casinotest::CasinoSessionFixture<> {
protected:
    // The casino with its games; a human at seat 0 (so no login opens) and the first room up.
    CasinoShell* MakeCasino(const char* name = "Tess") {
        return StartCasino(new CasinoShell(MakeCasinoGame), name);
    }
    // The classic green felt under the table.
    void PrepareProfile(CasinoPlayer* p) override { p->GetGameSettings()->iBackground = PIC_FELTS; }
    CrapsRoom* EnterTable() {
        m_poShell->EnterGameRoom(ROOM_CRAPS, -1);
        PassUntil([this] { return Table() != nullptr; }, 20);
        return Table();
    }
    CrapsRoom* Table() { return dynamic_cast<CrapsRoom*>(m_poShell ? m_poShell->GetCurrentRoom() : nullptr); }
    // Seat 0 may lay chips: its turn, the finished-betting button up.
    bool MyTurn(int limit = 4000) {
        return PassUntil(
            [] {
                return g_poCrapsState && g_poCrapsState->GetCurrentSeat() == 0 && g_poFinishedBettingDialog &&
                       g_poFinishedBettingDialog->IsOpen();
            },
            limit);
    }
    bool HandUp(int limit = 4000) {
        return PassUntil(
            [] {
                CrapsHand* hand = g_poCrapsDisplay ? g_poCrapsDisplay->GetHand() : nullptr;
                return hand && hand->IsVisible() && !hand->thrown;
            },
            limit);
    }
    bool ResultsUp(int limit = 6000) {
        return PassUntil(
            [] { return g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen(); },
            limit);
    }
    // Where a seat's chips stand on an area, on the screen.
    static int32_t SpotX(int area, int seat) { return kCrapsAreaPlaces[area].x[seat]; }
    static int32_t SpotY(int area, int seat) { return kCrapsAreaPlaces[area].y[seat] - CRAPS_CHIP_LIFT; }
    void ClickSpot(int area, int seat = 0, bool right = false) {
        Click(SpotX(area, seat), SpotY(area, seat), right);
    }
    // The rack's chip of that value in hand (the first pick of a value takes one chip).
    void TakeChip(int button) {
        BettingControls* rack = Table() ? Table()->GetBettingControls() : nullptr;
        ASSERT_NE(rack, nullptr);
        Click(rack->GetChipButton(button));
    }
    void FinishBetting() {
        ASSERT_NE(g_poFinishedBettingDialog, nullptr);
        Click(g_poFinishedBettingDialog->FindButton(0));
    }
    // The hand pressed where it rests, dragged to x and released.
    void Throw(int32_t toX) {
        CrapsHand* hand = g_poCrapsDisplay->GetHand();
        ASSERT_TRUE(hand && hand->IsVisible());
        const int32_t x = 190, y = 392;
        m_oEvents.MoveTo(x, y);
        Pass();
        m_oEvents.Button(x, y, false, true);
        Pass();
        m_oEvents.MoveTo(toX, y + 6);
        Pass();
        m_oEvents.Button(toX, y + 6, false, false);
        Pass();
    }
    void NextThrow(int d1, int d2) { g_poCrapsState->FixNextRoll(d1, d2); }
};

} // namespace crapstest
