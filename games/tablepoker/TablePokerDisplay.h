// What the three card poker and let it ride tables show alike: the cards'
// cels, a bet spot with its chip stacks, the dealer's two arms and the card
// slid off the deck, the hand's label placed over its cards, and the small
// action dialog with its two buttons, its keys and the tutorial's hint.
#pragma once
#include "casino/BetAreaDisplay.h"
#include "casino/CasinoDealer.h"
#include "games/tablepoker/TablePokerLayout.h"
#include "shell/LogicalDeck.h"
#include "zellib/platform/Rect.h"
#include "zellib/zelDialogBox.h"

#include <cstdint>

class zelProp;
class zelText;

// The cel of a card in the poker tables' card pictures (spades, clubs,
// diamonds, hearts, ace first), the back (53) when face down.
constexpr int32_t TP_CARD_BACK_CEL = 53;
int32_t TablePokerCardCel(CardValue card, bool faceUp);

// A bet spot: its picture's cel takes the clicks (it is never drawn), its
// chips stand at the spot's base point, a pixel or two off each time.
class TablePokerBetArea : public BetAreaDisplay {
public:
    TablePokerBetArea(int index, const TablePokerSpot& spot, int32_t chipPicture)
        : m_iIndex(index), m_oSpot(spot), m_iChipPicture(chipPicture) {}
    // The region picture's cel for a view at (0, 0), the bet it shows.
    void InitSpot(zelPlane* plane, int32_t regionPicture, CasinoBet* bet);
    int32_t GetChipView() override { return m_iChipPicture; }
    // Over the seats' name plates, which reach over some of the spots.
    int32_t GetChipPriority() override { return 120; }
    int32_t GetChipX(int seat, int part) override;
    int32_t GetChipY(int seat, int part) override;
    int32_t GetTagX(int seat, int part) override;
    int32_t GetTagY(int seat, int part) override;
    int GetIndex() const { return m_iIndex; }
    const TablePokerSpot& GetSpot() const { return m_oSpot; }

private:
    int m_iIndex;
    TablePokerSpot m_oSpot;
    int32_t m_iChipPicture;
};

// The dealer's arms (A his right, dealing; B his left, holding the deck)
// and the card slid off the deck, all hidden until a deal shows them.
class TablePokerArms {
public:
    ~TablePokerArms();
    void Init(zelPlane* plane);
    bool IsVisible() const;
    zelProp* GetArmA() const { return m_poArmA; }
    zelProp* GetArmB() const { return m_poArmB; }
    zelProp* GetDeckProp() const { return m_poDeck; }

private:
    zelProp* m_poArmA = nullptr;
    zelProp* m_poArmB = nullptr;
    zelProp* m_poDeck = nullptr;
};

// A hand's label (a box of boxWidth, the text centred in it) centred on the
// point, its top at y, then moved along its row as far as its words must go
// to clear the seats' name plates.
void PlaceHandLabel(zelText* label, const char* text, int32_t centreX, int32_t y, int32_t boxWidth);
// Where a label's words stand on the screen, centred in its box.
Rect HandLabelWords(zelText* label);

// The action dialog: a picture, a title, two buttons with pixel-exact hit
// tests, their keys (each acting only while its menu command is enabled),
// t for the tutorial, and the hint beside the advised button.
struct TablePokerActionButton {
    int32_t picture, x, y, label;
    char key, otherKey; // otherKey 0 for none
    int32_t command;    // the menu command that must be enabled
};

class TablePokerActionDialog : public zelDialogBox {
public:
    TablePokerActionDialog() : zelDialogBox(false, nullptr) {}
    void Build(int32_t background, const TablePokerActionButton (&buttons)[2], int32_t hintPicture);
    void HandleEvent(zelEvent* event) override;
    // Once per dialog: the highlight at the advised button (0 or 1).
    void ShowHint(int button);

private:
    TablePokerActionButton m_aButtons[2] = {};
    int32_t m_iHintPicture = 0;
};
