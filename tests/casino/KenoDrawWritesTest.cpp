// The profiles a keno draw settles are written by the writer thread: the
// draw does not wait for the disc, a kill part way leaves every profile
// either as it was or settled (the files in the order the draw took them),
// and quitting waits for what is still queued.
#include "CasinoFixture.h"
#include "shell/UserFiles.h"
#include "zellib/platform/SafeWrite.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace casinotest;
using zeltest::ReadFileBytes;

namespace {

constexpr int kProfiles = 12;
constexpr int32_t kGame = 40;

class KenoDrawWrites : public CasinoFixture {
protected:
    void SetUp() override {
        CasinoFixture::SetUp();
        MakeShell();
        // A 1-spot on number 7 at $5 for game 40 alone: drawing 1-20 pays $15.
        KenoTicketRecord t;
        t.cPickMode = 0;
        t.cDollarsPerGame = 5;
        t.cGames = 1;
        t.aucNumbers[0] = 7;
        t.iFirstGame = kGame;
        for (int i = 0; i < kProfiles; ++i) {
            CasinoPlayer p;
            p.InitSeat(-1, KIND_HUMAN_PORTRAIT);
            p.SetName(("Player " + std::to_string(i)).c_str());
            p.SetProfileFile(File(i).c_str());
            p.GetCasinoSettings().SetKenoTicket(0, t);
            ASSERT_TRUE(p.SaveProfile());
            m_aBefore.push_back(ReadFileBytes(UserFile(File(i).c_str())));
        }
    }
    void TearDown() override {
        ClearSafeWriteFaults();
        CasinoFixture::TearDown();
    }
    static std::string File(int i) { return "user" + std::to_string(i) + ".log"; }
    void Draw() {
        m_poShell->SetKenoGameCounter(kGame);
        uint8_t* draw = m_poShell->GetKenoDraw(kGame);
        for (int i = 0; i < KENO_DRAWN_COUNT; ++i)
            draw[i] = uint8_t(i + 1);
        m_poShell->NextKenoGame();
    }
    // The profile's pending winnings as a fresh read finds them.
    int32_t Pending(int i) {
        CasinoPlayer p;
        EXPECT_TRUE(p.LoadProfile(File(i).c_str()));
        EXPECT_FALSE(p.WasProfileDamaged());
        return p.GetCasinoSettings().GetKenoWinnings();
    }
    bool Untouched(int i) { return ReadFileBytes(UserFile(File(i).c_str())) == m_aBefore[size_t(i)]; }

    std::vector<std::vector<uint8_t>> m_aBefore;
};

bool IsProfile(const char* path) {
    const char* leaf = strrchr(path, '/');
    return leaf && strncmp(leaf, "/user", 5) == 0;
}

} // namespace

TEST_F(KenoDrawWrites, TheDrawDoesNotWaitForTheDisc) {
    static std::atomic<bool> released;
    released = false;
    SafeWriteFaults faults;
    // The writer is held before its first rename until the draw has returned,
    // however long that takes (a draw that waited for the disc never returns).
    faults.beforeRename = [](const char* path) {
        if (IsProfile(path)) released.wait(false);
    };
    SetSafeWriteFaults(faults);
    Draw();
    for (int i = 0; i < kProfiles; ++i)
        EXPECT_TRUE(Untouched(i)) << File(i);
    released = true;
    released.notify_all();
    // A read waits for the file's write.
    for (int i = 0; i < kProfiles; ++i)
        EXPECT_EQ(Pending(i), 15) << File(i);
}

TEST_F(KenoDrawWrites, AKillDuringTheWritesLeavesEachProfileBeforeOrAfter) {
    // The writer thread is killed as it is about to replace the k-th profile.
    for (int k : {1, kProfiles / 2, kProfiles}) {
        for (int i = 0; i < kProfiles; ++i)
            zeltest::WriteFileBytes(UserFile(File(i).c_str()), m_aBefore[size_t(i)]);
        static std::atomic<int> renames;
        static int killAt;
        renames = 0;
        killAt = k;
        pid_t pid = fork();
        if (pid == 0) {
            SafeWriteFaults faults;
            faults.beforeRename = [](const char* path) {
                if (IsProfile(path) && ++renames == killAt) raise(SIGKILL);
            };
            SetSafeWriteFaults(faults);
            Draw();
            WaitForAllFileWrites();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "k " << k;
        // Settled in the draw's order up to the one killed, the rest as they were.
        for (int i = 0; i < kProfiles; ++i) {
            EXPECT_EQ(Pending(i), i < k - 1 ? 15 : 0) << "k " << k << ", " << File(i);
            if (i != k - 1) {
                EXPECT_FALSE(std::filesystem::exists(UserFile((File(i) + ".tmp").c_str())));
            }
        }
    }
}

TEST_F(KenoDrawWrites, QuittingDuringTheWritesWaitsForThem) {
    SafeWriteFaults faults;
    faults.beforeRename = [](const char* path) {
        if (IsProfile(path)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    SetSafeWriteFaults(faults);
    Draw();
    DeleteShell();
    // The bytes on disc, read without waiting for anything: every one settled.
    for (int i = 0; i < kProfiles; ++i)
        EXPECT_FALSE(Untouched(i)) << File(i);
    MakeShell();
    for (int i = 0; i < kProfiles; ++i)
        EXPECT_EQ(Pending(i), 15) << File(i);
}
