/*
 * Supplies the bubble levels' share of the game: two services, the windows around a level, the
 * island's play button, the level scene and what happens on arrival back on the island. Each
 * public method hands over functions that do the building or the checking, so objects take shape
 * inside those functions. A press on the play button ends in the handlers set by
 * RegisterLevelStart, which fetch by type the windows that RegisterWindows describes. The field's
 * builder and the HUD's builder share one reference to the level's starter, so the field has to be
 * built before the HUD.
 */
#include "bubble/BubbleModule.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/field/LevelScene.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/LevelHud.h"
#include "bubble/level/LevelReports.h"
#include "bubble/level/LevelRun.h"
#include "bubble/level/RunningLevel.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/level/SpecialLevelCompleteController.h"
#include "bubble/level/Starter.h"
#include "bubble/level/UIAdvancedTaskForLevelWindow.h"
#include "bubble/level/UIBoosterUnlockedPopup.h"
#include "bubble/level/UIBubbleTaskWindow.h"
#include "bubble/level/UITaskWindowBase.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/interfaces/ISceneLoader.h"
#include "core/localization/Language.h"
#include "core/modules/IslandArrival.h"
#include "core/modules/SceneSlots.h"
#include "core/modules/ServiceRegistry.h"
#include "core/settings/BuyBooster_Balance_SO.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "events/UITheTowerOfLevelsPopup.h"
#include "journal/MarketSettings.h"
#include "journal/UIMaxBubblesLevelPopup.h"
#include "journal/UIQuestJournalWindow.h"
#include "ui/HudParts.h"
#include "ui/PopupTemplates.h"
#include "ui/PopupsDatabase.h"
#include "ui/UIGameController.h"

namespace {

// Canvas units: the island HUD's play button.
constexpr float kPlayButtonWidth = 420;
// Width and height alike: the splashes are square.
constexpr float kWowSize = 600;
// Under the level HUD's canvas.
constexpr int kWowSortingOrder = 4;

// The task rows of a window before a level, under its title: the goal picture with its text and the
// decoration, then the difficulty banner (hidden).
void AddTaskRows(Engine::GameObject& root, UITaskWindowBase& window) {
    Engine::GameObject* goal = Engine::GameObject::Create("Goal", &root.transform());
    window._targetImage = goal->AddComponent<Engine::UI::Image>();
    // Entry 0 is also the picture set right away, so the goal has a sprite before a level's data
    // is applied; reordering the list changes that first picture.
    window._targetSpritesNames = {"task_bubbles", "task_turtles", "task_kite", "task_bandit"};
    window._targetImage->SetSprite(window._targetSpritesNames[0]);
    // The confetti under the goal's text, which is drawn over it.
    Engine::GameObject* confetti = Engine::GameObject::Create("Confetti", &goal->transform());
    PopupTemplates::Fill(confetti->transform());
    window._confettiTargetImage = confetti->AddComponent<Engine::UI::Image>();
    // Decoration only: with raycasts off, pointer input passes through the confetti to what lies
    // below it.
    window._confettiTargetImage->SetRaycastTarget(false);
    // Created after the confetti, because a later sibling is drawn on top; swapping the two would
    // put the confetti over the text.
    window.taskDescription = PopupTemplates::AddLabel(*goal, "Description");
    window._confettiSpriteName = "confetti_target";
    window._hardText = PopupTemplates::AddLabel(root, "Hard");
    window._hardText->gameObject().SetActive(false);
}

// The wow effect's variants on a canvas of their own over the field and under the HUD: a splash each,
// hidden while idle.
void AddWowEffects(Engine::GameObject& root, SessionAssistant& session) {
    Engine::GameObject* canvas = Engine::GameObject::Create("WowCanvas", &root.transform());
    PopupTemplates::AddCanvas(*canvas, kWowSortingOrder);
    // The same string names the object and its sprite, so a new variant needs just one more entry
    // here.
    for (const char* sprite : {"wow_splash_1", "wow_splash_2", "wow_splash_3"}) {
        Engine::GameObject* wow = Engine::GameObject::Create(sprite, &canvas->transform());
        wow->transform().SetSizeDelta({kWowSize, kWowSize});
        auto* image = wow->AddComponent<Engine::UI::Image>();
        image->SetSprite(sprite);
        // A splash lies over the field while it shows, so it must not catch the taps meant for the
        // field.
        image->SetRaycastTarget(false);
        wow->SetActive(false);
        session.wowEffects.emplace_back(wow);
    }
}

}  // namespace

void BubbleModule::RegisterServices(ServiceRegistry& services) {
    // Users ask for the ILevelScene interface and get a RunningLevel, without depending on that
    // class.
    services.Provide<ILevelScene>({}, [](ServiceRegistry&) { return std::make_unique<RunningLevel>(); });
    services.Provide<LevelReports>({}, [](ServiceRegistry& registry) -> std::unique_ptr<LevelReports> {
        GameController* game = registry.Get<GameController>();
        auto* analytics = registry.Get<Norvanes::Analytics::LevelAnalytics>();
        // LevelReports takes both as references, so neither may be missing. Without one of them
        // the factory yields null instead of an object, and users of the service have to allow for
        // that.
        if (!game || !analytics) return nullptr;
        return std::make_unique<LevelReports>(*game, *analytics);
    });
}

// Each builder receives the window's root object and the window itself, adds the children and
// stores them in the window's fields. The button callbacks get a UIBaseWindow and cast it down
// without a check, so a callback may be attached only to a window of the type it names.
void BubbleModule::RegisterWindows(PopupsDatabase& windows) {
    windows.AddIslandWindow<UIBubbleTaskWindow>([](Engine::GameObject& root, UIBubbleTaskWindow& window) {
        window.LevelNum = PopupTemplates::AddLabel(root, "LevelNum");
        AddTaskRows(root, window);
        PopupTemplates::AddLabelledButton(
            root, window, "Play", "TasksForLevelWindow.Play",
            [](UIBaseWindow& w) { static_cast<UIBubbleTaskWindow&>(w).StartLevel(); }, "Common");
    });
    windows.AddIslandWindow<UIBoosterUnlockedPopup>(
        [](Engine::GameObject& root, UIBoosterUnlockedPopup& popup) {
            popup.desc = PopupTemplates::AddLabel(root, "Description");
            Engine::GameObject* image = Engine::GameObject::Create("Booster", &root.transform());
            popup.boosterImage = image->AddComponent<Engine::UI::Image>();
            // Both lists of the popup grow in the same pass and stay parallel: index 1 is
            // DragonsBreath in _boosterSprites and UnlockedBooster_DragonsBreath in
            // _boostersPrefabs. Adding to one list alone would shift the pairs.
            for (const char* booster : {"NorvanesBolt", "DragonsBreath", "WindFlow"}) {
                popup._boosterSprites.emplace_back(booster);
                const std::string icon = std::string("UnlockedBooster_") + booster;
                // Templates outlast the popup that registers them, so building the popup a second
                // time finds the name taken and skips the registration.
                if (!Engine::Templates::Has(icon))
                    Engine::Templates::Register(icon, [booster](Engine::GameObject& flying) {
                        // The captured pointer refers to a string literal, which lives as long as
                        // the program, so the template still works after the loop and the popup
                        // are gone.
                        flying.AddComponent<Engine::UI::Image>()->SetSprite(booster);
                    });
                popup._boostersPrefabs.push_back(icon);
            }
            PopupTemplates::AddLabelledButton(
                root, popup, "Get", "BoosterUnlockedPopup.Get",
                [](UIBaseWindow& w) { static_cast<UIBoosterUnlockedPopup&>(w).ClickOnGetButton(); });
            // Drawn over the popup: the play button is lifted here for the flight.
            popup._parentForRewardTarget = Engine::GameObject::Create("RewardTarget", &root.transform());
        });
    windows.AddIslandWindow<UIAdvancedTaskForLevelWindow>(
        [](Engine::GameObject& root, UIAdvancedTaskForLevelWindow& window) {
            window.title = PopupTemplates::AddLabel(root, "Title");
            AddTaskRows(root, window);
            PopupTemplates::AddLabelledButton(
                root, window, "Play", "TasksForLevelWindow.Play",
                [](UIBaseWindow& w) { static_cast<UIAdvancedTaskForLevelWindow&>(w).Play(); }, "Common");
            // Closing is part of the base window, so this callback needs no cast, unlike Play.
            PopupTemplates::AddLabelledButton(
                root, window, "Close", "TasksForLevelWindow.Close",
                [](UIBaseWindow& w) { w.CloseWindowByButton(); }, "Common");
        });
    windows.AddIslandWindow<UIMaxBubblesLevelPopup>([](Engine::GameObject& root,
                                                       UIMaxBubblesLevelPopup& popup) {
        // Both texts are looked up once, while the window is built; nothing here refreshes them
        // afterwards.
        PopupTemplates::AddLabel(root, "Title")->SetText(Language::Get("MaxBubblesLevelPopup.Title", "UI"));
        PopupTemplates::AddLabel(root, "Description")
            ->SetText(Language::Get("MaxBubblesLevelPopup.Description", "UI"));
        PopupTemplates::AddLabelledButton(root, popup, "Ok", "MaxBubblesLevelPopup.Ok", [](UIBaseWindow& w) {
            // Ok closes with the result Accepted rather than through CloseWindowByButton, which
            // the Close button of the market and drakkar window uses.
            static_cast<UIMaxBubblesLevelPopup&>(w).CloseWindow({PopupCallbackType::Accepted, {}});
        });
    });
}

namespace {

// The play button: the task window of the player's level, or the tower popup past the last level; the
// journal closes meanwhile.
void RegisterLevelStart(UIGameController& hud) {
    // The handlers are stored in the HUD itself, so the plain pointer they capture refers to the
    // object that holds them.
    UIGameController* owner = &hud;
    hud.handlers.levelTask = [owner]() -> UIBaseWindow* { return owner->GetWindow<UIBubbleTaskWindow>(); };
    // market and marketLevel count from 1 while the settings count from 0: market 2 with
    // marketLevel 3 reads Item(1) and its MaxLevels[2]. Missing settings, a missing item or a
    // marketLevel past the list give a toWin of 0, and the window is still filled.
    hud.handlers.marketLevel = [owner](int market, int marketLevel, int level) -> UIBaseWindow* {
        auto* goals = owner->GetWindow<UIAdvancedTaskForLevelWindow>();
        if (!goals) return nullptr;
        const auto settings = Markets::Settings();
        const MarketItem* item = settings ? settings->Item(market - 1) : nullptr;
        // A marketLevel of 0 wraps to the largest size_t here. The conditions below turn it away
        // before it is used as an index.
        const auto index = static_cast<std::size_t>(marketLevel - 1);
        const int toWin =
            item && marketLevel >= 1 && index < item->MaxLevels.size() ? item->MaxLevels[index] : 0;
        // Passes the level counted from 0 and from 1, so level 41 goes in as 40 and 41. The window
        // is returned filled but not opened; the drakkar handler below opens its window itself.
        goals->SetData_Market(market, marketLevel, level - 1, level, toWin, AdvancedType::Market);
        return goals;
    };
    hud.handlers.drakkarLevel = [owner](int pack, int level, int toPlay, int count) {
        if (auto* goals = owner->GetWindow<UIAdvancedTaskForLevelWindow>()) {
            goals->SetData_Drakkar(pack, level, toPlay, count, AdvancedType::Drakkar);
            goals->OpenWindow();
        }
    };
    hud.handlers.startLevel = [owner] {
        auto* journal = owner->GetWindow<UIQuestJournalWindow>();
        // Ignores the press while a quest button click in the journal is under way or an earlier
        // press is still opening a window. Nothing in this handler clears IsOpeningByButton again,
        // so later presses stop here until other code resets it.
        if ((journal && journal->isQuestButtonClick) || owner->IsOpeningByButton) return;
        owner->IsOpeningByButton = true;
        // Set before CloseWindow below, so the journal can already see during its closing that a
        // level window follows.
        if (journal) journal->IsTaskForLevelWindowOpen = true;
        GameController* game = Core::Instance()->GameController();
        const int level = game->GetBubblesLevel();
        const int cap = game->GameSettings().maxBubblesLevel;
        if (journal) journal->CloseWindow();
        // The cap itself is still playable: with a cap of 500, level 500 opens the task window and
        // level 501 the tower popup.
        if (level > cap) {
            if (auto* tower = owner->GetWindow<UITheTowerOfLevelsPopup>()) tower->OpenWindow();
        } else if (auto* task = owner->GetWindow<UIBubbleTaskWindow>()) {
            task->OpenWindow();
        }
        owner->HideBottomElements();
        owner->HideTopElements();
    };
}

}  // namespace

void BubbleModule::BuildScenePart(SceneSlots& slots) {
    // The island's play button, which shows the player's level.
    slots.Add(
        "hud.bottom", "PlayButton",
        [](Engine::Transform* bottom) {
            // Centres the button: half of the width left over goes on its left side, so a
            // reference width of 1080 would put it at 330. The cast selects the overload of
            // OnStartBubblesButtonClick that takes no arguments.
            Engine::GameObject* play = HudParts::AddButton(
                *bottom, "PlayButton", (PopupTemplates::kReferenceResolution.x - kPlayButtonWidth) / 2,
                kPlayButtonWidth,
                static_cast<void (UIGameController::*)()>(&UIGameController::OnStartBubblesButtonClick));
            // The HUD is found from the slot's parent, and the lines below store the new parts in
            // it.
            UIGameController& island = HudParts::Hud(*bottom);
            HudParts::AddCounterHead(*play, HudParts::kLevelIcon, "Hud.Level");
            island.bubblesLevelTextElement =
                PopupTemplates::Style(*PopupTemplates::AddLabel(*play, "BubblesLevel"), HudParts::kFont);
            HudParts::PlaceUnderHead(island.bubblesLevelTextElement->transform(), 0, 1);
            island.PlayButton = play;
            island.FueArrowController().JournalAndPlay._arrowPlay =
                FueArrowController::AddArrow(*play, "FueArrow");
            // The button serves as its own animation point, so moving or replacing it affects both
            // fields.
            island.PlayButtonAnimationPoint = play;
            // The press handlers are installed together with the button they serve.
            RegisterLevelStart(island);
        },
        "Facebook");
    // The level's controller with starter, canvas and background, the wow effects, cameras, music and sound
    // box, and the field with its gun and the decoration in front of it. The starter starts
    // the level on the scene's first frame, which closes the curtain.
    // The starter of the scene being built, which shows and hides the HUD's canvas with its own.
    auto starter = std::make_shared<Engine::Ref<Starter>>();
    // The lambda keeps its own share of the starter pointer, so the reference outlives this method
    // and reaches the HUD's builder below.
    slots.Add("field", "SessionAssistant", [starter](Engine::Transform* parent) {
        Engine::GameObject* root = Engine::GameObject::Create("SessionAssistant", parent);
        auto* session = root->AddComponent<SessionAssistant>();
        session->starter = root->AddComponent<Starter>();
        *starter = session->starter;
        Engine::GameObject* canvas = Engine::GameObject::Create("LevelCanvas", &root->transform());
        // The first group is the level's own canvas; the HUD's canvas joins the same list later.
        session->starter->canvasGroups.emplace_back(canvas->AddComponent<Engine::UI::CanvasGroup>());
        session->icon =
            Engine::GameObject::Create("Background", &canvas->transform())->AddComponent<Engine::UI::Image>();
        // The UI camera sees the "UI" layer only: the world is the level camera's.
        session->UICamera =
            Engine::GameObject::Create("UICamera", &root->transform())->AddComponent<Engine::Camera>();
        session->UICamera->SetCullingMask(Engine::LayerMask::GetMask({"UI"}));
        // Off from the start, as is the main camera below: neither renders until something enables
        // it.
        session->UICamera->SetEnabled(false);
        session->music = root->AddComponent<Engine::AudioSource>();
        session->music->SetClip(Engine::AudioClip::Register("level_music", 120.0f));
        session->AddSoundBox();
        AddWowEffects(*root, *session);
        // The field comes before the gun because BuildGun needs it, and the gun brings the camera
        // that becomes the main one. Field, gun and seaweeds hang under the slot's parent beside
        // the SessionAssistant object, not inside it.
        FieldController& field = LevelRun::BuildField(parent);
        session->mainCamera = LevelScene::BuildGun(field, parent).cam;
        session->mainCamera->SetEnabled(false);
        session->frontSeaweeds = Engine::GameObject::Create("FrontSeaweeds", parent);
    });
    slots.Add("hud", HUDController::kClassName, [starter](Engine::Transform* parent) {
        HUDController& hud = LevelHud::Build(parent);
        // The reference is empty unless the field's builder has already run. The HUD is built
        // either way, but then its canvas does not join the starter's groups.
        if (*starter) (*starter)->canvasGroups.emplace_back(LevelHud::Canvas(hud));
    });
}

void BubbleModule::OnIslandArrived(IslandArrival& arrival) {
    arrival.Add("level follow-up", [](IslandArrival&) {
        // The controller lives for this step alone, and Init has to come before the check.
        Norvanes::SpecialLevelCompleteController followUp;
        followUp.Init();
        followUp.CheckCompleteLevels();
    });
    // The booster that the level just won unlocks, shown when back from a won level.
    arrival.Add("booster unlocked", [](IslandArrival& arrived) {
        Core* core = Core::Instance();
        const auto balance = core->BuyBoosterBalance();
        BoosterType booster = BoosterType::NorvanesPower;
        // Without balance data, or with no booster newly unlocked at the player's level, the step
        // ends here. The popup further down takes the value that booster holds after this call.
        if (!balance || !balance->IsNewBoosterUnlocked(core->GameController()->GetBubblesLevel(), booster))
            return;
        if (!arrived.IsBackFromLevel()) return;
        // Being back from a level does not tell a win from a loss; a winning streak above 0 does.
        if (core->GameController()->GetWinningStreakValue() <= 0) return;
        UIGameController* hud = UIGameController::Instance();
        if (auto* popup = hud ? hud->GetWindow<UIBoosterUnlockedPopup>() : nullptr) {
            // Set before opening, so the popup knows its booster when OpenWindow runs.
            popup->type = booster;
            popup->OpenWindow();
        }
    });
}
