#include "app/GameScenes.h"

#include "app/Modules.h"
#include "core/modules/GameModule.h"

#include <memory>
#include <string>

#include "bubble/field/DragAndDropTest.h"
#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/field/LevelScene.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/SessionAssistant.h"
#include "core/Core.h"
#include "core/animation/StateBehaviours.h"
#include "core/audio/AudioManager.h"
#include "core/audio/SeaSoundManager.h"
#include "economy/UICurrencyController.h"
#include "economy/UIDailyBonusNewPopup.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "events/EventsHudButtons.h"
#include "island/CameraController.h"
#include "island/DirectStarter.h"
#include "island/Locations.h"
#include "journal/JournalHudElements.h"
#include "online/GameServerAPI.h"
#include "online/OnlineHudElements.h"
#include "online/Server.h"
#include "shell/EntryScene.h"
#include "shell/LoadingHintsController.h"
#include "shell/StartLoading.h"
#include "store/StoreHudButtons.h"
#include "ui/IconsAnimationsController.h"
#include "ui/PopupTemplates.h"
#include "ui/PopupsDatabase.h"
#include "ui/UIGameController.h"
#include "ui/UIMainController.h"
#include "ui/UIUpdater.h"

namespace Game {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using PopupTemplates::Place;
using TextAnchor = Engine::UI::TextAnchor;

// The persistent canvas (start screen, curtain, its windows) draws over the island's.
constexpr int kPersistentCanvasOrder = 10;
// Canvas units (PopupTemplates::kReferenceResolution): the island HUD's bars, its buttons and fonts.
constexpr float kHudBar = 220;
constexpr float kHudMargin = 30;
constexpr float kHudButton = 160;
constexpr float kPlayButtonWidth = 420;
constexpr int kHudFont = 56;
constexpr int kStartScreenFont = 44;

Engine::UI::Text* AddText(GameObject& parent, const std::string& name) {
    return GameObject::Create(name, &parent.transform())->AddComponent<Engine::UI::Text>();
}

// A label filling its object's rect.
Engine::UI::Text* AddFilledText(GameObject& parent, const std::string& name, int fontSize,
                                TextAnchor alignment = TextAnchor::MiddleCenter) {
    Engine::UI::Text* text = AddText(parent, name);
    PopupTemplates::Fill(text->transform());
    return PopupTemplates::Style(*text, fontSize, alignment);
}

// A HUD button drawn as a panel of its name, `left` units in from the left of its bar (from the right when
// negative), that runs the HUD's handler.
GameObject* AddHudButton(GameObject& bar, const std::string& name, float left, float width,
                         Engine::Ref<UIGameController> hud, void (UIGameController::*onClick)()) {
    GameObject* object = GameObject::Create(name, &bar.transform());
    const float x = left >= 0 ? 0 : 1;
    const float from = left >= 0 ? left : left - width;
    Place(object->transform(), {x, 0.5f}, {x, 0.5f}, {from, -kHudButton / 2}, {from + width, kHudButton / 2});
    auto* button = object->AddComponent<Engine::UI::Button>();
    PopupTemplates::AddPanel(*object, name);
    button->onClick().Subscribe([hud, onClick] {
        if (UIGameController* open = hud.Get()) (open->*onClick)();
    });
    return object;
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
    startLoading->versionTextElement = AddText(*startScreen, "Version");
    Place(startLoading->versionTextElement->transform(), {0, 0}, {1, 0}, {40, 20}, {-40, 90});
    PopupTemplates::Style(*startLoading->versionTextElement, 36, TextAnchor::LowerRight);
    GameObject* loadingText = GameObject::Create("LoadingText", &startScreen->transform());
    Place(loadingText->transform(), {0.1f, 0.2f}, {0.9f, 0.2f}, {0, 60}, {0, 160});
    loadingText->AddComponent<UIContentLoading>()->_loadingProgressText =
        PopupTemplates::Style(*loadingText->AddComponent<Engine::UI::Text>(), kStartScreenFont);
    startLoading->_loadingTextTransform = loadingText;
    GameObject* slider = GameObject::Create("LoadingSlider", &startScreen->transform());
    Place(slider->transform(), {0.1f, 0.2f}, {0.9f, 0.2f}, {0, -40}, {0, 40});
    startLoading->_loadingSlider = slider->AddComponent<Engine::UI::Slider>();
    startLoading->_sliderTransform = slider;
    startLoading->sliderUpdater = slider->AddComponent<UIUpdater>();
    startLoading->sliderUpdater->SetEnabled(false);
    auto* hints = startScreen->AddComponent<LoadingHintsController>();
    hints->_hintText = AddText(*startScreen, "Hint");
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

// The canvas, the music player, the object that carries Core (inactive until the privacy consent exists,
// with its two server components) and the logo, whose end asks for the consent.
void BuildEntry(Engine::Scene&) {
    GameObject* canvas = Engine::Instantiate(UIMainController::kCanvasTemplate);
    BuildAudio();
    GameObject::Create("Entry")->AddComponent<Entry>();
    GameObject* coreObject = GameObject::Create("Core");
    coreObject->SetActive(false);
    GameObject::Create("GameServerAPI", &coreObject->transform())->AddComponent<GameServerAPI>();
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
    animation->OnFinish.Subscribe([observer = Engine::Ref<LogoAnimObserver>(observer)] {
        if (LogoAnimObserver* gate = observer.Get()) gate->CheckPrivacyPolicy();
    });
}

// The island HUD on the island's canvas: counters, timer, groups and the HUD elements the checks drive.
// The top bar holds the hearts, the currencies and the settings button; the bottom bar the journal and the
// play button, which shows the player's level. The windows open over both.
void BuildIslandHud(GameObject& canvas, UIGameController& hud) {
    const Engine::Ref<UIGameController> self(&hud);
    hud.group = canvas.AddComponent<Engine::UI::CanvasGroup>();
    GameObject* top = GameObject::Create("Top", &canvas.transform());
    Place(top->transform(), {0, 1}, {1, 1}, {0, -kHudBar}, {0, 0});
    PopupTemplates::AddPanel(*top, "HudTop");
    GameObject* hearts =
        AddHudButton(*top, "Hearts", kHudMargin, 300, self, &UIGameController::OnHeartsButtonClick);
    hud.heartsCountTextElement = AddText(*hearts, "HeartsCount");
    Place(hud.heartsCountTextElement->transform(), {0, 0.4f}, {1, 1});
    PopupTemplates::Style(*hud.heartsCountTextElement, kHudFont);
    hud.heartsTimerTextElement = AddText(*hearts, "HeartsTimer");
    Place(hud.heartsTimerTextElement->transform(), {0, 0}, {1, 0.45f});
    PopupTemplates::Style(*hud.heartsTimerTextElement, kHudFont * 2 / 3);
    hud.timerUpdater = top->AddComponent<UIUpdater>();
    hud.timerUpdater->SetEnabled(false);
    GameObject* currenciesObject = GameObject::Create("Currencies", &top->transform());
    PopupTemplates::Fill(currenciesObject->transform());
    auto* currencies = currenciesObject->AddComponent<UICurrencyController>();
    for (SoftCurrencyType type : {SoftCurrencyType::Runes, SoftCurrencyType::Coins}) {
        const bool coins = type == SoftCurrencyType::Coins;
        GameObject* itemObject = AddHudButton(
            *currenciesObject, coins ? "Coins" : "Runes", coins ? 610 : 360, 220, self,
            coins ? &UIGameController::OnCoinsButtonClick : &UIGameController::OnRunesButtonClick);
        auto* item = itemObject->AddComponent<UICurrencyItem>();
        item->type = type;
        item->coinsCountTextMP = AddFilledText(*itemObject, "Count", kHudFont);
        item->icon = GameObject::Create("Icon", &itemObject->transform());
        item->rewardedAnimation = GameObject::Create("Reward", &itemObject->transform());
        item->rewardedAnimation->SetActive(false);
    }
    hud.currencyController = currencies;
    GameObject* chest = GameObject::Create("Chest", &top->transform());
    chest->AddComponent<Engine::UI::CanvasGroup>();
    chest->AddComponent<Engine::CircleCollider2D>();
    hud.chest = chest->AddComponent<ChestUI>();
    hud._gpButton = GameObject::Create("GPButton", &top->transform());
    hud.GPButtonImage = hud._gpButton->AddComponent<Engine::UI::Image>();
    AddHudButton(*top, "Settings", -kHudMargin, kHudButton, self, &UIGameController::OnSettingsButtonClick);

    GameObject* bottom = GameObject::Create("Bottom", &canvas.transform());
    Place(bottom->transform(), {0, 0}, {1, 0}, {0, 0}, {0, kHudBar});
    PopupTemplates::AddPanel(*bottom, "HudBottom");
    AddHudButton(*bottom, "Journal", kHudMargin, 240, self,
                 static_cast<void (UIGameController::*)()>(&UIGameController::OpenJournal));
    GameObject* play =
        AddHudButton(*bottom, "PlayButton", (PopupTemplates::kReferenceResolution.x - kPlayButtonWidth) / 2,
                     kPlayButtonWidth, self,
                     static_cast<void (UIGameController::*)()>(&UIGameController::OnStartBubblesButtonClick));
    hud.bubblesLevelTextElement = AddFilledText(*play, "BubblesLevel", kHudFont);
    GameObject* pig = GameObject::Create("Pig", &bottom->transform());
    pig->AddComponent<Engine::UI::CanvasGroup>();
    hud.Pig = pig->AddComponent<FindThePigUI>();
    hud.FacebookButton =
        GameObject::Create("Facebook", &bottom->transform())->AddComponent<UILocationFacebookButton>();
    hud.AllLevelCompleteButton = GameObject::Create("AllLevelComplete", &bottom->transform())
                                     ->AddComponent<UIAllLevelCompleteButton>();
    hud.OfferSaleButton =
        GameObject::Create("OfferSale", &bottom->transform())->AddComponent<UIOfferSaleButton>();
    GameObject::Create("AdButton", &bottom->transform())->AddComponent<UIAdvertismentButton>();
    GameObject::Create("DailyBonus", &bottom->transform())->AddComponent<DailyBonusButton>();
    GameObject::Create("SailingReward", &bottom->transform())->AddComponent<UISailingRewardNotification>();
    hud.notificationsPanel =
        GameObject::Create("Notifications", &bottom->transform())->AddComponent<UINotificationsPanel>();
    hud.journalNotificationsController = GameObject::Create("JournalBadges", &bottom->transform())
                                             ->AddComponent<UIJournalNotificationsController>();
    hud._iconsAnimationsController =
        GameObject::Create("Icons", &bottom->transform())->AddComponent<IconsAnimationsController>();
    hud.crossPromoIcon =
        GameObject::Create("CrossPromo", &bottom->transform())->AddComponent<Engine::UI::CanvasGroup>();
    hud._showDrakkar = GameObject::Create("Drakkar", &canvas.transform())->AddComponent<ShowDrakkar>();
    // Last: the windows draw over the bars.
    hud.popupsParent = GameObject::Create("Popups", &canvas.transform());
    PopupTemplates::Fill(hud.popupsParent->transform());
}

// The island: its root, camera, sea, HUD canvas and starter.
void BuildIsland(Engine::Scene&) {
    GameObject::Create("Locations")->AddComponent<Locations>();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<CameraController>();
    camera->mainCamera = cameraObject->AddComponent<Engine::Camera>();
    GameObject* sea = GameObject::Create(SeaSoundManager::kClassName);
    sea->AddComponent<SeaSoundManager>()->audioSource = sea->AddComponent<Engine::AudioSource>();
    GameObject* canvas = GameObject::Create("UIGameController");
    PopupTemplates::AddCanvas(*canvas, 0);
    auto* hud = canvas->AddComponent<UIGameController>();
    hud->UICamera = camera->mainCamera;
    BuildIslandHud(*canvas, *hud);
    GameObject::Create("DirectStarter")->AddComponent<DirectStarter>();
}

// The level scene, kept once loaded: its controller with starter, cameras, music and loop source (with the
// totem's idle loop), the field with its gun and the level HUD. The starter starts the level on the scene's
// first frame, which closes the curtain.
void BuildLevel(Engine::Scene&) {
    GameObject* root = GameObject::Create("SessionAssistant");
    auto* session = root->AddComponent<SessionAssistant>();
    session->starter = root->AddComponent<Starter>();
    session->starter->canvases.emplace_back(GameObject::Create("LevelCanvas", &root->transform()));
    session->UICamera = GameObject::Create("UICamera", &root->transform())->AddComponent<Engine::Camera>();
    session->UICamera->SetEnabled(false);
    session->music = root->AddComponent<Engine::AudioSource>();
    session->music->SetClip(Engine::AudioClip::Register("level_music", 120.0f));
    session->loopSource = root->AddComponent<Engine::AudioSource>();
    session->loopSource->SetLoop(true);
    Engine::AudioClip::Register(DragAndDropTest::kTotemIdleLoop, 2.0f);
    FieldController& field = LevelScene::BuildField();
    session->mainCamera = LevelScene::BuildGun(field).cam;
    session->mainCamera->SetEnabled(false);
    GameObject::Create(HUDController::kClassName)->AddComponent<HUDController>();
}

}  // namespace

void RegisterScenes() {
    GameModule::Install(Modules());
    StateBehaviours::Register();
    Engine::Templates::Register(UIMainController::kCanvasTemplate, BuildCanvas);
    Engine::SceneManager::Register(kEntryScene, BuildEntry);
    Engine::SceneManager::Register(kIslandScene, BuildIsland);
    Engine::SceneManager::Register(kLevelScene, BuildLevel);
}

}  // namespace Game
