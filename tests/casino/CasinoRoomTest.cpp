// The casino room at the test table: the strip, the menus and commands, the
// idle comment, the keno clock, leaving, the tournament login and the order
// in which the room takes itself down.
#include "tests/casino/HighCardFixture.h"

#include "casino/BettingControls.h"
#include "casino/CasinoNetPlaque.h"
#include "shell/Character.h"
#include "shell/MessageFormat.h"
#include "shell/Plaque.h"
#include "shell/SpeechSituations.h"
#include "zellib/zelDialogBox.h"
#include "zellib/zelEvent.h"
#include "zellib/zelText.h"

#include <set>
#include <string>

namespace tabletest {
namespace {

using CasinoRoomTest = HighCardFixture;

// Entering the table should build the whole room at once, so nothing here waits for passes. The
// strip still stands at its first cel, and each seat already has a player, a character and a
// plaque.
TEST_F(CasinoRoomTest, TheTableOpensWithItsStripRackAndPlaques) {
    MakeCasino();
    HighCardRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    ASSERT_NE(room->GetMenuFrame(), nullptr);
    EXPECT_EQ(room->GetMenuFrame()->GetView(), PIC_STRIP_WIDE);
    EXPECT_EQ(room->GetMenuFrame()->GetCel(), 0);
    ASSERT_NE(room->GetBettingControls(), nullptr);
    // The pointers are asserted, not just expected, because the next lines go through them; the
    // trace adds the seat number to a failure.
    for (int s = 0; s < HIGH_CARD_SEATS; ++s) {
        CasinoPlayer* p = GetPlayer(s);
        ASSERT_NE(p, nullptr);
        SCOPED_TRACE(s);
        EXPECT_FALSE(p->IsEmpty());
        ASSERT_NE(p->GetCharacterObject(), nullptr);
        Plaque* plaque = p->GetCharacterObject()->GetPlaque();
        ASSERT_NE(plaque, nullptr);
        EXPECT_EQ(plaque->GetView(), PIC_PLAQUE);
        // The plaque hangs from the seat's own position, 19 to the left and 74 down. A seat at x
        // 100, y 50 would have its plaque at 81, 124. Moving a seat in kHighCardSeats moves the
        // expected place with it.
        EXPECT_EQ(plaque->GetViewX(), kHighCardSeats[s].x - 19);
        EXPECT_EQ(plaque->GetViewY(), kHighCardSeats[s].y + 74);
    }
}

} // namespace
} // namespace tabletest

namespace tabletest {
namespace {

// Counts its cues; nobody runs it but the test.
class CountingScript : public zelScript {
public:
    // Does not call the base class, so a cue is counted and has no other effect.
    void ChangeState() override { ++cued; }
    int cued = 0;
};

// Every call to FlipPlaqueIn or FlipPlaqueOut must cue its script exactly once, whether or not
// there is anything to turn. A script that waits for the cue would otherwise hang when the plaque
// is already up, already hidden or absent.
TEST_F(CasinoRoomTest, TheNetPlaqueTurnsOverAndBackCueingItsScript) {
    MakeCasino();
    HighCardRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    CasinoPlayer* p = GetPlayer(1);
    auto* plaque = dynamic_cast<CasinoNetPlaque*>(p->GetNetPlaque());
    ASSERT_NE(plaque, nullptr);
    EXPECT_TRUE(plaque->IsHidden());
    CountingScript script;
    script.Init(nullptr);
    script.Doit();
    // The count starts again after Init and a first Doit, so a state change from starting the
    // script is not taken for a cue from the plaque.
    script.cued = 0;
    // The script is not attached to anything the room runs, so each pass of the room is followed
    // by a Doit by hand. The counts below are read only after this pair.
    auto pass = [&] {
        Pass();
        script.Doit();
    };
    p->FlipPlaqueIn(&script, "Won:", "A text far too long for the net plaque's second line");
    EXPECT_FALSE(plaque->IsHidden());
    EXPECT_TRUE(plaque->GetFirstLine()->IsHidden()); // shown once the turn is done
    // The plaque drops its cycler when the turn is over. The limit of 200 passes makes a turn that
    // never ends a failure instead of an endless loop.
    ASSERT_TRUE(PassUntil([&] { return plaque->GetCycle() == nullptr; }, 200));
    pass();
    EXPECT_EQ(script.cued, 1);
    EXPECT_EQ(plaque->GetCel(), 0);
    EXPECT_STREQ(plaque->GetFirstLine()->GetText(), "Won:");
    EXPECT_FALSE(plaque->GetFirstLine()->IsHidden());
    EXPECT_FALSE(plaque->GetSecondLine()->IsHidden());
    // The long text has to be fitted to the plaque: the second line may be at most the plaque's
    // width less 6.
    EXPECT_LE(plaque->GetSecondLine()->GetWidth(), plaque->GetWidth() - 6);
    // Already up: nothing turns, the script is cued at once.
    p->FlipPlaqueIn(&script, "Lost:", "$5.00");
    // No cycler right after the call means that no second turn was started; the cue still has to
    // come with the next pass.
    EXPECT_EQ(plaque->GetCycle(), nullptr);
    pass();
    EXPECT_EQ(script.cued, 2);
    p->FlipPlaqueOut(&script);
    ASSERT_TRUE(PassUntil([&] { return plaque->IsHidden(); }, 200));
    pass();
    EXPECT_EQ(script.cued, 3);
    EXPECT_TRUE(plaque->GetFirstLine()->IsHidden());
    // Hidden, or without a plaque at all: cued at once.
    p->FlipPlaqueOut(&script);
    pass();
    // Seat 3 loses its plaque altogether, so the flip has nothing to show and must still cue the
    // script it was given.
    GetPlayer(3)->DeleteNetPlaque();
    GetPlayer(3)->FlipPlaqueIn(&script, "Won:", "$1.00");
    pass();
    // The five cues are the turn in, the call while already up, the turn out, the call while
    // already hidden, and the call for the seat without a plaque.
    EXPECT_EQ(script.cued, 5);
}

} // namespace
} // namespace tabletest

namespace tabletest {
namespace {

// One room object is asked about every room number in the table. The answers must therefore depend
// on the shell's current room and not on what was set up when the object entered.
TEST_F(CasinoRoomTest, TheStripAndTheCharactersByRoom) {
    MakeCasino();
    HighCardRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    // The plaque value is 0 for rooms that show no characters. Pai gow is the row to watch: it has
    // the narrow strip and characters all the same, so neither answer can be derived from the
    // other.
    struct Case {
        int room;
        int32_t strip;
        bool characters;
        int32_t plaque;
    };
    const Case cases[] = {
        {ROOM_BACCARAT, PIC_STRIP_WIDE, true, PIC_PLAQUE},
        {ROOM_BLACKJACK, PIC_STRIP_WIDE, true, PIC_PLAQUE},
        {ROOM_CARIBBEAN_STUD, PIC_STRIP_WIDE, true, PIC_PLAQUE},
        {ROOM_CRAPS, PIC_STRIP_WIDE, true, PIC_PLAQUE},
        {ROOM_HORSE_RACING, PIC_STRIP_NARROW, false, 0},
        {ROOM_KENO, PIC_STRIP_NARROW, false, 0},
        {ROOM_LET_IT_RIDE, PIC_STRIP_WIDE, true, PIC_PLAQUE},
        {ROOM_PAI_GOW, PIC_STRIP_NARROW, true, PIC_PLAQUE},
        {ROOM_POKER, PIC_STRIP_WIDE, true, PIC_PLAQUE},
        {ROOM_POKER_TOURNAMENT, PIC_STRIP_NARROW, false, 0},
        {ROOM_ROULETTE, PIC_STRIP_WIDE, true, PIC_PLAQUE},
        {ROOM_SLOT_MACHINES, PIC_STRIP_WIDE, false, 0},
        {ROOM_THREE_CARD_POKER, PIC_STRIP_WIDE, true, PIC_PLAQUE},
        {ROOM_VIDEO_BLACKJACK, PIC_STRIP_WIDE, false, 0},
        {ROOM_VIDEO_POKER, PIC_STRIP_WIDE, false, 0},
        {ROOM_SULTAN_SLOT, PIC_STRIP_WIDE, false, 0},
        {ROOM_ROADKILL_SLOT, PIC_STRIP_WIDE, false, 0},
        {ROOM_FLOOR_MAP, PIC_STRIP_NARROW, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        // Changes only the number the shell reports here; the same table object goes on answering.
        m_poShell->ForceCurrentRoom(c.room);
        EXPECT_EQ(room->GetMenuFramePicture(), c.strip);
        EXPECT_EQ(room->ShowsCharacters(), c.characters);
        // The floor map is checked for its strip and characters only; its 0 in the plaque column
        // is not compared with anything.
        if (c.room != ROOM_FLOOR_MAP) {
            EXPECT_EQ(room->GetPlaquePicture(false), c.plaque);
        }
    }
    // The shell gets the number of the real table back, so that what follows the loop does not run
    // under the last number tried.
    m_poShell->ForceCurrentRoom(m_iTable);
}

// In a one-player room the strip carries the name and the bankroll in place of betting controls.
// Both texts come only after the strip has run through its cels, so they are null straight after
// entry.
TEST_F(CasinoRoomTest, AOnePlayerRoomOpensTheStripOnTheBankroll) {
    MakeCasino(ROOM_SLOT_MACHINES);
    HighCardRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetBettingControls(), nullptr);
    EXPECT_EQ(room->GetNameText(), nullptr) << "the window is still opening";
    ASSERT_TRUE(PassUntil([&] { return room->GetNameText() != nullptr; }, 100));
    EXPECT_EQ(room->GetMenuFrame()->GetCel(), room->GetMenuFrame()->GetLastCel());
    EXPECT_STREQ(room->GetNameText()->GetText(), "Tess");
    EXPECT_STREQ(room->GetBankrollText()->GetText(), "$5,000.00");
    EXPECT_EQ(room->GetNameText()->GetX(), 236);
    EXPECT_EQ(room->GetNameText()->GetY(), 453);
    EXPECT_EQ(room->GetBankrollText()->GetY(), 464);
    // A change of the bankroll shows there at once.
    GetPlayer(0)->AddToBankroll(Money{-12, -50});
    // Both parts of the Money carry the sign: -12 dollars and -50 cents from $5,000.00 leave
    // $4,987.50. No pass runs between the change and this check, so the text must be rewritten by
    // the change itself.
    EXPECT_STREQ(room->GetBankrollText()->GetText(), "$4,987.50");
    // The loan is on offer at the machines.
    EXPECT_TRUE(room->IsMenuItemEnabled(CMD_LOAN));
}

TEST_F(CasinoRoomTest, TheStripOpensOnTheBankrollUnderABoxOpenedAtEntry) {
    // Keno opens its ticket box as the room opens: the strip must not stay
    // closed behind it.
    MakeCasino(ROOM_SLOT_MACHINES);
    HighCardRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    // Guards the point of the test: the box has to open while the strip is still on its way. If
    // the strip were already at its last cel, the rest would pass without proving anything.
    ASSERT_LT(room->GetMenuFrame()->GetCel(), room->GetMenuFrame()->GetLastCel());
    zelDialogBox* box = new zelDialogBox(true, nullptr);
    box->SetPicture(PIC_DIALOG_SETTINGS, 0);
    box->Open();
    ASSERT_TRUE(PassUntil([&] { return room->GetNameText() != nullptr; }, 100));
    EXPECT_FALSE(room->GetNameText()->IsHidden());
    EXPECT_STREQ(room->GetBankrollText()->GetText(), "$5,000.00");
    // The box was made with new and is never closed by an answer, so the test deletes it.
    delete box;
}

// The key has to obey the state of the menu item. Each refusal is checked twice, once on the item
// and once by typing the key and finding no dialog, and the last step shows that the key does work
// when the item is on.
TEST_F(CasinoRoomTest, TheLoanKeyWorksOnlyWhileTheLoanItemIsOn) {
    MakeCasino();
    HighCardRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    ASSERT_NE(room->FindMenuItem(CMD_LOAN), nullptr);
    // Computers bet first at seats after the human's turn; at the human's turn it is on.
    ASSERT_TRUE(PassUntil([&] { return room->IsBetting() && room->GetTurn() == 0; }));
    EXPECT_TRUE(room->IsMenuItemEnabled(CMD_LOAN));
    // With the sign at seat 1 it is not the human's turn, and putting it there is what switches
    // the loan item off.
    room->ShowWaitIndicator(true, 1, false);
    EXPECT_FALSE(room->IsMenuItemEnabled(CMD_LOAN));
    m_oEvents.Type("l");
    Pass();
    EXPECT_EQ(g_poLoanDialog, nullptr);
    // Never during a tournament.
    m_poShell->SetTournamentInProgress(true);
    // The sign goes to the human's own seat with the same arguments as in the last step below.
    // Only the tournament differs, so it alone keeps the item off here.
    room->ShowWaitIndicator(true, 0, true);
    EXPECT_FALSE(room->IsMenuItemEnabled(CMD_LOAN));
    m_oEvents.Type("L");
    Pass();
    EXPECT_EQ(g_poLoanDialog, nullptr);
    m_poShell->SetTournamentInProgress(false);
    // The item's state is worked out when the sign is shown, so the call is repeated after the
    // tournament flag has been cleared.
    room->ShowWaitIndicator(true, 0, true);
    m_oEvents.Type("L");
    Pass();
    ASSERT_NE(g_poLoanDialog, nullptr);
}

// The clock is replaced by a local variable, so five minutes pass by assignment. The limit is
// 300000 milliseconds since the last input, and it is inclusive: at 299999 nobody speaks, at
// 300000 one comment is made.
TEST_F(CasinoRoomTest, FiveMinutesWithoutInputAndAComputerMaySpeak) {
    uint32_t now = 1000000;
    SetCasinoRoomClock([&] { return now; });
    MakeCasino();
    HighCardRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    const uint32_t start = room->GetLastInputTime();
    now = start + 299999;
    Pass();
    EXPECT_TRUE(room->idleComments.empty());
    now = start + 300000;
    Pass();
    // Each entry is a pair of seat and situation. The seat must belong to a computer, since the
    // human does not make idle comments, and -1 would mean that no situation was found.
    ASSERT_EQ(room->idleComments.size(), 1u);
    EXPECT_TRUE(GetPlayer(room->idleComments[0].first)->IsComputer());
    EXPECT_NE(room->idleComments[0].second, -1);
    // Speaking counts as input for the clock. Without this a comment would follow on every pass
    // once the limit had been reached.
    EXPECT_EQ(room->GetLastInputTime(), now);
    // Input (a click, not a move) starts the five minutes again.
    now += 200000;
    // The click comes 200000 after the comment, before the limit, and must move the time of the
    // last input to now.
    m_oEvents.ClickAt(10, 10);
    Pass();
    EXPECT_EQ(room->GetLastInputTime(), now);
    // With no computer at the table nothing is said, and the clock starts again.
    for (int s = 1; s < HIGH_CARD_SEATS; ++s)
        GetPlayer(s)->InitSeat(s, KIND_EMPTY);
    now += 300000;
    Pass();
    // The list still holds just the first comment, while the clock was set to now as if someone
    // had spoken.
    EXPECT_EQ(room->idleComments.size(), 1u);
    EXPECT_EQ(room->GetLastInputTime(), now);
}

TEST_F(CasinoRoomTest, TheIdleCommentKnowsTheHourAndTheDay) {
    MakeCasino();
    HighCardRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    // Weekdays count from 0 for Sunday to 6 for Saturday, as the rows show. The allowed set is the
    // exact set of outcomes, not merely an upper limit.
    struct Case {
        int hour, weekday;
        std::set<int32_t> allowed;
    };
    // A rule of the hour gives way to the weekday's situation one time in three.
    const Case cases[] = {
        {22,
         5,
         {SITUATION_GENERIC_TIME_FRIDAY_NIGHT,
          SITUATION_GENERIC_DAY_FRIDAY}},          // Friday night: the Friday rule comes last
        {4, 3, {SITUATION_GENERIC_DAY_WEDNESDAY}}, // Wednesday at four: no rule, always the weekday
        {7, 1, {SITUATION_GENERIC_TIME_MORNING, SITUATION_GENERIC_DAY_MONDAY}}, // a Monday morning
        {12, 0, {SITUATION_GENERIC_TIME_LUNCH, SITUATION_GENERIC_DAY_SUNDAY}},  // Sunday noon
        {15, 2, {SITUATION_GENERIC_DAY_TUESDAY}},                               // Tuesday afternoon
        {2, 6, {SITUATION_GENERIC_TIME_LATE, SITUATION_GENERIC_DAY_SATURDAY}},  // Saturday, late
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + " on day " + std::to_string(c.weekday));
        // The local time is replaced anew for each row, so the hour and the day do not depend on
        // when the test runs.
        SetCasinoRoomLocalTime([&](int* hour, int* weekday) {
            *hour = c.hour;
            *weekday = c.weekday;
        });
        std::set<int32_t> seen;
        // The choice is random and every allowed situation has to turn up. The rarer one comes one
        // time in three, so the chance of missing it in 60 picks is (2/3)^60, about 3 in 100
        // billion.
        for (int i = 0; i < 60; ++i)
            seen.insert(room->PickIdleSituation());
        EXPECT_EQ(seen, c.allowed);
    }
}

TEST_F(CasinoRoomTest, KenoTheTutorialAndItsSwitch) {
    // Set before MakeCasino, so that keno is already closed when the casino is built.
    m_iClosedRoom = ROOM_KENO;
    MakeCasino(ROOM_SLOT_MACHINES);
    HighCardRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    // Keno is not open: its command and its ticket give the note, and the room stays.
    room->HandleCommand(CMD_ENTER_KENO, -1);
    Pass(2);
    EXPECT_EQ(m_poShell->GetCurrentRoomNum(), ROOM_SLOT_MACHINES);
    // The refusal is a message box, and the room number above shows that no change of room was
    // begun.
    EXPECT_EQ(CountBoxes("not open"), 1);
    GetPlayer(0)->GetCasinoSettings().SetKenoWinnings(40);
    room->HandleCommand(CMD_KENO_TICKET, -1);
    // Three boxes in all: the note from the first command, then the winnings and a second note
    // from the ticket. The winnings must be told first, even though keno itself cannot be entered.
    ASSERT_EQ(m_aBoxes.size(), 3u);
    EXPECT_NE(m_aBoxes[1].find(GetString(STR_KENO_WINNINGS_CAPTION)), std::string::npos);
    EXPECT_NE(m_aBoxes[2].find("not open"), std::string::npos);

    // The switch at the slot machines writes the slot machines' byte, and the profile.
    const bool before = GetPlayer(0)->GetTutorialSwitch(ROOM_SLOT_MACHINES);
    room->HandleCommand(CMD_CASINO_TUTORIAL_SWITCH, -1);
    // A fresh player reads the profile from the file, which proves that the switch was saved and
    // not only changed in the seated player's record.
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(probe.GetTutorialSwitch(ROOM_SLOT_MACHINES), !before);
    // The sultan slot has a room number of its own but shares the slot machines' switch, so it
    // must follow along.
    EXPECT_EQ(probe.GetTutorialSwitch(ROOM_SULTAN_SLOT), !before);
}

// The command is handed straight to HandleCommand, past the menu and its keys. The handler must
// therefore refuse by itself during a tournament or when the item is off.
TEST_F(CasinoRoomTest, TheTutorialCommandStartsTheGamesTutorialOutsideTournaments) {
    MakeCasino();
    HighCardRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    room->FillCasinoMenu(room->FindMenu(MENU_TABLE_HELP), MENU_TABLE_HELP, true);
    ASSERT_NE(room->FindMenuItem(CMD_CASINO_TUTORIAL), nullptr);
    room->EnableMenuItem(CMD_CASINO_TUTORIAL, true);
    room->HandleCommand(CMD_CASINO_TUTORIAL, -1);
    EXPECT_EQ(room->tutorialsStarted, 1);
    m_poShell->SetTournamentInProgress(true);
    room->HandleCommand(CMD_CASINO_TUTORIAL, -1);
    // The tournament ends before the item is disabled, so that the last command can be refused
    // only because of the item.
    m_poShell->SetTournamentInProgress(false);
    room->DisableMenuItem(CMD_CASINO_TUTORIAL);
    room->HandleCommand(CMD_CASINO_TUTORIAL, -1);
    EXPECT_EQ(room->tutorialsStarted, 1);
}

// Walks through the three answers of ConfirmLeave: no question with nothing staked, a question
// while a round is open, and no question for a tournament that has been entered. The wording of
// the question depends on whether a stake would be lost.
TEST_F(CasinoRoomTest, LeavingAsksWhileMoneyIsOnTheTable) {
    MakeCasino();
    HighCardRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->ConfirmLeave());
    EXPECT_TRUE(m_aBoxes.empty());
    ASSERT_TRUE(PassUntil([&] { return room->IsBetting() && room->GetTurn() == 0; }));
    GetPlayer(0)->SetCurrentBet(Money{10, 0});
    const Money none{};
    room->GetBet(0)->PlaceChip(&none, 0, true);
    // The message boxes are answered by the fixture with this value, and their texts are kept in
    // m_aBoxes. An answer of no must come back as false.
    m_iBoxAnswer = ZID_NO;
    EXPECT_FALSE(room->ConfirmLeave());
    ASSERT_EQ(m_aBoxes.size(), 1u);
    EXPECT_NE(m_aBoxes[0].find(GetString(STR_LEAVE_GAME_CAPTION)), std::string::npos);
    char game[256] = {};
    m_poShell->GetGameName(m_iTable, game, int(sizeof game));
    // The $10 still to play for is lost by leaving, and the question says so.
    char text[1024];
    // The expected text is built from the same string resource and game name as the room uses, so
    // the check follows the wording when the resource changes.
    FormatMessageText(text, GetString(STR_LEAVE_GAME_LOSES_STAKES), {game, "$10.00"});
    EXPECT_NE(m_aBoxes[0].find(text), std::string::npos) << m_aBoxes[0];
    // Once the seat is settled nothing is at stake: the plain question.
    GetPlayer(0)->settled = 1;
    m_iBoxAnswer = ZID_YES;
    EXPECT_TRUE(room->ConfirmLeave());
    ASSERT_EQ(m_aBoxes.size(), 2u);
    FormatMessageText(text, GetString(STR_LEAVE_GAME_QUESTION), {game});
    EXPECT_NE(m_aBoxes[1].find(text), std::string::npos) << m_aBoxes[1];
    // The bet itself still stands at this point; the settled flag alone takes the amount out of
    // the question.
    EXPECT_EQ(m_aBoxes[1].find("$10.00"), std::string::npos);
    // The seat is made unsettled again, so that the stake would call for a question and only the
    // tournament can suppress it.
    GetPlayer(0)->settled = 0;
    // A tournament entered leaves without a question.
    m_poShell->SetTournamentEntered(true);
    EXPECT_TRUE(room->ConfirmLeave());
    // The box answer is still yes, so a true result would not show whether a question was asked.
    // The unchanged count of two does.
    EXPECT_EQ(m_aBoxes.size(), 2u);
    m_poShell->SetTournamentEntered(false);
}

// The time of the next draw is kept in game time, where a minute is 3600 units: an interval of 2
// gives 7200. The profile's interval is read from the seated human.
TEST_F(CasinoRoomTest, TheKenoClockDrawsOnItsMinute) {
    MakeCasino();
    HighCardRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    CasinoPlayer* me = GetPlayer(0);
    me->GetCasinoSettings().SetKenoInterval(2);
    // A time of -1 stands for no draw planned; the next pass plans one a full interval ahead and
    // does not draw.
    SetNextKenoDrawTime(-1);
    Pass();
    const int32_t first = GetNextKenoDrawTime();
    EXPECT_EQ(first, m_poShell->GetGameTime() + 2 * 3600);
    // Brought near: nothing until the minute is there, then a draw and the next two minutes on.
    SetNextKenoDrawTime(m_poShell->GetGameTime() + 3);
    const int32_t game = m_poShell->GetKenoGameCounter();
    // The draw is due 3 units ahead. Two passes leave it one short, and the third reaches it.
    Pass(2);
    EXPECT_EQ(m_poShell->GetKenoGameCounter(), game);
    Pass();
    // The counter is compared through NextKenoGameNumber instead of adding one, so the rule for
    // the following number stays in one place.
    EXPECT_EQ(m_poShell->GetKenoGameCounter(), NextKenoGameNumber(game));
    EXPECT_EQ(GetNextKenoDrawTime(), m_poShell->GetGameTime() + 2 * 3600);
    // No draws at all with the interval 0.
    me->GetCasinoSettings().SetKenoInterval(0);
    // The draw is made due at this very moment, so only the interval of 0 can hold it back.
    SetNextKenoDrawTime(m_poShell->GetGameTime());
    Pass(3);
    EXPECT_EQ(m_poShell->GetKenoGameCounter(), NextKenoGameNumber(game));
}

// The login dialog is opened during a tournament only if some saved player could take part. A
// player already seated does not count, nor does one whose bankroll is below the buy-in.
TEST_F(CasinoRoomTest, TheLoginDuringATournamentNeedsSomeoneWhoCanJoin) {
    MakeCasino();
    HighCardRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    {
        CasinoPlayer max;
        max.InitSeat(-1, KIND_HUMAN_PORTRAIT);
        max.SetName("Max");
        max.SetProfileFile("user1.log");
        max.GetCasinoSettings().SetBankroll(Money{900, 0});
        // Max exists only as a saved profile; the object is gone at the end of the block, so the
        // room has to find the player through the file.
        ASSERT_TRUE(max.SaveProfile());
    }
    m_poShell->SetTournamentInProgress(true);
    m_poShell->SetTournamentBuyIn(1000);
    // Tess is seated; Max cannot cover the buy-in.
    room->OpenLoginDialogChecked(false, false, -1, false);
    EXPECT_EQ(g_poLoginDialog, nullptr);
    ASSERT_EQ(m_aBoxes.size(), 1u);
    EXPECT_NE(m_aBoxes[0].find(GetString(STR_NOBODY_CAN_JOIN)), std::string::npos);
    {
        CasinoPlayer max;
        ASSERT_TRUE(max.LoadProfile("user1.log"));
        // Exactly the buy-in is enough: 900 was refused against 1000, and 1000 is accepted.
        max.GetCasinoSettings().SetBankroll(Money{1000, 0});
        ASSERT_TRUE(max.SaveProfile());
    }
    room->OpenLoginDialogChecked(false, false, -1, false);
    EXPECT_NE(g_poLoginDialog, nullptr);
    room->CloseLoginDialog();
    m_poShell->SetTournamentInProgress(false);
}

// Leaving in the middle of a tournament has to restore the money and take down what is still
// showing. The order matters, because the set-aside sum is part of the state that leaving clears;
// cleared too early, it would be lost.
TEST_F(CasinoRoomTest, LeavingTheRoomGivesTheTournamentMoneyBackFirst) {
    MakeCasino();
    HighCardRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    CasinoPlayer* me = GetPlayer(0);
    m_poShell->SetTournamentInProgress(true);
    m_poShell->SetTournamentBuyIn(1000);
    me->SetAsideBankrollForTournament();
    // Of the 5000 Tess starts with, the buy-in of 1000 stays in play and the other 4000 is set
    // aside.
    ASSERT_EQ(me->GetBankrollDollars(), 1000);
    ASSERT_EQ(me->GetSetAsideBankroll().dollars, 4000);
    // The wait sign and the finished-betting dialog are put up on purpose, so that the room still
    // has something open when it is left.
    room->ShowWaitIndicator(true, 0, false);
    room->ShowFinishedBettingDialog(0, 0);
    ASSERT_NE(GetPlayer(1)->GetNetPlaque(), nullptr);
    m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
    Pass(2);
    EXPECT_EQ(Table(), nullptr);
    // The set-aside money came back before the round state was cleared.
    EXPECT_EQ(me->GetBankrollDollars(), 5000);
    EXPECT_TRUE(me->GetSetAsideBankroll().IsZero());
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    // The file must hold 5000 as well. A profile saved before the money came back would show only
    // the 1000 in play.
    EXPECT_EQ(probe.GetCasinoSettings().GetBankroll().dollars, 5000);
    EXPECT_FALSE(m_poShell->IsTournamentInProgress());
    EXPECT_EQ(g_poFinishedBettingDialog, nullptr);
    EXPECT_EQ(GetPlayer(1)->GetNetPlaque(), nullptr);
}

} // namespace
} // namespace tabletest

namespace tabletest {
namespace {

// ---------------------------------------------------------------- seats

class CasinoSeatsTest : public HighCardFixture {
protected:
    // A computer character's record as the seat menus make one.
    static void MakeComputer(CasinoPlayer& p, int character) {
        // Seat -1 marks a record that does not sit at the table yet.
        p.InitSeat(-1, KIND_COMPUTER);
        p.CreateCharacter(character, nullptr, false);
        // The character object is needed only while the record is being filled; the record goes on
        // without it, as a plain source for a seat.
        p.DeleteCharacter();
        // 777 is an odd sum that the tests can recognise. Where it turns up again, the bankroll
        // was carried over untouched.
        p.GetCasinoSettings().SetBankroll(Money{777, 0});
    }
};

// CanChangePlayer does more than answer: it also sets the newcomer's bankroll to suit the table
// minimum. Blackjack at 10 gives 5000 and at 100 gives 100000, while poker at 10 keeps the 777
// from MakeComputer.
TEST_F(CasinoSeatsTest, ANewcomersBankrollFollowsTheStakes) {
    struct Case {
        int room;
        int32_t tableMinimum;
        int32_t bankroll;
    };
    // Poker counts its stakes otherwise than the other tables.
    const Case cases[] = {
        {ROOM_BLACKJACK, 10, 5000}, {ROOM_BLACKJACK, 100, 100000}, {ROOM_POKER, 250, 25000},
        {ROOM_POKER, 10, 777},      {ROOM_POKER, 5, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.room) + " at " + std::to_string(c.tableMinimum));
        MakeCasino(c.room);
        // The minimum is set before the table is entered, so the room opens with the stakes of the
        // row.
        m_poShell->SetTableMinimum(c.tableMinimum);
        HighCardRoom* room = EnterTable();
        ASSERT_NE(room, nullptr);
        CasinoPlayer newcomer;
        MakeComputer(newcomer, m_poShell->GetAICharacter(7));
        EXPECT_TRUE(room->CanChangePlayer(1, &newcomer, false));
        EXPECT_EQ(newcomer.GetBankrollDollars(), c.bankroll);
        EXPECT_TRUE(room->PlayersChanged());
        // Each row needs a casino of its own, so the fixture is taken down and set up by hand. The
        // closing SetUp also leaves a fixture standing for the framework's own TearDown after the
        // last row.
        TearDown();
        SetUp();
    }
}

// Compares two calls for the same seat with a bet on the table. Someone of the same kind and name
// is no change and must leave bet and bankroll alone, while anyone else makes CanChangePlayer pay
// the bet back itself.
TEST_F(CasinoSeatsTest, TheSameKindAndNameChangeNothing) {
    MakeCasino();
    HighCardRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    // Seat 3 has bet and not been settled: money on the table.
    CasinoPlayer* three = GetPlayer(3);
    three->SetCurrentBet(Money{10, 0});
    room->GetBet(3)->SetAmount(Money{10, 0}, 3, 0);
    const int32_t before = three->GetBankrollDollars();
    CasinoPlayer same;
    same.CopyRecordFrom(*three);
    // A bankroll of 1 differs from the seated player's, which shows that the comparison ignores
    // money and that the record is not given a new bankroll.
    same.GetCasinoSettings().SetBankroll(Money{1, 0});
    EXPECT_TRUE(room->CanChangePlayer(3, &same, false));
    EXPECT_FALSE(room->PlayersChanged());
    EXPECT_EQ(same.GetBankrollDollars(), 1);
    EXPECT_EQ(room->GetBet(3)->GetAmount(3, 0).dollars, 10);
    // Another player: the money on the table goes back first.
    CasinoPlayer other;
    MakeComputer(other, m_poShell->GetAICharacter(7));
    EXPECT_TRUE(room->CanChangePlayer(3, &other, false));
    EXPECT_TRUE(room->PlayersChanged());
    EXPECT_EQ(room->GetBet(3)->GetAmount(3, 0).dollars, 0);
    // The sum before was read after the bet had been placed, so the refund shows as exactly 10
    // more.
    EXPECT_EQ(three->GetBankrollDollars(), before + 10);
}

TEST_F(CasinoSeatsTest, ClicksOnTheSeatsPlaques) {
    MakeCasino();
    HighCardRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    // Another seat's plaque: the seat menu, while nothing is on the table.
    Plaque* plaque = GetPlayer(1)->GetCharacterObject()->GetPlaque();
    // The point lies 66 across and 26 down inside the plaque, so the click goes the usual way
    // through the room's event handling.
    Click(plaque->GetViewX() + 66, plaque->GetViewY() + 26);
    // Which of the two seat menus opens is left open; either one proves that the click reached the
    // seat.
    EXPECT_TRUE(room->IsMenuOpen(MENU_SEAT_ALL) || room->IsMenuOpen(MENU_SEAT_REMOVE_OR_SWAP));
    room->HideMenus();
    // One's own: the players page of the settings.
    Plaque* mine = GetPlayer(0)->GetCharacterObject()->GetPlaque();
    Click(mine->GetViewX() + 66, mine->GetViewY() + 26);
    EXPECT_NE(g_poSettingsDialog, nullptr);
    room->CloseSettingsDialog();
    Pass();
    // In a tournament the seats stay as they are, and the player is told.
    m_poShell->SetTournamentInProgress(true);
    zelEvent e;
    e.m_iX = mine->GetViewX() + 10;
    e.m_iY = mine->GetViewY() + 10;
    // Here the handler is called directly with an event made by hand, so the refusal is tested
    // apart from finding what was clicked.
    room->OnSeatClicked(&e, GetPlayer(0));
    EXPECT_EQ(g_poSettingsDialog, nullptr);
    ASSERT_EQ(m_aBoxes.size(), 1u);
    EXPECT_NE(m_aBoxes[0].find(GetString(STR_NO_SEAT_CHANGES)), std::string::npos);
    m_poShell->SetTournamentInProgress(false);
}

// Copying into a seat moves the player's data but not the pictures. The seat's plaque and net
// plaque are objects of the room and must be the same pointers afterwards.
TEST_F(CasinoSeatsTest, ARecordCopiedIntoASeatLeavesThePicturesWithTheSeat) {
    MakeCasino();
    HighCardRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    CasinoPlayer* seat = GetPlayer(2);
    Plaque* plaque = seat->GetCharacterObject()->GetPlaque();
    zelObject* net = seat->GetNetPlaque();
    ASSERT_NE(net, nullptr);
    CasinoPlayer source;
    MakeComputer(source, m_poShell->GetAICharacter(6));
    source.ShowChipStack(Money{20, 0}, false);
    // The source gets a chip and a net plaque of its own, so that there is something the copy
    // could wrongly carry into the seat.
    source.SetNetPlaque(new CasinoNetPlaque);
    source.streak = 3;
    room->CopyPlayerToSeat(2, &source);
    EXPECT_EQ(seat->GetCharacterObject()->GetPlaque(), plaque);
    EXPECT_EQ(seat->GetNetPlaque(), net);
    EXPECT_EQ(seat->streak, 3);
    EXPECT_EQ(seat->GetBankrollDollars(), 777);
    EXPECT_STREQ(seat->GetName(), source.GetName());
    // The record it came from holds no plaque and no chip any more.
    EXPECT_EQ(source.GetNetPlaque(), nullptr);
    EXPECT_EQ(source.GetChipView(0), nullptr);
}

// The sign is placed from the seat's plaque, 30 to the left and 49 up, and it goes together with
// the betting controls: while it stands at another seat, the human's chip buttons are off.
TEST_F(CasinoSeatsTest, TheWaitIndicatorStandsBesideTheSeatsPlaque) {
    MakeCasino();
    HighCardRoom* room = EnterTable();
    ASSERT_NE(room, nullptr);
    room->ShowWaitIndicator(true, 2, false);
    zelProp* sign = room->GetWaitIndicator();
    ASSERT_NE(sign, nullptr);
    Plaque* plaque = GetPlayer(2)->GetCharacterObject()->GetPlaque();
    EXPECT_EQ(sign->GetViewX(), plaque->GetViewX() - 30);
    EXPECT_EQ(sign->GetViewY(), plaque->GetViewY() - 49);
    EXPECT_EQ(sign->GetView(), PIC_WAIT_INDICATOR);
    EXPECT_EQ(sign->GetPriority(), 1000);
    EXPECT_EQ(sign->GetCycleSpeed(), 6);
    EXPECT_FALSE(room->GetBettingControls()->GetChipButton(0)->IsEnabled());
    const int32_t cel = sign->GetCel();
    // With a cycle speed of 6, six passes are enough for the next cel.
    Pass(6);
    EXPECT_NE(sign->GetCel(), cel) << "it pulses";
    // Seat -1: the assertion, and nothing more.
    zeltest::LogCapture log;
    room->ShowWaitIndicator(true, -1, true);
    EXPECT_TRUE(log.Contains("p != -1"));
    // The bad seat must change nothing: the same sign stays in the same place, and the buttons
    // stay off although the last argument is now true.
    EXPECT_EQ(room->GetWaitIndicator(), sign);
    EXPECT_EQ(sign->GetViewX(), plaque->GetViewX() - 30);
    EXPECT_FALSE(room->GetBettingControls()->GetChipButton(0)->IsEnabled());
    // When the sign is taken down no seat is needed, so -1 is allowed here. The sign goes, and the
    // loan item is off afterwards.
    room->ShowWaitIndicator(false, -1, false);
    EXPECT_EQ(room->GetWaitIndicator(), nullptr);
    EXPECT_FALSE(room->IsMenuItemEnabled(CMD_LOAN));
}

} // namespace
} // namespace tabletest
