#include "bubble/level/UIBuyBoosterPopup.h"

#include <string>

#include "bubble/level/HUDController.h"
#include "bubble/level/SessionAssistant.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/localization/Language.h"
#include "core/settings/BuyBooster_Balance_SO.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// The price of a kind the balance does not list.
constexpr int kUnknownPrice = 9999;

}  // namespace

void UIBuyBoosterPopup::OpenWindow() {
    if (!Core::HasInstance()) return;
    Core* core = Core::Instance();
    if (coins && core->GameController()) coins->SetText(std::to_string(core->GameController()->GetCoins()));
    if (SessionAssistant* session = SessionAssistant::Instance()) session->PauseSession(false);
    UIPopupWindow::OpenWindow();
    UpdateBoostersInfo(selectedBoosterType);
}

void UIBuyBoosterPopup::UpdateBoostersInfo(BoosterType type) {
    const std::string name = ToString(type);
    if (title) title->SetText(Language::Get(name, "UI"));
    if (description) description->SetText(Language::Get(name + ".desc", "UI"));
    const auto balance = Core::HasInstance() ? Core::Instance()->BuyBoosterBalance() : nullptr;
    if (coast) coast->SetText(std::to_string(balance ? balance->GetBoosterPrice(type) : kUnknownPrice));
    if (boosterImage) boosterImage->SetSprite(name);
}

void UIBuyBoosterPopup::BuyBooster() {
    UIPopupWindow::CloseWindow({PopupCallbackType::Accepted, {}});
}

void UIBuyBoosterPopup::CloseWindowByButton() {
    if (SessionAssistant* session = SessionAssistant::Instance()) session->ContinueSession();
    CloseWindow();
}

void UIBuyBoosterPopup::CloseWindow() {
    const Engine::Ref<UIBuyBoosterPopup> self(this);
    UIBaseWindow::CloseWindow([self] {
        if (self) self->DestroyWindow();
    });
}

void UIBuyBoosterPopup::DestroyWindow() {
    if (HUDController::HasInstance()) HUDController::Instance()->DestroyWindow<UIBuyBoosterPopup>();
}
