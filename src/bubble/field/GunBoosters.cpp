/*
 * Puts a booster at the front of the gun's hand and plays its arrival. The item list changes
 * first, then a routine moves the totem or the images into place, and its completion refreshes the
 * sprites and ends the arrival. Item order lives in VisibleElements, while two parallel image
 * lists follow it, so both image lists have to turn together before the refresh. A bought booster
 * first waits until no shot or swap is using the hand.
 */
#include <algorithm>

#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"

// Boosters entering the gun's hand: from the HUD's buttons, from the totem and with bought extra moves.

namespace {

constexpr float kTotemFlightSeconds = 0.2f;
constexpr float kTotemJumpSeconds = 0.3f;
// Each arrival wait outlasts the tweens it covers: 0.3 against a 0.2 flight here, and 0.4 against
// 0.3 when the hand makes room. Lengthening a tween means lengthening its wait too.
constexpr float kShortArrivalSeconds = 0.3f;
constexpr float kRoomSeconds = 0.3f;
constexpr float kRoomScaleSeconds = 0.2f;
constexpr float kRoomArrivalSeconds = 0.4f;

// a, b, c -> c, a, b
template <class T>
void RotateRight(std::vector<T>& list) {
    // Rotating the reversed range left by one turns the list right by one. The size check matters
    // because rbegin() + 1 would step past the end of an empty list.
    if (list.size() >= 2) std::rotate(list.rbegin(), list.rbegin() + 1, list.rend());
}

}  // namespace

void GunController::AddBoosterToVisible(Shootable booster, bool isRemove, bool isSpecialBooster) {
    if (!booster) return;
    if (VisibleElements.empty()) {
        VisibleElements.push_back(std::move(booster));
        AddBoosterToHand(1);
        return;
    }
    // A HUD booster still waiting at the front is replaced by the new one, not stacked behind it.
    // The list can become empty here, which is why the removal below checks again.
    if (VisibleElements.front() && IsHudBooster(VisibleElements.front()->UISpriteName()))
        VisibleElements.erase(VisibleElements.begin());
    // A special booster has no arrival animation: the sprites refresh at once and ArrivalDone is
    // not called on this path.
    if (isSpecialBooster) {
        VisibleElements.insert(VisibleElements.begin(), std::move(booster));
        UpdateCurrentUISprite(true);
        return;
    }
    if (isRemove) {
        if (!VisibleElements.empty()) VisibleElements.erase(VisibleElements.begin());
        VisibleElements.push_back(std::move(booster));
    } else {
        VisibleElements.insert(VisibleElements.begin(), std::move(booster));
        // With two moves or fewer the hand keeps two items. With 2 moves, red and blue become
        // booster, red, blue; blue is dropped and the animation for two plays.
        if (StepsCount() <= 2 && VisibleElements.size() > 2) VisibleElements.pop_back();
    }
    AddBoosterToHand(static_cast<int>(VisibleElements.size()));
    if (StepsCount() == 2)
        SetImageActive(2, false);
    else if (StepsCount() == 1)
        SetImageActive(1, false);
    if (FrontBooster()) ParkMarker();
}

// The count selects the animation, and the sprites change only in its completion, after the
// flight. Counts other than 1 to 3 start nothing, so they do not reach ArrivalDone either.
void GunController::AddBoosterToHand(int visibleCount) {
    if (visibleCount == 1) {
        StartRoutine(AddNQToHandOne([this] {
            UpdateCurrentUISprite(true);
            if (shotBubble) shotBubble->SetActive(true);
            SetImageActive(0, true);
            ArrivalDone();
        }));
        return;
    }
    if (visibleCount != 2 && visibleCount != 3) return;
    SetImageActive(0, true);
    if (visibleCount == 2) {
        StartRoutine(AddNQToHandTwo([this] {
            UpdateCurrentUISprite(true);
            ArrivalDone();
        }));
        return;
    }
    StartRoutine(AddNQToHandThree([this] {
        UpdateCurrentUISprite(true);
        // The images have already turned by now, so index 1 is the former front. With one move
        // left it is hidden, since the refresh does not trim a hand that holds a booster.
        if (StepsCount() == 1) SetImageActive(1, false);
        ArrivalDone();
    }));
}

Engine::Routine GunController::AddNQToHandOne(std::function<void()> onComplete) {
    ShowTotem(true);
    if (shotTotem) Engine::Tweens::Move(shotTotem->transform(), AnchorPosition("Pos1"), kTotemFlightSeconds);
    co_await Engine::WaitForSeconds(kShortArrivalSeconds);
    ShowTotem(false);
    if (onComplete) onComplete();
}

Engine::Routine GunController::AddNQToHandTwo(std::function<void()> onComplete) {
    ShowTotem(true);
    if (shotTotem) Engine::Tweens::Move(shotTotem->transform(), AnchorPosition("Pos1"), kTotemFlightSeconds);
    if (StepsCount() > 0) {
        if (shootableImages.size() > 1 && shootableImages[1])
            Engine::Tweens::Move(shootableImages[1]->transform(), AnchorPosition("Pos2"),
                                 kTotemFlightSeconds);
    } else {
        // Without moves there is nothing to shoot after the booster, so the second item and its
        // image go.
        if (VisibleElements.size() > 1) VisibleElements.erase(VisibleElements.begin() + 1);
        SetImageActive(1, false);
    }
    co_await Engine::WaitForSeconds(kShortArrivalSeconds);
    ShowTotem(false);
    if (onComplete) onComplete();
}

Engine::Routine GunController::AddNQToHandThree(std::function<void()> onComplete) {
    ShowTotem(true);
    if (shotTotem)
        Engine::Tweens::Jump(shotTotem->transform(), AnchorPosition("Pos1"), 1, 1, kTotemJumpSeconds);
    MakeRoomInFront();
    co_await Engine::WaitForSeconds(kRoomArrivalSeconds);
    ShowTotem(false);
    // The lists must turn before the completion, because the refresh there pairs items with images
    // by index.
    TurnImagesToNewFront();
    if (onComplete) onComplete();
}

void GunController::AddBoosterAfterPurchase(Shootable booster) {
    if (!booster) return;
    // The front of the hand is the flying shot until it lands, and a swap or a shot's hand animation owns
    // the images until it ends.
    if (HandSettling()) {
        // The booster is handed over by value, so the waiting routine keeps it alive. When the
        // hand settles the routine calls this method again, which repeats the check before it
        // touches the list.
        StartRoutine(AfterHandSettles(std::move(booster)));
        return;
    }
    VisibleElements.insert(VisibleElements.begin(), std::move(booster));
    StartRoutine(AddNQToHandAfterPurchase([this] {
        // Passing false leaves the remaining bubbles as they are: colours gone from the field are
        // not replaced and the hand is not cut to one.
        UpdateCurrentUISprite(false);
        for (int i = 0; i < static_cast<int>(HandImages().size()); ++i) SetImageActive(i, true);
        ArrivalDone();
    }));
}

Engine::Routine GunController::AddNQToHandAfterPurchase(std::function<void()> onComplete) {
    MakeRoomInFront();
    co_await Engine::WaitForSeconds(kRoomArrivalSeconds);
    TurnImagesToNewFront();
    if (onComplete) onComplete();
}

bool GunController::HandSettling() const {
    return (FC && FC->ShotFlying()) || swapWait.IsRunning();
}

Engine::Routine GunController::AfterHandSettles(Shootable booster) {
    co_await Engine::WaitWhile([this] { return HandSettling(); });
    AddBoosterAfterPurchase(std::move(booster));
}

void GunController::StopHandAnimations() {
    // Stopped routines do not reach their completions, so ArrivalDone and the release of the
    // "swap" hold do not run from them. The tweens are killed separately below.
    StopAllRoutines();
    for (const auto& image : HandImages())
        if (image) Engine::Tweens::Kill(*image);
    for (const auto& position : shootableImages)
        if (position) Engine::Tweens::Kill(*position);
    if (shotTotem) Engine::Tweens::Kill(*shotTotem);
    ShowTotem(false);
}

void GunController::ShowTotem(bool show) {
    if (totemParticles) totemParticles->SetActive(show);
    if (!shotTotem) return;
    shotTotem->SetActive(show);
    // Each flight starts from the totem.
    if (!show) shotTotem->transform().SetPosition(AnchorPosition("PosTotem"));
}

void GunController::ArrivalDone() {
    if (FC) FC->Release("totem");
    isCharge = false;
}

// Moves the holders as if the hand had already turned right: slot 0 goes to Pos2Left, slot 1 to
// Pos3, and slot 2 is set straight on Pos1 for the new booster. TurnImagesToNewFront later makes
// the indexes match. It needs three holders and otherwise leaves them where they are.
void GunController::MakeRoomInFront() {
    if (shootableImages.size() < 3 || !shootableImages[0] || !shootableImages[1] || !shootableImages[2])
        return;
    // What the hand was animating ends where it was going.
    for (const auto& position : shootableImages) Engine::Tweens::Kill(*position, true);
    Engine::Transform& first = shootableImages[0]->transform();
    Engine::Tweens::Move(first, AnchorPosition("Pos2Left"), kRoomSeconds);
    Engine::Tweens::Scale(first, 1.0f, kRoomScaleSeconds);
    Engine::Tweens::Move(shootableImages[1]->transform(), AnchorPosition("Pos3"), kRoomSeconds);
    Engine::Transform& third = shootableImages[2]->transform();
    third.SetPosition(AnchorPosition("Pos1"));
    Engine::Tweens::Scale(third, kInHandScale, kRoomSeconds);
}

void GunController::TurnImagesToNewFront() {
    RotateRight(HandImages());
    RotateRight(shootableImages);
    if (!HandImages().empty()) shotBubble = HandImages()[0];
}
