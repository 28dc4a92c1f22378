/*
 * Builds a dialog for one character number: a title, an OK button, one or two paragraphs placed
 * from a table, and the character itself behind a portrait frame. The character belongs to a
 * private Player that sits at no table and exists just to carry the portrait. The number is fixed
 * at construction, Build puts the parts in, and a button press closes the dialog by way of its
 * opener if that is the settings dialog.
 */
#include "shell/AIBiographyDialog.h"

#include "data/DataIds.h"
#include "shell/Character.h"
#include "shell/DialogParts.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "zellib/platform/Assert.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"

namespace {

// Gives an empty string when there is no shell, so the dialog can be built without one.
const char* Text(int32_t number) {
    return g_poShell ? g_poShell->GetString(number) : "";
}

// Where each character's texts stand: the first at (x, 43), the second at (x2, y2).
struct BiographyLayout {
    // A second text number of 0 means a single paragraph, and the fields after it are then unused.
    int32_t first, width, height;
    int32_t second, x2, y2, width2, height2;
};
constexpr int32_t X = 131;
// Indexed by character number, so the order of the rows matters. Number 13, for example, gets its
// first text at (131, 43) in 192 by 130 and its second at (131, 157) in 192 by 60; numbers 14 and
// 17 have one text each.
const BiographyLayout kLayouts[21] = {
    {STR_BIO_0_A, 188, 100, STR_BIO_0_B, X, 118, 188, 90},
    {STR_BIO_1_A, 188, 100, STR_BIO_1_B, X, 107, 188, 90},
    {STR_BIO_2_A, 188, 100, STR_BIO_2_B, X, 118, 188, 60},
    {STR_BIO_3_A, 188, 85, STR_BIO_3_B, X, 130, 188, 60},
    {STR_BIO_4_A, 188, 100, STR_BIO_4_B, X, 131, 188, 80},
    {STR_BIO_5_A, 188, 100, STR_BIO_5_B, X, 116, 188, 90},
    {STR_BIO_6_A, 188, 100, STR_BIO_6_B, X, 146, 188, 60},
    {STR_BIO_7_A, 188, 100, STR_BIO_7_B, X, 134, 188, 60},
    {STR_BIO_8_A, 188, 100, STR_BIO_8_B, X, 134, 188, 60},
    {STR_BIO_9_A, 188, 100, STR_BIO_9_B, X, 146, 188, 60},
    {STR_BIO_10_A, 188, 100, STR_BIO_10_B, X, 146, 188, 60},
    {STR_BIO_11_A, 188, 100, STR_BIO_11_B, X, 146, 188, 45},
    {STR_BIO_12_A, 188, 85, STR_BIO_12_B, X, 126, 188, 60},
    {STR_BIO_13_A, 192, 130, STR_BIO_13_B, X, 157, 192, 60},
    {STR_BIO_14, 188, 200, 0, 0, 0, 0, 0},
    {STR_BIO_15_A, 188, 100, STR_BIO_15_B, X, 148, 188, 60},
    {STR_BIO_16_A, 192, 120, STR_BIO_16_B, X, 147, 200, 60},
    {STR_BIO_17, 188, 100, 0, 0, 0, 0, 0},
    {STR_BIO_18_A, 188, 100, STR_BIO_18_B, X, 144, 188, 80},
    {STR_BIO_19_A, 188, 100, STR_BIO_19_B, X, 134, 188, 80},
    {STR_BIO_20_A, 192, 150, STR_BIO_20_B, 132, 170, 188, 60},
};
constexpr int32_t kLineHeight = 13;

} // namespace

AIBiographyDialog::AIBiographyDialog(int32_t character)
    : zelDialogBox(true, nullptr), m_iCharacterNumber(character) {
    SetPicture(PIC_DIALOG_BIOGRAPHY, 0);
    SetSize(335, 255);
}

AIBiographyDialog::~AIBiographyDialog() {
    // The character was created on this dialog, so it is deleted here, while the dialog box
    // underneath still exists; the base destructor runs later.
    m_oPortraitPlayer.DeleteCharacter();
}

void AIBiographyDialog::Build() {
    AddBandTitle(-1, Text(STR_BIOGRAPHY_TITLE), FONT_DIALOG_TITLE, 318, 1);
    AddButton(nullptr, 0, PIC_BUTTON_BIOGRAPHY_OK, 125, 225, 1, Text(STR_LABEL_OK), FONT_BUTTON,
              FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 13);
    EtchedLine(this, 329, 1, 3, 218);
    // The range check guards the table index: 21 rows, numbers 0 to 20.
    if (m_iCharacterNumber >= 0 && m_iCharacterNumber <= 20) {
        const BiographyLayout& l = kLayouts[m_iCharacterNumber];
        AddText(nullptr, 0, Text(l.first), FONT_BODY, l.width, l.height, X, 43, 1, JUSTIFY_LEFT | JUSTIFY_TOP,
                kLineHeight);
        if (l.second)
            AddText(nullptr, 1, Text(l.second), FONT_BODY, l.width2, l.height2, l.x2, l.y2, 1,
                    JUSTIFY_LEFT | JUSTIFY_TOP, kLineHeight);
    } else {
        ZEL_FAIL("biography asked for an unknown character");
    }
    m_oPortraitPlayer.InitSeat(-1, KIND_EMPTY);
    if (m_iCharacterNumber >= 0) {
        m_oPortraitPlayer.CreateCharacter(m_iCharacterNumber, this, false);
        // One pixel right of and below the frame's corner at (12, 54), so the frame's edge stays
        // visible around the picture.
        if (Character* c = m_oPortraitPlayer.GetCharacterObject()) c->SetPosition(13, 55);
    }
    AddView(nullptr, 0, PIC_PORTRAIT_FRAME, 12, 54, 1, 0, 255, false);
}

void AIBiographyDialog::HandleEvent(zelEvent* event) {
    zelDialogBox::HandleEvent(event);
}

void AIBiographyDialog::OnButton(int32_t id) {
    (void)id;
    // The settings dialog keeps a pointer to the biography it opened, so it does the closing
    // itself. The return keeps Dispose from running on a dialog already closed that way.
    if (g_poSettingsDialog && g_poSettingsDialog->GetBiographyDialog() == this) {
        g_poSettingsDialog->CloseBiography();
        return;
    }
    Dispose();
}
