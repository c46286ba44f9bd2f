/*
 * Works out which level an analytics report is about: its kind, its number and its task asset.
 * While the level scene is active, kind and number come from the GameController; elsewhere they
 * come from the saved progress, so a report sent after leaving a level can still name it. The kind
 * is settled first, and it then selects the number, the type id, the source id and the task
 * lookup. CurrencyLevelContext::Current joins these into one value. Nothing is cached here, so two
 * calls around a scene change or a progress update may differ.
 */
#include "analytics/LevelDataHelper.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/Core.h"
#include "core/GameController.h"
#include "core/SceneNames.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/interfaces/IDrakkarPacks.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace Norvanes::Analytics {

namespace {

// Stands for a level number that could not be found, either because the task is absent or because
// the kind matches no case. It is distinct from the 0 used for an unknown type id.
constexpr int kUnknownLevelId = -9999;

// With no active scene the answer is false, so callers fall back to the saved progress.
bool InLevelScene() {
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene && scene->name() == SceneNames::kLevel;
}

std::string Number(AdvancedType type) {
    return std::to_string(static_cast<int>(type));
}

ProgressData* Progress() {
    return Core::Instance()->StorageController()->Progress();
}

// The tower level in play, else the last played one.
int TowerLevelId() {
    return InLevelScene() ? Core::Instance()->GameController()->LevelId
                          : Progress()->Analytics_LastPlayedLevelId;
}

// A level task of bundle "settings"; none while the loader is not there or the asset is absent. The name is
// wide enough for a saved number plus one.
std::shared_ptr<LevelTaskObject> TaskAsset(const std::string& folder, long long name) {
    ::AssetBundlesLoader* loader = Core::Instance()->AssetBundlesLoader();
    return loader ? loader->GetTaskAsset(folder, std::to_string(name)) : nullptr;
}

}  // namespace

// The saved number is cast without a range check, so the result may match no enumerator. That is
// why the switches on it are followed by a logged fallback.
AdvancedType LevelDataHelper::Get_LevelType() {
    Core* core = Core::Instance();
    if (InLevelScene()) return core->GameController()->LevelType;
    return static_cast<AdvancedType>(Progress()->Analytics_LastPlayedLevelType);
}

// TowerLevelId reads the same LevelId field, so in the level scene this is a main level's number
// only while the kind is Default.
int LevelDataHelper::Get_LevelId_Main() {
    const GameController* game = Core::Instance()->GameController();
    return InLevelScene() ? game->LevelId : game->GetBubblesLevel();
}

int LevelDataHelper::Convert_AdvancedType_To_TypeIdAnalytics(AdvancedType type) {
    switch (type) {
        case AdvancedType::Default:
            return TypeId_MAIN;
        case AdvancedType::Bandit:
            return TypeId_EVENT;
        case AdvancedType::Drakkar:
            return TypeId_DRAKKAR;
        case AdvancedType::TheTowerOfLevels:
            return TypeId_TOWER_OF_LEVELS;
        case AdvancedType::Market:
            return TypeId_MARKET;
    }
    Engine::Debug::Log("[ERROR] Unknown AdvancedType: <" + Number(type) + ">");
    return 0;
}

int LevelDataHelper::Get_TypeIdAnalytics() {
    return Convert_AdvancedType_To_TypeIdAnalytics(Get_LevelType());
}

int LevelDataHelper::Get_LevelId_ByLevelType() {
    const AdvancedType type = Get_LevelType();
    switch (type) {
        case AdvancedType::Default:
            return Get_LevelId_Main();
        case AdvancedType::TheTowerOfLevels:
            return TowerLevelId();
        case AdvancedType::Drakkar:
        case AdvancedType::Bandit:
        case AdvancedType::Market: {
            // For these three kinds the number is the levelID inside the task asset, not the
            // progress counter that selected the asset.
            const auto task = Get_LevelTaskObject(type);
            return task ? task->levelID : kUnknownLevelId;
        }
    }
    Engine::Debug::LogError("[ERROR] Unknow levelType: <" + Number(type) + "> !");
    return kUnknownLevelId;
}

// Bandit and tower levels share "bubble_event" here, although their type ids are different
// constants.
std::optional<std::string> LevelDataHelper::Get_IAP_SourceTypeId_ByLevelType() {
    const AdvancedType type = Get_LevelType();
    switch (type) {
        case AdvancedType::Default:
            return "bubble_main";
        case AdvancedType::Drakkar:
            return "bubble_drakkar";
        case AdvancedType::Bandit:
        case AdvancedType::TheTowerOfLevels:
            return "bubble_event";
        case AdvancedType::Market:
            return "bubble_market";
    }
    Engine::Debug::LogError("[ERROR] Unknown levelTypeId: <" + Number(type) + "> !");
    return std::nullopt;
}

std::shared_ptr<LevelTaskObject> LevelDataHelper::Get_LevelTaskObject(AdvancedType levelType) {
    switch (levelType) {
        case AdvancedType::Default:
            return Get_LevelTaskObject_Main();
        case AdvancedType::Drakkar:
            return Get_LevelTaskObject_Drakkar();
        case AdvancedType::Bandit:
            return Get_LevelTaskObject_Bandits();
        case AdvancedType::TheTowerOfLevels:
            return Get_LevelTaskObject_TowerOfLevels();
        case AdvancedType::Market:
            return Get_LevelTaskObject_Market();
    }
    Engine::Debug::LogError("[ERROR] Unknow levelType: <" + Number(levelType) + ">");
    return nullptr;
}

std::shared_ptr<LevelTaskObject> LevelDataHelper::Get_LevelTaskObject_Main() {
    // Caps the asset name only. With a maximum of 500 and a player at 501, task 500 is loaded
    // while Get_LevelId_Main still gives 501.
    const int level =
        std::min(Get_LevelId_Main(), Core::Instance()->GameController()->GameSettings().maxBubblesLevel);
    return TaskAsset(PATH_MAIN, level);
}

std::shared_ptr<LevelTaskObject> LevelDataHelper::Get_LevelTaskObject_Drakkar() {
    const IDrakkarPacks* packs = Core::Instance()->Service<IDrakkarPacks>();
    if (!packs) return nullptr;
    const int current = packs->Get_CurrentLevelId();
    const int count = static_cast<int>(packs->Get_Levels().size());
    // Moves on to the next level until the pack is used up. With 10 levels, a current of 9 gives
    // 10, and a current of 10 stays 10.
    const int level = current < count ? current + 1 : current;
    return TaskAsset(std::string(PATH_DRAKKAR) + "/" + std::to_string(packs->GetCurrentPackId()), level);
}

std::shared_ptr<LevelTaskObject> LevelDataHelper::Get_LevelTaskObject_Bandits() {
    const ProgressData* progress = Progress();
    // Unlike the drakkar lookup, progress is the asset name without a shift, so the highest name
    // is MAX_BANDITS_LEVELS - 1.
    const int level = std::min(progress->AssaultOnTheVillage_CurrentProgress, MAX_BANDITS_LEVELS - 1);
    return TaskAsset(
        std::string(PATH_BANDITS) + "/" + std::to_string(progress->AssaultOnTheVillage_CurrentDayInAssault),
        level);
}

std::shared_ptr<LevelTaskObject> LevelDataHelper::Get_LevelTaskObject_TowerOfLevels() {
    return TaskAsset(PATH_TOWER_OF_LEVELS, TowerLevelId());
}

std::shared_ptr<LevelTaskObject> LevelDataHelper::Get_LevelTaskObject_Market() {
    const ProgressData* progress = Progress();
    const int market = progress->market_LastPlayedMarketId;
    const auto record = std::find_if(progress->MarketItems.begin(), progress->MarketItems.end(),
                                     [market](const MarketItem_Data& item) { return item.Id == market; });
    if (record == progress->MarketItems.end()) return nullptr;
    // Folders count markets from 1 while the stored ids are used as they are, so id 0 reads folder
    // "1". The long long literal keeps the addition from overflowing an int.
    const std::string folder = std::string(PATH_MARKET) + "/" + std::to_string(market + 1LL) + "/" +
                               std::to_string(record->MarketLevel);
    // Tries the level after the stored one first. With BubbleLevel 4 it asks for "5", and if that
    // asset is absent it returns "4", or null when both are missing.
    if (auto next = TaskAsset(folder, record->BubbleLevel + 1LL)) return next;
    return TaskAsset(folder, record->BubbleLevel);
}

// The whole text must be one number that fits an int. "12" gives 12, while "12a", " 12", "+12", an
// empty text and an overflowing number give 0, without an exception.
int ParseIntOrZero(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Follows the same whole-text rule and ignores the locale: "1.5" gives 1.5, "1,5" gives 0.
double ParseNumberOrZero(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

CurrencyLevelContext CurrencyLevelContext::Current() {
    const auto task = LevelDataHelper::Get_LevelTaskObject(LevelDataHelper::Get_LevelType());
    // The order of the values must match the struct: type id, level number, version, date. Without
    // a task the last two are 0, and a date text holding anything but a plain integer also becomes
    // 0.
    return {LevelDataHelper::Get_TypeIdAnalytics(), LevelDataHelper::Get_LevelId_ByLevelType(),
            task ? task->version : 0, task ? ParseIntOrZero(task->date) : 0};
}

}  // namespace Norvanes::Analytics
