/*
 * Holds the folder and archive name tables that the whole process shares, and the cache through
 * which resources are handed out with a lock count. A manager reads the archive tables once, in
 * its constructor, so they have to be filled before it is made; the resource folders are read anew
 * by each loose-file search. Get and GetByName lock a cached resource or create one, and Release
 * gives a lock back but leaves the resource cached. Removal is left to Purge, which spares locked
 * resources, and to Free, which does not.
 */
#include "zellib/platform/ResourceManager.h"

#include "zellib/platform/Assert.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/PRF.h"
#include "zellib/platform/SystemFunctions.h"
#include "zellib/platform/VApplication.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {
constexpr int kMaxPrfFolders = 200;
constexpr int kMaxResourceFolders = 200;
constexpr int kMaxPackageNames = 100;

char* g_apszPrfFolders[kMaxPrfFolders];
char* g_apszResourceFolders[kMaxResourceFolders];
char* g_apszPackageNames[kMaxPackageNames];

// Puts a copy of the text into the first free slot, so the caller's string need not live on. Slots
// are emptied only all together, which leaves no gaps: readers can stop at the first null.
void AddToTable(char** table, int size, const char* text) {
    if (!text || !*text) return;
    for (int i = 0; i < size; ++i) {
        if (!table[i]) {
            table[i] = strdup(text);
            return;
        }
    }
    ZEL_FAIL("the table of archive folders is full");
}

void ClearTable(char** table, int size) {
    for (int i = 0; i < size; ++i) {
        free(table[i]);
        table[i] = nullptr;
    }
}

const char* TableEntry(char** table, int size, int index) {
    // An index past the end gives null like an empty slot, so loops that run until null also end
    // on a full table.
    return index >= 0 && index < size ? table[index] : nullptr;
}

bool ListPrfsFound() {
    return !g_poApplication || g_poApplication->m_bListPrfsFound;
}
} // namespace

void AddPrfFolder(const char* path) {
    AddToTable(g_apszPrfFolders, kMaxPrfFolders, path);
}
void AddResourceFolder(const char* path) {
    AddToTable(g_apszResourceFolders, kMaxResourceFolders, path);
}
void AddResourcePackageName(const char* fileName) {
    AddToTable(g_apszPackageNames, kMaxPackageNames, fileName);
}
void FreePrfFolders() {
    ClearTable(g_apszPrfFolders, kMaxPrfFolders);
}
void ClearResourceFolders() {
    ClearTable(g_apszResourceFolders, kMaxResourceFolders);
}
void ClearPrfNames() {
    ClearTable(g_apszPackageNames, kMaxPackageNames);
}
const char* GetPrfFolder(int index) {
    return TableEntry(g_apszPrfFolders, kMaxPrfFolders, index);
}
const char* GetResourceFolder(int index) {
    return TableEntry(g_apszResourceFolders, kMaxResourceFolders, index);
}
const char* GetResourcePackageName(int index) {
    return TableEntry(g_apszPackageNames, kMaxPackageNames, index);
}

ResourceManager::ResourceManager(const char* path) {
    if (path) m_pszPath = strdup(path);
    // m_pszPath has to be set by now, because it decides which archive names are looked for.
    FindArchives();
    if (g_poApplication && g_poApplication->m_poResourceManagers)
        g_poApplication->m_poResourceManagers->AddToEnd(this);
}

ResourceManager::~ResourceManager() {
    if (g_poApplication && g_poApplication->m_poResourceManagers)
        g_poApplication->m_poResourceManagers->Delete(this);
    m_oCache.DeleteAll();
    m_oArchives.DeleteAll();
    free(m_pszPath);
}

// Adds the archive if its file can be opened. The name is appended to folder as it is, so folder
// must already end in a separator.
void ResourceManager::TryArchive(const std::string& folder, const char* fileName) {
    std::string full = folder + fileName;
    FILE* probe = fopen(full.c_str(), "rb");
    if (!probe) return;
    fclose(probe);
    PRF* prf = new PRF;
    prf->Open(full.c_str(), "rb");
    // Every archive found goes first: the last one found wins.
    m_oArchives.AddToFront(prf);
    if (ListPrfsFound()) DebugPrintf("Found %s\r\n", full.c_str());
}

// Tries one name, m_pszPath, in each folder, or all package names when it is null. As each find
// goes to the front, folders A and B with names x and y end up in the order B/y, B/x, A/y, A/x.
void ResourceManager::FindArchives() {
    for (int i = 0; const char* folder = GetPrfFolder(i); ++i) {
        std::string dir = NormalizeFolderPath(std::string(folder));
        if (m_pszPath) {
            TryArchive(dir, m_pszPath);
        } else {
            for (int n = 0; const char* name = GetResourcePackageName(n); ++n)
                TryArchive(dir, name);
        }
    }
    // No drive letters here: the disc's root is the folder that plays the disc.
    if (g_poApplication && g_poApplication->m_cCDDrive != 0 && !g_poApplication->m_sDiscRoot.empty()) {
        // The disc is tried last, which puts its archives ahead of those from the folders.
        std::string root = NormalizeFolderPath(g_poApplication->m_sDiscRoot);
        if (m_pszPath) {
            TryArchive(root, m_pszPath);
        } else {
            for (int n = 0; const char* name = GetResourcePackageName(n); ++n)
                TryArchive(root, name);
        }
    }
}

Resource* ResourceManager::Get(uint32_t type, int32_t number) {
    for (int i = 0; i < m_oCache.Size(); ++i) {
        ResourceNode* node = static_cast<ResourceNode*>(m_oCache.At(i));
        Resource* r = node->m_poResource;
        // A named resource has number 0, and without the check on the name it could be handed out
        // for Get(type, 0).
        if (r->GetType() == type && r->GetNumber() == number && r->GetName()[0] == 0) {
            ++node->m_iLock;
            return r;
        }
    }
    Resource* r = CreateResourceOfType(type, number, this);
    // A resource that failed to load is cached too, so later calls get the same empty object and
    // do not search again.
    if (r) m_oCache.AddToEnd(new ResourceNode(r));
    return r;
}

Resource* ResourceManager::GetByName(uint32_t type, const char* name) {
    if (!name) return nullptr;
    for (int i = 0; i < m_oCache.Size(); ++i) {
        ResourceNode* node = static_cast<ResourceNode*>(m_oCache.At(i));
        Resource* r = node->m_poResource;
        // Names must match in letter case as well.
        if (r->GetType() == type && r->GetName()[0] && strcmp(r->GetName(), name) == 0) {
            ++node->m_iLock;
            return r;
        }
    }
    Resource* r = CreateNamedResourceOfType(type, name, this);
    if (r) m_oCache.AddToEnd(new ResourceNode(r));
    return r;
}

Resource* ResourceManager::GetByTypeString(const char* typeText, int32_t number) {
    uint32_t type;
    if (!ResTypeFromString(typeText, &type)) return nullptr;
    return Get(type, number);
}

ResourceNode* ResourceManager::FindNode(Resource* resource) {
    if (!resource) return nullptr;
    for (int i = 0; i < m_oCache.Size(); ++i) {
        ResourceNode* node = static_cast<ResourceNode*>(m_oCache.At(i));
        // The pointer is compared but never followed, so one that is not in this cache simply
        // gives null.
        if (node->m_poResource == resource) return node;
    }
    return nullptr;
}

void ResourceManager::Release(Resource* resource) {
    ResourceNode* node = FindNode(resource);
    if (!node) {
        DebugString("Freeing an invalid resource!\n");
        return;
    }
    // The count stops at 0, however often Release is called.
    if (node->m_iLock > 0) --node->m_iLock;
}

// Takes the resource out of the cache whatever its lock count, so the caller must know that nobody
// else still uses it.
void ResourceManager::Free(Resource* resource) {
    ResourceNode* node = FindNode(resource);
    if (!node) return;
    m_oCache.Delete(node);
    delete node;
}

void ResourceManager::AddResource(Resource* resource) {
    // Duplicates are not looked for. Get returns the first match, so an older entry of the same
    // type and number hides this one.
    if (resource) m_oCache.AddToEnd(new ResourceNode(resource));
}

void ResourceManager::Preload(uint32_t type, int32_t number) {
    // Giving the lock straight back leaves the resource cached but open to Purge.
    Release(Get(type, number));
}

int ResourceManager::GetLockCount(Resource* resource) {
    ResourceNode* node = FindNode(resource);
    // -1 means not in the cache, as opposed to 0 for cached and unlocked.
    return node ? node->m_iLock : -1;
}

// Drops unlocked resources from the front of the cache, the earliest added first, and asks before
// each one whether use is still above level. If the rest are locked it ends with use still too
// high.
void ResourceManager::Purge(int64_t level) {
    int i = 0;
    while (i < m_oCache.Size() && BytesInUseAbove(level)) {
        ResourceNode* node = static_cast<ResourceNode*>(m_oCache.At(i));
        if (node->m_iLock > 0) {
            ++i;
            continue;
        }
        if (level != 0) DebugString("Purging a resource.\n");
        // The next node slides into place i, so i stays: with A locked and B and C free, B goes
        // from place 1 and C is then found there.
        m_oCache.DeleteAt(i);
        delete node;
        // Scanning goes on where it was: every node before i is locked.
    }
}
