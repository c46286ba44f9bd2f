/*
 * Connects the UI to the rest of the game through four entry points: it provides the saves
 * conflict prompt as a service, registers the window templates, adds HUD parts and the popups'
 * parent to the scene slots, and starts the HUD's icon cycles on arrival at the island. The slot
 * callbacks find the HUD from the transform they are given and keep the created objects in its
 * fields, so later code reaches them through the HUD.
 */
#include "ui/UiModule.h"

#include <memory>

#include "core/modules/IslandArrival.h"
#include "core/modules/SceneSlots.h"
#include "core/modules/ServiceRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/HudParts.h"
#include "ui/IconsAnimationsController.h"
#include "ui/PopupTemplates.h"
#include "ui/PopupsDatabase.h"
#include "ui/UICopyIDPopup.h"
#include "ui/UIGameController.h"
#include "ui/UILostConnectionPopup.h"
#include "ui/UIQuitGamePopup.h"
#include "ui/UIRateUsPopup.h"
#include "ui/UISavesConflictPrompt.h"
#include "ui/UISavesResolver.h"
#include "ui/UISettingsWindow.h"
#include "ui/UIUserInputWindow.h"

void UiModule::RegisterServices(ServiceRegistry& services) {
    // Only a factory is handed over here; the prompt it makes is owned by whoever receives the
    // unique_ptr.
    services.Provide<ISavesConflictPrompt>(
        {}, [](ServiceRegistry&) { return std::make_unique<UISavesConflictPrompt>(); });
}

void UiModule::RegisterWindows(PopupsDatabase& windows) {
    // Each window describes its own template, so a new window of this module needs its own call in
    // this list.
    UILostConnectionPopup::AddTemplate(windows);
    UIUserInputWindow::AddTemplate(windows);
    UIQuitGamePopup::AddTemplate(windows);
    UIRateUsPopup::AddTemplate(windows);
    UISavesResolver::AddTemplate(windows);
    UISettingsWindow::AddTemplate(windows);
    UICopyIDPopup::AddTemplate(windows);
}

void UiModule::BuildScenePart(SceneSlots& slots) {
    slots.Add("hud.top", "GPButton", [](Engine::Transform* top) {
        UIGameController& hud = HudParts::Hud(*top);
        hud._gpButton = Engine::GameObject::Create("GPButton", top);
        // The image is kept beside the button object, so the HUD can reach it without searching
        // for the component.
        hud.GPButtonImage = hud._gpButton->AddComponent<Engine::UI::Image>();
    });
    slots.Add("hud.top", "Settings", [](Engine::Transform* top) {
        HudParts::AddButton(*top, "Settings", -HudParts::kMargin, HudParts::kButton,
                            &UIGameController::OnSettingsButtonClick);
    });
    // The target field is given as a pointer to member, as no HUD object is at hand until the slot
    // is filled.
    HudParts::AddElement(slots, "hud.bottom", "Icons", &UIGameController::_iconsAnimationsController,
                         "CrossPromo");
    // The windows' parent: they draw over the bars and what the slot has before it.
    slots.Add("popups", "Popups", [](Engine::Transform* canvas) {
        UIGameController& hud = HudParts::Hud(*canvas);
        // The parent is stored in the HUD before Fill works on its transform.
        hud.popupsParent = Engine::GameObject::Create("Popups", canvas);
        PopupTemplates::Fill(hud.popupsParent->transform());
    });
}

void UiModule::OnIslandArrived(IslandArrival& arrival) {
    // The HUD and its icons controller are looked up when the step runs, not when it is added; if
    // either is absent, the step does nothing.
    arrival.Add("HUD icon cycles", [](IslandArrival&) {
        if (UIGameController* hud = UIGameController::Instance(); hud && hud->IconsAnimationsController())
            hud->IconsAnimationsController()->StartAnimationsCicle();
    });
}
