#include "shell/RoomInterface.h"

#include "zellib/platform/Assert.h"
#include "zellib/platform/Bytes.h"

bool RoomInterface::WriteName(char* buffer, int size) {
    if (!buffer || size <= 0) return false;
    CopyTextBounded(buffer, size_t(size), GetName());
    return true;
}

int32_t RoomInterface::GetTournamentTextBase(int variant) {
    (void)variant;
    ZEL_ASSERT_EXPR("a game without tournaments was asked for its tournament texts");
    return 0;
}
