/*
 * Speaks race commentary as chains of sound clips, one call at a time. LoadCalls draws a set of
 * phrases for the current voice, and each speaking method passes a start state and a list of clips
 * to Begin. The script then plays one clip per state, each clip's end cueing the next, until a
 * closing state clears the speaking flag. That flag is shared by both classes and makes the
 * announcer drop, not postpone, a call that comes during another. Reset must run before the first
 * call, since the clip numbers are 0 until then.
 */
#include "games/horses/HorseAnnouncer.h"

#include "data/DataIds.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/zelSound.h"

namespace {

// Every clip number of the first voice; the second's are 10000 higher.
constexpr int32_t kVoiceStep = 10000;
// Horse 4 has 150000 and horse 0 has 150012 in the first voice.
constexpr int32_t kNameBase = 150000;       // 3 a horse, horse 4 first
// A second set of name clips, used for the results: horse 0 has 150098 and horse 4 has 150094.
constexpr int32_t kResultNameBase = 150098; // less the horse
// A run of interchangeable clips, from first to first + size - 1, of which one is drawn.
struct Group {
    int32_t first, size;
};
constexpr Group kStartIntro = {150015, 3}, kStartOff = {150018, 3}, kOpening = {150021, 3},
                kMidRace = {150024, 3}, kStretch = {150033, 3}, kNeckAndNeck = {150061, 5},
                kSurge = {150071, 5}, kPhoto = {150076, 3};
constexpr Group kField[5] = {{150036, 4}, {150040, 4}, {150044, 4}, {150048, 4}, {150052, 4}};
constexpr Group kResult[3] = {{150079, 5}, {150084, 5}, {150089, 5}};

bool ValidHorse(int h) {
    return h >= 0 && h < 5;
}

} // namespace

// Replaces the whole queue: unused entries become 0, so nothing of an earlier call remains. A clip
// of -1 ends the list early, and anything past ten clips is ignored.
void SetClipQueue(HorseAnnouncerScript* script, std::initializer_list<int32_t> clips) {
    if (!script) return;
    for (int32_t& c : script->clips)
        c = 0;
    int i = 0;
    for (int32_t clip : clips) {
        if (clip == -1 || i == 10) break;
        script->clips[i++] = clip;
    }
}

// ---------------------------------------------------------------- the script

void HorseAnnouncerScript::ChangeState() {
    // The state number alone says which call is running and how far it has got. The ranges are 1-4
    // for the start, 5-15 for the five-horse call, 16-20, 21-25 and 26-30 for the three-horse
    // calls, 31-33 for the surge, 34-35 for the photo finish, 36-42 for the result and 43-44 for
    // neck and neck. The last state of each range plays nothing and releases the announcer, so a
    // new call needs a closing state too.
    auto* announcer = static_cast<HorseAnnouncer*>(GetClient());
    HorseAnnouncerHost* host = announcer ? announcer->GetHost() : nullptr;
    if (!host) return;
    const int32_t state = GetState();
    // Channel A for the even steps of a call, B for the odd ones.
    auto play = [&](int32_t clip, int channel) {
        // The next state must be in place before the clip starts, since the clip's end cues this
        // script. Without a channel the script is cued at once, so the call still reaches its
        // closing state.
        SetNextState(state + 1);
        ClearTicks();
        zelSound* sound = host->GetChannel(channel);
        if (sound)
            sound->Play(clip, 0, this);
        else
            SetTicks(0);
    };
    switch (state) {
    case 0:
        break;
    case 1:
        SetNextState(2);
        ClearTicks();
        host->PlayThroughShell(clips[0], this);
        break;
    case 2:
        play(clips[1], 0);
        break;
    case 3:
        // The gate sound has a channel of its own and gets no script to cue, so it overlaps the
        // spoken clip. Only the spoken clip moves the script on to state 4.
        if (zelSound* gate = host->GetStartingSoundChannel()) gate->Play(clips[2]);
        play(clips[3], 1);
        host->StartRunning();
        break;
    case 4:
    case 15:
    case 20:
    case 25:
    case 30:
    case 33:
    case 42:
    case 44:
        announcer->speaking = 0;
        break;
    case 35:
        announcer->speaking = 0;
        host->SetPhotoButtonEnabled(true);
        break;
    case 34:
        host->SetPhotoButtonEnabled(false);
        play(clips[0], 0);
        break;
    case 43:
        play(clips[0], 0);
        break;
    default:
        if (state >= 5 && state <= 14) {
            play(clips[state - 5], (state - 5) % 2);
        } else if ((state >= 16 && state <= 19) || (state >= 21 && state <= 24) ||
                   (state >= 26 && state <= 29)) {
            // Finds the start of the range the state lies in: state 23 belongs to 21, so it plays
            // clips[2] on channel 0.
            const int32_t first = state < 20 ? 16 : state < 25 ? 21 : 26;
            play(clips[state - first], (state - first) % 2);
        } else if (state == 31 || state == 32) {
            // The offset serves as both clip index and channel: the name on 0, the phrase on 1.
            play(clips[state - 31], state - 31);
        } else if (state >= 36 && state <= 41) {
            play(clips[state - 36], (state - 36) % 2);
        } else {
            ZEL_FAIL("0");
        }
        break;
    }
}

// ---------------------------------------------------------------- the announcer

HorseAnnouncer::HorseAnnouncer(HorseAnnouncerHost* host, zelPlane* plane) : m_poHost(host) {
    if (plane) SetPlane(plane);
    ClearCalls();
    Init();
    Show();
    m_poScript = new HorseAnnouncerScript;
    SetScript(m_poScript);
    // Parks the script in state 0, which does nothing until Begin sends it elsewhere.
    m_poScript->Wait(0, 0);
}

void HorseAnnouncer::Reset() {
    // Cleared before the voice is chosen, because PreloadCalls does nothing while CanSpeak is
    // false.
    speaking = 0;
    ChooseAnnouncerVoice();
}

void HorseAnnouncer::ChooseAnnouncerVoice() {
    voice = RandomNumber(2);
    LoadCalls();
    PreloadCalls();
}

void HorseAnnouncer::ClearCalls() {
    for (int32_t& c : nameClips)
        c = 0;
    startIntroClip = startOffClip = openingCallClip = midRaceClip = stretchClip = 0;
    for (int32_t& c : fieldClips)
        c = 0;
    neckAndNeckClip = surgeClip = photoFinishClip = 0;
    for (int32_t& c : resultClips)
        c = 0;
}

// Draws one clip from each group, and these stay the same until the next draw, so repeated calls
// in between use the same wording. With voice 1 the opening call is one of 160021 to 160023.
void HorseAnnouncer::LoadCalls() {
    ClearCalls();
    const int32_t base = kVoiceStep * voice;
    auto pick = [base](const Group& g) { return base + g.first + RandomNumber(g.size); };
    for (int h = 0; h < 5; ++h)
        nameClips[h] = base + kNameBase + 3 * (4 - h);
    startIntroClip = pick(kStartIntro);
    startOffClip = pick(kStartOff);
    openingCallClip = pick(kOpening);
    midRaceClip = pick(kMidRace);
    stretchClip = pick(kStretch);
    for (int k = 0; k < 5; ++k)
        fieldClips[k] = pick(kField[k]);
    neckAndNeckClip = pick(kNeckAndNeck);
    surgeClip = pick(kSurge);
    photoFinishClip = pick(kPhoto);
    for (int k = 0; k < 3; ++k)
        resultClips[k] = pick(kResult[k]);
}

// Only loads ahead what LoadCalls has drawn. With the announcer off nothing is loaded, but the
// clip numbers remain valid for later calls.
void HorseAnnouncer::PreloadCalls() {
    if (!CanSpeak() || !m_poHost) return;
    for (int32_t clip : {startIntroClip, startOffClip, openingCallClip, midRaceClip, stretchClip,
                         neckAndNeckClip, surgeClip, photoFinishClip})
        m_poHost->PreloadClip(clip);
    for (int h = 0; h < 5; ++h) {
        m_poHost->PreloadClip(nameClips[h]);
        m_poHost->PreloadClip(fieldClips[h]);
        // Result names are not kept in nameClips, so their numbers are worked out here just as
        // QueueHorseCall does; the two must agree.
        m_poHost->PreloadClip(kVoiceStep * voice + kResultNameBase - h);
    }
    for (int32_t clip : resultClips)
        m_poHost->PreloadClip(clip);
}

bool HorseAnnouncer::CanSpeak() const {
    return m_poHost && m_poHost->IsAnnouncerOn() && !speaking;
}

void HorseAnnouncer::StopSpeaking() {
    speaking = 0;
    // The script is sent to the idle state before the channels are stopped, so that a cue from a
    // stopped clip does not lead on to the next one.
    if (m_poScript) m_poScript->Wait(0, 0);
    if (!m_poHost) return;
    for (int channel = 0; channel < 2; ++channel)
        if (zelSound* sound = m_poHost->GetChannel(channel)) sound->Stop(true);
}

int32_t HorseAnnouncer::GetHorseNameClip(int horse) const {
    if (!ValidHorse(horse)) {
        ZEL_FAIL("false");
        return 0;
    }
    return nameClips[horse];
}

// Callers test CanSpeak first, as this overwrites the queue of any running call. The clips are
// stored before the script is started, because its states read them by position.
void HorseAnnouncer::Begin(int32_t state, int32_t ticks, std::initializer_list<int32_t> clips) {
    speaking = 1;
    SetClipQueue(m_poScript, clips);
    if (m_poScript) m_poScript->Wait(state, ticks);
}

void HorseAnnouncer::SpeakTwoPart() {
    if (!CanSpeak()) return;
    Begin(1, 15, {SND_RACE_BUGLE, startIntroClip, SND_RACE_GATE, startOffClip});
}

// The state must be 16, 21 or 26, the start of a range with room for the phrase and three names.
void HorseAnnouncer::SpeakThreePart(int32_t phrase, int32_t state, int a, int b, int c) {
    if (!CanSpeak()) return;
    Begin(state, 0, {phrase, GetHorseNameClip(a), GetHorseNameClip(b), GetHorseNameClip(c)});
}

void HorseAnnouncer::SpeakFivePart(int a, int b, int c, int d, int e) {
    if (!CanSpeak()) return;
    // Names and field phrases alternate, ten clips in all, which fills the queue exactly and
    // matches states 5 to 14.
    Begin(5, 0,
          {GetHorseNameClip(a), fieldClips[0], GetHorseNameClip(b), fieldClips[1], GetHorseNameClip(c),
           fieldClips[2], GetHorseNameClip(d), fieldClips[3], GetHorseNameClip(e), fieldClips[4]});
}

void HorseAnnouncer::SpeakNeckAndNeck() {
    if (!CanSpeak()) return;
    // Reached only when the call will really be made, so the host is not told of one that was
    // dropped.
    if (m_poHost) m_poHost->OnNeckAndNeckCalled();
    Begin(43, 0, {neckAndNeckClip});
}

void HorseAnnouncer::SpeakSurge(int horse) {
    if (!CanSpeak()) return;
    Begin(31, 0, {GetHorseNameClip(horse), surgeClip});
}

void HorseAnnouncer::SpeakPhotoFinish() {
    if (!CanSpeak()) return;
    Begin(34, 0, {photoFinishClip});
}

// Starts the result call at once in spite of its name, or drops it if the announcer is busy. Names
// come from the result set: horse 2 in voice 1 is 160096. An invalid horse raises the assertion
// and gives clip 0.
void HorseAnnouncer::QueueHorseCall(int first, int second, int third) {
    if (!CanSpeak()) return;
    const int32_t base = kVoiceStep * voice + kResultNameBase;
    auto name = [base](int h) {
        if (ValidHorse(h)) return base - h;
        ZEL_FAIL("0");
        return 0;
    };
    Begin(36, 0, {name(first), resultClips[0], name(second), resultClips[1], name(third), resultClips[2]});
}
