// The state of the poker table: the seat players and the widow, the deck and
// the discard pile, the pot, the dealer and the player to act, the variant's
// rule fields and the stakes, and the fields of a running tournament. The
// poker room creates one per visit; the deal and play scripts, the computer
// players, the dialogs and the room reach it through pokerGame. What needs the
// room, its dialogs or the table display goes through PokerRoomHooks, and what
// needs the casino's players and shell through PokerCasino.
#pragma once
#include "games/poker/PokerAIState.h"
#include "games/poker/PokerCasino.h"
#include "games/poker/PokerHandVariables.h"
#include "games/poker/PokerPlayer.h"
#include "games/poker/PokerPot.h"
#include "games/poker/PokerTourn.h"
#include "zellib/zelList.h"
#include "zellib/zelObject.h"

#include <cstdint>
#include <memory>
#include <string>

class Card;
class Deck;
class zelScript;
struct PokerTournRecord;

// The poker table's play menu commands.
enum : int32_t {
    CMD_POKER_CALL_OR_CHECK = 3205015,
    CMD_POKER_RAISE_OR_OPEN = 3205016,
    CMD_POKER_FOLD = 3205017,
    CMD_POKER_DRAW = 3205020,
};

// What the table asks of the poker room and its display. Every hook does
// nothing here; the poker room fills them.
class PokerRoomHooks {
public:
    virtual ~PokerRoomHooks() = default;
    virtual void PlaySound(int32_t number) { (void)number; }
    // The sound, and cue cued when it has played; at once when nothing plays.
    virtual void PlaySoundThenCue(int32_t number, zelScript* cue);
    virtual void ClearTutorialTopics() {}
    // The room's menu item: enabled or not, and its text (-1 keeps it).
    virtual void SetMenuItem(int32_t command, bool enable, int32_t textMessage) {
        (void)command, (void)enable, (void)textMessage;
    }
    virtual void CheckMenuItem(int32_t command) { (void)command; }
    // The deal dialog: made closed and built, its title and game line, the
    // stakes-raised mark, closed when the deal starts.
    virtual void CreateDealDialog() {}
    virtual void SetDealDialogTitle(int32_t message, int32_t font, int32_t dx, int32_t dy) {
        (void)message, (void)font, (void)dx, (void)dy;
    }
    virtual void SetStakesRaised(bool raised) { (void)raised; }
    virtual void CloseDealDialog() {}
    // The pot text, game name, board texts, dealer button and split marker.
    virtual void CreateTableDisplay() {}
    virtual void ShowSuitSplitMarker(int32_t x, int32_t y) { (void)x, (void)y; }
    virtual void HideSuitSplitMarker() {}
    virtual void ShowGameName() {}
    virtual void UpdateSeatPictures() {}
    // Starts the deal script of a game type 0-2; false when there is none.
    virtual bool StartDealScript(int32_t gameType) { return (void)gameType, false; }
    virtual void ShowOutOfMoneyDialog(int casinoPlayer) { (void)casinoPlayer; }
    // A new computer player at the seat, with a bankroll fitting the stakes.
    virtual void ChangePlayerAtSeat(int casinoPlayer) { (void)casinoPlayer; }
    // The room counts the tournament hand and ends it.
    virtual void EndTournamentRound() {}
    // Money of a seat still in play for the room (beside the pot's own books).
    virtual bool HasMoneyInPlay() { return false; }
    // A tournament without a saved round starts here (its first round).
    virtual void StartNewTournament() {}
    // Around a restore: the room's script stops, speech stops, the table is
    // cleared; afterwards the next hand starts with the round-end check.
    virtual void BeginRestore() {}
    virtual void EndRestore() {}
    // The hands dealt so far in the running casino tournament (the room counts them).
    virtual int32_t GetTournamentHandsDealt() { return 0; }

    // ---- what the deal and play scripts ask of the room and its display
    // The human's action dialog, opened without waiting: the raise in dollars,
    // the first betting round, no opening, the button to preselect (0 none,
    // 1 call or check, 2 raise or open, 3 fold). Its answer is polled.
    virtual void RunMakePlayDialog(int32_t nRaise, bool bFirstRound, bool bMayNotOpen,
                                   int16_t shSuggestedButton) {
        (void)nRaise, (void)bFirstRound, (void)bMayNotOpen, (void)shSuggestedButton;
    }
    // 0 until answered, then 1 call or check, 2 raise or open, 3 fold.
    virtual int32_t GetMakePlayResult() { return 0; }
    // The discard dialog over the current player's five cards: at most nLimit
    // marked; abHint by hand position 0-4 (the tutorial's advice only).
    virtual void RunDiscardDialog(int32_t nLimit, const bool abHint[5]) { (void)nLimit, (void)abHint; }
    // 32700 once OK is pressed.
    virtual int32_t GetDiscardResult() { return 0; }
    virtual void SetDiscardResult(int32_t code) { (void)code; }
    // Card buttons 0-4 from the left stand for hand positions 4 down to 0.
    virtual bool IsDiscardButtonSelected(int button) { return (void)button, false; }
    // The casino tutorial's step text (null or empty keeps what it had).
    virtual void SetTutorialStepText(int step, const char* title, const char* text) {
        (void)step, (void)title, (void)text;
    }
    virtual void OnTournamentWinner() {}
    // The display's part of the table operations of the same names.
    virtual void ClearTable(bool bNewHand) { (void)bNewHand; }
    virtual void AddPotChips(int32_t dollars) { (void)dollars; }
    virtual void ShowDealerButton() {}

    // ---- a poker tournament's boxes and the places it leads to (the room's)
    // The end-of-round box for the round just played: the human out (at hand
    // eliminationHand, -1 not among the leaders), the leaders' casino players
    // (-1 none); its OK cues `cue`, which gets its cue at once without a room.
    virtual void OpenEndOfRoundDialog(int32_t round, bool humanOut, int32_t eliminationHand,
                                      const char* humanName, int a, int b, int c, zelScript* cue);
    // The end of the tournament shown (the standings and the winner box).
    virtual void ShowEndOfTournament(int32_t reason) { (void)reason; }
    // Fewer than two seats can still bet.
    virtual bool IsTournamentOver() { return false; }
    virtual void EnterTournamentLobby() {}
    virtual void EnterExitScreen() {}
    // The room the player asked to go to when the table was left (the casino's floor for none).
    virtual void EnterPendingRoom() {}
    // A question with OK and Cancel (Yes and No with yesNo): true for OK or Yes.
    virtual bool Ask(const char* text, const char* caption, bool yesNo) {
        return (void)text, (void)caption, (void)yesNo, false;
    }
    virtual void Tell(const char* text, const char* caption) { (void)text, (void)caption; }
};

// What a hand's scripts tell whoever watches them play (the hand driver), and
// where a caller may give a seat's decision in place of its strategy.
class PokerScriptObserver {
public:
    virtual ~PokerScriptObserver() = default;
    // A state of the deal script (bDeal) or of the play script begins.
    virtual void OnState(bool bDeal, int32_t state, int32_t currentSeat) {
        (void)bDeal, (void)state, (void)currentSeat;
    }
    // The deal has seated its players and moved the button.
    virtual void OnDealt(int32_t players, int32_t dealerSeat) { (void)players, (void)dealerSeat; }
    // True with *action set: the seat acts so instead of asking its strategy.
    virtual bool ChooseAction(int seat, int32_t* action) { return (void)seat, (void)action, false; }
    // Every action of a turn before it is carried out; the observer may change it.
    virtual void OnAction(int seat, int32_t* action) { (void)seat, (void)action; }
};

class PokerGame : public zelObject, private PokerPotListener {
public:
    static constexpr int MAX_SEATS = 8;
    static constexpr int HUMAN_SEAT = 5;
    static constexpr int NUM_VARIANTS = 23;
    static constexpr int NUM_CASINO_GAMES = 7;

    // Game numbers.
    static constexpr int32_t DRAW_5_CARD = 0;
    static constexpr int32_t SEVEN_CARD_STUD = 1;
    static constexpr int32_t FIVE_CARD_STUD = 2;
    static constexpr int32_t HOLDEM = 3;
    static constexpr int32_t OMAHA = 4;
    static constexpr int32_t SUIT_SPLIT_WIDOW = 5;
    static constexpr int32_t CROSS_WIDOW = 6;
    static constexpr int32_t STUD_DECLARE = 7;
    // Game types.
    static constexpr int32_t DRAWPOKER = 0;
    static constexpr int32_t STUDPOKER = 1;
    static constexpr int32_t WIDOWPOKER = 2;
    // High-low types and rules.
    static constexpr int32_t HIGH = 0;
    static constexpr int32_t LOW = 1;
    static constexpr int32_t HIGHLOW = 2;
    static constexpr int32_t NODECLARE_EIGHTSORBETTER = 1;
    static constexpr int32_t DECLARE = 2;
    // Limit types.
    static constexpr int32_t FIXED_LIMIT = 0;
    static constexpr int32_t SPREAD_LIMIT = 1;
    // Wild-card rules.
    static constexpr int32_t WILD_THREES_AND_NINES = 1;
    static constexpr int32_t WILD_QUEEN_OF_SPADES = 2;
    // Special (split) rules.
    static constexpr int32_t RANDOM_SUITSPLIT = 1;
    static constexpr int32_t SPLIT_QUEEN_OF_SPADES = 2;
    static constexpr int32_t SPLIT_HIGH_SPADE = 3;
    static constexpr int32_t SPLIT_SPADE_IN_HOLE = 4;
    // DealCard results.
    static constexpr int32_t DEALT = 0;
    static constexpr int32_t DEALT_THREE = 1;
    static constexpr int32_t DEALT_FOUR = 2;
    static constexpr int32_t NO_CARD = 3;
    static constexpr int32_t DEALT_QUEEN_OF_SPADES = 4;

    // Null casino: a table casino of the game's own; null hooks: the do-nothing ones.
    explicit PokerGame(PokerCasino* casino = nullptr, PokerRoomHooks* hooks = nullptr);
    ~PokerGame() override;
    PokerGame(const PokerGame&) = delete;
    PokerGame& operator=(const PokerGame&) = delete;

    PokerCasino* GetCasino() const { return m_poCasino; }
    PokerRoomHooks* GetHooks() const { return m_poHooks; }
    // Off: dealing moves the cards without views, motions or sounds (the simulator's table).
    void SetShowCards(bool show) { m_bShowCards = show; }
    bool IsShowingCards() const { return m_bShowCards; }
    // Off: a dealt card is put in its place at once instead of flying there.
    void SetCardFlights(bool flights) { m_bCardFlights = flights; }

    // ---- the table and its seats
    void OpenTable();
    void CreatePlayers();
    int GetNumberOfPlayersAtTable();
    int GetSeatsAtOpening() const { return m_iSeatsAtOpening; }
    bool IsSevenSeatTable() const { return m_bSevenSeatTable; }
    PokerPlayer* GetPlayer(int seat) const;
    PokerPlayer* GetWidow() const { return theWidow; }
    zelList* GetPlayerList() const { return playerList; }
    int GetPlayerWithPotIndex(int potIndex) const;
    int GetHumanSeat() const;
    PokerPlayer* GetHumanPlayer() const;
    int GetHumanCasinoSeat() const;
    bool HasHumanFolded() const;
    bool IsHandInProgress();
    void SetHumanRoundChips(int32_t n);
    int32_t GetHumanBankrollDollars() const;
    void SetHumanBankrolls(int32_t lDollars);
    void UpdateSeatPictures();
    bool GetComputerFlag() const { return m_bComputerFlag; }
    int32_t GetActLikeCharacter() const { return actLikeCharacter; }
    void SetActLikeCharacter(int32_t n) { actLikeCharacter = n; }
    int32_t GetStartingSeat() const { return m_iStartingSeat; }
    int32_t GetDealingCursor(int i) const { return m_aiDealCursor[i & 1]; }
    void SetDealingCursor(int i, int32_t seat) { m_aiDealCursor[i & 1] = seat; }
    bool IsThinking() const { return m_bThinking; }
    void SetThinking(bool b) { m_bThinking = b; }

    // ---- dealer, turn and the hand's books
    void SetDealer(int seat) { m_iDealer = seat; }
    int GetDealer() const { return m_iDealer; }
    void AdvanceDealer();
    void SetCurrentPlayer(int seat) { m_iCurrentPlayer = seat; }
    int GetCurrentPlayer() const { return m_iCurrentPlayer; }
    void AdvanceCurrentPlayer();
    void RecordAllNetChips();
    bool IsHandRecorded() const { return m_bHandRecorded; }
    void EndHandHook() {}
    void PlayChipsSound();
    void ReplaceBrokePlayers();
    // The human leaves during a hand: the pot goes to a computer seat.
    void ForfeitPotToComputer();
    // An ACTIVE computer seat among 0-6, else an all-in one, else any seated
    // computer; -1 only when no computer sits at seats 0-6.
    int PickRandomActiveComputer();
    void SetPlayMenuItems(bool bEnable, bool bAlternate);

    // ---- table display operations the scripts use; they work without views
    // Every seat's texts, markers and tags hidden, every card hidden and taken
    // back (the widow's and the discard pile too); the display clears the
    // rest (with bNewHand the pot text, its piles and the game name).
    void ClearTable(bool bNewHand);
    void ShowGameName() { m_poHooks->ShowGameName(); }
    void ShowDealerButton() { m_poHooks->ShowDealerButton(); }
    // The pot text refreshed; a positive amount also heaps chips.
    void AddPotChips(int32_t dollars) { m_poHooks->AddPotChips(dollars); }
    // The two board texts that describe the widow (never shown on the table).
    void SetBoardText(int line, const char* text);
    const char* GetBoardText(int line) const;
    void HideBoardTexts() { m_bBoardTextsShown = false; }

    // ---- the hand's scripts
    // The seat that dealt the last hand (-1 before the first), where the first
    // hand's button starts from, and a betting turn under way.
    int32_t GetDealerSeat() const { return m_aiDealCursor[0]; }
    void SetDealerSeat(int32_t seat) { m_aiDealCursor[0] = seat; }
    int32_t GetFirstDealer() const { return m_iStartingSeat; }
    bool IsWaitingForPlayer() const { return m_bThinking; }
    void SetWaitingForPlayer(bool b) { m_bThinking = b; }
    void SetScriptObserver(PokerScriptObserver* observer) { m_poObserver = observer; }
    PokerScriptObserver* GetScriptObserver() const { return m_poObserver; }
    // A casino tournament's end at this table: -1 undecided, -2 the largest
    // bank shared, else the winner's seat (place and bank filled).
    int32_t GetTournamentWinner(int16_t* pshPlace, int32_t* plBank);
    // The running tournament is the poker room's own (never asked for a winner).
    bool IsPokerTournament() { return m_poCasino->IsPokerTournament(); }

    // ---- dealing
    bool IsReadyToDeal() const { return true; }
    void StartDealScript();
    // One card to a player (Deal result codes); NO_CARD when neither the deck
    // nor the undealt discards hold one.
    int32_t DealCard(PokerPlayer* dealToPlayer, int32_t numCards, bool bFaceUp, zelScript* caller,
                     bool bRaisedBack, int32_t nStudOption, bool bSecondRow);
    // The next widow card of the cross; false when no card is left.
    bool DealCrossWidowCard(PokerPlayer* dealToPlayer, zelScript* caller);
    void ReshuffleDiscardPile();
    void ClearDiscardPile();
    void ResetDeckPosition() { m_iDeckPosition = 0; }
    // Shuffles the deck (which resets the deck position).
    void ShuffleDeck();
    // The deck's own generator for the tests and the simulator.
    void SeedDeck(uint32_t seed);
    // The draw puts a discard here; the deal takes from it when the deck runs out.
    void AddToDiscardPile(Card* pCard);
    // Empties every hand and second row and the discard pile.
    void ClearAllCards();
    Deck* GetDeck() const { return deck; }
    zelList* GetDiscardPile() const { return discardPile; }
    int32_t GetDeckPosition() const { return m_iDeckPosition; }
    int32_t GetDiscardPileCounter() const { return nDiscardPileCounter; }
    int32_t GetReshuffledSize() const { return m_iReshuffledSize; }
    // The result code of a dealt card for a stud option.
    static int32_t GetDealResult(int32_t nCardNumber, int32_t nStudOption);

    // ---- variants
    void SetVariant(int32_t nVariant);
    void ApplySelectedVariant(int32_t nSelection);
    // The casino shell's current choice, not the stored copy.
    int32_t GetSelectedVariant() const;
    int32_t GetStoredSelectedVariant() const { return m_iSelectedVariant; }
    int32_t GetVariant() const { return m_iVariant; }
    int32_t GetGameNumber() const { return m_iGameNumber; }
    int32_t GetGameType() const;
    int32_t GetStoredGameType() const { return m_iGameType; }
    int32_t GetHighlowType() const { return m_iHighlowType; }
    int32_t GetHighlowRules() const { return m_iHighlowRules; }
    int32_t GetLimitType() const { return m_iLimitType; }
    int32_t GetWildCardRules() const { return m_iWildCardRules; }
    int32_t GetStudOption() const { return m_iStudOption; }
    int32_t GetSuitSplitRules() const { return m_iSpecialRules; }
    int32_t GetDrawOption() const { return m_iDrawOption; }
    void SetLimitType(int32_t n) { m_iLimitType = n; }
    void SetGameNumber(int32_t n) { m_iGameNumber = n; }
    void SetHighlowType(int32_t n) { m_iHighlowType = n; }
    void SetHighlowRules(int32_t n) { m_iHighlowRules = n; }
    void SetGameType(int32_t n) { m_iGameType = n; }
    void SetWildCardRules(int32_t n) { m_iWildCardRules = n; }
    void SetStudOption(int32_t n) { m_iStudOption = n; }
    void SetSuitSplitRules(int32_t n) { m_iSpecialRules = n; }
    void SetDrawOption(int32_t n) { m_iDrawOption = n; }
    // The message that names a variant 0-22 (0 outside).
    static int32_t GetVariantNameMessage(int32_t nVariant);
    // A card counts as wild under the variant's rule.
    bool IsWildCard(int32_t nCardNumber) const;
    // The family of the game being played (strategy table, counters, decision).
    PokerFamily GetGameFamily() const {
        return GetPokerFamily(m_iGameNumber, m_iHighlowType, m_iSpecialRules);
    }

    // ---- stakes
    void SetStakes(int32_t nLevel);
    void SetStakesMultiplier(int32_t nMultiplierIn);
    int32_t GetStakeLevel() const { return m_iStakeLevel; }
    int32_t GetStakesMultiplier() const { return m_iStakesMultiplier; }
    void SetBetUnit(int32_t nAmount);
    int32_t GetBetUnit() const { return m_lBetUnit; }
    void SetAnte(int32_t n) { m_lAnte = n; }
    void SetSmallBlind(int32_t n) { m_lSmallBlind = n; }
    void SetSmallBet(int32_t n) { m_lSmallBet = n; }
    void SetBigBet(int32_t n) { m_lBigBet = n; }
    void SetSpreadMinimum(int32_t n) { m_lSpreadMinimum = n; }
    void SetSpreadMaximumEarly(int32_t n) { m_lSpreadMaximumEarly = n; }
    void SetSpreadMaximumLate(int32_t n) { m_lSpreadMaximumLate = n; }
    int32_t GetAnte() const { return m_lAnte; }
    int32_t GetSmallBlind() const { return m_lSmallBlind; }
    int32_t GetSmallBet() const { return m_lSmallBet; }
    int32_t GetBigBet() const { return m_lBigBet; }
    int32_t GetSpreadMinimum() const { return m_lSpreadMinimum; }
    int32_t GetSpreadMaximumEarly() const { return m_lSpreadMaximumEarly; }
    int32_t GetSpreadMaximumLate() const { return m_lSpreadMaximumLate; }
    void GetBetLimits(int32_t* plMinimum, int32_t* plMaximum);
    // The seven amounts of a hand from its minimum m, as the deal dialog sets them.
    void SetStakesFromMinimum(int32_t m);
    // The smallest and largest bet or raise of a betting round: the small bet
    // early and the big bet late at fixed limit, the spread minimum to the
    // early or late maximum at spread limit.
    void GetBetRange(bool bLateRound, int32_t* plMinimum, int32_t* plMaximum) const;
    // Raises a betting round allows: 4 in a stud hand's first round and in a
    // blinded first round of more than two players, else 3.
    int32_t GetRaisesAllowed(bool bFirstRound, int nPlayers) const;
    int32_t GetCurrentMinimumBet();

    // ---- the random suit split
    void SetSuitSplitPosition(int32_t nCardIndex);
    int32_t GetSuitSplitPosition() const { return suitSplitPosition; }
    void GetSuitSplitSuit(PokerSuit* pSuit) const;
    bool IsSuitSplitCardHigh() const;
    void HideSuitSplitMarker();

    // ---- the tournament's fields
    int32_t GetTournamentIndex() const { return m_iTournament; }
    void SetTournamentIndex(int32_t n) { m_iTournament = n; }
    int32_t GetTier() const { return m_iTier; }
    void SetTier(int32_t n) { m_iTier = n; }
    int32_t GetCurrentRound() const { return currentRound; }
    void SetCurrentRound(int32_t n) { currentRound = n; }
    int32_t GetHandsPlayed() const { return m_iHandsPlayed; }
    void SetHandsPlayed(int32_t n) { m_iHandsPlayed = n; }
    int32_t GetHandsInCurrentRound() const;
    int32_t GetHandInRound(int round) const;
    void SetHandInRound(int round, int32_t n);
    bool IsRoundEntered(int round) const;
    void SetRoundEntered(int round, bool b);
    bool IsRoundEndPending() const { return m_bRoundEndPending; }
    void SetRoundEndPending(bool b) { m_bRoundEndPending = b; }
    int32_t GetLastMinimum() const { return lastMin; }
    void SetLastMinimum(int32_t n) { lastMin = n; }
    struct PoolRecord {
        int32_t bank = -1;
        int32_t round = 0;
        bool carriedOver = false;
        int32_t strategySlot = -1;
        int32_t skill = 1;
    };
    PoolRecord& GetPoolRecord(int id);
    int32_t GetSeatOpponent(int seat) const;
    void SetSeatOpponent(int seat, int32_t id);
    int32_t GetStanding(int slot) const;
    void SetStanding(int slot, int32_t seat);
    int32_t GetEliminationHand() const { return m_iEliminationHand; }
    void SetEliminationHand(int32_t n) { m_iEliminationHand = n; }
    bool IsForfeited() const { return m_bForfeited; }
    // Forfeited, the tournament is no longer in progress either.
    void SetForfeited(bool b);
    bool IsEndPending() const { return m_bEndPending; }
    void SetEndPending(bool b) { m_bEndPending = b; }
    void ClearShowdownMarkerFlags();
    bool GetShowdownMarkerFlag(int i) const { return m_abShowdownMarker[i % 3]; }
    void SetShowdownMarkerFlag(int i, bool b) { m_abShowdownMarker[i % 3] = b; }
    // The chosen tournament and tier from the casino shell, then the saved record.
    void ResumeTournament();
    // A tournament is played at this table (the room's in-tournament flag).
    bool IsCasinoTournamentInProgress() { return m_poCasino->InATournament(); }
    // Position 1 + the occupied other seats with a larger bank; behind = the
    // largest other bank (0 when none) minus the seat's, negative for a leader.
    void GetTournamentPosition(int seat, int16_t* pshPosition, int32_t* plBehind);

    // ---- a poker tournament's rounds and opponents
    // The entry fee taken (the human's chips become the fee, the rest of the
    // bankroll is set aside) and round 1 set up.
    void StartNewTournament();
    int32_t GetEntryFee() const;
    // After every tournament hand: the hands counted, the rounds moved on,
    // in round 3 the broke seats placed.
    void CountTournamentHand();
    // After hands 14 and 42; the next round is 2 after hand 14, else 3.
    bool IsRoundOver() const { return m_iHandsPlayed == 14 || m_iHandsPlayed == 42; }
    int32_t GetNextRound() const { return m_iHandsPlayed == 14 ? 2 : 3; }
    // Before every tournament hand: a round that ended is set up, or the
    // tournament ends for a human who does not go on; the script is cued.
    void CheckTournamentRoundEnd(zelScript* script);
    // The human may play round r: round 1 with chips; round 2 among the three
    // largest banks, round 3 among the two (equal banks favour the human).
    bool HumanQualifiesForRound(int32_t round);
    // The other seats whose casino player's bankroll (whole dollars) is larger.
    int32_t CountRicherSeats(int seat);
    // The casino players of the three largest banks of seats 0-6, largest
    // first (equal banks keep seat order); c is -1 before round 3.
    void GetChipLeaders(int32_t nextRound, int* a, int* b, int* c);
    // After every tournament hand: the forfeit item's label, and at a round's
    // end the end-of-round box (whose OK cues the script); else the script is cued.
    void ShowEndOfRound(zelScript* script);
    // Sets up round r (once): false when the human may not play it.
    bool AdvanceTournamentRound(int32_t round);
    void UpdateOpponentPool(int32_t round);
    // Marks six records of the pool for round r, with banks and strategy slots.
    void ChooseRoundOpponents(int32_t round, int32_t lHumanBank, int32_t lEntryFee, int32_t tournament,
                              int32_t excluded);
    // One record of a skill from a group (0 the characters, 1 the others) joins round r.
    void DrawOpponent(int32_t skill, int group, int32_t round, int32_t excluded);
    // A standard normal quantile of probability 0.05 .. 0.95 drawn at random.
    static double DrawNormalDeviate();

    // ---- a poker tournament's standings, end and prize
    bool IsInStandings(int seat) const;
    int GetFirstFreeStanding() const;
    // The seat goes out next; the sixth to go leaves the winner placed.
    void AddToStandings(int seat);
    int GetLastUnplacedSeat() const;
    int32_t GetCurrentPlace() const { return 7 - GetFirstFreeStanding(); }
    // The seats not placed yet go into the standings by bank, smallest first.
    void RecordFinalStandings();
    // Seats 0-6 by bank, largest first; equal banks keep seat order.
    void SortBanksDescending(int seats[7]);
    PokerPlayer* GetPokerTournamentWinner();
    // The human is out (a bankroll of 0 whole dollars, no human seat, or no
    // tournament being played); the first time, the hand is recorded.
    bool HumanWasEliminated();
    bool IsHumanStillInTournament();
    // The chosen tournament's record with the tier in progress (or none), and the shell's flag.
    void SetTournamentActive(bool b);
    void CountTournamentPlayed();
    void SaveTournament(bool bAnnounce);
    // 2-10: the ways a tournament ends or is put away (what follows goes
    // through the room's hooks: the lobby, the exit screen).
    void EndPokerTournament(int32_t reason);
    void EndAfterElimination();
    // The forfeit command: asked first unless the human is out.
    void ConfirmForfeit();
    // Quitting the program during a tournament; true lets it quit.
    bool ConfirmLeaveTable();
    // The human's prize into the money set aside, the tier won for 1st place.
    void AwardTournamentPrize();
    // "Triple Crown", or the selected game's title.
    const char* GetTournamentTitle() const;

    // ---- the tournament's remarks
    // 1 a round just ended, 4 the tournament is over, else 3.
    int32_t GetEndOfHandCommentKind();
    bool IsChipLeader(int casinoPlayer);
    // The computer seats 0-6 of the casino's characters, in seat order.
    int GetCharacterSeats(int seats[7]);
    PokerPlayer* PickRandomCharacterPlayer();
    void SayRoundEndComment(zelScript* script, int seat);
    void SayTournamentEndComment(zelScript* script);

    // ---- the settings' strategy keys, the seat dump and the high scores
    // "SpecialDebugMode" of the settings file (0 when missing or not a number).
    static int32_t GetSpecialDebugMode();
    // The skill the settings give the k-th computer seat (1-7) seated in a
    // round (1-3); 0, reported, for any other round or k.
    static int32_t GetPlayerStrategyFromProfile(int32_t round, int32_t k);
    // The tournament skill of the k-th computer seat seated in a round: the
    // settings' while "SpecialDebugMode" is on (no strategy key is read
    // otherwise), else the opponent's own.
    static int32_t GetSeatedSkill(int32_t round, int32_t k, int32_t opponentSkill);
    // The seat's block in the debug output.
    void DumpPlayer(int seat);
    // The stake a finished casino tournament is filed under (0 none).
    void SetHighScoreStake(int32_t lStake) { m_lHighScoreStake = lStake; }
    int32_t GetHighScoreStake() const { return m_lHighScoreStake; }
    // The seat's bank among the five best of its game and stake in the
    // settings file: its rank 1-5, or 0 when it files nothing.
    int16_t UpdateHighScores(int seat);

    // ---- saving and restoring a tournament in its record
    void SaveTournamentState(PokerTournRecord& record);
    // False (nothing changed) when the record fails its checks.
    bool RestoreTournamentState(const PokerTournRecord& record);
    // The same on the logged-in player's record of the game's tournament; the
    // save also writes the player's profile.
    bool SaveTournamentState();
    bool RestoreTournamentState();

    PokerPot thePot;
    // The computer players' memory of this table, seat by seat.
    PokerAIState aiState;
    // Each family's hand as its deal and play scripts keep it.
    PokerDrawHandVariables drawHand;
    PokerHoldemHandVariables holdemHand;
    PokerStudHandVariables studHand;

private:
    void OnBettingRoundStarted() override;
    int32_t TakeNextCard(Card** ppCard);
    void AdvanceAfterDeal(bool bFromDeck);
    void StartCardFlight(Card* pCard, int32_t x, int32_t y, int32_t priority, int32_t speed,
                         zelScript* caller);
    void SetHumanBankroll(PokerPlayer* pPlayer, int32_t lDollars);
    int GetCasinoPlayerOfSeat(int seat) const;

    std::unique_ptr<PokerTableCasino> m_poOwnCasino;
    PokerCasino* m_poCasino;
    PokerRoomHooks m_oNoHooks;
    PokerRoomHooks* m_poHooks;
    bool m_bShowCards = true;
    bool m_bCardFlights = true;

    PokerPlayer* m_apSeatPlayers[MAX_SEATS] = {};
    PokerPlayer* theWidow = nullptr;
    zelList* playerList = nullptr;
    Deck* deck = nullptr;
    zelList* discardPile = nullptr;
    int32_t actLikeCharacter = 14;
    int32_t m_aiDealCursor[2] = {-1, -1};
    int32_t m_iStartingSeat = 0;
    bool m_bThinking = false;

    // Tournament fields.
    int32_t lastMin = 0;
    int32_t m_iTournament = 0;
    int32_t m_iTier = 0;
    int32_t currentRound = 1;
    int32_t m_iHandsPlayed = 0;
    bool m_bRoundEndPending = false;
    int32_t m_aiHandInRound[POKERTOURN_NUM_ROUNDS] = {1, 1, 1};
    int32_t m_aiRoundEntered[POKERTOURN_NUM_ROUNDS] = {};
    PoolRecord m_aPool[POKERTOURN_NUM_OPPONENTS];
    int32_t m_aiSeatOpponent[7] = {-1, -1, -1, -1, -1, -1, -1};
    // Standings and end.
    bool m_bForfeited = false;
    int32_t nTournamentWinnerIndex = -1;
    int32_t m_lHighScoreStake = 0;
    int32_t m_aiStandings[7] = {-1, -1, -1, -1, -1, -1, -1};
    int32_t m_iEliminationHand = -1;
    bool m_bEndPending = false;
    // The running tournament was counted as played (a forfeit counts it once).
    bool m_bPlayedCounted = false;
    bool m_abShowdownMarker[3] = {};

    int32_t m_iDeckPosition = 0;
    int32_t m_iStakeLevel = 1;
    int32_t m_iStakesMultiplier = 1;
    int32_t m_iCurrentPlayer = 0;
    int32_t m_iSeatsAtOpening = 0;
    int32_t m_lBetUnit = 1;
    int32_t m_lAnte = 0;
    int32_t m_lSmallBlind = 0;
    int32_t m_lSmallBet = 0;
    int32_t m_lBigBet = 0;
    int32_t m_lSpreadMinimum = 0;
    int32_t m_lSpreadMaximumEarly = 0;
    int32_t m_lSpreadMaximumLate = 0;
    int32_t m_iSelectedVariant = -1;
    int32_t m_iVariant = 0;
    int32_t m_iGameNumber = 0;
    int32_t m_iGameType = 0;
    int32_t m_iHighlowType = 0;
    int32_t m_iHighlowRules = 0;
    int32_t m_iLimitType = 0;
    int32_t m_iWildCardRules = 0;
    int32_t m_iStudOption = 0;
    int32_t m_iSpecialRules = 0;
    int32_t m_iDrawOption = 0;
    int32_t suitSplitPosition = 0;
    int32_t m_iDealer = 0;
    bool m_bComputerFlag = true;
    int32_t nDiscardPileCounter = 0;
    int32_t m_iReshuffledSize = 0;
    bool m_bHandRecorded = false;
    bool m_bSevenSeatTable = false;
    PokerScriptObserver* m_poObserver = nullptr;
    std::string m_asBoardText[2];
    bool m_bBoardTextsShown = false;
};

// The table of the thread: set by PokerGame::OpenTable, cleared by its destructor.
extern thread_local PokerGame* pokerGame;
