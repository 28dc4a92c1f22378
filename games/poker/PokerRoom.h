// The poker room (room 9): an eight-seat table of the seven casino poker
// games at four stakes, or a seven-seat table of a poker tournament. The room
// owns the table (PokerGame) over the casino's players, its display and its
// three boxes (through its hooks), the tournament's status panel and boxes,
// and its script, which deals hand after hand through the play scripts. It
// answers the casino's questions: menus and keys, leaving, the money in play,
// statistics, the end of a tournament hand and the tutorial.
#pragma once
#include "casino/CasinoRoom.h"
#include "games/poker/PokerCasino.h"
#include "games/poker/PokerTableHooks.h"

#include <cstdint>

class PokerPlayer;
class PokerTournamentEndRoundDialog;
class PokerTournamentInProgressDialog;
class PokerTournamentStatusDialog;
class PokerTournamentWinnerDialog;
class RoomPoker;

// The table's hooks as the room fills them. (The room cannot be its own
// hooks: the casino's end of a tournament hand answers whether play goes on,
// the table's does not.)
class RoomPokerHooks : public PokerTableHooks {
public:
    explicit RoomPokerHooks(RoomPoker* room) : m_poRoom(room) {}

    void PlaySound(int32_t number) override;
    void PlaySoundThenCue(int32_t number, zelScript* cue) override;
    void ClearTutorialTopics() override;
    void SetMenuItem(int32_t command, bool enable, int32_t textMessage) override;
    void CheckMenuItem(int32_t command) override;
    bool StartDealScript(int32_t gameType) override;
    void ShowOutOfMoneyDialog(int casinoPlayer) override;
    void ChangePlayerAtSeat(int casinoPlayer) override;
    void EndTournamentRound() override;
    void StartNewTournament() override;
    void BeginRestore() override;
    void EndRestore() override;
    int32_t GetTournamentHandsDealt() override;
    void UpdateSeatPictures() override;
    void OnTournamentWinner() override;
    void OpenEndOfRoundDialog(int32_t round, bool humanOut, int32_t eliminationHand, const char* humanName,
                              int32_t seat1, int32_t seat2, int32_t seat3, zelScript* cue) override;
    void ShowEndOfTournament(int32_t reason) override;
    bool IsTournamentOver() override;
    void EnterTournamentLobby() override;
    void EnterExitScreen() override;
    void EnterPendingRoom() override;
    bool Ask(const char* text, const char* caption, bool yesNo) override;
    void Tell(const char* text, const char* caption) override;
    void OnHandDealt() override;
    void StartRoomTutorial() override;

private:
    RoomPoker* m_poRoom;
};

class RoomPoker : public CasinoRoom {
public:
    // The window's title, the table's cursor, the tournament file read into
    // the player's tournament block.
    RoomPoker();
    // The tournament block written back to its file; the script, the boxes
    // and the table go before the casino room.
    ~RoomPoker() override;

    // ---- the shell room's operations
    // The casino room, the tutorial's topics cleared, the room's script.
    void Init() override;
    // The letters i and x in a tournament: the status and forfeit commands.
    void HandleEvent(zelEvent* event) override;
    // The wait indicator follows the seat whose turn it is.
    void Doit() override;
    bool AdjustMenus() override;
    bool FillMenu(zelMenu* menu, int32_t menuId) override;
    void HandleCommand(int32_t command, int32_t menuId) override;
    bool CanLeaveWithoutAsking() override;
    // A hand dealt and not over.
    bool IsRoundUnderWay() override { return !RoomPoker::CanLeaveWithoutAsking(); }
    bool ShowsCharacters() override;
    bool HasNoGameOptions() override { return true; }
    void ApplyGameSettingsPage(SettingsDialog* dialog, int32_t value) override;
    void OnPlayersChanged(bool flag) override;
    bool ConfirmLeave() override;
    void OpenStatisticsDialog() override;
    int32_t GetSeatX(int seat) override;
    void GetWaitIndicatorOffset(int seat, int32_t* dx, int32_t* dy) override;
    int32_t GetSeatY(int seat) override;
    // No saved games: a tournament keeps its own records.
    bool CanSaveGame() override { return false; }
    bool HasSaveState() override { return false; }

    // ---- the casino's hooks
    CasinoPlayer* GetCurrentPlayer() override;
    void AddPlayerMoneyInPlay(int seat, Money* money) override;
    // The chips in the pot of a hand still held; those of a hand folded are
    // gone already.
    Money GetMoneyLostByLeaving() override;
    void UpdateStatisticsA(int seat) override;
    void UpdateStatisticsB(int seat) override;
    bool IsTournamentOver() override;
    // The out-of-money box closed: a player who chose to leave leaves the
    // table as the menu's item does; a loan or a fresh start plays on.
    void RefreshBankrollDisplay() override;
    // Every seat's chips show at a poker table, in a tournament too: the
    // standings and the end-of-round box go by them.
    bool IsSeatMoneyHidden(int seat) override { return (void)seat, false; }
    // After every hand of a tournament: the hand counted and recorded; false
    // once fewer than two seats can bet (the end of the tournament shown).
    bool EndTournamentRound() override;
    void StartTutorial(bool flag) override;
    using CasinoRoom::StartTutorial;
    // The program is quit during a poker tournament: the table's question.
    bool ConfirmQuit() override;

    // ---- the table
    // The table opened over the casino's players, the seats synchronised,
    // the turn and draw boxes made; in a tournament the status panel.
    void SetUpTable();
    // Empty casino seats empty their poker players; taken ones show their bankrolls.
    void SyncSeats();
    void DeleteGame();
    PokerGame* GetGame() const { return game; }
    RoomPokerHooks* GetHooks() { return &m_oHooks; }
    ShellPokerCasino* GetPokerCasino() { return &m_oCasino; }
    // The poker player of a casino seat (the seat-to-player map), or null.
    PokerPlayer* GetPokerPlayerOfSeat(int seat) const;
    bool HasDealtHand() const { return handDealt; }
    void OnHandDealt();
    int32_t GetTournamentHandsDealt() const { return tournamentHandsDealt; }

    // ---- the menus
    // Command 5013-5020: the act-like character, checked and saved.
    void SetActLike(int32_t command, int32_t menuId);
    // The act-like command of the table's character, -1 outside 13-20.
    int32_t GetActLikeCommand() const;
    // A menu item's text by its message (the forfeit item's is kept for a menu built later).
    void SetMenuItemLabel(int32_t command, int32_t textMessage);
    // The title of the selected game, and the tournament's.
    static const char* GetGameTitle();
    const char* GetTournamentTitle() const;

    // ---- the tournament's boxes (each made on first use, gone when closed)
    void ShowTournamentStatus();
    void CloseTournamentStatus();
    void ShowTournamentInProgress();
    void CloseTournamentInProgress();
    void OpenEndOfRoundDialog(int32_t round, bool humanOut, int32_t eliminationHand, const char* humanName,
                              int32_t seat1, int32_t seat2, int32_t seat3);
    // Closes the box and cues the room's script: the next hand.
    void CloseEndOfRoundDialog();
    // The tournament's end for its reason (2, 3 forfeit, 7 quit, 8 left):
    // the standings filled and the winner box opened.
    void ShowEndOfTournament(int32_t reason);
    void CloseEndOfTournament();
    PokerTournamentStatusDialog* GetStatusDialog() const { return statusDialog; }
    PokerTournamentInProgressDialog* GetInProgressDialog() const { return inProgressDialog; }
    PokerTournamentWinnerDialog* GetWinnerDialog() const { return winnerDialog; }
    PokerTournamentEndRoundDialog* GetEndOfRoundDialog() const { return endOfRoundDialog; }

    // A cue for the room's script when it exists.
    void CueScript();

private:
    PokerTournamentStatusDialog* statusDialog = nullptr;
    PokerTournamentInProgressDialog* inProgressDialog = nullptr;
    PokerTournamentWinnerDialog* winnerDialog = nullptr;
    PokerTournamentEndRoundDialog* endOfRoundDialog = nullptr;
    int32_t tournamentHandsDealt = -1;
    PokerGame* game = nullptr;
    bool handDealt = false;
    PokerPlayer* m_poThinking = nullptr;
    int32_t m_iForfeitLabel = -1;
    ShellPokerCasino m_oCasino;
    RoomPokerHooks m_oHooks{this};
};

// The one poker room while it exists.
extern RoomPoker* roomPoker;
