// The lip-sync viewer with the built characters: its lists in the three
// modes, stepping through lines, situations and characters as the locks say,
// the missing lines, and the figure turned round by its check box.
#include "shell/SyncViewerRoom.h"
#include "CharacterFixture.h"
#include "shell/SpeechSituations.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelRadioButton.h"
#include "zellib/zelSound.h"

#include <gtest/gtest.h>

#include <string>

using namespace shelltest;

namespace {

class SyncViewerTest : public CharacterFixture {
protected:
    SyncViewerRoom* Viewer() { return dynamic_cast<SyncViewerRoom*>(m_poShell->GetCurrentRoom()); }
    std::string Item(zelListBox* list, int i) { return list->GetItemText(i); }
    int IndexOf(zelListBox* list, const char* text) { return list->FindItem(text); }
    // Where the viewer stands: character, situation and line.
    struct Place {
        int32_t character;
        std::string situation;
        int32_t line;
    };
    Place Where() {
        SyncViewerRoom* v = Viewer();
        const int32_t s = v->GetSituationList()->GetSelection();
        return {v->GetCharacterId(), s >= 0 ? Item(v->GetSituationList(), s) : "",
                v->GetLineList()->GetSelection()};
    }
    // The mode's radio button, as a click on it leaves things.
    void Mode(int32_t id) {
        Viewer()->GetModeGroup()->SelectId(id);
        Viewer()->OnButton(id);
    }
    void SetLocks(bool situation, bool character) {
        SyncViewerRoom* v = Viewer();
        if (situation != v->GetLockSituationBox()->IsChecked()) v->GetLockSituationBox()->Toggle();
        if (character != v->GetLockCharacterBox()->IsChecked()) v->GetLockCharacterBox()->Toggle();
    }
};

} // namespace

TEST_F(SyncViewerTest, ItListsEverySituationHabitAndBlinkOfTheCharacter) {
    OpenViewer();
    SyncViewerRoom* v = Viewer();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetCharacterId(), 13) << "RoomChar 0";
    EXPECT_TRUE(v->GetLockCharacterBox()->IsChecked());
    EXPECT_FALSE(v->GetLockSituationBox()->IsChecked());
    Character* c = v->GetViewerPlayer()->GetCharacterObject();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetX(), 100);
    EXPECT_EQ(c->GetY(), 77);
    EXPECT_TRUE(c->GetBody()->IsVisible());

    zelListBox* situations = v->GetSituationList();
    EXPECT_EQ(situations->GetNumItems(), 181);
    EXPECT_EQ(Item(situations, 0), "GENERIC_POSITIVE_HAPPY");
    EXPECT_GE(IndexOf(situations, "Marcus: CTC_GOOD_FOR_CHARACTER"), 0);
    EXPECT_EQ(v->GetMissingList()->GetNumItems(), 0);
    // The lines of a situation are there; one whose track is empty is listed as missing.
    situations->SetSelection(0, true);
    EXPECT_EQ(v->GetLineList()->GetNumItems(), 20);
    EXPECT_EQ(Item(v->GetLineList(), 19), "19");
    const SituationInstance* fold = m_poShell->FindSituationInstance(13, SITUATION_POKER_I_FOLD, -1);
    zeltest::WriteFileBytes(m_oFiles / (std::to_string(fold->iFirstLine + 1) + ".CDS"), {});
    m_oApp.m_poResourceManager->Purge(0);
    situations->SetSelection(IndexOf(situations, "POKER_I_FOLD"), true);
    EXPECT_EQ(Item(v->GetLineList(), 0), "0");
    EXPECT_EQ(Item(v->GetLineList(), 1), "1 [missing line]");

    // Habits: the idle ones and the gestures, with their variants; blinks: the four tracks.
    Mode(VIEWER_MODE_HABITS);
    EXPECT_EQ(situations->GetNumItems(), 13);
    EXPECT_EQ(Item(situations, 5), "COFFEE");
    EXPECT_EQ(Item(situations, 12), "BJ_PASS");
    situations->SetSelection(5, true);
    EXPECT_EQ(v->GetLineList()->GetNumItems(), 2);
    v->GetLineList()->SetSelection(1, true);
    Pass(1);
    EXPECT_TRUE(c->IsDoingHabit());
    EXPECT_EQ(c->GetScript()->GetHabitPicture(), BARB_BASE + 60);
    Mode(VIEWER_MODE_BLINKS);
    EXPECT_EQ(situations->GetNumItems(), 1);
    EXPECT_EQ(Item(situations, 0), "<blinks>");
    situations->SetSelection(0, true);
    EXPECT_EQ(v->GetLineList()->GetNumItems(), 4);
}

TEST_F(SyncViewerTest, StepsThroughLinesSituationsAndCharactersAsTheLocksSay) {
    OpenViewer();
    SyncViewerRoom* v = Viewer();
    zelListBox* situations = v->GetSituationList();
    const int32_t happy = 0, elation = 1;
    struct Case {
        bool lockSituation, lockCharacter;
        Place after;
    } cases[] = {
        {false, true, {13, "GENERIC_POSITIVE_ELATION", 0}},
        {true, false, {14, "GENERIC_POSITIVE_HAPPY", 0}},
        {false, false, {14, "GENERIC_POSITIVE_ELATION", 0}},
        {true, true, {13, "GENERIC_POSITIVE_HAPPY", 0}},
    };
    (void)elation;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lockSituation) + std::to_string(c.lockCharacter));
        while (v->GetCharacterId() != 13)
            v->OnButton(VIEWER_NEXT_CHARACTER);
        SetLocks(c.lockSituation, c.lockCharacter);
        situations->SetSelection(happy, true);
        v->GetLineList()->SetSelection(19, true);
        v->OnButton(VIEWER_NEXT_LINE);
        const Place p = Where();
        EXPECT_EQ(p.character, c.after.character);
        EXPECT_EQ(p.situation, c.after.situation);
        EXPECT_EQ(p.line, c.after.line);
        // The line selected is the one playing.
        Pass(3);
        EXPECT_TRUE(v->GetViewerPlayer()->GetCharacterObject()->IsTalking());
    }
    // Back again: the last line of the situation before.
    SetLocks(false, true);
    situations->SetSelection(elation, true);
    v->GetLineList()->SetSelection(0, true);
    v->OnButton(VIEWER_PREV_LINE);
    EXPECT_EQ(Where().situation, "GENERIC_POSITIVE_HAPPY");
    EXPECT_EQ(Where().line, 19);
    v->OnButton(VIEWER_PREV_LINE);
    EXPECT_EQ(Where().line, 18);

    // A long row, addressed to a character, is found again whole with the next character.
    SetLocks(true, false);
    while (v->GetCharacterId() != 13)
        v->OnButton(VIEWER_NEXT_CHARACTER);
    const int row = IndexOf(situations, "Veronica: CTC_UNLUCKY_FOR_CHARACTER");
    ASSERT_GE(row, 0);
    situations->SetSelection(row, true);
    v->GetLineList()->SetSelection(1, true);
    v->OnButton(VIEWER_NEXT_LINE);
    EXPECT_EQ(Where().character, 14);
    EXPECT_EQ(Where().situation, "Veronica: CTC_UNLUCKY_FOR_CHARACTER");

    // Prev on the first character goes round to the last.
    while (v->GetCharacterId() != 13)
        v->OnButton(VIEWER_NEXT_CHARACTER);
    v->OnButton(VIEWER_PREV_CHARACTER);
    EXPECT_EQ(v->GetCharacterId(), 20);
    EXPECT_STREQ(v->GetViewerPlayer()->GetName(), "Yvonne");
}

TEST_F(SyncViewerTest, AMissingTrackPlaysItsSoundAloneAndTheFigureTurnsRound) {
    OpenViewer();
    SyncViewerRoom* v = Viewer();
    Character* c = v->GetViewerPlayer()->GetCharacterObject();
    // A game line with a sound but an empty track.
    const SituationInstance* fold = m_poShell->FindSituationInstance(13, SITUATION_POKER_I_FOLD, -1);
    zeltest::WriteFileBytes(m_oFiles / (std::to_string(fold->iFirstLine) + ".CDS"), {});
    MakeLine(fold->iFirstLine, {}, 22050);
    v->GetSituationList()->SetSelection(IndexOf(v->GetSituationList(), "POKER_I_FOLD"), true);
    EXPECT_EQ(Item(v->GetLineList(), 0), "0 [missing line]");
    v->GetLineList()->SetSelection(0, true);
    ASSERT_TRUE(StepUntil([&] { return c->GetVoice()->GetPlayHandle() != 0; }, 10));
    EXPECT_EQ(c->GetScript()->GetState(), CHARACTER_SPEECH_SOUND);
    EXPECT_EQ(c->GetHead()->GetCel(), 0);
    Pass(1);
    EXPECT_EQ(c->GetHead()->GetCel(), 0) << "no lip sync";

    // The check box is read after every button, whatever it was.
    EXPECT_EQ(c->GetBody()->GetView(), BARB_BASE);
    v->GetReverseBox()->Toggle();
    v->OnButton(12345);
    EXPECT_TRUE(c->IsMirrored());
    EXPECT_EQ(c->GetBody()->GetView(), BARB_BASE + 1);
    v->GetReverseBox()->Toggle();
    v->OnButton(VIEWER_PLAY);
    EXPECT_FALSE(c->IsMirrored());
    // The idle life waits in the viewer: the figure only polls.
    c->StopTalking(false);
    Pass(2);
    EXPECT_EQ(c->GetScript()->GetState(), CHARACTER_REST);
    EXPECT_EQ(c->GetScript()->GetTimer() - m_poShell->GetGameTime(), 499);
    // Exit leads to the first room.
    v->OnButton(VIEWER_EXIT);
    EXPECT_EQ(m_poShell->GetNewRoom(), m_poShell->GetFirstRoom());
}
