/*
 * Holds the default answers of a game that overrides nothing here: its name as bounded text, a
 * tournament text base of 0 behind an assertion, and a statistics page with its values zeroed.
 */
#include "shell/RoomInterface.h"

#include "shell/StatisticsDialog.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Bytes.h"

bool RoomInterface::WriteName(char* buffer, int size) const {
    if (!buffer || size <= 0) return false;
    // The test above keeps a negative size from turning into a huge size_t.
    CopyTextBounded(buffer, size_t(size), GetName());
    return true;
}

int32_t RoomInterface::GetTournamentTextBase(int variant) const {
    (void)variant;
    ZEL_ASSERT_EXPR("a game without tournaments was asked for its tournament texts");
    return 0;
}

void RoomInterface::SetListColumnFormats(StatisticsDialog* dialog) {
    if (!dialog) return;
    // A game's rows are the texts 1 to 49; every even one is a value.
    for (int32_t id = 2; id < 50; id += 2)
        if (dialog->FindText(id)) dialog->SetText(id, "0");
}
