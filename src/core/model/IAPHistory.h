#pragma once

#include <string>
#include <vector>

#include "engine/JsonRecord.h"

struct IAPHistoryItem {
    std::string ProductKey;
    int PurchaseCount = 0;
    int LastPurchaseUnixTime = 0;
    int OfferVersion = 0;
    std::string sceneName;

    ENGINE_JSON_FIELDS(ProductKey, PurchaseCount, LastPurchaseUnixTime, OfferVersion, sceneName)
};

struct IAPHistoryViewedOffer {
    std::string Id;
    int OfferVersion = 0;

    ENGINE_JSON_FIELDS(Id, OfferVersion)
};

// The player's record of real-money purchases and of the special offers already shown.
class IAPHistory {
public:
    // Empty, with the first launch now.
    IAPHistory();

    // At least one purchase was made.
    bool IsDepositor() const { return !itemsList.empty(); }

    std::vector<IAPHistoryItem> itemsList;
    std::vector<IAPHistoryViewedOffer> _viewedOffersList;
    int _firstLaunchUnixTime = 0;
    float TotalMoneySpent = 0.0f;
    int LastPurchaseUnixTime = 0;
    int DepositsBeforeLevel = 0;
    int DepositsOnLvl = 0;
    float Gross = 0.0f;
    float LastDepositValue = 0.0f;
    float MaxDepositValue = 0.0f;

    ENGINE_JSON_FIELDS(itemsList, _viewedOffersList, _firstLaunchUnixTime, TotalMoneySpent,
                       LastPurchaseUnixTime, DepositsBeforeLevel, DepositsOnLvl, Gross, LastDepositValue,
                       MaxDepositValue)
};
