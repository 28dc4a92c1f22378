/*
 * Keeps the table of playback channels and decides whether and where a sound plays, leaving the
 * playing itself to the back end's Play, Stop and Load. PlaySound gets a locked sound from the
 * resource manager, finds a free channel, sets the play's values on the sound and calls Play. From
 * then on the lock belongs to the channel, and ClearChannel or DropSound gives it back once. A
 * null sound pointer is what marks a channel as free.
 */
#include "zellib/platform/VSoundManager.h"

#include "zellib/platform/Assert.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/Song.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VSound.h"

#include <chrono>
#include <strings.h>

namespace {
SoundClock& Clock() {
    // Made on first use and never deleted, so it can be used during the construction and
    // destruction of other static objects.
    static SoundClock* clock = new SoundClock;
    return *clock;
}
} // namespace

void SetSoundClock(SoundClock clock) {
    // An empty clock brings back the steady clock used by GetSoundTicks.
    Clock() = std::move(clock);
}

int32_t GetSoundTicks() {
    if (Clock()) return Clock()();
    // Until the application's timer is wired in: milliseconds x 3 / 50, as the timer counts.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::steady_clock::now().time_since_epoch())
                  .count();
    // The product is made in 64 bits and only the result is cut to 32: 1000 ms give 60 ticks.
    return int32_t(uint32_t(uint64_t(ms) * 3 / 50));
}

VSoundManager::VSoundManager() {
    char value[17] = "On";
    if (g_poApplication && g_poApplication->m_poSettings)
        g_poApplication->m_poSettings->GetString("Sound", "On", value, sizeof value);
    // Case does not matter, and a value other than "On" turns sound effects off. PlaySong does not
    // look at this flag.
    m_bSoundOn = strcasecmp(value, "On") == 0;
    for (int i = 0; i < kChannels; ++i) {
        m_apoChannelSound[i] = nullptr;
        m_aiChannelSampleHandle[i] = -1;
        m_aiChannelPlayHandle[i] = 0;
    }
}

VSoundManager::~VSoundManager() {}

int32_t VSoundManager::PlaySound(int32_t number, ResourceManager* manager, int32_t loops, int32_t* playHandle,
                                 int32_t volume, int32_t pan, bool exclusive) {
    if (!m_bSoundOn || number == 0) return 0;
    if (!manager && g_poApplication) manager = g_poApplication->m_poResourceManager;
    if (!manager) return 0;
    // Get takes a lock, so each way out from here on must release it or hand it to Play.
    Resource* resource = manager->Get(kResWAV, number);
    // A song asked for under "WAV " is cached as one too; it is not a sound to play.
    VSound* sound = dynamic_cast<VSound*>(resource);
    if (!sound || sound->m_iFormat == 0 || !sound->GetData()) {
        if (resource) manager->Release(resource);
        return 0;
    }
    sound->m_bExclusive = exclusive;
    int channel = FindChannel(nullptr);
    if (channel < 0) {
        // Playing sounds are never cut off for a new one.
        manager->Release(sound);
        return 0;
    }
    // These values live on the sound, not on the channel, so playing a sound that is already on
    // another channel overwrites them for both.
    sound->m_iVolume = volume;
    sound->m_iPan = pan;
    sound->m_iLoopCount = loops;
    Play(sound, channel, playHandle);
    // An empty channel means that Play gave the sound up. Its lock may be gone by then, so the
    // sound must not be touched.
    if (!m_apoChannelSound[channel]) return 0;
    // An end tick of 1120 at tick 1000 gives 120, two seconds. The -1 of an endless sound gives a
    // negative number while the tick count is not negative.
    return sound->m_iEndTick - GetSoundTicks();
}

void VSoundManager::StopByHandle(int32_t playHandle, bool stopFlag) {
    // The sound pointer is tested too, because free channels hold play handle 0 and would
    // otherwise match a caller's 0.
    for (int i = 0; i < kChannels; ++i)
        if (m_apoChannelSound[i] && m_aiChannelPlayHandle[i] == playHandle) {
            Stop(i, stopFlag);
            return;
        }
}

void VSoundManager::StopBySampleHandle(int32_t sampleHandle, bool stopFlag) {
    for (int i = 0; i < kChannels; ++i)
        if (m_apoChannelSound[i] && m_aiChannelSampleHandle[i] == sampleHandle) {
            Stop(i, stopFlag);
            return;
        }
}

int VSoundManager::FindChannel(VSound* sound) const {
    for (int i = 0; i < kChannels; ++i)
        if (m_apoChannelSound[i] == sound) return i;
    return -1;
}

void VSoundManager::PlaySong(int32_t number) {
    ResourceManager* manager = g_poApplication ? g_poApplication->m_poResourceManager : nullptr;
    // Number 0, or having no resource manager, passes null and so stops the music. Otherwise Load
    // becomes the owner of the new song.
    Load(number != 0 && manager ? new Song(number, manager) : nullptr);
}

VSound* VSoundManager::GetChannelSound(int channel) const {
    // A channel out of range answers like a free one, here and in the two getters below.
    return channel >= 0 && channel < kChannels ? m_apoChannelSound[channel] : nullptr;
}

int32_t VSoundManager::GetChannelPlayHandle(int channel) const {
    return channel >= 0 && channel < kChannels ? m_aiChannelPlayHandle[channel] : 0;
}

int32_t VSoundManager::GetChannelSampleHandle(int channel) const {
    return channel >= 0 && channel < kChannels ? m_aiChannelSampleHandle[channel] : -1;
}

// Every play locked its sound once (ResourceManager::Get), so every channel
// gives its own lock back: a sound played on two channels stays locked until
// both have stopped, and is never left locked for good.
void VSoundManager::ClearChannel(int channel) {
    if (channel < 0 || channel >= kChannels) return;
    VSound* sound = m_apoChannelSound[channel];
    // The channel is emptied before the release, so it never points at a sound that the release
    // may let go.
    m_apoChannelSound[channel] = nullptr;
    m_aiChannelSampleHandle[channel] = -1;
    m_aiChannelPlayHandle[channel] = 0;
    if (sound && sound->GetManager()) sound->GetManager()->Release(sound);
}

void VSoundManager::DropSound(VSound* sound, int channel) {
    // When the channel already holds the sound, ClearChannel releases it, and a second release
    // here would give back a lock that belongs to another play. Otherwise the channel is left
    // alone, as it may hold a different sound.
    if (channel >= 0 && channel < kChannels && m_apoChannelSound[channel] == sound) {
        ClearChannel(channel);
        return;
    }
    if (sound && sound->GetManager()) sound->GetManager()->Release(sound);
}
