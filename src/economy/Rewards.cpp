/*
 * Turns reward descriptions into typed objects and grants them to the player. RewardsList checks
 * each JSON entry and passes its kind and amount to CreateRewardByType, which picks the class;
 * ReceiveAllRewards then calls ReceiveReward on the objects in list order. The grants go through
 * the GameController held by Core, so Core has to exist before a grant. Bad JSON throws while the
 * list is being built, so no half-read list reaches a caller. RandomCoinsReward starts with both
 * bounds at 0 and takes them from XML, which has to happen before its grant.
 */
#include "economy/Rewards.h"

#include <charconv>
#include <climits>
#include <optional>
#include <stdexcept>

#include "analytics/LevelAnalytics.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/helpers/StringExtensions.h"
#include "core/localization/Language.h"
#include "core/player_data/StorageController.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Xml.h"

namespace {

GameController& Game() {
    return *Core::Instance()->GameController();
}

// Accepts only text that is a whole number from end to end after trimming: " 12 " gives 12, while
// "12a", "1.5", empty text and a number outside the int range give nothing.
std::optional<int> ParseInt(std::string_view text) {
    const std::string trimmed = Engine::Text::Trim(text);
    int value = 0;
    const char* end = trimmed.data() + trimmed.size();
    const auto [ptr, ec] = std::from_chars(trimmed.data(), end, value);
    if (trimmed.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// A JSON value as the text it holds: a string as it stands, a whole number as its digits.
std::optional<std::string> AsText(const Engine::Json* value) {
    if (!value) return std::nullopt;
    if (value->is_string()) return value->get<std::string>();
    if (value->is_number_integer()) return value->dump();
    return std::nullopt;
}

// The pointer refers into entry and must not outlive it. An entry that is no object gives null, so
// a bare 5 in the array ends as a missing id and amount.
const Engine::Json* Member(const Engine::Json& entry, const char* key) {
    if (!entry.is_object()) return nullptr;
    const auto it = entry.find(key);
    return it == entry.end() ? nullptr : &*it;
}

}  // namespace

std::string BaseReward::GetUIText() const {
    return _amount > 1 ? std::to_string(_amount) : std::string();
}

bool BaseReward::ReadAdditionalParamsFromXml(const Engine::XmlElement&) {
    return true;
}

std::unique_ptr<BaseReward> BaseReward::CreateRewardByType(::RewardType rewardType, int amount) {
    switch (rewardType) {
        case ::RewardType::BoosterNorvanesBolt:
            return std::make_unique<BoosterReward>(BoosterType::NorvanesBolt, amount);
        case ::RewardType::BoosterDragonBreath:
            return std::make_unique<BoosterReward>(BoosterType::DragonsBreath, amount);
        case ::RewardType::BoosterWindFlow:
            return std::make_unique<BoosterReward>(BoosterType::WindFlow, amount);
        case ::RewardType::LivesRefill:
            return std::make_unique<LivesRefillReward>(amount);
        case ::RewardType::OneLiveRefill:
            return std::make_unique<OneLiveRefillReward>(amount);
        case ::RewardType::RandomCoins:
            return std::make_unique<RandomCoinsReward>(amount);
        case ::RewardType::UnlimitedLives:
            return std::make_unique<UnlimitedLivesReward>(amount);
        default:
            return std::make_unique<CoinsReward>(amount);
    }
}

void CoinsReward::ReceiveReward() {
    Game().AddRewardCoins(_amount, "CoinsReward");
}

// Coins is only a placeholder for the base; the switch replaces it so that RewardType and
// _boosterType agree. A new booster needs a case here as well as in CreateRewardByType.
BoosterReward::BoosterReward(BoosterType boosterType, int amount)
    : BaseReward(::RewardType::Coins, amount), _boosterType(boosterType) {
    switch (boosterType) {
        case BoosterType::DragonsBreath:
            RewardType = ::RewardType::BoosterDragonBreath;
            break;
        case BoosterType::NorvanesBolt:
            RewardType = ::RewardType::BoosterNorvanesBolt;
            break;
        case BoosterType::WindFlow:
            RewardType = ::RewardType::BoosterWindFlow;
            break;
        default:
            throw std::out_of_range("boosterType");
    }
}

void BoosterReward::ReceiveReward() {
    Game().AddBooster(_boosterType, _amount);
}

std::string BoosterReward::GetUIPrefabName() const {
    return StringExtensions::ToLowerAscii(ToString(_boosterType));
}

// The amount plays no part: the grant is one refill whatever _amount holds.
void LivesRefillReward::ReceiveReward() {
    Game().RefillHearts();
}

void OneLiveRefillReward::ReceiveReward() {
    Game().AddHearts(_amount);
}

void RandomCoinsReward::ReceiveReward() {
    // The 1 is added so that the maximum itself can be drawn: bounds 5 and 10 call Range(5, 11).
    // INT_MAX is passed as it is, because adding 1 would overflow int.
    const int coins = Engine::Random::Range(_minCoins, _maxCoins == INT_MAX ? _maxCoins : _maxCoins + 1);
    GameController& game = Game();
    game.AddRewardCoins(coins, "location");
    if (auto* analytics = Core::Instance()->Service<Norvanes::Analytics::LevelAnalytics>())
        analytics->CoinsRewarded(game, coins);
}

bool RandomCoinsReward::ReadAdditionalParamsFromXml(const Engine::XmlElement& element) {
    // Keeps a missing attribute apart from a bad one: missing gives 0, unreadable gives nothing
    // and fails the check below.
    const auto bound = [&](const char* name) -> std::optional<int> {
        const auto text = element.Attribute(name);
        return text ? ParseInt(*text) : 0;
    };
    const auto minCoins = bound("mincoins");
    const auto maxCoins = bound("maxcoins");
    // Both values are checked before either bound is stored, so a failure leaves the old pair
    // whole. A "mincoins" of 5 without "maxcoins" fails, since the maximum then reads 0.
    if (!minCoins || !maxCoins || *minCoins < 0 || *maxCoins < *minCoins) return false;
    _minCoins = *minCoins;
    _maxCoins = *maxCoins;
    return BaseReward::ReadAdditionalParamsFromXml(element);
}

void UnlimitedLivesReward::ReceiveReward() {
    Game().UseInfinityLives(_amount);
}

std::string UnlimitedLivesReward::GetLeftTime(int amount) {
    if (amount < 0) return "";
    // Whole division drops the spare seconds: 150 gives 2 minutes and 59 gives 0.
    return Engine::Text::Format(Language::Get("TimerFormat.Minutes", "UI"), amount / 60);
}

RewardsList::RewardsList(std::string_view rewardsJSON) {
    std::string error;
    const auto json = Engine::ParseJson(rewardsJSON, &error);
    if (!json) throw std::invalid_argument("rewards are no JSON: " + error);
    if (!json->is_array()) throw std::invalid_argument("rewards are no JSON array");
    for (std::size_t i = 0; i < json->size(); ++i) {
        const Engine::Json& entry = (*json)[i];
        const auto id = AsText(Member(entry, "id"));
        const auto type = id ? ParseRewardType(*id) : std::nullopt;
        const auto amountText = AsText(Member(entry, "amount"));
        const auto amount = amountText ? ParseInt(*amountText) : std::nullopt;
        if (!type || !amount || *amount < 0) {
            throw std::invalid_argument(
                "reward " + std::to_string(i) + " (" + Engine::DumpJson(entry) +
                ") needs a reward kind as \"id\" and a whole \"amount\" of 0 or more");
        }
        Rewards.push_back(BaseReward::CreateRewardByType(*type, *amount));
    }
}

void RewardsList::ReceiveAllRewards() {
    // Declared before the loop so that the deferral is in force for the whole run of grants and
    // ends with the method.
    StorageController::DeferredSave save(*Core::Instance()->StorageController());
    for (const auto& reward : Rewards) reward->ReceiveReward();
}

// RandomCoinsReward does not derive from CoinsReward, so the cast passes over it. The list keeps
// ownership of the result.
CoinsReward* RewardsList::GetCoinsReward() const {
    for (const auto& reward : Rewards) {
        if (auto* coins = dynamic_cast<CoinsReward*>(reward.get())) return coins;
    }
    return nullptr;
}
