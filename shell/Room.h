// The base of every room of the product, on top of the engine's room: the
// shell's menu bar and commands, the dialogs any room can open, seat changes at
// a table (clicking a computer character), the name plaques, the table
// background, the win animation, the busy flag and the many hooks with neutral
// answers that the casino's rooms and the games replace.
#pragma once
#include "zellib/zelRoom.h"

#include <cstdint>

class AboutDialog;
class BackgroundsDialog;
class CardsDialog;
class Character;
class EnvironmentDialog;
class FaceMakerDialog;
class GettingStartedDialog;
class HumanSettingsDialog;
class LoginDialog;
class Plaque;
class Player;
class SaveFaceDialog;
class SaveRestoreDialog;
class SettingsDialog;
class SetupWizardDialog;
class StatisticsDialog;
class WinAnimation;
class zelFeature;
class zelTab;
class zelText;
class zelSound;

// The shell's dialogs, at most one of each; null while it is closed.
extern LoginDialog* g_poLoginDialog;
extern EnvironmentDialog* g_poEnvironmentDialog;
extern SettingsDialog* g_poSettingsDialog;
extern SaveRestoreDialog* g_poSaveRestoreDialog;
extern GettingStartedDialog* g_poGettingStartedDialog;
extern StatisticsDialog* g_poStatisticsDialog;
extern FaceMakerDialog* g_poFaceMakerDialog;
extern SaveFaceDialog* g_poSaveFaceDialog;
extern SetupWizardDialog* g_poSetupWizardDialog;
extern BackgroundsDialog* g_poBackgroundsDialog;
extern CardsDialog* g_poCardsDialog;
// Opened by the settings dialog; the face maker refreshes it.
extern HumanSettingsDialog* g_poHumanSettingsDialog;

// The menus of the shell's menu bar: in a room without a game, and at a table.
enum : int32_t {
    MENU_FILE = 100000,
    MENU_TABLE_FILE = 100001,
    MENU_CASINO = 100011,
    MENU_TABLE_CASINO = 100012,
    MENU_OPTIONS = 100016,
    MENU_TABLE_OPTIONS = 100017,
    MENU_TABLE_HELP = 100036,
    MENU_HELP = 100037,
};

// Seat menus that pop up over a computer character.
enum : int32_t {
    MENU_SEAT_ALL = 5000,            // remove, another human, characters
    MENU_SEAT_REMOVE_OR_SWAP = 5001, // remove, characters
    MENU_SEAT_REMOVE_OR_HUMAN = 5002,
    MENU_SEAT_HUMAN_OR_SWAP = 5003,
    MENU_SEAT_HUMAN = 5004,
    MENU_SEAT_SWAP = 5005,
    MENU_TOURNAMENTS = 5006,
    // The statistics dialog's list of the games.
    MENU_STATISTICS_GAMES = 5050,
};

// The shell's menu commands.
enum : int32_t {
    CMD_QUIT = 100002,
    CMD_STATISTICS = 100004,
    CMD_CHANGE_PLAYER = 100005,
    CMD_SAVE = 100006,
    CMD_RESTORE = 100007,
    CMD_PAUSE = 100008,
    CMD_PRINT = 100009,
    CMD_SYNC_VIEWER = 100010,
    CMD_WEB_LINK = 100013,
    CMD_FACE_MAKER = 100014,
    CMD_LEAVE_TABLE = 100015,
    CMD_ENVIRONMENT = 100018,
    CMD_SETTINGS_PLAYERS = 100019,
    CMD_SETTINGS_GAME = 100020,
    CMD_FULL_SCREEN = 100021,
    CMD_WINDOWED = 100022,
    CMD_BACKGROUNDS = 100023,
    CMD_CARDS = 100024,
    CMD_SOUND_EFFECTS = 100025,
    CMD_MUSIC = 100026,
    CMD_SPEECH = 100027,
    CMD_ANIMATIONS = 100028,
    CMD_TALK_LEVEL = 100029,
    CMD_GAME_SPEED = 100030,
    CMD_HINTS = 100031,
    CMD_SHOW_HINTS = 100032,
    CMD_TUTORIAL = 100033,
    CMD_SHOW_TIPS = 100034,
    CMD_HELP = 100035,
    CMD_GAME_HELP = 100038,
    CMD_GETTING_STARTED = 100039,
    CMD_SETUP_WIZARD = 100040,
    CMD_CREDITS = 100041,
    CMD_ABOUT = 100042,
    CMD_PRODUCT_LINK = 100043,
    CMD_REMOVE_PLAYER = 100044,
    CMD_ANOTHER_HUMAN = 100045,
    CMD_FIRST_CHARACTER = 100046,
    CMD_LAST_CHARACTER = 100070,
    // Items the tournament games may list.
    CMD_ENTER_TOURNAMENT = 100071,
    CMD_RULES = 100072,
    CMD_LEAVE_TOURNAMENT = 100073,
    CMD_ODDS = 100074,
    CMD_PAYOUTS = 100075,
    CMD_STANDINGS = 100076,
    CMD_HISTORY = 100077,
    CMD_HALL_OF_FAME = 100078,
    CMD_TOURNAMENT_RULES = 100079,
    // Alt+Enter from the window.
    CMD_TOGGLE_FULL_SCREEN = -100,
};

// The shell's fixed table of menu item definitions, ending with id -1.
const MenuItemDefinition* GetShellMenuItemTable();

class Room : public zelRoom {
public:
    Room();
    // The window title goes back to the product's; the sounds, the spare
    // objects and the win animation go.
    ~Room() override;

    // ---- the engine room's operations
    // The background music, the menu bar, the full-screen item, OnInit, and at a table the seats.
    void Init() override;
    // A click while a skippable win animation runs stops it first.
    void HandleEvent(zelEvent* event) override;
    // The save command follows the room's state.
    void Doit() override;
    // Behind a modal dialog only the seated characters' scripts run.
    void DoitWhileDialog() override;
    bool HasMenuBar() override { return true; }
    bool AdjustMenus() override;
    // The characters in the seat menus, the games' items in the file menus
    // and the tournament menu.
    bool FillMenu(zelMenu* menu, int32_t menuId) override;
    bool GetMenuBar(int32_t* x, int32_t* y, const MenuBarEntry** table) override;
    bool GetMenuBarButtonDesc(int32_t menuId, MenuBarButtonDesc* desc) override;
    bool GetMenuDefinition(int32_t menuId, MenuDefinition* definition) override;
    bool GetMenuItemDefinition(int32_t itemId, MenuItemDefinition* definition) override;
    void HandleCommand(int32_t command, int32_t menuId) override;
    // Full screen and back; the menu item follows.
    void ToggleFullScreen();

    // ---- hooks, in the order of the product's table; the defaults are neutral
    // Runs at the end of Init and after the file menu is filled.
    virtual void OnInit() {}
    virtual bool CanSaveGame() { return false; }
    virtual int32_t GetRoomValue() { return 0; }
    virtual int32_t GetRoomValue2() { return 0; }
    virtual int32_t GetRoomValue3() { return 0; }
    // The room shows the game menu bar (with save and restore) rather than the plain one.
    virtual bool HasGameMenus() { return true; }
    virtual void OnRoomHook() {}
    virtual bool CanLeaveWithoutAsking() { return false; }
    // A round is being played: a note about something else waits for its end
    // (ShowNote). Rooms without rounds never are.
    virtual bool IsRoundUnderWay() { return false; }
    virtual void SetPaused(bool paused) { (void)paused; }
    virtual bool HasSaveState() { return true; }
    virtual int32_t GetSaveStateSize();
    virtual void WriteSaveState(uint8_t* buffer) { (void)buffer; }
    virtual void ReadSaveState(const uint8_t* buffer) { (void)buffer; }
    virtual void OnRoomHook2() {}
    // The environment dialog applied its options.
    virtual void OnEnvironmentChanged() {}
    // Whether the room shows the seats' characters.
    virtual bool ShowsCharacters() { return true; }
    // False while the game is paused.
    virtual bool IsRunning() { return true; }
    // True: no background music while the room is up.
    virtual bool SuppressesMusic() { return false; }
    virtual bool HasNoGameOptions() { return false; }
    virtual bool HasNoPage4Options() { return false; }
    // The settings dialog's game page: the room adds its controls (ids above 46)
    // to the dialog and registers them with the game tab.
    virtual void BuildGameSettingsPage(zelTab* gameTab, zelTab* playersTab, SettingsDialog* dialog,
                                       int32_t value) {
        (void)gameTab, (void)playersTab, (void)dialog, (void)value;
    }
    // The settings dialog hands on the events of its game page's controls.
    virtual void OnSettingsButton(SettingsDialog* dialog, int32_t value, int32_t id) {
        (void)dialog, (void)value, (void)id;
    }
    virtual void OnSettingsCheckBox(SettingsDialog* dialog, int32_t value, int32_t id) {
        (void)dialog, (void)value, (void)id;
    }
    virtual void OnSettingsSliderMove(SettingsDialog* dialog, int32_t value, int32_t id) {
        (void)dialog, (void)value, (void)id;
    }
    virtual void OnSettingsSliderChange(SettingsDialog* dialog, int32_t value, int32_t id) {
        (void)dialog, (void)value, (void)id;
    }
    virtual void OnSettingsDropListSelect(SettingsDialog* dialog, int32_t value, int32_t command,
                                          int32_t choice) {
        (void)dialog, (void)value, (void)command, (void)choice;
    }
    virtual void ApplyGameSettingsPage(SettingsDialog* dialog, int32_t value) { (void)dialog, (void)value; }
    // True: the settings dialog's OK asks before applying.
    virtual bool SettingsNeedConfirmation(SettingsDialog* dialog, int32_t value) {
        return (void)dialog, (void)value, false;
    }
    virtual void BuildPlayersPageExtras(zelTab* playersTab, SettingsDialog* dialog, int32_t value) {
        (void)playersTab, (void)dialog, (void)value;
    }
    virtual void OnPlayersPageRefreshed() {}
    // Eight (x, y) pairs, one per seat.
    virtual void GetSeatTextPositions(int32_t* pairs);
    virtual void OnGettingStartedButton() {}
    // The pointer is over none of the players page's controls.
    virtual void ShowSettingsHelp(zelEvent* event, zelText* text) { (void)event, (void)text; }
    // The players page's seat lists and remove buttons, and its remove buttons alone.
    virtual bool LocksSeatChoices() { return false; }
    virtual bool LocksSeatButtons() { return false; }
    virtual void ApplyPage4Settings(zelTab* playersTab, SettingsDialog* dialog, int32_t value) {
        (void)playersTab, (void)dialog, (void)value;
    }
    // A seat of the players page was emptied.
    virtual void OnSeatEmptied(int seat) { (void)seat; }
    // A profile was just put into a seat copy of the players page.
    virtual void OnProfileSeated(Player* copy) { (void)copy; }
    // A seat copy gives up what it shares with its seated player before it goes.
    virtual void DetachPlayerViews(Player* player) { (void)player; }
    // At a table: the player's felt, unless the room has its own.
    virtual void ApplyBackground();
    virtual bool HasOwnBackground() { return false; }
    virtual void OnCardsChanged() {}
    virtual bool GetRoomFlag() { return false; }
    virtual void OnCharacterMouseDown(zelEvent* event, Character* character) { (void)event, (void)character; }
    // A click on a computer character opens its seat menu.
    virtual void OnCharacterClick(zelEvent* event, Character* character);
    virtual void OnCharacterRightMouseDown(zelEvent* event, Character* character) {
        (void)event, (void)character;
    }
    virtual void CloseGamblerStatsDialog(zelEvent* event, Character* character) {
        (void)event, (void)character;
    }
    // A click on a seat's plaque.
    virtual void OnSeatClicked(zelEvent* event, Player* player) { (void)event, (void)player; }
    virtual bool AllowsSeatChanges(Character* character) { return (void)character, true; }
    virtual bool AskBeforeSeatChange() { return !CanLeaveWithoutAsking(); }
    virtual bool GetRoomFlag2() { return true; }
    virtual bool CompactsSeatsOnChange() { return true; }
    virtual bool CanChangePlayer(int seat, Player* player, bool flag) {
        return (void)seat, (void)player, (void)flag, true;
    }
    virtual void OnPlayersChanged(bool flag) { (void)flag; }
    virtual void ChangeSeatCharacter(int character);
    virtual void ChangeSeatPlayer(int seat, Player* player);
    virtual void CopyPlayerRecord(Player* destination, Player* source);
    virtual void CopyPlayerToSeat(int seat, Player* player);
    virtual void OnRoomHook3() {}
    virtual void OnGettingStartedBuilt(int32_t value) { (void)value; }
    // The getting-started dialog opened on entering the room was closed with OK.
    virtual void OnGettingStartedClosed() {}
    // Asked before the player leaves the table; false keeps them here.
    virtual bool ConfirmLeave();
    // The login dialog: another player, for the pending seat, or before entering a room.
    virtual void OpenLoginDialog(bool showAllProfiles, bool logInAsMain, int destinationRoom,
                                 int destinationArgument, bool fillPendingSeat);
    virtual bool OpenGettingStartedDialog(bool force, bool flag);
    virtual void CloseGettingStartedDialog();
    virtual void OpenStatisticsDialog();
    virtual void OnRoomHook4() {}
    virtual int32_t GetPlaquePicture(bool flag);
    virtual int32_t GetPlaqueTextStyle() { return 31; }
    virtual int32_t GetPlaqueTextStyle2() { return 31; }
    virtual void PlacePlaque(Plaque* plaque, Character* character);
    virtual void PlacePlaqueNameText(Plaque* plaque);
    virtual void PlacePlaqueSecondText(Plaque* plaque);
    virtual int32_t GetPlaqueBadge(int room, int seat, int32_t* a, int32_t* b, int32_t* c, int32_t* d) {
        return (void)room, (void)seat, (void)a, (void)b, (void)c, (void)d, 0;
    }
    // Where a seat's character stands at the table.
    virtual int32_t GetSeatX(int seat) { return (void)seat, 0; }
    virtual int32_t GetSeatY(int seat) { return (void)seat, 0; }
    virtual bool DiscardSaveWhenPlayersMissing(int32_t value) { return (void)value, false; }
    virtual bool GetRoomFlag3() { return false; }
    // The character whose plaque blinks; none in the base room.
    virtual Character* GetHighlightedCharacter() { return nullptr; }
    // A card back the room uses whatever the player chose; 0 for none.
    virtual int32_t GetForcedCardBack() { return 0; }
    // A seat a character never turns to; -1 for none.
    virtual int GetAvoidedSeat(int seat) { return (void)seat, -1; }
    virtual bool IsBusy() { return m_bBusy; }
    virtual void SetBusy(bool busy) { m_bBusy = busy; }
    virtual void OnRoomHook5(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f) {
        (void)a, (void)b, (void)c, (void)d, (void)e, (void)f;
    }
    virtual void OnRoomHook6(int32_t value) { (void)value; }
    virtual int32_t GetRoomValue4(int32_t a, int32_t b, int32_t c) { return (void)a, (void)b, (void)c, 0; }
    virtual int32_t GetRoomValue5(int32_t value) { return (void)value, 0; }
    virtual int32_t GetRoomValue6(int32_t value) { return (void)value, 0; }

    // ---- seats
    // Opens the seat menu of the player's seat at (x, y); answers its id.
    int32_t ChooseSeatAction(int32_t x, int32_t y, Player* player);
    void RemoveSeatPlayer();
    // Empty seats move to the end.
    void CompactSeats(Player** seats);
    Player* GetPendingSeatPlayer() const { return m_poPendingSeatPlayer; }
    void SetPendingSeatPlayer(Player* player) { m_poPendingSeatPlayer = player; }
    void EnableSaveCommand(bool enable);

    // ---- the dialogs
    void CloseLoginDialog();
    void OpenEnvironmentDialog();
    void CloseEnvironmentDialog();
    // The environment or the settings dialog has just closed.
    virtual void OnOptionsDialogClosed() {}
    void OpenSettingsDialog(int32_t page);
    void CloseSettingsDialog();
    void OpenSaveRestoreDialog(bool isSave);
    void CloseSaveRestoreDialog();
    void CloseStatisticsDialog();
    void OpenAboutDialog();
    void CloseAboutDialog();
    AboutDialog* GetAboutDialog() const { return m_poAboutDialog; }
    // The face maker on a face file (with ".fac"), or on a new face.
    void OpenFaceMaker(const char* faceName = nullptr);
    void CloseFaceMaker();
    // true: the save form; false: the load form.
    void OpenSaveFaceDialog(bool saveForm);
    void CloseSaveFaceDialog();
    void OpenSetupWizard(Player* player);
    void CloseSetupWizard();
    void OpenBackgroundsDialog();
    void CloseBackgroundsDialog();
    void OpenCardsDialog();
    void CloseCardsDialog();

    // ---- the win animation
    // The winner's seat; index picks one of the animations (-1: one at random).
    void StartWinAnimation(zelScript* script, int32_t seat, int index = -1);
    void StopWinAnimation(bool destroy);
    WinAnimation* GetWinAnimation() const { return m_poWinAnimation; }
    // The room's own sounds; the second plays the win animation's.
    zelSound* GetRoomSound() const { return m_poSound; }
    zelSound* GetRoomSound2() const { return m_poSound2; }

protected:
    // Both menu-bar tables, filled on the first call of GetMenuBar.
    void FillMenuBarTables();

    AboutDialog* m_poAboutDialog = nullptr;
    WinAnimation* m_poWinAnimation = nullptr;
    Player* m_poPendingSeatPlayer = nullptr;
    zelSound* m_poSound = nullptr;
    zelSound* m_poSound2 = nullptr;
    bool m_bBusy = false;
    zelObject* m_poSpare = nullptr;
    zelObject* m_poSpare2 = nullptr;

    MenuBarEntry m_aGameMenuBar[5] = {};
    MenuBarEntry m_aPlainMenuBar[5] = {};
    bool m_bMenuBarsFilled = false;
};

// The current room when it is one of the shell's, else null.
inline Room* CurrentRoom() {
    return dynamic_cast<Room*>(g_poRoom);
}
