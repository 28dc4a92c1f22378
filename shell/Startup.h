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

class VIniFile;

// Statuses of the machine check.
enum : int { STARTUP_OK = 0, STARTUP_MACHINE_PROBLEM = 2, STARTUP_NO_DATA = 3 };

// The start-up's own values (the others live in the application object).
struct StartupState {
    std::filesystem::path executablePath;
    std::string programFolder; // the executable's folder with its final "/"; empty when unknown
    std::filesystem::path userFolder;
    // Where the build and the installation put the data, tried after the
    // settings' "DataFolder" and before the program folder.
    std::vector<std::filesystem::path> dataFolders;
    std::string helpFilePath;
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

// The settings file: the user's folder + the product's ini file name.
std::filesystem::path GetSettingsPath();
// The folder the message table is read from: the first data folder that holds
// "strings.txt" (the settings' "DataFolder" first), else the program folder.
std::filesystem::path FindMessageTableFolder();
// A file in folder whose name matches name ignoring case; empty when none.
std::filesystem::path FindFileNoCase(const std::filesystem::path& folder, const std::string& name);
