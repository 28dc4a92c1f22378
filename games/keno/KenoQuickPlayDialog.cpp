/*
 * Plays a run of keno games from the frame loop, one per Doit call, and reports progress in a
 * small box. The casino shell does the drawing; the box counts the games and passes each new game
 * number to the ticket window. Closing is split: Doit detaches the box from the ticket window and
 * disposes of it, and the destructor sends the closing notice.
 */
#include "games/keno/KenoQuickPlayDialog.h"

#include "casino/CasinoShell.h"
#include "data/DataIds.h"
#include "games/keno/KenoParts.h"
#include "games/keno/KenoTicketDialog.h"
#include "shell/MessageTable.h"
#include "zellib/platform/Assert.h"
#include "zellib/zelRect.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"

#include <cstdio>

namespace {

constexpr int32_t kTitleFont = FONT_RACK_LABEL;
constexpr int32_t kCaptionFont = FONT_HELP;
constexpr int32_t kCounterFont = FONT_SMALL_PRINT_BOLD;

} // namespace

int32_t KenoQuickPlayBarWidth(int32_t played, int32_t total) {
    // Guards the division below; an empty run has an empty bar.
    if (total <= 0) return 0;
    // Returned outright so that rounding cannot leave a finished bar a pixel short. Below that the
    // fraction is cut: 25 of 100 games gives 35.75, so 35.
    if (played >= total) return KENO_QUICK_PLAY_BAR_WIDTH;
    return int32_t(double(KENO_QUICK_PLAY_BAR_WIDTH) / total * played);
}

KenoQuickPlayDialog::KenoQuickPlayDialog(int32_t games) : zelDialogBox(false, nullptr), gamesToPlay(games) {
    if (!(games >= 1 && games <= 100)) ZEL_ASSERT_EXPR("newGamesToPlay >=1 && newGamesToPlay <= 100");
    SetPicture(PIC_KENO_QUICK_PLAY, 0);
    if (m_pPicture) SetSize(m_pPicture->GetWidth(), m_pPicture->GetHeight());
    // Over the ticket window's help, clear of the ticket itself; centred when there is no window.
    Center(0, 0);
    if (zelPlane* window = g_poKenoTicketDialog) MoveTo(window->GetX() + 340, window->GetY() + 276);
    Open();
    SetTitle(GetString(STR_KENO_QUICK_PLAY_TITLE), kTitleFont, 0, 3);
    captionText = new zelText;
    captionText->SetPlane(this);
    captionText->Setup(GetString(STR_KENO_QUICK_PLAY_CAPTION), kCaptionFont, 95, 16, 15, 38, 10,
                       JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    captionText->Show();
    progressText = new zelText;
    progressText->SetPlane(this);
    progressText->Setup("", kCounterFont, 50, 20, 109, 40, 10, JUSTIFY_RIGHT | JUSTIFY_TOP, -1);
    progressText->Show();
    progressBar = new zelRect;
    progressBar->SetPlane(this);
    progressBar->SetRectAndSize(0, KENO_QUICK_PLAY_BAR_HEIGHT, 16, 56, 60, -1);
    progressBar->SetColorRGB(160, 160, 200);
    progressBar->Show();
}

KenoQuickPlayDialog::~KenoQuickPlayDialog() {
    DeleteKenoPart(captionText);
    DeleteKenoPart(progressText);
    DeleteKenoPart(progressBar);
    if (g_poKenoTicketDialog) {
        // Compared with this box first, so that a pointer to another quick play box is left alone.
        // The closing notice below goes out in either case.
        if (g_poKenoTicketDialog->GetQuickPlayDialog() == this) g_poKenoTicketDialog->ClearQuickPlayDialog();
        g_poKenoTicketDialog->OnQuickPlayClosed();
    }
}

void KenoQuickPlayDialog::Doit() {
    if (gamesPlayed >= gamesToPlay) {
        // The last game was drawn in the frame before.
        Close();
        // Detached before Dispose, so the ticket window holds no pointer to a box on its way out.
        // Nothing in the box is touched after Dispose.
        if (g_poKenoTicketDialog && g_poKenoTicketDialog->GetQuickPlayDialog() == this)
            g_poKenoTicketDialog->ClearQuickPlayDialog();
        Dispose();
        return;
    }
    // The casino draws and settles the game now, whatever its clock says.
    if (CasinoShell* shell = GetCasinoShell()) {
        shell->DrawKenoGame();
        if (g_poKenoTicketDialog) g_poKenoTicketDialog->ShowGameNumber(shell->GetKenoGameCounter());
    }
    // Counts even without a shell, so the box still reaches its end and closes.
    ++gamesPlayed;
    char text[32];
    snprintf(text, sizeof text, "%d/%d", int(gamesPlayed), int(gamesToPlay));
    progressText->SetText(text);
    progressBar->SetSize(KenoQuickPlayBarWidth(gamesPlayed, gamesToPlay), KENO_QUICK_PLAY_BAR_HEIGHT);
}
