// Every picture the shell's lists name is in the built data set, with the cels
// its users read: one face per card of a per-card design, 52 cels for a
// whole-deck design, 640 x 480 felts, previews, and portraits of a resting
// face, eight idle frames and a body.
#include "ShellFixture.h"
#include "shell/CardDisplay.h"
#include "zellib/platform/PRF.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/TSprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace shelltest;

namespace {

class PicturesDataTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        ASSERT_TRUE(m_oArchive.Open((zeltest::DataDir() / "Dovra Casino 6.prf").c_str(), "rb"));
        MakeShell();
    }
    // The picture, or null (with a failure) when the data set lacks it.
    std::unique_ptr<TSprite> Load(int32_t number) {
        uint8_t* data = nullptr;
        uint32_t size = 0;
        if (!m_oArchive.ReadResource(kResTEX, number, &data, &size)) {
            ADD_FAILURE() << "no picture " << number;
            return nullptr;
        }
        auto sprite = std::make_unique<TSprite>(kResTEX, number, data, size);
        delete[] data;
        EXPECT_EQ(sprite->GetNumLoops(), 1) << number;
        return sprite;
    }
    PRF m_oArchive;
};

} // namespace

TEST_F(PicturesDataTest, CardFacesOfEveryDesignAndTheJokers) {
    m_poShell->SeatHuman(0, "Ada");
    std::vector<int32_t> designs;
    for (int i = 0; i < m_poShell->GetNumCardDecks(); ++i)
        designs.push_back(m_poShell->GetCardDeck(i));
    designs.push_back(3150001); // a design the games may ask for by itself
    for (int32_t design : designs) {
        SCOPED_TRACE(design);
        m_poShell->SetPlayerCardDeck(design);
        std::set<int32_t> pictures;
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 2; rank <= 14; ++rank)
                pictures.insert(GetCardPicture(MakeCard(rank, suit), false));
        for (int suit : {SUIT_CLUBS, SUIT_DIAMONDS})
            pictures.insert(GetCardPicture(MakeCard(RANK_JOKER, suit), false));
        for (int32_t p : pictures) {
            auto sprite = Load(p);
            if (!sprite) continue;
            int cels = sprite->GetNumCels(0);
            EXPECT_EQ(cels, p == design && m_poShell->IsWholeDeckPicture(design) ? 52 : 1) << p;
            // Cards and backs are drawn at the table's card size (a shadow aside).
            EXPECT_GE(sprite->GetWidth(0, 0), 72) << p;
            EXPECT_LE(sprite->GetWidth(0, 0), 80) << p;
            EXPECT_GE(sprite->GetHeight(0, 0), 96) << p;
            EXPECT_LE(sprite->GetHeight(0, 0), 104) << p;
        }
    }
}

TEST_F(PicturesDataTest, CardBacks) {
    for (int i = 0; i < m_poShell->GetNumCardBacks(); ++i) {
        auto sprite = Load(m_poShell->GetCardBack(i));
        if (sprite) {
            EXPECT_EQ(sprite->GetNumCels(0), 1);
        }
    }
}

TEST_F(PicturesDataTest, FeltsAndPreviews) {
    for (int i = 0; i < m_poShell->GetNumBackgrounds(); ++i) {
        int32_t felt = m_poShell->GetBackground(i);
        if (auto sprite = Load(felt)) {
            EXPECT_EQ(sprite->GetWidth(0, 0), 640);
            EXPECT_EQ(sprite->GetHeight(0, 0), 480);
        }
        if (auto preview = Load(m_poShell->GetBackgroundPreview(felt))) {
            EXPECT_EQ(preview->GetWidth(0, 0), 213);
            EXPECT_EQ(preview->GetHeight(0, 0), 160);
        }
    }
    Load(2300598); // the random felt's preview
}

TEST_F(PicturesDataTest, StockPortraits) {
    std::set<int32_t> pictures;
    for (int i = 0; i < m_poShell->GetNumberOfHumanPictures(); ++i) {
        HumanPictureRecord r;
        m_poShell->GetHumanPictureRecord(&r, i);
        pictures.insert(r.iLeft);
        pictures.insert(r.iRight);
    }
    for (int32_t p : pictures) {
        auto sprite = Load(p);
        if (!sprite) continue;
        ASSERT_EQ(sprite->GetNumCels(0), 10) << p;
        // The body, the last cel, is wider than the face and lies below it.
        EXPECT_GT(sprite->GetWidth(0, 9), sprite->GetWidth(0, 0)) << p;
    }
}

// Every music track the shell has a name for is a song of the data set.
TEST_F(PicturesDataTest, EveryNamedMusicTrackIsInTheDataSet) {
    for (int32_t track = 2405000; track <= 2405017; ++track) {
        if (track >= 2405009 && track <= 2405014) continue; // no name, no song
        SCOPED_TRACE(track);
        EXPECT_NE(m_poShell->GetMusicTrackName(track), nullptr);
        EXPECT_TRUE(m_oArchive.Contains(kResWAV, track));
    }
}
