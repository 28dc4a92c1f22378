/*
 * Gathers the program path, desktop mode, sound output count and memory size into one struct,
 * where a question that fails leaves or sets a fallback value. The display is reported only if
 * SDL's video is already running.
 */
#include "zellib/platform/sdl/MachineProbe.h"

#include <SDL.h>

#include <climits>
#include <unistd.h>

MachineInfo ProbeMachine() {
    MachineInfo m;
    char path[PATH_MAX];
    // readlink adds no terminating zero, so the returned length sets the string's end.
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n > 0) m.executablePath.assign(path, size_t(n));
    SDL_DisplayMode mode;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        m.haveDisplay = true;
        m.desktopWidth = mode.w;
        m.desktopHeight = mode.h;
        m.colorDepth = int(SDL_BITSPERPIXEL(mode.format));
    }
    // Audio is shut down again only if it was started here, so sound already in use keeps running.
    bool audioWasUp = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    if (audioWasUp || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        m.soundDevices = SDL_GetNumAudioDevices(0);
        if (!audioWasUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        m.soundDevices = 0;
    }
    long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && pageSize > 0)
        m.physicalMemory = uint64_t(pages) * uint64_t(pageSize);
    else
        m.physicalMemory = uint64_t(SDL_GetSystemRAM()) * 1024u * 1024u;
    return m;
}
