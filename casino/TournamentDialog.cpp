/*
 * Offers the tournament buy-ins as radio buttons, disables those above the player's funds and
 * carries the choice into the casino shell. ShowTournamentDialog checks the funds, then creates or
 * reopens the dialog held in g_poTournamentDialog. On OK, OnButton asks the current room whether
 * it may be left, stores the choice through ApplySettings, disposes of the dialog and enters the
 * game room. ApplySettings reads the radio groups, so it has to run while the dialog still exists.
 */
#include "casino/TournamentDialog.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "shell/DialogParts.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelRadioButton.h"
#include "zellib/zelText.h"

#include <string>

TournamentDialog* g_poTournamentDialog = nullptr;

namespace {

constexpr int32_t kBuyIns[TOURNAMENT_LEVELS] = {1000, 5000, 25000, 100000, 500000};

// The money a player can put into a tournament: what is in play, and while a
// tournament runs what was set aside for it (in the poker room only that).
int32_t FundsOf(CasinoPlayer* player, int room) {
    if (!player) return 0;
    const int32_t bankroll = player->GetBankrollDollars();
    CasinoRoom* current = GetCasinoRoom();
    if (current && current->InATournament()) {
        // With 2000 in play and 5000 set aside, the poker room counts 5000 and another room 7000.
        const int32_t aside = player->GetSetAsideBankroll().dollars;
        return room == ROOM_POKER ? aside : bankroll + aside;
    }
    return bankroll;
}
} // namespace

int32_t TournamentBuyIn(int level) {
    return level >= 0 && level < TOURNAMENT_LEVELS ? kBuyIns[level] : 0;
}

int32_t TournamentRoundsFor(int room) {
    switch (room) {
    case ROOM_BACCARAT:
    case ROOM_BLACKJACK:
    case ROOM_CARIBBEAN_STUD:
    case ROOM_LET_IT_RIDE:
    case ROOM_PAI_GOW:
    case ROOM_THREE_CARD_POKER:
        return 25;
    case ROOM_CRAPS:
        return 4;
    case ROOM_ROULETTE:
        return 10;
    case ROOM_POKER:
        // The poker room runs tournaments of its own.
        ZEL_ASSERT_EXPR("0");
        return 16;
    default:
        return 0;
    }
}

TournamentDialog::~TournamentDialog() {
    // Cleared only when it points at this dialog, so that destroying another instance leaves the
    // current one reachable.
    if (g_poTournamentDialog == this) g_poTournamentDialog = nullptr;
}

void TournamentDialog::Build() {
    funds = FundsOf(GetLoggedInCasinoPlayer(), room);
    SetPicture(PIC_TOURNAMENT_ENTRY, 0);
    char name[128] = {};
    if (g_poProductShell) g_poProductShell->GetGameName(room, name, int(sizeof name));
    const std::string title = std::string(name) + GetString(STR_TOURNAMENT_TITLE_SUFFIX);
    AddBandTitle(-1, title.c_str(), FONT_DIALOG_TITLE, 318, 2);
    AddButton(nullptr, 0, PIC_BUTTON, 80, 225, 2, GetString(STR_LABEL_OK), FONT_BUTTON, FONT_BUTTON_PRESSED,
              FONT_BUTTON_DISABLED, -1, 13);
    AddButton(nullptr, 1, PIC_BUTTON, 170, 225, 2, GetString(STR_LABEL_CANCEL), FONT_BUTTON,
              FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 27);
    EtchedLine(this, 329, 1, 3, 218);
    for (int i = 0; i < TOURNAMENT_LEVELS; ++i) {
        // Level i takes radio id 2 + i, a row 25 lower than the level before and the message i
        // places after the first: level 3 is id 5 at y 111.
        AddRadioButton(nullptr, nullptr, TOURNAMENT_FIRST_LEVEL_ID + i, 0, PIC_RADIO_BUTTON, 80, 36 + 25 * i,
                       2, GetString(STR_TOURNAMENT_LEVEL_1 + i), FONT_BODY, FONT_BODY_HILITE,
                       FONT_BODY_DISABLED, -1, 20, 0);
        // Funds of 30000 leave 1000, 5000 and 25000 open and disable 100000 and 500000.
        if (kBuyIns[i] > funds)
            if (zelRadioButton* b = FindRadioButton(TOURNAMENT_FIRST_LEVEL_ID + i, 0)) b->Disable();
    }
    // The first level can be preselected because ShowTournamentDialog has already refused funds
    // below it.
    if (zelRadioButtonGroup* group = FindRadioButtonGroup(0)) group->SelectId(TOURNAMENT_FIRST_LEVEL_ID);
    if (room == ROOM_BLACKJACK) {
        // The decks form group 1, apart from the levels in group 0, so that picking a deck leaves
        // the chosen level alone.
        AddRadioButton(nullptr, nullptr, TOURNAMENT_ONE_DECK_ID, 1, PIC_RADIO_BUTTON, 80, 167, 2,
                       GetString(STR_TOURNAMENT_ONE_DECK), FONT_BODY, FONT_BODY_HILITE, FONT_BODY_DISABLED,
                       -1, 20, 0);
        AddRadioButton(nullptr, nullptr, TOURNAMENT_TWO_DECKS_ID, 1, PIC_RADIO_BUTTON, 80, 192, 2,
                       GetString(STR_TOURNAMENT_TWO_DECKS), FONT_BODY, FONT_BODY_HILITE, FONT_BODY_DISABLED,
                       -1, 20, 0);
        if (zelRadioButtonGroup* group = FindRadioButtonGroup(1)) group->SelectId(TOURNAMENT_TWO_DECKS_ID);
    }
}

void TournamentDialog::ApplySettings() {
    CasinoShell* shell = GetCasinoShell();
    if (!shell) return;
    shell->SetTournamentRounds(TournamentRoundsFor(room));
    zelRadioButtonGroup* levels = FindRadioButtonGroup(0);
    // Radio id 4 becomes level 2, a buy-in of 25000. Without the group the first level counts.
    const int32_t level = levels ? levels->GetSelectedId() - TOURNAMENT_FIRST_LEVEL_ID : 0;
    shell->SetTournamentBuyIn(TournamentBuyIn(level));
    shell->SetTournamentRound(1);
    if (room == ROOM_BLACKJACK) {
        zelRadioButtonGroup* decks = FindRadioButtonGroup(1);
        // Two decks unless the single deck is the one selected, also when the group is missing.
        shell->SetTournamentTableSetting(decks && decks->GetSelectedId() == TOURNAMENT_ONE_DECK_ID ? 1 : 2);
    }
}

void TournamentDialog::OnButton(int32_t id) {
    if (id != 0) {
        if (id == 1) DisposeOf(g_poTournamentDialog);
        return;
    }
    // Copied to a local because the dialog is disposed of before the room is entered, and its
    // members must not be read after that.
    const int32_t gameRoom = room;
    Room* current = g_poProductShell ? g_poProductShell->GetCurrentRoom() : nullptr;
    // A refusal to leave closes the dialog before any tournament setting has been touched.
    if (current && !current->ConfirmLeave()) {
        DisposeOf(g_poTournamentDialog);
        return;
    }
    ApplySettings();
    // The dialog goes before the question, so that the question stands alone.
    DisposeOf(g_poTournamentDialog);
    CasinoShell* shell = GetCasinoShell();
    if (!shell) return;
    shell->SetTournamentEntered(true);
    // Cleared before the question, so that any answer but yes enters the room with the flag off.
    shell->SetTournamentStartPending(false);
    if (ShowMessage(GetString(STR_TOURNAMENT_SETTINGS_QUESTION), GetString(STR_TOURNAMENT_SETTINGS_CAPTION),
                    ZMB_YESNO) == ZID_YES)
        shell->SetTournamentStartPending(true);
    shell->EnterGameRoom(gameRoom, -1);
}

void ShowTournamentDialog(int room, int variant) {
    (void)variant;
    const int32_t funds = FundsOf(GetLoggedInCasinoPlayer(), room);
    if (funds < kBuyIns[0]) {
        ShowMessage(GetString(STR_TOURNAMENT_FUNDS_LOW), GetString(STR_TOURNAMENT_CAPTION), ZMB_OK);
        return;
    }
    if (!g_poTournamentDialog) {
        g_poTournamentDialog = new TournamentDialog(room);
        // Build runs once for a dialog; running it again on reopening would add the controls a
        // second time.
        g_poTournamentDialog->Build();
        g_poTournamentDialog->Center(0, 0);
    }
    g_poTournamentDialog->Open();
}
