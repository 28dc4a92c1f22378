// Room 1004, the checking tool for the characters' recorded material: one
// computer character sits alone, and every line of every speech situation,
// every habit and every blink track can be played with its lip sync; the
// situations the character has no lines for, and the lines whose track is
// missing, are listed. The idle life pauses here: figures move when told to.
#pragma once
#include "shell/Room.h"
#include "zellib/zelListBox.h"

class Player;
class SyncViewerRoom;
class zelCheckBox;
class zelRadioButtonGroup;

// The button, radio and check box ids of the viewer.
enum : int32_t {
    VIEWER_EXIT = 0,
    VIEWER_PREV_CHARACTER = 1,
    VIEWER_NEXT_CHARACTER = 2,
    VIEWER_PREV_LINE = 3,
    VIEWER_PLAY = 4,
    VIEWER_NEXT_LINE = 5,
    VIEWER_MODE_SPEECH = 6,
    VIEWER_MODE_HABITS = 7,
    VIEWER_MODE_BLINKS = 8,
    VIEWER_REVERSE = 9,
    VIEWER_LOCK_SITUATION = 10,
    VIEWER_LOCK_CHARACTER = 11,
};

// The left list: situations, habits or "<blinks>"; a new selection refills the lines.
class SituationListBox : public zelListBox {
public:
    explicit SituationListBox(SyncViewerRoom* viewer) : m_poViewer(viewer) {}
    int32_t GetNumVisible() override { return 13; }
    void NotifySelection() override;
    void Select(int32_t index) { SetSelection(index, true); }

private:
    SyncViewerRoom* m_poViewer;
};

// The right list: the lines or tracks of the selected entry; a new selection plays it.
class SituationInstanceListBox : public zelListBox {
public:
    explicit SituationInstanceListBox(SyncViewerRoom* viewer) : m_poViewer(viewer) {}
    int32_t GetNumVisible() override { return 13; }
    void NotifySelection() override;
    void Select(int32_t index) { SetSelection(index, true); }

private:
    SyncViewerRoom* m_poViewer;
};

class SyncViewerRoom : public Room {
public:
    SyncViewerRoom();
    // Its seat player and with it the character.
    ~SyncViewerRoom() override;

    void Init() override;
    void OnButton(int32_t id) override;
    bool HasMenuBar() override { return false; }
    bool HasGameMenus() override { return false; }

    void FillSituationList();
    void FillLineList();
    void FillMissingList();
    // Plays the selected line, habit variant or blink track.
    void PlaySelection();

    int32_t GetMode() const;
    int32_t GetCharacterId() const;
    Player* GetViewerPlayer() const { return m_poPlayer; }
    SituationListBox* GetSituationList() const { return m_poSituationList; }
    SituationInstanceListBox* GetLineList() const { return m_poLineList; }
    zelListBox* GetMissingList() const { return m_poMissingList; }
    zelCheckBox* GetReverseBox() const { return m_poReverseBox; }
    zelCheckBox* GetLockSituationBox() const { return m_poLockSituationBox; }
    zelCheckBox* GetLockCharacterBox() const { return m_poLockCharacterBox; }
    zelRadioButtonGroup* GetModeGroup() const { return m_poModeGroup; }

private:
    // The previous or next character of the shell's list, wrapping round.
    void StepCharacter(int32_t step);
    // Line "Prev" and "Next": to the neighbouring situation and character as the locks allow.
    void StepLine(int32_t step);

    SituationListBox* m_poSituationList = nullptr;
    SituationInstanceListBox* m_poLineList = nullptr;
    zelListBox* m_poMissingList = nullptr;
    zelCheckBox* m_poReverseBox = nullptr;
    zelCheckBox* m_poLockSituationBox = nullptr;
    zelCheckBox* m_poLockCharacterBox = nullptr;
    zelRadioButtonGroup* m_poModeGroup = nullptr;
    Player* m_poPlayer = nullptr;
};
