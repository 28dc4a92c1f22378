// The blackjack table's room: it makes the table's single instances (state,
// round, display, computer players), runs the room script whose state 1 takes
// the round's next step, turns commands, keys and clicks into the player's
// actions, answers the casino room's hooks with blackjack's seats, bets and
// statistics, and builds the blackjack page of the settings dialog. The room
// keeps no saved game: what lasts is the player's profile.
#pragma once
#include "casino/CasinoRoom.h"
#include "casino/CasinoRoomTableHost.h"
#include "games/blackjack/BlackjackGame.h"
#include "games/blackjack/BlackjackHost.h"
#include "zellib/zelScript.h"
#include "zellib/zelText.h"

#include <cstdint>

class BlackjackAI;
class BlackjackDisplay;
class BlackjackRoom;
class BlackjackState;

// The table's one object of each class while the room exists.
extern BlackjackRoom* g_poBlackjackRoom;
extern BlackjackState* g_poBlackjackState;
extern BlackjackGame* g_poBlackjackGame;
extern BlackjackDisplay* g_poBlackjackDisplay;
extern BlackjackAI* g_poBlackjackAI;

// Menus and commands of the table.
enum : int32_t {
    BJ_MENU_GAME = 3201000,
    BJ_MENU_ACTIONS = 3201001,
    BJ_CMD_HIT = 3201002,
    BJ_CMD_STAND = 3201003,
    BJ_CMD_DOUBLE = 3201004,
    BJ_CMD_SPLIT = 3201005,
    BJ_CMD_SURRENDER = 3201006,
    // The rules' submenus and their items (each first item, the rest in order).
    BJ_MENU_RULES = 3201007,
    BJ_MENU_DECKS = 3201008,
    BJ_MENU_DOUBLE = 3201009,
    BJ_MENU_SURRENDER = 3201010,
    BJ_MENU_SPLITS = 3201011,
    BJ_CMD_FIRST_PRESET = 3201012, // four presets, then the custom rules
    BJ_CMD_FIRST_DECKS = 3201017,
    BJ_CMD_FIRST_SURRENDER = 3201021,
    BJ_CMD_FIRST_DOUBLE = 3201023,
    BJ_CMD_FIRST_SPLITS = 3201028,
    BJ_STATE_STEP = 1,
    BJ_STATE_NEW_ROUND = 500,
};

// State 1: the round's next step; 500: the table cleared, then state 1.
class BlackjackRoomScript : public zelScript {
public:
    void ChangeState() override;
};

// What the table and the round ask of the room.
class BlackjackRoomHost : public CasinoRoomTableHost<BlackjackTableHost>, public BlackjackGameHost {
public:
    explicit BlackjackRoomHost(BlackjackRoom* room);

    // ---- the table
    CasinoPlayer* GetSeatPlayer(int seat) override;
    uint8_t* GetGameBlock(int seat) override;
    void SaveLoggedInPlayer() override;
    int GetTournamentDeckCount() override;
    void ChangePlayerAtSeat(int seat) override;
    void ShowSeatStack(int seat, int hand) override;
    void RemoveChips(int seat, int hand) override;

    // ---- the round
    void CueRound(int32_t ticks) override;
    void CueNewRound(int32_t ticks) override;
    void StartDealScript() override;
    void StartHitScript() override;
    void PlayShuffle() override;
    void Say(const BlackjackAnnouncement& what, zelScript* script) override;
    void ShowActionDialog(int seat) override;
    void ShowInsuranceDialog(int seat) override;
    void ShowOutOfMoneyDialog(int seat) override;
    void ShowResultsDialog() override;
    void RefreshAll() override;
    void EnableActionCommands(bool on, bool canDouble, bool canSplit, bool canSurrender) override;
    void ShowHoleCard() override;
    void ShowHand(int seat, int hand) override;
    void HideMenus() override;
    void SetTutorialTopics(int kind, int seat) override;
    bool IsTutorialOn() override;
    bool IsCoachingOn() override;
    void StartCoach(int seat) override;
    bool EndTournamentRound() override;
    int32_t GetThinkingDelay() override;

private:
    BlackjackRoom* m_poRoom;
};

class BlackjackRoom : public CasinoRoom {
public:
    BlackjackRoom();
    ~BlackjackRoom() override;

    void Init() override;
    // The space bar bets the minimum; a click while the arm deals hurries it.
    void HandleEvent(zelEvent* event) override;
    bool AdjustMenus() override;
    bool FillMenu(zelMenu* menu, int32_t menuId) override;
    void HandleCommand(int32_t command, int32_t menuId) override;
    bool CanLeaveWithoutAsking() override;
    // From the deal to the next round's bets.
    bool IsRoundUnderWay() override { return !CanLeaveWithoutAsking(); }
    bool HasSaveState() override { return false; }
    void OnPlayersChanged(bool flag) override;
    int32_t GetSeatX(int seat) override;
    int32_t GetSeatY(int seat) override;

    // ---- the settings page: the rules (fixed in a tournament), the table's options
    void BuildGameSettingsPage(zelTab* gameTab, zelTab* playersTab, SettingsDialog* dialog,
                               int32_t value) override;
    // A rule changed by hand makes the rules custom; a preset sets its rules.
    void OnSettingsCheckBox(SettingsDialog* dialog, int32_t value, int32_t id) override;
    void OnSettingsDropListSelect(SettingsDialog* dialog, int32_t value, int32_t item, int32_t id) override;
    void ApplyGameSettingsPage(SettingsDialog* dialog, int32_t value) override;
    void ApplyRulePreset(int preset);

    // ---- the casino's hooks
    CasinoPlayer* GetCurrentPlayer() override;
    void OnFinishedViewingResults(bool dontShowAgain) override;
    void RefreshBankrollDisplay() override;
    void AddPlayerMoneyInPlay(int seat, Money* money) override;
    void DescribeBet(BetAreaDisplay* area) override;
    void OnBetPlaced() override;
    // Only the stakes not yet settled go back to the leaving seat.
    void RefreshSeat(int seat) override;
    bool DealerMayTalk() override;
    void UpdateStatisticsA(int seat) override;
    void UpdateStatisticsB(int seat) override;
    void OnBankrollAdded(int seat, Money amount) override;
    void StartTutorial(bool flag) override;
    using CasinoRoom::StartTutorial;

    BlackjackRoomHost* GetHost() { return &m_oHost; }
    BlackjackRoomScript* GetRoomScript() const { return m_poScript; }

private:
    // The rule list shows the custom item, without telling anybody.
    void ShowCustomRules();

    BlackjackRoomHost m_oHost{this};
    BlackjackRoomScript* m_poScript = nullptr;
    // Set while the page's controls are given their values: their changes are not the player's.
    bool m_bFillingPage = false;
};

// The settings page's controls.
enum : int32_t {
    BJ_SETTINGS_RULES = 50,
    BJ_SETTINGS_DECKS = 51,
    BJ_SETTINGS_DOUBLE = 52,
    BJ_SETTINGS_SURRENDER = 53,
    BJ_SETTINGS_SPLITS = 54,
    BJ_SETTINGS_FIRST_CHECK = 55, // 55-62
    BJ_SETTINGS_LAST_CHECK = 62,
    BJ_SETTINGS_PENETRATION = 0, // the slider
    BJ_SETTINGS_HELP_GROUP = 10,
    BJ_SETTINGS_HELP = 50, // the help text
};

// The settings page's help line: the help of the control under the pointer.
class BlackjackSettingsHelpText : public zelText {
public:
    void HandleEvent(zelEvent* event) override;
};
