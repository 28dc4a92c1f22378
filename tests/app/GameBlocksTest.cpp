// The games' blocks of a profile with every game the program registers: one
// game's block damaged (the wrong size, or cut short) starts from that game's
// defaults, and every other game's block stays as the file had it.
#include "app/CasinoGames.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "shell/RoomInterface.h"
#include "shell/UserFiles.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/Bytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace zeltest;

namespace {

class GameBlocks : public testing::Test {
protected:
    void SetUp() override {
        SetUserFolder(m_oDir.Path());
        m_poShell = std::make_unique<CasinoShell>(MakeCasinoGame);
    }
    void TearDown() override {
        m_poShell.reset();
        SetUserFolder({});
    }
    // A profile whose every game block holds a pattern of its own, as the file holds it.
    std::vector<uint8_t> PatternedProfile(std::vector<std::vector<uint8_t>>* blocks) {
        CasinoPlayer p;
        p.InitSeat(0, KIND_HUMAN_PORTRAIT);
        p.SetName("Blocky");
        blocks->assign(NUM_CASINO_ROOMS, {});
        for (int room = 0; room < NUM_CASINO_ROOMS; ++room) {
            uint8_t* b = p.GetGameSpecificSettings(room);
            const int n = p.GetGameSpecificSettingsSize(room);
            for (int i = 0; i < n; ++i)
                b[i] = uint8_t(room * 31 + i * 7 + 1);
            if (b) (*blocks)[size_t(room)].assign(b, b + n);
        }
        return p.BuildProfileBytes();
    }
    // Where each game's block starts in the file (its size field), after the
    // settings and the product's block.
    static std::vector<size_t> BlockOffsets(const std::vector<uint8_t>& file) {
        std::vector<size_t> at;
        size_t pos = 0;
        for (int part = 0; part < 2 + NUM_CASINO_ROOMS && pos + 4 <= file.size(); ++part) {
            if (part >= 2) at.push_back(pos);
            pos += 4 + LoadLE32(&file[pos]);
        }
        return at;
    }
    // The game's defaults, as a new player's block holds them.
    std::vector<uint8_t> Defaults(int room) {
        CasinoPlayer p;
        p.InitSeat(0, KIND_HUMAN_PORTRAIT);
        const uint8_t* b = p.GetGameSpecificSettings(room);
        return std::vector<uint8_t>(b, b + (b ? p.GetGameSpecificSettingsSize(room) : 0));
    }

    TempDir m_oDir;
    std::unique_ptr<CasinoShell> m_poShell;
};

TEST_F(GameBlocks, ADamagedBlockTakesItsGamesDefaultsAndLeavesTheOthersAsWritten) {
    std::vector<std::vector<uint8_t>> written;
    const std::vector<uint8_t> file = PatternedProfile(&written);
    const std::vector<size_t> offsets = BlockOffsets(file);
    ASSERT_EQ(offsets.size(), size_t(NUM_CASINO_ROOMS));
    ASSERT_FALSE(written[ROOM_BLACKJACK].empty());
    ASSERT_FALSE(written[ROOM_BACCARAT].empty());
    for (int room = 0; room < NUM_CASINO_ROOMS; ++room) {
        if (written[size_t(room)].empty()) continue;
        SCOPED_TRACE(room);
        // The block a byte longer, as a game of another version would have written it.
        std::vector<uint8_t> bad = file;
        const size_t at = offsets[size_t(room)];
        const uint32_t size = LoadLE32(&bad[at]);
        StoreLE32(&bad[at], size + 1);
        bad.insert(bad.begin() + long(at + 4 + size), uint8_t(0xEE));
        WriteFileBytes(m_oDir.Path() / "user1.log", bad);
        CasinoPlayer p;
        ASSERT_TRUE(p.LoadProfile("user1.log"));
        for (int other = 0; other < NUM_CASINO_ROOMS; ++other) {
            const uint8_t* b = p.GetGameSpecificSettings(other);
            const std::vector<uint8_t> now(b, b + (b ? p.GetGameSpecificSettingsSize(other) : 0));
            if (other == room)
                EXPECT_EQ(now, Defaults(room)) << "the damaged block of room " << room;
            else
                EXPECT_EQ(now, written[size_t(other)]) << "room " << other;
        }
    }
}

TEST_F(GameBlocks, AFileCutInsideABlockKeepsTheBlocksBeforeIt) {
    std::vector<std::vector<uint8_t>> written;
    const std::vector<uint8_t> file = PatternedProfile(&written);
    const std::vector<size_t> offsets = BlockOffsets(file);
    ASSERT_EQ(offsets.size(), size_t(NUM_CASINO_ROOMS));
    for (int room = 0; room < NUM_CASINO_ROOMS; ++room) {
        if (written[size_t(room)].empty()) continue;
        SCOPED_TRACE(room);
        std::vector<uint8_t> cut(file.begin(), file.begin() + long(offsets[size_t(room)] + 4 + 1));
        WriteFileBytes(m_oDir.Path() / "user1.log", cut);
        CasinoPlayer p;
        ASSERT_TRUE(p.LoadProfile("user1.log"));
        for (int other = 0; other < NUM_CASINO_ROOMS; ++other) {
            const uint8_t* b = p.GetGameSpecificSettings(other);
            const std::vector<uint8_t> now(b, b + (b ? p.GetGameSpecificSettingsSize(other) : 0));
            EXPECT_EQ(now, other < room ? written[size_t(other)] : Defaults(other)) << "room " << other;
        }
    }
}

} // namespace
