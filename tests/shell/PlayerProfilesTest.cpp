// The file side of new players and their deletion: the name rules, the first
// free profile number, the profile written at once, and a deletion that takes
// exactly the player's own files.
#include "shell/PlayerProfiles.h"

#include "ShellFixture.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/SafeWrite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace shelltest;

namespace fs = std::filesystem;

namespace {

// Each test starts with a fresh shell and the debug echo off. TearDown clears the write faults
// before anything else, so a test that stops at a failed ASSERT can't leave them set for the next
// one.
class PlayerProfilesTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        SetDebugEcho(false);
        MakeShell();
    }
    void TearDown() override {
        ClearSafeWriteFaults();
        SetDebugEcho(true);
        ShellFixture::TearDown();
    }
    // Saves a real profile through a Player that sits in no shell seat. InitSeat has to come
    // first, because it fills the record with defaults that the name and file name then replace.
    // The ASSERT only leaves this helper, so the calling test runs on after a failed save.
    void Profile(int number, const char* name) {
        Player p;
        p.InitSeat(0, KIND_HUMAN_PORTRAIT);
        p.SetName(name);
        p.SetProfileFile(ProfileFileName(number).c_str());
        ASSERT_TRUE(p.SaveProfile());
    }
    // Makes a file that is there but can't be read as a profile: three bytes are fewer than the
    // four of the leading size field. The folders are created first because saves such as
    // user7/blackjack0.sav lie one level down.
    void Touch(const fs::path& path) {
        fs::create_directories(path.parent_path());
        zeltest::WriteFileBytes(path, {1, 2, 3});
    }
};

} // namespace

TEST(PlayerNamesTest, Trimming) {
    struct Case {
        const char* typed;
        const char* trimmed;
    } cases[] = {
        {"Ann", "Ann"},
        {"  Ann  ", "Ann"},
        {"   ", ""},
        {"", ""},
        {" Mary Ann ", "Mary Ann"},
        {"  fourteen chars", "fourteen chars"},
        {"fourteen chars   ", "fourteen chars"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrimPlayerName(c.typed), c.trimmed) << "[" << c.typed << "]";
    EXPECT_EQ(TrimPlayerName(nullptr), "");
}

TEST(PlayerNamesTest, NamesThatMayBeKept) {
    // The byte 0xE9 is negative where char is signed, so a check for control characters that
    // compares plain char with a blank would wrongly refuse it. Single dots are fine.
    for (const char* good : {"Ann", "Mary-Ann O'Neil", "J. R.", "caf\xe9", "Level 2.5"})
        EXPECT_TRUE(IsTypedNameAllowed(good, 20)) << good;
    // All of these are well under the limit of 20, so it is their characters that get them
    // refused: path separators, a colon, two dots in a row, and control characters including 0x7F.
    for (const char* bad : {"a/b", "a\\b", "c:", "..", "x..y", "tab\t", "bell\x07", "del\x7f"})
        EXPECT_FALSE(IsTypedNameAllowed(bad, 20)) << bad;
    // The first name has 14 characters and the second 15, which pins the limit from both sides.
    EXPECT_TRUE(IsTypedNameAllowed("fourteen chars", PLAYER_NAME_MAX));
    EXPECT_FALSE(IsTypedNameAllowed("fifteen letters", PLAYER_NAME_MAX));
}

TEST_F(PlayerProfilesTest, FirstFreeNumberAndTheProfileWrittenAtOnce) {
    EXPECT_EQ(FindFreeProfileFile(), "user0.log");
    Profile(0, "Ann");
    Profile(1, "Bob");
    Profile(3, "Dan");
    // Numbers 0, 1 and 3 are taken, so the gap at 2 is filled before 4 is tried.
    EXPECT_EQ(FindFreeProfileFile(), "user2.log");
    EXPECT_FALSE(AreAllProfilesUsed());

    // The caller owns the returned Player, hence the unique_ptr.
    std::unique_ptr<Player> p(CreatePlayerProfile("Cy"));
    ASSERT_TRUE(p);
    EXPECT_STREQ(p->GetProfileFile(), "user2.log");
    EXPECT_EQ(p->GetKind(), KIND_HUMAN_PORTRAIT);
    // Reading through a second Player shows that the profile is on disc and not just in the
    // returned object.
    Player back;
    ASSERT_TRUE(back.LoadProfile("user2.log"));
    EXPECT_STREQ(back.GetName(), "Cy");
    EXPECT_EQ(back.GetKind(), KIND_HUMAN_PORTRAIT);
    EXPECT_EQ(FindFreeProfileFile(), "user4.log");

    EXPECT_TRUE(IsProfileNameUsed("cy"));
    EXPECT_TRUE(IsProfileNameUsed("ANN"));
    EXPECT_FALSE(IsProfileNameUsed("Eve"));
}

TEST_F(PlayerProfilesTest, NoFreeNumberOrNoRoomOnTheDisc) {
    // Any file of the name takes the number, even one that is not a profile.
    for (int n = 0; n < MAX_PROFILES; ++n)
        Touch(UserFile(ProfileFileName(n).c_str()));
    EXPECT_TRUE(AreAllProfilesUsed());
    EXPECT_EQ(CreatePlayerProfile("Late"), nullptr);
    // One hole in the middle of a full range: the search has to find it wherever it lies.
    fs::remove(UserFile("user57.log"));
    EXPECT_EQ(FindFreeProfileFile(), "user57.log");

    SafeWriteFaults faults;
    // A profile is longer than 100 bytes, so the write breaks off partway. The creation then has
    // to answer null and leave number 57 free, with no partial user57.log to occupy it.
    faults.failAfterBytes = 100;
    SetSafeWriteFaults(faults);
    EXPECT_EQ(CreatePlayerProfile("Late"), nullptr);
    ClearSafeWriteFaults();
    EXPECT_FALSE(fs::exists(UserFile("user57.log")));
}

TEST_F(PlayerProfilesTest, DeletingAPlayerTakesExactlyItsFiles) {
    Profile(7, "Gus");
    // Player 70 is here because "user7" is the beginning of "user70": matching files by prefix
    // would take Hal's files along with Gus's.
    Profile(70, "Hal");
    Touch(UserFile("user7") / "blackjack0.sav");
    Touch(UserFile("user7") / "poker12.sav");
    Touch(UserFile("user7") / "blackjack3.sav.tmp"); // left by a save cut short
    Touch(UserFile("user7.pok"));
    Touch(UserFile("user70") / "blackjack0.sav");
    Touch(UserFile("user70.pok"));
    Touch(UserFile("user7.log.bak"));

    EXPECT_EQ(ProfileFolderName("user7.log"), "user7");
    ASSERT_TRUE(DeleteProfileFiles("user7.log"));
    EXPECT_FALSE(fs::exists(UserFile("user7.log")));
    EXPECT_FALSE(fs::exists(UserFile("user7")));
    EXPECT_FALSE(fs::exists(UserFile("user7.pok")));
    for (const char* kept : {"user70.log", "user70/blackjack0.sav", "user70.pok", "user7.log.bak"})
        EXPECT_TRUE(fs::exists(UserFile(kept))) << kept;

    // A folder that holds the player's own other files stays, with them.
    Profile(7, "Gus");
    Touch(UserFile("user7") / "blackjack0.sav");
    Touch(UserFile("user7") / "notes.txt");
    // The deletion still succeeds when the folder can't go: the save is removed, and the folder
    // stays because notes.txt is in it.
    ASSERT_TRUE(DeleteProfileFiles("user7.log"));
    EXPECT_FALSE(fs::exists(UserFile("user7") / "blackjack0.sav"));
    EXPECT_TRUE(fs::exists(UserFile("user7") / "notes.txt"));
}

TEST_F(PlayerProfilesTest, OnlyProfilesOfOursAreDeleted) {
    Touch(UserFile("settings.ini"));
    Touch(UserFile("user9") / "blackjack0.sav");
    // "user9.log" is well formed but has no file, so the call fails and the saves in folder user9
    // must survive. "user09.log" has a leading zero, which the numbering doesn't produce.
    for (const char* name : {"settings.ini", "../user9.log", "user9", "user9.log", "", "user09.log"})
        EXPECT_FALSE(DeleteProfileFiles(name)) << name;
    EXPECT_FALSE(DeleteProfileFiles(nullptr));
    EXPECT_TRUE(fs::exists(UserFile("settings.ini")));
    EXPECT_TRUE(fs::exists(UserFile("user9") / "blackjack0.sav"));
}
