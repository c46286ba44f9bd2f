/*
 * Plugs the island into the game: it registers component types, services, windows, scene slots,
 * arrival steps and save blocks with the registries handed to it. Most of the work is deferred,
 * since the methods hand over functions that the registries call later. The scene slots create the
 * objects that the arrival steps then look up by type or by building name, so a step has to cope
 * with an object that is not there. Building skins and the customise window have helpers of their
 * own.
 */
#include "island/IslandModule.h"
#include "island/UIBubbles.h"

#include <memory>

#include "core/Core.h"
#include "core/audio/SeaSoundManager.h"
#include "core/content/ResourceManager.h"
#include "core/modules/IslandArrival.h"
#include "core/modules/SaveBlockRegistry.h"
#include "core/modules/SceneSlots.h"
#include "core/modules/ServiceRegistry.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "economy/UIAdvertismentButton.h"
#include "economy/UIDailyBonusNewPopup.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Renderer.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "island/AnimalArea.h"
#include "island/AnimationObject.h"
#include "island/AnimationObjectsActivator.h"
#include "island/BaseCharacter.h"
#include "island/BirdMovementController.h"
#include "island/BirdsController.h"
#include "island/BuildingData.h"
#include "island/BuildingGameObject.h"
#include "island/BuildingInteract.h"
#include "island/BuildingInteractGoToModifier.h"
#include "island/BuildingSettingsController.h"
#include "island/BuildingSkinComponents.h"
#include "island/BuildingTransitions.h"
#include "island/CameraController.h"
#include "island/CharacterAnimatorController.h"
#include "island/CharacterAudioController.h"
#include "island/CharacterData.h"
#include "island/CharacterInteract.h"
#include "island/CharacterStateBehaviours.h"
#include "island/DayNight.h"
#include "island/DefaultBuildingTweenAnimation.h"
#include "island/DirectStarter.h"
#include "island/Exterior.h"
#include "island/IslandSaveRepair.h"
#include "island/IslandScene.h"
#include "island/KeyboardInputController.h"
#include "island/KrakenAnimationController.h"
#include "island/Location.h"
#include "island/LocationBuildingAudio.h"
#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "island/MarketIsland.h"
#include "island/MovementController.h"
#include "island/PassersController.h"
#include "island/PassersData.h"
#include "island/PathfinderManager.h"
#include "island/ShopIsland.h"
#include "island/SouvenirsIsland.h"
#include "island/SpriteRenderersCache.h"
#include "island/UIBuildingIconsContainer.h"
#include "island/UICustomizeBuildingWindow.h"
#include "island/UIDragonTricksPopup.h"
#include "island/UIIconsBubble.h"
#include "island/WaypointCreator.h"
#include "island/WaypointNode.h"
#include "island/WaypointPathfinder.h"
#include "journal/ShopController.h"
#include "ui/HudParts.h"
#include "ui/PopupsDatabase.h"
#include "ui/UIGameController.h"

// A forward declaration is enough, because the type only serves as the key that positions the save
// blocks in RegisterSaveBlocks.
class RequestData;

namespace {

// The island's layout: the camera in its tilted pose with its tuning, and the root with the locations and
// their buildings. Without a readable layout (logged by the reader) a bare root and camera stand in.
void BuildIsland(Engine::Transform* parent) {
    if (const auto layout = ResourceManager::GetResource<Engine::Prefab>("Templates/Island")) {
        layout->Instantiate(parent)->SetName("Island");
        return;
    }
    Engine::Debug::LogError(
        "The island layout Templates/Island is missing or unreadable; the island has no locations");
    Engine::GameObject::Create("Locations", parent)->AddComponent<Locations>();
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera", parent);
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Engine::Camera>();
    // The bare camera gets a controller too, because the arrival steps and IslandScene reach the
    // island camera through CameraController and not through the Camera component.
    cameraObject->AddComponent<CameraController>();
}

// The pieces of building skins and their transition effects.
void RegisterSkinComponents() {
    // This engine renderer is registered here with the skins that use meshes, apart from the
    // Camera and SpriteRenderer entries that open RegisterServices.
    Engine::ComponentTypes::Register<Engine::SkinnedMeshRenderer>();
    Engine::ComponentTypes::Register<BuildingSkinComponent>();
    Engine::ComponentTypes::Register<BuildingLocationComponent>();
    Engine::ComponentTypes::Register<BuildingSkinChildItem>();
    Engine::ComponentTypes::Register<BuildingSkinHideChildItem>();
    Engine::ComponentTypes::Register<BuildingSkinScaleChildItem>();
    Engine::ComponentTypes::Register<BuildingSkinWithChildsComponent>();
    Engine::ComponentTypes::Register<BuildingSkinFadeComponent>();
    Engine::ComponentTypes::Register<BuildingSkinMeshMaterialComponent>();
    Engine::ComponentTypes::Register<BuildingSkinGameObject>();
    Engine::ComponentTypes::Register<BuildingSkinDependencyObjects>();
    Engine::ComponentTypes::Register<BuildingAudioTransition>();
    Engine::ComponentTypes::Register<BuildingParticlesTransition>();
    Engine::ComponentTypes::Register<BuildingTweenTransition>();
}

}  // namespace

// Registers the types first and the services after them. The services are given as factories, so
// no controller or island object is constructed by the lambdas until the registry calls them.
// Engine types that the island uses, such as Animator and BoxCollider, are registered in the same
// run as the island's own.
void IslandModule::RegisterServices(ServiceRegistry& services) {
    Engine::ComponentTypes::Register<Engine::Camera>();
    Engine::ComponentTypes::Register<Engine::SpriteRenderer>();
    Engine::ComponentTypes::Register<CameraController>();
    Engine::ComponentTypes::Register<KeyboardInputController>();
    Engine::ComponentTypes::Register<Locations>();
    Engine::ComponentTypes::Register<Location>();
    Engine::ComponentTypes::Register<Exterior>();
    Engine::ComponentTypes::Register<LocationBuildingAudio>();
    Engine::ComponentTypes::Register<DayNight>();
    Engine::ComponentTypes::Register<BuildingGameObject>();
    Engine::ComponentTypes::Register<BuildingInteract>();
    Engine::ComponentTypes::Register<BuildingInteractModifier>();
    Engine::ComponentTypes::Register<BuildingInteractGoToModifier>();
    Engine::ComponentTypes::Register<DefaultBuildingTweenAnimation>();
    RegisterSkinComponents();
    Engine::ComponentTypes::Register<AnimationObject>();
    Engine::ComponentTypes::Register<DirectStarter>();
    Engine::ComponentTypes::Register<Engine::Animator>();
    Engine::ComponentTypes::Register<Engine::AudioSource>();
    Engine::ComponentTypes::Register<Engine::BoxCollider>();
    Engine::ComponentTypes::Register<Engine::PhysicsRaycaster>();
    Engine::ComponentTypes::Register<BaseCharacter>();
    Engine::ComponentTypes::Register<BirdPerson>();
    Engine::ComponentTypes::Register<CarObject>();
    Engine::ComponentTypes::Register<CatPerson>();
    Engine::ComponentTypes::Register<CharacterAnimatorController>();
    Engine::ComponentTypes::Register<CharacterAudioController>();
    Engine::ComponentTypes::Register<CharacterSoundEvent>();
    Engine::ComponentTypes::Register<CharacterInteract>();
    Engine::ComponentTypes::Register<MainCharacterAI>();
    Engine::ComponentTypes::Register<MovementController>();
    Engine::ComponentTypes::Register<WaypointNode>();
    Engine::ComponentTypes::Register<WaypointPathfinder>();
    Engine::ComponentTypes::Register<PathfinderManager>();
    Engine::ComponentTypes::Register<WaypointCreator>();
    Engine::ComponentTypes::Register<AnimationObjectsActivator>();
    Engine::ComponentTypes::Register<PassersController>();
    Engine::ComponentTypes::Register<BirdsController>();
    Engine::ComponentTypes::Register<BirdMovementController>();
    // The passers' database is an asset and not a component, so it goes to AssetTypes, unlike its
    // neighbours.
    Engine::AssetTypes::Register<Passers::PassersDataBase>();
    Engine::ComponentTypes::Register<Engine::SkeletonAnimation>();
    Engine::ComponentTypes::Register<KrakenAnimationController>();
    Engine::ComponentTypes::Register<AnimalArea>();
    Engine::ComponentTypes::Register<UIIconsBubble>();
    Engine::ComponentTypes::Register<SpriteRenderersCache>();
    Engine::ComponentTypes::Register<LeavesController>();
    CharacterStateBehaviours::Register();
    // The buildings' settings come with the journal's controllers, before the shop's.
    services.Provide<BuildingSettingsController>(
        "BuildingSettingsController",
        [](ServiceRegistry&) { return std::make_unique<BuildingSettingsController>(); },
        ServiceRegistry::Before<Shop::ShopController>(),
        [](BuildingSettingsController& settings, ServiceRegistry& registry) {
            // Init is kept out of the factory and runs on the finished object. The trace entry
            // follows it, so an entry in the trace means that Init has returned.
            settings.Init();
            registry.Trace("BuildingSettingsController.Init");
        });
    // This service and the three after it are provided under their interface types, so code that
    // asks for one depends on the interface and not on the island class behind it. They have no
    // name, no ordering and no separate Init step, unlike the settings controller above.
    services.Provide<IIslandScene>({}, [](ServiceRegistry&) { return std::make_unique<IslandScene>(); });
    services.Provide<Shop::IShopIsland>({}, [](ServiceRegistry&) { return std::make_unique<ShopIsland>(); });
    services.Provide<Markets::IMarketIsland>(
        {}, [](ServiceRegistry&) { return std::make_unique<MarketIsland>(); });
    services.Provide<Souvenirs::ISouvenirsIsland>(
        {}, [](ServiceRegistry&) { return std::make_unique<SouvenirsIsland>(); });
}

// BuildTemplate is passed as a function and not called here, so registering a window does not
// itself build its template.
void IslandModule::RegisterWindows(PopupsDatabase& windows) {
    windows.AddIslandWindow<UICustomizeBuildingWindow>(UICustomizeBuildingWindow::BuildTemplate);
    windows.AddIslandWindow<UIDragonTricksPopup>(UIDragonTricksPopup::BuildTemplate);
}

namespace {

// A building's customise window; the HUD hides meanwhile and, unless the customisation is free, comes back
// at its close.
void RegisterCustomizeBuilding(UIGameController& hud) {
    UIGameController* owner = &hud;
    // The handler is stored in the same hud that its captured pointer refers to, so the pointer
    // stays good for as long as the handler can be reached through that hud.
    hud.handlers.customizeBuilding = [owner](BuildingGameObject* building,
                                             std::function<void(PopupCallbackParameters)> callback,
                                             bool freeCustomization) {
        auto* window = owner->GetWindow<UICustomizeBuildingWindow>();
        // Leaves before the bars are touched. Hiding them without a window would leave nothing
        // whose close could bring them back. The caller's callback is not run in this case.
        if (!window) return;
        window->OpenCustomizeBuildingWindow(
            building,
            [owner, callback = std::move(callback), freeCustomization](PopupCallbackParameters result) {
                // The caller's callback runs first and the bars return after it, so the callback
                // still sees the HUD in its hidden state. After a free customisation this handler
                // leaves the bars hidden, and showing them again is up to other code.
                callback(std::move(result));
                if (!freeCustomization) {
                    owner->ShowBottomElements();
                    owner->ShowTopElements();
                }
            },
            freeCustomization, false);
        owner->HideBottomElements();
        owner->HideTopElements();
    };
}

}  // namespace

// Adds four slots in two groups, and the order within each group matters. The starter's slot
// searches for the Locations that the island's slot creates, so it has to be built later. The
// bubbles are added after the building icons because they are drawn over them.
void IslandModule::BuildScenePart(SceneSlots& slots) {
    slots.Add("world", "Island", BuildIsland, SeaSoundManager::kClassName);
    // The island's starter, after the rest of the world.
    slots.Add("world", "DirectStarter", [](Engine::Transform* parent) {
        // The reference is filled in right after creation, before the starter's Start runs on the
        // first frame. With no Locations found it stays empty, and DirectStarter then builds
        // nothing.
        auto* starter = Engine::GameObject::Create("DirectStarter", parent)->AddComponent<DirectStarter>();
        starter->locations = Engine::FindObjectOfType<Locations>(true);  // the scene is not awake yet
    });
    // The icons over the buildings, under the windows.
    slots.Add(
        "popups", "BuildingIcons",
        [](Engine::Transform* canvas) {
            UIBuildingIconsContainer::BuildHudPart(*canvas);
            // The customise handler is attached in this slot because the canvas, from which the
            // HUD is looked up, is at hand here. The HUD must therefore exist before the slot is
            // built.
            RegisterCustomizeBuilding(HudParts::Hud(*canvas));
        },
        "Popups");
    // The bubbles over the characters, over the icons and under the windows.
    slots.Add(
        "popups", "Bubbles", [](Engine::Transform* canvas) { UIBubbles::BuildHudPart(*canvas); }, "Popups");
}

// Queues two independent steps that tie a floating button to a building and to the island camera.
// A return inside a step ends only that step, so a missing daily-bonus button does not stop the ad
// button from being set up.
void IslandModule::OnIslandArrived(IslandArrival& arrival) {
    // The floating daily-bonus button over the daily board, seen through the island camera; it polls on the
    // island root once the daily bonus has been introduced.
    arrival.Add("daily-bonus button", [](IslandArrival&) {
        auto* button = Engine::FindObjectOfType<DailyBonusButton>();
        Locations* island = Locations::Instance();
        if (!button || !island) return;
        BuildingGameObject* board = Locations::FindBuildingByName("L1_DailyBoard");
        // The anchor is chosen in order: the board's icon attach point, else the board's own
        // transform, else nothing. A board without an attach point thus still carries the button
        // at its origin, and a missing board clears the button's target.
        Engine::Transform* point = board ? board->GetIconAttachPoint() : nullptr;
        if (!point && board) point = &board->transform();
        button->_positionOfWorldObject = point ? &point->gameObject() : nullptr;
        const CameraController* camera = CameraController::Instance();
        button->islandCamera = camera ? camera->MainCamera() : nullptr;
        // The anchor and the camera are already set at this point, so a player who has not been
        // introduced to the daily bonus gets a positioned button that is neither initialised nor
        // checked. The line relies on the Core, its storage and the progress being in place on
        // arrival.
        if (!Core::Instance()->StorageController()->Progress()->dayBonus_IsCanShow) return;
        button->Init();
        // The island is passed in as the object that carries the polling. CanShow is raised last,
        // once the button has been initialised and its check started.
        button->CheckShow(*island);
        button->CanShow = true;
    });
    // The rewarded-video button over the tent, seen through the island camera.
    arrival.Add("ad button", [](IslandArrival&) {
        auto* button = Engine::FindObjectOfType<UIAdvertismentButton>(true);
        if (!button || !Locations::Instance()) return;
        BuildingGameObject* flag = Locations::FindBuildingByName(UIAdvertismentButton::kWorldPoint);
        // Follows the same order as the daily board: attach point, then the building's transform,
        // then no target.
        Engine::Transform* point = flag ? flag->GetIconAttachPoint() : nullptr;
        if (!point && flag) point = &flag->transform();
        button->_positionOfWorldObject = point ? &point->gameObject() : nullptr;
        const CameraController* camera = CameraController::Instance();
        button->islandCamera = camera ? camera->MainCamera() : nullptr;
        // No progress flag is consulted here, so every arrival that finds both the button and the
        // island initialises the button and runs its check.
        button->Init();
        button->CheckShow();
    });
}

// Each block pairs a reader with a repair function. The repairs work on the live island and not on
// the block alone, so they need the objects that IslandSaveRepair::Run lends to the repair
// manager.
void IslandModule::RegisterSaveBlocks(SaveBlockRegistry& blocks) {
    // The island's buildings and characters go between the quests and the inbox requests in the save.
    blocks
        .Add<BuildingData>("buildingData", SaveBlockRegistry::kUpdate,
                           SaveBlockRegistry::Before<RequestData>())
        .Read(BuildingData::Read)
        .Repair(IslandSaveRepair::RepairBuildings);
    // The block type is also the key by which RepairCharacters fetches this list from the local
    // saves to record a character it has placed.
    blocks
        .Add<CharacterData>("characterData", SaveBlockRegistry::kUpdate,
                            SaveBlockRegistry::Before<RequestData>())
        .Read(CharacterData::Read)
        .Repair(IslandSaveRepair::RepairCharacters);
}
