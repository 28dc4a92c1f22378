// Where the mixer's output goes. The SDL back end supplies the real device;
// VirtualAudioDevice stands in for it headless and when no device opens: it
// mixes only when asked, tick by tick of the program's clock, so that what
// plays, when it ends and what it sounded like are the same on every run.
#pragma once
#include "zellib/platform/Mixer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Opens the output and starts pulling from the mixer, whose output rate
    // becomes the device's. False (with GetLastError) when it cannot.
    virtual bool Open(Mixer& mixer) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Held around every change to the mixer, so the audio thread never sees half of one.
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
    virtual bool IsVirtual() const { return false; }
    const std::string& GetLastError() const { return m_lastError; }

protected:
    std::string m_lastError;
};

class VirtualAudioDevice : public AudioDevice {
public:
    explicit VirtualAudioDevice(uint32_t rate = 44100);

    bool Open(Mixer& mixer) override;
    void Close() override;
    bool IsOpen() const override { return m_pMixer != nullptr; }
    void Lock() override {}
    void Unlock() override {}
    bool IsVirtual() const override { return true; }

    uint32_t GetRate() const { return m_uRate; }
    // Mixes every frame due up to the given tick (60 a second, counted from
    // the tick of the first call after Open), one tick at a time, calling
    // between after each tick so reports are handled as a pump would.
    void RunUntil(int32_t tick, const std::function<void()>& between);
    // Mixes frames at once (benchmarks, tests of the mixer alone).
    void Render(uint32_t frames);
    uint64_t GetFramesRendered() const { return m_uFrames; }

    // Tests: keep what was mixed, or refuse to open.
    void SetCapture(bool on) { m_bCapture = on; }
    const std::vector<int16_t>& GetCaptured() const { return m_captured; }
    void ClearCapture() { m_captured.clear(); }
    void SetFailOpen(bool fail) { m_bFailOpen = fail; }
    int GetOpenCount() const { return m_iOpenCount; }

private:
    uint32_t m_uRate;
    Mixer* m_pMixer = nullptr;
    bool m_bStarted = false;
    int32_t m_iStartTick = 0;
    int64_t m_iTicksDone = 0;
    uint64_t m_uFrames = 0;
    bool m_bCapture = false;
    bool m_bFailOpen = false;
    int m_iOpenCount = 0;
    std::vector<int16_t> m_scratch;
    std::vector<int16_t> m_captured;
};
