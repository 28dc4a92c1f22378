/*
 * Runs the keno lounge from its first script step to its destructor. The script builds the board
 * and pays out winnings from elsewhere; after that Doit keeps the clock going between draws, and
 * BeginDraw and EndDraw enclose each draw. A draw cut short, by FinishDrawNow or by leaving, must
 * advance the game before EndDraw, because EndDraw collects the winnings but settles nothing
 * itself.
 */
#include "games/keno/KenoRoom.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/Money.h"
#include "data/DataIds.h"
#include "games/keno/KenoDisplay.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelCycle.h"
#include "zellib/zelMenu.h"
#include "zellib/zelPlane.h"
#include "zellib/zelProp.h"
#include "zellib/zelShell.h"
#include "zellib/zelSound.h"

KenoRoom* g_poKenoRoom = nullptr;
KenoGame* g_poKenoGame = nullptr;

namespace {

constexpr int32_t kLoopCycleSpeed = 8;
// Menu items the lounge takes away: the game-file commands and getting started.
constexpr int32_t kRemovedFileItems[4] = {CMD_CHANGE_PLAYER, CMD_PAUSE, CMD_SAVE, CMD_RESTORE};

} // namespace

void ScheduleNextKenoDraw() {
    CasinoShell* shell = GetCasinoShell();
    if (!shell || !g_poShell) return;
    // Counted from the present game time, so calling again restarts the wait: an option of 2 puts
    // the draw 7200 units ahead.
    SetNextKenoDrawTime(g_poShell->GetGameTime() + shell->GetKenoOption() * 3600);
}

void CollectAllKenoWinnings() {
    CasinoShell* shell = GetCasinoShell();
    if (!shell) return;
    // Goes through seats up to the largest player count of any game, so empty seats and computer
    // players turn up and are skipped.
    for (int seat = 0; seat < shell->GetMaxPlayersOverAllGames(); ++seat)
        if (CasinoPlayer* p = GetPlayer(seat); p && p->IsHuman()) shell->CollectKenoWinnings(seat);
}

// ---------------------------------------------------------------- the script and the loop

void KenoRoomScript::ChangeState() {
    if (GetState() != 0 || !g_poKenoRoom) return;
    // Told once the lounge stands behind the message, in the bankroll shown.
    g_poKenoRoom->BuildTable();
    g_poKenoRoom->CollectWinningsWonAway();
}

KenoGame::~KenoGame() {
    if (loop) loop->Hide();
    delete loop;
    loop = nullptr;
}

void KenoGame::Reset() {
    // An existing loop is kept, which lets BuildTable run again without a second picture.
    if (loop) return;
    loop = new zelProp;
    if (zelPlane* main = MainPlane()) loop->SetPlane(main);
    loop->InitView(PIC_KENO_LOUNGE_LOOP, 0, 0, 1, -1);
    loop->SetCycleSpeed(kLoopCycleSpeed);
    loop->SetCycle(new zelCycleForward);
    loop->Show();
}

// ---------------------------------------------------------------- the room

KenoRoom::KenoRoom() {
    if (g_poShell) g_poShell->SetWindowTitle(GetString(STR_TITLE_KENO));
    g_poKenoRoom = this;
    g_poKenoGame = nullptr;
    SetCursor(PIC_KENO_CURSOR);
}

KenoRoom::~KenoRoom() {
    // The script goes first, so it cannot build the board on a room being torn down. The global
    // pointers are cleared last, after EndDraw has run.
    SetScript(nullptr);
    // The game on show is played to its end: advanced once, settled, collected.
    if (drawing) {
        if (CasinoShell* shell = GetCasinoShell()) shell->NextKenoGame();
        EndDraw();
    }
    delete animator;
    animator = nullptr;
    if (g_poShell) g_poShell->SetWindowTitle(nullptr);
    delete g_poKenoGame;
    g_poKenoGame = nullptr;
    g_poKenoRoom = nullptr;
}

void KenoRoom::Init() {
    CasinoRoom::Init();
    SetScript(new KenoRoomScript);
}

void KenoRoom::CollectWinningsWonAway() {
    CasinoShell* shell = GetCasinoShell();
    if (!shell) return;
    for (int seat = 0; seat < shell->GetMaxPlayersOverAllGames(); ++seat) {
        CasinoPlayer* p = GetPlayer(seat);
        if (!p || !p->IsHuman()) continue;
        // Read before collecting, because the message needs the amount afterwards. Collection runs
        // even for 0; just the message is left out.
        const int32_t pending = p->GetCasinoSettings().GetKenoWinnings();
        shell->CollectKenoWinnings(seat);
        if (pending == 0) continue;
        char amount[MONEY_BUFFER_SIZE] = {};
        FormatMoney(pending, 0, amount, sizeof amount, false, true, true);
        char text[1024];
        FormatMessageText(text, GetString(STR_KENO_AWAY_WINNINGS), {p->GetName(), amount});
        ShowMessage(text, GetString(STR_KENO_AWAY_CAPTION), ZMB_OK);
    }
}

void KenoRoom::BuildTable() {
    if (!g_poKenoGame) g_poKenoGame = new KenoGame;
    g_poKenoGame->Reset();
    if (!animator) animator = new KenoAnimator(MainPlane());
    animator->StartClock();
}

void KenoRoom::Doit() {
    CasinoRoom::Doit();
    // The clock rests during a draw and picks up again once EndDraw clears the flag.
    if (animator && !drawing) animator->UpdateClock();
}

bool KenoRoom::FillMenu(zelMenu* menu, int32_t menuId) {
    if (menu && menuId == MENU_TABLE_FILE) {
        // Items are changed before the base class fills the menu. The loan is added only if not
        // found, so filling the menu again does not double it.
        for (int32_t id : kRemovedFileItems)
            menu->DeleteItem(id, 0);
        // The loan office first: the menu would otherwise open on a separator.
        if (!menu->FindItem(CMD_LOAN)) menu->AddItemById(CMD_LOAN, -1, -1, false);
    } else if (menu && menuId == MENU_TABLE_HELP) {
        menu->DeleteItem(MENU_SEPARATOR, 0);
        menu->DeleteItem(CMD_GETTING_STARTED, 0);
    }
    return CasinoRoom::FillMenu(menu, menuId);
}

void KenoRoom::BeginDraw() {
    // Both flags change together here and in EndDraw. The paused clock is what
    // KenoCasinoHooks::RoomDrawsItself reports to the casino.
    clockPaused = drawing = 1;
    if (animator) animator->BeginDraw();
    if (g_poShell && g_poShell->AreSoundEffectsOn()) PlayDrawSound();
}

void KenoRoom::EndDraw() {
    StopDrawSound();
    clockPaused = drawing = 0;
    CollectAllKenoWinnings();
    ScheduleNextKenoDraw();
}

// Does nothing between draws, so callers need not check first.
void KenoRoom::FinishDrawNow() {
    if (!drawing) return;
    if (animator) {
        animator->AbortDraw();
        // Scheduled before StartClock, so that the clock starts with the new draw time already
        // set. EndDraw schedules once more after the game is settled.
        ScheduleNextKenoDraw();
        animator->StartClock();
    }
    if (CasinoShell* shell = GetCasinoShell()) shell->NextKenoGame();
    EndDraw();
    // The board rebuilds its hand for the game that comes next.
    if (animator) animator->RefreshTickets();
}

void KenoRoom::RefreshTicketHand() {
    if (animator) animator->RefreshTickets();
}

void KenoRoom::PlayDrawSound() {
    if (zelSound* sound = GetRoomSound()) {
        sound->SetLoops(-1);
        sound->SetVolume(127);
        sound->Play(SND_KENO_BLOWER, 0, nullptr, -1);
    }
}

void KenoRoom::StopDrawSound() {
    if (zelSound* sound = GetRoomSound()) {
        sound->SetLoops(0);
        sound->Stop(true);
    }
}
