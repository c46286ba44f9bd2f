#pragma once

#include <string>

#include "bubble/level/CallRecord.h"
#include "bubble/level/Starter.h"
#include "core/model/AdvancedType.h"
#include "core/settings/BuiltInSettings.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/audio/AudioSource.h"

class FieldController;
class GunController;

// The running level's controller: what the field, the scene loader and the level's analytics use of it. It
// starts a level in the field; the level's one-shot sounds are recorded, not played, until the level run
// plays them, while its loop plays on the loop source.
// Until the level windows exist, the end of the initial scroll stands in for the task panel's close (the
// field becomes ready then) and running out of moves only holds the field.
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

    // Takes over the level and starts it: at once after a frame for a direct start, otherwise the loading
    // curtain closes and the level starts 1 s later.
    void Init(int idOfTrick, int lvlNum, int gunDif, bool isDirectStart, bool isAdvancedLevel,
              AdvancedType type);
    // Builds and starts the level in the field and binds the gun's display to the gun. A level that cannot be
    // built is logged and the player goes back to the island, as if the level had never started.
    void StartSession();
    // Starts the level again: the field not ready, the gun's front image shown, the level reloaded and the
    // gun's display bound again.
    void RetrySession();
    // Binds the level run to the level's gun, once per gun: OutOfMoves handles its OnOutOfSteps.
    void SubscribeGun(GunController& gun);
    // The field stops taking shots; unless the tutorial only blocks shots, the gun is hidden.
    void PauseSession(bool isFromFUE);
    // Back to play: not out of moves, the field ready, the gun shown.
    void ContinueSession();
    // The gun shown again; nothing else.
    void Continue();
    // The gun hidden at the level's end.
    void EndSession();
    // The gun's out-of-moves handler: the field stops taking shots while the out-of-moves flow runs.
    void OutOfMoves();

    // A level sound by name at a volume scale; the light-magic bubble's is heard at most 7 times a move.
    void PlaySound(const std::string& name, float volumeScale);
    // The clip of that name on the loop source, playing; a new call replaces the running loop. Nothing while
    // the player has switched sounds off.
    void PlayLoopSound(const std::string& name);
    void StopLoopSound();
    // The HUD's happy pig after a turn that destroyed many bubbles.
    void DoWowEffect() { calls.Record("DoWowEffect"); }

    // The level in play is one of the tutorial levels.
    bool IsTutorial = false;
    // The out-of-moves flow runs; the field keeps itself not ready meanwhile.
    bool isOutOfMoves = false;
    int failNumber = 0;
    static constexpr int kLightMagicSoundsPerMove = 7;
    // Per-move counters of the capped sounds.
    int soundsCount = 0;
    int turtleAddSoundsCount = 0;

    Engine::Ref<FieldController> FC;
    int levelNumber = 1;
    int gunDifficulty = 1;
    bool isAdvancedLevels = false;
    bool IsDirectStart = false;
    AdvancedType type = AdvancedType::Default;
    int idOfTrick = -1;

    CallRecord<SoundCall> sounds;
    CallRecord<> calls;
    Engine::Ref<Starter> starter;
    Engine::Ref<Engine::Camera> UICamera;
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::AudioSource> music;
    // Loops a sound while something lasts.
    Engine::Ref<Engine::AudioSource> loopSource;

private:
    Engine::Routine Wait();
    void AbortStart();
    // Stands in for the task panel: the field becomes ready once the initial scroll has ended.
    Engine::Routine ReadyAfterInitialMove();
    void BindDisplay();

    Engine::RoutineHandle _wait;
    Engine::Ref<GunController> subscribedGun_;
    static inline Engine::Ref<SessionAssistant> instance_;
};
