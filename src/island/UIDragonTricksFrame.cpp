/*
 * Plays one dragon trick per tap and keeps the tricks from overlapping. A tap finds the dragon,
 * turns the camera to it, starts the animation named after the frame's place and then waits for
 * the length listed for that name. The frames share the popup's IsOtherAnimationNow flag: the tap
 * that starts a trick raises it, and the end of that frame's wait lowers it. Init has to run
 * first, since it supplies the place and the camera.
 */
#include "island/UIDragonTricksFrame.h"

#include <array>
#include <utility>

#include "analytics/QuestAnalytics.h"
#include "core/Core.h"
#include "core/content/CommonSprites.h"
#include "island/BaseCharacter.h"
#include "island/CameraController.h"
#include "island/CharacterAnimatorController.h"
#include "island/Locations.h"
#include "island/UIDragonTricksPopup.h"

namespace {

// Seconds by animation name. The names must equal what GetDragonTrickFullName builds: place 0
// gives "dragon_tricks_01", place 5 "dragon_tricks_06".
constexpr std::array<std::pair<const char*, float>, 6> kDurations{{{"dragon_tricks_01", 2.2f},
                                                                   {"dragon_tricks_02", 4.2f},
                                                                   {"dragon_tricks_03", 6.2f},
                                                                   {"dragon_tricks_04", 6.1f},
                                                                   {"dragon_tricks_05", 4.1f},
                                                                   {"dragon_tricks_06", 3.3f}}};

}  // namespace

void UIDragonTricksFrame::Init(int id) {
    _id = id;
    _cameraController = CameraController::Instance();
}

void UIDragonTricksFrame::SetIcon() {
    // iconName already holds the whole path, hence the empty folder.
    if (icon && HasCommonSprite("", iconName)) icon->SetSprite(iconName);
}

std::string UIDragonTricksFrame::GetDragonTrickFullName() const {
    return TRICK_NAME_TEMPLATE + std::to_string(_id + 1);
}

void UIDragonTricksFrame::SetCurrentAnimTime(const std::string& animationName) {
    for (const auto& [name, seconds] : kDurations)
        if (animationName == name) _currentAnimTime = seconds;
}

void UIDragonTricksFrame::OnClick() {
    UIDragonTricksPopup* popup = _tricksPopup.Get();
    if (!popup) return;
    if (popup->Arrow) popup->Arrow->SetActive(false);
    const Locations* island = Locations::Instance();
    character = island && island->LC ? island->LC->GetCharacterByName(UIDragonTricksPopup::kDragon) : nullptr;
    // A tap during another trick still hides the arrow, but stops here before it can move the
    // camera or start a second wait.
    if (popup->IsOtherAnimationNow) return;
    if (character && _cameraController)
        _cameraController->SetTargetTransform(character->Transform(), _cameraController->defaultLerpValue);
    // Raised even when no dragon was found; the wait below lowers it in that case too.
    popup->IsOtherAnimationNow = true;
    const std::string trick = GetDragonTrickFullName();
    if (character && character->AnimController) {
        character->AnimController->PlayBoolAnimation(UIDragonTricksPopup::kLookCamera, false);
        character->AnimController->PlayBoolAnimation(trick, true);
    }
    SetCurrentAnimTime(trick);
    StartRoutine(WaitForTrick(_currentAnimTime));
    if (Core::HasInstance()) Norvanes::Analytics::SendQuestEvent({"event", trick, "WatchDragonTrick", 0, 0});
    UIDragonTricksPopup::SendAction(UIDragonTricksPopup::Action::Activated);
}

Engine::Routine UIDragonTricksFrame::WaitForTrick(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    UIDragonTricksPopup* popup = _tricksPopup.Get();
    // The popup may be gone by the time the wait ends, so it is looked up again after it.
    if (!popup) co_return;
    popup->IsOtherAnimationNow = false;
    // If the popup was closed in the meantime, this leaves the look at the camera off.
    if (character && character->AnimController)
        character->AnimController->PlayBoolAnimation(UIDragonTricksPopup::kLookCamera,
                                                     popup->IsWindowVisible());
}
