/*
 * Offers one kind of booster over a paused level and passes the answer to the opener, without
 * taking coins or adding boosters itself. selectedBoosterType has to be set before OpenWindow,
 * which fills the offer through UpdateBoostersInfo. BuyBooster closes with Accepted and leaves the
 * session as it is, while CloseWindowByButton continues the session and closes without a result.
 */
#include "bubble/level/UIBuyBoosterPopup.h"

#include <algorithm>
#include <string>

#include "analytics/LevelDataHelper.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/SessionAssistant.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/localization/Language.h"
#include "core/settings/BuyBooster_Balance_SO.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/IapController.h"

namespace {

// The price of a kind the balance does not list.
constexpr int kUnknownPrice = 9999;

bool Lists(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void UIBuyBoosterPopup::OpenWindow() {
    if (!Core::HasInstance()) return;
    Core* core = Core::Instance();
    GameController* game = core->GameController();
    if (coins && game) coins->SetText(std::to_string(game->GetCoins()));
    if (SessionAssistant* session = SessionAssistant::Instance()) session->PauseSession(false);
    UIPopupWindow::OpenWindow();
    // Has to come before UpdateBoostersInfo, which adds a demonstration without removing the
    // previous one; a second opening would otherwise show two.
    ClearDemonstration();
    if (moveAnimation) moveAnimation->ShowElement(UIAnimationMode::Default);
    UpdateBoostersInfo(selectedBoosterType);
    if (IapController* iap = core->IapController(); iap && game)
        iap->CurrentSourceTypeID =
            Norvanes::Analytics::LevelDataHelper::Get_IAP_SourceTypeId_ByLevelType().value_or("");
}

void UIBuyBoosterPopup::UpdateBoostersInfo(BoosterType type) {
    const std::string name = ToString(type);
    if (title) title->SetText(Language::Get(name, "UI"));
    if (description) description->SetText(Language::Get(name + ".desc", "UI"));
    const auto balance = Core::HasInstance() ? Core::Instance()->BuyBoosterBalance() : nullptr;
    // A missing balance shows the same 9999 as a kind it does not list.
    if (coast) coast->SetText(std::to_string(balance ? balance->GetBoosterPrice(type) : kUnknownPrice));
    if (boosterImage && Lists(boosterSprites, name)) boosterImage->SetSprite(name);
    const std::string demonstration = kDemonstrationPrefix + name;
    // The name must be in the popup's list and also exist as a template: a kind named WindFlow
    // needs "tutorial_WindFlow" in both. If either is missing, the offer opens without a
    // demonstration.
    if (_boosterAnimParent && Lists(_boosterAnimations, demonstration) &&
        Engine::Templates::Has(demonstration))
        Engine::Instantiate(demonstration, &_boosterAnimParent->transform(), false);
}

void UIBuyBoosterPopup::ClearDemonstration() {
    if (!_boosterAnimParent) return;
    Engine::Transform& parent = _boosterAnimParent->transform();
    // Runs from the last child to the first, so the indices still to come stay valid even if a
    // child leaves the parent at once.
    for (int i = parent.childCount() - 1; i >= 0; --i) Engine::Destroy(parent.GetChild(i)->gameObject());
}

void UIBuyBoosterPopup::BuyBooster() {
    UIPopupWindow::CloseWindow({PopupCallbackType::Accepted, {}});
}

void UIBuyBoosterPopup::CloseWindowByButton() {
    ClearDemonstration();
    if (SessionAssistant* session = SessionAssistant::Instance()) session->ContinueSession();
    if (moveAnimation) moveAnimation->HideElement(UIAnimationMode::Default);
    CloseWindow();
}

void UIBuyBoosterPopup::CloseWindow() {
    // The closing may end after the popup is gone, so the callback holds a reference it can test
    // instead of a bare pointer.
    const Engine::Ref<UIBuyBoosterPopup> self(this);
    UIBaseWindow::CloseWindow([self] {
        if (self) self->DestroyWindow();
    });
}

void UIBuyBoosterPopup::DestroyWindow() {
    if (HUDController::HasInstance()) HUDController::Instance()->DestroyWindow<UIBuyBoosterPopup>();
}
