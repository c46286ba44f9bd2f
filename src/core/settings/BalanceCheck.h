#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// The checks of a balance asset's members, run as it is read: the first unsound member is kept and the later
// checks are skipped.
//
//     return BalanceCheck().Amounts({{"Coins", Coins}}).Failed();
class BalanceCheck {
public:
    using Member = std::pair<std::string_view, int>;

    // The most a single weight may be, which keeps the lists written out from the weights small.
    static constexpr int kMostWeight = 1000;

    // Each amount is 0 or more.
    BalanceCheck& Amounts(std::initializer_list<Member> amounts);
    // Each amount of minutes is 0 or more and fits an int32 of seconds.
    BalanceCheck& Minutes(std::initializer_list<Member> minutes);
    // Each weight lies in [0, kMostWeight] and at least one is above 0; all 0 names the whole group.
    BalanceCheck& Weights(std::initializer_list<Member> weights);
    // The reward name is one of GameRewardsNames.
    BalanceCheck& RewardName(std::string_view member, std::string_view name);
    // Fails with the member when `sound` is false.
    BalanceCheck& That(bool sound, std::string_view member);

    // The first unsound member, with what is wrong with it; empty when all are sound.
    const std::string& Failed() const { return failed_; }

private:
    BalanceCheck& Fail(std::string_view member, std::string_view why);

    std::string failed_;
};
