// The poker tournament lobby (room 10): a chip for each of the eight
// tournaments, the tiers won marked beside it (a chip of gold once all five
// are won), and on rollover the tournament's banner, its trophies won, the
// tier saved in progress and whether the top tier is still closed. A click
// opens the new-tournament box, or the in-progress box of a saved one.
#pragma once
#include "casino/CasinoRoom.h"
#include "zellib/zelButton.h"
#include "zellib/zelScript.h"

#include <cstdint>

class PokerNewTournamentDialog;
class PokerTournamentInProgressDialog;
class zelProp;

class PokerTournamentRoomScript : public zelScript {
public:
    void ChangeState() override {}
};

// A tournament's chip; its id is the tournament.
class PokerRolloverChip : public zelRolloverButton {
public:
    PokerRolloverChip();
    // Over the chip: the tournament's rollover, then the button's own handling.
    void HandleEvent(zelEvent* event) override;
};

class PokerTournamentRoom : public CasinoRoom {
public:
    enum : int32_t {
        VIEW_BACKDROP = 12,
        VIEW_BANNER = 13,
        VIEW_SAVED_TIER = 14,
        VIEW_NOTICE = 15,
        VIEW_FIRST_MARKER = 16,
        // The saved-tier view's cel when nothing is in progress.
        SAVED_TIER_NONE = 5,
    };
    // The tournament file read into the player's tournament block, page 0 built.
    PokerTournamentRoom();
    ~PokerTournamentRoom() override;

    // The casino room and the script; a game chosen in the poker menu opens its tournament.
    void Init() override;
    // A chip: the saved tournament's box, or a new one's.
    void OnButton(int32_t tournament) override;
    bool FillMenu(zelMenu* menu, int32_t menuId) override;
    bool CanLeaveWithoutAsking() override { return true; }
    bool HasNoGameOptions() override { return true; }
    bool CanSaveGame() override { return false; }
    bool HasSaveState() override { return false; }
    void OpenStatisticsDialog() override;

    void SetPage(int32_t page);
    int32_t GetPage() const { return page; }
    // The banner, trophies, saved tier and notice of a tournament.
    void ShowRollover(int32_t tournament);
    void ShowNewTournament(int32_t tournament);
    void CloseNewTournament();
    void ShowSavedTournament(int32_t tournament);
    void CloseSavedTournament();
    PokerNewTournamentDialog* GetNewTournamentDialog() const { return newTournamentDialog; }
    PokerTournamentInProgressDialog* GetSavedTournamentDialog() const { return savedTournamentDialog; }
    zelProp* GetTrophy(int index) const { return index >= 0 && index < 6 ? trophies[index] : nullptr; }
    int32_t GetRolloverTournament() const { return rollover; }

    // The lobby's tournament for a casino game 0-6 of the poker menu, -1 for any other.
    static int32_t TournamentOfGame(int32_t game);
    // The chip's picture of a tournament: the second set once all tiers are won.
    static int32_t ChipPicture(int32_t tournament);
    // The won-tier marker of a tournament's tier 0-3.
    static int32_t MarkerPicture(int32_t tournament, int32_t tier);

private:
    void BuildPage();

    int32_t page = -1;
    PokerNewTournamentDialog* newTournamentDialog = nullptr;
    PokerTournamentInProgressDialog* savedTournamentDialog = nullptr;
    zelProp* trophies[6] = {};
    int32_t rollover = -1;
};

// The lobby while it exists.
extern PokerTournamentRoom* pokerLobby;
