// What the three card poker and let it ride rooms do alike: the host their
// table and round reach the casino through (seats, limits, blocks, the
// tournament, the dialogs, the dealer's and the characters' voices, the
// tutorial), the room script that steps the round, the settings page with
// its help line, and the casino's hooks (menus, leaving, the money in play
// and its refund, statistics, a click that hurries the deal, a change of
// players). Each room answers the few things that differ.
#pragma once
#include "casino/CasinoRoom.h"
#include "casino/CasinoRoomTableHost.h"
#include "games/tablepoker/TablePokerHost.h"
#include "games/tablepoker/TablePokerLayout.h"
#include "zellib/zelScript.h"
#include "zellib/zelText.h"

#include <cstdint>

class CasinoDealer;
class TablePokerDealTable;
class TablePokerRoom;

// State 1 runs the round's next step; state 500 clears the table first.
class TablePokerRoomScript : public zelScript {
public:
    explicit TablePokerRoomScript(TablePokerRoom* room) : m_poRoom(room) {}
    void ChangeState() override;

private:
    TablePokerRoom* m_poRoom;
};

// The settings page's help line: what the check box under the pointer does.
class TablePokerSettingsHelpText : public zelText {
public:
    void HandleEvent(zelEvent* event) override;
};

// The seats, limits, tournament standing, refused chip, chip sound and wait
// indicator come from the room as at every four-seat table.
class TablePokerRoomHost : public CasinoRoomTableHost<TablePokerHost> {
public:
    explicit TablePokerRoomHost(TablePokerRoom* room);

    CasinoPlayer* GetPlayer(int seat) override;
    uint8_t* GetGameBlock(int seat) override;
    void SaveLoggedInPlayer() override;
    int32_t GetTournamentRoundsLeft() override;
    Money GetTournamentLeaderBankroll() override;
    Money GetTournamentLeaderMargin() override;
    int32_t GetAmountBehindLeader(int seat) override;
    void ShowMessage(int32_t text, int32_t caption) override;
    void RemoveAllChips(int betIndex) override;
    void ShowBetStack(int seat, int betIndex) override;
    void CueGameStep() override;
    void HideActionDialog() override;
    bool IsCoachingOn() override;
    bool IsTutorialOn() override;
    void StartTutorial() override;
    void SetTutorialStep(int step, int32_t titleMessage, const char* text) override;

    void PauseGameStep() override;
    void CueNewRound(int32_t ticks) override;
    void StartDeal() override;
    void SayDealerPhrase(int32_t phrase) override;
    void ReactToSituation(const SituationRequest& request) override;
    void ReactWithoutGesture(const SituationRequest& request) override;
    bool AskYesNo(int32_t text, const char* argument, int32_t caption) override;
    void TellPlayerOf(int32_t text, const char* name, int64_t dollars1, int64_t dollars2,
                      int32_t caption) override;
    void ShowFinishedBettingDialog() override;
    void ShowOutOfMoneyDialog(int seat) override;
    void ShowActionDialog() override;
    void ShowResultsDialog() override;
    void ChangePlayerAtSeat(int seat) override;
    void HideMenus() override;
    void Refresh() override;
    void SetTutorialTopics(const TutorialTopicTable* table) override;
    bool EndTournamentRound() override;
    bool IsLastTournamentRound() override;
    int GetTournamentLeaderSeat() override;
    int GetTournamentLeaderSeatIfAllCanBet() override;

private:
    TablePokerRoom* m_poRoom;
};

class TablePokerRoom : public CasinoRoom {
public:
    // The room number (3, 7 or 13), its action menu, and its seats' places.
    TablePokerRoom(int room, int32_t actionMenu, const int32_t (&seatX)[4], const int32_t (&seatY)[4]);
    ~TablePokerRoom() override;

    // The round's script; the caller installs the table's objects first.
    void StartRoomScript();

    // A click while the dealer's arms move: the rest of the deal goes without them.
    void HandleEvent(zelEvent* event) override;
    // The table's action menu after the Options menu.
    bool AdjustMenus() override;
    bool FillMenu(zelMenu* menu, int32_t menuId) override;
    // Free to go while somebody still bets; once the bets are in, the casino asks.
    bool CanLeaveWithoutAsking() override;
    // A note about another game waits while the bets are down.
    bool IsRoundUnderWay() override { return !CanLeaveWithoutAsking(); }
    void BuildGameSettingsPage(zelTab* gameTab, zelTab* playersTab, SettingsDialog* dialog,
                               int32_t value) override;
    void ApplyGameSettingsPage(SettingsDialog* dialog, int32_t value) override;
    // The round in progress is dropped and begins again with the new players.
    void OnPlayersChanged(bool flag) override;
    int32_t GetSeatX(int seat) override;
    int32_t GetSeatY(int seat) override;
    // The turn arrow's place from each seat's plaque, where the room gives one.
    void GetWaitIndicatorOffset(int seat, int32_t* dx, int32_t* dy) override;
    // No saved games at this table: the profile keeps what matters.
    bool CanSaveGame() override { return false; }
    bool HasSaveState() override { return false; }

    CasinoPlayer* GetCurrentPlayer() override;
    void OnFinishedViewingResults(bool dontShowAgain) override;
    void RefreshBankrollDisplay() override;
    void AddPlayerMoneyInPlay(int seat, Money* money) override;
    void DescribeBet(BetAreaDisplay* area) override;
    // A seat's stakes not yet settled go back to its bankroll; a settled
    // seat's spots (stake and win, already paid) are only cleared.
    void RefreshSeat(int seat) override;
    bool DealerMayTalk() override;
    void UpdateStatisticsA(int seat) override;
    void UpdateStatisticsB(int seat) override;

    TablePokerRoomHost* GetHost() { return &m_oHost; }
    int GetRoomNumber() const { return m_iRoom; }

    // ---- what the two tables answer apart
    virtual TableState* GetTable() = 0;
    // Bet index seat x GetBetsPerSeat() + k is the seat's k-th bet.
    virtual int GetBetsPerSeat() const { return 3; }
    virtual TablePokerBet* GetTableBet(int index) = 0;
    virtual BetAreaDisplay* GetTableBetArea(int index) = 0;
    virtual void ShowTableBetStack(int seat, int betIndex) = 0;
    virtual bool IsAnySeatStillBetting() = 0;
    virtual void StepRound() = 0;
    virtual void ResetRound() = 0;
    virtual void StartNewRound() = 0;
    virtual void RefreshTable() = 0;
    virtual bool AreArmsVisible() = 0;
    virtual void SkipAnimation() = 0;
    virtual bool GetDealerTalks() = 0;
    virtual void SetDealerTalks(bool on) = 0;
    virtual bool GetShowResults() = 0;
    virtual void SetShowResults(bool on) = 0;
    virtual TablePokerDealTable* GetDealTable() = 0;
    // The deal the round starts: by default the one-turn-a-hand deal of the table.
    virtual zelScript* MakeDealScript();
    virtual CasinoDealer* GetTableDealer() = 0;
    virtual void ShowTableActionDialog() = 0;
    virtual void HideTableActionDialog() = 0;
    // The Round over box's offset from the main plane's centre; the casino's
    // place by default.
    virtual TablePokerPlace GetResultsDialogOffset() const { return {0, 170}; }

protected:
    // The room's turn arrow places from its four seats' plaques; none keeps
    // the casino's.
    virtual const TablePokerPlace* GetTurnArrowOffsets() const { return nullptr; }
    TablePokerRoomHost m_oHost{this};

private:
    int m_iRoom;
    int32_t m_iActionMenu;
    int32_t m_aiSeatX[4], m_aiSeatY[4];
};
