// The blackjack block of a profile: its defaults, its 56 bytes field by field,
// clearing the statistics, bytes out of their ranges, and the fixed rules of
// a tournament table.
#include "tests/games/blackjack/BlackjackTestTable.h"

#include "data/DataIds.h"

#include <cstring>

TEST(BlackjackSettingsTest, ANewProfilePlaysTheHouseRules) {
    uint8_t block[BLACKJACK_SETTINGS_SIZE];
    // The 0xEE fill tells a byte that was written as 0 from one that was never touched, so each
    // default of 0 has to be stored for real.
    memset(block, 0xEE, sizeof block);
    BlackjackSettings s(block);
    s.WriteDefaults();
    // These are raw bytes, not what the getters return. Byte 1 holds 2, the index that reads as
    // four decks; byte 4 is 0 because it stores "no surrender", so surrender is allowed; byte 6 is
    // split mode 1, which reads as three splits.
    const uint8_t options[14] = {0, 2, 80, 1, 0, 0, 1, 1, 0, 4, 1, 1, 0, 1};
    EXPECT_EQ(memcmp(block, options, 14), 0);
    EXPECT_EQ(block[14], 0xEE); // reserved: never written
    EXPECT_EQ(block[15], 0xEE);
    for (int i = 16; i < BLACKJACK_SETTINGS_SIZE; ++i)
        EXPECT_EQ(block[i], 0) << i;
    EXPECT_EQ(s.GetDeckCount(), 4);
    EXPECT_EQ(s.GetPenetration(), 80);
    EXPECT_TRUE(s.IsInsuranceOffered());
    EXPECT_TRUE(s.IsSurrenderAllowed());
    EXPECT_FALSE(s.DealerHitsSoft17());
    EXPECT_EQ(s.GetMaxSplits(), 3);
    EXPECT_TRUE(s.IsDoubleAfterSplitAllowed());
    EXPECT_FALSE(s.IsResplitAcesAllowed());
    EXPECT_EQ(s.GetDoubleDownRule(), 4);
    EXPECT_TRUE(s.DealerTalks());
    EXPECT_TRUE(s.ShowTotals());
    EXPECT_FALSE(s.ShowCardCount());
    EXPECT_TRUE(s.ShowResultsDialog());
    // No block, or one of another size: the defaults, and writes go nowhere.
    uint8_t small[55] = {};
    // One byte short of the full 56 is enough to make the block invalid.
    BlackjackSettings wrong(small, sizeof small);
    EXPECT_FALSE(wrong.IsValid());
    EXPECT_EQ(wrong.GetPenetration(), 80);
    // A stored 0 would read as one deck, so the 4 has to come from the defaults. The 80 above
    // can't show that alone, since a penetration byte of 0 reads as 80 as well.
    EXPECT_EQ(wrong.GetDeckCount(), 4);
    // Both writes would fit inside the 55 bytes and 20 is a valid penetration, so the zeros below
    // show that the block's size alone stops them.
    wrong.SetByte(BJ_PENETRATION, 20);
    wrong.SetMoney(BJ_MONEY_RESULT, Money{5, 0});
    for (uint8_t b : small)
        EXPECT_EQ(b, 0);
}

// The setters are checked against fixed bytes and the getters are then run on those same bytes.
// The halves stay separate so that one wrong offset shared by a setter and its getter can't cancel
// out.
TEST(BlackjackSettingsTest, TheBlockRoundTripsByteForByte) {
    // Offsets 0-13 options, 14-15 reserved, then five dollars/cents pairs, little-endian.
    const uint8_t golden[BLACKJACK_SETTINGS_SIZE] = {
        3,    1,    55,   0,    1,    1,    2,    0,    1,    2, 0, 1,
        1,    0,    0xAB, 0xCD, 0xD2, 0x04, 0,    0,    0x38, 0, 0, 0, // 1234, 56
        0xD4, 0xFE, 0xFF, 0xFF, 0xE7, 0xFF, 0xFF, 0xFF,                // -300, -25
        7,    0,    0,    0,    0,    0,    0,    0,                   // 7, 0
        0,    0,    0,    0,    0x63, 0,    0,    0,                   // 0, 99
        0,    0xCA, 0x9A, 0x3B, 1,    0,    0,    0,                   // 1,000,000,000, 1
    };
    uint8_t block[BLACKJACK_SETTINGS_SIZE] = {};
    // The reserved bytes get marks of their own, so a setter that spills into them, or the write
    // to byte 14 below, would break the comparison with the golden block.
    block[14] = 0xAB;
    block[15] = 0xCD;
    BlackjackSettings s(block);
    // Apart from offset 11, every value differs from its default, so a getter that fell back to
    // the default would be caught.
    const uint8_t options[14] = {3, 1, 55, 0, 1, 1, 2, 0, 1, 2, 0, 1, 1, 0};
    for (int i = 0; i < 14; ++i)
        s.SetByte(i, options[i]);
    s.SetByte(14, 0x11); // not an option byte: refused
    s.SetMoney(BJ_MONEY_RESULT, Money{1234, 56});
    // Both parts carry the sign and are stored as separate 32-bit numbers: -300 is 0xFFFFFED4,
    // hence D4 FE FF FF, and -25 is E7 FF FF FF.
    s.SetMoney(BJ_MONEY_TOURNAMENT_RESULT, Money{-300, -25});
    s.SetMoney(BJ_MONEY_COUNT_NEGATIVE, Money{7, 0});
    s.SetMoney(BJ_MONEY_COUNT_ZERO, Money{0, 99});
    s.SetMoney(BJ_MONEY_COUNT_POSITIVE, Money{1000000000, 1});
    EXPECT_EQ(memcmp(block, golden, sizeof golden), 0);

    uint8_t copy[BLACKJACK_SETTINGS_SIZE];
    memcpy(copy, golden, sizeof copy);
    const BlackjackSettings r(copy);
    EXPECT_EQ(r.GetRulePreset(), 3);
    EXPECT_EQ(r.GetDeckCount(), 2);
    EXPECT_EQ(r.GetPenetration(), 55);
    EXPECT_FALSE(r.IsInsuranceOffered());
    EXPECT_FALSE(r.IsSurrenderAllowed());
    EXPECT_TRUE(r.DealerHitsSoft17());
    EXPECT_EQ(r.GetMaxSplits(), 0);
    EXPECT_FALSE(r.IsDoubleAfterSplitAllowed());
    EXPECT_TRUE(r.IsResplitAcesAllowed());
    EXPECT_EQ(r.GetDoubleDownRule(), 2);
    EXPECT_FALSE(r.DealerTalks());
    EXPECT_TRUE(r.ShowTotals());
    EXPECT_TRUE(r.ShowCardCount());
    EXPECT_FALSE(r.ShowResultsDialog());
    EXPECT_EQ(r.GetMoney(BJ_MONEY_RESULT), (Money{1234, 56}));
    EXPECT_EQ(r.GetMoney(BJ_MONEY_TOURNAMENT_RESULT), (Money{-300, -25}));
    EXPECT_EQ(r.GetMoney(BJ_MONEY_COUNT_NEGATIVE), (Money{7, 0}));
    EXPECT_EQ(r.GetMoney(BJ_MONEY_COUNT_ZERO), (Money{0, 99}));
    EXPECT_EQ(r.GetMoney(BJ_MONEY_COUNT_POSITIVE), (Money{1000000000, 1}));
    // Offset 20 is the cents half of the pair at 16. Read as a pair it would give 56 dollars and
    // -300 cents, so the offset has to be refused rather than just kept within the block.
    EXPECT_EQ(r.GetMoney(20), Money{}); // not a total's offset
}

TEST(BlackjackSettingsTest, ClearingTheStatisticsKeepsTheRules) {
    uint8_t block[BLACKJACK_SETTINGS_SIZE];
    // The values run from 1 to 56, so no byte starts at 0 and each one kept can be recognised by
    // its position.
    for (int i = 0; i < BLACKJACK_SETTINGS_SIZE; ++i)
        block[i] = uint8_t(i + 1);
    BlackjackSettings(block).ClearStatistics();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(block[i], i + 1) << i;
    for (int i = 16; i < BLACKJACK_SETTINGS_SIZE; ++i)
        EXPECT_EQ(block[i], 0) << i;
    // A bankroll change goes to the total of the true count's sign.
    BlackjackSettings s(block);
    // The totals start from the zeros just cleared. Counts -3 and -1 share one total, -10.00 +
    // 25.50 = 15.50: only the sign of the count matters, not its size.
    s.AddBankrollChangeAtCount(-3, Money{-10, 0});
    s.AddBankrollChangeAtCount(-1, Money{25, 50});
    s.AddBankrollChangeAtCount(0, Money{7, 0});
    // The loss lands in the positive total because the count is positive; the sign of the money
    // has no say.
    s.AddBankrollChangeAtCount(4, Money{-2, -50});
    EXPECT_EQ(s.GetMoney(BJ_MONEY_COUNT_NEGATIVE), (Money{15, 50}));
    EXPECT_EQ(s.GetMoney(BJ_MONEY_COUNT_ZERO), (Money{7, 0}));
    EXPECT_EQ(s.GetMoney(BJ_MONEY_COUNT_POSITIVE), (Money{-2, -50}));
}

TEST(BlackjackSettingsTest, BytesOutOfRangeReadAsTheirDefaults) {
    struct Case {
        int offset;
        uint8_t value;
        int preset, decks, penetration, maxSplits;
    };
    // Each row changes one byte and lists all four readings, so a change that leaks into another
    // setting shows up. Deck indexes 0 and 3 read as 1 and 6 decks, and 4 falls back to four.
    const Case cases[] = {
        {BJ_RULE_PRESET, 4, 4, 4, 80, 3},      {BJ_RULE_PRESET, 5, 0, 4, 80, 3},
        {BJ_DECK_COUNT_INDEX, 0, 0, 1, 80, 3}, {BJ_DECK_COUNT_INDEX, 3, 0, 6, 80, 3},
        {BJ_DECK_COUNT_INDEX, 4, 0, 4, 80, 3}, {BJ_PENETRATION, 10, 0, 4, 10, 3},
        {BJ_PENETRATION, 9, 0, 4, 80, 3},      {BJ_PENETRATION, 81, 0, 4, 80, 3},
        {BJ_PENETRATION, 0, 0, 4, 80, 3},      {BJ_SPLIT_MODE, 0, 0, 4, 80, 1},
        {BJ_SPLIT_MODE, 2, 0, 4, 80, 0},       {BJ_SPLIT_MODE, 3, 0, 4, 80, 3},
        {BJ_SPLIT_MODE, 255, 0, 4, 80, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "offset " << c.offset << " = " << int(c.value));
        uint8_t block[BLACKJACK_SETTINGS_SIZE] = {};
        BlackjackSettings s(block);
        // Needed before the single change: an all-zero block would read as one deck and one split,
        // not as the defaults the other columns expect.
        s.WriteDefaults();
        s.SetByte(c.offset, c.value);
        EXPECT_EQ(s.GetRulePreset(), c.preset);
        EXPECT_EQ(s.GetDeckCount(), c.decks);
        EXPECT_EQ(s.GetPenetration(), c.penetration);
        EXPECT_EQ(s.GetMaxSplits(), c.maxSplits);
    }
}

TEST(BlackjackSettingsTest, PresetsSetTheRuleBytes) {
    // decks index, double rule, no surrender, split mode, double after split, resplit aces, insurance, soft
    // 17
    const uint8_t expected[4][8] = {{2, 4, 0, 1, 1, 0, 1, 0},
                                    {0, 4, 1, 1, 0, 0, 1, 1},
                                    {3, 4, 1, 0, 1, 0, 1, 0},
                                    {0, 1, 1, 1, 0, 0, 1, 1}};
    // Same order as the columns of the expected table, which is not the order of the bytes in the
    // block; change both together.
    const int offsets[8] = {BJ_DECK_COUNT_INDEX, BJ_DOUBLE_DOWN_RULE,   BJ_NO_SURRENDER,
                            BJ_SPLIT_MODE,       BJ_DOUBLE_AFTER_SPLIT, BJ_RESPLIT_ACES,
                            BJ_INSURANCE,        BJ_DEALER_HITS_SOFT_17};
    for (int preset = 0; preset < 4; ++preset) {
        uint8_t block[BLACKJACK_SETTINGS_SIZE];
        // No preset writes a 9, so a rule byte that was skipped fails the comparison and a byte
        // that must stay is easy to check.
        memset(block, 9, sizeof block);
        BlackjackSettings s(block);
        s.ApplyRulePreset(preset);
        EXPECT_EQ(block[BJ_RULE_PRESET], preset);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(block[offsets[i]], expected[preset][i])
                << "preset " << preset << " byte " << offsets[i];
        EXPECT_EQ(block[BJ_PENETRATION], 9); // display options and the penetration stay
        EXPECT_EQ(block[BJ_DEALER_TALKS], 9);
    }
    // Number 4 has a name but no row above. It stands for custom rules, and a tournament table
    // reports it too.
    EXPECT_EQ(GetBlackjackPresetName(0), STR_BLACKJACK_PRESET_HOUSE);
    EXPECT_EQ(GetBlackjackPresetName(4), STR_BLACKJACK_PRESET_CUSTOM);
}

TEST(BlackjackSettingsTest, TournamentTablesPlayFixedRules) {
    BlackjackTestTable table;
    // The settings write into the table's own block, which the rules object below reads.
    BlackjackSettings s(table.block);
    s.ApplyRulePreset(3); // one deck, double on 10-11, no surrender, soft 17 hit
    s.SetByte(BJ_PENETRATION, 30);
    // With these bytes each rule checked in the loop differs from its tournament value, except
    // surrender, which is off in both.
    s.SetByte(BJ_SPLIT_MODE, 2);
    s.SetByte(BJ_INSURANCE, 0);
    s.SetByte(BJ_DEALER_TALKS, 0);
    // Built once, before the tournament flags change, so the getters have to consult the table at
    // each call and not keep an answer.
    BlackjackRules rules(&table);
    EXPECT_EQ(rules.GetRulePreset(), 3);
    EXPECT_EQ(rules.GetPenetration(), 30);
    EXPECT_EQ(rules.GetMaxSplits(), 0);
    EXPECT_TRUE(rules.DealerHitsSoft17());
    EXPECT_EQ(rules.GetDeckCountForNewShoe(), 1);
    for (bool running : {false, true}) {
        SCOPED_TRACE(running ? "under way" : "about to start");
        // Exactly one of the two flags is set in each pass, so either alone must bring in the
        // fixed rules.
        table.tournament = running;
        table.tournamentPending = !running;
        for (int decks : {1, 2}) {
            table.tournamentDecks = decks;
            // The block still says one deck, so the answer of 2 can only come from the table's
            // tournament setting.
            EXPECT_EQ(rules.GetDeckCountForNewShoe(), decks);
        }
        EXPECT_EQ(rules.GetRulePreset(), 4);
        EXPECT_EQ(rules.GetPenetration(), 80);
        EXPECT_TRUE(rules.IsInsuranceOffered());
        EXPECT_FALSE(rules.IsSurrenderAllowed());
        EXPECT_FALSE(rules.DealerHitsSoft17());
        EXPECT_EQ(rules.GetMaxSplits(), 3);
        EXPECT_TRUE(rules.IsDoubleAfterSplitAllowed());
        // The house defaults don't allow this, and they do allow surrender: the tournament rules
        // are a set of their own.
        EXPECT_TRUE(rules.IsResplitAcesAllowed());
        EXPECT_EQ(rules.GetDoubleDownRule(), 4);
        EXPECT_FALSE(rules.DealerTalks()); // the display options stay the player's
        // Display options can still be written during a tournament, and the write reaches the
        // player's block.
        rules.SetShowResultsDialog(false);
        EXPECT_EQ(table.block[BJ_SHOW_RESULTS], 0);
        // Sets the byte back to on, so that the next pass again sees it change to 0.
        rules.SetShowResultsDialog(true);
    }
}
