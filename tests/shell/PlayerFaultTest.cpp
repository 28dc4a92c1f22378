// A profile meets a kill or a full disc while it is being saved: afterwards
// the old profile must still be there, whole, and load as it was.
#include "shell/Player.h"

#include "ShellFixture.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/SafeWrite.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace shelltest;

namespace {

class PlayerFault : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        SetDebugEcho(false);
        MakeShell();
        m_poPlayer = m_poShell->SeatHuman(0, "Ada");
        m_poPlayer->SetProfileFile("user3.log");
        m_poPlayer->GetGameSpecificSettings(0)[0] = 0x11;
        ASSERT_TRUE(m_poPlayer->SaveProfile());
        m_aOld = zeltest::ReadFileBytes(UserFile("user3.log"));
        // The change that is being saved when the fault strikes.
        m_poPlayer->SetName("Bea");
        m_poPlayer->GetGameSpecificSettings(0)[0] = 0x22;
    }
    void TearDown() override {
        ClearSafeWriteFaults();
        SetDebugEcho(true);
        ShellFixture::TearDown();
    }

    void ExpectOldProfile() {
        EXPECT_EQ(zeltest::ReadFileBytes(UserFile("user3.log")), m_aOld);
        Player* p = m_poShell->GetSeatPlayer(1);
        ASSERT_TRUE(p->LoadProfile("user3.log"));
        EXPECT_STREQ(p->GetName(), "Ada");
        EXPECT_EQ(p->GetGameSpecificSettings(0)[0], 0x11);
    }

    // Saves in a child process set up by prepare; answers its wait status.
    template <typename F> int SaveInChild(F prepare) {
        pid_t pid = fork();
        if (pid == 0) {
            prepare();
            _exit(m_poPlayer->SaveProfile() ? 0 : 1);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }

    Player* m_poPlayer = nullptr;
    std::vector<unsigned char> m_aOld;
};

TEST_F(PlayerFault, KilledBetweenWritingAndRenaming) {
    int status = SaveInChild([] {
        SafeWriteFaults f;
        f.beforeRename = [](const char*) { _exit(99); };
        SetSafeWriteFaults(f);
    });
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 99);
    ExpectOldProfile();
    // The next save goes through over the leftover.
    EXPECT_TRUE(m_poPlayer->SaveProfile());
    EXPECT_FALSE(std::filesystem::exists(UserFile("user3.log.tmp")));
    Player* p = m_poShell->GetSeatPlayer(1);
    ASSERT_TRUE(p->LoadProfile("user3.log"));
    EXPECT_STREQ(p->GetName(), "Bea");
}

TEST_F(PlayerFault, KilledWhileWriting) {
    int status = SaveInChild([] {
        signal(SIGXFSZ, SIG_DFL);
        rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    ExpectOldProfile();
}

TEST_F(PlayerFault, DiscFullWhileWriting) {
    int status = SaveInChild([] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1); // the save was answered as failed
    ExpectOldProfile();
    EXPECT_FALSE(std::filesystem::exists(UserFile("user3.log.tmp")));

    for (size_t after : {size_t(0), size_t(4), m_aOld.size() / 2, m_aOld.size() - 1}) {
        SCOPED_TRACE(after);
        SafeWriteFaults f;
        f.failAfterBytes = int64_t(after);
        SetSafeWriteFaults(f);
        EXPECT_FALSE(m_poPlayer->SaveProfile());
        ClearSafeWriteFaults();
        ExpectOldProfile();
        EXPECT_FALSE(std::filesystem::exists(UserFile("user3.log.tmp")));
    }
}

} // namespace
