/*
 * Takes the program from its entry to its exit. RunProgram calls CreateGlobals, takes the
 * single-instance lock, lets CheckSystem judge the machine and find the data, then hands over to
 * RunApplication and, after the main loop, to ShutdownApplication. The steps pass their results on
 * through the one StartupState, the product strings and the application object, so their order
 * matters: the message table must be loaded before the shell exists, and the product strings must
 * be cached before the settings path, the help file or the data marker can be worked out. Each
 * stage reports its name through onStep, so a watcher can follow the order.
 */
#include "shell/Startup.h"

#include "data/DataIds.h"
#include "shell/BlockAllocator.h"
#include "shell/EngineHooks.h"
#include "shell/Input.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "shell/SingleInstance.h"
#include "shell/StartupValues.h"
#include "shell/UserFiles.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/SafeWrite.h"
#include "zellib/platform/SystemServices.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VWindow.h"
#include "zellib/platform/WindowInput.h"
#include "zellib/platform/sdl/Application.h"
#include "zellib/zelShell.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace fs = std::filesystem;

namespace {
// Kept in 64 bits so that CheckMemory can multiply and subtract sizes without overflowing.
constexpr int64_t kMiB = 1024 * 1024;

// The machine check's texts, for when the message table itself is what is
// missing: a box that stops the program must still say why.
struct BuiltInText {
    int32_t number;
    const char* text;
};
// StartupText searches this list only when the message table has nothing for a number. The %s
// places must agree in number and order with the arguments the callers pass: STR_DATA_NOT_FOUND,
// for one, gets the product title twice. A number absent from both places comes out as an empty
// text.
constexpr BuiltInText kBuiltInTexts[] = {
    {STR_SOUND_DRIVER_SLOW,
     "The sound driver of this computer makes the game wait while it plays, so sounds and "
     "animation may stutter."},
    {STR_SCREEN_TOO_SMALL, "%s needs a screen of at least 640 by 480 pixels."},
    {STR_TOO_FEW_COLOURS, "%s needs a display with at least thousands of colours (16 bits per pixel)."},
    {STR_DATA_NOT_FOUND,
     "%s cannot find its pictures and sounds.\nBuild the data set again, or name the folder "
     "that holds \"Dovra Casino 6.prf\" with the DataFolder setting, and start %s again."},
    {STR_NO_PROGRAM_FOLDER, "The game cannot tell which folder it was started from."},
    {STR_SYSTEM_CHECK_CAPTION, "%s System Check"},
    {STR_PLAY_ANYWAY, "\n\nDo you want to play anyway?"},
    {STR_DATA_LOOKED_IN, "\n\nIt looked for \"%s\" in:"},
    {STR_FOLDER_NOT_THERE, "(there is no such folder)"},
};

void Format(char* out, size_t size, int32_t message, std::initializer_list<MessageArg> args) {
    FormatMessageArgs(out, size, StartupText(message), args.begin(), args.size());
}

// Opening the file, rather than asking whether it exists, also rules out a file this user may not
// read. The empty path that FindFileNoCase answers for "not found" gives false, so the two calls
// can be nested.
bool CanOpen(const fs::path& file) {
    if (file.empty()) return false;
    FILE* f = fopen(file.c_str(), "rb");
    if (!f) return false;
    fclose(f);
    return true;
}

// A missing settings object and a missing key both come back as an empty string, which callers
// take as "not set". The value is read through a buffer of 260 characters.
std::string SettingText(VIniFile* settings, const char* key) {
    if (!settings) return {};
    char buf[260];
    settings->GetString(key, "", buf, sizeof buf);
    return buf;
}
// What a second copy is told apart by: the product's main archive, else (a
// shell without one) the program's own file name.
std::string SingleInstanceName(const char* mainPackage) {
    // The name must come out the same in every copy of the product, since both the lock and the
    // raise file are named after it. If the link to the running program cannot be read, the file
    // name is empty and the fixed "zel" is used.
    if (mainPackage && *mainPackage) return mainPackage;
    std::error_code ec;
    std::string program = fs::read_symlink("/proc/self/exe", ec).filename().string();
    return program.empty() ? std::string("zel") : program;
}

} // namespace

const char* StartupText(int32_t number) {
    const char* text = GetString(number);
    if (text[0]) return text;
    for (const BuiltInText& t : kBuiltInTexts)
        if (t.number == number) return t.text;
    return text;
}

StartupState& GetStartupState() {
    static StartupState s;
    return s;
}

// The exact spelling is tried first, which saves reading the whole folder in the usual case.
// Otherwise the entries are compared one by one, so "STRINGS.TXT" answers for "strings.txt"; if
// several spellings exist, the first one the folder lists wins. Errors go to ec instead of being
// thrown, so a folder that does not exist simply gives the empty path.
fs::path FindFileNoCase(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    fs::path exact = folder / name;
    if (fs::is_regular_file(exact, ec)) return exact;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string leaf = it->path().filename().string();
        if (strcasecmp(leaf.c_str(), name.c_str()) == 0 && it->is_regular_file(ec)) return it->path();
    }
    return {};
}

// Valid only after CacheProductStrings has filled in the ini file name; before that the result is
// just the user folder.
fs::path GetSettingsPath() {
    return GetStartupState().userFolder / g_oProductStrings.szIniFileName;
}

fs::path FindMessageTableFolder() {
    StartupState& st = GetStartupState();
    std::vector<fs::path> candidates;
    // Before the product's strings are known there is no settings file to ask.
    if (g_oProductStrings.szIniFileName[0]) {
        IniFile settings(GetSettingsPath().c_str(), "Settings");
        std::string named = SettingText(&settings, "DataFolder");
        if (!named.empty()) candidates.push_back(named);
    }
    candidates.insert(candidates.end(), st.dataFolders.begin(), st.dataFolders.end());
    for (const fs::path& c : candidates)
        if (!FindFileNoCase(c, "strings.txt").empty()) return c;
    return st.programFolder;
}

// Keeps the folder with its final "/", so "/opt/game/casino" gives "/opt/game/". An empty path, or
// one of 260 characters or more, counts as a machine problem and leaves programFolder empty, which
// the later steps test before they use it.
int FindProgramFolder(const MachineInfo& machine) {
    StartupState& st = GetStartupState();
    st.executablePath = machine.executablePath;
    st.programFolder.clear();
    if (machine.executablePath.empty() || machine.executablePath.size() >= 260)
        return STARTUP_MACHINE_PROBLEM;
    st.programFolder = fs::path(machine.executablePath).parent_path().string() + "/";
    return STARTUP_OK;
}

// When the page cannot be opened beside the program, the bare file name is stored instead.
// CheckSystem recognises "not found yet" by exactly that bare name and then tries the data folder,
// so the fallback must stay equal to szHelpFileName.
void FindHelpFile() {
    StartupState& st = GetStartupState();
    const char* name = g_oProductStrings.szHelpFileName;
    fs::path inFolder = fs::path(st.programFolder) / name;
    st.helpFilePath = !st.programFolder.empty() && CanOpen(inFolder) ? inFolder.string() : std::string(name);
    if (g_poApplication) g_poApplication->m_sHelpFilePath = st.helpFilePath;
}

// Having no sound device is not a problem here: the width becomes 0 and the status stays
// STARTUP_OK. Only a device that plays synchronously makes the check ask the user.
int CheckSoundCard(const MachineInfo& machine, char* text, size_t size) {
    // Every SDL device can be given 16-bit samples; without a device there is no sound.
    uint8_t width = machine.soundDevices == 0 ? 0 : 16;
    if (g_poApplication) g_poApplication->m_ucSoundSampleWidth = width;
    if (machine.soundDevices != 0 && machine.synchronousSound) {
        Format(text, size, STR_SOUND_DRIVER_SLOW, {});
        return STARTUP_MACHINE_PROBLEM;
    }
    return STARTUP_OK;
}

// Both tests always run and share one text buffer, so on a display that is too small and also has
// too few colours the colour message is the one left to show. The 640 by 480 and 16-bit limits are
// inclusive: a display of exactly that size and depth passes.
int CheckDisplay(const MachineInfo& machine, char* text, size_t size) {
    const char* title = g_oProductStrings.szProductTitle;
    if (g_poApplication) g_poApplication->m_ucColorDepth = uint8_t(std::clamp(machine.colorDepth, 0, 255));
    int status = STARTUP_OK;
    if (!machine.haveDisplay || machine.desktopWidth < 640 || machine.desktopHeight < 480) {
        Format(text, size, STR_SCREEN_TOO_SMALL, {title});
        status = STARTUP_MACHINE_PROBLEM;
    }
    if (machine.haveDisplay && machine.colorDepth < 16) {
        Format(text, size, STR_TOO_FEW_COLOURS, {title});
        status = STARTUP_MACHINE_PROBLEM;
    }
    return status;
}

// The cache budget is the physical memory less 4 MiB, held between 8 MiB and INT32_MAX. A machine
// with 16 MiB gets 12 MiB; one with 10 MiB would get 6, is raised to 8 MiB, and also counts as low
// on memory because it is below 15 MiB. Limiting the unsigned size to INT64_MAX first keeps a huge
// value from turning negative in the cast.
void CheckMemory(const MachineInfo& machine) {
    if (!g_poApplication) return;
    // The budget is held in 32 bits: today's memories are far larger.
    int64_t budget = int64_t(std::min<uint64_t>(machine.physicalMemory, uint64_t(INT64_MAX))) - 4 * kMiB;
    g_poApplication->m_iResourceCacheBudget = int32_t(std::clamp<int64_t>(budget, 8 * kMiB, INT32_MAX));
    g_poApplication->m_bLowMemory = machine.physicalMemory < uint64_t(15 * kMiB);
    SetLowMemory(g_poApplication->m_bLowMemory);
}

// The first folder whose marker file can be opened wins. The candidates are noted in
// searchedFolders before the search begins, so DataNotFoundText can list them after a failure. The
// program folder is noted there too but tried separately at the end, because finding the data
// there sets m_bNoDisc and leaves the drive letter at 0. A null settings pointer just skips the
// "DataFolder" entry.
int FindDataDisc(VIniFile* settings) {
    StartupState& st = GetStartupState();
    const char* marker = g_oProductStrings.szDiscMarkerFile;
    std::vector<fs::path> candidates;
    std::string named = SettingText(settings, "DataFolder");
    if (!named.empty()) candidates.push_back(named);
    candidates.insert(candidates.end(), st.dataFolders.begin(), st.dataFolders.end());
    VApplication* app = g_poApplication;
    st.searchedFolders = candidates;
    if (!st.programFolder.empty()) st.searchedFolders.push_back(st.programFolder);
    for (const fs::path& folder : candidates) {
        if (!CanOpen(FindFileNoCase(folder, marker))) continue;
        // The data folder plays the part of the disc in its drive.
        if (app) {
            std::error_code ec;
            fs::path abs = fs::absolute(folder, ec);
            app->m_sDiscRoot = (ec ? folder : abs).string();
            app->m_sDataFolder = app->m_sDiscRoot;
            app->m_cCDDrive = 'D';
            app->m_bNoDisc = false;
        }
        return STARTUP_OK;
    }
    if (app) {
        app->m_cCDDrive = 0;
        app->m_sDiscRoot.clear();
    }
    if (!st.programFolder.empty() && CanOpen(FindFileNoCase(st.programFolder, marker))) {
        if (app) {
            app->m_bNoDisc = true;
            app->m_sDataFolder = st.programFolder;
        }
        return STARTUP_OK;
    }
    return STARTUP_NO_DATA;
}

// Reads the list FindDataDisc left behind, so it has to run after that search.
std::string DataNotFoundText() {
    const char* title = g_oProductStrings.szProductTitle;
    std::string text = FormatMessageString(StartupText(STR_DATA_NOT_FOUND), {title, title});
    text += FormatMessageString(StartupText(STR_DATA_LOOKED_IN), {g_oProductStrings.szDiscMarkerFile});
    for (const fs::path& folder : GetStartupState().searchedFolders) {
        std::error_code ec;
        // Folders are shown absolute and tidied, because a relative "DataFolder" means little
        // without the folder it starts from. A trailing slash leaves the file name empty, so
        // "/opt/game/" is printed as "/opt/game". If no absolute path can be made, the folder is
        // shown as it was given.
        fs::path shown = fs::absolute(folder, ec);
        shown = (ec ? folder : shown).lexically_normal();
        if (shown.filename().empty()) shown = shown.parent_path();
        text += "\n" + shown.string();
        if (!fs::is_directory(folder, ec)) text += std::string(" ") + StartupText(STR_FOLDER_NOT_THERE);
    }
    return text;
}

// The statuses rise with severity (0, 2, 3), so std::max keeps the worst one and missing data
// outranks any machine problem. All steps share one text buffer and a later problem overwrites an
// earlier one: with a slow sound driver and a small screen the user reads about the screen. A
// machine problem can be waved through with Yes; missing data always ends the start-up.
bool CheckSystem(const MachineInfo& machine) {
    char text[256] = "";
    char caption[256] = "";
    const char* title = g_oProductStrings.szProductTitle;
    int status = FindProgramFolder(machine);
    if (status != STARTUP_OK) Format(text, sizeof text, STR_NO_PROGRAM_FOLDER, {});
    FindHelpFile();
    int s = CheckSoundCard(machine, text, sizeof text);
    status = std::max(status, s);
    s = CheckDisplay(machine, text, sizeof text);
    status = std::max(status, s);
    CheckMemory(machine);
    {
        IniFile settings(GetSettingsPath().c_str(), "Settings");
        if (FindDataDisc(&settings) != STARTUP_OK) {
            Format(text, sizeof text, STR_DATA_NOT_FOUND, {title, title});
            status = STARTUP_NO_DATA;
        }
    }
    // A help page in the data folder is ours too.
    if (g_poApplication && !g_poApplication->m_sDataFolder.empty() &&
        GetStartupState().helpFilePath == g_oProductStrings.szHelpFileName) {
        fs::path help = FindFileNoCase(g_poApplication->m_sDataFolder, g_oProductStrings.szHelpFileName);
        if (!help.empty()) {
            GetStartupState().helpFilePath = help.string();
            g_poApplication->m_sHelpFilePath = help.string();
        }
    }
    switch (status) {
    case STARTUP_MACHINE_PROBLEM: {
        Format(caption, sizeof caption, STR_SYSTEM_CHECK_CAPTION, {title});
        // The bare problem is kept for the terminal before the question is appended, since "Do you
        // want to play anyway?" makes no sense there. The append writes only into what is left of
        // the 256 characters, so a long problem shortens the question instead of overrunning the
        // buffer.
        std::string problem = text;
        size_t n = strlen(text);
        snprintf(text + n, sizeof text - n, "%s", StartupText(STR_PLAY_ANYWAY));
        if (ShowMessage(text, caption, ZMB_YESNO | ZMB_ICONQUESTION | ZMB_TASKMODAL) == ZID_YES) return true;
        fprintf(stderr, "%s: %s\n", title, problem.c_str());
        return false;
    }
    case STARTUP_NO_DATA: {
        // The folders tried are part of the answer: the 256 characters of the
        // other texts would cut them off.
        std::string full = DataNotFoundText();
        // Nothing may be able to show the box: say it on the terminal too.
        fprintf(stderr, "%s: %s\n", title, full.c_str());
        ShowMessage(full.c_str(), title, ZMB_OK | ZMB_ICONERROR | ZMB_TASKMODAL);
        return false;
    }
    default:
        return true;
    }
}

namespace {
Application* g_poStartupApplication = nullptr;
StartupShell* g_poStartupShell = nullptr;
// Set once Application::Init has run; ShutdownApplication calls Exit only then.
bool g_bApplicationInitialised = false;
ShellWindowInput g_oShellWindowInput;
// Set by RunApplication while the main loop runs, so that BringToFrontWhenAsked, which takes no
// arguments, can still report its step.
const StartupOptions* g_oRunningOptions = nullptr;

void Step(const StartupOptions& o, const char* name) {
    if (o.onStep) o.onStep(name);
}
} // namespace

Application* GetStartupApplication() {
    return g_poStartupApplication;
}

StartupShell* GetStartupShell() {
    return g_poStartupShell;
}

// Starts from a blank StartupState, so nothing of an earlier run in the same process survives.
// Folders come first, then the strings, then the objects. A missing createShell, or one that
// answers null, is tolerated here and leaves the shell null.
bool CreateGlobals(const StartupOptions& o) {
    StartupState& st = GetStartupState();
    st = StartupState();
    st.dataFolders = o.dataFolders;
    st.userFolder = o.userFolder.empty() ? GetUserFolder() : o.userFolder;
    SetUserFolder(st.userFolder);
    MachineInfo early = o.probeMachine ? o.probeMachine() : MachineInfo();
    if (!o.probeMachine) {
        // Only the program's own folder is needed this early.
        MachineInfo m = ProbeMachine();
        early.executablePath = m.executablePath;
    }
    FindProgramFolder(early);
    // The product strings are blanked before FindMessageTableFolder is called, so that call sees
    // no ini file name and looks only in the given data folders and the program folder; the
    // settings' "DataFolder" has no say in where the message table comes from at this point.
    g_oProductStrings = ProductStrings();
    SetProgramFolder(FindMessageTableFolder());
    LoadStrings();
    Step(o, "strings");

    // The engine's switches and start-up values from their defaults.
    SetConfirmQuit(true);
    ResetInputState();
    SetLowMemory(false);
    Step(o, "defaults");

    g_poStartupApplication = new Application;
    g_bApplicationInitialised = false;
    Step(o, "application");
    g_poStartupShell = o.createShell ? o.createShell() : nullptr;
    Step(o, "shell");
    // Must follow LoadStrings, because a shell may take its title and file names from the message
    // table. The title is copied to the application just after this for the same reason: earlier
    // it would still be blank.
    if (g_poStartupShell) g_poStartupShell->CacheProductStrings();
    g_poStartupApplication->m_sProductTitle = g_oProductStrings.szProductTitle;
    g_poStartupApplication->m_sUserFolder = st.userFolder.string();
    Step(o, "product strings");
    return true;
}

// Removing the file is both the test and the acknowledgement: fs::remove answers true only when
// there was a file to delete, so one request raises the window once. An empty raiseFile, as with a
// shell that does not use the single-instance lock, ends the call at once.
bool BringToFrontWhenAsked() {
    const fs::path& file = GetStartupState().raiseFile;
    std::error_code ec;
    if (file.empty() || !fs::remove(file, ec)) return false;
    VWindow* window = g_poApplication ? g_poApplication->m_poWindow : nullptr;
    if (window) window->Show();
    Step(g_oRunningOptions ? *g_oRunningOptions : StartupOptions(), "brought to the front");
    return true;
}

// Folders and packages are registered before the application is initialised, and the shell's own
// Init comes last, when the window input and the engine hooks are in place. Without an application
// or a shell it answers 0 and does nothing.
int RunApplication(const StartupOptions& o) {
    g_oRunningOptions = &o;
    Application* app = g_poStartupApplication;
    StartupShell* shell = g_poStartupShell;
    if (!app || !shell) return 0;
    shell->AddResourceFolders();
    shell->AddResourceFolders2();
    shell->AddResourcePackages();
    Step(o, "resource folders");
    std::error_code ec;
    fs::create_directories(GetStartupState().userFolder, ec);
    app->SetSettingsPath(GetSettingsPath().string());
    app->Init();
    g_bApplicationInitialised = true;
    SetWindowInput(&g_oShellWindowInput);
    InstallEngineHooks(app->IsHeadless());
    Step(o, "application init");
    shell->Init();
    Step(o, "shell init");
    zelShell* engine = shell->GetEngineShell();
    Step(o, "main loop");
    // The steady clock does not jump when the system time is changed. Looking every 250
    // milliseconds instead of on every pass keeps the file system out of most frames.
    auto lastLook = std::chrono::steady_clock::now();
    while (engine && !engine->IsQuitting()) {
        engine->Doit();
        if (o.onPass) o.onPass();
        auto now = std::chrono::steady_clock::now();
        if (now - lastLook >= std::chrono::milliseconds(250)) {
            lastLook = now;
            BringToFrontWhenAsked();
        }
    }
    g_oRunningOptions = nullptr;
    Step(o, "main loop ended");
    // The exit screen was the last thing to see: the window goes now, not
    // after the clean-up that follows.
    if (app->m_poWindow) app->m_poWindow->Hide();
    return 0;
}

// Takes things down in the reverse of their dependence: players and games while the shell still
// exists, the shell while the application still exists, and the shared tables after both. It copes
// with a missing shell or application.
bool ShutdownApplication(const StartupOptions& o) {
    bool memoryStats = false;
    if (StartupShell* shell = g_poStartupShell) {
        shell->DeletePlayersAndGames();
        Step(o, "players and games");
        // Asked now because the shell is gone by the time the report is written.
        memoryStats = shell->IsMemoryStatsOn();
        // The global is cleared before the delete, so GetStartupShell already answers null while
        // the destructor runs. The application is handled the same way below.
        g_poStartupShell = nullptr;
        delete shell;
        Step(o, "shell deleted");
    }
    SetWindowInput(nullptr);
    RemoveEngineHooks();
    if (Application* app = g_poStartupApplication) {
        if (g_bApplicationInitialised) {
            app->Exit();
            Step(o, "application exit");
        }
        g_bApplicationInitialised = false;
        g_poStartupApplication = nullptr;
        delete app;
        Step(o, "application deleted");
    }
    FreeStrings();
    // The search tables and the dirty-rectangle pool outlive every object that used them.
    FreePrfFolders();
    ClearResourceFolders();
    ClearPrfNames();
    VWindowRECT::ReleasePool();
    {
        // Swapped out rather than assigned, so that the strings' memory goes too.
        StartupState empty;
        std::swap(GetStartupState(), empty);
    }
    SetUserFolder(fs::path());
    Step(o, "strings freed");
    if (memoryStats) {
        SleepMs(500);
        ReportMemoryStatistics();
        SleepMs(500);
        Step(o, "memory report");
    }
    return true;
}

// The lock comes before the machine check, so a second copy shows no message boxes and never
// touches the data.
int RunProgram(const StartupOptions& o) {
    CreateGlobals(o);
    StartupShell* shell = g_poStartupShell;
    SingleInstanceLock lock;
    if (shell && shell->UseSingleInstanceMutex()) {
        fs::path runtime =
            o.runtimeFolder.empty() ? GetRuntimeFolder(GetStartupState().userFolder) : o.runtimeFolder;
        const std::string package = SingleInstanceName(shell->GetMainPackageName());
        // Set before the lock is tried because both outcomes need it: the copy that loses writes
        // this file, and the copy that wins deletes it and later watches for it.
        GetStartupState().raiseFile = runtime / SingleInstanceLock::RaiseFileName(package);
        if (!lock.Acquire(runtime, package)) {
            // Another copy runs: end at once, without a word and without
            // clean-up, but ask it to come to the front.
            WriteFileSafely(GetStartupState().raiseFile.string(), "", 0);
            Step(o, "another copy runs");
            return 0;
        }
        std::error_code ec;
        // A request left over from an earlier run would otherwise bring the window to the front
        // for no reason soon after the start.
        fs::remove(GetStartupState().raiseFile, ec);
        Step(o, "lock");
    }
    MachineInfo machine = o.probeMachine ? o.probeMachine() : ProbeMachine();
    if (!CheckSystem(machine)) {
        Step(o, "check refused");
        return STARTUP_EXIT_STOPPED;
    }
    Step(o, "check");
    int result = RunApplication(o);
    // Released once the main loop has ended and before the clean-up, so a new copy can start
    // without waiting for the memory report and its pauses.
    lock.Release();
    Step(o, "lock released");
    ShutdownApplication(o);
    return result;
}
