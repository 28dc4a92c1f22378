// The blackjack block of a player's profile (56 bytes, little-endian): the
// table's rules and display options in fourteen bytes, two reserved bytes
// that blackjack never writes, and the five money totals of the player's
// blackjack statistics. BlackjackSettings is a handle on the bytes; a block
// that is missing or of another size reads as the defaults and takes no
// writes. BlackjackRules answers the rules in force at the table: the
// logged-in player's bytes, or the fixed rules of a casino tournament.
#pragma once
#include "casino/Money.h"

#include <cstddef>
#include <cstdint>

class BlackjackTableHost;

constexpr int BLACKJACK_SETTINGS_SIZE = 56;

// Offsets in the block.
enum : int {
    BJ_RULE_PRESET = 0,
    BJ_DECK_COUNT_INDEX = 1,
    BJ_PENETRATION = 2,
    BJ_INSURANCE = 3,
    BJ_NO_SURRENDER = 4,
    BJ_DEALER_HITS_SOFT_17 = 5,
    BJ_SPLIT_MODE = 6,
    BJ_DOUBLE_AFTER_SPLIT = 7,
    BJ_RESPLIT_ACES = 8,
    BJ_DOUBLE_DOWN_RULE = 9,
    BJ_DEALER_TALKS = 10,
    BJ_SHOW_TOTALS = 11,
    BJ_SHOW_CARD_COUNT = 12,
    BJ_SHOW_RESULTS = 13,
    BJ_OPTION_BYTES = 14,
    BJ_MONEY_RESULT = 16,
    BJ_MONEY_TOURNAMENT_RESULT = 24,
    BJ_MONEY_COUNT_NEGATIVE = 32,
    BJ_MONEY_COUNT_ZERO = 40,
    BJ_MONEY_COUNT_POSITIVE = 48,
};

// The rule presets 0-3 of the settings page; 4 is a rule set of the player's own.
constexpr int BLACKJACK_RULE_PRESETS = 4;
constexpr int BLACKJACK_PRESET_CUSTOM = 4;

// Decks in the shoe by byte 1, and splits a seat may make by byte 6.
extern const int kBlackjackDeckCounts[4];
extern const int kBlackjackMaxSplits[3];
// Bytes 0-13 of a new profile.
extern const uint8_t kBlackjackDefaultOptions[BJ_OPTION_BYTES];

// The rule bytes a preset sets.
struct BlackjackRulePreset {
    uint8_t deckCountIndex, doubleDownRule, noSurrender, splitMode, doubleAfterSplit, resplitAces, insurance,
        dealerHitsSoft17;
};
extern const BlackjackRulePreset kBlackjackRulePresets[BLACKJACK_RULE_PRESETS];
// The message naming a preset (0-3, 4 custom), and the labels of the three count totals.
int32_t GetBlackjackPresetName(int preset);
extern const int32_t kBlackjackCountStatisticLabels[3];

class BlackjackSettings {
public:
    explicit BlackjackSettings(uint8_t* block = nullptr, size_t size = BLACKJACK_SETTINGS_SIZE)
        : m_pBlock(size == BLACKJACK_SETTINGS_SIZE ? block : nullptr) {}
    bool IsValid() const { return m_pBlock != nullptr; }

    // Bytes 0-13 at their defaults, the totals zero; bytes 14-15 untouched.
    void WriteDefaults();
    // The five totals zero; bytes 0-15 untouched.
    void ClearStatistics();
    // The preset's rule bytes, and byte 0 = preset (0-3; anything else changes nothing).
    void ApplyRulePreset(int preset);

    // An option byte as stored (0-13); the defaults without a block.
    uint8_t GetByte(int offset) const;
    void SetByte(int offset, uint8_t value);

    // The bytes as the table reads them: a value outside its range reads as
    // the default (preset 0-4, deck index 0-3, penetration 10-80, split mode 0-2).
    int GetRulePreset() const;
    int GetDeckCountIndex() const;
    int GetDeckCount() const { return kBlackjackDeckCounts[GetDeckCountIndex()]; }
    int GetPenetration() const;
    bool IsInsuranceOffered() const { return GetByte(BJ_INSURANCE) != 0; }
    bool IsSurrenderAllowed() const { return GetByte(BJ_NO_SURRENDER) == 0; }
    bool DealerHitsSoft17() const { return GetByte(BJ_DEALER_HITS_SOFT_17) != 0; }
    int GetSplitMode() const;
    int GetMaxSplits() const { return kBlackjackMaxSplits[GetSplitMode()]; }
    bool IsDoubleAfterSplitAllowed() const { return GetByte(BJ_DOUBLE_AFTER_SPLIT) != 0; }
    bool IsResplitAcesAllowed() const { return GetByte(BJ_RESPLIT_ACES) != 0; }
    // As stored: the table refuses a double under a rule outside 0-4.
    int GetDoubleDownRule() const { return GetByte(BJ_DOUBLE_DOWN_RULE); }
    bool DealerTalks() const { return GetByte(BJ_DEALER_TALKS) != 0; }
    bool ShowTotals() const { return GetByte(BJ_SHOW_TOTALS) != 0; }
    bool ShowCardCount() const { return GetByte(BJ_SHOW_CARD_COUNT) != 0; }
    bool ShowResultsDialog() const { return GetByte(BJ_SHOW_RESULTS) != 0; }

    // The totals at offsets 16, 24, 32, 40 and 48 (dollars, then cents).
    Money GetMoney(int offset) const;
    void SetMoney(int offset, Money amount);
    void AddMoney(int offset, Money amount) { SetMoney(offset, GetMoney(offset) + amount); }
    // A bankroll change made at the table, into the total of the true count's sign.
    void AddBankrollChangeAtCount(int trueCount, Money amount);

private:
    static bool IsMoneyOffset(int offset);
    uint8_t* m_pBlock;
};

// The rules at the table. Every rule comes from the logged-in player's block;
// while a casino tournament runs or is about to start, the rules are fixed.
class BlackjackRules {
public:
    explicit BlackjackRules(BlackjackTableHost* host) : m_poHost(host) {}

    // The block of a seat's player, of the logged-in player for -1.
    BlackjackSettings GetBlackjackSettings(int seat = -1) const;
    bool IsTournamentMode() const;

    int GetRulePreset() const;
    int GetPenetration() const;
    bool IsInsuranceOffered() const;
    bool IsSurrenderAllowed() const;
    bool DealerHitsSoft17() const;
    int GetMaxSplits() const;
    bool IsDoubleAfterSplitAllowed() const;
    bool IsResplitAcesAllowed() const;
    int GetDoubleDownRule() const;
    // Decks a new shoe is built with: the tournament's (1 or 2) or the block's.
    int GetDeckCountForNewShoe() const;
    bool DealerTalks() const { return GetBlackjackSettings().DealerTalks(); }
    bool ShowTotals() const { return GetBlackjackSettings().ShowTotals(); }
    bool ShowCardCount() const { return GetBlackjackSettings().ShowCardCount(); }
    bool ShowResultsDialog() const { return GetBlackjackSettings().ShowResultsDialog(); }
    void SetShowResultsDialog(bool on) { GetBlackjackSettings().SetByte(BJ_SHOW_RESULTS, on ? 1 : 0); }

private:
    BlackjackTableHost* m_poHost;
};
