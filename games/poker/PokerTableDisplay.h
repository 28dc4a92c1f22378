// The poker table as the player sees it: the table's layout over the felt,
// the pot's text and the chips heaped in the middle, the game's name, the two
// board texts, the dealer button, the suit-split marker, and every seat's
// labels (the board's too) drawn as views made once and then kept to their
// state each frame. The table reaches it through the room's hooks; without
// one (the simulator) it plays the same hands without pictures.
#pragma once
#include "games/poker/PokerSeatLabels.h"
#include "zellib/zelObject.h"
#include "zellib/zelProp.h"

#include <cstdint>

class PokerTableDisplay;
class zelFeature;
class zelPlane;
class zelText;
class zelView;

// The layout picture; every frame it brings the seats' labels up to date.
class PokerTableLayout : public zelProp {
public:
    explicit PokerTableLayout(PokerTableDisplay* display) : m_poDisplay(display) {}
    void Doit() override;

private:
    PokerTableDisplay* m_poDisplay;
};

class PokerTableDisplay : public zelObject {
public:
    static constexpr int MAX_CHIP_PILES_IN_POT = 200;
    // The seats' label slots: the board (-1) first, then seats 0 to 7.
    static constexpr int LABEL_SEATS = 9;
    // A seat's labels in the order LabelOf counts them.
    enum Label {
        HAND_BALLOON,
        HAND_TEXT,
        LOW_HAND_TEXT,
        UNCONTESTED_WIN_MARKER,
        SHOWDOWN_MARKER,
        SHOWDOWN_WIN_MARKER,
        ACTION_BALLOON,
        ACTION_TEXT,
        ACTION_AMOUNT_TEXT,
        PAIR_TAGS,                 // first[0], second[0], first[1], second[1]
        HOLE_TAGS = PAIR_TAGS + 4, // three
        LABELS_PER_SEAT = HOLE_TAGS + 3,
    };

    // Everything made hidden (the layout shown) in the plane, the shell's
    // main plane when none is given.
    explicit PokerTableDisplay(zelPlane* plane = nullptr);
    ~PokerTableDisplay() override;
    PokerTableDisplay(const PokerTableDisplay&) = delete;
    PokerTableDisplay& operator=(const PokerTableDisplay&) = delete;

    // ---- the pot: its text in dollars (the pot's chips times the bet unit)
    // and the chips heaped by the amounts added
    void ShowPotText();
    void HidePotText();
    // The pot text; then, for an amount above 0 while fewer than 200 piles
    // show, the amount heaped as chips.
    void AddPotChips(int32_t amount);
    void AddChipPile(int32_t lDollarsInPile);
    void ClearChipPiles();
    void ClearPotDisplay();
    // ---- the game's name, the board texts, the button, the split marker
    void ShowGameName();
    void HideGameName();
    void HideBoardTexts();
    void ShowDealerButton();
    void ShowSuitSplitMarker(int32_t x, int32_t y);
    void HideSuitSplitMarker();
    // The display's part of clearing the table: the split marker, and for a
    // new hand the pot and the game's name.
    void ClearTable(bool bNewHand);
    // Every seat's labels as the seat's state says; the views are made the
    // first time a label exists, and a seat without labels shows none.
    void RefreshLabels();

    // ---- what the views show (the tests and the turn box read them)
    const char* GetPotText() const;
    zelText* GetPotTextView() const { return m_poPotText; }
    zelText* GetGameNameView() const { return m_poGameName; }
    zelText* GetBoardTextView(int line) const {
        return line == 0 || line == 1 ? m_apBoardText[line] : nullptr;
    }
    zelView* GetDealerButton() const { return m_poDealerButton; }
    zelView* GetSplitMarker() const { return m_poSplitMarker; }
    zelView* GetLayout() const;
    int GetChipPilesInUse() const { return shChipPilesInUse; }
    zelView* GetChipPile(int i) const {
        return i >= 0 && i < MAX_CHIP_PILES_IN_POT ? m_apChipPiles[i] : nullptr;
    }
    // The view of one of a seat's labels (seat -1 the board), null while
    // the label was never made.
    zelFeature* GetLabelView(int seat, int label) const;
    // The label n (Label) of a seat's labels.
    static const PokerSeatLabel& LabelOf(const PokerSeatLabels& labels, int n);

private:
    void SyncLabel(zelFeature*& view, const PokerSeatLabel& label);
    // The label's text in smaller faces of the same look until it fits its box.
    static void FitText(zelText* text, const PokerSeatLabel& label);

    zelPlane* m_poPlane;
    PokerTableLayout* m_poLayout = nullptr;
    zelText* m_poPotText = nullptr;
    zelText* m_poGameName = nullptr;
    zelText* m_apBoardText[2] = {};
    zelView* m_poDealerButton = nullptr;
    zelView* m_poSplitMarker = nullptr;
    zelView* m_apChipPiles[MAX_CHIP_PILES_IN_POT] = {};
    int16_t shChipPilesInUse = 0;
    zelFeature* m_apLabels[LABEL_SEATS][LABELS_PER_SEAT] = {};
};
