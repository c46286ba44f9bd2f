/*
 * Binds the HUD's pre-made currency items to the currencies in the save and keeps their labels
 * equal to the balances. GenerateCurrency fills the items map and subscribes to balance changes,
 * and each change then goes through OnCurrencyChanged to the label of the matching item. Binding
 * writes no label text, so UpdateCurrencysAfterSync has to run after it to show the starting
 * balances. Both refresh paths skip a currency that has no bound item.
 */
#include "ui/UICurrencyController.h"

#include "core/Core.h"
#include "core/GameController.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"

void UICurrencyItem::SetText(const std::string& text) {
    if (coinsCountTextMP) coinsCountTextMP->SetText(text);
}

void UICurrencyItem::SetType(SoftCurrencyType currency) {
    if (isStatic) return;
    type = currency;
    SetImage(currency);
}

void UICurrencyItem::SetImage(SoftCurrencyType currency) {
    if (isStatic || !currencyImage) return;
    const auto& available = BuiltInSettings::GetCurrencySettings().availableCurrency;
    const auto index = static_cast<std::size_t>(currency);
    // A currency beyond the end of the settings list keeps the sprite it had: with three entries,
    // index 3 changes nothing.
    if (index < available.size()) currencyImage->SetSprite(available[index].sprite);
}

void UICurrencyItem::SetButtonAction(std::function<void()> action) {
    if (currencyButton) currencyButton->onClick().Subscribe(std::move(action));
}

Engine::Transform* UICurrencyItem::GetIconTransform() {
    if (!_transform && currencyImage) _transform = &currencyImage->transform();
    return _transform;
}

void UICurrencyController::GenerateCurrency() {
    if (isGenerated || !Core::HasInstance()) return;
    Core* core = Core::Instance();
    for (const auto& [type, balance] : core->StorageController()->Progress()->Currency()) {
        // The first item of the type wins and the break leaves later ones unbound: of two Coins
        // items, the second never gets a balance.
        for (const auto& item : preGeneratedItems) {
            if (!item || item->type != type) continue;
            items[type] = item;
            if (!item->isStatic) item->SetImage(type);
            break;
        }
    }
    isGenerated = true;
    subscription_ = core->GameController()->OnCurrencyChanged.Subscribe(
        [this](SoftCurrencyType type, const ValueChangedArgs<int>& args) { OnCurrencyChanged(type, args); });
}

void UICurrencyController::OnCurrencyChanged(SoftCurrencyType type, const ValueChangedArgs<int>& args) {
    if (UICurrencyItem* item = GetCurrencyItem(type)) item->SetText(std::to_string(args.New));
}

UICurrencyItem* UICurrencyController::GetCurrencyItem(SoftCurrencyType type) const {
    const auto found = items.find(type);
    return found == items.end() ? nullptr : found->second.Get();
}

void UICurrencyController::UpdateCurrencysAfterSync() {
    if (!Core::HasInstance()) return;
    for (const auto& [type, balance] : Core::Instance()->StorageController()->Progress()->Currency()) {
        if (UICurrencyItem* item = GetCurrencyItem(type)) item->SetText(std::to_string(balance));
    }
}

void UICurrencyController::OnDisable() {
    if (!subscription_ || !Core::HasInstance()) return;
    if (GameController* game = Core::Instance()->GameController())
        game->OnCurrencyChanged.Unsubscribe(subscription_);
    // Zero stands for no subscription, so a second disable returns at the first test.
    subscription_ = 0;
}
