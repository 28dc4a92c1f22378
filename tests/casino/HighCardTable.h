// A small game used only by the tests: high card against the dealer at four
// seats with one betting spot each. One card each from the shell's deck, the
// higher card wins even money, a tie pushes, aces are high. It uses what a
// real table game uses: the chip rack and spots, the round dialogs, the net
// result plaques, the out-of-money dialog, computer players betting by their
// betting level, the dealer's phrases and the gambler statistics. The later
// games' room tests use it as their fixture.
#pragma once
#include "casino/BetAreaDisplay.h"
#include "casino/CasinoBet.h"
#include "casino/CasinoDealer.h"
#include "casino/CasinoRoom.h"
#include "casino/GameRegistration.h"
#include "shell/LogicalDeck.h"
#include "zellib/zelScript.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

class CardDisplay;

namespace tabletest {

constexpr int HIGH_CARD_SEATS = 4;

// Where things are at the table (the felt is PIC_TEST_TABLE).
struct TablePlace {
    int32_t x, y;
};
// The characters' anchors, by seat.
extern const TablePlace kHighCardSeats[HIGH_CARD_SEATS];
// The spots' centres, by seat.
extern const TablePlace kHighCardSpots[HIGH_CARD_SEATS];
// The cards' corners, by seat, and the dealer's.
extern const TablePlace kHighCardCards[HIGH_CARD_SEATS];
constexpr TablePlace kHighCardDealerCard{284, 50};

// +1 when the player's card beats the dealer's, 0 for a tie, -1 otherwise; aces high.
int HighCardOutcome(CardValue player, CardValue dealer);

class HighCardRoom;

// One seat's spot: it takes chips only from that seat, and only while it bets.
class HighCardBet : public CasinoBet {
public:
    HighCardBet(HighCardRoom* room, int seat) : m_pRoom(room), m_iSeat(seat) {}
    bool CanAddChip() override;
    void OnAmountChanged(int seat, int part) override;

private:
    HighCardRoom* m_pRoom;
    int m_iSeat;
};

class HighCardSpot : public BetAreaDisplay {
public:
    explicit HighCardSpot(int seat) : m_iSeat(seat) {}
    int32_t GetChipX(int seat, int part) override;
    int32_t GetChipY(int seat, int part) override;
    int32_t GetTagX(int seat, int part) override;
    int32_t GetTagY(int seat, int part) override;

private:
    int m_iSeat;
};

// The round: opening phrase, each seat bets in turn, the closing phrase, the
// deal, the settlement with the plaques, the results.
class HighCardScript : public zelScript {
public:
    explicit HighCardScript(HighCardRoom* room) : m_pRoom(room) {}
    void ChangeState() override;

private:
    HighCardRoom* m_pRoom;
};

enum HighCardStep : int32_t {
    STEP_OPEN_ROUND = 0,
    STEP_NEXT_BETTOR = 1,
    STEP_BETS_CLOSED = 3,
    STEP_DEAL = 4,
    STEP_SETTLE = 5,
};

class HighCardRoom : public CasinoRoom {
public:
    HighCardRoom();
    ~HighCardRoom() override;

    // ---- the room
    void Init() override;
    bool FillMenu(zelMenu* menu, int32_t menuId) override;
    // Presses on the characters reach the gambler statistics.
    void HandleEvent(zelEvent* event) override;
    int32_t GetSeatX(int seat) override;
    int32_t GetSeatY(int seat) override;
    bool CanLeaveWithoutAsking() override;
    bool HasOwnBackground() override { return true; }

    // ---- the casino's hooks
    CasinoPlayer* GetCurrentPlayer() override;
    void OnFinishedBetting() override;
    void OnFinishedViewingResults(bool checked) override;
    void RefreshBankrollDisplay() override;
    void AddPlayerMoneyInPlay(int seat, Money* money) override;
    void RefreshSeat(int seat) override;
    bool DealerMayTalk() override { return dealerMayTalk >= 0 ? dealerMayTalk != 0 : m_bRoundRunning; }
    // The table's limits unless a test sets its own (-1: the table's).
    int32_t GetMinimumBet() override { return minimumBet >= 0 ? minimumBet : CasinoRoom::GetMinimumBet(); }
    int32_t GetMaximumBet() override { return maximumBet >= 0 ? maximumBet : CasinoRoom::GetMaximumBet(); }
    int32_t minimumBet = -1;
    int32_t maximumBet = -1;
    int dealerMayTalk = -1; // -1: while a round runs; 0 or 1 as a test says
    // What the room was asked to say or start, for the tests.
    std::vector<std::pair<int, int32_t>> idleComments; // seat, situation
    int tutorialsStarted = 0;
    std::vector<int32_t> creditsBought;
    int viewingChecked = -1; // the check box of the last results dialog
    bool hideSeatMoney = false;
    void OnCreditsBought(int32_t amount) override { creditsBought.push_back(amount); }
    bool IsSeatMoneyHidden(int seat) override { return hideSeatMoney && seat != 0; }
    bool withTutorial = false;
    void StartTutorial(bool flag) override {
        (void)flag;
        ++tutorialsStarted;
    }
    using CasinoRoom::StartTutorial;

    // ---- the round (the script's steps)
    void OpenRound();
    // The next seat bets; false when every seat has had its turn.
    bool NextBettor();
    void Deal();
    void Settle();

    // ---- what the tests look at
    HighCardBet* GetBet(int seat) { return seat >= 0 && seat < HIGH_CARD_SEATS ? m_apBets[seat] : nullptr; }
    HighCardSpot* GetSpot(int seat) {
        return seat >= 0 && seat < HIGH_CARD_SEATS ? m_apSpots[seat] : nullptr;
    }
    CasinoDealer* GetDealer() { return m_pDealer; }
    CardDisplay* GetCard(int seat) {
        return seat >= 0 && seat <= HIGH_CARD_SEATS ? m_apCards[seat] : nullptr;
    }
    int GetTurn() const { return m_iTurn; }
    bool IsBetting() const { return m_bBetting; }
    int GetRounds() const { return m_iRounds; }
    LogicalDeck& GetDeck() { return m_oDeck; }
    HighCardScript* GetRoundScript() { return m_pScript; }
    // The deal takes these cards first (seat order, then the dealer), for tests.
    void StackDeck(std::initializer_list<CardValue> cards);

protected:
    void SayIdleComment(const SituationRequest& request) override;

private:
    CardValue DrawCard();

    HighCardBet* m_apBets[HIGH_CARD_SEATS] = {};
    HighCardSpot* m_apSpots[HIGH_CARD_SEATS] = {};
    CardDisplay* m_apCards[HIGH_CARD_SEATS + 1] = {}; // the dealer's last
    CasinoDealer* m_pDealer = nullptr;
    HighCardScript* m_pScript = nullptr;
    LogicalDeck m_oDeck;
    CardValue m_aStacked[HIGH_CARD_SEATS + 1] = {};
    int m_iStacked = 0;
    int m_iTurn = -1;
    bool m_bBetting = false;
    bool m_bRoundRunning = false;
    int m_iRounds = 0;
};

// The table's registry entry, in place of a table game's own.
class HighCardGame : public CasinoGameEntry {
public:
    explicit HighCardGame(int room) : CasinoGameEntry(*FindGameEntryInfo(room)) {}
    bool IsOpen() override { return true; }
    Room* CreateRoom() override { return new HighCardRoom; }
};

} // namespace tabletest
