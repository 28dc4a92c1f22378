// The shell's lists of card backs, deck designs, table backgrounds and stock
// portraits, the lookups between pictures and list places, and the logged-in
// player's choices among them.
#include "shell/MessageTable.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/ShellPictureTables.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/VApplication.h"

namespace {

// The deck list: the designs of the shared table that have a place in it.
constexpr int CountListedDesigns() {
    int n = 0;
    // Six of the seven designs have a place, so the count is 6. Callers walk the list from 0 up to
    // this count, so the places must run on without a gap: a hole would make ListedDesign answer 0
    // for a valid index.
    for (const CardDesignRecord& d : kCardDesigns)
        n += d.iListPlace >= 0 ? 1 : 0;
    return n;
}
constexpr int kNumCardDecks = CountListedDesigns();
// A portrait added or removed stops the build until the counts here are changed too. A change to
// the shell's count also shifts the product's portraits, whose indices follow on from 53.
static_assert(kNumShellPictures == 53 && kNumProductPictures == 37);

// Searches by place and not by array position, and answers 0 when no design has the place. A place
// of -1 would find the unlisted PIC_DECK_CASINO, so GetCardDeck checks its index first.
int32_t ListedDesign(int place) {
    for (const CardDesignRecord& d : kCardDesigns)
        if (d.iListPlace == place) return d.iDeck;
    return 0;
}

bool NoDisc() {
    return g_poApplication && g_poApplication->m_bNoDisc;
}

} // namespace

int Shell::GetNumCardBacks() const {
    return PIC_CARD_BACKS_COUNT;
}

int32_t Shell::GetCardBack(int index) const {
    if (index < 0 || index >= PIC_CARD_BACKS_COUNT) {
        ZEL_FAIL("no card back has this index");
        return 0;
    }
    return PIC_CARD_BACKS + index;
}

// An unknown picture is reported and answered with the place of the default back, so the caller
// still gets an index that GetCardBack accepts.
int Shell::GetCardBackIndex(int32_t picture) const {
    int n = GetNumCardBacks();
    for (int i = 0; i < n; ++i)
        if (GetCardBack(i) == picture) return i;
    ZEL_FAIL("the picture is not a card back");
    int32_t fallback = GetDefaultCardBack();
    for (int i = 0; i < n; ++i)
        if (GetCardBack(i) == fallback) return i;
    ZEL_FAIL("the default card back is not in the list");
    return 0;
}

// The first back and the first design, so that a new player's record names
// pictures that exist.
int32_t Shell::GetDefaultCardBack() const {
    return PIC_CARD_BACKS;
}
int32_t Shell::GetDefaultCardDeck() const {
    return ListedDesign(0);
}
int32_t Shell::GetDefaultBackground() const {
    return PIC_FELTS;
}
// Twelve joker pictures, two per design, right after the first design's 52 faces.
int32_t Shell::GetJokerPictureBase() const {
    return PIC_JOKERS;
}

int Shell::GetNumCardDecks() const {
    return kNumCardDecks;
}

int32_t Shell::GetCardDeck(int index) const {
    if (index < 0 || index >= kNumCardDecks) {
        ZEL_FAIL("no card deck has this index");
        return 0;
    }
    return ListedDesign(index);
}

// A design without a place, such as PIC_DECK_CASINO, is reported and answered with the default
// deck's place, 0.
int Shell::GetCardDeckIndex(int32_t deck) const {
    int n = GetNumCardDecks();
    for (int i = 0; i < n; ++i)
        if (GetCardDeck(i) == deck) return i;
    ZEL_FAIL("the deck is not in the list");
    int32_t fallback = GetDefaultCardDeck();
    for (int i = 0; i < n; ++i)
        if (GetCardDeck(i) == fallback) return i;
    ZEL_FAIL("the default deck is not in the list");
    return 0;
}

int Shell::GetNumBackgrounds() const {
    return PIC_FELTS_COUNT;
}

// A bad index gives -1 without a report, unlike the 0 of the backs and decks. GetPlayerBackground
// reads the same -1 in a player's record as no fixed choice.
int32_t Shell::GetBackground(int index) const {
    if (index < 0 || index >= PIC_FELTS_COUNT) return -1;
    return PIC_FELTS + index;
}

int Shell::GetBackgroundIndex(int32_t picture) const {
    int n = GetNumBackgrounds();
    // Without the disc the argument is ignored and the default felt's place returned, in step with
    // GetPlayerBackground, which then answers with that felt.
    if (NoDisc()) {
        int32_t fallback = GetDefaultBackground();
        for (int i = 0; i < n; ++i)
            if (GetBackground(i) == fallback) return i;
    }
    for (int i = 0; i < n; ++i)
        if (GetBackground(i) == picture) return i;
    ZEL_FAIL("the picture is not a background");
    return 0;
}

int32_t Shell::PickRandomBackground() {
    return GetBackground(RandomNumber(GetNumBackgrounds()));
}

const char* Shell::GetBackgroundName(int32_t picture) const {
    if (picture < PIC_FELTS || picture >= PIC_FELTS + PIC_FELTS_COUNT) {
        ZEL_FAIL("the picture is not a felt");
        return nullptr;
    }
    // A felt's picture number is also the message number of its name.
    return ::GetString(picture);
}

int32_t Shell::GetBackgroundPreview(int32_t picture) const {
    if (picture < PIC_FELTS || picture >= PIC_FELTS + PIC_FELTS_COUNT) {
        ZEL_FAIL("the picture is not a felt");
        return 0;
    }
    return picture + kFeltPreviewOffset;
}

int Shell::GetNumberOfShellPictures() const {
    return kNumShellPictures;
}
int Shell::GetNumberOfProductPictures() const {
    return kNumProductPictures;
}

// The record is zeroed before the index is checked, so a bad index leaves zeros and not old
// values. Indices 0 to 52 read the shell's table and 53 to 89 the product's: 53 gives its first
// entry, picture 1012072.
void Shell::GetHumanPictureRecord(HumanPictureRecord* record, int index) const {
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

// A back forced by the current room goes before the player's choice; 0 from the room means that it
// forces none.
int32_t Shell::GetPlayerCardBack() const {
    if (Room* room = GetCurrentRoom())
        if (int32_t forced = room->GetForcedCardBack()) return forced;
    Player* p = LoggedInForRead();
    return p ? p->GetGameSettings()->iCardBack : GetDefaultCardBack();
}

void Shell::SetPlayerCardBack(int32_t picture) {
    if (Player* p = GetLoggedInPlayer()) p->GetGameSettings()->iCardBack = picture;
}

int32_t Shell::GetPlayerCardDeck() const {
    Player* p = LoggedInForRead();
    return p ? p->GetGameSettings()->iCardDeck : GetDefaultCardDeck();
}

void Shell::SetPlayerCardDeck(int32_t deck) {
    if (Player* p = GetLoggedInPlayer()) p->GetGameSettings()->iCardDeck = deck;
}

// With the disc, a stored -1 or no player draws a new felt on each call, so a caller that needs
// the same picture twice must keep the result.
int32_t Shell::GetPlayerBackground() {
    if (NoDisc()) return GetDefaultBackground();
    Player* p = LoggedInForRead();
    int32_t picture = p ? p->GetGameSettings()->iBackground : -1;
    return picture == -1 ? PickRandomBackground() : picture;
}

void Shell::SetPlayerBackground(int32_t picture) {
    if (Player* p = GetLoggedInPlayer()) p->GetGameSettings()->iBackground = picture;
}

// The game's own design goes before the player's choice; 0 from the game means that it has none.
int32_t Shell::GetCurrentCardDeck() {
    if (IsGameRoom(-1)) {
        int room = GetCurrentRoomNum();
        RoomInterface* ri = FindGame(room);
        if (int32_t own = ri ? ri->GetDeckDesign() : 0) return own;
    }
    return GetPlayerCardDeck();
}
