// The race track in the casino: its entry opens the room from the games menu
// (no more "not open yet"), the 12-byte block of a new profile and of a
// damaged one, the statistics page and the casino's totals, the menus
// without saved games, the announcer's switch on the settings page, the room
// script waiting for the
// start button, leaving asked about while a race is under way, and a race
// left after its finish still paid.
#include "casino/CasinoStatistics.h"
#include "games/horses/HorseRacingRoomInterface.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "shell/StatisticsDialog.h"
#include "tests/games/horses/RaceSessionFixture.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelMenu.h"
#include "zellib/zelText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

class RaceRoom : public racetest::RaceFixture {
protected:
    HorseRacingRoomInterface* Entry() {
        return dynamic_cast<HorseRacingRoomInterface*>(m_poShell->GetGame(ROOM_HORSE_RACING));
    }
    std::vector<int32_t> Items(int32_t menuId) {
        std::vector<int32_t> ids;
        zelMenu* menu = Track()->FindMenu(menuId);
        for (int32_t i = 0; menu && i < menu->GetItemCount(); ++i)
            ids.push_back(menu->GetItem(i)->GetId());
        return ids;
    }
    static bool Has(const std::vector<int32_t>& ids, int32_t id) {
        for (int32_t i : ids)
            if (i == id) return true;
        return false;
    }
};

TEST_F(RaceRoom, TheBlocksDefaultsAndItsDamage) {
    HorseRacingRoomInterface entry;
    EXPECT_EQ(entry.GetSizeOfGameSpecificSettings(), 12);
    EXPECT_TRUE(entry.IsOpen());
    uint8_t block[12];
    std::memset(block, 0xEE, sizeof block);
    entry.WriteDefaultSettings(block);
    // The announcer on; the reserved bytes and the result as they were.
    EXPECT_EQ(block[0], 1);
    for (int i = 1; i < 12; ++i)
        EXPECT_EQ(block[i], 0xEE) << i;
    entry.ClearStatistics(block);
    EXPECT_EQ(block[0], 1);
    EXPECT_EQ(block[1], 0xEE);
    for (int i = 4; i < 12; ++i)
        EXPECT_EQ(block[i], 0) << i;

    // -$7.25 is dollars -7 then cents -25, little-endian.
    HorseRacingSettings s(block);
    s.SetResult(Money{-7, -25});
    const uint8_t expected[8] = {0xF9, 0xFF, 0xFF, 0xFF, 0xE7, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(std::memcmp(block + 4, expected, 8), 0);
    EXPECT_EQ(s.GetResult().ToCents(), -725);

    // A switch byte out of range reads as on; a block of another size reads the defaults and takes nothing.
    block[0] = 7;
    EXPECT_TRUE(HorseRacingSettings(block).AnnouncerOn());
    block[0] = 0;
    EXPECT_FALSE(HorseRacingSettings(block).AnnouncerOn());
    HorseRacingSettings wrong(block, 11);
    EXPECT_FALSE(wrong.IsValid());
    EXPECT_TRUE(wrong.AnnouncerOn());
    wrong.SetResult(Money{5, 0});
    EXPECT_EQ(HorseRacingSettings(block).GetResult().ToCents(), -725);
}

TEST_F(RaceRoom, TheGamesMenuOpensTheTrackWithTrimmedMenus) {
    ASSERT_NE(Entry(), nullptr);
    EXPECT_STREQ(Entry()->GetKey(), "HorseRacing");
    Enter();
    EXPECT_TRUE(m_aBoxes.empty());
    EXPECT_EQ(m_poShell->GetCurrentRoomNum(), ROOM_HORSE_RACING);
    const std::vector<int32_t> file = Items(MENU_TABLE_FILE);
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.front(), CMD_LOAN);
    EXPECT_EQ(file.back(), CMD_QUIT);
    for (int32_t gone : {CMD_SAVE, CMD_RESTORE, CMD_PAUSE, CMD_CHANGE_PLAYER})
        EXPECT_FALSE(Has(file, gone)) << gone;
    EXPECT_TRUE(Has(Items(MENU_TABLE_OPTIONS), CMD_SETTINGS_GAME));
    EXPECT_FALSE(Track()->CanSaveGame());
    // The betting screen is up and nothing runs until the start button.
    ASSERT_NE(Button(RACE_BUTTON_START), nullptr);
    for (int h = 0; h < RACE_HORSES; ++h)
        ASSERT_NE(Box(h), nullptr) << h;
    Pass(200);
    EXPECT_EQ(Display().GetSection(), -1);
    EXPECT_TRUE(Track()->CanLeaveWithoutAsking());
}

// Options, Game Settings: the announcer's switch and its help line; off, it
// is kept on disc and the next race starts and runs to its results without a
// call.
TEST_F(RaceRoom, TheSettingsPageSwitchesTheAnnouncerOff) {
    Enter();
    OpenMenuBar(MENU_TABLE_OPTIONS);
    ClickMenuItem(MENU_TABLE_OPTIONS, CMD_SETTINGS_GAME);
    Pass(2);
    ASSERT_NE(g_poSettingsDialog, nullptr);
    zelCheckBox* announcer = g_poSettingsDialog->FindCheckBox(SETTINGS_HOOK_VALUE);
    zelText* help = g_poSettingsDialog->FindText(HorseRacingRoom::kSettingsHelpText);
    ASSERT_NE(announcer, nullptr);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(announcer->IsChecked());
    EXPECT_STREQ(announcer->GetText(), GetString(STR_RACE_ANNOUNCER));
    MoveTo(g_poSettingsDialog->GetX() + announcer->GetRect().left + 8,
           g_poSettingsDialog->GetY() + announcer->GetRect().top + 8);
    EXPECT_STREQ(help->GetText(), GetString(STR_RACE_ANNOUNCER_HELP));
    Screenshot("race-settings");
    Click(announcer);
    Click(g_poSettingsDialog->FindButton(SETTINGS_OK));
    EXPECT_EQ(g_poSettingsDialog, nullptr);
    EXPECT_FALSE(Track()->GetHost()->IsAnnouncerOn());
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_FALSE(HorseRacingSettings(probe.GetGameSpecificSettings(ROOM_HORSE_RACING)).AnnouncerOn());

    Bet(2, "10", HORSE_SHOW);
    Click(Button(RACE_BUTTON_START));
    bool spoke = false;
    ASSERT_TRUE(PassUntil([&] {
        spoke |= Display().GetAnnouncer()->speaking != 0;
        zelButton* again = Plane()->FindButton(RACE_BUTTON_AGAIN);
        zelButton* photo = Plane()->FindButton(RACE_BUTTON_PHOTO);
        return (again && again->IsVisible()) || (photo && photo->IsVisible() && photo->IsEnabled());
    }));
    ASSERT_TRUE(RunToResults());
    EXPECT_FALSE(spoke);
    EXPECT_TRUE(State().IsRaceDecided());
}

TEST_F(RaceRoom, StatisticsShowTheNetResultAndTheTotalsAddWithCarry) {
    CasinoPlayer* me = GetPlayer(0);
    uint8_t* block = me->GetGameSpecificSettings(ROOM_HORSE_RACING);
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(me->GetGameSpecificSettingsSize(ROOM_HORSE_RACING), 12);
    EXPECT_EQ(block[0], 1);
    HorseRacingSettings(block).SetResult(Money{0, 60});
    Money total1, total2, total3;
    Entry()->AddStatistics(me, &total1, &total2, &total3);
    Entry()->AddStatistics(me, &total1, &total2, &total3);
    EXPECT_EQ(total1.dollars, 1);
    EXPECT_EQ(total1.cents, 20);
    EXPECT_EQ(total2.ToCents(), 120);
    EXPECT_EQ(total3.ToCents(), 0);
    // A loss reads "-$" on the page.
    HorseRacingSettings(block).SetResult(Money{-12, -50});
    EXPECT_EQ(MoneyText(HorseRacingSettings(block).GetResult()), "-$12.50");
}

// Out before the finish, the stake is lost; out once every horse has crossed
// the line (the photo still to see), the winning bet is paid as the results
// would pay it, once: back in and out again, nothing more.
TEST_F(RaceRoom, LeavingAfterTheFinishCollectsTheWinningsOnce) {
    CasinoPlayer* me = GetPlayer(0);
    const int64_t start = me->GetBankroll().ToCents();
    Enter();
    Bet(0, "20", HORSE_WIN);
    Click(Button(RACE_BUTTON_START));
    ASSERT_TRUE(PassUntil([this] { return Display().GetSection() == 1; }));
    m_iBoxAnswer = ZID_YES;
    ClickLeaveTable();
    ASSERT_TRUE(OnTheFloor());
    EXPECT_EQ(me->GetBankroll().ToCents(), start - 2000);
    EXPECT_EQ(CentsOnDisc(), start - 2000);
    EXPECT_EQ(ResultOnDisc(), (Money{-20, 0}));

    Enter();
    ASSERT_STREQ(Display().GetOddsText(0, HORSE_WIN)->GetText(), "3 - 1");
    ASSERT_STREQ(Display().GetOddsText(1, HORSE_PLACE)->GetText(), "8 - 1");
    Bet(0, "20", HORSE_WIN);
    Bet(1, "15", HORSE_PLACE);
    Click(Button(RACE_BUTTON_START));
    ASSERT_TRUE(PassUntil([this] { return Display().GetSection() == 2; }));
    // Horses 0 and 1 reach the line in one tick: 0 wins in a photo.
    for (int h = 0; h < RACE_HORSES; ++h)
        HoldShortOfTheLine(h, h < 2 ? 0 : 3 + h);
    ASSERT_TRUE(PhotoUp());
    ASSERT_EQ(State().horses[0].finishPlace, 0);
    ASSERT_EQ(State().horses[1].finishPlace, 1);
    EXPECT_EQ(me->GetBankroll().ToCents(), start - 5500);
    // Nothing is at stake now: the question asks, and names no loss.
    const size_t asked = m_aBoxes.size();
    ClickLeaveTable();
    ASSERT_TRUE(OnTheFloor());
    ASSERT_EQ(m_aBoxes.size(), asked + 1);
    EXPECT_EQ(m_aBoxes.back().find("at stake"), std::string::npos) << m_aBoxes.back();
    // $20 to win at 3 - 1 returns $60, $15 to place at 8 - 1 $120.
    const int64_t paid = start - 5500 + 18000;
    EXPECT_EQ(me->GetBankroll().ToCents(), paid);
    EXPECT_EQ(CentsOnDisc(), paid);
    EXPECT_EQ(ResultOnDisc().ToCents(), paid - start);

    Enter();
    m_iBoxAnswer = ZID_NO;
    ClickLeaveTable();
    ASSERT_TRUE(OnTheFloor());
    EXPECT_EQ(me->GetBankroll().ToCents(), paid);
    EXPECT_EQ(CentsOnDisc(), paid);
    EXPECT_EQ(ResultOnDisc().ToCents(), paid - start);
}

// The results have paid the race: leaving asks nothing, and quitting asks
// only whether to leave the casino; the money stays as the results paid it.
TEST_F(RaceRoom, TheResultsCanBeLeftWithoutAQuestion) {
    CasinoPlayer* me = GetPlayer(0);
    Enter();
    Bet(2, "30", HORSE_SHOW);
    ASSERT_TRUE(RaceToResults());
    const int64_t paid = me->GetBankroll().ToCents();
    EXPECT_TRUE(Track()->CanLeaveWithoutAsking());
    m_iBoxAnswer = ZID_NO;
    const size_t asked = m_aBoxes.size();
    OpenMenuBar(MENU_TABLE_FILE);
    ClickMenuItem(MENU_TABLE_FILE, CMD_QUIT);
    Pass(3);
    ASSERT_EQ(m_aBoxes.size(), asked + 1);
    EXPECT_EQ(m_aBoxes.back().find("lost"), std::string::npos) << m_aBoxes.back();
    EXPECT_EQ(m_aBoxes.back().find("bets"), std::string::npos) << m_aBoxes.back();
    EXPECT_EQ(m_poShell->GetCurrentRoomNum(), ROOM_HORSE_RACING);
    ClickLeaveTable();
    ASSERT_TRUE(OnTheFloor());
    EXPECT_EQ(m_aBoxes.size(), asked + 1);
    EXPECT_EQ(me->GetBankroll().ToCents(), paid);
    EXPECT_EQ(CentsOnDisc(), paid);
}

TEST_F(RaceRoom, LeavingIsAskedFromTheStartUntilTheRaceIsPaid) {
    Enter();
    Bet(0, "10", HORSE_WIN);
    ASSERT_EQ(State().horses[0].betType, HORSE_WIN);
    Click(Button(RACE_BUTTON_START));
    EXPECT_FALSE(Track()->CanLeaveWithoutAsking());
    EXPECT_TRUE(Track()->IsRoundUnderWay());
    ASSERT_TRUE(PassUntil([this] { return Display().GetSection() >= 0; }));
    EXPECT_FALSE(Track()->CanLeaveWithoutAsking());
    // The $10 on the horse is lost by leaving the race: the question says so.
    m_iBoxAnswer = ZID_NO;
    EXPECT_FALSE(Track()->ConfirmLeave());
    ASSERT_FALSE(m_aBoxes.empty());
    EXPECT_NE(m_aBoxes.back().find("You still have $10.00 at stake"), std::string::npos) << m_aBoxes.back();
    ASSERT_TRUE(PassUntil([] {
        zelButton* again = Plane()->FindButton(RACE_BUTTON_AGAIN);
        zelButton* photo = Plane()->FindButton(RACE_BUTTON_PHOTO);
        if (photo && photo->IsVisible() && photo->IsEnabled()) photo->OnClick();
        return again && again->IsVisible();
    }));
    // The results have paid the race: nothing is at stake now, nothing to ask.
    EXPECT_TRUE(Track()->CanLeaveWithoutAsking());
    EXPECT_FALSE(Track()->IsRoundUnderWay());
    const size_t asked = m_aBoxes.size();
    EXPECT_TRUE(Track()->ConfirmLeave());
    EXPECT_EQ(m_aBoxes.size(), asked);
    m_iBoxAnswer = ZID_OK;
    RaceAgain();
    EXPECT_TRUE(Track()->CanLeaveWithoutAsking());
    EXPECT_FALSE(Track()->IsRoundUnderWay());
    // The leave button goes straight to the floor.
    Bet(1, "2", HORSE_SHOW);
    ASSERT_TRUE(RaceToResults());
    Click(Button(RACE_BUTTON_LEAVE));
    ASSERT_TRUE(PassUntil([this] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; }));
    EXPECT_EQ(g_poHorseRacingRoom, nullptr);
}

} // namespace
