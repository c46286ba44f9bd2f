#include "app/GameScenes.h"

#include "app/Modules.h"
#include "core/modules/GameModule.h"
#include "core/modules/SceneSlots.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Core.h"
#include "core/animation/StateBehaviours.h"
#include "core/audio/AudioManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "online/GameServerAPI.h"
#include "online/GameServerUpdater.h"
#include "online/Server.h"
#include "shell/EntryScene.h"
#include "shell/LoadingHintsController.h"
#include "shell/StartLoading.h"
#include "ui/PopupTemplates.h"
#include "ui/PopupsDatabase.h"
#include "ui/UIGameController.h"
#include "ui/UIMainController.h"
#include "ui/UITweenMoveAnimation.h"
#include "ui/UIUpdater.h"

namespace Game {

namespace {

using Engine::GameObject;
using PopupTemplates::AddLabel;
using PopupTemplates::Place;
using TextAnchor = Engine::UI::TextAnchor;

// The persistent canvas (start screen, curtain, its windows) draws over the island's, the logo over both.
constexpr int kPersistentCanvasOrder = 10;
constexpr int kLogoCanvasOrder = 20;
// Canvas units (PopupTemplates::kReferenceResolution): the height of the island HUD's bars, the start
// screen's font.
constexpr float kHudBar = 220;
// Seconds the top bar takes to slide out or back.
constexpr float kHudSlide = 0.3f;
constexpr int kStartScreenFont = 44;
constexpr int kLogoFont = 120;
constexpr const char* kGameName = "Norvanes";

// A scene's slots, with the parts the modules add to them, asked in the modules' order.
SceneSlots AskModules(std::vector<std::string> names) {
    SceneSlots slots(std::move(names));
    for (const auto& module : GameModule::All()) module->BuildScenePart(slots);
    return slots;
}

// The start screen: the version line, the loading slider with its updater and the loading hint.
void BuildStartScreen(GameObject& canvas, UIMainController& windows) {
    GameObject* startScreen = GameObject::Create("StartLoading", &canvas.transform());
    PopupTemplates::Fill(startScreen->transform());
    PopupTemplates::AddPanel(*startScreen, "StartLoading");
    auto* startLoading = startScreen->AddComponent<StartLoading>();
    startLoading->group = startScreen->AddComponent<Engine::UI::CanvasGroup>();
    GameObject* confirmPanel = GameObject::Create("ConfirmPanel", &startScreen->transform());
    Place(confirmPanel->transform(), {0.1f, 0.4f}, {0.9f, 0.6f});
    PopupTemplates::AddPanel(*confirmPanel, "ConfirmPanel");
    confirmPanel->SetActive(false);
    startLoading->confirmPanel = confirmPanel;
    startLoading->versionTextElement = AddLabel(*startScreen, "Version");
    Place(startLoading->versionTextElement->transform(), {0, 0}, {1, 0}, {40, 20}, {-40, 90});
    PopupTemplates::Style(*startLoading->versionTextElement, 36, TextAnchor::LowerRight);
    GameObject* loadingText = GameObject::Create("LoadingText", &startScreen->transform());
    Place(loadingText->transform(), {0.1f, 0.2f}, {0.9f, 0.2f}, {0, 60}, {0, 160});
    loadingText->AddComponent<UIContentLoading>()->_loadingProgressText =
        PopupTemplates::Style(*loadingText->AddComponent<Engine::UI::Text>(), kStartScreenFont);
    startLoading->_loadingTextTransform = loadingText;
    // The percentage under its word.
    Engine::UI::Text* caption =
        PopupTemplates::AddLocalizedLabel(*startScreen, "LoadingCaption", "LoadingScreen.Loading", "Common");
    Place(caption->transform(), {0.1f, 0.2f}, {0.9f, 0.2f}, {0, 160}, {0, 230});
    PopupTemplates::Style(*caption, kStartScreenFont);
    GameObject* slider = GameObject::Create("LoadingSlider", &startScreen->transform());
    Place(slider->transform(), {0.1f, 0.2f}, {0.9f, 0.2f}, {0, -40}, {0, 40});
    startLoading->_loadingSlider = slider->AddComponent<Engine::UI::Slider>();
    startLoading->_sliderTransform = slider;
    startLoading->sliderUpdater = slider->AddComponent<UIUpdater>();
    startLoading->sliderUpdater->SetEnabled(false);
    auto* hints = startScreen->AddComponent<LoadingHintsController>();
    hints->_hintText = AddLabel(*startScreen, "Hint");
    Place(hints->_hintText->transform(), {0.08f, 0.2f}, {0.92f, 0.2f}, {0, -260}, {0, -80});
    PopupTemplates::Style(*hints->_hintText, kStartScreenFont, TextAnchor::UpperCenter);
    hints->_hintText->gameObject().SetActive(false);
    startLoading->_hintTextTransform = &hints->_hintText->gameObject();
    startLoading->_hintsController = hints;
    windows.startLoading = startLoading;
}

// The persistent canvas: the window manager with the modules' window templates and the start screen. A
// template, so that UIMainController can make it when a scene lacks it.
void BuildCanvas(GameObject& canvas) {
    canvas.SetName("UIMainController");
    PopupTemplates::AddCanvas(canvas, kPersistentCanvasOrder);
    canvas.AddComponent<CanvasLoading>();
    auto* windows = canvas.AddComponent<UIMainController>();
    windows->popupsDatabase = std::make_shared<PopupsDatabase>();
    for (const auto& module : GameModule::All()) module->RegisterWindows(*windows->popupsDatabase);
    BuildStartScreen(canvas, *windows);
    // After the start screen: its windows draw over it.
    windows->windowsRoot = GameObject::Create("Windows", &canvas.transform());
    PopupTemplates::Fill(windows->windowsRoot->transform());
}

// The music player with the start and island music; it stays for the whole run.
void BuildAudio() {
    auto* audio = GameObject::Create(AudioManager::kClassName)->AddComponent<AudioManager>();
    audio->entrySceneMusic = Engine::AudioClip::Register("entry_music", 96.0f);
    audio->metaSceneMusic = Engine::AudioClip::Register("meta_music", 184.0f);
}

// The logo's stand-in while it plays: a panel over the whole screen with the game's name, on a canvas of
// its own over the start screen. Hidden until the logo starts.
GameObject* BuildLogoPanel(GameObject& logo) {
    GameObject* canvas = GameObject::Create("LogoCanvas", &logo.transform());
    PopupTemplates::AddCanvas(*canvas, kLogoCanvasOrder);
    GameObject* panel = GameObject::Create("LogoPanel", &canvas->transform());
    PopupTemplates::Fill(panel->transform());
    PopupTemplates::AddPanel(*panel, "Logo");
    Engine::UI::Text* name = AddLabel(*panel, "Name");
    Place(name->transform(), {0.1f, 0.45f}, {0.9f, 0.55f});
    PopupTemplates::Style(*name, kLogoFont)->SetText(kGameName);
    panel->SetActive(false);
    return panel;
}

// The canvas, the music player, the object that carries Core (inactive until the privacy consent exists,
// with its two server components) and the logo, whose end asks for the consent.
void BuildEntry(Engine::Scene&) {
    GameObject* canvas = Engine::Instantiate(UIMainController::kCanvasTemplate);
    BuildAudio();
    GameObject::Create("Entry")->AddComponent<Entry>();
    GameObject* coreObject = GameObject::Create("Core");
    coreObject->SetActive(false);
    GameObject* transport = GameObject::Create("GameServerAPI", &coreObject->transform());
    transport->AddComponent<GameServerAPI>();
    transport->AddComponent<GameServerUpdater>()->SetEnabled(false);
    GameObject::Create("Server", &coreObject->transform())->AddComponent<Server>();
    coreObject->AddComponent<Core>()->_entryCanvas =
        canvas->GetComponent<UIMainController>()->startLoading.Get();

    GameObject* logo = GameObject::Create("Logo");
    auto* observer = logo->AddComponent<LogoAnimObserver>();
    observer->core = coreObject;
    auto* consent = logo->AddComponent<UIPrivacyPolicyPopup>();
    consent->_core = coreObject;
    observer->privacyPolicyPopup = consent;
    auto* animation = logo->AddComponent<Pellomar::Loader::UIAnimationLogo>();
    GameObject* panel = BuildLogoPanel(*logo);
    animation->OnStart.Subscribe([panel = Engine::Ref<GameObject>(panel)] {
        if (panel) panel->SetActive(true);
    });
    animation->OnFinish.Subscribe(
        [observer = Engine::Ref<LogoAnimObserver>(observer), panel = Engine::Ref<GameObject>(panel)] {
            if (panel) panel->SetActive(false);
            if (LogoAnimObserver* gate = observer.Get()) gate->CheckPrivacyPolicy();
        });
}

// One of the island HUD's bars, along the canvas's top edge (1) or bottom edge (0), with the parts of its
// slot.
GameObject* MakeHudBar(SceneSlots& slots, const char* slot, GameObject& canvas, const char* name,
                       const char* sprite, float edge) {
    GameObject* bar = GameObject::Create(name, &canvas.transform());
    Place(bar->transform(), {0, edge}, {1, edge}, {0, -kHudBar * edge}, {0, kHudBar * (1 - edge)});
    PopupTemplates::AddPanel(*bar, sprite);
    slots.Make(slot, &bar->transform());
    return bar;
}

// The HUD's show and hide of its top elements slide the top bar out past the screen's top edge and back.
UITweenMoveAnimation* AddTopBarSlide(GameObject& bar) {
    auto* slide = bar.AddComponent<UITweenMoveAnimation>();
    slide->TargetElement = &bar;
    slide->duration = kHudSlide;
    slide->fromPosition = bar.transform().anchoredPosition();
    slide->toPosition = {slide->fromPosition.x, slide->fromPosition.y + kHudBar};
    return slide;
}

// The island: its world at the scene's root, then the HUD canvas with its bars (the top one holds the hearts,
// the currencies and the settings button, the bottom one the journal and the play button) and over both the
// popups, where the windows open.
void BuildIsland(Engine::Scene&) {
    SceneSlots slots = AskModules({"world", "hud.top", "hud.bottom", "popups"});
    slots.Make("world", nullptr);
    GameObject* canvas = GameObject::Create("UIGameController");
    PopupTemplates::AddCanvas(*canvas, 0);
    auto* hud = canvas->AddComponent<UIGameController>();
    hud->group = canvas->AddComponent<Engine::UI::CanvasGroup>();
    hud->topElementsAnimation = AddTopBarSlide(*MakeHudBar(slots, "hud.top", *canvas, "Top", "HudTop", 1));
    MakeHudBar(slots, "hud.bottom", *canvas, "Bottom", "HudBottom", 0);
    slots.Make("popups", &canvas->transform());
}

// The level scene, kept once loaded: the field with the level's controller, the level HUD and what draws
// over it.
void BuildLevel(Engine::Scene&) {
    SceneSlots slots = AskModules({"field", "hud", "overlays"});
    slots.Make("field", nullptr);
    slots.Make("hud", nullptr);
    slots.Make("overlays", nullptr);
}

}  // namespace

void RegisterScenes() {
    GameModule::Install(Modules());
    StateBehaviours::Register();
    Engine::Templates::Register(UIMainController::kCanvasTemplate, BuildCanvas);
    Engine::SceneManager::Register(SceneNames::kEntry, BuildEntry);
    Engine::SceneManager::Register(SceneNames::kIsland, BuildIsland);
    Engine::SceneManager::Register(SceneNames::kLevel, BuildLevel);
}

}  // namespace Game
