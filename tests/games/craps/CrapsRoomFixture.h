// The casino session fixture with the craps table in its place in the
// casino's room table: the casino's shell with the program's games, which
// also writes down the sounds it plays; the table entered, the betting turn,
// the hand and the results waited for, chips clicked onto a spot where its
// chips stand, the dice thrown by the hand, and the dice of the next throw
// set beforehand. A table may be set alone (no computer characters).
#pragma once
#include "app/CasinoGames.h"
#include "casino/BettingControls.h"
#include "casino/FinishedBettingDialog.h"
#include "casino/FinishedViewingResultsDialog.h"
#include "games/craps/CrapsDice.h"
#include "games/craps/CrapsDisplay.h"
#include "games/craps/CrapsLayout.h"
#include "games/craps/CrapsRoom.h"
#include "games/craps/CrapsState.h"
#include "games/craps/CrapsStickMan.h"
#include "tests/casino/CasinoSessionFixture.h"

#include <algorithm>
#include <vector>

namespace crapstest {

class SoundLogShell : public CasinoShell {
public:
    SoundLogShell() : CasinoShell(MakeCasinoGame) {}
    int32_t PlaySound(int32_t number, zelScript* timed, zelScript* caller, int32_t spare,
                      int32_t pan) override {
        sounds.push_back(number);
        return CasinoShell::PlaySound(number, timed, caller, spare, pan);
    }
    int Played(int32_t number) const { return int(std::count(sounds.begin(), sounds.end(), number)); }
    std::vector<int32_t> sounds;
};

class CrapsRoomFixture : public casinotest::CasinoSessionFixture<SoundLogShell> {
protected:
    // The casino with its games; a human at seat 0 (so no login opens) and the first room up.
    SoundLogShell* MakeCasino(const char* name = "Tess") { return StartCasino(new SoundLogShell, name); }
    // The classic felt under the table; alone, no computer characters sit down.
    void PrepareProfile(CasinoPlayer* p) override {
        p->GetGameSettings()->iBackground = PIC_FELTS;
        p->GetGameSettings()->ucSpeed = m_iSpeed;
        p->GetGameSettings()->ucAnimations = m_bAnimations ? 1 : 0;
        p->GetGameSettings()->cTalkLevel = int8_t(m_iTalkLevel);
        if (m_bAlone) p->GetCasinoSettings().SetSeatingSwitch(0);
    }
    CrapsRoom* EnterTable() {
        m_poShell->EnterGameRoom(ROOM_CRAPS, -1);
        PassUntil([this] { return Table() != nullptr; }, 20);
        return Table();
    }
    CrapsRoom* Table() { return dynamic_cast<CrapsRoom*>(m_poShell ? m_poShell->GetCurrentRoom() : nullptr); }
    CrapsState& S() { return *g_poCrapsState; }
    CrapsDisplay& D() { return *g_poCrapsDisplay; }
    // Seat 0 may lay chips: its turn, the finished-betting button up.
    bool MyTurn(int limit = 6000) {
        return PassUntil(
            [] {
                return g_poCrapsState && g_poCrapsState->GetCurrentSeat() == 0 && g_poFinishedBettingDialog &&
                       g_poFinishedBettingDialog->IsOpen();
            },
            limit);
    }
    bool HandUp(int limit = 6000) {
        return PassUntil(
            [] {
                CrapsHand* hand = g_poCrapsDisplay ? g_poCrapsDisplay->GetHand() : nullptr;
                return hand && hand->IsVisible() && !hand->thrown;
            },
            limit);
    }
    bool ResultsUp(int limit = 8000) {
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
    // The rack's chip button (0 $1, 1 $5, 2 $10, 3 $25, ...): the first pick of a value takes one chip.
    void TakeChip(int button) {
        BettingControls* rack = Table() ? Table()->GetBettingControls() : nullptr;
        ASSERT_NE(rack, nullptr);
        Click(rack->GetChipButton(button));
    }
    void FinishBetting() {
        ASSERT_NE(g_poFinishedBettingDialog, nullptr);
        Click(g_poFinishedBettingDialog->FindButton(0));
    }
    void NextRound() {
        ASSERT_NE(g_poFinishedViewingResultsDialog, nullptr);
        Click(g_poFinishedViewingResultsDialog->FindButton(0));
    }
    // The hand pressed where it rests, dragged to x and released.
    static constexpr int32_t kHandX = 190, kHandY = 392;
    void Throw(int32_t toX) {
        m_oEvents.MoveTo(kHandX, kHandY);
        Pass();
        m_oEvents.Button(kHandX, kHandY, false, true);
        Pass();
        m_oEvents.MoveTo(toX, kHandY + 6);
        Pass();
        m_oEvents.Button(toX, kHandY + 6, false, false);
        Pass();
    }
    void NextThrow(int d1, int d2) { g_poCrapsState->FixNextRoll(d1, d2); }
    int32_t On(int type, int seat = 0) { return S().GetBetOfType(type)->GetAmount(seat, 0).dollars; }

    bool m_bAlone = false;
    bool m_bAnimations = true;
    int m_iSpeed = 0;
    int m_iTalkLevel = 0;
};

} // namespace crapstest
