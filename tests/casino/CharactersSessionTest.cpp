// The characters through the window, as a player meets them: a table of
// four seats where one character talks, one is in a habit and the human sits
// with a portrait; then the lip-sync viewer, where every one of the eight
// says a line with voice and moving mouth. Run headless by ctest, and once
// more under Xvfb on every screen, where both are kept as screenshots.
#include "tests/casino/HighCardFixture.h"

#include "shell/Character.h"
#include "shell/SpeechSituations.h"
#include "shell/SyncViewerRoom.h"
#include "tests/support/XvfbRun.h"
#include "zellib/zelButton.h"
#include "zellib/zelListBox.h"
#include "zellib/zelSound.h"

#include <set>

namespace tabletest {
namespace {

class CharactersSession : public HighCardFixture {};

TEST_F(CharactersSession, ATableOfTalkingCharactersAndTheViewerPlayingAllEight) {
    MakeCasino();
    GetPlayer(0)->GetGameSettings()->ucSpeech = 1;
    HighCardRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    // Seats 1 to 3 hold computer characters; seat 0 is the human's portrait.
    std::vector<Character*> figures;
    for (int seat = 1; seat < HIGH_CARD_SEATS; ++seat) {
        CasinoPlayer* p = GetPlayer(seat);
        ASSERT_TRUE(p->IsComputer()) << seat;
        figures.push_back(p->GetCharacterObject());
        ASSERT_NE(figures.back(), nullptr);
    }
    ASSERT_TRUE(GetPlayer(0)->IsHuman());
    Character* talker = figures[0];
    Character* fidget = figures[1];
    const int32_t id = GetPlayer(1)->GetCharacterNumber();
    const SituationInstance* hello =
        m_poShell->FindSituationInstance(id, SITUATION_GENERIC_I_SIT_AT_TABLE, -1);
    ASSERT_NE(hello, nullptr);
    talker->DoLipSync(hello->iFirstLine, nullptr, 0);
    const int32_t habit = fidget->GetRecord()->aHabits[0].iPicture;
    fidget->DoLipSyncHabit(habit, 0, nullptr);
    std::set<int32_t> mouths;
    for (int i = 0; i < 20; ++i) {
        Pass();
        if (talker->IsTalking()) mouths.insert(talker->GetHead()->GetCel());
    }
    EXPECT_TRUE(talker->IsTalking());
    EXPECT_TRUE(fidget->IsDoingHabit());
    EXPECT_GE(mouths.size(), 2u) << "the mouth moves";
    Screenshot("characters");

    // The viewer: each character in turn says a line, in its voice, with its mouth moving.
    m_poShell->SetNewRoom(ROOM_SYNC_VIEWER);
    Pass(3);
    auto* viewer = dynamic_cast<SyncViewerRoom*>(m_poShell->GetCurrentRoom());
    ASSERT_NE(viewer, nullptr);
    std::set<int32_t> seen;
    for (int n = 0; n < 8; ++n) {
        const int32_t who = viewer->GetCharacterId();
        seen.insert(who);
        SCOPED_TRACE(who);
        EXPECT_EQ(viewer->GetMissingList()->GetNumItems(), 0);
        Character* c = viewer->GetViewerPlayer()->GetCharacterObject();
        ASSERT_NE(c, nullptr);
        // A game line: the third situation of the poker block.
        zelListBox* situations = viewer->GetSituationList();
        int row = -1;
        for (int i = 0; i < situations->GetNumItems() && row == -1; ++i)
            if (std::string(situations->GetItemText(i)) == "POKER_I_RAISE") row = i;
        ASSERT_GE(row, 0);
        situations->SetSelection(row, true);
        viewer->GetLineList()->SetSelection(1, true);
        std::set<int32_t> cels;
        bool voiced = false;
        for (int i = 0; i < 40; ++i) {
            Pass();
            voiced |= c->GetVoice()->GetPlayHandle() != 0;
            if (c->IsTalking()) cels.insert(c->GetHead()->GetCel());
        }
        EXPECT_TRUE(voiced);
        EXPECT_GE(cels.size(), 2u);
        if (n == 3) Screenshot("lip-sync-viewer");
        Click(m_poShell->GetMainPlane()->FindButton(VIEWER_NEXT_CHARACTER));
        Pass(2);
    }
    EXPECT_EQ(seen.size(), 8u);
}

// The session once more on an X server of its own, on every screen.
TEST(CharactersXvfb, ScreenshotsOfTheTableAndTheViewer) {
    zeltest::CheckScreenshotsOnEveryScreen("CharactersSession.*", "characters",
                                           {"characters.png", "lip-sync-viewer.png"});
}

} // namespace
} // namespace tabletest
