#include "bubble/level/LevelHud.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "bubble/level/HUDController.h"
#include "bubble/level/UICollectTaskInfo.h"
#include "bubble/level/UILevelCompleteWindow.h"
#include "bubble/level/UILevelProgressPanel.h"
#include "core/localization/Language.h"
#include "economy/UICurencysHeader.h"
#include "engine/anim/SkeletonData.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/PopupTemplates.h"
#include "ui/UITweenElementAnimation.h"
#include "ui/UITweenMoveAnimation.h"
#include "ui/UIUpdater.h"

namespace LevelHud {

namespace {

// Canvas units: the header's height.
constexpr float kHeaderHeight = 120;
constexpr int kHudSortingOrder = 5;
constexpr const char* kCanvasName = "HudCanvas";
constexpr int kLabelFontSize = 36;
// The header's and the progress panel's shares of the top row, and the panel's counters' size.
constexpr float kHeaderWidth = 0.6f;
constexpr int kCounterFontSize = 56;
// The counters' words over them: their size and the share of the panel's height under them.
constexpr int kCaptionFontSize = 30;
constexpr float kCaptionBottom = 0.62f;
// The header's and top panel's slides, the complete window's button and icon tweens, the icons' grown scale
// and the height of the hero's art above the window.
constexpr float kSlideSeconds = 0.2f;
constexpr float kIconScale = 1.2f;
constexpr float kHeroArtHeight = 360;
// The header's currency icons, as a share of its width.
constexpr float kHeaderIconWidth = 0.08f;
// The hearts count's share of its cell; its timer takes the rest.
constexpr float kHeartsCountShare = 0.3f;

// The header's coins, runes and hearts across the top of the canvas, left of the progress panel.
UICurencysHeader& AddHeader(Engine::Transform& canvas) {
    Engine::GameObject* root = Engine::GameObject::Create("Header", &canvas);
    PopupTemplates::Place(root->transform(), {0, 1}, {kHeaderWidth, 1}, {0, -kHeaderHeight}, {0, 0});
    auto* header = root->AddComponent<UICurencysHeader>();
    PopupTemplates::AddPanel(*root, "panel_header")->SetRaycastTarget(false);
    const char* values[] = {"Coins", "Runes", "Hearts"};
    for (int i = 0; i < 3; ++i) {
        // Each count right of its icon, under its word.
        const float left = i / 3.0f + kHeaderIconWidth, right = (i + 1) / 3.0f;
        Engine::UI::Text* word = PopupTemplates::AddLocalizedLabel(*root, std::string(values[i]) + "Word",
                                                                   std::string("Hud.") + values[i]);
        PopupTemplates::Place(PopupTemplates::Style(*word, kCaptionFontSize)->transform(),
                              {left, kCaptionBottom}, {right, 1});
        Engine::UI::Text* text =
            PopupTemplates::Style(*PopupTemplates::AddLabel(*root, values[i]), kLabelFontSize);
        if (i == 2) {
            // The hearts count, then the time to the next heart (or "full") beside it.
            const float split = left + (right - left) * kHeartsCountShare;
            PopupTemplates::Place(text->transform(), {left, 0}, {split, kCaptionBottom});
            header->heartsCountText = text;
            Engine::UI::Text* timer =
                PopupTemplates::Style(*PopupTemplates::AddLabel(*root, "HeartsTimer"), kCaptionFontSize);
            PopupTemplates::Place(timer->transform(), {split, 0}, {right, kCaptionBottom});
            header->heartsTimerText = timer;
            header->timerUpdater = root->AddComponent<UIUpdater>();
            continue;
        }
        PopupTemplates::Place(text->transform(), {left, 0}, {right, kCaptionBottom});
        header->texts.emplace_back(text);
        {  // the coin's and the rune's icons, where their rewards fly
            Engine::GameObject* icon =
                Engine::GameObject::Create(std::string(values[i]) + "Icon", &root->transform());
            PopupTemplates::Place(icon->transform(), {i / 3.0f, 0.15f}, {i / 3.0f + kHeaderIconWidth, 0.85f});
            header->images.emplace_back(icon->AddComponent<Engine::UI::Image>());
            header->images.back()->SetSprite(i == 0 ? "icon_coin" : "icon_rune");
            header->images.back()->SetRaycastTarget(false);
        }
    }
    return *header;
}

// The progress panel, right of the header: the moves left on the left, the goal's icon and counter on the
// right and the congratulation banner across it while the win is converted; the whole panel dims while
// aiming.
UILevelProgressPanel& AddProgressPanel(Engine::Transform& canvas) {
    Engine::GameObject* root = Engine::GameObject::Create("ProgressPanel", &canvas);
    PopupTemplates::Place(root->transform(), {kHeaderWidth, 1}, {1, 1}, {8, -kHeaderHeight}, {-8, 0});
    PopupTemplates::AddPanel(*root, "panel_progress")->SetRaycastTarget(false);
    auto* panel = root->AddComponent<UILevelProgressPanel>();
    panel->groups.emplace_back(root->AddComponent<Engine::UI::CanvasGroup>());
    panel->coinsSprite = "icon_coin";
    // Each counter under its word: "Moves" over the moves left, the goal's word over the goal's count.
    PopupTemplates::Place(
        PopupTemplates::Style(*PopupTemplates::AddLocalizedLabel(*root, "MovesCaption", "LevelHud.Moves"),
                              kCaptionFontSize)
            ->transform(),
        {0, kCaptionBottom}, {0.4f, 1});
    panel->MovesCountLabel =
        PopupTemplates::Style(*PopupTemplates::AddLabel(*root, "Moves"), kCounterFontSize);
    PopupTemplates::Place(panel->MovesCountLabel->transform(), {0, 0}, {0.4f, kCaptionBottom});
    Engine::GameObject* target = Engine::GameObject::Create("Target", &root->transform());
    PopupTemplates::Place(target->transform(), {0.4f, 0}, {1, 1});
    panel->targetCaption =
        PopupTemplates::Style(*PopupTemplates::AddLabel(*target, "Caption"), kCaptionFontSize);
    PopupTemplates::Place(panel->targetCaption->transform(), {0.35f, kCaptionBottom}, {1, 1});
    auto* info = target->AddComponent<UICollectTaskInfo>();
    info->Sprites = {"task_bubbles", "task_turtles", "task_kite", "task_bandit"};
    Engine::GameObject* icon = Engine::GameObject::Create("Icon", &target->transform());
    PopupTemplates::Place(icon->transform(), {0.05f, 0.15f}, {0.3f, 0.85f});
    info->Icon = icon->AddComponent<Engine::UI::Image>();
    info->Icon->SetRaycastTarget(false);
    panel->target = target;
    panel->targetImage = info->Icon;
    panel->targetLabel =
        PopupTemplates::Style(*PopupTemplates::AddLabel(*target, "Counter"), kCounterFontSize);
    PopupTemplates::Place(panel->targetLabel->transform(), {0.35f, 0}, {1, kCaptionBottom});
    Engine::GameObject* banner = Engine::GameObject::Create("Congratulation", &root->transform());
    PopupTemplates::Fill(banner->transform());
    PopupTemplates::AddPanel(*banner, "banner_congratulation")->SetRaycastTarget(false);
    banner->SetActive(false);
    panel->congratulation = banner;
    return *panel;
}

// The element's slide out of the screen's top and back to its place.
UITweenMoveAnimation& AddSlide(Engine::GameObject& element) {
    auto* slide = element.AddComponent<UITweenMoveAnimation>();
    slide->TargetElement = &element;
    slide->duration = kSlideSeconds;
    slide->fromPosition = element.transform().anchoredPosition();
    slide->toPosition = slide->fromPosition + Engine::Vector2{0, kHeaderHeight};
    return *slide;
}

// A tween of the object's scale to `scale` (from it to the object's own with `from`), restarted by its id.
void AddScaleTween(Engine::GameObject& object, const char* id, float scale, bool from) {
    auto* tween = object.AddComponent<Engine::TweenAnimation>();
    tween->id = id;
    tween->kind = Engine::TweenKind::Scale;
    tween->endValue = {scale, scale, 1};
    tween->from = from;
    tween->duration = kSlideSeconds;
    tween->autoplay = false;
}

// Plays the object's tweens by id.
void AddTweens(Engine::GameObject& object) {
    object.AddComponent<UITweenElementAnimation>()->goTargets.emplace_back(&object);
}

// The hero's win art of each goal kind, inactive under `root` in the group above the window.
void AddHeroArt(Engine::GameObject& window, const char* name, const char* sprite, bool withDragon,
                UILevelCompleteWindow& complete) {
    Engine::GameObject* group = Engine::GameObject::Create(name, &window.transform());
    PopupTemplates::Place(group->transform(), {0, 1}, {1, 1}, {0, 0}, {0, kHeroArtHeight});
    (withDragon ? complete._groupDragonAndZodev : complete._groupZodev) =
        group->AddComponent<Engine::UI::CanvasGroup>();
    Engine::GameObject* root = Engine::GameObject::Create("Root", &group->transform());
    PopupTemplates::Fill(root->transform());
    (withDragon ? complete._rootForZodevWithDragonWin : complete._rootForZodevWin) = root;
    auto& templates = withDragon ? complete._zodevWithDragonWinTemplates : complete._zodevWinTemplates;
    for (const char* kind : {"bubbles", "turtles", "kite", "bandit"}) {
        Engine::GameObject* art = Engine::GameObject::Create(kind, &root->transform());
        PopupTemplates::Fill(art->transform());
        art->AddComponent<Engine::UI::Image>()->SetSprite(std::string(sprite) + kind);
        art->GetComponent<Engine::UI::Image>()->SetRaycastTarget(false);
        art->SetActive(false);
        templates.emplace_back(art);
    }
}

// The level complete window: coins and the rune row with their icons and flying elements, Continue and the
// hidden Skip, and the hero's art above it.
void AddCompleteWindow(HUDController& hud) {
    hud.popups.Add<UILevelCompleteWindow>(
        UILevelCompleteWindow::kWindowName, [](Engine::GameObject& root, UILevelCompleteWindow& window) {
            PopupTemplates::Dress(root, window, UILevelCompleteWindow::kWindowName);
            PopupTemplates::AddLocalizedLabel(root, "Title", "LevelCompleteWindow.Title");
            const char* currencies[] = {"Coins", "Runes"};
            const char* sprites[] = {"icon_coin", "icon_rune"};
            const char* words[] = {"LevelCompleteWindow.Coins", "LevelCompleteWindow.Runes"};
            for (int c = 0; c < 2; ++c) {
                // A row of the reward: its icon at the left, its count and its word.
                Engine::GameObject* row = Engine::GameObject::Create(currencies[c], &root.transform());
                window.texts.emplace_back(row->AddComponent<Engine::UI::Text>());
                Engine::GameObject* icon = Engine::GameObject::Create("Icon", &row->transform());
                PopupTemplates::Place(icon->transform(), {0.1f, 0.05f}, {0.3f, 0.95f});
                window.images.emplace_back(icon->AddComponent<Engine::UI::Image>());
                window.images.back()->SetSprite(sprites[c]);
                window.images.back()->SetPreserveAspect(true);
                AddScaleTween(*icon, "IncScale", kIconScale, false);
                AddScaleTween(*icon, "DecScale", 1, false);
                AddTweens(*icon);
                Engine::UI::Text* word = PopupTemplates::AddLocalizedLabel(*row, "Word", words[c]);
                PopupTemplates::Place(word->transform(), {0.57f, 0}, {0.95f, 1});
                PopupTemplates::Style(*word, kLabelFontSize, Engine::UI::TextAnchor::MiddleLeft);
                Engine::GameObject* element = Engine::GameObject::Create("Flying", &icon->transform());
                element->AddComponent<Engine::UI::Image>()->SetSprite(sprites[c]);
                element->SetActive(false);
                window.ElementsTemplates.emplace_back(element);
            }
            window.runesObject = &window.texts[1]->gameObject();
            window._buttonContinue =
                &PopupTemplates::AddButton(root, window, "Continue", [](UIBaseWindow& w) {
                     static_cast<UILevelCompleteWindow&>(w).ButtonContinueAction();
                 })->gameObject();
            PopupTemplates::AddLabel(*window._buttonContinue, "Text")
                ->SetText(Language::Get("LevelCompleteWindow.Continue", "UI"));
            window._buttonContinue->AddComponent<Engine::UI::CanvasGroup>();
            AddScaleTween(*window._buttonContinue, "hide", 0, false);
            AddTweens(*window._buttonContinue);
            window._skipButton = &PopupTemplates::AddButton(root, window, "Skip", [](UIBaseWindow& w) {
                                      static_cast<UILevelCompleteWindow&>(w).ClickOnSkipButton();
                                  })->gameObject();
            PopupTemplates::AddLabel(*window._skipButton, "Text")
                ->SetText(Language::Get("LevelCompleteWindow.Skip", "UI"));
            AddScaleTween(*window._skipButton, "show", 0, true);
            AddTweens(*window._skipButton);
            window._skipButton->SetActive(false);
            AddHeroArt(root, "Zodev", "zodev_win_", false, window);
            AddHeroArt(root, "DragonAndZodev", "zodev_dragon_win_", true, window);
            PopupTemplates::LayOutWindow(root, "panel_window");
        });
}

// A character's skeleton: its one-shot animations and its loops.
Engine::SkeletonAnimation* Character(Engine::Transform& hud, const std::string& name,
                                     std::initializer_list<const char*> oneShots,
                                     std::initializer_list<const char*> loops) {
    auto data = std::make_shared<Engine::SkeletonData>();
    data->name = name;
    for (const char* animation : oneShots) data->animations.push_back({animation, kOneShotSeconds, {}});
    for (const char* animation : loops) data->animations.push_back({animation, kLoopSeconds, {}});
    Engine::SkeletonData::Register(std::move(data));
    auto* skeleton = Engine::GameObject::Create(name, &hud)->AddComponent<Engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(name);
    return skeleton;
}

}  // namespace

Engine::UI::Text* Label(Engine::GameObject& root, const std::string& name, const std::string& key) {
    Engine::UI::Text* label = PopupTemplates::Style(*PopupTemplates::AddLabel(root, name), kLabelFontSize);
    if (!key.empty()) label->SetText(Language::Get(key, "UI"));
    return label;
}

HUDController& Build(Engine::Transform* parent) {
    Engine::GameObject* root = Engine::GameObject::Create(HUDController::kClassName, parent);
    auto* hud = root->AddComponent<HUDController>();
    Engine::Transform& tr = root->transform();
    hud->Zodev = Character(tr, "Zodev",
                           {"Level Start", "Successful Match_1", "Successful Match_2", "Successful Match_3",
                            "Excitement", "Hide_In", "Hide_Out", "Sadness", "Win"},
                           {"Idle", "Hide_Idle", "Sadness_Idle", "Win_Idle"});
    hud->Bandit = Character(tr, "Bandit", {"Appear", "Angry", "Cover_In", "Cover_Out", "Lose"},
                            {"Idle", "Cover_Idle", "Laugh", "Lose_Idle"});
    hud->Kite = Character(tr, "Kite", {"Kite"}, {});
    hud->Kite->gameObject().SetActive(false);
    hud->pigAchtung = Character(tr, "pigAchtung",
                                {"pig_warn_appear", "pig_warn_hide", "pig_cheer_appear", "pig_cheer_hide"},
                                {"pig_warn_idle", "pig_cheer_idle"});
    hud->pigAchtung->gameObject().SetActive(false);
    hud->bottomLine = Engine::GameObject::Create("BottomLine", &tr);
    Engine::GameObject* canvas = Engine::GameObject::Create(kCanvasName, &tr);
    PopupTemplates::AddCanvas(*canvas, kHudSortingOrder);
    canvas->AddComponent<Engine::UI::CanvasGroup>();
    hud->windowsRoot = canvas;
    hud->header = &AddHeader(canvas->transform());
    hud->headerAnim = &AddSlide(hud->header->gameObject());
    hud->progressPanel = &AddProgressPanel(canvas->transform());
    hud->UserPanelTrans = &AddSlide(hud->progressPanel->gameObject());
    AddCompleteWindow(*hud);
    AddBoosters(*hud, canvas->transform());
    AddLoseWindows(*hud);
    AddTotem(*hud, canvas->transform());
    AddPauseWindows(*hud, canvas->transform());
    return *hud;
}

Engine::UI::CanvasGroup* Canvas(HUDController& hud) {
    Engine::Transform* canvas = hud.transform().Find(kCanvasName);
    return canvas ? canvas->gameObject().GetComponent<Engine::UI::CanvasGroup>() : nullptr;
}

}  // namespace LevelHud
