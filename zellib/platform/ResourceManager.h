// The resource manager: finds the resource archives at construction, creates
// resources on request (Get, by type: ResourceFactory.cpp), caches them with a
// lock count, and purges unlocked ones down to a memory level. The folder and
// archive-name tables that steer the search are filled at start-up, before the
// application creates its manager.
#pragma once
#include "zellib/platform/List.h"
#include "zellib/platform/Resource.h"

#include <cstdint>

// One cache entry; owns its resource.
class ResourceNode : public Object {
public:
    explicit ResourceNode(Resource* resource) : m_poResource(resource) {}
    ~ResourceNode() override { delete m_poResource; }
    Resource* m_poResource;
    int32_t m_iLock = 1;
};

class ResourceManager : public Object {
public:
    // Without a subfolder name: every archive name in every archive folder and at
    // the disc's root. With one: only that file name, and loose files in that subfolder.
    explicit ResourceManager(const char* path = nullptr);
    ~ResourceManager() override;
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // Locks (and creates when not cached) the resource; a missing one is cached
    // empty. Null only when no object could be made.
    Resource* Get(uint32_t type, int32_t number);
    Resource* GetByName(uint32_t type, const char* name);
    Resource* GetByTypeString(const char* typeText, int32_t number);
    void Release(Resource* resource);
    // Removes and deletes the resource at once, whatever its lock.
    void Free(Resource* resource);
    void AddResource(Resource* resource);
    void Preload(uint32_t type, int32_t number);
    // Deletes unlocked resources, first to last, while the allocator's bytes in
    // use exceed level (the system services' bytesInUse); level 0 frees every
    // unlocked resource.
    void Purge(int64_t level);
    const char* GetPath() const { return m_pszPath; }

    List* GetArchives() { return &m_oArchives; }
    int GetCacheSize() const { return m_oCache.Size(); }
    // The lock count of a cached resource, -1 when it is not cached.
    int GetLockCount(Resource* resource);

private:
    void FindArchives();
    void TryArchive(const std::string& folder, const char* fileName);
    ResourceNode* FindNode(Resource* resource);

    List m_oArchives; // of PRF, searched first to last
    List m_oCache;    // of ResourceNode
    char* m_pszPath = nullptr;
};

// The search tables. A null or empty entry is ignored; a full table asserts.
void AddPrfFolder(const char* path);
void AddResourceFolder(const char* path);
void AddResourcePackageName(const char* fileName);
void FreePrfFolders();
void ClearResourceFolders();
void ClearPrfNames();
// Entry index of a table, null past the last one.
const char* GetPrfFolder(int index);
const char* GetResourceFolder(int index);
const char* GetResourcePackageName(int index);

// What Get creates for each type (ResourceFactory.cpp).
Resource* CreateResourceOfType(uint32_t type, int32_t number, ResourceManager* manager);
Resource* CreateNamedResourceOfType(uint32_t type, const char* name, ResourceManager* manager);
