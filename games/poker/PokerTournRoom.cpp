/*
 * Builds the lobby page on the shell's main plane and turns hovering and clicking on its chips
 * into rollover pictures and dialogs. The constructor publishes the room in pokerLobby and reads
 * the records before it builds the page, because the chip pictures and markers depend on the tiers
 * won. A chip under the mouse calls back through pokerLobby to ShowRollover, while OnButton
 * chooses between the two boxes by the saved tier. The tournament number doubles as button id,
 * picture offset and banner cel, so its order must stay the same in all of them.
 */
#include "games/poker/PokerTournRoom.h"

#include "casino/CasinoShell.h"
#include "data/DataIds.h"
#include "games/poker/PokerNewTournamentDialog.h"
#include "games/poker/PokerTourn.h"
#include "games/poker/PokerTournRecords.h"
#include "games/poker/PokerTournamentInProgressDialog.h"
#include "games/poker/PokerTournamentStatisticsDialog.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelCycle.h"
#include "zellib/zelEvent.h"
#include "zellib/zelMenu.h"
#include "zellib/zelPlane.h"
#include "zellib/zelProp.h"
#include "zellib/zelShell.h"
#include "zellib/zelView.h"

// Set in the constructor and cleared in the destructor. Chips and the in-progress box test it
// before use.
PokerTournamentRoom* pokerLobby = nullptr;

namespace {

// The poker menu's games 0-6 open these tournaments.
constexpr int32_t kTournamentOfGame[7] = {0, 6, 2, 7, 1, 5, 3};
constexpr int32_t kHitThreshold = 128;
constexpr int32_t kTrophySpeed = 5;

// Null while there is no shell, so callers test the result before adding or finding views.
zelPlane* Main() {
    return g_poShell ? g_poShell->GetMainPlane() : nullptr;
}

} // namespace

PokerRolloverChip::PokerRolloverChip()
    : zelRolloverButton(0, SND_POKER_TOURNAMENT_CHIP, SND_POKER_TOURNAMENT_CHIP) {}

// Every event over the chip refreshes the rollover, whatever its kind. The event is then passed on
// in either case, or the button would lose its own hover and click handling.
void PokerRolloverChip::HandleEvent(zelEvent* event) {
    if (event && pokerLobby && OnMe(event)) pokerLobby->ShowRollover(GetId());
    zelRolloverButton::HandleEvent(event);
}

// Game 1 gives tournament 6 and game 3 gives 7. Tournament 4 is in no entry, so it is opened from
// its chip alone. Game -1 or 7 gives -1, which Init takes as nothing chosen.
int32_t PokerTournamentRoom::TournamentOfGame(int32_t game) {
    return game >= 0 && game < 7 ? kTournamentOfGame[game] : -1;
}

int32_t PokerTournamentRoom::ChipPicture(int32_t t) {
    return CountTiersWon(t) == POKERTOURN_NUM_TIERS ? PIC_POKER_LOBBY_GOLD_CHIPS + t
                                                    : PIC_POKER_LOBBY_CHIPS + t;
}

// Each tournament has four consecutive pictures: tournament 2, tier 3 is base + 11. A tier of 4
// would give base + 12, the first marker of tournament 3, so callers must keep to tiers 0-3.
int32_t PokerTournamentRoom::MarkerPicture(int32_t t, int32_t tier) {
    const int32_t base =
        CountTiersWon(t) == POKERTOURN_NUM_TIERS ? PIC_POKER_LOBBY_GOLD_MARKERS : PIC_POKER_LOBBY_MARKERS;
    return base + 4 * t + tier;
}

// The records are loaded first because BuildPage asks for the won tiers. As page starts at -1,
// SetPage(0) does not return early here.
PokerTournamentRoom::PokerTournamentRoom() {
    pokerLobby = this;
    LoadTournamentRecords();
    SetPage(0);
}

// The pointer is cleared only if it still names this room, so that a lobby created in the meantime
// keeps its own.
PokerTournamentRoom::~PokerTournamentRoom() {
    if (pokerLobby == this) pokerLobby = nullptr;
    DisposeOf(newTournamentDialog);
    DisposeOf(savedTournamentDialog);
    for (zelProp*& trophy : trophies) {
        delete trophy;
        trophy = nullptr;
    }
}

void PokerTournamentRoom::SetPage(int32_t p) {
    if (p == page) return;
    SetCursor(PIC_POKER_LOBBY_CURSOR);
    page = p;
    BuildPage();
}

void PokerTournamentRoom::BuildPage() {
    zelPlane* main = Main();
    if (!main) return;
    main->AddView(nullptr, VIEW_BACKDROP, PIC_POKER_LOBBY, 0, 0, 0, 0, 255, false);
    for (int32_t t = 0; t < POKERTOURN_NUM_TOURNAMENTS; ++t) {
        zelButton* chip = main->AddButton(new PokerRolloverChip, t, ChipPicture(t), 0, 0, 1, "", FONT_BUTTON,
                                          FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 0);
        if (!chip) continue;
        chip->SetCels(0, 1, 0, 1);
        chip->SetPixelHitTest(true);
        chip->SetHitThreshold(kHitThreshold);
    }
    // The trophies are kept in the room and created once; a later build only hides them again. The
    // destructor deletes them.
    for (int i = 0; i < 6; ++i) {
        if (!trophies[i]) {
            trophies[i] = new zelProp;
            trophies[i]->SetPlane(main);
            trophies[i]->InitView(i < 5 ? PIC_POKER_TROPHIES + i : PIC_POKER_LOBBY_MARKERS, 2, 0, 2, -1);
            trophies[i]->SetCycleSpeed(kTrophySpeed);
            trophies[i]->SetCycle(new zelCycleForward);
        }
        trophies[i]->Hide();
    }
    main->AddView(nullptr, VIEW_BANNER, PIC_POKER_LOBBY_BANNER, 0, 0, 1, 0, 255, false);
    // These two start hidden, as they have nothing to say until ShowRollover picks a tournament.
    main->AddView(nullptr, VIEW_SAVED_TIER, PIC_POKER_LOBBY_SAVED_TIER, 0, 0, 1, 0, 255, false)->Hide();
    main->AddView(nullptr, VIEW_NOTICE, PIC_POKER_LOBBY_NOTICE, 0, 0, 1, 0, 255, false)->Hide();
    // Ids run on without gaps over the tiers won, so an id does not tell which tier it marks: with
    // only tier 2 of tournament 0 and tier 0 of tournament 3 won, they get 16 and 17. The markers
    // come last in the id range because their number varies. The fifth tier has no marker; winning
    // it shows in the gold chip once the other four are won.
    int32_t id = VIEW_FIRST_MARKER;
    for (int32_t t = 0; t < POKERTOURN_NUM_TOURNAMENTS; ++t)
        for (int32_t k = 0; k < 4; ++k)
            if (IsTierWon(t, k)) main->AddView(nullptr, id++, MarkerPicture(t, k), 0, 0, 5, 0, 255, false);
}

void PokerTournamentRoom::Init() {
    CasinoRoom::Init();
    SetScript(new PokerTournamentRoomScript);
    // What went wrong with the tournament file is told once.
    if (TakeTournamentFileDamaged())
        ShowMessage(GetString(STR_POKER_FILE_DAMAGED), GetString(STR_POKER_FILE_CAPTION), ZMB_OK);
    if (TakeTournamentFileWriteFailure())
        ShowMessage(GetString(STR_POKER_FILE_NOT_WRITTEN), GetString(STR_POKER_FILE_CAPTION), ZMB_OK);
    CasinoShell* shell = GetCasinoShell();
    // Without a shell the game counts as -1 and no box opens. Otherwise this acts as a click on
    // the tournament's chip, after the file messages have been shown.
    const int32_t t = TournamentOfGame(shell ? shell->GetPokerTournamentGame() : -1);
    if (t != -1) OnButton(t);
}

void PokerTournamentRoom::OnButton(int32_t t) {
    if (t < 0 || t >= POKERTOURN_NUM_TOURNAMENTS) return;
    if (GetSavedTier(t) == -1)
        ShowNewTournament(t);
    else
        ShowSavedTournament(t);
}

// The tournament is remembered even when there is no plane to draw on. Each view is looked up and
// tested, since the page may not have been built.
void PokerTournamentRoom::ShowRollover(int32_t t) {
    if (t < 0 || t >= POKERTOURN_NUM_TOURNAMENTS) return;
    rollover = t;
    zelPlane* main = Main();
    if (!main) return;
    if (zelView* banner = main->FindView(VIEW_BANNER)) banner->SetCel(t);
    for (int k = 0; k < POKERTOURN_NUM_TIERS; ++k)
        if (trophies[k]) {
            if (IsTierWon(t, k))
                trophies[k]->Show();
            else
                trophies[k]->Hide();
        }
    if (zelView* saved = main->FindView(VIEW_SAVED_TIER)) {
        const int32_t tier = GetSavedTier(t);
        // A saved tier outside the known ones, such as the -1 of no tournament in progress,
        // selects cel 5.
        saved->SetCel(tier >= 0 && tier < POKERTOURN_NUM_TIERS ? tier : SAVED_TIER_NONE);
        saved->Show();
    }
    if (zelView* notice = main->FindView(VIEW_NOTICE)) {
        if (HasWonLowerTier(t))
            notice->Hide();
        else
            notice->Show();
    }
}

// The box is built and centred only when the room holds none; t is used only then.
void PokerTournamentRoom::ShowNewTournament(int32_t t) {
    if (!newTournamentDialog) {
        newTournamentDialog = new PokerNewTournamentDialog(t);
        newTournamentDialog->Build();
        newTournamentDialog->Center(0, 0);
    }
    newTournamentDialog->Open();
}

void PokerTournamentRoom::CloseNewTournament() {
    DisposeOf(newTournamentDialog);
}

void PokerTournamentRoom::ShowSavedTournament(int32_t t) {
    if (!savedTournamentDialog) {
        savedTournamentDialog = new PokerTournamentInProgressDialog(t, false);
        savedTournamentDialog->Build();
        savedTournamentDialog->Center(0, 0);
    }
    savedTournamentDialog->Open();
}

// The box itself calls this through CloseByOwner, while its own OnButton is still running.
void PokerTournamentRoom::CloseSavedTournament() {
    DisposeOf(savedTournamentDialog);
}

// The standard casino menu is filled in first, then the entries that have no use in a lobby are
// taken out, and the base class gets the menu last. Deleting before filling would find nothing to
// delete.
bool PokerTournamentRoom::FillMenu(zelMenu* menu, int32_t menuId) {
    FillCasinoMenu(menu, menuId, false);
    if (menu && menuId == MENU_TABLE_OPTIONS) {
        menu->DeleteItem(MENU_SEPARATOR, 0);
        menu->DeleteItem(MENU_SEPARATOR, 0);
        menu->DeleteItem(CMD_SETTINGS_GAME, 0);
        menu->DeleteItem(CMD_SETTINGS_PLAYERS, 0);
    } else if (menu && menuId == MENU_TABLE_HELP) {
        menu->DeleteItem(MENU_SEPARATOR, 0);
    }
    return CasinoRoom::FillMenu(menu, menuId);
}

void PokerTournamentRoom::OpenStatisticsDialog() {
    ShowTournamentStatistics(false);
}
