// The room of the developers' lip-sync viewer. For now an empty room: its pictures and controls come
// with the room itself.
#pragma once
#include "shell/Room.h"

class SyncViewerRoom : public Room {
public:
    SyncViewerRoom() = default;
    ~SyncViewerRoom() override = default;
};
