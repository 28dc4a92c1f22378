// The keno ticket editor: the only code that changes a ticket's numbers, mode,
// price and special bet, keeping the rules between them (which prices go with
// how many numbers, when the special bet is allowed). It is bound to one
// record at a time and tells the open ticket dialog after every change.
#pragma once
#include "casino/KenoTicketRecord.h"
#include "zellib/zelObject.h"

#include <cstdint>

// What the editor asks of the ticket dialog that owns it.
class KenoTicketHost {
public:
    virtual ~KenoTicketHost() = default;
    // The dialog redraws the ticket.
    virtual void RefreshTicket() = 0;
    // The casino's counter: the game drawn next.
    virtual int32_t GetCurrentKenoGame() = 0;
};

class KenoTicket : public zelObject {
public:
    explicit KenoTicket(KenoTicketHost* host = nullptr) : m_poHost(host) {}

    // Binds the record; a free slot (mode 255) is first made a fresh own-pick ticket.
    void Attach(KenoTicketRecord* record);
    KenoTicketRecord* GetRecord() const { return record; }
    // A fresh own-pick ticket whatever the record held.
    void Reset();
    // Adds or removes a number 1-80 on an editable ticket.
    void ToggleNumber(int number);
    // 0 own pick, 1-3 quick picks of 5, 10 or 20, 4-6 the bets on parts of the board.
    void SetPickMode(int mode);
    void SetSpecialBet(bool on);
    void SetPrice(uint8_t price);
    void SetNumGames(uint8_t games);
    // The first game is the one drawn next.
    void SetFirstGame();
    void SetWinnings(int32_t amount);
    // Index among the first CountNumbers picks, -1 when not among them.
    int IndexOf(int number) const;
    // Not yet submitted.
    bool IsEditable() const;
    // Non-zero picks.
    int CountNumbers() const;
    void NotifyDialog();

    // The price of a plain ticket and its price with the special bet (0 when it has none).
    static int PlainPrice(int price);
    static int SpecialPrice(int price);

private:
    void Initialize();

    KenoTicketRecord* record = nullptr;
    KenoTicketHost* m_poHost;
};
