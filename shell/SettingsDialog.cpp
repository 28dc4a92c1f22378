/*
 * Lets the player change the current game's options and who sits in its seats, working on copies
 * until OK. The constructor makes one Player copy per seat of the shell, and the seat controls,
 * the menus and the human and biography dialogs change those copies. RefreshPlayersPage then
 * redraws the players page from them, so a change to a copy is followed by a refresh. OK hands the
 * copies to the room through ApplyChanges, while Cancel closes without applying them. The tabs and
 * the help line reach the open dialog through g_poSettingsDialog, and controls the dialog does not
 * know itself are passed on to the current room.
 */
#include "shell/SettingsDialog.h"

#include "data/DataIds.h"
#include "shell/AIBiographyDialog.h"
#include "shell/Character.h"
#include "shell/DialogParts.h"
#include "shell/FaceMakerFace.h"
#include "shell/HumanSettingsDialog.h"
#include "shell/LoginDialog.h"
#include "shell/MessageFormat.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelButton.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelDropListButton.h"
#include "zellib/zelEvent.h"
#include "zellib/zelGroupBox.h"
#include "zellib/zelRect.h"
#include "zellib/zelView.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace {

// Gives an empty string, not null, when there is no shell, so the results can go straight into
// strcmp and std::string below.
const char* Text(int32_t number) {
    return g_poShell ? g_poShell->GetString(number) : "";
}

constexpr int32_t kCharacterPriority = 5;

// The rooms whose tables lock their seats for the same reason.
bool IsBankedTableRoom(int room) {
    // For these room numbers GetLockedSeatHelp answers with help 11; craps and poker have messages
    // of their own.
    return room == 2 || room == 3 || room == 7 || room == 8 || room == 11 || room == 13;
}
constexpr int kCrapsRoom = 4, kPokerRoom = 9;

} // namespace

// ---------------------------------------------------------------- tabs

SettingsDialogTab::~SettingsDialogTab() = default;

// The lift of 3 pixels is relative to where the base class has just put the label, so the base
// layout must run first.
void SettingsDialogTab::LayoutLabel() {
    zelButton::LayoutLabel();
    if (IsChecked())
        if (zelText* label = GetLabel()) label->MoveTo(label->GetX(), label->GetY() - 3);
}

// Selecting the players tab brings the seated figures' pictures up to date. Where more than four
// can play, the whole page is refreshed as well, which shows the drop lists of the current group
// of four seats and hides the others.
void SettingsDialogTab::Check() {
    zelTab::Check();
    SettingsDialog* dialog = g_poSettingsDialog;
    if (!dialog || GetId() != SETTINGS_PLAYERS_TAB) return;
    for (int seat = 0; seat < SettingsDialog::NUM_SEATS; ++seat)
        if (Player* p = dialog->GetEditPlayer(seat); p && p->GetCharacterObject())
            p->GetCharacterObject()->UpdatePictures(false, 0);
    if (dialog->GetSeatLimit(LIMIT_MAX_PLAYERS) > 4) dialog->RefreshPlayersPage();
}

// Counterpart of Check: the figures are hidden here through their Character objects before the
// base class switches the tab off.
void SettingsDialogTab::Uncheck() {
    if (SettingsDialog* dialog = g_poSettingsDialog; dialog && GetId() == SETTINGS_PLAYERS_TAB)
        for (int seat = 0; seat < SettingsDialog::NUM_SEATS; ++seat)
            if (Player* p = dialog->GetEditPlayer(seat); p && p->GetCharacterObject())
                p->GetCharacterObject()->Hide(true);
    zelTab::Uncheck();
}

// ---------------------------------------------------------------- the help line

SettingsHelpText::~SettingsHelpText() = default;

// Returns the help number for a drop list that is disabled. The room decides first; without a
// shell the number is -1, which matches no room, and the list's label decides as it does for an
// enabled list: 2 for the empty-seat label, otherwise 3, also when the list is not found.
int32_t SettingsHelpText::GetLockedSeatHelp(int32_t dropListId) {
    Shell* shell = TheShell();
    const int room = shell ? shell->GetCurrentRoomNum() : -1;
    if (IsBankedTableRoom(room)) return 11;
    if (room == kCrapsRoom) return 12;
    if (room == kPokerRoom) return 13;
    SettingsDialog* dialog = g_poSettingsDialog;
    zelDropListButton* list = dialog ? dialog->FindDropListButton(dropListId) : nullptr;
    return list && strcmp(list->GetText(), Text(STR_SEAT_EMPTY_LABEL)) == 0 ? 2 : 3;
}

// Works in two steps: find the control under the event and turn it into a small help number, then
// turn that number into a message. The first match wins, because later searches run only while
// help is still -1.
void SettingsHelpText::HandleEvent(zelEvent* event) {
    SettingsDialog* dialog = g_poSettingsDialog;
    if (!dialog || !event) return;
    // Takes null, since many seat controls exist only while the seat holds a suitable player; a
    // missing or hidden one never matches.
    auto on = [&](zelFeature* f) { return f && f->IsVisible() && f->OnMe(event); };
    int32_t help = -1;
    if (on(dialog->FindButton(SETTINGS_OK))) help = 0;
    if (help < 0 && on(dialog->FindButton(SETTINGS_CANCEL))) help = 1;
    for (int seat = 0; help < 0 && seat < SettingsDialog::NUM_SEATS; ++seat) {
        zelDropListButton* list = dialog->FindDropListButton(SETTINGS_SEAT_LIST + seat);
        if (!on(list)) continue;
        // Seat 0 must be tested before IsEnabled: BuildPlayersPage disables its list for good, so
        // it would otherwise get the text for a locked seat.
        if (seat == 0)
            help = 8;
        else if (!list->IsEnabled())
            help = GetLockedSeatHelp(list->GetId());
        else
            help = strcmp(list->GetText(), Text(STR_SEAT_EMPTY_LABEL)) == 0 ? 2 : 3;
    }
    const struct {
        int32_t first;
        int32_t help;
    } seatButtons[] = {{SETTINGS_PICTURE, 4}, {SETTINGS_REMOVE, 5}, {SETTINGS_BIOGRAPHY, 6}};
    // A seat's control has the id of its group plus the seat number, so SETTINGS_PICTURE + 2 is
    // the picture button of seat 2 and gives help 4.
    for (const auto& b : seatButtons)
        for (int seat = 0; help < 0 && seat < SettingsDialog::NUM_SEATS; ++seat)
            if (on(dialog->FindButton(b.first + seat))) help = b.help;
    for (int seat = 0; help < 0 && seat < SettingsDialog::NUM_SEATS; ++seat)
        if (on(dialog->FindCheckBox(SETTINGS_PREFERRED + seat))) help = 7;
    for (int32_t id : {int32_t(SETTINGS_FIRST_SEATS), int32_t(SETTINGS_SECOND_SEATS)}) {
        zelButton* b = dialog->FindButton(id);
        // Only the enabled button of the pair gives help. The one for the group already on view is
        // disabled, as pressing it would change nothing.
        if (help < 0 && b && b->IsEnabled() && on(b)) help = id == SETTINGS_FIRST_SEATS ? 9 : 10;
    }
    // Nothing of the dialog's own is under the event. Only a mouse move clears the line and lets
    // the room explain its controls; other events leave the text standing.
    if (help < 0) {
        if (event->m_iType == EVENT_MOUSE_MOVE) {
            SetText("");
            if (Room* room = CurrentRoom()) room->ShowSettingsHelp(event, this);
        }
        return;
    }
    // Sets the normal font back first, because help for seat 0 may have left the line in
    // FONT_BOLD_ON_FELT.
    SetFont(FONT_HELP);
    const int32_t mostHumans = dialog->GetSeatLimit(LIMIT_MAX_HUMANS);
    int32_t message = 0;
    switch (help) {
    case 0:
        message = STR_SETTINGS_HELP_OK;
        break;
    case 1:
        message = STR_SETTINGS_HELP_CANCEL;
        break;
    case 2:
        message = STR_SETTINGS_HELP_EMPTY_SEAT;
        break;
    case 3:
        // The wording follows who may sit down. With at most 1 human the seat is for characters;
        // with 2 or more humans and no computers it is for humans; any other mix, such as 4 humans
        // and 3 computers, gets the general text.
        message = mostHumans == 1 ? STR_SETTINGS_HELP_SEAT_CHARACTERS
                  : mostHumans >= 2 && dialog->GetSeatLimit(LIMIT_MAX_COMPUTERS) == 0
                      ? STR_SETTINGS_HELP_SEAT_HUMANS
                      : STR_SETTINGS_HELP_SEAT_ANYONE;
        break;
    case 4:
        message = STR_SETTINGS_HELP_PICTURE;
        break;
    case 5:
        message = STR_SETTINGS_HELP_REMOVE;
        break;
    case 6:
        message = STR_SETTINGS_HELP_BIOGRAPHY;
        break;
    case 7:
        message = STR_SETTINGS_HELP_PREFERRED;
        break;
    case 8: {
        Shell* shell = TheShell();
        // Without the main screen the message stays 0, so pointing at seat 0 blanks the line.
        if (shell && shell->UsesMainScreen()) {
            SetFont(FONT_BOLD_ON_FELT);
            message = STR_SETTINGS_HELP_FIRST_SEAT;
        }
        break;
    }
    case 9:
    case 10:
        message = STR_SETTINGS_HELP_PAGES;
        break;
    case 11:
        message = STR_SETTINGS_HELP_LOCKED_TABLE;
        break;
    case 12:
        message = STR_SETTINGS_HELP_LOCKED_CRAPS;
        break;
    case 13:
        message = STR_SETTINGS_HELP_LOCKED_POKER;
        break;
    default:
        break;
    }
    const char* text = message ? Text(message) : "";
    // Events keep coming while the mouse stays over one control, so the text is set only when it
    // really differs.
    if (strcmp(GetText(), text) != 0) SetText(text);
}

// ---------------------------------------------------------------- the dialog

SettingsDialog::SettingsDialog() : zelDialogBox(true, nullptr) {
    SetPicture(PIC_DIALOG_SETTINGS, 0);
    SetSize(515, 425);
    Shell* shell = TheShell();
    if (shell) shell->StopTalkingAndCue();
    // These limits stand when there is no shell or the current room is not a valid game room;
    // otherwise the shell is given the array to fill. The order is that of the LIMIT_ indices.
    const int32_t defaults[7] = {4, 1, 4, 1, 4, 0, 3};
    memcpy(m_aSeatLimits, defaults, sizeof m_aSeatLimits);
    if (shell && shell->IsValidGameRoom(shell->GetCurrentRoomNum()))
        shell->GetPlayerCountLimits(shell->GetCurrentRoomNum(), m_aSeatLimits, -1);
    Room* room = CurrentRoom();
    const int seats = shell ? std::min(shell->GetNumSeats(), NUM_SEATS) : 0;
    // An empty seat gets a copy too, so the index in m_apEditPlayers is the seat number. An entry
    // can still be null where no player could be created, which is why the loops over the copies
    // test for it.
    for (int seat = 0; seat < seats; ++seat) {
        Player* seated = shell->GetSeatPlayer(seat);
        Player* copy = shell->CreatePlayer();
        if (!copy) continue;
        if (seated) {
            if (room)
                room->CopyPlayerRecord(copy, seated);
            else
                copy->CopyRecordFrom(*seated);
        }
        // The copy never shares the seat's animated figure.
        copy->SetSeat(seat);
        m_apEditPlayers[seat] = copy;
    }
}

// The dialog owns the copies, and this is where they are deleted, each after its figure and game
// data have been released. The global is cleared only if it still points here, so a newer dialog's
// pointer would survive.
SettingsDialog::~SettingsDialog() {
    if (g_poSettingsDialog == this) g_poSettingsDialog = nullptr;
    for (Player*& p : m_apEditPlayers) {
        if (!p) continue;
        p->DeleteCharacter();
        p->FreeGameData();
        delete p;
        p = nullptr;
    }
    // The member is emptied before Dispose is called, and a biography that is already disposed of
    // is not disposed of a second time.
    if (m_poBiographyDialog) {
        AIBiographyDialog* b = std::exchange(m_poBiographyDialog, nullptr);
        if (!b->IsDisposed()) b->Dispose();
    }
}

// Gives null for a seat out of range. The dialog relies on this: m_iEditSeat is set to -1 once an
// edit is finished, and the methods using it then find no player and do nothing to the seats.
Player* SettingsDialog::GetEditPlayer(int seat) const {
    return seat >= 0 && seat < NUM_SEATS ? m_apEditPlayers[seat] : nullptr;
}

int32_t SettingsDialog::GetSeatLimit(int index) const {
    return index >= 0 && index < 7 ? m_aSeatLimits[index] : 0;
}

// Capped at NUM_SEATS so that loops up to this count stay inside the arrays of copies and
// positions, whatever limit the room gives.
int32_t SettingsDialog::GetSeatCount() const {
    return std::min<int32_t>(m_aSeatLimits[LIMIT_MAX_PLAYERS], NUM_SEATS);
}

SettingsDialogTab* SettingsDialog::GetTab(int32_t id) const {
    return static_cast<SettingsDialogTab*>(FindTab(id, 0));
}

int32_t SettingsDialog::GetPage() const {
    zelTabGroup* group = FindTabGroup(0);
    return group ? group->GetSelectedId() : -1;
}

// The text lies inside the box: for x = 10 the box covers 10 to 250 across and 280 to 376 down,
// the text 16 to 246 and 292 to 376. Both join the game tab's page; with a null tab they are still
// made but belong to no page. The text is returned so the caller can fill it.
zelText* SettingsDialog::AddGamePageHelp(zelTab* gameTab, int32_t x, int32_t boxId, zelText* text,
                                         int32_t textId) {
    // Five lines of the help font, centred clear of the caption and the bottom edge.
    zelGroupBox* box = AddGroupBox(nullptr, boxId, Text(STR_LABEL_HELP), FONT_BUTTON, 240, 96, x, 280, 2, 120,
                                   124, 161, 255, 255, 255, false);
    zelText* help =
        AddText(text, textId, "", FONT_HELP, 230, 84, x + 6, 292, 3, JUSTIFY_LEFT | JUSTIFY_MIDDLE, -1);
    if (gameTab)
        for (zelFeature* f : {static_cast<zelFeature*>(box), static_cast<zelFeature*>(help)})
            if (f) gameTab->AddPage(f);
    return help;
}

void SettingsDialog::Build() {
    // The controls are made once. The flag is set before any work, so a nested call returns at
    // once too.
    if (m_bBuilt) return;
    m_bBuilt = true;
    Room* room = CurrentRoom();
    Shell* shell = TheShell();
    // Two columns and two rows, numbered clockwise from the top left: seat 0 is at (12, 70), seat
    // 1 at (265, 70), seat 2 at (265, 229) and seat 3 at (12, 229). Seats from 4 on repeat these
    // places, since only four are shown at a time.
    for (int seat = 0; seat < NUM_SEATS; ++seat) {
        m_aSeatPositions[seat * 2] = 12 + (seat % 4 == 1 || seat % 4 == 2 ? 253 : 0);
        m_aSeatPositions[seat * 2 + 1] = seat % 4 < 2 ? 70 : 229;
    }
    // The room may move the seats. This has to come before BuildPlayersPage, which places its
    // controls by these positions.
    if (room) room->GetSeatTextPositions(m_aSeatPositions);

    char game[128] = {};
    if (shell) shell->GetGameName(shell->GetCurrentRoomNum(), game, int(sizeof game));
    char title[256];
    FormatMessageText(title, Text(STR_SETTINGS_TITLE), {game});
    AddBandTitle(-1, title, FONT_DIALOG_TITLE, 503, 1);
    AddButton(nullptr, SETTINGS_OK, PIC_BUTTON_OK, 334, 392, 1, Text(STR_LABEL_OK), FONT_BUTTON,
              FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 13);
    AddButton(nullptr, SETTINGS_CANCEL, PIC_BUTTON, 424, 392, 1, Text(STR_LABEL_CANCEL), FONT_BUTTON,
              FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 27);
    AddTab(new SettingsDialogTab, nullptr, SETTINGS_GAME_TAB, 0, PIC_TAB_SELECTED, 0, 0, 1,
           Text(STR_SETTINGS_GAME_TAB), FONT_BUTTON, FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1);
    AddTab(new SettingsDialogTab, nullptr, SETTINGS_PLAYERS_TAB, 0, PIC_TAB, 0, 0, 1,
           Text(STR_SETTINGS_PLAYERS_TAB), FONT_BUTTON, FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1);
    m_poHelpText =
        static_cast<SettingsHelpText*>(AddText(new SettingsHelpText, SETTINGS_HELP_TEXT, "", FONT_HELP, 320,
                                               37, 7, 384, 1, JUSTIFY_LEFT | JUSTIFY_MIDDLE, -1));
    SettingsDialogTab* game3 = GetTab(SETTINGS_GAME_TAB);
    SettingsDialogTab* players = GetTab(SETTINGS_PLAYERS_TAB);
    if (room) room->BuildGameSettingsPage(game3, players, this, SETTINGS_HOOK_VALUE);
    BuildPlayersPage();
    // The tabs are disabled only after both pages have been built, so the controls exist even on a
    // page that cannot be chosen.
    if (room && room->HasNoGameOptions() && game3) game3->Disable();
    if (room && room->HasNoPage4Options() && players) players->Disable();
}

void SettingsDialog::ShowPage(int32_t page) {
    Open();
    Room* room = CurrentRoom();
    // The players tab is disabled in such a room, so a request for it shows the game tab instead.
    if (page == SETTINGS_PLAYERS_TAB && room && room->HasNoPage4Options()) page = SETTINGS_GAME_TAB;
    if (zelTabGroup* group = FindTabGroup(0)) group->SelectId(page);
}

void SettingsDialog::HandleEvent(zelEvent* event) {
    zelDialogBox::HandleEvent(event);
}

// Seat controls are recognised by id range, and the id minus the first of its range is the seat.
// Ids that match nothing here go to the room at the end.
void SettingsDialog::OnButton(int32_t id) {
    Room* room = CurrentRoom();
    if (id == SETTINGS_OK) {
        Shell* shell = TheShell();
        // Compares the players among the copies with those really seated. Without a shell both
        // numbers are equal, so the count never counts as changed.
        const int n = CountSeatedPlayers();
        const int m = shell ? shell->CountSeatedPlayers() : n;
        const bool mayLeave = room && room->CanLeaveWithoutAsking();
        bool changed = false, ask = false;
        // A different number of players needs the player's consent unless the room lets them leave
        // without asking; with equal numbers the room decides. With 3 copies occupied and 2
        // seated, and no such leave, the question appears: No returns to the dialog with the edits
        // kept, Yes goes on and pauses the room at the end. Swapping one character for another
        // leaves the numbers equal.
        if (n != m && mayLeave)
            changed = true;
        else if (n != m)
            ask = true;
        else if (room && room->SettingsNeedConfirmation(this, SETTINGS_HOOK_VALUE))
            ask = true;
        if (ask) {
            if (ShowMessage(Text(STR_SETTINGS_RESTART_QUESTION), Text(STR_SETTINGS_RESTART_CAPTION),
                            ZMB_YESNO | ZMB_ICONQUESTION) == ZID_NO)
                return;
            changed = true;
        }
        ApplyChanges();
        ReleaseEditPlayers();
        // Closing disposes of this dialog: nothing of it is touched afterwards.
        if (room) {
            // From here on only the locals room and changed are used, which outlive the dialog.
            room->CloseSettingsDialog();
            if (changed) room->SetPaused(true);
        }
        return;
    }
    // The copies are not applied, so the seats stay as they were; the destructor deletes the
    // copies.
    if (id == SETTINGS_CANCEL) {
        ReleaseEditPlayers();
        if (room) room->CloseSettingsDialog();
        return;
    }
    // Switching tabs is dealt with by Check and Uncheck. Without this return the ids would reach
    // the room as if they were its own buttons.
    if (id == SETTINGS_GAME_TAB || id == SETTINGS_PLAYERS_TAB) return;
    // Remembers whose list was opened, because OnDropListSelect is told the command but not the
    // seat.
    if (id >= SETTINGS_SEAT_LIST && id < SETTINGS_SEAT_LIST + NUM_SEATS) {
        m_iEditSeat = id - SETTINGS_SEAT_LIST;
        return;
    }
    if (id >= SETTINGS_REMOVE && id < SETTINGS_REMOVE + NUM_SEATS) {
        RemovePlayer(id - SETTINGS_REMOVE);
        RefreshPlayersPage();
        return;
    }
    if (id >= SETTINGS_PICTURE && id < SETTINGS_PICTURE + NUM_SEATS) {
        OpenHumanSettings(id - SETTINGS_PICTURE);
        return;
    }
    if (id >= SETTINGS_BIOGRAPHY && id < SETTINGS_BIOGRAPHY + NUM_SEATS) {
        OpenBiography(id - SETTINGS_BIOGRAPHY);
        return;
    }
    // The preference is kept with the player in seat 0, under the character's number and not the
    // seat's, so it still holds when that character sits somewhere else.
    if (id >= SETTINGS_PREFERRED && id < SETTINGS_PREFERRED + NUM_SEATS) {
        Player* me = m_apEditPlayers[0];
        Player* p = m_apEditPlayers[id - SETTINGS_PREFERRED];
        zelCheckBox* box = FindCheckBox(id);
        if (me && p && box && p->IsComputer())
            me->SetGameOptionByte(p->GetCharacterNumber(), box->IsChecked());
        return;
    }
    if (id == SETTINGS_FIRST_SEATS || id == SETTINGS_SECOND_SEATS) {
        const int32_t page = id == SETTINGS_FIRST_SEATS ? 0 : 1;
        if (page == m_iSeatPage) return;
        // The page number must change before the refresh, which uses it to decide which four seats
        // to show. Afterwards only the button leading to the other group is enabled.
        m_iSeatPage = page;
        RefreshPlayersPage();
        if (zelButton* b = FindButton(SETTINGS_FIRST_SEATS)) b->SetEnabled(page == 1);
        if (zelButton* b = FindButton(SETTINGS_SECOND_SEATS)) b->SetEnabled(page == 0);
        return;
    }
    if (room) room->OnSettingsButton(this, SETTINGS_HOOK_VALUE, id);
}

void SettingsDialog::OnCheckBox(int32_t id) {
    if (Room* room = CurrentRoom()) room->OnSettingsCheckBox(this, SETTINGS_HOOK_VALUE, id);
}

void SettingsDialog::OnSliderMove(int32_t id) {
    if (Room* room = CurrentRoom()) room->OnSettingsSliderMove(this, SETTINGS_HOOK_VALUE, id);
}

void SettingsDialog::OnSliderChange(int32_t id) {
    if (Room* room = CurrentRoom()) room->OnSettingsSliderChange(this, SETTINGS_HOOK_VALUE, id);
}

// Takes a choice from the menu of the seat that OnButton stored in m_iEditSeat. A character
// replaces whoever is in that seat's copy, another human goes through the login dialog, and other
// commands are the room's.
void SettingsDialog::OnDropListSelect(int32_t command, int32_t value) {
    Shell* shell = TheShell();
    if (command >= CMD_FIRST_CHARACTER && command <= CMD_LAST_CHARACTER) {
        const int character = shell ? shell->GetIndexForCommand(command) : -1;
        Player* p = GetEditPlayer(m_iEditSeat);
        if (!p || character < 0 || !CanSeatCharacter(character)) return;
        // The old figure goes first, while the copy still holds it and it can be taken off the
        // page; the refresh below creates the new one.
        DeleteSeatCharacter(m_iEditSeat);
        p->SetProfileFile(nullptr);
        p->InitSeat(m_iEditSeat, KIND_COMPUTER);
        p->SetCharacter(character);
        RefreshPlayersPage();
        return;
    }
    if (command == CMD_ANOTHER_HUMAN) {
        // m_iEditSeat is left set here, because SetPlayerPortrait puts the chosen profile into
        // that seat.
        if (Room* room = CurrentRoom()) room->OpenLoginDialog(false, false, -1, -1, false);
        return;
    }
    if (Room* room = CurrentRoom()) room->OnSettingsDropListSelect(this, SETTINGS_HOOK_VALUE, command, value);
}

// Only detaches the room's views from the copies; the Player objects live on until the destructor.
// It has to run before the dialog is closed.
void SettingsDialog::ReleaseEditPlayers() {
    Room* room = CurrentRoom();
    for (Player* p : m_apEditPlayers)
        if (p && room) room->DetachPlayerViews(p);
}

void SettingsDialog::ApplyChanges() {
    Shell* shell = TheShell();
    Room* room = CurrentRoom();
    if (!shell) return;
    if (room) room->ApplyPage4Settings(GetTab(SETTINGS_PLAYERS_TAB), this, SETTINGS_HOOK_VALUE);
    // The figures of both the copies and the real seats are deleted before any seat changes hands.
    for (int seat = 0; seat < NUM_SEATS; ++seat) {
        if (m_apEditPlayers[seat]) m_apEditPlayers[seat]->DeleteCharacter();
        if (seat < shell->GetNumSeats())
            if (Player* seated = shell->GetSeatPlayer(seat)) seated->DeleteCharacter();
    }
    const int room_ = shell->GetCurrentRoomNum();
    const int most = shell->IsValidGameRoom(room_) ? std::min(shell->GetMaxPlayerCount(room_), NUM_SEATS) : 0;
    // Copies are handed over up to the room's maximum and the shell's remaining seats are emptied:
    // with a maximum of 4 and 6 seats, seats 0 to 3 take their copies and 4 and 5 become empty.
    // Outside a valid game room the maximum is 0, so no copy is handed over. A human's profile is
    // saved before the room receives the copy.
    for (int seat = 0; seat < most; ++seat) {
        Player* copy = m_apEditPlayers[seat];
        if (!copy) continue;
        if (copy->IsHuman()) SaveProfileOrSay(copy);
        if (room) room->ChangeSeatPlayer(seat, copy);
    }
    for (int seat = most; seat < shell->GetNumSeats(); ++seat) {
        if (Player* seated = shell->GetSeatPlayer(seat)) {
            seated->InitSeat(seat, KIND_EMPTY);
            seated->SetKind(KIND_EMPTY);
        }
    }
    // Recorded after the seats have changed, so it is the new count. The range test keeps the room
    // number between 0 and 255 before it is used as an index.
    if (Player* me = shell->GetLoggedInPlayer(); me && room_ >= 0 && room_ < 256)
        me->GetGameSettings()->aucPlayerCount[room_] = uint8_t(shell->CountSeatedPlayers());
    if (room) room->ApplyGameSettingsPage(this, SETTINGS_HOOK_VALUE);
    // Saving comes last, after the player count is recorded and the room has applied its page.
    SaveCurrentPlayerOrSay();
}

// ---------------------------------------------------------------- the players page

void SettingsDialog::BuildPlayersPage() {
    SettingsDialogTab* tab = GetTab(SETTINGS_PLAYERS_TAB);
    if (!tab) return;
    const int seats = GetSeatCount();
    // Only the drop list and the name text are permanent for a seat; RefreshPlayersPage adds and
    // removes the rest. The name starts empty at (0, 0) and is moved below the portrait once the
    // seat is occupied.
    for (int seat = 0; seat < seats; ++seat) {
        const int32_t x = m_aSeatPositions[seat * 2], y = m_aSeatPositions[seat * 2 + 1];
        zelDropListButton* list = AddDropListButton(
            nullptr, SETTINGS_SEAT_LIST + seat, PIC_SEAT_DROP_LIST, x + 105, y, 1, GetSeatMenu(), false,
            Text(STR_SEAT_EMPTY_LABEL), FONT_BODY, FONT_BODY_HILITE, FONT_BODY_DISABLED, -1);
        tab->AddPage(list);
        if (seat == 0 && list) list->Disable();
        tab->AddPage(AddText(nullptr, seat, "", FONT_BODY, 105, 15, 0, 0, 2, JUSTIFY_LEFT | JUSTIFY_TOP, -1));
    }
    if (seats > 4) {
        tab->AddPage(AddButton(nullptr, SETTINGS_FIRST_SEATS, PIC_SEATS_FIRST_PAGE, 40, 376, 1, "",
                               FONT_BUTTON, FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 0));
        tab->AddPage(AddButton(nullptr, SETTINGS_SECOND_SEATS, PIC_SEATS_SECOND_PAGE, 5, 376, 1, "",
                               FONT_BUTTON, FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 0));
        if (zelButton* b = FindButton(SETTINGS_FIRST_SEATS)) b->Disable();
    }
    // A vertical line between the two columns, made of a dark line and a white one a pixel further
    // right and down. The horizontal pair is drawn only with more than two seats, since seats 0
    // and 1 fill just the top row.
    tab->AddPage(AddRect(nullptr, -1, 1, 305, 260, 64, 3, 120, 124, 161, 120, 124, 161));
    tab->AddPage(AddRect(nullptr, -1, 1, 305, 261, 65, 1, 255, 255, 255, 255, 255, 255));
    if (seats > 2) {
        tab->AddPage(AddRect(nullptr, -1, 500, 1, 9, 209, 4, 120, 124, 161, 120, 124, 161));
        tab->AddPage(AddRect(nullptr, -1, 500, 1, 10, 210, 2, 255, 255, 255, 255, 255, 255));
    }
    RefreshPlayersPage();
}

// A figure consists of several features, a head, a body and perhaps a face with its own props, and
// each must be on the page to follow the tab. RemoveCharacterFromPage has to take off the same
// set.
void SettingsDialog::AddCharacterToPage(Character* character, int32_t tabId) {
    zelTab* tab = FindTab(tabId, 0);
    if (!character || !tab) return;
    tab->AddPage(character->GetHead());
    tab->AddPage(character->GetBody());
    if (FaceMakerFace* face = character->GetFace())
        for (int i = 0; i < FACE_FEATURE_PROPS; ++i)
            if (zelProp* prop = face->GetFeature(i)) tab->AddPage(prop);
}

void SettingsDialog::RemoveCharacterFromPage(Character* character, int32_t tabId) {
    zelTab* tab = FindTab(tabId, 0);
    if (!character || !tab) return;
    tab->RemoveFromPage(character->GetHead());
    tab->RemoveFromPage(character->GetBody());
    if (FaceMakerFace* face = character->GetFace())
        for (int i = 0; i < FACE_FEATURE_PROPS; ++i)
            if (zelProp* prop = face->GetFeature(i)) tab->RemoveFromPage(prop);
}

// The figure's features leave the page before the figure is deleted, so the page does not keep
// deleted features. Does nothing for a seat without a figure, so callers need not check.
void SettingsDialog::DeleteSeatCharacter(int seat) {
    Player* p = GetEditPlayer(seat);
    if (!p || !p->GetCharacterObject()) return;
    RemoveCharacterFromPage(p->GetCharacterObject(), SETTINGS_PLAYERS_TAB);
    p->DeleteCharacter();
}

// Only takes the control off the players page; the caller must still delete it with the dialog's
// method for its kind, and in that order. Null is accepted.
void SettingsDialog::DeletePageControl(zelFeature* control) {
    if (!control) return;
    if (zelTab* tab = FindTab(SETTINGS_PLAYERS_TAB, 0)) tab->RemoveFromPage(control);
}

void SettingsDialog::DeleteSeatButton(int32_t id) {
    if (zelButton* b = FindButton(id)) {
        DeletePageControl(b);
        DeleteButton(b, -1);
    }
}

// Removes what belongs to an occupied seat but keeps the drop list and the emptied name text. The
// bankroll is left to UpdateSeatBankroll, and the figure to DeleteSeatCharacter.
void SettingsDialog::ClearSeatPanel(int seat) {
    SetText(seat, "");
    for (int32_t first : {int32_t(SETTINGS_REMOVE), int32_t(SETTINGS_PICTURE), int32_t(SETTINGS_BIOGRAPHY)})
        DeleteSeatButton(first + seat);
    if (zelCheckBox* box = FindCheckBox(SETTINGS_PREFERRED + seat)) {
        DeletePageControl(box);
        DeleteCheckBox(box, -1);
    }
    if (zelView* frame = FindView(seat)) {
        DeletePageControl(frame);
        DeleteView(frame, -1);
    }
}

int32_t SettingsDialog::CountSeatedPlayers() const {
    int32_t n = 0;
    for (Player* p : m_apEditPlayers)
        if (p && !p->IsEmpty()) ++n;
    return n;
}

// The order matters: with no computers allowed the menu offers humans only, even if just one human
// may play. Otherwise a limit of 1 human leaves only the swap menu, and the rest get both.
int32_t SettingsDialog::GetSeatMenu() const {
    if (m_aSeatLimits[LIMIT_MAX_COMPUTERS] == 0) return MENU_SEAT_HUMAN;
    if (m_aSeatLimits[LIMIT_MAX_HUMANS] == 1) return MENU_SEAT_SWAP;
    return MENU_SEAT_HUMAN_OR_SWAP;
}

void SettingsDialog::RefreshPlayersPage() {
    Room* room = CurrentRoom();
    SettingsDialogTab* tab = GetTab(SETTINGS_PLAYERS_TAB);
    if (!tab) return;
    // All figures are removed before the copies may change places below, and are created afresh
    // for the occupied seats.
    for (int seat = 0; seat < NUM_SEATS; ++seat)
        DeleteSeatCharacter(seat);
    if (room && room->CompactsSeatsOnChange()) {
        // The occupied copies move to the front, each taking its new seat.
        Player** seats = m_apEditPlayers;
        // Each empty seat takes the next occupied one, which keeps the order of the players: A,
        // empty, B, C becomes A, B, empty, C and then A, B, C, empty.
        for (int i = 0; i < NUM_SEATS; ++i) {
            if (!seats[i] || !seats[i]->IsEmpty()) continue;
            for (int j = i + 1; j < NUM_SEATS; ++j) {
                if (!seats[j] || seats[j]->IsEmpty()) continue;
                std::swap(seats[i], seats[j]);
                seats[i]->SetSeat(i);
                seats[j]->SetSeat(j);
                break;
            }
        }
    }
    // Does nothing if the button exists, so repeated refreshes do not pile up buttons with the
    // same id.
    auto addButton = [&](int32_t id, int32_t x, int32_t y, int32_t label) {
        if (FindButton(id)) return;
        tab->AddPage(AddButton(nullptr, id, PIC_BUTTON_SEAT, x, y, 1, Text(label), FONT_BUTTON,
                               FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 0));
    };
    const int seats = GetSeatCount();
    Player* first = m_apEditPlayers[0];
    for (int seat = 0; seat < seats; ++seat) {
        Player* p = m_apEditPlayers[seat];
        if (!p) continue;
        const int32_t x = m_aSeatPositions[seat * 2], y = m_aSeatPositions[seat * 2 + 1];
        zelDropListButton* list = FindDropListButton(SETTINGS_SEAT_LIST + seat);
        if (p->IsHuman()) {
            // Seat 0 has no remove button, so its picture button takes that place at x + 105.
            // Controls left from a computer player who sat here are deleted, and the computer
            // branch does the reverse.
            addButton(SETTINGS_PICTURE + seat, seat == 0 ? x + 105 : x + 178, y + 30, STR_SETTINGS_PICTURE);
            DeleteSeatButton(SETTINGS_BIOGRAPHY + seat);
            if (zelCheckBox* box = FindCheckBox(SETTINGS_PREFERRED + seat)) {
                DeletePageControl(box);
                DeleteCheckBox(box, -1);
            }
        } else if (p->IsComputer()) {
            addButton(SETTINGS_BIOGRAPHY + seat, x + 178, y + 30, STR_SETTINGS_BIOGRAPHY);
            DeleteSeatButton(SETTINGS_PICTURE + seat);
            if (!FindCheckBox(SETTINGS_PREFERRED + seat))
                tab->AddPage(AddCheckBox(nullptr, SETTINGS_PREFERRED + seat, PIC_CHECK_BOX, x, y + 110, 1,
                                         Text(STR_SETTINGS_PREFERRED), FONT_BODY, FONT_BODY_HILITE,
                                         FONT_BODY_DISABLED, -1, 20, 0));
        } else {
            ClearSeatPanel(seat);
            if (list) list->SetText(Text(STR_SEAT_EMPTY_LABEL));
        }
        if (!p->IsEmpty()) {
            if (!FindView(seat))
                tab->AddPage(AddView(nullptr, seat, PIC_PORTRAIT_FRAME, x - 1, y - 1, 1, 0, 255, false));
            p->CreateCharacter(-1, this, false);
            if (Character* c = p->GetCharacterObject()) {
                AddCharacterToPage(c, SETTINGS_PLAYERS_TAB);
                c->UpdatePictures(false, 0);
                c->SetPosition(x, y);
                c->SetPriority(kCharacterPriority);
            }
            SetText(seat, p->GetName());
            if (zelText* name = FindText(seat)) name->MoveTo(x + 2, y + 87);
            if (list) list->SetText(Text(STR_SEAT_TAKEN_LABEL));
            if (zelCheckBox* box = FindCheckBox(SETTINGS_PREFERRED + seat)) {
                // Reads the same byte in seat 0's copy that OnButton writes when the box is
                // clicked.
                if (first && first->GetGameOptionByte(p->GetCharacterNumber()))
                    box->Check();
                else
                    box->Uncheck();
            }
            // A player can be removed only while more than the minimum are seated, and seat 0
            // never. With a minimum of 2 and 3 seated, the others have the button; after one is
            // removed, 2 > 2 fails and the refresh deletes it from the rest.
            if (seat != 0 && CountSeatedPlayers() > m_aSeatLimits[LIMIT_MIN_PLAYERS])
                addButton(SETTINGS_REMOVE + seat, x + 105, y + 30, STR_MENU_REMOVE_PLAYER);
            else
                DeleteSeatButton(SETTINGS_REMOVE + seat);
        }
        // Called for empty and computer seats as well, because it also clears the bankroll of a
        // human who has left.
        UpdateSeatBankroll(seat);
    }
    if (seats > 4) {
        const bool pages = CountSeatedPlayers() >= 4;
        for (int32_t id : {int32_t(SETTINGS_FIRST_SEATS), int32_t(SETTINGS_SECOND_SEATS)})
            if (zelButton* b = FindButton(id)) pages ? b->Show() : b->Hide();
        // Page 0 shows seats 0 to 3 and page 1 seats 4 to 7. The loop above has built the panels
        // of all seats, and two groups share the same places, so whatever belongs to the group not
        // on view is taken away again here.
        for (int seat = 0; seat < seats; ++seat) {
            zelDropListButton* list = FindDropListButton(SETTINGS_SEAT_LIST + seat);
            if (seat >= m_iSeatPage * 4 && seat < m_iSeatPage * 4 + 4) {
                if (list) list->Show();
                continue;
            }
            for (zelFeature* f : {static_cast<zelFeature*>(FindView(SETTINGS_BANKROLL + seat)),
                                  static_cast<zelFeature*>(FindText(SETTINGS_BANKROLL + seat))})
                DeletePageControl(f);
            if (zelView* v = FindView(SETTINGS_BANKROLL + seat)) DeleteView(v, -1);
            if (zelText* t = FindText(SETTINGS_BANKROLL + seat)) DeleteText(t, -1);
            if (list) list->Hide();
            DeleteSeatCharacter(seat);
            ClearSeatPanel(seat);
        }
    }
    // Locked choices disable both the remove buttons and the drop lists, locked buttons only the
    // former. This is done after the seats are built, since the remove buttons may have just been
    // created.
    const bool lockButtons = room && room->LocksSeatButtons();
    const bool lockChoices = room && room->LocksSeatChoices();
    for (int seat = 0; seat < seats; ++seat) {
        if (zelButton* b = FindButton(SETTINGS_REMOVE + seat); b && (lockButtons || lockChoices))
            b->Disable();
        if (zelDropListButton* list = FindDropListButton(SETTINGS_SEAT_LIST + seat); list && lockChoices)
            list->Disable();
    }
    if (room) {
        room->BuildPlayersPageExtras(tab, this, SETTINGS_HOOK_VALUE);
        room->OnPlayersPageRefreshed();
    }
}

// Only a human has a bankroll shown; for anyone else the picture and text are taken away. Existing
// controls are reused, so a refresh just sets their values anew.
void SettingsDialog::UpdateSeatBankroll(int seat) {
    Player* p = GetEditPlayer(seat);
    SettingsDialogTab* tab = GetTab(SETTINGS_PLAYERS_TAB);
    if (!p || !tab) return;
    const int32_t id = SETTINGS_BANKROLL + seat;
    if (!p->IsHuman()) {
        if (zelView* v = FindView(id)) {
            DeletePageControl(v);
            DeleteView(v, -1);
        }
        if (zelText* t = FindText(id)) {
            DeletePageControl(t);
            DeleteText(t, -1);
        }
        return;
    }
    const int32_t x = m_aSeatPositions[seat * 2], y = m_aSeatPositions[seat * 2 + 1];
    LoginCard card;
    const bool known = ReadPlayerCard(p, &card);
    if (!FindView(id)) {
        zelView* view = AddView(nullptr, id, PIC_SMALL_CARDS, x + 107, y + 72, 1, 0, 255, false);
        tab->AddPage(view);
    }
    // A player whose card cannot be read is shown with cel 0 in place of a level.
    if (zelView* view = FindView(id)) view->SetCel(known ? card.iLevel : 0);
    if (!FindText(id))
        tab->AddPage(
            AddText(nullptr, id, "", FONT_BODY, 200, 15, x, y + 110, 1, JUSTIFY_LEFT | JUSTIFY_TOP, -1));
    std::string text = std::string(Text(STR_LOGIN_BANKROLL)) + card.sBankroll;
    SetText(id, text.c_str());
}

bool SettingsDialog::IsCharacterSeated(int character) const {
    for (Player* p : m_apEditPlayers)
        if (p && p->IsComputer() && p->GetCharacterNumber() == character) return true;
    return false;
}

// Looks among the copies, not the shell's seats, and at humans only. Upper and lower case count as
// different, and a null name is never seated.
bool SettingsDialog::IsNamedPlayerSeated(const char* name) const {
    if (!name) return false;
    for (Player* p : m_apEditPlayers)
        if (p && p->IsHuman() && strcmp(p->GetName(), name) == 0) return true;
    return false;
}

bool SettingsDialog::CanSeatCharacter(int character) {
    Player* p = GetEditPlayer(m_iEditSeat);
    // Picking the character already in this seat is refused silently. The test must precede the
    // next one, which would find that character seated and show the message. With character 5 in
    // seat 2, choosing 5 for seat 2 does nothing, while choosing it for seat 3 brings the message.
    if (p && p->IsComputer() && p->GetCharacterNumber() == character) return false;
    if (!IsCharacterSeated(character)) return true;
    char name[64] = {};
    if (Shell* shell = TheShell()) shell->CopyCharacterName(character, name, int(sizeof name));
    char text[512];
    FormatMessageText(text, Text(STR_CHARACTER_SEATED), {name});
    ShowMessage(text, nullptr, 0);
    return false;
}

// Empties the copy but keeps the Player object, which can be filled again. The page is not
// refreshed here; the callers do that.
void SettingsDialog::RemovePlayer(int seat) {
    Player* p = GetEditPlayer(seat);
    if (!p) return;
    DeleteSeatCharacter(seat);
    p->SetProfileFile(nullptr);
    p->InitSeat(seat, KIND_EMPTY);
    p->SetKind(KIND_EMPTY);
    if (Room* room = CurrentRoom()) room->OnSeatEmptied(seat);
}

// The same human may sit in several seats, each with a separate copy. The picture fields go to
// every other human copy with exactly the same name, so that all of them look alike.
void SettingsDialog::CopyPictureToNamesakes(int seat) {
    Player* source = GetEditPlayer(seat);
    if (!source) return;
    for (int other = 0; other < NUM_SEATS; ++other) {
        Player* p = m_apEditPlayers[other];
        if (other == seat || !p || !p->IsHuman() || strcmp(p->GetName(), source->GetName()) != 0) continue;
        GameSettings* to = p->GetGameSettings();
        const GameSettings* from = source->GetGameSettings();
        to->iKind = from->iKind;
        to->iPortrait = from->iPortrait;
        memcpy(to->szFaceFile, from->szFaceFile, sizeof to->szFaceFile);
    }
}

void SettingsDialog::SetPlayerPortrait(const char* profileFile, int8_t kind, int8_t portraitIndex,
                                       const char* faceName) {
    Player* p = GetEditPlayer(m_iEditSeat);
    if (!p) return;
    DeleteSeatCharacter(m_iEditSeat);
    if (!p->IsEmpty()) RemovePlayer(m_iEditSeat);
    // The profile is loaded before the picture is written, so the kind, portrait and face passed
    // in replace those that came with it, and the save then stores them.
    p->LoadProfile(profileFile);
    p->SetSeat(m_iEditSeat);
    GameSettings* s = p->GetGameSettings();
    s->iKind = kind;
    s->iPortrait = portraitIndex;
    CopyTextBounded(s->szFaceFile, sizeof s->szFaceFile, faceName ? faceName : "");
    SaveProfileOrSay(p);
    if (Room* room = CurrentRoom()) room->OnProfileSeated(p);
    CopyPictureToNamesakes(m_iEditSeat);
    // The edit is over; until a seat is chosen again, GetEditPlayer finds nobody for m_iEditSeat.
    m_iEditSeat = -1;
    RefreshPlayersPage();
}

// The seat must be occupied. It is remembered because OnHumanSettingsClosed gets only the new
// picture, not the seat it is for.
void SettingsDialog::OpenHumanSettings(int seat) {
    m_iEditSeat = seat;
    Player* p = GetEditPlayer(seat);
    if (!p) return;
    if (p->IsEmpty()) ZEL_ASSERT_EXPR("!IsEmpty()");
    if (!g_poHumanSettingsDialog) {
        const GameSettings* s = p->GetGameSettings();
        g_poHumanSettingsDialog = new HumanSettingsDialog(s->iKind, s->iPortrait, s->szFaceFile);
        g_poHumanSettingsDialog->Build();
        g_poHumanSettingsDialog->Center(0, 0);
    }
    g_poHumanSettingsDialog->Refresh();
}

// A kind of -1 means no new picture: the settings stay as they are, but the dialog is still
// disposed of and the page refreshed.
void SettingsDialog::OnHumanSettingsClosed(int32_t kind, int32_t portraitIndex, const char* faceName) {
    Player* p = GetEditPlayer(m_iEditSeat);
    if (kind != -1 && p) {
        GameSettings* s = p->GetGameSettings();
        s->iKind = int8_t(kind);
        s->iPortrait = int8_t(portraitIndex);
        // A ready-made portrait has no face file, so the old name is cleared and does not linger
        // beside the new kind.
        CopyTextBounded(s->szFaceFile, sizeof s->szFaceFile,
                        kind == KIND_HUMAN_PORTRAIT || !faceName ? "" : faceName);
        CopyPictureToNamesakes(m_iEditSeat);
        m_iEditSeat = -1;
    }
    if (HumanSettingsDialog* d = std::exchange(g_poHumanSettingsDialog, nullptr); d && !d->IsDisposed())
        d->Dispose();
    RefreshPlayersPage();
}

void SettingsDialog::OpenBiography(int seat) {
    Player* p = GetEditPlayer(seat);
    if (!p) return;
    // The character is fixed when the dialog is created. CloseBiography has to clear the pointer
    // before another character's biography can be built.
    if (!m_poBiographyDialog) {
        m_poBiographyDialog = new AIBiographyDialog(p->GetCharacterNumber());
        m_poBiographyDialog->Build();
        m_poBiographyDialog->Center(0, 0);
    }
    m_poBiographyDialog->Open();
}

void SettingsDialog::CloseBiography() {
    if (AIBiographyDialog* b = std::exchange(m_poBiographyDialog, nullptr); b && !b->IsDisposed())
        b->Dispose();
}
