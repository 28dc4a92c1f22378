// The about box: the product's picture and version, two lines of small print
// and an OK button. A room builds it once (Room::OpenAboutDialog) and closes it
// when OK is pressed.
#pragma once
#include "zellib/zelDialogBox.h"

class AboutDialog : public zelDialogBox {
public:
    AboutDialog();
    ~AboutDialog() override;

    void Build();
    // Any button: the current room closes the box.
    void OnButton(int32_t id) override;
};
