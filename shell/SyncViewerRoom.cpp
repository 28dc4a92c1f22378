/*
 * Builds a room in which one computer character can be shown and made to play its speech lines,
 * habits or blinks one at a time. Control runs down a chain: the mode and character fill the left
 * list, its selection fills the right list, and a selection there plays on the character. Entries
 * carry no data of their own, so a row's index is what later finds the record behind it, and the
 * fill and play methods must count in the same order. The step buttons work by moving these
 * selections or by changing the character and refilling the lists. Init creates the player and the
 * controls, and the other methods test those pointers because Init can return before making them.
 */
#include "shell/SyncViewerRoom.h"
#include "zellib/zelShell.h"

#include "data/DataIds.h"
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/SpeechSituations.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/VApplication.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelPlane.h"
#include "zellib/zelRadioButton.h"

#include <cstdio>
#include <string>

namespace {

// The viewer's own looks: the shell's buttons, check boxes and radio buttons in font 4.
constexpr int32_t VIEWER_FONT = 4;
constexpr int32_t VIEWER_BACKGROUND = PIC_FELTS + 4;
constexpr int32_t MODE_GROUP = 1;

// Geometry shared by the three lists, with only the position differing. The numbers depend on each
// other: the track starts at 38 and is 166 high, so it ends at 204 where the down arrow stands,
// and 13 rows of 15 take 195 from row start 21. The two list classes also return 13 from
// GetNumVisible, so a change of iVisibleRows has to be made there too.
zelListBoxSetup ListSetup(int32_t x, int32_t y) {
    zelListBoxSetup s;
    s.oScroll.iBackground = PIC_LIST_TALL;
    s.oScroll.iX = x;
    s.oScroll.iY = y;
    s.oScroll.iPriority = 5;
    s.oScroll.iOrientation = 0;
    s.oScroll.iForwardArrow = PIC_SCROLL_DOWN;
    s.oScroll.iForwardX = 212;
    s.oScroll.iForwardY = 204;
    s.oScroll.iBackArrow = PIC_SCROLL_UP;
    s.oScroll.iBackX = 212;
    s.oScroll.iBackY = 22;
    s.oScroll.iThumb = PIC_SCROLL_THUMB_VERTICAL;
    s.oScroll.iThumbCross = 212;
    s.oScroll.iTrackStart = 38;
    s.oScroll.iTrackEnd = 186;
    s.oScroll.iTrackX = 212;
    s.oScroll.iTrackY = 38;
    s.oScroll.iTrackWidth = 16;
    s.oScroll.iTrackHeight = 166;
    s.iRowX = 6;
    s.iRowY = 21;
    s.iRowWidth = 204;
    s.iRowHeight = 15;
    s.iVisibleRows = 13;
    s.iNormalFont = FONT_BODY;
    s.iSelectedFont = FONT_BODY_HILITE;
    s.iDisabledFont = FONT_BODY_DISABLED;
    s.iIconView = PIC_LIST_HIGHLIGHT;
    return s;
}

} // namespace

// ---------------------------------------------------------------- the lists

void SituationListBox::NotifySelection() {
    // The plane hears of the selection first, then the viewer rebuilds the right list for the new
    // entry.
    if (zelPlane* plane = GetPlane()) plane->OnListSelect(GetId());
    if (m_poViewer) m_poViewer->FillLineList();
}

void SituationInstanceListBox::NotifySelection() {
    if (zelPlane* plane = GetPlane()) plane->OnListSelect(GetId());
    if (m_poViewer) m_poViewer->PlaySelection();
}

// ---------------------------------------------------------------- the room

SyncViewerRoom::SyncViewerRoom() {
    SetPicture(VIEWER_BACKGROUND);
}

// Still null when Init returned early, and then the delete does nothing. The list boxes made in
// Init are handed to the main plane and are not deleted here.
SyncViewerRoom::~SyncViewerRoom() {
    delete m_poPlayer;
}

// The base room is set up first, as the main plane is needed for everything below. Without a shell
// or plane the room stays without player and lists.
void SyncViewerRoom::Init() {
    Room::Init();
    Shell* shell = TheShell();
    zelPlane* main = MainPlane();
    if (!shell || !main) return;
    VIniFile* ini = g_poApplication ? g_poApplication->m_poSettings : nullptr;
    // An index into the shell's list of computer characters, as in StepCharacter, and not the
    // character number that GetCharacterId returns. Without settings or without the entry it is 0,
    // the first character.
    const int n = ini ? ini->GetInt("RoomChar", 0) : 0;
    m_poPlayer = shell->CreatePlayer();
    m_poPlayer->InitSeat(-1, KIND_EMPTY);
    m_poPlayer->CreateCharacter(shell->GetAICharacter(n), main, true);
    if (Character* c = m_poPlayer->GetCharacterObject()) {
        c->SetPosition(100, 77);
        c->SetPriority(1);
        c->UpdatePictures(false, 0);
    }

    m_poSituationList = new SituationListBox(this);
    main->AddListBox(m_poSituationList, 0, ListSetup(10, 240));
    m_poLineList = new SituationInstanceListBox(this);
    main->AddListBox(m_poLineList, 0, ListSetup(325, 240));
    // No list object of the viewer's own is passed here, so selecting a row in this list neither
    // refills nor plays anything.
    m_poMissingList = main->AddListBox(nullptr, 0, ListSetup(325, 0));

    auto button = [&](int32_t id, int32_t x, int32_t y, int32_t priority, const char* label) {
        main->AddButton(nullptr, id, PIC_BUTTON, x, y, priority, label, VIEWER_FONT, VIEWER_FONT, VIEWER_FONT,
                        VIEWER_FONT, 0);
    };
    button(VIEWER_EXIT, 5, 4, 1, "Exit");
    button(VIEWER_PREV_CHARACTER, 18, 160, 1, "Prev");
    button(VIEWER_NEXT_CHARACTER, 183, 160, 1, "Next");
    // These three stand at y 235, across the top edge of the line list at y 240, and have priority
    // 10 against the list's 5.
    button(VIEWER_PREV_LINE, 350, 235, 10, "Prev");
    button(VIEWER_PLAY, 437, 235, 10, "Play");
    button(VIEWER_NEXT_LINE, 523, 235, 10, "Next");

    main->AddRect(nullptr, -1, 70, 70, 20, 60, 1, 200, 200, 200, 200, 200, 200);
    // The first radio button is added without a group, and the group that comes back is passed to
    // the next two so that all three exclude each other.
    m_poModeGroup =
        main->AddRadioButton(nullptr, nullptr, VIEWER_MODE_SPEECH, MODE_GROUP, PIC_RADIO_BUTTON, 25, 64, 2,
                             "speech", VIEWER_FONT, VIEWER_FONT, VIEWER_FONT, VIEWER_FONT, 20, 0);
    main->AddRadioButton(nullptr, m_poModeGroup, VIEWER_MODE_HABITS, MODE_GROUP, PIC_RADIO_BUTTON, 25, 84, 2,
                         "habits", VIEWER_FONT, VIEWER_FONT, VIEWER_FONT, VIEWER_FONT, 20, 0);
    main->AddRadioButton(nullptr, m_poModeGroup, VIEWER_MODE_BLINKS, MODE_GROUP, PIC_RADIO_BUTTON, 25, 104, 2,
                         "blinks", VIEWER_FONT, VIEWER_FONT, VIEWER_FONT, VIEWER_FONT, 20, 0);
    // The mode is chosen before the lists are filled, because FillSituationList asks GetMode what
    // to show.
    if (m_poModeGroup) m_poModeGroup->SelectId(VIEWER_MODE_SPEECH);

    main->AddRect(nullptr, -1, 125, 84, 195, 40, 1, 200, 200, 200, 200, 200, 200);
    m_poReverseBox =
        main->AddCheckBox(nullptr, VIEWER_REVERSE, PIC_CHECK_BOX, 200, 49, 2, "reverse East/West",
                          VIEWER_FONT, VIEWER_FONT, VIEWER_FONT, VIEWER_FONT, 20, 0);
    m_poLockSituationBox =
        main->AddCheckBox(nullptr, VIEWER_LOCK_SITUATION, PIC_CHECK_BOX, 200, 77, 2, "lock situation",
                          VIEWER_FONT, VIEWER_FONT, VIEWER_FONT, VIEWER_FONT, 20, 0);
    m_poLockCharacterBox =
        main->AddCheckBox(nullptr, VIEWER_LOCK_CHARACTER, PIC_CHECK_BOX, 200, 105, 2, "lock character",
                          VIEWER_FONT, VIEWER_FONT, VIEWER_FONT, VIEWER_FONT, 20, 0);
    // Checked at the start, so stepping past the last line stays with this character until the box
    // is cleared.
    if (m_poLockCharacterBox) m_poLockCharacterBox->Check();

    // Comes last, since it needs the player, all three lists and the selected mode.
    FillSituationList();
}

// Falls back to speech when there is no group or nothing is selected in it, so callers always get
// a mode they can switch on.
int32_t SyncViewerRoom::GetMode() const {
    const int32_t id = m_poModeGroup ? m_poModeGroup->GetSelectedId() : -1;
    return id == -1 ? VIEWER_MODE_SPEECH : id;
}

int32_t SyncViewerRoom::GetCharacterId() const {
    return m_poPlayer ? m_poPlayer->GetCharacterNumber() : -1;
}

// Rebuilds all three lists for the current mode and character. It has to run after a change of
// either, or the row indexes would be looked up in the wrong records.
void SyncViewerRoom::FillSituationList() {
    Shell* shell = TheShell();
    if (!m_poSituationList || !shell) return;
    m_poSituationList->RemoveAllItems();
    const int32_t c = GetCharacterId();
    const AICharacterRecord& record = GetAICharacterTable()[shell->FindAICharacterIndex(c)];
    switch (GetMode()) {
    case VIEWER_MODE_SPEECH: {
        const SituationInstance* rows = GetSituationInstances();
        const SituationRecord* situations = GetSpeechSituations();
        for (int i = 0; i < NUM_SITUATION_INSTANCES; ++i) {
            // Only this character's rows are listed, in table order. The second such row becomes
            // entry 1, and that index is later given to FindNthSituationInstance with the same
            // character.
            if (rows[i].iCharacter != c) continue;
            std::string text;
            // A situation id that is not in the table leaves the text empty, but the row is still
            // added. Leaving it out would shift the index of every later entry.
            for (int s = 0; s < NUM_SPEECH_SITUATIONS; ++s)
                if (situations[s].iId == rows[i].iSituation) text = situations[s].szName;
            // A target of -1 means the line is addressed to nobody in particular, and then the
            // situation name stands alone.
            if (rows[i].iTarget != -1) {
                // The addressee first: the situation's long name may not fit the list.
                char name[32] = {};
                shell->CopyCharacterName(rows[i].iTarget, name, int(sizeof name));
                text = std::string(name) + ": " + text;
            }
            m_poSituationList->AddItem(nullptr, text.c_str());
        }
        break;
    }
    case VIEWER_MODE_HABITS:
        // The habits end at the first one with picture 0 or when the array is full. Nothing is
        // skipped in between, so the list index is also the index into aHabits.
        for (int i = 0; i < MAX_CHARACTER_HABITS && record.aHabits[i].iPicture != 0; ++i)
            m_poSituationList->AddItem(nullptr, record.aHabits[i].szName);
        break;
    default:
        m_poSituationList->AddItem(nullptr, "<blinks>");
        break;
    }
    // The missing situations depend on the character alone, so they come out the same in every
    // mode.
    FillMissingList();
    FillLineList();
}

// The old lines are removed before the selection is looked at, so the list is left empty when no
// entry is selected.
void SyncViewerRoom::FillLineList() {
    Shell* shell = TheShell();
    if (!m_poLineList || !m_poSituationList || !shell) return;
    m_poLineList->RemoveAllItems();
    const int32_t s = m_poSituationList->GetSelection();
    if (s < 0) return;
    const int32_t c = GetCharacterId();
    char text[64];
    switch (GetMode()) {
    case VIEWER_MODE_SPEECH: {
        const SituationInstance* row = shell->FindNthSituationInstance(c, s);
        const SituationRecord* situation = row ? shell->FindSituation(row->iSituation) : nullptr;
        if (!row || !situation) return;
        for (int32_t i = 0; i < situation->iLineCount; ++i) {
            snprintf(text, sizeof text, "%d%s", int(i),
                     shell->IsLineResourcePresent(row->iFirstLine + i) ? "" : " [missing line]");
            m_poLineList->AddItem(nullptr, text);
        }
        break;
    }
    case VIEWER_MODE_HABITS: {
        const AICharacterRecord& record = GetAICharacterTable()[shell->FindAICharacterIndex(c)];
        if (s >= MAX_CHARACTER_HABITS) return;
        for (int32_t v = 0; v < record.aHabits[s].iVariants; ++v) {
            snprintf(text, sizeof text, "%d", int(v));
            m_poLineList->AddItem(nullptr, text);
        }
        break;
    }
    // The blink tracks belong to the character as a whole, so the selected left entry only has to
    // exist and its index is not used.
    default: {
        const AICharacterRecord& record = GetAICharacterTable()[shell->FindAICharacterIndex(c)];
        for (int32_t b = 0; b < record.iBlinkCount; ++b) {
            snprintf(text, sizeof text, "%d", int(b));
            m_poLineList->AddItem(nullptr, text);
        }
        break;
    }
    }
}

void SyncViewerRoom::FillMissingList() {
    Shell* shell = TheShell();
    if (!m_poMissingList || !shell) return;
    m_poMissingList->RemoveAllItems();
    const int32_t c = GetCharacterId();
    const SituationRecord* situations = GetSpeechSituations();
    for (int i = 0; i < NUM_SPEECH_SITUATIONS; ++i) {
        const SituationRecord& s = situations[i];
        // Entries with id -1 and those with a viewer flag set are passed over and never reported
        // as missing.
        if (s.iId == -1 || (s.ucViewerFlag & 0xFF) != 0) continue;
        if (shell->FindSituationInstance(c, s.iId, -1)) continue;
        const std::string text = std::string("Missing:") + s.szName;
        m_poMissingList->AddItem(nullptr, text.c_str());
    }
}

// Turns the two selected indexes back into a record, reversing what the fill methods did. Nothing
// plays unless both lists have a selection.
void SyncViewerRoom::PlaySelection() {
    Shell* shell = TheShell();
    Character* character = m_poPlayer ? m_poPlayer->GetCharacterObject() : nullptr;
    if (!shell || !character || !m_poSituationList || !m_poLineList) return;
    const int32_t s = m_poSituationList->GetSelection(), i = m_poLineList->GetSelection();
    if (s < 0 || i < 0) return;
    const int32_t c = GetCharacterId();
    switch (GetMode()) {
    case VIEWER_MODE_SPEECH:
        if (const SituationInstance* row = shell->FindNthSituationInstance(c, s))
            character->DoLipSync(row->iFirstLine + i, nullptr, 0);
        break;
    case VIEWER_MODE_HABITS: {
        const AICharacterRecord& record = GetAICharacterTable()[shell->FindAICharacterIndex(c)];
        // The habit is named by its picture and the right list's index is the variant.
        if (s < MAX_CHARACTER_HABITS) character->DoLipSyncHabit(record.aHabits[s].iPicture, i, nullptr);
        break;
    }
    default:
        character->DoLipSyncBlink(i, nullptr);
        break;
    }
}

void SyncViewerRoom::StepCharacter(int32_t step) {
    Shell* shell = TheShell();
    if (!shell || !m_poPlayer) return;
    const int32_t count = shell->GetNumAICharacters();
    if (count <= 0) return;
    // Wraps round in both directions. The count is added before the second remainder because %
    // keeps the sign in C++: from slot 0 of 5 with step -1, -1 % 5 is -1, and (-1 + 5) % 5 gives
    // slot 4.
    const int32_t k = ((shell->FindCharacterSlot(GetCharacterId()) + step) % count + count) % count;
    m_poPlayer->SetCharacter(shell->GetAICharacter(k));
    if (Character* c = m_poPlayer->GetCharacterObject()) c->UpdatePictures(false, 0);
    FillSituationList();
}

void SyncViewerRoom::StepLine(int32_t step) {
    if (!m_poSituationList || !m_poLineList) return;
    const int32_t line = m_poLineList->GetSelection();
    if (line < 0) return;
    const int32_t last = m_poLineList->GetNumItems() - 1;
    const bool atEnd = step < 0 ? line == 0 : line == last;
    if (!atEnd) {
        m_poLineList->Select(line + step);
        return;
    }
    const bool lockSituation = m_poLockSituationBox && m_poLockSituationBox->IsChecked();
    const bool lockCharacter = m_poLockCharacterBox && m_poLockCharacterBox->IsChecked();
    const int32_t situation = m_poSituationList->GetSelection();
    if (!lockSituation) {
        const int32_t next = situation + step;
        // Situations do not wrap. At the first or last one the selection stays, and only the line
        // changes below.
        if (next >= 0 && next < m_poSituationList->GetNumItems()) m_poSituationList->Select(next);
    }
    if (!lockCharacter) {
        // The same entry of the next character, found again by its whole text.
        const int32_t now = m_poSituationList->GetSelection();
        // The text is copied before StepCharacter, which empties and refills the list. When the
        // new character has no entry with this text, the selection is left as the refill made it.
        const std::string text = now >= 0 ? m_poSituationList->GetItemText(now) : "";
        StepCharacter(step);
        const int32_t found = m_poSituationList->FindItem(text.c_str());
        if (found >= 0) m_poSituationList->Select(found);
    }
    const int32_t lines = m_poLineList->GetNumItems();
    if (lines > 0) {
        const int32_t target = step < 0 ? lines - 1 : 0;
        // When the target is already selected it is played directly, so hearing it does not depend
        // on Select reporting an unchanged selection.
        if (m_poLineList->GetSelection() == target)
            PlaySelection();
        else
            m_poLineList->Select(target);
    }
}

void SyncViewerRoom::OnButton(int32_t id) {
    switch (id) {
    case VIEWER_EXIT:
        if (g_poShell && TheShell()) g_poShell->SetNewRoom(TheShell()->GetFirstRoom());
        break;
    case VIEWER_PREV_CHARACTER:
        StepCharacter(-1);
        break;
    case VIEWER_NEXT_CHARACTER:
        StepCharacter(1);
        break;
    case VIEWER_PREV_LINE:
        StepLine(-1);
        break;
    case VIEWER_PLAY:
        // Repeats the notification of the current line, which plays it again without moving the
        // selection.
        if (m_poLineList && m_poLineList->GetSelection() >= 0) m_poLineList->NotifySelection();
        break;
    case VIEWER_NEXT_LINE:
        StepLine(1);
        break;
    case VIEWER_MODE_SPEECH:
    case VIEWER_MODE_HABITS:
    case VIEWER_MODE_BLINKS:
        FillSituationList();
        break;
    default:
        break;
    }
    // Runs after every id, also those without a case above. The character is fetched anew because
    // stepping may have changed it, and the mirror setting is applied before its pictures are
    // updated.
    if (Character* c = m_poPlayer ? m_poPlayer->GetCharacterObject() : nullptr) {
        c->SetMirror(m_poReverseBox && m_poReverseBox->IsChecked());
        c->UpdatePictures(false, 0);
    }
}
