// A stand-in for a shell dialog that is not built yet: an empty dialog box
// titled with its name and an OK button that closes it through the room, so
// every menu command that opens one can be followed. Each real dialog replaces
// its own stand-in file pair, keeping the name and the operations.
#pragma once
#include "zellib/zelDialogBox.h"

#include <cstdint>

class Room;

class StandInDialog : public zelDialogBox {
public:
    // The room's closer for this dialog.
    using Closer = void (Room::*)();
    StandInDialog(const char* name, Closer closer);
    ~StandInDialog() override;

    // The small dialog face, the title and the OK button.
    void Build();
    // Opens the dialog (again).
    void Show();
    // OK: the current room closes the dialog.
    void OnButton(int32_t id) override;
    const char* GetName() const { return m_szName; }

private:
    char m_szName[40] = {};
    Closer m_pCloser;
};
