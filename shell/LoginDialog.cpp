/*
 * Lets the user choose, create or delete a player profile and its picture, then puts the chosen
 * player in a seat. Build makes the controls, lists the profiles and selects one; each list item
 * carries its profile's file name and picture. Choosing another picture changes only the selected
 * item, through SetPictureMode, and OnOK has LogInProfile copy that choice into a player and save
 * it. A new player goes through CreateNewPlayer and then OnNewPlayerClosed, with m_poNewPlayer
 * holding the player in between. The room closes the dialog, so code that runs after closing must
 * not rely on its members.
 */
#include "shell/LoginDialog.h"

#include "data/DataIds.h"
#include "shell/Character.h"
#include "shell/DialogParts.h"
#include "shell/LoginPictureScroll.h"
#include "shell/MessageTable.h"
#include "shell/NewPlayerDialog.h"
#include "shell/Player.h"
#include "shell/PlayerProfiles.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "shell/UserFiles.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/SystemServices.h"
#include "zellib/platform/VApplication.h"
#include "zellib/zelEvent.h"
#include "zellib/zelFont.h"
#include "zellib/zelRadioButton.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <strings.h>
#include <utility>

// AddProfileItem sets this when a listed profile uses a portrait numbered beyond the shell's own
// pictures.
bool g_bShowProductPortraits = false;

namespace {

constexpr int32_t kBackground = PIC_DIALOG_LOGIN;
constexpr int32_t kOkPicture = PIC_BUTTON_OK, kButtonPicture = PIC_BUTTON, kWidePicture = PIC_BUTTON_WIDE;
constexpr int32_t kSmallPicture = PIC_BUTTON_SMALL, kRadioPicture = PIC_RADIO_BUTTON,
                  kCardPicture = PIC_CASINO_CARD;
constexpr int32_t kWidth = 520, kHeight = 424;
constexpr uint8_t kEtch[3] = {120, 124, 161};

// A static inside the function is constructed at its first use, so a reader can be installed from
// another file's start-up code whatever the order of initialisation.
LoginCardReader& CardReader() {
    static LoginCardReader reader;
    return reader;
}

TournamentModeQuery& TournamentMode() {
    static TournamentModeQuery query;
    return query;
}

// With no query installed the answer is false; calling an empty std::function would throw.
bool IsAnyTournamentMode() {
    return TournamentMode() && TournamentMode()();
}

VIniFile* Settings() {
    return g_poApplication ? g_poApplication->m_poSettings : nullptr;
}

void Say(int32_t text, int32_t caption, unsigned flags = ZMB_OK) {
    // The message is copied before the caption is fetched, so it does not depend on the first
    // GetString result outliving the second call.
    std::string t = GetString(text);
    ShowMessage(t.c_str(), GetString(caption), flags);
}

} // namespace

// Returns the reader that was installed before, so a caller can put it back later. Installing an
// empty one makes ReadPlayerCard return false.
LoginCardReader SetLoginCardReader(LoginCardReader reader) {
    return std::exchange(CardReader(), std::move(reader));
}

// False when the player, the card or the reader is missing; otherwise the reader's own answer. The
// card's contents count only after true.
bool ReadPlayerCard(Player* player, LoginCard* card) {
    return player && card && CardReader() && CardReader()(player, card);
}

TournamentModeQuery SetTournamentModeQuery(TournamentModeQuery query) {
    return std::exchange(TournamentMode(), std::move(query));
}

// ---- the list and the help box

void LoginListBox::NotifySelection() {
    // Outside a LoginDialog, or with nothing selected, the cast or the lookup gives null and the
    // notification is dropped.
    LoginDialog* dialog = dynamic_cast<LoginDialog*>(GetPlane());
    LoginListBoxItem* item = dialog ? dialog->GetSelectedItem() : nullptr;
    if (!item) return;
    // The last argument moves the radio button along with the picture, as the newly selected
    // profile may use the other kind.
    dialog->SetPictureMode(item->cKind, item->cPortraitIndex, item->szFaceName, true);
    dialog->SetText(LOGIN_TEXT_SELECTED_NAME, item->GetText());
}

void LoginHelpGroupBox::HandleEvent(zelEvent* event) {
    LoginDialog* dialog = g_poLoginDialog;
    if (!dialog || !event) return;
    // Over the new-player dialog the box speaks of the name being typed.
    if (NewPlayerDialog* n = dialog->GetNewPlayerDialog(); n && n->IsOpen()) return;
    int32_t help = 0;
    // A hidden control never counts as being under the mouse, which matters for the buttons that
    // Build creates and then hides.
    auto on = [&](zelFeature* f) { return f && f->IsVisible() && f->OnMe(event); };
    if (on(dialog->FindButton(LOGIN_OK))) {
        help = STR_LOGIN_HELP_OK;
    } else if (zelButton* cancel = dialog->FindButton(LOGIN_CANCEL); on(cancel)) {
        // With all profiles listed, this button is labelled Quit and asks to leave the program, so
        // its help differs.
        help = dialog->ShowsAllProfiles() ? STR_LOGIN_HELP_QUIT : STR_LOGIN_HELP_CANCEL;
    } else {
        // The help string is found by the button's offset from LOGIN_NEW_PLAYER. The ids up to
        // LOGIN_HELP and the strings from STR_LOGIN_HELP_NEW must therefore stay consecutive and
        // in the same order.
        for (int32_t id = LOGIN_NEW_PLAYER; id <= LOGIN_HELP && !help; ++id)
            if (on(dialog->FindButton(id))) help = STR_LOGIN_HELP_NEW + (id - LOGIN_NEW_PLAYER);
        if (!help && on(dialog->FindView(0))) help = STR_LOGIN_HELP_PICTURE;
        if (!help && on(dialog->FindRadioButton(LOGIN_PORTRAITS, 0))) help = STR_LOGIN_HELP_PORTRAITS;
        if (!help && on(dialog->FindRadioButton(LOGIN_FACES, 0))) help = STR_LOGIN_HELP_FACES;
        if (!help && dialog->GetList() && on(dialog->GetList()->GetBackground())) help = STR_LOGIN_HELP_LIST;
    }
    // Only a mouse move over nothing clears the text; other events there leave the last help
    // standing.
    if (help)
        SetHelpText(GetString(help));
    else if (event->m_iType == EVENT_MOUSE_MOVE)
        SetHelpText("");
}

// ---- the dialog

LoginDialog::LoginDialog(bool showAllProfiles, bool logInAsMain, int destinationRoom, int destinationArgument,
                         bool fillPendingSeat)
    : zelDialogBox(true, nullptr), m_bShowAllProfiles(showAllProfiles),
      m_bLogInAsMain(logInAsMain || showAllProfiles), m_bFillPendingSeat(fillPendingSeat),
      m_iDestinationRoom(destinationRoom), m_iDestinationArgument(destinationArgument) {
    // Listing all profiles implies logging in as the main player, hence the || in the initialiser.
    // The controls are not made here; Build has to be called before the dialog is of use.
    SetPicture(kBackground, 0);
    SetSize(kWidth, kHeight);
}

LoginDialog::~LoginDialog() {
    // The room may delete the dialog with its planes rather than close it.
    if (g_poLoginDialog == this) g_poLoginDialog = nullptr;
    if (m_poNewPlayerDialog) {
        // The member is emptied before Dispose, so whatever runs during the disposal finds no
        // new-player dialog here.
        NewPlayerDialog* d = std::exchange(m_poNewPlayerDialog, nullptr);
        if (!d->IsDisposed()) d->Dispose();
    }
    delete m_poHelpBox;
    // Still set if the dialog goes away while the setup wizard's new player is held; null
    // otherwise does no harm to delete.
    delete m_poNewPlayer;
}

// Null until Build has added the list, which is why the callers test the result.
LoginListBox* LoginDialog::GetList() const {
    return dynamic_cast<LoginListBox*>(FindListBox(0));
}

// An index outside the list gives null, so GetSelectedItem needs no test of its own for a
// selection out of range. The static_cast relies on AddProfileItem being the one that fills the
// list, always with LoginListBoxItem objects.
LoginListBoxItem* LoginDialog::GetItem(int index) const {
    LoginListBox* list = GetList();
    if (!list || index < 0 || index >= list->GetNumItems()) return nullptr;
    return static_cast<LoginListBoxItem*>(list->GetItem(index));
}

LoginListBoxItem* LoginDialog::GetSelectedItem() const {
    LoginListBox* list = GetList();
    return list ? GetItem(list->GetSelection()) : nullptr;
}

int LoginDialog::GetNumProfiles() {
    LoginListBox* list = GetList();
    return list ? list->GetNumItems() : 0;
}

void LoginDialog::Build() {
    Shell* shell = TheShell();
    auto text = [](int32_t n) { return GetString(n); };
    // The "change" title is for replacing the main player from a list without the seated ones;
    // listing everyone uses the plain title.
    int32_t title = m_bLogInAsMain && !m_bShowAllProfiles ? STR_LOGIN_TITLE_CHANGE : STR_LOGIN_TITLE;
    AddBandTitle(0, text(title), FONT_DIALOG_TITLE, 503, 1);
    AddText(nullptr, 1, text(STR_LOGIN_LIST_CAPTION), FONT_BUTTON, 200, 20, 21, 43, 1,
            JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    AddText(nullptr, LOGIN_TEXT_SELECTED_NAME, "", FONT_BODY, 153, 17, 313, 46, 5,
            JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1);

    AddButton(nullptr, LOGIN_OK, kOkPicture, 334, 392, 1, text(STR_LABEL_OK), FONT_BUTTON,
              FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 13);
    AddButton(nullptr, LOGIN_CANCEL, kButtonPicture, 424, 392, 1, text(STR_LABEL_CANCEL), FONT_BUTTON,
              FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 27);
    zelButton* add =
        AddButton(nullptr, LOGIN_NEW_PLAYER, kButtonPicture, 44, 196, 1, text(STR_LABEL_NEW_PLAYER),
                  FONT_BUTTON, FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 0);
    zelButton* remove =
        AddButton(nullptr, LOGIN_DELETE_PLAYER, kButtonPicture, 134, 196, 1, text(STR_LABEL_DELETE),
                  FONT_BUTTON, FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 0);
    // Locked profiles leave both buttons in view but dead, so players can be neither added nor
    // deleted from here.
    if (shell && shell->LocksPlayerProfiles()) {
        add->Disable();
        remove->Disable();
    }
    AddButton(nullptr, LOGIN_FACE_MAKER, kWidePicture, 323, 245, 1, text(STR_LOGIN_FACE_MAKER), FONT_BUTTON,
              FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 0);
    zelButton* credits =
        AddButton(nullptr, LOGIN_CREDITS, kButtonPicture, 10, 392, 1, text(STR_LOGIN_CREDITS), FONT_BUTTON,
                  FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 0);
    zelButton* help = AddButton(nullptr, LOGIN_HELP, kButtonPicture, 110, 392, 1, text(STR_LABEL_HELP),
                                FONT_BUTTON, FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 0);
    // These two are hidden rather than left out.
    if (shell && shell->UsesMainScreen()) {
        credits->Hide();
        help->Hide();
    }
    if (shell && shell->IsSpecialDebugModeOn())
        AddButton(nullptr, LOGIN_SYNC_VIEWER, kSmallPicture, 10, 5, 1, "Sync Viewer", FONT_BUTTON,
                  FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 0);
    // Both buttons go into group 0, which Show, SetPictureMode and OnCheckBox look up to learn or
    // set the kind of picture.
    AddRadioButton(nullptr, nullptr, LOGIN_PORTRAITS, 0, kRadioPicture, 345, 188, 1,
                   text(STR_LOGIN_PORTRAITS), FONT_BODY, FONT_BODY_HILITE, FONT_BODY_DISABLED, -1, 20, 0);
    AddRadioButton(nullptr, nullptr, LOGIN_FACES, 0, kRadioPicture, 345, 213, 1, text(STR_LOGIN_FACES),
                   FONT_BODY, FONT_BODY_HILITE, FONT_BODY_DISABLED, -1, 20, 0);

    // The list has to exist before InitControls, which fills it and makes the first selection.
    AddShortList(this, new LoginListBox, 0, 15, 41);

    m_poHelpBox = new LoginHelpGroupBox;
    m_poHelpBox->SetPlane(this);
    m_poHelpBox->Setup(280, 284, 1, 223, 83, kEtch[0], kEtch[1], kEtch[2], 255, 255, 255,
                       text(STR_LABEL_HELP), FONT_BUTTON, 5, 10, 215, 71, 35, true, -1);
    m_poHelpBox->Show();

    EtchedLine(this, 1, 342, 259, 35);
    EtchedLine(this, 514, 1, 3, 384);
    InitControls();
    // Comes after InitControls because the card shows the profile selected there.
    UpdateProfileInfo();
}

void LoginDialog::InitControls() {
    if (m_bShowAllProfiles)
        if (zelButton* cancel = FindButton(LOGIN_CANCEL)) cancel->SetText(GetString(STR_LABEL_QUIT));
    if (zelButton* ok = FindButton(LOGIN_OK)) ok->SetHotkey(13);
    if (zelButton* cancel = FindButton(LOGIN_CANCEL)) cancel->SetHotkey(27);
    // Filling comes before the selection below, which searches the finished, sorted list.
    FillProfileList();
    char last[16] = {};
    if (VIniFile* ini = Settings()) ini->GetString("LastLogin", "", last, int(sizeof last));
    LoginListBox* list = GetList();
    if (!list || list->GetNumItems() == 0) {
        // With no profile to select, nothing else would create the picture chooser, so it starts
        // on portrait 0.
        SetPictureMode(KIND_HUMAN_PORTRAIT, 0, nullptr, true);
        return;
    }
    // The player who logged in last is preselected, ignoring case, but only when all profiles are
    // listed. Otherwise, or when that name is no longer there, the first entry is chosen.
    int chosen = 0;
    if (m_bShowAllProfiles && last[0])
        for (int i = 0; i < list->GetNumItems(); ++i)
            if (!strcasecmp(list->GetItemText(i), last)) {
                chosen = i;
                break;
            }
    list->SetSelection(chosen, true);
}

void LoginDialog::FillProfileList() {
    Shell* shell = TheShell();
    LoginListBox* list = GetList();
    if (!shell || !list) return;
    // One unseated player serves as a reader for every file; it is loaded again for each profile
    // and freed at the end.
    std::unique_ptr<Player> probe(shell->CreatePlayer());
    probe->InitSeat(-1, KIND_EMPTY);
    probe->SetKind(KIND_HUMAN_PORTRAIT);
    // Damaged profiles are mended (or kept aside) first, so that their players stay listed.
    std::string note = DamagedProfilesNote(MendDamagedProfiles());
    // Kept for Show to report once the dialog is open. An empty result does not wipe a note still
    // waiting to be shown.
    if (!note.empty()) m_sDamagedNote = note;
    for (int n = 0; n < MAX_PROFILES; ++n) {
        std::string file = ProfileFileName(n);
        // A file that holds no player (no name, as no player can be made) is not one.
        if (!probe->LoadProfile(file.c_str()) || !probe->GetName()[0]) continue;
        // Someone already at the table cannot be chosen a second time, unless the dialog lists
        // everyone.
        if (!m_bShowAllProfiles && shell->IsPlayerNameSeated(probe.get())) continue;
        const GameSettings* s = probe->GetGameSettings();
        AddProfileItem(probe->GetName(), file.c_str(), s->szFaceFile, s->iKind, s->iPortrait);
    }
    list->Sort();
}

void LoginDialog::AddProfileItem(const char* name, const char* profileFile, const char* faceName, int kind,
                                 int portraitIndex) {
    LoginListBox* list = GetList();
    if (!list) return;
    auto* item = new LoginListBoxItem;
    CopyTextBounded(item->szProfileFile, sizeof item->szProfileFile, profileFile);
    CopyTextBounded(item->szFaceName, sizeof item->szFaceName, faceName);
    // Only pictures that exist: anything else a profile holds shows stock portrait 0.
    Shell* shell = TheShell();
    int pictures = shell ? shell->GetNumberOfHumanPictures() : 0;
    // Any kind but a face becomes a portrait, so an item holds one of just two kinds. With 20
    // pictures, a stored index of 25 or -1 becomes 0, while 19 is kept.
    item->cKind = int8_t(kind == KIND_HUMAN_FACE ? KIND_HUMAN_FACE : KIND_HUMAN_PORTRAIT);
    item->cPortraitIndex = int8_t(portraitIndex >= 0 && portraitIndex < pictures ? portraitIndex : 0);
    list->AddItem(item, name);
    // If the shell itself has 16 pictures, portrait 16 is the first to set the flag.
    if (shell && item->cPortraitIndex >= shell->GetNumberOfShellPictures()) g_bShowProductPortraits = true;
}

void LoginDialog::UpdateProfileInfo() {
    Shell* shell = TheShell();
    // The card view and its texts are made on the first call; later calls only refill them.
    if (!m_poCardView)
        m_poCardView = AddView(nullptr, LOGIN_CARD_VIEW, kCardPicture, 30, 218, 1, 0, 255, false);
    if (!FindText(LOGIN_TEXT_BANKROLL)) {
        AddText(nullptr, LOGIN_TEXT_BANKROLL, "", FONT_BODY, 240, 20, 10, 238, 1,
                JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1);
        AddText(nullptr, LOGIN_TEXT_CARD_NUMBER, "", FONT_CARD_NUMBER, 200, 15, 53, 310, 2,
                JUSTIFY_LEFT | JUSTIFY_TOP, -1);
        AddText(nullptr, LOGIN_TEXT_CARD_NAME, "", FONT_CARD_NUMBER, 110, 15, 53, 333, 3,
                JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    }
    LoginListBoxItem* item = GetSelectedItem();
    // Without a selected profile the card goes blank, so nothing of a deleted player stays in
    // view.
    if (!shell || !item || GetNumProfiles() == 0) {
        m_poCardView->SetCel(0);
        SetText(LOGIN_TEXT_BANKROLL, "");
        SetText(LOGIN_TEXT_CARD_NUMBER, "");
        SetText(LOGIN_TEXT_CARD_NAME, "");
        return;
    }
    std::unique_ptr<Player> probe(shell->CreatePlayer());
    LoginCard card;
    // The card counts as known only if the profile loads, a reader is installed and the reader
    // succeeds. Otherwise the view shows cel 0 with no bankroll or number.
    bool known = probe->LoadProfile(item->szProfileFile) && CardReader() && CardReader()(probe.get(), &card);
    m_poCardView->SetCel(known ? card.iLevel : 0);
    std::string bankroll =
        known ? std::string(GetString(STR_LOGIN_BANKROLL)) + card.sBankroll : std::string();
    SetText(LOGIN_TEXT_BANKROLL, bankroll.c_str());
    SetText(LOGIN_TEXT_CARD_NUMBER, known ? card.sNumber.c_str() : "");
    // The name comes from the player and not from the card, so it is shown even when no card is
    // known.
    SetText(LOGIN_TEXT_CARD_NAME, FoldToFontCharacters(probe->GetName()).c_str());
}

void LoginDialog::Show() {
    Open();
    if (m_poPictureScroll) m_poPictureScroll->Show();
    zelRadioButtonGroup* group = FindRadioButtonGroup(0);
    bool noFaces = !m_poPictureScroll || m_poPictureScroll->GetSavedFaces().Count() == 0;
    // Coming back from the face maker without a face would leave the Faces button on with nothing
    // to choose from; the portraits take over.
    if (noFaces && group && group->GetSelectedId() == LOGIN_FACES) group->SelectId(LOGIN_PORTRAITS);
    if (!m_sDamagedNote.empty()) {
        // Emptied before the message appears, so showing the dialog again does not repeat it.
        std::string note = std::exchange(m_sDamagedNote, std::string());
        ShowMessage(note.c_str(), GetString(STR_PROFILE_DAMAGED_CAPTION), ZMB_OK | ZMB_ICONWARNING);
    }
    // There is nothing to log in with. A tournament does not let a player be made here, so the
    // dialog cancels itself after the message; otherwise the new-player dialog opens at once.
    if (GetNumProfiles() == 0) {
        if (IsAnyTournamentMode()) {
            Say(STR_NO_PLAYER_TOURNAMENT, STR_NO_PLAYER_TOURN_CAPTION);
            OnCancel();
        } else {
            OpenNewPlayerDialog();
        }
    }
}

void LoginDialog::OnButton(int32_t id) {
    switch (id) {
    case LOGIN_OK:
        OnOK();
        break;
    case LOGIN_CANCEL:
        OnCancel();
        break;
    case LOGIN_NEW_PLAYER:
        OpenNewPlayerDialog();
        break;
    case LOGIN_DELETE_PLAYER:
        OnDeletePlayer();
        break;
    case LOGIN_FACE_MAKER:
        OpenFaceMakerInstead();
        break;
    case LOGIN_CREDITS:
        // The login comes first, then the credits room is requested, after any destination room
        // OnOK asked for. OnOK may have closed the dialog, so only the global shell is used from
        // here on. With no profile selected OnOK does nothing, yet the room change still follows.
        OnOK();
        if (g_poShell) g_poShell->SetNewRoom(ROOM_CREDITS);
        break;
    case LOGIN_HELP:
        ShowHelpPage(1);
        break;
    case LOGIN_SYNC_VIEWER:
        OnOK();
        if (g_poShell) g_poShell->SetNewRoom(ROOM_SYNC_VIEWER);
        break;
    default:
        break;
    }
}

void LoginDialog::OpenFaceMakerInstead() {
    // This dialog closes before the other opens, so the two are not up together. Afterwards
    // g_poLoginDialog is compared with this before Show is called, in case another login dialog,
    // or none, is current by then.
    Close();
    if (Room* room = CurrentRoom()) room->OpenFaceMaker();
    // Without the face maker (no face pictures) nothing would ever show this dialog again.
    if (!g_poFaceMakerDialog && g_poLoginDialog == this) Show();
}

void LoginDialog::OnOK() {
    LoginListBoxItem* item = GetSelectedItem();
    // With no profile selected OK does nothing and the dialog stays open.
    if (!item) return;
    // The room disposes of the dialog; what comes after reads the copies.
    char profile[sizeof item->szProfileFile];
    memcpy(profile, item->szProfileFile, sizeof profile);
    // Has to run before the dialog closes, as it still reads the picture from the selected list
    // item.
    LogInProfile(profile);
    int destination = m_iDestinationRoom;
    bool fillSeat = m_bFillPendingSeat, asMain = m_bLogInAsMain;
    Room* room = CurrentRoom();
    if (room) room->CloseLoginDialog();
    // A destination of -1 means staying in the current room.
    if (destination != -1 && g_poShell) g_poShell->SetNewRoom(destination);
    // The room hears of the change only after the login is done and the dialog closed.
    if (fillSeat && room) room->OnPlayersChanged(false);
    if (asMain && TheShell()) TheShell()->UpdateBackgroundMusic();
}

void LoginDialog::OnCancel() {
    Shell* shell = TheShell();
    // With all profiles listed, cancelling means quitting: a refusal at the question keeps the
    // dialog open.
    if (m_bShowAllProfiles && g_poShell && !g_poShell->QueryQuit(false)) return;
    if (m_bShowAllProfiles && shell && shell->UsesMainScreen()) shell->UpdateBackgroundMusic();
    if (Room* room = CurrentRoom()) room->CloseLoginDialog();
}

void LoginDialog::TakePictureChoice(Player* player, const LoginListBoxItem* item) {
    if (!player || !item) return;
    GameSettings* s = player->GetGameSettings();
    player->SetKind(item->cKind);
    if (item->cKind == KIND_HUMAN_PORTRAIT) {
        // A portrait wipes the face file's name, so the profile does not keep naming a face it no
        // longer uses. A face leaves the old portrait number alone.
        memset(s->szFaceFile, 0, sizeof s->szFaceFile);
        s->iPortrait = item->cPortraitIndex;
    } else {
        CopyTextBounded(s->szFaceFile, sizeof s->szFaceFile, item->szFaceName);
    }
}

bool LoginDialog::SaveProfileOrSay(Player* player) {
    // No player counts as success, since there is nothing to write. On failure the user is told,
    // and LogInProfile carries on with the login regardless of the result.
    if (!player || player->SaveProfile()) return true;
    DebugPrintf("The profile %s of %s could not be written\r\n", player->GetProfileFile(), player->GetName());
    TellProfileNotSaved(player);
    return false;
}

// Takes one of four ways, tried in this order: hand the picture to an open settings dialog,
// replace the main player, fill the seat waiting for a player, or take the first seat without a
// human. Nothing happens without a selected item or with a file name that is not a profile's.
void LoginDialog::LogInProfile(const char* profileFile) {
    Shell* shell = TheShell();
    LoginListBoxItem* item = GetSelectedItem();
    if (!shell || !item || !IsProfileFileName(profileFile)) return;

    // The settings dialog receives only the profile and picture; no seat is touched and nothing is
    // saved here. A portrait goes over with an empty face name.
    if (SettingsDialog* settings = g_poSettingsDialog) {
        settings->SetPlayerPortrait(profileFile, item->cKind, item->cPortraitIndex,
                                    item->cKind == KIND_HUMAN_PORTRAIT ? "" : item->szFaceName);
        return;
    }
    if (m_bLogInAsMain) {
        Player* main = shell->GetSeatPlayer(0);
        if (!main) return;
        // LoadProfile below overwrites this player, so the present state is written out first.
        if (main->GetKind() != KIND_EMPTY) SaveProfileOrSay(main);
        // The chosen player sat elsewhere: the two change places.
        int seat = shell->FindNamedPlayerSeat(item->GetText());
        Player** seats = shell->GetSeatArray();
        // If the chosen player sits in seat 3, seats 0 and 3 are swapped and both players are told
        // their new numbers. Without this the same person would end up in two seats. Seat 0 needs
        // no swap.
        if (seat > 0 && seats) {
            std::swap(seats[0], seats[seat]);
            seats[0]->SetSeat(0);
            seats[seat]->SetSeat(seat);
            main = seats[0];
        }
        main->LoadProfile(profileFile);
        // After the load, because the picture chosen in the dialog is to replace the one in the
        // profile; the save then makes it last.
        TakePictureChoice(main, item);
        SaveProfileOrSay(main);
        // InitControls reads this name back to preselect the player next time.
        if (VIniFile* ini = Settings()) ini->WriteString("LastLogin", main->GetName());
        return;
    }
    Room* room = CurrentRoom();
    Player* pending = room ? room->GetPendingSeatPlayer() : nullptr;
    if (m_bFillPendingSeat && pending) {
        // A temporary player carries the profile to the room and is freed when this block returns.
        std::unique_ptr<Player> player(shell->CreatePlayer());
        player->InitSeat(0, KIND_EMPTY);
        player->LoadProfile(profileFile);
        TakePictureChoice(player.get(), item);
        SaveProfileOrSay(player.get());
        int pendingSeat = pending->GetSeat();
        // Stays within both limits: with at most 6 players in any game and 8 seats, only seats 0
        // to 5 are looked at.
        int seats = std::min(shell->GetMaxPlayersOverAllGames(), shell->GetNumSeats());
        for (int i = 0; i < seats; ++i) {
            Player* p = shell->GetSeatPlayer(i);
            if (i == pendingSeat || !p || !p->IsHuman() || strcmp(p->GetName(), player->GetName()) != 0)
                continue;
            // Another seat may hold a human of the same name. It takes the new picture as well, so
            // that the same player does not appear with two different ones.
            TakePictureChoice(p, item);
            if (Character* c = p->GetCharacterObject()) c->UpdatePictures(false, 0);
        }
        room->ChangeSeatPlayer(pendingSeat, player.get());
        // The request is met; clearing it keeps a later login from filling the same seat again.
        room->SetPendingSeatPlayer(nullptr);
        return;
    }
    // Only the first seat held by a non-human player is taken; seats without a player object are
    // passed over. If every seat is human, the login changes nothing.
    for (int i = 0; i < shell->GetNumSeats(); ++i) {
        Player* p = shell->GetSeatPlayer(i);
        if (!p || p->IsHuman()) continue;
        p->LoadProfile(profileFile);
        p->SetSeat(i);
        TakePictureChoice(p, item);
        SaveProfileOrSay(p);
        return;
    }
}

// ---- new players and deletion

void LoginDialog::OpenNewPlayerDialog() {
    // Asked before the dialog opens, so nobody types a name that could not be stored.
    if (AreAllProfilesUsed()) {
        Say(STR_ALL_PROFILES_USED, STR_ALL_PROFILES_CAPTION);
        return;
    }
    // The dialog is built once and kept until OnNewPlayerClosed disposes of it.
    if (!m_poNewPlayerDialog) {
        m_poNewPlayerDialog = new NewPlayerDialog;
        m_poNewPlayerDialog->Build();
        m_poNewPlayerDialog->Center(0, 0);
    }
    m_poNewPlayerDialog->Open();
    // The name field's limit, in the help box beside it.
    if (m_poHelpBox) m_poHelpBox->SetHelpText(GetString(STR_NAME_LIMIT_PLAYER));
}

bool LoginDialog::AreAllProfilesUsed() {
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::AreAllProfilesUsed();
}

void LoginDialog::FindFreeProfileFile() {
    // Again the free function, not this method. An empty result is caught by CreateNewProfile
    // before it saves.
    CopyTextBounded(m_szNewProfileFile, sizeof m_szNewProfileFile, ::FindFreeProfileFile().c_str());
}

// Checks the list, the seats, the settings dialog and finally all the profiles. A null name is not
// taken. The seat comparison minds case, whereas the last check does not.
bool LoginDialog::IsNameTaken(const char* name) {
    Shell* shell = TheShell();
    LoginListBox* list = GetList();
    if (!name) return false;
    if (list && list->HasItem(name, true)) return true;
    int seats = shell ? std::min(shell->GetMaxPlayersOverAllGames(), shell->GetNumSeats()) : 0;
    for (int i = 0; i < seats; ++i) {
        Player* p = shell->GetSeatPlayer(i);
        if (p && p->IsHuman() && !strcmp(p->GetName(), name)) return true;
    }
    if (g_poSettingsDialog && g_poSettingsDialog->IsNamedPlayerSeated(name)) return true;
    // The list hides seated players: every profile's name counts, in any case.
    return IsProfileNameUsed(name);
}

// The checks run in order (taken, empty, not allowed), and the first that fails gives its message
// and returns false. Only a name that passes them all leads to a profile being written.
bool LoginDialog::CreateNewPlayer() {
    const char* name = m_poNewPlayerDialog ? m_poNewPlayerDialog->GetName() : "";
    if (IsNameTaken(name)) {
        Say(STR_NAME_TAKEN, STR_NAME_TAKEN_CAPTION);
        return false;
    }
    if (!*name) {
        Say(STR_NAME_EMPTY, STR_NAME_EMPTY_CAPTION);
        return false;
    }
    if (!IsTypedNameAllowed(name, PLAYER_NAME_MAX)) {
        Say(STR_NAME_NOT_ALLOWED, STR_NAME_EMPTY_CAPTION);
        return false;
    }
    return CreateNewProfile();
}

bool LoginDialog::CreateNewProfile() {
    Shell* shell = TheShell();
    // A player left from an earlier attempt is freed before the pointer is reused.
    delete m_poNewPlayer;
    m_poNewPlayer = shell ? shell->CreatePlayer() : new Player();
    m_poNewPlayer->InitSeat(0, KIND_HUMAN_PORTRAIT);
    m_poNewPlayer->SetName(m_poNewPlayerDialog ? m_poNewPlayerDialog->GetName() : "");
    FindFreeProfileFile();
    m_poNewPlayer->SetProfileFile(m_szNewProfileFile);
    // The file name is tested first, so no save is tried without a file to write to. On success
    // the player stays in m_poNewPlayer for OnNewPlayerClosed.
    if (m_szNewProfileFile[0] && m_poNewPlayer->SaveProfile()) return true;
    // Nothing was written; the dialog stays open with the name as typed.
    TellProfileNotSaved(m_poNewPlayer);
    delete m_poNewPlayer;
    m_poNewPlayer = nullptr;
    return false;
}

void LoginDialog::OnNewPlayerClosed(bool created) {
    Shell* shell = TheShell();
    LoginListBox* list = GetList();
    if (created && list && m_poNewPlayer) {
        std::string name = m_poNewPlayer->GetName();
        AddProfileItem(name.c_str(), m_szNewProfileFile, nullptr, KIND_HUMAN_PORTRAIT, 0);
        list->Sort();
        list->ClearSelection();
        // Sorting may have put the new entry anywhere, so it is found again by its profile file.
        for (int i = 0; i < list->GetNumItems(); ++i)
            if (!strcmp(GetItem(i)->szProfileFile, m_szNewProfileFile)) {
                list->SetSelection(i, true);
                break;
            }
    }
    if (m_poNewPlayerDialog) {
        // Disposed of and forgotten, so the next new player starts with a freshly built dialog.
        m_poNewPlayerDialog->Dispose();
        m_poNewPlayerDialog = nullptr;
    }
    if (m_poHelpBox) m_poHelpBox->SetHelpText("");
    Room* room = CurrentRoom();
    // The wizard is offered only to a player just created, when no destination room is set, no
    // game room is involved and the wizard has pages to show.
    if (m_iDestinationRoom == -1 && shell && !shell->IsGameRoom(-1) && m_poNewPlayer &&
        shell->GetNumSetupWizardPages() > 0 && room) {
        // One at a time: the login steps aside for the wizard and comes back when it closes.
        Close();
        // The wizard works on the player still held in m_poNewPlayer, so it is not freed here;
        // DeleteNewPlayer or the destructor does that.
        room->OpenSetupWizard(m_poNewPlayer);
    } else {
        delete m_poNewPlayer;
        m_poNewPlayer = nullptr;
    }
}

void LoginDialog::DeleteNewPlayer() {
    delete m_poNewPlayer;
    // Nulled so that a second call, or the destructor, does not free the player twice.
    m_poNewPlayer = nullptr;
}

void LoginDialog::OnDeletePlayer() {
    LoginListBoxItem* item = GetSelectedItem();
    if (!item) return;
    std::string question = GetString(STR_DELETE_PLAYER_QUESTION);
    // The second button, No, is the default, so a hasty key press does not delete a player.
    if (ShowMessage(question.c_str(), GetString(STR_LABEL_DELETE),
                    ZMB_YESNO | ZMB_ICONQUESTION | ZMB_DEFBUTTON2) != ZID_YES)
        return;
    // A copy, because DeleteProfile removes the list item that owns the text.
    std::string name = item->GetText();
    DeleteProfile(name.c_str());
    LoginListBox* list = GetList();
    if (!list) return;
    // The last player is gone: the card and name are blanked and the user is led straight to
    // making a new one. Otherwise the first remaining entry is selected.
    if (list->GetNumItems() == 0) {
        UpdateProfileInfo();
        SetText(LOGIN_TEXT_SELECTED_NAME, "");
        OpenNewPlayerDialog();
    } else {
        list->ClearSelection();
        list->SetSelection(0, true);
    }
}

bool LoginDialog::DeleteProfile(const char* playerName) {
    Shell* shell = TheShell();
    LoginListBox* list = GetList();
    if (!shell || !playerName) return false;
    char path[16] = {};
    shell->FindProfileByPlayerName(playerName, path, int(sizeof path));
    std::error_code ec;
    // An empty path means no profile has that name. Passing an error code makes a failed file
    // check return false instead of throwing.
    if (!path[0] || !std::filesystem::is_regular_file(GetUserFilePath(path), ec)) return false;
    if (VIniFile* ini = Settings()) {
        char last[16] = {};
        ini->GetString("LastLogin", "", last, int(sizeof last));
        // Otherwise the next start would look for a player who no longer exists.
        if (!strcmp(last, playerName)) ini->WriteString("LastLogin", "");
    }
    if (list) {
        LoginListBoxItem* item = GetSelectedItem();
        // The selected entry is removed by its position; for any other, the list is given the name
        // and -1 in place of a position.
        if (item && !strcmp(item->GetText(), playerName))
            list->RemoveItem(list->GetSelection(), nullptr);
        else
            list->RemoveItem(-1, playerName);
    }
    if (!DeleteProfileFiles(path)) return false;
    // A seated player of that profile would write it again: the seat empties.
    for (int i = 0; i < shell->GetNumSeats(); ++i) {
        Player* p = shell->GetSeatPlayer(i);
        // Both the file and the name must match, so a player of another profile keeps the seat.
        if (p && p->IsHuman() && !strcmp(p->GetProfileFile(), path) && !strcmp(p->GetName(), playerName)) {
            p->DeleteCharacter();
            p->InitSeat(i, KIND_EMPTY);
        }
    }
    return true;
}

// ---- the picture chooser

void LoginDialog::SetPictureMode(int kind, int portraitIndex, const char* faceName, bool syncRadio) {
    // Made on first use, so whichever caller comes first, the chooser is there for the rest of the
    // method.
    if (!m_poPictureScroll) {
        m_poPictureScroll = new LoginPictureScroll(this);
        AddPictureChooser(this, m_poPictureScroll, 311, 41);
    }
    FaceSettings& faces = m_poPictureScroll->GetSavedFaces();
    if (kind == KIND_HUMAN_FACE && !faces.Contains(faceName)) {
        // A face that is gone: the first stock portrait instead.
        kind = KIND_HUMAN_PORTRAIT;
        portraitIndex = 0;
    }
    // Any other kind is treated as a portrait.
    if (kind != KIND_HUMAN_FACE) kind = KIND_HUMAN_PORTRAIT;
    // The choice is stored in the selected item, where TakePictureChoice picks it up at login; the
    // profile itself is not written here.
    if (LoginListBoxItem* item = GetSelectedItem()) {
        item->cKind = int8_t(kind);
        if (kind == KIND_HUMAN_PORTRAIT)
            item->cPortraitIndex = int8_t(portraitIndex);
        else
            CopyTextBounded(item->szFaceName, sizeof item->szFaceName, faceName);
    }
    m_bPortraitMode = kind == KIND_HUMAN_PORTRAIT;
    if (syncRadio)
        if (zelRadioButtonGroup* group = FindRadioButtonGroup(0)) {
            // Selecting a radio button can report back to OnCheckBox, which would start another
            // picture change in the middle of this one. The flag makes it return at once.
            m_bSuppressRadio = true;
            group->SelectId(m_bPortraitMode ? LOGIN_PORTRAITS : LOGIN_FACES);
            m_bSuppressRadio = false;
        }
    m_poPictureScroll->ClearSelectionQuietly();
    int index = m_bPortraitMode ? portraitIndex : faces.FindByName(faceName);
    int count = m_poPictureScroll->GetNumItems();
    // An index the chooser does not have falls back to its first picture: 30 among 24 pictures
    // selects 0.
    m_poPictureScroll->Select(index >= 0 && index < count ? index : 0);
}

void LoginDialog::OnCheckBox(int32_t id) {
    if (m_bSuppressRadio || (id != LOGIN_PORTRAITS && id != LOGIN_FACES)) return;
    zelRadioButtonGroup* group = FindRadioButtonGroup(0);
    // Only the button now selected in the group acts; a report from the one being switched off is
    // ignored.
    if (!group || group->GetSelectedId() != id) return;
    if (m_poPictureScroll) m_poPictureScroll->ClearSelectionQuietly();
    if (id == LOGIN_PORTRAITS) {
        // Returns to the portrait used last. The radio button is already right, so it is not set
        // again.
        SetPictureMode(KIND_HUMAN_PORTRAIT, m_cLastPortraitIndex, nullptr, false);
        return;
    }
    FaceSettings* faces = m_poPictureScroll ? &m_poPictureScroll->GetSavedFaces() : nullptr;
    if (!faces || faces->Count() == 0) {
        // No face to choose yet: the face maker makes one.
        OpenFaceMakerInstead();
        return;
    }
    SetPictureMode(KIND_HUMAN_FACE, 0, faces->GetName(m_cLastFaceIndex), false);
}

void LoginDialog::AddSavedFace(const char* faceName) {
    // The saved faces belong to the chooser, so it has to be created before a face can be loaded.
    if (!m_poPictureScroll) SetPictureMode(KIND_HUMAN_PORTRAIT, m_cLastPortraitIndex, nullptr, true);
    m_poPictureScroll->GetSavedFaces().LoadFace(faceName);
    // Follows LoadFace, since SetPictureMode falls back to portrait 0 for a face it cannot find
    // among the saved ones.
    SetPictureMode(KIND_HUMAN_FACE, 0, faceName, true);
}

void LoginDialog::DeleteSavedFace(const char* faceName) {
    if (!m_poPictureScroll) return;
    FaceSettings& faces = m_poPictureScroll->GetSavedFaces();
    // Looked up before the deletion, as the name cannot be found afterwards.
    int index = faces.FindByName(faceName);
    faces.DeleteByName(faceName);
    // Nothing is left to show in the chooser, so it goes over to the portraits.
    if (m_poPictureScroll->GetNumItems() == 0) {
        SetPictureMode(KIND_HUMAN_PORTRAIT, 0, nullptr, true);
        return;
    }
    // Deleting face 1 while the last used is 3 makes that 2, and index 0 stays 0. A face behind
    // the last used one does not affect the choice.
    if (index >= 0 && index <= m_cLastFaceIndex) {
        if (m_cLastFaceIndex > 0) --m_cLastFaceIndex;
        SetPictureMode(KIND_HUMAN_FACE, 0, faces.GetName(m_cLastFaceIndex), true);
    }
}
