#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

// The island camera controller; for now only the input freeze that windows set while they are open.
class CameraController : public Engine::Component {
public:
    // The controller of the loaded island scene; none elsewhere.
    static CameraController* Instance() { return instance_.Get(); }

    // While set, touch drag and pinch zoom are ignored; setting it only stores the flag.
    bool IsFreezed() const { return isFreezed_; }
    void SetIsFreezed(bool value) { isFreezed_ = value; }

protected:
    void Awake() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_ == this) instance_.Reset();
    }

private:
    bool isFreezed_ = false;
    static inline Engine::Ref<CameraController> instance_;
};
