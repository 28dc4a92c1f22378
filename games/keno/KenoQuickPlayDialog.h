// Quick play: the next 1 to 100 keno games at once, one a frame, without the
// draw's show. The casino draws and settles each of them; the box shows how
// many are done on a counter and a bar, and closes in the frame after the last.
#pragma once
#include "zellib/zelDialogBox.h"

#include <cstdint>

class zelRect;
class zelText;

constexpr int32_t KENO_QUICK_PLAY_BAR_WIDTH = 143;
constexpr int32_t KENO_QUICK_PLAY_BAR_HEIGHT = 10;

// The bar's width after `played` of `total` games.
int32_t KenoQuickPlayBarWidth(int32_t played, int32_t total);

class KenoQuickPlayDialog : public zelDialogBox {
public:
    explicit KenoQuickPlayDialog(int32_t gamesToPlay);
    // Tells the ticket window, when it is there.
    ~KenoQuickPlayDialog() override;

    // One game a frame; the frame after the last the box closes.
    void Doit() override;

    int32_t GetGamesToPlay() const { return gamesToPlay; }
    int32_t GetGamesPlayed() const { return gamesPlayed; }
    zelText* GetCaptionText() const { return captionText; }
    zelText* GetProgressText() const { return progressText; }
    zelRect* GetProgressBar() const { return progressBar; }

private:
    int32_t gamesToPlay;
    int32_t gamesPlayed = 0;
    zelText* captionText = nullptr;
    zelText* progressText = nullptr;
    zelRect* progressBar = nullptr;
};
