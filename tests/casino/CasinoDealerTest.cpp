// The dealer's voice at the test table: how often it speaks by the talk level,
// a line that must be heard, a phrase that is not in the table, a click that
// cuts a phrase short, and the phrases of the card tables in the data set.
#include "tests/casino/HighCardFixture.h"

#include "zellib/platform/Random.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/VApplication.h"
#include "zellib/zelSound.h"

namespace tabletest {
namespace {

// Counts the times it is cued; the test runs it.
class WaitingScript : public zelScript {
public:
    void ChangeState() override { ++cued; }
    int cued = 0;
};

class CasinoDealerTest : public HighCardFixture {
protected:
    void SetUp() override {
        HighCardFixture::SetUp();
        MakeCasino();
        room = EnterTable();
        ASSERT_NE(room, nullptr);
        dealer = room->GetDealer();
        ASSERT_NE(dealer, nullptr);
        script.Init(nullptr);
        script.Doit();
        script.cued = 0;
    }
    void SetTalkLevel(int level) { GetPlayer(0)->GetGameSettings()->cTalkLevel = int8_t(level); }
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Pass();
            script.Doit();
        }
    }

    HighCardRoom* room = nullptr;
    CasinoDealer* dealer = nullptr;
    WaitingScript script;
};

TEST_F(CasinoDealerTest, TheTalkLevelDecidesHowOftenTheDealerSpeaks) {
    room->dealerMayTalk = 1;
    SetTalkLevel(0);
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(dealer->MaySpeak());
    SetTalkLevel(10);
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(dealer->MaySpeak());
    // Level 5 speaks when the draw of 0 to 9 is below 5: the same draws from
    // a twin of the generator say when.
    SetTalkLevel(5);
    g_poApplication->m_poRandom->SetSeed(777);
    Random twin(777);
    int spoken = 0;
    for (int i = 0; i < 200; ++i) {
        const bool expected = twin.Get(10) < 5;
        const bool may = dealer->MaySpeak();
        EXPECT_EQ(may, expected) << i;
        spoken += may;
    }
    EXPECT_GT(spoken, 60);
    EXPECT_LT(spoken, 140);
    // The room's word comes first.
    room->dealerMayTalk = 0;
    SetTalkLevel(10);
    EXPECT_FALSE(dealer->MaySpeak());
}

TEST_F(CasinoDealerTest, ALineThatMustBeHeardIsUsedUpOnlyWhenTheRoomAllows) {
    SetTalkLevel(0);
    dealer->mustSpeak = 1;
    room->dealerMayTalk = 0;
    EXPECT_FALSE(dealer->MaySpeak());
    EXPECT_EQ(dealer->mustSpeak, 1);
    room->dealerMayTalk = 1;
    EXPECT_TRUE(dealer->MaySpeak());
    EXPECT_EQ(dealer->mustSpeak, 0);
    EXPECT_FALSE(dealer->MaySpeak());

    // A phrase that is not in the table plays nothing; the flag goes all the
    // same and the caller waits the silent ticks.
    dealer->mustSpeak = 1;
    EXPECT_EQ(CasinoDealer::LineCount(99999), 0);
    const int32_t before = dealer->GetVoice()->GetNumber();
    dealer->Say(99999, 0, &script, 7);
    EXPECT_EQ(dealer->mustSpeak, 0);
    EXPECT_EQ(dealer->GetVoice()->GetNumber(), before);
    Tick(6);
    EXPECT_EQ(script.cued, 0);
    Tick(2);
    EXPECT_EQ(script.cued, 1);
    // Silent at level 0: cued after its ticks too.
    dealer->Say(PHRASE_PLACE_BETS, 0, &script, 0);
    Tick(2);
    EXPECT_EQ(script.cued, 2);
}

TEST_F(CasinoDealerTest, AClickCutsThePhraseAndCuesItsScript) {
    room->dealerMayTalk = 1;
    SetTalkLevel(10);
    // One variant: always the first sound.
    dealer->SayRandom(52000, nullptr, 0);
    EXPECT_EQ(dealer->GetVoice()->GetNumber(), 52000);
    dealer->SayRandom(PHRASE_BETS_CLOSED, &script, 0);
    const int32_t said = dealer->GetVoice()->GetNumber();
    EXPECT_GE(said, PHRASE_BETS_CLOSED);
    EXPECT_LT(said, PHRASE_BETS_CLOSED + 3);
    Tick(5);
    EXPECT_EQ(script.cued, 0) << "the phrase lasts longer than five ticks";
    EXPECT_FALSE(dealer->GetVoice()->IsDone());
    // Anywhere on the table, not on the dealer.
    Click(40, 440);
    script.Doit();
    Tick();
    EXPECT_EQ(script.cued, 1);
}

TEST_F(CasinoDealerTest, EveryVariantOfTheCardTablesPhrasesIsInTheDataSet) {
    ResourceManager* resources = g_poApplication->m_poResourceManager;
    ASSERT_NE(resources, nullptr);
    for (int32_t phrase : {int32_t(PHRASE_PLACE_BETS), int32_t(PHRASE_BETS_CLOSED)}) {
        const int32_t count = CasinoDealer::LineCount(phrase);
        EXPECT_GT(count, 0);
        for (int32_t v = 0; v < count; ++v) {
            Resource* sound = resources->Get(kResCMP, phrase + v);
            ASSERT_NE(sound, nullptr) << phrase + v;
            // More than half a second of 22,050 Hz samples, two to a byte.
            EXPECT_GT(sound->GetSize(), 32u + 22050u / 4) << phrase + v;
            resources->Release(sound);
        }
    }
    EXPECT_EQ(CasinoDealer::LineCount(PHRASE_PLACE_BETS), 6);
}

} // namespace
} // namespace tabletest
