/*
 * Grants three of a newly unlocked booster, reports the grant and flies icons to the island's play
 * button. The kUnlocked table ties a type to its picture, analytics name and achievement, and a
 * type missing from it gets neither grant nor flight. OpenWindow grants at once, so the flight
 * that ClickOnGetButton starts changes no counts. Flight borrows the play button for the popup,
 * launches the icons while Pulse punches the button, gives the button back and then calls
 * CloseWindow.
 */
#include "bubble/level/UIBoosterUnlockedPopup.h"

#include "analytics/AnalyticsConverter.h"
#include "analytics/backoffice/Tutorial_v2_Event.h"
#include "bubble/level/LevelReports.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/audio/AudioManager.h"
#include "core/content/ResourceManager.h"
#include "core/helpers/GameObjectExtensions.h"
#include "core/localization/Language.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/Achievements.h"
#include "ui/UIGameController.h"

namespace {

struct Unlocked {
    BoosterType type;
    int index;
    const char* analyticsName;
    SocialServices::AchievementIds achievement;
};
// Entries are found by type, so their order here is free. The index is what counts: DragonsBreath
// stands first but takes picture 1 and prefab 1, so both lists of the popup must follow the index.
constexpr Unlocked kUnlocked[] = {
    {BoosterType::DragonsBreath, 1, "booster_2", SocialServices::AchievementIds::UnlockBooster2},
    {BoosterType::NorvanesBolt, 0, "booster_1", SocialServices::AchievementIds::UnlockBooster1},
    {BoosterType::WindFlow, 2, "booster_3", SocialServices::AchievementIds::UnlockBooster3}};

const Unlocked* Find(BoosterType type) {
    for (const Unlocked& entry : kUnlocked)
        if (entry.type == type) return &entry;
    return nullptr;
}

// The flight's path: 65 % of the way to the play button, 1.25 units to the left, then the button.
constexpr float kPathShare = 0.65f;
constexpr float kPathLeft = 1.25f;
constexpr float kIconScale = 0.75f;
constexpr float kIconGap = 0.2f;
// Both the length of one punch and the wait before the next.
constexpr float kPunchSeconds = 0.2f;
constexpr float kAfterFlight = 1;

}  // namespace

int UIBoosterUnlockedPopup::Index() const {
    const Unlocked* entry = Find(type);
    return entry ? entry->index : -1;
}

std::string UIBoosterUnlockedPopup::AnalyticsName() const {
    // A type outside the table takes its name from the converter, or an empty one if the converter
    // has none.
    if (const Unlocked* entry = Find(type)) return entry->analyticsName;
    return Norvanes::Analytics::AnalyticsConverter::Get_RewardName(type).value_or("");
}

void UIBoosterUnlockedPopup::SendTutorialStep(const std::string& postfix) const {
    if (auto* analytics = LevelReports::Analytics()) analytics->BoosterUnlockedStep(AnalyticsName(), postfix);
}

void UIBoosterUnlockedPopup::OpenWindow() {
    UIPopupWindow::OpenWindow();
    // Reset before the check of the type, so the get button can still close the popup when the
    // type is unknown.
    _alreadyClick = false;
    const Unlocked* entry = Find(type);
    if (!entry) {
        Engine::Debug::LogError(std::string("[ERROR] Unknown booster type: <") + ToString(type) + "> !");
        // The start step is sent here as well, because CloseWindow sends the finish step for an
        // unknown type too.
        SendTutorialStep(Norvanes::Analytics::BackOfficeAnalytics::Tutorial_v2_Keys::POSTFIX_AVAILABLE_START);
        return;
    }
    if (desc) desc->SetText(Language::Get(ToString(type), "UI"));
    if (boosterImage && entry->index < static_cast<int>(_boosterSprites.size()))
        boosterImage->SetSprite(_boosterSprites[entry->index]);
    Core* core = Core::HasInstance() ? Core::Instance() : nullptr;
    if (GameController* game = core ? core->GameController() : nullptr) {
        // The grant does not wait for the get button, so closing the popup without the flight
        // keeps it.
        game->AddBooster(type, kGranted);
        CurrencyAccuralNative_DevToDev(kGranted, entry->analyticsName);
        ProductMovementAnalytics(type, kGranted);
    }
    if (::Achievements* achievements = core ? core->Achievements() : nullptr)
        achievements->TryReportAchievement(entry->achievement);
    SendTutorialStep(Norvanes::Analytics::BackOfficeAnalytics::Tutorial_v2_Keys::POSTFIX_AVAILABLE_START);
}

void UIBoosterUnlockedPopup::CurrencyAccuralNative_DevToDev(int amount, const std::string& currencyType) {
    // Zero and negative amounts are not reported. Core must exist beyond this point; OpenWindow
    // calls this only once it has found the game.
    if (amount <= 0) return;
    if (GameController* game = Core::Instance()->GameController())
        game->CurrencyAccuralNative_DevToDev(amount, currencyType, IGameAnalytics::Accrual::Earned);
}

void UIBoosterUnlockedPopup::ProductMovementAnalytics(BoosterType booster, int amount) {
    if (amount <= 0) return;
    auto* analytics = LevelReports::Analytics();
    if (GameController* game = Core::Instance()->GameController(); game && analytics)
        analytics->BoostersRewarded(*game, amount, booster);
}

void UIBoosterUnlockedPopup::ClickOnGetButton() {
    // A second flight would read the popup's own parent as the play button's old one and put the
    // button back there instead of on the island.
    if (_alreadyClick) return;
    _alreadyClick = true;
    // Nothing to fly for a type outside the three.
    if (Index() < 0) {
        CloseWindow();
        return;
    }
    StartRoutine(Flight());
}

Engine::Routine UIBoosterUnlockedPopup::Pulse(Engine::Ref<Engine::GameObject> target, float flyTime) {
    // The first punch falls on the arrival of the first icon. Punches and icons are both 0.2
    // seconds apart, so with three icons the punches come at flyTime, flyTime + 0.2 and flyTime +
    // 0.4, one for each arrival.
    co_await Engine::WaitForSeconds(flyTime);
    for (int i = 0; i < kGranted; ++i) {
        // Checked at each punch, since the button may have gone during a wait.
        if (target) Engine::Tweens::PunchScale(target->transform(), {0.2f, 0.2f, 1}, kPunchSeconds, 1, 1);
        co_await Engine::WaitForSeconds(kPunchSeconds);
    }
}

Engine::Routine UIBoosterUnlockedPopup::Flight() {
    const auto settings = ResourceManager::GetGameSettings();
    const float flyTime = settings ? settings->flyCoinTime : 0.0f;
    UIGameController* island = UIGameController::Instance();
    const Engine::Ref<Engine::GameObject> play = island ? island->PlayButton : nullptr;
    const Engine::Ref<Engine::GameObject> point = island ? island->PlayButtonAnimationPoint : nullptr;
    // Without an animation point the icons fly to the popup's own object.
    const Engine::Vector3 end = GameObjectExtensions::ViewPoint(point ? *point : gameObject());
    const Engine::Vector3 start =
        GameObjectExtensions::ViewPoint(boosterImage ? boosterImage->gameObject() : gameObject());

    // The play button is lifted above the popup for the flight.
    Engine::Transform* oldParent = play ? play->transform().parent() : nullptr;
    Engine::UI::Button* button = play ? play->GetComponent<Engine::UI::Button>() : nullptr;
    // The old parent has to be read before this move, or the way back at the end is lost.
    if (play && _parentForRewardTarget) {
        GameObjectExtensions::SetParentKeepingScreenPoint(*play, &_parentForRewardTarget->transform());
        play->transform().SetAsFirstSibling();
    }
    // Presses are off while the button is away from its place; they come back after the last wait.
    if (button) button->SetInteractable(false);

    // From (0, 0) to (10, 4) the share gives (6.5, 2.6), and the shift to the left makes the
    // middle point (5.25, 2.6), which bends the path.
    Engine::Vector3 middle = start + (end - start) * kPathShare;
    middle.x -= kPathLeft;
    const std::vector<Engine::Vector3> path{middle, end};
    // Not awaited: it runs beside the loop, and its first wait has to start together with the
    // first icon.
    StartRoutine(Pulse(play, flyTime));
    // Index() is not -1 here, because ClickOnGetButton starts the flight only for a type in the
    // table.
    const std::string icon = _boostersPrefabs.size() > static_cast<std::size_t>(Index())
                                 ? _boostersPrefabs[static_cast<std::size_t>(Index())]
                                 : std::string();
    for (int i = 0; i < kGranted; ++i) {
        // Without a template no icon is made, but the waits still run, so the button returns and
        // the popup closes at the same time as with icons.
        if (Engine::Templates::Has(icon)) {
            Engine::GameObject* flying = Engine::Instantiate(icon, &transform(), false);
            flying->transform().SetAsLastSibling();
            GameObjectExtensions::PlaceOnView(*flying, start);
            if (island) island->ScaleParticles(*flying);
            flying->transform().SetLocalScale({kIconScale, kIconScale, 1});
            if (AudioManager::HasInstance())
                AudioManager::Instance()->PlayDefaultUISound(AudioClipType::RewardHeart);
            // The icon goes when it arrives.
            _startedTweens.push_back(GameObjectExtensions::FlyThrough(*flying, path, flyTime)
                                         .OnComplete([kept = Engine::Ref<Engine::GameObject>(flying)] {
                                             if (kept) Engine::Destroy(*kept);
                                         }));
        }
        co_await Engine::WaitForSeconds(kIconGap);
    }
    // The last icon starts 0.4 seconds after the first, and the loop ends at 0.6, so it has about
    // 1.2 seconds to arrive before the popup closes. A longer flyCoinTime needs a longer wait
    // here.
    co_await Engine::WaitForSeconds(kAfterFlight);
    // The button leaves the popup's parent before CloseWindow, which ends in the popup's
    // destruction.
    if (play && oldParent) GameObjectExtensions::SetParentKeepingScreenPoint(*play, oldParent);
    if (button) button->SetInteractable(true);
    CloseWindow();
}

void UIBoosterUnlockedPopup::CloseWindow() {
    SendTutorialStep(Norvanes::Analytics::BackOfficeAnalytics::Tutorial_v2_Keys::POSTFIX_AVAILABLE_FINISH);
    // The reference is tested when the closing ends, as the popup may already be gone by then.
    const Engine::Ref<UIBoosterUnlockedPopup> self(this);
    UIBaseWindow::CloseWindow([self] {
        if (self) self->DestroyWindow();
    });
}

void UIBoosterUnlockedPopup::DestroyWindow() {
    if (UIGameController* island = UIGameController::Instance())
        island->DestroyWindow<UIBoosterUnlockedPopup>();
}
