// The craps table as a casino room: it makes the table's single instances
// (state, computer players, round, display) when the room opens and deletes
// them with it, runs the room script through which the round's step is
// re-entered and which keeps the stickman bantering while a human bets,
// answers the casino's hooks with craps' seats, bets in play and statistics,
// throws for the roll command, shows one seat's chips while its statistics
// are up, lights the tutorial's suggestions and builds the craps page of the
// settings dialog. The room keeps no saved game: the profile keeps what lasts.
#pragma once
#include "casino/CasinoRoom.h"
#include "casino/CasinoRoomTableHost.h"
#include "games/craps/CrapsGame.h"
#include "games/craps/CrapsState.h"
#include "zellib/zelScript.h"
#include "zellib/zelText.h"

#include <cstdint>

class CrapsAI;
class CrapsBetArea;
class CrapsDisplay;
class CrapsRoom;

// The table's one object of each class while the room exists.
extern CrapsRoom* g_poCrapsRoom;
extern CrapsState* g_poCrapsState;
extern CrapsGame* g_poCrapsGame;
extern CrapsDisplay* g_poCrapsDisplay;
extern CrapsAI* g_poCrapsAI;

// Menus, commands and the settings page's controls.
enum : int32_t {
    MENU_CRAPS_TABLES = 3202000,
    MENU_CRAPS = 3202001,
    CMD_CRAPS_ROLL = 3202002,
    MENU_CRAPS_ODDS = 3202003,
    CMD_CRAPS_ODDS_FIRST = 3202004, // 1x, 2x, 3x, 5x, 10x
    CRAPS_SETTINGS_ODDS = 50,
    CRAPS_SETTINGS_FIRST_CHECK = 51, // 51-56: option bytes 1-6
    CRAPS_SETTINGS_HELP_GROUP = 10,
    CRAPS_SETTINGS_HELP = 57,
};

// State 1: the round's step; 2 and 3: the stickman's banter while a human bets.
class CrapsRoomScript : public zelScript {
public:
    void ChangeState() override;
};

// The settings page's help line: what the control under the pointer does.
class CrapsSettingsHelpText : public zelText {
public:
    void HandleEvent(zelEvent* event) override;
};

// What the table and the round ask of the room, answered from the casino.
class CrapsRoomHost : public CasinoRoomTableHost<CrapsTableHost>, public CrapsGameHost {
public:
    explicit CrapsRoomHost(CrapsRoom* room);

    // ---- the table's
    uint8_t* GetGameBlock(int seat) override;
    bool AskYesNo(int32_t text, int32_t caption, const char* name) override;
    void RefreshAreaStack(int spot, int seat) override;
    void ShowResultBadge(int spot, int seat, int outcome) override;
    void FlashBetType(int type) override;
    void OnDiceRolled() override;
    void ChangePlayerAtSeat(int seat) override;
    void EndTournamentRound() override;
    bool HasChipViews(int spot, int seat) override;

    // ---- the round's
    void BeginStep() override;
    void CueStep(int32_t ticks) override;
    void RefreshSeats() override;
    void SayCall(int call) override;
    void ReactToSituation(const SituationRequest& request) override;
    int PickRandomComputerSeat() override;
    int32_t GetThinkingDelay() override;
    void HideMenus() override;
    bool IsTutorialOn() override;
    bool IsCoachingOn() override;
    void SetTutorialTopics(bool on) override;
    void SetCoachingTexts(const CrapsCoaching& coaching) override;
    void StartCoaching() override;
    void ShowFinishedBetting() override;
    void CloseFinishedBetting() override;
    void ShowOutOfMoneyDialog(int seat) override;
    void ShowHandForShooter() override;
    void MovePuck(int sum) override;
    void ShowWinHighlight(int spot) override;
    void StopHighlights() override;
    void ShowSeatResult(int seat) override;
    void PauseAfterResults() override;
    void CollectLosingChips() override;
    bool SweepLosingBets() override;
    void ReturnWinningChips() override;
    void MoveComeChips() override;
    void FlipResultPlaquesOut() override;
    bool AreChipsMoving() override;
    bool IsLastTournamentRound() override;
    int GetTournamentLeaderSeat() override;
    bool IsTournamentLeader(int seat) override;
    bool IsTournamentLeaderAllCanBet(int seat) override;

private:
    CrapsRoom* m_poRoom;
};

class CrapsRoom : public CasinoRoom {
public:
    CrapsRoom();
    ~CrapsRoom() override;

    void Init() override;
    // No buy or lay tag stays up beside a box or menu over the felt.
    void Doit() override;
    void DoitWhileDialog() override;
    // A release of the button ends the look at a player's card, wherever it is.
    void HandleEvent(zelEvent* event) override;
    // The craps menu (the roll) on the menu bar after the Options menu.
    bool AdjustMenus() override;
    bool FillMenu(zelMenu* menu, int32_t menuId) override;
    void HandleCommand(int32_t command, int32_t menuId) override;
    bool CanLeaveWithoutAsking() override;
    // Chips no throw has reached go back on leaving: the question comes only
    // when something else of a player's is at stake, and names just that.
    bool ConfirmLeave() override;
    Money GetMoneyLostByLeaving() override;
    // A note about another game waits while the bets are down.
    bool IsRoundUnderWay() override { return !CanLeaveWithoutAsking(); }
    void BuildGameSettingsPage(zelTab* gameTab, zelTab* playersTab, SettingsDialog* dialog,
                               int32_t value) override;
    void ApplyGameSettingsPage(SettingsDialog* dialog, int32_t value) override;
    // The statistics card of a seat: only that seat's chips while it is up.
    void OnCharacterMouseDown(zelEvent* event, Character* character) override;
    void OnCharacterClick(zelEvent* event, Character* character) override;
    void CloseGamblerStatsDialog(zelEvent* event, Character* character) override;
    void OnPlayersChanged(bool flag) override;
    int32_t GetSeatX(int seat) override;
    int32_t GetSeatY(int seat) override;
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
    // The table maximum times the odds multiple: the chip rack's largest chip.
    int32_t GetMaximumCurrentBet() override;
    // The tutorial's suggestions for the current seat.
    void StartTutorial(bool prompt) override;
    using CasinoRoom::StartTutorial;

    // The area that shows a spot, null when none.
    CrapsBetArea* FindBetSpot(const CasinoBet* bet);
    using CasinoRoom::FindBetSpot;
    CrapsRoomHost* GetHost() { return &m_oHost; }
    CrapsRoomScript* GetRoomScript() const { return m_poRoomScript; }

private:
    void EndStatsView();
    // The leaving player's chips: the fresh ones back, the rest booked as
    // lost once, the seat's spots emptied.
    void ReleaseSeatMoney(int seat);

    CrapsRoomHost m_oHost{this};
    CrapsRoomScript* m_poRoomScript = nullptr;
};
