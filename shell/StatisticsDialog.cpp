/*
 * Shows the statistics of the stored player profiles, one game's page at a time, and lets them be
 * cleared. One scratch player, m_poShownPlayer, is loaded from the selected profile file;
 * ShowGameStatistics then removes the old page and has the game's RoomInterface build a new one
 * through the AddStatisticsLine methods. Clearing only sets a mark in the list item.
 * ApplyClearedStatistics turns the marks into saved profiles when OK is pressed, and Cancel closes
 * without writing them.
 */
#include "shell/StatisticsDialog.h"

#include "data/DataIds.h"
#include "shell/DialogParts.h"
#include "shell/Player.h"
#include "shell/PlayerProfiles.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelDropListButton.h"
#include "zellib/zelGroupBox.h"
#include "zellib/zelRadioButton.h"
#include "zellib/zelSpinBox.h"
#include "zellib/zelText.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int32_t kWidth = 520, kHeight = 424;

const char* Text(int32_t number) {
    return g_poShell ? g_poShell->GetString(number) : "";
}
int NumGames() {
    Shell* shell = TheShell();
    return shell ? shell->GetNumberOfRegisteredGames() : 0;
}

} // namespace

// ---- the players list

StatisticsPlayersListBoxItem::StatisticsPlayersListBoxItem(const char* profileFile, int games)
    : m_aCleared(size_t(games > 0 ? games : 0), 0) {
    if (profileFile) strncpy(m_szProfileFile, profileFile, sizeof m_szProfileFile - 1);
}

StatisticsPlayersListBoxItem::~StatisticsPlayersListBoxItem() = default;

StatisticsPlayersListBox::~StatisticsPlayersListBox() = default;

// Runs after the base class has dealt with the selection. Notices that arrive while Build is still
// creating the list are ignored, because GetPlayersList does not answer this box until
// AddShortList has returned. If the profile cannot be loaded, the page already up is left in
// place.
void StatisticsPlayersListBox::NotifySelection() {
    zelListBox::NotifySelection();
    StatisticsDialog* dialog = g_poStatisticsDialog;
    if (!dialog || dialog->GetPlayersList() != this || GetSelection() < 0) return;
    auto* item = static_cast<StatisticsPlayersListBoxItem*>(GetItem(GetSelection()));
    if (!item || !dialog->GetShownPlayer()) return;
    if (!dialog->GetShownPlayer()->LoadProfile(item->m_szProfileFile)) return;
    dialog->ShowGameStatistics(dialog->GetSelectedGame());
}

// ---- the dialog

StatisticsDialog::StatisticsDialog() : zelDialogBox(true, nullptr) {
    SetPicture(PIC_DIALOG_LOGIN, 0);
    SetSize(kWidth, kHeight);
    Shell* shell = TheShell();
    // Owned by the dialog and deleted in its destructor. The shell is asked first so that the
    // player is of the kind the product makes; a plain Player serves when there is no shell.
    m_poShownPlayer = shell ? shell->CreatePlayer() : new Player;
}

StatisticsDialog::~StatisticsDialog() {
    if (g_poStatisticsDialog == this) g_poStatisticsDialog = nullptr;
    if (m_poShownPlayer) m_poShownPlayer->FreeGameData();
    delete m_poShownPlayer;
    m_poShownPlayer = nullptr;
}

// Answers the id of the first item in the game's file menu, which stands for the game in the drop
// list. 0 means the room has no game, the game is not listed or it has no menu, so callers must
// treat 0 as "no entry".
int32_t StatisticsDialog::GetEntryIdForRoom(int room) {
    Shell* shell = TheShell();
    RoomInterface* ri = shell ? shell->FindGame(room) : nullptr;
    if (!ri || !ri->IsListedInGamesMenu()) return 0;
    const MenuItemDefinition* items = ri->GetFileMenuItems();
    return items ? items[0].iId : 0;
}

// The order counts: the profiles are listed first, then the game is chosen, and the player last,
// because NotifySelection shows the page of whichever game is selected at that moment.
void StatisticsDialog::Build() {
    Shell* shell = TheShell();
    AddBandTitle(0, Text(STR_STATISTICS_TITLE), FONT_DIALOG_TITLE, 503, 1);
    const struct {
        int32_t picture, label, hotkey;
    } buttons[] = {{PIC_BUTTON_OK, STR_LABEL_OK, 13},
                   {PIC_BUTTON, STR_LABEL_CANCEL, 27},
                   {PIC_BUTTON, STR_STATISTICS_CLEAR, 0}};
    // The buttons stand 90 pixels apart, at x = 244, 334 and 424. Hot keys 13 and 27 are Enter and
    // Escape; the clear button has none.
    for (int32_t i = 0; i < 3; ++i)
        AddButton(nullptr, i, buttons[i].picture, 244 + 90 * i, 392, 1, Text(buttons[i].label), FONT_BUTTON,
                  FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, buttons[i].hotkey);
    EtchedLine(this, 514, 1, 3, 384);

    AddText(nullptr, -1, Text(STR_STATISTICS_PLAYERS), FONT_BUTTON, 200, 25, 21, 34, 2,
            JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    m_poPlayersList = static_cast<StatisticsPlayersListBox*>(
        AddShortList(this, new StatisticsPlayersListBox, STATISTICS_PLAYERS_LIST, 15, 32));

    zelText* gameLabel = AddText(nullptr, -1, Text(STR_STATISTICS_GAME), FONT_BUTTON, 136, 22, 318, 33, 1,
                                 JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    zelDropListButton* games = AddDropListButton(
        nullptr, STATISTICS_GAME_LIST, shell ? shell->GetStatisticsPicture() : PIC_DROP_LIST, 316, 57, 1,
        MENU_STATISTICS_GAMES, true, "", FONT_BODY, FONT_BODY_HILITE, FONT_BODY_DISABLED, -1);

    FillPlayersList();
    // Filling the list used the shown player as a scratch record, so it still holds whichever
    // profile was read last. It is marked empty again before anything is selected.
    m_poShownPlayer->GetGameSettings()->iKind = KIND_EMPTY;

    // The current game's entry, else the first.
    if (games) {
        const int32_t entry =
            shell && shell->IsGameRoom(-1) ? GetEntryIdForRoom(shell->GetCurrentRoomNum()) : 0;
        zelMenu* menu = games->GetMenu();
        if (entry && menu && menu->FindItem(entry))
            games->SelectItem(entry, true);
        else
            games->Select(0, true);
    }

    // A shell of one game names it instead of offering a list.
    if (NumGames() == 1 && games && gameLabel) {
        RoomInterface* only = shell->FindGame(0);
        gameLabel->SetText(only && only->GetName() ? only->GetName() : "");
        gameLabel->MoveTo(274, 63);
        games->Hide();
    }

    // The logged-in player's first profile of that name is shown.
    Player* me = shell ? shell->GetLoggedInPlayer() : nullptr;
    if (me && m_poPlayersList)
        for (int32_t i = 0; i < m_poPlayersList->GetNumItems(); ++i)
            if (strcmp(m_poPlayersList->GetItemText(i), me->GetName()) == 0) {
                m_poPlayersList->SetSelection(i, true);
                break;
            }
}

// Tries every profile number, so gaps left by deleted profiles do no harm. Each load overwrites
// the shown player, whose contents mean nothing once this is done.
void StatisticsDialog::FillPlayersList() {
    if (!m_poPlayersList || !m_poShownPlayer) return;
    for (int n = 0; n < MAX_PROFILES; ++n) {
        const std::string file = ProfileFileName(n);
        // A file that holds no name holds no player (the login list skips it too).
        if (m_poShownPlayer->LoadProfile(file.c_str()) && m_poShownPlayer->GetName()[0])
            AddPlayer(m_poShownPlayer->GetName(), file.c_str());
    }
    // Equal names keep the order of their profile numbers.
    m_poPlayersList->Sort();
}

void StatisticsDialog::AddPlayer(const char* name, const char* profileFile) {
    if (!m_poPlayersList) return;
    m_poPlayersList->AddItem(new StatisticsPlayersListBoxItem(profileFile, NumGames()), name ? name : "");
}

StatisticsPlayersListBoxItem* StatisticsDialog::GetSelectedItem() const {
    if (!m_poPlayersList) return nullptr;
    const int32_t s = m_poPlayersList->GetSelection();
    if (s < 0 || s >= m_poPlayersList->GetNumItems()) return nullptr;
    // The cast relies on AddPlayer being the one place that fills this list.
    return static_cast<StatisticsPlayersListBoxItem*>(m_poPlayersList->GetItem(s));
}

int StatisticsDialog::GetSelectedGame() const {
    Shell* shell = TheShell();
    zelDropListButton* games = FindDropListButton(STATISTICS_GAME_LIST);
    const int32_t id = games ? games->GetSelectedId() : -1;
    // The game is the one whose entry this is, so every listed game shows its own page.
    for (int g = 0; shell && id > 0 && g < shell->GetNumberOfRegisteredGames(); ++g)
        if (GetEntryIdForRoom(g) == id) return g;
    return 1;
}

const char* StatisticsDialog::GetSelectedProfileName() const {
    StatisticsPlayersListBoxItem* item = GetSelectedItem();
    return item ? item->m_szProfileFile : "";
}

bool StatisticsDialog::IsSelectedPlayerCleared() const {
    StatisticsPlayersListBoxItem* item = GetSelectedItem();
    const int game = GetSelectedGame();
    return item && game >= 0 && size_t(game) < item->m_aCleared.size() && item->m_aCleared[size_t(game)];
}

// Removes whatever a game's page may have put up, by id, skipping ids that are not in use. A page
// must therefore stay inside these ranges: a control with another id would remain when the next
// page is drawn. The dialog's own labels carry the id -1 and so survive.
void StatisticsDialog::DeletePage() {
    for (int32_t id = 1; id <= 99; ++id)
        if (zelText* t = FindText(id)) DeleteText(t, id);
    if (zelRadioButtonGroup* group = FindRadioButtonGroup(0)) DeleteRadioButtonGroup(group, 0);
    if (zelListBox* list = FindListBox(1)) DeleteListBox(list, 1);
    if (zelDropListButton* drop = FindDropListButton(4)) DeleteDropListButton(drop, 4);
    for (int32_t id = 0; id <= 1; ++id)
        if (zelSpinBox* spin = FindSpinBox(id)) DeleteSpinBox(spin, id);
    for (int32_t id = 0; id <= 4; ++id)
        if (zelGroupBox* box = FindGroupBox(id)) DeleteGroupBox(box, id);
}

void StatisticsDialog::ShowGameStatistics(int game) {
    Shell* shell = TheShell();
    if (!shell || !m_poShownPlayer || !shell->IsValidGameRoom(game)) return;
    if (game < 0 || game >= NumGames()) {
        ZEL_ASSERT_EXPR("false");
        return;
    }
    DeletePage();
    m_iShownGame = game;
    if (RoomInterface* ri = shell->FindGame(game)) {
        // While the game builds its page, m_bPageReady is false, so notices from check boxes and
        // spin boxes being set up are not taken for the user's clicks.
        m_bPageReady = false;
        ri->FillStatisticsList(this, m_poShownPlayer);
        m_bPageReady = true;
    }
    // The scratch player was read from the file, which still holds the old figures. A page marked
    // as cleared has to be changed again each time it is shown.
    if (IsSelectedPlayerCleared()) ShowClearedValues(game);
}

// Row r uses the text ids 2r + 1 and 2r + 2 and stands at y = 100 + 20r, so row 3 has ids 7 and 8
// at y = 160. DeletePage clears ids 1 to 99, which makes row 48 (ids 97 and 98) the last one it
// removes completely.
void StatisticsDialog::AddRowTexts(int32_t row, const char* label, const char* value, int32_t labelX,
                                   int32_t labelWidth, int32_t valueX, int32_t valueWidth) {
    if (!label || !value) {
        ZEL_ASSERT_EXPR("false");
        return;
    }
    const int32_t y = 100 + 20 * row;
    AddText(nullptr, 2 * row + 1, label, FONT_BODY, labelWidth, 15, labelX, y, 1, JUSTIFY_LEFT | JUSTIFY_TOP,
            -1);
    AddText(nullptr, 2 * row + 2, value, FONT_BODY, valueWidth, 15, valueX, y, 1, JUSTIFY_LEFT | JUSTIFY_TOP,
            -1);
}

void StatisticsDialog::AddStatisticsLine(int32_t row, const char* label, const char* value) {
    AddRowTexts(row, label, value, 275, 145, 420, 120);
}

void StatisticsDialog::AddStatisticsLineInt(int32_t row, const char* label, int32_t value) {
    char text[32];
    snprintf(text, sizeof text, "%d", value);
    AddStatisticsLine(row, label, text);
}

// The width sets both columns: the label starts at 260 and the value 25 pixels after the label's
// end. A width of 150 puts the value at 435 with 100 pixels of room. The width has to be above 50,
// or nothing is left for the value.
void StatisticsDialog::AddStatisticsLineIntAt(int32_t row, const char* label, int32_t value, int32_t width) {
    char text[32];
    snprintf(text, sizeof text, "%d", value);
    AddRowTexts(row, label, text, 260, width, width + 285, width - 50);
}

// Uses the same columns as AddStatisticsLineIntAt, with the value rounded to two decimals: 2.0 / 3
// shows as 0.67.
void StatisticsDialog::AddStatisticsLineDecimalAt(int32_t row, const char* label, double value,
                                                  int32_t width) {
    char text[64];
    snprintf(text, sizeof text, "%.2f", value);
    AddRowTexts(row, label, text, 260, width, width + 285, width - 50);
}

void StatisticsDialog::ShowClearedValues(int game) {
    Shell* shell = TheShell();
    if (RoomInterface* ri = shell ? shell->FindGame(game) : nullptr) ri->SetListColumnFormats(this);
}

void StatisticsDialog::OnButton(int32_t id) {
    switch (id) {
    case STATISTICS_OK:
        // The marks live in the list's items, so they must be applied before Close, after which
        // the dialog is gone.
        ApplyClearedStatistics();
        Close();
        break;
    case STATISTICS_CANCEL:
        Close();
        break;
    case STATISTICS_CLEAR:
        ClearStatistics();
        break;
    default:
        break;
    }
}

void StatisticsDialog::OnCheckBox(int32_t id) {
    Shell* shell = TheShell();
    if (!m_bPageReady || !shell || m_poShownPlayer->IsEmpty()) return;
    shell->OnStatisticsGameCommand(id, GetSelectedGame());
}

void StatisticsDialog::OnSpinBox(int32_t id) {
    Shell* shell = TheShell();
    if (!m_bPageReady || !shell || m_poShownPlayer->IsEmpty()) return;
    shell->OnStatisticsCommand2(id);
}

void StatisticsDialog::OnDropListSelect(int32_t selected, int32_t dropListId) {
    Shell* shell = TheShell();
    if (dropListId != STATISTICS_GAME_LIST || !shell || !m_poShownPlayer || m_poShownPlayer->IsEmpty())
        return;
    // The page that is up stays as it is.
    if (GetSelectedGame() == m_iShownGame) return;
    // The game whose entry this is shows its page; a game that does not
    // answer for its entry gets the page all the same.
    if (!shell->OnStatisticsCommand(selected)) ShowGameStatistics(GetSelectedGame());
}

// Nothing is written here. The mark waits for OK, and pressing the button with no player selected
// does nothing.
void StatisticsDialog::ClearStatistics() {
    StatisticsPlayersListBoxItem* item = GetSelectedItem();
    const int game = GetSelectedGame();
    if (!item || game < 0 || size_t(game) >= item->m_aCleared.size()) return;
    if (ShowMessage(Text(STR_STATISTICS_CLEAR_QUESTION), Text(STR_STATISTICS_CLEAR_CAPTION), ZMB_YESNO) ==
        ZID_NO)
        return;
    item->m_aCleared[size_t(game)] = 1;
    ShowClearedValues(game);
}

// Each mark is handled and saved by itself. With two games cleared for a player who is not seated,
// the profile is loaded, reset and saved twice, and the second load picks up the first reset from
// the file. A profile that cannot be loaded is passed over and the rest still go ahead.
void StatisticsDialog::ApplyClearedStatistics() {
    Shell* shell = TheShell();
    if (!shell || !m_poPlayersList) return;
    for (int32_t i = 0; i < m_poPlayersList->GetNumItems(); ++i) {
        auto* item = static_cast<StatisticsPlayersListBoxItem*>(m_poPlayersList->GetItem(i));
        for (size_t game = 0; game < item->m_aCleared.size(); ++game) {
            if (!item->m_aCleared[game]) continue;
            // A seated player is reset in the seat's record, which is saved from there.
            Player* seated = nullptr;
            // Seats are matched by profile file and not by name, as two profiles may share a name.
            // Resetting only the file of a seated player would be undone when the seat's record is
            // next saved.
            for (int seat = 0; seat < shell->GetMaxPlayersOverAllGames() && !seated; ++seat) {
                Player* p = shell->GetSeatPlayer(seat);
                if (p && p->IsHuman() && strcmp(p->GetProfileFile(), item->m_szProfileFile) == 0) seated = p;
            }
            Player* target = seated;
            if (!target) {
                if (!m_poShownPlayer->LoadProfile(item->m_szProfileFile)) continue;
                target = m_poShownPlayer;
            }
            target->ApplyGameDefaults(int(game));
            SaveProfileOrSay(target);
        }
    }
}

void StatisticsDialog::Close() {
    // The room disposes of this dialog: nothing of it is touched afterwards.
    if (Room* room = CurrentRoom()) room->CloseStatisticsDialog();
}
