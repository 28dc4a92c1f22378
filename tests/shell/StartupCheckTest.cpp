/*
 * Runs the start-up checks against made-up machines and temporary folders, then tests the
 * single-instance lock and the folders taken from the environment. CheckSystem looks for the
 * marker file in the folder named by the settings, then in the data folders and beside the
 * program, and leaves its findings in the application object and the startup state. A machine
 * problem leads to a Yes/No question, missing data to a refusal with an OK box. Product strings,
 * message table and startup state are global, so the fixture sets them up before each of its
 * tests.
 */
#include "data/DataIds.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/Shell.h"
#include "shell/SingleInstance.h"
#include "shell/Startup.h"
#include "shell/UserFiles.h"

#include "tests/support/TestSupport.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/VApplication.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace zeltest;
namespace fs = std::filesystem;

namespace {

// Gives each test a machine that passes, with the marker file in the data folder. A test copies
// good and spoils a field, or moves the marker, to bring about the case it wants.
class MachineCheck : public ::testing::Test {
protected:
    void SetUp() override {
        ProductStrings& p = g_oProductStrings;
        strcpy(p.szIniFileName, "Dovra Casino 6.ini");
        strcpy(p.szProductTitle, "Dovra Casino 6");
        strcpy(p.szDiscMarkerFile, "Dovra Casino 6.prf");
        strcpy(p.szHelpFileName, "Dovra Casino 6 Help.html");
        SetProgramFolder(DataDir());
        ASSERT_TRUE(LoadStrings());
        fs::create_directories(dir / "user");
        fs::create_directories(dir / "data");
        fs::create_directories(dir / "prog");
        std::ofstream(dir / "data" / "Dovra Casino 6.prf") << "PRF";
        StartupState& st = GetStartupState();
        // A fresh state drops what an earlier CheckSystem left behind, such as programFolder,
        // before the temporary folders go in.
        st = StartupState();
        st.userFolder = dir / "user";
        st.dataFolders = {dir / "data"};
        good.executablePath = (dir / "prog" / "dovra-casino").string();
        good.haveDisplay = true;
        good.desktopWidth = 1920;
        good.desktopHeight = 1080;
        good.colorDepth = 24;
        good.soundDevices = 1;
        good.physicalMemory = 8ull << 30;
    }
    // Runs while dir still exists, so the global state stops naming its folders before they go.
    void TearDown() override {
        FreeStrings();
        GetStartupState() = StartupState();
    }
    // Builds the expected text from the loaded table, so the tests follow its wording; it needs
    // the strings to be loaded still.
    std::string Text(int32_t n, std::initializer_list<MessageArg> args = {}) {
        return FormatMessageString(GetString(n), args);
    }

    // Declared first and therefore destroyed last, after app.
    TempDir dir;
    VApplication app;
    MachineInfo good;
};

} // namespace

TEST_F(MachineCheck, AWellMachineWithTheDataInTheDataFolderGoesOnSilently) {
    MessageBoxCapture boxes;
    EXPECT_TRUE(CheckSystem(good));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(GetStartupState().programFolder, (dir / "prog").string() + "/");
    EXPECT_FALSE(app.m_bNoDisc);
    // A nonzero drive goes with data found in a data folder; data found beside the program gives
    // 0.
    EXPECT_NE(app.m_cCDDrive, 0);
    EXPECT_EQ(app.m_sDiscRoot, (dir / "data").string());
    EXPECT_EQ(app.m_sDataFolder, (dir / "data").string());
    EXPECT_EQ(app.m_ucSoundSampleWidth, 16);
    EXPECT_EQ(app.m_ucColorDepth, 24);
    EXPECT_EQ(GetStartupState().helpFilePath, "Dovra Casino 6 Help.html");
}

TEST_F(MachineCheck, AMachineProblemAsksWhetherToGoOn) {
    MachineInfo m = good;
    m.synchronousSound = true;
    MessageBoxCapture boxes(ZID_YES);
    EXPECT_TRUE(CheckSystem(m));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, Text(500199) + GetString(STR_PLAY_ANYWAY));
    EXPECT_EQ(boxes.Boxes()[0].caption, Text(500204, {"Dovra Casino 6"}));
    // The mask compares the button set alone and ignores the higher flag bits.
    EXPECT_EQ(boxes.Boxes()[0].flags & 0xF, unsigned(ZMB_YESNO));
    boxes.SetAnswer(ZID_NO);
    EXPECT_FALSE(CheckSystem(m));
}

TEST_F(MachineCheck, OnlyTheLastProblemIsTold) {
    MachineInfo m = good;
    m.desktopWidth = 600;
    m.colorDepth = 8;
    MessageBoxCapture boxes;
    EXPECT_TRUE(CheckSystem(m));
    // Width and colour depth are both spoiled, yet one box appears, with the colour text: a later
    // finding replaces an earlier one instead of adding to it.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, Text(500201, {"Dovra Casino 6"}) + GetString(STR_PLAY_ANYWAY));
    EXPECT_NE(boxes.Boxes()[0].text.find("Dovra Casino 6 needs"), std::string::npos);
}

TEST_F(MachineCheck, MissingDataEndsTheProgramWithoutAQuestion) {
    fs::remove(dir / "data" / "Dovra Casino 6.prf");
    MachineInfo m = good;
    // The low desktop adds no second box and no Yes/No choice, because missing data outranks it.
    m.desktopHeight = 400;
    MessageBoxCapture boxes;
    EXPECT_FALSE(CheckSystem(m));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the folders that were tried follow the message.
    EXPECT_EQ(boxes.Boxes()[0].text.rfind(Text(500202, {"Dovra Casino 6", "Dovra Casino 6"}), 0), 0u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Dovra Casino 6");
    EXPECT_EQ(boxes.Boxes()[0].flags & 0xF, unsigned(ZMB_OK));
}

// With the data set gone the message table goes with it: the box and the
// terminal still say what is missing and every folder that was tried.
TEST_F(MachineCheck, MissingDataSaysWhatAndWhereEvenWithoutTheMessageTable) {
    fs::remove(dir / "data" / "Dovra Casino 6.prf");
    {
        // The inner block ends the IniFile before CheckSystem looks the setting up.
        IniFile s(GetSettingsPath().c_str(), "Settings");
        s.WriteString("DataFolder", (dir / "moved away").c_str());
    }
    // The pass with the table has to come first, since FreeStrings is not undone within the loop.
    for (bool withTable : {true, false}) {
        SCOPED_TRACE(withTable ? "with the message table" : "without it");
        if (!withTable) FreeStrings();
        MessageBoxCapture boxes;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(CheckSystem(good));
        std::string err = testing::internal::GetCapturedStderr();
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        const std::string& text = boxes.Boxes()[0].text;
        EXPECT_NE(text.find("Dovra Casino 6 cannot find its pictures and sounds."), std::string::npos)
            << text;
        EXPECT_NE(text.find("\"Dovra Casino 6.prf\" in:"), std::string::npos) << text;
        // A folder that does not exist carries a note after its name, while an existing one
        // without the marker, like data below, is followed directly by the line end.
        EXPECT_NE(text.find("\n" + (dir / "moved away").string() + " (there is no such folder)"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("\n" + (dir / "data").string() + "\n"), std::string::npos) << text;
        EXPECT_NE(text.find("\n" + (dir / "prog").string()), std::string::npos) << text;
        EXPECT_EQ(err, "Dovra Casino 6: " + text + "\n");
    }
}

// The built-in texts stand in for the table's own, so they must say the same.
TEST_F(MachineCheck, TheBuiltInStartupTextsMatchTheMessageTable) {
    // The texts are copied into strings because they are compared after the table has been freed.
    std::vector<std::pair<int32_t, std::string>> loaded;
    for (int32_t n : {500199, 500200, 500201, 500202, 500203, 500204, 500205, 500900, 500901})
        loaded.emplace_back(n, GetString(n));
    FreeStrings();
    for (const auto& [n, text] : loaded)
        EXPECT_EQ(StartupText(n), text) << n;
}

TEST_F(MachineCheck, AStoppedStartTellsTheTerminalToo) {
    MachineInfo m = good;
    m.colorDepth = 8;
    MessageBoxCapture boxes(ZID_NO);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(CheckSystem(m));
    // The terminal gets the problem alone, without the "play anyway" question that the box adds.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Dovra Casino 6: " + Text(500201, {"Dovra Casino 6"}) + "\n");
}

TEST_F(MachineCheck, DataFoundOnlyBesideTheProgramSetsTheNoDiscFlag) {
    fs::remove(dir / "data" / "Dovra Casino 6.prf");
    std::ofstream(dir / "prog" / "dovra casino 6.PRF") << "PRF"; // names match ignoring case
    MessageBoxCapture boxes;
    EXPECT_TRUE(CheckSystem(good));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(app.m_bNoDisc);
    EXPECT_EQ(app.m_cCDDrive, 0);
    // This path ends in a slash because it equals programFolder, unlike the data folders, which
    // are kept as given.
    EXPECT_EQ(app.m_sDataFolder, (dir / "prog").string() + "/");
}

TEST_F(MachineCheck, TheSettingsMayNameTheDataFolder) {
    fs::create_directories(dir / "elsewhere");
    std::ofstream(dir / "elsewhere" / "Dovra Casino 6.prf") << "PRF";
    {
        IniFile s(GetSettingsPath().c_str(), "Settings");
        s.WriteString("DataFolder", (dir / "elsewhere").c_str());
    }
    EXPECT_TRUE(CheckSystem(good));
    // Both folders hold the marker at this point, so the result shows that the named folder is
    // tried first.
    EXPECT_EQ(app.m_sDataFolder, (dir / "elsewhere").string());
    // A named folder without the data: the search goes on with the built-in folders.
    fs::remove(dir / "elsewhere" / "Dovra Casino 6.prf");
    EXPECT_TRUE(CheckSystem(good));
    EXPECT_EQ(app.m_sDataFolder, (dir / "data").string());
}

TEST_F(MachineCheck, AnUnreadableProgramPathIsAMachineProblem) {
    MachineInfo m = good;
    m.executablePath.clear();
    MessageBoxCapture boxes;
    EXPECT_TRUE(CheckSystem(m));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, Text(500203) + GetString(STR_PLAY_ANYWAY));
}

TEST_F(MachineCheck, NoSoundDeviceIsNoProblemButSilencesTheGame) {
    MachineInfo m = good;
    m.soundDevices = 0;
    // This flag leads to a question when a sound device is present; with none, the check still
    // passes.
    m.synchronousSound = true;
    EXPECT_TRUE(CheckSystem(m));
    EXPECT_EQ(app.m_ucSoundSampleWidth, 0);
}

TEST_F(MachineCheck, MemorySetsTheCacheBudgetAndTheLowMemoryFlag) {
    // The budget is the memory less 4 MB, but at least 8 MB: 10 MB would leave 6 and is raised to
    // 8, 15 MB leaves 11. The low-memory flag is set below 15 MB, so a single byte less turns it
    // on.
    struct Case {
        uint64_t memory;
        int32_t budget;
        bool low;
    } cases[] = {
        {10ull << 20, 8 << 20, true},
        {15ull << 20, 11 << 20, false},
        {(15ull << 20) - 1, int32_t((15 << 20) - 1 - (4 << 20)), true},
        {64ull << 20, 60 << 20, false},
        {32ull << 30, INT32_MAX, false}, // held in 32 bits
    };
    for (const Case& c : cases) {
        MachineInfo m = good;
        m.physicalMemory = c.memory;
        CheckMemory(m);
        EXPECT_EQ(app.m_iResourceCacheBudget, c.budget) << c.memory;
        EXPECT_EQ(app.m_bLowMemory, c.low) << c.memory;
    }
}

TEST_F(MachineCheck, TheMessageTableIsReadFromTheDataFolder) {
    std::ofstream(dir / "data" / "strings.txt") << "A 1 x\n";
    EXPECT_EQ(FindMessageTableFolder(), dir / "data");
    fs::remove(dir / "data" / "strings.txt");
    // CheckSystem has not run here, so the program folder is set by hand. It holds no strings.txt
    // and is still the answer, being the last resort.
    GetStartupState().programFolder = (dir / "prog").string() + "/";
    EXPECT_EQ(FindMessageTableFolder(), (dir / "prog").string() + "/");
}

TEST(SingleInstance, ASecondCopyFindsTheLockTaken) {
    TempDir dir;
    SingleInstanceLock first, second;
    // The folder "run" does not exist yet; Acquire makes it along with the lock file.
    ASSERT_TRUE(first.Acquire(dir / "run", "Dovra Casino 6.prf"));
    EXPECT_TRUE(first.IsHeld());
    EXPECT_TRUE(fs::exists(dir / "run" / "Dovra Casino 6.prf.lock"));
    EXPECT_FALSE(second.Acquire(dir / "run", "Dovra Casino 6.prf"));
    EXPECT_TRUE(second.AnotherCopyRuns());
    // A child process sees the same.
    pid_t child = fork();
    if (child == 0) {
        SingleInstanceLock third;
        // _exit skips destructors and the test framework's own ending, so the child cannot remove
        // the parent's temporary folder. Status 3 means the lock was refused, 0 that it was
        // wrongly obtained.
        _exit(third.Acquire(dir / "run", "Dovra Casino 6.prf") ? 0 : 3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 3);
    first.Release();
    // An object whose earlier attempt failed can try again once the holder has let go.
    EXPECT_TRUE(second.Acquire(dir / "run", "Dovra Casino 6.prf"));
}

TEST(SingleInstance, FoldersFromTheEnvironment) {
    const char* oldData = getenv("XDG_DATA_HOME");
    // Copied at once, because the pointer from getenv may not survive the setenv that follows.
    std::string saved = oldData ? oldData : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    // An empty folder clears any explicit choice, so GetUserFolder works the path out from the
    // environment again; this is repeated before the variable's next value is tried.
    SetUserFolder({});
    EXPECT_EQ(GetUserFolder(), fs::path("/tmp/xdg-test/dovra-casino-6"));
    SetUserFolder({});
    setenv("XDG_DATA_HOME", "relative", 1); // not absolute: ignored
    EXPECT_EQ(GetUserFolder().filename(), "dovra-casino-6");
    EXPECT_NE(GetUserFolder(), fs::path("relative/dovra-casino-6"));
    SetUserFolder({});
    // A variable that was not set is removed again rather than left empty, so later tests see the
    // environment as it was.
    if (oldData)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    TempDir dir;
    const char* oldRun = getenv("XDG_RUNTIME_DIR");
    std::string savedRun = oldRun ? oldRun : "";
    setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
    // The runtime folder is used as it stands, with no program subfolder added, unlike the user
    // folder above.
    EXPECT_EQ(GetRuntimeFolder("/fallback"), dir.Path());
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(GetRuntimeFolder("/fallback"), fs::path("/fallback"));
    if (oldRun) setenv("XDG_RUNTIME_DIR", savedRun.c_str(), 1);
}
