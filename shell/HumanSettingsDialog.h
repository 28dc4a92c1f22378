// The human player's settings dialog, a stand-in until the real one is built.
#pragma once
#include "shell/StandInDialog.h"

#include <cstdint>

class HumanSettingsDialog : public StandInDialog {
public:
    HumanSettingsDialog();
    // The first radio group's choice (3: the stock portraits).
    void SelectPortraitChoice(int32_t choice) { m_iPortraitChoice = choice; }
    void Refresh() { ++m_iRefreshes; }
    // The face maker saved or deleted this face file.
    void OnFaceSaved(const char* fileName) { (void)fileName; }
    void OnFaceDeleted(const char* fileName) { (void)fileName; }
    int32_t m_iPortraitChoice = 0;
    int m_iRefreshes = 0;
};
