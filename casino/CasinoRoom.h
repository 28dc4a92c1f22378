// The base of every room of the casino: the strip along the bottom with the
// menu bar and the logged-in player's name and bankroll, the loan and tutorial
// commands, the casino's seat rules, the plaques and the wait indicator, the
// idle comment after five minutes, the keno clock, the casino's dialogs (one
// of each, opened here), and the hooks through which the dialogs, bets, chip
// rack and players talk to the game that runs in the room.
#pragma once
#include "casino/CasinoBet.h"
#include "casino/CasinoRoomHooks.h"
#include "casino/Money.h"
#include "casino/TournamentStanding.h"
#include "casino/TurnMarker.h"
#include "data/DataIds.h"
#include "shell/Room.h"
#include "zellib/zelProp.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class BetAreaDisplay;
class BettingControls;
class CasinoPlayer;
class CreditCardDialog;
class CreditDialog;
class FinishedBettingDialog;
class FinishedViewingResultsDialog;
class GamblerStatsDialog;
class LoanDialog;
class OutOfMoneyDialog;
class RepayLoanDialog;
class zelMenu;
struct SituationRequest;
class zelText;

// The casino's dialogs, at most one of each; null while it does not exist.
extern FinishedBettingDialog* g_poFinishedBettingDialog;
extern FinishedViewingResultsDialog* g_poFinishedViewingResultsDialog;
extern GamblerStatsDialog* g_poGamblerStatsDialog;
extern OutOfMoneyDialog* g_poOutOfMoneyDialog;
extern LoanDialog* g_poLoanDialog;
extern CreditDialog* g_poCreditDialog;
extern CreditCardDialog* g_poCreditCardDialog;
extern RepayLoanDialog* g_poRepayLoanDialog;

// Menu commands and items of the casino's rooms.
enum : int32_t {
    CMD_CASINO_TUTORIAL = 5007,
    CMD_LOAN = 5021,
    CMD_CASINO_TUTORIAL_SWITCH = 5022,
    CMD_POKER_TUTORIAL_ITEM = 5023,
    CMD_ENTER_KENO = 3203001,
    CMD_KENO_TICKET = 3203002,
};

// Five minutes without input and a computer character may say something.
constexpr uint32_t IDLE_COMMENT_MS = 300000;

// The strip along the bottom: it tells the room when it shows its last cel
// (the name and bankroll appear then).
class MenuFrame : public zelProp {
public:
    void OnCelChanged() override;
};

// What the casino asks of keno while it is played elsewhere: its ticket
// dialog and whether its room draws by itself. Keno sets it when it exists.
class KenoHooks {
public:
    virtual ~KenoHooks() = default;
    virtual bool IsTicketDialogOpen() = 0;
    virtual void ShowTicketDialog() = 0;
    virtual void ShowGameNumber(int32_t game) = 0;
    virtual void ShowTimeToDraw(int32_t ticks) = 0;
    virtual bool RoomDrawsItself() = 0;
    // The keno room shows the draw of the casino's current game, then calls
    // CasinoShell::NextKenoGame.
    virtual void BeginDraw() = 0;
    // The open ticket dialog reloads its players' tickets (after a settlement)
    // and redraws; and redraws after a collection.
    virtual void ReloadTickets() = 0;
    virtual void RefreshTicketDialog() = 0;
};
void SetKenoHooks(KenoHooks* hooks);
KenoHooks* GetKenoHooks();
// The time of the next automatic keno draw in game ticks, -1 until set.
int32_t GetNextKenoDrawTime();
void SetNextKenoDrawTime(int32_t ticks);
// Every frame, from the casino shell: the automatic keno draws.
void RunCasinoKenoDrawTimer();

class CasinoRoom : public Room, public CasinoRoomHooks, public CasinoBetTable {
public:
    CasinoRoom();
    // The tournament money back, the round dialogs closed, the wait
    // indicator, the plaques and the round state of every seat, the chip
    // rack, the strip and the tutorial go, in that order.
    ~CasinoRoom() override;

    // ---- the shell room's operations
    void Init() override;
    void HandleEvent(zelEvent* event) override;
    // The room's update, then the idle comment.
    void Doit() override;
    // The characters keep talking; no bet tag stays up under the dialog,
    // which takes the pointer's moves from the table.
    void DoitWhileDialog() override;
    // Hides the bet tags and the turn arrow's: always, or only while the
    // pointer is on another plane.
    void HideBetTags(bool onlyUnderAnotherPlane);
    bool GetMenuBar(int32_t* x, int32_t* y, const MenuBarEntry** table) override;
    void HandleCommand(int32_t command, int32_t menuId) override;
    bool ShowsCharacters() override;
    bool HasNoPage4Options() override { return InATournament(); }
    // Asks before leaving a table that cannot be left freely, saying what
    // money at stake stays behind.
    bool ConfirmLeave() override;
    // The money the seated humans lose by leaving now: what the casino books
    // as lost, their money in play. Rooms that pay some of it back answer less.
    virtual Money GetMoneyLostByLeaving();
    // The program is about to quit during a tournament of the room's own:
    // true to let it (the poker table asks its own question).
    virtual bool ConfirmQuit() { return true; }

    // ---- seats and plaques
    bool LocksSeatChoices() override;
    bool LocksSeatButtons() override { return IsAnyTournamentMode(); }
    void OnCharacterMouseDown(zelEvent* event, Character* character) override;
    void OnCharacterClick(zelEvent* event, Character* character) override;
    void CloseGamblerStatsDialog(zelEvent* event, Character* character) override;
    void OnSeatClicked(zelEvent* event, Player* player) override;
    // A new computer character gets a bankroll by the table's stakes.
    void ChangeSeatCharacter(int character) override;
    bool AllowsSeatChanges(Character* character) override;
    bool CompactsSeatsOnChange() override { return false; }
    bool CanChangePlayer(int seat, Player* player, bool flag) override;
    void CopyPlayerRecord(Player* destination, Player* source) override;
    // In a tournament the newcomer's bankroll beyond the buy-in is set aside.
    void OnProfileSeated(Player* copy) override;
    void CopyPlayerToSeat(int seat, Player* player) override;
    // The player's plaque and chip pictures stay with the seat.
    void DetachPlayerViews(Player* player) override;
    int32_t GetPlaquePicture(bool highlight) override;
    int32_t GetPlaqueTextStyle() override { return FONT_BODY; }
    int32_t GetPlaqueTextStyle2() override { return FONT_SMALL_BOLD; }
    void PlacePlaque(Plaque* plaque, Character* character) override;
    void PlacePlaqueNameText(Plaque* plaque) override;
    void PlacePlaqueSecondText(Plaque* plaque) override;

    // ---- the hooks of the games, with their defaults
    CasinoPlayer* GetCurrentPlayer() override;
    virtual void OnFinishedBetting() {}
    virtual void OnFinishedViewingResults(bool checked) { (void)checked; }
    virtual void DescribeBet(BetAreaDisplay* area) { (void)area; }
    void OnBetPlaced() override {}
    virtual bool DealerMayTalk() { return false; }
    int32_t GetMinimumBet() override { return CasinoRoomHooks::GetMinimumBet(); }
    int32_t GetMaximumBet() override { return CasinoRoomHooks::GetMaximumBet(); }
    virtual int32_t GetMaximumCurrentBet() { return 0; }
    virtual void OnCreditsBought(int32_t amount) { (void)amount; }
    // The most credits a purchase now gives (the bankroll and the meter
    // allow); -1 where the room sells none.
    virtual int32_t GetCreditsForSale() { return -1; }
    virtual int32_t FindBetSpot(int32_t value) { return (void)value, 0; }
    // The tournament hooks (casino/CasinoTournament.cpp). Money is hidden
    // while bets are placed: a computer player's always, everybody's when
    // more than one human plays.
    bool IsSeatMoneyHidden(int seat) override;
    bool IsTournamentLeader(int seat) override { return seat >= 0 && GetTournamentLeaderSeat() == seat; }
    bool IsTournamentLast(int seat) override { return seat >= 0 && GetTournamentLastSeat() == seat; }
    // True outside a tournament.
    virtual bool IsTournamentOver();
    // After every round. True: go on playing; false when the tournament ended
    // (the winner paid and told, or nobody able to bet sent to the floor).
    virtual bool EndTournamentRound();
    virtual void GetTutorialDialogPosition(int32_t* x, int32_t* y);
    virtual void StartTutorial(bool flag) { (void)flag; }

    // ---- what the casino's players and shell ask of the room
    void SetComputerPlayerBankroll(CasinoPlayer* player) override;
    bool HasBettingControls() override { return bettingControls != nullptr; }
    void UpdateBetText() override;
    void SetLastInputTime(uint32_t milliseconds) override { lastInputTime = milliseconds; }
    uint32_t GetLastInputTime() const { return lastInputTime; }

    // ---- what a bet asks of its table
    void TellPlayer(int32_t message, int32_t caption, int32_t minimum) override;
    void PlayChipSound() override;

    // ---- seats
    void ShowWaitIndicator(bool show, int seat, bool enableLoan);
    TurnMarker* GetWaitIndicator() const { return waitIndicator; }
    // Where the wait indicator stands from the seat's plaque: up and to the
    // left of it, unless the room's cards or printing lie there.
    virtual void GetWaitIndicatorOffset(int seat, int32_t* dx, int32_t* dy) {
        (void)seat;
        *dx = -30, *dy = -49;
    }
    void ChangePlayerAtSeat(int seat);
    void SetComputerPlayerBankrolls();
    CasinoPlayer* FindPlayerByCharacter(Character* character);
    bool PlayersChanged() const { return playersChanged; }

    // ---- the game's steps
    void CueGameStep(int32_t ticks);
    void CueGameStepAfterScript(zelScript* script);

    // ---- the chip rack
    bool IsTableGameRoom();
    void CreateBettingControls();
    void ShowBettingControls();
    void HideBettingControls();
    BettingControls* GetBettingControls() const { return bettingControls; }

    // ---- the strip
    int32_t GetMenuFramePicture();
    void ShowMenuFrameBankroll();
    MenuFrame* GetMenuFrame() const { return menuFrame; }
    zelText* GetNameText() const { return nameText; }
    zelText* GetBankrollText() const { return bankrollText; }

    // ---- the tutorial
    void SetUpTutorial();
    void StartTutorial();

    // ---- the idle comment: the situation for the local time's hour and weekday.
    int32_t PickIdleSituation();

    // ---- tournaments (casino/CasinoTournament.cpp)
    bool InATournament();
    bool IsAnyTournamentMode();
    int32_t GetTournamentBuyIn();
    int32_t GetTournamentRounds();
    int32_t GetTournamentRound();
    // Rounds - round, never below 0.
    int32_t GetTournamentRoundsLeft();
    // The taking-part seats (7 in the poker room, 4 elsewhere) with their
    // bankrolls and the table minimum.
    TournamentTable GetTournamentTable();
    Money GetTournamentLeaderBankroll() { return GetTournamentTable().GetLeaderBankroll(); }
    Money GetAmountBehindLeader(int seat) { return GetTournamentTable().GetAmountBehindLeader(seat); }
    Money GetTournamentLeadMargin() { return GetTournamentTable().GetLeadMargin(); }
    int CountSeatsAbleToBet() { return GetTournamentTable().CountSeatsAbleToBet(); }
    int GetOnlySeatAbleToBet() { return GetTournamentTable().GetOnlySeatAbleToBet(); }
    int GetTournamentLeaderSeat() { return GetTournamentTable().GetLeaderSeat(); }
    int GetTournamentLastSeat() { return GetTournamentTable().GetLastSeat(); }
    // Would the tournament be over after this round (true outside one, or
    // when nobody can bet).
    bool IsLastTournamentRound();
    // The fanfare and the winner's dialog; when it ends, back to the floor.
    void ShowTournamentWinnerDialog(const char* name, int32_t prize);

    // ---- the login in a tournament
    void OpenLoginDialogChecked(bool a, bool b, int32_t c, bool d);

    // ---- the dialogs (opened once, then shown again)
    void ShowFinishedBettingDialog(int32_t x, int32_t y);
    void CloseFinishedBettingDialog();
    void ShowFinishedViewingResultsDialog(int32_t x, int32_t y);
    void CloseFinishedViewingResultsDialog();
    void ShowGamblerStatsDialog(Character* character);
    void CloseGamblerStatsDialog();
    void ShowOutOfMoneyDialog(int seat);
    void CloseOutOfMoneyDialog();
    void ShowLoanDialog();
    void CloseLoanDialog();
    void ShowCreditDialog();
    void CloseCreditDialog();
    void ShowCreditCardDialog(CasinoPlayer* player);
    void CloseCreditCardDialog();
    void ShowRepayLoanDialog(const char* name);
    void CloseRepayLoanDialog();
    void ShowKenoTicketDialog();
    void AddHallOfFameName(const char* name);
    void ShowHallOfFameDialog();
    // A card upgraded while the environment or settings dialog was open is
    // announced when that dialog closes.
    void OnOptionsDialogClosed() override;
    // The casino's items in the games' menus: the loan in the file menu, and
    // the tutorial and its switch in the help menu of a game with a tutorial.
    // A game's FillMenu calls it before Room::FillMenu.
    void FillCasinoMenu(zelMenu* menu, int32_t menuId, bool withTutorial);
    CasinoPlayer* GetPendingCreditCardPlayer() const { return m_poPendingCardPlayer; }

protected:
    // The idle comment's request goes to the seat's character.
    virtual void SayIdleComment(const SituationRequest& request);
    // Where the seat's character stands: its plaque's origin.
    bool GetSeatPlaquePosition(int seat, int32_t* x, int32_t* y);

    uint32_t lastInputTime = 0;
    BettingControls* bettingControls = nullptr;
    TurnMarker* waitIndicator = nullptr;
    MenuFrame* menuFrame = nullptr;
    zelText* nameText = nullptr;
    zelText* bankrollText = nullptr;
    bool playersChanged = false;
    CasinoPlayer* m_poPendingCardPlayer = nullptr;
};

// The current room when it is a casino room, else null.
CasinoRoom* GetCasinoRoom();

// Seams for the tests: the system's millisecond clock and the local time
// (hour 0-23, weekday 0 Sunday to 6) the room reads.
void SetCasinoRoomClock(std::function<uint32_t()> milliseconds);
void SetCasinoRoomLocalTime(std::function<void(int* hour, int* weekday)> localTime);
uint32_t CasinoRoomMilliseconds();
