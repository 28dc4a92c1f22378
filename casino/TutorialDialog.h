// The tutorial: a small dialog in a game room's corner listing the game's
// topics; pointing at one opens a framed box beside it with the topic's
// text and pictures. Games hand it a constant topic table and, during play,
// replace some steps' texts with advice for the moment. The casino room owns
// it; the games reach it through GetTutorialDialog().
#pragma once
#include "zellib/zelDialogBox.h"
#include "zellib/zelText.h"

#include <cstdint>
#include <string>
#include <vector>

class zelRect;
class zelView;
class TutorialDialog;

struct TutorialTopic {
    int32_t title;  // message of the row; 0 an empty row
    int32_t text;   // message of the info box
    int32_t width;  // info box width
    int32_t height; // -1 fitted to the content
    int32_t picture1, picture2;
    int32_t picture2X, picture2Y;
};

// A game's table: its tag, whether it has the hint button, the header line
// above the lower rows and its topics. The hint button's topic is the last,
// the coaching box's the one before.
struct TutorialTopicTable {
    int32_t kind;
    bool showStartButton;
    int32_t headerText;
    const TutorialTopic* topics;
    int32_t count;
};

class TutorialTitle : public zelText {
public:
    explicit TutorialTitle(int index) : m_iIndex(index) {}
    ~TutorialTitle() override;
    void Init() override;
    void Hide() override;
    void Highlight(bool on, int32_t title);
    int GetIndex() const { return m_iIndex; }

private:
    int m_iIndex;
    zelView* m_poArrow = nullptr;
};

class TutorialInfoBox : public zelPlane {
public:
    explicit TutorialInfoBox(TutorialDialog* dialog);
    ~TutorialInfoBox() override;
    void Build();
    // -1 only brings the box up without a step.
    void ShowStep(int step);
    void HideStep();
    bool IsMouseInside() const;
    void HandleEvent(zelEvent* event) override;
    int GetCurrentStep() const { return m_iCurrentStep; }
    zelText* GetText() const { return m_poText; }

private:
    TutorialDialog* m_poDialog;
    int m_iCurrentStep = -1;
    zelRect* m_apFrame[6] = {};
    zelText* m_poText = nullptr;
    zelView* m_poPicture1 = nullptr;
    zelView* m_poPicture2 = nullptr;
};

class TutorialDialog : public zelDialogBox {
public:
    struct Step {
        TutorialTopic topic;
        bool titleOwned = false, textOwned = false;
        std::string ownTitle, ownText;
    };
    enum : int32_t { BUTTON_HINT = 0, CHECK_COACHING = 1, BUTTON_CLOSE = 2 };

    TutorialDialog();
    ~TutorialDialog() override;

    void Build();
    void SetTopics(int32_t count, const TutorialTopic* topics, int32_t kind, bool showStartButton,
                   int32_t headerText);
    void SetTopics(const TutorialTopicTable& table) {
        SetTopics(table.count, table.topics, table.kind, table.showStartButton, table.headerText);
    }
    void ClearTopics();
    // A step outside the table is ignored. Null or empty keeps the message.
    void SetStepText(int step, const char* title, const char* text);
    void SetStepPictures(int step, int32_t picture1, int32_t picture2, int32_t x, int32_t y);
    // Opens on step 1 and stays open until the player reaches it.
    void Start();
    void Refresh();
    void CloseAll();
    void Wake();
    void UpdateMenu();

    void HandleEvent(zelEvent* event) override;
    void Doit() override;
    void OnButton(int32_t id) override;
    void OnCheckBox(int32_t id) override;

    int32_t GetKind() const { return m_iKind; }
    bool IsExpanded() const { return m_bExpanded; }
    bool IsFirstShow() const { return m_bFirstShow; }
    void ClearFirstShow() { m_bFirstShow = false; }
    int GetStepCount() const { return int(m_aSteps.size()); }
    const Step* GetStep(int step) const;
    TutorialTitle* GetRow(int row) const;
    TutorialInfoBox* GetInfoBox() const { return m_poInfoBox; }
    void ForgetInfoBox() { m_poInfoBox = nullptr; }
    // The cel of the background for the open dialog's rows (0 collapsed).
    int32_t GetLayoutCel() const;
    // The row's title text (its own copy, else the message), "" for none.
    const char* StepTitle(int step) const;
    const char* StepText(int step) const;

private:
    bool HasTopics() const;
    bool IsDialogOpen() const { return m_bExpanded || m_bFirstShow; }
    // Hides the box's step, puts it beside (x, y) of the dialog and shows `step`.
    void PointAt(int step, int32_t x, int32_t y);
    // Shows `step` in the box beside (x, y) of the dialog, on the screen.
    void ShowBeside(int step, int32_t x, int32_t y);
    // Puts the coaching box, the separators and the header line `lift` above
    // their places under the hint button.
    void PlaceControls(int32_t lift);

    int32_t m_iKind = 0;
    bool m_bShowStartButton = false;
    int32_t m_iHeaderText = 0;
    bool m_bExpanded = false;
    bool m_bFirstShow = false;
    // Where the folded panel stood while the open one is raised to fit the
    // screen; -1 while it is not raised.
    int32_t m_iFoldedY = -1;
    // How far the list stands above its place: the hint button's band when the table has no button.
    int32_t m_iLift = 0;
    std::vector<Step> m_aSteps;
    std::vector<TutorialTitle*> m_apRows;
    TutorialInfoBox* m_poInfoBox = nullptr;
};

// The current game room's tutorial, or null.
TutorialDialog* GetTutorialDialog();
