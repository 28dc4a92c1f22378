/*
 * Shows a seated player as a head, a body, a face and a plaque, and brings the figure to life
 * through a state machine, the CharacterScript that Setup hangs on the body. DoLipSync,
 * DoLipSyncBlink and DoLipSyncHabit reset the figure, load a track into the script, start it and
 * set the first state; the script then shows the track's pairs and waits between them. Left alone,
 * it moves between rest, blinks and habits, while speech runs from opening through sound, lip sync
 * and closing to done. UpdatePictures with force ends whatever is running and cues the script
 * waiting for it, so it has to come before a new track is started.
 */
#include "shell/Character.h"

#include "shell/FaceMakerFace.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "shell/SpeechSituations.h"
#include "shell/StartupValues.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Debug.h"
#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"
#include "zellib/zelSound.h"
#include "zellib/zelText.h"

#include <algorithm>
#include <cstring>

namespace {

int32_t GameTime() {
    return g_poShell ? g_poShell->GetGameTime() : 0;
}

// Layering of a figure: the head behind the body, the plaque far above.
constexpr int32_t HEAD_PRIORITY = 110;
constexpr int32_t BODY_PRIORITY = 111;
constexpr int32_t PLAQUE_ABOVE = 200;
// Pixels of at least this opacity take clicks.
constexpr int32_t PART_HIT_THRESHOLD = 80;
// The idle script only polls while nobody can see it.
constexpr int32_t POLL_TICKS = 500;
// Speech pairs: a hold is stretched by at most this much when the mouth runs
// ahead of the sound, and a pair this late is skipped over at once.
constexpr int32_t MAX_AHEAD_TICKS = 15;
constexpr int32_t LATE_TICKS = 5;
constexpr int32_t STEP_TICKS = 3;

// The characters whose lines open and close with a body animation of their own.
constexpr int32_t CHARACTER_ID_OPENER = 2;
constexpr int32_t CHARACTER_ID_HEAD_IN_FRONT = 5;
constexpr int32_t CHARACTER_ID_STILL_SPEAKER = 22;
constexpr int32_t OPENER_PICTURE = 2200403;
constexpr int32_t STILL_SPEAKER_PICTURE = 2203102;

const char* const kBlackjackGestures[] = {"BJ_HIT",   "BJ_STAND",     "BJ_DOUBLE",
                                          "BJ_SPLIT", "BJ_SURRENDER", "BJ_PASS"};

bool IsBlackjackGesture(const char* name) {
    for (const char* g : kBlackjackGestures)
        if (strcmp(g, name) == 0) return true;
    return false;
}

// Without a shell the table is searched up to the entry with id -1, and an unknown id gets the
// first record. The result is never null, and callers use it without a test.
const AICharacterRecord* RecordOf(int32_t id) {
    const AICharacterRecord* table = GetAICharacterTable();
    Shell* shell = TheShell();
    if (shell) return &table[shell->FindAICharacterIndex(id)];
    for (int i = 0; table[i].iId != -1; ++i)
        if (table[i].iId == id) return &table[i];
    return &table[0];
}

// A human portrait's idle sequences: pairs in the track format.
struct PortraitSequence {
    const uint8_t* pairs;
    int32_t count;
};

constexpr uint8_t kPlainBlink[] = {1, 5, 2, 5, 1, 5};
constexpr uint8_t kLookRoundA[] = {1, 5, 2, 5, 3, 5, 2, 5, 1, 5, 7, 5, 8, 5, 7, 5};
constexpr uint8_t kLookRoundB[] = {4, 5, 5, 5, 6, 5, 5, 5, 4, 5, 7, 5, 8, 5, 7, 5};
constexpr uint8_t kLongGlance[] = {3, 60};
constexpr uint8_t kQuickThree[] = {3, 5, 4, 5, 3, 5};
constexpr uint8_t kSlowFour[] = {5, 15, 6, 15, 7, 15, 8, 15};
constexpr uint8_t kToAndFro[] = {3, 15, 4, 15, 3, 15, 4, 15, 3, 15, 4, 15};
constexpr uint8_t kFiveSix[] = {5, 5, 6, 5, 5, 5};
constexpr uint8_t kFourFive[] = {4, 5, 5, 5, 4, 5};

template <size_t N> PortraitSequence Seq(const uint8_t (&pairs)[N]) {
    // The count is in pairs, not bytes: the 6 bytes of kPlainBlink make 3. PortraitChoice doubles
    // it again to get the length in bytes.
    return {pairs, int32_t(N / 2)};
}

// Draws from the application's generator in the order the alternatives are listed.
PortraitSequence ChoosePortraitSequence(int32_t picture) {
    switch (picture) {
    case 1012012:
    case 1012016:
    case 1012025:
    case 1012027:
        // These portraits have no idle sequence. The empty track makes PortraitStep finish at
        // once, and the figure goes back to rest.
        return {nullptr, 0};
    case 1012038:
        return RandomNumber(2) == 0 ? Seq(kLookRoundA) : Seq(kLookRoundB);
    case 1012041:
    case 1012042:
        return RandomNumber(3) == 0 ? Seq(kLongGlance) : Seq(kPlainBlink);
    case 1012049: {
        const int r = RandomNumber(3);
        return r == 0 ? Seq(kPlainBlink) : r == 1 ? Seq(kQuickThree) : Seq(kSlowFour);
    }
    case 1012050:
        return RandomNumber(2) == 0 ? Seq(kPlainBlink) : Seq(kToAndFro);
    case 1012053:
        return RandomNumber(2) == 0 ? Seq(kPlainBlink) : Seq(kFiveSix);
    case 1012065:
        return RandomNumber(2) == 0 ? Seq(kPlainBlink) : Seq(kFourFive);
    default:
        return Seq(kPlainBlink);
    }
}

} // namespace

// ---------------------------------------------------------------- CharacterPart

CharacterPart::CharacterPart(Character* owner, zelPlane* plane) : m_poCharacter(owner) {
    SetPlane(plane);
}

void CharacterPart::HandleEvent(zelEvent* event) {
    Character* c = m_poCharacter;
    // A button press while the figure talks cuts the line short, wherever the pointer is. Setup
    // gives a script to the body alone, so the GetScript test keeps the head from doing the same
    // work a second time. The press is still passed on below and can count as a click too.
    if (event && c && IsVisible() && GetScript() && event->m_iType == EVENT_BUTTON_DOWN && c->IsTalking()) {
        // StopTalking leaves the gesture picture alone, so it is cleared here; otherwise a later
        // line started directly through DoLipSync would play the old gesture.
        c->SetGesturePicture(0);
        if (zelSound* voice = c->GetVoice()) voice->Stop(true);
        c->UpdatePictures(true, 0);
    }
    zelProp::HandleEvent(event);
}

void CharacterPart::OnMouseDown(zelEvent* event) {
    StartTracking(event);
    event->m_bClaimed = true;
    if (Room* room = CurrentRoom()) room->OnCharacterMouseDown(event, m_poCharacter);
}

void CharacterPart::OnRightMouseDown(zelEvent* event) {
    StartTracking(event);
    event->m_bClaimed = true;
    if (Room* room = CurrentRoom()) room->OnCharacterRightMouseDown(event, m_poCharacter);
}

void CharacterPart::OnMouseUp(zelEvent* event) {
    event->m_bClaimed = true;
    StopTracking(event);
    if (Room* room = CurrentRoom()) room->OnCharacterClick(event, m_poCharacter);
}

void CharacterPart::OnRightMouseUp(zelEvent* event) {
    event->m_bClaimed = true;
    StopTracking(event);
    if (Room* room = CurrentRoom()) room->CloseGamblerStatsDialog(event, m_poCharacter);
}

// ---------------------------------------------------------------- Character

Character::~Character() {
    if (m_poVoice) m_poVoice->Stop(false);
    delete m_poHead;
    delete m_poBody; // and with it the script
    delete m_poFace;
    delete m_poPlaque;
    delete m_poVoice;
}

// Can be called again for another player: the parts, the plaque and the voice are deleted and made
// anew, while the face object is kept and gets its features again. The player is only referred to
// and is not deleted with the figure. Much of the code below, SpeechSound for one, uses the body,
// head and voice without a null test and relies on this having run.
void Character::Setup(Player* player, zelPlane* plane, bool showPlaque) {
    m_poPlayer = player;
    if (!plane && g_poShell) plane = g_poShell->GetMainPlane();
    m_poPlane = plane;
    auto makePart = [&](CharacterPart*& part, int32_t priority) {
        delete part;
        part = new CharacterPart(this, plane);
        part->SetPixelHitTest(true);
        part->SetHitThreshold(PART_HIT_THRESHOLD);
        part->Init();
        part->SetPriority(priority);
    };
    makePart(m_poHead, HEAD_PRIORITY);
    makePart(m_poBody, BODY_PRIORITY);
    // The idle life starts on the next tick.
    m_poBody->SetScript(new CharacterScript(this));
    m_bMirror = false;
    if (!m_poFace) m_poFace = new FaceMakerFace;
    m_poFace->CreateFeatures(m_poHead->GetPlane(), this);
    m_poFace->SetBasePriority(HEAD_PRIORITY);
    if (player && player->GetKind() == KIND_HUMAN_FACE) {
        GameSettings* s = player->GetGameSettings();
        // A face file that cannot be loaded changes the player's own settings: the file name is
        // emptied and the kind becomes a portrait, so UpdatePictures takes the portrait branch
        // from then on.
        if (!m_poFace->LoadFile(s->szFaceFile)) {
            s->szFaceFile[0] = 0;
            s->iKind = KIND_HUMAN_PORTRAIT;
        }
    }
    delete m_poPlaque;
    m_poPlaque = new Plaque(this, plane);
    m_poPlaque->Init();
    // The head has to exist by now, because GetPriority reads it: 110 + 200 puts the plaque at
    // 310.
    m_poPlaque->SetPriority(GetPriority() + PLAQUE_ABOVE);
    m_bShowPlaque = showPlaque;
    m_iPlaquePicture = 0;
    if (m_poVoice) m_poVoice->Stop(false);
    delete m_poVoice;
    m_poVoice = new zelSound(nullptr);
    m_poVoice->SetAlwaysPlay(true);
}

zelPlane* Character::GetPlane() const {
    return m_poBody ? m_poBody->GetPlane() : m_poPlane;
}

CharacterScript* Character::GetScript() const {
    return m_poBody ? dynamic_cast<CharacterScript*>(m_poBody->GetScript()) : nullptr;
}

int32_t Character::GetCharacterId() const {
    return m_poPlayer && m_poPlayer->IsComputer() ? m_poPlayer->GetCharacterNumber() : -1;
}

const AICharacterRecord* Character::GetRecord() const {
    return RecordOf(m_poPlayer ? m_poPlayer->GetCharacterNumber() : -1);
}

int32_t Character::GetSidePicture() const {
    Shell* shell = TheShell();
    const int32_t id = m_poPlayer ? m_poPlayer->GetCharacterNumber() : -1;
    return shell ? shell->GetCharacterViewBase(id, IsLeftOfCentre()) : 0;
}

void Character::SetPosition(int32_t x, int32_t y) {
    if (m_poHead) m_poHead->MoveTo(x, y);
    if (m_poBody) m_poBody->MoveTo(x, y);
    if (m_poFace && m_poPlayer && m_poPlayer->IsHuman()) {
        m_poFace->SetPosition(x, y);
        // A hidden face is moved but not redrawn, since UpdateAllFeatures is also what
        // UpdatePictures uses to bring a face into view.
        if (m_poFace->IsShown()) m_poFace->UpdateAllFeatures();
    }
    if (Room* room = CurrentRoom(); room && m_poPlaque) {
        // The plaque is placed after the body has moved because the room is handed this character,
        // whose GetX and GetY read the body's position.
        room->PlacePlaque(m_poPlaque, this);
        room->PlacePlaqueNameText(m_poPlaque);
        room->PlacePlaqueSecondText(m_poPlaque);
    }
    if (m_poVoice) m_poVoice->SetPan(32768);
}

// The value given is the body's; the head goes one behind it, or one in front for
// CHARACTER_ID_HEAD_IN_FRONT.
void Character::SetPriority(int32_t priority) {
    if (m_poBody) m_poBody->SetPriority(priority);
    if (m_poHead)
        m_poHead->SetPriority(GetCharacterId() == CHARACTER_ID_HEAD_IN_FRONT ? priority + 1 : priority - 1);
    if (m_poFace) m_poFace->SetBasePriority(priority);
    if (m_poPlaque) m_poPlaque->SetPriority(priority + PLAQUE_ABOVE);
}

// This is the head's priority, not the value last given to SetPriority. After SetPriority(111) it
// answers 110, or 112 for the character whose head is in front. Passing the answer back to
// SetPriority would therefore shift the whole figure by one, which is why UpdatePictures passes
// the body's priority instead.
int32_t Character::GetPriority() const {
    return m_poHead ? m_poHead->GetPriority() : 0;
}

void Character::ShowBody(int32_t picture, int32_t cel) {
    if (!m_poBody) return;
    m_poBody->SetView(picture);
    // A negative cel stands for the last one. The picture has to be set first, because GetLastCel
    // then counts the cels of the new picture.
    m_poBody->SetCel(cel < 0 ? m_poBody->GetLastCel() : cel);
}

void Character::ShowHead(int32_t picture, int32_t cel) {
    if (!m_poHead) return;
    m_poHead->SetView(picture);
    m_poHead->SetCel(cel);
}

void Character::UpdatePictures(bool force, int32_t plaquePicture) {
    // With force this also runs StopTalking(true): the voice stops, the waiting script is cued and
    // the state returns to rest. The DoLipSync methods therefore call StartTrack and Wait after
    // this method; the other way round, the new track would be ended before its first pair.
    Hide(force);
    Shell* shell = TheShell();
    const int kind = m_poPlayer ? m_poPlayer->GetKind() : KIND_EMPTY;
    if (kind == KIND_EMPTY) {
        if (m_bShowPlaque && m_poPlaque) m_poPlaque->Refresh(0);
        return;
    }
    if (!m_poBody || !m_poHead || !shell) return;
    // A value of -1 for a computer player means an animated character; another value means a still
    // portrait, drawn in the same way as a human's.
    const int32_t portrait = kind == KIND_HUMAN_PORTRAIT ? m_poPlayer->GetGameSettings()->iPortrait
                             : kind == KIND_COMPUTER     ? m_poPlayer->GetPortraitNumber()
                                                         : -1;
    if (kind == KIND_HUMAN_FACE) {
        if (m_poFace) m_poFace->UpdateAllFeatures();
    } else if (kind == KIND_HUMAN_PORTRAIT || portrait != -1) {
        const int32_t p = shell->GetHumanPicture(portrait, IsLeftOfCentre());
        // Without force a picture that is already in place is left alone, so the cel that a
        // running portrait sequence has reached is kept.
        if (force || m_poBody->GetView() != p) ShowBody(p, -1);
        if (force || m_poHead->GetView() != p) ShowHead(p, 0);
        m_poBody->Show();
        m_poHead->Show();
    } else {
        const int32_t p = shell->GetCharacterViewBase(m_poPlayer->GetCharacterNumber(), IsLeftOfCentre());
        const bool habit = IsDoingHabit();
        if (force || !habit) {
            m_poBody->SetCycle(nullptr);
            ShowBody(p, -1);
        }
        // A blink or a spoken line owns the head's cel, and resetting it in an unforced update
        // would break the movement. During a habit the head also stays hidden, as HabitStep shows
        // the body alone.
        if (force || !(habit || IsBlinking() || IsTalking())) {
            m_poHead->SetCycle(nullptr);
            ShowHead(p, 0);
        }
        m_poBody->Show();
        if (force || !habit) m_poHead->Show();
        SetPriority(m_poBody->GetPriority());
    }
    // A plaque picture of 0 means no change: the one given last is shown again.
    if (plaquePicture != 0) m_iPlaquePicture = plaquePicture;
    if (m_bShowPlaque && m_poPlaque) m_poPlaque->Refresh(m_iPlaquePicture);
}

void Character::Hide(bool stopSpeech) {
    if (stopSpeech) StopTalking(true);
    if (m_poBody) m_poBody->Hide();
    if (m_poHead) m_poHead->Hide();
    if (m_poPlaque) m_poPlaque->Hide();
    if (m_poFace) m_poFace->HideAll();
}

bool Character::IsLeftOfCentre() const {
    int32_t middle = 320;
    if (g_poShell && g_poShell->GetMainPlane()) middle = g_poShell->GetMainPlane()->GetWidth() / 2;
    bool left = false;
    if (m_poBody) {
        // Before its first picture a figure counts with the width of a seated one.
        const int32_t width = m_poBody->GetSprite() ? m_poBody->GetWidth() : CHARACTER_WIDTH;
        // The middle of the figure is compared with the middle of the plane. On a plane 640 wide,
        // a body 100 wide at x 200 has its middle at 250, below 320, and is on the left; a middle
        // of exactly 320 is not. m_bMirror turns the answer round, and with it the pictures chosen
        // from it.
        left = m_poBody->GetViewX() + width / 2 < middle;
    }
    return m_bMirror ? !left : left;
}

bool Character::ContainsPoint(zelEvent* event) const {
    if (!event) return false;
    if (m_poHead && m_poHead->IsVisible() && m_poHead->OnMe(event)) return true;
    if (m_poBody && m_poBody->IsVisible() && m_poBody->OnMe(event)) return true;
    return m_poFace && m_poFace->IsShown() && m_poFace->HitTest(event);
}

int32_t Character::GetX() const {
    return m_poBody ? m_poBody->GetViewX() : 0;
}

int32_t Character::GetY() const {
    return m_poBody ? m_poBody->GetViewY() : 0;
}

void Character::SetPlaqueInfo(const char* text) {
    if (zelText* info = m_poPlaque ? m_poPlaque->GetSecondText() : nullptr)
        info->SetTextFitting(text ? text : "");
}

bool Character::IsTalking() const {
    CharacterScript* s = GetScript();
    const int32_t state = s ? s->GetState() : -1;
    // This relies on the speech states being numbered without a gap from opening to done, with no
    // other state among them. Without a script the state is -1, which has to lie outside that
    // range.
    return state >= CHARACTER_SPEECH_OPENING && state <= CHARACTER_SPEECH_DONE;
}

bool Character::IsBlinking() const {
    CharacterScript* s = GetScript();
    return s && s->GetState() == CHARACTER_BLINK_STEP;
}

bool Character::IsDoingHabit() const {
    CharacterScript* s = GetScript();
    return s && s->GetState() == CHARACTER_HABIT_STEP;
}

void Character::StopTalking(bool cue) {
    if (m_poVoice) m_poVoice->Stop(cue);
    CharacterScript* s = GetScript();
    if (!s) return;
    // The waiter is taken out before it is cued, so a second call finds none and cannot cue it
    // again. Without cue it is simply dropped and its own ticks stay as they were.
    zelScript* waiter = s->GetTrackWaiter();
    s->SetTrackWaiter(nullptr);
    if (cue && waiter) waiter->SetTicks(0);
    s->StopTrack();
}

void Character::CueAfter(zelScript* waiter, int32_t ticks) {
    if (waiter) waiter->SetTicks(ticks);
}

int32_t Character::FindHabitView(const char* name) const {
    if (!name) return 0;
    const AICharacterRecord* r = GetRecord();
    for (int i = 0; i < MAX_CHARACTER_HABITS; ++i) {
        const CharacterHabit& h = r->aHabits[i];
        // The first habit without a picture ends the list. The comparison is limited to the size
        // of the name field, so a name that fills it needs no terminator. The 0 returned when
        // nothing matches means "no gesture" to the speech code.
        if (h.iPicture == 0) return 0;
        if (strncmp(h.szName, name, sizeof h.szName) == 0) return h.iPicture;
    }
    return 0;
}

int32_t Character::CountIdleHabits(int32_t id) {
    const AICharacterRecord* r = RecordOf(id);
    int32_t n = 0;
    // Counting stops at the first blackjack gesture, so idle habits have to stand before the
    // gestures in a record. With two idle habits followed by BJ_HIT the answer is 2, and
    // HabitChoice draws index 0 or 1; an idle habit listed after BJ_HIT would not be drawn.
    while (n < MAX_CHARACTER_HABITS && r->aHabits[n].iPicture != 0 &&
           !IsBlackjackGesture(r->aHabits[n].szName))
        ++n;
    return n;
}

void Character::DoLipSyncBlink(int32_t n, zelScript* waiter) {
    // A player shown as a portrait does not blink this way. The waiter is cued at once, as on the
    // other early exits, because a script waiting for the end of the blink would otherwise not be
    // told to go on.
    if (m_poPlayer && m_poPlayer->GetPortraitNumber() != -1) {
        CueAfter(waiter, 0);
        return;
    }
    CharacterScript* s = GetScript();
    if (!s || !m_poPlayer || m_poPlayer->IsHuman()) {
        ZEL_FAIL("blink asked of a character without script or computer player");
        CueAfter(waiter, 0);
        return;
    }
    UpdatePictures(true, 0);
    if (s->GetTrack().Load(GetRecord()->iPictureBase + n) == LipSyncTrack::TRACK_REFUSED) {
        CueAfter(waiter, 0);
        return;
    }
    s->StartTrack(-1, 0, waiter);
    s->Wait(CHARACTER_BLINK_STEP, 0);
}

void Character::DoLipSyncHabit(int32_t habitPicture, int32_t variant, zelScript* waiter) {
    if (m_poPlayer && m_poPlayer->GetPortraitNumber() != -1) {
        CueAfter(waiter, 0);
        return;
    }
    CharacterScript* s = GetScript();
    if (!s || !m_poPlayer || m_poPlayer->IsHuman()) {
        ZEL_FAIL("habit asked of a character without script or computer player");
        CueAfter(waiter, 0);
        return;
    }
    UpdatePictures(true, 0);
    // The variant chooses only the track, that is the cels and their timing. The picture that
    // HabitStep shows comes from habitPicture, which is passed to StartTrack without the variant.
    if (s->GetTrack().Load(habitPicture + variant) == LipSyncTrack::TRACK_REFUSED) {
        CueAfter(waiter, 0);
        return;
    }
    s->StartTrack(-1, habitPicture, waiter);
    s->Wait(CHARACTER_HABIT_STEP, 0);
}

void Character::DoLipSync(int32_t line, zelScript* waiter, int32_t cueDelay) {
    Shell* shell = TheShell();
    CharacterScript* s = GetScript();
    const bool human = !m_poPlayer || m_poPlayer->IsHuman();
    const int32_t id = m_poPlayer ? m_poPlayer->GetCharacterNumber() : -1;
    // A character for whom AlwaysSpeaks holds talks even when speech is switched off.
    const bool speechOn = shell && (shell->IsSpeechOn(false) || shell->AlwaysSpeaks(id));
    if (!speechOn || !s || human || !m_poPlayer->IsComputer() || m_poPlayer->GetPortraitNumber() != -1) {
        if (!s) ZEL_FAIL("lip sync asked of a character without script");
        if (human) ZEL_FAIL("lip sync asked of a human player");
        // cueDelay stands in for the line that is not spoken: the waiter goes on after that many
        // ticks. When the line does play, the delay is not used and the waiter is cued as the
        // speech ends.
        CueAfter(waiter, cueDelay);
        return;
    }
    UpdatePictures(true, 0);
    if (s->GetTrack().Load(line) == LipSyncTrack::TRACK_REFUSED) {
        CueAfter(waiter, cueDelay);
        return;
    }
    s->StartTrack(line, 0, waiter);
    s->Wait(CHARACTER_SPEECH_OPENING, 0);
}

// Decides whether the character says something about a situation, and which line. The request
// passes a chance draw, then the choice between situation and alternative, then the search for a
// line; a matching gesture is noted and DoLipSync does the speaking. Each exit on the way cues the
// waiter after cueDelay, so the caller goes on whether or not a word is said.
void Character::DoLipSyncComplete(const SituationRequest* request, zelScript* waiter, int32_t cueDelay,
                                  int32_t addressee, bool flag) {
    (void)flag;
    Shell* shell = TheShell();
    auto silent = [&] { CueAfter(waiter, cueDelay); };
    if (!shell || !request || !m_poPlayer || m_poPlayer->IsHuman() || !m_poPlayer->IsComputer()) {
        if (m_poPlayer && m_poPlayer->IsHuman()) ZEL_FAIL("situation line asked of a human player");
        silent();
        return;
    }
    if (request->iSituation == -1 && request->iAlternative == -1) {
        if (!shell->IsSilentEvent(request) && !shell->IsSilentEvent2(request))
            ZEL_FAIL("empty situation request that is not a silent event");
        silent();
        return;
    }
    // The talk level sets the attitude; the importance pulls it towards never or always.
    double a = shell->GetTalkLevel() / 10.0;
    const double importance = request->dImportance;
    DebugPrintf("     attitudeRatio: %f\t importance: %f\n", a, importance);
    // An importance of 0.5 leaves the ratio as it is, 0 brings it to 0 and 1 brings it to 1. At
    // talk level 6 the ratio starts at 0.6; importance 0.25 gives r = 0.5 and a ratio of 0.3,
    // while 0.75 gives r = 0.5 and 0.6 + 0.4 * 0.5 = 0.8.
    if (importance <= 0.5) {
        const double r = (0.5 - importance) / 0.5;
        a = a - a * r;
        DebugPrintf("     decrement ratio: %f\t decremented attitudeRatio: %f\n", r, a);
    } else {
        const double r = (importance - 0.5) / 0.5;
        a = a + (1 - a) * r;
        DebugPrintf("     increment ratio: %f\t incremented attitudeRatio: %f\n", r, a);
    }
    // The draw runs from 0 to 255. A ratio of 0.3 gives 76.8, so draws from 77 up stay silent and
    // about three in ten speak. A ratio of 1 gives 256, which no draw exceeds, so the line is not
    // dropped here.
    if (a * 256 < RandomNumber(256)) {
        DebugPrintf("DoLipSyncComplete() exit early based on line importance.\n");
        silent();
        return;
    }
    const int32_t id = m_poPlayer->GetCharacterNumber();
    int32_t s = request->iSituation;
    if (request->iAlternative != -1) {
        // The alternative replaces a situation that is missing or for which the character has no
        // line. If both are possible, dAlternativeChance decides: at 0.25 the draws 0 to 64 out of
        // 256 take the alternative.
        if (request->iSituation == -1 || !shell->HasSituationLine(id, request->iSituation, -1))
            s = request->iAlternative;
        else if (RandomNumber(256) / 256.0 <= request->dAlternativeChance)
            s = request->iAlternative;
    }
    if (!shell->HasSituationLine(id, s, addressee)) {
        DebugPrintf("DoLipSyncComplete() exit early because no line is available.\n");
        silent();
        return;
    }
    const int32_t line = shell->PickSituationLine(id, s, addressee);
    if (line == -1) {
        ZEL_FAIL("no situation line picked although one is available");
        silent();
        return;
    }
    m_iGesturePicture = 0;
    // The switch uses the situation finally chosen, not the one first asked for, so that the
    // gesture fits the line. If the character's record has no such habit, FindHabitView answers 0
    // and the line is spoken without a gesture.
    switch (s) {
    case SITUATION_BLACKJACK_HIT_ME:
        m_iGesturePicture = FindHabitView("BJ_HIT");
        break;
    case SITUATION_BLACKJACK_I_STAND:
    case SITUATION_BLACKJACK_I_STAND_SEVENTEEN_TO_NINETEEN:
    case SITUATION_BLACKJACK_I_STAND_TWENTY_TO_TWENTYONE:
        m_iGesturePicture = FindHabitView("BJ_STAND");
        break;
    case SITUATION_BLACKJACK_I_DOUBLE_DOWN:
        m_iGesturePicture = FindHabitView("BJ_DOUBLE");
        break;
    case SITUATION_BLACKJACK_I_SPLIT:
        m_iGesturePicture = FindHabitView("BJ_SPLIT");
        break;
    case SITUATION_BLACKJACK_I_TAKE_INSURANCE:
        m_iGesturePicture = FindHabitView("BJ_PASS");
        break;
    default:
        break;
    }
    DoLipSync(line, waiter, cueDelay);
}

// ---------------------------------------------------------------- CharacterScript

CharacterScript::CharacterScript(Character* character) : m_poCharacter(character) {}

// Resets the position in a track that the caller has already loaded through GetTrack. A
// habitPicture of 0, as blinks and speech pass it, leaves the last habit's picture in place.
void CharacterScript::StartTrack(int32_t line, int32_t habitPicture, zelScript* waiter) {
    m_iLine = line;
    m_iPairIndex = 0;
    m_iExpected = 0;
    if (habitPicture != 0) m_iHabitPicture = habitPicture;
    m_oWaiter.Set(waiter);
}

void CharacterScript::StopTrack() {
    // Whatever played is over: the figure rests from the next tick.
    m_iState = CHARACTER_REST;
    // Setting m_iState directly makes IsTalking, IsBlinking and IsDoingHabit answer false at once,
    // without running the rest state's code inside this call. The wait then schedules that code
    // for the next tick.
    Wait(CHARACTER_REST, 0);
}

// Runs the new state's code within the same call, where Wait leaves it to a later tick. Two states
// that enter each other this way would recurse, which Rest guards against.
void CharacterScript::Enter(int32_t state) {
    m_iNextState = state;
    SetState(state);
}

void CharacterScript::ChangeState() {
    Character* c = m_poCharacter;
    Player* p = c ? c->GetPlayer() : nullptr;
    if (!p || p->IsEmpty()) return;
    switch (GetState()) {
    case CHARACTER_REST:
        Rest();
        break;
    case CHARACTER_BLINK_CHOICE: {
        const int32_t count = c->GetRecord()->iBlinkCount;
        // Three times in four the first blink track is taken, and otherwise one is drawn from the
        // whole set, the first included. With 4 tracks the first comes up in 3/4 + 1/16, or 13 of
        // 16 blinks.
        c->DoLipSyncBlink(RandomNumber(4) == 0 ? RandomNumber(count) : 0, nullptr);
        break;
    }
    case CHARACTER_BLINK_STEP:
        BlinkStep();
        break;
    case CHARACTER_HABIT_CHOICE:
        HabitChoice();
        break;
    case CHARACTER_HABIT_STEP:
        HabitStep();
        break;
    case CHARACTER_SPEECH_OPENING:
        SpeechOpening();
        break;
    case CHARACTER_SPEECH_OPENING_STEP:
        SpeechOpeningStep();
        break;
    case CHARACTER_SPEECH_SOUND:
        SpeechSound();
        break;
    case CHARACTER_SPEECH_LIP_SYNC:
        LipSync();
        break;
    case CHARACTER_SPEECH_CLOSING:
        SpeechClosing();
        break;
    case CHARACTER_SPEECH_CLOSING_STEP:
        SpeechClosingStep();
        break;
    case CHARACTER_SPEECH_DONE:
        // This is also what cues the script that waited for the line, by way of Hide and
        // StopTalking. StopTrack schedules rest on the way, so the wait for the blink has to be
        // set afterwards to replace it. BlinkStep, HabitStep and PortraitStep end in the same
        // manner.
        c->UpdatePictures(true, 0);
        Wait(CHARACTER_BLINK_CHOICE, 0);
        break;
    case CHARACTER_PORTRAIT_CHOICE:
        PortraitChoice();
        break;
    case CHARACTER_PORTRAIT_STEP:
        PortraitStep();
        break;
    default:
        break;
    }
}

void CharacterScript::Rest() {
    Character* c = m_poCharacter;
    Player* p = c->GetPlayer();
    Shell* shell = TheShell();
    CharacterPart* body = c->GetBody();
    if (!body || body->IsHidden() || (shell && shell->IsCurrentRoom(ROOM_SYNC_VIEWER))) {
        Wait(CHARACTER_REST, POLL_TICKS);
        return;
    }
    if (p->IsHuman()) {
        // The pause lasts from 180 to 359 ticks, so that several figures at a table do not move in
        // step.
        Wait(CHARACTER_PORTRAIT_CHOICE, 180 + RandomNumber(180));
        return;
    }
    // About one rest in thirty leads to a habit. A talk level of 0 rules habits out, as does low
    // memory.
    const bool habit = RandomNumber(30) == 0 && !IsLowMemory() && shell && shell->GetTalkLevel() > 0;
    // With no idle habits, HabitChoice enters rest again from inside this call. The depth is then
    // 1, so a second lucky draw waits for the next tick below instead of nesting deeper.
    if (habit && m_iRestDepth == 0) {
        ++m_iRestDepth;
        Enter(CHARACTER_HABIT_CHOICE);
        --m_iRestDepth;
        return;
    }
    if (habit) {
        // A character without habits came back here at once: try again next tick.
        Wait(CHARACTER_HABIT_CHOICE, 0);
        return;
    }
    Wait(CHARACTER_BLINK_CHOICE, 180 + RandomNumber(180));
}

void CharacterScript::BlinkStep() {
    Character* c = m_poCharacter;
    if (m_iPairIndex < m_oTrack.iPairCount) {
        const int32_t side = c->GetSidePicture();
        c->ShowBody(side, -1);
        c->ShowHead(side, m_oTrack.GetCel(m_iPairIndex));
        c->GetHead()->Show();
        // The pair just shown is held for its own ticks, so the index may move on only after they
        // are read. Once the last pair has been held, one more call finds the index at the count
        // and ends the blink.
        Wait(CHARACTER_BLINK_STEP, m_oTrack.GetTicks(m_iPairIndex));
        ++m_iPairIndex;
        return;
    }
    c->UpdatePictures(true, 0);
    Enter(CHARACTER_REST);
}

void CharacterScript::HabitChoice() {
    Character* c = m_poCharacter;
    const int32_t id = c->GetPlayer()->GetCharacterNumber();
    const int32_t n = Character::CountIdleHabits(id);
    if (n == 0) {
        Enter(CHARACTER_REST);
        return;
    }
    const CharacterHabit& h = c->GetRecord()->aHabits[RandomNumber(n)];
    c->DoLipSyncHabit(h.iPicture, RandomNumber(h.iVariants), nullptr);
}

void CharacterScript::HabitStep() {
    Character* c = m_poCharacter;
    if (m_iPairIndex < m_oTrack.iPairCount) {
        Shell* shell = TheShell();
        const int32_t id = c->GetPlayer()->GetCharacterNumber();
        // Such a character has a second habit picture, numbered one higher, for the right side of
        // the table.
        const bool mirrored = shell && shell->GetCharacterAltFlag(id) == 1;
        c->ShowBody(m_iHabitPicture + (mirrored && c->IsRightOfCentre() ? 1 : 0),
                    m_oTrack.GetCel(m_iPairIndex));
        c->GetHead()->Hide();
        Wait(CHARACTER_HABIT_STEP, m_oTrack.GetTicks(m_iPairIndex));
        ++m_iPairIndex;
        return;
    }
    c->UpdatePictures(true, 0);
    Enter(CHARACTER_BLINK_CHOICE);
}

void CharacterScript::SpeechOpening() {
    Character* c = m_poCharacter;
    const int32_t id = c->GetPlayer()->GetCharacterNumber();
    const int32_t first = m_oTrack.iPairCount > 0 ? m_oTrack.GetCel(0) : 0;
    if (id == CHARACTER_ID_STILL_SPEAKER) {
        c->ShowBody(STILL_SPEAKER_PICTURE, c->GetBody()->GetCel());
        c->GetHead()->Hide();
        Wait(CHARACTER_SPEECH_SOUND, STEP_TICKS);
    } else if (id == CHARACTER_ID_OPENER && first >= 32) {
        c->ShowBody(OPENER_PICTURE + (first >> 5), 0);
        c->GetHead()->Hide();
        Wait(CHARACTER_SPEECH_OPENING_STEP, STEP_TICKS);
    } else {
        Wait(CHARACTER_SPEECH_SOUND, 0);
    }
}

void CharacterScript::SpeechOpeningStep() {
    CharacterPart* body = m_poCharacter->GetBody();
    if (body->GetCel() >= body->GetLastCel()) {
        Wait(CHARACTER_SPEECH_SOUND, 0);
        return;
    }
    body->SetCel(body->GetCel() + 1);
    Wait(CHARACTER_SPEECH_OPENING_STEP, STEP_TICKS);
}

void CharacterScript::SpeechSound() {
    Character* c = m_poCharacter;
    const int32_t duration = c->GetVoice()->Play(m_iLine, 0, nullptr, -1);
    // A line without mouth pairs is waited out with the figure at rest, and the closing is
    // skipped. A negative duration from Play counts as 0, so the speech then ends on the next
    // tick.
    if (m_oTrack.iPairCount == 0) {
        Wait(CHARACTER_SPEECH_DONE, std::max(duration, 0));
        return;
    }
    // While a gesture picture is set, LipSync leaves the body to this cycle and moves only the
    // head. The body gets the gesture's picture before the cycle, whose Init sets a cel on it.
    if (const int32_t g = c->GetGesturePicture()) {
        auto* gesture = new CharacterAnimationCycle(g, 0, nullptr);
        if (gesture->GetPairCount() > 0) {
            c->GetBody()->SetView(g + (c->IsRightOfCentre() ? 1 : 0));
            c->GetBody()->SetCycle(gesture);
        } else {
            // A gesture without its track: the line goes on without it.
            delete gesture;
            c->SetGesturePicture(0);
        }
    }
    Wait(CHARACTER_SPEECH_LIP_SYNC, 0);
}

// Shows the mouth position for the current pair and chooses how long to hold it. The loop takes
// another turn only when the pair is badly late, so that several can be skipped in one tick until
// the mouth has caught up with the voice.
void CharacterScript::LipSync() {
    Character* c = m_poCharacter;
    zelSound* voice = c->GetVoice();
    for (;;) {
        if (m_iPairIndex >= m_oTrack.iPairCount || voice->IsDone()) {
            Wait(CHARACTER_SPEECH_CLOSING, 0);
            return;
        }
        const uint8_t byte = m_oTrack.GetCel(m_iPairIndex);
        const int32_t side = c->GetSidePicture() + (byte >> 5);
        if (c->GetGesturePicture() == 0) c->ShowBody(side, -1);
        c->ShowHead(side, byte & LIP_SYNC_CEL_MASK);
        c->GetHead()->Show();
        // Follow the sound's own clock: hold longer while ahead, catch up while behind.
        const int32_t now = g_poShell ? g_poShell->GetTicks() : 0;
        const int32_t elapsed = now - voice->GetStartTick();
        int32_t hold = m_oTrack.GetTicks(m_iPairIndex);
        bool late = false;
        // Take a pair of 10 ticks expected at 40. At 34 ticks of sound it is held 10 + 6 = 16, and
        // however far ahead the mouth is, no more than 25. At 52 the hold would be -2, so it
        // becomes 0 and the next pair comes on the next tick. At 60 it would be -10, past the
        // limit of 5, and the next pair is shown in this same call.
        if (m_iExpected > elapsed) {
            hold += std::min(m_iExpected - elapsed, MAX_AHEAD_TICKS);
        } else if (elapsed > m_iExpected) {
            hold -= elapsed - m_iExpected;
            if (hold < 0) {
                late = hold <= -LATE_TICKS;
                hold = 0;
            }
        }
        // A hold never outlasts the sound: the mouth closes when the voice ends.
        hold = std::min(hold, std::max(voice->GetEndTick() - now, 0));
        // The track's own ticks are added here, not the corrected hold. The sum remains the
        // planned time of the next pair, so one correction does not shift the pairs after it.
        m_iExpected += m_oTrack.GetTicks(m_iPairIndex);
        ++m_iPairIndex;
        // On a late pair this wait is replaced in the next turn of the loop.
        Wait(CHARACTER_SPEECH_LIP_SYNC, hold);
        if (!late) return;
    }
}

void CharacterScript::SpeechClosing() {
    Character* c = m_poCharacter;
    c->SetGesturePicture(0);
    const int32_t id = c->GetPlayer()->GetCharacterNumber();
    const int32_t first = m_oTrack.iPairCount > 0 ? m_oTrack.GetCel(0) : 0;
    if (id == CHARACTER_ID_STILL_SPEAKER) {
        c->ShowBody(STILL_SPEAKER_PICTURE, c->GetBody()->GetCel());
        c->GetHead()->Hide();
        Wait(CHARACTER_SPEECH_DONE, STEP_TICKS);
    } else if (id == CHARACTER_ID_OPENER && first >= 32) {
        // The closing shows the opening's picture from its last cel, and SpeechClosingStep walks
        // it back to cel 0, so the movement runs in reverse.
        c->ShowBody(OPENER_PICTURE + (first >> 5), -1);
        c->GetHead()->Hide();
        Wait(CHARACTER_SPEECH_CLOSING_STEP, STEP_TICKS);
    } else {
        Wait(CHARACTER_SPEECH_DONE, 0);
    }
}

void CharacterScript::SpeechClosingStep() {
    CharacterPart* body = m_poCharacter->GetBody();
    if (body->GetCel() <= 0) {
        Wait(CHARACTER_SPEECH_DONE, 0);
        return;
    }
    body->SetCel(body->GetCel() - 1);
    Wait(CHARACTER_SPEECH_CLOSING_STEP, STEP_TICKS);
}

void CharacterScript::PortraitChoice() {
    Character* c = m_poCharacter;
    // The sequence depends on the picture the head is showing, so it has to be chosen before
    // PortraitStep changes the cel. The body keeps its cel throughout.
    const PortraitSequence seq = ChoosePortraitSequence(c->GetHead()->GetView());
    m_oTrack.Read(seq.pairs, size_t(seq.count) * 2);
    m_iPairIndex = 0;
    Enter(CHARACTER_PORTRAIT_STEP);
}

void CharacterScript::PortraitStep() {
    Character* c = m_poCharacter;
    if (m_iPairIndex < m_oTrack.iPairCount) {
        c->GetHead()->SetCel(m_oTrack.GetCel(m_iPairIndex));
        c->GetHead()->Show();
        Wait(CHARACTER_PORTRAIT_STEP, m_oTrack.GetTicks(m_iPairIndex));
        ++m_iPairIndex;
        return;
    }
    c->UpdatePictures(true, 0);
    Enter(CHARACTER_REST);
}

// ---------------------------------------------------------------- CharacterAnimationCycle

CharacterAnimationCycle::CharacterAnimationCycle(int32_t trackBase, int32_t variant, zelScript* caller)
    : zelCycle(caller), m_iTrackBase(trackBase) {
    m_oTrack.Load(trackBase + variant);
    m_iPairIndex = 0;
    // The first pair's time counts from construction, not from Init. An empty track leaves m_bDue
    // false; Doit tests for that case first and ends the cycle.
    m_iNextTime = m_oTrack.iPairCount > 0 ? GameTime() + m_oTrack.GetTicks(0) : 0;
    m_bDue = m_oTrack.iPairCount > 0;
}

void CharacterAnimationCycle::Init(zelProp* client, bool hideWhenDone) {
    (void)hideWhenDone;
    // hideWhenDone is not passed on: the client stays visible after the last cel, whatever the
    // caller asks for.
    zelCycle::Init(client, false);
    if (client && m_oTrack.iPairCount > 0) client->SetCel(m_oTrack.GetCel(0) & LIP_SYNC_CEL_MASK);
}

void CharacterAnimationCycle::Doit() {
    if (!m_bActive) return;
    // A track that could not be read ends at once.
    if (m_oTrack.iPairCount == 0) {
        CycleDone();
        return;
    }
    if (!IsTimeToCycle()) return;
    ++m_iPairIndex;
    if (m_iPairIndex < m_oTrack.iPairCount) {
        if (m_pClient) m_pClient->SetCel(m_oTrack.GetCel(m_iPairIndex) & LIP_SYNC_CEL_MASK);
        // The next hold counts from now, not from the missed deadline, so after a delay the
        // gesture runs on late at its own pace; unlike LipSync it skips no pairs.
        m_iNextTime = GameTime() + m_oTrack.GetTicks(m_iPairIndex);
        m_bDue = true;
        return;
    }
    CycleDone();
}

bool CharacterAnimationCycle::IsTimeToCycle() {
    if (!m_bDue || GameTime() < m_iNextTime) return false;
    // A deadline is used up by the call that finds it passed. Doit has to set both fields again
    // for the next pair, or this keeps answering false.
    m_bDue = false;
    m_iNextTime = 0;
    return true;
}

void CharacterAnimationCycle::CycleDone() {
    zelCycle::CycleDone();
}
