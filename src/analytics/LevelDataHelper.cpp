#include "analytics/LevelDataHelper.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "analytics/AnalyticsSink.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace Norvanes::Analytics {

namespace {

constexpr int kUnknownLevelId = -9999;

bool InLevelScene() {
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene && scene->name() == "VeviruvUvodeve";
}

bool IsKnown(AdvancedType type) {
    switch (type) {
        case AdvancedType::Default:
        case AdvancedType::Drakkar:
        case AdvancedType::Bandit:
        case AdvancedType::TheTowerOfLevels:
        case AdvancedType::Market:
            return true;
    }
    return false;
}

std::string Number(AdvancedType type) {
    return std::to_string(static_cast<int>(type));
}

}  // namespace

AdvancedType LevelDataHelper::Get_LevelType() {
    Core* core = Core::Instance();
    if (InLevelScene()) return core->GameController()->LevelType;
    return static_cast<AdvancedType>(core->StorageController()->Progress()->Analytics_LastPlayedLevelType);
}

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
    Core* core = Core::Instance();
    switch (type) {
        case AdvancedType::Default:
            return Get_LevelId_Main();
        case AdvancedType::TheTowerOfLevels:
            return InLevelScene() ? core->GameController()->LevelId
                                  : core->StorageController()->Progress()->Analytics_LastPlayedLevelId;
        case AdvancedType::Drakkar:
        case AdvancedType::Bandit:
        case AdvancedType::Market: {
            const auto task = Get_LevelTaskObject(type);
            return task ? task->levelID : kUnknownLevelId;
        }
    }
    Engine::Debug::LogError("[ERROR] Unknow levelType: <" + Number(type) + "> !");
    return kUnknownLevelId;
}

std::string LevelDataHelper::Get_IAP_SourceTypeId_ByLevelType(AdvancedType type) {
    switch (type) {
        case AdvancedType::Drakkar:
            return "bubble_drakkar";
        case AdvancedType::Bandit:
        case AdvancedType::TheTowerOfLevels:
            return "bubble_event";
        case AdvancedType::Market:
            return "bubble_market";
        case AdvancedType::Default:
            break;
    }
    return "bubble_main";
}

std::shared_ptr<LevelTaskObject> LevelDataHelper::Get_LevelTaskObject(AdvancedType levelType) {
    if (!IsKnown(levelType)) {
        Engine::Debug::LogError("[ERROR] Unknow levelType: <" + Number(levelType) + ">");
        return nullptr;
    }
    if (levelType != AdvancedType::Default) return nullptr;
    Core* core = Core::Instance();
    ::AssetBundlesLoader* loader = core->AssetBundlesLoader();
    if (!loader) return nullptr;
    const GameController* game = core->GameController();
    const int level = std::min(Get_LevelId_Main(), game->GameSettings().maxBubblesLevel);
    return loader->GetTaskAsset("MainLevelTasks", std::to_string(level));
}

int ParseIntOrZero(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

double ParseNumberOrZero(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void PutCurrencyLevelContext(AnalyticsEvent& event) {
    const auto task = LevelDataHelper::Get_LevelTaskObject(LevelDataHelper::Get_LevelType());
    event.Put("TypeId", LevelDataHelper::Get_TypeIdAnalytics())
        .Put("LevelId", LevelDataHelper::Get_LevelId_ByLevelType())
        .Put("LevelVer", task ? task->version : 0)
        .Put("LevelVerDate", task ? ParseIntOrZero(task->date) : 0);
}

}  // namespace Norvanes::Analytics
