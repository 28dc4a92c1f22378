// The player's turn in a betting round: the pot, what a call costs and what
// a raise or an opening bet adds, and three buttons (call or check, raise or
// open, fold) whose answer the play script reads as the box's result. While
// it is up the tutorial explains the buttons and advises on the hand.
#pragma once
#include "games/poker/PokerDialogHost.h"
#include "games/poker/ViewGroup.h"

#include <cstdint>
#include <string>

class MakePlayDialog;
class zelText;
class zelView;

// The box's answers.
enum : int32_t {
    MAKE_PLAY_CALL_OR_CHECK = 1,
    MAKE_PLAY_RAISE_OR_OPEN = 2,
    MAKE_PLAY_FOLD = 3,
};

// One of the three buttons; its click is the answer `result`.
class MakePlayButton : public zelButton {
public:
    MakePlayButton(MakePlayDialog* owner, int32_t result) : m_poOwner(owner), m_iResult(result) {}
    void OnClick() override;

private:
    MakePlayDialog* m_poOwner;
    int32_t m_iResult;
};

class MakePlayDialog : public ViewGroup {
public:
    // The advice's texts are at most this long; one player's line in it too.
    static constexpr size_t MAX_STEP_TEXT = 2047;
    static constexpr size_t MAX_LINE_TEXT = 255;

    explicit MakePlayDialog(PokerDialogHost* host);
    ~MakePlayDialog() override;

    void Build();
    // The turn of the current player: lRaiseAmount the fixed bet in dollars
    // (-1 spread limit, 0 no raise offered), the first round (the forced bets
    // open it), no opening allowed, the button a computer would press (0 none).
    void Run(int32_t lRaiseAmount, bool bForcedBetRound, bool bMayNotOpen, int16_t shSuggested);
    // The t key starts the tutorial; everything goes on to the dialog box.
    void HandleEvent(zelEvent* event) override;
    // A button's answer: the tutorial's topics and the play menu cleared, the box closed.
    void Answer(MakePlayButton* button, int32_t result);

    int16_t GetSuggestedButton() const { return shSuggestedButton; }
    MakePlayButton* GetCallCheckButton() const { return callCheckButton; }
    MakePlayButton* GetRaiseOpenButton() const { return raiseOpenButton; }
    MakePlayButton* GetFoldButton() const { return foldButton; }
    // The button of an answer 1-3, null for any other.
    MakePlayButton* GetButton(int32_t result) const;
    zelView* GetSuggestionHighlight() const { return suggestionHighlight; }
    zelText* GetCallAmountText() const { return callAmountText; }
    zelText* GetRaiseAmountText() const { return raiseAmountText; }
    zelText* GetPotLine() const;
    // The advice the last turn wrote: step 0 (the buttons), 1 (the hand), 10 (Show Me).
    const std::string& GetStepText(int step) const;

    // Whole dollars as the boxes show them: "$5", "$1,005", "$1,000,000";
    // nothing for 0 or less.
    static std::string FormatAmount(int32_t dollars);

private:
    void WriteAdvice();
    std::string DrawAdvice();
    std::string StudAdvice();

    PokerDialogHost* m_poHost;
    MakePlayButton* callCheckButton = nullptr;
    MakePlayButton* raiseOpenButton = nullptr;
    MakePlayButton* foldButton = nullptr;
    int16_t shSuggestedButton = 0;
    // The labels the call/check and raise/open buttons show now.
    int32_t m_iCallLabel = 0;
    int32_t m_iRaiseLabel = 0;
    zelView* suggestionHighlight = nullptr;
    zelText* callAmountText = nullptr;
    zelText* raiseAmountText = nullptr;
    std::string m_asStep[3];
};
