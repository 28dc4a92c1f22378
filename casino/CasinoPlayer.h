// A seat's player in the casino: the shell's Player with the casino's block
// of the profile (bankroll, credit card, loan, tutorial and coaching switches,
// keno winnings and tickets) and what the player carries at a table: the chip
// in hand, the round's and the stay's results, the streak, the games' round
// flags and the chip stack beside the seat. Every dollar a game takes or pays
// goes through AddToBankroll; every change of a human's bankroll, loan or
// card level is saved to the profile at once.
#pragma once
#include "casino/KenoTicketRecord.h"
#include "casino/Money.h"
#include "data/DataIds.h"
#include "shell/Player.h"

#include <cstdint>
#include <string>

class zelObject;
class zelScript;
class zelView;

// The casino's block of a profile, its size in the file and its layout.
constexpr int CASINO_SETTINGS_SIZE = 3680;
constexpr int NUM_KENO_TICKETS = 100;
constexpr int KENO_TICKETS_OFFSET = 80;
constexpr int CARD_NUMBER_SIZE = 24;
constexpr int NUM_SWITCH_ROOMS = 18;
constexpr int NUM_CREDIT_LEVELS = 8;
constexpr int32_t STARTING_BANKROLL = 5000;
constexpr int CHIP_STACK_SIZE = 30;
constexpr int32_t CHIP_IN_HAND_PICTURE = PIC_CHIPS_IN_HAND;

// The casino's block in memory, read and written field by field. A handle on
// the bytes of a player's product block; one without bytes (a shell without
// the casino's block) reads zeros and ignores writes.
class cSettings {
public:
    static constexpr int BANKROLL = 0, CARD_NUMBER = 8, SHOW_BET_TAGS = 32, LOAN = 33, LEVEL = 34,
                         KENO_WINNINGS = 36, WRITTEN_ONE = 40, TUTORIAL = 41, COACHING = 59, SEATING = 77,
                         KENO_INTERVAL = 78;

    explicit cSettings(uint8_t* block = nullptr) : m_pBlock(block) {}
    bool IsValid() const { return m_pBlock != nullptr; }
    uint8_t* Data() const { return m_pBlock; }
    bool operator==(const cSettings& other) const { return m_pBlock == other.m_pBlock; }

    Money GetBankroll() const;
    void SetBankroll(Money amount);
    std::string GetCardNumber() const;
    void SetCardNumber(const char* number);
    uint8_t GetShowBetTags() const { return Byte(SHOW_BET_TAGS); }
    void SetShowBetTags(uint8_t on) { SetByte(SHOW_BET_TAGS, on); }
    bool HasLoan() const { return Byte(LOAN) != 0; }
    void SetLoan(bool on) { SetByte(LOAN, on ? 1 : 0); }
    // 0 to 7; a stored value outside that reads as 0.
    int GetLevel() const;
    void SetLevel(int level) { SetByte(LEVEL, uint8_t(int8_t(level))); }
    int32_t GetKenoWinnings() const;
    void SetKenoWinnings(int32_t dollars);
    uint8_t GetTutorialSwitch(int room) const;
    void SetTutorialSwitch(int room, uint8_t on);
    uint8_t GetCoachingSwitch(int room) const;
    void SetCoachingSwitch(int room, uint8_t on);
    // 0: no computer players at the tables (the setup wizard's choice).
    uint8_t GetSeatingSwitch() const { return Byte(SEATING); }
    void SetSeatingSwitch(uint8_t on) { SetByte(SEATING, on); }
    // Minutes between automatic keno draws; 0 none.
    uint8_t GetKenoInterval() const { return Byte(KENO_INTERVAL); }
    void SetKenoInterval(uint8_t minutes) { SetByte(KENO_INTERVAL, minutes); }
    KenoTicketRecord GetKenoTicket(int index) const;
    void SetKenoTicket(int index, const KenoTicketRecord& ticket);

    // Every field at its default but the bankroll and the card number (which
    // the player draws); the bankroll 0.
    void WriteDefaults();

private:
    uint8_t Byte(int at) const { return m_pBlock ? m_pBlock[at] : 0; }
    void SetByte(int at, uint8_t v) {
        if (m_pBlock) m_pBlock[at] = v;
    }
    uint8_t* m_pBlock;
};

// Whole dollars a card level lends, and the bankroll that leaves a level
// (0 at levels 6 and 7: there is none).
int32_t GetLoanAmountForLevel(int level);
int32_t GetNextLevelThreshold(int level);

class CasinoPlayer : public Player {
public:
    CasinoPlayer();
    // Deletes the plaque, releases both chip stacks.
    ~CasinoPlayer() override;

    // ---- the block
    void ResetProductSettings() override;
    // The whole record, its blocks and what it carries at the table; the
    // pictures (chip stacks, plaque) stay with their own records.
    void CopyRecordFrom(const Player& other) override;
    // With money set aside for a tournament the file's bankroll is bankroll plus
    // set-aside, so a crash in between keeps the whole money.
    void AdjustProductBlockForFile(std::vector<uint8_t>& block) const override;
    // The block in use: the player's own, or at a game table the block of the
    // first seat before this one held by a human of the same name.
    cSettings GetCasinoSettings();
    // The player whose block GetCasinoSettings answers (this one or that seat's).
    CasinoPlayer* GetSettingsOwner();
    uint8_t GetShowBetTags() { return GetCasinoSettings().GetShowBetTags(); }
    void SetShowBetTags(uint8_t on) { GetCasinoSettings().SetShowBetTags(on); }
    // Room -1: the current room; the themed slot machines use the slot machines' switch.
    bool GetTutorialSwitch(int room = -1);
    void SetTutorialSwitch(bool on, int room = -1);
    bool GetCoachingSwitch(int room = -1);
    void SetCoachingSwitch(bool on, int room = -1);

    // ---- bankroll
    Money GetBankroll() { return GetCasinoSettings().GetBankroll(); }
    void GetBankrollCopy(Money* out) {
        if (out) *out = GetBankroll();
    }
    int32_t GetBankrollDollars() { return GetBankroll().dollars; }
    int32_t GetBankrollCents() { return GetBankroll().cents; }
    // Stores the amount, refreshes the seat's display, may repay the loan and
    // upgrade the card, and saves a human's profile.
    void SetBankroll(Money amount);
    // Positive pays, negative takes.
    void AddToBankroll(Money amount);
    bool CanMeetMinimumBet();

    // ---- the chip in hand and the results
    Money GetCurrentBet() const { return currentBet; }
    int32_t GetCurrentBetDollars() const { return currentBet.dollars; }
    void SetCurrentBet(Money amount);
    Money GetRoundResult() const { return roundResult; }
    void SetRoundResult(Money amount) { roundResult = amount; }
    bool IsLosingRound() const { return roundResult < Money{}; }
    bool IsWinningRound() const { return roundResult > Money{}; }
    void AddToRoundResult(Money amount) { roundResult = roundResult + amount; }
    // Every win (positive) and loss (negative) a game settles, beside AddToBankroll.
    void AddRoundResult(Money amount);
    Money GetRoomResult() const { return roomResult; }
    void SetRoomResult(Money amount) { roomResult = amount; }
    void ResetRoundState();
    // After a win a losing streak ends and the streak grows; after a loss the reverse.
    void AddWinToStreak();
    void AddLossToStreak();

    // ---- loans and credit
    int32_t GetLoanAmount();
    bool HasLoan() { return GetCasinoSettings().HasLoan(); }
    int GetCreditLevel() { return GetCasinoSettings().GetLevel(); }
    std::string GetCardNumber() { return GetCasinoSettings().GetCardNumber(); }
    bool NeedsLoan();
    void TakeLoan();
    // False at levels 6 and 7, which have no next level.
    bool QualifiesForNextLevel();
    bool CanRepayLoan();
    bool RepayLoan(bool force);
    bool UpgradeCreditLevel();
    // Everything back to a new player's money (asks first unless told not to).
    bool StartOver(bool noQuestion);
    // The ticket goes; the later ones move down, the last slot is freed; saved
    // (false when the profile could not be written).
    bool DeleteKenoTicket(int index);

    // ---- tournaments
    void SetAsideBankrollForTournament();
    void ReturnSetAsideBankroll();
    Money GetSetAsideBankroll() const { return setAsideBankroll; }
    // The money set aside by a game that plays its own tournament (poker);
    // `taken` when it left the bankroll, so the profile holds both.
    void SetSetAsideBankroll(Money money, bool taken) {
        setAsideBankroll = money;
        m_bSetAsideTaken = taken;
    }
    Money GetTournamentNet() const { return tournamentNet; }

    // ---- pictures
    // The stack of chips in hand beside the seat, largest chips at the bottom,
    // at most 30; left set changes nothing (no second stack is shown).
    virtual void ShowChipStack(Money amount, bool left);
    virtual void ReleaseLeftChipStack();
    virtual void ReleaseChipStack();
    zelView* GetChipView(int i) const { return i >= 0 && i < CHIP_STACK_SIZE ? chipViews[i] : nullptr; }
    // The net result plaque (owned here; the room makes it).
    zelObject* GetNetPlaque() const { return netPlaque; }
    void SetNetPlaque(zelObject* plaque);
    void DeleteNetPlaque();
    // The net result plaque over the seat's name plaque (casino/CasinoNetPlaque.cpp):
    // made on first use and placed; flipped in with two lines, and away; the
    // script is cued when the flip is done (at once when there is none to do).
    void ShowNetPlaque();
    void FlipPlaqueIn(zelScript* cue, const char* first, const char* second);
    void FlipPlaqueOut(zelScript* cue);
    // Craps and keno pick one of two hand pictures by it.
    bool UseAltHandPicture();

    // ---- computer characters' betting (characters 13 to 20; others answer 1 and 1.0)
    virtual int GetBetAggression();
    virtual float GetBetFactor();
    virtual bool GetExtraFlag() { return false; }

    // Round flags and values the games keep.
    uint8_t inRound = 0;
    uint8_t sitsOut = 0;
    uint8_t settled = 0;
    int32_t aiStyle = 0;
    int32_t streak = 0;
    int32_t aiBetProgression = 1;
    uint8_t blackjackFlag = 0;
    uint8_t payingLoan = 0;

protected:
    zelView* leftChipViews[CHIP_STACK_SIZE] = {};
    zelView* chipViews[CHIP_STACK_SIZE] = {};
    zelObject* netPlaque = nullptr;
    Money setAsideBankroll;
    Money currentBet;
    Money roomResult;
    Money roundResult;
    Money tournamentNet;

private:
    cSettings OwnSettings();
    bool SaveOwner();
    // The set-aside money was taken out of the bankroll (not in the poker room).
    bool m_bSetAsideTaken = false;
};

// The player of a seat, or null without a casino shell or for a seat out of range.
CasinoPlayer* GetPlayer(int seat);
