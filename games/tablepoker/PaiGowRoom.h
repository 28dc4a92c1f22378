// The pai gow poker table as a casino room: it makes the table, the
// characters' rules, the round and the display when the room opens and
// deletes them with it, and answers the casino's hooks for pai gow: the
// human's first chip is the whole bet, the space key places it, t shows the
// house way, a human banker keeps the seat, the five options of the
// settings page, and the tutorial's arrows over the house way's low cards.
#pragma once
#include "games/tablepoker/TablePokerRoom.h"

class PaiGowAI;
class PaiGowDisplay;
class PaiGowGame;
class PaiGowRoom;
class PaiGowState;

// The room's single instances, null while the room does not exist.
extern PaiGowRoom* g_poPaiGowRoom;
extern PaiGowState* g_poPaiGowState;
extern PaiGowGame* g_poPaiGowGame;
extern PaiGowDisplay* g_poPaiGowDisplay;
extern PaiGowAI* g_poPaiGowAI;

class PaiGowRoom : public TablePokerRoom {
public:
    PaiGowRoom();
    ~PaiGowRoom() override;

    void Init() override;
    // Space places the current seat's chip, t starts the tutorial.
    void HandleEvent(zelEvent* event) override;
    bool CanLeaveWithoutAsking() override;
    // A note about another game waits while the bets are down.
    bool IsRoundUnderWay() override { return !CanLeaveWithoutAsking(); }
    // A human who banks the round keeps the seat.
    void OnSeatClicked(zelEvent* event, Player* player) override;
    void OnBetPlaced() override;
    // The house way's two low cards marked, while the current seat holds its cards.
    void StartTutorial(bool flag) override;
    void BuildGameSettingsPage(zelTab* gameTab, zelTab* playersTab, SettingsDialog* dialog,
                               int32_t value) override;
    void ApplyGameSettingsPage(SettingsDialog* dialog, int32_t value) override;

    TableState* GetTable() override;
    int GetBetsPerSeat() const override { return 1; }
    TablePokerBet* GetTableBet(int index) override;
    BetAreaDisplay* GetTableBetArea(int index) override;
    void ShowTableBetStack(int seat, int betIndex) override;
    bool IsAnySeatStillBetting() override;
    void StepRound() override;
    void ResetRound() override;
    void StartNewRound() override;
    void RefreshTable() override;
    bool AreArmsVisible() override;
    void SkipAnimation() override;
    bool GetDealerTalks() override;
    void SetDealerTalks(bool on) override;
    bool GetShowResults() override;
    void SetShowResults(bool on) override;
    TablePokerDealTable* GetDealTable() override;
    CasinoDealer* GetTableDealer() override;
    void ShowTableActionDialog() override {}
    void HideTableActionDialog() override;
};

// The settings page's help line for pai gow's five options.
class PaiGowSettingsHelpText : public zelText {
public:
    void HandleEvent(zelEvent* event) override;
};
