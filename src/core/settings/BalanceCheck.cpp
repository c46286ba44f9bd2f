/*
 * Runs chained checks over named balance values and keeps the text of the first failure. Each
 * check returns the object itself, so later ones still run but cannot replace that text; the order
 * of calls decides what is reported.
 */
#include "core/settings/BalanceCheck.h"

#include <algorithm>
#include <limits>

#include "core/model/GameRewardsNames.h"

BalanceCheck& BalanceCheck::Fail(std::string_view member, std::string_view why) {
    if (failed_.empty()) failed_ = std::string(member) + std::string(why);
    return *this;
}

BalanceCheck& BalanceCheck::That(bool sound, std::string_view member) {
    return sound ? *this : Fail(member, "");
}

BalanceCheck& BalanceCheck::Amounts(std::initializer_list<Member> amounts) {
    for (const auto& [member, amount] : amounts)
        if (amount < 0) Fail(member, " is below 0");
    return *this;
}

BalanceCheck& BalanceCheck::Minutes(std::initializer_list<Member> minutes) {
    Amounts(minutes);
    // With a 32-bit int the limit is 35791394 minutes: times 60 that is 2147483640, which fits,
    // and one minute more overflows.
    for (const auto& [member, amount] : minutes)
        if (amount > std::numeric_limits<int>::max() / 60) Fail(member, " is too long to count in seconds");
    return *this;
}

BalanceCheck& BalanceCheck::Weights(std::initializer_list<Member> weights) {
    for (const auto& [member, weight] : weights) {
        if (weight < 0) Fail(member, " is below 0");
        if (weight > kMostWeight) Fail(member, " is above " + std::to_string(kMostWeight));
    }
    // Weights that are all 0 would leave nothing to draw. An empty list also satisfies all_of and
    // fails with " are all 0" and no names.
    if (std::all_of(weights.begin(), weights.end(),
                    [](const Member& weight) { return weight.second == 0; })) {
        std::string group;
        for (const auto& weight : weights) group += (group.empty() ? "" : ", ") + std::string(weight.first);
        Fail(group, " are all 0");
    }
    return *this;
}

BalanceCheck& BalanceCheck::RewardName(std::string_view member, std::string_view name) {
    using namespace GameRewardsNames;
    // The name is compared with each constant by its characters, so case counts.
    for (const char* known : {COINS, ENDLESS_HEARTS, HEARTS, BOOSTER_A, BOOSTER_B, BOOSTER_C})
        if (name == known) return *this;
    return Fail(member, " is no reward name");
}
