// The seat characters with the built figures of the data set: their sides and
// layering, their idle life, lip-synced lines against the sound's clock on the
// test's timer, the speech decision on a seeded generator, the tracks they
// refuse, and the plaque under them.
#include "CharacterFixture.h"
#include "shell/LipSyncTrack.h"
#include "shell/Plaque.h"
#include "shell/ShellUtilities.h"
#include "shell/SpeechSituations.h"
#include "zellib/platform/Random.h"
#include "zellib/zelEvent.h"
#include "zellib/zelSound.h"
#include "zellib/zelText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace shelltest;
using zeltest::LogCapture;

namespace {
class CharacterTest : public CharacterFixture {};
} // namespace

TEST_F(CharacterTest, SidesPicturesAndLayering) {
    MakeTable();
    Character* barb = Seat(1, BARB);
    ASSERT_TRUE(barb->GetBody()->GetSprite()) << "the built figure of Barb";
    EXPECT_EQ(barb->GetBody()->GetWidth(), CHARACTER_WIDTH);
    // The middle of the 640-wide plane is 320: a centre exactly on it counts as right.
    struct Case {
        int32_t x;
        bool mirror, left;
        int32_t picture;
    } cases[] = {
        {269, false, true, BARB_BASE}, {270, false, false, BARB_BASE + 1},
        {270, true, true, BARB_BASE},  {269, true, false, BARB_BASE + 1},
        {0, false, true, BARB_BASE},   {540, false, false, BARB_BASE + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        barb->SetMirror(c.mirror);
        barb->SetPosition(c.x, 200);
        barb->UpdatePictures(false, 0);
        EXPECT_EQ(barb->IsLeftOfCentre(), c.left);
        EXPECT_EQ(barb->GetBody()->GetView(), c.picture);
        EXPECT_EQ(barb->GetHead()->GetView(), c.picture);
        EXPECT_EQ(barb->GetBody()->GetCel(), barb->GetBody()->GetLastCel());
        EXPECT_EQ(barb->GetHead()->GetCel(), 0);
    }
    barb->SetMirror(false);

    // Head behind the body (in front for character 5), plaque 200 above.
    barb->SetPriority(50);
    EXPECT_EQ(barb->GetBody()->GetPriority(), 50);
    EXPECT_EQ(barb->GetHead()->GetPriority(), 49);
    EXPECT_EQ(barb->GetPlaque()->GetPriority(), 250);
    EXPECT_EQ(barb->GetPriority(), 49);
    Character* five = Seat(2, 5);
    five->SetPriority(50);
    EXPECT_EQ(five->GetHead()->GetPriority(), 51);

    // The habits and gestures by name.
    EXPECT_EQ(barb->FindHabitView("BJ_PASS"), 2201490);
    EXPECT_EQ(barb->FindHabitView("COFFEE"), BARB_BASE + 60);
    EXPECT_EQ(barb->FindHabitView("coffee"), 0);
    EXPECT_EQ(barb->FindHabitView("JUGGLE"), 0);
    const int32_t idle[] = {7, 6, 5, 8, 5, 7, 6, 5};
    for (int32_t id = 13; id <= 20; ++id)
        EXPECT_EQ(Character::CountIdleHabits(id), idle[id - 13]) << id;
    EXPECT_EQ(Character::CountIdleHabits(3), 0);
}

TEST_F(CharacterTest, TheIdleLifeBlinksDoesHabitsAndGlances) {
    MakeTable();
    Character* barb = Seat(1, BARB);
    CharacterScript* script = barb->GetScript();
    ASSERT_NE(script, nullptr);
    // Talk level 0: blinks, never a habit.
    m_poShell->GetLoggedInPlayer()->GetGameSettings()->cTalkLevel = 0;
    bool blinked = false, habit = false;
    for (int i = 0; i < 6000; ++i) {
        Pass(1);
        blinked = blinked || barb->IsBlinking();
        habit = habit || barb->IsDoingHabit();
    }
    EXPECT_TRUE(blinked);
    EXPECT_FALSE(habit);
    // With talk, habits come now and then; while one plays the head is hidden.
    m_poShell->GetLoggedInPlayer()->GetGameSettings()->cTalkLevel = 5;
    ASSERT_TRUE(StepUntil([&] { return barb->IsDoingHabit(); }, 40000));
    EXPECT_TRUE(barb->GetHead()->IsHidden());
    const int32_t habitPicture = script->GetHabitPicture();
    EXPECT_GE(habitPicture, BARB_BASE + 10);
    EXPECT_LT(habitPicture, BARB_BASE + 80) << "habits never start a gesture";
    const int32_t cel = barb->GetBody()->GetCel();
    barb->UpdatePictures(false, 0);
    EXPECT_EQ(barb->GetBody()->GetView() / 2, habitPicture / 2);
    EXPECT_EQ(barb->GetBody()->GetCel(), cel);
    EXPECT_TRUE(barb->GetHead()->IsHidden());
    barb->UpdatePictures(true, 0);
    EXPECT_FALSE(barb->IsDoingHabit());
    EXPECT_EQ(barb->GetBody()->GetView(), BARB_BASE);
    EXPECT_TRUE(barb->GetHead()->IsVisible());

    // A blink plays its track on the head; its number keeps the base, whatever the side.
    barb->SetPosition(500, 200);
    barb->UpdatePictures(true, 0);
    barb->DoLipSyncBlink(2, nullptr);
    Pass(1);
    EXPECT_TRUE(barb->IsBlinking());
    EXPECT_EQ(barb->GetHead()->GetView(), BARB_BASE + 1);
    LipSyncTrack expected;
    ASSERT_EQ(expected.Load(BARB_BASE + 2), LipSyncTrack::TRACK_LOADED);
    EXPECT_EQ(barb->GetHead()->GetCel(), expected.GetCel(0));
    ASSERT_TRUE(StepUntil([&] { return !barb->IsBlinking(); }));
    EXPECT_EQ(barb->GetHead()->GetCel(), 0);
}

TEST_F(CharacterTest, HumanPortraitsGlanceByTheirPicture) {
    MakeTable();
    Player* ada = m_poShell->GetLoggedInPlayer();
    Character* me = ada->GetCharacterObject();
    ASSERT_NE(me, nullptr);
    CharacterScript* script = me->GetScript();
    struct Case {
        int32_t picture;
        int32_t pairs;
    } cases[] = {{1012012, 0}, {1012013, 3}, {1012027, 0}, {1012001, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        me->GetHead()->SetView(c.picture);
        script->Wait(CHARACTER_PORTRAIT_CHOICE, 0);
        Pass(1);
        EXPECT_EQ(script->GetTrack().iPairCount, c.pairs);
        if (c.pairs == 3) {
            EXPECT_EQ(script->GetTrack().GetCel(0), 1);
            EXPECT_EQ(script->GetTrack().GetTicks(0), 5);
            EXPECT_EQ(script->GetTrack().GetCel(1), 2);
        }
    }
    // A face seat shows only its face: its layers stay hidden and the script only polls.
    ada->SetKind(KIND_HUMAN_FACE);
    me->UpdatePictures(true, 0);
    EXPECT_TRUE(me->GetBody()->IsHidden());
    Pass(1);
    EXPECT_EQ(script->GetState(), CHARACTER_REST);
    EXPECT_EQ(script->GetTimer() - m_poShell->GetGameTime(), 500);
}

TEST_F(CharacterTest, AComputerSeatWithAPortraitStaysStill) {
    MakeTable();
    Character* barb = Seat(1, BARB);
    m_poShell->GetSeatPlayer(1)->SetPortraitNumber(0);
    barb->UpdatePictures(true, 0);
    EXPECT_EQ(barb->GetBody()->GetView(), m_poShell->GetHumanPicture(0, true));
    CountingScript* waiter = Waiter();
    barb->DoLipSyncBlink(1, waiter);
    Pass(1);
    EXPECT_EQ(waiter->m_iStates, 1);
    // Its script, left without a wait by its first blink, stands still.
    for (int i = 0; i < 2000; ++i)
        Pass(1);
    EXPECT_FALSE(barb->IsBlinking());
    EXPECT_FALSE(barb->GetScript()->HasTimer());
    // It says nothing either, and its waiter goes on after the delay.
    MakeLine(TEST_LINE, Track({{4, 10}}), 22050);
    barb->DoLipSync(TEST_LINE, waiter, 7);
    Pass(6);
    EXPECT_EQ(waiter->m_iStates, 1);
    Pass(1);
    EXPECT_EQ(waiter->m_iStates, 2);
    EXPECT_FALSE(barb->IsTalking());
}

TEST_F(CharacterTest, TracksAreReadWithinTheirSize) {
    struct Case {
        const char* what;
        size_t size;
        LipSyncTrack::Result result;
        int32_t pairs;
    } cases[] = {
        {"empty", 0, LipSyncTrack::TRACK_LOADED, 0},
        {"one byte", 1, LipSyncTrack::TRACK_LOADED, 0},
        {"odd", 7, LipSyncTrack::TRACK_LOADED, 3},
        {"full", 1024, LipSyncTrack::TRACK_LOADED, 512},
        {"one too many", 1025, LipSyncTrack::TRACK_REFUSED, 0},
        {"far too many", 5000, LipSyncTrack::TRACK_REFUSED, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes(c.size);
        for (size_t i = 0; i < c.size; ++i)
            bytes[i] = uint8_t(i * 7 + 3);
        LipSyncTrack t;
        t.iPairCount = 99;
        EXPECT_EQ(t.Read(bytes.data(), bytes.size()), c.result);
        EXPECT_EQ(t.iPairCount, c.pairs);
        if (c.pairs > 0) {
            EXPECT_EQ(t.GetCel(c.pairs - 1), bytes[size_t(2 * c.pairs - 2)]);
            EXPECT_EQ(t.GetTicks(c.pairs - 1), bytes[size_t(2 * c.pairs - 1)]);
        }
    }
}

TEST_F(CharacterTest, RefusedAndEmptyTracksFallBack) {
    MakeTable();
    Character* barb = Seat(1, BARB);
    CountingScript* waiter = Waiter();
    // A line track over 1024 bytes: not spoken, the waiter goes on after the delay.
    MakeLine(TEST_LINE, std::vector<unsigned char>(1026, 4), 22050);
    {
        LogCapture log;
        barb->DoLipSync(TEST_LINE, waiter, 3);
        EXPECT_TRUE(log.Contains("Assert:"));
    }
    Pass(3);
    EXPECT_EQ(waiter->m_iStates, 1);
    EXPECT_FALSE(barb->IsTalking());
    // A line without a track: the sound plays alone and the script waits as long as it lasts.
    MakeLine(TEST_LINE + 1, {}, 22050);
    barb->DoLipSync(TEST_LINE + 1, waiter, 3);
    ASSERT_TRUE(StepUntil([&] { return barb->GetScript()->GetState() == CHARACTER_SPEECH_SOUND; }));
    const int32_t started = m_poShell->GetGameTime();
    ASSERT_TRUE(StepUntil([&] { return waiter->m_iStates == 2; }));
    // One second of sound and the sound manager's quarter second of margin.
    EXPECT_GE(m_poShell->GetGameTime() - started, 60);
    EXPECT_LE(m_poShell->GetGameTime() - started, 80);
    // Blink and habit tracks over 1024 bytes: nothing plays, and the waiter still goes on.
    const int32_t habit = barb->GetRecord()->aHabits[0].iPicture;
    zeltest::WriteFileBytes(m_oFiles / (std::to_string(BARB_BASE + 2) + ".CDS"),
                            std::vector<unsigned char>(1030, 1));
    zeltest::WriteFileBytes(m_oFiles / (std::to_string(habit + 1) + ".CDS"),
                            std::vector<unsigned char>(1030, 1));
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which == 0 ? "blink" : "habit");
        waiter->m_iStates = 0;
        LogCapture refused;
        if (which == 0)
            barb->DoLipSyncBlink(2, waiter);
        else
            barb->DoLipSyncHabit(habit, 1, waiter);
        EXPECT_TRUE(refused.Contains("Assert:"));
        Pass(2);
        EXPECT_EQ(waiter->m_iStates, 1);
    }
    // A gesture whose track is too long: the line goes on without it.
    zeltest::WriteFileBytes(m_oFiles / "2201480.CDS", std::vector<unsigned char>(2000, 1));
    MakeLine(TEST_LINE + 2, Track({{5, 10}, {6, 10}}), 22050);
    LogCapture log;
    barb->SetGesturePicture(2201480);
    barb->DoLipSync(TEST_LINE + 2, waiter, 3);
    ASSERT_TRUE(StepUntil([&] { return barb->GetScript()->GetState() == CHARACTER_SPEECH_LIP_SYNC; }));
    EXPECT_TRUE(log.Contains("Assert:"));
    EXPECT_EQ(barb->GetBody()->GetView(), BARB_BASE);
    EXPECT_EQ(barb->GetBody()->GetCycle(), nullptr);
}

TEST_F(CharacterTest, LipSyncFollowsTheSoundsClock) {
    MakeTable();
    Character* barb = Seat(1, BARB);
    CharacterScript* script = barb->GetScript();
    // Ten pairs of 6 ticks: mouths 4, 5, 6 ... over a second of sound.
    MakeLine(TEST_LINE,
             Track({{4, 6}, {5, 6}, {6, 6}, {7, 6}, {8, 6}, {9, 6}, {10, 6}, {11, 6}, {4, 6}, {5, 6}}),
             22050);
    barb->DoLipSync(TEST_LINE, nullptr, 0);
    ASSERT_TRUE(StepUntil([&] { return script->GetState() == CHARACTER_SPEECH_SOUND; }));
    const int32_t start = barb->GetVoice()->GetStartTick();
    EXPECT_EQ(start, int32_t(m_oTimer.GetTicks()));
    EXPECT_EQ(barb->GetHead()->GetCel(), 0);
    // The first pair a tick after the sound, its hold already a tick shorter.
    Pass(1);
    EXPECT_EQ(script->GetState(), CHARACTER_SPEECH_LIP_SYNC);
    EXPECT_EQ(barb->GetHead()->GetCel(), 4);
    EXPECT_EQ(script->GetPairIndex(), 1);
    EXPECT_EQ(script->GetTimer() - m_poShell->GetGameTime(), 5);
    // Ten ticks late: within one step the mouth catches up to the sound.
    m_oTimer.Advance(10);
    script->Cue();
    // 11 ticks into the sound: pair 1 (6-11) is due; it is less than 5 ticks late.
    EXPECT_EQ(script->GetPairIndex(), 2);
    EXPECT_EQ(barb->GetHead()->GetCel(), 5);
    m_oTimer.Advance(14);
    script->Cue();
    // 25 ticks in: pair 2 (12-18) was 7 ticks late and went by at once; pair 3
    // (18-24), a tick late, shows.
    EXPECT_EQ(script->GetPairIndex(), 4);
    EXPECT_EQ(barb->GetHead()->GetCel(), 7);
    // Running ahead (frames faster than the clock, still 25 ticks in): pair 4
    // holds 5, then 6 + 5, 6 + 11, and pair 7, 17 ahead, only 6 + 15.
    for (int i = 0; i < 4; ++i)
        script->Cue();
    EXPECT_EQ(script->GetTimer() - m_poShell->GetGameTime(), 6 + 15);
    barb->StopTalking(false);

    // A track longer than its sound stops with the sound: half a second (and
    // the sound manager's quarter second) against a track of 200 ticks.
    std::vector<unsigned char> longTrack;
    for (int i = 0; i < 40; ++i)
        longTrack.insert(longTrack.end(), {(unsigned char)(4 + i % 8), 5});
    MakeLine(TEST_LINE + 1, longTrack, 11025);
    barb->DoLipSync(TEST_LINE + 1, nullptr, 0);
    ASSERT_TRUE(StepUntil([&] { return script->GetState() == CHARACTER_SPEECH_LIP_SYNC; }));
    const int32_t began = m_poShell->GetGameTime();
    ASSERT_TRUE(StepUntil([&] { return !barb->IsTalking(); }));
    EXPECT_LE(m_poShell->GetGameTime() - began, 50);
    // A hold that would outlast the sound ends with it.
    MakeLine(TEST_LINE + 2, Track({{4, 250}, {5, 250}}), 11025);
    barb->DoLipSync(TEST_LINE + 2, nullptr, 0);
    ASSERT_TRUE(StepUntil([&] { return script->GetState() == CHARACTER_SPEECH_LIP_SYNC; }));
    const int32_t held = m_poShell->GetGameTime();
    ASSERT_TRUE(StepUntil([&] { return !barb->IsTalking(); }));
    EXPECT_LE(m_poShell->GetGameTime() - held, 50);
}

TEST_F(CharacterTest, TheWaiterIsCuedOnceOnEveryPath) {
    MakeTable();
    Character* barb = Seat(1, BARB);
    Character* derek = Seat(2, 14);
    MakeLine(TEST_LINE, Track({{4, 10}, {8, 10}, {9, 10}}), 22050);
    MakeLine(TEST_LINE + 1, Track({{5, 10}, {7, 10}}), 11025);
    CountingScript* waiter = Waiter();
    auto settle = [&] {
        for (int i = 0; i < 200; ++i)
            Pass(1);
    };
    // The end of the line.
    barb->DoLipSync(TEST_LINE, waiter, 0);
    settle();
    EXPECT_EQ(waiter->m_iStates, 1) << "end";
    // A click anywhere cuts the line.
    waiter->m_iStates = 0;
    barb->DoLipSync(TEST_LINE, waiter, 0);
    ASSERT_TRUE(StepUntil([&] { return barb->GetScript()->GetState() == CHARACTER_SPEECH_LIP_SYNC; }));
    zelEvent click;
    click.m_iType = EVENT_BUTTON_DOWN;
    click.m_uModifiers = MOD_LEFT_BUTTON;
    click.m_iX = 5, click.m_iY = 5;
    barb->GetBody()->HandleEvent(&click);
    EXPECT_FALSE(barb->IsTalking());
    EXPECT_EQ(barb->GetVoice()->GetPlayHandle(), 0);
    EXPECT_EQ(barb->GetBody()->GetView(), BARB_BASE);
    EXPECT_EQ(barb->GetHead()->GetCel(), 0);
    settle();
    EXPECT_EQ(waiter->m_iStates, 1) << "click";
    EXPECT_TRUE(m_poRoom2->m_aPressed.empty()) << "a click off the figure reaches no hook";
    // A new line cuts the old one: the first waiter goes on then, the second at its end.
    waiter->m_iStates = 0;
    CountingScript second;
    barb->DoLipSync(TEST_LINE, waiter, 0);
    Pass(5);
    barb->DoLipSync(TEST_LINE + 1, &second, 0);
    Pass(1);
    EXPECT_EQ(waiter->m_iStates, 1) << "new line";
    settle();
    EXPECT_EQ(waiter->m_iStates, 1);
    // Speech off, and a decision that says nothing: after the delay.
    waiter->m_iStates = 0;
    m_poShell->GetLoggedInPlayer()->GetGameSettings()->ucSpeech = 0;
    barb->DoLipSync(TEST_LINE, waiter, 4);
    settle();
    EXPECT_EQ(waiter->m_iStates, 1) << "speech off";
    m_poShell->GetLoggedInPlayer()->GetGameSettings()->ucSpeech = 1;
    SituationRequest none;
    none.iSeat = 1;
    none.iSituation = 999; // no such situation, so no line
    none.dImportance = 1;
    {
        LogCapture unknown;
        m_poShell->ReactToSituation(&none, waiter, 4, false);
    }
    settle();
    EXPECT_EQ(waiter->m_iStates, 2) << "silence";
    // Two characters speak at once, each in its own voice.
    waiter->m_iStates = 0;
    barb->DoLipSync(TEST_LINE, waiter, 0);
    derek->DoLipSync(TEST_LINE + 1, waiter, 0);
    Pass(4);
    EXPECT_TRUE(barb->IsTalking());
    EXPECT_TRUE(derek->IsTalking());
    EXPECT_NE(barb->GetVoice()->GetPlayHandle(), 0);
    EXPECT_NE(derek->GetVoice()->GetPlayHandle(), 0);
    settle();
    EXPECT_EQ(waiter->m_iStates, 2) << "two at once";
}

TEST_F(CharacterTest, TheDecisionToSpeakOnASeededGenerator) {
    MakeTable();
    Character* barb = Seat(1, BARB);
    GameSettings* s = m_poShell->GetLoggedInPlayer()->GetGameSettings();
    s->ucSpeech = 0; // decided, not voiced
    // The chance to speak: talk level / 10 pulled towards 0 or 1 by the importance.
    struct Case {
        int talk;
        double importance, attitude;
    } cases[] = {{0, 0, 0},  {0, 0.5, 0},  {0, 1, 1},  {5, 0, 0},       {5, 0.5, 0.5},  {5, 1, 1},
                 {10, 0, 0}, {10, 0.5, 1}, {10, 1, 1}, {5, 0.75, 0.75}, {10, 0.25, 0.5}};
    Random generator(777), twin(777);
    ScopedRandomSource seeded(&generator);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.talk) + " " + std::to_string(c.importance));
        s->cTalkLevel = int8_t(c.talk);
        for (int round = 0; round < 40; ++round) {
            m_poShell->ClearSpeechMarks();
            SituationRequest r;
            r.iSeat = 1;
            r.iSituation = SITUATION_GENERIC_I_WIN;
            r.dImportance = c.importance;
            const int d = int(twin.Get(256));
            const bool speaks = !(c.attitude * 256 < d);
            m_poShell->ReactToSituation(&r, nullptr, 0, false);
            SituationInstance* row = m_poShell->FindSituationInstance(BARB, SITUATION_GENERIC_I_WIN, -1);
            int used = 0;
            for (int i = 0; i < 5; ++i)
                used += row->aucUsed[i];
            EXPECT_EQ(used, speaks ? 1 : 0);
            // The line pick draws once when every line is free.
            if (speaks) twin.Get(5);
        }
    }
    // The alternative: taken without a draw when the first has no line; with
    // chance 0 only when the draw e is 0.
    s->cTalkLevel = 10;
    SituationRequest r;
    r.iSeat = 1;
    r.iSituation = 999; // no such situation, so no line for it
    r.iAlternative = SITUATION_GENERIC_I_WIN;
    r.dImportance = 1;
    m_poShell->ClearSpeechMarks();
    twin.Get(256);
    m_poShell->ReactToSituation(&r, nullptr, 0, false);
    twin.Get(5);
    SituationInstance* win = m_poShell->FindSituationInstance(BARB, SITUATION_GENERIC_I_WIN, -1);
    int used = 0;
    for (int i = 0; i < 5; ++i)
        used += win->aucUsed[i];
    EXPECT_EQ(used, 1);
    r.iSituation = SITUATION_GENERIC_I_LEAVE_TABLE;
    r.dAlternativeChance = 0;
    SituationInstance* leave = m_poShell->FindSituationInstance(BARB, SITUATION_GENERIC_I_LEAVE_TABLE, -1);
    for (int round = 0; round < 300; ++round) {
        m_poShell->ClearSpeechMarks();
        twin.Get(256);
        const bool alternative = twin.Get(256) == 0;
        m_poShell->ReactToSituation(&r, nullptr, 0, false);
        twin.Get(alternative ? 5 : 4);
        int left = 0, won = 0;
        for (int i = 0; i < 5; ++i)
            left += leave->aucUsed[i], won += win->aucUsed[i];
        EXPECT_EQ(won, alternative ? 1 : 0);
        EXPECT_EQ(left, alternative ? 0 : 1);
    }
    // Every line said: the marks start over.
    m_poShell->ClearSpeechMarks();
    r.iAlternative = -1;
    for (int i = 0; i < 4 + 2; ++i) {
        m_poShell->ReactToSituation(&r, nullptr, 0, false);
    }
    int marks = 0;
    for (int i = 0; i < 4; ++i)
        marks += leave->aucUsed[i];
    EXPECT_EQ(marks, 2);
    (void)barb;
}

TEST_F(CharacterTest, BlackjackLinesComeWithTheirGestures) {
    MakeTable();
    Character* barb = Seat(1, BARB);
    // Lines of the tests for the blackjack situations, in a folder of their own.
    const SituationInstance* hit = m_poShell->FindSituationInstance(BARB, SITUATION_BLACKJACK_HIT_ME, -1);
    struct Case {
        int32_t situation;
        const char* gesture;
    } cases[] = {
        {SITUATION_BLACKJACK_HIT_ME, "BJ_HIT"},
        {SITUATION_BLACKJACK_I_STAND, "BJ_STAND"},
        {SITUATION_BLACKJACK_I_STAND_SEVENTEEN_TO_NINETEEN, "BJ_STAND"},
        {SITUATION_BLACKJACK_I_STAND_TWENTY_TO_TWENTYONE, "BJ_STAND"},
        {SITUATION_BLACKJACK_I_DOUBLE_DOWN, "BJ_DOUBLE"},
        {SITUATION_BLACKJACK_I_SPLIT, "BJ_SPLIT"},
        {SITUATION_BLACKJACK_I_TAKE_INSURANCE, "BJ_PASS"},
        {SITUATION_BLACKJACK_I_BUST, nullptr},
        {SITUATION_GENERIC_I_WIN, nullptr},
    };
    ASSERT_NE(hit, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        const SituationInstance* row = m_poShell->FindSituationInstance(BARB, c.situation, -1);
        MakeLine(row->iFirstLine, Track({{4, 20}, {8, 20}}), 22050);
        SituationRequest r;
        r.iSeat = 1;
        r.iSituation = c.situation;
        r.dImportance = 1;
        m_poShell->ReactToSituation(&r, nullptr, 0, false);
        EXPECT_EQ(barb->GetGesturePicture(), c.gesture ? barb->FindHabitView(c.gesture) : 0);
        if (c.gesture) {
            ASSERT_TRUE(
                StepUntil([&] { return barb->GetScript()->GetState() == CHARACTER_SPEECH_LIP_SYNC; }));
            // The gesture's own picture on the body, the mouth behind it.
            EXPECT_EQ(barb->GetBody()->GetView(), barb->FindHabitView(c.gesture));
            EXPECT_NE(barb->GetBody()->GetCycle(), nullptr);
            EXPECT_TRUE(barb->GetHead()->IsVisible());
        }
        barb->StopTalking(false);
        barb->UpdatePictures(true, 0);
    }
    // A character without the gesture speaks without one (character 3 has no habits).
    Character* plain = Seat(2, 3);
    EXPECT_EQ(plain->FindHabitView("BJ_HIT"), 0);
}

TEST_F(CharacterTest, ThePlaqueShowsTheSeatAndBlinksWhenTheRoomSaysSo) {
    CharacterRoom* room = MakeTable();
    Character* barb = Seat(1, BARB);
    Plaque* plaque = barb->GetPlaque();
    ASSERT_TRUE(plaque->IsVisible());
    EXPECT_EQ(plaque->GetView(), PIC_PLAQUE);
    // A name wider than the plaque is cut to its width less 37.
    Player* p = m_poShell->GetSeatPlayer(1);
    p->SetName("Bartholomewwwww");
    barb->UpdatePictures(false, 0);
    EXPECT_LE(plaque->GetNameText()->GetWidth(), plaque->GetWidth() - 37);
    EXPECT_LT(strlen(plaque->GetNameText()->GetText()), strlen("Bartholomewwwww"));
    p->SetName("");
    barb->UpdatePictures(false, 0);
    EXPECT_STREQ(plaque->GetNameText()->GetText(), ::GetString(STR_PLAYER_NO_NAME));
    p->SetName("Barb");

    // A badge beside it: on the right of it from the middle of the plane on.
    room->m_iBadge = PIC_BUTTON;
    for (int32_t x : {400, 100}) {
        barb->SetPosition(x, 200);
        barb->UpdatePictures(false, 0);
        zelView* badge = plaque->GetBadge();
        ASSERT_TRUE(badge->IsVisible()) << x;
        const bool right = plaque->GetViewX() + plaque->GetWidth() / 2 >= 320;
        EXPECT_EQ(badge->GetViewX(), right
                                         ? plaque->GetViewX() + 3
                                         : plaque->GetViewX() + plaque->GetWidth() - (badge->GetWidth() + 4));
        EXPECT_EQ(badge->GetViewY(), plaque->GetViewY() + 5 - badge->GetHeight());
    }
    // A picture of the character's own replaces the room's from then on, without the badge.
    barb->UpdatePictures(false, PIC_BUTTON_WIDE);
    EXPECT_EQ(plaque->GetView(), PIC_BUTTON_WIDE);
    EXPECT_TRUE(plaque->GetBadge()->IsHidden());
    barb->UpdatePictures(true, 0);
    EXPECT_EQ(plaque->GetView(), PIC_BUTTON_WIDE);
    EXPECT_EQ(barb->GetPlaquePicture(), PIC_BUTTON_WIDE);

    // Blinking: every plaque time the other picture; when the room stops, the plain one.
    barb->SetPosition(200, 200);
    room->m_poHighlighted = barb;
    m_uMilliseconds = 1000;
    Pass(1);
    EXPECT_TRUE(plaque->IsHighlighted());
    EXPECT_EQ(plaque->GetView(), PIC_BUTTON);
    m_uMilliseconds += m_poShell->GetPlaqueTime() - 1;
    Pass(1);
    EXPECT_TRUE(plaque->IsHighlighted());
    m_uMilliseconds += 1;
    Pass(1);
    EXPECT_FALSE(plaque->IsHighlighted());
    m_uMilliseconds += 1000;
    Pass(1);
    room->m_poHighlighted = nullptr;
    Pass(1);
    EXPECT_FALSE(plaque->IsHighlighted());
    EXPECT_EQ(plaque->GetView(), PIC_PLAQUE);

    // A press and a release on it reach the room once, with the seat's player.
    zelEvent down, up;
    down.m_iType = EVENT_BUTTON_DOWN;
    down.m_uModifiers = MOD_LEFT_BUTTON;
    down.m_iX = plaque->GetViewX() + plaque->GetWidth() / 2;
    down.m_iY = plaque->GetViewY() + plaque->GetHeight() / 2;
    up = down;
    up.m_iType = EVENT_BUTTON_UP;
    plaque->HandleEvent(&down);
    plaque->HandleEvent(&up);
    ASSERT_EQ(room->m_aSeatClicks.size(), 1u);
    EXPECT_EQ(room->m_aSeatClicks[0], p);
    // A room without plaques hides them (unless a character has a picture of its own).
    room->m_iPlaque = 0;
    Character* derek = Seat(2, 14);
    EXPECT_TRUE(derek->GetPlaque()->IsHidden());
    EXPECT_TRUE(derek->GetPlaque()->GetNameText()->IsHidden());
    barb->UpdatePictures(true, 0);
    EXPECT_TRUE(plaque->IsVisible());
}
