/*
 * Shows what a won level pays, flies the coins and the rune into the currency header and then
 * completes the level. OpenWindow builds _rewards, Continue starts PlayAnimationsRoutine, and both
 * the end of that routine and Skip lead to CompleteGetLevelReward, which hands _rewards to the
 * game, closes the window and quits the level. The flight is display only: the numbers it counts
 * up in the header are not credited until that last call. isStartAnim bars a second flight and
 * _alreadySkip a second payment through Skip, while _startedTweens holds what Skip must kill.
 */
#include "bubble/level/UILevelCompleteWindow.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "bubble/field/FieldController.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/LevelReports.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/level/UILevelProgressPanel.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/audio/AudioManager.h"
#include "core/content/ResourceManager.h"
#include "core/helpers/GameObjectExtensions.h"
#include "core/player_data/StorageController.h"
#include "core/settings/GameSettings.h"
#include "economy/UICurencysHeader.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "online/Achievements.h"
#include "ui/UITweenElementAnimation.h"
#include "ui/WindowHost.h"

namespace {

HUDController* Hud() {
    return HUDController::HasInstance() ? HUDController::Instance() : nullptr;
}

// A missing session counts as a direct start, so Continue and the payout then do nothing.
bool DirectStart() {
    const SessionAssistant* session = SessionAssistant::Instance();
    return !session || session->IsDirectStart;
}

GameController* Game() {
    return Core::HasInstance() ? Core::Instance()->GameController() : nullptr;
}

void SetText(const std::vector<Engine::Ref<Engine::UI::Text>>& texts, std::size_t index, int value) {
    if (index < texts.size() && texts[index]) texts[index]->SetText(std::to_string(value));
}

// A short list and an empty reference both come back as null, so callers need one test for either.
template <class T>
T* At(const std::vector<Engine::Ref<T>>& list, std::size_t index) {
    return index < list.size() ? list[index].Get() : nullptr;
}

// The goal kind of the level in play; none without one.
std::optional<Bubble::Target::TargetType> Goal() {
    const FieldController* field = FieldController::Instance();
    if (!field || !field->Target) return std::nullopt;
    return field->Target->TargetType();
}

// Restarts the object's tweens of that id.
void PlayTween(Engine::GameObject* object, std::string_view id) {
    if (auto* tweens = object ? object->GetComponent<UITweenElementAnimation>() : nullptr)
        tweens->PlayAnimation(id);
}

}  // namespace

void UILevelCompleteWindow::OpenWindow() {
    UIPopupWindow::OpenWindow();
    // CompleteGetLevelReward leaves this true; without the reset, Skip would be dead on a window
    // opened again.
    _alreadySkip = false;
    // A window left open by a level that was not completed is opened again with this win alone.
    isStartAnim = false;
    _rewards.clear();
    const HUDController* hud = Hud();
    // The progress panel writes coinsCount before it opens this window; without a panel the win
    // shows 0 coins.
    const int coins = hud && hud->progressPanel ? hud->progressPanel->coinsCount : 0;
    SetText(texts, 0, coins);
    SetText(texts, 1, 1);
    if (Core::HasInstance()) {
        // Coins go in first, and the flight relies on that order: it drops the closing pause after
        // the coins when another reward follows.
        _rewards.push_back({SoftCurrencyType::Coins, coins});
        const bool main = !Core::Instance()->isAdvancedLevels;
        if (main) _rewards.push_back({SoftCurrencyType::Runes, 1});
        if (runesObject) runesObject->SetActive(main);
        ReportAchievements();
    }
    CheckHeroes();
}

// Uses Core without a test, so it may be called only where Core exists, as OpenWindow checks.
void UILevelCompleteWindow::ReportAchievements() {
    StorageController* storage = Core::Instance()->StorageController();
    Achievements* achievements = Core::Instance()->Achievements();
    const GameController* game = Game();
    if (!storage || !achievements || !game) return;
    ProgressData* progress = storage->Progress();
    achievements->LevelComleted(game->GetBubblesLevel());
    if (Core::Instance()->isAdvancedLevels && game->LevelType == AdvancedType::Bandit &&
        progress->AssaultOnTheVillage_CurrentProgress == 5)
        achievements->TryReportAchievement(SocialServices::AchievementIds::DefenderOfTheVillage);
    // With no goal the fallback is Bandit, whose case marks nothing.
    switch (Goal().value_or(Bubble::Target::TargetType::Bandit)) {
        case Bubble::Target::TargetType::Kite:
            progress->isKiteLevel = true;
            break;
        case Bubble::Target::TargetType::Turtles:
            progress->isTurttleLevel = true;
            break;
        case Bubble::Target::TargetType::DestroyAllBubbles:
            progress->isDestroyAllBubblesLevel = true;
            break;
        case Bubble::Target::TargetType::Bandit:
            break;
    }
    // The flags are kept in the progress data and never cleared here, so the three kinds may be
    // won in any order over several levels. Once all are set, each later win tries the report
    // again.
    if (progress->isKiteLevel && progress->isTurttleLevel && progress->isDestroyAllBubblesLevel)
        achievements->TryReportAchievement(SocialServices::AchievementIds::BubbleShooterAmateur);
}

void UILevelCompleteWindow::CheckHeroes() {
    StorageController* storage = Core::HasInstance() ? Core::Instance()->StorageController() : nullptr;
    const bool dragon = storage && storage->Progress()->isDragonBorn;
    // Exactly one of the two groups is visible, and this is settled before the art is looked up,
    // so it holds even when the art is missing.
    if (_groupZodev) _groupZodev->SetAlpha(dragon ? 0 : 1);
    if (_groupDragonAndZodev) _groupDragonAndZodev->SetAlpha(dragon ? 1 : 0);
    const auto& templates = dragon ? _zodevWithDragonWinTemplates : _zodevWinTemplates;
    Engine::GameObject* root = dragon ? _rootForZodevWithDragonWin.Get() : _rootForZodevWin.Get();
    const auto goal = Goal();
    // The goal kind's value is the index, so both template lists must keep the order of the kinds.
    Engine::GameObject* art = goal ? At(templates, static_cast<std::size_t>(*goal)) : nullptr;
    if (!art || !root) {
        Engine::Debug::LogError(std::string("[ERROR] UILevelCompleteWindow >> no hero art") +
                                (dragon ? " with the dragon" : "") + " for the goal " +
                                (goal ? Bubble::Target::ToString(*goal) : "of no level"));
        return;
    }
    Engine::GameObject* copy = Engine::Instantiate(*art, &root->transform());
    // The copy drops the template's own offset and scale and sits at the root's origin; activating
    // it below lets the template itself stay inactive.
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->transform().SetLocalScale({1, 1, 1});
    copy->SetActive(true);
}

void UILevelCompleteWindow::ButtonContinueAction() {
    // The back key and the close control arrive here too, so this test also keeps them from
    // starting a second flight.
    if (DirectStart() || isStartAnim) return;
    const HUDController* hud = Hud();
    if (hud && hud->headerAnim && !hud->headerAnim->isElementShown) return;
    isStartAnim = true;
    // The button stays on screen while its "hide" tween plays, so it must stop taking clicks at
    // once.
    if (_buttonContinue)
        if (auto* group = _buttonContinue->GetComponent<Engine::UI::CanvasGroup>())
            group->SetBlocksRaycasts(false);
    PlayTween(_buttonContinue.Get(), "hide");
    if (_skipButton) _skipButton->SetActive(true);
    PlayTween(_skipButton.Get(), "show");
    if (animRoutine.IsRunning()) StopRoutine(animRoutine);
    animRoutine = StartRoutine(PlayAnimationsRoutine());
    auto* analytics = LevelReports::Analytics();
    if (const FieldController* field = FieldController::Instance(); analytics && field)
        analytics->LevelFinished(field->levelNumber);
}

Engine::Routine UILevelCompleteWindow::PlayAnimationsRoutine() {
    const auto settings = ResourceManager::GetGameSettings();
    // The flight time of one element; 0 without settings.
    const float T = settings ? settings->flyCoinTime : 0.0f;
    HUDController* hud = Hud();
    UICurencysHeader* header = hud ? hud->header.Get() : nullptr;
    // Saved once, before the loop moves the header. Saved inside the loop, the second reward would
    // record the temporary parent instead.
    if (header && header->transform().parent())
        oldParentForCurencysObject = &header->transform().parent()->gameObject();
    // A local copy keeps the loop's references valid across the waits, whatever happens to
    // _rewards meanwhile.
    const std::vector<Reward> rewards = _rewards;
    for (const Reward& reward : rewards) {
        const std::size_t c = reward.type == SoftCurrencyType::Coins ? 0 : 1;
        const GameController* game = Game();
        const int old = game ? game->GetCurrency(reward.type) : 0;
        // Only the number of flying elements is capped. For 27 coins n is 4 and d is 0.4, so the
        // header counts up all 27 over 0.75 s and the window's own number falls from 27 to 0 over
        // 0.6 s.
        const int n = std::min(reward.count, kMaxFlying);
        const float d = 0.1f * static_cast<float>(n);
        // From here the list holds the tweens of the current reward only.
        _startedTweens.clear();
        if (Engine::UI::Text* text = header ? At(header->texts, c) : nullptr) {
            const Engine::Ref<Engine::UI::Text> label(text);
            // The first element leaves after the 0.2 s wait below and lands T later, so the header
            // begins counting about 0.35 s before that landing.
            _startedTweens.push_back(
                Engine::Tweens::Count(old, old + reward.count, d + 0.35f, [label](int value) {
                    if (label) label->SetText(std::to_string(value));
                }).SetDelay(T - 0.15f));
        }
        if (Engine::UI::Text* text = At(texts, c)) {
            const Engine::Ref<Engine::UI::Text> label(text);
            _startedTweens.push_back(Engine::Tweens::Count(reward.count, 0, d + 0.2f, [label](int value) {
                                         if (label) label->SetText(std::to_string(value));
                                     }).SetDelay(c == 0 ? 0.2f : 0.1f));
        }
        Engine::UI::Image* icon = At(images, c);
        PlayTween(icon ? &icon->gameObject() : nullptr, "IncScale");
        co_await Engine::WaitForSeconds(0.2f);
        Engine::UI::Image* headerIcon = header ? At(header->images, c) : nullptr;
        // Without an icon the elements start from the window itself, and without a header icon
        // they end where they began.
        const Engine::Vector3 from =
            GameObjectExtensions::ViewPoint(icon ? icon->gameObject() : gameObject());
        const Engine::Vector3 end =
            headerIcon ? GameObjectExtensions::ViewPoint(headerIcon->gameObject()) : from;
        // The path bends sideways through this point, coins to the left and other rewards to the
        // right. From (0, 0) to (4, 6) the middle is (2, 3), which gives (0.5, 3) for coins and
        // (3.5, 3) for runes.
        Engine::Vector3 mid = (from + end) * 0.5f;
        mid.x += c == 0 ? -1.5f : 1.5f;
        if (header && _parentForCurencysObject)
            GameObjectExtensions::SetParentKeepingScreenPoint(header->gameObject(),
                                                              &_parentForCurencysObject->transform());
        // Runs beside the launches below: it waits one flight time, then pulses the header icon
        // every 0.2 s, the same spacing as the launches, so each pulse meets a landing. It gets n,
        // not the full reward.
        StartRoutine(RewardToTarget(n, reward.type));
        for (int i = 0; i < n; ++i) {
            if (icon) Engine::Tweens::PunchScale(icon->transform(), {-0.2f, -0.2f, 1}, 0.1f, 1, 1);
            if (Engine::GameObject* element = At(ElementsTemplates, c)) {
                Engine::GameObject* copy = Engine::Instantiate(*element, &transform());
                copy->SetActive(true);
                copy->transform().SetLocalScale({1, 1, 1});
                copy->transform().SetAsLastSibling();
                GameObjectExtensions::PlaceOnView(*copy, from);
                if (const SessionAssistant* session = SessionAssistant::Instance();
                    session && session->UICamera)
                    WindowHost::ScaleParticles(*copy,
                                               session->UICamera->aspect() / HUDController::defaultAspect);
                // Kept so that Skip can stop an element in mid-flight.
                _startedTweens.push_back(
                    GameObjectExtensions::FlyThrough(*copy, {mid, end}, T, Engine::PathType::CatmullRom));
                // Waits as long as the flight lasts, so the element goes on arrival.
                StartRoutine(DestroyAfter(copy, T));
            }
            if (AudioManager::HasInstance())
                AudioManager::Instance()->PlayDefaultUISound(c == 0 ? "Coin" : "RewardHeart");
            co_await Engine::WaitForSeconds(0.2f);
        }
        PlayTween(icon ? &icon->gameObject() : nullptr, "DecScale");
        // Coins followed by a rune go straight on to it. The last reward, or coins alone on an
        // advanced level, gets 1.5 s for the elements still in the air and the counters to finish.
        if (!(reward.type == SoftCurrencyType::Coins && rewards.size() > 1))
            co_await Engine::WaitForSeconds(1.5f);
    }
    // The header goes back first, since the completion hides it and closes the window.
    RestoreHeaderParent();
    CompleteGetLevelReward();
}

// The reference is taken by value so that it lives in the routine across the wait, and it is
// tested afterwards because the element may be gone by then.
Engine::Routine UILevelCompleteWindow::DestroyAfter(Engine::Ref<Engine::GameObject> element, float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    if (element) Engine::Destroy(element.Get());
}

Engine::Routine UILevelCompleteWindow::RewardToTarget(int count, SoftCurrencyType type) {
    const auto settings = ResourceManager::GetGameSettings();
    co_await Engine::WaitForSeconds(settings ? settings->flyCoinTime : 0.0f);
    const std::size_t c = type == SoftCurrencyType::Coins ? 0 : 1;
    for (int i = 0; i < count; ++i) {
        // Asked for again on every turn, since the HUD may disappear during a wait.
        const HUDController* hud = Hud();
        if (Engine::UI::Image* icon = hud && hud->header ? At(hud->header->images, c) : nullptr)
            Engine::Tweens::PunchScale(icon->transform(), {0.2f, 0.2f, 1}, c == 0 ? 0.1f : 0.2f, 1, 1);
        co_await Engine::WaitForSeconds(0.2f);
    }
}

// Does nothing until a flight has recorded the old parent. Both ways out of the flight call it.
void UILevelCompleteWindow::RestoreHeaderParent() {
    const HUDController* hud = Hud();
    if (hud && hud->header && oldParentForCurencysObject)
        GameObjectExtensions::SetParentKeepingScreenPoint(hud->header->gameObject(),
                                                          &oldParentForCurencysObject->transform());
}

void UILevelCompleteWindow::ClickOnSkipButton() {
    if (_alreadySkip) return;
    // Set before any other work, so a second click cannot pay again.
    _alreadySkip = true;
    if (_skipButton) _skipButton->SetActive(false);
    if (animRoutine.IsRunning()) StopRoutine(animRoutine);
    for (Engine::Tween& tween : _startedTweens) tween.Kill(false);
    _startedTweens.clear();
    RestoreHeaderParent();
    // Also ends RewardToTarget and DestroyAfter, whose handles are not kept.
    StopAllRoutines();
    // Must follow the killing of the tweens, or a count still running would write over these
    // zeros.
    SetText(texts, 0, 0);
    SetText(texts, 1, 0);
    CompleteGetLevelReward();
}

void UILevelCompleteWindow::CompleteGetLevelReward() {
    if (DirectStart()) return;
    if (_skipButton) _skipButton->SetActive(false);
    // Reached from the flight's end as well, where it turns off a late click on Skip.
    _alreadySkip = true;
    GameController* game = Game();
    if (!game) return;
    // Passes the window's own list, so this has to come before the window closes.
    game->CompleteBubblesLevel(&_rewards);
    // A game found above means that Core exists, so it is used here without a test.
    if (!Core::Instance()->isAdvancedLevels)
        if (StorageController* storage = Core::Instance()->StorageController())
            ++storage->Progress()->currentLevelInChest;
    if (HUDController* hud = Hud()) hud->ShowHeader(false);
    CloseWindow();
    // Uses a local pointer, so nothing of the window is touched once its close has begun.
    game->QuitBubblesLevel(true);
}

void UILevelCompleteWindow::CloseWindow() {
    // The callback captures nothing and looks the HUD up when the close ends, so it holds no
    // pointer to the closing window.
    UIPopupWindow::CloseWindow([] {
        if (HUDController* hud = Hud()) hud->DestroyWindow<UILevelCompleteWindow>();
    });
}
