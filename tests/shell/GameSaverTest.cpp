// Saved games: the ".sav" layout byte by byte, the round trip through a
// restore, the names and numbers of the files, the refused saves, missing
// players, and files that are cut short, damaged or not the player's.
#include "shell/GameSaver.h"
#include "data/DataIds.h"
#include "zellib/platform/Bytes.h"

#include "ShellFixture.h"
#include "shell/Character.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/SafeWrite.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace shelltest;
using zeltest::MessageBoxCapture;

namespace fs = std::filesystem;

namespace {

// A room number no game answers to.
constexpr int kNotAGame = 900;

// Seats a small table in front of a test shell with two games, so that a test can save, change the
// table and restore. Seat 0 is Ann, the logged-in player, seat 1 a computer character, seat 2
// stays empty and seat 3 is Bob. File offsets used as plain numbers in the tests rest on this
// set-up: four seats, and a settings block of 8 bytes for blackjack.
class GameSaverTest : public ShellFixture {
protected:
    // The games are added before Init, and the room is chosen before anything is seated. Room 0 is
    // blackjack, which gives the saves their file name and their first byte.
    void SetUp() override {
        ShellFixture::SetUp();
        SetDebugEcho(false);
        m_poShell = new TestShell();
        m_poShell->AddGame(new TestGame("blackjack", 8));
        m_poShell->AddGame(new TestGame("poker", 12));
        m_poShell->Init();
        m_poShell->ForceCurrentRoom(0);
        // Each seat takes 31 bytes in a save, so with another number of seats the offsets behind
        // the seats, such as 135702 + 4 * 31, would point at the wrong bytes.
        ASSERT_EQ(m_poShell->GetNumSeats(), 4);

        // The profile numbers differ from the seat numbers (seat 0 has user3, seat 3 has user5),
        // so a mix-up of the two shows. Ann's number also names the folder of her saves, "user3".
        m_poAnn = Human(0, "Ann", "user3.log");
        Human(3, "Bob", "user5.log");
        Player* ai = m_poShell->GetSeatPlayer(1);
        ai->InitSeat(1, KIND_COMPUTER);
        ai->SetCharacter(14);
        for (int i = 0; i < 8; ++i)
            m_poAnn->GetGameSpecificSettings(0)[i] = uint8_t(0xA0 + i);

        // Multiplying by 7 alone repeats every 256 bytes. The second term adds one more after each
        // 848 bytes, so a thumbnail stored shifted by 256 bytes does not compare equal.
        m_aThumbnail.resize(SAVE_THUMBNAIL_BYTES);
        for (size_t i = 0; i < m_aThumbnail.size(); ++i)
            m_aThumbnail[i] = uint8_t(i * 7 + i / 848);
    }
    // Write faults and the debug echo are set through free functions, not through the shell, so
    // they are put back here even when a test stops early at a failed ASSERT.
    void TearDown() override {
        ClearSafeWriteFaults();
        SetDebugEcho(true);
        ShellFixture::TearDown();
    }

    // Seats a person and also writes the profile to disk. Restoring looks the player up by profile
    // file and name, so without the saved profile the seat would count as missing and go to a
    // computer character.
    Player* Human(int seat, const char* name, const char* profile) {
        Player* p = m_poShell->SeatHuman(seat, name);
        p->SetProfileFile(profile);
        EXPECT_TRUE(p->SaveProfile());
        return p;
    }
    GameSaver& Saver() { return m_poShell->GetGameSaver(); }
    // Saves the current table with a freshly read list, so a name already in use leads to the
    // overwrite question. A test that repeats a name must therefore have the message boxes answer
    // yes. Returns the path relative to the user folder, as in "user3/blackjack0.sav".
    std::string SaveAs(const char* name) {
        std::string path;
        EXPECT_TRUE(Saver().Save(name, Saver().ListSaves(), m_aThumbnail.data(), &path)) << name;
        return path;
    }
    // Who sits where, as text, to see that a refused restore changed nothing.
    std::string Seats() {
        // Empty seats are written out too, so a player who moved to another seat changes the text
        // as well.
        std::string s;
        for (int i = 0; i < m_poShell->GetNumSeats(); ++i) {
            Player* p = m_poShell->GetSeatPlayer(i);
            s += std::to_string(p->GetKind()) + ":" + p->GetName() + ":" + p->GetProfileFile() + ":" +
                 std::to_string(p->GetCharacterNumber()) + " ";
        }
        return s;
    }

    // Points at the player in seat 0, for changing her name and settings between saves. The
    // fixture does not delete it.
    Player* m_poAnn = nullptr;
    std::vector<uint8_t> m_aThumbnail;
};

} // namespace

// Builds the expected file without the code under test, so a mistake made alike in the reader and
// the writer still shows. The full length is 135702 + 124 + 4 + 8 + 4 + 1 = 135843 bytes.
TEST_F(GameSaverTest, FileLayoutByteByByte) {
    MessageBoxCapture boxes;
    std::string path = SaveAs("Lucky Streak");
    EXPECT_EQ(path, "user3/blackjack0.sav");
    std::vector<uint8_t> got = zeltest::ReadFileBytes(UserFile("user3") / "blackjack0.sav");

    // The layout written out by hand: room, name, thumbnail, four seats, the block, the state.
    const size_t seats = 135702, block = seats + 4 * 31;
    // Starting from zeros covers the padding behind each name and the whole record of the empty
    // seat 2, whose character byte is 0 and not 0xFF as for a person.
    std::vector<uint8_t> want(block + 4 + 8 + 4 + 1, 0);
    want[0] = 0;
    // The name field runs from offset 1 to 21, so it holds 20 characters and a closing zero. The
    // thumbnail follows at 22, and 22 + 135680 = 135702 is where the seats begin.
    memcpy(&want[1], "Lucky Streak", 12);
    memcpy(&want[22], m_aThumbnail.data(), 135680);
    // One seat record of 31 bytes: kind at 0, character at 1, name in the 16 bytes from 2, profile
    // file in the 13 bytes from 18. For seat 3 this starts at 135702 + 93 = 135795.
    auto seat = [&](int i, int kind, int character, const char* name, const char* profile) {
        size_t at = seats + 31 * size_t(i);
        want[at] = uint8_t(kind);
        want[at + 1] = uint8_t(character);
        memcpy(&want[at + 2], name, strlen(name));
        memcpy(&want[at + 18], profile, strlen(profile));
    };
    seat(0, 2, 0xFF, "Ann", "user3.log");
    seat(1, 1, 14, m_poShell->GetSeatPlayer(1)->GetName(), "");
    seat(3, 2, 0xFF, "Bob", "user5.log");
    // Both variable parts carry their length in front, low byte first: 8 for the player's settings
    // here, then 1 for the room state at block + 4 + 8. The single state byte stays 0.
    StoreLE32(want.data() + block, 8);
    for (int i = 0; i < 8; ++i)
        want[block + 4 + size_t(i)] = uint8_t(0xA0 + i);
    StoreLE32(want.data() + block + 12, 1);
    ASSERT_EQ(got.size(), want.size());
    EXPECT_TRUE(got == want);
    // The comparison above merely says that the bytes differ. This loop names the first offset,
    // which can be looked up in the layout. It is skipped when the lengths differ, since got could
    // then be read past its end.
    for (size_t i = 0; i < want.size() && got.size() == want.size(); ++i)
        if (got[i] != want[i]) {
            ADD_FAILURE() << "first difference at offset " << i;
            break;
        }
    EXPECT_TRUE(boxes.Boxes().empty());
    // The save is written to a ".tmp" file beside the target and then renamed, so none may be left
    // after a save that worked.
    EXPECT_FALSE(fs::exists(UserFile("user3") / "blackjack0.sav.tmp"));
}

// Changes one thing of each sort after the save (a seat emptied, a character swapped, a player
// count), so that the restore has to bring back every one of them to pass.
TEST_F(GameSaverTest, RestoreRoundTrip) {
    MessageBoxCapture boxes(ZID_YES);
    std::string path = SaveAs("Before the split");
    std::string seated = Seats();

    // The table changes after the save.
    m_poShell->GetSeatPlayer(3)->InitSeat(3, KIND_EMPTY);
    m_poShell->GetSeatPlayer(1)->SetCharacter(17);
    m_poAnn->GetGameSettings()->aucPlayerCount[0] = 1;
    // The counter is noted before the restore, so the check below sees that the game took over its
    // saved state exactly once.
    int copies = m_poShell->Game(0)->m_iCopies;

    ASSERT_TRUE(Saver().Restore(path));
    EXPECT_EQ(Seats(), seated);
    EXPECT_EQ(Saver().GetSeatCount(), 3);
    // The count was set to 1 above and comes back as 3, the number of filled seats: Ann, the
    // computer character and Bob.
    EXPECT_EQ(m_poShell->GetLoggedInPlayer()->GetGameSettings()->aucPlayerCount[0], 3);
    EXPECT_EQ(m_poShell->Game(0)->m_iCopies, copies + 1);
    for (int i : {0, 1, 3})
        EXPECT_NE(m_poShell->GetSeatCharacter(i), nullptr) << i;
    EXPECT_EQ(m_poShell->GetSeatCharacter(2), nullptr);
    // The only question was whether to leave the game being played.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, GetString(STR_RESTORE_LEAVE));

    SaveGameHeader header;
    ASSERT_TRUE(Saver().ReadHeader(path, &header));
    EXPECT_STREQ(header.szName, "Before the split");
    EXPECT_TRUE(header.aThumbnail == m_aThumbnail);
}

TEST_F(GameSaverTest, NoMeansNoRestore) {
    MessageBoxCapture boxes(ZID_NO);
    std::string path = SaveAs("Keep");
    // Without this change the seats would look the same whether or not the restore went ahead, and
    // the test would prove nothing.
    m_poShell->GetSeatPlayer(3)->InitSeat(3, KIND_EMPTY);
    std::string seated = Seats();
    EXPECT_FALSE(Saver().Restore(path));
    EXPECT_EQ(Seats(), seated);
}

TEST_F(GameSaverTest, FileNamesAndNumbers) {
    MessageBoxCapture boxes;
    EXPECT_EQ(SaveAs("one"), "user3/blackjack0.sav");
    EXPECT_EQ(SaveAs("two"), "user3/blackjack1.sav");
    EXPECT_EQ(SaveAs("three"), "user3/blackjack2.sav");
    // Freeing number 1 while 0 and 2 are in use shows that the next save takes the lowest free
    // number, not the highest plus one.
    ASSERT_TRUE(Saver().DeleteSave("user3/blackjack1.sav"));
    EXPECT_EQ(SaveAs("four"), "user3/blackjack1.sav");
    // Another game has numbers of its own.
    m_poShell->ForceCurrentRoom(1);
    EXPECT_EQ(SaveAs("cards"), "user3/poker0.sav");
    m_poShell->ForceCurrentRoom(0);

    // The list goes by name, not by file number: "four" lies in blackjack1.sav yet comes before
    // "one" in blackjack0.sav. The poker save is left out because the current room is blackjack
    // again.
    std::vector<SavedGameEntry> list = Saver().ListSaves();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].sName, "four");
    EXPECT_EQ(list[1].sName, "one");
    EXPECT_EQ(list[2].sName, "three");
    EXPECT_TRUE(boxes.Boxes().empty());
}

// A save belongs to the player whose profile file and name both stand in its seat 0.
TEST_F(GameSaverTest, ListsOnlyTheLoggedInPlayersSaves) {
    MessageBoxCapture boxes;
    SaveAs("mine");
    SaveAs("Also mine");
    // The same profile under another name (as after a rename) lists nothing of the old name.
    m_poAnn->SetName("Anna");
    EXPECT_TRUE(Saver().ListSaves().empty());
    // The list is empty under the new name, but the numbers 0 and 1 are still taken by files. The
    // save must go around them, which the two entries found below under the old name confirm.
    SaveAs("anna's");
    m_poAnn->SetName("Ann");
    std::vector<SavedGameEntry> list = Saver().ListSaves();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].sName, "Also mine");
    EXPECT_EQ(list[1].sName, "mine");
    // Seat 0 holding a computer character lists nothing either.
    std::vector<uint8_t> bytes = zeltest::ReadFileBytes(UserFile("user3") / "blackjack0.sav");
    // Offset 135702 is the kind byte of seat 0, so this alone turns "mine" into a save without a
    // person in the first seat.
    bytes[135702] = KIND_COMPUTER;
    zeltest::WriteFileBytes(UserFile("user3") / "blackjack0.sav", bytes);
    EXPECT_EQ(Saver().ListSaves().size(), 1u);
}

TEST_F(GameSaverTest, OverwriteAsksFirst) {
    MessageBoxCapture boxes(ZID_NO);
    std::string path = SaveAs("Evening");
    std::vector<uint8_t> before = zeltest::ReadFileBytes(UserFile(path.c_str()));
    m_poAnn->GetGameSpecificSettings(0)[0] = 0x01;

    // The name matches "Evening" although the case differs, so this counts as an overwrite.
    // Changing a settings byte beforehand makes sure that a file written in spite of the "no"
    // would differ from the old one.
    EXPECT_FALSE(Saver().Save("EVENING", Saver().ListSaves(), m_aThumbnail.data()));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, GetString(STR_SAVE_OVERWRITE));
    EXPECT_EQ(boxes.Boxes()[0].caption, GetString(STR_SAVE_OVERWRITE_CAPTION));
    EXPECT_TRUE(zeltest::ReadFileBytes(UserFile(path.c_str())) == before);

    boxes.SetAnswer(ZID_YES);
    std::string again;
    ASSERT_TRUE(Saver().Save("EVENING", Saver().ListSaves(), m_aThumbnail.data(), &again));
    // Overwriting keeps the file and its number but takes the new spelling of the name.
    EXPECT_EQ(again, path);
    std::vector<SavedGameEntry> list = Saver().ListSaves();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].sName, "EVENING");
    // 135702 + 124 is the block's length field, and 4 further on lies its first byte, the one
    // changed above.
    EXPECT_EQ(zeltest::ReadFileBytes(UserFile(path.c_str()))[135702 + 4 * 31 + 4], 0x01);
}

// A refused name brings up exactly one message box, with one text for an empty name and another
// for characters that are not allowed. The tab stands for control characters.
TEST_F(GameSaverTest, RefusedSaves) {
    MessageBoxCapture boxes;
    struct Case {
        const char* name;
        int32_t text;
    } cases[] = {
        {"", 500150}, {"a/b", 500251}, {"..", 500251}, {"back\\slash", 500251}, {"tab\there", 500251},
    };
    for (const Case& c : cases) {
        size_t before = boxes.Boxes().size();
        EXPECT_FALSE(Saver().Save(c.name, {}, m_aThumbnail.data())) << c.name;
        ASSERT_EQ(boxes.Boxes().size(), before + 1) << c.name;
        EXPECT_EQ(boxes.Boxes().back().text, GetString(c.text)) << c.name;
    }
    EXPECT_FALSE(fs::exists(UserFile("user3") / "blackjack0.sav"));
}

// The file numbers run from 0 to 99. The limit is met in two ways: by a full list passed to Save,
// and by a list that looks empty while each number is in use on disk.
TEST_F(GameSaverTest, AHundredSavesPerGame) {
    MessageBoxCapture boxes;
    for (int i = 0; i < 100; ++i)
        SaveAs(("save " + std::to_string(i)).c_str());
    EXPECT_TRUE(fs::exists(UserFile("user3") / "blackjack99.sav"));
    std::vector<SavedGameEntry> list = Saver().ListSaves();
    ASSERT_EQ(list.size(), 100u);
    // One box in total also proves that none of the hundred saves before raised a message.
    EXPECT_FALSE(Saver().Save("one more", list, m_aThumbnail.data()));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, GetString(STR_SAVE_TOO_MANY));
    EXPECT_EQ(boxes.Boxes()[0].caption, GetString(STR_SAVE_TITLE));
    // Overwriting one of them still works.
    boxes.SetAnswer(ZID_YES);
    // A name already in the list needs no new number, so the limit does not stand in its way.
    EXPECT_TRUE(Saver().Save("save 42", list, m_aThumbnail.data()));

    // A list that shows fewer while every number is taken by files of another name.
    m_poAnn->SetName("Zed");
    EXPECT_TRUE(Saver().ListSaves().empty());
    EXPECT_EQ(Saver().FindFreeSavePath(), "");
    EXPECT_FALSE(Saver().Save("new", {}, m_aThumbnail.data()));
    EXPECT_EQ(boxes.Boxes().back().text, GetString(STR_SAVE_TOO_MANY));
}

TEST_F(GameSaverTest, AFailedWriteKeepsTheOldSave) {
    MessageBoxCapture boxes(ZID_YES);
    std::string path = SaveAs("Night");
    std::vector<uint8_t> before = zeltest::ReadFileBytes(UserFile(path.c_str()));
    m_poAnn->GetGameSpecificSettings(0)[0] = 0x02;
    // The faults strike before the first byte, inside the thumbnail, and inside the record of seat
    // 1 (50 lies between 31 and 62), so early and late failures are both covered.
    for (int64_t at : {int64_t(0), int64_t(100), int64_t(135702 + 50)}) {
        SafeWriteFaults faults;
        faults.failAfterBytes = at;
        SetSafeWriteFaults(faults);
        size_t asked = boxes.Boxes().size();
        EXPECT_FALSE(Saver().Save("Night", Saver().ListSaves(), m_aThumbnail.data())) << at;
        // Cleared before the checks, so that the fault is in force for this one save alone.
        ClearSafeWriteFaults();
        ASSERT_EQ(boxes.Boxes().size(), asked + 2) << at; // the overwrite question, then the failure
        EXPECT_EQ(boxes.Boxes().back().text,
                  std::string(GetString(STR_SAVE_FAILED)) + GetString(STR_SAVE_FAILED_KEPT));
        EXPECT_TRUE(zeltest::ReadFileBytes(UserFile(path.c_str())) == before) << at;
        EXPECT_FALSE(fs::exists(UserFile(path.c_str()).string() + ".tmp"));
    }
    // A new save that cannot be written leaves no file behind.
    SafeWriteFaults faults;
    faults.failAfterBytes = 10;
    SetSafeWriteFaults(faults);
    // "Dawn" would have become blackjack1.sav, since "Night" holds number 0.
    EXPECT_FALSE(Saver().Save("Dawn", Saver().ListSaves(), m_aThumbnail.data()));
    ClearSafeWriteFaults();
    EXPECT_FALSE(fs::exists(UserFile("user3") / "blackjack1.sav"));
    // Nothing earlier of that name: nothing is said to be kept.
    EXPECT_EQ(boxes.Boxes().back().text, GetString(STR_SAVE_FAILED));
}

// The process is killed (in a child) between writing the new save and renaming
// it, or while writing it: the old save is still whole and restores.
TEST_F(GameSaverTest, AKilledSaveKeepsTheOldSave) {
    MessageBoxCapture boxes(ZID_YES);
    std::string path = SaveAs("Night");
    std::vector<uint8_t> before = zeltest::ReadFileBytes(UserFile(path.c_str()));
    // Makes the new save differ from the old one, so a replaced file cannot pass for a kept one.
    // The child gets this change with its copy of the memory.
    m_poAnn->GetGameSpecificSettings(0)[0] = 0x02;
    for (bool beforeRename : {true, false}) {
        SCOPED_TRACE(beforeRename);
        pid_t pid = fork();
        if (pid == 0) {
            if (beforeRename) {
                SafeWriteFaults faults;
                // _exit ends the child at once, without flushing buffers or running exit handlers
                // it shares with the test program. Status 99 tells this end from the plain 0
                // below, which means that the write ran to its end.
                faults.beforeRename = [](const char*) { _exit(99); };
                SetSafeWriteFaults(faults);
            } else {
                // Growing a file past RLIMIT_FSIZE sends SIGXFSZ. With the default action the
                // signal kills the child in the middle of the write; were it ignored, the write
                // would merely fail with an error. The limit of 4096 bytes is far below the 135843
                // of a full save.
                signal(SIGXFSZ, SIG_DFL);
                rlimit limit{4096, 4096};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            // Calls Write directly, so no name check and no overwrite question come before the
            // point where the child dies.
            Saver().Write(path, "Night", m_aThumbnail.data());
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (beforeRename)
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 99);
        else
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
        EXPECT_TRUE(zeltest::ReadFileBytes(UserFile(path.c_str())) == before);
    }
    SaveGameFile f;
    // The number of seats is not stored in the file, so the reader has to be told.
    ASSERT_EQ(ReadSaveGameFile(before.data(), before.size(), m_poShell->GetNumSeats(), &f),
              SaveReadResult::Ok);
    EXPECT_EQ(f.aPlayerBlock[0], 0xA0);
    EXPECT_TRUE(Saver().Restore(path));
}

TEST_F(GameSaverTest, MissingPlayersBecomeHousePlayers) {
    MessageBoxCapture boxes(ZID_YES);
    std::string path = SaveAs("With Bob");
    // Bob's profile is deleted; its number is given to Cy.
    Player* cy = m_poShell->CreatePlayer();
    cy->InitSeat(0, KIND_HUMAN_PORTRAIT);
    cy->SetName("Cy");
    cy->SetProfileFile("user5.log");
    ASSERT_TRUE(cy->SaveProfile());
    delete cy;

    ASSERT_TRUE(Saver().Restore(path));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text, GetString(STR_RESTORE_REPLACED));
    EXPECT_EQ(boxes.Boxes()[1].caption, GetString(STR_RESTORE_MISSING_CAPTION));
    Player* seat3 = m_poShell->GetSeatPlayer(3);
    EXPECT_EQ(seat3->GetKind(), KIND_COMPUTER);
    EXPECT_STREQ(seat3->GetProfileFile(), "");
    EXPECT_NE(seat3->GetCharacterNumber(), 14); // not the character of seat 1
    EXPECT_TRUE(seat3->GetCharacterNumber() >= 13 && seat3->GetCharacterNumber() <= 20);
    EXPECT_EQ(Saver().GetSeatCount(), 3);
    // Cy's profile was not touched.
    Player probe;
    // Reads the file anew with a fresh player, which shows that replacing Bob did not write over
    // the profile that now is Cy's.
    ASSERT_TRUE(probe.LoadProfile("user5.log"));
    EXPECT_STREQ(probe.GetName(), "Cy");
}

// Bob's name stays in the record, so it is the profile name alone that makes him missing. A bad
// profile in a later seat costs that seat its player but does not refuse the save, unlike one in
// seat 0.
TEST_F(GameSaverTest, SeatRecordsNameOnlyProfilesOfOurs) {
    MessageBoxCapture boxes(ZID_YES);
    std::string path = SaveAs("Edited");
    // The profile of a seat is only ever "user0.log" to "user99.log".
    for (const char* profile :
         {"../user5.log", "user5.log\x01", "user05.log", "user100.log", "settings.ini"}) {
        std::vector<uint8_t> bytes = zeltest::ReadFileBytes(UserFile(path.c_str()));
        size_t at = 135702 + 3 * 31 + 18;
        // Clears all 13 bytes and copies at most 12, so the field keeps its closing zero.
        // "../user5.log" and "settings.ini" are just 12 long.
        memset(&bytes[at], 0, 13);
        memcpy(&bytes[at], profile, std::min<size_t>(strlen(profile), 12));
        zeltest::WriteFileBytes(UserFile(path.c_str()), bytes);
        SaveGameSeat record;
        record.cKind = KIND_HUMAN_PORTRAIT;
        strcpy(record.szName, "Bob");
        strncpy(record.szProfileFile, profile, 12);
        EXPECT_TRUE(Saver().IsSeatPlayerMissing(record)) << profile;
    }
    ASSERT_TRUE(Saver().Restore(path));
    EXPECT_EQ(m_poShell->GetSeatPlayer(3)->GetKind(), KIND_COMPUTER);
}

// Each case starts from the sound file and damages one thing. Whatever is wrong, the table, the
// game and the file must stay as they were.
TEST_F(GameSaverTest, DamagedForeignAndCutShortFilesAreRefused) {
    MessageBoxCapture boxes(ZID_YES);
    std::string path = SaveAs("Good");
    const std::vector<uint8_t> good = zeltest::ReadFileBytes(UserFile(path.c_str()));
    const size_t seats = 135702, block = seats + 4 * 31;
    using Edit = std::function<void(std::vector<uint8_t>&)>;
    // The size 0xFFFFFFF0 checks for wrap-around: 135830 + 0xFFFFFFF0 in 32 bits gives 135814,
    // which would seem to lie inside the file. The cases with another block or state size also add
    // the byte they announce, so the file is consistent in itself and must be refused because the
    // size does not suit the game.
    struct Case {
        const char* what;
        Edit edit;
    } cases[] = {
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
        {"cut in the header", [](std::vector<uint8_t>& b) { b.resize(1000); }},
        {"cut in the seats", [&](std::vector<uint8_t>& b) { b.resize(seats + 40); }},
        {"cut before the block size", [&](std::vector<uint8_t>& b) { b.resize(block + 2); }},
        {"cut in the block", [&](std::vector<uint8_t>& b) { b.resize(block + 6); }},
        {"cut before the state", [&](std::vector<uint8_t>& b) { b.resize(b.size() - 1); }},
        {"a byte too many", [](std::vector<uint8_t>& b) { b.push_back(0); }},
        {"block size beyond the file",
         [&](std::vector<uint8_t>& b) { StoreLE32(b.data() + block, 0xFFFFFFF0u); }},
        {"another block size",
         [&](std::vector<uint8_t>& b) {
             StoreLE32(b.data() + block, 9);
             b.insert(b.begin() + long(block + 4), 0);
         }},
        {"another state size",
         [&](std::vector<uint8_t>& b) {
             StoreLE32(b.data() + block + 12, 2);
             b.push_back(0);
         }},
        {"another game", [](std::vector<uint8_t>& b) { b[0] = 1; }},
        {"a name without its end", [](std::vector<uint8_t>& b) { memset(&b[1], 'x', 21); }},
        {"a seat name without its end",
         [&](std::vector<uint8_t>& b) { memset(&b[seats + 31 + 2], 'x', 16); }},
        {"an unknown kind", [&](std::vector<uint8_t>& b) { b[seats + 62] = 7; }},
        {"another player's", [&](std::vector<uint8_t>& b) { memcpy(&b[seats + 2], "Eve", 4); }},
        {"another profile", [&](std::vector<uint8_t>& b) { memcpy(&b[seats + 18], "user4.log", 10); }},
        {"seat 0 a computer", [&](std::vector<uint8_t>& b) { b[seats] = KIND_COMPUTER; }},
        {"a foreign file", [](std::vector<uint8_t>& b) { b.assign(200000, 0x41); }},
    };
    // Makes the table differ from the saved one, so a restore that got partly through would show
    // in Seats().
    m_poShell->GetSeatPlayer(3)->InitSeat(3, KIND_EMPTY);
    const std::string seated = Seats();
    const int copies = m_poShell->Game(0)->m_iCopies;
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        c.edit(bytes);
        zeltest::WriteFileBytes(UserFile(path.c_str()), bytes);
        size_t before = boxes.Boxes().size();
        EXPECT_FALSE(Saver().Restore(path)) << c.what;
        // The question about leaving the game comes first, then the refusal.
        ASSERT_EQ(boxes.Boxes().size(), before + 2) << c.what;
        EXPECT_EQ(boxes.Boxes().back().text, GetString(STR_RESTORE_REFUSED)) << c.what;
        EXPECT_EQ(boxes.Boxes().back().caption, GetString(STR_CAPTION_SAVED_GAMES)) << c.what;
        EXPECT_EQ(Seats(), seated) << c.what;
        EXPECT_EQ(m_poShell->Game(0)->m_iCopies, copies) << c.what;
        // The file stays for the player to delete.
        EXPECT_TRUE(zeltest::ReadFileBytes(UserFile(path.c_str())) == bytes) << c.what;
    }
    // A file gone since the list was made.
    fs::remove(UserFile(path.c_str()));
    EXPECT_FALSE(Saver().Restore(path));
    EXPECT_EQ(boxes.Boxes().back().text, GetString(STR_RESTORE_REFUSED));
    // Paths that leave the player's folder are never read.
    EXPECT_FALSE(Saver().Restore("../user3.log"));
    // This path begins with the player's own folder, so checking the start of a path would not be
    // enough.
    EXPECT_FALSE(Saver().ReadSaveName("user3/../../x.sav", nullptr));
}

TEST_F(GameSaverTest, DeletingASave) {
    MessageBoxCapture boxes;
    std::string path = SaveAs("Bye");
    EXPECT_TRUE(Saver().DeleteSave(path));
    EXPECT_FALSE(fs::exists(UserFile(path.c_str())));
    EXPECT_TRUE(Saver().DeleteSave(path)); // already gone
    EXPECT_TRUE(boxes.Boxes().empty());
    // A file that cannot be deleted (a folder in its place) is reported and stays.
    fs::create_directories(UserFile("user3") / "blackjack0.sav" / "inside");
    // The folder has something in it because an empty one could be removed just like a file.
    EXPECT_FALSE(Saver().DeleteSave(path));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, GetString(STR_SAVE_DELETE_FAILED));
    EXPECT_TRUE(fs::exists(UserFile(path.c_str())));
}

// Needs no shell, since the layout is tested by itself. The texts fill their fields to the last
// place: 20 characters and a zero in 21 bytes, 15 and a zero in 16.
TEST(SaveGameFileTest, ReaderAndWriterAgree) {
    SaveGameFile f;
    f.oHeader.cWhichGame = 5;
    strcpy(f.oHeader.szName, "twenty characters!!!");
    f.oHeader.aThumbnail[0] = 9;
    f.aSeats.resize(3);
    f.aSeats[2].cKind = KIND_HUMAN_FACE;
    strcpy(f.aSeats[2].szName, "fifteen letters");
    strcpy(f.aSeats[2].szProfileFile, "user99.log");
    f.aPlayerBlock = {1, 2, 3};
    f.aRoomState = {4};
    std::vector<uint8_t> bytes = f.Write();
    EXPECT_EQ(bytes.size(), 135702u + 3 * 31 + 4 + 3 + 4 + 1);
    SaveGameFile back;
    ASSERT_EQ(ReadSaveGameFile(bytes.data(), bytes.size(), 3, &back), SaveReadResult::Ok);
    EXPECT_TRUE(back.Write() == bytes);
    EXPECT_STREQ(back.aSeats[2].szProfileFile, "user99.log");
    // The same bytes read as a file of four seats are not sound.
    EXPECT_NE(ReadSaveGameFile(bytes.data(), bytes.size(), 4, &back), SaveReadResult::Ok);
    EXPECT_EQ(ReadSaveGameFile(nullptr, 0, 3, &back), SaveReadResult::Truncated);
}

// Numbers go from 0 to 99 without leading zeros, and case counts. A null pointer is answered with
// false.
TEST(SaveGameFileTest, ProfileFileNames) {
    for (const char* good : {"user0.log", "user7.log", "user10.log", "user99.log"})
        EXPECT_TRUE(IsProfileFileName(good)) << good;
    for (const char* bad : {"", "user.log", "user00.log", "user07.log", "user100.log", "User1.log",
                            "user1.log.tmp", "user1.LOG", "user-1.log", "../user1.log", "user1"})
        EXPECT_FALSE(IsProfileFileName(bad)) << bad;
    EXPECT_FALSE(IsProfileFileName(nullptr));
}

TEST_F(GameSaverTest, NoGameHereToSave) {
    MessageBoxCapture boxes;
    m_poShell->ForceCurrentRoom(kNotAGame);
    EXPECT_FALSE(Saver().Save("Anywhere", {}, m_aThumbnail.data()));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, GetString(STR_SAVE_FAILED));
    EXPECT_TRUE(Saver().ListSaves().empty());
}

// Runs of digits compare by value, so "Save 2" comes before "Save 10" and "Save 007" equals "Save
// 7". Results are exactly -1, 0 or 1, and each pair is also asked the other way round, since
// sorting needs both answers to agree.
TEST(SaveNames, NaturalOrderIgnoresCaseAndComparesNumbersByValue) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"Save 2", "Save 10", -1},
        {"save 10", "Save 10", 0},
        {"Save 100", "Save 11", 1},
        {"Save 007", "Save 7", 0},
        {"abc", "ABD", -1},
        {"Hand 9b", "Hand 9a", 1},
        {"x", "x1", -1},
        {"", "a", -1},
        {"2 up", "10 up", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareNamesNaturally(c.a, c.b), c.order) << c.a << " / " << c.b;
        EXPECT_EQ(CompareNamesNaturally(c.b, c.a), -c.order) << c.b << " / " << c.a;
    }
}

TEST_F(GameSaverTest, SavesAreListedInNumberOrderAndDamagedOnesLast) {
    MessageBoxCapture boxes(ZID_YES);
    // Saved out of order, so that the sorted list cannot come from the file numbers. "save 2" is
    // second and gets blackjack1.sav.
    for (const char* name : {"Save 10", "save 2", "Save 1", "Save 100", "Save 11"})
        SaveAs(name);
    std::vector<std::string> names;
    for (const SavedGameEntry& e : Saver().ListSaves())
        names.push_back(e.sName);
    EXPECT_EQ(names, (std::vector<std::string>{"Save 1", "save 2", "Save 10", "Save 11", "Save 100"}));

    // "save 2" (the second file) loses its end inside the header: still listed, as damaged.
    std::vector<uint8_t> bytes = zeltest::ReadFileBytes(UserFile("user3") / "blackjack1.sav");
    // The name lies within the first 22 bytes and survives, but the header runs to 135702, so the
    // entry gets a made-up name in its place. Seat 0 is lost as well, so the file is listed
    // without knowing whose it is.
    bytes.resize(500);
    zeltest::WriteFileBytes(UserFile("user3") / "blackjack1.sav", bytes);
    std::vector<SavedGameEntry> list = Saver().ListSaves();
    ASSERT_EQ(list.size(), 5u);
    // By name, "(" would sort ahead of "Save 1"; standing last shows that damaged saves are placed
    // after the sound ones whatever they are called.
    EXPECT_EQ(list.back().sName, "(damaged save no. 2)");
    EXPECT_TRUE(list.back().bDamaged);
    EXPECT_EQ(list.back().sPath, "user3/blackjack1.sav");
    EXPECT_FALSE(list.front().bDamaged);
    EXPECT_FALSE(Saver().Restore(list.back().sPath));
    EXPECT_EQ(boxes.Boxes().back().text, GetString(STR_RESTORE_REFUSED));
    // A damaged file is the player's to delete.
    EXPECT_TRUE(Saver().DeleteSave(list.back().sPath));
    EXPECT_EQ(Saver().ListSaves().size(), 4u);
}
