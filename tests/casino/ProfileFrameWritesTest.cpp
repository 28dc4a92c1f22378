// Money moves every click, the profile is written once a frame: a kill at any
// moment finds on disc a bankroll the player had within the last frame and
// the rest of the profile whole. A room change, a modal dialog and quitting
// write at once.
#include "CasinoFixture.h"
#include "shell/PlayerProfiles.h"
#include "shell/UserFiles.h"
#include "zellib/platform/SafeWrite.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace casinotest;

namespace {

class ProfileFrameWrites : public CasinoFixture {
protected:
    void SetUp() override {
        CasinoFixture::SetUp();
        MakeShell();
        m_poAda = SeatHuman(0, "Ada", "user0.log");
        m_poAda->GetGameSettings()->cTalkLevel = 7;
        m_poAda->SetBankroll(Money{1000, 0});
        // The frames run: from here on a change waits for the end of its frame.
        Pass();
        WaitForAllFileWrites();
        ASSERT_TRUE(Player::AreProfileWritesDeferred());
    }
    void TearDown() override {
        ClearSafeWriteFaults();
        CasinoFixture::TearDown();
    }
    // Runs steps in a child that is killed at their end; true when it died so.
    template <typename F> bool KilledAfter(F steps) {
        pid_t pid = fork();
        if (pid == 0) {
            steps();
            raise(SIGKILL);
            _exit(0);
        }
        int status = 0;
        return waitpid(pid, &status, 0) == pid && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    void ExpectOnDisc(int32_t dollars) {
        CasinoPlayer probe;
        ASSERT_TRUE(probe.LoadProfile("user0.log"));
        EXPECT_FALSE(probe.WasProfileDamaged());
        EXPECT_STREQ(probe.GetName(), "Ada");
        EXPECT_EQ(probe.GetGameSettings()->cTalkLevel, 7);
        EXPECT_TRUE(IsMoney(probe.GetCasinoSettings().GetBankroll(), dollars, 0));
    }
    CasinoPlayer* m_poAda = nullptr;
};

} // namespace

TEST_F(ProfileFrameWrites, AKillFindsTheBankrollOfTheLastFrame) {
    // Killed between a chip and the end of its frame: the frame before it.
    ASSERT_TRUE(KilledAfter([&] { m_poAda->SetBankroll(Money{990, 0}); }));
    ExpectOnDisc(1000);
    // Killed after the frame that took two chips, its write done.
    ASSERT_TRUE(KilledAfter([&] {
        m_poAda->SetBankroll(Money{990, 0});
        m_poAda->SetBankroll(Money{980, 0});
        Pass();
        WaitForAllFileWrites();
    }));
    ExpectOnDisc(980);
    // Killed inside that frame's write, just before the new file replaces the
    // old: the old one, whole.
    ASSERT_TRUE(KilledAfter([&] {
        SafeWriteFaults faults;
        faults.beforeRename = [](const char*) { raise(SIGKILL); };
        SetSafeWriteFaults(faults);
        m_poAda->SetBankroll(Money{1050, 0});
        Pass();
        WaitForAllFileWrites();
    }));
    ExpectOnDisc(980);
}

TEST_F(ProfileFrameWrites, TwoChipsInAFrameAreOneWrite) {
    int writes = 0;
    static int* counter;
    counter = &writes;
    SafeWriteFaults faults;
    faults.beforeRename = [](const char*) { ++*counter; };
    SetSafeWriteFaults(faults);
    m_poAda->SetBankroll(Money{990, 0});
    m_poAda->SetBankroll(Money{980, 0});
    m_poAda->AddToBankroll(Money{40, 0});
    WaitForAllFileWrites();
    EXPECT_EQ(writes, 0);
    Pass();
    WaitForAllFileWrites();
    EXPECT_EQ(writes, 1);
    ExpectOnDisc(1020);
    // A frame without a change writes nothing.
    Pass();
    WaitForAllFileWrites();
    EXPECT_EQ(writes, 1);
}

TEST_F(ProfileFrameWrites, ARoomChangeAModalDialogAndQuittingWriteAtOnce) {
    m_poAda->SetBankroll(Money{900, 0});
    m_poShell->DisposeRoom(ROOM_BLACKJACK);
    WaitForAllFileWrites();
    ExpectOnDisc(900);

    m_poAda->SetBankroll(Money{800, 0});
    m_poShell->OnDialogOpened();
    WaitForAllFileWrites();
    ExpectOnDisc(800);

    m_poAda->SetBankroll(Money{700, 0});
    DeleteShell();
    MakeShell();
    ExpectOnDisc(700);
}

TEST_F(ProfileFrameWrites, ADeletedProfileIsNotWrittenBack) {
    m_poAda->SetBankroll(Money{900, 0});
    ASSERT_TRUE(DeleteProfileFiles("user0.log"));
    Pass();
    WaitForAllFileWrites();
    EXPECT_FALSE(std::filesystem::exists(UserFile("user0.log")));
}
