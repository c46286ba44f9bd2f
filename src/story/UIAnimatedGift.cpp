/*
 * Shows a gift coming out of a chest: Present waits for the opening, raises a view of the gift
 * from the spawn point to the show point, starts its flight to the HUD and runs the callback. The
 * member gift links the steps: SendGiftStart sets it, and null afterwards means there is nothing
 * to fly. CreateGiftView builds the view from the template the gift names, so
 * RegisterGiftTemplates has to run before the views it registers can be made. PlayGiftState and
 * the static HUD targets also serve UIAdvertisementGift.
 */
#include "story/UIAnimatedGift.h"

#include <string>

#include "core/helpers/GameObjectExtensions.h"
#include "core/settings/BuiltInSettings.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransformUtility.h"
#include "online/OnlineHudElements.h"
#include "ui/HudParts.h"
#include "ui/PopupTemplates.h"
#include "ui/UICurrencyController.h"
#include "ui/UIGameController.h"
#include "ui/UIMainController.h"

namespace {

constexpr const char* kOwner = "[x] UIAnimatedGift >> ";

constexpr float kGiftSide = 140;
constexpr int kGiftFont = 52;

// A straight move of the view to the point as the screen shows them. A UI object is drawn at its anchored
// position, not at its transform's position, so a UI view moves by its anchors.
Engine::Tween RiseTo(Engine::Transform& view, const Engine::Transform& point, float duration) {
    using Engine::UI::RectTransformUtility;
    // The distance is measured between the centres on screen, in pixels, and then turned into
    // units of the view's parent: 300 pixels at 2 pixels per unit are a move of 150.
    const Engine::Vector2 screen =
        RectTransformUtility::ScreenRect(point).center() - RectTransformUtility::ScreenRect(view).center();
    const Engine::Vector2 units =
        view.parent() ? RectTransformUtility::PixelsPerUnit(*view.parent()) : Engine::Vector2{1, 1};
    // An axis with zero pixels per unit gets no move instead of a division by zero.
    const Engine::Vector2 by{units.x != 0 ? screen.x / units.x : 0, units.y != 0 ? screen.y / units.y : 0};
    if (view.IsRect()) return Engine::Tweens::AnchorPos(view, view.anchoredPosition() + by, duration);
    return Engine::Tweens::LocalMove(view, view.localPosition() + Engine::Vector3{by.x, by.y, 0}, duration);
}

void ShowAmount(UIBaseGift& view, const GiftNode* gift) {
    if (view.text && gift) view.text->SetText("x" + std::to_string(gift->Value()));
}

// A gift's view: its icon over the amount.
template <class View>
void BuildGiftView(Engine::GameObject& root, const char* sprite) {
    // Offsets of 70 on either side of the centre make a square of 140.
    PopupTemplates::Place(root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-kGiftSide / 2, -kGiftSide / 2},
                          {kGiftSide / 2, kGiftSide / 2});
    auto* view = root.AddComponent<View>();
    Engine::GameObject* picture = Engine::GameObject::Create("Icon", &root.transform());
    PopupTemplates::Fill(picture->transform());
    view->icon = PopupTemplates::AddPanel(*picture, sprite);
    view->icon->SetRaycastTarget(false);
    Engine::UI::Text* amount = PopupTemplates::AddLabel(root, "Text");
    // Anchored to the bottom edge and widened by 70 on each side, the label is 280 wide and 70
    // tall, below the icon.
    PopupTemplates::Place(amount->transform(), {0, 0}, {1, 0}, {-kGiftSide / 2, -kGiftSide / 2},
                          {kGiftSide / 2, 0});
    view->text = PopupTemplates::Style(*amount, kGiftFont);
}

}  // namespace

UIBaseGift* CreateGiftView(const std::shared_ptr<GiftNode>& gift, Engine::Transform& parent,
                           std::string_view owner) {
    // An unknown template name is caught before instantiating and ends in the error below and a
    // null result, as does a template without a UIBaseGift. The gift itself must not be null.
    Engine::GameObject* view =
        Engine::Templates::Has(gift->GetPrefab()) ? Engine::Instantiate(gift->GetPrefab(), &parent) : nullptr;
    UIBaseGift* made = view ? view->GetComponent<UIBaseGift>() : nullptr;
    if (!made) {
        // The object already hangs under the parent; left there, it would be a view that nothing
        // fills.
        if (view) Engine::Destroy(*view);
        Engine::Debug::LogError(std::string(owner) + "the gift " + gift->giftName + " has no view " +
                                gift->GetPrefab() + ": nothing shows");
        return nullptr;
    }
    // Last among its siblings, the view is drawn over them.
    view->transform().SetAsLastSibling();
    made->SetOrigin(gift);
    return made;
}

void UICurrencyGift::SetOrigin(std::shared_ptr<GiftNode> gift) {
    // The base call comes first because the lines after it read origin, and gift has been moved
    // from.
    UIBaseGift::SetOrigin(std::move(gift));
    ShowAmount(*this, origin.get());
    const auto* currency = dynamic_cast<const ICurrencyGift*>(origin.get());
    if (!icon || !currency) return;
    const auto& available = BuiltInSettings::GetCurrencySettings().availableCurrency;
    const auto index = static_cast<std::size_t>(currency->ValueType());
    // The currency's enum value is the index into the settings list; beyond its end the view keeps
    // the sprite it was built with.
    if (index < available.size()) icon->SetSprite(available[index].sprite);
}

void UILivesGift::SetOrigin(std::shared_ptr<GiftNode> gift) {
    UIBaseGift::SetOrigin(std::move(gift));
    ShowAmount(*this, origin.get());
}

void UIAdsRewardGift::SetOrigin(std::shared_ptr<GiftNode> gift) {
    UIBaseGift::SetOrigin(std::move(gift));
    ShowAmount(*this, origin.get());
}

void UIAnimatedGift::OnGiftClick() {
    StartRoutine(Present());
}

Engine::Routine UIAnimatedGift::Present() {
    co_await OpenGift();
    co_await SendGiftStart();
    // Started without waiting, so the callback does not wait for the flight to end. The callback
    // also runs when no view was made.
    if (gift) StartRoutine(SendGiftEnd());
    if (callback) callback(*this);
}

// Returns how long the caller has to wait: the length layer 0 reports after Play, or 0 without an
// animator.
float PlayGiftState(Engine::Animator* animator, std::string_view state) {
    if (!animator) return 0;
    animator->Play(state);
    return animator->GetCurrentAnimatorStateInfo(0).length;
}

Engine::Routine UIAnimatedGift::OpenGift() {
    co_await Engine::WaitForSeconds(PlayGiftState(animController.Get(), OPEN_GIFT_ANIMATION));
}

Engine::Routine UIAnimatedGift::SendGiftStart() {
    // Cleared first so that an early return cannot leave Present with the view of an earlier gift.
    gift = nullptr;
    if (!Origin || !spawnPosition || !showPosition) {
        Engine::Debug::LogError(std::string(kOwner) + "no gift or no spawn and show points: nothing shows");
        co_return;
    }
    UIBaseGift* made = CreateGiftView(Origin, spawnPosition->transform(), kOwner);
    if (!made) co_return;
    Engine::GameObject* view = &made->gameObject();
    gift = made;
    Engine::Sequence rise = Engine::Tweens::CreateSequence();
    rise.Append(RiseTo(view->transform(), showPosition->transform(), START_TWEEN_DURATION));
    const auto playing = [rise] { return rise.IsPlaying(); };
    co_await Engine::WaitWhile(playing);
}

Engine::Routine UIAnimatedGift::SendGiftEnd() {
    // A local reference, because another SendGiftStart clears the member while this flight may
    // still run.
    const Engine::Ref<UIBaseGift> view = gift;
    if (!view) co_return;
    Engine::GameObject& object = view->gameObject();
    Engine::Sequence flight = Engine::Tweens::CreateSequence();
    // The view ends with the flight; without a target the sequence stays empty, and this callback
    // is what removes the view.
    flight.OnComplete([kept = Engine::Ref<Engine::GameObject>(&object)] {
        if (kept) Engine::Destroy(*kept);
    });
    Engine::GameObject* target = view->GetOrigin() ? FlightTarget(*view->GetOrigin()) : nullptr;
    // Over the HUD first: the flight's anchors are taken under the view's new parent.
    if (UIMainController::HasInstance())
        GameObjectExtensions::SetParentKeepingScreenPoint(object, &UIMainController::Instance()->transform());
    if (target && showPosition) {
        Engine::Tween fly = GameObjectExtensions::FlyToPoint(
            object, *showPosition, *target, FLY_TO_POINT_DURATION, Engine::PathType::CatmullRom);
        flight.Join(fly.SetDelay(FLY_TO_POINT_DELAY));
    } else {
        Engine::Debug::LogError(std::string(kOwner) + "no place on the HUD for the gift: its view goes");
    }
    const auto playing = [flight] { return flight.IsPlaying(); };
    co_await Engine::WaitWhile(playing);
}

void UIAnimatedGift::CloseGift() {
    if (animController) animController->Play(CLOSE_GIFT_ANIMATION);
}

Engine::GameObject* UIAnimatedGift::FlightTarget(const GiftNode& gift) {
    // A gift that is not a currency flies to the hearts, whatever its kind.
    if (const auto* currency = dynamic_cast<const ICurrencyGift*>(&gift))
        return CurrencyTarget(currency->ValueType());
    return HeartsTarget();
}

// Any link on the way to the icon may be absent, and the caller then falls back on its own:
// SendGiftEnd logs an error and drops the view, and UIAdvertisementGift uses its own point.
Engine::GameObject* UIAnimatedGift::CurrencyTarget(SoftCurrencyType currency) {
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    UICurrencyItem* item =
        hud && hud->currencyController ? hud->currencyController->GetCurrencyItem(currency) : nullptr;
    Engine::Transform* icon = item ? item->GetIconTransform() : nullptr;
    return icon ? &icon->gameObject() : nullptr;
}

Engine::GameObject* UIAnimatedGift::HeartsTarget() {
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    if (!hud) return nullptr;
    UINotificationsPanel* panel = hud->notificationsPanel.Get();
    if (!panel) return nullptr;
    return panel->heartsNotificationElement ? &panel->heartsNotificationElement->gameObject()
                                            : &panel->gameObject();
}

void RegisterGiftTemplates() {
    // A template already registered under the name is kept, so the call can be repeated.
    if (!Engine::Templates::Has(UICurrencyGift::kTemplate))
        Engine::Templates::Register(UICurrencyGift::kTemplate, [](Engine::GameObject& root) {
            BuildGiftView<UICurrencyGift>(root, HudParts::kCoinsIcon);
        });
    if (!Engine::Templates::Has(UILivesGift::kTemplate))
        Engine::Templates::Register(UILivesGift::kTemplate, [](Engine::GameObject& root) {
            BuildGiftView<UILivesGift>(root, HudParts::kHeartsIcon);
        });
}
