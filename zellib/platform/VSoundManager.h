// The system-independent half of the sound manager: 16 playback channels,
// each holding a cached sound with its play handle and sample handle, sound
// numbers turned into sounds and the tick each play ends at, so that engine
// sounds can wake their scripts. The back end's SoundManager does the playing.
#pragma once
#include "zellib/platform/Object.h"

#include <cstdint>
#include <functional>

class ResourceManager;
class Song;
class VSound;

// The program's tick (60 a second) in which end ticks are kept: the
// application's timer once it is running; tests drive it tick by tick.
using SoundClock = std::function<int32_t()>;
void SetSoundClock(SoundClock clock);
int32_t GetSoundTicks();

class VSoundManager : public Object {
public:
    static constexpr int kChannels = 16;

    VSoundManager();
    ~VSoundManager() override;

    virtual void Service() = 0;
    // Ticks the play has played; -1 for an unknown handle, -2 before anything played.
    virtual int32_t Position(int32_t playHandle) = 0;
    // A channel, or -1 for all; stopFlag false when the sound has already ended by itself.
    virtual void Stop(int channel, bool stopFlag) = 0;
    // Takes over a song made for it (PlaySong makes them; not one from a cache) and
    // deletes it when it stops; null stops the music.
    virtual void Load(Song* song) = 0;
    virtual bool IsReady() = 0;
    virtual void SetSongRate(double factor) = 0;
    virtual void ReleaseFiles() = 0;
    virtual void Play(VSound* sound, int channel, int32_t* playHandle) = 0;
    // The message pump's part (Application::DoEvents calls it every time): hands
    // on what the audio side reported since, as Service does.
    virtual void DeliverReports() {}

    // Ticks until the sound ends (negative for an endless one), or 0 when nothing plays.
    int32_t PlaySound(int32_t number, ResourceManager* manager, int32_t loops, int32_t* playHandle,
                      int32_t volume, int32_t pan, bool exclusive);
    void StopByHandle(int32_t playHandle, bool stopFlag);
    void StopBySampleHandle(int32_t sampleHandle, bool stopFlag);
    // The first channel holding the sound (null: the first free one), or -1.
    int FindChannel(VSound* sound) const;
    void PlaySong(int32_t number);

    bool IsSoundOn() const { return m_bSoundOn; }
    VSound* GetChannelSound(int channel) const;
    int32_t GetChannelPlayHandle(int channel) const;
    int32_t GetChannelSampleHandle(int channel) const;

protected:
    // Empties a channel and gives back the lock its play took.
    void ClearChannel(int channel);
    // A sound that will not play gives back the lock PlaySound took.
    void DropSound(VSound* sound, int channel);

    VSound* m_apoChannelSound[kChannels];
    int32_t m_aiChannelSampleHandle[kChannels];
    int32_t m_aiChannelPlayHandle[kChannels];
    bool m_bSoundOn = true;
    int32_t m_iNextPlayHandle = 1;
};
