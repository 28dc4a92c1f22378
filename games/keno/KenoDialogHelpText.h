// The ticket window's help line: a line of help on whatever control lies
// under the pointer, and how it stands (a picked number that was drawn, a
// play button that cannot play yet and why). It watches every event and
// never claims one.
#pragma once
#include "zellib/zelText.h"

class KenoDialogHelpText : public zelText {
public:
    void HandleEvent(zelEvent* event) override;
};
