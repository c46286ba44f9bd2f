/*
 * Balances exist twice: live in currency_ and persisted in Currencys. Update copies the live ones
 * to the list before a write, and Apply copies the list back. The currency accessors restore an
 * empty dictionary from the list first, so they also work before Apply has run. Booster counts
 * have only their saved list.
 */
#include "core/player_data/ProgressData.h"

#include <algorithm>

#include "core/Core.h"
#include "core/player_data/ICurrencyReport.h"
#include "core/settings/BuiltInSettings.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/Log.h"

namespace {

constexpr int kBoosterTypeCount = 4;

bool IsKnownBooster(BoosterType type) {
    const int index = static_cast<int>(type);
    if (index >= 0 && index < kBoosterTypeCount) return true;
    Engine::Debug::LogError("Unknown booster type " + std::to_string(index));
    return false;
}

}  // namespace

ProgressData::ProgressData() {
    Hearts = BuiltInSettings::GetGameSettings().maxHearts;
    Boosters.assign(kBoosterTypeCount, 0);
    SaveTime = DateTimeUtils::GetCurrentTime();
    CreateTime = SaveTime;
    Is_CreateTime_Inited = true;
}

void ProgressData::Update() {
    SaveTime = DateTimeUtils::GetCurrentTime();
    const auto& currency = Currency();
    // Currency() has just tried to restore from the list, so empty here means that the list is
    // empty too.
    if (currency.empty()) return;
    Currencys.clear();
    for (const auto& [type, value] : currency) Currencys.push_back({type, value});
}

void ProgressData::Apply() {
    if (!Currencys.empty()) {
        for (const auto& item : Currencys) SetAndAddCurrency(item.value, item.type);
        return;
    }
    // Only types without a balance get their start value, so one set before the first Apply is
    // kept.
    for (const auto& item : BuiltInSettings::GetCurrencySettings().availableCurrency)
        if (!HasCurrency(item.type)) CurrencyEntry(item.type) = item.startValue;
}

const ProgressData::CurrencyDictionary& ProgressData::Currency() {
    RestoreCurrency();
    return currency_;
}

int ProgressData::GetCurrency(SoftCurrencyType type) {
    RestoreCurrency();
    const auto it = FindCurrency(type);
    return it == currency_.end() ? 0 : it->second;
}

bool ProgressData::HasCurrency(SoftCurrencyType type) {
    RestoreCurrency();
    return FindCurrency(type) != currency_.end();
}

void ProgressData::AddCurrency(int value, SoftCurrencyType type) {
    RestoreCurrency();
    CurrencyEntry(type) += value;
    if (type != SoftCurrencyType::Runes || value <= 0) return;  // spends are no earnings
    // The balance has already changed here; without a core or a report only the reporting is
    // skipped.
    if (Core* core = Core::Instance())
        if (ICurrencyReport* report = core->CurrencyReport()) report->Earned(value, "Runes");
}

void ProgressData::SetCurrency(int value, SoftCurrencyType type) {
    RestoreCurrency();
    CurrencyEntry(type) = value;
}

void ProgressData::ResetCurrency(SoftCurrencyType type) {
    SetCurrency(0, type);
}

// Replaces the balance in spite of its name: with 50 held, a value of 30 leaves 30.
void ProgressData::SetAndAddCurrency(int value, SoftCurrencyType type) {
    SetCurrency(value, type);
}

int ProgressData::GetBooster(BoosterType type) const {
    // A negative type turns into a huge index, so one comparison covers both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < Boosters.size() ? Boosters[index] : 0;
}

int ProgressData::AddBooster(BoosterType type, int value) {
    if (!IsKnownBooster(type)) return 0;
    return BoosterCount(type) += value;
}

int ProgressData::RemoveBooster(BoosterType type, int value) {
    if (!IsKnownBooster(type)) return 0;
    int& count = BoosterCount(type);
    if (IsBoosterFreeOnLevel(type, BubblesLevel)) return count;
    if (count < 1) return 0;
    // With 2 held and a value of 5 the count stops at 0.
    count = std::max(0, count - value);
    return count;
}

bool ProgressData::HasAnyBooster() const {
    return std::any_of(Boosters.begin(), Boosters.end(), [](int count) { return count > 0; });
}

void ProgressData::RestoreCurrency() {
    // Live balances may be newer than the list, so a filled dictionary is never restored over.
    if (!currency_.empty()) return;
    for (const auto& item : Currencys) CurrencyEntry(item.type) = item.value;
}

ProgressData::CurrencyDictionary::iterator ProgressData::FindCurrency(SoftCurrencyType type) {
    return std::find_if(currency_.begin(), currency_.end(), [&](const auto& e) { return e.first == type; });
}

// The reference points into a vector and holds only until another type is added.
int& ProgressData::CurrencyEntry(SoftCurrencyType type) {
    const auto it = FindCurrency(type);
    if (it != currency_.end()) return it->second;
    return currency_.emplace_back(type, 0).second;
}

int& ProgressData::BoosterCount(BoosterType type) {
    const auto index = static_cast<std::size_t>(type);
    // A save may hold fewer counts: for index 3, a list of 2 grows to 4 with zeros.
    if (Boosters.size() <= index) Boosters.resize(index + 1, 0);
    return Boosters[index];
}
