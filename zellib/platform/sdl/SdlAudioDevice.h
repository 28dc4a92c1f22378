// The real sound output: one SDL audio device asked for signed 16-bit stereo
// at 44,100 Hz (SDL converts to whatever the hardware takes); its callback
// runs the mixer on SDL's audio thread.
#pragma once
#include "zellib/platform/AudioDevice.h"

#include <cstdint>

class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;

    bool Open(Mixer& mixer) override;
    void Close() override;
    bool IsOpen() const override { return m_uDevice != 0; }
    void Lock() override;
    void Unlock() override;

    // Whether SDL's audio can be used at all (false with the dummy driver,
    // where the virtual device keeps time instead).
    static bool IsAvailable();

private:
    static void Callback(void* user, uint8_t* stream, int length);

    uint32_t m_uDevice = 0;
    bool m_bSubsystem = false;
    Mixer* m_pMixer = nullptr;
};
