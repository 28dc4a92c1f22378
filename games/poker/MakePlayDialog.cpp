/*
 * Shows a player's betting turn in one box that is built once and refilled for later turns. Build
 * creates the controls; Run reads the pot, bank and limits from the global pokerGame, sets labels,
 * amounts and enabled states, opens the box and only then writes the advice, which depends on
 * those labels. A click goes through OnClick to Answer, which closes the box and leaves the choice
 * in nResult. The advice is chosen by game type, kept in m_asStep and handed to the tutorial if
 * there is one.
 */
#include "games/poker/MakePlayDialog.h"

#include "casino/TutorialDialog.h"
#include "casino/TutorialTopics.h"
#include "data/DataIds.h"
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerGame.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "zellib/zelEvent.h"
#include "zellib/zelRect.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <cctype>

namespace {

// Build gives the pot line this id and GetPotLine finds it again by it, so the two must use the
// same value.
constexpr int32_t kPotLineId = 10;
constexpr uint32_t kLeftMiddle = JUSTIFY_LEFT | JUSTIFY_MIDDLE;

// A box's sunken edge: dark along the top and left, light along the foot and right.
void AddSunkenBox(zelPlane* plane, int32_t x, int32_t y, int32_t w, int32_t h) {
    // With no shell the edges fall back to black and white.
    const uint32_t dark = g_poShell ? g_poShell->GetEtchDarkColor() : 0;
    const uint32_t light = g_poShell ? g_poShell->GetEtchLightColor() : 0xFFFFFF;
    auto line = [plane](uint32_t c, int32_t lw, int32_t lh, int32_t lx, int32_t ly) {
        plane->AddRect(nullptr, -1, lw, lh, lx, ly, 1, uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), 0, 0,
                       0);
    };
    line(dark, w, 1, x, y);
    line(dark, 1, h, x, y);
    // The -1 keeps the far edges inside the box: y 51 with h 23 puts the foot at 73, and x 87 with
    // w 61 puts the right side at 147.
    line(light, w, 1, x, y + h - 1);
    line(light, 1, h, x + w - 1, y);
}

std::string Message(int32_t number) {
    return GetString(number);
}

std::string Format(int32_t number, std::initializer_list<MessageArg> args, size_t limit) {
    return FormatMessageString(GetString(number), args, limit);
}

// The advice is cut at its buffer's size.
void Append(std::string& text, const std::string& more, size_t limit) {
    text += more;
    // The limit holds for the whole text, not for the added part: 2,040 characters plus 20 more
    // end at 2,047, and the last 13 are lost.
    if (text.size() > limit) text.resize(limit);
}

// An all-in player can no longer bet but still contends for the pot, so it counts. Null counts as
// not playing, which lets the seat loops pass in GetPlayer's result unchecked.
bool IsPlaying(PokerPlayer* p) {
    return p && (p->GetPlayerStatus() == PokerPlayer::ACTIVE || p->GetPlayerStatus() == PokerPlayer::ALLIN);
}

// Values from here are compared only with each other, higher being better; LowValue evaluates with
// other flags and its results are compared the other way round.
PokerHandValue HighValue(const PokerHand& hand) {
    PokerHandValue v;
    return hand.Evaluate(v, true, true, true, true, false, false, false);
}

PokerHandValue LowValue(const PokerHand& hand) {
    PokerHandValue v;
    return hand.Evaluate(v, false, true, true, false, false, false, false);
}

// The name of a made hand in the draw's advice.
int32_t MadeHandName(PokerCategory c) {
    // No pair, one pair and two pair give 0, which sends DrawAdvice on to the separate tips it has
    // for them.
    if (c == StraightFlush) return STR_POKER_NAME_STRAIGHT_FLUSH;
    if (c == FullHouse) return STR_POKER_NAME_FULL_HOUSE;
    if (c == Flush) return STR_POKER_NAME_FLUSH;
    if (c == Straight) return STR_POKER_NAME_STRAIGHT;
    if (c == FourOfAKind) return STR_HAND_FOUR_OF_A_KIND;
    if (c == ThreeOfAKind) return STR_HAND_THREE_OF_A_KIND;
    return 0;
}

// What a draw of n cards says of a player, by whether it put chips in before the draw.
int32_t DrawVerdict(bool lowball, bool chipsIn, int32_t n) {
    // The row is the number of cards drawn, the column 0 with chips in and 1 without. A player in
    // a high game who drew two with no chips in gets kHigh[2][1], STR_POKER_TIP_HI_TWO_CHECK.
    static constexpr int32_t kHigh[4][2] = {{STR_POKER_TIP_HI_PAT, STR_POKER_TIP_HI_PAT},
                                            {STR_POKER_TIP_HI_ONE_BET, STR_POKER_TIP_HI_ONE_CHECK},
                                            {STR_POKER_TIP_HI_TWO_BET, STR_POKER_TIP_HI_TWO_CHECK},
                                            {STR_POKER_TIP_HI_THREE_BET, STR_POKER_TIP_HI_THREE_CHECK}};
    static constexpr int32_t kLow[4][2] = {{STR_POKER_TIP_LO_PAT_BET, STR_POKER_TIP_LO_PAT_CHECK},
                                           {STR_POKER_TIP_LO_ONE_BET, STR_POKER_TIP_LO_ONE_CHECK},
                                           {STR_POKER_TIP_LO_TWO, STR_POKER_TIP_LO_TWO},
                                           {STR_POKER_TIP_LO_THREE, STR_POKER_TIP_LO_THREE}};
    // The tables end at three cards; a larger draw gives 0, which DrawAdvice tests before it looks
    // up a message.
    if (n < 0 || n > 3) return 0;
    return (lowball ? kLow : kHigh)[n][chipsIn ? 0 : 1];
}

// The draw family's hand has had its draw: the second betting round.
bool PokerAfterTheDraw(const PokerGame& game) {
    return game.drawHand.bAfterDraw;
}

} // namespace

void MakePlayButton::OnClick() {
    // The button passes itself along so that Answer can reset its look.
    if (m_poOwner) m_poOwner->Answer(this, m_iResult);
}

MakePlayDialog::MakePlayDialog(PokerDialogHost* host) : ViewGroup(false, nullptr), m_poHost(host) {}

// The six pointers start as null, so a box that was never built is destroyed without harm. The pot
// line came from AddText and is not deleted here.
MakePlayDialog::~MakePlayDialog() {
    delete callCheckButton;
    delete raiseOpenButton;
    delete foldButton;
    delete callAmountText;
    delete raiseAmountText;
    delete suggestionHighlight;
}

std::string MakePlayDialog::FormatAmount(int32_t dollars) {
    if (dollars <= 0) return "";
    char text[32];
    // The longest amount, $2,147,483,647, takes 14 characters and its terminator, well within the
    // buffer. The returned string holds its own copy, so nothing points into the local array
    // afterwards.
    return FormatDollars(dollars, text);
}

// Must come before the first Run, and only once: a second call would overwrite the member
// pointers, and the destructor could no longer reach the first set of controls.
void MakePlayDialog::Build() {
    SetPicture(PIC_POKER_TURN_DIALOG, 0);
    const bool widow = pokerGame && pokerGame->GetGameType() == PokerGame::WIDOWPOKER;
    // Right of the board's fifth card in the board games, and above the
    // human's cards in all of them.
    Center(widow ? 70 : 0, 2);
    AddStandardButtons(0);
    // Each frame shares its y with a button, 51 for the call and 84 for the raise, and the amount
    // text starts one pixel inside it at 88,52 and 88,85. Move all three together.
    AddSunkenBox(this, 87, 51, 61, 23);
    AddSunkenBox(this, 87, 84, 61, 23);
    AddText(nullptr, kPotLineId, "", FONT_BODY, 147, 18, 3, 31, 1, JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1);
    struct ButtonSetUp {
        MakePlayButton** field;
        int32_t result, y, label, key, key2;
    };
    // Each row ties a member to its answer, height, first label and hotkeys. The middle button has
    // two keys because it both raises and opens; a key2 of 0 means none. The t key is taken by
    // HandleEvent.
    const ButtonSetUp buttons[3] = {
        {&callCheckButton, MAKE_PLAY_CALL_OR_CHECK, 51, STR_POKER_ACTION_CALL, 'c', 0},
        {&raiseOpenButton, MAKE_PLAY_RAISE_OR_OPEN, 84, STR_POKER_ACTION_RAISE, 'r', 'o'},
        {&foldButton, MAKE_PLAY_FOLD, 117, STR_POKER_ACTION_FOLD, 'f', 0},
    };
    for (const ButtonSetUp& b : buttons) {
        MakePlayButton* button = new MakePlayButton(this, b.result);
        button->SetPlane(this);
        button->Init();
        button->SetButtonView(PIC_BUTTON);
        button->MoveTo(3, b.y);
        button->CreateLabel(GetString(b.label), FONT_BUTTON, FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED,
                            FONT_BUTTON, 0, 0);
        button->Hide();
        button->SetHotkey(b.key);
        if (b.key2) button->SetHotkey2(b.key2);
        button->Enable();
        *b.field = button;
    }
    callAmountText = new zelText;
    callAmountText->SetPlane(this);
    callAmountText->Setup("$0", FONT_BODY, 100, 21, 88, 52, 10, kLeftMiddle, -1);
    raiseAmountText = new zelText;
    raiseAmountText->SetPlane(this);
    raiseAmountText->Setup("$0", FONT_BODY, 100, 19, 88, 85, 10, kLeftMiddle, -1);
    suggestionHighlight = new zelView;
    suggestionHighlight->SetPlane(this);
    suggestionHighlight->InitView(PIC_BLACKJACK_ADVICE, 0, 0, 10, -1);
    suggestionHighlight->Hide();
    AddControl(callAmountText, true);
    callAmountText->SetPriority(3);
    AddControl(raiseAmountText, true);
    raiseAmountText->SetPriority(3);
    for (MakePlayButton* b : {callCheckButton, raiseOpenButton, foldButton})
        AddControl(b, true);
    AddControl(suggestionHighlight, true);
    KeepHomePlace();
}

zelText* MakePlayDialog::GetPotLine() const {
    return FindText(kPotLineId);
}

MakePlayButton* MakePlayDialog::GetButton(int32_t result) const {
    switch (result) {
    case MAKE_PLAY_CALL_OR_CHECK:
        return callCheckButton;
    case MAKE_PLAY_RAISE_OR_OPEN:
        return raiseOpenButton;
    case MAKE_PLAY_FOLD:
        return foldButton;
    default:
        return nullptr;
    }
}

const std::string& MakePlayDialog::GetStepText(int step) const {
    // Three slots serve steps 0, 1 and 10: 10 lands in slot 2, as does any number other than 0 and
    // 1.
    return m_asStep[step == 0 ? 0 : step == 1 ? 1 : 2];
}

void MakePlayDialog::Run(int32_t lRaiseAmount, bool bForcedBetRound, bool bMayNotOpen, int16_t shSuggested) {
    PokerGame* game = pokerGame;
    // callCheckButton is null until Build has run, so it stands for all the controls used below.
    if (!game || !callCheckButton) return;
    const PokerPot& pot = game->thePot;
    // The pot counts in chips, while the box and the bank count in dollars: 3 chips at a unit of 5
    // make a call of $15.
    int32_t call = pot.GetCallChips() * game->GetBetUnit();
    const int32_t minBet = game->GetSpreadMinimum() * game->GetBetUnit();
    PokerPlayer* me = game->GetPlayer(game->GetCurrentPlayer());
    const int32_t bank = me ? me->GetBank() : 0;
    SetTitle(GetString(STR_POKER_TURN_TITLE), FONT_DIALOG_TITLE, 0, 3);
    // A player can't call for more than it has: with $10 left, a $15 call is shown as $10. The
    // menu, the labels and the raise test below all use the capped figure.
    if (bank < call) call = bank;
    if (zelText* potLine = GetPotLine()) potLine->SetText(m_poHost ? m_poHost->GetPotText() : "");
    if (TutorialDialog* tutorial = GetTutorialDialog()) tutorial->SetTopics(kPokerTutorial1);
    game->SetPlayMenuItems(true, call == 0);
    // Clears the last turn's answer, so that it can't be taken for this one's.
    nResult = POKER_RESULT_NONE;
    callCheckButton->SetText(GetString(STR_POKER_ACTION_CALL));
    raiseOpenButton->SetText(GetString(STR_POKER_ACTION_RAISE));
    // The label ids are kept beside the button texts because WriteAdvice picks its sentences by
    // them; change both together.
    m_iCallLabel = STR_POKER_ACTION_CALL;
    m_iRaiseLabel = STR_POKER_ACTION_RAISE;
    foldButton->Enable();
    suggestionHighlight->Hide();
    callAmountText->SetText(FormatAmount(call).c_str());
    if (call <= 0) {
        callCheckButton->SetText(GetString(STR_POKER_ACTION_CHECK));
        m_iCallLabel = STR_POKER_ACTION_CHECK;
        // In the first round the forced bets have already opened, so even a player with nothing to
        // call raises rather than bets.
        if (!bForcedBetRound) {
            raiseOpenButton->SetText(GetString(STR_POKER_ACTION_BET));
            m_iRaiseLabel = STR_POKER_ACTION_BET;
        }
    }
    const bool raisePossible = pot.IsRaisePossible();
    // Only a fixed amount is shown; -1 and 0 leave the text empty. With nothing to call, the
    // amount appears even if the pot allows no raise, since it is then the price of a bet.
    const bool showRaise = lRaiseAmount > 0 && (raisePossible || call == 0);
    raiseAmountText->SetText(showRaise ? FormatAmount(lRaiseAmount).c_str() : "");
    bool raiseEnabled;
    // At spread limit the bank must cover the call and the smallest bet: $12 less a $10 call
    // leaves $2, too little for a $5 minimum. Otherwise, while a check or bet is possible only
    // bMayNotOpen matters; after that a raise must be both offered and allowed by the pot.
    if (lRaiseAmount == -1 && bank - call < minBet)
        raiseEnabled = false;
    else if (pot.IsCheckOrBetPossible())
        raiseEnabled = !bMayNotOpen;
    else
        raiseEnabled = lRaiseAmount != 0 && raisePossible;
    raiseOpenButton->SetEnabled(raiseEnabled);
    // A suggestion must name a button that can be pressed, so a raise that is off becomes a call
    // or check.
    if (shSuggested == MAKE_PLAY_RAISE_OR_OPEN && !raiseEnabled) shSuggested = MAKE_PLAY_CALL_OR_CHECK;
    PlaceClearOfCards(false);
    Open();
    WriteAdvice();
    shSuggestedButton = shSuggested;
}

void MakePlayDialog::Answer(MakePlayButton* button, int32_t result) {
    // Takes back what Run set up for the turn, the tutorial's topics and the play menu's items.
    ClearPokerTutorialTopics();
    if (pokerGame) pokerGame->SetPlayMenuItems(false, false);
    // The same buttons serve the next turn, so the pressed look must not stay on.
    if (button) button->SetState(LOOK_NORMAL);
    Close();
    // Written last: whoever sees an answer finds the box already closed.
    nResult = result;
}

void MakePlayDialog::HandleEvent(zelEvent* event) {
    // Events that are claimed, or that come while the box is closed, go no further, so t starts
    // the tutorial from here only during a turn.
    if (!event || event->m_bClaimed || !IsOpen()) return;
    // The key is not claimed here, and the event still goes on to the base class.
    if (event->m_iType == EVENT_KEY && std::tolower(event->m_ucKey) == 't' && m_poHost)
        m_poHost->StartRoomTutorial();
    ViewGroup::HandleEvent(event);
}

// ---- the tutorial's advice -------------------------------------------------------------

void MakePlayDialog::WriteAdvice() {
    PokerGame* game = pokerGame;
    if (!game) return;
    // Zeroed so that without a shell the name is an empty string.
    char name[64] = {};
    if (Shell* shell = g_poProductShell)
        shell->CopyCharacterName(game->GetActLikeCharacter(), name, sizeof name);
    m_asStep[2] = Format(STR_POKER_TIP_SHOW_ME, {name}, MAX_STEP_TEXT);
    std::string buttons =
        Message(m_iCallLabel == STR_POKER_ACTION_CHECK ? STR_POKER_TIP_CHECK : STR_POKER_TIP_CALL);
    if (m_iRaiseLabel == STR_POKER_ACTION_BET)
        Append(buttons, Message(STR_POKER_TIP_OPEN), MAX_STEP_TEXT);
    else
        Append(buttons, Message(raiseOpenButton->IsEnabled() ? STR_POKER_TIP_RAISE : STR_POKER_TIP_NO_RAISE),
               MAX_STEP_TEXT);
    // Folding is explained only when there is something to call.
    if (m_iCallLabel == STR_POKER_ACTION_CALL) Append(buttons, Message(STR_POKER_TIP_FOLD), MAX_STEP_TEXT);
    m_asStep[0] = buttons;
    switch (game->GetGameType()) {
    case PokerGame::DRAWPOKER:
        m_asStep[1] = DrawAdvice();
        break;
    case PokerGame::STUDPOKER:
        m_asStep[1] = StudAdvice();
        break;
    default:
        // The widow games keep the topic's own text.
        m_asStep[1].clear();
        break;
    }
    // The texts are stored before this test, so GetStepText has them even with no tutorial.
    TutorialDialog* tutorial = GetTutorialDialog();
    if (!tutorial) return;
    // The pointers lead into members, not locals, and stay valid until the next turn's advice is
    // written.
    tutorial->SetStepText(10, nullptr, m_asStep[2].c_str());
    tutorial->SetStepText(0, nullptr, m_asStep[0].c_str());
    if (!m_asStep[1].empty()) tutorial->SetStepText(1, nullptr, m_asStep[1].c_str());
}

std::string MakePlayDialog::DrawAdvice() {
    PokerGame* game = pokerGame;
    const bool lowball = game->GetHighlowType() != 0;
    if (!PokerAfterTheDraw(*game)) {
        if (lowball) return Message(STR_POKER_TIP_LOWBALL);
        PokerPlayer* me = game->GetPlayer(game->GetCurrentPlayer());
        // Without a current player the hand counts as no pair and gets the tip for nothing made.
        const PokerCategory c = me ? HighValue(me->GetPokerHand()).GetCategory() : NoPair;
        if (const int32_t made = MadeHandName(c))
            return Format(STR_POKER_TIP_MADE_HAND, {Message(made)}, MAX_STEP_TEXT);
        if (c == TwoPair) return Message(STR_POKER_TIP_TWO_PAIR);
        if (c == OnePair) return Message(STR_POKER_TIP_ONE_PAIR);
        return Message(STR_POKER_TIP_NOTHING);
    }
    std::string text = Message(STR_POKER_TIP_AFTER_DRAW);
    for (int seat = 0; seat < game->GetNumberOfPlayersAtTable(); ++seat) {
        PokerPlayer* p = game->GetPlayer(seat);
        if (!IsPlaying(p) || p->IsHumanSeat()) continue;
        const bool chipsIn = p->bBetBeforeDraw;
        std::string line =
            Format(STR_POKER_TIP_LINE,
                   {p->GetName(), Message(chipsIn ? STR_POKER_TIP_CHIPS_IN : STR_POKER_TIP_NO_CHIPS)},
                   MAX_LINE_TEXT);
        const int32_t drawn = p->nCardsDrawn;
        if (drawn == 0)
            Append(line, Message(lowball ? STR_POKER_TIP_LOW_PAT : STR_POKER_TIP_HI_PAT_LINE), MAX_LINE_TEXT);
        else
            Append(line, Format(STR_POKER_TIP_DREW, {drawn}, MAX_LINE_TEXT), MAX_LINE_TEXT);
        const int32_t verdict = DrawVerdict(lowball, chipsIn, drawn);
        // A draw count outside the tables leaves the verdict out, but the rest of the player's
        // line is kept.
        if (POKER_ASSERT(verdict != 0, "false")) Append(line, Message(verdict), MAX_LINE_TEXT);
        Append(text, line, MAX_STEP_TEXT);
    }
    return text;
}

std::string MakePlayDialog::StudAdvice() {
    PokerGame* game = pokerGame;
    const int n = game->GetNumberOfPlayersAtTable();
    std::string text;
    // The best hand showing, named in that seat's balloon (hidden again where it was).
    int best = -1;
    PokerHandValue bestValue;
    for (int seat = 0; seat < n; ++seat) {
        PokerPlayer* p = game->GetPlayer(seat);
        if (!IsPlaying(p)) continue;
        const PokerHandValue v = HighValue(p->GetLogicalStudHandShowing());
        // The strict comparison leaves a tie with the earlier seat.
        if (best < 0 || v > bestValue) best = seat, bestValue = v;
    }
    if (best >= 0) {
        PokerPlayer* p = game->GetPlayer(best);
        // The balloon is borrowed to get the hand's wording: its state is noted, the text written
        // and copied, and the balloon hidden again only if it was hidden before.
        const bool shown = p->GetLabels().handText.bShown;
        p->ShowHandCategory(bestValue.GetCategory().ucCategory);
        const std::string hand = p->GetLabels().handText.szText;
        if (!shown) p->HideHandText();
        text = Format(STR_POKER_TIP_BEST_SHOWING, {p->GetName(), hand}, MAX_STEP_TEXT);
    }
    if (game->GetHighlowType() != 0) {
        int low = -1, upCards = 0;
        PokerHandValue lowValue;
        for (int seat = 0; seat < n; ++seat) {
            PokerPlayer* p = game->GetPlayer(seat);
            if (!IsPlaying(p)) continue;
            const PokerHand showing = p->GetLogicalStudHandShowing();
            // Ends as the card count of the last playing seat, which stands for the whole table in
            // the test below.
            upCards = showing.Size();
            const PokerHandValue v = LowValue(showing);
            if (low < 0 || v < lowValue) low = seat, lowValue = v;
        }
        static constexpr PokerHandValue kEightSevenLow{NoPair,   EightValue, SevenValue,
                                                       SixValue, FiveValue,  EmptyValue};
        if (low >= 0) {
            PokerPlayer* p = game->GetPlayer(low);
            const bool shown = p->GetLabels().lowHandText.bShown;
            p->ShowLowHandValue(lowValue);
            const std::string hand = p->GetLabels().lowHandText.szText;
            if (!shown) p->HideLowHandText();
            // The best low is mentioned only from two up cards on and only at eight-seven-six-five
            // or lower; a nine-high showing adds nothing.
            if (upCards >= 2 && lowValue <= kEightSevenLow)
                Append(text, Format(STR_POKER_TIP_BEST_LOW, {p->GetName(), hand}, MAX_STEP_TEXT),
                       MAX_STEP_TEXT);
        }
    }
    PokerPlayer* human = game->GetHumanPlayer();
    // The warnings wait until the human holds five cards.
    if (human && human->GetPokerHand().Size() >= 5) {
        for (int seat = 0; seat < n; ++seat) {
            PokerPlayer* p = game->GetPlayer(seat);
            if (!IsPlaying(p)) continue;
            const PokerHand showing = p->GetLogicalStudHandShowing();
            const PokerCategory c = HighValue(showing).GetCategory();
            int32_t note = 0;
            // Each seat gets at most one note, and a later test overwrites an earlier one: two
            // pair with three cards of one suit is reported for the suit, and a near straight
            // replaces even that.
            if (c == ThreeOfAKind) note = STR_POKER_TIP_TRIPS_SHOWING;
            if (c == TwoPair) note = STR_POKER_TIP_TWO_PAIR_SHOWING;
            if (showing.GetMostOfOneSuit() >= 3) note = STR_POKER_TIP_SUIT_SHOWING;
            if (showing.GetStraightGaps() <= 1) note = STR_POKER_TIP_RUN_SHOWING;
            if (note)
                Append(text, Format(STR_POKER_TIP_WATCH, {p->GetName(), Message(note)}, MAX_LINE_TEXT),
                       MAX_STEP_TEXT);
        }
    }
    return text;
}
