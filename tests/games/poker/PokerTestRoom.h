// A poker table in the casino for the tests, in room 9's place: the casino's
// characters in their seats, the table (PokerGame) opened over the casino's
// players, its display and its three boxes from PokerTableHooks. It runs no
// hand of its own: a test deals, bets and opens the boxes itself, or starts
// the deal and play scripts through StartDealScript. The hooks only a room
// fills are recorded.
#pragma once
#include "casino/CasinoRoom.h"
#include "casino/GameRegistration.h"
#include "games/poker/PokerCasino.h"
#include "games/poker/PokerTableHooks.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace pokertest {

// The characters' corners by casino seat (the human at 0).
extern const int32_t kPokerSeatX[8];
extern const int32_t kPokerSeatY[8];

class PokerTestRoom : public CasinoRoom, public PokerTableHooks {
public:
    PokerTestRoom() = default;
    ~PokerTestRoom() override;

    // The casino room, then the table opened and the turn and draw boxes made.
    void Init() override;
    int32_t GetSeatX(int seat) override;
    int32_t GetSeatY(int seat) override;
    bool CanLeaveWithoutAsking() override { return true; }
    // The casino's menus with the tutorial's commands.
    bool FillMenu(zelMenu* menu, int32_t menuId) override {
        FillCasinoMenu(menu, menuId, true);
        return CasinoRoom::FillMenu(menu, menuId);
    }
    // The play menu's commands press the turn box's buttons.
    void HandleCommand(int32_t command, int32_t menuId) override {
        if (!PressMakePlayButton(command)) CasinoRoom::HandleCommand(command, menuId);
    }
    // The casino's tutorial command, counted.
    void StartTutorial(bool flag) override {
        (void)flag;
        ++tutorialsStarted;
    }
    using CasinoRoom::StartTutorial;

    // ---- the hooks only a room fills, recorded
    struct MenuItem {
        int32_t command;
        bool enable;
        int32_t text;
    };
    void SetMenuItem(int32_t command, bool enable, int32_t textMessage) override;
    void PlaySound(int32_t number) override { sounds.push_back(number); }
    bool StartDealScript(int32_t gameType) override;
    void OnHandDealt() override { ++handsDealt; }
    void ShowEndOfTournament(int32_t reason) override { endsShown.push_back(reason); }
    void EndPokerTournament(int32_t reason) override { tournamentEnds.push_back(reason); }
    bool HumanWasEliminated() override { return humanEliminated; }

    PokerGame* Game() const { return m_poGame; }
    ShellPokerCasino& Casino() { return m_oCasino; }

    // What a test plugs in: the deal of a game type (a deal script).
    std::function<bool(int32_t gameType)> startDealScript;
    bool humanEliminated = false;

    std::vector<MenuItem> menu;
    std::vector<int32_t> sounds;
    std::vector<int32_t> dealScripts;
    std::vector<int32_t> endsShown;
    std::vector<int32_t> tournamentEnds;
    int handsDealt = 0;
    int tutorialsStarted = 0;

private:
    ShellPokerCasino m_oCasino;
    PokerGame* m_poGame = nullptr;
};

// The test table's registry entry: room 9, open, its pictures in "poker.prf".
class PokerTestGame : public CasinoGameEntry {
public:
    PokerTestGame() : CasinoGameEntry(*FindGameEntryInfo(ROOM_POKER)) {}
    bool IsOpen() override { return true; }
    bool HasTutorial() const override { return true; }
    Room* CreateRoom() override { return new PokerTestRoom; }
    const char* const* GetFolders() const override;
};

} // namespace pokertest
