#pragma once

#include <string>

#include "bubble/level/CallRecord.h"
#include "bubble/level/Starter.h"
#include "core/settings/BuiltInSettings.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/audio/AudioSource.h"

// The running level's controller: what the field, the scene loader and the level's analytics use of it. The
// level sounds are recorded, not played, until the level run plays them.
class SessionAssistant : public Engine::Component {
public:
    struct SoundCall {
        std::string name;
        float volumeScale = 1;
        bool operator==(const SoundCall&) const = default;
    };

    // The level scene's controller; none while the level scene is not loaded.
    static SessionAssistant* Instance() {
        if (!instance_) instance_ = Engine::FindObjectOfType<SessionAssistant>(true);
        return instance_.Get();
    }

    // The Android version code of the build.
    static std::string GetBundleVersion() { return BuiltInSettings::GetGeneralSettings().androidVersionCode; }

    // A level sound by name at a volume scale.
    void PlaySound(const std::string& name, float volumeScale) { sounds.Record({name, volumeScale}); }
    // The HUD's happy pig after a turn that destroyed many bubbles.
    void DoWowEffect() { calls.Record("DoWowEffect"); }

    // The level in play is one of the tutorial levels.
    bool IsTutorial = false;
    // The out-of-moves flow runs; the field keeps itself not ready meanwhile.
    bool isOutOfMoves = false;
    int failNumber = 0;
    // Per-move counters of the capped sounds.
    int soundsCount = 0;
    int turtleAddSoundsCount = 0;

    CallRecord<SoundCall> sounds;
    CallRecord<> calls;
    Engine::Ref<Starter> starter;
    Engine::Ref<Engine::Camera> UICamera;
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::AudioSource> music;

private:
    static inline Engine::Ref<SessionAssistant> instance_;
};
