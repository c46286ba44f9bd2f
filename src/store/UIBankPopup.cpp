#include "store/UIBankPopup.h"

#include <utility>

#include "core/Core.h"
#include "core/SceneNames.h"
#include "core/interfaces/IIslandScene.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "store/IapController.h"
#include "ui/UIGameController.h"

namespace {

// The drakkar's speed-up popup of the journal, which lies above the store.
constexpr const char* kSpeedUpSailingPopup = "UISpeedupSailingPopup";

// The island's window manager while the island scene is the active one.
UIGameController* IslandHud() {
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    if (!scene || scene->name() != SceneNames::kIsland || !UIGameController::HasInstance()) return nullptr;
    return UIGameController::Instance();
}

}  // namespace

UIBankPopup::Offers& UIBankPopup::OffersHook() {
    static Offers offers;
    return offers;
}

void UIBankPopup::OpenInit() {}

void UIBankPopup::AddPack(UIBankPack& pack) {
    AddChildPopup(pack, false);
}

void UIBankPopup::OpenWindow() {
    IapController* iap = Core::HasInstance() ? Core::Instance()->IapController() : nullptr;
    const bool initialized = iap && iap->IsInitialized();
    Engine::Debug::Log(std::string("[x] UIBankPopup >> payment system initialized: ") +
                       (initialized ? "true" : "false"));
    if (!iap || !iap->TryInitializePaymentSystem()) return;
    UIPopupWindow::OpenWindow();
    OpenInit();
    UIGameController* hud = IslandHud();
    if (!hud) return;
    if (const int tab = hud->handlers.journalTab ? hud->handlers.journalTab() : 0; tab != 0) {
        lastActiveJournalTab = tab;
        if (UIBaseWindow* journal = hud->handlers.journal ? hud->handlers.journal() : nullptr)
            journal->CloseWindow();
        // The drakkar's speed-up popup that led here goes, and the island stays still under the bank (after
        // the closes, each of which lets the camera go).
        if (UIBaseWindow* speedUp = hud->FindWindow(kSpeedUpSailingPopup);
            speedUp && speedUp->IsWindowVisible())
            speedUp->CloseWindow();
        if (IIslandScene* island = Core::Instance()->Service<IIslandScene>()) island->SetCameraFrozen(true);
    }
    hud->HideHUD();
}

void UIBankPopup::CloseWindow() {
    if (const auto callback = std::exchange(_callback, nullptr)) callback(PopupCallbackParameters{});
    UIPopupWindow::CloseWindow();
    if (UIGameController* hud = IslandHud()) {
        if (!hud->handlers.journalTab || hud->handlers.journalTab() == 0) hud->ShowHUD();
        if (lastActiveJournalTab != 0 && hud->handlers.openJournalTab)
            hud->handlers.openJournalTab(std::exchange(lastActiveJournalTab, 0));
    }
    if (Core::HasInstance() && Core::Instance()->IapController())
        Core::Instance()->IapController()->CurrentSourceTypeID.clear();
}
