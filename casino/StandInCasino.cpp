/*
 * Keeps a player's card number, credit level and bankroll as raw bytes in the product block of the
 * profile, and runs a practice table whose state is one chip count. The player methods check that
 * the block exists and is large enough before touching it, and InstallStandInLoginCard reads
 * through them to fill the login card. At the table, clicks and restored games both go through
 * SetChips, which stores the count and brings the text and chip pictures into line with it.
 */
#include "casino/StandInCasino.h"

#include "shell/LoginDialog.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"
#include "zellib/zelScript.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Byte offsets in the block: the number fills 0 to 19, the level is byte 20, dollars take 24 to 27
// and cents 28 to 31, which ends exactly at the 32 bytes of the block. Moving one changes how
// stored profiles are read.
constexpr int kCardNumber = 0, kCreditLevel = 20, kDollars = 24, kCents = 28;
constexpr int32_t kChipPicture = 9902;
constexpr int kMostChipsShown = 20;

// Writes the lowest byte first whatever the machine's own order: 1000 is 0x3E8 and becomes E8 03
// 00 00. GetI32 must mirror this.
void PutI32(uint8_t* p, int32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(uint32_t(v) >> (8 * i));
}

// Each byte is widened to unsigned before its shift, so a top byte of 0x80 or more does not shift
// into the sign of an int.
int32_t GetI32(const uint8_t* p) {
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

} // namespace

// ---- players

void StandInCasinoPlayer::ResetProductSettings() {
    uint8_t* block = GetProductSettings();
    if (!block || GetProductSettingsSize() < STAND_IN_PRODUCT_BLOCK_SIZE) return;
    // Zeroing also sets the credit level and the cents, which is why just the dollars are written
    // next.
    memset(block, 0, size_t(STAND_IN_PRODUCT_BLOCK_SIZE));
    PutI32(block + kDollars, STAND_IN_STARTING_BANKROLL);
    if (!IsHuman()) return;
    // Only a new human draws a card number: seats being emptied leave the generator alone.
    char number[STAND_IN_CARD_NUMBER_SIZE];
    // The text is a 4 with three digits, then three groups of four, parted by spaces: 19
    // characters and the zero fill the 20 bytes exactly.
    snprintf(number, sizeof number, "4%03d %04d %04d %04d", RandomNumber(1000), RandomNumber(10000),
             RandomNumber(10000), RandomNumber(10000));
    memcpy(block + kCardNumber, number, sizeof number);
}

std::string StandInCasinoPlayer::GetCardNumber() {
    const uint8_t* block = GetProductSettings();
    if (!block || GetProductSettingsSize() < STAND_IN_PRODUCT_BLOCK_SIZE) return {};
    const char* text = reinterpret_cast<const char*>(block + kCardNumber);
    // The search for the end stops after 19 characters, so a block without a terminating zero
    // cannot run into the level byte.
    return std::string(text, strnlen(text, STAND_IN_CARD_NUMBER_SIZE - 1));
}

int StandInCasinoPlayer::GetCreditLevel() {
    const uint8_t* block = GetProductSettings();
    if (!block || GetProductSettingsSize() < STAND_IN_PRODUCT_BLOCK_SIZE) return 0;
    // A level from a file is a cel of the card: only the five that exist.
    int level = int8_t(block[kCreditLevel]);
    return level >= 0 && level <= 4 ? level : 0;
}

int32_t StandInCasinoPlayer::GetBankrollDollars() {
    const uint8_t* block = GetProductSettings();
    return block && GetProductSettingsSize() >= STAND_IN_PRODUCT_BLOCK_SIZE ? GetI32(block + kDollars) : 0;
}

int32_t StandInCasinoPlayer::GetBankrollCents() {
    const uint8_t* block = GetProductSettings();
    return block && GetProductSettingsSize() >= STAND_IN_PRODUCT_BLOCK_SIZE ? GetI32(block + kCents) : 0;
}

void StandInCasinoPlayer::SetBankroll(int32_t dollars, int32_t cents) {
    uint8_t* block = GetProductSettings();
    if (!block || GetProductSettingsSize() < STAND_IN_PRODUCT_BLOCK_SIZE) return;
    PutI32(block + kDollars, dollars);
    PutI32(block + kCents, cents);
}

void StandInCasinoPlayer::SetCreditLevel(int level) {
    uint8_t* block = GetProductSettings();
    // Stores the low byte unchecked; the range is enforced when the level is read.
    if (block && GetProductSettingsSize() >= STAND_IN_PRODUCT_BLOCK_SIZE)
        block[kCreditLevel] = uint8_t(level);
}

void InstallStandInLoginCard() {
    SetLoginCardReader([](Player* player, LoginCard* card) {
        // A player of another class has no such block layout, so the reader reports failure and
        // leaves the card as it was.
        auto* casino = dynamic_cast<StandInCasinoPlayer*>(player);
        if (!casino || !card) return false;
        card->iLevel = casino->GetCreditLevel();
        card->sNumber = casino->GetCardNumber();
        char money[64] = {};
        FormatMoney(casino->GetBankrollDollars(), casino->GetBankrollCents(), money, sizeof money, true, true,
                    true);
        card->sBankroll = money;
        return true;
    });
}

// ---- the practice table

void StandInTableGame::GetDefaultOptions(int32_t* limits, int) {
    // The player alone; other humans may join up to the four seats.
    static const int32_t kLimits[NUM_PLAYER_LIMITS] = {1, 1, STAND_IN_TABLE_SEATS, 1, STAND_IN_TABLE_SEATS,
                                                       0, 0};
    for (int i = 0; i < NUM_PLAYER_LIMITS; ++i)
        limits[i] = kLimits[i];
}

void StandInTableGame::WriteDefaultSettings(uint8_t* block) {
    // The length must match GetSizeOfGameSpecificSettings, which returns 8.
    if (block) memset(block, 0, 8);
}

StandInTableRoom::StandInTableRoom() = default;

void StandInTableRoom::OnInit() {
    // Runs again whenever the file menu is filled: the table is set up once.
    if (m_poChipsText) return;
    // The table waits between moves: an idle room script lets the save command on.
    SetScript(new zelScript());
    ApplyBackground();
    if (GetPicture() <= 0) SetPicture(2300000);
    zelPlane* plane = g_poShell ? g_poShell->GetMainPlane() : nullptr;
    if (!plane) return;
    // This pointer doubles as the mark that set-up is done. If the main plane is missing it stays
    // null, and the next call tries again.
    m_poChipsText =
        plane->AddText(nullptr, 100, "", 5, 400, 24, 120, 40, 20, JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1);
    // Shows the count already held, which ReadSaveState may have set before the text existed.
    SetChips(m_uChips);
}

void StandInTableRoom::HandleEvent(zelEvent* event) {
    // A click on the felt itself (no dialog, nothing else took it) adds a chip.
    bool onFelt = event && event->m_iType == EVENT_BUTTON_DOWN && (event->m_uModifiers & MOD_LEFT_BUTTON) &&
                  g_poShell && !g_poShell->GetDialog() && event->m_pPlane == g_poShell->GetMainPlane() &&
                  event->m_iY < 440;
    // The base class goes first so that it can claim the click. The felt test is taken before it,
    // as handling the event may change whether a dialog is open.
    Room::HandleEvent(event);
    if (onFelt && !event->m_bClaimed) SetChips(m_uChips + 1);
}

void StandInTableRoom::SetChips(uint32_t chips) {
    // Stored before the display checks, so the count is kept even when there is nothing to draw on
    // yet.
    m_uChips = chips;
    zelPlane* plane = g_poShell ? g_poShell->GetMainPlane() : nullptr;
    if (!plane || !m_poChipsText) return;
    char text[64];
    FormatMessageText(text, ::GetString(500260), {MessageArg(chips)});
    m_poChipsText->SetText(text);
    // The stack in front of the player, at most twenty chips high.
    for (int i = 0; i < kMostChipsShown; ++i) {
        zelView* chip = plane->FindView(200 + i);
        if (int(chips) > i && !chip)
            chip = plane->AddView(nullptr, 200 + i, kChipPicture, 320, 330 - 5 * i, 30 + i, 0, 255, false);
        if (chip) chip->SetVisible(int(chips) > i);
    }
}

void StandInTableRoom::WriteSaveState(uint8_t* buffer) {
    if (!buffer) return;
    // Four bytes, lowest first, matching GetSaveStateSize and the order ReadSaveState puts them
    // together in.
    for (int i = 0; i < 4; ++i)
        buffer[i] = uint8_t(m_uChips >> (8 * i));
}

void StandInTableRoom::ReadSaveState(const uint8_t* buffer) {
    if (!buffer) return;
    // Goes through SetChips so that the text and the stack follow the restored count.
    SetChips(buffer[0] | uint32_t(buffer[1]) << 8 | uint32_t(buffer[2]) << 16 | uint32_t(buffer[3]) << 24);
}
