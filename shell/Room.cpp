/*
 * Gives the rooms their common behaviour: opening and closing the shell's dialogs, changing who
 * sits at a table, placing plaques and running the win animation. Dialogs are held in global
 * pointers, the about box in a member; opening builds a dialog when its pointer is null and
 * otherwise brings up the one that exists. A seat change starts with a click on a character, which
 * stores its player as pending and pops up a menu. RemoveSeatPlayer and ChangeSeatCharacter then
 * work on that pending player, so it must be set before they are called. Games step in through
 * virtual hooks such as CanChangePlayer and OnPlayersChanged.
 */
#include "shell/Room.h"

#include "data/DataIds.h"
#include "shell/AboutDialog.h"
#include "shell/BackgroundsDialog.h"
#include "shell/CardsDialog.h"
#include "shell/Character.h"
#include "shell/EnvironmentDialog.h"
#include "shell/FMResourceManager.h"
#include "shell/FaceMakerDialog.h"
#include "shell/FaceSettings.h"
#include "shell/GettingStartedDialog.h"
#include "shell/HumanSettingsDialog.h"
#include "shell/LoginDialog.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/RoomInterface.h"
#include "shell/SaveFaceDialog.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/SettingsDialog.h"
#include "shell/SetupWizardDialog.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "shell/StatisticsDialog.h"
#include "shell/WinAnimation.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VWindow.h"
#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"
#include "zellib/zelScript.h"
#include "zellib/zelSound.h"
#include "zellib/zelText.h"

#include <cstring>
#include <utility>

LoginDialog* g_poLoginDialog = nullptr;
EnvironmentDialog* g_poEnvironmentDialog = nullptr;
SettingsDialog* g_poSettingsDialog = nullptr;
SaveRestoreDialog* g_poSaveRestoreDialog = nullptr;
GettingStartedDialog* g_poGettingStartedDialog = nullptr;
StatisticsDialog* g_poStatisticsDialog = nullptr;
FaceMakerDialog* g_poFaceMakerDialog = nullptr;
SaveFaceDialog* g_poSaveFaceDialog = nullptr;
SetupWizardDialog* g_poSetupWizardDialog = nullptr;
BackgroundsDialog* g_poBackgroundsDialog = nullptr;
CardsDialog* g_poCardsDialog = nullptr;
HumanSettingsDialog* g_poHumanSettingsDialog = nullptr;

namespace {

// Disposes of a dialog that is open and forgets it.
template <class T> void CloseDialog(T*& dialog) {
    if (!dialog) return;
    // The pointer is cleared before Dispose runs, so code reached from there already sees the
    // dialog as closed and cannot dispose of it twice. It is a reference, so the caller's own
    // global or member becomes null.
    T* d = std::exchange(dialog, nullptr);
    d->Dispose();
}

// The (x, y) places of the seat texts: four corners of a rectangle, with seats 4 to 7 repeating
// those of seats 0 to 3.
const int32_t kDefaultSeatText[8][2] = {{12, 70}, {265, 70}, {265, 229}, {12, 229},
                                        {12, 70}, {265, 70}, {265, 229}, {12, 229}};

} // namespace

Room::Room() {
    m_poSound = new zelSound;
    m_poSound2 = new zelSound;
}

Room::~Room() {
    if (g_poShell) g_poShell->SetWindowTitle(nullptr);
    // Both sounds are stopped before they are deleted.
    if (m_poSound) m_poSound->Stop(false);
    if (m_poSound2) m_poSound2->Stop(false);
    delete m_poSound;
    delete m_poSound2;
    m_poSound = m_poSound2 = nullptr;
    delete m_poSpare;
    delete m_poSpare2;
    m_poSpare = m_poSpare2 = nullptr;
    delete m_poWinAnimation;
    m_poWinAnimation = nullptr;
    // The about box is a plane: it goes with the room's planes.
    m_poAboutDialog = nullptr;
}

void Room::Init() {
    zelRoom::Init();
    Shell* shell = TheShell();
    if (shell) shell->UpdateBackgroundMusic();
    // The menu bar has to exist before its full-screen item can be exchanged below.
    InitMenuBar();
    VWindow* window = AppWindow();
    if (window && window->IsFullScreen())
        ReplaceMenuItem(CMD_WINDOWED, CMD_FULL_SCREEN);
    else
        ReplaceMenuItem(CMD_FULL_SCREEN, CMD_WINDOWED);
    OnInit();
    // Seating comes last, so OnInit of a game runs before the players are put in their seats.
    if (shell && shell->IsGameRoom(-1)) shell->SeatPlayersForRoom();
}

// The click that stops the animation is not used up: it still goes on to the engine's room.
// StopWinAnimation deletes the animation, so the pointer is null by then.
void Room::HandleEvent(zelEvent* event) {
    if (event && event->m_iType == EVENT_BUTTON_DOWN && m_poWinAnimation && m_poWinAnimation->IsRunning())
        StopWinAnimation(true);
    zelRoom::HandleEvent(event);
}

void Room::Doit() {
    zelRoom::Doit();
    // Three cases: a busy room turns saving off; a room that can save turns it on only while its
    // script object has no script running; a room that is neither leaves the menu item as it was.
    if (IsBusy())
        EnableSaveCommand(false);
    else if (CanSaveGame())
        EnableSaveCommand(m_pScript && !m_pScript->GetScript());
}

void Room::EnableSaveCommand(bool enable) {
    if (enable)
        EnableMenuItem(CMD_SAVE, true);
    else
        DisableMenuItem(CMD_SAVE);
}

void Room::DoitWhileDialog() {
    Shell* shell = TheShell();
    if (!shell) return;
    for (int seat = 0; seat < shell->GetNumSeats(); ++seat) {
        Player* p = shell->GetSeatPlayer(seat);
        // The cast gives null for a seat without a character object and for an object that is no
        // zelProp; both are passed over.
        if (!p || p->IsEmpty()) continue;
        // The characters keep talking behind the dialog.
        if (zelProp* prop = dynamic_cast<zelProp*>(static_cast<zelObject*>(p->GetCharacterObject())))
            if (zelScript* script = prop->GetScript()) script->Doit();
    }
}

// HasSaveState answers true by default, so a room that keeps it must replace this method along
// with WriteSaveState and ReadSaveState; the base version only reports a failure.
int32_t Room::GetSaveStateSize() {
    ZEL_FAIL("the room saves no state");
    return 1;
}

// The caller provides room for 16 numbers, x and y for each of 8 seats.
void Room::GetSeatTextPositions(int32_t* pairs) {
    if (!pairs) return;
    for (int seat = 0; seat < 8; ++seat) {
        pairs[seat * 2] = kDefaultSeatText[seat][0];
        pairs[seat * 2 + 1] = kDefaultSeatText[seat][1];
    }
}

void Room::ApplyBackground() {
    Shell* shell = TheShell();
    if (shell && shell->IsGameRoom(-1) && !HasOwnBackground()) SetPicture(shell->GetPlayerBackground());
}

// ---- seat changes

void Room::OnCharacterClick(zelEvent* event, Character* character) {
    Shell* shell = TheShell();
    // Ignored while the settings or the login dialog is open, as both can change players too.
    if (!character || !event || !shell || g_poSettingsDialog || g_poLoginDialog) return;
    if (!character->ContainsPoint(event) || !AllowsSeatChanges(character)) return;
    Player* player = character->GetPlayer();
    // The logged-in player's own seat gets no menu.
    if (!player || player == shell->GetLoggedInPlayer()) return;
    ChooseSeatAction(event->m_iX, event->m_iY, player);
}

// The menu depends on the room's limits. When the number seated equals the minimum, removing is
// not offered. A room without computers offers only another human, and a room for exactly one
// human offers no second one. With a minimum of 4, computers allowed and 1 to 4 humans, 4 seated
// players give MENU_SEAT_HUMAN_OR_SWAP and 5 give MENU_SEAT_ALL.
int32_t Room::ChooseSeatAction(int32_t x, int32_t y, Player* player) {
    Shell* shell = TheShell();
    m_poPendingSeatPlayer = player;
    // These defaults hold only when there is no shell to fill in the room's own limits.
    int32_t limits[NUM_PLAYER_LIMITS] = {4, 1, 4, 1, 4, 0, 3};
    if (shell) shell->GetPlayerCountLimits(shell->GetCurrentRoomNum(), limits, -1);
    const int seated = shell ? shell->CountSeatedPlayers() : 0;
    const bool noComputers = limits[LIMIT_MAX_COMPUTERS] == 0;
    const bool oneHuman = limits[LIMIT_MIN_HUMANS] == 1 && limits[LIMIT_MAX_HUMANS] == 1;
    int32_t menu;
    if (seated == limits[LIMIT_MIN_PLAYERS])
        menu = noComputers ? MENU_SEAT_HUMAN : oneHuman ? MENU_SEAT_SWAP : MENU_SEAT_HUMAN_OR_SWAP;
    else
        menu = noComputers ? MENU_SEAT_REMOVE_OR_HUMAN : oneHuman ? MENU_SEAT_REMOVE_OR_SWAP : MENU_SEAT_ALL;
    AddMenu(menu, x, y, 2, nullptr, 0);
    return menu;
}

void Room::RemoveSeatPlayer() {
    Shell* shell = TheShell();
    Player* player = m_poPendingSeatPlayer;
    if (!player || !shell) return;
    // The question appears only if the room wants it; No drops the pending player and changes
    // nothing.
    if (AskBeforeSeatChange() && ShowMessage(GetString(STR_REMOVE_PLAYER_QUESTION),
                                             GetString(STR_REMOVE_PLAYER_CAPTION), ZMB_YESNO) == ZID_NO) {
        m_poPendingSeatPlayer = nullptr;
        return;
    }
    ChangeSeatPlayer(player->GetSeat(), nullptr);
    // Closing the gap comes after the seat is emptied, since CompactSeats looks for empty records.
    if (CompactsSeatsOnChange()) CompactSeats(shell->GetSeatArray());
    if (Player* me = shell->GetLoggedInPlayer()) {
        const int room = shell->GetCurrentRoomNum();
        // The count is taken after the removal and kept per room number in the player's settings;
        // the range test keeps the index inside 0 to 255.
        if (room >= 0 && room < 256)
            me->GetGameSettings()->aucPlayerCount[room] = uint8_t(shell->CountSeatedPlayers());
        shell->SaveCurrentPlayer();
    }
    OnPlayersChanged(true);
    m_poPendingSeatPlayer = nullptr;
}

// Fills each empty seat with the next taken one behind it, so the players keep their order: A,
// empty, B, empty, C becomes A, B, empty, empty, C and then A, B, C, empty, empty. Null entries
// are skipped and stay where they are. The array must hold as many entries as the shell has seats.
void Room::CompactSeats(Player** seats) {
    Shell* shell = TheShell();
    if (!seats || !shell) return;
    const int n = shell->GetNumSeats();
    for (int i = 0; i < n; ++i) {
        if (!seats[i] || !seats[i]->IsEmpty()) continue;
        for (int j = i + 1; j < n; ++j) {
            if (!seats[j] || seats[j]->IsEmpty()) continue;
            // The records trade places; each takes the index of its new seat.
            std::swap(seats[i], seats[j]);
            seats[i]->SetSeat(i);
            seats[j]->SetSeat(j);
            break;
        }
    }
}

void Room::ChangeSeatCharacter(int character) {
    Shell* shell = TheShell();
    Player* player = m_poPendingSeatPlayer;
    if (!shell || !player) return;
    player->SetProfileFile(nullptr);
    // Choosing the character that already sits there changes nothing, so the seat is not rebuilt.
    if (player->IsComputer() && player->GetCharacterNumber() == character) {
        m_poPendingSeatPlayer = nullptr;
        return;
    }
    if (shell->FindSeatOfAICharacter(character)) {
        char name[64] = {};
        shell->CopyCharacterName(character, name, int(sizeof name));
        char text[512];
        FormatMessageText(text, GetString(STR_CHARACTER_SEATED), {name});
        ShowMessage(text, nullptr, ZMB_OK);
        return;
    }
    // The seat number is read before InitSeat resets the record, and the old character is deleted
    // while the record still belongs to it.
    const int seat = player->GetSeat();
    if (!CanChangePlayer(seat, nullptr, true)) return;
    player->DeleteCharacter();
    player->InitSeat(seat, KIND_EMPTY);
    player->CreateCharacter(character, nullptr, true);
    OnPlayersChanged(false);
    m_poPendingSeatPlayer = nullptr;
}

// The seat's Player object stays the same and only its contents change, so pointers to it remain
// valid. A null player empties the seat; otherwise the given player is copied in, and the caller
// keeps its own object. CanChangePlayer can refuse either, and then nothing happens.
void Room::ChangeSeatPlayer(int seat, Player* player) {
    Shell* shell = TheShell();
    Player* target = shell ? shell->GetSeatPlayer(seat) : nullptr;
    if (!target || !CanChangePlayer(seat, player, false)) return;
    target->DeleteCharacter();
    if (!player) {
        target->InitSeat(seat, KIND_EMPTY);
        target->CreateCharacter(-1, nullptr, true);
        return;
    }
    CopyPlayerToSeat(seat, player);
    // The copied record may carry the seat number of its source, so the right one is set before
    // the character is made.
    target->SetSeat(seat);
    target->CreateCharacter(target->GetCharacterNumber(), nullptr, true);
}

void Room::CopyPlayerRecord(Player* destination, Player* source) {
    if (destination && source) destination->CopyFrom(*source);
}

void Room::CopyPlayerToSeat(int seat, Player* player) {
    Shell* shell = TheShell();
    Player* target = shell ? shell->GetSeatPlayer(seat) : nullptr;
    if (target && player) target->CopyFrom(*player);
}

// Any answer but Yes keeps the player at the table.
bool Room::ConfirmLeave() {
    if (CanLeaveWithoutAsking()) return true;
    Shell* shell = TheShell();
    char game[256] = {};
    if (shell) shell->GetGameName(shell->GetCurrentRoomNum(), game, int(sizeof game));
    char text[512];
    FormatMessageText(text, GetString(STR_LEAVE_TABLE_QUESTION), {game});
    return ShowMessage(text, GetString(STR_LEAVE_TABLE_CAPTION), ZMB_YESNO) == ZID_YES;
}

// ---- dialogs

void Room::OpenLoginDialog(bool showAllProfiles, bool logInAsMain, int destinationRoom,
                           int destinationArgument, bool fillPendingSeat) {
    // The arguments count only when the dialog is created; one that already exists keeps those it
    // was built with.
    if (!g_poLoginDialog) {
        g_poLoginDialog = new LoginDialog(showAllProfiles, logInAsMain, destinationRoom, destinationArgument,
                                          fillPendingSeat);
        g_poLoginDialog->Build();
        g_poLoginDialog->Center(0, 0);
    }
    g_poLoginDialog->Show();
}

void Room::CloseLoginDialog() {
    CloseDialog(g_poLoginDialog);
}

void Room::OpenEnvironmentDialog() {
    if (!g_poEnvironmentDialog) {
        g_poEnvironmentDialog = new EnvironmentDialog;
        g_poEnvironmentDialog->Build();
        g_poEnvironmentDialog->Center(0, 0);
    }
    g_poEnvironmentDialog->Open();
}

void Room::CloseEnvironmentDialog() {
    CloseDialog(g_poEnvironmentDialog);
    // The hook runs after the pointer is cleared, so a room that asks there finds the dialog
    // closed. It runs even when no dialog was open.
    OnOptionsDialogClosed();
}

void Room::OpenSettingsDialog(int32_t page) {
    if (!g_poSettingsDialog) {
        g_poSettingsDialog = new SettingsDialog;
        g_poSettingsDialog->Build();
        g_poSettingsDialog->Center(0, 0);
    }
    // Unlike the build, the page is applied on every call, so an open dialog changes to the page
    // asked for.
    g_poSettingsDialog->ShowPage(page);
}

void Room::CloseSettingsDialog() {
    CloseDialog(g_poSettingsDialog);
    // The getting-started dialog that opened it comes back.
    if (g_poGettingStartedDialog) g_poGettingStartedDialog->Open();
    OnOptionsDialogClosed();
}

void Room::OpenSaveRestoreDialog(bool isSave) {
    if (!g_poSaveRestoreDialog) {
        g_poSaveRestoreDialog = new SaveRestoreDialog;
        // The form is fixed here. Asking for a restore while the save form exists only shows the
        // save form again.
        g_poSaveRestoreDialog->Build(isSave);
        g_poSaveRestoreDialog->Center(0, 0);
    }
    g_poSaveRestoreDialog->Show();
}

void Room::CloseSaveRestoreDialog() {
    CloseDialog(g_poSaveRestoreDialog);
}

bool Room::OpenGettingStartedDialog(bool force, bool flag) {
    Shell* shell = TheShell();
    if (!force) {
        Player* me = shell ? shell->GetLoggedInPlayer() : nullptr;
        if (me && me->IsEmpty()) ZEL_ASSERT_EXPR("!IsEmpty()");
        // Without force the dialog opens only if the option is on; false tells the caller that
        // nothing was opened.
        if (!shell || shell->GetPerGameOptionByte(-1) == 0) return false;
    }
    if (!g_poGettingStartedDialog) {
        g_poGettingStartedDialog = new GettingStartedDialog(flag);
        g_poGettingStartedDialog->Build();
        g_poGettingStartedDialog->Center(0, 0);
    }
    g_poGettingStartedDialog->Open();
    return true;
}

void Room::CloseGettingStartedDialog() {
    CloseDialog(g_poGettingStartedDialog);
}

void Room::OpenStatisticsDialog() {
    if (!g_poStatisticsDialog) {
        g_poStatisticsDialog = new StatisticsDialog;
        g_poStatisticsDialog->Build();
        g_poStatisticsDialog->Center(0, 0);
    }
    g_poStatisticsDialog->Open();
}

void Room::CloseStatisticsDialog() {
    CloseDialog(g_poStatisticsDialog);
}

void Room::OpenAboutDialog() {
    if (!m_poAboutDialog) {
        m_poAboutDialog = new AboutDialog;
        m_poAboutDialog->Build();
        m_poAboutDialog->Center(0, 0);
    }
    m_poAboutDialog->Open();
}

void Room::CloseAboutDialog() {
    CloseDialog(m_poAboutDialog);
}

void Room::OpenFaceMaker(const char* faceName) {
    // The catalogue is made first because it alone can tell whether there are any face resources.
    // It goes to a new dialog; if the face maker already exists, or there are no resources, it is
    // deleted here.
    FMResourceManager* catalogue = new FMResourceManager;
    if (!catalogue->HasResources()) {
        delete catalogue;
        const char* title = TheShell() ? TheShell()->GetProductTitle() : "";
        char text[512];
        FormatMessageText(text, GetString(STR_NO_FACE_MAKER), {title ? title : ""});
        ShowMessage(text, title, ZMB_OK);
        return;
    }
    if (!g_poFaceMakerDialog) {
        g_poFaceMakerDialog = new FaceMakerDialog(catalogue, faceName);
        g_poFaceMakerDialog->Build();
    } else {
        delete catalogue;
    }
    g_poFaceMakerDialog->Show();
}

void Room::CloseFaceMaker() {
    if (g_poFaceMakerDialog) {
        // Has to come before CloseDialog, which clears the pointer this call goes through.
        g_poFaceMakerDialog->ReleaseResources();
        CloseDialog(g_poFaceMakerDialog);
    }
    if (g_poLoginDialog) g_poLoginDialog->Show();
    // With no saved face left the dialog goes back to the stock portraits itself.
    if (g_poHumanSettingsDialog) g_poHumanSettingsDialog->Refresh();
}

void Room::OpenSaveFaceDialog(bool saveForm) {
    if (!g_poSaveFaceDialog) {
        g_poSaveFaceDialog = new SaveFaceDialog(saveForm);
        g_poSaveFaceDialog->Build();
        g_poSaveFaceDialog->Center(0, 0);
    }
    g_poSaveFaceDialog->Show();
}

void Room::CloseSaveFaceDialog() {
    CloseDialog(g_poSaveFaceDialog);
}

void Room::OpenSetupWizard(Player* player) {
    Shell* shell = TheShell();
    // A product without wizard pages never gets an empty wizard.
    if (!shell || shell->GetNumSetupWizardPages() == 0) return;
    if (!g_poSetupWizardDialog) {
        g_poSetupWizardDialog = new SetupWizardDialog(player);
        g_poSetupWizardDialog->Build();
        g_poSetupWizardDialog->Center(0, 0);
    }
    g_poSetupWizardDialog->Show();
}

void Room::CloseSetupWizard() {
    CloseDialog(g_poSetupWizardDialog);
    // The login that made the new player stepped aside for the wizard.
    if (g_poLoginDialog && !g_poLoginDialog->IsOpen() && !g_poLoginDialog->IsDisposed())
        g_poLoginDialog->Show();
}

void Room::OpenBackgroundsDialog() {
    if (!g_poBackgroundsDialog) {
        g_poBackgroundsDialog = new BackgroundsDialog;
        g_poBackgroundsDialog->Build();
        g_poBackgroundsDialog->Center(0, 0);
    }
    g_poBackgroundsDialog->Open();
}

void Room::CloseBackgroundsDialog() {
    CloseDialog(g_poBackgroundsDialog);
}

void Room::OpenCardsDialog() {
    if (!g_poCardsDialog) {
        g_poCardsDialog = new CardsDialog;
        g_poCardsDialog->Build();
        g_poCardsDialog->Center(0, 0);
    }
    g_poCardsDialog->Open();
}

void Room::CloseCardsDialog() {
    CloseDialog(g_poCardsDialog);
}

// ---- plaques

int32_t Room::GetPlaquePicture(bool) {
    Shell* shell = TheShell();
    return shell && shell->GetCurrentRoomNum() == ROOM_SYNC_VIEWER ? PIC_BUTTON : 0;
}

// Puts the plaque right below the character and 2 to its left: a character at (100, 50) with
// height 80 gives (98, 130).
void Room::PlacePlaque(Plaque* plaque, Character* character) {
    if (plaque && character)
        plaque->MoveTo(character->GetX() - 2, character->GetY() + character->GetHeight());
}

void Room::PlacePlaqueNameText(Plaque* plaque) {
    if (plaque && plaque->GetNameText())
        plaque->GetNameText()->MoveTo(plaque->GetViewX() + 8, plaque->GetViewY() + 3);
}

// The second line sits 19 below the name, at the same x.
void Room::PlacePlaqueSecondText(Plaque* plaque) {
    if (plaque && plaque->GetSecondText())
        plaque->GetSecondText()->MoveTo(plaque->GetViewX() + 8, plaque->GetViewY() + 22);
}

// ---- the win animation

void Room::StartWinAnimation(zelScript* script, int32_t seat, int index) {
    HideMenus();
    Shell* shell = TheShell();
    const bool noDisc = g_poApplication && g_poApplication->m_bNoDisc;
    if (!shell || !shell->IsAnimationOn() || noDisc) {
        // No animation will run, so the script's ticks are set to 0 instead. A null script is
        // allowed.
        if (script) script->SetTicks(0);
        return;
    }
    // -1 means that no music was on. The song is asked for before StopMusic, while it is still
    // playing, and handed to the animation to remember.
    int32_t song = -1;
    if (shell->IsBackgroundMusicOn()) {
        song = shell->GetPlayingSong();
        shell->StopMusic();
    }
    if (!m_poWinAnimation) m_poWinAnimation = new WinAnimation;
    m_poWinAnimation->SetRememberedSong(song);
    if (index >= 0)
        m_poWinAnimation->StartIndex(script, seat, index);
    else
        m_poWinAnimation->Start(script, seat);
}

// With destroy false the object stays and the next StartWinAnimation uses it again; with true it
// is deleted, and a pointer taken earlier from GetWinAnimation is no longer valid.
void Room::StopWinAnimation(bool destroy) {
    if (!m_poWinAnimation) return;
    m_poWinAnimation->Stop(destroy);
    if (destroy) {
        delete m_poWinAnimation;
        m_poWinAnimation = nullptr;
    }
}
