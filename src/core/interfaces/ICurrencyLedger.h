#pragma once

#include <string>

#include "core/model/SoftCurrencyType.h"

// One change of a coins or runes balance.
struct CurrencyChange {
    SoftCurrencyType type = SoftCurrencyType::Coins;
    int amount = 0;   // negative for a spend
    int balance = 0;  // after the change
    // The analytics item or trigger id of the change, else the name of its caller.
    std::string source;
};

// Hears every change of a balance, as GameController makes it.
class ICurrencyLedger {
public:
    virtual ~ICurrencyLedger() = default;
    virtual void Record(const CurrencyChange& change) = 0;
};
