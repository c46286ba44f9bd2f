/*
 * Announces the coins for a game update and hands them on when it closes. OpenWindow takes the
 * amount from the balance asset or the default and looks up the coins reward window; CloseWindow
 * gives that window the amount and opens it, whether the get button or another path closed the
 * popup. AddTemplate tells the database how to build the popup's parts.
 */
#include "economy/UIThanksForUpdatePopup.h"

#include <string>
#include <utility>

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/localization/Language.h"
#include "economy/UICoinsRewardPopup.h"
#include "economy/UpdateGameBalance_SO.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "ui/HudParts.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"

void UIThanksForUpdatePopup::AddTemplate(PopupsDatabase& database) {
    database.AddIslandWindow<UIThanksForUpdatePopup>([](Engine::GameObject& root,
                                                        UIThanksForUpdatePopup& popup) {
        PopupTemplates::AddLocalizedLabel(root, "Title", "ThanksForUpdatePopup.Title");
        PopupTemplates::AddLocalizedLabel(root, "Description", "ThanksForUpdatePopup.Description");
        popup._textCoinsReward = PopupTemplates::AddLabel(root, "Reward");
        Engine::GameObject* picture =
            Engine::GameObject::Create("Icon", &popup._textCoinsReward->transform());
        // The picture is a child of the label, so these anchors are shares of the label: 2% to 16%
        // of its width, at its left end.
        PopupTemplates::Place(picture->transform(), {0.02f, 0.05f}, {0.16f, 0.95f});
        popup.icon = PopupTemplates::AddPanel(*picture, "");
        popup.icon->SetPreserveAspect(true);
        popup.icon->SetRaycastTarget(false);
        // OpenWindow sets the sprite from this name.
        popup.iconName = HudParts::kCoinsIcon;
        PopupTemplates::AddLabelledButton(
            root, popup, "Get", "ThanksForUpdatePopup.Get",
            [](UIBaseWindow& window) { static_cast<UIThanksForUpdatePopup&>(window).ClickOnGetButton(); });
    });
}

void UIThanksForUpdatePopup::OpenWindow() {
    AssetBundlesLoader* bundles = Core::Instance()->AssetBundlesLoader();
    // The loader and the bundle are checked before the asset is read; if either is not there,
    // balance is null and the default amount stands.
    const auto balance = bundles && bundles->IsAssetBundleLoaded("settings")
                             ? bundles->Get_UpdateGameBalance("BalanceSettings", "UpdateGame_Balance")
                             : nullptr;
    _coinsReward = balance ? balance->Get_Reward() : kDefaultReward;
    if (_textCoinsReward)
        _textCoinsReward->SetText(
            Engine::Text::Format(Language::Get("ThanksForUpdatePopup.Reward", "UI"), _coinsReward));
    if (icon && !iconName.empty()) icon->SetSprite(iconName);
    UIButtonOpenedPopup::OpenWindow();
    if (UIGameController* windows = UIGameController::Instance())
        _coinsRewardPopup = windows->GetWindow<UICoinsRewardPopup>();
    // Reset at each opening, so that a popup opened again accepts its button once more.
    alreadyClick = false;
}

void UIThanksForUpdatePopup::ClickOnGetButton() {
    if (alreadyClick) return;
    alreadyClick = true;
    CloseWindow();
}

void UIThanksForUpdatePopup::CloseWindow(std::function<void()> onComplete) {
    if (UICoinsRewardPopup* reward = _coinsRewardPopup.Get()) {
        // The amount is set before the window opens, so it is in place when the opening code runs.
        reward->Coins = _coinsReward;
        reward->OpenWindow(std::string("update"));
    }
    // Dropping the reference makes a second close before the next OpenWindow skip the block above,
    // so the reward window is not opened twice.
    _coinsRewardPopup = nullptr;
    UIButtonOpenedPopup::CloseWindow(std::move(onComplete));
}
