// The base of the poker table's three boxes (the turn, the draw and the deal):
// a dialog that never holds up the table, whose buttons leave a result code
// the table reads on later ticks, with an optional row of OK, Cancel and Help
// buttons along its foot and one way of adopting a control.
#pragma once
#include "zellib/platform/Rect.h"
#include "zellib/zelButton.h"
#include "zellib/zelDialogBox.h"

#include <cstdint>
#include <vector>

class ViewGroup;
class zelFeature;

// The group's result codes beyond its subclasses' own.
enum : int32_t {
    POKER_RESULT_NONE = 0,
    POKER_RESULT_OK = 32700,
    POKER_RESULT_CANCEL = 32701,
    POKER_RESULT_HELP = 32702,
};

class GroupViewOKButton : public zelButton {
public:
    explicit GroupViewOKButton(ViewGroup* owner) : m_poOwner(owner) {}
    // Clears the tutorial's topics first.
    void OnClick() override;

private:
    ViewGroup* m_poOwner;
};

class GroupViewCancelButton : public zelButton {
public:
    explicit GroupViewCancelButton(ViewGroup* owner) : m_poOwner(owner) {}
    void OnClick() override;

private:
    ViewGroup* m_poOwner;
};

class GroupViewHelpButton : public zelButton {
public:
    explicit GroupViewHelpButton(ViewGroup* owner) : m_poOwner(owner) {}
    // Hands its topic to the group; the tutorial keeps its topics.
    void OnClick() override;
    int32_t helpTopic = 0;

private:
    ViewGroup* m_poOwner;
};

// A card on the table as a box being placed sees it: where it lies, and what
// hiding it costs.
struct TableCardCover {
    Rect rect;
    int32_t weight = 1;
};

// The top-left corner for a box of width x height inside bounds: of the places
// that hide the least weight of cards, the one nearest (homeX, homeY).
void FindBoxPlace(int32_t width, int32_t height, int32_t homeX, int32_t homeY, const Rect& bounds,
                  const std::vector<TableCardCover>& cards, int32_t* x, int32_t* y);

class ViewGroup : public zelDialogBox {
public:
    // Null parent: over the shell's main plane.
    ViewGroup(bool bModal, zelPlane* parent);
    ~ViewGroup() override;
    ViewGroup(const ViewGroup&) = delete;
    ViewGroup& operator=(const ViewGroup&) = delete;

    // Kinds 1 OK, 2 Help, 3 OK and Cancel, 4 OK and Help, 5 OK, Cancel and
    // Help; any other kind makes none. Each button's foot stands 38 pixels
    // above the group's.
    void AddStandardButtons(int kind);
    // The feature joins the group at priority 10, initialised, shown or hidden.
    void AddControl(zelFeature* feature, bool bVisible);
    // The window's drawing origin is (0, 0) here.
    void MoveToWindowPosition(int32_t x, int32_t y) { zelPlane::MoveTo(x, y); }
    // The group's place now becomes the one it takes when no card is in the way.
    void KeepHomePlace();
    // The table is full of cards at eight seats and there is no one place
    // free of them for every hand: the group stands at home, or at the
    // nearest place that hides the fewest cards now on the table. The
    // board's and the human's own weigh most, unless the box shows the
    // human's cards itself.
    void PlaceClearOfCards(bool bShowsHumanCards);
    int32_t GetHomeX() const { return m_iHomeX; }
    int32_t GetHomeY() const { return m_iHomeY; }
    int32_t GetResult() const { return nResult; }
    void SetResult(int32_t code) { nResult = code; }

    // OK and Cancel close the group; Help opens the help at helpTopic (when
    // it is not 0) and leaves the group open.
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnHelp();

    GroupViewOKButton* GetOKButton() const { return okButton; }
    GroupViewCancelButton* GetCancelButton() const { return cancelButton; }
    GroupViewHelpButton* GetHelpButton() const { return helpButton; }

    int32_t helpTopic = 0;

protected:
    GroupViewOKButton* okButton = nullptr;
    GroupViewCancelButton* cancelButton = nullptr;
    GroupViewHelpButton* helpButton = nullptr;
    int32_t nResult = POKER_RESULT_NONE;
    int32_t m_iHomeX = 0, m_iHomeY = 0;
};

// The tutorial's topics are cleared (a button of a box was pressed).
void ClearPokerTutorialTopics();
