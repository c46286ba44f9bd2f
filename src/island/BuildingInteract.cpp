/*
 * Turns pointer input on a building part into camera, window and wobble effects, and plays the
 * part's appearance through routines and tweens. OnPress freezes the camera and OnBreakPress
 * releases it, so the two work as a pair. CacheAlpha belongs before PlayAnimationRoutine: it fills
 * color and a_arr, which the appearance reads to bring the sprites back. The wobble keeps its own
 * resting position and sequence, apart from the routines.
 */
#include "island/BuildingInteract.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/tween/Ease.h"
#include "island/BuildingGameObject.h"
#include "island/CameraController.h"
#include "island/Locations.h"
#include "island/UIBuildingIconsContainer.h"
#include "island/UICustomizeBuildingWindow.h"
#include "tutorial/FUESystem.h"
#include "ui/UIGameController.h"

namespace {

constexpr float kArrowAfter = 0.25f;
constexpr float kWindowAfter = 1.35f;
// OnPress opens the window or shows the arrow for these two pointer ids only.
constexpr int kFirstTouch = 0;
constexpr int kLeftMouseButton = -1;

Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

float MoveTowards(float from, float to, float step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

}  // namespace

// Gathers child sprites only when the list is still empty, so a list filled beforehand keeps its
// choice and order. The order matters: CacheAlpha and FadeOut both go by the first sprite.
void BuildingInteract::Awake() {
    InteractableObject3D::Awake();
    if (sprites.empty())
        for (Engine::SpriteRenderer* sprite :
             gameObject().GetComponentsInChildren<Engine::SpriteRenderer>(true))
            sprites.emplace_back(sprite);
}

UICustomizeBuildingWindow* BuildingInteract::CustomizeWindow() {
    if (!uiCustomizeBuilding && UIGameController::HasInstance())
        uiCustomizeBuilding = UIGameController::Instance()->GetWindow<UICustomizeBuildingWindow>();
    return uiCustomizeBuilding.Get();
}

bool BuildingInteract::TargetIsCustomizable() const {
    return targetBuilding && targetBuilding->buildingType == BuildingGameObject::BuildingType::Customizable;
}

// A tap is ignored while the window is open or opening, but not while it closes, unlike a long
// press. The wobble also plays for a part with no target building.
void BuildingInteract::OnClick(Engine::PointerEventData&) {
    using State = UIBaseWindow::WindowState;
    const UICustomizeBuildingWindow* window = CustomizeWindow();
    if (window && (window->CurrentState == State::Open || window->CurrentState == State::OpenAnimation))
        return;
    if (Locations::CutSceneRuns()) return;
    if (targetBuilding) targetBuilding->OnBuildingClick();
    JellyAnimations(false);
}

// Works from the length of the hold so far. The checks come first, so a press refused by the
// window state, the tutorial, a cutscene or the building's type never touches the camera.
void BuildingInteract::OnPress(Engine::PointerEventData& e, float pressDuration) {
    using State = UIBaseWindow::WindowState;
    const UICustomizeBuildingWindow* window = CustomizeWindow();
    if (window && (window->CurrentState == State::Open || window->CurrentState == State::OpenAnimation ||
                   window->CurrentState == State::CloseAnimation))
        return;
    if (const FUE::Core::FUEManager* tutorial = FUE::FUESystem::FUEManager(); tutorial && tutorial->IsActive)
        return;
    if (Locations::CutSceneRuns() || !TargetIsCustomizable()) return;
    CameraController* camera = CameraController::Instance();
    // The camera is held before either time threshold is reached, so it is already still when the
    // arrow appears.
    if (camera && !camera->IsFreezed()) camera->SetIsFreezed(true);
    if (e.pointerId != kFirstTouch && e.pointerId != kLeftMouseButton) return;
    UIBuildingIconsContainer* icons = UIBuildingIconsContainer::Instance();
    // The longer threshold is tested first: 1.4 s passes both tests and must open the window,
    // while 0.5 s only shows the arrow.
    if (pressDuration > kWindowAfter) {
        icons->HidePressArrow(*this);
        if (UIGameController::HasInstance())
            UIGameController::Instance()->OpenCustomizeBuildingWindow(
                targetBuilding.Get(), [](PopupCallbackParameters) {}, false);
        OnPressComplete.Raise();
    } else if (pressDuration > kArrowAfter) {
        icons->ShowPressArrow(*this);
    }
}

// Ends the hold at whatever stage it reached. The camera stays frozen if the window is open by
// now, so the release after a completed long press does not free it.
void BuildingInteract::OnBreakPress(Engine::PointerEventData&) {
    if (!TargetIsCustomizable()) return;
    const bool windowOpen =
        UIGameController::HasInstance() && UIGameController::Instance()->IsCustimizeWindowOpen;
    if (CameraController* camera = CameraController::Instance(); camera && !windowOpen)
        camera->SetIsFreezed(false);
    if (UIBuildingIconsContainer::HasInstance()) UIBuildingIconsContainer::Instance()->HidePressArrow(*this);
}

void BuildingInteract::JellyAnimations(bool isNeedFall) {
    Engine::Transform& part = transform();
    // The resting position is read once, on the first wobble. Read again on a later call, it could
    // be a point in mid-wobble, and the part would drift.
    if (!_isDefaultPosSaved) {
        _defaultPos = part.localPosition();
        _isDefaultPosSaved = true;
    }
    const Engine::Vector3 rest = _defaultPos;
    if (isNeedFall) part.SetLocalPosition({rest.x, rest.y + 0.5f, rest.z});
    if (_sequence_JellyAnimations && _sequence_JellyAnimations.IsActive())
        _sequence_JellyAnimations.Complete();
    Engine::Sequence jelly = Engine::Tweens::CreateSequence();
    if (isNeedFall)
        jelly.Append(Engine::Tweens::LocalMoveY(part, rest.y - 0.05f, 0.2f).SetEase(Engine::Ease::InCirc));
    // Squash, hop up by 0.05, stretch, settle and return to full scale: 0.2 + 0 + 0.2 + 0.1 + 0.05
    // = 0.55 s, or 0.75 s with the fall in front.
    jelly.Append(Engine::Tweens::Scale(part, {1.05f, 0.95f, 1}, 0.2f))
        .Append(Engine::Tweens::LocalMoveY(part, rest.y + 0.05f, 0))
        .Append(Engine::Tweens::Scale(part, {0.95f, 1.05f, 1}, 0.2f))
        .Append(Engine::Tweens::LocalMoveY(part, rest.y, 0.1f))
        .Append(Engine::Tweens::Scale(part, {1, 1, 1}, 0.05f));
    // The callback holds a Ref and tests it, because the part may be gone when the sequence
    // completes.
    Engine::Ref<BuildingInteract> self(this);
    jelly.SetTarget(&gameObject()).OnComplete([self, rest] {
        if (self) self->transform().SetLocalPosition(rest);
    });
    _sequence_JellyAnimations = jelly;
}

// Must run while the sprites still show their own alphas: run again after hiding, it would record
// 0 for them. Alphas of 1 and 0.5 become a_arr {1, 0.5}, and both sprites take the first one's
// tint at alpha 0. Without a first sprite nothing is cached, and slots beyond a_arr count as 1.
void BuildingInteract::CacheAlpha() {
    if (sprites.empty() || !sprites.front()) return;
    color = sprites.front()->color();
    a_arr.resize(sprites.size(), 1.0f);
    color.a = 0;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (!sprites[i]) continue;
        a_arr[i] = sprites[i]->color().a;
        sprites[i]->SetColor(color);
    }
}

// A running fall or fade is stopped before a new one starts, so two routines never drive the same
// sprites.
void BuildingInteract::PlayAnimationRoutine() {
    if (isAnimated) {
        StopRoutine(animate);
        animate = StartRoutine(AnimateRoutine(), "AnimateRoutine");
        return;
    }
    if (skeleton) {
        skeleton->gameObject().SetActive(true);
        Engine::Ref<BuildingInteract> self(this);
        // The handler needs its own subscription to remove itself, but Subscribe returns it only
        // after the handler is built. The shared holder is therefore created first and filled
        // afterwards.
        auto done = std::make_shared<Engine::Subscription>(0);
        *done = skeleton->animationState().OnComplete().Subscribe([self, done](Engine::TrackEntry&) {
            if (!self || !self->skeleton) return;
            // Unsubscribing makes the handler one-shot; otherwise each later completion would
            // repeat the swap from skeleton to sprites.
            self->skeleton->animationState().OnComplete().Unsubscribe(*done);
            for (const auto& sprite : self->sprites)
                if (sprite) sprite->SetColor(WithAlpha(self->color, 1));
            self->skeleton->gameObject().SetActive(false);
            self->skeleton->animationState().SetAnimation(0, "animation", false);
        });
        return;
    }
    StopRoutine(fade);
    fade = StartRoutine(FadeOut(), "FadeOut");
}

Engine::Routine BuildingInteract::AnimateRoutine() {
    Engine::Transform& part = transform();
    // The position held before the delay is the landing point; the part is lifted 0.8 above it. At
    // the default speed of 1.5 the fall takes about 0.53 s.
    const Engine::Vector3 start = part.localPosition();
    if (animationDelay > 0) co_await Engine::WaitForSeconds(animationDelay);
    part.SetLocalPosition({start.x, start.y + 0.8f, start.z});
    if (isSlowScale) part.SetLocalScale(Engine::Vector3::zero());
    while (true) {
        const float dt = Engine::Time::deltaTime();
        const Engine::Vector3 now = part.localPosition();
        part.SetLocalPosition({start.x, MoveTowards(now.y, start.y, speedAnimation * dt), start.z});
        if (isSlowScale) {
            // The first pass waits here until the part has grown to full size, having fallen a
            // single step. On later passes SlowScale returns at once and the fall goes on.
            co_await SlowScale();
        } else {
            for (std::size_t i = 0; i < sprites.size(); ++i)
                if (sprites[i])
                    sprites[i]->SetColor(
                        WithAlpha(color, MoveTowards(sprites[i]->color().a, CachedAlpha(i), 2 * dt)));
        }
        // Being within dt of the landing height counts as landed, about 0.017 at 60 frames a
        // second. With a dt of 0 the test fails and the loop keeps waiting.
        if (part.localPosition().y < start.y + dt) break;
        co_await Engine::EndOfFrame();
    }
    // Closes the small gap the loop may leave and sets the exact cached alphas, since the fall can
    // end before the sprites finish fading in.
    part.SetLocalPosition(start);
    for (std::size_t i = 0; i < sprites.size(); ++i)
        if (sprites[i]) sprites[i]->SetColor(WithAlpha(color, CachedAlpha(i)));
    PlayParcticlesAndSound();
    if (OnCompleteAnimation) OnCompleteAnimation();
}

Engine::Routine BuildingInteract::SlowScale() {
    Engine::Transform& part = transform();
    while (part.localScale().x < 1) {
        const float step = 3 * Engine::Time::deltaTime();
        const Engine::Vector3 scale = part.localScale();
        part.SetLocalScale(
            {MoveTowards(scale.x, 1, step), MoveTowards(scale.y, 1, step), MoveTowards(scale.z, 1, step)});
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            if (sprites[i])
                sprites[i]->SetColor(
                    WithAlpha(color, MoveTowards(sprites[i]->color().a, CachedAlpha(i),
                                                 speedSlowScale * Engine::Time::deltaTime())));
            // One frame passes per sprite slot, so with three slots the scale advances once every
            // three frames.
            co_await Engine::EndOfFrame();
        }
        // Without sprites the loop above never waits, and the whole growth would run within one
        // frame.
        if (sprites.empty()) co_await Engine::EndOfFrame();
    }
}

// Raises alpha, despite the name, by 0.01 a frame: about 100 frames from 0, whatever the frame
// rate. All sprites get the one shared color, so their cached alphas are not used, and the first
// sprite alone decides when to stop.
Engine::Routine BuildingInteract::FadeOut() {
    while (!sprites.empty() && sprites.front() && sprites.front()->color().a < 1) {
        color.a = std::min(color.a + 0.01f, 1.0f);
        for (auto& sprite : sprites)
            if (sprite) sprite->SetColor(color);
        co_await Engine::NextFrame();
    }
}

void BuildingInteract::PlayParcticlesAndSound() {
    PlayUISound();
    if (targetParticleSystem) targetParticleSystem->Play();
}

void BuildingInteract::PlayUISound() {
    AudioManager::PlayUISoundOf(clipType, customClipContainerName, customClipName);
}
