/*
 * Carries out the tutorial's animation, camera, text and analytics work on the engine and the
 * game's services. Core, its sinks and the island scene are looked up again at each call, so
 * without them the reports only reach the log and the camera part merely notes its target. Locking
 * and unlocking the camera share the active target and the press subscription, and a new lock
 * begins by releasing the old one. The end of the siege tutorial also touches the player's
 * progress and the island's arrow.
 */
#include "tutorial/TutorialParts.h"

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/DevToDevWrapper.h"
#include "core/Core.h"
#include "core/interfaces/IIslandScene.h"
#include "core/localization/Language.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"

namespace FUE {

namespace {

namespace Analytics = Norvanes::Analytics;

// Null while Core is absent. The two event getters below test every link of the chain in the same
// way, so a caller checks one pointer and drops its report when it is null.
Analytics::AnalyticsController* Sinks() {
    return ::Core::HasInstance() ? ::Core::Instance()->AnalyticsController() : nullptr;
}

Analytics::DevToDevAnalytics::TutorialNative_Event* TutorialNative() {
    Analytics::AnalyticsController* sinks = Sinks();
    return sinks && sinks->DevToDev() ? sinks->DevToDev()->TutorialNative() : nullptr;
}

Analytics::BackOfficeAnalytics::Tutorial_v2_Event* Funnel() {
    Analytics::AnalyticsController* sinks = Sinks();
    return sinks && sinks->BackOffice() ? sinks->BackOffice()->Tutorial_V2() : nullptr;
}

IIslandScene* Island() {
    return ::Core::HasInstance() ? ::Core::Instance()->Service<IIslandScene>() : nullptr;
}

void Log(const std::string& line) {
    Engine::Debug::Log("[FUE Analytics] " + line);
}

// The siege arrow has done its work once the siege tutorial ends.
void EndSiegeArrow() {
    StorageController* storage = ::Core::HasInstance() ? ::Core::Instance()->StorageController() : nullptr;
    // The flag is tested first so that ending the siege tutorial again does not save again. The
    // arrow is stopped in either case.
    if (ProgressData* progress = storage ? storage->Progress() : nullptr;
        progress && !progress->FueArrow_SiegeFue_Ended) {
        progress->FueArrow_SiegeFue_Ended = true;
        storage->SaveAll();
    }
    if (IIslandScene* island = Island()) island->StopSiegeArrow();
}

}  // namespace

Engine::Animator* AnimationControllerImpl::Animator() {
    // Looked up on first use and kept; an animator that was not found is searched for again at the
    // next call.
    if (!_animator) _animator = GetComponent<Engine::Animator>();
    return _animator.Get();
}

void AnimationControllerImpl::PlayAnimation(const std::string& animationKey) {
    if (Engine::Animator* animator = Animator(); animator && !animationKey.empty())
        animator->SetTrigger(animationKey);
}

void AnimationControllerImpl::Reset() {
    if (Engine::Animator* animator = Animator())
        animator->SetRuntimeAnimatorController(animator->runtimeAnimatorController());
}

void CameraControllerImpl::LockOnTarget(Engine::Transform& target) {
    // A lock still held is released first: the subscription below overwrites `_unsubscribe`, and
    // presses of the earlier object could then no longer be cut off.
    UnlockTarget();
    IIslandScene* island = Island();
    if (island)
        _unsubscribe =
            island->SubscribeToPress(target.gameObject(), [this] { _onTargetClickerEvent.Raise(); });
    if (island) island->FollowWithCamera(&target);
    _activeTarget = &target.gameObject();
}

void CameraControllerImpl::UnlockTarget() {
    if (!_activeTarget) return;
    if (_unsubscribe) _unsubscribe();
    _unsubscribe = nullptr;
    if (IIslandScene* island = Island()) island->FollowWithCamera(nullptr);
    _activeTarget = nullptr;
}

std::string FUELocalizationImpl::GetLocalization(const std::string& textKey) {
    // An empty key gives empty text and never reaches the language lookup, so it does not show as
    // a missing one.
    if (textKey.empty()) return {};
    return Language::Get(textKey, _sheetTitle.empty() ? kDefaultSheet : _sheetTitle);
}

void FUEAnalyticsImpl::FUEWasStarted(const std::string& key) {
    Log("FUE was started " + key);
    if (auto* native = TutorialNative()) native->Send_Start(key);
    if (auto* funnel = Funnel()) funnel->SendEvent(key, "FUE_", "_start");
}

void FUEAnalyticsImpl::FUEWasEnded(const std::string& key) {
    Log("FUE was ended " + key);
    if (auto* native = TutorialNative()) native->Send_End(key);
    if (auto* funnel = Funnel()) funnel->SendEvent(key, "FUE_", "_finish");
    if (key == kSiegeTutorial) EndSiegeArrow();
}

// Unlike start and end, this report and the skip below go to one sink only, as a fixed step ID;
// the key appears just in the log line.
void FUEAnalyticsImpl::LastFUEWasCompleted(const std::string& key) {
    Log("Last FUE was completed " + key);
    if (auto* native = TutorialNative())
        native->Send(Analytics::DevToDevAnalytics::TutorialNativeStepsIDs::FinishedLastFue);
}

void FUEAnalyticsImpl::FUEWasSkipped(const std::string& key) {
    Log("FUE was skipped " + key);
    if (auto* native = TutorialNative())
        native->Send(Analytics::DevToDevAnalytics::TutorialNativeStepsIDs::FueWasSkipped);
}

void FUEAnalyticsImpl::FUEStepWasStarted(const std::string&, int) {}

void FUEAnalyticsImpl::FUEStepCompleted(const std::string&, int) {}

}  // namespace FUE
