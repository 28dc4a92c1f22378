/*
 * Ties the lifetime of the platform's shared objects to one application object. OpenSettings comes
 * before Init, which reads the switches from the open settings and then creates the random
 * generator, the manager list and the default manager. Exit undoes Init but leaves the settings
 * open; the destructor closes them. PurgeMemory walks the manager list that Init made.
 */
#include "zellib/platform/VApplication.h"

#include "zellib/platform/Assert.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/List.h"
#include "zellib/platform/MemoryWindow.h"
#include "zellib/platform/Random.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/SystemServices.h"

#include <ctime>

VApplication* g_poApplication = nullptr;

void ServiceSound() {
    if (const SystemServices& s = GetSystemServices(); s.serviceSound) s.serviceSound();
}

int64_t GetBytesInUse() {
    const SystemServices& s = GetSystemServices();
    return s.bytesInUse ? s.bytesInUse() : 0;
}

// A level of 0 or less answers true without asking for the count, so PurgeMemory then visits the
// whole list.
bool BytesInUseAbove(int64_t level) {
    return level <= 0 || GetBytesInUse() > level;
}

VApplication::VApplication() {
    ZEL_ASSERT(g_poApplication == nullptr);
    g_poApplication = this;
}

// Inside a destructor the virtual call reaches VApplication::Exit, not an override, so a derived
// class must run its own clean-up earlier.
VApplication::~VApplication() {
    if (m_bInitialised) Exit();
    CloseSettings();
    if (g_poApplication == this) g_poApplication = nullptr;
}

VIniFile* VApplication::CreateIniFile(const char* file, const char* section) {
    return new IniFile(file, section);
}

VWindow* VApplication::CreateWindow() {
    return new MemoryWindow;
}

bool VApplication::OpenSettings(const char* path) {
    CloseSettings();
    m_poSettings = CreateIniFile(path, "Settings");
    if (!m_poSettings) return false;
    // The reader captures this and outlives the call, so CloseSettings has to remove it before the
    // ini file is deleted.
    SetSettingsIntReader([this](const char* key, int defaultValue, int* out) {
        if (!m_poSettings) {
            *out = defaultValue;
            return false;
        }
        *out = m_poSettings->GetInt(key, defaultValue);
        return true;
    });
    // The log's "DebugStringToFile" switch is read once, from the settings now open.
    ResetDebugLog();
    return true;
}

void VApplication::CloseSettings() {
    if (!m_poSettings) return;
    SetSettingsIntReader(nullptr);
    delete m_poSettings;
    m_poSettings = nullptr;
}

bool VApplication::Init() {
    if (m_poSettings) {
        m_bLookInPrfsOnly = m_poSettings->GetBool("LookInPrfsOnly", false);
        m_bListPrfsFound = m_poSettings->GetBool("ListPrfsFound", true);
        m_bListResources = m_poSettings->GetBool("ListResources", false);
        m_bShowDirtyRects = m_poSettings->GetBool("ShowDirtyRects", false);
        m_bShowColoredAlpha = m_poSettings->GetBool("ShowColoredAlpha", false);
    }
    m_poRandom = new Random(uint32_t(time(nullptr)));
    // Made before the default manager and deleted after it in Exit, because the manager takes
    // itself off this list.
    m_poResourceManagers = new List;
    // Finds the archives now: the folder tables must be filled before Init.
    m_poResourceManager = new ResourceManager(nullptr);
    m_bInitialised = true;
    return true;
}

void VApplication::Exit() {
    delete m_poRandom;
    m_poRandom = nullptr;
    delete m_poResourceManager; // leaves the list by itself
    m_poResourceManager = nullptr;
    if (m_poResourceManagers) {
        // The managers belong to their creators; only the list goes.
        while (m_poResourceManagers->Size() > 0)
            m_poResourceManagers->DeleteAt(m_poResourceManagers->Size() - 1);
        delete m_poResourceManagers;
        m_poResourceManagers = nullptr;
    }
    m_bInitialised = false;
}

// The count is tested before each manager, so the walk ends once usage is down to level. Before
// Init and after Exit there is no list and nothing happens.
void VApplication::PurgeMemory(int32_t level) {
    if (level == -1) level = m_iResourceCacheBudget;
    if (!m_poResourceManagers) return;
    for (Object* o = m_poResourceManagers->First(); o && BytesInUseAbove(level);
         o = m_poResourceManagers->Next())
        static_cast<ResourceManager*>(o)->Purge(level);
}
