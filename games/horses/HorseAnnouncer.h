// The race caller: an invisible prop whose script plays a call's clips one
// after another on the room's two announcer channels. Before the start it
// sounds the bugle and sends the horses off (the race begins with its last
// phrase), during the race it names the leaders, a surging horse, a neck and
// neck finish and a photo, and at the end the first three. A call asked for
// while another plays, or with the announcer switched off, is dropped. One of
// two voices is picked for each race; every clip is a base number plus 10000
// for the second voice.
#pragma once
#include "zellib/zelProp.h"
#include "zellib/zelScript.h"

#include <cstdint>
#include <initializer_list>

class zelPlane;
class zelSound;

// Where the announcer plays and what it asks of the race.
class HorseAnnouncerHost {
public:
    virtual ~HorseAnnouncerHost() = default;
    virtual bool IsAnnouncerOn() = 0;
    // The two channels that play even with sound effects off, and the room's second sound.
    virtual zelSound* GetChannel(int channel) = 0;
    virtual zelSound* GetStartingSoundChannel() = 0;
    // A clip through the shell's channels, cueing the script when it ends.
    virtual void PlayThroughShell(int32_t clip, zelScript* cue) = 0;
    virtual void PreloadClip(int32_t clip) { (void)clip; }
    // The start call's last phrase: the race begins now.
    virtual void StartRunning() = 0;
    virtual void SetPhotoButtonEnabled(bool enabled) { (void)enabled; }
    virtual void OnNeckAndNeckCalled() {}
};

class HorseAnnouncerScript : public zelScript {
public:
    void ChangeState() override;
    int32_t clips[10] = {};
};

// Empties the script's queue and copies the clips given, up to -1 or ten.
void SetClipQueue(HorseAnnouncerScript* script, std::initializer_list<int32_t> clips);

class HorseAnnouncer : public zelProp {
public:
    // Joins the plane's props (the script runs each frame), idle in state 0.
    HorseAnnouncer(HorseAnnouncerHost* host, zelPlane* plane);

    void Reset();
    void ChooseAnnouncerVoice();
    void LoadCalls();
    void PreloadCalls();
    void ClearCalls();
    bool CanSpeak() const;
    void StopSpeaking();
    int32_t GetHorseNameClip(int horse) const;

    void SpeakTwoPart();
    void SpeakPhrase(int a, int b, int c) { SpeakThreePart(openingCallClip, 16, a, b, c); }
    void SpeakFivePart(int a, int b, int c, int d, int e);
    void SpeakMidRacePhrase(int a, int b, int c) { SpeakThreePart(midRaceClip, 21, a, b, c); }
    void SpeakStretchPhrase(int a, int b, int c) { SpeakThreePart(stretchClip, 26, a, b, c); }
    void SpeakNeckAndNeck();
    void SpeakSurge(int horse);
    void SpeakPhotoFinish();
    void QueueHorseCall(int first, int second, int third);

    HorseAnnouncerHost* GetHost() const { return m_poHost; }
    HorseAnnouncerScript* GetAnnouncerScript() const { return m_poScript; }

    int32_t voice = 0;
    uint8_t speaking = 0;
    int32_t nameClips[5] = {};
    int32_t startIntroClip = 0;
    int32_t startOffClip = 0;
    int32_t openingCallClip = 0;
    int32_t midRaceClip = 0;
    int32_t stretchClip = 0;
    int32_t fieldClips[5] = {};
    int32_t neckAndNeckClip = 0;
    int32_t surgeClip = 0;
    int32_t photoFinishClip = 0;
    int32_t resultClips[3] = {};

private:
    void SpeakThreePart(int32_t phrase, int32_t state, int a, int b, int c);
    // Speaking set, the queue filled and the script sent to the call's first state.
    void Begin(int32_t state, int32_t ticks, std::initializer_list<int32_t> clips);

    HorseAnnouncerHost* m_poHost;
    HorseAnnouncerScript* m_poScript = nullptr;
};
