// The option dialogs as a player sees them at a table: each is opened through
// its menu command, pictured, and closed with its own button. Under Xvfb the
// pictures are kept on every screen.
#include "tests/casino/HighCardFixture.h"
#include "tests/support/XvfbRun.h"

#include <functional>

#include "shell/BackgroundsDialog.h"
#include "shell/CardsDialog.h"
#include "shell/EnvironmentDialog.h"
#include "shell/GettingStartedDialog.h"
#include "shell/SetupWizardDialog.h"

namespace tabletest {
namespace {

class OptionDialogsScreensTest : public HighCardFixture {};

TEST_F(OptionDialogsScreensTest, EachOptionDialogOpensFromItsCommandAndClosesWithItsButton) {
    MakeCasino(ROOM_BLACKJACK);
    EnterTable();
    struct Case {
        int32_t command;
        const char* shot;
        std::function<zelPlane*()> dialog;
        int32_t closer;
    } const cases[] = {
        {CMD_ENVIRONMENT, "environment", [] { return g_poEnvironmentDialog; }, ENV_CANCEL},
        {CMD_BACKGROUNDS, "backgrounds", [] { return g_poBackgroundsDialog; }, 1},
        {CMD_CARDS, "cards", [] { return g_poCardsDialog; }, 1},
        {CMD_GETTING_STARTED, "getting-started", [] { return g_poGettingStartedDialog; }, GETTING_STARTED_OK},
        {CMD_SETUP_WIZARD, "setup-wizard", [] { return g_poSetupWizardDialog; }, WIZARD_DONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        Table()->HandleCommand(c.command, -1);
        Pass(2);
        zelPlane* d = c.dialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(m_poShell->GetDialog(), d);
        Screenshot(c.shot);
        ASSERT_NE(d->FindButton(c.closer), nullptr);
        Click(d->FindButton(c.closer));
        Pass(2);
        EXPECT_EQ(c.dialog(), nullptr);
    }
}

TEST(OptionDialogsXvfb, ScreenshotsOfTheOptionDialogs) {
    zeltest::CheckScreenshotsOnEveryScreen(
        "OptionDialogsScreensTest.*", "options",
        {"environment.png", "backgrounds.png", "cards.png", "getting-started.png", "setup-wizard.png"});
}

} // namespace
} // namespace tabletest
