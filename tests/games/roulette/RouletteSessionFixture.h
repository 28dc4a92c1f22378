// The roulette table in a running casino, for the tests that play it through
// the window's own input: the table's archive, a human at seat 0 and the
// casino up; helpers that wait for the human's turn, put chips on a spot's
// printed place and follow the round to its results.
#pragma once
#include "app/CasinoGames.h"
#include "casino/BettingControls.h"
#include "casino/CasinoNavigationRoom.h"
#include "casino/FinishedBettingDialog.h"
#include "casino/FinishedViewingResultsDialog.h"
#include "casino/GameRegistration.h"
#include "games/roulette/RouletteDisplay.h"
#include "games/roulette/RouletteRoom.h"
#include "games/roulette/RouletteSettings.h"
#include "tests/casino/CasinoSessionFixture.h"
#include "zellib/zelEvent.h"

#include <string>

namespace roulettetest {

class RouletteSession : public casinotest::CasinoSessionFixture<> {
protected:
    RouletteSession() {
        m_uSeed = 61;
        m_iPassLimit = 6000;
        m_iBoxAnswer = ZID_YES;
    }
    void SetUp() override {
        // The table's pictures, beside the archives the casino opens.
        AddResourcePackageName("roulette.prf");
        casinotest::CasinoSessionFixture<>::SetUp();
        if (HasFatalFailure()) return;
        StartCasino(new CasinoShell(MakeCasinoGame), "Rita");
    }
    RouletteRoom* Table() { return dynamic_cast<RouletteRoom*>(m_poShell->GetCurrentRoom()); }
    // Into the table from the games menu at the stakes of command 5008-5011.
    void Enter(int32_t command = 5009) {
        RoomInterface* game = m_poShell->GetGame(ROOM_ROULETTE);
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->HandleMenuCommand(command, MENU_ROULETTE_TABLES));
        ASSERT_TRUE(PassUntil([this] { return Table() != nullptr && g_poRouletteState != nullptr; }));
    }
    bool MyTurn() {
        return PassUntil([] {
            return g_poRouletteState && g_poRouletteState->GetCurrentSeat() == 0 &&
                   g_poFinishedBettingDialog && g_poFinishedBettingDialog->IsOpen();
        });
    }
    bool ResultsShown() {
        return PassUntil(
            [] { return g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen(); });
    }
    // A click on the spot's printed place.
    void BetOn(int spot) { Click(kRouletteSpotPositions[spot].x, kRouletteSpotPositions[spot].y); }
    // The rack's chip button of that value, picked up once.
    void PickChip(int button) {
        BettingControls* rack = Table()->GetBettingControls();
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
    // The floor's area and hotspot of the roulette table of that command (5008-5011).
    bool FindFloorTable(int32_t command, int* area, int* index) {
        for (int a = 1; a <= FLOOR_AREAS; ++a)
            for (int i = 0; const FloorAction* action = GetFloorAction(a, i); ++i)
                if (action->eKind == FloorAction::COMMAND && action->iCommand == command &&
                    action->iParameter == MENU_ROULETTE_TABLES) {
                    *area = a;
                    *index = i;
                    return true;
                }
        return false;
    }
    // A point of a button on the screen that answers a click.
    bool PointOn(zelButton* b, int* x, int* y) {
        if (!b) return false;
        const Rect r = b->GetRect();
        for (int py = r.top; py < r.bottom; ++py)
            for (int px = r.left; px < r.right; ++px) {
                zelEvent e;
                e.m_iX = px;
                e.m_iY = py;
                if (b->OnMe(&e)) {
                    *x = px + 2;
                    *y = py + 3;
                    return true;
                }
            }
        return false;
    }
    Money On(int spot, int seat = 0) { return g_poRouletteState->GetBet(spot)->GetAmount(seat, 0); }
    int64_t CentsOnDisc() {
        CasinoPlayer probe;
        EXPECT_TRUE(probe.LoadProfile("user0.log"));
        return probe.GetCasinoSettings().GetBankroll().ToCents();
    }
};

} // namespace roulettetest
