// The new casino card of a player whose bankroll reached the next level: the
// card of the level with the holder's name typed out letter by letter (in
// keno shown at once, waiting for OK); the top card leads to the hall of fame.
#pragma once
#include "casino/CasinoWaitingDialog.h"
#include "data/DataIds.h"
#include "zellib/zelScript.h"

#include <cstdint>

class CasinoPlayer;
class CreditCardDialog;
class zelProp;
class zelText;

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
