/*
 * Runs the poker table as a casino room and gives the game its way out to the shell, the menus and
 * the dialogs. RoomPokerHooks takes the game's requests and passes most of them to RoomPoker,
 * which owns the PokerGame and the tournament boxes. SetUpTable builds the game after Init, so the
 * methods in between must cope with a null game. Casino seats and poker seats are numbered
 * separately, and GetPokerPlayerOfSeat translates between them. Waits are ended by setting a
 * script's ticks to zero, and the destructor takes everything down in a fixed order.
 */
#include "games/poker/PokerRoom.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/OutOfMoneyDialog.h"
#include "casino/TutorialDialog.h"
#include "data/DataIds.h"
#include "games/poker/DealDialog.h"
#include "games/poker/DiscardDialog.h"
#include "games/poker/MakePlayDialog.h"
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerPlayScript.h"
#include "games/poker/PokerPlayer.h"
#include "games/poker/PokerRoomInterface.h"
#include "games/poker/PokerRoomScript.h"
#include "games/poker/PokerSettings.h"
#include "games/poker/PokerTournRecords.h"
#include "games/poker/PokerTournamentEndRoundDialog.h"
#include "games/poker/PokerTournamentInProgressDialog.h"
#include "games/poker/PokerTournamentStatisticsDialog.h"
#include "games/poker/PokerTournamentStatusDialog.h"
#include "games/poker/PokerTournamentWinnerDialog.h"
#include "shell/MessageTable.h"
#include "shell/Player.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelEvent.h"
#include "zellib/zelMenu.h"
#include "zellib/zelShell.h"

#include <cctype>

// The room now standing, set by the constructor. The destructor clears it only if it still points
// to itself, so a successor that is already built keeps its place.
RoomPoker* roomPoker = nullptr;

namespace {

// Where the seats' characters stand, by casino seat (the human at 0).
constexpr int32_t kSeatX[8] = {321, 14, 218, 530, 530, 530, 14, 14};
constexpr int32_t kSeatY[8] = {310, 30, 30, 30, 170, 310, 310, 170};
// The turn arrow from each seat's plaque: on the portrait's top corner away
// from the cards; the top middle seat, between two hands, above its portrait.
struct ArrowOffset {
    int32_t dx, dy;
};
constexpr ArrowOffset kArrowOffsets[8] = {{91, -70}, {17, -70}, {54, -104}, {91, -70},
                                          {91, -70}, {91, -70}, {17, -70},  {17, -70}};

// The table's place in the tutorial's pointer: one pixel in from the button.
constexpr int32_t kPointerPriority = 100;
constexpr int32_t kPointerAlpha = 100;

// A null player gives a block with no data and size 0. Callers test IsValid before they read or
// write through it.
PokerSettings BlockOf(Player* player) {
    return PokerSettings(player ? player->GetGameSpecificSettings(ROOM_POKER) : nullptr,
                         player ? size_t(player->GetGameSpecificSettingsSize(ROOM_POKER)) : 0);
}

void TellFileTroubles() {
    // Each trouble of the tournament file is told once.
    if (TakeTournamentFileWriteFailure())
        ShowMessage(GetString(STR_POKER_FILE_NOT_WRITTEN), GetString(STR_POKER_FILE_CAPTION), ZMB_OK);
}

} // namespace

// ---------------------------------------------------------------- the hooks

void RoomPokerHooks::PlaySound(int32_t number) {
    if (g_poProductShell) g_poProductShell->PlaySound(number, nullptr, nullptr, -1, -1);
}

// The shell cues the script when the sound is done. If no sound starts, the cue is released at
// once, or the script would wait for an end that does not come.
void RoomPokerHooks::PlaySoundThenCue(int32_t number, zelScript* cue) {
    if (!g_poProductShell || g_poProductShell->PlaySound(number, nullptr, cue, -1, -1) <= 0)
        if (cue) cue->SetTicks(0);
}

void RoomPokerHooks::ClearTutorialTopics() {
    if (TutorialDialog* tutorial = GetTutorialDialog()) tutorial->ClearTopics();
}

// A textMessage of -1 changes only the enabled state and leaves the label as it is.
void RoomPokerHooks::SetMenuItem(int32_t command, bool enable, int32_t textMessage) {
    m_poRoom->EnableMenuItem(command, enable);
    if (textMessage == -1) return;
    m_poRoom->SetMenuItemLabel(command, textMessage);
}

void RoomPokerHooks::CheckMenuItem(int32_t command) {
    m_poRoom->CheckMenuItem(command);
}

// Hangs the deal under the room's script, which must exist first: without it no deal is made and
// the result is false. The net chips are reset before the deal is attached, so the new hand counts
// from zero.
bool RoomPokerHooks::StartDealScript(int32_t gameType) {
    zelScript* script = m_poRoom->GetScript();
    zelScript* deal = script ? MakePokerDealScript(gameType) : nullptr;
    if (!deal) return false;
    // Each hand's net chips go into the table result once, at the hand's end.
    if (PokerGame* game = m_poRoom->GetGame())
        for (int seat = 0; seat < game->GetNumberOfPlayersAtTable(); ++seat)
            if (PokerPlayer* p = game->GetPlayer(seat)) p->ResetNetChips();
    script->SetScript(deal);
    return true;
}

void RoomPokerHooks::ShowOutOfMoneyDialog(int casinoPlayer) {
    m_poRoom->ShowOutOfMoneyDialog(casinoPlayer);
}

// The seat must change hands before the reset, which reads the character that now sits there.
void RoomPokerHooks::ChangePlayerAtSeat(int casinoPlayer) {
    m_poRoom->ChangePlayerAtSeat(casinoPlayer);
    // The newcomer's strategy and labels are the new character's.
    if (PokerPlayer* p = m_poRoom->GetPokerPlayerOfSeat(casinoPlayer)) p->Reset(false);
}

void RoomPokerHooks::EndTournamentRound() {
    m_poRoom->EndTournamentRound();
}

void RoomPokerHooks::StartNewTournament() {
    if (PokerGame* game = m_poRoom->GetGame()) game->StartNewTournament();
}

// Opens a restore that EndRestore closes. The table is cleared first, and the seats are matched to
// the casino's players once the restored state is in.
void RoomPokerHooks::BeginRestore() {
    // Nothing said or dealt carries over into the restored table.
    if (g_poProductShell) g_poProductShell->StopTalkingAndCue();
    if (PokerGame* game = m_poRoom->GetGame()) game->ClearTable(true);
}

void RoomPokerHooks::EndRestore() {
    m_poRoom->SyncSeats();
}

int32_t RoomPokerHooks::GetTournamentHandsDealt() {
    return m_poRoom->GetTournamentHandsDealt();
}

// Refreshes the bankroll of each casino seat, and in a tournament first remakes the characters of
// the seats that are not empty.
void RoomPokerHooks::UpdateSeatPictures() {
    CasinoShell* shell = GetCasinoShell();
    if (!shell) return;
    const bool tournament = m_poRoom->InATournament();
    for (int seat = 0; seat < shell->GetNumSeats(); ++seat) {
        CasinoPlayer* p = GetPlayer(seat);
        // A tournament's opponents were drawn after the seats were filled:
        // each character is made again as the player it is now.
        if (tournament && p && p->GetGameSettings() && p->GetGameSettings()->iKind != KIND_EMPTY)
            p->CreateCharacter(-1, nullptr, true);
        shell->ShowSeatBankroll(seat);
    }
}

void RoomPokerHooks::OnTournamentWinner() {
    // No casino tournament starts at this table; a poker tournament ends through its own boxes.
}

void RoomPokerHooks::OpenEndOfRoundDialog(int32_t round, bool humanOut, int32_t eliminationHand,
                                          const char* humanName, int32_t seat1, int32_t seat2, int32_t seat3,
                                          zelScript* cue) {
    (void)cue; // the box's OK cues the room's script
    m_poRoom->OpenEndOfRoundDialog(round, humanOut, eliminationHand, humanName, seat1, seat2, seat3);
}

void RoomPokerHooks::ShowEndOfTournament(int32_t reason) {
    m_poRoom->ShowEndOfTournament(reason);
}

bool RoomPokerHooks::IsTournamentOver() {
    return m_poRoom->IsTournamentOver();
}

// The chosen tournament game is reset to -1 before the room changes, so the lobby does not open
// with the old choice.
void RoomPokerHooks::EnterTournamentLobby() {
    if (CasinoShell* shell = GetCasinoShell()) {
        shell->SetPokerTournamentGame(-1);
        shell->EnterGameRoom(ROOM_POKER_TOURNAMENT, -1);
    }
}

void RoomPokerHooks::EnterExitScreen() {
    if (CasinoShell* shell = GetCasinoShell()) shell->SetNewRoom(ROOM_EXIT_SCREEN);
}

// Goes to the room picked from the games menu, if one is waiting. With -1, or with poker itself,
// it goes to the first room, since entering this room again would not be leaving it.
void RoomPokerHooks::EnterPendingRoom() {
    CasinoShell* shell = GetCasinoShell();
    if (!shell) return;
    if (g_iPendingGameRoom >= 0 && g_iPendingGameRoom != ROOM_POKER)
        shell->EnterGameRoom(g_iPendingGameRoom, g_iPendingGameOption);
    else
        shell->SetNewRoom(shell->GetFirstRoom());
}

// Only Yes or OK, depending on the buttons shown, counts as consent; all other answers are false.
bool RoomPokerHooks::Ask(const char* text, const char* caption, bool yesNo) {
    const int answer = ShowMessage(text, caption, yesNo ? ZMB_YESNO : ZMB_OKCANCEL);
    return answer == (yesNo ? ZID_YES : ZID_OK);
}

void RoomPokerHooks::Tell(const char* text, const char* caption) {
    ShowMessage(text, caption, ZMB_OK);
}

void RoomPokerHooks::OnHandDealt() {
    m_poRoom->OnHandDealt();
}

void RoomPokerHooks::StartRoomTutorial() {
    m_poRoom->StartTutorial();
}

// ---------------------------------------------------------------- the room

RoomPoker::RoomPoker() {
    // The shell may be absent, so each use of it is guarded. Loading the records here lets Init
    // report a trouble with the file once the room is up.
    CasinoShell* shell = GetCasinoShell();
    if (g_poShell)
        g_poShell->SetWindowTitle(InATournament() || (shell && shell->IsAnyTournamentMode())
                                      ? GetString(STR_TITLE_POKER_TOURNAMENT)
                                      : GetGameTitle());
    SetCursor(PIC_POKER_CURSOR);
    roomPoker = this;
    LoadTournamentRecords();
}

RoomPoker::~RoomPoker() {
    // The hand's scripts go first: nothing runs on a table being taken down.
    SetScript(nullptr);
    // The records are written and the boxes closed while the game still exists, because the boxes
    // were built from it.
    SaveTournamentRecords();
    CloseEndOfTournament();
    CloseEndOfRoundDialog();
    CloseTournamentInProgress();
    CloseTournamentStatus();
    if (g_poShell) g_poShell->SetWindowTitle("");
    ShowWaitIndicator(false, -1, false);
    // This points to one of the game's players, so it is dropped before the game is deleted.
    m_poThinking = nullptr;
    DeleteGame();
    m_oHooks.DeletePlayerDialogs();
    m_oHooks.DeleteTableDisplay();
    // The tournament's portraits stay with its opponents.
    if (InATournament())
        for (int seat = 0; seat < 8; ++seat)
            if (CasinoPlayer* p = GetPlayer(seat); p && p->IsComputer()) {
                p->SetPortraitNumber(-1);
                p->GetGameSettings()->iPortrait = -1;
            }
    // The next table seats eight unless a tournament says otherwise.
    if (CasinoShell* shell = GetCasinoShell()) shell->SetSevenSeatPokerTable(false);
    if (roomPoker == this) roomPoker = nullptr;
}

// Prepares the room but not the table: the game stays null and the room's script is started.
void RoomPoker::Init() {
    CasinoRoom::Init();
    // The tournament lobby too stands on the felt.
    if (GetPicture() == 0) ApplyBackground();
    if (TutorialDialog* tutorial = GetTutorialDialog()) tutorial->ClearTopics();
    game = nullptr;
    SetScript(new RoomPokerScript(this));
    TellFileTroubles();
}

// Builds the table afresh, so it can be called again: the old game goes first. The seats are
// matched only after OpenTable, since SyncSeats looks for the game's own players.
void RoomPoker::SetUpTable() {
    DeleteGame();
    game = new PokerGame(&m_oCasino, &m_oHooks);
    game->OpenTable();
    SyncSeats();
    m_oHooks.CreatePlayerDialogs();
    if (InATournament()) ShowTournamentStatus();
}

// Finds the poker player by casino seat, because the game's index need not be the same number. It
// returns null without a game or when nobody at the table has that seat.
PokerPlayer* RoomPoker::GetPokerPlayerOfSeat(int seat) const {
    if (!game) return nullptr;
    for (int i = 0; i < game->GetNumberOfPlayersAtTable(); ++i)
        if (PokerPlayer* p = game->GetPlayer(i); p && p->GetCasinoPlayer() == seat) return p;
    return nullptr;
}

// Brings the poker table in line with the casino's seats. An occupied seat gets its bankroll
// shown; the poker player of an empty one becomes kind 0 and NOTPLAYING.
void RoomPoker::SyncSeats() {
    if (roomPoker != this || !game) return;
    CasinoShell* shell = GetCasinoShell();
    for (int seat = 7; seat >= 0; --seat) {
        CasinoPlayer* p = GetPlayer(seat);
        if (p && p->GetGameSettings() && p->GetGameSettings()->iKind != KIND_EMPTY) {
            if (shell) shell->ShowSeatBankroll(seat);
            continue;
        }
        // The poker player of that casino seat, by the table's seat order.
        if (PokerPlayer* pp = GetPokerPlayerOfSeat(seat)) {
            pp->SetPlayerKind(0);
            pp->SetPlayerStatus(PokerPlayer::NOTPLAYING);
        }
    }
}

void RoomPoker::DeleteGame() {
    delete game;
    game = nullptr;
}

// From the first deal on, CanLeaveWithoutAsking looks at the deal box. The tournament count rises
// only in a tournament.
void RoomPoker::OnHandDealt() {
    handDealt = true;
    if (InATournament()) ++tournamentHandsDealt;
}

// Ends the wait of the room's script, so it goes on at its next turn. Without a script nothing
// happens.
void RoomPoker::CueScript() {
    if (zelScript* script = GetScript()) script->SetTicks(0);
}

// ---------------------------------------------------------------- input and the frame

void RoomPoker::HandleEvent(zelEvent* event) {
    // The base room goes first, and a key it has claimed is left alone. In a tournament, i and x
    // in either case stand for the status and forfeit commands.
    CasinoRoom::HandleEvent(event);
    if (!event || event->m_bClaimed || event->m_iType != EVENT_KEY || !game || !InATournament()) return;
    const int key = std::tolower(event->m_ucKey);
    const int32_t command = key == 'i' ? CMD_POKER_TOURNAMENT_STATUS : key == 'x' ? CMD_POKER_FORFEIT : 0;
    if (command == 0) return;
    if (FindMenuItem(command) && IsMenuItemEnabled(command)) HandleCommand(command, -1);
    // The key is claimed even when its menu item is missing or disabled, so nothing else acts on
    // it.
    event->m_bClaimed = true;
}

// Runs each frame but touches the turn arrow only on a change. When the turn passes straight from
// one player to another, the arrow moves without being hidden first.
void RoomPoker::Doit() {
    CasinoRoom::Doit();
    PokerPlayer* current = nullptr;
    if (game && game->IsWaitingForPlayer()) current = game->GetPlayer(game->GetCurrentPlayer());
    if (current && current != m_poThinking) {
        m_poThinking = current;
        ShowWaitIndicator(true, current->GetCasinoPlayer(), false);
    } else if (!current && m_poThinking) {
        m_poThinking = nullptr;
        ShowWaitIndicator(false, -1, false);
    }
}

// ---------------------------------------------------------------- menus and commands

bool RoomPoker::AdjustMenus() {
    CasinoShell* shell = GetCasinoShell();
    const int32_t menu = shell && shell->IsAnyTournamentMode() ? MENU_POKER_TOURNAMENT : MENU_POKER_TABLE;
    InsertMenuButton(menu, shell ? shell->GetCasinoMenuNumber() : 56, MENU_TABLE_OPTIONS);
    return CasinoRoom::AdjustMenus();
}

// Fills the casino's part first and then takes out the pages that do not apply here.
bool RoomPoker::FillMenu(zelMenu* menu, int32_t menuId) {
    FillCasinoMenu(menu, menuId, true);
    if (menu && menuId == MENU_TABLE_OPTIONS) {
        // The table has no game page; a tournament seats its own players.
        CasinoShell* shell = GetCasinoShell();
        menu->DeleteItem(CMD_SETTINGS_GAME, 0);
        if (InATournament() || (shell && shell->IsAnyTournamentMode()))
            menu->DeleteItem(CMD_SETTINGS_PLAYERS, 0);
    }
    const bool filled = CasinoRoom::FillMenu(menu, menuId);
    // A freshly filled menu has the standard text, so the label last set by SetMenuItemLabel is
    // put back. A value of -1 means that none was set.
    if (menu && menuId == MENU_POKER_TOURNAMENT && m_iForfeitLabel != -1)
        if (zelMenuItem* item = menu->FindItem(CMD_POKER_FORFEIT)) item->SetText(GetString(m_iForfeitLabel));
    return filled;
}

// The forfeit label is remembered even if its item does not exist at the moment, and FillMenu
// applies it later. The menu is laid out again because the new text may differ in width.
void RoomPoker::SetMenuItemLabel(int32_t command, int32_t textMessage) {
    if (command == CMD_POKER_FORFEIT) m_iForfeitLabel = textMessage;
    if (zelMenuItem* item = FindMenuItem(command)) {
        item->SetText(GetString(textMessage));
        if (zelMenu* menu = item->GetMenu()) menu->Relayout();
    }
}

// Sorts out the table's own commands and passes the rest to the casino room. The play range
// includes both ends, while the act-like range holds eight commands.
void RoomPoker::HandleCommand(int32_t command, int32_t menuId) {
    if (command >= CMD_POKER_CALL_OR_CHECK && command <= CMD_POKER_FOLD) {
        m_oHooks.PressMakePlayButton(command);
        return;
    }
    if (command >= CMD_POKER_FIRST_ACT_LIKE && command < CMD_POKER_FIRST_ACT_LIKE + 8) {
        SetActLike(command, menuId);
        return;
    }
    if (command == CMD_POKER_TOURNAMENT_STATUS) {
        ShowTournamentInProgress();
        return;
    }
    if (command == CMD_POKER_FORFEIT) {
        if (game) game->ConfirmForfeit();
        return;
    }
    // Leaving for the floor: no room of the games menu is waiting.
    if (command == CMD_LEAVE_TABLE) g_iPendingGameRoom = -1;
    CasinoRoom::HandleCommand(command, menuId);
}

void RoomPoker::SetActLike(int32_t command, int32_t menuId) {
    (void)menuId;
    // Commands and characters differ by 5000, so command 5013 is character 13. GetActLikeCommand
    // goes the other way and must use the same offset.
    const int16_t character = int16_t(command - 5000);
    ClearMenuChecks(MENU_POKER_TABLE);
    CheckMenuItem(command);
    Player* me = g_poProductShell ? g_poProductShell->GetLoggedInPlayer() : nullptr;
    PokerSettings block = BlockOf(me);
    // The choice is saved with the logged-in player if there is a valid block, and given to the
    // running game in either case.
    if (block.IsValid()) {
        block.SetActLikeCharacter(character);
        g_poProductShell->SaveCurrentPlayer();
    }
    if (game) game->SetActLikeCharacter(character);
}

// Only characters 13 to 20 have a menu command, 5013 to 5020; for others, or without a game, the
// result is -1.
int32_t RoomPoker::GetActLikeCommand() const {
    const int32_t c = game ? game->GetActLikeCharacter() : -1;
    return c >= 13 && c <= 20 ? c + 5000 : -1;
}

const char* RoomPoker::GetGameTitle() {
    CasinoShell* shell = GetCasinoShell();
    const int32_t g = shell ? shell->GetPokerVariant() : 0;
    // Relies on seven titles in a row, in the order of the variants. Variant 3 takes the fourth
    // title; -1 or 7 falls back to the first.
    return GetString(STR_POKER_TITLE_HOLDEM + (g >= 0 && g < 7 ? g : 0));
}

const char* RoomPoker::GetTournamentTitle() const {
    return game ? game->GetTournamentTitle() : GetGameTitle();
}

// ---------------------------------------------------------------- leaving

bool RoomPoker::CanLeaveWithoutAsking() {
    if (!game || !m_oHooks.GetDealDialog() || !handDealt) return true;
    return m_oHooks.GetDealDialog()->IsOpen();
}

bool RoomPoker::ShowsCharacters() {
    CasinoShell* shell = GetCasinoShell();
    return !(shell && shell->IsTournamentEntered());
}

// Returns true if the player may go, and settles the hand and the tournament on the way. A table
// outside a tournament asks only its own question or the casino's. A forfeited game is left
// without one.
bool RoomPoker::ConfirmLeave() {
    if (game && game->IsForfeited()) return true;
    CasinoShell* shell = GetCasinoShell();
    if (!InATournament()) {
        // Cards still held are given up with the chips already in the pot:
        // the table's own question says so.
        if (game && !CanLeaveWithoutAsking() && !(shell && shell->IsTournamentEntered()) &&
            game->IsHandInProgress() && !game->HasHumanFolded())
            return ShowMessage(GetString(STR_POKER_HAND_IN_PROGRESS),
                               GetString(STR_POKER_HAND_IN_PROGRESS_CAPTION), ZMB_YESNO) == ZID_YES;
        return CasinoRoom::ConfirmLeave();
    }
    if (game && !game->HumanWasEliminated() && shell && shell->IsPokerTournamentPlaying()) {
        const bool folded = game->HasHumanFolded();
        const bool inHand = game->IsHandInProgress();
        // Only a player who still holds cards is asked, and No stops everything before the pot is
        // touched. After a fold the pot goes to the computer without a question.
        if (inHand && !folded) {
            if (ShowMessage(GetString(STR_POKER_HAND_IN_PROGRESS),
                            GetString(STR_POKER_HAND_IN_PROGRESS_CAPTION), ZMB_YESNO) != ZID_YES)
                return false;
            game->ForfeitPotToComputer();
        } else if (inHand) {
            game->ForfeitPotToComputer();
        }
        game->EndPokerTournament(10);
        shell->SetPokerTournamentPlaying(false);
        return true;
    }
    // In round 3 the first attempt shows the closing box and refuses to leave. ShowEndOfTournament
    // sets the end as pending, so the next attempt passes this test and goes through.
    if (game && game->GetCurrentRound() == 3 && !game->IsEndPending()) {
        ShowEndOfTournament(8);
        return false;
    }
    if (game) game->EndPokerTournament(9);
    return true;
}

bool RoomPoker::ConfirmQuit() {
    return !game || game->ConfirmLeaveTable();
}

void RoomPoker::ApplyGameSettingsPage(SettingsDialog*, int32_t) {
    SyncSeats();
}

void RoomPoker::OnPlayersChanged(bool) {
    if (g_poProductShell) g_poProductShell->StopTalkingAndCue();
    SyncSeats();
}

void RoomPoker::OpenStatisticsDialog() {
    if (InATournament())
        ShowTournamentStatistics(true);
    else
        Room::OpenStatisticsDialog();
}

// Seats 0 to 7 have their own arrow offsets; another seat is left to the base room, since it would
// index past the table.
void RoomPoker::GetWaitIndicatorOffset(int seat, int32_t* dx, int32_t* dy) {
    if (seat < 0 || seat >= 8) return CasinoRoom::GetWaitIndicatorOffset(seat, dx, dy);
    *dx = kArrowOffsets[seat].dx, *dy = kArrowOffsets[seat].dy;
}

int32_t RoomPoker::GetSeatX(int seat) {
    return seat >= 0 && seat < 8 ? kSeatX[seat] : 0;
}

int32_t RoomPoker::GetSeatY(int seat) {
    return seat >= 0 && seat < 8 ? kSeatY[seat] : 0;
}

// ---------------------------------------------------------------- seats' money and statistics

CasinoPlayer* RoomPoker::GetCurrentPlayer() {
    if (!game) return nullptr;
    PokerPlayer* p = game->GetPlayer(game->GetCurrentPlayer());
    return p ? GetPlayer(p->GetCasinoPlayer()) : nullptr;
}

// Overwrites the amount instead of adding to it, and gives zero when leaving is free. A null game
// counts as free to leave, so the pot is read only when there is one.
void RoomPoker::AddPlayerMoneyInPlay(int seat, Money* money) {
    if (!money) return;
    *money = Money{};
    if (CanLeaveWithoutAsking()) return;
    PokerPlayer* p = GetPokerPlayerOfSeat(seat);
    if (p) money->dollars = game->thePot.GetChipsInPot(int16_t(p->GetPotIndex()));
}

// After a fold, or between hands, leaving costs nothing more, so the casino's calculation is asked
// only for a hand still held.
Money RoomPoker::GetMoneyLostByLeaving() {
    if (!game || !game->IsHandInProgress() || game->HasHumanFolded()) return {};
    return CasinoRoom::GetMoneyLostByLeaving();
}

void RoomPoker::RefreshBankrollDisplay() {
    // The table knows no sitting out: a broke player who would rather go is
    // taken off it (the box sets the flag only for that choice).
    CasinoPlayer* who = g_poOutOfMoneyDialog ? g_poOutOfMoneyDialog->GetPlayer() : nullptr;
    if (!who || !who->sitsOut || InATournament()) return;
    // The flag is cleared before the command runs, so another refresh on the way out does not
    // start leaving again.
    who->sitsOut = 0;
    HandleCommand(CMD_LEAVE_TABLE, MENU_TABLE_CASINO);
}

// Adds the room result to the saved table total. The player is used only after the block has
// proved valid, so this relies on the block of a null player being invalid.
void RoomPoker::UpdateStatisticsB(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    PokerSettings block = BlockOf(p);
    if (!block.IsValid()) return;
    block.SetTableResult(block.GetTableResult() + p->GetRoomResult());
    p->SaveProfile();
}

// Works like UpdateStatisticsB, but adds the tournament's net to the tournament total.
void RoomPoker::UpdateStatisticsA(int seat) {
    CasinoPlayer* p = GetPlayer(seat);
    PokerSettings block = BlockOf(p);
    if (!block.IsValid()) return;
    block.SetTournamentResult(block.GetTournamentResult() + p->GetTournamentNet());
    p->SaveProfile();
}

// ---------------------------------------------------------------- the end of a tournament hand

bool RoomPoker::IsTournamentOver() {
    if (!InATournament()) return true;
    return CountSeatsAbleToBet() == 1;
}

// Closes the books on a hand and returns true if play goes on. The hand is counted and recorded
// before the end is tested, so the closing box includes it. With three seats able to bet the
// result is true; with one, the box opens and the result is false.
bool RoomPoker::EndTournamentRound() {
    if (!InATournament() || !game) return true;
    game->CountTournamentHand();
    bool humanWon = false;
    // One marker set among the three is enough to count the hand as won by the human.
    for (int i = 0; i < 3; ++i)
        humanWon = humanWon || game->GetShowdownMarkerFlag(i);
    RecordTournamentHand(game->GetTournamentIndex(), humanWon);
    if (CountSeatsAbleToBet() < 2) {
        ShowEndOfTournament(2);
        return false;
    }
    return !IsTournamentOver();
}

// ---------------------------------------------------------------- the tutorial

void RoomPoker::StartTutorial(bool) {
    TutorialDialog* tutorial = GetTutorialDialog();
    if (!tutorial) return;
    if (tutorial->GetKind() == 0) {
        MakePlayDialog* dialog = m_oHooks.GetMakePlayDialog();
        zelView* pointer = dialog ? dialog->GetSuggestionHighlight() : nullptr;
        if (!pointer) return;
        MakePlayButton* button = dialog->GetButton(dialog->GetSuggestedButton());
        if (!button) POKER_ASSERT(false, "false");
        pointer->MoveTo(button ? button->GetViewX() + 1 : 1, button ? button->GetViewY() + 1 : 1);
        pointer->SetPriority(kPointerPriority);
        pointer->SetAlpha(kPointerAlpha);
        pointer->Show();
    } else if (tutorial->GetKind() == 1) {
        if (DiscardDialog* dialog = m_oHooks.GetDiscardDialog()) dialog->MarkSuggestedDiscards();
    }
}

// ---------------------------------------------------------------- the tournament's boxes

void RoomPoker::ShowTournamentStatus() {
    if (!statusDialog) {
        statusDialog = new PokerTournamentStatusDialog;
        statusDialog->Build();
        statusDialog->MoveTo(0, 0);
    }
    statusDialog->Refresh(game);
    if (statusDialog->IsClosed()) statusDialog->Open();
}

void RoomPoker::CloseTournamentStatus() {
    DisposeOf(statusDialog);
}

// The box is built at the first request and only opened again after that. Without a game its
// tournament index is -1.
void RoomPoker::ShowTournamentInProgress() {
    if (!inProgressDialog) {
        inProgressDialog = new PokerTournamentInProgressDialog(game ? game->GetTournamentIndex() : -1, true);
        inProgressDialog->Build();
        inProgressDialog->Center(0, 0);
    }
    inProgressDialog->Open();
}

void RoomPoker::CloseTournamentInProgress() {
    DisposeOf(inProgressDialog);
}

void RoomPoker::OpenEndOfRoundDialog(int32_t round, bool humanOut, int32_t eliminationHand,
                                     const char* humanName, int32_t seat1, int32_t seat2, int32_t seat3) {
    // A box still open is closed first, which also cues the room's script.
    CloseEndOfRoundDialog();
    endOfRoundDialog = new PokerTournamentEndRoundDialog(round, humanOut, eliminationHand, humanName);
    for (int32_t seat : {seat1, seat2, seat3}) {
        // A negative seat means that this place has no advancing player. A seat without a casino
        // player is still listed, with an empty name and no money.
        if (seat < 0) continue;
        CasinoPlayer* p = GetPlayer(seat);
        endOfRoundDialog->AddAdvancingPlayer(p ? p->GetName() : "", p ? p->GetBankroll().dollars : 0);
    }
    endOfRoundDialog->Build();
    // Above the middle, clear of the player's own cards and plaque at the foot.
    endOfRoundDialog->Center(0, -70);
    endOfRoundDialog->Open();
}

// The early return matters: the script is cued only when a box was really open, so a spare call
// cannot cut short some other wait.
void RoomPoker::CloseEndOfRoundDialog() {
    if (!endOfRoundDialog) return;
    DisposeOf(endOfRoundDialog);
    CueScript();
}

// Marks the end as pending, brings the standings up to date and opens the closing box, replacing
// one that is already there. Without a game there is nothing to show.
void RoomPoker::ShowEndOfTournament(int32_t reason) {
    if (!game) return;
    game->SetEndPending(true);
    // For reason 3 the human is added to the standings before they are recorded, and both are done
    // before the box is built from the game.
    if (reason == 3) {
        game->AddToStandings(game->GetHumanSeat());
        game->RecordFinalStandings();
    }
    // The status panel shows the last hand, not the one before it.
    if (statusDialog) statusDialog->Refresh(game);
    CloseEndOfTournament();
    winnerDialog = new PokerTournamentWinnerDialog(game, reason);
    winnerDialog->Build();
    winnerDialog->Center(0, 0);
    winnerDialog->Open();
}

void RoomPoker::CloseEndOfTournament() {
    DisposeOf(winnerDialog);
}
