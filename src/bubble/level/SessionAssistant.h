#pragma once

#include <string>

#include "core/settings/BuiltInSettings.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

// The running level's controller; for now only what the level's analytics read.
class SessionAssistant : public Engine::Component {
public:
    // The level scene's controller, found on first use; none while the level scene is not loaded.
    static SessionAssistant* Instance() {
        if (!instance_) instance_ = Engine::FindObjectOfType<SessionAssistant>();
        return instance_.Get();
    }

    // The Android version code of the build.
    static std::string GetBundleVersion() { return BuiltInSettings::GetGeneralSettings().androidVersionCode; }

    // The level in play is one of the tutorial levels.
    bool IsTutorial = false;

private:
    static inline Engine::Ref<SessionAssistant> instance_;
};
