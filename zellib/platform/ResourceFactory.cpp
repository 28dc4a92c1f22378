// What ResourceManager::Get and GetByName create for each type of resource.
// Types with a class of their own are made here so that the cache holds the
// right object; every other type is a plain Resource loaded into memory.
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/Song.h"
#include "zellib/platform/TSprite.h"
#include "zellib/platform/VSound.h"

Resource* CreateResourceOfType(uint32_t type, int32_t number, ResourceManager* manager) {
    switch (type) {
    case kResWAV: {
        // The compressed sound is tried first; a missing one is normal.
        SoundC* compressed = new SoundC(number, manager);
        if (compressed->GetData()) {
            compressed->SetType(kResWAV); // so that the cache finds it under "WAV "
            return compressed;
        }
        delete compressed;
        return new Sound(number, manager);
    }
    case kResSONG: {
        // A song streams a "WAV " resource; the program starts songs through the sound
        // manager instead. Cached as "SONG", so that the cache finds it again and never
        // hands it out as a sound effect of that number.
        Song* song = new Song(number, manager);
        song->SetType(kResSONG);
        return song;
    }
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
