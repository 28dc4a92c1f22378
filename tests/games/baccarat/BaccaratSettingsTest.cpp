// The 20-byte baccarat block, byte by byte.
#include "games/baccarat/BaccaratSettings.h"

#include <gtest/gtest.h>

#include <vector>

TEST(BaccaratSettingsTest, TheBlockByteByByte) {
    // The 0xAA fill makes an untouched byte visible: WriteDefaults sets just the two switches,
    // bytes 0 and 1.
    std::vector<uint8_t> block(BACCARAT_SETTINGS_SIZE, 0xAA);
    BaccaratSettings s(block.data());
    s.WriteDefaults();
    EXPECT_EQ(block[0], 1);
    EXPECT_EQ(block[1], 1);
    for (int i = 2; i < BACCARAT_SETTINGS_SIZE; ++i)
        EXPECT_EQ(block[i], 0xAA) << i;

    s.ClearStatistics();
    // Clearing spares the switches and the two bytes after them; offsets 4 to 19, the two money
    // fields, become zero.
    EXPECT_EQ((std::vector<uint8_t>(block.begin(), block.begin() + 4)),
              (std::vector<uint8_t>{1, 1, 0xAA, 0xAA}));
    for (int i = 4; i < BACCARAT_SETTINGS_SIZE; ++i)
        EXPECT_EQ(block[i], 0) << i;

    // -$7.25 at offset 4 and $70,000.05 at 12: dollars then cents, little-endian.
    s.SetMoney(BAC_MONEY_RESULT, Money{-7, -25});
    // The field was just cleared, so adding gives the same as setting: 70000 is 0x00011170, stored
    // as 70 11 01 00.
    s.AddMoney(BAC_MONEY_TOURNAMENT_RESULT, Money{70000, 5});
    const std::vector<uint8_t> expected{1,    1,    0xAA, 0xAA, 0xF9, 0xFF, 0xFF, 0xFF, 0xE7, 0xFF,
                                        0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00, 0x05, 0x00, 0x00, 0x00};
    EXPECT_EQ(block, expected);
    EXPECT_EQ(s.GetMoney(BAC_MONEY_TOURNAMENT_RESULT), (Money{70000, 5}));

    s.SetDealerTalks(false);
    s.SetShowResultsDialog(false);
    EXPECT_EQ(block[0], 0);
    EXPECT_EQ(block[1], 0);
    EXPECT_FALSE(s.DealerTalks());
    // Another offset is no money field.
    s.SetMoney(8, Money{1, 1});
    // Offset 8 is the cents half of the first field, so a write there would have changed bytes 8
    // to 15.
    EXPECT_EQ(block, (std::vector<uint8_t>{0,    0,    0xAA, 0xAA, 0xF9, 0xFF, 0xFF, 0xFF, 0xE7, 0xFF,
                                           0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00, 0x05, 0x00, 0x00, 0x00}));
}

TEST(BaccaratSettingsTest, ABlockOfAnotherSizeReadsAsDefaultsAndTakesNoWrites) {
    std::vector<uint8_t> block(19, 0);
    BaccaratSettings s(block.data(), block.size());
    EXPECT_FALSE(s.IsValid());
    // The block is all zeros, which would read as off, so true can only come from the defaults.
    EXPECT_TRUE(s.DealerTalks());
    EXPECT_TRUE(s.ShowResultsDialog());
    s.WriteDefaults();
    s.SetMoney(BAC_MONEY_RESULT, Money{5, 0});
    EXPECT_EQ(block, std::vector<uint8_t>(19, 0));
    EXPECT_TRUE(BaccaratSettings().GetMoney(BAC_MONEY_RESULT).IsZero());
}
