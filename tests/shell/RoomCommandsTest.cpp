/*
 * Sends commands to the current room through HandleCommand and checks what follows: a dialog opens
 * or closes, a message box asks, another room is requested or a menu item changes. Each test first
 * builds a shell with MakeRoomShell, then acts on CurrentRoom and calls Pass where the shell has
 * to run before the next check. The tests watch the dialogs' global pointers, GetNewRoom for a
 * requested but not yet entered room, and the boxes held by MessageBoxCapture. Tests that replace
 * the document opener put the old one back at their end, since it outlives the test.
 */
#include "RoomFixture.h"
#include "data/DataIds.h"
#include "shell/AboutDialog.h"
#include "shell/Character.h"
#include "shell/GettingStartedDialog.h"
#include "shell/LoginDialog.h"
#include "shell/SaveRestoreDialog.h"
#include "shell/SettingsDialog.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelButton.h"
#include "zellib/zelText.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace shelltest;
using zeltest::LogCapture;
using zeltest::MessageBoxCapture;
namespace fs = std::filesystem;

namespace {

class RoomCommandsTest : public RoomFixture {
protected:
    // Presses the OK button of the shell's modal dialog (the stand-ins' and the about box's).
    void PressOk() {
        zelPlane* dialog = m_poShell->GetDialog();
        // A failed ASSERT returns from this helper only, so the calling test goes on with its next
        // statement.
        ASSERT_NE(dialog, nullptr);
        dialog->OnButton(0);
        Pass();
    }
};

} // namespace

TEST_F(RoomCommandsTest, CommandsOpenTheirDialogsOnceAndOkClosesThem) {
    MakeRoomShell(1);
    // RoomShell reports 0 wizard pages by default, and with 0 the setup wizard command opens
    // nothing, so the table below needs a count above zero.
    m_poRoomShell->m_iWizardPages = 4;
    struct Case {
        int32_t command;
        const char* dialog;
        // The address of the global pointer, not its value, because the pointer changes while the
        // loop runs: null, then the dialog, then null again. The casts let pointers to different
        // dialog classes share one table.
        void* const* singleton;
    } cases[] = {
        {CMD_STATISTICS, "StatisticsDialog", reinterpret_cast<void* const*>(&g_poStatisticsDialog)},
        {CMD_ENVIRONMENT, "EnvironmentDialog", reinterpret_cast<void* const*>(&g_poEnvironmentDialog)},
        {CMD_SETTINGS_PLAYERS, "SettingsDialog", reinterpret_cast<void* const*>(&g_poSettingsDialog)},
        {CMD_BACKGROUNDS, "BackgroundsDialog", reinterpret_cast<void* const*>(&g_poBackgroundsDialog)},
        {CMD_CARDS, "CardsDialog", reinterpret_cast<void* const*>(&g_poCardsDialog)},
        {CMD_GETTING_STARTED, "GettingStartedDialog",
         reinterpret_cast<void* const*>(&g_poGettingStartedDialog)},
        {CMD_SETUP_WIZARD, "SetupWizardDialog", reinterpret_cast<void* const*>(&g_poSetupWizardDialog)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        CurrentRoom()->HandleCommand(c.command, -1);
        void* opened = *c.singleton;
        ASSERT_NE(opened, nullptr);
        // Raw addresses are compared, so this also needs the plane that GetDialog returns to start
        // at the same address as the dialog object itself.
        EXPECT_EQ(static_cast<void*>(m_poShell->GetDialog()), opened);
        // An open dialog is shown again, never made twice.
        CurrentRoom()->HandleCommand(c.command, -1);
        EXPECT_EQ(*c.singleton, opened);
        // The wizard ends only by Done.
        if (c.singleton == reinterpret_cast<void* const*>(&g_poSetupWizardDialog)) {
            // Button 0 would not do here, so the wizard cannot go through PressOk.
            m_poShell->GetDialog()->OnButton(WIZARD_DONE);
            Pass();
        } else {
            PressOk();
        }
        // Both pointers must be empty before the next case, or its dialog would open on top of
        // this one.
        EXPECT_EQ(*c.singleton, nullptr);
        EXPECT_EQ(m_poShell->GetDialog(), nullptr);
    }
    // The login dialog, to change the player or to bring one to the pending
    // seat, and the save and restore dialog, are the real ones.
    for (int32_t command : {int32_t(CMD_CHANGE_PLAYER), int32_t(CMD_ANOTHER_HUMAN)}) {
        CurrentRoom()->HandleCommand(command, -1);
        ASSERT_NE(g_poLoginDialog, nullptr) << command;
        // The global pointer is empty as soon as the close call returns; the Pass comes only after
        // that check.
        CurrentRoom()->CloseLoginDialog();
        EXPECT_EQ(g_poLoginDialog, nullptr);
        Pass();
    }
    // HookRoom's m_bCanSave is false by default, yet the command opens the dialog when sent
    // directly. The save and the restore command share one dialog, and IsSave tells which way it
    // was opened.
    CurrentRoom()->HandleCommand(CMD_SAVE, 100001);
    ASSERT_NE(g_poSaveRestoreDialog, nullptr);
    EXPECT_TRUE(g_poSaveRestoreDialog->IsSave());
    CurrentRoom()->CloseSaveRestoreDialog();
    EXPECT_EQ(g_poSaveRestoreDialog, nullptr);
    Pass();
    {
        // Nothing saved yet: there is nothing to restore, and the player is told.
        MessageBoxCapture boxes;
        CurrentRoom()->HandleCommand(CMD_RESTORE, 100001);
        EXPECT_EQ(g_poSaveRestoreDialog, nullptr);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, GetString(STR_RESTORE_NONE));
        Pass();
    }
    // CMD_SETTINGS_PLAYERS opened this same dialog in the table above; the game settings are its
    // page 3.
    CurrentRoom()->HandleCommand(CMD_SETTINGS_GAME, -1);
    EXPECT_EQ(g_poSettingsDialog->GetPage(), 3);
    // The settings dialog closed brings back the getting-started dialog that was up.
    CurrentRoom()->HandleCommand(CMD_GETTING_STARTED, -1);
    ASSERT_NE(g_poGettingStartedDialog, nullptr);
    // The button is pressed through the dialog's own pointer, because two dialogs are open now and
    // PressOk would go to whichever one GetDialog returns.
    g_poSettingsDialog->OnButton(0);
    EXPECT_EQ(m_poShell->GetDialog(), g_poGettingStartedDialog);
    PressOk();
    // Without setup wizard pages there is no wizard.
    m_poRoomShell->m_iWizardPages = 0;
    CurrentRoom()->HandleCommand(CMD_SETUP_WIZARD, -1);
    EXPECT_EQ(g_poSetupWizardDialog, nullptr);
    // Getting started opens by itself only when the player's byte for the room is set.
    m_poShell->GetLoggedInPlayer()->GetGameSettings()->aucGameOption[1] = 0;
    // Index 1 is the number of the room that MakeRoomShell(1) entered. The return value tells
    // whether the dialog was opened, so the false case leaves nothing to close.
    EXPECT_FALSE(CurrentRoom()->OpenGettingStartedDialog(false, false));
    m_poShell->GetLoggedInPlayer()->GetGameSettings()->aucGameOption[1] = 1;
    EXPECT_TRUE(CurrentRoom()->OpenGettingStartedDialog(false, false));
    PressOk();
}

TEST_F(RoomCommandsTest, TheAboutBoxShowsTheProductAndClosesOnOk) {
    MakeRoomShell(1);
    CurrentRoom()->HandleCommand(CMD_ABOUT, 100036);
    AboutDialog* about = CurrentRoom()->GetAboutDialog();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(m_poShell->GetDialog(), about);
    EXPECT_EQ(about->GetPictureNumber(), 3200243);
    EXPECT_EQ(about->GetWidth(), 256);
    // Numbers are counted separately for each kind of element: 0 finds a view here, a text below
    // and the OK button further down.
    ASSERT_NE(about->FindView(0), nullptr);
    // 8170 comes from RoomShell::GetAboutPicture, and the two texts below are built from its
    // GetProductTitle and GetVersionText, so a change there must be followed here.
    EXPECT_EQ(about->FindView(0)->GetView(), 8170);
    EXPECT_STREQ(about->FindText(0)->GetText(), "About Dovra Casino 6");
    EXPECT_STREQ(about->FindText(1)->GetText(), "Version 6.0");
    EXPECT_EQ(about->FindText(1)->GetX(), 92);
    EXPECT_EQ(about->FindText(1)->GetY(), 50);
    // One line of version: the small print at 70 and 90.
    EXPECT_EQ(about->FindText(2)->GetY(), 70);
    EXPECT_EQ(about->FindText(3)->GetY(), 90);
    zelButton* ok = about->FindButton(0);
    ASSERT_NE(ok, nullptr);
    EXPECT_STREQ(ok->GetText(), "OK");
    EXPECT_EQ(ok->GetView(), 3200229);
    EXPECT_EQ(about->m_oRects.Size(), 2);
    // Asked again, the same box.
    CurrentRoom()->HandleCommand(CMD_ABOUT, 100036);
    EXPECT_EQ(CurrentRoom()->GetAboutDialog(), about);
    // The room forgets the box at once, but the shell's own dialog is checked only after a Pass.
    about->OnButton(0);
    EXPECT_EQ(CurrentRoom()->GetAboutDialog(), nullptr);
    Pass();
    EXPECT_EQ(m_poShell->GetDialog(), nullptr);
}

TEST_F(RoomCommandsTest, RoomChangesQuitHelpAndLinks) {
    MakeRoomShell(1);
    std::vector<std::string> opened;
    // The call returns the opener that was in place. The lambda holds a reference to the local
    // vector, so it must not stay installed after this test ends. Returning true reports that the
    // address was opened.
    DocumentOpener old = SetDocumentOpener([&](const char* a) {
        opened.push_back(a);
        return true;
    });
    CurrentRoom()->HandleCommand(CMD_WEB_LINK, 100012);
    CurrentRoom()->HandleCommand(CMD_PRODUCT_LINK, -1);
    SetDocumentOpener(std::move(old));
    // ASSERT rather than EXPECT, because the next lines index the vector.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], std::string(g_szPlayURL) + "#2000");
    EXPECT_EQ(opened[1], std::string(GetString(STR_PRODUCT_LINK)) + "#2000");

    LogCapture log;
    CurrentRoom()->HandleCommand(CMD_HELP, -1);
    CurrentRoom()->HandleCommand(CMD_GAME_HELP, -1);
    EXPECT_TRUE(log.Contains("Help topic 1\n"));
    // 777 is what RoomShell::GetTextBase answers for room -1, while the general help command asks
    // for topic 1.
    EXPECT_TRUE(log.Contains("Help topic 777\n"));

    // Commands nobody handles change nothing.
    for (int32_t command : {100009, 100011, 100016, 100025, 100031, 100036, 100071, 424242})
        CurrentRoom()->HandleCommand(command, -1);
    // GetNewRoom gives -1 while no room change is waiting. Some of the numbers tried above, such
    // as 100011 and 100016, are ids of menus, not of commands.
    EXPECT_EQ(m_poShell->GetNewRoom(), -1);
    EXPECT_EQ(m_poShell->GetDialog(), nullptr);

    CurrentRoom()->HandleCommand(CMD_SYNC_VIEWER, -1);
    EXPECT_EQ(m_poShell->GetNewRoom(), ROOM_SYNC_VIEWER);
    // No Pass has run since the viewer was asked for, so that room was only requested. The later
    // request replaces it, and the Pass below enters the credits.
    CurrentRoom()->HandleCommand(CMD_CREDITS, 100037);
    EXPECT_EQ(m_poShell->GetNewRoom(), ROOM_CREDITS);
    Pass();
    EXPECT_EQ(m_poShell->GetCurrentRoomNum(), ROOM_CREDITS);

    // Quit asks (the setting "confirmQuit" is on) and goes through the exit screen.
    GoTo(1);
    // The capture answers the boxes by itself, here with No, until SetAnswer changes the reply for
    // those that follow.
    MessageBoxCapture boxes(ZID_NO);
    CurrentRoom()->HandleCommand(CMD_QUIT, 100001);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Are you sure you want to leave Dovra Casino 6?");
    // The answer No leaves no room change waiting.
    EXPECT_EQ(m_poShell->GetNewRoom(), -1);
    boxes.SetAnswer(ZID_YES);
    CurrentRoom()->HandleCommand(CMD_QUIT, 100001);
    EXPECT_EQ(m_poShell->GetNewRoom(), ROOM_EXIT_SCREEN);
    // Several passes are needed, to enter the exit screen and then to let it end the program.
    // RoomShell's exit value is 0 here; a larger one may need more passes.
    Pass(4);
    EXPECT_TRUE(m_poShell->IsQuitting());
}

TEST_F(RoomCommandsTest, LeavingTheTableAsksTheQuestion) {
    MakeRoomShell(1);
    MessageBoxCapture boxes(ZID_NO);
    CurrentRoom()->HandleCommand(CMD_LEAVE_TABLE, 100012);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // The name in the question is that of the game in the current room: room 1 belongs to "game1",
    // the second game added by MakeRoomShell.
    EXPECT_EQ(boxes.Boxes()[0].text, "Leave game1 now? The hand in progress will be lost.");
    EXPECT_EQ(boxes.Boxes()[0].caption, GetString(STR_LEAVE_TABLE_CAPTION));
    // Only the low four bits, which hold the choice of buttons, are compared; higher flag bits may
    // be set without failing the check.
    EXPECT_EQ(boxes.Boxes()[0].flags & 0xF, unsigned(ZMB_YESNO));
    EXPECT_EQ(m_poShell->GetNewRoom(), -1);
    boxes.SetAnswer(ZID_YES);
    CurrentRoom()->HandleCommand(CMD_LEAVE_TABLE, 100012);
    EXPECT_EQ(m_poShell->GetNewRoom(), ROOM_MAIN_SCREEN);
    // A room that may be left freely does not ask; nor does a room that is no table.
    m_fnConfigure = [](HookRoom* r) { r->m_bLeaveFreely = true; };
    // m_fnConfigure acts on rooms made after it is set, so the table is entered again to get a
    // HookRoom that may be left freely.
    GoTo(1);
    CurrentRoom()->HandleCommand(CMD_LEAVE_TABLE, 100012);
    // Still the two boxes from above, one answered No and one Yes: this command added none.
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(m_poShell->GetNewRoom(), ROOM_MAIN_SCREEN);
    GoTo(ROOM_MAIN_SCREEN);
    CurrentRoom()->HandleCommand(CMD_LEAVE_TABLE, 100012);
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(m_poShell->GetNewRoom(), ROOM_MAIN_SCREEN);
}

// The question comes only when the room is neither running nor free to leave. SetPaused is told
// true after a Yes, is told false when the game was running, and is not called after a No.
// HookRoom::m_aPaused keeps each value in order.
TEST_F(RoomCommandsTest, PauseAsksOnlyWhenTheGameIsNotRunning) {
    MakeRoomShell(1);
    MessageBoxCapture boxes(ZID_NO);
    CurrentRoom()->HandleCommand(CMD_PAUSE, 100001);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(m_poRoom->m_aPaused, (std::vector<bool>{false}));
    m_poRoom->m_bRunning = false;
    CurrentRoom()->HandleCommand(CMD_PAUSE, 100001);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, GetString(STR_PAUSE_QUESTION));
    EXPECT_EQ(boxes.Boxes()[0].caption, GetString(STR_PAUSE_CAPTION));
    // The one entry is from the first command; the refused question added nothing.
    EXPECT_EQ(m_poRoom->m_aPaused.size(), 1u);
    boxes.SetAnswer(ZID_YES);
    CurrentRoom()->HandleCommand(CMD_PAUSE, 100001);
    EXPECT_EQ(m_poRoom->m_aPaused, (std::vector<bool>{false, true}));
    m_poRoom->m_bLeaveFreely = true;
    CurrentRoom()->HandleCommand(CMD_PAUSE, 100001);
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    // Three entries now: false, true and the one just added without asking. Only the number of
    // calls is checked for the last one.
    EXPECT_EQ(m_poRoom->m_aPaused.size(), 3u);
}

TEST_F(RoomCommandsTest, FullScreenTogglesAndTheItemFollows) {
    MakeRoomShell(1);
    UseFullScreenWindow();
    // Room 1 is entered again so that its menus are built while the test's window is in place.
    GoTo(1);
    EXPECT_NE(CurrentRoom()->FindMenuItem(CMD_FULL_SCREEN), nullptr);
    EXPECT_EQ(CurrentRoom()->FindMenuItem(CMD_WINDOWED), nullptr);
    // Starting from a window, the flag goes on, off, on and off again, so the toggle command is
    // tried in both directions and the loop ends in a window.
    for (int32_t command : {int32_t(CMD_FULL_SCREEN), int32_t(CMD_WINDOWED), int32_t(CMD_TOGGLE_FULL_SCREEN),
                            int32_t(CMD_TOGGLE_FULL_SCREEN)}) {
        const bool wasFull = m_oFullScreen.m_bFull;
        CurrentRoom()->HandleCommand(command, -1);
        EXPECT_EQ(m_oFullScreen.m_bFull, !wasFull) << command;
        // The two items stand in for each other: after every command exactly one of them is in the
        // menus, the one that leads to the other state.
        EXPECT_EQ(CurrentRoom()->FindMenuItem(CMD_WINDOWED) != nullptr, !wasFull) << command;
        EXPECT_EQ(CurrentRoom()->FindMenuItem(CMD_FULL_SCREEN) != nullptr, wasFull) << command;
    }
    // A room that starts in full screen shows the item to go back to a window.
    m_oFullScreen.m_bFull = true;
    // The flag was set directly, without a command, so the right item can only come from the
    // building of the new room's menus.
    GoTo(0);
    EXPECT_NE(CurrentRoom()->FindMenuItem(CMD_WINDOWED), nullptr);
    EXPECT_EQ(CurrentRoom()->FindMenuItem(CMD_FULL_SCREEN), nullptr);
    EXPECT_STREQ(CurrentRoom()->FindMenuItem(CMD_WINDOWED)->GetText(), GetString(STR_MENU_WINDOW));
}

TEST_F(RoomCommandsTest, TheFaceMakerIsMissingAndSaysSo) {
    MakeRoomShell(1);
    MessageBoxCapture boxes;
    CurrentRoom()->HandleCommand(CMD_FACE_MAKER, 100012);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(boxes.Boxes()[0].text.find("Dovra Casino 6"), std::string::npos);
    // RoomShell returns this same text as product title and as window title, so these checks do
    // not tell which of the two was used.
    EXPECT_EQ(boxes.Boxes()[0].caption, "Dovra Casino 6");
    EXPECT_EQ(g_poFaceMakerDialog, nullptr);
    EXPECT_EQ(m_poShell->GetDialog(), nullptr);
}

TEST_F(RoomCommandsTest, TheGameSettingsItemAndTheSaveItemFollowTheRoom) {
    m_fnConfigure = [](HookRoom* r) {
        r->m_bNoGameOptions = true;
        r->m_bCanSave = true;
    };
    // The configuring function must be set before this call, because the call already makes the
    // room and its menus.
    MakeRoomShell(1);
    // HasNoGameOptions turns off only the game's settings; the players' settings stay available.
    EXPECT_FALSE(CurrentRoom()->IsMenuItemEnabled(CMD_SETTINGS_GAME));
    EXPECT_TRUE(CurrentRoom()->IsMenuItemEnabled(CMD_SETTINGS_PLAYERS));
    // No room script: not between moves, so no saving.
    Pass();
    // The item is looked at only after a Pass, here and after each change of script or busy state
    // below.
    EXPECT_FALSE(CurrentRoom()->IsMenuItemEnabled(CMD_SAVE));
    CountingScript* script = new CountingScript;
    CurrentRoom()->SetScript(script);
    Pass();
    EXPECT_TRUE(CurrentRoom()->IsMenuItemEnabled(CMD_SAVE));
    // A move in progress (a sub-script) or a busy room: no saving.
    script->SetScript(new CountingScript);
    Pass();
    EXPECT_FALSE(CurrentRoom()->IsMenuItemEnabled(CMD_SAVE));
    // Taking the sub-script away ends the move, while the room's own script stays in place.
    script->SetScript(nullptr);
    Pass();
    EXPECT_TRUE(CurrentRoom()->IsMenuItemEnabled(CMD_SAVE));
    CurrentRoom()->SetBusy(true);
    Pass();
    EXPECT_FALSE(CurrentRoom()->IsMenuItemEnabled(CMD_SAVE));
    // A room that cannot save leaves the item as it is.
    m_poRoom->m_bCanSave = false;
    CurrentRoom()->SetBusy(false);
    // The busy room above left the item disabled, so it is enabled by hand to give the pass a
    // known state to keep.
    CurrentRoom()->EnableSaveCommand(true);
    Pass();
    EXPECT_TRUE(CurrentRoom()->IsMenuItemEnabled(CMD_SAVE));
}

// Help opens our own page of the topic (the contents when a topic has none),
// and a player whose desktop cannot open it is told what was asked for.
TEST_F(RoomCommandsTest, HelpOpensTheTopicsPageOrSaysWhyNot) {
    MakeRoomShell(1);
    const std::string data = zeltest::DataDir().string();
    m_oApp.m_sDataFolder = data;
    m_oApp.m_sHelpFilePath = (zeltest::DataDir() / "Dovra Casino 6 Help.html").string();
    std::vector<std::string> opened;
    // The opener below returns this variable and holds it by reference, so the test can turn
    // success into failure later without installing another opener.
    bool opens = true;
    DocumentOpener old = SetDocumentOpener([&](const char* a) {
        opened.push_back(a);
        return opens;
    });
    MessageBoxCapture boxes;
    // Topics 8 and 3201000 have pages of their own; 1 and 424242 have none and lead to the
    // contents page.
    struct Case {
        int topic;
        std::string page;
    } cases[] = {
        {1, data + "/Dovra Casino 6 Help.html"},
        {8, data + "/help/topic-8.html"},
        {3201000, data + "/help/topic-3201000.html"},
        {424242, data + "/Dovra Casino 6 Help.html"},
    };
    for (const Case& c : cases) {
        opened.clear();
        EXPECT_TRUE(ShowHelpPage(c.topic)) << c.topic;
        ASSERT_EQ(opened.size(), 1u) << c.topic;
        // canonical evens out different spellings of the same path. It also throws when the file
        // does not exist, so the check proves that the page is really there.
        EXPECT_EQ(fs::canonical(opened[0]), fs::canonical(c.page)) << c.topic;
    }
    EXPECT_TRUE(boxes.Boxes().empty());

    // No opener on this desktop: the page's place is told, for the help and the web link alike.
    opens = false;
    EXPECT_FALSE(ShowHelpPage(8));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, GetString(STR_CANNOT_OPEN_CAPTION));
    // Only the end of the path is searched for, since the folder before it depends on where the
    // data set was built.
    EXPECT_NE(boxes.Boxes()[0].text.find("help/topic-8.html"), std::string::npos) << boxes.Boxes()[0].text;
    CurrentRoom()->HandleCommand(CMD_WEB_LINK, 100012);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_NE(boxes.Boxes()[1].text.find(g_szPlayURL), std::string::npos) << boxes.Boxes()[1].text;

    // No pages at all: said so, nothing started.
    opened.clear();
    m_oApp.m_sDataFolder.clear();
    m_oApp.m_sHelpFilePath = "Dovra Casino 6 Help.html";
    // With an empty data folder and a bare file name, neither a topic page nor the contents can be
    // found, so the help fails before it reaches the opener.
    EXPECT_FALSE(ShowHelpPage(1));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(boxes.Boxes().back().text, GetString(STR_HELP_MISSING));
    SetDocumentOpener(std::move(old));
}
