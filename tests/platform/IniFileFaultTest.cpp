// The settings file meets a kill or a full disc while it is being rewritten:
// afterwards the old file must still be there, whole and readable.
#include "zellib/platform/Debug.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/SafeWrite.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

const std::string kOld = "; my settings\r\n[Settings]\r\nSound=1\r\nGamma=2\r\nName=Ann\r\n"
                         "[Player]\r\nCredits=12345\r\n";

struct Settings : ::testing::Test {
    zeltest::TempDir dir;
    fs::path path = dir / "casino.ini";
    void SetUp() override {
        zeltest::WriteFileBytes(path, {kOld.begin(), kOld.end()});
        SetDebugEcho(false);
    }
    void TearDown() override {
        ClearSafeWriteFaults();
        SetDebugEcho(true);
    }
    // A change that rewrites the whole file (the new text is longer than the old).
    bool Change() {
        IniFile ini(path.c_str(), "Settings");
        return ini.Write("Gamma", "a value long enough to make the new file longer than the old one");
    }
    void ExpectOldFileWhole() {
        std::vector<unsigned char> bytes = zeltest::ReadFileBytes(path);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), kOld);
        IniFile ini(path.c_str(), "Settings");
        EXPECT_EQ(ini.GetInt("Gamma", 0), 2);
        ini.SetSection("Player");
        EXPECT_EQ(ini.GetInt("Credits", 0), 12345);
    }
    // Runs the change in a child process set up by prepare; answers its wait status.
    template <typename F> int InChild(F prepare) {
        pid_t pid = fork();
        if (pid == 0) {
            prepare();
            _exit(Change() ? 0 : 1);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }
};

TEST_F(Settings, KilledBetweenWritingAndRenaming) {
    int status = InChild([] {
        SafeWriteFaults f;
        f.beforeRename = [](const char*) { _exit(99); };
        SetSafeWriteFaults(f);
    });
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 99); // the new text was complete and flushed
    ExpectOldFileWhole();
    EXPECT_TRUE(fs::exists(dir / "casino.ini.tmp"));

    // The next write takes the leftover's place.
    EXPECT_TRUE(Change());
    EXPECT_FALSE(fs::exists(dir / "casino.ini.tmp"));
    IniFile ini(path.c_str(), "Player");
    EXPECT_EQ(ini.GetInt("Credits", 0), 12345);
}

TEST_F(Settings, KilledWhileWriting) {
    // The system ends a process that writes past its file-size limit.
    int status = InChild([] {
        signal(SIGXFSZ, SIG_DFL);
        rlimit limit{20, 20};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    ExpectOldFileWhole();
}

TEST_F(Settings, DiscFullWhileWriting) {
    // Reported by the system: the file-size limit refuses the write itself.
    int status = InChild([] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{20, 20};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1); // the write was answered as failed
    ExpectOldFileWhole();
    EXPECT_FALSE(fs::exists(dir / "casino.ini.tmp"));

    // At the start, inside and at the old file's length (the new one is longer).
    for (int64_t after : {size_t(0), size_t(1), kOld.size() / 2, kOld.size()}) {
        SCOPED_TRACE(after);
        SafeWriteFaults f;
        f.failAfterBytes = after;
        SetSafeWriteFaults(f);
        zeltest::LogCapture log;
        EXPECT_FALSE(Change());
        EXPECT_TRUE(log.Contains("Cannot write the ini file"));
        ExpectOldFileWhole();
        EXPECT_FALSE(fs::exists(dir / "casino.ini.tmp"));
    }
}

TEST_F(Settings, LinkAtTheTemporaryNameIsNotFollowed) {
    fs::path victim = dir / "victim.txt";
    zeltest::WriteFileBytes(victim, {'k', 'e', 'e', 'p'});
    fs::create_symlink(victim, dir / "casino.ini.tmp");
    EXPECT_TRUE(Change());
    EXPECT_EQ(zeltest::ReadFileBytes(victim), (std::vector<unsigned char>{'k', 'e', 'e', 'p'}));
    EXPECT_FALSE(fs::is_symlink(path));
    IniFile ini(path.c_str(), "Player");
    EXPECT_EQ(ini.GetInt("Credits", 0), 12345);
}

} // namespace
