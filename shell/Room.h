// The base of every room of the product: what the shell asks of the room it
// shows (where the seats are, whether characters are shown, a card back of
// its own, whether the player may leave, the login dialog) on top of the
// engine's room. The product's rooms replace these answers.
#pragma once
#include "zellib/zelRoom.h"

#include <cstdint>

class Room : public zelRoom {
public:
    Room() = default;
    ~Room() override = default;

    bool HasMenuBar() override { return true; }

    // Whether the room shows the seats' characters.
    virtual bool ShowsCharacters() { return true; }
    // Where a seat's character stands at the table.
    virtual int32_t GetSeatX(int seat) { return (void)seat, 0; }
    virtual int32_t GetSeatY(int seat) { return (void)seat, 0; }
    // A card back the room uses whatever the player chose; 0 for none.
    virtual int32_t GetForcedCardBack() { return 0; }
    // Asked before the player leaves for another room; false keeps them here.
    virtual bool ConfirmLeave() { return true; }
    // The login dialog, to seat another player (then enter destinationRoom).
    virtual void OpenLoginDialog(bool showAllProfiles, bool logInAsMain, int destinationRoom,
                                 int destinationArgument, bool fillPendingSeat) {
        (void)showAllProfiles;
        (void)logInAsMain;
        (void)destinationRoom;
        (void)destinationArgument;
        (void)fillPendingSeat;
    }
};
