#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/JsonRecord.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "story/DialogueNodes.h"
#include "story/Node.h"

class CameraController;
class UIAreaRewardPopup;
class UIFewMomentsLater;

namespace Engine {
class Camera;
}

namespace Assets::Scripts::Cutscene {

// Freezes the camera's input and moves it to the ground point (x, y), or follows a character; done on the
// camera's first arrival report after the start.
class CameraNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "CameraNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::CAMERA};

    void Start() override;
    void Finish() override;
    // Drops the arrival handler, so that it cannot end a later move.
    void ForceFinish() override;

    float x = 0;
    float y = 0;
    std::string CharacterToFollow;
    bool DetachCamera = false;
    float Speed = 1;
    ENGINE_JSON_FIELDS(x, y, CharacterToFollow, DetachCamera, Speed)

    Engine::Ref<CameraController> _cameraController;
    Engine::Vector2 Target;

private:
    void Unsubscribe();

    Engine::Subscription _arrival = 0;
    LifeToken _life;
};

// Zooms the camera by a factor of its default size, at once or eased.
class CameraZoomNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "CameraZoomNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::CAMERA};

    void Start() override;

    float zoomValue = 0.8f;
    bool immediately = false;
    ENGINE_JSON_FIELDS(zoomValue, immediately)

    Engine::Ref<CameraController> _cameraController;
};

// Punches the camera's position; does not wait for the shake.
class DoScreenShakeNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "DoScreenShakeNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::VFX};

    void Start() override;

    Engine::Vector3 direction;
    float duration = 0;
    int vibrato = 0;
    float elasticity = 0;
    ENGINE_JSON_FIELDS(direction, duration, vibrato, elasticity)
};

// Opens the interlude window; done after Duration plus the window's own animation.
class BlackoutScreenNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "BlackoutScreenNode";
    static constexpr NodeGroupAttribute Group{};

    void Start() override;
    void Update() override;

    float Duration = 0.5f;
    ENGINE_JSON_FIELDS(Duration)

    Engine::Ref<UIFewMomentsLater> fewMomentsLater;
    double _endTime = std::numeric_limits<float>::max();
};

// Closes the interlude window and opens the cut-scene view again.
class HideBlackoutScreenNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "HideBlackoutScreenNode";
    static constexpr NodeGroupAttribute Group{};

    void Start() override;
    void Finish() override;
};

// Photographs an area through the scene's "AreaScreenShotCam" into "<locName>.png" in the data folder.
class CaptureScreenShotNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "CaptureScreenShotNode";
    static constexpr NodeGroupAttribute Group{};
    static constexpr const char* kCameraName = "AreaScreenShotCam";
    static constexpr int kWidth = 834;
    static constexpr int kHeight = 1104;

    void Start() override;

    Engine::Vector3 camPos;
    float ortographicSize = 0;
    std::string locName;
    ENGINE_JSON_FIELDS(camPos, ortographicSize, locName)

    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<UIAreaRewardPopup> window;

private:
    void Capture();
};

// Plays a clip of the quests' sounds.
class PlaySoundNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "PlaySoundNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::OTHER};

    void Start() override;

    std::string ClipName;
    ENGINE_JSON_FIELDS(ClipName)
};

// Marks the intro as seen and switches to the island music; plays no video.
class PlayIntroVideoNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "PlayIntroVideoNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::OTHER};

    void Start() override;
};

// The rain: the island camera's first child.
class StartPlayRainNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "StartPlayRainNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::VFX};

    void Start() override;
};

class StopPlayRainNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "StopPlayRainNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::VFX};

    void Start() override;
};

// The kraken's states as the graphs number them.
enum class States { Appear = 0, Sleeping = 1, Idle = 2, Dream = 3, Dives = 4 };

// Puts the kraken of "L2_Kraken" into a state; an unknown state animates nothing.
class KrakenAnimationNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "KrakenAnimationNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::VFX};
    static constexpr const char* kKrakenObject = "L2_Kraken";

    void Start() override;

    States AnimName = States::Appear;
    ENGINE_JSON_FIELDS(AnimName)
};

// Sets a trigger on a location's animator; done Time seconds later, by a routine on the Core.
class LocationAnimationNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "LocationAnimationNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::VFX};

    void Start() override;

    std::string Location;
    std::string Animation;
    float Time = 0;
    ENGINE_JSON_FIELDS(Location, Animation, Time)

private:
    LifeToken _life;
};

// Reports a restored and an unlocked location to the back office.
class LocationChangeStateNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "LocationChangeStateNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::ANALYTICS};

    void Start() override;

    std::string LocationRestoredName;
    std::string LocationUnlockedName;
    ENGINE_JSON_FIELDS(LocationRestoredName, LocationUnlockedName)

private:
    static void LocationAnalytics(const std::string& locationId, const char* actionId);
};

// Marks the dragon as born in the player's progress.
class DragonBornNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "DragonBornNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::OTHER};

    void Start() override;
};

}  // namespace Assets::Scripts::Cutscene
