/*
 * Carries out the scene steps of cut-scene graphs: a node's Start runs the base Start, acts on the
 * camera, HUD, sound, kraken, a location or the player's progress, and the node ends through
 * Finish or ForceFinish. Most nodes end within Start. The others wait: a camera move for the
 * camera's arrival event, a blackout for Update to pass an end time, a location animation for a
 * timed callback. The nodes reach the game through shared singletons and test for a missing one,
 * so a step without its target logs or skips its work.
 */
#include "story/SceneNodes.h"

#include <cstdio>
#include <string_view>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/LevelDataHelper.h"
#include "core/Core.h"
#include "core/audio/AudioManager.h"
#include "core/audio/QuestsSoundsManager.h"
#include "core/player_data/StorageController.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/render/View.h"
#include "engine/tween/Tween.h"
#include "island/BaseCharacter.h"
#include "island/CameraController.h"
#include "island/KrakenAnimationController.h"
#include "island/Location.h"
#include "island/Locations.h"
#include "story/IslandLookup.h"
#include "story/UIAreaRewardPopup.h"
#include "story/UIFewMomentsLater.h"
#include "ui/UIGameController.h"

namespace Assets::Scripts::Cutscene {

namespace {

UIGameController* Hud() {
    return UIGameController::Instance();
}

// Null while the Core or its storage controller is absent; callers test the result before they
// touch a field.
ProgressData* Progress() {
    if (!Core::HasInstance() || !Core::Instance()->StorageController()) return nullptr;
    return Core::Instance()->StorageController()->Progress();
}

std::string Coordinates(Engine::Vector2 point) {
    char text[64];
    // snprintf cuts a text that would not fit into the 64 bytes instead of writing past them. The
    // point (1.5, -2) gives "(1.50, -2.00)".
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(point.x),
                  static_cast<double>(point.y));
    return text;
}

// The rain is found by position, not by name: another object placed as child 0 of the camera would
// be switched in its stead.
void SetRain(bool on) {
    const CameraController* camera = CameraController::Instance();
    if (!camera || camera->transform().childCount() == 0) {
        Engine::Debug::LogError("The island camera has no rain");
        return;
    }
    camera->transform().GetChild(0)->gameObject().SetActive(on);
}

}  // namespace

void CameraNode::Start() {
    Target = {x, y};
    ActionNode::Start();
    _cameraController = CameraController::Instance();
    if (!_cameraController) {
        Engine::Debug::LogError("CameraNode: the island has no camera");
        Finish();
        return;
    }
    _cameraController->SetIsFreezed(true);
    // Speed is a factor on the camera's default lerp value: 1 keeps it, 2 doubles it. Finish
    // undoes it with ResetSpeed.
    const float lerp = _cameraController->defaultLerpValue * Speed;
    if (CharacterToFollow.empty()) {
        // The node's y runs along the world's z axis, with the height fixed at 0: x = 3, y = 5
        // becomes {3, 0, 5}.
        _cameraController->MoveCameraByTargetPosition({x, 0, y}, lerp);
    } else if (BaseCharacter* character = FindCharacter(CharacterToFollow)) {
        _cameraController->SetTargetTransform(character->transform(), lerp);
    }
    // The id is kept so that Unsubscribe can withdraw the handler once the node has ended.
    _arrival = _cameraController->OnMovingToTargetComplete.Subscribe(_life.Guard([this] { Finish(); }));
}

// The handler goes first, so that a later arrival report cannot finish the node a second time. The
// null test is needed because Start also comes here when the island has no camera. Without
// DetachCamera the camera keeps following its target after the node is done.
void CameraNode::Finish() {
    Unsubscribe();
    ActionNode::Finish();
    if (!_cameraController) return;
    if (DetachCamera) _cameraController->ResetTargetTransform();
    _cameraController->ResetSpeed();
    Engine::Debug::Log("[x] CameraNode >> the camera is at " + Coordinates(_cameraController->GetPosition()));
}

void CameraNode::ForceFinish() {
    Unsubscribe();
    ActionNode::ForceFinish();
}

// An id of 0 means that nothing is subscribed. Resetting it makes a second call do nothing, so
// Finish and ForceFinish can both call this whichever runs first.
void CameraNode::Unsubscribe() {
    if (_arrival != 0 && _cameraController) _cameraController->OnMovingToTargetComplete.Unsubscribe(_arrival);
    _arrival = 0;
}

void CameraZoomNode::Start() {
    ActionNode::Start();
    _cameraController = CameraController::Instance();
    if (_cameraController) {
        if (immediately)
            _cameraController->ZoomCameraImmediately(zoomValue);
        else
            _cameraController->ZoomCamera(zoomValue);
    }
    // Reached at once in either case: an eased zoom is started here but not waited for.
    Finish();
}

void DoScreenShakeNode::Start() {
    ActionNode::Start();
    if (CameraController* camera = CameraController::Instance())
        Engine::Tweens::PunchPosition(camera->transform(), direction, duration, vibrato, elasticity);
    Finish();
}

void BlackoutScreenNode::Start() {
    // Set again on each start, because a value left from an earlier run would lie in the past and
    // let Update finish the node before the new end time is known.
    _endTime = std::numeric_limits<float>::max();
    ActionNode::Start();
    UIGameController* hud = Hud();
    fewMomentsLater = hud ? hud->GetWindow<UIFewMomentsLater>() : nullptr;
    float animation = 0;
    if (fewMomentsLater) {
        fewMomentsLater->Show();
        animation = fewMomentsLater->AnimDuration;
    }
    // Started at time 10 with Duration 0.5 and an animation of 1 second, the node ends at the
    // first Update after 11.5; at exactly 11.5 it still waits. Without the window only Duration
    // counts.
    _endTime = Engine::Time::time() + Duration + animation;
}

void BlackoutScreenNode::Update() {
    if (_endTime < Engine::Time::time()) Finish();
}

void HideBlackoutScreenNode::Start() {
    ActionNode::Start();
    if (UIGameController* hud = Hud())
        if (auto* window = hud->GetWindow<UIFewMomentsLater>()) window->Hide();
    Finish();
}

// Start comes here after hiding the window, so the cut-scene view is reopened only once the
// interlude has been told to close.
void HideBlackoutScreenNode::Finish() {
    ActionNode::Finish();
    if (UIGameController* hud = Hud()) hud->OpenCutScene();
}

void CaptureScreenShotNode::Start() {
    ActionNode::Start();
    UIGameController* hud = Hud();
    window = hud ? hud->GetWindow<UIAreaRewardPopup>() : nullptr;
    Capture();
    // Runs whether or not Capture wrote a picture: a bad name, a missing camera or a failed save
    // costs the picture but does not keep the node open.
    ForceFinish();
}

void CaptureScreenShotNode::Capture() {
    // locName becomes part of a file path, so any other name is refused before the camera is
    // looked up or moved.
    if (!UIAreaRewardPopup::IsPlainFileName(locName)) {
        Engine::Debug::LogError("CaptureScreenShotNode: \"" + locName +
                                "\" is not a plain file name; no picture is written");
        return;
    }
    camera = nullptr;
    // The loop does not stop at a match, so of several cameras with this name the last one found
    // is used.
    for (Engine::Camera* found : Engine::FindObjectsOfType<Engine::Camera>(true))
        if (found->gameObject().name() == kCameraName) camera = found;
    if (!camera) {
        Engine::Debug::LogError(std::string("CaptureScreenShotNode: the island has no ") + kCameraName);
        return;
    }
    Engine::GameObject& object = camera->gameObject();
    // The camera object is active only while the picture is taken; it is switched off below after
    // a failed save too.
    object.SetActive(true);
    // The camera stands 20 units back from camPos along z: a camPos.z of 5 puts it at -15.
    camera->transform().SetPosition({camPos.x, camPos.y, camPos.z - 20});
    camera->SetOrthographicSize(ortographicSize);
    const auto path = UIAreaRewardPopup::PicturePath(locName);
    std::string error;
    if (Engine::Render::View::SaveCameraPng(*camera, kWidth, kHeight, path, &error))
        Engine::Debug::Log("[x] CaptureScreenShotNode >> " + path.string());
    else
        Engine::Debug::LogError("CaptureScreenShotNode: " + path.string() + ": " + error);
    object.SetActive(false);
}

void PlaySoundNode::Start() {
    ActionNode::Start();
    if (QuestsSoundsManager::HasInstance()) QuestsSoundsManager::Instance()->PlayQuestSound(ClipName);
    Finish();
}

void PlayIntroVideoNode::Start() {
    ActionNode::Start();
    if (AudioManager::HasInstance() && AudioManager::Instance()->gameMusic)
        AudioManager::Instance()->ChangeGameMusic(1);
    if (ProgressData* progress = Progress()) progress->IsIntroVideoShowed = true;
    Finish();
}

void StartPlayRainNode::Start() {
    ActionNode::Start();
    SetRain(true);
    Finish();
}

void StopPlayRainNode::Start() {
    ActionNode::Start();
    SetRain(false);
    Finish();
}

void KrakenAnimationNode::Start() {
    ActionNode::Start();
    KrakenAnimationController* kraken = nullptr;
    // Each walk begins at the controller's own object and climbs through its parents, so the
    // controller may sit on the named object or anywhere below it. Once kraken is set, the !kraken
    // test ends further walks, which keeps the first match.
    for (KrakenAnimationController* found : Engine::FindObjectsOfType<KrakenAnimationController>(true))
        for (const Engine::Transform* t = &found->transform(); t && !kraken; t = t->parent())
            if (t->gameObject().name() == kKrakenObject) kraken = found;
    if (!kraken) {
        Engine::Debug::LogError(std::string("KrakenAnimationNode: no kraken under ") + kKrakenObject);
    } else {
        switch (AnimName) {
            case States::Appear:
                kraken->Appear();
                break;
            case States::Sleeping:
                kraken->Sleep();
                break;
            case States::Idle:
                kraken->GoToIdle();
                break;
            case States::Dream:
                kraken->Dream();
                break;
            case States::Dives:
                kraken->Dives();
                break;
        }
    }
    Finish();
}

void LocationAnimationNode::Start() {
    ActionNode::Start();
    if (Locations* root = Locations::Instance()) {
        // The leading :: selects the island's class; a plain Location in this method is the node's
        // own string field.
        for (const Engine::Ref<::Location>& location : root->locs) {
            if (!location || location->gameObject().name() != Location) continue;
            if (auto* animator = location->gameObject().GetComponent<Engine::Animator>())
                animator->SetTrigger(Animation);
            // Only the first location of that name counts, even if it has no animator.
            break;
        }
    }
    // The delay needs the Core, so without it the node finishes at once instead of waiting for a
    // callback that nobody would make.
    if (!Core::HasInstance()) {
        Finish();
        return;
    }
    // The wait does not depend on the trigger: an unknown location or a missing animator still
    // takes Time seconds.
    Core::WaitSeconds(Time, _life.Guard([this] { Finish(); }));
}

void LocationChangeStateNode::Start() {
    Engine::Debug::Log("[x] LocationChangeStateNode >> Start()");
    ActionNode::Start();
    // A graph may fill in just one of the two names, since LocationAnalytics sends nothing for an
    // empty one. With both set, the restored location is reported first.
    LocationAnalytics(LocationRestoredName,
                      Norvanes::Analytics::BackOfficeAnalytics::LocationActionIDs::RESTORED);
    LocationAnalytics(LocationUnlockedName,
                      Norvanes::Analytics::BackOfficeAnalytics::LocationActionIDs::UNLOCKED);
    Finish();
}

void LocationChangeStateNode::LocationAnalytics(const std::string& locationId, const char* actionId) {
    Engine::Debug::Log("[x] LocationChangeStateNode >> LocationAnalytics >> locationId = " + locationId +
                       " | actionId = " + actionId);
    // The Core is tested before Core::Instance() is used below. The log line above is written even
    // when no report follows.
    if (locationId.empty() || !Core::HasInstance()) return;
    const ProgressData* progress = Progress();
    auto* analytics = Core::Instance()->AnalyticsController();
    if (!progress || !analytics || !analytics->BackOffice()) return;
    Norvanes::Analytics::BackOfficeAnalytics::LocationContainer report;
    report.LocationId = locationId;
    report.ActionId = actionId;
    // The level type and id are those of the last played level, read from the player's progress,
    // so they describe that level and not the location.
    report.TypeId = Norvanes::Analytics::LevelDataHelper::Convert_AdvancedType_To_TypeIdAnalytics(
        static_cast<AdvancedType>(progress->Analytics_LastPlayedLevelType));
    report.LevelId = progress->Analytics_LastPlayedLevelId;
    analytics->BackOffice()->Location()->Send(report);
}

void DragonBornNode::Start() {
    ActionNode::Start();
    if (ProgressData* progress = Progress()) progress->isDragonBorn = true;
    Finish();
}

}  // namespace Assets::Scripts::Cutscene
