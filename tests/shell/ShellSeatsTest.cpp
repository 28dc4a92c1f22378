/*
 * Checks who sits at a table when a room is entered and left, how computer characters are drawn,
 * and the shell's lookups of options, names, limits and profiles. SetUp registers four games, and
 * a game's place in that order is its room number. The seating tests put humans on seats, call
 * SeatRoom and compare its result with the counts and kinds of the seats. The games' limits decide
 * these outcomes, so changing a number in SetUp changes expectations throughout.
 */
#include "ShellFixture.h"
#include "shell/Character.h"

#include <gtest/gtest.h>

#include <set>

using namespace shelltest;
using zeltest::LogCapture;

namespace {

class SeatsTest : public ShellFixture {
protected:
    // Games: 0 blackjack, 1 poker at six seats, 2 a machine, 3 a four-human game.
    void SetUp() override {
        ShellFixture::SetUp();
        m_poShell = new TestShell();
        m_poShell->AddGame(new TestGame("blackjack", 8, {4, 1, 4, 1, 4, 0, 3}));
        m_poShell->AddGame(new TestGame("poker", 8, {6, 1, 6, 1, 1, 0, 5}));
        m_poShell->AddGame(new TestGame("machine", 8, {1, 1, 1, 1, 1, 0, 0}));
        TestGame* big = m_poShell->AddGame(new TestGame("party", 8, {4, 1, 4, 1, 4, 0, 3}));
        // Has to be set before Init, after which eight seats are expected although none of the
        // tables seats more than six.
        big->m_iMaxPlayers = 8; // eight seats exist
        m_poShell->Init();
        ASSERT_EQ(m_poShell->GetNumSeats(), 8);
    }

    // Seats a room as the room's Init does.
    int SeatRoom(int room) {
        m_poShell->ForceCurrentRoom(room);
        return m_poShell->SeatPlayersForRoom();
    }

    // A set drops duplicates, so a size equal to the number of computer seats proves that no
    // character sits twice.
    std::set<int> SeatedCharacters() {
        std::set<int> ids;
        for (int i = 0; i < m_poShell->GetNumSeats(); ++i)
            if (m_poShell->IsAISeat(i)) ids.insert(m_poShell->GetSeatPlayer(i)->GetCharacterNumber());
        return ids;
    }
};

} // namespace

TEST_F(SeatsTest, BlackjackWithOneHuman) {
    m_poShell->SeatHuman(0, "Ada");
    EXPECT_EQ(SeatRoom(0), 4);
    EXPECT_TRUE(m_poShell->IsHumanSeat(0));
    for (int s = 1; s <= 3; ++s)
        EXPECT_TRUE(m_poShell->IsAISeat(s)) << s;
    for (int s = 4; s < 8; ++s)
        EXPECT_TRUE(m_poShell->GetSeatPlayer(s)->IsEmpty()) << s;
    std::set<int> ids = SeatedCharacters();
    EXPECT_EQ(ids.size(), 3u);
    for (int id : ids)
        EXPECT_TRUE(id >= 13 && id <= 20) << id;
    EXPECT_EQ(m_poShell->CountSeatedPlayers(), 4);
    EXPECT_EQ(m_poShell->CountAIPlayers(), 3);
    // The human has a character object too while at the table; after SetNewRoom below it is gone.
    EXPECT_NE(m_poShell->GetSeatCharacter(0), nullptr);
    EXPECT_STREQ(m_poShell->GetSeatPlayer(1)->GetName(),
                 m_poShell->GetCharacterName(m_poShell->GetSeatPlayer(1)->GetCharacterNumber()));

    // Leaving the room: only the human stays, at the front.
    m_poShell->SetNewRoom(ROOM_MAIN_SCREEN);
    EXPECT_EQ(m_poShell->CountSeatedPlayers(), 1);
    EXPECT_EQ(m_poShell->GetSeatCharacter(0), nullptr);
}

TEST_F(SeatsTest, PokerSeatsOneHumanAndFillsTheTable) {
    m_poShell->SeatHuman(0, "Ada");
    m_poShell->SeatHuman(1, "Bo");
    // Poker takes one human, so Bo loses seat 1 to a computer character: Ada and five characters
    // make 6.
    EXPECT_EQ(SeatRoom(1), 6);
    EXPECT_TRUE(m_poShell->IsHumanSeat(0));
    EXPECT_FALSE(m_poShell->IsHumanSeat(1));
    EXPECT_EQ(m_poShell->CountHumanPlayers(), 1);
    EXPECT_EQ(m_poShell->CountAIPlayers(), 5);
    EXPECT_EQ(SeatedCharacters().size(), 5u);
}

TEST_F(SeatsTest, FiveHumansInAFourHumanGame) {
    const char* names[] = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < 5; ++i)
        m_poShell->SeatHuman(i, names[i]);
    // Four humans fill the table, so the fifth is dropped and no seat is left for a computer
    // character.
    EXPECT_EQ(SeatRoom(3), 4);
    for (int s = 0; s < 4; ++s)
        EXPECT_TRUE(m_poShell->IsHumanSeat(s));
    EXPECT_TRUE(m_poShell->GetSeatPlayer(4)->IsEmpty());
    EXPECT_EQ(m_poShell->CountAIPlayers(), 0);

    // Entering the room already empties the seats beyond the maximum, the
    // computer characters among them included.
    m_poShell->SetNewRoom(ROOM_MAIN_SCREEN);
    for (int i = 0; i < 3; ++i)
        m_poShell->SeatHuman(i, names[i]);
    // The seats now hold A, B and C, this character in 3 and D in 4. Poker's limit of one human
    // leaves a single player, and as no table has been seated yet, the count stays at 1.
    m_poShell->GetSeatPlayer(3)->CreateCharacter(17, nullptr, true);
    m_poShell->SeatHuman(4, "D");
    m_poShell->EnterGameRoom(1, 5); // at most one human at poker
    EXPECT_EQ(m_poShell->CountHumanPlayers(), 1);
    EXPECT_EQ(m_poShell->CountSeatedPlayers(), 1);
    EXPECT_EQ(m_poShell->GetNewRoom(), 1);
    // The option given to EnterGameRoom reaches the game together with the room number.
    EXPECT_EQ(m_poShell->Game(1)->m_aEntered.back(), std::make_pair(1, 5));
}

TEST_F(SeatsTest, MachinesSeatNoComputerCharacters) {
    m_poShell->SeatHuman(0, "Ada");
    EXPECT_EQ(SeatRoom(2), 1);
    EXPECT_EQ(m_poShell->CountAIPlayers(), 0);
    // With no computer character seated there is no seat to pick, which is reported as -1.
    EXPECT_EQ(m_poShell->PickRandomAISeat(), -1);
}

TEST_F(SeatsTest, ChosenCharactersComeFirstAndTheDrawAlwaysEnds) {
    Player* ada = m_poShell->SeatHuman(0, "Ada");
    // Nobody chosen: every seat from the others.
    for (int n = 1; n <= 5; ++n) {
        int id = m_poShell->PickAICharacter(n);
        EXPECT_TRUE(id >= 13 && id <= 20) << id;
    }
    // The argument is the number of seats to fill. With none to fill the result is 0, whereas -1
    // stands for having no character left.
    EXPECT_EQ(m_poShell->PickAICharacter(0), 0);

    // Every character chosen, one seat to fill: always a chosen one.
    for (int id = 13; id <= 20; ++id)
        ada->SetGameOptionByte(id, 1);
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(m_poShell->PickAICharacter(1), -1);

    // Two chosen, eight seats to fill: the chosen ones come a quarter of the time.
    for (int id = 13; id <= 20; ++id)
        ada->SetGameOptionByte(id, id == 15 || id == 19);
    // Two chosen for eight seats is a chance of 1 in 4, so about 1000 of the 4000 draws. The
    // standard deviation is about 27, so the bounds of 800 and 1200 leave ample room for chance.
    int chosen = 0;
    for (int i = 0; i < 4000; ++i) {
        int id = m_poShell->PickAICharacter(8);
        chosen += id == 15 || id == 19;
    }
    EXPECT_GT(chosen, 800);
    EXPECT_LT(chosen, 1200);

    // The chosen ones seated already: the others step in.
    m_poShell->GetSeatPlayer(1)->CreateCharacter(15, nullptr, true);
    m_poShell->GetSeatPlayer(2)->CreateCharacter(19, nullptr, true);
    for (int i = 0; i < 50; ++i) {
        int id = m_poShell->PickAICharacter(1);
        EXPECT_TRUE(id != 15 && id != 19 && id >= 13 && id <= 20) << id;
    }
    // Everyone seated: no character.
    m_poShell->m_aCharacters = {15, 19, 13};
    // 13 was the last one free of the three characters that now make up the cast.
    m_poShell->GetSeatPlayer(3)->CreateCharacter(13, nullptr, true);
    EXPECT_EQ(m_poShell->PickAICharacter(3), -1);

    m_poShell->m_iPreferred = 17;
    // The preferred character comes before the draw: 17 is returned though it is not in the cast
    // and the draw itself has just ended with -1.
    EXPECT_EQ(m_poShell->PickAICharacter(3), 17);
}

TEST_F(SeatsTest, ATableNeverSeatsACharacterTwice) {
    m_poShell->m_aCharacters = {13, 14};
    m_poShell->SeatHuman(0, "Ada");
    // Ada and the two characters make 3. Once the draw has nobody left, the last seat stays empty.
    EXPECT_EQ(SeatRoom(3), 3); // four seats wanted, two characters exist
    EXPECT_EQ(SeatedCharacters(), (std::set<int>{13, 14}));
}

TEST_F(SeatsTest, AComputerSeatLeftOverIsAnError) {
    m_poShell->SeatHuman(0, "Ada");
    // Seating expects a table without computer characters, which is why they are released at each
    // room change. One left in seat 2 sets off the assert and is not counted, so the result is Ada
    // and the newcomer in seat 1.
    m_poShell->GetSeatPlayer(2)->CreateCharacter(14, nullptr, true);
    LogCapture log;
    EXPECT_EQ(SeatRoom(0), 2); // seat 1 was filled before seat 2 was met
    EXPECT_TRUE(log.Contains("Assert: false"));
}

TEST_F(SeatsTest, ReleasingPacksTheHumansToTheFront) {
    m_poShell->SeatHuman(2, "Cy");
    m_poShell->GetSeatPlayer(3)->CreateCharacter(16, nullptr, true);
    m_poShell->SeatHuman(5, "Ed");
    // Ed is a human with a character object: releasing has to take the object away and keep him.
    m_poShell->GetSeatPlayer(5)->CreateCharacter(-1, nullptr, true);
    m_poShell->ReleaseTemporaryPlayers();
    EXPECT_STREQ(m_poShell->GetSeatPlayer(0)->GetName(), "Cy");
    EXPECT_STREQ(m_poShell->GetSeatPlayer(1)->GetName(), "Ed");
    for (int s = 0; s < 8; ++s) {
        // The players move to new places, so the seat number each one holds has to be brought into
        // line with its place.
        EXPECT_EQ(m_poShell->GetSeatPlayer(s)->GetSeat(), s);
        EXPECT_EQ(m_poShell->GetSeatPlayer(s)->GetCharacterObject(), nullptr);
        if (s >= 2) {
            EXPECT_TRUE(m_poShell->GetSeatPlayer(s)->IsEmpty());
        }
    }
    EXPECT_EQ(m_poShell->FindNamedPlayerSeat("Ed"), 1);
    // The search is case-sensitive, so the lower-case name finds nobody.
    EXPECT_EQ(m_poShell->FindNamedPlayerSeat("ed"), -1);
    EXPECT_TRUE(m_poShell->IsPlayerNameSeated(m_poShell->GetSeatPlayer(0)));
}

TEST_F(SeatsTest, SeatQueriesOutsideTheSeatsAssert) {
    LogCapture log;
    EXPECT_FALSE(m_poShell->IsHumanSeat(8));
    EXPECT_FALSE(m_poShell->IsAISeat(-1));
    // Gives seat 0 an object, so that the comparison below does not merely match null with null.
    m_poShell->SeatHuman(0, "Ada")->CreateCharacter(-1, nullptr, true);
    EXPECT_EQ(m_poShell->GetSeatCharacter(99), m_poShell->GetSeatCharacter(0));
    // One assert each for seats 8, -1 and 99. The last falls back to seat 0, and asking for seat 0
    // itself adds none.
    EXPECT_EQ(log.Count("Assert: false"), 3);
}

TEST_F(SeatsTest, DelayValuesFollowTheSpeed) {
    Player* ada = m_poShell->SeatHuman(0, "Ada");
    // Kind 3 gives 45 for speeds 0 and 2 alike and 60 for 4. Kind 1 turns from 0 to 1 between
    // speeds 4 and 5, kind 2 makes 70 out of 7, and kinds 0 and 9 return the speed itself.
    struct Case {
        int speed, kind, value;
    } cases[] = {{2, 3, 45}, {4, 3, 60}, {4, 1, 0}, {5, 1, 1}, {7, 2, 70}, {7, 0, 7}, {7, 9, 7}, {0, 3, 45}};
    for (const Case& c : cases) {
        ada->GetGameSettings()->ucSpeed = uint8_t(c.speed);
        EXPECT_EQ(m_poShell->GetDelayValue(c.kind), c.value) << c.speed << " " << c.kind;
    }
}

TEST_F(SeatsTest, TheLoggedInPlayersOptions) {
    Player* ada = m_poShell->SeatHuman(0, "Ada");
    GameSettings* s = ada->GetGameSettings();
    EXPECT_EQ(m_poShell->GetLoggedInPlayer(), ada);
    EXPECT_TRUE(m_poShell->IsAnimationOn());
    SetLowMemory(true);
    EXPECT_FALSE(m_poShell->IsAnimationOn());
    // Low memory overrides the player's setting, so it is switched off again before the setting is
    // tried on its own.
    SetLowMemory(false);
    s->ucAnimations = 0;
    EXPECT_FALSE(m_poShell->IsAnimationOn());

    EXPECT_TRUE(m_poShell->AreSoundEffectsOn());
    s->ucSoundEffects = 0;
    EXPECT_FALSE(m_poShell->AreSoundEffectsOn());

    EXPECT_TRUE(m_poShell->IsSpeechOn(true));
    m_oApp.m_bNoDisc = true;
    // The argument decides whether a disc is needed: without one, true gives no speech and false
    // still does.
    EXPECT_FALSE(m_poShell->IsSpeechOn(true));
    EXPECT_TRUE(m_poShell->IsSpeechOn(false));
    m_oApp.m_bNoDisc = false;

    // Music needs tracks to play.
    EXPECT_FALSE(m_poShell->IsBackgroundMusicOn());
    m_poShell->m_aTracks = {3100001};
    EXPECT_TRUE(m_poShell->IsBackgroundMusicOn());
    s->ucMusic = 0;
    EXPECT_FALSE(m_poShell->IsBackgroundMusicOn());

    EXPECT_EQ(m_poShell->GetTalkLevel(), 5);
    s->cTalkLevel = 9;
    EXPECT_EQ(m_poShell->GetTalkLevel(), 9);

    s->aucGameOption[2] = 0;
    EXPECT_EQ(m_poShell->GetPerGameOptionByte(2), 0);
    EXPECT_EQ(m_poShell->GetPerGameOptionByte(1), 1);
    m_poShell->ForceCurrentRoom(2);
    // Without an argument the current room picks the byte, so room 2 finds the 0 stored above. The
    // number 300, which belongs to no game here, gives 0 as well.
    EXPECT_EQ(m_poShell->GetPerGameOptionByte(), 0);
    EXPECT_EQ(m_poShell->GetCurrentGameSettings(), ada->GetGameSpecificSettings(2));
    EXPECT_EQ(m_poShell->GetPerGameOptionByte(300), 0);

    ada->SetProfileFile("user0.log");
    EXPECT_TRUE(m_poShell->SaveCurrentPlayer());
    EXPECT_TRUE(std::filesystem::exists(UserFile("user0.log")));
}

TEST_F(SeatsTest, CharactersAndTheirTable) {
    EXPECT_STREQ(m_poShell->GetCharacterName(25), "");
    EXPECT_STREQ(m_poShell->GetCharacterName(-1), "");
    EXPECT_STREQ(m_poShell->GetCharacterName(13), "Barb");
    EXPECT_STREQ(m_poShell->GetCharacterName(20), "Yvonne");
    // Room for three letters and the terminator: the name is cut to fit and still ends properly.
    char name[4];
    m_poShell->CopyCharacterName(19, name, sizeof name);
    EXPECT_STREQ(name, "Ver");

    EXPECT_EQ(m_poShell->FindAICharacterIndex(24), 24);
    EXPECT_EQ(m_poShell->GetCharacterViewBase(14, true), 2201500);
    EXPECT_EQ(m_poShell->GetCharacterViewBase(14, false), 2201501);
    EXPECT_EQ(m_poShell->GetCharacterViewBase(22, false), 2203100);
    EXPECT_EQ(m_poShell->GetCharacterAltFlag(18), 1);
    // Slots count from character 13, so 20 is in slot 7, the last of eight.
    EXPECT_EQ(m_poShell->FindCharacterSlot(20), 7);
    LogCapture log;
    // An unknown number gives 0 after an assert. Since 0 is also a valid index, a caller cannot
    // tell a failure from the result alone.
    EXPECT_EQ(m_poShell->FindAICharacterIndex(40), 0);
    EXPECT_EQ(m_poShell->FindCharacterSlot(3), 0);
    EXPECT_EQ(log.Count("Assert: false"), 2);

    const AICharacterRecord* table = GetAICharacterTable();
    int n = 0;
    // The entry with id -1 ends the table. Every id before it has to equal its position, so that a
    // character number can serve as an index.
    while (table[n].iId != -1) {
        EXPECT_EQ(table[n].iId, n);
        EXPECT_STREQ(table[n].szName, m_poShell->GetCharacterName(n));
        ++n;
    }
    EXPECT_EQ(n, 25);
}

TEST_F(SeatsTest, PlayerCountLimitsAreClampedToTheGame) {
    Player* ada = m_poShell->SeatHuman(0, "Ada");
    int32_t limits[7] = {};
    m_poShell->GetPlayerCountLimits(1, limits, 3);
    EXPECT_EQ(std::vector<int32_t>(limits, limits + 7), (std::vector<int32_t>{6, 1, 6, 1, 1, 0, 5}));
    EXPECT_EQ(m_poShell->Game(1)->m_iLastOption, 3);

    m_poShell->Game(0)->m_aLimits[0] = 9;
    LogCapture log;
    m_poShell->GetPlayerCountLimits(0, limits, -1);
    // The game reports 9, which is brought down to 4 and logged with one assert.
    EXPECT_EQ(limits[0], 4);
    EXPECT_EQ(log.Count("Assert: false"), 1);
    (void)ada;

    log.Clear();
    // Zeroed so that the 4 expected below has to be written by this call and cannot be left over
    // from the one before.
    limits[0] = 0;
    m_poShell->GetPlayerCountLimits(ROOM_MAIN_SCREEN, limits, -1);
    EXPECT_EQ(limits[0], 4);
    m_poShell->GetPlayerCountLimits(-1, limits, -1);
    EXPECT_EQ(log.Count("Assert: false"), 2);
}

TEST_F(SeatsTest, ProfilesAreFoundByExactName) {
    Player* p = m_poShell->GetSeatPlayer(0);
    p->InitSeat(0, KIND_HUMAN_PORTRAIT);
    p->SetName("Ada");
    p->SetProfileFile("user12.log");
    ASSERT_TRUE(p->SaveProfile());
    // The same seat is saved again under a name that differs only in case and in another file, so
    // two profiles exist for the exact search to tell apart.
    p->SetName("ada");
    p->SetProfileFile("user3.log");
    ASSERT_TRUE(p->SaveProfile());
    char path[16];
    EXPECT_TRUE(m_poShell->FindProfileByPlayerName("Ada", path, sizeof path));
    EXPECT_STREQ(path, "user12.log");
    EXPECT_TRUE(m_poShell->FindProfileByPlayerName("ada", path, sizeof path));
    EXPECT_STREQ(path, "user3.log");
    EXPECT_FALSE(m_poShell->FindProfileByPlayerName("ADA", path, sizeof path));
    // A failed search empties the buffer, which still held user3.log from the call before.
    EXPECT_STREQ(path, "");
    LogCapture log;
    EXPECT_FALSE(m_poShell->FindProfileByPlayerName(nullptr, path, sizeof path));
    EXPECT_TRUE(log.Contains("Assert: false"));
}
