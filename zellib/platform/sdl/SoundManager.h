// The sound manager over our own mixer on one SDL audio device (or, headless
// and when no device opens, on a virtual device that runs on the program's
// clock). Sounds play in place on 16 channels, songs stream from their open
// resource file in 64 KiB pieces at half volume and loop; with "UseWaveOut"
// one sound plays at a time and there is no music. What the audio thread
// reports (a sound ended, a song buffer was played) waits in a queue until
// Service or the message pump hands it on, so every channel change happens on
// the main thread. The device is given back after 300 idle ticks.
#pragma once
#include "zellib/platform/AudioDevice.h"
#include "zellib/platform/Mixer.h"
#include "zellib/platform/VSoundManager.h"

#include <memory>

class SoundManager : public VSoundManager {
public:
    // Reads "Sound" and "UseWaveOut"; uses the SDL device unless SDL's dummy
    // audio driver is chosen (headless), where the virtual device stands in.
    SoundManager();
    // With a device of the caller's choosing (taken over).
    explicit SoundManager(std::unique_ptr<AudioDevice> device);
    ~SoundManager() override;

    void Service() override;
    int32_t Position(int32_t playHandle) override;
    void Stop(int channel, bool stopFlag) override;
    void Load(Song* song) override;
    bool IsReady() override { return m_poSong != nullptr; }
    void SetSongRate(double factor) override;
    void ReleaseFiles() override;
    void Play(VSound* sound, int channel, int32_t* playHandle) override;
    void DeliverReports() override;

    // The single-sound mode: every other sound stops first.
    bool WaveOutPlay(VSound* sound, int channel, int32_t sampleHandle);
    void WaveOutStop(int channel);
    void RefillSongBuffer(int buffer);

    bool IsWaveOut() const { return m_bWaveOut; }
    bool IsDeviceAcquired() const { return m_bAcquired; }
    Song* GetSong() const { return m_poSong; }
    double GetSongRate() const { return m_dSongRate; }
    Mixer& GetMixer() { return m_mixer; }
    // The virtual device when it is the one in use (tests read what it mixed).
    VirtualAudioDevice* GetVirtualDevice();

    static constexpr int32_t kIdleTicks = 300;

private:
    void Init(std::unique_ptr<AudioDevice> device);
    bool AcquireDevice();
    void ReleaseDevice();
    // The virtual device mixes what is due by now, handing on reports tick by tick.
    void Sync();
    void HandleReports(bool songReportsToo);
    uint32_t FillSongBuffer(int buffer);
    int32_t NextSampleHandle();

    Mixer m_mixer;
    std::unique_ptr<AudioDevice> m_poDevice;
    bool m_bEnabled = false;
    bool m_bWaveOut = false;
    bool m_bAcquired = false;
    bool m_bSyncing = false;
    int32_t m_iLastStopTick = 0;
    Song* m_poSong = nullptr;
    uint32_t m_uSongPosition = 0; // from the song data's start
    double m_dSongRate = 1.0;
    int32_t m_iSongStream = 0;
    uint8_t* m_apSongBuffers[Mixer::kSongBuffers] = {};
    int32_t m_iNextSampleHandle = 1;
};
