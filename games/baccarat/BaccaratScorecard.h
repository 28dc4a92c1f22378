// The score card of the shoe: the shoe's number, the hands dealt, played, won
// and lost, then the hands nineteen to a page with the running count of the
// winning side in its column ("--" in both for a tie), the count in the
// highlight font where seat 0 won and a no-bet sign where it had no bet. A
// scroll bar pages through the hundred rows; Close puts it away.
#pragma once
#include "casino/KenoScrollBox.h"
#include "zellib/zelDialogBox.h"

#include <cstdint>

class BaccaratState;

constexpr int32_t BAC_SCORE_ROWS = 19;
constexpr int32_t BAC_SCORE_ITEMS = 100;

// Control ids: the counters' values 3-11, each row's number 20-38, its
// Banker text and sign 40-58, its Player text and sign 60-78.
enum : int32_t {
    SCORE_ID_CLOSE = 0,
    SCORE_ID_HEADER = 1,
    SCORE_ID_SHOE = 3,
    SCORE_ID_HANDS = 5,
    SCORE_ID_PLAYED = 7,
    SCORE_ID_WON = 9,
    SCORE_ID_LOST = 11,
    SCORE_ID_NUMBER = 20,
    SCORE_ID_BANKER = 40,
    SCORE_ID_PLAYER = 60,
};

class ScoreCardScroller : public KenoScrollBox {
public:
    int32_t GetNumItems() override { return BAC_SCORE_ITEMS; }
    int32_t GetNumVisible() override { return BAC_SCORE_ROWS; }
    // Then the open score card shows the page from that hand.
    void SetFirstItem(int32_t first) override;
};

class BaccaratScorecardDialog : public zelDialogBox {
public:
    BaccaratScorecardDialog();
    ~BaccaratScorecardDialog() override;

    void Build();
    // The counters, and nineteen rows from hand `first` (0-based).
    void Fill(int32_t first);
    // The first hand of the page that holds the latest hand.
    static int32_t GetPageStart(const BaccaratState& state);
    // Close (the only button) puts the dialog away.
    void OnButton(int32_t id) override;

    ScoreCardScroller* GetScroller() const { return pScroller; }
    int32_t GetFirstShown() const { return m_iFirst; }

private:
    ScoreCardScroller* pScroller = nullptr;
    int32_t m_iFirst = 0;
};
