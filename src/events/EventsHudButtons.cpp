/*
 * Two buttons of the island HUD are built here, shown or hidden by their flags in the saved
 * progress, and made to open a popup when tapped. Build comes first, since it fills the canvas
 * group that CheckEnabled later drives; without a group CheckEnabled shows nothing. The tap
 * handlers share the HUD's IsOpeningByButton flag, so a tap is ignored while that flag is set.
 */
#include "events/EventsHudButtons.h"

#include "core/Core.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "engine/ui/Button.h"
#include "events/UIEventSiegePopup.h"
#include "events/UIFindThePigPopup.h"
#include "ui/HudParts.h"
#include "ui/PopupTemplates.h"
#include "ui/RewardPieces.h"
#include "ui/UIGameController.h"

namespace {

constexpr float kWidth = 260;

const ProgressData& Progress() {
    return *Core::Instance()->StorageController()->Progress();
}

// A HUD button at the bar's left end, `row` buttons above its middle: an icon over a label, hidden.
Engine::UI::Image* AddHudButton(Engine::GameObject& object, const char* tapName, const char* iconName,
                                const char* labelKey, int row, Engine::Ref<Engine::UI::CanvasGroup>& group,
                                std::function<void()> onTap) {
    // Row 0 is centred on the bar's middle, and each further row lifts the button by its height
    // plus one margin: row 1 starts at -kButton / 2 + kButton + kMargin, which leaves exactly one
    // margin between neighbours.
    const float bottom =
        -HudParts::kButton / 2 + static_cast<float>(row) * (HudParts::kButton + HudParts::kMargin);
    PopupTemplates::Place(object.transform(), {0, 0.5f}, {0, 0.5f}, {HudParts::kMargin, bottom},
                          {HudParts::kMargin + kWidth, bottom + HudParts::kButton});
    group = object.AddComponent<Engine::UI::CanvasGroup>();
    // Starts invisible and without touches, so the button can't be tapped before CheckEnabled has
    // read the save.
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    Engine::GameObject* tap = Child(object, tapName, {0, 0}, {1, 1});
    PopupTemplates::AddPanel(*tap, "HudEventButton");
    tap->AddComponent<Engine::UI::Button>()->onClick().Subscribe(std::move(onTap));
    Engine::UI::Image* icon = Picture(*Child(*tap, "Icon", {0, 0.3f}, {1, 1}, {10, 0}, {-10, -8}), iconName);
    icon->SetPreserveAspect(true);
    Engine::UI::Text* label = PopupTemplates::AddLocalizedLabel(*tap, "Label", labelKey);
    PopupTemplates::Place(label->transform(), {0, 0}, {1, 0.32f});
    PopupTemplates::Style(*label, HudParts::kFont * 3 / 4);
    return icon;
}

void Show(Engine::UI::CanvasGroup* group, bool shown) {
    if (!group) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(shown);
}

}  // namespace

void FindThePigUI::Build(Engine::GameObject& object, FindThePigUI& button) {
    // The icon is kept because CheckEnabled sets its sprite again; the siege's button drops the
    // returned image.
    button.icon = AddHudButton(object, "FindThePig", button.iconName.c_str(), "Hud.FindThePig", 2,
                               button.group, [self = Engine::Ref<FindThePigUI>(&button)] {
                                   if (self) self->ClickOnButton();
                               });
}

void FindThePigUI::CheckEnabled() {
    const bool enabled = Progress().isFindThePigEnable;
    if (enabled && icon) icon->SetSprite(iconName);
    Show(group.Get(), enabled);
}

void FindThePigUI::ClickOnButton() {
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    if (!hud || hud->IsOpeningByButton) return;
    // Set before the window is asked for, so a second tap returns at the test above.
    hud->IsOpeningByButton = true;
    if (auto* popup = hud->GetWindow<UIFindThePigPopup>()) popup->OpenWindow();
}

void SiegeUI::Build(Engine::GameObject& object, SiegeUI& element) {
    AddHudButton(object, "Siege", "SiegeIcon", "Hud.Siege", 1, element.group,
                 [self = Engine::Ref<SiegeUI>(&element)] {
                     if (self) self->ClickOnButton();
                 });
}

void SiegeUI::CheckEnabled() {
    Show(group.Get(), Progress().AssaultOnTheVillage_IsEnable);
}

void SiegeUI::ClickOnButton() {
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    // The unlock flag is tested again at the tap, so a button still on screen after the flag is
    // cleared opens nothing.
    if (!hud || hud->IsOpeningByButton || !Progress().AssaultOnTheVillage_IsEnable) return;
    hud->IsOpeningByButton = true;
    if (auto* map = hud->GetWindow<UIEventSiegePopup>()) map->OpenWindow();
}
