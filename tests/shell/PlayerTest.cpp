/*
 * Checks how a Player's record turns into profile bytes and back, and what is kept when the two
 * sides don't match. Most tests fill a player with MakeAda, save it, then load the file, whole,
 * cut or patched, into another seat and compare fields and bytes. The games registered with
 * m_poShell decide which block sizes a load accepts, so tests change a game's m_iBlockSize or swap
 * the shell to play an older or newer program. BuildProfileBytes gives the bytes a save would
 * write, while reading the file again shows whether a load rewrote it. A test that swaps shells
 * deletes the old one and clears the pointer before making the next.
 */
#include "shell/Player.h"

#include "ShellFixture.h"
#include "shell/Character.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace shelltest;
using zeltest::LogCapture;
using zeltest::ReadFileBytes;
using zeltest::WriteFileBytes;

namespace {

using Bytes = std::vector<unsigned char>;

// Puts a little-endian number together byte by byte, so the result doesn't depend on the host's
// byte order: 60 03 00 00 gives 0x360, which is 864. The casts matter, since a byte promoted to
// int could overflow when shifted by 24. There is no bounds check; at + 3 must lie inside b.
uint32_t U32(const Bytes& b, size_t at) {
    return b[at] | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// Overwrites four bytes in place, low byte first, and doesn't grow the vector. 868 is stored as 64
// 03 00 00.
void PutU32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// The layout of the test shell's profiles: settings, a 16-byte product block
// and the blocks of two games of 8 and 12 bytes.
constexpr size_t kProductAt = 4 + 864;
// These offsets point at a block's 4-byte size field, so its data starts 4 bytes later. With the
// product block at 868, the games come out at 888 and 900 and the whole file at 916 bytes.
constexpr size_t kGame0At = kProductAt + 4 + 16;
constexpr size_t kGame1At = kGame0At + 4 + 8;
constexpr size_t kProfileSize = kGame1At + 4 + 12;

class PlayerTest : public ShellFixture {
protected:
    // A human with every field set to something recognisable.
    Player* MakeAda() {
        // Needs a shell whose first two games have blocks of at least 8 and 12 bytes, since the
        // loops below write straight into the buffers. Many values differ from the defaults, such
        // as speed 9 against 3 and animations 0 against 1, so a field that was defaulted instead
        // of read shows up.
        Player* p = m_poShell->GetSeatPlayer(0);
        p->InitSeat(0, KIND_HUMAN_FACE);
        p->SetProfileFile("user7.log");
        GameSettings* s = p->GetGameSettings();
        p->SetName("Ada");
        strcpy(s->szFaceFile, "ada.fac");
        s->iPortrait = 7;
        s->ucAnimations = 0;
        s->ucSoundEffects = 1;
        s->ucSpeech = 0;
        s->ucSpeed = 9;
        s->dGamma = 1.25;
        s->cTalkLevel = -2;
        s->aucPlayerCount[0] = 3;
        s->aucPlayerCount[1] = 2;
        s->aucCharacterOption[0] = 1;
        s->aucCharacterOption[7] = 1;
        s->ucMusic = 0;
        s->iMusicTrack = 3100001;
        s->aucGameOption[1] = 0;
        s->iCardBack = 3100360;
        s->iCardDeck = 27127;
        s->iBackground = 2300017;
        // Each block gets its own run of values, ending in 0xAF, 0x17 and 0x2B. A block read from
        // the wrong offset, or cut short, therefore shows in its first or last byte.
        for (int i = 0; i < 16; ++i)
            p->GetProductSettings()[i] = uint8_t(0xA0 + i);
        for (int i = 0; i < 8; ++i)
            p->GetGameSpecificSettings(0)[i] = uint8_t(0x10 + i);
        for (int i = 0; i < 12; ++i)
            p->GetGameSpecificSettings(1)[i] = uint8_t(0x20 + i);
        return p;
    }

    // Comes from the source tree and not from the user folder, so a change to the writer can't
    // change the expected bytes with it.
    Bytes Golden() { return ReadFileBytes(zeltest::SourceDir() / "tests/shell/data/user7.log"); }
};

} // namespace

TEST_F(PlayerTest, ProfileIsWrittenByteForByteAsTheGoldenFile) {
    MakeShell();
    Player* ada = MakeAda();
    ASSERT_TRUE(ada->SaveProfile());
    Bytes written = ReadFileBytes(UserFile("user7.log"));
    Bytes golden = Golden();
    // Has to be an ASSERT, because the checks below index the golden bytes without testing bounds.
    ASSERT_EQ(golden.size(), kProfileSize);
    EXPECT_EQ(written, golden);
    EXPECT_FALSE(std::filesystem::exists(UserFile("user7.log.tmp")));

    // The golden file field by field.
    EXPECT_EQ(U32(golden, 0), 864u);
    // Start of the settings, just after their size field; the numbers added to it are offsets
    // within GameSettings.
    const size_t s = 4;
    EXPECT_EQ(U32(golden, s + 0), uint32_t(KIND_HUMAN_FACE));
    EXPECT_STREQ(reinterpret_cast<const char*>(&golden[s + 4]), "Ada");
    // The name field runs from 4 to 19 and the face file from 20 to 47, which gives 16 and 28
    // bytes with their zero bytes.
    EXPECT_STREQ(reinterpret_cast<const char*>(&golden[s + 20]), "ada.fac");
    EXPECT_EQ(U32(golden, s + 48), 7u);
    EXPECT_EQ(golden[s + 52], 0);
    EXPECT_EQ(golden[s + 53], 1);
    EXPECT_EQ(golden[s + 54], 0);
    EXPECT_EQ(golden[s + 55], 9);
    double gamma;
    // The double is stored low half first. Its bits are joined as an integer and copied with
    // memcpy, because reading them through a cast pointer would break the aliasing rules.
    uint64_t bits = uint64_t(U32(golden, s + 56)) | uint64_t(U32(golden, s + 60)) << 32;
    memcpy(&gamma, &bits, 8);
    EXPECT_EQ(gamma, 1.25);
    // The talk level is a signed byte, so -2 is stored as 0xFE.
    EXPECT_EQ(golden[s + 64], 0xFE);
    EXPECT_EQ(golden[s + 65], 3);
    EXPECT_EQ(golden[s + 66], 2);
    EXPECT_EQ(golden[s + 67], 0); // no third game
    // Entries 0 and 7 of the character options, whose array starts at 321. The 256 player counts
    // fill 65 to 320 before it.
    EXPECT_EQ(golden[s + 321], 1);
    EXPECT_EQ(golden[s + 328], 1);
    EXPECT_EQ(golden[s + 577], 0);
    // Bytes 578 and 579 are padding that brings the music track to a multiple of four. They have
    // to be written as zeros, or equal settings could give different files.
    EXPECT_EQ(golden[s + 578], 0);
    EXPECT_EQ(golden[s + 579], 0);
    EXPECT_EQ(U32(golden, s + 580), 3100001u);
    EXPECT_EQ(golden[s + 584], 1);
    EXPECT_EQ(golden[s + 585], 0);
    // Game options run from 584 to 839: entry 1 was switched off by MakeAda, while the first and
    // last keep their default of 1.
    EXPECT_EQ(golden[s + 839], 1);
    EXPECT_EQ(U32(golden, s + 840), 3100360u);
    EXPECT_EQ(U32(golden, s + 844), 27127u);
    EXPECT_EQ(U32(golden, s + 848), 2300017u);
    for (size_t i = 852; i < 864; ++i)
        EXPECT_EQ(golden[s + i], 0) << i;
    EXPECT_EQ(U32(golden, kProductAt), 16u);
    EXPECT_EQ(golden[kProductAt + 4], 0xA0);
    EXPECT_EQ(U32(golden, kGame0At), 8u);
    EXPECT_EQ(golden[kGame0At + 4 + 7], 0x17);
    EXPECT_EQ(U32(golden, kGame1At), 12u);
    EXPECT_EQ(golden[kGame1At + 4 + 11], 0x2B);

    // Read back into another seat, and written again unchanged.
    WriteFileBytes(UserFile("user9.log"), golden);
    Player* other = m_poShell->GetSeatPlayer(1);
    ASSERT_TRUE(other->LoadProfile("user9.log"));
    EXPECT_STREQ(other->GetProfileFile(), "user9.log");
    EXPECT_EQ(other->GetSeat(), 1);
    EXPECT_STREQ(other->GetName(), "Ada");
    EXPECT_STREQ(other->GetGameSettings()->szFaceFile, "ada.fac");
    EXPECT_EQ(other->GetGameSettings()->dGamma, 1.25);
    EXPECT_EQ(other->GetGameSettings()->cTalkLevel, -2);
    EXPECT_EQ(other->GetGameSettings()->iBackground, 2300017);
    EXPECT_EQ(other->GetGameSpecificSettings(1)[11], 0x2B);
    EXPECT_EQ(other->BuildProfileBytes(), golden);
    // All block sizes match, so the load had no reason to rewrite the file.
    EXPECT_EQ(ReadFileBytes(UserFile("user9.log")), golden);
}

TEST_F(PlayerTest, InitSeatGivesDefaultsAndFreshBlocks) {
    // Built by hand instead of with MakeShell, to have known music tracks and a single game.
    m_poShell = new TestShell();
    m_poShell->m_aTracks = {3100001, 3100002};
    m_poShell->AddGame(new TestGame("a", 8))->m_ucFill = 0x33;
    m_poShell->Init();
    // The engine's gamma is global, so it is put back right after InitSeat. The 1.5 checked below
    // shows that the value was copied at that moment and doesn't follow the engine later.
    SetEngineGamma(1.5);
    Player* p = m_poShell->GetSeatPlayer(2);
    p->InitSeat(2, KIND_EMPTY);
    SetEngineGamma(1.0);
    const GameSettings* s = p->GetGameSettings();
    EXPECT_EQ(p->GetSeat(), 2);
    EXPECT_EQ(p->GetCharacterNumber(), -1);
    EXPECT_STREQ(p->GetProfileFile(), "");
    EXPECT_TRUE(p->IsEmpty());
    EXPECT_EQ(s->ucAnimations, 1);
    EXPECT_EQ(s->ucSoundEffects, 1);
    EXPECT_EQ(s->ucSpeech, 1);
    EXPECT_EQ(s->ucSpeed, 3);
    EXPECT_EQ(s->dGamma, 1.5);
    EXPECT_EQ(s->cTalkLevel, 5);
    // The one registered game gets 4 players; index 1 has no game behind it and stays 0.
    EXPECT_EQ(s->aucPlayerCount[0], 4);
    EXPECT_EQ(s->aucPlayerCount[1], 0);
    EXPECT_EQ(s->ucMusic, 1);
    EXPECT_EQ(s->iMusicTrack, 3100001);
    EXPECT_EQ(s->aucGameOption[0], 1);
    EXPECT_EQ(s->aucGameOption[255], 1);
    EXPECT_EQ(s->iCardBack, 3100350);
    EXPECT_EQ(s->iCardDeck, 2800);
    EXPECT_EQ(s->iBackground, -1);
    // The game's defaults with its statistics cleared, and a zeroed product block.
    ASSERT_EQ(p->GetGameSpecificSettingsSize(0), 8);
    EXPECT_EQ(p->GetGameSpecificSettings(0)[0], 0x33);
    EXPECT_EQ(p->GetGameSpecificSettings(0)[7], 0);
    ASSERT_EQ(p->GetProductSettingsSize(), 16);
    EXPECT_EQ(p->GetProductSettings()[5], 0);
}

TEST_F(PlayerTest, AChangedGameBlockSizeResetsThatGameOnlyAndRewritesTheFile) {
    MakeShell();
    MakeAda()->SaveProfile();
    Bytes before = ReadFileBytes(UserFile("user7.log"));

    // The second game's block grew by 4 bytes in this version of the program.
    m_poShell->Game(1)->m_iBlockSize = 16;
    Player* p = m_poShell->GetSeatPlayer(1);
    ASSERT_TRUE(p->LoadProfile("user7.log"));
    EXPECT_STREQ(p->GetName(), "Ada");
    EXPECT_EQ(p->GetProductSettings()[15], 0xAF);
    EXPECT_EQ(p->GetGameSpecificSettings(0)[7], 0x17);
    ASSERT_EQ(p->GetGameSpecificSettingsSize(1), 16);
    // 0x51 is the default fill of the second game. Ada's 12 bytes are dropped as a whole and not
    // carried over into the longer block.
    EXPECT_EQ(p->GetGameSpecificSettings(1)[0], 0x51);
    EXPECT_EQ(p->GetGameSpecificSettings(1)[15], 0);

    Bytes after = ReadFileBytes(UserFile("user7.log"));
    // The load itself rewrote the file, from 916 to 920 bytes. The 900 bytes before the second
    // game's size field must come through untouched.
    ASSERT_EQ(after.size(), before.size() + 4);
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + long(kGame1At), after.begin()));
    EXPECT_EQ(U32(after, kGame1At), 16u);
    EXPECT_EQ(after[kGame1At + 4], 0x51);

    // A game added to the product: its block starts from its defaults, and
    // the profile is brought up to date as well.
    m_poShell->AddGame(new TestGame("new", 4))->m_ucFill = 0x77;
    ASSERT_TRUE(p->LoadProfile("user7.log"));
    EXPECT_EQ(p->GetGameSpecificSettings(1)[15], 0); // the 16-byte block now matches
    EXPECT_EQ(p->GetGameSpecificSettings(2)[0], 0x77);
    // A 4-byte size field and 4 bytes of data for the new game.
    EXPECT_EQ(ReadFileBytes(UserFile("user7.log")).size(), after.size() + 8);
}

// Counts its two games before they are registered, as the casino's shell does
// while it starts and once its games are gone at shutdown.
class CountingShell : public TestShell {
public:
    // The count is fixed whatever has been registered, so code that trusts it can ask for a game
    // that isn't there yet.
    int GetNumberOfGames() const override { return 2; }
};

TEST_F(PlayerTest, AProfileReadWhileItsGamesAreNotThereKeepsEveryBlock) {
    MakeShell();
    MakeAda()->SaveProfile();
    const Bytes golden = ReadFileBytes(UserFile("user7.log"));
    // The pointer is cleared at once so that nothing reaches the deleted shell if a later step
    // stops the test.
    delete m_poShell;
    m_poShell = nullptr;

    // Holds functions and not finished shells, so that each shell is made only when its turn comes
    // and the one before it is gone.
    const std::vector<std::pair<const char*, std::function<TestShell*()>>> cases = {
        {"no shell", [] { return nullptr; }},
        {"a shell without games", [] { return new TestShell(); }},
        {"games counted but not registered", [] { return new CountingShell(); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        m_poShell = make();
        // Written anew for each case, so an unwanted rewrite in one can't spoil the next.
        WriteFileBytes(UserFile("user7.log"), golden);
        {
            LogCapture log;
            // The inner scope ends this player, and the log capture, before the shell is deleted
            // below.
            Player p;
            ASSERT_TRUE(p.LoadProfile("user7.log"));
            EXPECT_FALSE(log.Contains("Assert"));
            EXPECT_FALSE(p.WasProfileDamaged());
            EXPECT_STREQ(p.GetName(), "Ada");
            // Nothing is written back on reading, and a save writes what was read.
            EXPECT_EQ(ReadFileBytes(UserFile("user7.log")), golden);
            // Blocks without a known game have to be held raw, size and data, for this to match.
            // Rebuilding from the registered games alone would lose them.
            EXPECT_EQ(p.BuildProfileBytes(), golden);
            p.SetProfileFile("user8.log");
            ASSERT_TRUE(p.SaveProfile());
            EXPECT_EQ(ReadFileBytes(UserFile("user8.log")), golden);
        }
        delete m_poShell;
        m_poShell = nullptr;

        // The program with its games reads every block as Ada left it.
        MakeShell();
        Player* back = m_poShell->GetSeatPlayer(1);
        ASSERT_TRUE(back->LoadProfile("user8.log"));
        EXPECT_EQ(back->GetProductSettings()[15], 0xAF);
        ASSERT_EQ(back->GetGameSpecificSettingsSize(0), 8);
        EXPECT_EQ(back->GetGameSpecificSettings(0)[7], 0x17);
        ASSERT_EQ(back->GetGameSpecificSettingsSize(1), 12);
        EXPECT_EQ(back->GetGameSpecificSettings(1)[11], 0x2B);
        EXPECT_EQ(ReadFileBytes(UserFile("user8.log")), golden);
        delete m_poShell;
        m_poShell = nullptr;
    }

    // Games registered after the profile was read: a block of the game's size
    // is the game's, one of another size starts from the game's defaults.
    m_poShell = new CountingShell();
    Player p;
    // The load comes before AddGame on purpose: whether a block fits can't be settled while
    // reading, only once its game is known. The stored sizes are 8 and 12, so the first block is
    // taken over and the second, now expected to be 16, is replaced by defaults.
    ASSERT_TRUE(p.LoadProfile("user7.log"));
    m_poShell->AddGame(new TestGame("game0", 8));
    m_poShell->AddGame(new TestGame("game1", 16))->m_ucFill = 0x51;
    ASSERT_EQ(p.GetGameSpecificSettingsSize(0), 8);
    EXPECT_EQ(p.GetGameSpecificSettings(0)[7], 0x17);
    ASSERT_EQ(p.GetGameSpecificSettingsSize(1), 16);
    EXPECT_EQ(p.GetGameSpecificSettings(1)[0], 0x51);
    EXPECT_EQ(p.GetGameSpecificSettings(1)[15], 0);
}

TEST_F(PlayerTest, BlocksOfGamesThisProgramDoesNotHaveAreWrittenBackAsTheyCame) {
    // A later program with a third game wrote the profile.
    MakeShell({8, 12, 5});
    Player* ada = MakeAda();
    // MakeAda fills the first two blocks only, so the third gets its pattern here.
    memset(ada->GetGameSpecificSettings(2), 0x99, 5);
    ASSERT_TRUE(ada->SaveProfile());
    const Bytes later = ReadFileBytes(UserFile("user7.log"));
    ASSERT_EQ(later.size(), kProfileSize + 4 + 5);
    delete m_poShell;
    m_poShell = nullptr;

    MakeShell();
    Player* p = m_poShell->GetSeatPlayer(1);
    ASSERT_TRUE(p->LoadProfile("user7.log"));
    EXPECT_FALSE(p->WasProfileDamaged());
    EXPECT_EQ(p->GetGameSpecificSettings(1)[11], 0x2B);
    // The third game's block is still part of the record although this shell has two games;
    // otherwise one save by an older program would wipe a newer one's data.
    EXPECT_EQ(p->BuildProfileBytes(), later);

    // This program's second game changed size: the file is brought up to
    // date around the third game's block, which goes back as it came.
    m_poShell->Game(1)->m_iBlockSize = 16;
    ASSERT_TRUE(p->LoadProfile("user7.log"));
    const Bytes now = ReadFileBytes(UserFile("user7.log"));
    ASSERT_EQ(now.size(), later.size() + 4);
    EXPECT_EQ(U32(now, kGame1At), 16u);
    // The last 9 bytes are the third block: a 4-byte size field and 5 bytes of data.
    EXPECT_TRUE(std::equal(later.end() - 9, later.end(), now.end() - 9));

    // What follows the blocks and is no whole block is not read.
    const Bytes two(later.begin(), later.begin() + long(kProfileSize));
    Bytes tail = two;
    // Three bytes can't even hold a size field. Since both known games have already been read,
    // this is dropped without counting as damage, whereas a cut inside an expected block does
    // count.
    tail.insert(tail.end(), {0x07, 0x00, 0x00});
    WriteFileBytes(UserFile("user6.log"), tail);
    // Back to 12 to match user6.log; at 16 the load would reset the second game and rewrite the
    // file.
    m_poShell->Game(1)->m_iBlockSize = 12;
    ASSERT_TRUE(p->LoadProfile("user6.log"));
    EXPECT_FALSE(p->WasProfileDamaged());
    EXPECT_EQ(p->BuildProfileBytes(), two);

    // A seat set up afresh holds this program's games only.
    ASSERT_TRUE(p->LoadProfile("user7.log"));
    p->InitSeat(1, KIND_EMPTY);
    EXPECT_EQ(p->BuildProfileBytes().size(), kProfileSize);
}

TEST_F(PlayerTest, SettingsOfAnotherSizeAreDefaultedButTheBlocksStillRead) {
    MakeShell();
    MakeAda()->SaveProfile();
    Bytes b = ReadFileBytes(UserFile("user7.log"));
    // Settings 4 bytes longer than this program's.
    Bytes grown(b.size() + 4, 0);
    std::copy(b.begin(), b.begin() + long(kProductAt), grown.begin());
    // Everything from the product block on moves up by 4 bytes, leaving four zeros at the end of
    // the settings. The size field is then set to 868 to agree.
    std::copy(b.begin() + long(kProductAt), b.end(), grown.begin() + long(kProductAt) + 4);
    PutU32(grown, 0, 868);
    WriteFileBytes(UserFile("user7.log"), grown);

    LogCapture log;
    Player* p = m_poShell->GetSeatPlayer(1);
    ASSERT_TRUE(p->LoadProfile("user7.log"));
    // The mismatch is logged as an assertion, yet the load succeeds.
    EXPECT_TRUE(log.Contains("i == sizeof(GameSettings)"));
    EXPECT_STREQ(p->GetName(), "");
    EXPECT_EQ(p->GetGameSettings()->ucSpeed, 3);
    // The blocks are found by stepping over the stored size of 868. Using the program's own 864
    // would land 4 bytes too early and misread everything after it.
    EXPECT_EQ(p->GetProductSettings()[0], 0xA0);
    EXPECT_EQ(p->GetGameSpecificSettings(1)[11], 0x2B);
    // Only a game block of another size causes a rewrite.
    EXPECT_EQ(ReadFileBytes(UserFile("user7.log")), grown);
}

TEST_F(PlayerTest, DamagedProfilesAreReadAsFarAsTheyAreSoundAndLeftOnDisc) {
    MakeShell();
    MakeAda()->SaveProfile();
    const Bytes good = ReadFileBytes(UserFile("user7.log"));

    struct Case {
        // The flags say what must survive. The second game has none, because every case is damaged
        // at or before its block and it starts from defaults each time.
        const char* what;
        Bytes bytes;
        bool settingsKept, productKept, game0Kept;
        bool nameKept = false; // without the rest of the settings
    };
    auto cut = [&](size_t n) { return Bytes(good.begin(), good.begin() + long(n)); };
    // Changes one size field in a copy, leaving the file's length and the rest of its bytes alone.
    auto patched = [&](size_t at, uint32_t v) {
        Bytes b = good;
        PutU32(b, at, v);
        return b;
    };
    std::vector<Case> cases = {
        {"empty", {}, false, false, false},
        {"three bytes", cut(3), false, false, false},
        // The player's name, kind, face and portrait lead the settings: kept when whole.
        {"half the settings", cut(400), false, false, false, true},
        {"no product block", cut(kProductAt), true, false, false},
        {"half the product block", cut(kProductAt + 10), true, false, false},
        {"half a game block", cut(kGame1At + 6), true, true, true},
        {"half a size field", cut(kGame1At + 2), true, true, true},
        {"absurd settings size", patched(0, 0xFFFFFFF0u), false, false, false},
        {"absurd product size", patched(kProductAt, 0x7FFFFFFFu), true, false, false},
        {"absurd game size", patched(kGame0At, 100000), true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(UserFile("user3.log"), c.bytes);
        Player* p = m_poShell->GetSeatPlayer(2);
        // Damage isn't a failed load: the call answers true, and callers learn of it through
        // WasProfileDamaged and GetProfileResets.
        EXPECT_TRUE(p->LoadProfile("user3.log"));
        EXPECT_STREQ(p->GetName(), c.settingsKept || c.nameKept ? "Ada" : "");
        // Every one of them is damaged, and says what started again.
        EXPECT_TRUE(p->WasProfileDamaged());
        EXPECT_EQ((p->GetProfileResets() & Player::PROFILE_RESET_SETTINGS) != 0, !c.settingsKept);
        EXPECT_EQ((p->GetProfileResets() & Player::PROFILE_RESET_PRODUCT) != 0, !c.productKept);
        EXPECT_EQ(p->GetGameSettings()->ucSpeed, c.settingsKept ? 9 : 3);
        ASSERT_EQ(p->GetProductSettingsSize(), 16);
        EXPECT_EQ(p->GetProductSettings()[3], c.productKept ? 0xA3 : 0);
        ASSERT_EQ(p->GetGameSpecificSettingsSize(0), 8);
        // 0x10 is what Ada saved and 0x50 the first game's default fill.
        EXPECT_EQ(p->GetGameSpecificSettings(0)[0], c.game0Kept ? 0x10 : 0x50);
        ASSERT_EQ(p->GetGameSpecificSettingsSize(1), 12);
        EXPECT_EQ(p->GetGameSpecificSettings(1)[0], 0x51);
        // Unlike a changed block size, damage doesn't cause a rewrite, so what is left of the file
        // stays available.
        EXPECT_EQ(ReadFileBytes(UserFile("user3.log")), c.bytes);
    }

    // Names without their zero byte end at the field's last byte.
    Bytes b = good;
    // The first 4 skips the size field, the second the player kind. With all 16 bytes set to N,
    // the load must put a zero in the last one, which leaves 15; the 28-byte face field leaves 27
    // in the same way.
    memset(&b[4 + 4], 'N', 16);
    memset(&b[4 + 20], 'F', 28);
    WriteFileBytes(UserFile("user4.log"), b);
    Player* p = m_poShell->GetSeatPlayer(3);
    ASSERT_TRUE(p->LoadProfile("user4.log"));
    EXPECT_EQ(std::string(p->GetName()), std::string(15, 'N'));
    EXPECT_EQ(std::string(p->GetGameSettings()->szFaceFile), std::string(27, 'F'));

    // A player kind that does not exist reads as an empty seat.
    b = good;
    // Offset 4 is the first settings field, the player kind.
    PutU32(b, 4, 77);
    WriteFileBytes(UserFile("user5.log"), b);
    ASSERT_TRUE(p->LoadProfile("user5.log"));
    EXPECT_TRUE(p->IsEmpty());
}

TEST_F(PlayerTest, AProfileThatDoesNotOpenLeavesTheRecordAlone) {
    MakeShell();
    Player* p = MakeAda();
    // A folder with a valid profile name: it exists, so testing for existence alone wouldn't catch
    // it.
    std::filesystem::create_directory(UserFile("user2.log"));
    for (const char* name : {"user1.log", "user2.log", "../user7.log", "", "a/b", "user1234567890.log"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(p->LoadProfile(name));
        // A failed load may not touch the record, so the file has to be opened before the name or
        // any setting is replaced.
        EXPECT_STREQ(p->GetProfileFile(), "user7.log");
        EXPECT_STREQ(p->GetName(), "Ada");
    }
    EXPECT_FALSE(p->LoadProfile(nullptr));
}

TEST_F(PlayerTest, SavingWithoutAProfileNameOnlyAsserts) {
    MakeShell();
    Player* p = m_poShell->GetSeatPlayer(1);
    LogCapture log;
    EXPECT_FALSE(p->SaveProfile());
    EXPECT_EQ(log.Count("Assert: false"), 1);
    // The refusal comes before any file is made, not even a temporary one.
    EXPECT_TRUE(std::filesystem::is_empty(m_oUserDir.Path()));
}

TEST_F(PlayerTest, ComputerCharactersTakeTheirNames) {
    MakeShell();
    Player* p = m_poShell->GetSeatPlayer(1);
    ASSERT_TRUE(p->IsEmpty());
    p->CreateCharacter(14, nullptr, true);
    EXPECT_EQ(p->GetKind(), KIND_COMPUTER);
    EXPECT_EQ(p->GetCharacterNumber(), 14);
    EXPECT_STREQ(p->GetName(), "Derek");
    ASSERT_NE(p->GetCharacterObject(), nullptr);
    // The character points back at its player, so the link has to hold in both directions.
    EXPECT_EQ(p->GetCharacterObject()->GetPlayer(), p);
    EXPECT_FALSE(p->IsTalkingAI());
    // A line without its sound or track still takes the character through its speech.
    m_poShell->SeatHuman(0, "Ada")->GetGameSettings()->ucSpeech = 1;
    p->GetCharacterObject()->DoLipSync(13100000, nullptr, 0);
    // Starting the line takes two steps, DoLipSync and then a Cue of the character's script; the
    // talking state is checked after both.
    p->GetCharacterObject()->GetScript()->Cue();
    EXPECT_TRUE(p->IsTalkingAI());
    // A new character stops the old one talking.
    p->SetCharacter(18);
    EXPECT_FALSE(p->IsTalkingAI());
    EXPECT_STREQ(p->GetName(), "Nigel");
    p->DeleteCharacter();
    EXPECT_EQ(p->GetCharacterObject(), nullptr);
}

TEST_F(PlayerTest, CharacterOptionBytesGoByTheCharactersPlace) {
    MakeShell();
    Player* p = m_poShell->SeatHuman(0, "Ada");
    p->SetGameOptionByte(15, 1); // the third of the shell's characters
    // The option is stored at the character's position in the shell's list, here index 2, and not
    // at its number 15. Reordering that list would therefore change which character a saved byte
    // belongs to.
    EXPECT_EQ(p->GetGameSettings()->aucCharacterOption[2], 1);
    EXPECT_EQ(p->GetGameOptionByte(15), 1);
    EXPECT_EQ(p->GetGameOptionByte(16), 0);

    LogCapture log;
    Player* empty = m_poShell->GetSeatPlayer(1);
    // An empty seat answers 0, but asking is logged as a failed assertion, so callers should test
    // IsEmpty first.
    EXPECT_EQ(empty->GetGameOptionByte(15), 0);
    EXPECT_TRUE(log.Contains("!IsEmpty()"));
}

TEST_F(PlayerTest, CopyingTakesSettingsOrReloadsTheProfile) {
    MakeShell();
    Player* ada = MakeAda();
    ada->SaveProfile();
    ada->GetGameSettings()->ucSpeed = 1; // changed since it was saved

    Player* copy = m_poShell->GetSeatPlayer(3);
    // Ada has a profile file, so the copy is read from disc: speed comes back as the saved 9 and
    // not the 1 set in memory. Unsaved changes are lost in such a copy. The seat number is taken
    // over too, though this record belongs to seat 3.
    copy->CopyFrom(*ada);
    EXPECT_EQ(copy->GetSeat(), 0);
    EXPECT_STREQ(copy->GetProfileFile(), "user7.log");
    EXPECT_EQ(copy->GetGameSettings()->ucSpeed, 9);
    EXPECT_EQ(copy->GetGameSpecificSettings(1)[11], 0x2B);

    Player* guest = m_poShell->GetSeatPlayer(1);
    guest->InitSeat(1, KIND_HUMAN_PORTRAIT);
    guest->SetName("Guest");
    guest->CreateCharacter(-1, nullptr, true);
    copy->CopyFrom(*guest);
    EXPECT_STREQ(copy->GetName(), "Guest");
    // The guest has no profile file, so the settings are copied directly. The name user7.log left
    // from the first copy has to go, or saving this record would overwrite Ada's profile.
    EXPECT_STREQ(copy->GetProfileFile(), "");
    // The blocks from the first copy are dropped and the guest's aren't taken, so these getters
    // answer null and a caller must check before indexing.
    EXPECT_EQ(copy->GetGameSpecificSettings(0), nullptr);
    EXPECT_EQ(copy->GetProductSettings(), nullptr);
    EXPECT_EQ(copy->GetCharacterObject(), nullptr);
}
