/*
 * Opens one SDL playback device and feeds it from a Mixer through a callback that SDL runs on its
 * own audio thread. Open starts SDL's audio part once, and Close undoes both steps. While the
 * device is open, other threads touch the mixer between Lock and Unlock, which hold the callback
 * off.
 */
#include "zellib/platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <cstring>

SdlAudioDevice::SdlAudioDevice() {}

SdlAudioDevice::~SdlAudioDevice() {
    Close();
}

bool SdlAudioDevice::IsAvailable() {
    const char* forced = SDL_getenv("SDL_AUDIODRIVER");
    if (forced && (!SDL_strcasecmp(forced, "dummy") || !SDL_strcasecmp(forced, "disk"))) return false;
    return true;
}

bool SdlAudioDevice::Open(Mixer& mixer) {
    if (m_uDevice) return true;
    if (!m_bSubsystem) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            m_lastError = SDL_GetError();
            return false;
        }
        m_bSubsystem = true;
    }
    SDL_AudioSpec want, have;
    SDL_zero(want);
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = this;
    // Set before the device exists, so the callback finds its mixer from the first call.
    m_pMixer = &mixer;
    mixer.SetOutputRate(44100);
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        m_lastError = SDL_GetError();
        m_pMixer = nullptr;
        return false;
    }
    m_uDevice = id;
    SDL_PauseAudioDevice(id, 0);
    return true;
}

void SdlAudioDevice::Close() {
    if (m_uDevice) {
        SDL_CloseAudioDevice(m_uDevice);
        m_uDevice = 0;
    }
    // Cleared only after the device is closed, because the callback reads this pointer.
    m_pMixer = nullptr;
    if (m_bSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_bSubsystem = false;
    }
}

void SdlAudioDevice::Lock() {
    if (m_uDevice) SDL_LockAudioDevice(m_uDevice);
}

void SdlAudioDevice::Unlock() {
    if (m_uDevice) SDL_UnlockAudioDevice(m_uDevice);
}

void SdlAudioDevice::Callback(void* user, uint8_t* stream, int length) {
    auto* self = static_cast<SdlAudioDevice*>(user);
    if (!self->m_pMixer) {
        memset(stream, 0, size_t(length));
        return;
    }
    // A stereo frame of 16-bit samples takes 4 bytes, so 4,096 bytes are 1,024 frames.
    self->m_pMixer->Mix(reinterpret_cast<int16_t*>(stream), uint32_t(length) / 4);
}
