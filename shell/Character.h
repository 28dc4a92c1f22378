// The person in a seat at the table. A computer character is a two-layer
// figure (the head with its blink and mouth cels, the body in front of it)
// that blinks, now and then does one of its habits, speaks lip-synced lines
// in its own voice and gestures at blackjack; a human seat shows a stock
// portrait that glances about, or a face from the face maker. Each carries
// the seat's name plaque. The seat's player owns it.
#pragma once
#include "shell/LipSyncTrack.h"
#include "zellib/zelCycle.h"
#include "zellib/zelObject.h"
#include "zellib/zelProp.h"
#include "zellib/zelScript.h"

#include <cstdint>

class Character;
class FaceMakerFace;
class Plaque;
class Player;
class zelEvent;
class zelPlane;
class zelSound;
struct AICharacterRecord;
struct SituationRequest;

// The states of a character's script.
enum : int32_t {
    CHARACTER_REST = 0,
    CHARACTER_BLINK_CHOICE = 1,
    CHARACTER_BLINK_STEP = 2,
    CHARACTER_HABIT_CHOICE = 3,
    CHARACTER_HABIT_STEP = 4,
    CHARACTER_SPEECH_OPENING = 5,
    CHARACTER_SPEECH_OPENING_STEP = 6,
    CHARACTER_SPEECH_SOUND = 7,
    CHARACTER_SPEECH_LIP_SYNC = 8,
    CHARACTER_SPEECH_CLOSING = 9,
    CHARACTER_SPEECH_CLOSING_STEP = 10,
    CHARACTER_SPEECH_DONE = 11,
    CHARACTER_PORTRAIT_CHOICE = 12,
    CHARACTER_PORTRAIT_STEP = 13,
};

// How far below its anchor the room puts a character's plaque, and the
// width of a seated picture.
constexpr int32_t CHARACTER_HEIGHT = 84;
constexpr int32_t CHARACTER_WIDTH = 100;

// One picture layer of a character: the head or the body.
class CharacterPart : public zelProp {
public:
    CharacterPart(Character* owner, zelPlane* plane);
    ~CharacterPart() override = default;

    // A button-down anywhere cuts a talking character's line short (only
    // the body layer, which carries the script, does this); then the usual handling.
    void HandleEvent(zelEvent* event) override;
    void OnMouseDown(zelEvent* event) override;
    void OnRightMouseDown(zelEvent* event) override;
    void OnMouseUp(zelEvent* event) override;
    void OnRightMouseUp(zelEvent* event) override;

    Character* GetOwner() const { return m_poCharacter; }

private:
    Character* m_poCharacter;
};

// The character's idle life and speech, carried by its body layer.
class CharacterScript : public zelScript {
public:
    explicit CharacterScript(Character* character);
    ~CharacterScript() override = default;

    void ChangeState() override;

    Character* GetCharacter() const { return m_poCharacter; }
    // The script to cue when the current track ends or is cut; null when none.
    zelScript* GetTrackWaiter() const { return m_oWaiter.Get(); }
    void SetTrackWaiter(zelScript* waiter) { m_oWaiter.Set(waiter); }
    int32_t GetLine() const { return m_iLine; }
    LipSyncTrack& GetTrack() { return m_oTrack; }
    int32_t GetPairIndex() const { return m_iPairIndex; }
    int32_t GetHabitPicture() const { return m_iHabitPicture; }

    // A new track from its first pair.
    void StartTrack(int32_t line, int32_t habitPicture, zelScript* waiter);
    // Whatever track played is over: the rest state from the next tick.
    void StopTrack();

private:
    void Rest();
    void BlinkStep();
    void HabitChoice();
    void HabitStep();
    void SpeechOpening();
    void SpeechOpeningStep();
    void SpeechSound();
    void LipSync();
    void SpeechClosing();
    void SpeechClosingStep();
    void PortraitChoice();
    void PortraitStep();
    // Enters a state now, within this cue.
    void Enter(int32_t state);

    Character* m_poCharacter;
    zelScriptRef m_oWaiter;
    int32_t m_iLine = -1;
    LipSyncTrack m_oTrack;
    int32_t m_iPairIndex = 0;
    int32_t m_iHabitPicture = 0;
    // The ticks of the pairs before m_iPairIndex, for the drift correction.
    int32_t m_iExpected = 0;
    // Guards the rest state against entering itself without end.
    int32_t m_iRestDepth = 0;
};

// Plays a gesture track's cels on the body layer while its character speaks.
class CharacterAnimationCycle : public zelCycle {
public:
    // Copies in "CDS " trackBase + variant; the first pair is due after its ticks.
    CharacterAnimationCycle(int32_t trackBase, int32_t variant, zelScript* caller);
    ~CharacterAnimationCycle() override = default;

    void Init(zelProp* client, bool hideWhenDone) override;
    void Doit() override;
    bool IsTimeToCycle() override;
    void CycleDone() override;

    int32_t GetTrackBase() const { return m_iTrackBase; }
    int32_t GetPairIndex() const { return m_iPairIndex; }
    int32_t GetPairCount() const { return m_oTrack.iPairCount; }

private:
    int32_t m_iTrackBase;
    LipSyncTrack m_oTrack;
    int32_t m_iPairIndex = 0;
    int32_t m_iNextTime = 0;
    bool m_bDue = false;
};

class Character : public zelObject {
public:
    Character() = default;
    // The layers (the script with the body), the face, the plaque and the voice.
    ~Character() override;
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;

    // Builds the layers, the script, the face, the plaque and the voice in plane.
    void Setup(Player* player, zelPlane* plane, bool showPlaque);
    // Both layers' anchor (and a face seat's face); then the room places the plaque.
    void SetPosition(int32_t x, int32_t y);
    // Body p, head p - 1 (p + 1 for character 5), face p, plaque p + 200.
    void SetPriority(int32_t priority);
    int32_t GetPriority() const;
    // The pictures of the seat's kind of player; force redraws and ends any
    // track first; a plaque picture other than 0 is the plaque's from now on.
    void UpdatePictures(bool force, int32_t plaquePicture);
    void Hide(bool stopSpeech);

    // Left of the middle of the main plane (the mirror flag turns it round).
    bool IsLeftOfCentre() const;
    bool IsRightOfCentre() const { return !IsLeftOfCentre(); }
    bool ContainsPoint(zelEvent* event) const;
    int32_t GetX() const;
    int32_t GetY() const;
    int32_t GetHeight() const { return CHARACTER_HEIGHT; }
    Plaque* GetPlaque() const { return m_poPlaque; }
    // The plaque's second line (the casino writes the bankroll there).
    void SetPlaqueInfo(const char* text);

    bool IsTalking() const;
    bool IsBlinking() const;
    bool IsDoingHabit() const;
    // Ends any track at once: the voice stops, a waiter is cued when asked
    // and forgotten, and the script rests from the next tick.
    void StopTalking(bool cue);

    // Decides whether and what to say for a speech situation; the waiter is
    // cued once: when a spoken line ends or is cut, else after cueDelay.
    void DoLipSyncComplete(const SituationRequest* request, zelScript* waiter, int32_t cueDelay,
                           int32_t addressee, bool flag);
    // Speaks one line (its sound and "CDS " track share the number).
    void DoLipSync(int32_t line, zelScript* waiter, int32_t cueDelay);
    // Habit track habitPicture + variant on the body layer.
    void DoLipSyncHabit(int32_t habitPicture, int32_t variant, zelScript* waiter);
    // Blink track pictureBase + n on the head layer.
    void DoLipSyncBlink(int32_t n, zelScript* waiter);
    // This character's habit of that name (exact case), 0 when it has none.
    int32_t FindHabitView(const char* name) const;
    // The habits of character id before its first blackjack gesture.
    static int32_t CountIdleHabits(int32_t id);

    Player* GetPlayer() const { return m_poPlayer; }
    CharacterPart* GetHead() const { return m_poHead; }
    CharacterPart* GetBody() const { return m_poBody; }
    CharacterScript* GetScript() const;
    FaceMakerFace* GetFace() const { return m_poFace; }
    zelSound* GetVoice() const { return m_poVoice; }
    zelPlane* GetPlane() const;
    bool IsMirrored() const { return m_bMirror; }
    void SetMirror(bool mirror) { m_bMirror = mirror; }
    int32_t GetGesturePicture() const { return m_iGesturePicture; }
    void SetGesturePicture(int32_t picture) { m_iGesturePicture = picture; }
    int32_t GetPlaquePicture() const { return m_iPlaquePicture; }
    // The seat's computer character number, -1 for others.
    int32_t GetCharacterId() const;
    // Its record in the shell's table (the first record for an unknown id).
    const AICharacterRecord* GetRecord() const;
    // The seated picture for its side of the table.
    int32_t GetSidePicture() const;

private:
    // The body layer shows picture at cel (-1: its last cel).
    void ShowBody(int32_t picture, int32_t cel);
    void ShowHead(int32_t picture, int32_t cel);
    // Tells the waiter to go on after ticks.
    static void CueAfter(zelScript* waiter, int32_t ticks);

    Player* m_poPlayer = nullptr;
    CharacterPart* m_poHead = nullptr;
    CharacterPart* m_poBody = nullptr;
    bool m_bMirror = false;
    FaceMakerFace* m_poFace = nullptr;
    Plaque* m_poPlaque = nullptr;
    zelSound* m_poVoice = nullptr;
    bool m_bShowPlaque = false;
    int32_t m_iPlaquePicture = 0;
    int32_t m_iGesturePicture = 0;
    zelPlane* m_poPlane = nullptr;

    friend class CharacterScript;
};
