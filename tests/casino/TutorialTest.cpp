// The tutorial at the test table: every game's topic table and the cel it
// opens on, starting on step 1, pointing at rows, texts written during play,
// the hint button, the coaching box and the close button.
#include "tests/casino/HighCardFixture.h"

#include "casino/HallOfFame.h"
#include "casino/HallOfFameDialog.h"
#include "casino/TutorialDialog.h"
#include "casino/TutorialTopics.h"
#include "tests/support/XvfbRun.h"
#include "zellib/zelCheckBox.h"

#include <gtest/gtest.h>

namespace tabletest {
namespace {

class TutorialTest : public HighCardFixture {
protected:
    TutorialDialog* Open() {
        MakeCasino();
        GetPlayer(0)->SetTutorialSwitch(true, -1);
        HighCardRoom* room = EnterTable();
        EXPECT_NE(room, nullptr);
        TutorialDialog* dialog = GetTutorialDialog();
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    static int VisibleRows(TutorialDialog* d) {
        int n = 0;
        for (int i = 0; i < d->GetStepCount(); ++i)
            n += d->GetRow(i) && !d->GetRow(i)->IsHidden() ? 1 : 0;
        return n;
    }
};

TEST_F(TutorialTest, EveryGamesTableOpensOnItsCelWithEveryRowInside) {
    TutorialDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    struct Case {
        const char* game;
        const TutorialTopicTable& table;
        // A table without the hint button lifts its rows into the button's
        // band under the title and opens two cels (30 pixels) shorter.
        int32_t cel, rows; // rows shown: titled, not the hint's or the coaching box's
    };
    const Case cases[] = {
        {"blackjack 1", kBlackjackTutorial1, 5, 8},
        {"blackjack 2", kBlackjackTutorial2, 7, 8},
        {"video poker 1", kVideoPokerTutorial1, 3, 5},
        {"video poker 2", kVideoPokerTutorial2, 6, 5},
        {"slots", kSlotsTutorial, 2, 5},
        {"roulette", kRouletteTutorial, 4, 7},
        {"caribbean stud 1", kCaribbeanStudTutorial1, 4, 7},
        {"caribbean stud 2", kCaribbeanStudTutorial2, 5, 6},
        {"three card poker 1", kThreeCardPokerTutorial1, 4, 7},
        {"three card poker 2", kThreeCardPokerTutorial2, 5, 6},
        {"let it ride 1", kLetItRideTutorial1, 4, 7},
        {"let it ride 2", kLetItRideTutorial2, 5, 6},
        {"pai gow 1", kPaiGowTutorial1, 5, 8},
        {"pai gow 2", kPaiGowTutorial2, 6, 7},
        {"poker 1", kPokerTutorial1, 6, 7},
        {"poker 2", kPokerTutorial2, 6, 7},
        {"craps", kCrapsTutorial, 10, 9},
        {"themed slots", kThemedSlotsTutorial, 2, 5},
        {"baccarat", kBaccaratTutorial, 3, 6},
        {"video blackjack", kVideoBlackjackTutorial, 2, 5},
    };
    for (const Case& c : cases) {
        dialog->SetTopics(c.table);
        EXPECT_EQ(dialog->GetKind(), c.table.kind) << c.game;
        EXPECT_EQ(dialog->GetPictureCel(), 0) << c.game; // folded until opened
        dialog->Start();
        EXPECT_EQ(dialog->GetPictureCel(), c.cel) << c.game;
        // The panel's cel i is about 135 + 15 i high, and holds every row.
        EXPECT_NEAR(dialog->GetHeight(), 135 + 15 * c.cel, 2) << c.game;
        EXPECT_EQ(VisibleRows(dialog), c.rows) << c.game;
        // The first row right under the title band, or under the hint button: no empty band between.
        EXPECT_EQ(dialog->GetRow(0)->GetY(), c.table.showStartButton ? 68 : 38) << c.game;
        if (zelCheckBox* coach = dialog->FindCheckBox(TutorialDialog::CHECK_COACHING);
            coach && !coach->IsHidden()) {
            EXPECT_GE(coach->GetY(), dialog->GetRow(1)->GetY() + 15) << c.game;
        }
        for (int i = 0; i < dialog->GetStepCount(); ++i) {
            TutorialTitle* row = dialog->GetRow(i);
            // The games bring their own titles; the casino's are these.
            const int32_t title = dialog->GetStep(i)->topic.title;
            if (row->IsHidden() || title < STR_TUTORIAL_PLAYING || title > STR_TUTORIAL_COACHING_TEXT)
                continue;
            EXPECT_LE(row->GetY() + 15, dialog->GetHeight()) << c.game << " row " << i;
            EXPECT_LE(row->GetX() + row->GetWidth(), dialog->GetWidth()) << c.game << " row " << i;
        }
    }
    dialog->ClearTopics();
    EXPECT_EQ(dialog->GetPictureCel(), 0);
    EXPECT_EQ(dialog->GetStepCount(), 0);
}

TEST_F(TutorialTest, StartShowsStepOneBesideItsRowUntilThePlayerReachesIt) {
    TutorialDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    HighCardRoom* room = Table();
    room->FillCasinoMenu(room->FindMenu(MENU_TABLE_HELP), MENU_TABLE_HELP, true);
    dialog->SetTopics(kBlackjackTutorial2);
    const int started = room->tutorialsStarted;
    dialog->Start();
    // The hint button's table enables 5007, so the game is asked for its hint.
    EXPECT_TRUE(room->IsMenuItemEnabled(CMD_CASINO_TUTORIAL));
    EXPECT_EQ(room->tutorialsStarted, started + 1);
    EXPECT_TRUE(dialog->IsFirstShow());
    EXPECT_TRUE(dialog->IsExpanded());
    TutorialInfoBox* box = dialog->GetInfoBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetCurrentStep(), 1);
    EXPECT_TRUE(box->IsOpen());
    TutorialTitle* row1 = dialog->GetRow(1);
    EXPECT_EQ(box->GetX(), dialog->GetX() + row1->GetX() + row1->GetWidth());
    EXPECT_EQ(box->GetY(), dialog->GetY() + row1->GetY() - 4);
    EXPECT_EQ(box->GetWidth(), 400);
    // Far from the dialog the first show holds; a key press wakes it, and
    // then the pointer away folds it.
    MoveTo(600, 400);
    EXPECT_EQ(box->GetCurrentStep(), 1);
    EXPECT_TRUE(dialog->IsFirstShow());
    dialog->Wake();
    Pass(2);
    EXPECT_FALSE(dialog->IsExpanded());
    EXPECT_EQ(box->GetCurrentStep(), -1);
    EXPECT_EQ(dialog->GetPictureCel(), 0);
    // In a tournament the tutorial is off: Start does nothing.
    dialog->SetTopics(kBlackjackTutorial1);
    m_poShell->SetTournamentInProgress(true);
    dialog->Start();
    EXPECT_FALSE(dialog->IsExpanded());
    m_poShell->SetTournamentInProgress(false);
}

TEST_F(TutorialTest, PointingAtARowShowsItsTopic) {
    TutorialDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // The casino's own topics, so that every row has its text.
    const TutorialTopic topics[] = {
        {STR_TUTORIAL_BETTING, STR_TUTORIAL_HOW_TEXT, 400, -1, 0, 0, 0, 0},
        {STR_TUTORIAL_ADVICE, STR_TUTORIAL_WATCH_TEXT, 400, -1, 0, 0, 0, 0},
        {STR_TUTORIAL_CHIPS, STR_TUTORIAL_CHIPS_TEXT, 475, -1, 0, 0, 0, 0},
        {STR_TUTORIAL_LIMITS, STR_TUTORIAL_LIMITS_TEXT, 475, -1, 0, 0, 0, 0},
        {STR_TUTORIAL_HANDS, STR_TUTORIAL_HANDS_TEXT, 400, -1, 0, 0, 0, 0},
        {STR_TUTORIAL_PAYOUTS, STR_TUTORIAL_MORE_TEXT, 400, -1, 0, 0, 0, 0},
        {STR_TUTORIAL_TIPS, STR_TUTORIAL_TIPS_TEXT, 475, -1, 0, 0, 0, 0},
        {STR_TUTORIAL_COACHING, STR_TUTORIAL_COACHING_TEXT, 400, -1, 0, 0, 0, 0},
        {STR_TUTORIAL_HINT, STR_TUTORIAL_HINT_TEXT, 400, -1, 0, 0, 0, 0},
    };
    dialog->SetTopics(9, topics, 0, false, STR_TUTORIAL_HEADER);
    // Over the folded title band: it opens.
    MoveTo(40, 15);
    Pass();
    ASSERT_TRUE(dialog->IsExpanded());
    // Row 6, the pit boss's tips, at y 113 + 15 x 6, lifted 30 with no hint button.
    TutorialTitle* row6 = dialog->GetRow(6);
    ASSERT_FALSE(row6->IsHidden());
    EXPECT_EQ(row6->GetY(), 173);
    MoveTo(dialog->GetX() + row6->GetX() + 10, dialog->GetY() + row6->GetY() + 7);
    Pass();
    TutorialInfoBox* box = dialog->GetInfoBox();
    EXPECT_EQ(box->GetCurrentStep(), 6);
    EXPECT_EQ(box->GetX(), dialog->GetX() + row6->GetX() + row6->GetWidth());
    EXPECT_EQ(box->GetY(), dialog->GetY() + 173 - 4);
    EXPECT_EQ(box->GetWidth(), 475);
    EXPECT_STREQ(box->GetText()->GetText(), GetString(STR_TUTORIAL_TIPS_TEXT));
    // Fitted: the wrapped text and a margin of 20.
    EXPECT_EQ(box->GetHeight(), box->GetText()->GetWrappedHeight() + 20);
    Screenshot("tutorial");
    // Off the dialog and the box: the box goes and the list folds.
    MoveTo(600, 20);
    Pass();
    EXPECT_EQ(box->GetCurrentStep(), -1);
    EXPECT_FALSE(dialog->IsExpanded());
}

TEST_F(TutorialTest, TextsAndPicturesWrittenDuringPlayAndStepsOutsideTheTable) {
    TutorialDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    dialog->SetTopics(kPokerTutorial1);
    dialog->SetStepText(1, "Your hand", "A pair of kings: raise.");
    dialog->SetStepText(0, nullptr, "Bet or check.");
    dialog->SetStepText(11, "Nowhere", "Ignored");
    dialog->SetStepText(-1, "Nowhere", "Ignored");
    dialog->SetStepPictures(40, 1, 2, 3, 4);
    dialog->SetStepPictures(-2, 1, 2, 3, 4);
    EXPECT_STREQ(dialog->StepTitle(1), "Your hand");
    EXPECT_STREQ(dialog->StepText(1), "A pair of kings: raise.");
    EXPECT_STREQ(dialog->StepTitle(0), GetString(STR_TUTORIAL_BETTING)); // kept
    EXPECT_STREQ(dialog->StepText(0), "Bet or check.");
    dialog->Start();
    EXPECT_STREQ(dialog->GetRow(1)->GetText(), "Your hand");
    EXPECT_STREQ(dialog->GetInfoBox()->GetText()->GetText(), "A pair of kings: raise.");
    // The hand ranking topic is 0 by 0: its box never shows.
    TutorialInfoBox* box = dialog->GetInfoBox();
    box->HideStep();
    box->ShowStep(6);
    EXPECT_EQ(box->GetCurrentStep(), -1);
    EXPECT_FALSE(box->IsOpen());
    box->ShowStep(99);
    EXPECT_EQ(box->GetCurrentStep(), -1);
    // A table with one step starts without an info box.
    const TutorialTopic one[] = {{3200006, 3200010, 400, -1, 0, 0, 0, 0}};
    dialog->SetTopics(1, one, 0, false, 0);
    dialog->Start();
    EXPECT_EQ(box->GetCurrentStep(), -1);
    EXPECT_FALSE(Table()->IsMenuItemEnabled(CMD_CASINO_TUTORIAL));
}

TEST_F(TutorialTest, TheCoachingBoxAndTheCloseButtonWriteTheProfile) {
    TutorialDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Table()->withTutorial = true;
    dialog->SetTopics(kBlackjackTutorial1);
    dialog->Start();
    zelCheckBox* coach = dialog->FindCheckBox(TutorialDialog::CHECK_COACHING);
    ASSERT_NE(coach, nullptr);
    const bool before = GetPlayer(0)->GetCoachingSwitch(-1);
    coach->Toggle();
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(probe.GetCoachingSwitch(m_iTable), !before);
    // The close button turns the tutorial off for this game and closes it.
    dialog->OnButton(TutorialDialog::BUTTON_CLOSE);
    EXPECT_FALSE(GetPlayer(0)->GetTutorialSwitch(-1));
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_FALSE(probe.GetTutorialSwitch(m_iTable));
    EXPECT_TRUE(dialog->IsClosed());
    EXPECT_EQ(dialog->GetInfoBox()->GetCurrentStep(), -1);
}

// The hall of fame as the new card at level 6 shows it, for the screenshot.
TEST_F(TutorialTest, TheHallOfFameOverTheTable) {
    MakeCasino();
    ASSERT_NE(EnterTable(), nullptr);
    for (const char* name : {"Tess", "Marguerite", "Big Sal", "Oskar", "Lucky Lou", "Priya", "The Duke"})
        ASSERT_TRUE(AddHallOfFameNameToFile(name));
    HallOfFameDialog dialog;
    dialog.LoadHallOfFame();
    dialog.Center(0, 0);
    dialog.Open();
    EXPECT_STREQ(dialog.FindText(6)->GetText(), "The Duke");
    Screenshot("hall-of-fame");
    dialog.Close();
}

// The pointing test once more with a real window, at both screen sizes, bare
// and under a window manager; the picture goes to the build's "screenshots"
// folder (the first configuration's under the plain name).
TEST(TutorialXvfb, ScreenshotsOfATopicBesideItsRowAndTheHallOfFame) {
    struct Config {
        const char* folder;
        const char* screen;
        bool windowManager;
    };
    const Config configs[] = {{"", "1920x1080x24", false},
                              {"tutorial-1280x720", "1280x720x24", false},
                              {"tutorial-1920x1080-openbox", "1920x1080x24", true},
                              {"tutorial-1280x720-openbox", "1280x720x24", true}};
    const std::filesystem::path shots = std::filesystem::current_path() / "screenshots";
    for (const Config& c : configs) {
        SCOPED_TRACE(c.screen + std::string(c.windowManager ? " with openbox" : ""));
        for (const char* name : {"tutorial.png", "hall-of-fame.png"})
            std::filesystem::remove(shots / c.folder / name);
        const zeltest::XvfbResult run = zeltest::RunUnderXvfb(
            "TutorialTest.PointingAtARowShowsItsTopic:TutorialTest.TheHallOfFameOverTheTable", c.screen,
            shots / c.folder, c.windowManager);
        if (!run.skipped.empty()) {
            if (!c.windowManager) GTEST_SKIP() << run.skipped;
            continue;
        }
        ASSERT_TRUE(run.ok) << run.log;
        for (const char* name : {"tutorial.png", "hall-of-fame.png"}) {
            const std::filesystem::path file = shots / c.folder / name;
            ASSERT_TRUE(std::filesystem::exists(file)) << file << "\n" << run.log;
            EXPECT_GT(std::filesystem::file_size(file), 1000u) << file;
        }
    }
}

} // namespace
} // namespace tabletest
