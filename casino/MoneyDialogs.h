// The casino's dialogs about a player's money outside the games: out of
// money (take a loan, start over, leave), the loan office, buying machine
// credits, the new credit card with the holder's name typed out, and the
// notice that a loan was repaid. The casino room opens each (one of each at a
// time) and disposes of it when it closes.
#pragma once
#include "data/DataIds.h"
#include "zellib/zelDialogBox.h"
#include "zellib/zelEditBox.h"
#include "zellib/zelScript.h"

#include <cstdint>
#include <functional>
#include <string>

class CasinoPlayer;
class zelProp;
class zelText;

// The choices of the out-of-money dialog (radio ids).
enum : int32_t {
    CHOICE_TAKE_LOAN = 1,
    CHOICE_START_OVER = 2,
    CHOICE_LEAVE = 3,
};

// Called on every pass of a dialog's own wait (the repaid loan, the card in
// keno); tests press its buttons from here.
void SetCasinoDialogLoopHook(std::function<void(zelDialogBox*)> hook);

// A dialog that waits for its button while the main loop stands still; when
// nobody can press it (no window, the program quitting) it ends as if dismissed.
class CasinoWaitingDialog : public zelDialogBox {
public:
    using zelDialogBox::zelDialogBox;
    bool IsDone() const { return done; }

protected:
    void WaitUntilDone();
    bool done = false;
};

class OutOfMoneyDialog : public zelDialogBox {
public:
    OutOfMoneyDialog() : zelDialogBox(true, nullptr) {}
    void Build(CasinoPlayer* player);
    void OnButton(int32_t id) override;
    CasinoPlayer* GetPlayer() const { return player; }

private:
    CasinoPlayer* player = nullptr;
};

class LoanDialog : public zelDialogBox {
public:
    LoanDialog() : zelDialogBox(true, nullptr) {}
    void Build();
    void OnButton(int32_t id) override;
    CasinoPlayer* GetPlayer() const { return player; }
    bool OffersLoan() const { return offerLoan; }
    bool OffersRepay() const { return offerRepay; }

private:
    CasinoPlayer* player = nullptr;
    bool offerLoan = false;
    bool offerRepay = false;
};

// The credit amount field: digits, editing keys and nothing else.
class CreditEditBox : public zelEditBox {
public:
    void OnKeyDown(zelEvent* event) override;
};

class CreditDialog : public zelDialogBox {
public:
    CreditDialog() : zelDialogBox(true, nullptr) {}
    void Build();
    void OnButton(int32_t id) override;
};

class CreditCardDialog;

// Types the card holder's name one letter per click sound.
class TypeNameScript : public zelScript {
public:
    explicit TypeNameScript(CreditCardDialog* dialog) : m_pDialog(dialog) {}
    void ChangeState() override;

private:
    CreditCardDialog* m_pDialog;
};

class CreditCardDialog : public CasinoWaitingDialog {
public:
    CreditCardDialog() : CasinoWaitingDialog(true, nullptr) {}
    ~CreditCardDialog() override;
    void Build(CasinoPlayer* player);
    void Run();
    void OnButton(int32_t id) override;
    // Appends the next letter of the name; true while letters are left.
    bool TypeNextLetter();
    // The typing script's start: nothing typed, every letter left.
    void StartTypingName();
    CasinoPlayer* GetPlayer() const { return player; }
    const char* GetTypedName() const { return typedName; }
    int32_t GetLettersLeft() const { return lettersLeft; }
    zelProp* GetCardPicture() const { return cardPicture; }
    zelText* GetNameText() const { return nameText; }

private:
    zelProp* cardPicture = nullptr;
    zelText* nameText = nullptr;
    CasinoPlayer* player = nullptr;
    char typedName[16] = {};
    int32_t lettersLeft = 0;
};

class RepayLoanDialog : public CasinoWaitingDialog {
public:
    RepayLoanDialog() : CasinoWaitingDialog(true, nullptr) {}
    void Build(const char* name);
    void Run();
    void OnButton(int32_t id) override;
};
