// The application object: the platform layer's root of ownership. One
// instance, reachable through g_poApplication, owns the settings ini file, the
// random generator, the resource manager and the list of every resource
// manager, and holds the start-up values and debug switches the platform reads.
// The system back end derives Application from it and adds the window, the
// timer, the sound manager and the message pump.
#pragma once
#include "zellib/platform/Object.h"

#include <cstdint>
#include <functional>
#include <string>

class List;
class Random;
class ResourceManager;
class VIniFile;
class VSoundManager;
class VPrintJob;
class VTimer;
class VWindow;

class VApplication : public Object {
public:
    VApplication();
    ~VApplication() override;

    // Reads the debug switches from the settings (when they are open), then
    // makes the random generator, the list of resource managers and the
    // default resource manager. The resource folder tables must be filled first.
    virtual bool Init();
    // Deletes the random generator, the default resource manager and the list
    // of resource managers, in that order; then the settings if still open.
    virtual void Exit();
    // The back end delivers every pending window event here and returns at once.
    virtual void DoEvents() {}
    // Waits until an event is pending or timeoutMs have passed, whichever is
    // first; the main loop calls it when no tick is due, so that an idle game
    // does not keep a processor busy. Returns at once without a back end.
    // False when the time ran out with no event come (nothing to deliver yet).
    virtual bool WaitForEvents(uint32_t timeoutMs) {
        (void)timeoutMs;
        return true;
    }
    // The other platform objects other layers may not create themselves; null
    // (and 0 joysticks) without a system back end.
    virtual VPrintJob* CreatePrintJob() { return nullptr; }
    virtual int NumJoysticks() { return 0; }
    // A new ini file object on file and section (the back end may replace it).
    virtual VIniFile* CreateIniFile(const char* file, const char* section);
    // A new, not yet created window for a top-level plane. Headless (and until
    // the back end replaces it) a MemoryWindow; the caller owns it.
    virtual VWindow* CreateWindow();

    // Opens the settings ini file (section "Settings") and lets the debug
    // output and the assertion reporter read their switches from it. The back
    // end's Init calls this before VApplication::Init; tests call it directly.
    bool OpenSettings(const char* path);
    void CloseSettings();

    // Purges every resource manager, in list order, while the allocator's
    // bytes in use exceed level; -1 stands for the resource cache budget.
    void PurgeMemory(int32_t level);

    // Owned objects; null until created.
    VSoundManager* m_poSoundManager = nullptr; // made by the back end's Init
    VTimer* m_poTimer = nullptr;               // made by the back end's Init
    VWindow* m_poWindow = nullptr;             // not owned: the main plane's window
    VIniFile* m_poSettings = nullptr;
    ResourceManager* m_poResourceManager = nullptr;
    List* m_poResourceManagers = nullptr; // every resource manager; entries not owned
    Random* m_poRandom = nullptr;

    // Debug switches, read from "Settings" by Init; the defaults hold until then.
    bool m_bLookInPrfsOnly = false;
    bool m_bListPrfsFound = true;
    bool m_bListResources = false;
    bool m_bShowDirtyRects = false;
    bool m_bShowColoredAlpha = false;

    // Start-up values, set by the start-up code before Init.
    char m_cCDDrive = 0;     // the data disc's drive letter, 0 when there is none
    bool m_bNoDisc = false;  // the data was found only in the program folder
    std::string m_sDiscRoot; // drive letters do not exist here: the folder that plays the disc's root
    int32_t m_iResourceCacheBudget = 33554432; // bytes; the level -1 of PurgeMemory
    bool m_bLowMemory = false;                 // animation is forced off while it is set
    uint8_t m_ucSoundSampleWidth = 16;         // 16, 8 or 0 (no sound device)
    uint8_t m_ucColorDepth = 32;               // the desktop's bits per pixel
    std::string m_sProductTitle;               // the window's title and class name
    std::string m_sDataFolder;   // where the main archive was found; documents may be opened from it
    std::string m_sUserFolder;   // the user's writable files: settings, profiles, prints
    std::string m_sHelpFilePath; // the help page

private:
    bool m_bInitialised = false;
};

// The engine-wide application pointer: set by the constructor, cleared by the destructor.
extern VApplication* g_poApplication;
// The application's window, or null without one.
inline VWindow* AppWindow() {
    return g_poApplication ? g_poApplication->m_poWindow : nullptr;
}

// Keeps streamed music playing (the system services' serviceSound).
void ServiceSound();

// The allocator's count of bytes in use (the system services' bytesInUse; 0
// without one). A level of 0 frees every unlocked resource whatever the
// count; a level above 0 purges only while the count exceeds it.
int64_t GetBytesInUse();
// True while a purge down to level should go on.
bool BytesInUseAbove(int64_t level);
