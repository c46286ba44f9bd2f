/*
 * Gives code outside the island one interface to its locations, windows, camera, quests and
 * cutscenes. Calls are passed on to the current Locations, UIGameController or CameraController,
 * which are looked up anew each time and not stored here. Queries fall back to a neutral answer
 * such as false, 0 or null when their target is absent, and commands do nothing. Subscriptions
 * hand back a function that undoes them.
 */
#include "island/IslandScene.h"

#include <string>

#include "core/SceneNames.h"
#include "economy/UIMoreLivesPopUp.h"
#include "engine/Scene.h"
#include "island/BuildingGameObject.h"
#include "island/BuildingInteract.h"
#include "island/CameraController.h"
#include "island/CharacterInteract.h"
#include "island/DirectStarter.h"
#include "island/Locations.h"
#include "story/UICharacterDialogueWindow.h"
#include "tutorial/FUESystem.h"
#include "ui/UIGameController.h"
#include "ui/UIQuitGamePopup.h"

namespace {

bool InIslandScene() {
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene && scene->name() == SceneNames::kIsland;
}

}  // namespace

Engine::Component* IslandScene::Root() const {
    return Locations::Instance();
}

// DirectStarter::Start clears this flag on the scene's first frame, so the answer is only useful
// before that.
bool IslandScene::IsDirectStart() const {
    return DirectStarter::isDirectStart;
}

// A running cutscene blocks saving, and so does an island whose LC is not there yet.
bool IslandScene::CanSave() const {
    return Locations::Instance() && Locations::Instance()->LC && !IsCutSceneRunning();
}

bool IslandScene::IsQuestRun() const {
    const Locations* island = Locations::Instance();
    return island && island->LC && island->LC->IsQuestRun;
}

// An absent island, LC or current chapter all give nullopt. The id is returned as a copy, so it
// stays valid when the chapter changes.
std::optional<std::string> IslandScene::CurrentChapterId() const {
    Locations* island = Locations::Instance();
    const auto* chapter = island && island->LC ? island->LC->QuestSystem().GetCurrentChapter() : nullptr;
    if (!chapter) return std::nullopt;
    return chapter->Id;
}

void IslandScene::RepairSave() {
    if (Locations* island = Locations::Instance(); island && island->LC) island->LC->RepairSave();
}

void IslandScene::ShowHUD() {
    if (UIGameController* windows = UIGameController::Instance()) windows->ShowHUD();
}

void IslandScene::HideHUD() {
    if (UIGameController* windows = UIGameController::Instance()) windows->HideHUD();
}

bool IslandScene::HasWindows() const {
    return UIGameController::HasInstance();
}

void IslandScene::CloseAllOpenedWindow() {
    if (UIGameController* windows = UIGameController::Instance()) windows->CloseAllOpenedWindow();
}

bool IslandScene::IsWindowOpen() const {
    return OpenedWindowsCount() > 0;
}

int IslandScene::OpenedWindowsCount() const {
    const UIGameController* windows =
        UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    return windows ? windows->GetOpenedWindowsCount() : 0;
}

int IslandScene::JournalTab() const {
    const UIGameController* windows =
        UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    // 0 is also the answer without a HUD or a journal handler, so it does not prove that a journal
    // exists.
    return windows && windows->handlers.journalTab ? windows->handlers.journalTab() : 0;
}

void IslandScene::OpenJournal() {
    UIGameController* windows = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    UIBaseWindow* journal = windows && windows->handlers.journal ? windows->handlers.journal() : nullptr;
    if (journal) journal->OpenWindow();
}

// Only an available quest has a price here. A completed quest gives nullopt, while an available
// one that costs nothing gives 0.
std::optional<int> IslandScene::AvailableQuestPrice(const std::string& questId) const {
    Locations* island = Locations::Instance();
    const auto* quest = island && island->LC ? island->LC->QuestSystem().GetQuestByName(questId) : nullptr;
    if (!quest || quest->Status != Assets::Scripts::Quests::Quest::State::Available) return std::nullopt;
    return quest->PriceStars;
}

// Looks at the windows under popupsParent and not at the opened count, so a popup that is still
// closing counts as shown.
bool IslandScene::IsPopupShown() const {
    UIGameController* windows = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    if (!windows || !windows->popupsParent) return false;
    for (const UIBaseWindow* window : windows->popupsParent->GetComponentsInChildren<UIBaseWindow>())
        if (!window->IsWindowCompletelyClosed()) return true;
    return false;
}

Engine::Camera* IslandScene::UICamera() const {
    const UIGameController* windows =
        UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    return windows ? windows->UICamera.Get() : nullptr;
}

bool IslandScene::IsCameraFrozen() const {
    const CameraController* camera = CameraController::Instance();
    return camera && camera->IsFreezed();
}

void IslandScene::SetCameraFrozen(bool frozen) {
    if (CameraController* camera = CameraController::Instance()) camera->SetIsFreezed(frozen);
}

// The result tells only whether there is a camera. A null target releases the camera from its
// transform and still returns true, and this path makes no SetIsFreezed call of its own.
bool IslandScene::FollowWithCamera(Engine::Transform* target) {
    CameraController* camera = CameraController::Instance();
    if (!camera) return false;
    if (!target) {
        camera->ResetTargetTransform();
        return true;
    }
    camera->SetIsFreezed(true);
    camera->SetTargetTransform(*target, camera->defaultLerpValue);
    return true;
}

void IslandScene::ResetCameraSpeed() {
    if (CameraController* camera = CameraController::Instance()) camera->ResetSpeed();
}

bool IslandScene::IsCutSceneRunning() const {
    const Locations* island = Locations::Instance();
    return island && island->LC && island->LC->ActionManager()->IsRunning;
}

void IslandScene::SetCutSceneRunning(bool running) {
    // Writes the same flag that IsCutSceneRunning reads, so setting it to true also makes CanSave
    // refuse.
    if (Locations* island = Locations::Instance(); island && island->LC)
        island->LC->ActionManager()->IsRunning = running;
}

// Buildings are tried first, so an object with both components reports its building's press. With
// neither, the returned function is empty and onPress is dropped; the caller must test the result,
// since calling an empty std::function throws.
std::function<void()> IslandScene::SubscribeToPress(Engine::GameObject& object,
                                                    std::function<void()> onPress) {
    if (object.GetComponent<BuildingInteract>()) return SubscribeToPressComplete(object, std::move(onPress));
    if (auto* character = object.GetComponent<CharacterInteract>()) {
        const Engine::Subscription id = character->OnCharacterClick.Subscribe(std::move(onPress));
        // The Ref is tested when the function runs, so unsubscribing after the character is gone
        // does nothing.
        return [character = Engine::Ref<CharacterInteract>(character), id] {
            if (character) character->OnCharacterClick.Unsubscribe(id);
        };
    }
    return {};
}

std::function<void()> IslandScene::SubscribeToPressComplete(Engine::GameObject& object,
                                                            std::function<void()> onPress) {
    auto* building = object.GetComponent<BuildingInteract>();
    if (!building) return {};
    const Engine::Subscription id = building->OnPressComplete.Subscribe(std::move(onPress));
    return [building = Engine::Ref<BuildingInteract>(building), id] {
        if (building) building->OnPressComplete.Unsubscribe(id);
    };
}

void IslandScene::StopSiegeArrow() {
    if (UIGameController* windows = UIGameController::Instance())
        windows->FueArrowController().Siege.Stop_CheckShow();
}

void IslandScene::OfferMoreLives(std::function<void()> accepted) {
    UIGameController* windows = UIGameController::Instance();
    if (!windows) return;
    windows->GetWindow<UIMoreLivesPopUp>()->OpenPopup(
        [accepted = std::move(accepted)](PopupCallbackParameters result) {
            // Any other outcome of the popup is ignored, so a caller that must react to a refusal
            // does not hear of it here.
            if (result.CallbackType == PopupCallbackType::Accepted) accepted();
        });
}

void IslandScene::OnStartBubbleLevel() {
    if (UIGameController* windows = UIGameController::Instance())
        windows->FueArrowController().Callback_ClickStartBubbleLevel();
}

// Handles the back key by priority: a running dialogue first, then open windows, then the quit
// popup. During a quest only the dialogue can react.
void IslandScene::OnBackKey() {
    Locations* island = Locations::Instance();
    // Kept as a function because the state is read twice. If the dialogue's button ends the quest,
    // the second test sees that and the same key press goes on to the windows.
    const auto questRuns = [&] { return island && island->LC && island->LC->IsQuestRun; };
    if (questRuns() && InIslandScene()) {
        if (UIGameController* windows = UIGameController::Instance()) {
            auto* dialogue = windows->GetWindow<UICharacterDialogueWindow>();
            if (dialogue && dialogue->isDialogueStart) {
                // A visible accept button means the dialogue waits for an answer, so back accepts;
                // otherwise it skips.
                if (dialogue->goAcceptButton && dialogue->goAcceptButton->activeInHierarchy())
                    dialogue->OnAcceptedButtonClick();
                else
                    dialogue->OnSkipButtonClick();
            }
        }
    }
    if (island && !questRuns() && InIslandScene()) {
        // A true result from CloseAllOpenedWindow uses up the press, so quitting is offered only
        // on a press that closed nothing, and not while a tutorial is active.
        if (UIGameController* windows = UIGameController::Instance();
            windows && !windows->CloseAllOpenedWindow()) {
            const FUE::Core::FUEManager* tutorial = FUE::FUESystem::FUEManager();
            if (!tutorial || !tutorial->IsActive)
                if (auto* quit = windows->GetWindow<UIQuitGamePopup>()) quit->OpenWindow();
        }
    }
}

bool IslandScene::RunCutScene(const std::string& graphName) {
    Locations* island = Locations::Instance();
    if (!island || !island->LC) return false;
    ::ActionManager* runner = island->LC->ActionManager();
    // The graph is started only if it was read, and true means that both steps succeeded.
    return runner->ReadWithPlainQuest(graphName, true) && runner->DoStart();
}

// Returns null when the building, the skin id or the skin's object is missing.
Engine::GameObject* IslandScene::BuildingSkin(const std::string& building, int skinId) const {
    BuildingGameObject* found = Locations::FindBuildingByName(building);
    SkinObject* skin = found ? found->GetBuildingSkinById(skinId) : nullptr;
    return skin ? skin->data.skinGO.Get() : nullptr;
}
