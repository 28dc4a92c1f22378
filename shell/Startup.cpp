#include "shell/Startup.h"

#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/ProductStrings.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/VApplication.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace fs = std::filesystem;

namespace {
constexpr int64_t kMiB = 1024 * 1024;

void Format(char* out, size_t size, int32_t message, std::initializer_list<MessageArg> args) {
    FormatMessageArgs(out, size, GetString(message), args.begin(), args.size());
}

bool CanOpen(const fs::path& file) {
    if (file.empty()) return false;
    FILE* f = fopen(file.c_str(), "rb");
    if (!f) return false;
    fclose(f);
    return true;
}

std::string SettingText(VIniFile* settings, const char* key) {
    if (!settings) return {};
    char buf[kProductStringSize];
    settings->GetString(key, "", buf, sizeof buf);
    return buf;
}
} // namespace

StartupState& GetStartupState() {
    static StartupState s;
    return s;
}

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

fs::path GetSettingsPath() {
    return GetStartupState().userFolder / GetProductStrings().iniFileName;
}

fs::path FindMessageTableFolder() {
    StartupState& st = GetStartupState();
    std::vector<fs::path> candidates;
    {
        IniFile settings(GetSettingsPath().c_str(), "Settings");
        std::string named = SettingText(&settings, "DataFolder");
        if (!named.empty()) candidates.push_back(named);
    }
    candidates.insert(candidates.end(), st.dataFolders.begin(), st.dataFolders.end());
    for (const fs::path& c : candidates)
        if (!FindFileNoCase(c, "strings.txt").empty()) return c;
    return st.programFolder;
}

int FindProgramFolder(const MachineInfo& machine) {
    StartupState& st = GetStartupState();
    st.executablePath = machine.executablePath;
    st.programFolder.clear();
    if (machine.executablePath.empty() || machine.executablePath.size() >= 260) return STARTUP_MACHINE_PROBLEM;
    st.programFolder = fs::path(machine.executablePath).parent_path().string() + "/";
    return STARTUP_OK;
}

void FindHelpFile() {
    StartupState& st = GetStartupState();
    const char* name = GetProductStrings().helpFileName;
    fs::path inFolder = fs::path(st.programFolder) / name;
    st.helpFilePath = !st.programFolder.empty() && CanOpen(inFolder) ? inFolder.string() : std::string(name);
    if (g_poApplication) g_poApplication->m_sHelpFilePath = st.helpFilePath;
}

int CheckSoundCard(const MachineInfo& machine, char* text, size_t size) {
    // Every SDL device can be given 16-bit samples; without a device there is no sound.
    uint8_t width = machine.soundDevices == 0 ? 0 : 16;
    if (g_poApplication) g_poApplication->m_ucSoundSampleWidth = width;
    if (machine.soundDevices != 0 && machine.synchronousSound) {
        Format(text, size, 500199, {});
        return STARTUP_MACHINE_PROBLEM;
    }
    return STARTUP_OK;
}

int CheckDisplay(const MachineInfo& machine, char* text, size_t size) {
    const char* title = GetProductStrings().productTitle;
    if (g_poApplication) g_poApplication->m_ucColorDepth = uint8_t(std::clamp(machine.colorDepth, 0, 255));
    int status = STARTUP_OK;
    if (!machine.haveDisplay || machine.desktopWidth < 640 || machine.desktopHeight < 480) {
        Format(text, size, 500200, {title});
        status = STARTUP_MACHINE_PROBLEM;
    }
    if (machine.haveDisplay && machine.colorDepth < 16) {
        Format(text, size, 500201, {title});
        status = STARTUP_MACHINE_PROBLEM;
    }
    return status;
}

void CheckMemory(const MachineInfo& machine) {
    if (!g_poApplication) return;
    // The budget is held in 32 bits: today's memories are far larger.
    int64_t budget = int64_t(std::min<uint64_t>(machine.physicalMemory, uint64_t(INT64_MAX))) - 4 * kMiB;
    g_poApplication->m_iResourceCacheBudget = int32_t(std::clamp<int64_t>(budget, 8 * kMiB, INT32_MAX));
    g_poApplication->m_bLowMemory = machine.physicalMemory < uint64_t(15 * kMiB);
}

int FindDataDisc(VIniFile* settings) {
    StartupState& st = GetStartupState();
    const char* marker = GetProductStrings().discMarkerFile;
    std::vector<fs::path> candidates;
    std::string named = SettingText(settings, "DataFolder");
    if (!named.empty()) candidates.push_back(named);
    candidates.insert(candidates.end(), st.dataFolders.begin(), st.dataFolders.end());
    VApplication* app = g_poApplication;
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

bool CheckSystem(const MachineInfo& machine) {
    char text[256] = "";
    char caption[256] = "";
    const char* title = GetProductStrings().productTitle;
    int status = FindProgramFolder(machine);
    if (status != STARTUP_OK) Format(text, sizeof text, 500203, {});
    FindHelpFile();
    int s = CheckSoundCard(machine, text, sizeof text);
    status = std::max(status, s);
    s = CheckDisplay(machine, text, sizeof text);
    status = std::max(status, s);
    CheckMemory(machine);
    {
        IniFile settings(GetSettingsPath().c_str(), "Settings");
        if (FindDataDisc(&settings) != STARTUP_OK) {
            Format(text, sizeof text, 500202, {title, title});
            status = STARTUP_NO_DATA;
        }
    }
    // A help page in the data folder is ours too.
    if (g_poApplication && !g_poApplication->m_sDataFolder.empty() &&
        GetStartupState().helpFilePath == GetProductStrings().helpFileName) {
        fs::path help = FindFileNoCase(g_poApplication->m_sDataFolder, GetProductStrings().helpFileName);
        if (!help.empty()) {
            GetStartupState().helpFilePath = help.string();
            g_poApplication->m_sHelpFilePath = help.string();
        }
    }
    switch (status) {
    case STARTUP_MACHINE_PROBLEM: {
        Format(caption, sizeof caption, 500204, {title});
        size_t n = strlen(text);
        snprintf(text + n, sizeof text - n, "%s", GetString(500205));
        return ShowMessage(text, caption, ZMB_YESNO | ZMB_ICONQUESTION | ZMB_TASKMODAL) == ZID_YES;
    }
    case STARTUP_NO_DATA:
        // Nothing may be able to show the box: say it on the terminal too.
        fprintf(stderr, "%s: %s\n", title, text);
        ShowMessage(text, title, ZMB_OK | ZMB_ICONERROR | ZMB_TASKMODAL);
        return false;
    default: return true;
    }
}
