/*
 * Grants gifts through the game controller. Each ApplyGift forwards to one of two free functions
 * shared by the plain and the weighted class: currency goes to AddCurrency under the gift's name,
 * hearts go to AddHearts or, at the limit, give way to a popup.
 */
#include "story/GiftNodes.h"

#include "core/Core.h"
#include "core/GameController.h"
#include "economy/UILivesFullPopup.h"
#include "engine/Log.h"
#include "ui/UIGameController.h"

namespace {

void AddCurrencyGift(const GiftNode& gift, SoftCurrencyType type) {
    Core::Instance()->GameController()->AddCurrency(gift.Value(), type, gift.giftName, true);
}

// At the hearts cap the lives-full popup opens instead of the grant.
void AddLivesGift(const GiftNode& gift) {
    GameController* game = Core::Instance()->GameController();
    // Tested once, before the grant: a gift of 5 hearts arriving just below the limit is handed to
    // AddHearts whole, not trimmed here.
    if (!game->IsHeartsLimitReached()) {
        game->AddHearts(gift.Value());
        return;
    }
    UIGameController* hud = UIGameController::Instance();
    UIBaseWindow* popup = hud ? hud->GetWindow<UILivesFullPopup>() : nullptr;
    if (popup)
        popup->OpenWindow();
    else
        Engine::Debug::LogError("[x] LivesGiftNode >> hearts are full and there is no lives-full popup");
}

}  // namespace

void GiftNode::SetAuthored(const Authored& fields) {
    name = fields.name;
    giftName = fields.giftName;
    value = fields.value;
    prefab = fields.prefab;
}

void CurrencyGiftNode::ApplyGift() {
    AddCurrencyGift(*this, valueType);
}

void LivesGiftNode::ApplyGift() {
    AddLivesGift(*this);
}

void WeightedCurrencyGift::ApplyGift() {
    AddCurrencyGift(*this, valueType);
}

void WeightedLivesNode::ApplyGift() {
    AddLivesGift(*this);
}
