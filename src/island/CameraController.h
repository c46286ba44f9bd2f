#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Object.h"

// The island camera controller; for now the input freezes and the island's main camera.
class CameraController : public Engine::Component {
public:
    // The controller of the loaded island scene; none elsewhere.
    static CameraController* Instance() { return instance_.Get(); }

    // While set, touch drag and pinch zoom are ignored; setting it only stores the flag.
    bool IsFreezed() const { return isFreezed_; }
    void SetIsFreezed(bool value) { isFreezed_ = value; }
    // The island's main camera.
    Engine::Camera* MainCamera() const { return mainCamera.Get(); }

    // Set while the player is in a level; the camera then ignores input.
    bool isFreezedByCutscene = false;
    Engine::Ref<Engine::Camera> mainCamera;

protected:
    void Awake() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_ == this) instance_.Reset();
    }

private:
    bool isFreezed_ = false;
    static inline Engine::Ref<CameraController> instance_;
};
