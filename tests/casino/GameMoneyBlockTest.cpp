// A machine game's block of the profile: one Money, field by field,
// little-endian; a damaged block reads as nothing, and says so in the log.
#include "casino/GameMoneyBlock.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using zeltest::LogCapture;

TEST(GameMoneyBlockTest, OneMoneyFieldByFieldAndADamagedBlockReadsAsNothing) {
    uint8_t block[GAME_MONEY_BLOCK_SIZE] = {};
    WriteGameMoneyBlock(block, sizeof block, Money{-1234, -56});
    // -1234 and -56 as two little-endian 32-bit fields.
    EXPECT_EQ(std::vector<uint8_t>(block, block + 8),
              (std::vector<uint8_t>{0x2E, 0xFB, 0xFF, 0xFF, 0xC8, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(ReadGameMoneyBlock(block, sizeof block), (Money{-1234, -56}));

    struct Case {
        int32_t dollars, cents;
        bool damaged;
    } cases[] = {
        {3, 99, false}, {0, -99, false}, {-7, 0, false}, {0, 0, false},
        {2, 100, true}, {0, -100, true}, {5, -1, true},  {-5, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dollars) + " " + std::to_string(c.cents));
        WriteGameMoneyBlock(block, sizeof block, Money{c.dollars, c.cents});
        LogCapture log;
        const Money read = ReadGameMoneyBlock(block, sizeof block);
        EXPECT_EQ(read, c.damaged ? Money{} : (Money{c.dollars, c.cents}));
        EXPECT_EQ(log.Contains("no amount"), c.damaged);
    }
    // A block too short to hold the amount reads as nothing and is not written.
    uint8_t shortBlock[4] = {1, 2, 3, 4};
    EXPECT_EQ(ReadGameMoneyBlock(shortBlock, 4), Money{});
    WriteGameMoneyBlock(shortBlock, 4, Money{9, 9});
    EXPECT_EQ(shortBlock[0], 1);
    EXPECT_EQ(ReadGameMoneyBlock(nullptr, 8), Money{});
}
