// The casino's own shell: the product's answers to the shell (names, files,
// pictures, songs, menus, characters), the room table of 18 games, and what
// outlives every room: the progressive jackpots, the table stakes and machine
// presets the menus write, the tournament state and the keno counter. It
// seats the players when a game room is entered and releases them when it is
// left, asks before quitting from a game and picks each room's music.
#pragma once
#include "casino/GameRegistration.h"
#include "casino/KenoHistory.h"
#include "casino/Money.h"
#include "data/DataIds.h"
#include "shell/Room.h"
#include "shell/Shell.h"

#include <cstdint>
#include <functional>
#include <memory>

class CasinoPlayer;
class CasinoRoomHooks;
class zelPlane;

constexpr const char* CASINO_MAIN_PACKAGE = "Dovra Casino 6.prf";
// The casino's own files, kept in the user folder with the profiles
// (GetUserFilePath): the keno history and the hall of fame.
constexpr const char* KENO_HISTORY_FILE = "c99kn.hst";
constexpr const char* HALL_OF_FAME_FILE = "gne.bin";
constexpr int NUM_JACKPOTS = 5;
constexpr int32_t JACKPOT_CAP = 99000000;
constexpr int32_t JACKPOT_STEP_TICKS = 200;
constexpr int NUM_KENO_GAMES = 1000;
constexpr int KENO_DRAW_SIZE = 20;
// The message of a game that is not open yet, and its caption.
constexpr int32_t MSG_GAME_NOT_OPEN = STR_GAME_NOT_OPEN;
constexpr int32_t MSG_GAME_NOT_OPEN_CAPTION = STR_GAME_NOT_OPEN_CAPTION;

// Makes the registry object of a room: the program's list of games
// (MakeCasinoGame, app/CasinoGames.h) or a test's own. A room it answers
// with null gets the casino's own entry (MakeCasinoEntry).
using CasinoGameFactory = std::function<std::unique_ptr<RoomInterface>(int room)>;

class CasinoShell : public Shell {
public:
    explicit CasinoShell(CasinoGameFactory factory = nullptr);
    ~CasinoShell() override;

    // ---- life
    // Double clicks off, then the shell's start.
    void Init() override;
    // Money set aside for a tournament goes back before the players go.
    bool DeletePlayersAndGames() override;
    // The main loop pass, then the keno clock and every 200 ticks the jackpots.
    void Doit() override;
    // Outside a game the engine's question; in a game the casino's.
    bool QueryQuit(bool force) override;
    bool HandleShellCommand(int command, int argument) override;
    void DisposeRoom(int32_t next) override;

    // ---- the registry
    RoomInterface* GetGame(int room) const override;
    int GetNumberOfRegisteredGames() const override { return NUM_CASINO_ROOMS; }
    int GetNumberOfGames() const override { return NUM_CASINO_ROOMS; }
    int32_t GetTextBase(int room = -1) const override;
    Room* CreateRoom(int room) override;
    bool IsGameRoom(int room = -1) const override;
    Player* CreatePlayer() override;
    int GetFirstRoom() const override { return ROOM_FLOOR_MAP; }
    // A game whose room is not built yet gives its note and nothing changes.
    void EnterGameRoom(int room, int option) override;
    const GameRegistration& GetRegistration(int entry) const { return m_aRoomTable[entry]; }

    // ---- product answers
    const char* GetTitle() override;
    int32_t GetMenuItemPicture(int32_t index) override;
    int32_t GetDropListItemPicture(int32_t index) override { return index == 0 ? PIC_MENU_ITEM_160 : 0; }
    int32_t GetMenuTextFont() override { return 31; }
    int32_t GetMenuHiliteFont() override { return 69; }
    int32_t GetMenuDisabledFont() override { return 66; }
    bool UsesMainScreen() const override { return false; }
    bool IsIntroMovieAllowed() const override { return true; }
    bool HasFaceDemo() const override { return true; }
    bool UseSingleInstanceMutex() const override { return true; }
    int GetSizeOfProductSpecificSettings() const override;
    const char* GetProductString2() const override;
    const char* GetProductTitle() const override;
    const char* GetWindowTitle() const override { return GetProductTitle(); }
    // "Version" and the product's version number, one text with the product strings.
    const char* GetVersionText() const override;
    const char* GetProductString3();
    const char* GetProductString4();
    const char* GetMainPackageName() const override { return CASINO_MAIN_PACKAGE; }
    const char* GetIniFileName() const override;
    const char* GetDiscMarkerFile() const override { return GetMainPackageName(); }
    const char* GetHelpFileName() const override;
    const char* GetIntroMovieFile() const override;
    const char* GetProductString9() const override;
    const char* GetProductString10() const override;
    const char* GetProductFolderName() const override;
    const char* GetProductString12() const override;
    int32_t GetPlaqueTime() const override { return 500; }
    int32_t GetRoomChangePicture() const override { return PIC_ROOM_CHANGE; }
    int GetAICharacter(int index) const override;
    int GetNumAICharacters() const override { return 8; }
    int GetNumMusicTracks() const override { return 1; }
    int32_t GetMusicTrack(int index) const override { return index == 0 ? SONG_MAIN_SCREEN : 0; }
    int32_t GetCreditsSong() const override { return SONG_CREDITS; }
    int32_t GetMainScreenSong() const override { return SONG_MAIN_SCREEN; }
    int GetNumberOfShellPictures() const override { return 25; }
    void GetHumanPictureRecord(HumanPictureRecord* record, int index) const override;
    const char* const* GetResourceFolderList() const override;
    const char* const* GetResourceFolderList2() const override;
    const char* const* GetResourcePackageList() const override;
    void AddResourceFolders() override;
    void AddResourceFolders2() override;
    int GetMenuFont() const override { return PIC_MENU_BAR_GAME; }
    ShellPoint GetMenuBarPosition() const override { return {0, 451}; }
    int GetMenuButtonAdvance() const override { return 60; }
    const void* GetShellMenuItems() const override;
    int GetPreferredAICharacter() const override { return -1; }

    // The shell's rooms as the casino dresses them.
    int GetNumMainScreenButtons() const override { return 18; }
    int32_t GetMainScreenPicture() const override { return PIC_FELTS + 4; }
    ShellPoint GetMainScreenTextPosition() const override { return {20, -85}; }
    int32_t GetMainScreenValue8() const override { return 6; }
    int32_t GetFaceDemoPicture() const override { return 25273; }
    ShellPoint GetFaceDemoPosition() const override { return {-76, 350}; }
    int32_t GetFaceDemoValue() const override { return 6; }
    int32_t GetInternetOrCDPicture() const override { return PIC_INTERNET_CD; }
    int32_t GetInternetOrCDPicture2() const override { return PIC_INTERNET_CD_BUTTONS; }
    int32_t GetInternetOrCDValue2() const override { return PIC_INTERNET_CD_CHIP; }
    ShellPoint GetInternetOrCDPosition() const override { return {20, -257}; }
    int32_t GetInternetOrCDPicture3() const override { return PIC_INTERNET_CD_CHECK; }
    int32_t GetCreditsPicture() const override { return PIC_CREDITS_BACKGROUND; }
    int32_t GetCreditsValue() const override { return PIC_CREDITS_SCROLL; }
    int32_t GetCreditsValue2() const override { return PIC_CREDITS_OVERLAY; }
    ShellPoint GetCreditsPosition() const override { return {0, 480}; }
    // The first pass begins with the game's name just under the title band.
    ShellPoint GetCreditsOpeningPosition() const override { return {0, 100}; }
    int32_t GetCreditsValue3() const override { return 1; }
    int32_t GetCreditsValue4() const override { return 5; }
    int32_t GetAboutPicture() const override { return PIC_ABOUT_EMBLEM; }
    int32_t GetGettingStartedPicture() const override { return PIC_GETTING_STARTED_PLAYERS; }
    int32_t GetGettingStartedPicture2() const override { return PIC_GETTING_STARTED_OPTIONS; }
    int32_t GetExitScreenValue() const override { return 5; }
    int GetNumSetupWizardPages() const override { return 4; }
    int32_t GetSetupWizardPageText(int page) const override;
    // ---- the setup wizard's four pages (casino/CasinoSetupWizard.cpp)
    void BuildSetupWizardPage(zelDialogBox* dialog, int32_t base, Player* player) override;
    void ShowSetupWizardPage(zelDialogBox* dialog, int page, int32_t base) override;
    // The third page's button turns every tutorial on, or every one off.
    void OnSetupWizardButton(zelDialogBox* dialog, int32_t id) override;
    void CloseSetupWizardPage(zelDialogBox* dialog, int32_t base, Player* player) override;
    bool IsWizardAllOffNext() const { return m_bWizardAllOffNext; }

    // ---- seats
    void ReleaseTemporaryPlayers() override;
    int SeatPlayersForRoom() override;
    bool IsPlayerNameSeated(const Player* player) const override;
    int32_t PlaySound(int32_t number, zelScript* timedScript, zelScript* caller, int32_t spare,
                      int32_t pan) override;
    void UpdateBackgroundMusic() override;
    // The song the casino plays in a room, or 0 for none.
    static int32_t GetRoomSong(int room);

    CasinoPlayer* GetCurrentPlayer() const;
    bool AreBetTagsShown() const override;
    void SetBetTagsShown(bool on) override;
    bool SeatsComputerCharacters() const override;
    void SetSeatsComputerCharacters(bool on) override;
    void RefreshAllSeats();
    void OnBankrollChanged(int seat);
    void ShowSeatBankroll(int seat);
    int CountSeatsSharingName(int seat);
    int CountHumansNamed(const char* name) const;
    int GetCasinoMenuNumber() const { return 56; }
    bool IsTutorialOn(int room = -1);
    bool IsCoachingOn(int room = -1);
    bool IsReleasingSeats() const { return m_bReleasingSeats; }

    // ---- tournaments (the tournament parts set these)
    bool IsAnyTournamentMode() const { return m_bTournamentInProgress || m_bTournamentEntered; }
    bool IsTournamentInProgress() const { return m_bTournamentInProgress; }
    bool IsTournamentEntered() const { return m_bTournamentEntered; }
    void SetTournamentInProgress(bool on) { m_bTournamentInProgress = on; }
    void SetTournamentEntered(bool on) { m_bTournamentEntered = on; }
    bool IsTournamentStartPending() const { return m_bTournamentStartPending; }
    void SetTournamentStartPending(bool on) { m_bTournamentStartPending = on; }
    int32_t GetTournamentBuyIn() const { return m_iTournamentBuyIn; }
    void SetTournamentBuyIn(int32_t dollars) { m_iTournamentBuyIn = dollars; }
    int32_t GetTournamentRounds() const { return m_iTournamentRounds; }
    void SetTournamentRounds(int32_t rounds) { m_iTournamentRounds = rounds; }
    int32_t GetTournamentTableSetting() const { return m_iTournamentTableSetting; }
    void SetTournamentTableSetting(int32_t value) { m_iTournamentTableSetting = value; }
    int32_t GetTournamentRound() const { return m_iTournamentRound; }
    void SetTournamentRound(int32_t round) { m_iTournamentRound = round; }
    // The poker tournament's game (-1 the lobby) and its two further fields.
    int32_t GetPokerTournamentGame() const { return m_iPokerTournamentGame; }
    void SetPokerTournamentGame(int32_t game) { m_iPokerTournamentGame = game; }
    // The poker table's fields: seven seats (a poker tournament), the chosen
    // tournament 0-7 and tier 0-4, a poker tournament being played, and the
    // second copy of the selected game.
    bool IsSevenSeatPokerTable() const { return m_bSevenSeatPokerTable; }
    void SetSevenSeatPokerTable(bool on) { m_bSevenSeatPokerTable = on; }
    int32_t GetPokerTournament() const { return m_iPokerTournament; }
    void SetPokerTournament(int32_t tournament) { m_iPokerTournament = tournament; }
    int32_t GetPokerTier() const { return m_iPokerTier; }
    void SetPokerTier(int32_t tier) { m_iPokerTier = tier; }
    bool IsPokerTournamentPlaying() const { return m_bPokerTournamentPlaying; }
    void SetPokerTournamentPlaying(bool on) { m_bPokerTournamentPlaying = on; }
    int32_t GetPokerVariantCopy() const { return m_iPokerVariantCopy; }
    void SetPokerVariantCopy(int32_t variant) { m_iPokerVariantCopy = variant; }

    // ---- presets the menus write before a room is entered
    int32_t GetTableMinimum() const { return m_iTableMinimum; }
    void SetTableMinimum(int32_t dollars) { m_iTableMinimum = dollars; }
    int32_t GetMachineDenomination() const { return m_iMachineDenomination; }
    void SetMachineDenomination(int32_t index) { m_iMachineDenomination = index; }
    int32_t GetMachineSelection() const { return m_iMachineSelection; }
    void SetMachineSelection(int32_t selection) { m_iMachineSelection = selection; }
    // The machine and coin a menu chose for the room it enters. At a machine
    // they take effect only when that room is built, after the machine is
    // gone: it pays its credits back at its own coin, and keeps it when the
    // move is refused. Elsewhere they take effect at once.
    void ChooseMachine(int room, int32_t selection, int32_t denomination);
    // Video blackjack's machine: 0 standard, 1 bonus.
    int32_t GetMachineVariant() const { return m_iMachineVariant; }
    void SetMachineVariant(int32_t variant) { m_iMachineVariant = variant; }
    int32_t GetPokerVariant() const { return m_iPokerVariant; }
    void SetPokerVariant(int32_t variant) { m_iPokerVariant = variant; }
    int32_t GetCreditAmount() const { return m_iCreditAmount; }
    void SetCreditAmount(int32_t amount) { m_iCreditAmount = amount; }
    // Denomination menu commands 3207036-3207047 give indices 0-11.
    static int32_t MenuIdToDenomination(int32_t command);

    // ---- jackpots and limits
    // The meter of a key (0, 1, 5, 25, 100) back to its reset value.
    void ResetJackpot(int32_t key);
    // The meter of a key, or 0 for another key.
    int32_t GetJackpot(int32_t key) const;
    int32_t GetJackpotMeter(int meter) const {
        return meter >= 0 && meter < NUM_JACKPOTS ? m_aiJackpots[meter] : 0;
    }
    void SetJackpotMeter(int meter, int32_t dollars) {
        if (meter >= 0 && meter < NUM_JACKPOTS) m_aiJackpots[meter] = dollars;
    }
    // One growth step (normally every 200 ticks from Doit).
    void GrowJackpots();
    int32_t GetNextJackpotTick() const { return m_iNextJackpotTick; }
    int32_t GetJackpotStepCount() const { return m_iJackpotSteps; }

    // ---- keno: the history, the draw every few minutes and the settlement of
    // every profile (casino/CasinoKeno.cpp)
    const KenoHistory& GetKenoHistory() const { return m_oKenoHistory; }
    int32_t GetKenoGameCounter() const { return m_oKenoHistory.iNextGame; }
    void SetKenoGameCounter(int32_t game) {
        if (game >= 1 && game <= KENO_GAME_COUNT) m_oKenoHistory.iNextGame = game;
    }
    uint8_t* GetKenoDraw(int game) {
        return game >= 0 && game <= NUM_KENO_GAMES ? m_oKenoHistory.aDraws[game] : nullptr;
    }
    // From "c99kn.hst": none there starts at game 1; a file of another size or
    // with a counter outside 1-1000 is kept aside as "c99kn.hst.bad" and the
    // history starts afresh.
    void LoadKenoHistory();
    // False (logged, and the player told once per run) when it cannot be written.
    bool SaveKenoHistory();
    // Draws the 20 numbers of the counter's game; outside the keno room (or
    // with its ticket dialog open) the game is settled at once, in the keno
    // room its draw shows first.
    void DrawKenoGame();
    // The counter goes on, the history is saved and every profile settled.
    void NextKenoGame();
    int32_t GetPreviousKenoGame() const { return m_oKenoHistory.PreviousGame(); }
    // Every "user%d.log" whose tickets hold the game drawn last, each written
    // at most once, back to the file it came from.
    void SettleAllProfiles();
    // One profile file: its due tickets settled, its pending winnings grown and
    // the file written once (a seat loaded from the same file gets the result
    // too). False when nothing was due or the file could not be read.
    bool SettleProfile(const char* file);
    // The dollars a ticket wins in the game drawn last.
    int32_t ComputeTicketWinnings(const KenoTicketRecord& ticket) const;
    // A seated human's pending keno winnings into the bankroll.
    void CollectKenoWinnings(int seat);
    // Ticket index of the seated player of that name, or all 100 for -1; false
    // (and the assertion) when nobody of that name is seated.
    bool CopyKenoTickets(const char* name, KenoTicketRecord* out, int index);
    // The ticket into slot index of the named player (seated, else the
    // profile of that name) and the winnings to the pending winnings; saved.
    // False when the profile could not be written (the change stays in memory).
    bool StoreKenoTicket(const char* name, const KenoTicketRecord& ticket, int index, int32_t winnings);
    // The seated player's ticket index goes; later ones move down, the last is
    // freed; false as above.
    bool DeleteKenoTicket(const char* name, int index);
    // The bankroll of the seated player of that name, or of the profile of
    // that name; false when there is neither.
    bool GetBankrollByName(const char* name, Money* out);
    // The ticket dialog charged the named player (seated or not): the keno net
    // result loses the drop, the bankroll becomes the new amount; saved.
    void SetKenoResultForPlayer(const char* name, Money bankroll);
    int GetKenoOption();

    // ---- the casino's rows of every statistics page (casino/CasinoStatistics.cpp)
    // Every game's adder of the room table, in table order.
    void SumGameStatistics(Player* player, Money* total1, Money* total2, Money* total3);
    // The heading, the bankroll and the three totals as texts of the page.
    void FillCommonStatistics(zelPlane* plane, Player* player);
    // The bankroll the rows show: in a tournament with the money set aside.
    Money GetStatisticsBankroll(Player* player);

private:
    void ResetJackpots();
    CasinoPlayer* SeatPlayer(int seat) const;
    // The seated human loaded from that profile file (the block's owner), or null.
    CasinoPlayer* FindSeatOfProfile(const char* file);
    // The seated human of that name (the block's owner), or null.
    CasinoPlayer* FindSeatNamed(const char* name);

    GameRegistration m_aRoomTable[NUM_CASINO_ROOMS];
    mutable char m_szVersionText[64] = {};
    KenoHistory m_oKenoHistory;
    bool m_bKenoHistoryFailureTold = false;
    int32_t m_aiJackpots[NUM_JACKPOTS] = {};
    bool m_bTournamentInProgress = false;
    bool m_bTournamentEntered = false;
    bool m_bTournamentStartPending = false;
    // The wizard's tutorial button: true while it offers to turn them all off.
    bool m_bWizardAllOffNext = true;
    int32_t m_iWizardBase = 3;
    int32_t m_iTournamentBuyIn = 0;
    int32_t m_iTournamentRounds = 0;
    int32_t m_iTournamentTableSetting = 2;
    int32_t m_iTournamentRound = 1;
    int32_t m_iPokerTournamentGame = -1;
    bool m_bSevenSeatPokerTable = false;
    int32_t m_iPokerTournament = 0;
    int32_t m_iPokerTier = 0;
    bool m_bPokerTournamentPlaying = false;
    int32_t m_iPokerVariantCopy = 0;
    int32_t m_iPokerTournamentField2 = -1;
    uint8_t m_ucPokerTournamentFlag = 0;
    bool m_bReleasingSeats = false;
    int32_t m_iCreditAmount = 100;
    int32_t m_iTableMinimum = 5;
    int32_t m_iMachineDenomination = 1;
    int32_t m_iMachineSelection = 0;
    int m_iChosenMachineRoom = -1; // -1: no choice waits
    int32_t m_iChosenMachineSelection = 0;
    int32_t m_iChosenMachineDenomination = 1;
    int32_t m_iPokerVariant = 0;
    int32_t m_iMachineVariant = 0;
    int32_t m_iNextJackpotTick = 0;
    int32_t m_iJackpotSteps = 0;
};

// The casino shell, or null when the shell is not the casino's.
CasinoShell* GetCasinoShell();
// The current room's number, -1 without a shell.
int CurrentRoomNumber();
// The logged-in player as the casino's, or null.
CasinoPlayer* GetLoggedInCasinoPlayer();

// Whole dollars of the smallest and largest bet in the current room.
void GetTableLimits(int32_t* minimum, int32_t* maximum);
// The table bets of a table-stakes setting (5, 10, 25, 100 ...) outside tournaments; false for another value.
bool GetTableStakes(int32_t tableMinimum, int32_t* minimum, int32_t* maximum);
