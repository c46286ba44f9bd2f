/*
 * Windows reach the registry in two ways: StartGame enters those already under the HUD, and
 * GetWindow makes the others on first request. Field events arrive through the handlers that
 * ListenTo subscribes and drive the characters, the totem and the bottom line. Animations are
 * followed by time: a routine waits for the animation's length and then runs the next step, so a
 * scene is a chain of callbacks. Each character has one pending wait, and a new request drops the
 * old one with its callback.
 */
#include "bubble/level/HUDController.h"

#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/level/TotemLogic.h"
#include "bubble/level/UILevelProgressPanel.h"
#include "bubble/level/UIPauseWindow.h"
#include "economy/UICurencysHeader.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "store/UIPackBankPopup.h"

namespace {

// Takes the callback by value so that the coroutine keeps its own copy through the wait, after the
// caller has returned. An empty callback is skipped.
Engine::Routine CallAfter(float seconds, std::function<void()> onComplete) {
    co_await Engine::WaitForSeconds(seconds);
    if (onComplete) onComplete();
}

}  // namespace

void HUDController::Awake() {
    // A field that appears later has to be handed to ListenTo by other code.
    if (FieldController* field = FieldController::Instance()) ListenTo(*field);
}

void HUDController::Start() {
    if (GuardInstance()) StartGame();
}

void HUDController::StartGame() {
    if (bankPopup) bankPopup->Init();
    _dict.Clear();
    for (UIBaseWindow* window : gameObject().GetComponentsInChildren<UIBaseWindow>(false)) {
        // The class of the object itself, not of the pointer, to match the typeid(T) of GetWindow.
        // A UIPauseWindow is thus found as UIPauseWindow and not as UIBaseWindow.
        const std::type_index windowClass(typeid(*window));
        if (_dict.Find(windowClass)) {
            Engine::Debug::LogError("[x] HUDController >> StartGame(): a second " + window->nameID +
                                    " under the HUD is left unregistered");
            continue;
        }
        _dict.Register(*window, windowClass);
        window->Init();
    }
    // An armed booster went with the last level.
    isBusterInUse = false;
    ShowBoosterButtons(true);
    UpdateBoosters();
    RestartHighlight();
}

UIBaseWindow* HUDController::GetWindow(std::type_index windowClass) {
    // A registered window returns here, so this method scales a window's particles only once, when
    // it makes the window.
    if (UIBaseWindow* window = _dict.Find(windowClass)) return window;
    Engine::Transform* root = windowsRoot ? &windowsRoot->transform() : &transform();
    UIBaseWindow* window = _dict.Get(windowClass, &popups, root, [](std::type_index missing) {
        Engine::Debug::LogError(
            std::string("[x] HUDController >> GetWindow(): no level window template of ") + missing.name());
    });
    if (!window) return nullptr;
    const SessionAssistant* session = SessionAssistant::Instance();
    // An aspect of 0.75 gives a scale of 1, and 0.5625 gives 0.5625 / 0.75 = 0.75. Without a
    // session or camera the new window is returned unscaled.
    if (session && session->UICamera)
        WindowHost::ScaleParticles(window->gameObject(), session->UICamera->aspect() / defaultAspect);
    return window;
}

void HUDController::CloseAllOpenedWindow() {
    // A close that completes at once may change the registry: walk a copy and skip windows that are gone.
    for (const Engine::Ref<UIBaseWindow>& entry : _dict.Windows()) {
        UIBaseWindow* window = entry.Get();
        if (!window || window->CurrentState != UIBaseWindow::WindowState::Open) continue;
        // A window without a group counts as not visible and stays as it is, like one at opacity
        // 0.
        if (!window->group || window->group->alpha() <= 0) continue;
        window->CloseWindowByButton();
    }
}

void HUDController::Slide(UITweenMoveAnimation* panel, bool show) {
    if (!panel) return;
    if (show)
        panel->ShowElement(UIAnimationMode::Default);
    else
        panel->HideElement(UIAnimationMode::Default);
}

void HUDController::SetHalphAlpha(bool isHide) {
    if (progressPanel) progressPanel->SetHalphAlpha(isHide);
}

void HUDController::ShowHeader(bool isShow) {
    if (header) header->UpdateValues();
    Slide(headerAnim.Get(), isShow);
}

void HUDController::OnPauseButtonClick() {
    SessionAssistant* session = SessionAssistant::Instance();
    const FieldController* field = FieldController::Instance();
    if (!session || session->IsDirectStart || !field || !field->isFieldReady()) return;
    // A missing gun does not block the pause; only one that is aiming or has completed the goal
    // does.
    if (const GunController* gun = field->gun.Get(); gun && (gun->isAIMing || gun->isCompleteTarget)) return;
    UIBaseWindow* pause = GetWindow<UIPauseWindow>();
    if (!pause) return;  // logged; the level goes on rather than pausing with no way back
    pause->OpenWindow();
    session->PauseSession(false);
}

// Does not cancel a pending wait of the same character, so that wait's callback still runs and may
// replace this animation.
void HUDController::Play(Engine::SkeletonAnimation* character, const std::string& animation, bool loop) {
    if (character && character->valid()) character->animationState().SetAnimation(0, animation, loop);
}

void HUDController::ShowKite(bool show) {
    if (!Kite) return;
    Kite->gameObject().SetActive(show);
    if (show) Play(Kite.Get(), "Kite", false);
}

// Only measures time: the caller starts the animation itself, at the same moment, or the callback
// comes at the wrong point of it.
void HUDController::WaitForAnimation(Engine::SkeletonAnimation* character, Engine::RoutineHandle& wait,
                                     const std::string& animName, std::function<void()> OnComplete) {
    // Stopped before the animation is looked up, so even a request for a missing one drops the
    // earlier callback.
    if (wait.IsRunning()) StopRoutine(wait);
    const Engine::SkeletalAnimation* animation =
        character && character->skeletonData() ? character->skeletonData()->FindAnimation(animName) : nullptr;
    if (!animation) {
        Engine::Debug::LogError(
            "[x] HUDController >> no animation '" + animName + "' on " +
            (character ? character->gameObject().name() : std::string("a missing character")));
        // Runs inside this call, so a chain of scenes goes on without the animation instead of
        // hanging.
        if (OnComplete) OnComplete();
        return;
    }
    wait = StartRoutine(CallAfter(animation->duration, std::move(OnComplete)));
}

// The hero, the bandit and the pig each have their own handle, so a wait of one never cancels that
// of another.
void HUDController::EndOfCharacterAnimation(const std::string& animName, std::function<void()> OnComplete) {
    WaitForAnimation(Zodev.Get(), waitForEndCharacterAnim, animName, std::move(OnComplete));
}

void HUDController::EndOfBanditAnimation(const std::string& animName, std::function<void()> OnComplete) {
    WaitForAnimation(Bandit.Get(), waitForEndBanditAnim, animName, std::move(OnComplete));
}

void HUDController::EndOfPigAnimation(const std::string& animName, std::function<void()> OnComplete) {
    WaitForAnimation(pigAchtung.Get(), waitForEndPigAnim, animName, std::move(OnComplete));
}

// Takes over the hero's single wait, so a callback set earlier through EndOfCharacterAnimation is
// lost. The field handlers therefore check isCompleteTarget first and leave the wait of a reached
// goal alone.
void HUDController::PlayHeroOnce(const std::string& animation) {
    PlayHero(animation, false);
    EndOfCharacterAnimation(animation, [self = Engine::Ref<HUDController>(this)] {
        if (self) self->PlayHero("Idle", true);
    });
}

void HUDController::CheerHud(const FieldController& field) {
    // Range(1, 4) excludes 4, so the name ends in 1, 2 or 3, matching the three animations
    // registered for the hero.
    if (!field.gun || !field.gun->isCompleteTarget)
        PlayHeroOnce("Successful Match_" + std::to_string(Engine::Random::Range(1, 4)));
    // Not tied to the goal being open: the bandit's wait is separate from the hero's, so his anger
    // cannot disturb the win.
    if (field.Target && field.Target->TargetType() == Bubble::Target::TargetType::Bandit) {
        PlayBandit("Angry", false);
        FieldController::RequestSound("BanditAngry");
        EndOfBanditAnimation("Angry", [self = Engine::Ref<HUDController>(this)] {
            if (self) self->PlayBandit("Idle", true);
        });
    }
}

void HUDController::ListenTo(FieldController& field) {
    // A second call for the same field must not subscribe again, or each wave's bubbles would go
    // to the totem twice.
    if (listenedField_.Get() == &field) return;
    listenedField_ = &field;
    const Engine::Ref<HUDController> self(this);
    const Engine::Ref<FieldController> from(&field);
    field.Events.CellsPopped.Subscribe(
        [self, from](const std::vector<Bubble::Mechanics::Base::MechType>& kinds) {
            // A list of no kinds or one kind plays "Excitement"; two or more kinds end here.
            if (!self || !from || kinds.size() > 1) return;
            if (!from->gun || !from->gun->isCompleteTarget) self->PlayHeroOnce("Excitement");
        });
    field.Events.Cheer.Subscribe([self, from] {
        if (self && from) self->CheerHud(*from);
    });
    field.Events.WaveEnded.Subscribe([self](int destroyed) {
        if (self && self->totem) self->totem->SetSlider(destroyed);
    });
    field.Events.BottomLineDrop.Subscribe([self](float drop) {
        if (!self || !self->bottomLine) return;
        Engine::Vector3 place = self->bottomLine->transform().position();
        // Each event adds to the last: from y = 2, two drops of 0.5 give 1.5 and then 1.
        place.y -= drop;
        self->bottomLine->transform().SetPosition(place);
    });
    field.Events.KiteFlight.Subscribe([self](bool shown) {
        if (self) self->ShowKite(shown);
    });
}

void HUDController::ShowAchtungPig() {
    PigScene("pig_warn_appear", "pig_warn_idle", "pig_warn_hide");
}

void HUDController::ShowHappyPig() {
    // The object stays active until a scene's hide ends, so the cheer does not break into a
    // warning or another cheer.
    if (pigAchtung && pigAchtung->gameObject().activeSelf()) return;
    PigScene("pig_cheer_appear", "pig_cheer_idle", "pig_cheer_hide");
}

// Runs appear for its own length, idle for kPigIdleSeconds and hide for its own length, then
// deactivates the pig. The callbacks keep the bare pointers, so the names must outlive the scene,
// as string literals do.
void HUDController::PigScene(const char* appear, const char* idle, const char* hide) {
    if (!pigAchtung) return;
    pigAchtung->gameObject().SetActive(true);
    Play(pigAchtung.Get(), appear, false);
    const Engine::Ref<HUDController> self(this);
    EndOfPigAnimation(appear, [self, idle, hide] {
        if (!self || !self->pigAchtung) return;
        Play(self->pigAchtung.Get(), idle, true);
        // The idle animation loops and has no end to wait for, so a fixed time ends it.
        self->StartRoutine(CallAfter(kPigIdleSeconds, [self, hide] {
            if (!self || !self->pigAchtung) return;
            Play(self->pigAchtung.Get(), hide, false);
            self->EndOfPigAnimation(hide, [self] {
                if (self && self->pigAchtung) self->pigAchtung->gameObject().SetActive(false);
            });
        }));
    });
}
