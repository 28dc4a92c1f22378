// The baccarat table as a casino room: it makes the table, the round, the
// display and the characters' bets when the room opens and deletes them with
// it, answers the casino's hooks with baccarat's seats and bets, opens the
// score card (the s key, the menu command, seat 0's little card) and builds
// the baccarat page of the settings dialog. The room script runs the round's
// steps; the deal script lays the cards one by one.
#pragma once
#include "casino/CasinoRoom.h"
#include "casino/CasinoRoomTableHost.h"
#include "games/baccarat/BaccaratGame.h"
#include "games/baccarat/BaccaratState.h"
#include "zellib/zelScript.h"
#include "zellib/zelText.h"

#include <cstdint>

class BaccaratAI;
class BaccaratDeal;
class BaccaratDisplay;
class BaccaratRoom;
class BaccaratScorecardDialog;
class zelCheckBox;

// Menu command and key of the score card; the settings page's check boxes.
enum : int32_t {
    CMD_BACCARAT_SCORE_CARD = 3216002,
    PIC_BACCARAT_CURSOR = 3216000,
    MENU_BACCARAT = 3216001,
    MENU_BACCARAT_TABLES = 3216000,
    BAC_SETTINGS_FIRST_ID = 50,
};

// The room's single instances, null while the room does not exist.
extern BaccaratRoom* g_poBaccaratRoom;
extern BaccaratState* g_poBaccaratState;
extern BaccaratGame* g_poBaccaratGame;
extern BaccaratDisplay* g_poBaccaratDisplay;
extern BaccaratAI* g_poBaccaratAI;

// State 1 runs the round's next step; state 500 clears the table first.
class BaccaratRoomScript : public zelScript {
public:
    void ChangeState() override;
};

// The coup dealt with a pause between the cards; the round goes on when it ends.
class BaccaratDealScript : public zelScript {
public:
    BaccaratDealScript();
    ~BaccaratDealScript() override;
    void ChangeState() override;
    int32_t GetTicks() const { return lTicks; }

private:
    BaccaratDeal* m_poDeal;
    int32_t lTicks;
};

// What the table and the round ask of the room, answered from the casino.
class BaccaratRoomHost : public CasinoRoomTableHost<BaccaratTableHost>, public BaccaratGameHost {
public:
    explicit BaccaratRoomHost(BaccaratRoom* room);

    // ---- the table's
    uint8_t* GetGameBlock(int seat) override;
    int GetGameBlockSize(int seat) override;
    void ShowSeatStack(int seat, int spot) override;
    void ShowBetResult(int seat, int spot, int outcome) override;
    void HideBetResult(int spot) override;
    void HideOutcome() override;
    void PlayCardSound() override;

    // ---- the round's
    void CueRound(int32_t ticks) override;
    void CueNewRound(int32_t ticks) override;
    void StartDealScript() override;
    void SayDealerPhrase(int32_t phrase) override;
    void ReactToSituation(const SituationRequest& request) override;
    void ShowFinishedBetting() override;
    void ShowOutOfMoneyDialog(int seat) override;
    void ShowResultsDialog() override;
    void ChangePlayerAtSeat(int seat) override;
    void Refresh() override;
    void ShowOutcome() override;
    void SetTutorialTopics(bool on) override;
    bool IsTutorialOn() override;
    bool EndTournamentRound() override;
    int32_t GetThinkingDelay() override;

private:
    BaccaratRoom* m_poRoom;
};

// The help line of the settings page: it tells what the check box under the pointer does.
class BaccaratSettingsHelpText : public zelText {
public:
    void HandleEvent(zelEvent* event) override;
};

class BaccaratRoom : public CasinoRoom {
public:
    BaccaratRoom();
    ~BaccaratRoom() override;

    void Init() override;
    // The s key opens the score card.
    void HandleEvent(zelEvent* event) override;
    // The table's own menu-bar button (the score card) after the Options menu.
    bool AdjustMenus() override;
    bool FillMenu(zelMenu* menu, int32_t menuId) override;
    void HandleCommand(int32_t command, int32_t menuId) override;
    bool CanLeaveWithoutAsking() override;
    // From the deal to the next round's bets.
    bool IsRoundUnderWay() override { return !CanLeaveWithoutAsking(); }
    void BuildGameSettingsPage(zelTab* gameTab, zelTab* playersTab, SettingsDialog* dialog,
                               int32_t value) override;
    void ApplyGameSettingsPage(SettingsDialog* dialog, int32_t value) override;
    void OnPlayersChanged(bool flag) override;
    int32_t GetSeatX(int seat) override;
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
    void RefreshSeat(int seat) override;
    bool DealerMayTalk() override;
    void UpdateStatisticsA(int seat) override;
    void UpdateStatisticsB(int seat) override;

    // ---- the score card
    void OpenScoreCard();
    void CloseScoreCard();
    BaccaratScorecardDialog* GetScoreCardDialog() const { return pScoreCardDialog; }

    BaccaratRoomHost* GetHost() { return &m_oHost; }
    BaccaratRoomScript* GetRoomScript() const { return m_poRoomScript; }

private:
    BaccaratRoomHost m_oHost{this};
    BaccaratRoomScript* m_poRoomScript = nullptr;
    BaccaratScorecardDialog* pScoreCardDialog = nullptr;
};

// Where the seats' characters stand.
extern const int32_t kBaccaratSeatX[BAC_SEATS];
extern const int32_t kBaccaratSeatY[BAC_SEATS];
