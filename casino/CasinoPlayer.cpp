/*
 * Keeps a casino player's money, credit level, loan, switches and keno tickets, and draws the
 * chips in hand. The lasting values live in a block of bytes that cSettings reads and writes in
 * place; the round's results, streak and set-aside bankroll are plain fields. Calls for lasting
 * values go through GetSettingsOwner, so seats of one human player in a game room share one block.
 * SetBankroll is the centre: it stores the amount, tells the shell, may repay a loan or raise the
 * credit level, and saves. Changes that bypass it must notify and save themselves.
 */
#include "casino/CasinoPlayer.h"

#include "casino/CasinoRoomHooks.h"
#include "casino/CasinoSeams.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "data/DataIds.h"
#include "shell/Character.h"
#include "shell/MessageTable.h"
#include "shell/Room.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelPlane.h"
#include "zellib/zelView.h"

#include <cstdio>
#include <cstring>

namespace {

// The bankroll that leaves each level is the next entry.
constexpr int32_t kThresholds[7] = {5000, 10000, 50000, 100000, 1000000, 100000000, 1000000000};
// Indexed by credit level: a level 0 player borrows 2500, a level 3 player 50000.
constexpr int32_t kLoans[NUM_CREDIT_LEVELS] = {2500,   5000,    10000,     50000,
                                               100000, 1000000, 100000000, 100000000};
// Must stay in descending order, since ShowChipStack takes as many of each value as fit before
// going on. The position also selects the chip's cel.
constexpr int32_t kChipValues[17] = {100000000, 10000000, 1000000, 500000, 100000, 50000, 25000, 10000, 5000,
                                     1000,      500,      100,     50,     25,     10,    5,     1};

// How boldly a computer character bets: outside a tournament, in the middle of one, leading it or
// coming last, and a factor for the size of the bet.
struct BettingRecord {
    int16_t sCharacter, sOutside, sBetween, sLeading, sLast;
    float fFactor;
};
// The record with character -1 ends the search and must stay last.
constexpr BettingRecord kBetting[] = {
    {14, 8, 8, 4, 8, 1.5f},  {13, 10, 10, 10, 10, 4.0f}, {20, 2, 2, 8, 5, 1.0f},
    {15, 1, 1, 1, 5, 1.0f},  {19, 5, 5, 5, 5, 1.5f},     {17, 8, 8, 10, 8, 3.0f},
    {18, 6, 6, 10, 4, 1.0f}, {16, 10, 10, 10, 10, 4.0f}, {-1, 0, 0, 0, 0, 0.0f},
};

// Returns null for a character without a record; the callers then fall back to 1.
const BettingRecord* FindBettingRecord(int character) {
    for (const BettingRecord* r = kBetting; r->sCharacter != -1; ++r)
        if (r->sCharacter == character) return r;
    return nullptr;
}

bool InGameRoom() {
    Shell* shell = g_poProductShell;
    return shell && shell->IsGameRoom(-1);
}

} // namespace

// ---- the block

Money cSettings::GetBankroll() const {
    // The bankroll is two little-endian 32-bit numbers, dollars and then cents, so the block reads
    // the same on any processor. Without a block the bankroll is zero.
    if (!m_pBlock) return {};
    return Money{LoadLE32s(m_pBlock + BANKROLL), LoadLE32s(m_pBlock + BANKROLL + 4)};
}

void cSettings::SetBankroll(Money amount) {
    if (!m_pBlock) return;
    StoreLE32(m_pBlock + BANKROLL, uint32_t(amount.dollars));
    StoreLE32(m_pBlock + BANKROLL + 4, uint32_t(amount.cents));
}

std::string cSettings::GetCardNumber() const {
    if (!m_pBlock) return {};
    ByteReader r(m_pBlock + CARD_NUMBER, CARD_NUMBER_SIZE);
    return r.Text(CARD_NUMBER_SIZE);
}

void cSettings::SetCardNumber(const char* number) {
    if (!m_pBlock) return;
    // Cleared first, so that a shorter number leaves no tail of the longer one before it.
    memset(m_pBlock + CARD_NUMBER, 0, CARD_NUMBER_SIZE);
    CopyTextBounded(reinterpret_cast<char*>(m_pBlock + CARD_NUMBER), CARD_NUMBER_SIZE, number);
}

int cSettings::GetLevel() const {
    // The byte is read as signed, so 255 becomes -1. Anything outside the levels counts as level
    // 0, which keeps the table lookups by level in range.
    int level = int8_t(Byte(LEVEL));
    return level >= 0 && level < NUM_CREDIT_LEVELS ? level : 0;
}

int32_t cSettings::GetKenoWinnings() const {
    return m_pBlock ? LoadLE32s(m_pBlock + KENO_WINNINGS) : 0;
}

void cSettings::SetKenoWinnings(int32_t dollars) {
    if (m_pBlock) StoreLE32(m_pBlock + KENO_WINNINGS, uint32_t(dollars));
}

uint8_t cSettings::GetTutorialSwitch(int room) const {
    // A room without a switch reads as off, and setting one there is ignored; SwitchRoom passes
    // its number on unchecked, so the range is kept here.
    return room >= 0 && room < NUM_SWITCH_ROOMS ? Byte(TUTORIAL + room) : 0;
}

void cSettings::SetTutorialSwitch(int room, uint8_t on) {
    if (room >= 0 && room < NUM_SWITCH_ROOMS) SetByte(TUTORIAL + room, on);
}

uint8_t cSettings::GetCoachingSwitch(int room) const {
    return room >= 0 && room < NUM_SWITCH_ROOMS ? Byte(COACHING + room) : 0;
}

void cSettings::SetCoachingSwitch(int room, uint8_t on) {
    if (room >= 0 && room < NUM_SWITCH_ROOMS) SetByte(COACHING + room, on);
}

KenoTicketRecord cSettings::GetKenoTicket(int index) const {
    KenoTicketRecord ticket;
    if (m_pBlock && index >= 0 && index < NUM_KENO_TICKETS)
        ticket.Read(m_pBlock + KENO_TICKETS_OFFSET + index * KENO_TICKET_RECORD_SIZE);
    return ticket;
}

void cSettings::SetKenoTicket(int index, const KenoTicketRecord& ticket) {
    if (m_pBlock && index >= 0 && index < NUM_KENO_TICKETS)
        ticket.Write(m_pBlock + KENO_TICKETS_OFFSET + index * KENO_TICKET_RECORD_SIZE);
}

// Leaves the bankroll, loan and level at zero; ResetProductSettings sets the bankroll afterwards.
// Tutorials start on and coaching off in each room.
void cSettings::WriteDefaults() {
    if (!m_pBlock) return;
    memset(m_pBlock, 0, CASINO_SETTINGS_SIZE);
    SetShowBetTags(1);
    SetByte(WRITTEN_ONE, 1);
    for (int room = 0; room < NUM_SWITCH_ROOMS; ++room) {
        SetTutorialSwitch(room, 1);
        SetCoachingSwitch(room, 0);
    }
    SetSeatingSwitch(1);
    SetKenoInterval(2);
    // Tickets are written through the record's own format instead of relying on zeroed bytes to
    // mean a free ticket.
    const KenoTicketRecord free;
    for (int i = 0; i < NUM_KENO_TICKETS; ++i)
        SetKenoTicket(i, free);
}

int32_t GetLoanAmountForLevel(int level) {
    return level >= 0 && level < NUM_CREDIT_LEVELS ? kLoans[level] : 0;
}

// Level 0 gives 10000 and level 5 gives 1000000000. From level 6 on there is no next entry and the
// result is 0.
int32_t GetNextLevelThreshold(int level) {
    return level >= 0 && level + 1 < 7 ? kThresholds[level + 1] : 0;
}

// ---- the player

CasinoPlayer::CasinoPlayer() {
    // Without a shell nobody sizes the block: the player holds its own, so a
    // simulator or a rule test plays with the real bankroll.
    if (!g_poProductShell) ResetProductSettings();
}

CasinoPlayer::~CasinoPlayer() {
    // Written while the whole player is there (the set-aside bankroll is ours).
    if (IsProfileWriteDeferred()) QueueProfileWrite();
    DeleteNetPlaque();
    ReleaseLeftChipStack();
    ReleaseChipStack();
}

// Null without a shell, for a seat out of range, and for a seat whose player is not a
// CasinoPlayer.
CasinoPlayer* GetPlayer(int seat) {
    Shell* shell = g_poProductShell;
    if (!shell || seat < 0 || seat >= shell->GetNumSeats()) return nullptr;
    return dynamic_cast<CasinoPlayer*>(shell->GetSeatPlayer(seat));
}

// A block of any other size is not interpreted: the result then has no block, and reads of the
// bankroll give zero while writes to it do nothing.
cSettings CasinoPlayer::OwnSettings() {
    return cSettings(GetProductSettingsSize() == CASINO_SETTINGS_SIZE ? GetProductSettings() : nullptr);
}

// In a game room, the lowest human seat with the same name owns the settings. With one name at
// seats 1, 3 and 4, seat 4 finds seat 1, which finds no lower seat and returns itself. Elsewhere,
// and for computer players, each player is the owner.
CasinoPlayer* CasinoPlayer::GetSettingsOwner() {
    CasinoShell* shell = GetCasinoShell();
    const int seat = GetSeat();
    if (!shell || IsComputer() || !IsHuman() || !InGameRoom() || shell->CountSeatsSharingName(seat) <= 1)
        return this;
    for (int s = 0; s < seat; ++s) {
        CasinoPlayer* other = GetPlayer(s);
        if (other && other != this && other->IsHuman() && strcmp(other->GetName(), GetName()) == 0)
            return other->GetSettingsOwner();
    }
    return this;
}

cSettings CasinoPlayer::GetCasinoSettings() {
    return GetSettingsOwner()->OwnSettings();
}

// Returns true when there is nothing to write, so false means that a save was refused.
bool CasinoPlayer::SaveOwner() {
    CasinoPlayer* owner = GetSettingsOwner();
    // A seat filled by hand (no profile yet) has nothing to write to.
    return !(owner->IsHuman() && owner->GetProfileFile()[0]) || owner->SaveProfileSoon();
}

void CasinoPlayer::ResetProductSettings() {
    if (!g_poProductShell && GetProductSettingsSize() != CASINO_SETTINGS_SIZE)
        SetProductBlockSize(CASINO_SETTINGS_SIZE);
    cSettings block = OwnSettings();
    if (!block.IsValid()) return;
    block.WriteDefaults();
    // In a game room the room chooses the bankroll, unless the login dialog is open.
    if (InGameRoom() && !g_poLoginDialog) {
        if (CasinoRoomHooks* room = GetCurrentCasinoRoom()) room->SetComputerPlayerBankroll(this);
    } else {
        block.SetBankroll(Money{STARTING_BANKROLL, 0});
    }
    // An emptied seat draws no card: seats emptied at every room change leave
    // the generator alone.
    if (IsEmpty()) return;
    char number[CARD_NUMBER_SIZE];
    // Drawn in separate statements because the order in which call arguments are evaluated is not
    // fixed, and the generator's sequence should be. Each group is padded to four digits, so 42
    // becomes 0042.
    const int a = RandomNumber(10000);
    const int b = RandomNumber(10000);
    const int c = RandomNumber(10000);
    snprintf(number, sizeof number, "%04d  %04d  %04d  %04d", 7777, a, b, c);
    block.SetCardNumber(number);
}

// Works on the bytes meant for the file and leaves the player's own block alone. With 1500 in play
// and 11000 set aside, the file gets 12500, so a profile read back in mid-tournament has the whole
// bankroll.
void CasinoPlayer::AdjustProductBlockForFile(std::vector<uint8_t>& bytes) const {
    if (!m_bSetAsideTaken || bytes.size() != size_t(CASINO_SETTINGS_SIZE)) return;
    cSettings block(bytes.data());
    block.SetBankroll(block.GetBankroll() + setAsideBankroll);
}

static int SwitchRoom(int room) {
    return room == -1 ? CurrentRoomNumber() : room;
}

bool CasinoPlayer::GetTutorialSwitch(int room) {
    room = SwitchRoom(room);
    // The two special slot rooms share the tutorial switch of the slot machines; the setter must
    // map them the same way. Coaching has no such sharing.
    if (room == ROOM_SULTAN_SLOT || room == ROOM_ROADKILL_SLOT) room = ROOM_SLOT_MACHINES;
    return GetCasinoSettings().GetTutorialSwitch(room) != 0;
}

void CasinoPlayer::SetTutorialSwitch(bool on, int room) {
    room = SwitchRoom(room);
    if (room == ROOM_SULTAN_SLOT || room == ROOM_ROADKILL_SLOT) room = ROOM_SLOT_MACHINES;
    GetCasinoSettings().SetTutorialSwitch(room, on ? 1 : 0);
}

bool CasinoPlayer::GetCoachingSwitch(int room) {
    return GetCasinoSettings().GetCoachingSwitch(SwitchRoom(room)) != 0;
}

void CasinoPlayer::SetCoachingSwitch(bool on, int room) {
    GetCasinoSettings().SetCoachingSwitch(SwitchRoom(room), on ? 1 : 0);
}

// ---- bankroll

void CasinoPlayer::SetBankroll(Money amount) {
    GetCasinoSettings().SetBankroll(amount);
    CasinoShell* shell = GetCasinoShell();
    // Only the player actually sitting in the seat is announced; a copy carrying the same seat
    // number changes nothing on screen.
    if (shell && GetSeat() >= 0 && GetPlayer(GetSeat()) == this) shell->OnBankrollChanged(GetSeat());
    if (!IsHuman()) return;
    const bool tournament = shell && shell->IsAnyTournamentMode();
    if (!tournament && QualifiesForNextLevel()) {
        // RepayLoan calls SetBankroll again, with the loan mark already cleared, so the nested
        // call cannot repay twice. At level 0 with a loan, 10000 becomes 7500 and the level stays;
        // 13000 becomes 10500, and the nested call raises the level to 1. While a loan is being
        // paid out, payingLoan keeps it from being repaid at once.
        if (!payingLoan && CanRepayLoan()) {
            RepayLoan(false);
            OpenRepayLoanDialog(GetName());
        }
        if (UpgradeCreditLevel()) OpenCreditCardDialog(this);
    }
    // The result against the buy-in, negative when the player is down. It is left alone while
    // seats are released, so that emptying them does not overwrite it.
    if (shell && shell->IsTournamentInProgress() && !shell->IsReleasingSeats())
        tournamentNet = GetBankroll() - Money{shell->GetTournamentBuyIn(), 0};
    SaveOwner();
}

void CasinoPlayer::AddToBankroll(Money amount) {
    SetBankroll(GetBankroll() + amount);
    CasinoShell* shell = GetCasinoShell();
    // Blackjack hears of money added in ordinary play; tournament money and a loan being paid out
    // are left out.
    if (CurrentRoomNumber() == ROOM_BLACKJACK && IsHuman() && shell && !shell->IsAnyTournamentMode() &&
        !payingLoan)
        if (CasinoRoomHooks* room = GetCurrentCasinoRoom()) room->OnBankrollAdded(GetSeat(), amount);
}

bool CasinoPlayer::CanMeetMinimumBet() {
    CasinoRoomHooks* room = GetCurrentCasinoRoom();
    int32_t minimum = 0;
    if (room) {
        // The room's own minimum goes before the general table limits. Only whole dollars in the
        // bankroll count, not chips already bet.
        minimum = room->GetMinimumBet();
    } else {
        int32_t maximum = 0;
        GetTableLimits(&minimum, &maximum);
    }
    return GetBankrollDollars() >= minimum;
}

// ---- the chip in hand and the results

void CasinoPlayer::SetCurrentBet(Money amount) {
    if (amount.dollars < 0 || amount.cents < 0)
        AssertFailed("currentBet.dollars >= 0 && currentBet.cents >= 0", __FILE__, __LINE__);
    currentBet = amount;
    CasinoRoomHooks* room = GetCurrentCasinoRoom();
    // An empty seat can have its bet cleared without touching the bet text.
    if (room && room->HasBettingControls() && !IsEmpty()) room->UpdateBetText();
}

void CasinoPlayer::AddRoundResult(Money amount) {
    roundResult = roundResult + amount;
    roomResult = roomResult + amount;
}

void CasinoPlayer::ResetRoundState() {
    // The set-aside amount and its flag are cleared together. This forgets the money without
    // returning it, so ReturnSetAsideBankroll has to come first if a tournament bankroll is still
    // held back.
    inRound = sitsOut = settled = 0;
    aiStyle = 0;
    streak = 0;
    setAsideBankroll = currentBet = roomResult = roundResult = Money{};
    m_bSetAsideTaken = false;
}

void CasinoPlayer::AddWinToStreak() {
    // The streak counts wins upward and losses downward from zero: a win after three losses turns
    // -3 into 1, and a loss after two wins turns 2 into -1.
    if (streak < 0) streak = 0;
    ++streak;
}

void CasinoPlayer::AddLossToStreak() {
    if (streak > 0) streak = 0;
    --streak;
}

// ---- loans and credit

int32_t CasinoPlayer::GetLoanAmount() {
    return GetLoanAmountForLevel(GetCreditLevel());
}

static bool InCasinoTournament() {
    CasinoShell* shell = GetCasinoShell();
    return shell && shell->IsTournamentInProgress();
}

bool CasinoPlayer::NeedsLoan() {
    // Level 7 comes before the other tests, so neither an open loan nor a tournament changes its
    // answer.
    if (GetCreditLevel() == 7) return true;
    if (HasLoan() || InCasinoTournament()) return false;
    Money total = GetBankroll();
    if (InGameRoom())
        if (CasinoRoomHooks* room = GetCurrentCasinoRoom()) {
            Money inPlay;
            // Money on the table counts too: 600 in the bankroll and 500 in bets make 1100, and no
            // loan is needed.
            room->AddPlayerMoneyInPlay(GetSeat(), &inPlay);
            total = total + inPlay;
        }
    return total.dollars < 1000;
}

void CasinoPlayer::TakeLoan() {
    // Level 7 gets the money without a loan mark. For the others the mark is set before the money
    // arrives, because UpgradeCreditLevel refuses while a loan is open and the borrowed money must
    // not raise the level.
    if (GetCreditLevel() != 7) GetCasinoSettings().SetLoan(true);
    payingLoan = 1;
    AddToBankroll(Money{GetLoanAmount(), 0});
    payingLoan = 0;
    SaveOwner();
}

bool CasinoPlayer::QualifiesForNextLevel() {
    const int level = GetCreditLevel();
    // Keeps level + 1 within the seven thresholds; levels 6 and 7 have nothing further to qualify
    // for.
    if (level >= 6) return false;
    return GetBankrollDollars() >= kThresholds[level + 1];
}

bool CasinoPlayer::CanRepayLoan() {
    return HasLoan() && QualifiesForNextLevel() && !InCasinoTournament() &&
           GetBankrollDollars() >= GetLoanAmount();
}

bool CasinoPlayer::RepayLoan(bool force) {
    if (!force && !(HasLoan() && QualifiesForNextLevel())) return false;
    // The mark must go before the bankroll changes, or SetBankroll would find the loan still open
    // and come back here. The amount is worked out before SetBankroll runs, so a level raised
    // inside it does not change what is paid back.
    GetCasinoSettings().SetLoan(false);
    SetBankroll(GetBankroll() - Money{GetLoanAmount(), 0});
    SaveOwner();
    return true;
}

bool CasinoPlayer::UpgradeCreditLevel() {
    const int level = GetCreditLevel();
    if (!QualifiesForNextLevel() || HasLoan() || level == 7) return false;
    const int32_t dollars = GetBankrollDollars();
    // Skips several levels at once: from level 0 with 60000, the 10000 and 50000 entries are
    // passed, n stops at 3 and the level becomes 2. The highest level this can give is 6.
    int n = level + 1;
    while (n < 7 && dollars >= kThresholds[n]) {
        ++n;
        if (n == 7) break;
    }
    GetCasinoSettings().SetLevel(n - 1);
    SaveOwner();
    return true;
}

bool CasinoPlayer::StartOver(bool noQuestion) {
    if (!noQuestion && ShowMessage(::GetString(STR_START_OVER_QUESTION), ::GetString(STR_START_OVER_CAPTION),
                                   ZMB_YESNO) != ZID_YES)
        return false;
    cSettings block = GetCasinoSettings();
    // Written straight to the block, so none of SetBankroll's loan and level checks run in the
    // middle of the reset; the save and the notice to the shell therefore follow by hand.
    block.SetBankroll(Money{STARTING_BANKROLL, 0});
    block.SetLoan(false);
    block.SetLevel(0);
    block.SetKenoWinnings(0);
    const int games = g_poProductShell ? g_poProductShell->GetNumberOfGames() : 0;
    for (int g = 0; g < games && g < MAX_POSSIBLE_GAMES; ++g)
        ResetGameData(g);
    roomResult = roundResult = Money{};
    streak = 0;
    blackjackFlag = 0;
    SaveOwner();
    // Each deletion moves the later tickets down; at most every ticket once.
    CasinoShell* shell = GetCasinoShell();
    // Always deletes ticket 0, as the next one moves into its place. A player whose name has a
    // seat goes through the shell, another deletes from the block directly.
    for (int i = 0; i < NUM_KENO_TICKETS && !GetCasinoSettings().GetKenoTicket(0).IsFree(); ++i) {
        if (shell && shell->FindNamedPlayerSeat(GetName()) >= 0)
            shell->DeleteKenoTicket(GetName(), 0);
        else
            DeleteKenoTicket(0);
    }
    if (shell && InGameRoom() && GetSeat() >= 0) shell->OnBankrollChanged(GetSeat());
    return true;
}

bool CasinoPlayer::DeleteKenoTicket(int index) {
    cSettings block = GetCasinoSettings();
    if (!block.IsValid() || index < 0 || index >= NUM_KENO_TICKETS) return true;
    // Moves the later tickets down by one, so the used ones stay together at the front: deleting
    // index 1 from A, B, C leaves A, C. The last place becomes free. An index out of range changes
    // nothing and counts as success.
    for (int i = index; i + 1 < NUM_KENO_TICKETS; ++i)
        block.SetKenoTicket(i, block.GetKenoTicket(i + 1));
    block.SetKenoTicket(NUM_KENO_TICKETS - 1, KenoTicketRecord());
    return SaveOwner();
}

// ---- tournaments

void CasinoPlayer::SetAsideBankrollForTournament() {
    CasinoShell* shell = GetCasinoShell();
    const int32_t buyIn = shell ? shell->GetTournamentBuyIn() : 0;
    Money bankroll = GetBankroll();
    if (CurrentRoomNumber() == ROOM_POKER) {
        // The whole bankroll stays in play and is only noted.
        setAsideBankroll = bankroll;
        m_bSetAsideTaken = false;
        return;
    }
    // A bankroll below the buy-in is left whole, with nothing noted. With 12000 and a buy-in of
    // 1000, 11000 is set aside and 1000 stays in play.
    if (bankroll.dollars < buyIn) return;
    // Noted before the bankroll changes, so the profile written then keeps both.
    setAsideBankroll = bankroll - Money{buyIn, 0};
    m_bSetAsideTaken = true;
    SetBankroll(Money{buyIn, 0});
}

void CasinoPlayer::ReturnSetAsideBankroll() {
    // The amount and flag are cleared before the money is added, because SetBankroll saves on the
    // way. With the flag still set, AdjustProductBlockForFile would count the returned money a
    // second time in the file.
    Money amount = setAsideBankroll;
    setAsideBankroll = Money{};
    m_bSetAsideTaken = false;
    AddToBankroll(amount);
}

void CasinoPlayer::CopyRecordFrom(const Player& other) {
    Player::CopyRecordFrom(other);
    const CasinoPlayer* c = dynamic_cast<const CasinoPlayer*>(&other);
    // The chip views and the net plaque are deliberately not copied: each player deletes its own,
    // and two players holding the same pointers would delete them twice.
    if (!c || c == this) return;
    inRound = c->inRound;
    sitsOut = c->sitsOut;
    settled = c->settled;
    aiStyle = c->aiStyle;
    streak = c->streak;
    aiBetProgression = c->aiBetProgression;
    blackjackFlag = c->blackjackFlag;
    payingLoan = c->payingLoan;
    setAsideBankroll = c->setAsideBankroll;
    currentBet = c->currentBet;
    roomResult = c->roomResult;
    roundResult = c->roundResult;
    tournamentNet = c->tournamentNet;
    m_bSetAsideTaken = c->m_bSetAsideTaken;
}

// ---- pictures

void CasinoPlayer::ShowChipStack(Money amount, bool left) {
    if (left) return;
    // The old stack goes first, so an amount below one dollar simply clears the hand.
    ReleaseChipStack();
    if (amount.IsZero() || amount.dollars <= 0) return;
    Character* character = GetCharacterObject();
    zelPlane* plane = g_poProductShell ? g_poProductShell->GetMainPlane() : nullptr;
    if (!plane) return;
    const int32_t x = character ? character->GetX() + 75 : 75;
    const int32_t y = character ? character->GetY() + 81 : 81;
    int32_t remaining = amount.dollars;
    int n = 0;
    // Takes the largest chips first: 1375 becomes one 1000, three 100s, one 50 and one 25, six
    // chips. When the stack is full the rest is not drawn, so a large odd amount loses its
    // smallest chips.
    for (int k = 0; k < 17 && n < CHIP_STACK_SIZE; ++k) {
        int32_t count = remaining / kChipValues[k];
        remaining %= kChipValues[k];
        for (; count > 0 && n < CHIP_STACK_SIZE; --count, ++n) {
            // The 1 keeps cel 0. Chips from 5 to 25000 have three cels each, picked at random: the
            // 5 starts at cel 1, the 25000 at cel 28. Those from 50000 to 500000 share cel 31, and
            // larger ones cel 32.
            int32_t cel = 0;
            if (k <= 2)
                cel = 32;
            else if (k <= 5)
                cel = 31;
            else if (k <= 15)
                cel = 3 * (16 - k) - 2 + RandomNumber(3);
            zelView* chip = new zelView;
            chip->SetPlane(plane);
            // Each chip sits two pixels higher and one priority step nearer than the one below it,
            // which makes the pile.
            chip->InitView(CHIP_IN_HAND_PICTURE, x, y - 2 * n, 201 + n, -1);
            chip->SetCel(cel);
            chip->Show();
            chipViews[n] = chip;
        }
    }
}

// Nulls each entry after deleting it, so the destructor can release a stack that was already
// released.
static void ReleaseViews(zelView* (&views)[CHIP_STACK_SIZE]) {
    for (zelView*& view : views) {
        if (!view) continue;
        view->Hide();
        delete view;
        view = nullptr;
    }
}

void CasinoPlayer::ReleaseLeftChipStack() {
    ReleaseViews(leftChipViews);
}

void CasinoPlayer::ReleaseChipStack() {
    ReleaseViews(chipViews);
}

void CasinoPlayer::SetNetPlaque(zelObject* plaque) {
    // The player owns the plaque. Setting the same one again must return here, or it would be
    // deleted and then kept.
    if (plaque == netPlaque) return;
    DeleteNetPlaque();
    netPlaque = plaque;
}

void CasinoPlayer::DeleteNetPlaque() {
    delete netPlaque;
    netPlaque = nullptr;
}

bool CasinoPlayer::UseAltHandPicture() {
    if (GetKind() == KIND_HUMAN_FACE) return true;
    if (IsEmpty()) AssertFailed("!IsEmpty()", __FILE__, __LINE__);
    // A computer player goes by its character and a human by the chosen portrait. Even numbers
    // from 0 to 22 use the other picture: 14 does, 15 and 24 do not.
    const int number = IsComputer() ? GetCharacterNumber() : GetGameSettings()->iPortrait;
    return number >= 0 && number <= 22 && number % 2 == 0;
}

int CasinoPlayer::GetBetAggression() {
    const BettingRecord* r = FindBettingRecord(GetCharacterNumber());
    if (!r) return 1;
    if (!InCasinoTournament()) return r->sOutside;
    CasinoRoomHooks* room = GetCurrentCasinoRoom();
    const bool leader = room && room->IsTournamentLeader(GetSeat());
    const bool last = room && room->IsTournamentLast(GetSeat());
    // Someone who is both leader and last, as a sole player could be, bets as the leader.
    // Character 20 has 2 outside a tournament and in the middle of one, 8 when leading and 5 when
    // last.
    if (!leader && !last) return r->sBetween;
    return leader ? r->sLeading : r->sLast;
}

float CasinoPlayer::GetBetFactor() {
    // Unlike the aggression, the factor does not depend on the standing in a tournament.
    const BettingRecord* r = FindBettingRecord(GetCharacterNumber());
    return r ? r->fFactor : 1.0f;
}
