/*
 * Keeps a player's blackjack options and money statistics in a raw byte block and answers what
 * rules the table plays by. BlackjackSettings reads and writes the block through checked offsets,
 * replacing a missing block or an option out of range with the defaults. BlackjackRules sits above
 * it: each question is answered with a fixed value in a tournament and from the settings
 * otherwise, so callers need not ask about the mode themselves.
 */
#include "games/blackjack/BlackjackSettings.h"

#include "data/DataIds.h"
#include "games/blackjack/BlackjackHost.h"
#include "zellib/platform/Bytes.h"

// The option byte holds an index into this table, not the number of decks: 2 stands for four
// decks.
const int kBlackjackDeckCounts[4] = {1, 2, 4, 6};
const int kBlackjackMaxSplits[3] = {1, 3, 0};

// These also stand in for a missing block and for stored values out of range, so each entry must
// itself be a valid value.
const uint8_t kBlackjackDefaultOptions[BJ_OPTION_BYTES] = {0, 2, 80, 1, 0, 0, 1, 1, 0, 4, 1, 1, 0, 1};

// decks, double rule, no surrender, split mode, double after split, resplit aces, insurance, hits soft 17
const BlackjackRulePreset kBlackjackRulePresets[BLACKJACK_RULE_PRESETS] = {
    {2, 4, 0, 1, 1, 0, 1, 0},
    {0, 4, 1, 1, 0, 0, 1, 1},
    {3, 4, 1, 0, 1, 0, 1, 0},
    {0, 1, 1, 1, 0, 0, 1, 1},
};

const int32_t kBlackjackCountStatisticLabels[3] = {
    STR_BLACKJACK_STAT_COUNT_NEGATIVE, STR_BLACKJACK_STAT_COUNT_ZERO, STR_BLACKJACK_STAT_COUNT_POSITIVE};

int32_t GetBlackjackPresetName(int preset) {
    static const int32_t names[BLACKJACK_RULE_PRESETS + 1] = {
        STR_BLACKJACK_PRESET_HOUSE, STR_BLACKJACK_PRESET_SINGLE_DECK, STR_BLACKJACK_PRESET_SIX_DECK,
        STR_BLACKJACK_PRESET_DOUBLE_10_11, STR_BLACKJACK_PRESET_CUSTOM};
    // The last name belongs to the custom preset, and any number outside the table gets it too.
    // This relies on BLACKJACK_PRESET_CUSTOM being the index right after the real presets.
    return preset >= 0 && preset <= BLACKJACK_PRESET_CUSTOM ? names[preset] : STR_BLACKJACK_PRESET_CUSTOM;
}

namespace {

// The list of places where an amount may be stored. An offset that is not in it reads as zero, is
// ignored on writing and is not cleared with the statistics.
constexpr int kMoneyOffsets[5] = {BJ_MONEY_RESULT, BJ_MONEY_TOURNAMENT_RESULT, BJ_MONEY_COUNT_NEGATIVE,
                                  BJ_MONEY_COUNT_ZERO, BJ_MONEY_COUNT_POSITIVE};

// The fixed rules of a tournament table.
constexpr int kTournamentPreset = BLACKJACK_PRESET_CUSTOM;
constexpr int kTournamentPenetration = 80;
constexpr int kTournamentMaxSplits = 3;
constexpr int kTournamentDoubleDownRule = 4;

} // namespace

// ---- BlackjackSettings

void BlackjackSettings::WriteDefaults() {
    // Writing the defaults also wipes the money statistics; without a block there is nothing to
    // write to.
    if (!m_pBlock) return;
    for (int i = 0; i < BJ_OPTION_BYTES; ++i)
        m_pBlock[i] = kBlackjackDefaultOptions[i];
    ClearStatistics();
}

void BlackjackSettings::ClearStatistics() {
    for (int offset : kMoneyOffsets)
        SetMoney(offset, Money{});
}

void BlackjackSettings::ApplyRulePreset(int preset) {
    // The custom preset has no row in the table, so asking for it changes nothing and the present
    // rules stay.
    if (preset < 0 || preset >= BLACKJACK_RULE_PRESETS) return;
    const BlackjackRulePreset& p = kBlackjackRulePresets[preset];
    // Preset 1, for example, writes deck index 0 (one deck), split mode 1 (up to three splits) and
    // a dealer who hits soft 17. The penetration is not part of a preset and keeps its value.
    SetByte(BJ_DECK_COUNT_INDEX, p.deckCountIndex);
    SetByte(BJ_DOUBLE_DOWN_RULE, p.doubleDownRule);
    SetByte(BJ_NO_SURRENDER, p.noSurrender);
    SetByte(BJ_SPLIT_MODE, p.splitMode);
    SetByte(BJ_DOUBLE_AFTER_SPLIT, p.doubleAfterSplit);
    SetByte(BJ_RESPLIT_ACES, p.resplitAces);
    SetByte(BJ_INSURANCE, p.insurance);
    SetByte(BJ_DEALER_HITS_SOFT_17, p.dealerHitsSoft17);
    SetByte(BJ_RULE_PRESET, uint8_t(preset));
}

uint8_t BlackjackSettings::GetByte(int offset) const {
    // An offset outside the options gives 0, while a missing block gives the default for that
    // option.
    if (offset < 0 || offset >= BJ_OPTION_BYTES) return 0;
    return m_pBlock ? m_pBlock[offset] : kBlackjackDefaultOptions[offset];
}

void BlackjackSettings::SetByte(int offset, uint8_t value) {
    if (m_pBlock && offset >= 0 && offset < BJ_OPTION_BYTES) m_pBlock[offset] = value;
}

int BlackjackSettings::GetRulePreset() const {
    const int v = GetByte(BJ_RULE_PRESET);
    // A bad byte is replaced only in the answer; the block keeps it until something writes that
    // option.
    return v <= BLACKJACK_PRESET_CUSTOM ? v : kBlackjackDefaultOptions[BJ_RULE_PRESET];
}

int BlackjackSettings::GetDeckCountIndex() const {
    const int v = GetByte(BJ_DECK_COUNT_INDEX);
    return v < 4 ? v : kBlackjackDefaultOptions[BJ_DECK_COUNT_INDEX];
}

int BlackjackSettings::GetPenetration() const {
    const int v = GetByte(BJ_PENETRATION);
    // Both ends are allowed: 10 and 80 are taken as stored, while 9 or 81 gives the default.
    return v >= 10 && v <= 80 ? v : kBlackjackDefaultOptions[BJ_PENETRATION];
}

int BlackjackSettings::GetSplitMode() const {
    const int v = GetByte(BJ_SPLIT_MODE);
    return v < 3 ? v : kBlackjackDefaultOptions[BJ_SPLIT_MODE];
}

bool BlackjackSettings::IsMoneyOffset(int offset) {
    for (int o : kMoneyOffsets)
        if (o == offset) return true;
    return false;
}

Money BlackjackSettings::GetMoney(int offset) const {
    if (!m_pBlock || !IsMoneyOffset(offset)) return Money{};
    // An amount takes eight bytes, the dollars first and the cents four bytes later, each a signed
    // little-endian 32-bit number.
    return Money{LoadLE32s(m_pBlock + offset), LoadLE32s(m_pBlock + offset + 4)};
}

void BlackjackSettings::SetMoney(int offset, Money amount) {
    if (!m_pBlock || !IsMoneyOffset(offset)) return;
    StoreLE32(m_pBlock + offset, uint32_t(amount.dollars));
    StoreLE32(m_pBlock + offset + 4, uint32_t(amount.cents));
}

// The sign of the true count picks one of three running sums: -2 adds to the negative one, 0 to
// the zero one and 3 to the positive one.
void BlackjackSettings::AddBankrollChangeAtCount(int trueCount, Money amount) {
    AddMoney(trueCount < 0    ? BJ_MONEY_COUNT_NEGATIVE
             : trueCount == 0 ? BJ_MONEY_COUNT_ZERO
                              : BJ_MONEY_COUNT_POSITIVE,
             amount);
}

// ---- BlackjackRules

BlackjackSettings BlackjackRules::GetBlackjackSettings(int seat) const {
    if (!m_poHost) return BlackjackSettings();
    return BlackjackSettings(m_poHost->GetGameBlock(seat), size_t(m_poHost->GetGameBlockSize(seat)));
}

bool BlackjackRules::IsTournamentMode() const {
    // Without a host it is no tournament, so a true answer also means that the host is there.
    return m_poHost && m_poHost->IsAnyTournamentMode();
}

int BlackjackRules::GetRulePreset() const {
    // A tournament reports the custom preset, as its rules are fixed here and taken from no row of
    // the preset table.
    return IsTournamentMode() ? kTournamentPreset : GetBlackjackSettings().GetRulePreset();
}

int BlackjackRules::GetPenetration() const {
    return IsTournamentMode() ? kTournamentPenetration : GetBlackjackSettings().GetPenetration();
}

bool BlackjackRules::IsInsuranceOffered() const {
    return IsTournamentMode() || GetBlackjackSettings().IsInsuranceOffered();
}

bool BlackjackRules::IsSurrenderAllowed() const {
    // Surrender is never allowed in a tournament, whatever the player has set.
    return !IsTournamentMode() && GetBlackjackSettings().IsSurrenderAllowed();
}

bool BlackjackRules::DealerHitsSoft17() const {
    // In a tournament the dealer stands on soft 17.
    return !IsTournamentMode() && GetBlackjackSettings().DealerHitsSoft17();
}

int BlackjackRules::GetMaxSplits() const {
    return IsTournamentMode() ? kTournamentMaxSplits : GetBlackjackSettings().GetMaxSplits();
}

bool BlackjackRules::IsDoubleAfterSplitAllowed() const {
    return IsTournamentMode() || GetBlackjackSettings().IsDoubleAfterSplitAllowed();
}

bool BlackjackRules::IsResplitAcesAllowed() const {
    return IsTournamentMode() || GetBlackjackSettings().IsResplitAcesAllowed();
}

int BlackjackRules::GetDoubleDownRule() const {
    return IsTournamentMode() ? kTournamentDoubleDownRule : GetBlackjackSettings().GetDoubleDownRule();
}

int BlackjackRules::GetDeckCountForNewShoe() const {
    if (!IsTournamentMode()) return GetBlackjackSettings().GetDeckCount();
    // The host needs no check here, since tournament mode is only reported when there is one.
    const int decks = m_poHost->GetTournamentDeckCount();
    // A tournament is played with one deck or two: 1 stays 1, and any other answer, such as 6 or
    // 0, becomes 2.
    return decks == 1 ? 1 : 2;
}
