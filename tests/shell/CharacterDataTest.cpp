// The characters' part of the built data set: every picture and track the
// table names, every track's cels inside its picture, every recorded line
// with its sound and a track exactly as long, and nothing the viewer would
// list as missing.
#include "CharacterFixture.h"
#include "shell/LipSyncTrack.h"
#include "shell/SpeechSituations.h"
#include "shell/SyncViewerRoom.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/TSprite.h"
#include "zellib/platform/VSound.h"

#include <gtest/gtest.h>

#include <string>

using namespace shelltest;

namespace {

// Checks the built character resources against the tables that number them. The fixture opens
// pictures through the resource manager, giving back what it takes, and walks lip-sync tracks
// against the cel count of the picture they play on. The tests build on it from three sides: the
// character table's pictures and tracks, the recorded lines with their sounds, and the lists the
// viewer shows. Each test sets up its shell before touching either the tables or the manager.
class CharacterDataTest : public CharacterFixture {
protected:
    ResourceManager* Manager() { return m_oApp.m_poResourceManager; }
    // The cels of a picture of the data set, 0 when it is not there.
    int32_t Cels(int32_t picture) {
        Resource* r = Manager()->Get(kResTEX, picture);
        TSprite* sprite = dynamic_cast<TSprite*>(r);
        // A null or non-sprite resource leaves the cast null, so absence, a wrong type and a
        // sprite without loops all give 0. The count is taken before the release because the
        // sprite is the same object as the resource.
        const int32_t n = sprite && sprite->GetNumLoops() > 0 ? sprite->GetNumCels(0) : 0;
        if (r) Manager()->Release(r);
        return n;
    }
    // Each pair's cel (masked) below the picture's cels, and the track there at all.
    void ExpectTrackIn(int32_t track, int32_t picture, uint8_t mask, int32_t* tracks) {
        LipSyncTrack t;
        // A failed ASSERT leaves only this helper; the caller goes on with the next track, and the
        // total stays short by one.
        ASSERT_EQ(t.Load(track), LipSyncTrack::TRACK_LOADED) << track;
        ASSERT_GT(t.iPairCount, 0) << track;
        ++*tracks;
        const int32_t cels = Cels(picture);
        for (int32_t i = 0; i < t.iPairCount; ++i) {
            EXPECT_LT(t.GetCel(i) & mask, cels) << "track " << track << " pair " << i;
            // No bits may be set outside the mask. With mask 0xFF nothing is left over, so this
            // matters only for gestures.
            EXPECT_EQ(t.GetCel(i) & ~mask & 0xFF, 0) << "track " << track << " pair " << i;
        }
    }
};

} // namespace

TEST_F(CharacterDataTest, EveryPictureAndTrackOfTheTableIsThereAndFits) {
    MakeRoomShell(1);
    int32_t pictures = 0, tracks = 0;
    const AICharacterRecord* table = GetAICharacterTable();
    for (int i = 0; table[i].iId != -1; ++i) {
        const AICharacterRecord& r = table[i];
        if (r.iId < 13 || r.iId > 20) continue;
        SCOPED_TRACE(r.szName);
        for (int32_t side : {0, 1}) {
            EXPECT_EQ(Cels(r.iPictureBase + side), 13);
            pictures += Cels(r.iPictureBase + side) > 0;
        }
        for (int32_t b = 0; b < r.iBlinkCount; ++b)
            ExpectTrackIn(r.iPictureBase + b, r.iPictureBase, 0xFF, &tracks);
        // The habit list ends at its first zero picture or when the array is full.
        for (int h = 0; h < MAX_CHARACTER_HABITS && r.aHabits[h].iPicture; ++h) {
            const CharacterHabit& habit = r.aHabits[h];
            const bool gesture = std::string(habit.szName).rfind("BJ_", 0) == 0;
            for (int32_t side : {0, 1}) {
                EXPECT_GT(Cels(habit.iPicture + side), 1) << habit.szName;
                // Tracks are checked against the first side only; equal counts make that hold for
                // the other side too.
                EXPECT_EQ(Cels(habit.iPicture + side), Cels(habit.iPicture)) << habit.szName;
                pictures += Cels(habit.iPicture + side) > 0;
            }
            for (int32_t v = 0; v < habit.iVariants; ++v)
                ExpectTrackIn(habit.iPicture + v, habit.iPicture, gesture ? LIP_SYNC_CEL_MASK : 0xFF,
                              &tracks);
        }
    }
    // Eight characters with two sides give 16, which leaves 194 for 97 habits and gestures of two
    // sides each.
    EXPECT_EQ(pictures, 210);
    EXPECT_EQ(tracks, 178);
}

TEST_F(CharacterDataTest, EveryLineHasItsSoundAndATrackAsLong) {
    MakeRoomShell(1);
    int32_t lines = 0;
    const SituationInstance* rows = GetSituationInstances();
    for (int i = 0; i < NUM_SITUATION_INSTANCES; ++i) {
        const SituationRecord* s = m_poShell->FindSituation(rows[i].iSituation);
        ASSERT_NE(s, nullptr);
        const int32_t picture = m_poShell->GetCharacterViewBase(rows[i].iCharacter, true);
        const int32_t cels = Cels(picture);
        for (int32_t k = 0; k < s->iLineCount; ++k) {
            const int32_t line = rows[i].iFirstLine + k;
            if (!m_poShell->IsLineResourcePresent(line)) continue;
            ++lines;
            Resource* r = Manager()->Get(kResWAV, line);
            VSound* sound = dynamic_cast<VSound*>(r);
            ASSERT_TRUE(sound && sound->m_uFrames > 0 && sound->m_uRate == 22050) << line;
            // Ticks of 60 a second, rounded, as the track builder counts them.
            const int64_t length = (int64_t(sound->m_uFrames) * 120 + sound->m_uRate) / (2 * sound->m_uRate);
            Manager()->Release(r);
            LipSyncTrack t;
            ASSERT_EQ(t.Load(line), LipSyncTrack::TRACK_LOADED) << line;
            EXPECT_EQ(t.SumTicks(t.iPairCount), length) << line;
            for (int32_t p = 0; p < t.iPairCount; ++p) {
                EXPECT_LT(t.GetCel(p) & LIP_SYNC_CEL_MASK, cels) << line;
                EXPECT_EQ(t.GetCel(p) >> 5, 0) << line;
            }
        }
    }
    // The generic lines of all eight characters.
    EXPECT_GE(lines, 8 * 231);
}

TEST_F(CharacterDataTest, TheViewerListsNothingMissing) {
    OpenViewer();
    SyncViewerRoom* viewer = dynamic_cast<SyncViewerRoom*>(m_poShell->GetCurrentRoom());
    ASSERT_NE(viewer, nullptr);
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(viewer->GetCharacterId());
        EXPECT_EQ(viewer->GetMissingList()->GetNumItems(), 0);
        // The generic situations come first, every line recorded.
        for (int s = 0; s < 45; ++s) {
            // The selection comes first, as the line list read below depends on it.
            viewer->GetSituationList()->SetSelection(s, true);
            for (int i = 0; i < viewer->GetLineList()->GetNumItems(); ++i)
                EXPECT_EQ(std::string(viewer->GetLineList()->GetItemText(i)).find("missing"),
                          std::string::npos);
        }
        viewer->OnButton(VIEWER_NEXT_CHARACTER);
    }
}
