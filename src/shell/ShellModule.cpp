/*
 * Plugs the shell into the game: it registers the scene loader and the start screen as services,
 * builds two persistent windows and passes each island arrival to IslandChecks. The loader is
 * created by one entry and lent under its interface by another, so both lookups reach one object
 * and one set of scene names. The window lambdas receive a root object and a component, and wire
 * the child objects and texts into that component.
 */
#include "shell/ShellModule.h"

#include <memory>

#include "core/modules/ServiceRegistry.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/EntryScene.h"
#include "shell/IslandChecks.h"
#include "shell/SceneLoader.h"
#include "shell/StartScreen.h"
#include "shell/UISceneLoadingScreen.h"
#include "ui/PopupTemplates.h"
#include "ui/PopupsDatabase.h"
#include "ui/UIConstants.h"
#include "ui/UITweenWindowAnimation.h"

// A declaration is enough here: the type is only named as a template argument to order the
// services.
class NotificationsController;

using Engine::GameObject;

namespace {

// The curtain's opening must report its end: the ready step runs from it.
constexpr float kCurtainFade = 0.3f;

Engine::UI::Text* AddText(GameObject& parent, const std::string& name) {
    return GameObject::Create(name, &parent.transform())->AddComponent<Engine::UI::Text>();
}

}  // namespace

void ShellModule::RegisterServices(ServiceRegistry& services) {
    services.Provide<SceneLoader>(
        "SceneLoader", [](ServiceRegistry&) { return std::make_unique<SceneLoader>(); },
        ServiceRegistry::Before<NotificationsController>());
    // Creates nothing: the interface resolves to the SceneLoader provided above, which stays its
    // owner. Both entries carry the same ordering, so the interface is ready as early as the
    // class.
    services.Lend<ISceneLoader>(
        {}, [](ServiceRegistry& registry) -> ISceneLoader* { return registry.Get<SceneLoader>(); },
        ServiceRegistry::Before<NotificationsController>());
    services.Provide<IStartScreen>({}, [](ServiceRegistry&) { return std::make_unique<StartScreen>(); });
}

// The persistent windows: the loading curtain and the built-in consent window.
void ShellModule::RegisterWindows(PopupsDatabase& windows) {
    windows.Add<UISceneLoadingScreen>(
        UIConstants::WINDOW_SCENE_LOADING_SCREEN, [](GameObject& root, UISceneLoadingScreen& curtain) {
            // The same constant is the key the window is added under, its nameID and the name of
            // its panel; change them together.
            curtain.nameID = UIConstants::WINDOW_SCENE_LOADING_SCREEN;
            UITweenWindowAnimation::DressWindow(root, curtain, true, kCurtainFade, kCurtainFade);
            PopupTemplates::Fill(root.transform());
            PopupTemplates::AddPanel(root, UIConstants::WINDOW_SCENE_LOADING_SCREEN);
            curtain.audioSource = root.AddComponent<Engine::AudioSource>();
            curtain.loadingClip = Engine::AudioClip::Register("loading", 1.2f);
        });
    windows.Add<UIPrivacyPolicyWindow>(
        UIPrivacyPolicyWindow::kTemplateName, [](GameObject& root, UIPrivacyPolicyWindow& window) {
            window.nameID = UIPrivacyPolicyWindow::kTemplateName;
            UITweenWindowAnimation::DressWindow(root, window, false, 0, 0);
            window.titleTextElement = AddText(root, "Title");
            window.descriptionTextElement = AddText(root, "Description");
            GameObject* accept = GameObject::Create("Accept", &root.transform());
            window.acceptTextElement = AddText(*accept, "Text");
            // The handler keeps a Ref, not the raw pointer, so a click that comes after the window
            // is destroyed finds null and does nothing.
            accept->AddComponent<Engine::UI::Button>()->onClick().Subscribe(
                [self = Engine::Ref<UIPrivacyPolicyWindow>(&window)] {
                    if (UIPrivacyPolicyWindow* open = self.Get()) open->OnAcceptButtonClick();
                });
        });
}

void ShellModule::OnIslandArrived(IslandArrival& arrival) {
    IslandChecks::AddChecks(arrival);
}
