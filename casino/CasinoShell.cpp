/*
 * Runs the casino on top of the general shell: it registers the games, builds and disposes of
 * their rooms, seats and releases players, and supplies the product's texts, pictures and music. A
 * room is made in CreateRoom, which also records its casino hooks in one file-wide pointer;
 * bankroll displays, sounds and seat release reach the room through that pointer until DisposeRoom
 * clears it. Seat 0 holds the current player, whose settings decide tutorials, bet tags and
 * computer opponents. Room, players and games must go in that order, because a room being closed
 * still uses the other two.
 */
#include "casino/CasinoShell.h"

#include "casino/CasinoNavigationRoom.h"
#include "casino/CasinoPictureTables.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoRoomHooks.h"
#include "casino/CasinoSeams.h"
#include "data/DataIds.h"
#include "shell/FMResourceManager.h"
#include "shell/LoginDialog.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "shell/StartupValues.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VTimer.h"
#include "zellib/platform/sdl/Window.h"
#include "zellib/zelFeature.h"

#include <cstring>

namespace {

// The shell's current room seen through its casino hooks, not a second owner. It is null between
// rooms and in rooms that do not implement the hooks, so callers test it before use.
CasinoRoomHooks* g_poCurrentCasinoRoom = nullptr;

// An empty string counts as missing, just like null, so a blank table entry also gives the
// fallback.
const char* Text(int32_t number, const char* fallback) {
    const char* text = ::GetString(number);
    return text && *text ? text : fallback;
}

// The row starting with -1 ends the list, so new items go above it. Command 5021, the loan item,
// is the one HandleShellCommand answers here.
const MenuItemDefinition kCasinoMenuItems[] = {
    {CMD_TABLE_MINIMUM_5, STR_TABLE_MINIMUM_5, -1, 0},
    {CMD_TABLE_MINIMUM_10, STR_TABLE_MINIMUM_10, -1, 0},
    {CMD_TABLE_MINIMUM_25, STR_TABLE_MINIMUM_25, -1, 0},
    {CMD_TABLE_MINIMUM_100, STR_TABLE_MINIMUM_100, -1, 0},
    {CMD_TABLE_TOURNAMENT, STR_TOURNAMENT_ITEM, -1, 0},
    {CMD_CASINO_TUTORIAL, STR_TUTORIAL_ITEM, -1, 'T'},
    {5022, STR_TUTORIAL_SWITCH_ITEM, -1, 0},
    {5023, STR_TUTORIAL_OPTIONS_ITEM, 5023, 0},
    {5021, STR_LOAN_ITEM, -1, 'L'},
    {-1, 0, -1, 0},
};

const char* const kNoFolders[] = {"", nullptr};
const char* const kPackages[] = {"optional.prf",     "bonus.prf",   "fonts.prf",
                                 "casinohabits.prf", "dealers.prf", ""};

// Gives 0 while there is no application or timer, so a caller cannot tell that case from a clock
// that has just started.
uint32_t SystemMilliseconds() {
    VTimer* timer = g_poApplication ? g_poApplication->m_poTimer : nullptr;
    return timer ? timer->GetMilliseconds() : 0;
}

// Rooms where the bankroll is shown by the room and the menu strip instead of on a plaque at each
// seat. OnBankrollChanged chooses its path by this list.
bool ShowsOwnBankroll(int room) {
    switch (room) {
    case ROOM_KENO:
    case ROOM_SLOT_MACHINES:
    case ROOM_VIDEO_POKER:
    case ROOM_HORSE_RACING:
    case ROOM_SULTAN_SLOT:
    case ROOM_ROADKILL_SLOT:
    case ROOM_VIDEO_BLACKJACK:
    case ROOM_POKER_TOURNAMENT:
        return true;
    default:
        return false;
    }
}

// The card the login dialog shows: level, number and bankroll from the casino block.
bool ReadLoginCard(Player* player, LoginCard* card) {
    // A player of another kind makes the cast null, and the card is then left untouched.
    auto* casino = dynamic_cast<CasinoPlayer*>(player);
    if (!casino || !card) return false;
    card->iLevel = casino->GetCreditLevel();
    card->sNumber = casino->GetCardNumber();
    char money[MONEY_BUFFER_SIZE] = {};
    FormatMoney(casino->GetBankroll(), money, sizeof money);
    card->sBankroll = money;
    return true;
}

} // namespace

CasinoRoomHooks* GetCurrentCasinoRoom() {
    return g_poCurrentCasinoRoom;
}

CasinoShell* GetCasinoShell() {
    // The cast of a null shell is null too, so this needs no test of its own before a shell
    // exists.
    return dynamic_cast<CasinoShell*>(g_poProductShell);
}

int CurrentRoomNumber() {
    return g_poShell ? g_poShell->GetCurrentRoomNum() : -1;
}

CasinoPlayer* GetLoggedInCasinoPlayer() {
    return g_poProductShell ? dynamic_cast<CasinoPlayer*>(g_poProductShell->GetLoggedInPlayer()) : nullptr;
}

// Games are registered first, then the jackpots and keno history are set up, and last the two
// callbacks are installed that the destructor takes out again.
CasinoShell::CasinoShell(CasinoGameFactory factory) : Shell(640, 480) {
    // The 18 games of the room table, each registered once with the shell.
    for (int entry = 0; entry < NUM_CASINO_ROOMS; ++entry) {
        const int room = kRoomTableRooms[entry];
        // Without a factory, or when it answers null for a room, the casino's own entry fills the
        // place, so no row is left without a game by a partial factory.
        std::unique_ptr<RoomInterface> game = factory ? factory(room) : nullptr;
        if (!game) game = MakeCasinoEntry(room);
        // The raw pointer must be copied into the table before the next line, because moving the
        // unique_ptr empties it. The table only borrows the game.
        m_aRoomTable[entry] = GameRegistration{room, game.get(), kRoomTableTextBases[entry]};
        RegisterGame(room, std::move(game));
    }
    ResetJackpots();
    // The first growth is due one full step after the start: with 200 ticks a step and a start at
    // tick 1000, that is tick 1200.
    m_iNextJackpotTick = GetTicks() + JACKPOT_STEP_TICKS;
    LoadKenoHistory();
    SetLoginCardReader(ReadLoginCard);
    // The shell is looked up at each call and not captured, so the query holds no pointer to this
    // object and answers false when there is no casino shell.
    SetTournamentModeQuery([] {
        CasinoShell* shell = GetCasinoShell();
        return shell && shell->IsAnyTournamentMode();
    });
}

// Takes out the callbacks set by the constructor, so that neither is called for a shell that is
// going. Inside a destructor the call to DisposeRoom reaches this class's own version, which also
// clears the hooks pointer.
CasinoShell::~CasinoShell() {
    SetLoginCardReader(nullptr);
    SetTournamentModeQuery(nullptr);
    // The room goes first: its hooks may still reach the games.
    DisposeRoom(-1);
}

void CasinoShell::Init() {
    SetDoubleClicks(false);
    Shell::Init();
    // Set again after the base start, so that double clicks are off whatever that start leaves
    // behind.
    SetDoubleClicks(false);
    SetEngineGamma(GetGammaSetting());
    SetWindowTitle(nullptr);
}

bool CasinoShell::DeletePlayersAndGames() {
    // The room goes first, while its players and games are still here, as
    // when the player walks out: the keno lounge settles the draw on show,
    // and a profile read once the games are gone loses every game's block.
    DisposeRoom(-1);
    // This has to come before the base call, which takes the players away: dollars still set aside
    // would otherwise not get back into the bankroll.
    for (int seat = 0; seat < GetNumSeats(); ++seat) {
        CasinoPlayer* p = SeatPlayer(seat);
        if (p && p->IsHuman() && p->GetSetAsideBankroll().dollars != 0) p->ReturnSetAsideBankroll();
    }
    Shell::DeletePlayersAndGames();
    // These pointers are borrowed, so they are cleared once the games are gone; GetRegistration
    // would otherwise hand out dangling ones.
    for (GameRegistration& entry : m_aRoomTable)
        entry.poGame = nullptr;
    return true;
}

void CasinoShell::Doit() {
    zelShell::Doit();
    // The keno clock runs in any room, not just the lounge, but not while there is no room at all.
    if (GetCurrentRoom()) RunKenoDrawTimer();
    // Due when the difference reaches zero: with the next step at 1200, tick 1199 gives -1 and
    // waits, tick 1200 gives 0 and grows the meters.
    if (GetTicks() - m_iNextJackpotTick >= 0) GrowJackpots();
}

// True means the program may go on to quit, either at once through m_bQuit or by way of the exit
// screen. A No leaves both unset and gives false.
bool CasinoShell::QueryQuit(bool force) {
    if (!IsGameRoom(-1)) return zelShell::QueryQuit(force);
    // This test stands before the one for force, so a poker tournament in progress puts its own
    // question in either case.
    if (GetCurrentRoomNum() == ROOM_POKER && IsTournamentInProgress()) {
        if (ConfirmLeavePokerTable()) SetNewRoom(ROOM_EXIT_SCREEN);
        return m_bQuit || GetNewRoom() == ROOM_EXIT_SCREEN;
    }
    if (m_bQuit || force) {
        // The system's quit (or the close box without asking) ends the program
        // at once: the player leaves the room first as the menu's way does, so
        // that credits on a machine go back to the bankroll and are saved.
        if (!m_bQuit && m_ppSeats && m_ppSeats[0]) ReleaseTemporaryPlayers();
        // Raised only after the seats are released, since the test above reads it: a later query
        // finds it set and does not release them twice.
        m_bQuit = true;
    } else {
        Room* room = GetCurrentRoom();
        char text[512];
        // The room decides whether leaving costs the player anything. If it does not, or there is
        // no room, the general quit question is enough.
        if (room && !room->CanLeaveWithoutAsking()) {
            char name[128] = {};
            GetGameName(GetCurrentRoomNum(), name, int(sizeof name));
            // The exit screen leaves the room as the menu's way does: the same money stays behind.
            CasinoRoom* casinoRoom = dynamic_cast<CasinoRoom*>(room);
            // A room that is not a CasinoRoom counts as losing nothing, which selects the text
            // without an amount.
            const Money lost = casinoRoom ? casinoRoom->GetMoneyLostByLeaving() : Money{};
            if (lost > Money{})
                FormatMessageText(text, ::GetString(STR_QUIT_FROM_GAME_LOSES_STAKES),
                                  {name, MoneyText(lost)});
            else
                FormatMessageText(text, ::GetString(STR_QUIT_FROM_GAME), {name});
        } else {
            FormatMessageText(text, ::GetString(STR_QUIT_QUESTION), {GetProductTitle()});
        }
        // Yes only starts the move to the exit screen and leaves m_bQuit alone; the return below
        // therefore looks at the new room as well.
        if (ShowMessage(text, ::GetString(STR_QUIT_CAPTION), ZMB_YESNO | ZMB_ICONQUESTION) == ZID_YES)
            SetNewRoom(ROOM_EXIT_SCREEN);
    }
    return m_bQuit || GetNewRoom() == ROOM_EXIT_SCREEN;
}

bool CasinoShell::HandleShellCommand(int command, int) {
    if (command != 5021) return false;
    OpenLoanDialog();
    return true;
}

// The pointer is cleared before the base disposes of the room, so code that runs meanwhile and
// asks for the current casino room gets null and not a room half taken down.
void CasinoShell::DisposeRoom(int32_t next) {
    g_poCurrentCasinoRoom = nullptr;
    Shell::DisposeRoom(next);
}

// ---- the registry

RoomInterface* CasinoShell::GetGame(int room) const {
    RoomInterface* game = FindGame(room);
    // The assertion does not stop the lookup: null is still returned, and callers here test for
    // it.
    if (!game) ZEL_ASSERT_EXPR("no game is registered for this room");
    return game;
}

int32_t CasinoShell::GetTextBase(int room) const {
    // The default argument -1 stands for the room the player is in.
    if (room == -1) room = GetCurrentRoomNum();
    for (const GameRegistration& entry : m_aRoomTable)
        if (entry.iRoom == room) return entry.iTextBase;
    ZEL_ASSERT_EXPR("no game is registered for this room");
    return 0;
}

// Away from a machine the choice is written straight to the presets; at a machine it is parked in
// the m_iChosen fields until CreateRoom picks it up.
void CasinoShell::ChooseMachine(int room, int32_t selection, int32_t denomination) {
    if (!IsMachineRoomNumber(GetCurrentRoomNum())) {
        m_iMachineSelection = selection;
        m_iMachineDenomination = denomination;
        // A choice written at once also cancels one still waiting, which could otherwise overwrite
        // it when the next room is built.
        m_iChosenMachineRoom = -1;
        return;
    }
    m_iChosenMachineRoom = room;
    m_iChosenMachineSelection = selection;
    m_iChosenMachineDenomination = denomination;
}

Room* CasinoShell::CreateRoom(int room) {
    g_poCurrentCasinoRoom = nullptr;
    // The room left is gone by now; a choice made for another room (its move
    // refused) lapses.
    if (m_iChosenMachineRoom != -1) {
        // Only a choice made for this very room is taken over. Either way the mark goes back to
        // -1, so a choice lives for one room change at most.
        if (m_iChosenMachineRoom == room) {
            m_iMachineSelection = m_iChosenMachineSelection;
            m_iMachineDenomination = m_iChosenMachineDenomination;
        }
        m_iChosenMachineRoom = -1;
    }
    Room* made = nullptr;
    if (room >= 0 && room < NUM_CASINO_ROOMS) {
        if (RoomInterface* game = GetGame(room)) made = game->CreateRoom();
        // A test's own entry for the floor may make no room: the floor still stands.
        if (!made && room == ROOM_FLOOR_MAP) made = new CasinoNavigationRoom;
        // Null when the room lacks the casino hooks. Rooms outside the table skip this block and
        // keep the null set at the top.
        g_poCurrentCasinoRoom = dynamic_cast<CasinoRoomHooks*>(made);
    }
    // Numbers outside the room table, and games that made no room, fall through to the base shell.
    return made ? made : Shell::CreateRoom(room);
}

// The test is on the current room, not on the argument: while the player is in the poker
// tournament room the answer is false for any number. Quitting, tutorials and seat release all
// treat that room as no game because of this.
bool CasinoShell::IsGameRoom(int room) const {
    if (GetCurrentRoomNum() == ROOM_POKER_TOURNAMENT) return false;
    return Shell::IsGameRoom(room);
}

Player* CasinoShell::CreatePlayer() {
    return new CasinoPlayer;
}

// Only a CasinoGameEntry can report that it is not open; any other kind of game goes straight to
// the base. A closed one shows its note and returns before any room change begins.
void CasinoShell::EnterGameRoom(int room, int option) {
    RoomInterface* game = room >= 0 && room < NUM_CASINO_ROOMS ? GetGame(room) : nullptr;
    if (auto* entry = dynamic_cast<CasinoGameEntry*>(game); entry && !entry->IsOpen()) {
        char name[128] = {};
        GetGameName(room, name, int(sizeof name));
        char text[256];
        FormatMessageText(text, ::GetString(MSG_GAME_NOT_OPEN), {name});
        ShowMessage(text, ::GetString(MSG_GAME_NOT_OPEN_CAPTION), ZMB_OK);
        return;
    }
    Shell::EnterGameRoom(room, option);
}

// ---- product answers

const char* CasinoShell::GetTitle() {
    return ::GetString(STR_WINDOW_TITLE);
}

int32_t CasinoShell::GetMenuItemPicture(int32_t index) {
    static const int32_t kPictures[4] = {PIC_MENU_ITEM_160, PIC_MENU_ITEM_200, PIC_MENU_ITEM_250,
                                         PIC_MENU_ITEM_310};
    return index >= 0 && index < 4 ? kPictures[index] : 0;
}

int CasinoShell::GetSizeOfProductSpecificSettings() const {
    return CASINO_SETTINGS_SIZE;
}

const char* CasinoShell::GetProductString2() const {
    return Text(STR_PRODUCT_TITLE, "Dovra Casino 6");
}
const char* CasinoShell::GetProductTitle() const {
    return Text(STR_PRODUCT_TITLE, "Dovra Casino 6");
}
const char* CasinoShell::GetProductString3() {
    return Text(STR_PRODUCT_NAME, "");
}
const char* CasinoShell::GetProductString4() {
    return Text(STR_PRODUCT_SHORT_NAME, "");
}
const char* CasinoShell::GetIniFileName() const {
    return Text(STR_INI_FILE_NAME, "Dovra Casino 6.ini");
}
const char* CasinoShell::GetHelpFileName() const {
    return Text(STR_HELP_FILE_NAME, "Dovra Casino 6 Help.html");
}
const char* CasinoShell::GetIntroMovieFile() const {
    return Text(STR_INTRO_MOVIE_FILE, "intro.dmv");
}
const char* CasinoShell::GetProductString9() const {
    return Text(STR_PRODUCT_KIND, "");
}
const char* CasinoShell::GetProductString10() const {
    return Text(STR_PRODUCT_VERSION, "");
}
// The text is built in a member buffer, so the pointer stays good as long as the shell, but each
// call writes the buffer again. With both fallbacks it reads "Version 6.0".
const char* CasinoShell::GetVersionText() const {
    FormatMessageText(m_szVersionText, Text(STR_VERSION_LINE, "Version %s"),
                      {Text(STR_PRODUCT_VERSION, "6.0")});
    return m_szVersionText;
}
const char* CasinoShell::GetProductFolderName() const {
    return Text(STR_PRODUCT_FOLDER, "");
}
const char* CasinoShell::GetProductString12() const {
    return Text(STR_PRODUCT_KEY, "");
}

// Indices 0 to 7 give characters 13 to 20; anything else asserts and gives -1.
int CasinoShell::GetAICharacter(int index) const {
    if (index < 0 || index >= GetNumAICharacters()) {
        ZEL_ASSERT_EXPR("a computer character beyond the casino's eight");
        return -1;
    }
    return 13 + index;
}

void CasinoShell::GetHumanPictureRecord(HumanPictureRecord* record, int index) const {
    if (!record) return;
    *record = HumanPictureRecord();
    // The record has already been reset, so an index out of range leaves the caller with a default
    // record and not with old contents.
    if (index < 0 || index >= GetNumberOfHumanPictures()) return;
    // The casino's portraits take the first indices and the base shell answers the rest. The index
    // is passed on unshifted.
    if (index < kNumCasinoPortraits)
        *record = CasinoPortraitRecord(index);
    else
        Shell::GetHumanPictureRecord(record, index);
}

const char* const* CasinoShell::GetResourceFolderList() const {
    return kNoFolders;
}
const char* const* CasinoShell::GetResourceFolderList2() const {
    return kNoFolders;
}
const char* const* CasinoShell::GetResourcePackageList() const {
    return kPackages;
}

void CasinoShell::AddResourceFolders() {
    Shell::AddResourceFolders();
    SetUpFaceMakerResources();
}

void CasinoShell::AddResourceFolders2() {
    Shell::AddResourceFolders2();
}

const void* CasinoShell::GetShellMenuItems() const {
    return kCasinoMenuItems;
}

int32_t CasinoShell::GetSetupWizardPageText(int page) const {
    // The pictures of the wizard's four casino pages.
    static const int32_t kPages[4] = {PIC_WIZARD_PAGE_PLAYERS, PIC_WIZARD_PAGE_SOUND,
                                      PIC_WIZARD_PAGE_TUTORIAL, PIC_WIZARD_PAGE_DONE};
    // Pages count from 1 and the array from 0, so page 4 reads entry 3. Page 0 or 5 gives 0.
    return page >= 1 && page <= 4 ? kPages[page - 1] : 0;
}

// The offset from the first command is the index: 3207040 gives 4. A command outside the range
// asserts and gives 0, which is also a valid index.
int32_t CasinoShell::MenuIdToDenomination(int32_t command) {
    if (command >= 3207036 && command <= 3207047) return command - 3207036;
    ZEL_ASSERT_EXPR("0");
    return 0;
}

// ---- seats

CasinoPlayer* CasinoShell::SeatPlayer(int seat) const {
    // Null covers both an absent player and one that is not a CasinoPlayer, so one test is enough
    // for callers.
    return dynamic_cast<CasinoPlayer*>(GetSeatPlayer(seat));
}

CasinoPlayer* CasinoShell::GetCurrentPlayer() const {
    return SeatPlayer(0);
}

bool CasinoShell::AreBetTagsShown() const {
    CasinoPlayer* p = GetCurrentPlayer();
    return p && p->GetShowBetTags() != 0;
}

void CasinoShell::SetBetTagsShown(bool on) {
    if (CasinoPlayer* p = GetCurrentPlayer()) p->SetShowBetTags(on ? 1 : 0);
}

bool CasinoShell::SeatsComputerCharacters() const {
    CasinoPlayer* p = GetCurrentPlayer();
    // With nobody in seat 0 the answer is yes, so computer characters are the default.
    return !p || p->GetCasinoSettings().GetSeatingSwitch() != 0;
}

void CasinoShell::SetSeatsComputerCharacters(bool on) {
    if (CasinoPlayer* p = GetCurrentPlayer()) p->GetCasinoSettings().SetSeatingSwitch(on ? 1 : 0);
}

void CasinoShell::RefreshAllSeats() {
    CasinoRoomHooks* room = GetCurrentCasinoRoom();
    if (!room) return;
    for (int seat = 0; seat < GetNumSeats(); ++seat)
        if (Player* p = GetSeatPlayer(seat); p && !p->IsEmpty()) room->RefreshSeat(seat);
}

// In rooms with their own display the seat number plays no part; elsewhere the change goes to that
// seat's plaque.
void CasinoShell::OnBankrollChanged(int seat) {
    if (ShowsOwnBankroll(GetCurrentRoomNum())) {
        // The strip's name-and-bankroll window, then the game's own display.
        if (CasinoRoom* casino = GetCasinoRoom()) casino->ShowMenuFrameBankroll();
        if (CasinoRoomHooks* room = GetCurrentCasinoRoom()) room->RefreshBankrollDisplay();
        return;
    }
    ShowSeatBankroll(seat);
}

void CasinoShell::ShowSeatBankroll(int seat) {
    if (!IsTableGameRoomNumber(GetCurrentRoomNum())) return;
    CasinoPlayer* p = SeatPlayer(seat);
    // The text is drawn on the character's plaque, so a seat without a character has nothing to
    // update.
    if (!p || p->IsEmpty() || !p->GetCharacterObject()) return;
    // While the net result plaque is up it covers the bankroll.
    if (zelFeature* plaque = dynamic_cast<zelFeature*>(p->GetNetPlaque()); plaque && !plaque->IsHidden())
        return;
    // With the seat's money hidden the plaque keeps what it shows.
    CasinoRoomHooks* room = GetCurrentCasinoRoom();
    if (room && room->IsSeatMoneyHidden(seat)) return;
    char text[MONEY_BUFFER_SIZE] = {};
    FormatMoney(p->GetBankroll(), text, sizeof text);
    SetPlaqueMoneyText(p->GetCharacterObject(), text);
}

// The seat itself always counts, so the result is at least 1 for a seat with a player. With seats
// 0 and 2 under one name, asking for either gives 2.
int CasinoShell::CountSeatsSharingName(int seat) {
    Player* me = seat >= 0 && seat < GetNumSeats() ? GetSeatPlayer(seat) : nullptr;
    if (!me) return 0;
    int count = 1;
    for (int s = 0; s < GetNumSeats(); ++s) {
        Player* p = GetSeatPlayer(s);
        if (s != seat && p && p->IsHuman() && strcmp(p->GetName(), me->GetName()) == 0) ++count;
    }
    return count;
}

// Unlike the count above it starts from 0 and includes every seat, so a name nobody human uses
// gives 0.
int CasinoShell::CountHumansNamed(const char* name) const {
    if (!name) return 0;
    int count = 0;
    for (int s = 0; s < GetNumSeats(); ++s)
        if (Player* p = GetSeatPlayer(s); p && p->IsHuman() && strcmp(p->GetName(), name) == 0) ++count;
    return count;
}

// The switch is read for the room asked about, while the exclusions look at the room the player is
// in: in keno and horse racing it is off for any argument.
bool CasinoShell::IsTutorialOn(int room) {
    if (!IsGameRoom(-1) || IsAnyTournamentMode()) return false;
    const int current = GetCurrentRoomNum();
    if (current == ROOM_KENO || current == ROOM_HORSE_RACING) return false;
    CasinoPlayer* p = GetCurrentPlayer();
    return p && p->GetTutorialSwitch(room);
}

// Coaching builds on the tutorial, so both switches of the player must be on for the room.
bool CasinoShell::IsCoachingOn(int room) {
    if (!IsGameRoom(-1) || IsAnyTournamentMode() || !IsTutorialOn(room)) return false;
    CasinoPlayer* p = GetCurrentPlayer();
    return p && p->GetCoachingSwitch(room);
}

// The order matters: displays are refreshed while all seats are still filled, doubles are emptied,
// losses and statistics are booked through the room's hooks, and only then does the base release
// the seats. The room must therefore still exist when this is called.
void CasinoShell::ReleaseTemporaryPlayers() {
    if (!m_ppSeats) return;
    Room* room = GetCurrentRoom();
    CasinoRoomHooks* hooks = GetCurrentCasinoRoom();
    const bool gameRoom = room && IsGameRoom(-1);
    if (gameRoom && room->CanLeaveWithoutAsking()) {
        // The flag is up only during the refresh, so code reached from it can learn through
        // IsReleasingSeats that the players are leaving.
        m_bReleasingSeats = true;
        RefreshAllSeats();
        m_bReleasingSeats = false;
    }
    // One person in several seats keeps only the first.
    for (int seat = 1; seat < GetNumSeats(); ++seat) {
        // Each human seat is compared with the lower ones, so the lowest seat of a name stays.
        // Doing it before the next loop means that statistics are updated once per person.
        Player* p = GetSeatPlayer(seat);
        if (!p || !p->IsHuman()) continue;
        for (int s = 0; s < seat; ++s) {
            Player* q = GetSeatPlayer(s);
            if (q && q->IsHuman() && strcmp(q->GetName(), p->GetName()) == 0) {
                p->InitSeat(seat, KIND_EMPTY);
                break;
            }
        }
    }
    if (gameRoom) {
        for (int seat = 0; seat < GetNumSeats(); ++seat) {
            CasinoPlayer* p = SeatPlayer(seat);
            if (!p || !p->IsHuman()) continue;
            // Charged only if the room would have asked before leaving and the seat is not settled
            // yet, so a settled round is not booked again.
            if (!room->CanLeaveWithoutAsking() && !p->settled && hooks) {
                // Money still on the table when the player walks away is lost.
                Money inPlay;
                hooks->AddPlayerMoneyInPlay(seat, &inPlay);
                // The stake is booked as a negative result: 50 dollars in play gives a round
                // result of -50.
                p->AddRoundResult(Money{} - inPlay);
            }
            if (hooks) {
                if (IsTournamentInProgress())
                    hooks->UpdateStatisticsA(seat);
                else
                    hooks->UpdateStatisticsB(seat);
            }
        }
    }
    Shell::ReleaseTemporaryPlayers();
    // This part runs for every room, game or not, and frees the plaque and chip stacks of whoever
    // is still in a seat.
    for (int seat = 0; seat < GetNumSeats(); ++seat) {
        if (CasinoPlayer* p = SeatPlayer(seat)) {
            p->DeleteNetPlaque();
            p->ReleaseLeftChipStack();
            p->ReleaseChipStack();
        }
    }
}

// Returns the number of seats filled. The base does the seating unless the player has switched
// computer characters off, in which case the loops below do it without them.
int CasinoShell::SeatPlayersForRoom() {
    const int room = GetCurrentRoomNum();
    if (IsTournamentEntered()) {
        for (int seat = 0; seat < GetNumSeats(); ++seat) {
            CasinoPlayer* p = SeatPlayer(seat);
            if (!p || !p->IsHuman()) continue;
            // Seat 0 is exempt from the buy-in test and has no lower seat to match, so the current
            // player is not dropped here. With a buy-in of 100, seat 2 holding 80 dollars is
            // emptied.
            bool drop = seat >= 1 && p->GetBankrollDollars() < GetTournamentBuyIn();
            for (int s = 0; s < seat && !drop; ++s) {
                Player* q = GetSeatPlayer(s);
                drop = q && q->IsHuman() && strcmp(q->GetName(), p->GetName()) == 0;
            }
            if (drop) p->InitSeat(seat, KIND_EMPTY);
        }
    }
    // The switch counts only when the settings are valid; otherwise the base seats computer
    // players as usual. Poker and an entered tournament go to the base whatever the switch says.
    CasinoPlayer* me = GetCurrentPlayer();
    const bool noComputers =
        me && me->GetCasinoSettings().IsValid() && me->GetCasinoSettings().GetSeatingSwitch() == 0;
    if (!noComputers || room == ROOM_POKER || IsTournamentEntered()) return Shell::SeatPlayersForRoom();

    // Starting values for the room's limits, handed to GetPlayerCountLimits before any of them is
    // read.
    int32_t limits[NUM_PLAYER_LIMITS] = {4, 1, 4, 1, 4, 0, 3};
    GetPlayerCountLimits(room, limits, -1);
    int filled = 0, humans = 0;
    for (int seat = 0; seat < GetNumSeats(); ++seat) {
        Player* p = GetSeatPlayer(seat);
        if (!p || !p->IsHuman()) continue;
        // Humans are taken in seat order, so those in the highest seats lose their place when the
        // room allows fewer.
        if (humans >= limits[LIMIT_MAX_HUMANS]) {
            p->InitSeat(seat, KIND_EMPTY);
            continue;
        }
        p->CreateCharacter(-1, nullptr, true);
        ++humans;
        ++filled;
    }
    // The places computer players would take stay at the table, empty.
    if (limits[LIMIT_MAX_COMPUTERS] > 0) {
        // Empty places count as filled too: with 4 seats to fill and 2 humans, two empty seats get
        // a character and the method returns 4.
        for (int seat = 0; seat < GetNumSeats() && filled < limits[LIMIT_SEATS_TO_FILL]; ++seat) {
            Player* p = GetSeatPlayer(seat);
            if (!p) continue;
            if (p->IsComputer()) {
                ZEL_ASSERT_EXPR("a computer character where the seats are filled without them");
                return filled;
            }
            if (!p->IsEmpty()) continue;
            p->CreateCharacter(-1, nullptr, true);
            ++filled;
        }
    }
    return filled;
}

// True keeps the candidate from being offered a seat, so it covers more than a name already in
// use. With the settings dialog open, the names chosen there are checked instead of the seats.
bool CasinoShell::IsPlayerNameSeated(const Player* candidate) const {
    if (!candidate) return false;
    const char* name = candidate->GetName();
    const bool settingsOpen = g_poSettingsDialog != nullptr;
    if (IsAnyTournamentMode()) {
        auto* casino = dynamic_cast<CasinoPlayer*>(const_cast<Player*>(candidate));
        // In a tournament a player who cannot pay the buy-in is answered as if already seated: 80
        // dollars against a buy-in of 100 gives true.
        if (casino && casino->GetBankrollDollars() < GetTournamentBuyIn()) return true;
        return settingsOpen ? IsNameSeatedInSettingsDialog(name) : IsNamedPlayerSeated(name);
    }
    switch (GetCurrentRoomNum()) {
    // One person may play any number of blackjack seats, so no name is ever refused here.
    case ROOM_BLACKJACK:
        return false;
    case ROOM_PAI_GOW:
        // Two seats per person: with one seat taken the count is 1 and the name is still free,
        // with two it is refused.
        return CountHumansNamed(name) >= 2;
    default:
        return settingsOpen ? IsNameSeatedInSettingsDialog(name) : IsNamedPlayerSeated(name);
    }
}

int32_t CasinoShell::PlaySound(int32_t number, zelScript* timedScript, zelScript* caller, int32_t spare,
                               int32_t pan) {
    // A sound restarts the room's idle time, as if the player had just done something.
    if (CasinoRoomHooks* room = GetCurrentCasinoRoom()) room->SetLastInputTime(SystemMilliseconds());
    return Shell::PlaySound(number, timedScript, caller, spare, pan);
}

// Rooms missing from the list give 0, and UpdateBackgroundMusic then starts nothing.
int32_t CasinoShell::GetRoomSong(int room) {
    switch (room) {
    case ROOM_FLOOR_MAP:
        return SONG_MAIN_SCREEN;
    case ROOM_CREDITS:
        return SONG_CREDITS;
    case ROOM_CRAPS:
    case ROOM_ROULETTE:
        return SONG_DICE_AND_WHEEL;
    case ROOM_POKER_TOURNAMENT:
    case ROOM_BLACKJACK:
    case ROOM_CARIBBEAN_STUD:
    case ROOM_PAI_GOW:
    case ROOM_LET_IT_RIDE:
    case ROOM_THREE_CARD_POKER:
    case ROOM_POKER:
    case ROOM_BACCARAT:
        return SONG_CARD_TABLES;
    case ROOM_VIDEO_BLACKJACK:
    case ROOM_SLOT_MACHINES:
    case ROOM_VIDEO_POKER:
        return SONG_MACHINES;
    case ROOM_KENO:
        return SONG_KENO;
    default:
        return 0;
    }
}

void CasinoShell::UpdateBackgroundMusic() {
    Room* room = GetCurrentRoom();
    const bool noDisc = g_poApplication && g_poApplication->m_bNoDisc;
    // Any one of these silences the music: the setting, a missing disc, or a room that asks for
    // quiet.
    if (!IsBackgroundMusicOn() || noDisc || (room && room->SuppressesMusic())) {
        StopMusic();
        return;
    }
    // A song already playing runs on, even when the new room has another one; the room's own song
    // starts at the first call after it ends.
    if (IsSongPlaying()) return;
    if (int32_t song = GetRoomSong(GetCurrentRoomNum())) PlaySong(song);
}
