// The engine's handle on one sound effect: it remembers a sound number, plays
// it through the application's sound manager and, when asked, cues a script
// as the sound ends. One object plays one sound at a time: playing it again
// stops its previous play. Rooms, dialogs, buttons and the shell keep these.
#pragma once
#include "zellib/zelObject.h"
#include "zellib/zelScript.h"

#include <cstdint>

class ResourceManager;

class zelSound : public zelObject {
public:
    // Null: the application's resource manager.
    explicit zelSound(ResourceManager* manager = nullptr);
    // Does not stop a sound still playing; owners call Stop first when it matters.
    ~zelSound() override = default;
    zelSound(const zelSound&) = delete;
    zelSound& operator=(const zelSound&) = delete;

    // Plays number (-1: the number last given) at pan (-1: the pan last
    // given) and cues caller when the sound ends. Returns the duration in
    // ticks: 0 when nothing played, negative for an endless play.
    int32_t Play(int32_t number = -1, int32_t unused = 0, zelScript* caller = nullptr, int32_t pan = -1);
    // With cueCaller, a caller still waiting is cued at its next step.
    void Stop(bool cueCaller);
    // The end tick is not after the shell's current tick.
    bool IsDone() const;
    // For the next play only: 0 once, -1 for ever, else that many more times.
    void SetLoops(int32_t count) { m_iLoopCount = count; }
    void SetPan(int32_t pan) { m_iPan = pan; }
    // The sound manager's position of the current play, -1 without one.
    int32_t GetPosition() const;

    void SetAlwaysPlay(bool on) { m_bAlwaysPlay = on; }
    bool GetAlwaysPlay() const { return m_bAlwaysPlay; }
    void SetNumber(int32_t number) { m_iNumber = number; }
    int32_t GetNumber() const { return m_iNumber; }
    void SetVolume(int32_t volume) { m_iVolume = volume; }
    int32_t GetVolume() const { return m_iVolume; }
    int32_t GetLoops() const { return m_iLoopCount; }
    int32_t GetPan() const { return m_iPan; }
    int32_t GetPlayHandle() const { return m_iPlayHandle; }
    int32_t GetEndTick() const { return m_iEndTick; }
    int32_t GetStartTick() const { return m_iStartTick; }
    zelScript* GetCaller() const { return m_oCaller.Get(); }
    ResourceManager* GetResourceManager() const { return m_poResourceManager; }

protected:
    // Plays even while the shell's sound effects are off, and cannot be cut
    // off by other sounds in single-sound mode: the voices set it.
    bool m_bAlwaysPlay = false;
    ResourceManager* m_poResourceManager = nullptr;
    int32_t m_iNumber = -1;
    int32_t m_iVolume = 127; // kept; the sound manager is given -1
    int32_t m_iLoopCount = 0;
    int32_t m_iPlayHandle = 0;
    int32_t m_iPan = -1;
    int32_t m_iEndTick = 0;
    int32_t m_iStartTick = 0;
    zelScriptRef m_oCaller;
    // The current play repeats for ever: its caller waits for Stop.
    bool m_bEndless = false;
};
