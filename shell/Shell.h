// The product-neutral shell: the seats and their players, the registry of
// games, the shell's own rooms, the product's texts and archives, the web link,
// the logged-in player's options and the lists of card backs, decks, table
// backgrounds and portraits. Almost every operation is a hook with a neutral
// answer that the product's shell replaces.
#pragma once
#include "data/DataIds.h"
#include "shell/GameSaver.h"
#include "shell/ShellPictureTables.h"
#include "shell/Startup.h"
#include "zellib/zelShell.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Character;
class Player;
class zelDialogBox;
class Room;
class RoomInterface;
class zelScript;
class zelSound;
struct SituationInstance;
struct SituationRequest;
struct SituationRecord;

constexpr int NUM_SHELL_SOUNDS = 10;
constexpr int MAX_POSSIBLE_GAMES = 256;
constexpr int MAX_POSSIBLE_CHARACTERS = 256;
constexpr int NUM_AI_CHARACTER_RECORDS = 25;

// Shell rooms.
enum : int {
    ROOM_MAIN_SCREEN = 1000,
    ROOM_INTRO_MOVIE = 1001,
    ROOM_CREDITS = 1002,
    ROOM_INTERNET_OR_CD = 1003,
    ROOM_SYNC_VIEWER = 1004,
    // ROOM_EXIT_SCREEN (1100) comes with the engine shell.
};

struct ShellPoint {
    int32_t iX = 0;
    int32_t iY = 0;
};

constexpr int MAX_CHARACTER_HABITS = 20;

// A habit or blackjack gesture of a character: its picture (0 ends a list),
// which is also the number of its first track, and how many tracks it has.
struct CharacterHabit {
    int32_t iPicture;
    int32_t iVariants;
    char szName[32];
};

struct AICharacterRecord {
    int32_t iId; // -1 ends the table
    char szName[16];
    char szKey[16];
    int32_t iMirrored;    // 1: a second, mirrored picture at base + 1 for seats right of centre
    int32_t iPictureBase; // the seated picture, also the first blink track
    int32_t iBlinkCount;  // blink tracks pictureBase to pictureBase + blinkCount - 1
    CharacterHabit aHabits[MAX_CHARACTER_HABITS];
};
// The table of computer characters, ended by a record with id -1.
const AICharacterRecord* GetAICharacterTable();

// The product's texts, copied once after the shell is made (CacheProductStrings)
// and read from here by the start-up, the window title and the message codes.
struct ProductStrings {
    char szIniFileName[260] = {};
    char szProductString2[260] = {};
    char szProductTitle[260] = {};
    char szWindowTitle[260] = {};
    char szDiscMarkerFile[260] = {};
    char szHelpFileName[260] = {};
    char szIntroMovieFile[260] = {};
    char szProductString9[260] = {};
    char szProductString10[260] = {};
    char szProductFolderName[37] = {}; // with a final "/"
    char szProductString12[20] = {};
};
extern ProductStrings g_oProductStrings;

// Values kept beside the shell.
extern char g_szPlayURL[100];
extern bool g_bIntroMovie;         // "SkipMovie" is 0
extern bool g_bInternetOrCDRoom;   // "InternetOrCDRoom"
extern bool g_bSpecialDebugMode;   // "SpecialDebugMode"
extern bool g_bDebugMenu;          // toggled by Ctrl+W
extern int32_t g_iPendingGameRoom; // the last EnterGameRoom arguments
extern int32_t g_iPendingGameOption;

// How a document or web link reaches the desktop. The default starts the
// desktop's opener with the address as its only argument; tests record instead.
using DocumentOpener = std::function<bool(const char* address)>;
DocumentOpener SetDocumentOpener(DocumentOpener opener);
bool OpenDocumentWithOpener(const char* address);
// The help page of a topic in the data folder ("help/topic-<n>.html"), else the
// contents page (the help file); empty when neither is there.
std::string FindHelpPage(int topic);
// Opens it through the opener; when there is no page or nothing could open
// it, the player is told so and the answer is false.
bool ShowHelpPage(int topic);

class ResourceManager;

class Shell : public zelShell, public StartupShell {
public:
    explicit Shell(int width = 640, int height = 480);
    ~Shell() override;
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // ---- the engine shell's operations
    // The main plane, seats, settings, the first room.
    void Init() override;
    // Ctrl+W flips the debug menu, then the engine routes the event.
    void HandleEvent(zelEvent* event) override;
    const char* GetString(int32_t number) override;
    const char* GetKeyName(int32_t key) override;
    const char* GetTitle() override;
    const char* GetQuitText() override;
    const char* GetQuitCaption() override;
    // Computer characters leave their seats at every room change.
    void SetNewRoom(int32_t room) override;
    bool AreSoundEffectsOn() override;
    int32_t GetMenuItemPicture(int32_t index) override { return (void)index, 0; }
    int32_t GetDropListItemPicture(int32_t index) override { return (void)index, 0; }
    int32_t GetMenuTextFont() override { return FONT_PLAIN; }
    int32_t GetMenuHiliteFont() override { return FONT_PLAIN; }
    int32_t GetMenuDisabledFont() override { return FONT_PLAIN; }
    int32_t GetSubMenuArrowPicture() override { return PIC_MENU_ARROW; }
    int32_t GetCheckMarkPicture() override { return PIC_MENU_CHECK; }
    uint32_t GetEtchDarkColor() override { return 120u | 124u << 8 | 161u << 16 | 0xFF000000u; }
    uint32_t GetEtchLightColor() override { return 0xFFFFFFFFu; }
    // Replaces the current room by a new one of number next (-1: none).
    void DisposeRoom(int32_t next) override;
    // The profiles changed in the frame, or before the dialog, are written.
    void OnFrameEnd() override;
    void OnDialogOpened() override;

    // ---- texts, start-up and product switches
    zelShell* GetEngineShell() override { return this; }
    bool DeletePlayersAndGames() override;
    bool IsMemoryStatsOn() override { return IsShowMemoryStats(); }
    void CacheProductStrings() override;
    bool UseSingleInstanceMutex() const override { return true; }
    virtual bool UsesMainScreen() const { return true; }
    virtual bool IsIntroMovieAllowed() const { return true; }
    virtual bool HasFaceDemo() const { return false; }
    virtual bool HasSpeedSetting() const { return true; }
    virtual bool UsesAlternateDialogHelp() const { return true; }

    // ---- games
    // A product registers each of its games once, under its room number (0 to
    // MAX_POSSIBLE_GAMES - 1), before Init. The shell owns the games from then
    // on and deletes them in DeletePlayersAndGames. A null game or a room number
    // out of range or already taken fails the assertion and answers false.
    bool RegisterGame(int room, std::unique_ptr<RoomInterface> game);
    // The game registered under room; null for any other number.
    RoomInterface* FindGame(int room) const;
    virtual RoomInterface* GetGame(int index) const { return FindGame(index); }
    // One past the highest registered room number.
    virtual int GetNumberOfRegisteredGames() const { return int(m_apGames.size()); }
    virtual int GetNumberOfGames() const { return 0; }
    virtual int GetSizeOfProductSpecificSettings() const { return 0; }
    virtual int32_t GetTextBase(int room = -1) const {
        (void)room;
        return 0;
    }
    // The rooms of the shell by number; null for any other.
    virtual Room* CreateRoom(int room);
    virtual Room* GetCurrentRoom() const { return m_poCurrentRoom; }
    virtual int GetDefaultPlayerCount(int game) const;
    virtual int GetMaxPlayerCount(int game) const;
    virtual int GetSizeOfGameSpecificSettings(int game) const;
    // Whether GetSizeOfGameSpecificSettings answers for that game: a game is
    // registered in its room. A profile read before (or after) keeps the
    // game's block as the file holds it.
    virtual bool KnowsGameBlockSize(int game) const { return FindGame(game) != nullptr; }
    virtual int GetMaxPlayersOverAllGames() const;

    // ---- product texts (null unless the product gives them)
    virtual const char* GetProductString2() const { return nullptr; }
    virtual const char* GetProductTitle() const { return nullptr; }
    virtual const char* GetWindowTitle() const { return nullptr; }
    virtual const char* GetVersionText() const { return nullptr; }
    const char* GetMainPackageName() const override { return nullptr; }
    virtual const char* GetIniFileName() const { return nullptr; }
    virtual const char* GetDiscMarkerFile() const { return nullptr; }
    virtual const char* GetHelpFileName() const { return nullptr; }
    virtual const char* GetIntroMovieFile() const { return nullptr; }
    virtual const char* GetProductString9() const { return nullptr; }
    virtual const char* GetProductString10() const { return nullptr; }
    virtual const char* GetProductFolderName() const { return nullptr; }
    virtual const char* GetProductString12() const { return nullptr; }
    virtual int32_t GetPlaqueTime() const { return 0; }
    virtual int32_t GetRoomChangePicture() const { return 0; }
    virtual const char* GetDefaultPlayURL() const;

    // ---- computer characters
    virtual int GetAICharacter(int index) const {
        (void)index;
        return 0;
    }
    virtual int GetNumAICharacters() const { return 0; }
    virtual bool HasEnvironmentNote() const { return false; }

    // ---- music (the shell's own list is empty)
    virtual int GetNumMusicTracks() const { return 0; }
    virtual int32_t GetMusicTrack(int index) const {
        (void)index;
        return 0;
    }
    virtual int32_t GetCreditsSong() const { return 0; }
    virtual int32_t GetMainScreenSong() const { return 0; }

    // ---- card backs and decks
    virtual int GetNumCardBacks() const;
    virtual int32_t GetCardBack(int index) const;
    virtual int GetCardBackIndex(int32_t picture) const;
    virtual int32_t GetDefaultCardBack() const;
    virtual int32_t GetJokerPictureBase() const;
    virtual int32_t GetCardBackExtra() const { return 0; }
    virtual int GetNumCardDecks() const;
    virtual int32_t GetCardDeck(int index) const;
    virtual int GetCardDeckIndex(int32_t deck) const;
    virtual int32_t GetDefaultCardDeck() const;
    virtual bool IsWholeDeckPicture(int32_t deck) const { return deck >= PIC_DECK_MODERN; }
    virtual bool IsDeckDesign1(int32_t deck) const { return deck == PIC_DECK_MODERN; }
    virtual bool IsDeckDesign2(int32_t deck) const {
        return deck == PIC_DECK_CASINO || deck == PIC_DECK_PARLOUR;
    }
    virtual bool OffersCardDecks() const { return false; }
    virtual int32_t GetDeckPreview(int32_t deck) const {
        (void)deck;
        return 0;
    }

    // ---- table backgrounds
    virtual int GetNumBackgrounds() const;
    virtual int32_t GetBackground(int index) const;
    virtual int GetBackgroundIndex(int32_t picture) const;
    virtual int32_t GetDefaultBackground() const;
    virtual int32_t PickRandomBackground();
    virtual const char* GetBackgroundName(int32_t picture) const;
    virtual int32_t GetBackgroundPreview(int32_t picture) const;

    // ---- stock portraits
    virtual void GetHumanPictureRecord(HumanPictureRecord* record, int index) const;
    virtual int GetNumberOfShellPictures() const;
    virtual int GetNumberOfProductPictures() const;
    virtual int GetNumberOfHumanPictures() const {
        return GetNumberOfShellPictures() + GetNumberOfProductPictures();
    }

    // ---- resource folders and archives
    virtual const char* const* GetResourceFolderList() const { return nullptr; }
    virtual const char* const* GetResourceFolderList2() const { return nullptr; }
    virtual const char* const* GetResourcePackageList() const { return nullptr; }
    void AddResourceFolders() override;
    void AddResourceFolders2() override;
    void AddResourcePackages() override;

    // ---- menus
    virtual int GetMenuFont() const { return 0; }
    virtual ShellPoint GetMenuBarPosition() const { return {}; }
    virtual int GetMenuButtonAdvance() const { return 0; }
    virtual int GetMenuBarFlags() const { return 0; }
    virtual int GetMenuValue() const { return 0; }
    virtual const void* GetShellMenuItems() const { return nullptr; }
    virtual bool HandleShellCommand(int command, int argument) {
        (void)command;
        (void)argument;
        return false;
    }
    virtual int GetFirstRoom() const { return ROOM_MAIN_SCREEN; }

    // ---- main screen
    virtual int GetNumMainScreenButtons() const { return 0; }
    virtual int32_t GetMainScreenButtonValue(int i) const { return (void)i, 0; }
    virtual int32_t GetMainScreenButtonValue2(int i) const { return (void)i, 0; }
    virtual int32_t GetMainScreenButtonRoom(int i) const { return (void)i, 0; }
    virtual int32_t GetMainScreenButtonValue3(int i) const { return (void)i, 0; }
    virtual int32_t GetMainScreenButtonValue4(int i) const { return (void)i, 0; }
    virtual int32_t GetMainScreenButtonValue5(int i) const { return (void)i, 0; }
    virtual ShellPoint GetMainScreenButtonPosition(int i) const { return (void)i, ShellPoint{}; }
    virtual int32_t GetMainScreenPicture() const { return 0; }
    virtual int32_t GetMainScreenBackground() const { return 0; }
    virtual int32_t GetMainScreenButtonValue6(int i) const { return (void)i, 0; }
    virtual int32_t GetMainScreenValue7() const { return 0; }
    virtual ShellPoint GetMainScreenTextPosition() const { return {}; }
    virtual int32_t GetMainScreenValue8() const { return 0; }
    virtual int32_t GetMainScreenValue9() const { return 0; }
    virtual int GetDefaultMainScreenButton() const;
    virtual int32_t GetFaceDemoPicture() const { return 0; }
    virtual bool HasFaceDemoCycler() const { return true; }
    virtual ShellPoint GetFaceDemoPosition() const { return {}; }
    virtual int32_t GetFaceDemoValue() const { return 0; }

    // ---- internet-or-CD room, credits, about, human settings
    virtual int32_t GetInternetOrCDPicture() const { return 0; }
    virtual int32_t GetInternetOrCDValue() const { return 0; }
    virtual int32_t GetInternetOrCDPicture2() const { return 0; }
    virtual int32_t GetInternetOrCDValue2() const { return 0; }
    virtual ShellPoint GetInternetOrCDPosition() const { return {}; }
    virtual int32_t GetInternetOrCDPicture3() const { return 0; }
    virtual int32_t GetInternetOrCDValue3() const { return 0; }
    virtual int32_t GetInternetOrCDValue4() const { return 0; }
    virtual int32_t GetInternetOrCDValue5() const { return 0; }
    virtual int32_t GetCreditsPicture() const { return 0; }
    virtual int32_t GetCreditsValue() const { return 0; }
    virtual int32_t GetCreditsValue2() const { return 0; }
    virtual ShellPoint GetCreditsPosition() const { return {}; }
    // Where the credits' first pass starts, so that a product may show its
    // first names at once; every later pass starts at GetCreditsPosition.
    virtual ShellPoint GetCreditsOpeningPosition() const { return GetCreditsPosition(); }
    virtual int32_t GetCreditsValue3() const { return 0; }
    virtual int32_t GetCreditsValue4() const { return 0; }
    virtual int32_t GetAboutPicture() const { return 0; }
    virtual ShellPoint GetAboutPosition() const { return {}; }
    // The getting-started dialog's pictures of its first two sections (0: none).
    virtual int32_t GetGettingStartedPicture() const { return 0; }
    virtual int32_t GetGettingStartedPicture2() const { return 0; }
    virtual int32_t GetHumanSettingsPicture() const { return 0; }
    virtual int32_t GetHumanSettingsPicture2() const { return 0; }
    virtual int32_t GetProductMessage() const { return 3200249; }

    // ---- setup wizard, exit screen
    virtual int GetNumSetupWizardPages() const { return 0; }
    virtual int32_t GetSetupWizardPageText(int page) const { return (void)page, 0; }
    virtual int32_t GetSetupWizardValue(int i) const { return (void)i, -1; }
    virtual int32_t GetSetupWizardValue2() const { return 0; }
    virtual int32_t GetSetupWizardValue3() const { return -1; }
    virtual int32_t GetExitScreenValue() const { return 0; }

    // ---- players and games
    virtual Player* CreatePlayer();
    virtual void InitGameSettings(int game, uint8_t* block);
    virtual void SetDefaultGameSettings(int game, uint8_t* block);
    virtual void RestoreGameSettings(int game, uint8_t* block);
    virtual void EnterGameRoom(int room, int option);
    virtual void GetGameName(int game, char* buffer, int size) const;
    virtual bool IsGameRoom(int room = -1) const;
    virtual bool OnGameRoomEvent(int game);
    virtual int32_t GetGameValue(int game) const { return (void)game, 0; }
    virtual void GoToRoom(int room);
    virtual void OpenWebLink(const char* url);
    virtual void OpenDocument(const char* path);
    virtual bool GetGameFlag(int game) const { return (void)game, false; }

    // ---- seats
    virtual void ReleaseTemporaryPlayers();
    virtual int SeatPlayersForRoom();
    virtual bool LocksPlayerProfiles() const { return false; }
    virtual void GetPlayerCountLimits(int game, int32_t* limits, int option);
    virtual bool IsPlayerNameSeated(const Player* player) const;
    virtual int PickAICharacter(int seatsToFill);
    virtual int GetPreferredAICharacter() const { return -1; }
    virtual bool IsSilentEvent(const void* speechEvent) const { return (void)speechEvent, false; }
    virtual bool IsSilentEvent2(const void* speechEvent) const { return (void)speechEvent, false; }

    // ---- the logged-in player's pictures
    virtual int32_t GetPlayerCardBack() const;
    virtual void SetPlayerCardBack(int32_t picture);
    virtual int32_t GetPlayerCardDeck() const;
    virtual void SetPlayerCardDeck(int32_t deck);
    virtual int32_t GetPlayerBackground();
    virtual void SetPlayerBackground(int32_t picture);

    // The product's table options of the environment dialog (the base shell has none).
    virtual bool AreBetTagsShown() const { return false; }
    virtual void SetBetTagsShown(bool on) { (void)on; }
    // Whether the tables fill their free seats with computer characters.
    virtual bool SeatsComputerCharacters() const { return true; }
    virtual void SetSeatsComputerCharacters(bool on) { (void)on; }

    virtual bool AlwaysSpeaks(int character) const { return (void)character, false; }
    virtual int GetCommandForIndex(int index) const;
    virtual int GetIndexForCommand(int command) const;
    virtual void CopyCharacterName(int character, char* buffer, int size) const;
    virtual const char* GetCharacterName(int character) const;

    // The setup wizard's pages: their controls in the dialog, numbered from base up.
    virtual void BuildSetupWizardPage(zelDialogBox* dialog, int32_t base, Player* player) {
        (void)dialog, (void)base, (void)player;
    }
    virtual void ShowSetupWizardPage(zelDialogBox* dialog, int page, int32_t base) {
        (void)dialog, (void)page, (void)base;
    }
    virtual void OnSetupWizardButton(zelDialogBox* dialog, int32_t id) { (void)dialog, (void)id; }
    // The pages' choices into the player.
    virtual void CloseSetupWizardPage(zelDialogBox* dialog, int32_t base, Player* player) {
        (void)dialog, (void)base, (void)player;
    }
    virtual int32_t GetStatisticsPicture() const { return PIC_DROP_LIST; }
    virtual bool OnStatisticsCommand(int id);
    virtual void OnStatisticsGameCommand(int id, int game);
    virtual void OnStatisticsCommand2(int id);

    // ---- non-virtual: games and rooms
    bool IsValidGameRoom(int room);
    bool IsCurrentRoom(int room);
    double GetGamma();
    bool IsSpecialDebugModeOn() const;
    void ResetGameBlock(int game, uint8_t* block);
    void RunExternalGame(const char* text, const char* argument);
    // One of the shell's ten sound channels; null before Init.
    zelSound* GetShellSound(int index) const {
        return index >= 0 && index < NUM_SHELL_SOUNDS ? m_apSounds[index] : nullptr;
    }

    // ---- non-virtual: seats and characters
    int GetNumSeats() const { return m_iNumSeats; }
    Player* GetSeatPlayer(int seat) const;
    int CountSeatedPlayers() const;
    int CountHumanPlayers() const;
    int CountAIPlayers() const { return CountSeatedPlayers() - CountHumanPlayers(); }
    bool NoHumanPlayers() const { return CountHumanPlayers() == 0; }
    bool IsHumanSeat(int seat) const;
    bool IsAISeat(int seat) const;
    Character* GetSeatCharacter(int seat) const;
    bool FindSeatOfAICharacter(int id) const;
    bool IsNamedPlayerSeated(const char* name) const;
    int FindNamedPlayerSeat(const char* name) const;
    int PickRandomAISeat();
    int FindAICharacterIndex(int id) const;
    int FindCharacterSlot(int id);
    int32_t GetCharacterViewBase(int id, bool leftOfCentre);
    int GetCharacterAltFlag(int id);
    void EmptyAllSeats();
    bool FindProfileByPlayerName(const char* name, char* path, int size);

    // ---- non-virtual: the logged-in player
    Player* GetLoggedInPlayer() const;
    uint8_t* GetCurrentGameSettings(int room = -1);
    bool SaveCurrentPlayer();
    bool IsAnimationOn();
    bool IsSpeechOn(bool checkDisc);
    bool IsBackgroundMusicOn();
    int GetTalkLevel();
    int GetDelayValue(int kind);
    // A speed setting 0-10 scaled for a kind of delay, as GetDelayValue does.
    static int ScaleDelayValue(int speed, int kind);
    int GetPerGameOptionByte(int room = -1);

    // ---- non-virtual: pictures
    int32_t GetHumanPicture(int index, bool leftOfCentre);
    int32_t GetCurrentCardDeck();

    // The logged-in player's saved games.
    GameSaver& GetGameSaver() { return m_oGameSaver; }

    // ---- speech situations, the shell's sounds and the music (ShellSpeech.cpp)
    // A line of the instance not said since its marks were last cleared; -1
    // when there is no instance or none of its lines is present.
    int PickSituationLine(int character, int situation, int target);
    SituationRecord* FindSituation(int situation);
    // target -1: any.
    SituationInstance* FindSituationInstance(int character, int situation, int target);
    SituationInstance* FindNthSituationInstance(int character, int n);
    bool HasSituationLine(int character, int situation, int target);
    // The line's lip-sync track ("CDS ") exists and is not empty.
    bool IsLineResourcePresent(int32_t line);
    void ClearSpeechMarks();
    // The seat's character may comment (Character::DoLipSyncComplete): the
    // waiter is cued once, when a spoken line ends or is cut, or after cueDelay
    // ticks when nothing is said (a seat out of range fails the assertion).
    void ReactToSituation(const SituationRequest* request, zelScript* waiter, int32_t cueDelay, bool flag);
    void StopTalkingAndCue();
    void StopTalkingSilently();
    // On the first of the ten channels that is free (channel 0 when none is);
    // answers the duration in ticks.
    virtual int32_t PlaySound(int32_t number, zelScript* timedScript, zelScript* caller, int32_t spare,
                              int32_t pan);
    void StopShellSounds(bool cue);
    void PlaySong(int32_t number);
    void StopMusic();
    bool IsSongPlaying();
    // The song of the current room by the player's music choices.
    virtual void UpdateBackgroundMusic();
    int32_t GetBackgroundMusic();
    void SetBackgroundMusic(int32_t track);
    int GetMusicTrackIndex(int32_t track);
    const char* GetMusicTrackName(int32_t track);
    // The song last started while one is streaming, else -1.
    int32_t GetPlayingSong();
    // The seats' players, GetNumSeats of them (rooms move players between seats).
    Player** GetSeatArray() { return m_ppSeats; }

protected:
    // The logged-in player when it holds a player, else null (after the
    // assertion "!IsEmpty()" when it is empty).
    Player* LoggedInForRead() const;

    Player** m_ppSeats = nullptr;
    int m_iNumSeats = 0;
    zelSound* m_apSounds[NUM_SHELL_SOUNDS] = {};
    Room* m_poCurrentRoom = nullptr;
    GameSaver m_oGameSaver;

private:
    // The desktop's picture of the window, from the data set.
    void SetWindowIconPicture(ResourceManager* resources);
    // By room number; rooms without a game hold null.
    std::vector<std::unique_ptr<RoomInterface>> m_apGames;
};

// The shell: set by the constructor, cleared by the destructor.
extern Shell* g_poProductShell;
// The shell, or null before it exists and after it is gone.
inline Shell* TheShell() {
    return g_poProductShell;
}
