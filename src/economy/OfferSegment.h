#pragma once

#include <memory>
#include <string>

#include "engine/Json.h"

class IAPHistory;

// A group of players an offer may be limited to, tested against the purchase history.
class OfferSegment {
public:
    virtual ~OfferSegment() = default;

    std::string Id;

    virtual bool IsDepositor() const = 0;
    virtual bool IsActive(const IAPHistory& history) const = 0;
    // Reads "id"; throws std::invalid_argument when it is missing.
    virtual void InitByJSON(const Engine::JsonNode& entry);

    // A depositor segment when "isDepositor" is true, else a non-depositor one.
    static std::unique_ptr<OfferSegment> CreateSegmentByJSON(const Engine::JsonNode& entry);
};

// Players who paid: days since the last purchase (both bounds included), the last and the largest purchase
// in US dollars (minimum included, maximum excluded; a stored 0 counts as 0.99).
class DepositorSegment : public OfferSegment {
public:
    int LastDepositTimeMin = 0;
    int LastDepositTimeMax = 0;
    float LastDepositValueMin = 0;
    float LastDepositValueMax = 0;
    float MaxDepositValueMin = 0;
    float MaxDepositValueMax = 0;

    bool IsDepositor() const override { return true; }
    bool IsActive(const IAPHistory& history) const override;
    void InitByJSON(const Engine::JsonNode& entry) override;
};

// Players who never paid, by whole days since the first launch (both bounds included).
class NonDepositorSegment : public OfferSegment {
public:
    int RegTimeMin = 0;
    int RegTimeMax = 0;

    bool IsDepositor() const override { return false; }
    bool IsActive(const IAPHistory& history) const override;
    void InitByJSON(const Engine::JsonNode& entry) override;
};
