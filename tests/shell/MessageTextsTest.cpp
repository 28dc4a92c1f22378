// The texts the player reads, as the program formats them: every message that
// is put together from parts (a game's name, a folder, what went wrong) is
// checked here whole, against the words a player should see.
#include "data/DataIds.h"

#include "LoginFixture.h"
#include "shell/DialogParts.h"
#include "shell/GameSaver.h"
#include "shell/PlayerProfiles.h"
#include "shell/SaveRestoreDialog.h"
#include "zellib/platform/SafeWrite.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <functional>

using namespace shelltest;
using zeltest::MessageBoxCapture;

namespace {

class PracticeGame : public TestGame {
public:
    PracticeGame() : TestGame("Practice Table", 8, {1, 1, 4, 1, 4, 0, 0}) {}
    const char* GetKey() const override { return "practice"; }
};

// Saving is allowed, and leaving has to be confirmed, which is what makes ConfirmLeave raise its
// question.
class TableRoom : public Room {
public:
    bool CanSaveGame() override { return true; }
    bool CanLeaveWithoutAsking() override { return false; }
};

class MessageTexts : public LoginFixture {
protected:
    // The order matters: the game and the room hook are in place before Init, and the profile is
    // written to disk before seat 0 loads it. GoTo comes last, so the table is entered with a
    // player seated.
    void SetUp() override {
        LoginFixture::SetUp();
        m_poShell = new TestShell();
        m_poShell->AddGame(new PracticeGame);
        m_poShell->m_fnRooms = [](int room) -> Room* { return room == 0 ? new TableRoom : nullptr; };
        m_poShell->Init();
        MakeProfile(3, "Ann");
        ASSERT_TRUE(m_poShell->GetSeatPlayer(0)->LoadProfile("user3.log"));
        GoTo(0);
    }
    void TearDown() override {
        // Planned write faults stay in force until cleared, so they are lifted before the base
        // class takes the fixture down and before the next test.
        ClearSafeWriteFaults();
        LoginFixture::TearDown();
    }
    // The last box that the action showed.
    std::string Told(const std::function<void()>& action) {
        MessageBoxCapture boxes(ZID_YES);
        action();
        return boxes.Boxes().empty() ? "<nothing>" : boxes.Boxes().back().text;
    }
    // Lets 100 bytes through and then fails with the given errno, so the write breaks off partway.
    // The fault stays set after the call, and later cases either set their own or clear it.
    void FailWrites(int error) {
        SafeWriteFaults f;
        f.failAfterBytes = 100;
        f.failErrno = error;
        SetSafeWriteFaults(f);
    }
    GameSaver& Saver() { return m_poShell->GetGameSaver(); }
    // Save gets a bare pointer with no length, so the buffer has to be the full
    // SAVE_THUMBNAIL_BYTES.
    std::vector<uint8_t> m_aThumbnail = std::vector<uint8_t>(SAVE_THUMBNAIL_BYTES, 0);
};

} // namespace

TEST_F(MessageTexts, AsThePlayerReadsThem) {
    const std::string folder = (m_oUserDir / "user3").string();
    // The text is a function and not a string, so each action runs only when the loop reaches it.
    // The cases share one shell and one folder, which makes their order matter: asking to restore
    // without saves has to come before the case that really saves a game.
    struct Case {
        const char* what;
        std::function<std::string()> text;
        std::string expected;
    } cases[] = {
        {"leaving a table", [&] { return Told([&] { m_poShell->GetCurrentRoom()->ConfirmLeave(); }); },
         "Leave Practice Table now? The hand in progress will be lost."},
        {"restoring without saves",
         [&] {
             return Told([&] {
                 m_poShell->GetCurrentRoom()->OpenSaveRestoreDialog(false);
                 // Closes the dialog if one was opened after all, so that a failure here does not
                 // leave it standing for the cases that follow.
                 if (g_poSaveRestoreDialog) m_poShell->GetCurrentRoom()->CloseSaveRestoreDialog();
             });
         },
         "You have no saved games of Practice Table yet."},
        {"a full disc, a new save",
         [&] {
             FailWrites(ENOSPC);
             return Told([&] { Saver().Save("Night", Saver().ListSaves(), m_aThumbnail.data()); });
         },
         "The game could not be saved: there is no room left on the disk."},
        {"a read-only folder, a new save",
         [&] {
             FailWrites(EROFS);
             return Told([&] { Saver().Save("Night", Saver().ListSaves(), m_aThumbnail.data()); });
         },
         "The game could not be saved: the casino may not write in the folder\n" + folder +
             "\nCheck that the folder is yours and not read-only."},
        {"a read-only folder, over an earlier save",
         [&] {
             // The case before this one left its fault set. It is lifted so that the first save
             // succeeds, since only then is there an earlier save for the second one to keep.
             ClearSafeWriteFaults();
             Told([&] { Saver().Save("Dawn", Saver().ListSaves(), m_aThumbnail.data()); });
             FailWrites(EACCES);
             return Told([&] { Saver().Save("Dawn", Saver().ListSaves(), m_aThumbnail.data()); });
         },
         "The game could not be saved: the casino may not write in the folder\n" + folder +
             "\nCheck that the folder is yours and not read-only.\n\nThe earlier save of this name is kept "
             "as it "
             "was."},
        {"a read-only folder, the profile",
         [&] {
             // EROFS and EACCES lead to the same wording. For a profile the folder named is the
             // user folder itself, while a saved game names the player's own folder below it.
             FailWrites(EROFS);
             return Told([&] { SaveProfileOrSay(m_poShell->GetSeatPlayer(0)); });
         },
         "The player could not be saved: the casino may not write in the folder\n" +
             m_oUserDir.Path().string() + "\nCheck that the folder is yours and not read-only."},
        {"a full disc, the profile",
         [&] {
             FailWrites(ENOSPC);
             return Told([&] { SaveProfileOrSay(m_poShell->GetSeatPlayer(0)); });
         },
         "The player could not be saved: there is no room left on the disk."},
        {"a user folder that is a file",
         [&] {
             // This error is a real one: with the faults cleared, a path that runs through the
             // plain file "plain" cannot be opened, and the system answers "Not a directory".
             ClearSafeWriteFaults();
             std::ofstream(m_oUserDir / "plain") << "not a folder";
             SetUserFolder(m_oUserDir / "plain" / "casino");
             std::string told = Told([&] { SaveProfileOrSay(m_poShell->GetSeatPlayer(0)); });
             // Put back before returning, as the user folder is shared and the rest of the test
             // needs the real one.
             SetUserFolder(m_oUserDir.Path());
             return told;
         },
         "The file\n" + (m_oUserDir / "plain" / "casino" / "user3.log").string() +
             "\ncould not be written: Not a directory."},
        {"a damaged profile that kept its player",
         [&] {
             // Each reset flag adds one indented line to the note; the two set here give the
             // bankroll line and the statistics line. The name holds a single byte E9, which must
             // come through unchanged.
             return DamagedProfilesNote({{"user4.log", "Jos\xE9", "user4.log.damaged",
                                          Player::PROFILE_RESET_PRODUCT | Player::PROFILE_RESET_GAMES}});
         },
         "The profile of Jos\xE9 was damaged, and these start afresh:\n    the bankroll and the casino "
         "card\n    the games' statistics and table settings\n\nA copy is kept as \"user4.log.damaged\"."},
        {"a profile without a readable name",
         [&] {
             // With an empty name the note takes its other form: it names the file and not the
             // player, and says that nothing was deleted.
             return DamagedProfilesNote({{"user5.log", "", "user5.log.damaged", 0}});
         },
         "The profile \"user5.log\" was too damaged to tell whose it was, so its player cannot be listed.\n"
         "Nothing was deleted: the file is kept as \"user5.log.damaged\"."},
    };
    // Runs the cases in the order of the table, each building on the state the one before it left
    // behind.
    for (const Case& c : cases)
        EXPECT_EQ(c.text(), c.expected) << c.what;
}
