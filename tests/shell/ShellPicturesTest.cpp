/*
 * Checks the shell's picture lists and the choices players make from them. The lists are tested in
 * both directions, from index to picture number and back, and then with values outside them, where
 * a captured log counts the assertions. Other tests seat a human and read the chosen background,
 * card back and deck through the shell, which may show something else than the stored setting: a
 * random felt, the default felt without the disc, or a back the room forces. In those cases the
 * stored setting must stay as it was.
 */
#include "ShellFixture.h"
#include "data/DataIds.h"

#include <gtest/gtest.h>

#include <set>

using namespace shelltest;
using zeltest::LogCapture;

namespace {
class PicturesTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        MakeShell();
    }
    void TearDown() override {
        // Resets the flag even when a failed ASSERT ended the test between setting and clearing
        // it.
        m_oApp.m_bNoDisc = false;
        ShellFixture::TearDown();
    }
};
} // namespace

TEST_F(PicturesTest, CardBacksAndDecks) {
    ASSERT_EQ(m_poShell->GetNumCardBacks(), 26);
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(m_poShell->GetCardBack(i), 3100350 + i);
        EXPECT_EQ(m_poShell->GetCardBackIndex(3100350 + i), i);
    }
    ASSERT_EQ(m_poShell->GetNumCardDecks(), 6);
    const int32_t decks[] = {2800, 27694, 3150003, 27127, 3150000, 3150002};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(m_poShell->GetCardDeck(i), decks[i]);
        EXPECT_EQ(m_poShell->GetCardDeckIndex(decks[i]), i);
        // In this list the designs drawn from a single picture are those numbered 3150000 and up;
        // 2800, 27694 and 27127 have a picture per card.
        EXPECT_EQ(m_poShell->IsWholeDeckPicture(decks[i]), decks[i] >= 3150000);
    }
    EXPECT_TRUE(m_poShell->IsDeckDesign1(3150000));
    // 3150001 is not among the six listed decks but still counts as design 2.
    EXPECT_TRUE(m_poShell->IsDeckDesign2(3150001));
    EXPECT_TRUE(m_poShell->IsDeckDesign2(3150002));
    EXPECT_FALSE(m_poShell->IsDeckDesign2(3150000));
    // New players start with pictures that exist.
    EXPECT_EQ(m_poShell->GetCardBackIndex(m_poShell->GetDefaultCardBack()), 0);
    EXPECT_EQ(m_poShell->GetCardDeckIndex(m_poShell->GetDefaultCardDeck()), 0);

    LogCapture log;
    EXPECT_EQ(m_poShell->GetCardBack(26), 0);
    EXPECT_EQ(m_poShell->GetCardDeck(-1), 0);
    // One assertion for each call outside the list, 26 being the first index past the end.
    EXPECT_EQ(log.Count("Assert: false"), 2);
    log.Clear();
    // A picture not in the list falls back on the default's place.
    EXPECT_EQ(m_poShell->GetCardBackIndex(42), 0);
    EXPECT_EQ(m_poShell->GetCardDeckIndex(42), 0);
    EXPECT_EQ(log.Count("Assert: false"), 2);
}

TEST_F(PicturesTest, Backgrounds) {
    ASSERT_EQ(m_poShell->GetNumBackgrounds(), 27);
    std::set<std::string> names;
    for (int i = 0; i < 27; ++i) {
        int32_t b = m_poShell->GetBackground(i);
        EXPECT_EQ(b, 2300000 + i);
        EXPECT_EQ(m_poShell->GetBackgroundIndex(b), i);
        // A preview's number is its felt's plus 500, so 2300026 gives 2300526.
        EXPECT_EQ(m_poShell->GetBackgroundPreview(b), b + 500);
        const char* name = m_poShell->GetBackgroundName(b);
        ASSERT_NE(name, nullptr);
        EXPECT_STRNE(name, GetString(STR_FALLBACK)) << b;
        names.insert(name);
    }
    // A set drops repeats, so 27 entries mean that no two felts share a name.
    EXPECT_EQ(names.size(), 27u);
    // An index outside the list gives -1 here, while the card lists give 0. These calls come
    // before the log capture and stay out of its count of three.
    EXPECT_EQ(m_poShell->GetBackground(27), -1);
    EXPECT_EQ(m_poShell->GetBackground(-1), -1);
    EXPECT_EQ(m_poShell->GetBackgroundPreview(2300026), 2300526);

    LogCapture log;
    EXPECT_EQ(m_poShell->GetBackgroundPreview(2300027), 0);
    EXPECT_EQ(m_poShell->GetBackgroundName(2299999), nullptr);
    EXPECT_EQ(m_poShell->GetBackgroundIndex(5), 0);
    EXPECT_EQ(log.Count("Assert: false"), 3);

    // Without the data disc only the default felt is shown.
    m_oApp.m_bNoDisc = true;
    EXPECT_EQ(m_poShell->GetBackgroundIndex(2300009), 0);
    m_poShell->SeatHuman(0, "Ada");
    m_poShell->SetPlayerBackground(2300009);
    EXPECT_EQ(m_poShell->GetPlayerBackground(), m_poShell->GetDefaultBackground());
    m_oApp.m_bNoDisc = false;
    // The choice was stored while the disc was missing and shows again once it is back.
    EXPECT_EQ(m_poShell->GetPlayerBackground(), 2300009);
    EXPECT_EQ(m_poShell->GetBackgroundIndex(2300009), 9);
}

TEST_F(PicturesTest, ARandomBackgroundAtEveryTable) {
    m_poShell->SeatHuman(0, "Ada");
    // A stored -1 stands for a random felt; each read below draws one and leaves the -1 in place.
    ASSERT_EQ(m_poShell->GetLoggedInPlayer()->GetGameSettings()->iBackground, -1);
    std::set<int32_t> seen;
    for (int i = 0; i < 200; ++i) {
        int32_t b = m_poShell->GetPlayerBackground();
        EXPECT_GE(b, 2300000);
        EXPECT_LE(b, 2300026);
        seen.insert(b);
    }
    // The bound is loose, 200 draws over 27 felts, and the fixture's fixed seed makes every run
    // draw the same sequence.
    EXPECT_GT(seen.size(), 20u);
    EXPECT_EQ(m_poShell->GetLoggedInPlayer()->GetGameSettings()->iBackground, -1);

    // Reading the choice of an empty seat 0 is an error.
    m_poShell->EmptyAllSeats();
    LogCapture log;
    m_poShell->GetPlayerBackground();
    m_poShell->GetPlayerCardBack();
    EXPECT_EQ(log.Count("!IsEmpty()"), 2);
}

TEST_F(PicturesTest, CardBackChoiceAndForcedBacks) {
    m_poShell->SeatHuman(0, "Ada");
    EXPECT_EQ(m_poShell->GetPlayerCardBack(), 3100350);
    m_poShell->SetPlayerCardBack(3100361);
    EXPECT_EQ(m_poShell->GetPlayerCardBack(), 3100361);
    // Every room number gets this room, so entering room 5 puts the forced back in effect.
    m_poShell->m_fnRooms = [](int) {
        TestRoom* r = new TestRoom();
        r->m_iForcedBack = 3100375;
        return r;
    };
    GoTo(5);
    EXPECT_EQ(m_poShell->GetPlayerCardBack(), 3100375);
    EXPECT_EQ(m_poShell->GetLoggedInPlayer()->GetGameSettings()->iCardBack, 3100361);
    m_poShell->SetPlayerCardDeck(27694);
    EXPECT_EQ(m_poShell->GetPlayerCardDeck(), 27694);
}

TEST_F(PicturesTest, StockPortraits) {
    EXPECT_EQ(m_poShell->GetNumberOfShellPictures(), 53);
    EXPECT_EQ(m_poShell->GetNumberOfProductPictures(), 37);
    ASSERT_EQ(m_poShell->GetNumberOfHumanPictures(), 90);
    HumanPictureRecord r;
    m_poShell->GetHumanPictureRecord(&r, 0);
    EXPECT_EQ(r.iLeft, 1012027);
    EXPECT_EQ(r.iRight, 1012027);
    m_poShell->GetHumanPictureRecord(&r, 2);
    EXPECT_EQ(r.iLeft, 1012039);
    EXPECT_EQ(r.iRight, 1012040);
    EXPECT_EQ(r.iExtra, 1383);
    // The first 53 records are the shell's, so index 53 is the first of the product's 37.
    m_poShell->GetHumanPictureRecord(&r, 53);
    EXPECT_EQ(r.iLeft, 1012072);
    EXPECT_EQ(r.iExtra, 1012043);
    m_poShell->GetHumanPictureRecord(&r, 54);
    EXPECT_EQ(r.iLeft, 1012073);
    // The record still holds the values of index 54, so the zeros prove that a bad index clears
    // it.
    for (int index : {90, -1, 1000}) {
        m_poShell->GetHumanPictureRecord(&r, index);
        EXPECT_EQ(r.iLeft, 0);
        EXPECT_EQ(r.iRight, 0);
        EXPECT_EQ(r.iExtra, 0);
    }
    EXPECT_EQ(m_poShell->GetHumanPicture(2, true), 1012039);
    EXPECT_EQ(m_poShell->GetHumanPicture(2, false), 1012040);

    // Every portrait picture is its own: no record repeats another's pictures.
    std::set<int32_t> pictures;
    int count = 0;
    for (int i = 0; i < 90; ++i) {
        m_poShell->GetHumanPictureRecord(&r, i);
        pictures.insert(r.iLeft);
        ++count;
        if (r.iRight != r.iLeft) {
            pictures.insert(r.iRight);
            ++count;
        }
    }
    // The count adds a right picture only where it differs from the left one. A picture used by
    // two records would leave the set smaller than the count.
    EXPECT_EQ(int(pictures.size()), count);
}
