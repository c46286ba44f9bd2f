/*
 * Hands the registries what core contributes to the game: services, two sound objects of the
 * island scene and the save blocks. The service factories run with the registry as their argument
 * and fetch from it the services they depend on, so StorageController has to be obtainable by the
 * time the AssetBundlesLoader and GameController factories run. The scene builders work in the
 * same deferred way, each receiving the parent transform for its object.
 */
#include "core/CoreModule.h"

#include <memory>

#include "core/Core.h"
#include "core/GameController.h"
#include "core/audio/QuestsSoundsManager.h"
#include "core/audio/SeaSoundManager.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/modules/SaveBlockRegistry.h"
#include "core/modules/SceneSlots.h"
#include "core/modules/ServiceRegistry.h"
#include "core/player_data/ABTestData.h"
#include "core/player_data/IAPData.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/RequestData.h"
#include "core/player_data/ShopData.h"
#include "core/player_data/StorageController.h"
#include "core/player_data/UserData.h"
#include "core/utils/NetworkUtilities.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"

void CoreModule::RegisterServices(ServiceRegistry& services) {
    services.Step([](ServiceRegistry& registry) {
        // The handler captures nothing and looks the Core up at each warning, so a warning that
        // comes while there is no Core is simply ignored.
        Engine::Application::OnLowMemory().Subscribe([] {
            if (Core* core = Core::Instance()) core->OnLowMemory();
        });
        registry.Trace("OnLowMemory");
    });
    services.Provide<StorageController>(
        "StorageController", [](ServiceRegistry&) { return std::make_unique<StorageController>(); });
    services.Provide<NetworkUtilities>("NetworkUtilities",
                                       [](ServiceRegistry&) { return std::make_unique<NetworkUtilities>(); });
    services.Provide<AssetBundlesLoader>("AssetBundlesLoader", [](ServiceRegistry& registry) {
        auto loader = std::make_unique<AssetBundlesLoader>();
        // Storage gets only a plain pointer; ownership leaves with the returned unique_ptr. Moving
        // that pointer does not move the loader, so the address given here stays valid for as long
        // as the returned owner keeps it.
        registry.Get<StorageController>()->SetAssetBundlesLoader(loader.get());
        return loader;
    });
    services.Provide<GameController>("GameController", [](ServiceRegistry& registry) {
        return std::make_unique<GameController>(
            GameController::Services{registry.Get<StorageController>(), registry.Get<IGameAnalytics>(),
                                     registry.Get<IOnlineServices>(), Core::Instance()});
    });
}

void CoreModule::BuildScenePart(SceneSlots& slots) {
    // The island's quest and building one-shots, there before anything of the island plays one.
    slots.Add("world", QuestsSoundsManager::kClassName, [](Engine::Transform* parent) {
        Engine::GameObject* sounds = Engine::GameObject::Create(QuestsSoundsManager::kClassName, parent);
        sounds->AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
        sounds->AddComponent<QuestsSoundsManager>();
    });
    // The island's sea sound.
    slots.Add("world", SeaSoundManager::kClassName, [](Engine::Transform* parent) {
        Engine::GameObject* sea = Engine::GameObject::Create(SeaSoundManager::kClassName, parent);
        // An assignment evaluates its right side first, so the AudioSource is added before the
        // SeaSoundManager that refers to it.
        sea->AddComponent<SeaSoundManager>()->audioSource = sea->AddComponent<Engine::AudioSource>();
    });
}

void CoreModule::RegisterSaveBlocks(SaveBlockRegistry& blocks) {
    constexpr unsigned kSynced = SaveBlockRegistry::kUpdate | SaveBlockRegistry::kApply;
    blocks.Add<ProgressData>("progressData", kSynced);
    blocks.Add<RequestData>("requestData", kSynced);
    blocks.Add<UserData>("userData", kSynced);
    blocks.Add<IAPData>("iapData", kSynced);
    // ShopData is the exception here: it takes kNoSync, while the other blocks take both the
    // update and the apply flag.
    blocks.Add<ShopData>("shopData", SaveBlockRegistry::kNoSync);
    blocks.Add<ABTestData>("abData", kSynced);
}
