/*
 * Builds offer segments from JSON and decides whether a player's purchase history falls into one.
 * The factory picks the subclass from the entry, then lets that subclass read its own bounds. A
 * history can match depositor or non-depositor segments but not both, because each test checks
 * IsDepositor first.
 */
#include "economy/OfferSegment.h"

#include <stdexcept>

#include "core/model/IAPHistory.h"

namespace {

// A purchase recorded with value 0 counts as 0.99.
float DepositValue(float value) {
    return value == 0 ? 0.99f : value;
}

// With bounds 0.99 and 5 a stored 0 passes and a 5 does not, so adjoining ranges share no value.
bool InValueRange(float value, float min, float max) {
    const float v = DepositValue(value);
    return min <= v && v < max;
}

}  // namespace

void OfferSegment::InitByJSON(const Engine::JsonNode& entry) {
    Id = entry["id"].AsString();
    if (Id.empty()) throw std::invalid_argument("segment without \"id\"");
}

std::unique_ptr<OfferSegment> OfferSegment::CreateSegmentByJSON(const Engine::JsonNode& entry) {
    std::unique_ptr<OfferSegment> segment;
    if (entry["isDepositor"].AsBool())
        segment = std::make_unique<DepositorSegment>();
    else
        segment = std::make_unique<NonDepositorSegment>();
    // The virtual call reaches the subclass's reader. If it throws over a missing id, the
    // unique_ptr frees the segment.
    segment->InitByJSON(entry);
    return segment;
}

void DepositorSegment::InitByJSON(const Engine::JsonNode& entry) {
    OfferSegment::InitByJSON(entry);
    LastDepositTimeMin = entry["ldtmin"].AsInt();
    LastDepositTimeMax = entry["ldtmax"].AsInt();
    LastDepositValueMin = entry["ldvmin"].AsFloat();
    LastDepositValueMax = entry["ldvmax"].AsFloat();
    MaxDepositValueMin = entry["mdvmin"].AsFloat();
    MaxDepositValueMax = entry["mdvmax"].AsFloat();
}

// All three ranges must hold. A value maximum left at 0 matches no purchase.
bool DepositorSegment::IsActive(const IAPHistory& history) const {
    if (!history.IsDepositor()) return false;
    const int days = history.GetDaysWithoutPurchase();
    return LastDepositTimeMin <= days && days <= LastDepositTimeMax &&
           InValueRange(history.LastDepositValue, LastDepositValueMin, LastDepositValueMax) &&
           InValueRange(history.MaxDepositValue, MaxDepositValueMin, MaxDepositValueMax);
}

void NonDepositorSegment::InitByJSON(const Engine::JsonNode& entry) {
    OfferSegment::InitByJSON(entry);
    RegTimeMin = entry["regmin"].AsInt();
    RegTimeMax = entry["regmax"].AsInt();
}

bool NonDepositorSegment::IsActive(const IAPHistory& history) const {
    if (history.IsDepositor()) return false;
    const int days = history.GetDaysWithoutPurchase();
    return RegTimeMin <= days && days <= RegTimeMax;
}
