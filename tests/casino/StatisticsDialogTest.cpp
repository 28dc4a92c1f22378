// The statistics dialog in the casino: the players of every profile that
// loads, the game chosen by its entry (a themed machine's entry shows its own
// game), the page the game writes from the profile file, and Clear with
// Cancel or OK for seated and unseated players.
#include "shell/StatisticsDialog.h"
#include "app/CasinoGames.h"
#include "tests/casino/CasinoFixture.h"

#include "data/DataIds.h"
#include "games/baccarat/BaccaratSettings.h"
#include "games/blackjack/BlackjackSettings.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelDropListButton.h"
#include "zellib/zelText.h"

#include <cstring>

namespace casinotest {
namespace {

using zeltest::MessageBoxCapture;

// A game whose block holds one count, shown as its page's only row.
class CountingEntry : public CasinoGameEntry {
public:
    // The result of the lookup is dereferenced unchecked, so the room must be one it knows;
    // StatisticsShell passes only three rooms.
    explicit CountingEntry(int room) : CasinoGameEntry(*FindGameEntryInfo(room)) {}
    bool IsOpen() override { return true; }
    Room* CreateRoom() override { return new TestTableRoom; }
    // The block size in bytes; both memsets below clear exactly this many. Only the first byte is
    // used, as the count of hands.
    int GetSizeOfGameSpecificSettings() const override { return 4; }
    void WriteDefaultSettings(uint8_t* block) override { memset(block, 0, 4); }
    void ClearStatistics(uint8_t* block) override { memset(block, 0, 4); }
    // Counts its calls by room, so a test can tell a page that was rebuilt from one left alone.
    // The common rows go in first, then the single row of this game, whose value the tests read as
    // text 2.
    void FillStatisticsList(StatisticsDialog* dialog, Player* player) override {
        ++s_iFills[GetRoom()];
        GetCasinoShell()->FillCommonStatistics(dialog, player);
        // Without a block the row shows -1, a value no test expects, so a lost block cannot pass
        // for an empty count.
        const uint8_t* block = player->GetGameSpecificSettings(GetRoom());
        dialog->AddStatisticsLineInt(0, "Hands", block ? block[0] : -1);
    }
    // Static because the shell creates the entries itself and the tests hold no pointer to them.
    // The index is the room number, which must stay below 32.
    static int s_iFills[32];
};
int CountingEntry::s_iFills[32];

class StatisticsShell : public CasinoShell {
public:
    // Hands the base shell a maker that puts a CountingEntry in three rooms and leaves the others
    // to MakeCasinoGame.
    StatisticsShell()
        : CasinoShell([](int room) -> std::unique_ptr<RoomInterface> {
              if (room == ROOM_BLACKJACK || room == ROOM_ROULETTE || room == ROOM_SULTAN_SLOT)
                  return std::make_unique<CountingEntry>(room);
              return MakeCasinoGame(room);
          }) {}
};

class StatisticsDialogTest : public CasinoFixture {
protected:
    // The counters are static and outlive a test, so they start from zero here.
    void SetUp() override {
        CasinoFixture::SetUp();
        memset(CountingEntry::s_iFills, 0, sizeof CountingEntry::s_iFills);
    }
    // Profiles: 0 Tess (seated, 7 hands), 1 Zed (3), 2 Tess again (5), 3 Amy (9).
    void MakeProfiles() {
        m_poCasino = new StatisticsShell;
        // This shell is held by m_poCasino alone; TearDown below takes it apart.
        m_poShell = nullptr;
        m_poCasino->CacheProductStrings();
        m_poCasino->Init();
        const struct {
            const char* name;
            uint8_t hands;
        } people[] = {{"Tess", 7}, {"Zed", 3}, {"Tess", 5}, {"Amy", 9}};
        // Seat 0 serves for all four people: each round gives it a name, its own file and a count,
        // then saves. Tess appears twice on purpose, in user0.log and user2.log, to show that rows
        // are told apart by file and not by name.
        for (int i = 0; i < 4; ++i) {
            CasinoPlayer* p = GetPlayer(0);
            p->InitSeat(0, KIND_HUMAN_PORTRAIT);
            p->SetName(people[i].name);
            const std::string file = "user" + std::to_string(i) + ".log";
            p->SetProfileFile(file.c_str());
            p->GetGameSpecificSettings(ROOM_BLACKJACK)[0] = people[i].hands;
            ASSERT_TRUE(p->SaveProfile());
        }
        // The loop leaves Amy in the seat; this brings back Tess with 7 hands as the logged-in
        // player.
        ASSERT_TRUE(GetPlayer(0)->LoadProfile("user0.log"));
        m_poCasino->SetNewRoom(ROOM_BLACKJACK);
        // SetNewRoom only asks for the room. The change happens in Doit, after which the room can
        // open the dialog.
        m_oTimer.Advance(1);
        m_poCasino->Doit();
        ASSERT_EQ(m_poCasino->GetCurrentRoomNum(), ROOM_BLACKJACK);
    }
    // A test that never calls MakeProfiles leaves m_poCasino null and skips this. Otherwise rooms
    // go first, then players and games, then the shell that held them, all before the base fixture
    // cleans up.
    void TearDown() override {
        if (m_poCasino) {
            m_poCasino->DisposeRoom(-1);
            m_poCasino->DeletePlayersAndGames();
            delete m_poCasino;
        }
        CasinoFixture::TearDown();
    }
    StatisticsDialog* Open() {
        m_poCasino->GetCurrentRoom()->OpenStatisticsDialog();
        return g_poStatisticsDialog;
    }
    // An absent text gives "(none)", which tells a row that was not written from one that is blank
    // or zero.
    std::string Value(StatisticsDialog* d, int32_t id) {
        zelText* t = d->FindText(id);
        return t ? t->GetText() : "(none)";
    }
    uint8_t HandsOnDisc(const char* file) {
        CasinoPlayer probe;
        // EXPECT rather than ASSERT, since a fatal assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(probe.LoadProfile(file));
        return probe.GetGameSpecificSettings(ROOM_BLACKJACK)[0];
    }
    // Takes the id of an entry in the list, not a room number; callers convert with
    // GetEntryIdForRoom.
    void Choose(StatisticsDialog* d, int32_t entry) {
        d->FindDropListButton(STATISTICS_GAME_LIST)->SelectItem(entry, true);
    }

    StatisticsShell* m_poCasino = nullptr;
};

TEST_F(StatisticsDialogTest, EveryProfileIsListedAndTheLoggedInPlayersFirstProfileIsShown) {
    MakeProfiles();
    // Hands played since the last save are not on the page: it reads the file.
    GetPlayer(0)->GetGameSpecificSettings(ROOM_BLACKJACK)[0] = 99;
    // A damaged profile gets no row.
    zeltest::WriteFileBytes(UserFile("user4.log"), {1, 2, 3});
    StatisticsDialog* d = Open();
    ASSERT_NE(d, nullptr);
    StatisticsPlayersListBox* list = d->GetPlayersList();
    // Five files exist by now, but the three bytes of user4.log do not load as a profile.
    ASSERT_EQ(list->GetNumItems(), 4);
    const char* order[] = {"Amy", "Tess", "Tess", "Zed"};
    for (int i = 0; i < 4; ++i)
        EXPECT_STREQ(list->GetItemText(i), order[i]) << i;
    // The two Tess rows look alike, so only their file names show that user0.log comes before
    // user2.log.
    EXPECT_STREQ(static_cast<StatisticsPlayersListBoxItem*>(list->GetItem(1))->m_szProfileFile, "user0.log");
    EXPECT_STREQ(static_cast<StatisticsPlayersListBoxItem*>(list->GetItem(2))->m_szProfileFile, "user2.log");
    // Rows 1 and 2 both match the logged-in name; the first is taken.
    EXPECT_EQ(list->GetSelection(), 1);
    EXPECT_STREQ(d->GetSelectedProfileName(), "user0.log");
    // The room's own game, its page with the casino's rows on top.
    EXPECT_EQ(d->GetSelectedGame(), ROOM_BLACKJACK);
    // 7 is the saved count; 99 is only in the memory of the seat.
    EXPECT_EQ(Value(d, 2), "7");
    EXPECT_NE(d->FindText(58), nullptr);
    // Another player: that profile's page.
    list->SetSelection(3, true);
    EXPECT_EQ(Value(d, 2), "3");
}

TEST_F(StatisticsDialogTest, WithNoProfileOfTheLoggedInNameNothingIsShownAndClearAsksNothing) {
    MakeProfiles();
    // Only the seat is renamed and nothing is saved, so user0.log still says Tess and no row
    // matches Quinn.
    GetPlayer(0)->SetName("Quinn");
    StatisticsDialog* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetPlayersList()->GetSelection(), -1);
    EXPECT_EQ(d->FindText(2), nullptr);
    EXPECT_EQ(d->FindText(STATS_ID_BANKROLL), nullptr);
    // In place before the press, so that a question would be recorded rather than shown.
    MessageBoxCapture boxes(ZID_YES);
    d->OnButton(STATISTICS_CLEAR);
    EXPECT_TRUE(boxes.Boxes().empty());
    // Choosing another game shows nothing either until a player is picked.
    Choose(d, StatisticsDialog::GetEntryIdForRoom(ROOM_ROULETTE));
    EXPECT_EQ(d->FindText(2), nullptr);
    d->GetPlayersList()->SetSelection(0, true);
    // One fill in all: choosing roulette with no player selected wrote nothing, and picking row 0,
    // Amy, wrote the page once.
    EXPECT_EQ(CountingEntry::s_iFills[ROOM_ROULETTE], 1);
    Choose(d, StatisticsDialog::GetEntryIdForRoom(ROOM_BLACKJACK));
    EXPECT_EQ(Value(d, 2), "9");
}

TEST_F(StatisticsDialogTest, AThemedMachinesEntryShowsItsOwnGameAndTheSameEntryIsNotRebuilt) {
    MakeProfiles();
    StatisticsDialog* d = Open();
    ASSERT_NE(d, nullptr);
    // Opening the dialog has already filled this page, so the count is compared with this figure
    // and not with zero.
    const int fills = CountingEntry::s_iFills[ROOM_BLACKJACK];
    Choose(d, StatisticsDialog::GetEntryIdForRoom(ROOM_BLACKJACK));
    EXPECT_EQ(CountingEntry::s_iFills[ROOM_BLACKJACK], fills);
    Choose(d, StatisticsDialog::GetEntryIdForRoom(ROOM_SULTAN_SLOT));
    EXPECT_EQ(d->GetSelectedGame(), ROOM_SULTAN_SLOT);
    EXPECT_EQ(d->GetShownGame(), ROOM_SULTAN_SLOT);
    EXPECT_EQ(CountingEntry::s_iFills[ROOM_SULTAN_SLOT], 1);
    EXPECT_EQ(CountingEntry::s_iFills[ROOM_BACCARAT], 0);
}

TEST_F(StatisticsDialogTest, ClearThenCancelChangesNoProfile) {
    MakeProfiles();
    StatisticsDialog* d = Open();
    MessageBoxCapture boxes(ZID_YES);
    d->OnButton(STATISTICS_CLEAR);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, GetString(STR_STATISTICS_CLEAR_QUESTION));
    // The page already reads 0 while the file still holds 7: Clear only marks the profile, and the
    // change waits for OK.
    EXPECT_EQ(Value(d, 2), "0");
    d->OnButton(STATISTICS_CANCEL);
    EXPECT_EQ(g_poStatisticsDialog, nullptr);
    EXPECT_EQ(HandsOnDisc("user0.log"), 7);
    EXPECT_EQ(GetPlayer(0)->GetGameSpecificSettings(ROOM_BLACKJACK)[0], 7);
}

TEST_F(StatisticsDialogTest, ClearThenOkResetsTheSeatedPlayersSeatAndTheOthersFile) {
    MakeProfiles();
    StatisticsDialog* d = Open();
    MessageBoxCapture boxes(ZID_YES);
    d->OnButton(STATISTICS_CLEAR); // Tess, user0.log: seated
    // Rows by index: 0 Amy, 1 and 2 the two Tess profiles, 3 Zed.
    StatisticsPlayersListBox* list = d->GetPlayersList();
    list->SetSelection(3, true); // Zed, not seated
    d->OnButton(STATISTICS_CLEAR);
    // A No leaves Amy as she is.
    boxes.SetAnswer(ZID_NO);
    list->SetSelection(0, true);
    d->OnButton(STATISTICS_CLEAR);
    EXPECT_EQ(Value(d, 2), "9");
    // Back on a flagged player, the page shows what will be cleared.
    list->SetSelection(3, true);
    EXPECT_EQ(Value(d, 2), "0");
    d->OnButton(STATISTICS_OK);
    EXPECT_EQ(g_poStatisticsDialog, nullptr);
    // The seat has to be reset along with the file, or its next save would write the old 7 back.
    EXPECT_EQ(GetPlayer(0)->GetGameSpecificSettings(ROOM_BLACKJACK)[0], 0);
    EXPECT_EQ(HandsOnDisc("user0.log"), 0);
    EXPECT_EQ(HandsOnDisc("user1.log"), 0);
    // The other Tess keeps her 5 hands: a clear follows the profile file, not the name.
    EXPECT_EQ(HandsOnDisc("user2.log"), 5);
    EXPECT_EQ(HandsOnDisc("user3.log"), 9);
}

// The card tables' own pages, from a profile with known totals; opened on
// the floor, the list starts at the first entry (baccarat).
TEST_F(StatisticsDialogTest, TheCardTablesPagesShowTheirBlocksAndClearOnlyTheirStatistics) {
    // Uses the fixture's own shell, so m_poCasino stays null here.
    MakeShell({});
    CasinoPlayer* tess = SeatHuman(0, "Tess", "user0.log");
    tess->GetCasinoSettings().SetBankroll(MakeMoney(1234, 50));
    // A view over the player's own block: what is set through bj lands in the profile saved below.
    BlackjackSettings bj(tess->GetGameSpecificSettings(ROOM_BLACKJACK),
                         size_t(tess->GetGameSpecificSettingsSize(ROOM_BLACKJACK)));
    ASSERT_TRUE(bj.IsValid());
    // A rule rather than a statistic; it is read back at the end to show that Clear passes it by.
    bj.SetByte(BJ_DECK_COUNT_INDEX, 0);
    const std::pair<int, Money> bjTotals[] = {{BJ_MONEY_RESULT, MakeMoney(12, 50)},
                                              {BJ_MONEY_TOURNAMENT_RESULT, MakeMoney(-3, 75)},
                                              {BJ_MONEY_COUNT_NEGATIVE, MakeMoney(-20, 0)},
                                              {BJ_MONEY_COUNT_ZERO, MakeMoney(5, 25)},
                                              {BJ_MONEY_COUNT_POSITIVE, MakeMoney(27, 50)}};
    for (const auto& [offset, amount] : bjTotals)
        bj.SetMoney(offset, amount);
    BaccaratSettings bac(tess->GetGameSpecificSettings(ROOM_BACCARAT),
                         size_t(tess->GetGameSpecificSettingsSize(ROOM_BACCARAT)));
    ASSERT_TRUE(bac.IsValid());
    // The cents take the sign of the dollars: -40 and 10 make -$40.10, held as -40 dollars and -10
    // cents, which is how the last check reads it.
    bac.SetMoney(BAC_MONEY_RESULT, MakeMoney(-40, 10));
    bac.SetMoney(BAC_MONEY_TOURNAMENT_RESULT, MakeMoney(0, 35));
    ASSERT_TRUE(tess->SaveProfile());
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    Pass();
    m_poShell->GetCurrentRoom()->OpenStatisticsDialog();
    StatisticsDialog* d = g_poStatisticsDialog;
    ASSERT_NE(d, nullptr);

    struct Row {
        int32_t id;
        const char* value;
    };
    // Checks only the ids it is given, so a short list such as {2, 12} says nothing about the rows
    // between.
    auto expectRows = [&](const char* page, std::initializer_list<Row> rows) {
        for (const Row& r : rows)
            EXPECT_EQ(Value(d, r.id), r.value) << page << " text " << r.id;
    };
    // The casino's rows: the bankroll, then both tables' results added up.
    const std::initializer_list<Row> casino = {{STATS_ID_BANKROLL, "$1,234.50"},
                                               {STATS_ID_TOTAL1, "-$31.00"},
                                               {STATS_ID_TOTAL2, "-$27.60"},
                                               {STATS_ID_TOTAL3, "-$3.40"}};
    EXPECT_EQ(d->GetSelectedGame(), ROOM_BACCARAT);
    // The first row is a sum: -$40.10 plus $0.35 is -$39.75. Text 8 must be absent because this
    // page has three rows.
    expectRows("baccarat", {{2, "-$39.75"}, {4, "-$40.10"}, {6, "$0.35"}, {8, "(none)"}});
    // Sums over both tables: $12.50 - $40.10 = -$27.60, then -$3.75 + $0.35 = -$3.40, and together
    // -$31.00.
    expectRows("baccarat", casino);
    EXPECT_EQ(Value(d, 1), GetString(STR_STATS_CASINO_TOTAL));

    Choose(d, StatisticsDialog::GetEntryIdForRoom(ROOM_BLACKJACK));
    EXPECT_EQ(d->GetShownGame(), ROOM_BLACKJACK);
    // $8.75 is not stored anywhere: it is $12.50 - $3.75. The other five are the amounts of
    // bjTotals in their order.
    const std::initializer_list<Row> blackjack = {{2, "$8.75"},   {4, "$12.50"}, {6, "-$3.75"},
                                                  {8, "-$20.00"}, {10, "$5.25"}, {12, "$27.50"}};
    expectRows("blackjack", blackjack);
    expectRows("blackjack", casino);
    // A label has the odd id just before its value, so 7 names the -$20.00 in text 8.
    EXPECT_EQ(Value(d, 7), GetString(STR_BLACKJACK_STAT_COUNT_NEGATIVE));

    // Cleared: the game's rows read $0.00, as they will once OK clears them; the
    // casino's stay, and the other game is untouched.
    MessageBoxCapture boxes(ZID_YES);
    d->OnButton(STATISTICS_CLEAR);
    expectRows("blackjack cleared",
               {{2, "$0.00"}, {4, "$0.00"}, {6, "$0.00"}, {8, "$0.00"}, {10, "$0.00"}, {12, "$0.00"}});
    expectRows("blackjack cleared", casino);
    // Going to the other game and back shows that the mark is kept for blackjack alone and
    // survives a change of page.
    Choose(d, StatisticsDialog::GetEntryIdForRoom(ROOM_BACCARAT));
    expectRows("baccarat", {{2, "-$39.75"}});
    Choose(d, StatisticsDialog::GetEntryIdForRoom(ROOM_BLACKJACK));
    expectRows("blackjack cleared", {{2, "$0.00"}, {12, "$0.00"}});

    d->OnButton(STATISTICS_OK);
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    const BlackjackSettings read(probe.GetGameSpecificSettings(ROOM_BLACKJACK),
                                 size_t(probe.GetGameSpecificSettingsSize(ROOM_BLACKJACK)));
    // Walks the table of amounts set earlier, so each total given a value is also checked for
    // zero.
    for (const auto& [offset, amount] : bjTotals)
        EXPECT_TRUE(IsMoney(read.GetMoney(offset), 0, 0)) << offset;
    // The rules stay.
    EXPECT_EQ(read.GetByte(BJ_DECK_COUNT_INDEX), 0);
    const BaccaratSettings readBac(probe.GetGameSpecificSettings(ROOM_BACCARAT),
                                   size_t(probe.GetGameSpecificSettingsSize(ROOM_BACCARAT)));
    EXPECT_TRUE(IsMoney(readBac.GetMoney(BAC_MONEY_RESULT), -40, -10));
}

} // namespace
} // namespace casinotest
