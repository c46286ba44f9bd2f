/*
 * Plays a coin reward out of a tapped chest and books it in the save when the window closes.
 * Control runs from the tap in Apply through the routines Scale, StartRecive and FlyCoins, each
 * handing on through an onComplete callback, to EndSequence and CloseWindow. The numbers counted
 * during the flight are display only: the balance changes in Grant, which CloseWindow calls once
 * per opening, so an early close still pays the whole reward. Coins must be set before OpenWindow.
 * The routine handles, tweens and coin refs collected on the way are what StopSequence needs to
 * undo a sequence cut short.
 */
#include "economy/UICoinsRewardPopup.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "analytics/LevelAnalytics.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/audio/AudioManager.h"
#include "core/helpers/GameObjectExtensions.h"
#include "core/interfaces/IIslandScene.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"
#include "economy/DailyBonusElement.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "ui/HudParts.h"
#include "ui/IconsAnimationsController.h"
#include "ui/IslandWindows.h"
#include "ui/PopupTemplates.h"
#include "ui/UICurrencyController.h"
#include "ui/UIGameController.h"
#include "ui/WindowFrame.h"

namespace {

constexpr const char* kOwner = "[x] UICoinsRewardPopup >> ";
// The flying coin's template: a coin picture with a spark of particles.
constexpr const char* kCoinTemplate = "UICoinsRewardPopup.Coin";
constexpr const char* kChestSkeleton = "CoinsRewardChest";
constexpr float kHeight = 1150;
constexpr float kBlock = 420;
// The coin flight: the HUD counter starts counting kCountLead before the first coin lands and counts
// kCountTail longer than the coins fly; the popup's amount counts down from kAmountDelay on for
// kAmountTail longer; the path bends through kPathShare of the way, kPathLeft to the left.
constexpr float kCountLead = 0.05f;
constexpr float kCountTail = 0.25f;
constexpr float kAmountDelay = 0.05f;
constexpr float kAmountTail = 0.2f;
constexpr float kSecondsPerCoin = 0.1f;
constexpr float kPathShare = 0.65f;
constexpr float kPathLeft = 1.5f;
constexpr float kCoinStartScale = 0.5f;
constexpr Engine::Vector3 kPunch{0.2f, 0.2f, 1};
constexpr float kPunchSeconds = 0.1f;
constexpr float kPunchGap = 0.2f;

// Ties a source id to a member of ProgressData, so that OpenWindow raises and Grant lowers the
// flag through the same lookup.
struct PendingSource {
    const char* sourceId;
    bool ProgressData::*flag;
};
constexpr PendingSource kPendingSources[] = {
    {"facebook_reward", &ProgressData::isFBRewardWaiting},
    {"update", &ProgressData::isUpdateRewardWaiting},
    {"find_the_pig", &ProgressData::isPigRewardWaiting},
};

// Asks HasInstance first, so that without a HUD the helpers below yield null, which their callers
// test for.
UIGameController* Hud() {
    return UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
}

UICurrencyItem* HudCoins() {
    UIGameController* hud = Hud();
    return hud ? CoinsItem(*hud) : nullptr;
}

::IconsAnimationsController* HudIcons() {
    UIGameController* hud = Hud();
    return hud ? hud->IconsAnimationsController() : nullptr;
}

// The clip's length is kChestSeconds, the same constant StartRecive waits for, so the animation
// and the wait stay in step when it is changed.
void RegisterChest() {
    auto chest = std::make_shared<Engine::SkeletonData>();
    chest->name = kChestSkeleton;
    chest->animations.push_back({UICoinsRewardPopup::kChestAnimation, UICoinsRewardPopup::kChestSeconds, {}});
    Engine::SkeletonData::Register(std::move(chest));
}

}  // namespace

// Registers the flyer and the chest skeleton under the names used further down, then builds the
// parts in their closed state: chest shown, opening chest inactive, amount transparent. OpenWindow
// restores that same state for each opening, so a part added here that the sequence changes needs
// its reset there.
void UICoinsRewardPopup::BuildTemplate(Engine::GameObject& root, UICoinsRewardPopup& popup) {
    RegisterFlyer(kCoinTemplate, HudParts::kCoinsIcon);
    RegisterChest();
    WindowFrame::Frame(root, kWindowName, kHeight);
    WindowFrame::Title(root, "CoinsRewardPopup.Title");
    // A 420-unit square whose vertical offsets run from -250 to 170, which puts its centre 40
    // units below the window's.
    Engine::GameObject* block = Child(root, "Reward", {0.5f, 0.5f}, {0.5f, 0.5f},
                                      {-kBlock / 2, -kBlock / 2 - 40}, {kBlock / 2, kBlock / 2 - 40});
    popup.templateTR = block;

    // The closed chest is the button that opens it.
    Engine::UI::Button* chest = PopupTemplates::AddButton(*block, popup, "Chest", [](UIBaseWindow& window) {
        static_cast<UICoinsRewardPopup&>(window).Apply();
    });
    PopupTemplates::Fill(chest->transform());
    PopupTemplates::AddPanel(chest->gameObject(), "CoinsReward_Chest");
    popup._goChest = &chest->gameObject();

    Engine::GameObject* opening = Child(*block, "ChestOpening", {0, 0}, {1, 1});
    Picture(*opening, "CoinsReward_ChestOpen");
    popup._animChest = opening->AddComponent<Engine::SkeletonAnimation>();
    popup._animChest->SetSkeletonData(kChestSkeleton);
    opening->SetActive(false);

    Engine::GameObject* item = Child(*block, "Coins", {0, 0}, {1, 1});
    // Hidden through the group's alpha, not by deactivation; StartRecive sets the alpha to 1 when
    // the chest has opened.
    popup._goItem = item->AddComponent<Engine::UI::CanvasGroup>();
    popup._goItem->SetAlpha(0);
    Engine::GameObject* picture = Child(*item, "Picture", {0.2f, 0.3f}, {0.8f, 1});
    popup._coinsImage = Picture(*picture, HudParts::kCoinsIcon);
    // The picture's box is 0.6 by 0.7 of the block, 252 by 294 units, so without this the coin
    // would be stretched upwards.
    popup._coinsImage->SetPreserveAspect(true);
    popup.coinsCount =
        PopupTemplates::Style(*PopupTemplates::AddLabel(*item, "Count"), WindowFrame::kTitleFont);
    PopupTemplates::Place(popup.coinsCount->transform(), {0, 0}, {1, 0.3f});

    popup._tapOnTheChestText =
        &WindowFrame::Band(root, "TapOnTheChest", "CoinsRewardPopup.TapOnTheChest", 880, 980)->gameObject();
    // The HUD coin counter shows over the popup while the coins fly to it.
    popup._parentForRewardTarget = Child(root, "RewardTarget", {0, 0}, {1, 1});
    // Holds the template's name, not an object; FlyCoins checks that the template exists before it
    // makes coins from it.
    popup._coinPrefab = kCoinTemplate;
}

// Compares the id with the table entry by entry. An unknown id gives a null member pointer, which
// tests false, so the callers then touch no flag.
bool ProgressData::*UICoinsRewardPopup::PendingFlag(std::string_view sourceId) {
    for (const PendingSource& source : kPendingSources)
        if (sourceId == source.sourceId) return source.flag;
    return nullptr;
}

// A reward of 3 flies 3 coins, one of 250 flies 4, and a negative one flies none.
int UICoinsRewardPopup::FlyingCoins(int coins) {
    return std::clamp(coins, 0, kMostCoins);
}

void UICoinsRewardPopup::OpenWindow(const std::string& sourceId) {
    // Raised before the check for a running opening, so that a queued request counts as pending
    // too. It is raised once more when the queued request opens, because a grant for the same
    // source may have lowered it in between.
    if (bool ProgressData::*flag = PendingFlag(sourceId))
        Core::Instance()->StorageController()->Progress()->*flag = true;
    // The caller has already overwritten Coins by now. With 50 running and 20 asked for, 20 goes
    // into the queue and Coins returns to 50; otherwise FlyCoins and Grant, which read Coins
    // later, would pay the wrong amount.
    if (!IsWindowCompletelyClosed()) {
        // The running opening keeps its amount; this one follows once it has closed.
        _waiting.push_back({sourceId, Coins});
        Coins = _openedCoins;
        return;
    }
    // The overload without a source leaves this field alone. CloseWindow empties it, so an opening
    // made that way does not inherit the source of the one before.
    _sourceId = sourceId;
    OpenWindow();
}

void UICoinsRewardPopup::OpenWindow() {
    UIPopupWindow::OpenWindow();
    // Remembered so that a request arriving during this opening can put Coins back.
    _openedCoins = Coins;
    // These two flags drive an opening: _isOneClick lets one tap through and _granted lets one
    // close through. Both must be reset here, or the next opening would ignore its tap or pay
    // nothing.
    _granted = false;
    _isOneClick = false;
    if (coinsCount) coinsCount->SetText(std::to_string(Coins));
    if (_goItem) _goItem->SetAlpha(0);
    // Makes the opening picture opaque whatever its last showing left behind, then hides it until
    // StartRecive needs it.
    if (Engine::SkeletonAnimation* chest = _animChest.Get()) {
        if (auto* picture = chest->gameObject().GetComponent<Engine::UI::Image>()) {
            Engine::Color color = picture->color();
            color.a = 1;
            picture->SetColor(color);
        }
        chest->gameObject().SetActive(false);
    }
    if (_goChest) _goChest->SetActive(true);
    if (_tapOnTheChestText) _tapOnTheChestText->SetActive(true);
    // The HUD icons rest while the popup is open; CloseWindow starts their cycle again.
    if (::IconsAnimationsController* icons = HudIcons()) icons->StopAnimationsCycle();
}

// The latch stays set until the next OpenWindow, so further taps during the sequence do nothing.
void UICoinsRewardPopup::Apply() {
    if (_isOneClick) return;
    _isOneClick = true;
    if (_tapOnTheChestText) _tapOnTheChestText->SetActive(false);
    StopRoutine(_scale);
    _scale = StartRoutine(Scale(true, [this] { OpenChest(); }));
}

// Grows the block step by step and calls onComplete at the top. From a scale of 1 it takes about
// ten steps of 0.02, roughly 0.2 seconds. With up false, or without a block, it scales nothing and
// calls onComplete at once. If the block disappears during a wait, the routine ends without
// calling it.
Engine::Routine UICoinsRewardPopup::Scale(bool up, std::function<void()> onComplete) {
    if (!up || !templateTR) {
        if (onComplete) onComplete();
        co_return;
    }
    // The ref is read anew after every wait, because the block may have been destroyed in the
    // meantime.
    while (Engine::GameObject* block = templateTR.Get()) {
        Engine::Vector3 scale = block->transform().localScale();
        if (scale.x >= kScaleTop) {
            if (onComplete) onComplete();
            co_return;
        }
        scale.x += kScaleStep;
        scale.y += kScaleStep;
        block->transform().SetLocalScale({scale.x, scale.y, 0});
        co_await Engine::WaitForSeconds(kScaleTick);
    }
}

void UICoinsRewardPopup::OpenChest() {
    StopRoutine(_startRecive);
    _startRecive = StartRoutine(StartRecive([this] { EndSequence(); }));
}

// Shows the opening chest for kChestSeconds, swaps it for the amount, holds that for
// kAmountSeconds and then lets the coins fly, so the flight begins about 1.3 seconds after the
// chest opens.
Engine::Routine UICoinsRewardPopup::StartRecive(std::function<void()> onComplete) {
    if (_goChest) _goChest->SetActive(false);
    if (Engine::SkeletonAnimation* chest = _animChest.Get()) {
        chest->gameObject().SetActive(true);
        chest->animationState().SetAnimation(1, kChestAnimation, false);
    }
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlayDefaultUISound(AudioClipType::ChestOpen);
    co_await Engine::WaitForSeconds(kChestSeconds);
    if (_goItem) _goItem->SetAlpha(1);
    if (_animChest) _animChest->gameObject().SetActive(false);
    co_await Engine::WaitForSeconds(kAmountSeconds);
    // Awaited here, the flight has no handle of its own: it belongs to _startRecive, the handle
    // StopSequence stops.
    co_await FlyCoins(std::move(onComplete));
}

// Runs the two counting labels and the coin flight side by side. For a reward of 250, count is 4
// and duration 0.4: the HUD counter climbs for 0.65 seconds, starting 0.05 before the first coin
// lands, while the popup's amount falls to 0 over 0.6 seconds.
Engine::Routine UICoinsRewardPopup::FlyCoins(std::function<void()> onComplete) {
    const float flight = Core::Instance()->GameController()->GameSettings().flyCoinTime;
    const int coins = Coins;
    // Grant has not run yet, so this is the balance without the reward, and old + coins is what
    // the counter has to end on.
    const int old = Core::Instance()->GameController()->GetCoins();
    UICurrencyItem* item = HudCoins();
    Engine::Transform* icon = item ? item->GetIconTransform() : nullptr;
    const int count = FlyingCoins(coins);
    const float duration = static_cast<float>(count) * kSecondsPerCoin;

    // The tween may outlive the HUD's counter, so it holds a ref and writes only while the counter
    // exists.
    const Engine::Ref<UICurrencyItem> counter(item);
    _tweens.push_back(Engine::Tweens::Count(old, old + coins, duration + kCountTail,
                                            [counter](int value) {
                                                if (counter) counter->SetText(std::to_string(value));
                                            })
                          .SetDelay(flight - kCountLead)
                          .SetEase(Engine::Ease::Linear));
    const Engine::Ref<Engine::UI::Text> amount = coinsCount;
    _tweens.push_back(Engine::Tweens::Count(coins, 0, duration + kAmountTail,
                                            [amount](int value) {
                                                if (amount) amount->SetText(std::to_string(value));
                                            })
                          .SetDelay(kAmountDelay)
                          .SetEase(Engine::Ease::Linear));

    // Without the HUD icon, the coin picture or the template no coin flies, but the settling and
    // onComplete below still run, so the popup closes and pays all the same.
    if (icon && _coinsImage && Engine::Templates::Has(_coinPrefab)) {
        const Engine::Vector3 start = GameObjectExtensions::ViewPoint(_coinsImage->gameObject());
        const Engine::Vector3 target = GameObjectExtensions::ViewPoint(icon->gameObject());
        // The bend lies 65 percent of the way and then 1.5 to the left: with start x 0 and target
        // x 4 it is at 2.6 - 1.5 = 1.1.
        Engine::Vector3 bend = start + (target - start) * kPathShare;
        bend.x -= kPathLeft;
        const std::vector<Engine::Vector3> path{bend, target};
        // The target point was measured before the counter changes its parent. The move keeps its
        // screen point, so the path stays right.
        LiftTarget();
        StopRoutine(_punch);
        // Runs beside the loop under its own handle. It waits one flight time first, so the first
        // punch meets the first landing, and kPunchGap equals kCoinGap, so the later ones stay in
        // step.
        _punch = StartRoutine(PunchCounter(count, flight));
        UIGameController* hud = UIGameController::Instance();
        for (int i = 0; i < count; ++i) {
            Engine::GameObject* coin = Engine::Instantiate(_coinPrefab, &transform(), false);
            coin->transform().SetAsLastSibling();
            GameObjectExtensions::PlaceOnView(*coin, start);
            if (hud) hud->ScaleParticles(gameObject());
            coin->transform().SetLocalScale(Engine::Vector3{1, 1, 1} * kCoinStartScale);
            // The value the coin's particle systems grow to during the flight, while the coin
            // itself grows from half size to full.
            const float sparks = ScaleParticles(*coin, kCoinStartScale);
            for (Engine::ParticleSystem* system : coin->GetComponentsInChildren<Engine::ParticleSystem>())
                _tweens.push_back(Engine::Tweens::Scale(system->transform(), sparks, flight));
            if (AudioManager::HasInstance())
                AudioManager::Instance()->PlayDefaultUISound(AudioClipType::Coin);
            // The coin is destroyed either by its landing or by StopSequence. Both go through a
            // ref and test it, so whichever comes second finds nothing left to do.
            const Engine::Ref<Engine::GameObject> kept(coin);
            _flyingCoins.push_back(kept);
            _tweens.push_back(GameObjectExtensions::FlyThrough(*coin, path, flight).OnComplete([kept] {
                if (kept) Engine::Destroy(*kept.Get());
            }));
            _tweens.push_back(Engine::Tweens::Scale(coin->transform(), 1, flight));
            co_await Engine::WaitForSeconds(kCoinGap);
        }
    }
    // Together with the gap after the last coin this leaves it 1.35 seconds to land before the
    // counter goes back to its place.
    co_await Engine::WaitForSeconds(kSettleSeconds);
    DropTarget();
    if (onComplete) onComplete();
}

// Looks the counter up anew for each punch, since the HUD may go away during the waits.
Engine::Routine UICoinsRewardPopup::PunchCounter(int count, float delay) {
    co_await Engine::WaitForSeconds(delay);
    for (int i = 0; i < count; ++i) {
        UICurrencyItem* item = HudCoins();
        if (Engine::Transform* icon = item ? item->GetIconTransform() : nullptr)
            _tweens.push_back(Engine::Tweens::PunchScale(*icon, kPunch, kPunchSeconds, 1, 1));
        co_await Engine::WaitForSeconds(kPunchGap);
    }
}

// Moves the HUD counter under the popup and records its way home. A counter already lifted is left
// alone: a second lift would record the popup as its home.
void UICoinsRewardPopup::LiftTarget() {
    UICurrencyItem* item = HudCoins();
    if (!item || !_parentForRewardTarget || _liftedTarget) return;
    Engine::Transform& target = item->transform();
    if (!target.parent()) return;
    // Parent and index have to be read before the move below changes both.
    _liftedTarget = &item->gameObject();
    _targetParent = &target.parent()->gameObject();
    _targetIndex = target.GetSiblingIndex();
    GameObjectExtensions::SetParentKeepingScreenPoint(item->gameObject(),
                                                      &_parentForRewardTarget->transform());
    // While lifted, the counter must not react to taps over the popup; DropTarget makes it
    // interactable again.
    if (auto* button = item->gameObject().GetComponent<Engine::UI::Button>()) button->SetInteractable(false);
    target.SetAsFirstSibling();
}

// Gives the counter back; a second call finds _liftedTarget empty and does nothing, which matters
// because both FlyCoins and StopSequence call it. It has to run before the popup is destroyed, or
// the counter would go with it as its child.
void UICoinsRewardPopup::DropTarget() {
    Engine::GameObject* target = _liftedTarget.Get();
    _liftedTarget = nullptr;
    if (!target) return;
    if (Engine::GameObject* parent = _targetParent.Get()) {
        GameObjectExtensions::SetParentKeepingScreenPoint(*target, &parent->transform());
        // The index counts among the children of the current parent, so it is set only after the
        // counter is back under its own. If that parent is gone, the counter stays where it is.
        target->transform().SetSiblingIndex(_targetIndex);
    }
    if (auto* button = target->GetComponent<Engine::UI::Button>()) button->SetInteractable(true);
}

void UICoinsRewardPopup::EndSequence() {
    StopRoutine(_scale);
    // The chest routine ends by itself right after this.
    _startRecive = {};
    _scale = StartRoutine(Scale(false, [this] { CloseWindow(); }));
}

// Order matters: the routines stop first, so that none of them adds a tween or a coin while the
// lists are being emptied, and the counter goes home last, when no tween works on its icon any
// more.
void UICoinsRewardPopup::StopSequence() {
    StopRoutine(_scale);
    StopRoutine(_startRecive);
    StopRoutine(_punch);
    // Completed, so that the punched icon keeps its size and the flown coins are gone.
    for (Engine::Tween& tween : _tweens)
        if (tween) tween.Kill(true);
    _tweens.clear();
    for (const Engine::Ref<Engine::GameObject>& coin : _flyingCoins)
        if (coin) Engine::Destroy(*coin.Get());
    _flyingCoins.clear();
    DropTarget();
}

// Pays the opening's reward and lowers its flag. A negative amount counts as 0, but the flag is
// lowered and the version recorded all the same.
void UICoinsRewardPopup::Grant() {
    Core* core = Core::Instance();
    StorageController* storage = core->StorageController();
    GameController* game = core->GameController();
    ProgressData* progress = storage->Progress();
    const int coins = std::max(Coins, 0);
    {
        // Spans the block so that the lowered flag, the version and the coins are saved together.
        // Apart, a crash could keep the coins with the flag still up, and the reward would be paid
        // again.
        const StorageController::DeferredSave save(*storage);
        if (bool ProgressData::*flag = PendingFlag(_sourceId)) progress->*flag = false;
        progress->LastAppVersion = BuiltInSettings::GetGeneralSettings().version;
        // An opening without a source is booked under the window's name.
        game->AddCurrency(coins, SoftCurrencyType::Coins, _sourceId.empty() ? kWindowName : _sourceId, false);
        storage->SaveAll();
    }
    Engine::Debug::Log(std::string(kOwner) + (_sourceId.empty() ? "no source" : _sourceId) + ": " +
                       std::to_string(coins) + " coins granted");
    if (auto* analytics = core->Service<Norvanes::Analytics::LevelAnalytics>()) {
        const IIslandScene* island = core->Service<IIslandScene>();
        analytics->OneOffCoinsRewarded(*game, coins, _sourceId,
                                       island ? island->CurrentChapterId() : std::nullopt);
    }
}

// Set before anything else happens, _granted turns away a second call, such as the back key during
// the closing. Grant reads _sourceId, so that is emptied only afterwards.
void UICoinsRewardPopup::CloseWindow() {
    if (_granted || IsWindowCompletelyClosed()) return;
    _granted = true;
    StopSequence();
    Grant();
    _sourceId.clear();
    if (::IconsAnimationsController* icons = HudIcons()) icons->StartAnimationsCicle();
    _callback = nullptr;
    UIBaseWindow::CloseWindow([self = Engine::Ref<UICoinsRewardPopup>(this)] {
        UICoinsRewardPopup* popup = self.Get();
        if (!popup) return;
        // Taken out of the popup first, because DestroyWindow ends the object that holds the
        // queue.
        const std::vector<Request> waiting = std::move(popup->_waiting);
        popup->DestroyWindow();
        UIGameController* hud = Hud();
        // The first request opens the new popup; the others find it open and join its queue, so A,
        // B and C are shown one after another in the order they were asked for.
        for (const Request& request : waiting)
            if (auto* next = hud ? hud->GetWindow<UICoinsRewardPopup>() : nullptr) {
                next->Coins = request.coins;
                next->OpenWindow(request.sourceId);
            }
    });
}

void UICoinsRewardPopup::DestroyWindow() {
    DestroyIslandWindow<UICoinsRewardPopup>();
}
