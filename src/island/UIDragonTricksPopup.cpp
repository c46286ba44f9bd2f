/*
 * Opens, closes and builds the window in which the player picks a dragon trick. Opening numbers
 * the frames, locks them by the saved counter and then has the carousel work out which slots are
 * in view, an order that matters because the carousel reads the locks. Closing undoes what the
 * window and its tricks did to the carousel, the dragon, the camera and the HUD. The builder wires
 * frames, slots and buttons to the popup, and the frames and the carousel report their analytics
 * through its static sender.
 */
#include "island/UIDragonTricksPopup.h"

#include <string>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "core/Core.h"
#include "core/player_data/StorageController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "island/BaseCharacter.h"
#include "island/CameraController.h"
#include "island/CharacterAnimatorController.h"
#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "island/UIDragonTricksFrame.h"
#include "island/UILayoutGroupElements.h"
#include "ui/IslandWindows.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"

namespace {

// Null when there is no island, when its LC is unset or when the lookup finds no dragon.
BaseCharacter* Dragon() {
    const Locations* island = Locations::Instance();
    return island && island->LC ? island->LC->GetCharacterByName(UIDragonTricksPopup::kDragon) : nullptr;
}

// Missing player data counts as 0, which leaves all the tricks locked.
int UnlockedTricks() {
    if (!Core::HasInstance() || !Core::Instance()->StorageController()) return 0;
    const ProgressData* progress = Core::Instance()->StorageController()->Progress();
    return progress ? progress->DragonTrainingUnlockTricksCount : 0;
}

}  // namespace

void UIDragonTricksPopup::SendAction(Action action) {
    if (Core::HasInstance() && Core::Instance()->AnalyticsController())
        Core::Instance()->AnalyticsController()->BackOffice()->DragonTricks()->Send(static_cast<int>(action));
}

void UIDragonTricksPopup::OpenWindow() {
    UIPopupWindow::OpenWindow();
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    // The island's window manager sits on the island canvas.
    if (layoutGroupElements && hud) layoutGroupElements->CanvasRectTransform = &hud->gameObject();
    // The canvas had to be set before this point: without it the carousel measures every width and
    // position as 0 and takes all slots as in view.
    const int unlocked = UnlockedTricks();
    for (std::size_t i = 0; i < dragonTricksFrames.size(); ++i) {
        UIDragonTricksFrame* frame = dragonTricksFrames[i].Get();
        if (!frame) continue;
        frame->Init(static_cast<int>(i));
        // The counter is compared with the trick's number from 1: with 2 unlocked, places 0 and 1
        // are open and place 2 is locked, as 2 < 3.
        const bool locked = unlocked < static_cast<int>(i) + 1;
        if (frame->lockGO) frame->lockGO->SetActive(locked);
        if (!locked) frame->SetIcon();
    }
    // Comes after the locks are set, because a slot's fading depends on whether its lock frame is
    // active.
    if (layoutGroupElements) layoutGroupElements->SlotsMoved();
    if (hud) {
        hud->HideBottomElements();
        hud->HideTopElements();
    }
    // The slots are judged by their measured screen positions, so they are judged once more a
    // moment later, by the positions they have then.
    StartRoutine(RefreshSlotsSoon());
}

Engine::Routine UIDragonTricksPopup::RefreshSlotsSoon() {
    co_await Engine::WaitForSeconds(0.01f);
    if (layoutGroupElements) layoutGroupElements->SlotsMoved();
}

void UIDragonTricksPopup::CloseWindow() {
    _callback = nullptr;
    // Destruction is left to the close callback, as the steps below still use the popup's members.
    UIBaseWindow::CloseWindow([] { DestroyIslandWindow<UIDragonTricksPopup>(); });
    if (Arrow) Arrow->SetActive(false);
    if (layoutGroupElements) layoutGroupElements->ResetPosition();
    // Looked up afresh rather than taken from a frame: a frame knows its character only after a
    // tap, and the popup may close without one.
    BaseCharacter* dragon = Dragon();
    MainCharacterAI* ai = dragon ? dragon->CharacterAI.Get() : nullptr;
    if (ai) {
        ai->Pause(false);
        ai->ignoreQuestUnpause = false;
    }
    if (dragon && dragon->AnimController) dragon->AnimController->PlayBoolAnimation(kLookCamera, false);
    if (CameraController* camera = CameraController::Instance()) camera->ResetTargetTransform();
    if (UIGameController::HasInstance()) {
        UIGameController::Instance()->ShowBottomElements();
        UIGameController::Instance()->ShowTopElements();
    }
    if (ai) ai->Pause(false);
    SendAction(Action::CloseWindow);
}

void UIDragonTricksPopup::MoveToElement(int id) {
    // Ids here are trick numbers from 1, unlike the frames' places from 0.
    if (id < 2 || id > 6) return;
    if (Arrow) {
        Arrow->SetActive(true);
        Engine::Vector3 local = Arrow->transform().localPosition();
        local.x = id == 6 ? 260.0f : 0.0f;
        Arrow->transform().SetLocalPosition(local);
    }
    // The steps are relative, so this counts on the carousel being at its start, where trick 2 is
    // in the middle. Trick 3 needs one step, trick 4 two and trick 5 three to get there, under the
    // arrow at x 0.
    if (id >= 3 && id <= 5 && layoutGroupElements)
        for (int i = 0; i < id - 2; ++i) layoutGroupElements->MoveToRight();
}

void UIDragonTricksPopup::BuildTemplate(Engine::GameObject& root, UIDragonTricksPopup& popup) {
    using PopupTemplates::Place;
    // The same fraction of the width as the carousel's own step; if the two differ, the slots no
    // longer stop in the middle.
    constexpr float kStep = PopupTemplates::kReferenceResolution.x / 5.908f;
    Place(root.transform(), {0, 0.5f}, {1, 0.5f}, {0, -300}, {0, 300});
    PopupTemplates::AddPanel(root, kWindowName);

    Engine::GameObject* carousel = Engine::GameObject::Create("Carousel", &root.transform());
    Place(carousel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-1, -1}, {1, 1});
    auto* layout = carousel->AddComponent<UILayoutGroupElements>();
    layout->_tricksPopup = &popup;
    popup.layoutGroupElements = layout;
    // The content starts one and a half steps right, so the first three slots show.
    Engine::GameObject* content = Engine::GameObject::Create("Content", &carousel->transform());
    Place(content->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-1, -1}, {1, 1});
    content->transform().SetAnchoredPosition({1.5f * kStep, 0});
    layout->_contentParrent = content;
    for (int i = 0; i < 6; ++i) {
        const std::string number = std::to_string(i + 1);
        Engine::GameObject* slot = Engine::GameObject::Create("Trick" + number, &content->transform());
        Place(slot->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-80, -80}, {80, 80});
        // Places 0 to 5 lie at -2.5 to 2.5 steps within the content. With its shift of 1.5 steps
        // they start at -1, 0, 1, 2, 3 and 4 steps from the middle, which puts the second trick in
        // the centre.
        slot->transform().SetAnchoredPosition({(static_cast<float>(i) - 2.5f) * kStep, 0});
        slot->AddComponent<Engine::UI::Image>()->SetSprite("DragonTrickSlot");
        auto* frame = slot->AddComponent<UIDragonTricksFrame>();
        frame->_tricksPopup = &popup;
        // The number is the place plus 1, as in GetDragonTrickFullName, so the picture and the
        // animation share a name such as "dragon_tricks_01".
        frame->iconName = "UI/DragonTricks/" + std::string(UIDragonTricksFrame::TRICK_NAME_TEMPLATE) + number;

        // The picture, the lock frame and the check must be created in this order, with the lock
        // as the lock frame's first child: the carousel finds them by child index.
        Engine::GameObject* picture = Engine::GameObject::Create("Picture", &slot->transform());
        PopupTemplates::Fill(picture->transform());
        frame->icon = picture->AddComponent<Engine::UI::Image>();
        auto* pictureButton = picture->AddComponent<Engine::UI::Button>();
        // The last three start out of view; opening sets every slot by its place.
        pictureButton->SetInteractable(i < 3);
        // The handler holds a Ref and tests it at each tap instead of relying on a raw frame
        // pointer.
        pictureButton->onClick().Subscribe([target = Engine::Ref<UIDragonTricksFrame>(frame)] {
            if (target) target->OnClick();
        });
        // The lock frame lies over the picture and takes its taps while the trick is locked.
        Engine::GameObject* lockFrame = Engine::GameObject::Create("LockFrame", &slot->transform());
        PopupTemplates::Fill(lockFrame->transform());
        PopupTemplates::AddPanel(*lockFrame, "DragonTrickLockFrame");
        lockFrame->AddComponent<Engine::UI::Button>();
        Engine::GameObject* lock = Engine::GameObject::Create("Lock", &lockFrame->transform());
        Place(lock->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-30, -30}, {30, 30});
        lock->AddComponent<Engine::UI::Image>()->SetSprite("DragonTrickLock");
        lockFrame->SetActive(false);  // opening shows it by the counter
        frame->lockGO = lockFrame;
        Engine::GameObject* check = Engine::GameObject::Create("Check", &slot->transform());
        Place(check->transform(), {1, 0}, {1, 0}, {-40, 0}, {0, 40});
        check->AddComponent<Engine::UI::Image>()->SetSprite("DragonTrickCheck");
        check->SetActive(false);
        frame->checkGO = check;
        layout->layoutSlots.emplace_back(slot);
        // The position in this list becomes the frame's id when the window opens, so frames must
        // be added in trick order.
        popup.dragonTricksFrames.emplace_back(frame);
    }

    // Makes a side button that calls the given carousel method. The carousel is read from the
    // window at each click, and the cast holds because the button is registered on this popup.
    const auto arrowButton = [&root, &popup](const char* name, float x,
                                             void (UILayoutGroupElements::*click)()) {
        Engine::UI::Button* button =
            PopupTemplates::AddButton(root, popup, name, [click](UIBaseWindow& window) {
                if (auto* carousel = static_cast<UIDragonTricksPopup&>(window).layoutGroupElements.Get())
                    (carousel->*click)();
            });
        Place(button->transform(), {x, 0.5f}, {x, 0.5f}, {-50, -50}, {50, 50});
        button->gameObject().AddComponent<Engine::UI::Image>()->SetSprite(name);
    };
    arrowButton("ArrowLeft", 0.06f, &UILayoutGroupElements::ClickOnLeftArrow);
    arrowButton("ArrowRight", 0.94f, &UILayoutGroupElements::ClickOnRightArrow);
    Engine::UI::Button* close = PopupTemplates::AddButton(root, popup, "Close", [](UIBaseWindow& window) {
        static_cast<UIDragonTricksPopup&>(window).CloseWindow();
    });
    Place(close->transform(), {1, 1}, {1, 1}, {-90, -90}, {-10, -10});
    close->gameObject().AddComponent<Engine::UI::Image>()->SetSprite("CloseButton");

    Engine::GameObject* arrow = Engine::GameObject::Create("Arrow", &root.transform());
    Place(arrow->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-30, 100}, {30, 160});
    arrow->AddComponent<Engine::UI::Image>()->SetSprite("DragonTrickArrow");
    // Stays hidden until MoveToElement shows it; a tap on a trick or on a side button hides it
    // again.
    arrow->SetActive(false);
    popup.Arrow = arrow;
}
