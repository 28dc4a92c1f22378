/*
 * Reads SDL's millisecond counter and derives the clock's ticks from it.
 */
#include "zellib/platform/sdl/Timer.h"

#include <SDL.h>

uint32_t Timer::GetTicks() {
    return MillisecondsToTicks(SDL_GetTicks());
}

uint32_t Timer::GetMilliseconds() {
    return SDL_GetTicks();
}
