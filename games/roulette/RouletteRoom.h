// The roulette table as a casino room: it makes the table, the round, the
// display and the characters' bets when the room opens and deletes them with
// it, answers the casino's hooks with roulette's seats and stakes, repeats the
// last bets (the menu item and the P key) and builds the roulette page of the
// settings dialog. The room script runs the round's steps.
#pragma once
#include "casino/CasinoRoom.h"
#include "casino/CasinoRoomTableHost.h"
#include "games/roulette/RouletteGame.h"
#include "games/roulette/RouletteState.h"
#include "zellib/zelScript.h"
#include "zellib/zelText.h"

#include <cstdint>

class RouletteAI;
class RouletteDisplay;
class RouletteRoom;

// The table's menus, its repeat command and the settings page's check boxes.
enum : int32_t {
    MENU_ROULETTE_TABLES = 3206000,
    MENU_ROULETTE = 3206001,
    CMD_ROULETTE_REPEAT_BETS = 3206002,
    ROULETTE_SETTINGS_FIRST_ID = 50,
};

// The room's single instances, null while the room does not exist.
extern RouletteRoom* g_poRouletteRoom;
extern RouletteState* g_poRouletteState;
extern RouletteGame* g_poRouletteGame;
extern RouletteDisplay* g_poRouletteDisplay;
extern RouletteAI* g_poRouletteAI;

// State 1 runs the round's next step; state 500 starts the round again.
class RouletteRoomScript : public zelScript {
public:
    void ChangeState() override;
};

// What the table and the round ask of the room, answered from the casino.
class RouletteRoomHost : public CasinoRoomTableHost<RouletteTableHost>, public RouletteGameHost {
public:
    explicit RouletteRoomHost(RouletteRoom* room);

    // ---- the table's
    uint8_t* GetGameBlock(int seat) override;
    void ShowMessage(int32_t text, int32_t caption) override;
    void ShowWaitIndicator(bool show, int seat, bool enableLoan) override;
    void ShowStack(int spot, int seat) override;
    void UpdateRepeatBetsItem() override;

    // ---- the round's
    void CueStep(int32_t ticks) override;
    void ArmStep() override;
    bool AreChipsMoving() override;
    void RefreshForStep() override;
    void HideMenus() override;
    void HideDealer() override;
    void StartSpin() override;
    void FlagWinningSpot(int seat, int spot) override;
    void SweepLostChip(int seat, int spot) override;
    void ShowSeatResult(int seat) override;
    void ClearTable() override;
    bool IsResultPlaqueShown(int seat) override;
    void FlipPlaqueOut(int seat, bool cue) override;
    void SayDealerPhrase(int32_t phrase) override;
    void SetDealerMustSpeak() override;
    void SayNoMoreBets() override;
    void WaveNoMoreBets() override;
    void SweepLosingBets() override;
    bool AnimationsPlay() override;
    void ReactToSituation(const SituationRequest& request) override;
    int PickRandomAISeat() override;
    int32_t GetThinkingDelay() override;
    void ShowFinishedBetting() override;
    void ShowOutOfMoneyDialog(int seat) override;
    void ShowResultsDialog() override;
    void ChangePlayerAtSeat(int seat) override;
    void SetTutorialTopics() override;
    bool IsTournamentLeader(int seat) override;
    bool IsTournamentLeaderAllCanBet(int seat) override;
    bool IsLastTournamentRound() override;
    int GetTournamentLeaderSeat() override;
    bool EndTournamentRound() override;

private:
    RouletteRoom* m_poRoom;
};

// The help line of the settings page: it tells what the check box under the pointer does.
class RouletteSettingsHelpText : public zelText {
public:
    void HandleEvent(zelEvent* event) override;
};

class RouletteRoom : public CasinoRoom {
public:
    RouletteRoom();
    ~RouletteRoom() override;

    void Init() override;
    // The P key repeats the last bets while the repeat item is enabled.
    void HandleEvent(zelEvent* event) override;
    // The table's own menu-bar button (repeat last bets) after the Options menu.
    bool AdjustMenus() override;
    bool FillMenu(zelMenu* menu, int32_t menuId) override;
    void HandleCommand(int32_t command, int32_t menuId) override;
    bool CanLeaveWithoutAsking() override;
    // A note about another game waits while the bets are down.
    bool IsRoundUnderWay() override { return !CanLeaveWithoutAsking(); }
    void BuildGameSettingsPage(zelTab* gameTab, zelTab* playersTab, SettingsDialog* dialog,
                               int32_t value) override;
    void ApplyGameSettingsPage(SettingsDialog* dialog, int32_t value) override;
    void OnPlayersChanged(bool flag) override;
    int32_t GetSeatX(int seat) override;
    void GetWaitIndicatorOffset(int seat, int32_t* dx, int32_t* dy) override;
    // The tutorial's panel in the top right corner, clear of the croupier and the board of numbers.
    void GetTutorialDialogPosition(int32_t* x, int32_t* y) override;
    int32_t GetSeatY(int seat) override;
    // No saved games at this table: the profile keeps what matters.
    bool CanSaveGame() override { return false; }
    bool HasSaveState() override { return false; }

    // ---- the casino's hooks
    CasinoPlayer* GetCurrentPlayer() override;
    void OnFinishedBetting() override;
    void OnFinishedViewingResults(bool dontShowAgain) override;
    void RefreshBankrollDisplay() override;
    void AddPlayerMoneyInPlay(int seat, Money* money) override;
    void DescribeBet(BetAreaDisplay* area) override;
    void RefreshSeat(int seat) override;
    bool DealerMayTalk() override;
    void UpdateStatisticsA(int seat) override;
    void UpdateStatisticsB(int seat) override;

    RouletteRoomHost* GetHost() { return &m_oHost; }
    RouletteRoomScript* GetRoomScript() const { return m_poRoomScript; }

private:
    RouletteRoomHost m_oHost{this};
    RouletteRoomScript* m_poRoomScript = nullptr;
};

// Where the seats' characters stand.
extern const int32_t kRouletteSeatX[ROULETTE_SEATS];
extern const int32_t kRouletteSeatY[ROULETTE_SEATS];
