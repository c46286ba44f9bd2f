/*
 * Shows a clickable marker over the ship on the island once a voyage is over. Build makes it
 * hidden, and Init starts a routine that watches the pack controller and the stored progress,
 * opens the marker when the ship is back and then ends. Hiding works through the canvas group
 * alone, so the object stays active and its position goes on being updated. A click is passed to
 * the journal's sailing subtab, after which the marker hides and the stored speed-up flag is
 * cleared.
 */
#include "journal/UISailingRewardNotification.h"

#include "core/Core.h"
#include "core/interfaces/IIslandScene.h"
#include "core/player_data/StorageController.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "journal/DrakkarPacksController.h"
#include "journal/UIEnchancement_Sailing.h"
#include "journal/UIQuestJournalWindow.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"

namespace {

constexpr float kMarkerSide = 260;
constexpr int kLabelFont = 40;

}  // namespace

UISailingRewardNotification* UISailingRewardNotification::Build(Engine::Transform& canvas) {
    Engine::GameObject* root = Engine::GameObject::Create("SailingReward", &canvas);
    PopupTemplates::Fill(root->transform());
    auto* marker = root->AddComponent<UISailingRewardNotification>();
    marker->CanvasRect = root;
    marker->_canvasGroup = root->AddComponent<Engine::UI::CanvasGroup>();
    Engine::GameObject* element = Engine::GameObject::Create("MeetDrakkar", &root->transform());
    // The offsets run from -130 to 130 across and from 0 to 260 upwards: a square standing on the
    // anchor point at the canvas centre.
    PopupTemplates::Place(element->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-kMarkerSide / 2, 0},
                          {kMarkerSide / 2, kMarkerSide});
    PopupTemplates::AddPanel(*element, "SailingRewardMarker");
    auto* button = element->AddComponent<Engine::UI::Button>();
    // The handler holds a reference and not the bare pointer, so a click after the marker is gone
    // does nothing.
    button->onClick().Subscribe([owner = Engine::Ref<UISailingRewardNotification>(marker)] {
        if (owner) owner->OnButtonClick_MeetDrakkar();
    });
    Engine::UI::Text* label =
        PopupTemplates::AddLocalizedLabel(*element, "Label", "JournalEnhancement.Sailing.Meet");
    PopupTemplates::Place(label->transform(), {0, 0}, {1, 0.4f});
    PopupTemplates::Style(*label, kLabelFont);
    marker->UI_Element = element;
    // Close needs the canvas group assigned above; without it, it returns and the marker stays
    // visible.
    marker->Close();
    return marker;
}

void UISailingRewardNotification::Init() {
    if (_isWasInited) return;
    _isWasInited = true;
    Core* core = Core::Instance();
    _storageController = core->StorageController();
    _drakkarPacksController = core->DrakkarPackController();
    StopCheck();
    _checkTimer = StartRoutine(CheckTimer());
}

Engine::Routine UISailingRewardNotification::CheckTimer() {
    while (true) {
        co_await Engine::WaitForSeconds(kCheckSeconds);
        const DrakkarPacksController* packs = _drakkarPacksController;
        // Completed packs hide the marker but do not end the loop, which looks again after the
        // next wait.
        if (!packs || packs->IsAllPacksCompleted()) {
            if (IsShown()) Close();
            continue;
        }
        // The comparison is strict: with an end time of 100, a check at 100 still waits and one at
        // 101 passes. The speed-up flag counts as a return whatever the end time, but either way
        // the timer must be on.
        const bool back = packs->Get_EndTime() < DateTimeUtils::GetCurrentTime() ||
                          (_storageController && _storageController->Progress()->isDrakkarSpeedUpped);
        if (packs->Get_IsTimerOn() && back) {
            if (!IsShown()) Open();
            // Ending here leaves the marker up. The loop can no longer close it, and as Init works
            // once, it does not start again.
            co_return;
        }
        if (IsShown()) Close();
    }
}

void UISailingRewardNotification::Open() {
    if (!_canvasGroup) return;
    _canvasGroup->SetAlpha(1);
    _canvasGroup->SetInteractable(true);
    _canvasGroup->SetBlocksRaycasts(true);
    // Placed at once, so the marker does not first appear at an old position.
    PinToPosition();
}

void UISailingRewardNotification::Close() {
    if (!_canvasGroup) return;
    _canvasGroup->SetAlpha(0);
    // An unseen marker must not take clicks or cover what lies beneath it, so input goes off with
    // the alpha.
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);
}

void UISailingRewardNotification::ForcedClose() {
    StopCheck();
    Close();
}

void UISailingRewardNotification::StopCheck() {
    if (_checkTimer.IsRunning()) StopRoutine(_checkTimer);
}

void UISailingRewardNotification::PinToPosition() {
    const IIslandScene* island = Core::HasInstance() ? Core::Instance()->Service<IIslandScene>() : nullptr;
    const Engine::Camera* camera = island && island->Root() ? Engine::Camera::main() : nullptr;
    if (!camera || !UI_Element || !CanvasRect || camera->pixelWidth() <= 0 || camera->pixelHeight() <= 0)
        return;
    // A found ship is kept, so the search by name runs only while the reference is empty.
    if (!WorldObject) WorldObject = Engine::GameObject::Find(kShip);
    if (!WorldObject) return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(WorldObject->transform().position());
    // Screen pixels become a share of the view and then an offset from the canvas centre. At pixel
    // 750 of 1000 the share is 0.75; on a canvas 800 wide that gives 600 - 400 = 200 to the right.
    const float x = screen.x / static_cast<float>(camera->pixelWidth());
    const float y = screen.y / static_cast<float>(camera->pixelHeight());
    const Engine::UI::Rect canvas = Engine::UI::RectTransformUtility::GetRect(CanvasRect->transform());
    UI_Element->transform().SetAnchoredPosition(
        {x * canvas.width - canvas.width / 2, y * canvas.height - canvas.height / 2});
}

void UISailingRewardNotification::OnButtonClick_MeetDrakkar() {
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    auto* journal = hud ? hud->GetWindow<UIQuestJournalWindow>() : nullptr;
    if (UIEnchancement_Sailing* sailing =
            journal && journal->enchancemenJournal ? journal->enchancemenJournal->SailingSubtab() : nullptr)
        sailing->OnButtonClick_Meet();
    Close();
    // Cleared after the meeting has been passed on. Left set, it would make CheckTimer take the
    // next voyage for ended at once.
    Core::Instance()->StorageController()->Progress()->isDrakkarSpeedUpped = false;
}
