// The program's entry and its last word: creates the application and the
// shell, keeps a second copy from running, checks the machine, finds the data,
// runs the main loop and, at the end, deletes everything in a fixed order and
// writes the allocator's report. Also the process-wide values the start-up
// establishes for the other layers.
#pragma once
#include "zellib/platform/sdl/MachineProbe.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class Application;
class VIniFile;
class zelShell;

// What the start-up asks of the product's shell (the casino's CasinoShell).
class StartupShell {
public:
    virtual ~StartupShell() = default;
    virtual zelShell* GetEngineShell() = 0;
    // Copies the product's fixed texts into the product string buffers.
    virtual void CacheProductStrings() = 0;
    virtual bool UseSingleInstanceMutex() const = 0;
    virtual const char* GetMainPackageName() const = 0;
    // Register the data folders and archives with the resource system.
    virtual void AddResourceFolders() = 0;
    virtual void AddResourceFolders2() = 0;
    virtual void AddResourcePackages() = 0;
    // Builds the main plane, the players and the first room.
    virtual void Init() = 0;
    virtual bool DeletePlayersAndGames() = 0;
    virtual bool IsMemoryStatsOn() = 0;
};

// How the program starts: the product, where its files are, and the hooks
// tests and benchmarks use to watch and drive a run.
struct StartupOptions {
    std::function<StartupShell*()> createShell; // the product's shell (CreateCasinoShell)
    std::filesystem::path userFolder;           // empty: the user's data folder
    std::filesystem::path runtimeFolder;        // empty: $XDG_RUNTIME_DIR, else the user folder
    std::vector<std::filesystem::path> dataFolders;
    std::function<MachineInfo()> probeMachine; // empty: ProbeMachine
    // Called after every pass of the main loop.
    std::function<void()> onPass;
    // Told each step of the start-up and the shutdown, by name, in order.
    std::function<void(const char* step)> onStep;
};

// The entry point: 0 for a second copy, STARTUP_EXIT_STOPPED when the machine
// check stops the program (refused, or no data), else the main loop's result (0).
int RunProgram(const StartupOptions& options);
// Message table, engine defaults, application object, shell, product strings.
bool CreateGlobals(const StartupOptions& options);
// Resource folders and packages, the application's and the shell's parts, the main loop.
int RunApplication(const StartupOptions& options);
// When a second copy asked for it, shows the window in front; the main loop
// looks a few times a second. True when it was asked.
bool BringToFrontWhenAsked();
// Players and games, the shell, the application's parts and object, the
// message table, and the memory report when memory statistics are on.
bool ShutdownApplication(const StartupOptions& options);

// The two objects that live for the whole run; null before and after.
Application* GetStartupApplication();
StartupShell* GetStartupShell();

// Statuses of the machine check.
enum : int { STARTUP_OK = 0, STARTUP_MACHINE_PROBLEM = 2, STARTUP_NO_DATA = 3 };
// The exit status of a start-up that a check stopped, for scripts and launchers.
enum : int { STARTUP_EXIT_STOPPED = 1 };

// The start-up's own values (the others live in the application object).
struct StartupState {
    std::filesystem::path executablePath;
    std::string programFolder; // the executable's folder with its final "/"; empty when unknown
    std::filesystem::path userFolder;
    // Where the build and the installation put the data, tried after the
    // settings' "DataFolder" and before the program folder.
    std::vector<std::filesystem::path> dataFolders;
    std::string helpFilePath;
    // A second copy leaves this file as it ends; the running copy looks for it.
    std::filesystem::path raiseFile;
    // Where the last search for the data looked, in order.
    std::vector<std::filesystem::path> searchedFolders;
};
StartupState& GetStartupState();

// The steps of the machine check; each answers a status.
int FindProgramFolder(const MachineInfo& machine);
void FindHelpFile();
int CheckSoundCard(const MachineInfo& machine, char* text, size_t size);
int CheckDisplay(const MachineInfo& machine, char* text, size_t size);
void CheckMemory(const MachineInfo& machine);
// The data's place: the settings' "DataFolder", then the built-in data
// folders, then the program folder (which sets the no-disc flag).
int FindDataDisc(VIniFile* settings);
// Shows what went wrong and answers whether to go on.
bool CheckSystem(const MachineInfo& machine);
// The missing-data message: what is missing and every folder it was looked for in.
std::string DataNotFoundText();
// A machine-check text from the message table, or the built-in English one
// when the table could not be loaded.
const char* StartupText(int32_t number);

// The settings file: the user's folder + the product's ini file name.
std::filesystem::path GetSettingsPath();
// The folder the message table is read from: the first data folder that holds
// "strings.txt" (the settings' "DataFolder" first), else the program folder.
std::filesystem::path FindMessageTableFolder();
// A file in folder whose name matches name ignoring case; empty when none.
std::filesystem::path FindFileNoCase(const std::filesystem::path& folder, const std::string& name);
