// The settings dialog over a room whose hooks the tests set: copies of the
// seats, OK and Cancel, the players page's panels and refusals, its help line
// and the biography it opens.
#include "shell/SettingsDialog.h"
#include "RoomFixture.h"
#include "data/DataIds.h"
#include "shell/AIBiographyDialog.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "shell/Player.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/SafeWrite.h"
#include "zellib/zelButton.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelDropListButton.h"
#include "zellib/zelEvent.h"
#include "zellib/zelGroupBox.h"
#include "zellib/zelText.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace shelltest;
using zeltest::MessageBoxCapture;

namespace {

// A room that answers the players page's questions as the test sets them and
// notes the game-page hooks it is handed.
class SettingsRoom : public HookRoom {
public:
    // Both arguments are ignored: the answer is whatever the test put in m_bConfirm, so a table
    // row can make the room ask although the seat count stays the same.
    bool SettingsNeedConfirmation(SettingsDialog* dialog, int32_t value) override {
        (void)dialog, (void)value;
        return m_bConfirm;
    }
    bool LocksSeatChoices() override { return m_bLockChoices; }
    bool LocksSeatButtons() override { return m_bLockButtons; }
    bool HasNoPage4Options() override { return m_bNoPage4; }
    void BuildGameSettingsPage(zelTab* gameTab, zelTab* playersTab, SettingsDialog* dialog,
                               int32_t value) override {
        m_iBuildValue = value;
        // The null checks come first, so a missing tab is noted as false instead of crashing. Ids
        // 3 and 4 also prove that the two tabs did not arrive swapped.
        m_bBuildTabs = gameTab && playersTab && gameTab->GetId() == 3 && playersTab->GetId() == 4;
        m_poBuiltFor = dialog;
    }
    void OnSettingsButton(SettingsDialog* dialog, int32_t value, int32_t id) override {
        // The id goes first and the hook value second, the reverse of the parameter order;
        // expected lists have to be written as {id, value}.
        m_aButtons.push_back({id, value});
        (void)dialog;
    }
    void ApplyGameSettingsPage(SettingsDialog* dialog, int32_t value) override {
        (void)dialog;
        // One entry per call, so an empty list proves that Cancel or a No never reached the room.
        m_aApplied.push_back(value);
    }
    void OnSeatEmptied(int seat) override { m_aEmptied.push_back(seat); }

    // With all four false the room neither asks nor locks anything. m_fnSettings sets them before
    // the dialog opens; a test may also change them later on the live room.
    bool m_bConfirm = false, m_bLockChoices = false, m_bLockButtons = false, m_bNoPage4 = false;
    int32_t m_iBuildValue = 0;
    bool m_bBuildTabs = false;
    SettingsDialog* m_poBuiltFor = nullptr;
    std::vector<std::pair<int32_t, int32_t>> m_aButtons;
    std::vector<int32_t> m_aApplied;
    std::vector<int> m_aEmptied;
};

// Open builds a fresh shell, room and dialog. The tests then drive the dialog through its handlers
// and compare its edit copies, from GetEditPlayer, with the shell's real seats, from
// GetSeatPlayer.
class SettingsDialogTest : public RoomFixture {
protected:
    // The shell in room 1 with Ada (profile user0.log) at seat 0 and the
    // characters given at the seats after hers.
    SettingsDialog* Open(std::vector<int> characters, std::vector<int32_t> limits = {4, 1, 4, 1, 4, 0, 3},
                         int32_t page = 4) {
        m_fnConfigure = nullptr;
        MakeRoomShell(1, limits);
        // As the casino's tables: a seat keeps its place when another empties.
        m_poRoomShell->m_fnRooms = [this](int number) -> Room* {
            if (number < 0 || number > 1) return nullptr;
            // Both pointers are overwritten for each room made, so after the two GoTo calls below
            // they refer to room 1, the one the dialog opens over.
            m_poRoom = m_poSettingsRoom = new SettingsRoom;
            m_poSettingsRoom->m_bCompacts = false;
            // Runs before the shell gets the room, so the flags are already in place when the
            // dialog first asks about them.
            if (m_fnSettings) m_fnSettings(m_poSettingsRoom);
            return m_poRoom;
        };
        // Room 1 is entered from room 0 after the hook is set, which makes the current room a
        // SettingsRoom.
        GoTo(0);
        GoTo(1);
        Player* me = m_poShell->GetSeatPlayer(0);
        me->SetProfileFile("user0.log");
        // The file has to exist on disk, because later tests load user0.log again or compare its
        // bytes.
        EXPECT_TRUE(me->SaveProfile());
        // The seats the shell filled on entering give way to the test's.
        for (int seat = 1; seat < m_poShell->GetNumSeats(); ++seat) {
            Player* p = m_poShell->GetSeatPlayer(seat);
            p->DeleteCharacter();
            p->InitSeat(seat, KIND_EMPTY);
            // Seat 0 is Ada's, hence the shift by one: {14, 15} puts 14 at seat 1 and 15 at seat
            // 2, and seat 3 of a four-seat game stays empty.
            if (size_t(seat) <= characters.size()) {
                p->InitSeat(seat, KIND_COMPUTER);
                p->SetCharacter(characters[size_t(seat) - 1]);
            }
        }
        CurrentRoom()->OpenSettingsDialog(page);
        // This is the global pointer itself. It becomes null once OK or Cancel closes the dialog,
        // and the returned copy must not be used after that.
        return g_poSettingsDialog;
    }
    // Replays what a player does: press the seat's list, then select a line, both under the same
    // control id. A refusal is not reported here, so callers check the edit player afterwards.
    void Choose(SettingsDialog* d, int seat, int32_t command) {
        d->OnButton(SETTINGS_SEAT_LIST + seat);
        d->OnDropListSelect(command, SETTINGS_SEAT_LIST + seat);
    }
    // The command is built from the character's number, not from its place in the list: Pick(14)
    // is CMD_FIRST_CHARACTER + 14.
    static int32_t Pick(int number) { return CMD_FIRST_CHARACTER + number; }
    // Reads the shell's seats, not the dialog's copies. A computer gives its character number, a
    // human -2 and an empty seat -1, so Open({14, 15}) yields {-2, 14, 15, -1}.
    std::vector<int> SeatedCharacters() {
        std::vector<int> out;
        for (int s = 0; s < m_poShell->GetNumSeats(); ++s) {
            Player* p = m_poShell->GetSeatPlayer(s);
            out.push_back(p->IsComputer() ? p->GetCharacterNumber() : p->IsHuman() ? -2 : -1);
        }
        return out;
    }

    SettingsRoom* m_poSettingsRoom = nullptr;
    // May stay empty. Once set it is applied to every room made afterwards, so a test that opens
    // twice must replace it when the second room should differ.
    std::function<void(SettingsRoom*)> m_fnSettings;
};

TEST_F(SettingsDialogTest, CancelLeavesEverySeatAsItWas) {
    SettingsDialog* d = Open({14, 15});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetPage(), 4);
    const std::vector<int> before = SeatedCharacters();
    // The three edits cover each kind of change: seat 1 is emptied, empty seat 3 is filled, and
    // seat 2 swaps 15 for 19.
    d->OnButton(SETTINGS_REMOVE + 1);
    Choose(d, 3, Pick(18));
    Choose(d, 2, Pick(19));
    EXPECT_EQ(d->GetEditPlayer(1)->GetKind(), KIND_EMPTY);
    EXPECT_EQ(d->GetEditPlayer(2)->GetCharacterNumber(), 19);
    // The room hears of the removal at once, while the dialog is still open. Filling and swapping
    // seats add no entry.
    EXPECT_EQ(m_poSettingsRoom->m_aEmptied, std::vector<int>{1});
    d->OnButton(SETTINGS_CANCEL);
    EXPECT_EQ(g_poSettingsDialog, nullptr);
    EXPECT_EQ(SeatedCharacters(), before);
    EXPECT_TRUE(m_poSettingsRoom->m_aApplied.empty());
    EXPECT_TRUE(m_poSettingsRoom->m_aPaused.empty());
}

TEST_F(SettingsDialogTest, OkAsksOnlyWhenTheSeatingChangesAtATableThatCannotBeLeft) {
    // The last three fields are the expected results. The question comes when the count changes at
    // a table that may not be left, or when the room asks for it. The pause follows an applied
    // change of count or an applied Yes.
    struct Case {
        const char* name;
        bool mayLeave, confirm, removeOne;
        int answer;
        bool asked, applied, paused;
    } cases[] = {
        {"same count, may leave", true, false, false, ZID_YES, false, true, false},
        {"other count, may leave", true, false, true, ZID_YES, false, true, true},
        {"other count, may not leave, yes", false, false, true, ZID_YES, true, true, true},
        {"other count, may not leave, no", false, false, true, ZID_NO, true, false, false},
        {"same count, the room asks, no", true, true, false, ZID_NO, true, false, false},
        {"same count, the room asks, yes", true, true, false, ZID_YES, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again in every pass, before Open makes the room, since the lambda refers to the row
        // of that pass.
        m_fnSettings = [&](SettingsRoom* r) {
            r->m_bLeaveFreely = c.mayLeave;
            r->m_bConfirm = c.confirm;
        };
        SettingsDialog* d = Open({14, 15});
        // A swap of characters keeps the count; a removal changes it.
        Choose(d, 1, Pick(17));
        // Open seats three players, Ada and two characters. The swap leaves three; removing seat 2
        // makes it two.
        if (c.removeOne) d->OnButton(SETTINGS_REMOVE + 2);
        // Must exist before OK is pressed: it supplies the answer to the question and records each
        // box shown.
        MessageBoxCapture boxes(c.answer);
        d->OnButton(SETTINGS_OK);
        EXPECT_EQ(boxes.Boxes().size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(boxes.Boxes()[0].text, GetString(STR_SETTINGS_RESTART_QUESTION));
        }
        EXPECT_EQ(g_poSettingsDialog == nullptr, c.applied);
        // The shell's own seat decides: 17 means the copies were written back, 14 that they were
        // not.
        EXPECT_EQ(m_poShell->GetSeatPlayer(1)->GetCharacterNumber(), c.applied ? 17 : 14);
        EXPECT_EQ(m_poSettingsRoom->m_aPaused, c.paused ? std::vector<bool>{true} : std::vector<bool>{});
        if (!c.applied) {
            // No kept the dialog with every edit.
            ASSERT_NE(g_poSettingsDialog, nullptr);
            EXPECT_EQ(d->GetEditPlayer(1)->GetCharacterNumber(), 17);
            d->OnButton(SETTINGS_CANCEL);
        }
        // The room goes before its shell. The pointer is then cleared because
        // ShellFixture::TearDown deletes m_poShell too, and after the last pass it would otherwise
        // delete it twice.
        m_poShell->DisposeRoom(-1);
        delete m_poShell;
        m_poShell = nullptr;
    }
}

TEST_F(SettingsDialogTest, OkWritesTheSeatsTheSeatCountAndTheFavouritesIntoTheProfile) {
    SettingsDialog* d = Open({14});
    m_poSettingsRoom->m_bLeaveFreely = true;
    Choose(d, 2, Pick(20));
    Choose(d, 3, Pick(16));
    ASSERT_NE(d->FindCheckBox(SETTINGS_PREFERRED + 2), nullptr);
    // Checking the box and pressing its id are separate steps: the first changes the control, the
    // second tells the dialog about it.
    d->FindCheckBox(SETTINGS_PREFERRED + 2)->Check();
    d->OnButton(SETTINGS_PREFERRED + 2);
    d->OnButton(SETTINGS_OK);
    EXPECT_EQ(SeatedCharacters(), (std::vector<int>{-2, 14, 20, 16}));
    EXPECT_EQ(m_poSettingsRoom->m_aApplied, std::vector<int32_t>{SETTINGS_HOOK_VALUE});
    // A separate player loaded from the file shows what was written to disk, not what the seated
    // player holds in memory.
    Player probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    // Four counts Ada and the characters 14, 20 and 16.
    EXPECT_EQ(probe.GetGameSettings()->aucPlayerCount[1], 4);
    // The favourite is stored under the character's number, not the seat: the box of seat 2, where
    // 20 sits, sets byte 20, and the unticked 16 stays 0.
    EXPECT_EQ(probe.GetGameOptionByte(20), 1);
    EXPECT_EQ(probe.GetGameOptionByte(16), 0);
}

TEST_F(SettingsDialogTest, RemoveButtonsFollowTheLeastSeats) {
    // A four-seat game whose least seats is 1.
    SettingsDialog* d = Open({});
    // Ada is alone, so the count already equals the least of 1 and nobody can be removed. With a
    // second player seat 2 gets its button, but seat 0 still has none.
    EXPECT_EQ(d->FindButton(SETTINGS_REMOVE + 0), nullptr);
    Choose(d, 2, Pick(15));
    EXPECT_NE(d->FindButton(SETTINGS_REMOVE + 2), nullptr);
    EXPECT_EQ(d->FindButton(SETTINGS_REMOVE + 0), nullptr);
    EXPECT_NE(d->FindButton(SETTINGS_BIOGRAPHY + 2), nullptr);
    EXPECT_NE(d->FindCheckBox(SETTINGS_PREFERRED + 2), nullptr);
    EXPECT_NE(d->FindButton(SETTINGS_PICTURE + 0), nullptr);
    // A four-seat game has no such button at all, whereas an eight-seat game has one that may be
    // hidden.
    EXPECT_EQ(d->FindButton(SETTINGS_FIRST_SEATS), nullptr);
    // Emptied again: the panel goes.
    d->OnButton(SETTINGS_REMOVE + 2);
    for (int32_t id : {SETTINGS_REMOVE + 2, SETTINGS_BIOGRAPHY + 2})
        EXPECT_EQ(d->FindButton(id), nullptr) << id;
    EXPECT_EQ(d->FindCheckBox(SETTINGS_PREFERRED + 2), nullptr);
    // The seat's list and name line outlive the panel: the list shows the empty label and the name
    // becomes an empty string.
    EXPECT_STREQ(d->FindDropListButton(SETTINGS_SEAT_LIST + 2)->GetText(), GetString(STR_SEAT_EMPTY_LABEL));
    EXPECT_STREQ(d->FindText(2)->GetText(), "");
}

TEST_F(SettingsDialogTest, ARoomThatCompactsItsSeatsMovesThePlayersUp) {
    SettingsDialog* d = Open({14, 15});
    // Set after Open, whose hook turned compacting off for the new room. The dialog must therefore
    // ask the room at the time of the removal.
    m_poSettingsRoom->m_bCompacts = true;
    d->OnButton(SETTINGS_REMOVE + 1);
    EXPECT_EQ(d->GetEditPlayer(1)->GetCharacterNumber(), 15);
    // The moved player has to carry its new seat number too; a copy that still said 2 would
    // disagree with its place.
    EXPECT_EQ(d->GetEditPlayer(1)->GetSeat(), 1);
    EXPECT_TRUE(d->GetEditPlayer(2)->IsEmpty());
    EXPECT_STREQ(d->FindText(1)->GetText(), "Eddie");
}

TEST_F(SettingsDialogTest, ACharacterSeatedElsewhereIsRefusedAndTheSameOneChangesNothing) {
    SettingsDialog* d = Open({14, 15});
    {
        // The inner block ends this capture before the next one starts, so the second count begins
        // at zero.
        MessageBoxCapture boxes;
        Choose(d, 2, Pick(14));
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "Derek is already sitting at this table.");
        EXPECT_EQ(d->GetEditPlayer(2)->GetCharacterNumber(), 15);
    }
    MessageBoxCapture boxes;
    // Seat 1 already holds 14. Its own character must not count as a duplicate, so no refusal
    // appears.
    Choose(d, 1, Pick(14));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(d->GetEditPlayer(1)->GetCharacterNumber(), 14);
    // Emptied and filled with the same character: the same panel.
    d->OnButton(SETTINGS_REMOVE + 1);
    Choose(d, 1, Pick(14));
    EXPECT_STREQ(d->FindText(1)->GetText(), "Derek");
    EXPECT_NE(d->FindButton(SETTINGS_BIOGRAPHY + 1), nullptr);
    // Removal and refilling must leave a character object as well as the number, since the number
    // alone gives the panel no figure.
    EXPECT_NE(d->GetEditPlayer(1)->GetCharacterObject(), nullptr);
}

TEST_F(SettingsDialogTest, EightSeatsShowFourAtATime) {
    SettingsDialog* d = Open({14}, {8, 1, 8, 1, 8, 0, 7});
    ASSERT_NE(d->FindButton(SETTINGS_FIRST_SEATS), nullptr);
    // Fewer than four occupied: no page buttons.
    EXPECT_FALSE(d->FindButton(SETTINGS_FIRST_SEATS)->IsVisible());
    // Ada and 14 make two; these two choices bring the count to four, which fills the first page
    // and makes the page buttons visible.
    Choose(d, 2, Pick(15));
    Choose(d, 3, Pick(16));
    EXPECT_TRUE(d->FindButton(SETTINGS_SECOND_SEATS)->IsVisible());
    // The button of the page on show is disabled and the other enabled, so the pair swaps state
    // when the page changes.
    EXPECT_FALSE(d->FindButton(SETTINGS_FIRST_SEATS)->IsEnabled());
    d->OnButton(SETTINGS_SECOND_SEATS);
    EXPECT_EQ(d->GetSeatPage(), 1);
    EXPECT_TRUE(d->FindButton(SETTINGS_FIRST_SEATS)->IsEnabled());
    EXPECT_FALSE(d->FindButton(SETTINGS_SECOND_SEATS)->IsEnabled());
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_FALSE(d->FindDropListButton(SETTINGS_SEAT_LIST + seat)->IsVisible()) << seat;
        // The edit copies of hidden seats stay but give up their character objects; code that
        // reads one must allow for null.
        EXPECT_EQ(d->GetEditPlayer(seat)->GetCharacterObject(), nullptr) << seat;
    }
    // Seat 4 takes seat 0's place.
    Choose(d, 4, Pick(17));
    zelDropListButton* list4 = d->FindDropListButton(SETTINGS_SEAT_LIST + 4);
    zelDropListButton* list0 = d->FindDropListButton(SETTINGS_SEAT_LIST + 0);
    EXPECT_TRUE(list4->IsVisible());
    EXPECT_EQ(list4->GetX(), list0->GetX());
    EXPECT_EQ(list4->GetY(), list0->GetY());
    EXPECT_STREQ(d->FindText(4)->GetText(), "Marcus");
    EXPECT_STREQ(d->FindText(0)->GetText(), "");
}

TEST_F(SettingsDialogTest, ALockedTableDisablesTheSeatControlsAndSaysWhy) {
    // Locking the buttons disables Remove but leaves the seat lists usable. Locking the choices,
    // further down, disables both.
    m_fnSettings = [](SettingsRoom* r) { r->m_bLockButtons = true; };
    SettingsDialog* d = Open({14, 15});
    EXPECT_FALSE(d->FindButton(SETTINGS_REMOVE + 1)->IsEnabled());
    EXPECT_TRUE(d->FindDropListButton(SETTINGS_SEAT_LIST + 1)->IsEnabled());
    d->OnButton(SETTINGS_CANCEL);
    m_poShell->DisposeRoom(-1);
    delete m_poShell;
    m_poShell = nullptr;

    m_fnSettings = [](SettingsRoom* r) { r->m_bLockChoices = true; };
    d = Open({14, 15});
    EXPECT_FALSE(d->FindButton(SETTINGS_REMOVE + 1)->IsEnabled());
    EXPECT_FALSE(d->FindDropListButton(SETTINGS_SEAT_LIST + 1)->IsEnabled());
    // The help index of a locked list names the game's reason.
    struct Case {
        int room;
        int32_t help;
    } cases[] = {{2, 11}, {3, 11}, {7, 11}, {8, 11}, {11, 11}, {13, 11}, {4, 12}, {9, 13}, {1, 3}, {5, 3}};
    for (const Case& c : cases) {
        // Changes just the room number; the room object and the open dialog stay, so one dialog
        // serves for all the rows.
        m_poRoomShell->ForceCurrentRoom(c.room);
        // Rooms without a reason of their own, such as 1 and 5, give the general index 3.
        EXPECT_EQ(SettingsHelpText::GetLockedSeatHelp(SETTINGS_SEAT_LIST + 1), c.help) << c.room;
    }
    // The number matches the room that really exists again before the fixture takes everything
    // down.
    m_poRoomShell->ForceCurrentRoom(1);
}

// Seats 1 and 2 have the same kind of list but different help: the text depends on whether the
// seat is taken.
TEST_F(SettingsDialogTest, TheHelpLineNamesTheControlUnderThePointer) {
    SettingsDialog* d = Open({14});
    struct Case {
        zelFeature* control;
        int32_t message;
    } cases[] = {
        {d->FindButton(SETTINGS_OK), STR_SETTINGS_HELP_OK},
        {d->FindButton(SETTINGS_CANCEL), STR_SETTINGS_HELP_CANCEL},
        {d->FindDropListButton(SETTINGS_SEAT_LIST + 2), STR_SETTINGS_HELP_EMPTY_SEAT},
        {d->FindDropListButton(SETTINGS_SEAT_LIST + 1), STR_SETTINGS_HELP_SEAT_ANYONE},
        {d->FindButton(SETTINGS_PICTURE + 0), STR_SETTINGS_HELP_PICTURE},
        {d->FindButton(SETTINGS_REMOVE + 1), STR_SETTINGS_HELP_REMOVE},
        {d->FindButton(SETTINGS_BIOGRAPHY + 1), STR_SETTINGS_HELP_BIOGRAPHY},
        {d->FindCheckBox(SETTINGS_PREFERRED + 1), STR_SETTINGS_HELP_PREFERRED},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.control, nullptr) << c.message;
        Rect r = c.control->GetRect();
        zelEvent e;
        e.m_iType = EVENT_MOUSE_MOVE;
        // The middle of the control avoids its borders: edges at 100 and 180 give 140.
        e.m_iX = (r.left + r.right) / 2;
        e.m_iY = (r.top + r.bottom) / 2;
        e.m_pPlane = d;
        // The event goes straight to the help line, so its own lookup of the control is tested
        // without the shell's event dispatch.
        d->GetHelpText()->HandleEvent(&e);
        EXPECT_STREQ(d->GetHelpText()->GetText(), GetString(c.message)) << c.message;
    }
}

TEST_F(SettingsDialogTest, TheGamePageGetsTheTabsTheDialogAndFifty) {
    SettingsDialog* d = Open({}, {4, 1, 4, 1, 4, 0, 3}, 3);
    EXPECT_EQ(d->GetPage(), 3);
    EXPECT_EQ(m_poSettingsRoom->m_poBuiltFor, d);
    EXPECT_TRUE(m_poSettingsRoom->m_bBuildTabs);
    EXPECT_EQ(m_poSettingsRoom->m_iBuildValue, 50);
    d->OnButton(2);
    d->OnButton(SETTINGS_FIRST_GAME_ID + 3);
    // The first number of each pair is the button's id. The second button happens to have id 50,
    // the same as the hook value beside it.
    EXPECT_EQ(m_poSettingsRoom->m_aButtons, (std::vector<std::pair<int32_t, int32_t>>{{2, 50}, {50, 50}}));
    d->OnButton(SETTINGS_CANCEL);
    // Without players-page options page 4 falls back to page 3, and its tab is disabled.
    m_poSettingsRoom->m_bNoPage4 = true;
    CurrentRoom()->OpenSettingsDialog(4);
    EXPECT_EQ(g_poSettingsDialog->GetPage(), 3);
    EXPECT_FALSE(g_poSettingsDialog->GetTab(SETTINGS_PLAYERS_TAB)->IsEnabled());
    g_poSettingsDialog->OnButton(SETTINGS_CANCEL);
}

// The longest help a game page gives wraps to five lines: every line lies
// under the box's caption and above its bottom edge.
TEST_F(SettingsDialogTest, AGamePagesHelpShowsFiveLinesWholeInsideItsBox) {
    SettingsDialog* d = Open({}, {4, 1, 4, 1, 4, 0, 3}, 3);
    ASSERT_NE(d, nullptr);
    zelTab* game = d->GetTab(SETTINGS_GAME_TAB);
    zelText* help = d->AddGamePageHelp(game, 262, 90, nullptr, 91);
    ASSERT_NE(help, nullptr);
    zelGroupBox* box = d->FindGroupBox(90);
    ASSERT_NE(box, nullptr);
    // Walks the game tab's page, since being found in the dialog does not prove that a control
    // belongs to that page and is shown and hidden with it.
    auto onPage = [game](zelFeature* f) {
        for (int i = 0; i < game->GetPage()->Size(); ++i)
            if (game->GetPage()->At(i) == f) return true;
        return false;
    };
    EXPECT_TRUE(onPage(box) && onPage(help));
    const Rect frame = box->GetRect(), caption = box->GetCaptionText()->GetRect();
    struct Case {
        int32_t message;
        int lines;
    } cases[] = {{STR_CRAPS_HELP_WORKING, 5},
                 {STR_CRAPS_HELP_RESULTS, 4},
                 {STR_BLACKJACK_HELP_RESPLIT_ACES, 2},
                 {STR_SETTINGS_HELP_REMOVE, 1}};
    for (const Case& c : cases) {
        help->SetText(GetString(c.message));
        EXPECT_EQ(help->CountLines(), c.lines) << c.message;
        const Rect r = help->GetRect();
        // The lines are centred in the text's rectangle, so the first starts below its top by half
        // the spare height: 80 high with 60 of text starts 10 down. Text taller than the rectangle
        // would start above it.
        const int32_t top = r.top + (r.bottom - r.top - help->GetWrappedHeight()) / 2;
        EXPECT_GE(top, caption.bottom) << c.message;
        EXPECT_LE(top + help->GetWrappedHeight(), frame.bottom - 2) << c.message;
        EXPECT_GT(r.left, frame.left);
        EXPECT_LT(r.right, frame.right);
    }
    d->OnButton(SETTINGS_CANCEL);
}

TEST_F(SettingsDialogTest, AProfileChosenForASeatShowsItsPictureInEverySeatOfThatName) {
    SettingsDialog* d = Open({});
    // Bea sits at seat 1 already; her profile is put into seat 2 as well.
    Player bea;
    bea.InitSeat(0, KIND_HUMAN_PORTRAIT);
    bea.SetName("Bea");
    bea.SetProfileFile("user1.log");
    ASSERT_TRUE(bea.SaveProfile());
    // SetPlayerPortrait acts on the seat named here and resets it to -1 afterwards, so the seat
    // must be named again before the second call.
    d->SetEditSeat(1);
    d->SetPlayerPortrait("user1.log", KIND_HUMAN_PORTRAIT, 3, "");
    EXPECT_TRUE(d->IsNamedPlayerSeated("Bea"));
    // Names are compared with regard to case.
    EXPECT_FALSE(d->IsNamedPlayerSeated("bea"));
    d->SetEditSeat(2);
    // Portrait 5 is chosen for seat 2, yet seat 1 changes from 3 to 5 as well because both hold
    // the same name.
    d->SetPlayerPortrait("user1.log", KIND_HUMAN_PORTRAIT, 5, "");
    for (int seat : {1, 2}) {
        const GameSettings* s = d->GetEditPlayer(seat)->GetGameSettings();
        EXPECT_EQ(s->iKind, KIND_HUMAN_PORTRAIT) << seat;
        EXPECT_EQ(s->iPortrait, 5) << seat;
    }
    EXPECT_EQ(d->GetEditSeat(), -1);
    EXPECT_NE(d->FindButton(SETTINGS_PICTURE + 2), nullptr);
    EXPECT_EQ(d->FindButton(SETTINGS_BIOGRAPHY + 2), nullptr);
    // The profile was saved with the choice at once.
    Player probe;
    ASSERT_TRUE(probe.LoadProfile("user1.log"));
    // OK was never pressed: the portrait choice is written at once, unlike the seat changes, which
    // wait for OK.
    EXPECT_EQ(probe.GetGameSettings()->iPortrait, 5);
}

TEST_F(SettingsDialogTest, AProfileThatCannotBeWrittenIsReportedAndTheSeatsStillChange) {
    SettingsDialog* d = Open({14});
    m_poSettingsRoom->m_bLeaveFreely = true;
    Choose(d, 1, Pick(19));
    const std::vector<unsigned char> before = zeltest::ReadFileBytes(UserFile("user0.log"));
    SafeWriteFaults faults;
    // Ten bytes go through before writing fails, which tests a write that breaks off midway and
    // not one that never starts.
    faults.failAfterBytes = 10;
    SetSafeWriteFaults(faults);
    MessageBoxCapture boxes;
    d->OnButton(SETTINGS_OK);
    // Cleared before the first assertion, so a failing one cannot leave the fault active for later
    // saves.
    ClearSafeWriteFaults();
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes().back().text, GetString(STR_PROFILE_NOT_SAVED));
    EXPECT_EQ(m_poShell->GetSeatPlayer(1)->GetCharacterNumber(), 19);
    // The old file must survive byte for byte: a broken write may not leave a shortened profile
    // behind.
    EXPECT_TRUE(zeltest::ReadFileBytes(UserFile("user0.log")) == before);
}

TEST_F(SettingsDialogTest, TheBiographyIntroducesTheCharacterAndItsButtonClosesIt) {
    SettingsDialog* d = Open({14, 15});
    struct Case {
        int seat;
        const char* name;
        // The message id of the first paragraph; the flag after it says whether a second text
        // follows, as it does for Eddie.
        int32_t first;
        bool second;
    } cases[] = {{1, "Derek", 2200047, false}, {2, "Eddie", 2200049, true}};
    for (const Case& c : cases) {
        d->OnButton(SETTINGS_BIOGRAPHY + c.seat);
        AIBiographyDialog* b = d->GetBiographyDialog();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(m_poShell->GetDialog(), b);
        ASSERT_NE(b->FindText(0), nullptr);
        EXPECT_STREQ(b->FindText(0)->GetText(), GetString(c.first));
        EXPECT_NE(strstr(b->FindText(0)->GetText(), c.name), nullptr);
        EXPECT_EQ(b->FindText(1) != nullptr, c.second);
        Character* figure = b->GetPortraitPlayer()->GetCharacterObject();
        ASSERT_NE(figure, nullptr);
        // A figure without a plaque passes too; what matters is that none is visible.
        EXPECT_TRUE(!figure->GetPlaque() || !figure->GetPlaque()->IsVisible());
        b->OnButton(0);
        EXPECT_EQ(d->GetBiographyDialog(), nullptr);
        // One pass of the main loop runs between closing this biography and opening the next.
        Pass();
    }
}

} // namespace
