/*
 * Runs the parts of a casino room that its games share: the menu strip with the player's name and
 * bankroll, the chip rack, idle comments, the tutorial, tournament entry, leaving, and the clock
 * for automatic keno draws. Init builds on the seating done by Room::Init and the destructor
 * undoes it, returning tournament money before round state is reset. Between the two, events and
 * the clock feed lastInputTime, which Doit compares with the idle limit to let a computer player
 * speak. The keno schedule lives in file-level variables rather than in the room, so it carries on
 * from one room to the next.
 */
#include "casino/CasinoRoom.h"

#include "casino/BetAreaDisplay.h"
#include "casino/BettingControls.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoomSeams.h"
#include "casino/CasinoShell.h"
#include "casino/GameMenuTables.h"
#include "casino/GameRegistration.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/Player.h"
#include "shell/ShellUtilities.h"
#include "shell/SpeechSituations.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VTimer.h"
#include "zellib/zelCycle.h"
#include "zellib/zelEvent.h"
#include "zellib/zelMenu.h"
#include "zellib/zelPlane.h"
#include "zellib/zelScript.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"

#include <cctype>
#include <cstring>
#include <ctime>

namespace {

// Null until SetKenoHooks is called, and held as a plain pointer that this code never deletes.
KenoHooks* g_pKenoHooks = nullptr;
// Game time, in ticks, at which the next automatic draw is due; -1 means none is scheduled yet.
int32_t g_iNextKenoDraw = -1;

// A static inside a function is built on first use, so a clock can be installed even during
// another file's static initialisation. Until then it is empty and tests false.
std::function<uint32_t()>& Clock() {
    static std::function<uint32_t()> clock;
    return clock;
}

std::function<void(int*, int*)>& LocalTime() {
    static std::function<void(int*, int*)> localTime;
    return localTime;
}

// Answers 0 without a shell, so the seat loops in Init and the destructor simply do nothing then.
int NumSeats() {
    return g_poProductShell ? g_poProductShell->GetNumSeats() : 0;
}

// The table menus' buttons, each as wide as its picture.
const MenuBarEntry kCasinoMenuBar[5] = {
    {MENU_TABLE_FILE, PIC_MENU_BAR_FILE, 30},
    {MENU_TABLE_CASINO, PIC_MENU_BAR_CASINO, 46},
    {MENU_TABLE_OPTIONS, PIC_MENU_BAR_OPTIONS, 57},
    {MENU_TABLE_HELP, PIC_MENU_BAR_HELP, 39},
    {-1, 0, 0},
};

} // namespace

// An empty function brings back the application's timer as the source of time.
void SetCasinoRoomClock(std::function<uint32_t()> milliseconds) {
    Clock() = std::move(milliseconds);
}

void SetCasinoRoomLocalTime(std::function<void(int*, int*)> localTime) {
    LocalTime() = std::move(localTime);
}

// An installed clock wins over the application's timer. With neither, time stands at 0, so the
// idle limit in Doit is not reached.
uint32_t CasinoRoomMilliseconds() {
    if (Clock()) return Clock()();
    VTimer* timer = g_poApplication ? g_poApplication->m_poTimer : nullptr;
    return timer ? timer->GetMilliseconds() : 0;
}

// Null when there is no current room or when it is not a CasinoRoom, so callers must test the
// answer.
CasinoRoom* GetCasinoRoom() {
    return dynamic_cast<CasinoRoom*>(GetCurrentCasinoRoom());
}

// ---------------------------------------------------------------- the strip's frame

void MenuFrame::OnCelChanged() {
    // The name and bankroll belong on the fully opened strip, so the cels before the last one are
    // ignored.
    if (GetCel() != GetLastCel()) return;
    if (CasinoRoom* room = GetCasinoRoom()) room->ShowMenuFrameBankroll();
}

// ---------------------------------------------------------------- keno's clock

void SetKenoHooks(KenoHooks* hooks) {
    g_pKenoHooks = hooks;
}

KenoHooks* GetKenoHooks() {
    return g_pKenoHooks;
}

int32_t GetNextKenoDrawTime() {
    return g_iNextKenoDraw;
}

void SetNextKenoDrawTime(int32_t ticks) {
    g_iNextKenoDraw = ticks;
}

// Makes one pass over the keno schedule: draws if the time has come and updates the ticket dialog
// if it is open. The interval comes from the logged-in player's profile, so nothing is scheduled
// or drawn without one.
void RunCasinoKenoDrawTimer() {
    CasinoShell* shell = GetCasinoShell();
    if (!shell || !g_poShell) return;
    KenoHooks* keno = g_pKenoHooks;
    // True only when keno is not null, which is why the later calls on keno under this flag need
    // no test of their own.
    const bool dialogOpen = keno && keno->IsTicketDialogOpen();
    // Keno's own room draws by itself while its ticket dialog is shut.
    if (shell->IsCurrentRoom(ROOM_KENO) && !dialogOpen && keno && keno->RoomDrawsItself()) return;
    CasinoPlayer* me = dynamic_cast<CasinoPlayer*>(shell->GetLoggedInPlayer());
    if (!me || me->IsEmpty()) return;
    const int32_t minutes = me->GetCasinoSettings().GetKenoInterval();
    if (minutes == 0) {
        if (dialogOpen) keno->ShowTimeToDraw(0);
        return;
    }
    const int32_t now = g_poShell->GetGameTime();
    // The first pass only sets the schedule, so the first draw comes a whole interval later. A
    // minute is 3600 ticks: with an interval of 5 at game time 1000, the draw is due at 1000 +
    // 18000 = 19000.
    if (g_iNextKenoDraw == -1) g_iNextKenoDraw = now + minutes * 3600;
    if (now >= g_iNextKenoDraw) {
        shell->DrawKenoGame();
        // Counted from now and not from the missed due time, so a long pause gives one draw and
        // not a burst of them. A draw due at 19000 but run at 19500 puts the next one at 37500 for
        // a 5 minute interval.
        g_iNextKenoDraw = now + minutes * 3600;
        if (dialogOpen) keno->ShowGameNumber(shell->GetKenoGameCounter());
    }
    // After a draw this already shows the new interval, because the due time was moved on above.
    if (dialogOpen) keno->ShowTimeToDraw(g_iNextKenoDraw - now);
}

// ---------------------------------------------------------------- life

CasinoRoom::CasinoRoom() {
    // The idle period starts when the room is made, so time spent elsewhere does not set off a
    // comment on entering.
    lastInputTime = CasinoRoomMilliseconds();
}

// Money and tournament state are settled first, then the dialogs are closed, then the seats'
// plaques and round state go, and last the objects the room owns. The base class's destructor runs
// after this one.
CasinoRoom::~CasinoRoom() {
    CasinoShell* shell = GetCasinoShell();
    // The tournament's money goes back before the round state is cleared.
    for (int seat = 0; seat < NumSeats(); ++seat) {
        CasinoPlayer* p = GetPlayer(seat);
        if (p && p->IsHuman() && p->GetSetAsideBankroll().dollars != 0) p->ReturnSetAsideBankroll();
    }
    if (shell && shell->IsTournamentInProgress()) shell->SetTournamentInProgress(false);
    roomseams::CloseTournamentStatusDialog();
    CloseFinishedBettingDialog();
    CloseFinishedViewingResultsDialog();
    // The other casino dialogs' planes go with the room too: none is left behind.
    CloseGamblerStatsDialog();
    CloseOutOfMoneyDialog();
    CloseLoanDialog();
    CloseCreditDialog();
    CloseCreditCardDialog();
    CloseRepayLoanDialog();
    ShowWaitIndicator(false, -1, false);
    for (int seat = 0; seat < NumSeats(); ++seat)
        if (CasinoPlayer* p = GetPlayer(seat)) {
            p->DeleteNetPlaque();
            p->ResetRoundState();
        }
    delete bettingControls;
    // This pointer and those below are set to null after deletion, because methods such as
    // UpdateBetText and ShowMenuFrameBankroll decide by a null test whether there is anything to
    // work on.
    bettingControls = nullptr;
    delete nameText;
    nameText = nullptr;
    delete bankrollText;
    bankrollText = nullptr;
    delete menuFrame;
    menuFrame = nullptr;
    roomseams::DeleteTutorialDialog();
}

// Room::Init must come first, since the seat loops below need the players it seats. The strip is
// created before the tutorial and the dialogs, and the Getting Started box comes last so that it
// can see whether another dialog is already up.
void CasinoRoom::Init() {
    Room::Init();
    CasinoShell* shell = GetCasinoShell();
    const int room = CurrentRoomNumber();
    const bool gameRoom = shell && shell->IsGameRoom(-1);
    // The shell seats the players in Room::Init: their bankrolls follow the
    // table now, and every plaque shows its seat's.
    if (gameRoom) {
        SetComputerPlayerBankrolls();
        for (int seat = 0; seat < NumSeats(); ++seat)
            shell->ShowSeatBankroll(seat);
    }

    menuFrame = new MenuFrame;
    if (zelPlane* main = g_poShell ? g_poShell->GetMainPlane() : nullptr) menuFrame->SetPlane(main);
    // The picture chosen here is read back in ShowMenuFrameBankroll to place the texts. Their
    // depths, 10000 and 10001, lie just above the strip's 9999.
    menuFrame->InitView(GetMenuFramePicture(), 0, 450, 9999, -1);
    if (room == ROOM_POKER_TOURNAMENT || gameRoom) {
        menuFrame->Show();
        // In one-player rooms the strip plays forward to its last cel, and MenuFrame::OnCelChanged
        // then puts the name and bankroll on it.
        if (IsOnePlayerRoomNumber(room)) menuFrame->SetCycle(new zelCycleForwardToEnd);
    } else {
        menuFrame->Hide();
    }

    // Read once into a local because the tournament branch below clears the shell's flag, while
    // the Getting Started test at the end still needs the value from the time of entry.
    const bool entered = shell && shell->IsTournamentEntered();
    // Loans are first shut off for game rooms in general; the loop that follows opens them again
    // for five one-player rooms, unless a tournament is being entered. The order matters, as the
    // reverse would leave those rooms without loans.
    if (entered || gameRoom) DisableMenuItem(CMD_LOAN);
    if (!entered)
        for (int r :
             {ROOM_SLOT_MACHINES, ROOM_VIDEO_POKER, ROOM_VIDEO_BLACKJACK, ROOM_KENO, ROOM_HORSE_RACING})
            if (r == room) EnableMenuItem(CMD_LOAN, true);

    if (IsTableGameRoom()) CreateBettingControls();
    SetUpTutorial();

    if (shell && !entered) {
        for (int seat = 0; seat < NumSeats(); ++seat) {
            CasinoPlayer* p = GetPlayer(seat);
            if (!p || !p->IsHuman()) continue;
            // Repayment comes before the upgrade, so the card level is judged on the bankroll and
            // loan as the repayment leaves them. Both are tried for human players only.
            if (p->CanRepayLoan()) {
                p->RepayLoan(false);
                ShowRepayLoanDialog(p->GetName());
            }
            if (p->UpgradeCreditLevel()) ShowCreditCardDialog(p);
        }
    } else if (shell) {
        // The tournament starts in this room.
        DisableMenuItem(CMD_CASINO_TUTORIAL);
        DisableMenuItem(CMD_CASINO_TUTORIAL_SWITCH);
        if (room != ROOM_POKER) roomseams::ShowTournamentStatusDialog();
        // The pending flag is cleared before the settings dialog opens, so the dialog is offered
        // once per tournament start.
        if (shell->IsTournamentStartPending()) {
            shell->SetTournamentStartPending(false);
            OpenSettingsDialog(4);
        }
        // The tournament passes from entered to in progress here. The entered flag lasts only from
        // sign-up to this room's Init, and the destructor ends the in-progress state when the room
        // goes.
        shell->SetTournamentEntered(false);
        shell->SetTournamentInProgress(true);
    }
    // A table drawn as pieces over the room's picture stands on the player's
    // felt: without one, the room change's curtain would stay behind it. The
    // rooms of one player draw their whole screen.
    if (GetPicture() == 0 && !IsOnePlayerRoomNumber(room)) ApplyBackground();

    // The player's "show this each time" box: a game's first steps greet the
    // player at the door, except in a tournament, where the way back out
    // would leave it, and behind a box the room already opened.
    if (gameRoom && !entered && !InATournament() && !(g_poShell && g_poShell->GetDialog()))
        if (Player* me = shell->GetLoggedInPlayer(); me && !me->IsEmpty())
            OpenGettingStartedDialog(false, true);
}

// ---------------------------------------------------------------- input and the idle comment

void CasinoRoom::HandleEvent(zelEvent* event) {
    if (!event) return;
    // Mouse movement does not count as input, so a player who only moves the pointer can still
    // draw an idle comment.
    if (event->m_iType != EVENT_MOUSE_MOVE) lastInputTime = CasinoRoomMilliseconds();
    if ((event->m_iType == EVENT_BUTTON_DOWN || event->m_iType == EVENT_KEY) &&
        roomseams::TutorialWantsWaking())
        roomseams::WakeTutorialDialog();
    // L or Shift+L opens the loan dialog, but only if nobody has claimed the key, no dialog is
    // open, and the menu holds an enabled loan item. The menu state set in Init thus governs the
    // key as well. The event is marked as claimed before Room::HandleEvent sees it.
    if (event->m_iType == EVENT_KEY && !event->m_bClaimed && std::tolower(event->m_ucKey) == 'l' &&
        !(g_poShell && g_poShell->GetDialog()) && FindMenuItem(CMD_LOAN) && IsMenuItemEnabled(CMD_LOAN)) {
        ShowLoanDialog();
        event->m_bClaimed = true;
    }
    Room::HandleEvent(event);
}

// With false the tags are hidden unconditionally, as DoitWhileDialog needs; with true only if
// something other than the main plane lies under the pointer, as the pass in Doit needs.
void CasinoRoom::HideBetTags(bool onlyUnderAnotherPlane) {
    zelPlane* main = g_poShell ? g_poShell->GetMainPlane() : nullptr;
    if (!main) return;
    // A box or menu that opened under a still pointer sends the table no move.
    if (onlyUnderAnotherPlane &&
        g_poShell->FindPlaneAt(main->GetX() + main->GetMouseX(), main->GetY() + main->GetMouseY(),
                               main->GetWindow()) == main)
        return;
    const zelList& cast = main->GetCast();
    for (int32_t i = 0; i < cast.Size(); ++i)
        if (auto* area = dynamic_cast<BetAreaDisplay*>(cast.At(i))) area->HideTag();
    // The turn arrow's tag too.
    if (BetTag* tag = waitIndicator ? waitIndicator->GetTag() : nullptr; tag && !tag->IsHidden()) tag->Hide();
}

// Tags are hidden on each pass because the table is covered by the dialog. The strip is stepped by
// hand only until its last cel, when the name and bankroll can appear.
void CasinoRoom::DoitWhileDialog() {
    Room::DoitWhileDialog();
    HideBetTags(false);
    // A box opened with the room (keno's ticket) would hold the strip shut.
    if (menuFrame && !menuFrame->IsHidden() && menuFrame->GetCel() != menuFrame->GetLastCel())
        menuFrame->Doit();
}

void CasinoRoom::Doit() {
    Room::Doit();
    HideBetTags(true);
    const uint32_t now = CasinoRoomMilliseconds();
    // The unsigned subtraction stays right when the millisecond counter wraps: from 0xFFFFFF00 to
    // 0x00000100 gives 0x200, or 512 ms.
    if (now - lastInputTime < IDLE_COMMENT_MS) return;
    // Restarted before a speaker or situation is looked for, so a pass that finds neither waits a
    // full idle period before the next try instead of trying again on each pass.
    lastInputTime = now;
    Shell* shell = g_poProductShell;
    const int seat = shell ? shell->PickRandomAISeat() : -1;
    if (seat < 0) return;
    const int32_t situation = PickIdleSituation();
    if (situation == -1) return;
    SituationRequest request;
    request.iSeat = seat;
    request.iSituation = situation;
    request.iAlternative = -1;
    request.dAlternativeChance = 0;
    request.dImportance = 0.25;
    SayIdleComment(request);
}

void CasinoRoom::SayIdleComment(const SituationRequest& request) {
    if (g_poProductShell) g_poProductShell->ReactToSituation(&request, nullptr, 0, true);
}

// The rules are applied in order and a later match replaces an earlier one: at 23 on a Friday the
// late-night situation is set first and Friday night then takes its place. Hours outside the
// rules, such as 4 or 15 on a Monday, fall through to the weekday.
int32_t CasinoRoom::PickIdleSituation() {
    // Noon on Sunday stands if an installed local time function leaves a value unwritten; weekdays
    // count from 0 for Sunday, as in tm_wday.
    int hour = 12, weekday = 0;
    if (LocalTime()) {
        LocalTime()(&hour, &weekday);
    } else {
        const time_t now = time(nullptr);
        tm local{};
        localtime_r(&now, &local);
        hour = local.tm_hour;
        weekday = local.tm_wday;
    }
    int32_t situation = -1;
    if (hour >= 22 || hour < 4) situation = SITUATION_GENERIC_TIME_LATE;
    if (hour >= 5 && hour <= 9) situation = SITUATION_GENERIC_TIME_MORNING;
    if (hour == 12) situation = SITUATION_GENERIC_TIME_LUNCH;
    if (hour >= 17 && weekday == 5) situation = SITUATION_GENERIC_TIME_FRIDAY_NIGHT;
    // A rule that applied gives way to the weekday one time in three.
    if (situation == -1 || RandomNumber(3) == 0) {
        static const int32_t kWeekdays[7] = {SITUATION_GENERIC_DAY_SUNDAY,   SITUATION_GENERIC_DAY_MONDAY,
                                             SITUATION_GENERIC_DAY_TUESDAY,  SITUATION_GENERIC_DAY_WEDNESDAY,
                                             SITUATION_GENERIC_DAY_THURSDAY, SITUATION_GENERIC_DAY_FRIDAY,
                                             SITUATION_GENERIC_DAY_SATURDAY};
        // An installed local time function could give a weekday outside 0 to 6. The answer is then
        // -1, which Doit takes as nothing to say.
        situation = weekday >= 0 && weekday < 7 ? kWeekdays[weekday] : -1;
    }
    return situation;
}

// ---------------------------------------------------------------- menus and commands

bool CasinoRoom::GetMenuBar(int32_t* x, int32_t* y, const MenuBarEntry** table) {
    // The table is required, but either coordinate may be null when the caller does not want it.
    if (!table) return false;
    const ShellPoint at = g_poProductShell ? g_poProductShell->GetMenuBarPosition() : ShellPoint{};
    if (x) *x = at.iX;
    if (y) *y = at.iY;
    *table = kCasinoMenuBar;
    return true;
}

// Adapts the File and Help menus for a casino table. Items are looked up before they are added, so
// filling the same menu twice does not double them.
void CasinoRoom::FillCasinoMenu(zelMenu* menu, int32_t menuId, bool withTutorial) {
    if (!menu) return;
    if (menuId == MENU_TABLE_FILE) {
        for (int32_t id : {CMD_CHANGE_PLAYER, CMD_PAUSE, CMD_SAVE, CMD_RESTORE})
            menu->DeleteItem(id, 0);
        // The loan first, in the place of the commands gone, so Quit stays last.
        if (!menu->FindItem(CMD_LOAN)) menu->AddItemById(CMD_LOAN, -1, -1, false);
    } else if (menuId == MENU_TABLE_HELP) {
        // Getting Started stays: the table's Help menu is its only way in, and
        // its own page says it opens again from there.
        if (withTutorial) {
            if (!menu->FindItem(CMD_CASINO_TUTORIAL)) menu->AddItemById(CMD_CASINO_TUTORIAL, -1, -2, false);
            if (!menu->FindItem(CMD_CASINO_TUTORIAL_SWITCH))
                menu->AddItemById(CMD_CASINO_TUTORIAL_SWITCH, -1, -2, false);
        }
    } else {
        // Other menus are left whole: the shell still adds the games or the
        // characters after their last separator.
        return;
    }
    // What the deletions left first, last or doubled.
    TidyMenuSeparators(menu);
}

// The two keno commands are finished here and return, while the tutorial commands and those not
// listed go on to Room::HandleCommand.
void CasinoRoom::HandleCommand(int32_t command, int32_t menuId) {
    switch (command) {
    case CMD_ENTER_KENO:
        if (g_poProductShell) g_poProductShell->EnterGameRoom(ROOM_KENO, -1);
        return;
    case CMD_KENO_TICKET:
        ShowKenoTicketDialog();
        return;
    case CMD_CASINO_TUTORIAL:
        StartTutorial();
        break;
    case CMD_CASINO_TUTORIAL_SWITCH:
        if (CasinoPlayer* me = dynamic_cast<CasinoPlayer*>(g_poProductShell->GetLoggedInPlayer())) {
            // Room -1 stands for the current room, so the switch flips for this game alone. It is
            // saved first, and SetUpTutorial below then brings the menu and the dialog into line
            // with it.
            me->SetTutorialSwitch(!me->GetTutorialSwitch(-1), -1);
            me->SaveProfile();
        }
        SetUpTutorial();
        break;
    default:
        break;
    }
    Room::HandleCommand(command, menuId);
}

bool CasinoRoom::ShowsCharacters() {
    const int room = CurrentRoomNumber();
    if (room == ROOM_FLOOR_MAP) return false;
    if (IsTableGameRoomNumber(room)) return true;
    if (IsOnePlayerRoomNumber(room)) return false;
    // A room number must fall in one of the groups above. One that does not stops at the assertion
    // where assertions are active, and otherwise counts as a room with characters.
    ZEL_ASSERT(false);
    return true;
}

// Asks nothing when the room has no objection or a tournament has been entered, since the player
// is then on the way to its room. Otherwise the question names the game, and also the stakes if
// leaving would cost any. Only Yes lets the player go.
bool CasinoRoom::ConfirmLeave() {
    CasinoShell* shell = GetCasinoShell();
    if (CanLeaveWithoutAsking() || (shell && shell->IsTournamentEntered())) return true;
    char game[256] = {};
    if (g_poProductShell) g_poProductShell->GetGameName(CurrentRoomNumber(), game, int(sizeof game));
    char text[1024];
    const Money lost = GetMoneyLostByLeaving();
    if (lost > Money{})
        FormatMessageText(text, GetString(STR_LEAVE_GAME_LOSES_STAKES), {game, MoneyText(lost)});
    else
        FormatMessageText(text, GetString(STR_LEAVE_GAME_QUESTION), {game});
    return ShowMessage(text, GetString(STR_LEAVE_GAME_CAPTION), ZMB_YESNO) == ZID_YES;
}

// Adds up what the human seats have in play; computer players' stakes are left out. Two humans
// with $25 and $40 on the table give $65, and no shell gives zero.
Money CasinoRoom::GetMoneyLostByLeaving() {
    Shell* shell = g_poProductShell;
    Money lost;
    for (int seat = 0; shell && seat < shell->GetNumSeats(); ++seat) {
        Player* p = shell->GetSeatPlayer(seat);
        if (!p || !p->IsHuman()) continue;
        // Some rooms set the amount rather than add to it.
        Money inPlay;
        AddPlayerMoneyInPlay(seat, &inPlay);
        lost = lost + inPlay;
    }
    return lost;
}

// ---------------------------------------------------------------- the games' defaults

CasinoPlayer* CasinoRoom::GetCurrentPlayer() {
    return dynamic_cast<CasinoPlayer*>(g_poProductShell ? g_poProductShell->GetLoggedInPlayer() : nullptr);
}

// The default is the top left corner. SetUpTutorial takes the position from here, so a game that
// wants another place overrides this.
void CasinoRoom::GetTutorialDialogPosition(int32_t* x, int32_t* y) {
    if (x) *x = 0;
    if (y) *y = 0;
}

void CasinoRoom::UpdateBetText() {
    if (bettingControls) bettingControls->UpdateBetText();
}

// The minimum is used only for the message with a number in it; for other messages its value is
// ignored.
void CasinoRoom::TellPlayer(int32_t message, int32_t caption, int32_t minimum) {
    char text[1024];
    // Only the below-the-minimum message has a number in it.
    if (message == STR_BELOW_TABLE_MINIMUM)
        FormatMessageText(text, GetString(message), {int(minimum)});
    else
        CopyTextBounded(text, sizeof text, GetString(message));
    ShowMessage(text, GetString(caption), ZMB_OK);
}

void CasinoRoom::PlayChipSound() {
    if (g_poProductShell) g_poProductShell->PlaySound(SND_CHIP, nullptr, nullptr, -1, -1);
}

// ---------------------------------------------------------------- the game's steps

void CasinoRoom::CueGameStep(int32_t ticks) {
    // Without a script the request is dropped, and no step is cued.
    if (zelScript* script = GetScript()) script->Wait(1, ticks);
}

// Takes ownership of the child: it is handed to the room's script, or deleted when there is none,
// so the caller must not use it to free it afterwards.
void CasinoRoom::CueGameStepAfterScript(zelScript* child) {
    zelScript* script = GetScript();
    if (!script) {
        delete child;
        return;
    }
    // No tick count is given here, since the step is meant to follow the child script and not a
    // fixed delay.
    script->Wait(1, -1);
    script->SetScript(child);
}

// ---------------------------------------------------------------- the chip rack

bool CasinoRoom::IsTableGameRoom() {
    // Both tests are needed: the shell must regard this as a game room, and the room's number must
    // be one of those with a chip rack.
    CasinoShell* shell = GetCasinoShell();
    return shell && shell->IsGameRoom(-1) && IsChipRackRoomNumber(CurrentRoomNumber());
}

void CasinoRoom::CreateBettingControls() {
    // Created once; a second call keeps the existing rack. Rooms without a rack leave the pointer
    // null, which the show, hide and update methods accept.
    if (!bettingControls) {
        bettingControls = new BettingControls;
        bettingControls->Create();
    }
}

void CasinoRoom::ShowBettingControls() {
    if (bettingControls) bettingControls->Show();
}

void CasinoRoom::HideBettingControls() {
    if (bettingControls) bettingControls->Hide();
}

// ---------------------------------------------------------------- the strip

int32_t CasinoRoom::GetMenuFramePicture() {
    CasinoShell* shell = GetCasinoShell();
    const int room = CurrentRoomNumber();
    // The poker tournament room is let through to the switch even when the shell does not count it
    // as a game room. Other rooms that are not games get the narrow strip at once.
    if (room != ROOM_POKER_TOURNAMENT && !(shell && shell->IsGameRoom(-1))) return PIC_STRIP_NARROW;
    switch (room) {
    case ROOM_HORSE_RACING:
    case ROOM_KENO:
    case ROOM_PAI_GOW:
    case ROOM_POKER_TOURNAMENT:
        return PIC_STRIP_NARROW;
    // Baccarat's, craps' and roulette's own menu-bar buttons need the room the wide strip leaves.
    case ROOM_BACCARAT:
    case ROOM_BLACKJACK:
    case ROOM_CARIBBEAN_STUD:
    case ROOM_CRAPS:
    case ROOM_LET_IT_RIDE:
    case ROOM_POKER:
    case ROOM_ROULETTE:
    case ROOM_SLOT_MACHINES:
    case ROOM_THREE_CARD_POKER:
    case ROOM_VIDEO_BLACKJACK:
    case ROOM_VIDEO_POKER:
    case ROOM_SULTAN_SLOT:
    case ROOM_ROADKILL_SLOT:
        return PIC_STRIP_WIDE;
    default:
        ZEL_ASSERT(0);
        return PIC_STRIP_WIDE;
    }
}

// Called when the strip reaches its last cel, and does nothing on earlier ones. The two texts are
// created on first use and kept, so later calls only refresh their content.
void CasinoRoom::ShowMenuFrameBankroll() {
    if (!menuFrame || menuFrame->GetCel() != menuFrame->GetLastCel()) return;
    // The texts' left edge depends on which strip is in use: 236 on the wide one and 176 on the
    // narrow one.
    const int32_t x = menuFrame->GetView() == PIC_STRIP_WIDE ? 236 : 176;
    CasinoPlayer* me =
        dynamic_cast<CasinoPlayer*>(g_poProductShell ? g_poProductShell->GetLoggedInPlayer() : nullptr);
    if (!me) return;
    // Until the login seats a player, the seat's record holds only the
    // default bankroll, which is nobody's.
    if (g_poProductShell->NoHumanPlayers()) {
        // The texts are hidden and not deleted, so they can be filled and shown again once a
        // player has logged in.
        for (zelText* t : {nameText, bankrollText})
            if (t && !t->IsHidden()) t->Hide();
        return;
    }
    char money[MONEY_BUFFER_SIZE] = {};
    FormatMoney(me->GetBankroll(), money, sizeof money, true, true, true);
    zelPlane* main = g_poShell ? g_poShell->GetMainPlane() : nullptr;
    if (!nameText) {
        nameText = new zelText;
        if (main) nameText->SetPlane(main);
        nameText->Setup("", FONT_STRIP, 118, 14, x, 453, 10000, JUSTIFY_CENTER | JUSTIFY_TOP, -1);
    }
    if (!bankrollText) {
        bankrollText = new zelText;
        if (main) bankrollText->SetPlane(main);
        bankrollText->Setup("", FONT_STRIP, 118, 14, x, 464, 10001, JUSTIFY_CENTER | JUSTIFY_TOP, -1);
    }
    nameText->SetText(me->GetName());
    bankrollText->SetText(money);
    nameText->Show();
    bankrollText->Show();
}

// ---------------------------------------------------------------- the tutorial

void CasinoRoom::SetUpTutorial() {
    CasinoShell* shell = GetCasinoShell();
    const int room = CurrentRoomNumber();
    if (!shell || !shell->IsGameRoom(-1) || room == ROOM_KENO || room == ROOM_HORSE_RACING) return;
    int32_t x = 0, y = 0;
    // Asked before the dialog is set up because a game may override the position.
    GetTutorialDialogPosition(&x, &y);
    roomseams::SetUpTutorialDialog(x, y);
    if (shell->IsTutorialOn(-1)) {
        CheckMenuItem(CMD_CASINO_TUTORIAL_SWITCH);
        roomseams::ShowTutorialDialog();
        if (room == ROOM_POKER) EnableMenuItem(CMD_POKER_TUTORIAL_ITEM, true);
    } else {
        UncheckMenuItem(CMD_CASINO_TUTORIAL_SWITCH);
        DisableMenuItem(CMD_CASINO_TUTORIAL);
        roomseams::CloseTutorialDialog();
        if (room == ROOM_POKER) DisableMenuItem(CMD_POKER_TUTORIAL_ITEM);
    }
}

void CasinoRoom::StartTutorial() {
    // The menu item's state is the gate: Init disables it on entering a tournament and
    // SetUpTutorial does so while the switch is off, and then the command has no effect here.
    if (!InATournament() && IsMenuItemEnabled(CMD_CASINO_TUTORIAL)) StartTutorial(false);
}

// ---------------------------------------------------------------- tournaments

void CasinoRoom::OpenLoginDialogChecked(bool a, bool b, int32_t c, bool d) {
    CasinoShell* shell = GetCasinoShell();
    if (!shell || !shell->IsAnyTournamentMode()) {
        OpenLoginDialog(a, b, c, d, false);
        return;
    }
    // Someone must be able to join: a profile not seated that covers the buy-in.
    Player* scratch = shell->CreatePlayer();
    // If the shell creates a player that is not a CasinoPlayer, the candidate is null, the loop is
    // skipped and the message appears. Ownership stays with scratch, which is deleted either way.
    CasinoPlayer* candidate = dynamic_cast<CasinoPlayer*>(scratch);
    bool found = false;
    // Tries user0.log to user99.log and stops at the first match. Numbers whose profile does not
    // load are passed over, so gaps do no harm. A bankroll equal to the buy-in is enough: with a
    // buy-in of 500, 500 qualifies and 499 does not.
    for (int n = 0; n < 100 && candidate && !found; ++n) {
        const std::string file = "user" + std::to_string(n) + ".log";
        if (!candidate->LoadProfile(file.c_str())) continue;
        found = !shell->IsNamedPlayerSeated(candidate->GetName()) &&
                candidate->GetBankrollDollars() >= shell->GetTournamentBuyIn();
    }
    delete scratch;
    if (!found) {
        ShowMessage(GetString(STR_NOBODY_CAN_JOIN), GetString(STR_TOURNAMENT_CAPTION), ZMB_OK);
        return;
    }
    OpenLoginDialog(a, b, c, d, false);
}
