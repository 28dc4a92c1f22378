/*
 * Plays sounds on mixer channels and streams one looping song, with the device opened on first
 * need and closed after an idle spell. Play and Load hand data to the mixer under the device lock;
 * the mixer answers with reports that HandleReports turns into freed channels and refilled song
 * buffers. Sync first brings a virtual device up to the program's clock, so most public calls
 * begin with it. In wave-output mode a channel is freed by its end tick instead of by a report,
 * and songs are refused.
 */
#include "zellib/platform/sdl/SoundManager.h"

#include "zellib/platform/Assert.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/Song.h"
#include "zellib/platform/SystemServices.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VSound.h"
#include "zellib/platform/sdl/SdlAudioDevice.h"

#include <cstring>

SoundManager::SoundManager() {
    std::unique_ptr<AudioDevice> device;
    if (SdlAudioDevice::IsAvailable())
        device = std::make_unique<SdlAudioDevice>();
    else
        device = std::make_unique<VirtualAudioDevice>();
    Init(std::move(device));
}

SoundManager::SoundManager(std::unique_ptr<AudioDevice> device) {
    Init(std::move(device));
}

void SoundManager::Init(std::unique_ptr<AudioDevice> device) {
    // A null device is replaced by the virtual one, so m_poDevice can be used without a check.
    m_poDevice = device ? std::move(device) : std::make_unique<VirtualAudioDevice>();
    m_bEnabled = true;
    if (g_poApplication && g_poApplication->m_poSettings)
        m_bWaveOut = g_poApplication->m_poSettings->GetBool("UseWaveOut", false);
    // The device stays free until the first sound.
    m_iLastStopTick = 0;
    // The hook captures this object, which is why the destructor clears it before anything else.
    ChangeSystemServices([this](SystemServices& s) { s.serviceSound = [this] { Service(); }; });
}

SoundManager::~SoundManager() {
    ChangeSystemServices([](SystemServices& s) { s.serviceSound = nullptr; });
    // From here on Play drops whatever it is given.
    m_bEnabled = false;
    Stop(-1, true);
    // The shell stops the music first; a song still loaded is let go here all the same.
    ReleaseFiles();
    // Comes last, since stopping sounds and the song still locks the device.
    ReleaseDevice();
}

VirtualAudioDevice* SoundManager::GetVirtualDevice() {
    return m_poDevice && m_poDevice->IsVirtual() ? static_cast<VirtualAudioDevice*>(m_poDevice.get())
                                                 : nullptr;
}

int32_t SoundManager::NextSampleHandle() {
    // Handles are never reused soon, so a report for an old play cannot stop a new one.
    int32_t h = m_iNextSampleHandle;
    // Runs from 1 to INT32_MAX and back to 1, so 0 is never handed out.
    m_iNextSampleHandle = m_iNextSampleHandle == INT32_MAX ? 1 : m_iNextSampleHandle + 1;
    return h;
}

bool SoundManager::AcquireDevice() {
    if (m_bAcquired) return true;
    if (!m_poDevice->Open(m_mixer)) {
        DebugPrintf("Sound device error: %s\n", m_poDevice->GetLastError().c_str());
        // A virtual device that does not open has nothing to fall back on.
        if (m_poDevice->IsVirtual()) return false;
        // No sound card to be had: the virtual device keeps every play's timing, silently.
        DebugString("Sound plays on a silent device from now on.\n");
        // The replacement is permanent: the first device is destroyed and not tried again.
        m_poDevice = std::make_unique<VirtualAudioDevice>();
        if (!m_poDevice->Open(m_mixer)) return false;
    }
    m_bAcquired = true;
    Sync();
    return true;
}

void SoundManager::ReleaseDevice() {
    if (!m_bAcquired) return;
    m_poDevice->Close();
    m_bAcquired = false;
}

void SoundManager::Sync() {
    VirtualAudioDevice* dev = GetVirtualDevice();
    // Does nothing for a real device, which keeps its own time. The handler runs inside RunUntil
    // and may lead to methods that sync themselves; m_bSyncing makes such a nested call return at
    // once.
    if (!dev || !dev->IsOpen() || m_bSyncing) return;
    m_bSyncing = true;
    dev->RunUntil(GetSoundTicks(), [this] { HandleReports(true); });
    m_bSyncing = false;
}

void SoundManager::HandleReports(bool songReportsToo) {
    MixerReport r;
    // Empties the queue. With songReportsToo false, played-buffer reports are taken out and
    // dropped, so they cannot turn up later against another song.
    while (m_mixer.Reports().Pop(r)) {
        if (r.kind == MixerReport::kFinished) {
            // Plain wave output keeps a channel until its end tick (Service frees it).
            if (!m_bWaveOut) StopBySampleHandle(r.handle, false);
        } else if (r.kind == MixerReport::kBufferPlayed && songReportsToo) {
            if (!m_poSong || r.handle != m_iSongStream) {
                ZEL_FAIL("a buffer was played for no loaded song");
                continue;
            }
            RefillSongBuffer(r.buffer);
        }
    }
}

void SoundManager::DeliverReports() {
    Sync();
    HandleReports(true);
}

void SoundManager::Service() {
    Sync();
    HandleReports(true);
    if (m_bWaveOut) {
        // Position gives -1 once the end tick has passed; an endless sound has no end tick and
        // stays until it is stopped.
        for (int i = 0; i < kChannels; ++i)
            if (m_apoChannelSound[i] && Position(m_aiChannelPlayHandle[i]) == -1) Stop(i, true);
    }
    if (m_bAcquired && !m_poSong) {
        bool idle = true;
        for (int i = 0; i < kChannels; ++i)
            idle = idle && !m_apoChannelSound[i];
        // After a last stop at tick 1000 the device closes at the first call from tick 1301 on,
        // provided no channel and no song is in use.
        if (idle && GetSoundTicks() - m_iLastStopTick > kIdleTicks) ReleaseDevice();
    }
}

// Each refusal after the argument check goes through DropSound and leaves playHandle unwritten.
void SoundManager::Play(VSound* sound, int channel, int32_t* playHandle) {
    if (!sound || channel < 0 || channel >= kChannels) return;
    Sync();
    if (!m_bEnabled) {
        DropSound(sound, channel);
        return;
    }
    if (!sound->GetData()) {
        DebugString("No Samples.\n");
        DropSound(sound, channel);
        return;
    }
    int32_t handle = NextSampleHandle();
    if (m_bWaveOut) {
        // A playing exclusive sound keeps ordinary ones out; another exclusive sound may replace
        // it.
        for (int i = 0; i < kChannels; ++i)
            if (m_apoChannelSound[i] && m_apoChannelSound[i]->m_bExclusive && !sound->m_bExclusive) {
                DropSound(sound, channel);
                return;
            }
        // Only one sound at a time: the sound is held even when the device failed,
        // and counts as playing until its end tick.
        sound->m_iLoopCount = sound->m_iLoopCount < -1 ? -1 : sound->m_iLoopCount;
        Stop(-1, true);
        WaveOutPlay(sound, channel, handle);
    } else {
        if (!AcquireDevice()) {
            DropSound(sound, channel);
            return;
        }
        // Any negative count means endless and is passed as -1; 0 plays the sound once.
        int32_t loops = sound->m_iLoopCount < -1 ? -1 : sound->m_iLoopCount;
        int pan = sound->m_iPan == -1 ? Mixer::kCentrePan : sound->m_iPan;
        // The lock keeps the audio callback out of the mixer while the voice is set up.
        m_poDevice->Lock();
        bool started = m_mixer.StartVoice(channel, handle, sound->m_pSamples, sound->m_uFrames,
                                          sound->m_iFormat, sound->m_uRate, loops, pan, Mixer::kFullVolume);
        m_poDevice->Unlock();
        if (!started) {
            DebugPrintf("Sound %d cannot be played (format %d, %u Hz).\n", sound->GetNumber(),
                        sound->m_iFormat, unsigned(sound->m_uRate));
            DropSound(sound, channel);
            return;
        }
    }
    m_apoChannelSound[channel] = sound;
    // In wave-output mode 0 is stored, which matches no handle given out, because the end tick
    // decides there.
    m_aiChannelSampleHandle[channel] = m_bWaveOut ? 0 : handle;
    m_aiChannelPlayHandle[channel] = m_iNextPlayHandle;
    if (playHandle) *playHandle = m_iNextPlayHandle;
    ++m_iNextPlayHandle;
    if (sound->m_iLoopCount < 0) {
        sound->m_iEndTick = -1;
    } else {
        // A quarter second of margin per repetition.
        int32_t duration = int32_t(double(sound->m_uFrames) / sound->m_uRate * 60.0 + 15.0);
        // 22,050 frames at 11,025 Hz last 120 ticks, plus 15 makes 135; a loop count of 2 means
        // three plays, so the end lies 405 ticks ahead.
        sound->m_iEndTick = GetSoundTicks() + (sound->m_iLoopCount + 1) * duration;
    }
}

// Stops nothing itself: Play has already silenced all channels and limited the loop count. The
// sound's own pan is not used here.
bool SoundManager::WaveOutPlay(VSound* sound, int channel, int32_t sampleHandle) {
    if (sound->m_iFormat < 1 || sound->m_iFormat > 4) {
        ZEL_FAIL("the sound has an unknown sample format");
        return false;
    }
    if (!AcquireDevice()) {
        DebugString("waveOutOpen error.\n");
        return false;
    }
    m_poDevice->Lock();
    bool ok = m_mixer.StartVoice(channel, sampleHandle, sound->m_pSamples, sound->m_uFrames, sound->m_iFormat,
                                 sound->m_uRate, sound->m_iLoopCount, Mixer::kCentrePan, Mixer::kFullVolume);
    m_poDevice->Unlock();
    if (!ok) DebugString("waveOutWrite error.\n");
    return ok;
}

void SoundManager::WaveOutStop(int channel) {
    m_poDevice->Lock();
    m_mixer.StopVoice(channel);
    m_poDevice->Unlock();
}

void SoundManager::Stop(int channel, bool stopFlag) {
    if (channel == -1) {
        for (int i = 0; i < kChannels; ++i)
            Stop(i, true);
        return;
    }
    // An empty channel is left alone, so the idle time is not started afresh.
    if (channel < 0 || channel >= kChannels || !m_apoChannelSound[channel]) return;
    Sync();
    if (!m_apoChannelSound[channel]) return; // it ended while the clock caught up
    // With stopFlag false the voice has ended by itself; stopping it again is harmless.
    (void)stopFlag;
    if (m_bWaveOut) {
        WaveOutStop(channel);
    } else {
        m_poDevice->Lock();
        m_mixer.StopVoice(channel);
        m_poDevice->Unlock();
    }
    ClearChannel(channel);
    // The idle time counted in Service starts here.
    m_iLastStopTick = GetSoundTicks();
}

// Returns ticks of a sixtieth of a second, -1 when the play is over or unknown, and -2 when it
// holds a channel but nothing has been mixed yet.
int32_t SoundManager::Position(int32_t playHandle) {
    Sync();
    int channel = -1;
    for (int i = 0; i < kChannels; ++i)
        if (m_apoChannelSound[i] && m_aiChannelPlayHandle[i] == playHandle) channel = i;
    if (channel < 0) return -1;
    VSound* sound = m_apoChannelSound[channel];
    if (m_bWaveOut && sound->m_iEndTick != -1 && GetSoundTicks() > sound->m_iEndTick) return -1;
    // Counted as 22,050 frames a second of 4 bytes, whatever the sound's format.
    m_poDevice->Lock();
    uint64_t frames = m_mixer.GetVoiceFramesPlayed(channel);
    m_poDevice->Unlock();
    // At an output rate of 44,100, 44,100 frames become 88,200 bytes, which the last line turns
    // into 60 ticks.
    uint64_t bytes = frames * 22050 * 4 / m_mixer.GetOutputRate();
    if (bytes < 1) return -2;
    return int32_t(bytes * 60 / 22050 / 4);
}

uint32_t SoundManager::FillSongBuffer(int buffer) {
    // The song loops: at the end of its data the piece goes on from its start,
    // so every piece is whole and the loop has no gap.
    uint8_t* block = m_apSongBuffers[buffer];
    uint32_t size = m_poSong->GetDataSize(), filled = 0;
    // For a song of 100,000 bytes the first 65,536-byte piece ends at 65,536; the second takes the
    // remaining 34,464 bytes and then 31,072 from the start.
    while (filled < Mixer::kSongBufferSize && size > 0) {
        if (m_uSongPosition >= size) m_uSongPosition = 0;
        size_t got = m_poSong->ReadData(m_uSongPosition, block + filled, Mixer::kSongBufferSize - filled);
        if (got == 0) break; // a read error: play what arrived
        filled += uint32_t(got);
        m_uSongPosition += uint32_t(got);
    }
    // Keeps the position below the size even when a piece ends exactly at the song's end.
    if (m_uSongPosition >= size) m_uSongPosition = 0;
    return filled;
}

// Takes ownership of the song: it is deleted here when refused, otherwise by ReleaseFiles. A null
// song just ends the current one.
void SoundManager::Load(Song* song) {
    Sync();
    if (m_poSong) ReleaseFiles();
    if (!song) return;
    // Plain wave output plays no music; a song with nothing to stream is no song.
    if (m_bWaveOut || !song->HasData() || !AcquireDevice()) {
        delete song;
        return;
    }
    uint32_t rate = uint32_t(song->m_iRate * m_dSongRate);
    // The new number tells this song's buffer reports from those of an earlier one.
    ++m_iSongStream;
    m_poDevice->Lock();
    bool started =
        m_mixer.StartSong(m_iSongStream, song->m_iBitsPerSample, song->m_iChannels, rate, Mixer::kHalfVolume);
    m_poDevice->Unlock();
    if (!started) {
        DebugPrintf("Song %d cannot be played.\n", song->GetNumber());
        delete song;
        return;
    }
    m_poSong = song;
    m_uSongPosition = 0;
    for (int i = 0; i < Mixer::kSongBuffers; ++i) {
        m_apSongBuffers[i] = new uint8_t[Mixer::kSongBufferSize]();
        uint32_t valid = FillSongBuffer(i);
        // An empty piece is not queued.
        if (valid == 0) continue;
        // Only the queueing is locked; reading the file under the lock would hold up the audio
        // callback.
        m_poDevice->Lock();
        m_mixer.QueueSongBuffer(i, m_apSongBuffers[i], valid);
        m_poDevice->Unlock();
    }
}

void SoundManager::RefillSongBuffer(int buffer) {
    if (!m_poSong || buffer < 0 || buffer >= Mixer::kSongBuffers || !m_apSongBuffers[buffer]) {
        ZEL_FAIL("a song buffer refill without a song or of no such buffer");
        return;
    }
    uint32_t valid = FillSongBuffer(buffer);
    if (valid == 0) return;
    m_poDevice->Lock();
    m_mixer.QueueSongBuffer(buffer, m_apSongBuffers[buffer], valid);
    m_poDevice->Unlock();
}

void SoundManager::SetSongRate(double factor) {
    // Kept even without a song, since Load applies it to the next one: 22,050 Hz at 1.5 plays at
    // 33,075.
    m_dSongRate = factor;
    if (!m_poSong) return;
    Sync();
    m_poDevice->Lock();
    m_mixer.SetSongRate(uint32_t(m_poSong->m_iRate * factor));
    m_poDevice->Unlock();
}

void SoundManager::ReleaseFiles() {
    if (!m_poSong) return;
    Sync();
    m_poDevice->Lock();
    // Has to precede the deletes below, so the mixer is done with the blocks before their memory
    // goes.
    m_mixer.StopSong();
    m_poDevice->Unlock();
    // Reports of the song's buffers go with it; a sound that ended meanwhile still frees its channel.
    HandleReports(false);
    for (auto& block : m_apSongBuffers) {
        delete[] block;
        block = nullptr;
    }
    delete m_poSong;
    m_poSong = nullptr;
}
