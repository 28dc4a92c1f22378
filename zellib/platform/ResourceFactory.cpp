// What ResourceManager::Get and GetByName create for each type of resource.
// Types with a class of their own are made here so that the cache holds the
// right object; every other type is a plain Resource loaded into memory.
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/TSprite.h"

Resource* CreateResourceOfType(uint32_t type, int32_t number, ResourceManager* manager) {
    switch (type) {
    case kResWAV:
        // Sounds: a SoundC ("CMP ") is tried first; when its data is null it is
        // replaced by a Sound ("WAV "); a SoundC that loaded is retyped "WAV "
        // so that the cache finds it. Added with the sound resources.
        break;
    case kResSONG:
        // Streamed songs: a Song of that number (its own type is "WAV ").
        // Added with the sound resources.
        break;
    case kResTEX:
        return new TSprite(type, number, manager, Resource::kMemory);
    default:
        break;
    }
    return new Resource(type, number, manager, Resource::kMemory);
}

Resource* CreateNamedResourceOfType(uint32_t type, const char* name, ResourceManager* manager) {
    switch (type) {
    case kResTEX:
        return new TSprite(type, name, manager, Resource::kMemory);
    default:
        break;
    }
    return new Resource(type, name, manager, Resource::kMemory);
}
