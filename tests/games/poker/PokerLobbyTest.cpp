// The tournament lobby as the player sees it: the chips (gold once every tier
// is won), the won tiers' marks, the rollover's banner, trophies, saved tier
// and the closed top tier's notice; the new tournament's sheet and what locks
// its OK; the help of the sheet and of the table's status box; and a damaged
// tournament file, told once, kept aside and read as no tournament in
// progress while the other records stay.
#include "data/DataIds.h"
#include "games/poker/PokerNewTournamentDialog.h"
#include "games/poker/PokerTournamentInProgressDialog.h"
#include "games/poker/PokerTournamentSheet.h"
#include "shell/UserFiles.h"
#include "tests/games/poker/PokerRoomFixture.h"
#include "tests/support/DocumentCapture.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/TSprite.h"
#include "zellib/zelProp.h"
#include "zellib/zelText.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace pokertest {
namespace {

class PokerLobby : public PokerRoomFixture {
protected:
    void EnterLobby() {
        m_poShell->SetPokerTournamentGame(-1);
        m_poShell->EnterGameRoom(ROOM_POKER_TOURNAMENT, -1);
        ASSERT_TRUE(PassUntil([] { return Lobby() != nullptr; }));
    }
    static zelView* View(int32_t id) { return MainPlane()->FindView(id); }
    static std::string HelpLine(PokerTournamentSheet* sheet) {
        zelText* t = sheet ? sheet->FindText(PokerTournamentSheet::TEXT_HELP_LINE) : nullptr;
        return t && t->GetText() ? t->GetText() : "";
    }
};

TEST_F(PokerLobby, ChipsMarksAndTheRollover) {
    SetTierWon(0, 0);
    SetTierWon(0, 2);
    for (int tier = 0; tier < 5; ++tier)
        SetTierWon(6, tier);
    EnterLobby();
    // Tournament 6 has every tier: its chip and marks are the gold ones; 0 the plain ones.
    EXPECT_EQ(MainPlane()->FindButton(6)->GetView(), PIC_POKER_LOBBY_GOLD_CHIPS + 6);
    EXPECT_EQ(MainPlane()->FindButton(0)->GetView(), PIC_POKER_LOBBY_CHIPS);
    std::vector<int32_t> marks;
    for (int32_t id = PokerTournamentRoom::VIEW_FIRST_MARKER; View(id); ++id)
        marks.push_back(View(id)->GetView());
    const std::vector<int32_t> expected = {
        PIC_POKER_LOBBY_MARKERS + 0,       PIC_POKER_LOBBY_MARKERS + 2,
        PIC_POKER_LOBBY_GOLD_MARKERS + 24, PIC_POKER_LOBBY_GOLD_MARKERS + 25,
        PIC_POKER_LOBBY_GOLD_MARKERS + 26, PIC_POKER_LOBBY_GOLD_MARKERS + 27};
    EXPECT_EQ(marks, expected);

    struct Case {
        int32_t tournament;
        bool trophies[5];
        bool notice; // the top tier still closed
    } cases[] = {
        {0, {true, false, true, false, false}, false},
        {6, {true, true, true, true, true}, false},
        {3, {false, false, false, false, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tournament);
        Lobby()->ShowRollover(c.tournament);
        EXPECT_EQ(View(PokerTournamentRoom::VIEW_BANNER)->GetCel(), c.tournament);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(Lobby()->GetTrophy(k)->IsVisible(), c.trophies[k]) << "tier " << k;
        EXPECT_FALSE(Lobby()->GetTrophy(5)->IsVisible());
        EXPECT_EQ(View(PokerTournamentRoom::VIEW_NOTICE)->IsVisible(), c.notice);
        EXPECT_EQ(View(PokerTournamentRoom::VIEW_SAVED_TIER)->GetCel(), PokerTournamentRoom::SAVED_TIER_NONE);
    }
}

// Each line of the saved tier, from the longest entry fee to "none", is read
// on its dark strip: no letter stands past the strip's rounded ends.
TEST(PokerLobbyArt, TheSavedTiersLinesFitInsideTheirStrip) {
    const auto picture = zeltest::LoadBuiltPicture("poker.prf", PIC_POKER_LOBBY_SAVED_TIER);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->GetNumCels(0), 6);
    for (int cel = 0; cel < 6; ++cel) {
        SCOPED_TRACE(cel);
        int inkLeft = 1 << 20, inkRight = -1, stripLeft = 1 << 20, stripRight = -1;
        for (int y = 0; y < picture->GetHeight(0, cel); ++y)
            for (int x = 0; x < picture->GetWidth(0, cel); ++x) {
                uint32_t colour = 0;
                picture->GetPixel(0, cel, x, y, &colour, nullptr);
                const uint32_t alpha = colour >> 24;
                const int light = int(colour & 0xFF) + int(colour >> 8 & 0xFF) + int(colour >> 16 & 0xFF);
                if (alpha >= 0xC0 && light > 300) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                } else if (alpha >= 0x40 && alpha <= 0x70 && light < 120) {
                    stripLeft = std::min(stripLeft, x);
                    stripRight = std::max(stripRight, x);
                }
            }
        ASSERT_GE(inkRight, 0);
        ASSERT_GE(stripRight, 0);
        EXPECT_GE(inkLeft, stripLeft + 6);
        EXPECT_LE(inkRight, stripRight - 6);
    }
}

TEST_F(PokerLobby, TheSheetsOkOpensOnlyForAnOpenTierThePlayerCanPay) {
    SetTierWon(1, 0);
    GetLoggedInCasinoPlayer()->SetBankroll(Money{20000, 0});
    EnterLobby();
    struct Case {
        int32_t tournament, tier;
        bool open;
        const char* line;
    } cases[] = {
        {1, 0, true, "The entry fee is $1,000. Click OK to pay it and take your seat."},
        {1, 2, true, "The entry fee is $10,000. Click OK to pay it and take your seat."},
        {1, 3, false, "You do not have enough money to play in this tournament."},
        {1, 4, false, "You do not have enough money to play in this tournament."},
        {2, 4, false, "You must first win a lower level tournament of the same game."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tournament " << c.tournament << " tier " << c.tier);
        ClickChip(c.tournament);
        PokerNewTournamentDialog* sheet = Lobby()->GetNewTournamentDialog();
        ASSERT_NE(sheet, nullptr);
        // Before a tier is picked the line says to pick one.
        EXPECT_EQ(HelpLine(sheet), "Click on a chip to pick your tournament.");
        Click(sheet->FindButton(PokerTournamentSheet::BUTTON_FIRST_TIER + c.tier));
        EXPECT_EQ(sheet->FindButton(PokerTournamentSheet::BUTTON_OK)->IsEnabled(), c.open);
        EXPECT_EQ(HelpLine(sheet), c.line);
        Click(sheet->FindButton(PokerTournamentSheet::BUTTON_CANCEL));
        ASSERT_EQ(Lobby()->GetNewTournamentDialog(), nullptr);
    }
}

// The limits rows of the top tier run from $250 to $40,000 and read as the
// rest of the casino writes money, with thousands set off by commas.
TEST_F(PokerLobby, TheSheetsBetLimitsAndPrizesAreWrittenWithCommas) {
    SetTierWon(0, 0);
    GetLoggedInCasinoPlayer()->SetBankroll(Money{60000, 0});
    EnterLobby();
    ClickChip(0);
    PokerNewTournamentDialog* sheet = Lobby()->GetNewTournamentDialog();
    ASSERT_NE(sheet, nullptr);
    Click(sheet->FindButton(PokerTournamentSheet::BUTTON_FIRST_TIER + 4));
    auto text = [sheet](int32_t id) {
        zelText* t = sheet->FindText(id);
        return std::string(t && t->GetText() ? t->GetText() : "");
    };
    struct Row {
        int round, row;
        const char *hands, *early, *late;
    };
    // Tier 4: round 1 starts at 250 (+250), round 2 at 1,000 (+500), round 3 at 5,000 (+5,000).
    const Row rows[] = {{1, 0, "1-7", "$250", "$500"},      {1, 1, "8-14", "$500", "$1,000"},
                        {2, 0, "1-7", "$1,000", "$2,000"},  {2, 3, "22-28", "$2,500", "$5,000"},
                        {3, 0, "1-7", "$5,000", "$10,000"}, {3, 3, "22-", "$20,000", "$40,000"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "round " << r.round << " row " << r.row);
        const int32_t id = PokerTournamentSheet::ColumnTextId(r.round) + 7 + 3 * r.row;
        EXPECT_EQ(text(id), r.hands);
        EXPECT_EQ(text(id + 1), r.early);
        EXPECT_EQ(text(id + 2), r.late);
    }
    EXPECT_EQ(text(PokerTournamentSheet::TEXT_GRAND_PRIZE), "Tournament Grand Prize: $1,500,000");
    EXPECT_THAT(text(PokerTournamentSheet::TEXT_PLACES), testing::StartsWith("2nd Place: $500,000 "));
    EXPECT_THAT(text(PokerTournamentSheet::TEXT_PLACES), testing::EndsWith(" 3rd Place: $250,000"));
    Click(sheet->FindButton(PokerTournamentSheet::BUTTON_CANCEL));
}

// Help on the new tournament's sheet and on the table's status box opens the
// tournaments' own page.
TEST_F(PokerLobby, TheSheetsAndTheStatusBoxsHelpOpenTheTournamentsPage) {
    zeltest::DocumentCapture documents(m_oApp);
    const std::vector<std::string>& opened = documents.Opened();
    const std::filesystem::path page = zeltest::DataDir() / "help" / "topic-3110001.html";
    EnterLobby();
    ClickChip(4);
    PokerNewTournamentDialog* sheet = Lobby()->GetNewTournamentDialog();
    ASSERT_NE(sheet, nullptr);
    Click(sheet->FindButton(PokerTournamentSheet::BUTTON_HELP));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(std::filesystem::canonical(opened[0]), std::filesystem::canonical(page));
    Click(sheet->FindButton(PokerTournamentSheet::BUTTON_FIRST_TIER));
    Click(sheet->FindButton(PokerTournamentSheet::BUTTON_OK));
    ASSERT_TRUE(PassUntil([] { return DealBoxOpen(); }));
    m_oEvents.Type("i");
    ASSERT_TRUE(PassUntil([] { return Room()->GetInProgressDialog() != nullptr; }));
    Click(Room()->GetInProgressDialog()->FindButton(PokerTournamentSheet::BUTTON_HELP));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(std::filesystem::canonical(opened[1]), std::filesystem::canonical(page));
    Click(Room()->GetInProgressDialog()->FindButton(PokerTournamentSheet::BUTTON_CANCEL));
}

// Starting over leaves a file of no tournament in progress, not a damaged one.
TEST_F(PokerLobby, StartingOverLeavesNoTournamentAndNothingDamaged) {
    SetTierWon(3, 1);
    ASSERT_TRUE(GetLoggedInCasinoPlayer()->StartOver(true));
    SaveTournamentRecords();
    m_aBoxes.clear();
    EnterLobby();
    EXPECT_TRUE(m_aBoxes.empty()) << m_aBoxes[0];
    const std::vector<unsigned char> file = zeltest::ReadFileBytes(GetUserFilePath("user0.pok"));
    ASSERT_EQ(file.size(), POKERTOURN_FILE_SIZE);
    for (int t = 0; t < POKERTOURN_NUM_TOURNAMENTS; ++t) {
        PokerTournRecord r;
        r.Read(file.data() + size_t(t) * POKERTOURN_RECORD_SIZE);
        EXPECT_EQ(r.savedTier, -1) << t;
        EXPECT_FALSE(IsTierWon(t, 1)) << t;
    }
}

TEST_F(PokerLobby, ADamagedTournamentFileIsToldOnceAndKeptAside) {
    // Tournament 0 saved in progress with a dealer seat out of range; tournament 5's statistics.
    std::vector<PokerTournRecord> records(POKERTOURN_NUM_TOURNAMENTS);
    records[0].savedTier = 1;
    records[0].round = 2;
    records[0].dealer = 42;
    records[5].played = 9;
    records[5].won = 2;
    records[5].prizeMoney = 75000;
    std::vector<uint8_t> bytes(POKERTOURN_FILE_SIZE);
    for (size_t t = 0; t < records.size(); ++t)
        records[t].Write(bytes.data() + t * POKERTOURN_RECORD_SIZE);
    const std::filesystem::path file = GetUserFilePath("user0.pok");
    ASSERT_TRUE(WriteFileReplacing(file, bytes.data(), bytes.size()));

    m_aBoxes.clear();
    EnterLobby();
    ASSERT_EQ(m_aBoxes.size(), 1u);
    EXPECT_NE(m_aBoxes[0].find("could not be read"), std::string::npos) << m_aBoxes[0];
    EXPECT_FALSE(IsTournamentInProgress(0));
    EXPECT_EQ(GetTournamentRecord(5).played, 9);
    EXPECT_EQ(GetTournamentRecord(5).prizeMoney, 75000);
    // Its chip offers a new tournament, not the damaged one.
    ClickChip(0);
    EXPECT_NE(Lobby()->GetNewTournamentDialog(), nullptr);
    EXPECT_EQ(Lobby()->GetSavedTournamentDialog(), nullptr);
    Click(Lobby()->GetNewTournamentDialog()->FindButton(PokerTournamentSheet::BUTTON_CANCEL));

    // The lobby leaves the file as it is; a second visit tells nothing.
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    ASSERT_TRUE(PassUntil([this] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; }));
    EXPECT_EQ(zeltest::ReadFileBytes(file), bytes);
    EnterLobby();
    EXPECT_EQ(m_aBoxes.size(), 1u);
    // The table writes the file when it goes, and keeps the damaged one beside it first.
    EnterTable(0, 0);
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    ASSERT_TRUE(PassUntil([this] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; }));
    std::filesystem::path bad = file;
    bad += ".bad";
    ASSERT_TRUE(std::filesystem::exists(bad));
    EXPECT_EQ(zeltest::ReadFileBytes(bad), bytes);
    const std::vector<unsigned char> now = zeltest::ReadFileBytes(file);
    ASSERT_EQ(now.size(), POKERTOURN_FILE_SIZE);
    PokerTournRecord first, fifth;
    first.Read(now.data());
    fifth.Read(now.data() + 5 * POKERTOURN_RECORD_SIZE);
    EXPECT_EQ(first.savedTier, -1);
    EXPECT_EQ(fifth.played, 9);
    EXPECT_EQ(fifth.prizeMoney, 75000);
    EXPECT_EQ(m_aBoxes.size(), 1u);
}

} // namespace
} // namespace pokertest
