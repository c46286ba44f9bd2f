// A rewards list of an offer or a store product, read whole or refused: every accepted reward is of a known
// kind with an amount of 0 or more, and the list written back reads the same.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "FuzzSupport.h"
#include "economy/Rewards.h"

namespace {

std::string WriteBack(const RewardsList& list) {
    std::string json = "[";
    for (const auto& reward : list.Rewards) {
        if (json.size() > 1) json += ",";
        json += R"({"id":")" + std::string(ToString(reward->RewardType)) + R"(","amount":")" +
                std::to_string(reward->GetAmount()) + R"("})";
    }
    return json + "]";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    std::optional<RewardsList> list;
    try {
        list.emplace(Fuzz::AsText(data, size));
    } catch (const std::invalid_argument&) {
        return 0;
    }
    for (const auto& reward : list->Rewards) {
        FUZZ_CHECK(reward->GetAmount() >= 0);
        FUZZ_CHECK(*ToString(reward->RewardType) != '\0');
        (void)reward->GetUIPrefabNameSpecialOffers();
        (void)reward->GetUIText();
    }
    const RewardsList again(WriteBack(*list));
    FUZZ_CHECK(again.Rewards.size() == list->Rewards.size());
    for (std::size_t i = 0; i < again.Rewards.size(); ++i) {
        FUZZ_CHECK(again.Rewards[i]->RewardType == list->Rewards[i]->RewardType);
        FUZZ_CHECK(again.Rewards[i]->GetAmount() == list->Rewards[i]->GetAmount());
    }
    return 0;
}
