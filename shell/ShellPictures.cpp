// The shell's lists of card backs, deck designs, table backgrounds and stock
// portraits, the lookups between pictures and list places, and the logged-in
// player's choices among them.
#include "shell/MessageTable.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/VApplication.h"

namespace {

constexpr int kNumCardBacks = 26;
constexpr int32_t kFirstCardBack = 3100350;
constexpr int32_t kCardDecks[] = {2800, 27694, 3150003, 27127, 3150000, 3150002};
constexpr int kNumCardDecks = int(sizeof kCardDecks / sizeof kCardDecks[0]);
constexpr int kNumBackgrounds = 27;
constexpr int32_t kFirstBackground = 2300000;
constexpr int32_t kPreviewOffset = 500;

// The shell's stock portraits, then the product's. A record names the picture
// for a seat left of the screen's centre and the one for the right (a mirrored
// pair where the two differ).
constexpr HumanPictureRecord kShellPictures[] = {
    {1012027, 1012027, 0},    {1012016, 1012016, 0},    {1012039, 1012040, 1383}, {1012012, 1012012, 0},
    {1012013, 1012013, 0},    {1012025, 1012025, 0},    {1012038, 1012038, 0},    {1012041, 1012042, 1383},
    {1012049, 1012049, 0},    {1012050, 1012050, 0},    {1012053, 1012053, 0},    {1012065, 1012065, 0},
    {1012000, 1012000, 0},    {1012001, 1012001, 0},    {1012002, 1012002, 0},    {1012003, 1012003, 0},
    {1012004, 1012004, 0},    {1012005, 1012005, 0},    {1012006, 1012006, 0},    {1012007, 1012007, 0},
    {1012008, 1012008, 0},    {1012009, 1012009, 0},    {1012010, 1012010, 0},    {1012011, 1012011, 0},
    {1012014, 1012014, 0},    {1012015, 1012015, 0},    {1012017, 1012017, 0},    {1012018, 1012018, 0},
    {1012019, 1012019, 0},    {1012020, 1012020, 0},    {1012021, 1012021, 0},    {1012022, 1012022, 0},
    {1012023, 1012023, 0},    {1012024, 1012024, 0},    {1012026, 1012026, 0},    {1012028, 1012028, 0},
    {1012029, 1012029, 0},    {1012030, 1012030, 0},    {1012031, 1012031, 0},    {1012032, 1012032, 0},
    {1012033, 1012033, 0},    {1012034, 1012034, 0},    {1012035, 1012036, 1383}, {1012043, 1012043, 0},
    {1012044, 1012044, 0},    {1012045, 1012046, 1383}, {1012047, 1012047, 0},    {1012048, 1012048, 0},
    {1012051, 1012052, 1383}, {1012054, 1012054, 0},    {1012055, 1012055, 0},    {1012056, 1012056, 0},
    {1012057, 1012057, 0},
};
constexpr int kNumShellPictures = int(sizeof kShellPictures / sizeof kShellPictures[0]);
static_assert(kNumShellPictures == 53);

constexpr HumanPictureRecord kProductPictures[] = {
    {1012072, 1012072, 1012043}, {1012073, 1012073, 1012043}, {1012074, 1012074, 1012043},
    {1012075, 1012075, 1012043}, {1012076, 1012076, 1012043}, {1012077, 1012077, 1012043},
    {1012078, 1012078, 1012043}, {1012079, 1012079, 1012043}, {1012080, 1012080, 1012043},
    {1012081, 1012081, 1012043}, {1012082, 1012082, 1012043}, {1012083, 1012083, 1012043},
    {1012084, 1012084, 1012043}, {1012085, 1012085, 1012043}, {1012086, 1012086, 1012043},
    {1012087, 1012087, 1012043}, {1012088, 1012088, 1012043}, {1012089, 1012089, 1012043},
    {1012090, 1012090, 1012043}, {1012091, 1012091, 1012043}, {1012092, 1012092, 1012043},
    {1012093, 1012093, 1012043}, {1012094, 1012094, 1012043}, {1012095, 1012095, 1012043},
    {1012096, 1012096, 1012043}, {1012097, 1012097, 1012043}, {1012098, 1012098, 1012043},
    {1012099, 1012099, 1012043}, {1012100, 1012100, 1012043}, {1012101, 1012101, 1012043},
    {1012102, 1012102, 1012043}, {1012103, 1012103, 1012043}, {1012104, 1012104, 1012043},
    {1012058, 1012058, 1012043}, {1012059, 1012060, 1012043}, {1012061, 1012061, 1012043},
    {1012062, 1012062, 1012043},
};
constexpr int kNumProductPictures = int(sizeof kProductPictures / sizeof kProductPictures[0]);
static_assert(kNumProductPictures == 37);

bool NoDisc() {
    return g_poApplication && g_poApplication->m_bNoDisc;
}

} // namespace

int Shell::GetNumCardBacks() {
    return kNumCardBacks;
}

int32_t Shell::GetCardBack(int index) {
    if (index < 0 || index >= kNumCardBacks) {
        ZEL_ASSERT_EXPR("false");
        return 0;
    }
    return kFirstCardBack + index;
}

int Shell::GetCardBackIndex(int32_t picture) {
    int n = GetNumCardBacks();
    for (int i = 0; i < n; ++i)
        if (GetCardBack(i) == picture) return i;
    ZEL_ASSERT_EXPR("false");
    int32_t fallback = GetDefaultCardBack();
    for (int i = 0; i < n; ++i)
        if (GetCardBack(i) == fallback) return i;
    ZEL_ASSERT_EXPR("false");
    return 0;
}

// The first back and the first design, so that a new player's record names
// pictures that exist.
int32_t Shell::GetDefaultCardBack() {
    return kFirstCardBack;
}
int32_t Shell::GetDefaultCardDeck() {
    return kCardDecks[0];
}
int32_t Shell::GetDefaultBackground() {
    return kFirstBackground;
}
// Twelve joker pictures, two per design, right after the first design's 52 faces.
int32_t Shell::GetJokerPictureBase() {
    return 2860;
}

int Shell::GetNumCardDecks() {
    return kNumCardDecks;
}

int32_t Shell::GetCardDeck(int index) {
    if (index < 0 || index >= kNumCardDecks) {
        ZEL_ASSERT_EXPR("false");
        return 0;
    }
    return kCardDecks[index];
}

int Shell::GetCardDeckIndex(int32_t deck) {
    int n = GetNumCardDecks();
    for (int i = 0; i < n; ++i)
        if (GetCardDeck(i) == deck) return i;
    ZEL_ASSERT_EXPR("false");
    int32_t fallback = GetDefaultCardDeck();
    for (int i = 0; i < n; ++i)
        if (GetCardDeck(i) == fallback) return i;
    ZEL_ASSERT_EXPR("false");
    return 0;
}

int Shell::GetNumBackgrounds() {
    return kNumBackgrounds;
}

int32_t Shell::GetBackground(int index) {
    if (index < 0 || index >= kNumBackgrounds) return -1;
    return kFirstBackground + index;
}

int Shell::GetBackgroundIndex(int32_t picture) {
    int n = GetNumBackgrounds();
    if (NoDisc()) {
        int32_t fallback = GetDefaultBackground();
        for (int i = 0; i < n; ++i)
            if (GetBackground(i) == fallback) return i;
    }
    for (int i = 0; i < n; ++i)
        if (GetBackground(i) == picture) return i;
    ZEL_ASSERT_EXPR("false");
    return 0;
}

int32_t Shell::PickRandomBackground() {
    return GetBackground(RandomNumber(GetNumBackgrounds()));
}

const char* Shell::GetBackgroundName(int32_t picture) {
    if (picture < kFirstBackground || picture >= kFirstBackground + kNumBackgrounds) {
        ZEL_ASSERT_EXPR("false");
        return nullptr;
    }
    return ::GetString(picture);
}

int32_t Shell::GetBackgroundPreview(int32_t picture) {
    if (picture < kFirstBackground || picture >= kFirstBackground + kNumBackgrounds) {
        ZEL_ASSERT_EXPR("false");
        return 0;
    }
    return picture + kPreviewOffset;
}

int Shell::GetNumberOfShellPictures() {
    return kNumShellPictures;
}
int Shell::GetNumberOfProductPictures() {
    return kNumProductPictures;
}

void Shell::GetHumanPictureRecord(HumanPictureRecord* record, int index) {
    if (!record) return;
    *record = HumanPictureRecord();
    if (index < 0 || index >= GetNumberOfHumanPictures()) return;
    if (index < kNumShellPictures)
        *record = kShellPictures[index];
    else if (index - kNumShellPictures < kNumProductPictures)
        *record = kProductPictures[index - kNumShellPictures];
}

int32_t Shell::GetHumanPicture(int index, bool leftOfCentre) {
    HumanPictureRecord r;
    GetHumanPictureRecord(&r, index);
    return leftOfCentre ? r.iLeft : r.iRight;
}

int32_t Shell::GetPlayerCardBack() {
    if (Room* room = GetCurrentRoom())
        if (int32_t forced = room->GetForcedCardBack()) return forced;
    Player* p = LoggedInForRead();
    return p ? p->GetGameSettings()->iCardBack : GetDefaultCardBack();
}

void Shell::SetPlayerCardBack(int32_t picture) {
    if (Player* p = GetLoggedInPlayer()) p->GetGameSettings()->iCardBack = picture;
}

int32_t Shell::GetPlayerCardDeck() {
    Player* p = LoggedInForRead();
    return p ? p->GetGameSettings()->iCardDeck : GetDefaultCardDeck();
}

void Shell::SetPlayerCardDeck(int32_t deck) {
    if (Player* p = GetLoggedInPlayer()) p->GetGameSettings()->iCardDeck = deck;
}

int32_t Shell::GetPlayerBackground() {
    if (NoDisc()) return GetDefaultBackground();
    Player* p = LoggedInForRead();
    int32_t picture = p ? p->GetGameSettings()->iBackground : -1;
    return picture == -1 ? PickRandomBackground() : picture;
}

void Shell::SetPlayerBackground(int32_t picture) {
    if (Player* p = GetLoggedInPlayer()) p->GetGameSettings()->iBackground = picture;
}

int32_t Shell::GetCurrentCardDeck() {
    if (IsGameRoom(-1)) {
        int room = GetCurrentRoomNum();
        RoomInterface* ri = FindGame(room);
        if (int32_t own = ri ? ri->GetDeckDesign() : 0) return own;
    }
    return GetPlayerCardDeck();
}
