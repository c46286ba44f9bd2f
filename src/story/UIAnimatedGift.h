#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/model/SoftCurrencyType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/GiftNodes.h"

// The view of one gift, made from the gift's template; concrete views fill the icon and the text.
class UIBaseGift : public Engine::Component {
public:
    virtual void SetOrigin(std::shared_ptr<GiftNode> gift) { origin = std::move(gift); }
    virtual const std::shared_ptr<GiftNode>& GetOrigin() const { return origin; }

    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Text> text;
    std::shared_ptr<GiftNode> origin;
};

// The gift's view from its template, the last child of the parent, showing the gift; null, logged with the
// owner's prefix, when the gift has no view.
UIBaseGift* CreateGiftView(const std::shared_ptr<GiftNode>& gift, Engine::Transform& parent,
                           std::string_view owner);

// A currency gift: the currency's icon and "x" with the amount.
class UICurrencyGift : public UIBaseGift {
public:
    static constexpr const char* kTemplate = "UICurrencyGift";
    void SetOrigin(std::shared_ptr<GiftNode> gift) override;
};

// A gift of hearts: the heart of the template and "x" with the amount.
class UILivesGift : public UIBaseGift {
public:
    static constexpr const char* kTemplate = "UILivesGift";
    void SetOrigin(std::shared_ptr<GiftNode> gift) override;
};

// A rewarded video's gift: "x" and the amount.
class UIAdsRewardGift : public UIBaseGift {
public:
    void SetOrigin(std::shared_ptr<GiftNode> gift) override;
};

// A box that presents one gift on a press: it opens, the gift's view rises out of it and flies to where the
// gift lands on the island HUD. It only shows the gift; its holder grants it.
class UIAnimatedGift : public Engine::Component {
public:
    static constexpr float START_TWEEN_DURATION = 1.0f;
    static constexpr float FLY_TO_POINT_DURATION = 0.666f;
    static constexpr float FLY_TO_POINT_DELAY = 0.1f;
    static constexpr const char* OPEN_GIFT_ANIMATION = "Open";
    static constexpr const char* CLOSE_GIFT_ANIMATION = "Close";

    // Starts a presentation; a press during one starts another with a second view.
    void OnGiftClick();
    virtual Engine::Routine SendGiftStart();
    virtual Engine::Routine SendGiftEnd();
    virtual Engine::Routine OpenGift();
    // Shows the closed box.
    virtual void CloseGift();

    // Where a gift's view flies: the HUD item's icon of a currency gift, else the HUD's lives requests
    // panel; null without a HUD.
    static Engine::GameObject* FlightTarget(const GiftNode& gift);
    // The HUD item's icon of the currency, and the HUD's lives requests panel (its hearts element when it
    // has one); null without a HUD.
    static Engine::GameObject* CurrencyTarget(SoftCurrencyType currency);
    static Engine::GameObject* HeartsTarget();

    Engine::Ref<Engine::Animator> animController;
    Engine::Ref<Engine::GameObject> spawnPosition;
    Engine::Ref<Engine::GameObject> showPosition;
    std::shared_ptr<GiftNode> Origin;
    // Told once the view has risen and its flight has started.
    std::function<void(UIAnimatedGift&)> callback;
    Engine::Ref<UIBaseGift> gift;

private:
    Engine::Routine Present();
};

// Plays the state on layer 0 and gives how long it lasts, read right after the play request; 0 without an
// animator.
float PlayGiftState(Engine::Animator* animator, std::string_view state);

// The gift views' templates "UICurrencyGift" and "UILivesGift" that the gift packs name; once.
void RegisterGiftTemplates();
