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

const char* Text(int32_t number) {
    return g_poShell ? g_poShell->GetString(number) : "";
}

// Where each character's texts stand: the first at (x, 43), the second at (x2, y2).
struct BiographyLayout {
    int32_t first, width, height;
    int32_t second, x2, y2, width2, height2;
};
constexpr int32_t X = 131;
const BiographyLayout kLayouts[21] = {
    {2200023, 188, 100, 2200024, X, 118, 188, 90},
    {2200026, 188, 100, 2200027, X, 107, 188, 90},
    {2200029, 188, 100, 2200030, X, 118, 188, 60},
    {2200005, 188, 85, 2200006, X, 130, 188, 60},
    {2200032, 188, 100, 2200033, X, 131, 188, 80},
    {2200035, 188, 100, 2200036, X, 116, 188, 90},
    {2200014, 188, 100, 2200015, X, 146, 188, 60},
    {2200038, 188, 100, 2200039, X, 134, 188, 60},
    {2200041, 188, 100, 2200042, X, 134, 188, 60},
    {2200008, 188, 100, 2200009, X, 146, 188, 60},
    {2200020, 188, 100, 2200021, X, 146, 188, 60},
    {2200011, 188, 100, 2200012, X, 146, 188, 45},
    {2200017, 188, 85, 2200018, X, 126, 188, 60},
    {2200044, 192, 130, 2200045, X, 157, 192, 60},
    {2200047, 188, 200, 0, 0, 0, 0, 0},
    {2200049, 188, 100, 2200050, X, 148, 188, 60},
    {2200052, 192, 120, 2200053, X, 147, 200, 60},
    {2200055, 188, 100, 0, 0, 0, 0, 0},
    {2200057, 188, 100, 2200058, X, 144, 188, 80},
    {2200060, 188, 100, 2200061, X, 134, 188, 80},
    {2200063, 192, 150, 2200064, 132, 170, 188, 60},
};
constexpr int32_t kLineHeight = 13;

} // namespace

AIBiographyDialog::AIBiographyDialog(int32_t character)
    : zelDialogBox(true, nullptr), m_iCharacterNumber(character) {
    SetPicture(PIC_DIALOG_BIOGRAPHY, 0);
    SetSize(335, 255);
}

AIBiographyDialog::~AIBiographyDialog() {
    m_oPortraitPlayer.DeleteCharacter();
}

void AIBiographyDialog::Build() {
    AddText(nullptr, -1, Text(STR_BIOGRAPHY_TITLE), FONT_DIALOG_TITLE, 322, 25, 3, 3, 1,
            JUSTIFY_RIGHT | JUSTIFY_MIDDLE, -1);
    AddButton(nullptr, 0, PIC_BUTTON_BIOGRAPHY_OK, 125, 225, 1, Text(STR_LABEL_OK), FONT_BUTTON,
              FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 13);
    EtchedLine(this, 329, 1, 3, 218);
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
        if (Character* c = m_oPortraitPlayer.GetCharacterObject()) c->SetPosition(13, 55);
    }
    AddView(nullptr, 0, PIC_PORTRAIT_FRAME, 12, 54, 1, 0, 255, false);
}

void AIBiographyDialog::HandleEvent(zelEvent* event) {
    zelDialogBox::HandleEvent(event);
}

void AIBiographyDialog::OnButton(int32_t id) {
    (void)id;
    if (g_poSettingsDialog && g_poSettingsDialog->GetBiographyDialog() == this) {
        g_poSettingsDialog->CloseBiography();
        return;
    }
    Dispose();
}
