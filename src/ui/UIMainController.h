#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "shell/StartLoading.h"

// The persistent window manager on the persistent canvas; for now it only holds the start screen.
class UIMainController : public Engine::Component {
public:
    // The manager of the loaded scenes; none when there is none.
    static UIMainController* Instance() {
        if (!instance_) instance_ = Engine::FindObjectOfType<UIMainController>();
        return instance_.Get();
    }

    Engine::Ref<StartLoading> startLoading;

private:
    static inline Engine::Ref<UIMainController> instance_;
};
