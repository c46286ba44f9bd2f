#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bubble/level/Starter.h"
#include "core/model/AdvancedType.h"
#include "core/settings/BuiltInSettings.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"

class FieldController;
class GunController;
class Goods;
class ExtraBundle;

// A named clip of the level's sound box.
struct Audio {
    std::string name;
    std::shared_ptr<const Engine::AudioClip> clip;
};

// The running level's controller: it starts the level in the field behind the curtain, pauses, continues,
// retries and ends it, waits for the moment to open the out-of-moves window and adds extra moves. It is also
// the level's sound box (one-shots on `sound`, one loop at a time on `loopSource`, clips by name from
// `sounds`) and shows the wow effect. The field's first build opens the task panel, whose close makes the
// field ready.
class SessionAssistant : public Engine::Component {
public:
    // The built-in resource that lists the level's clips.
    static constexpr const char* kSoundsResource = "Audio/LevelSounds";

    // Screens at most this wide for their height are narrow.
    static constexpr float kNarrowAspect = 0.51f;
    static constexpr float kNarrowCameraSize = 11.3f;
    // Free moves of the out-of-moves window.
    static constexpr int kFreeMoves = 5;
    // The light magic bubbles' pace and the wait after the last.
    static constexpr float kLightMagicSeconds = 0.15f;
    static constexpr float kLightMagicEndSeconds = 0.5f;

    // The level scene's controller; none while the level scene is not loaded.
    static SessionAssistant* Instance() {
        if (!instance_) instance_ = Engine::FindObjectOfType<SessionAssistant>(true);
        return instance_.Get();
    }

    // The Android version code of the build.
    static std::string GetBundleVersion() { return BuiltInSettings::GetGeneralSettings().androidVersionCode; }
    static bool IsNarrow(float aspect) { return aspect <= kNarrowAspect; }
    // The level background of the island's current chapter (lower-cased); the start one for any other
    // chapter and for none.
    static std::string BackgroundName(const std::optional<std::string>& chapterId);

    // Takes over the level and starts it: at once after a frame for a direct start, otherwise the loading
    // curtain closes and the level starts 1 s later.
    void Init(int idOfTrick, int lvlNum, int gunDif, bool isDirectStart, bool isAdvancedLevel,
              AdvancedType type);
    // Builds and starts the level in the field, sends the start analytics and binds the gun's display. A
    // level that cannot be built is logged and the player goes back to the island, as if the level had
    // never started.
    void StartSession();
    // Binds the level run to the level's gun, once per gun: OutOfMoves handles its OnOutOfSteps.
    void SubscribeGun(GunController& gun);
    // Listens to the field's events, once per field: the sounds and the wow effect it asks for, and the end
    // of each turn, which starts the per-move sound counts anew.
    void ListenTo(FieldController& field);
    // A new attempt at the running level: the hero idle, the out-of-moves flow stopped, the failed attempt
    // closed for analytics and the level rebuilt with the kept mechanic manager.
    void RetrySession();
    // The field stops taking shots; unless the tutorial only blocks shots, the gun is hidden.
    void PauseSession(bool isFromFUE);
    // Back to play: not out of moves, the field ready, the gun shown.
    void ContinueSession();
    // The gun shown again; nothing else.
    void Continue();
    // The gun hidden at the level's end.
    void EndSession();
    // The gun's out-of-moves handler: the out-of-moves routine starts again; it opens the window once the
    // turn's steps are done and a moving kite has stopped, unless the goal is reached meanwhile.
    void OutOfMoves();
    // Five free moves; the level resumes with a refilled hand unless the moves are still none.
    void AddMovesDirectly();
    // The moves and the booster of a bought extra bundle; the field skips its next scroll. Nothing more for
    // other goods or none.
    void ApplyGoods(const Goods* goods);
    // Puts the bundle's light magic bubbles on the visible field, 0.15 s apart, and calls OnComlpete 0.5 s
    // after the last (after 0.5 s with no bundle or none to place).
    void SetLightMagicBubbles(const ExtraBundle* bundle, std::function<void()> OnComlpete);
    // Once the extra moves' window has closed and their light magic bubbles are placed: the level is no
    // longer out of moves and the field is ready, unless a turn runs (free moves resume play at once), which
    // makes it ready as it ends.
    void ResumeAfterExtraMoves();
    // A lost exit: the winning streak ends, then the level ends as lost (saved, back to the island).
    static void QuitLostLevel();
    // Wins the level at once (a control of the level scene); nothing for a direct start.
    void FastCompleteLevel();
    // The running level is listed as a tutorial level.
    bool IsTutorial() const;
    // The out-of-moves routine has not yet asked for its window (or ended otherwise).
    bool IsOutOfMovesFlowRunning() const { return _outOfMoves.IsRunning(); }

    // The clips of the built-in sound list; a missing list or an entry without a clip is logged.
    static std::vector<Audio> LoadSounds();
    // The sound box on this object: the one-shot source, the looping loop source and the shipped clips.
    void AddSoundBox();

    // A level sound by name, once on `sound`; nothing while Core exists and sound is off. "LightMegicBubble"
    // is heard at most 7 times a move at volume 1 and "TurtleCollect" 3 times at 2; "RegularBubble" plays at
    // 2.5 and "CoinsReward", "Congratulation" and "BottleBreak" at 1.5 whatever is asked. A name without a
    // clip plays nothing (logged once).
    void PlaySound(const std::string& name, float volumeScale);
    // The clip of that name on the loop source, playing; a new call replaces the running loop. Nothing while
    // the player has switched sounds off.
    void PlayLoopSound(const std::string& name);
    void StopLoopSound();
    // After a shot that popped or dropped many bubbles: the HUD's pig cheers unless 5 moves are left, and one
    // of the wow effects shows for 1 s with "WOW", unless one is showing.
    void DoWowEffect();

    // The out-of-moves flow has paused the level and its window is (about to be) open.
    bool isOutOfMoves = false;
    int failNumber = 0;
    static constexpr int kLightMagicSoundsPerMove = 7;
    static constexpr int kTurtleCollectSoundsPerMove = 3;
    // Requests of the capped sounds since the end of the last move.
    int soundsCount = 0;
    int turtleAddSoundsCount = 0;
    bool isWowEffectActivated = false;

    Engine::Ref<FieldController> FC;
    int levelNumber = 1;
    int gunDifficulty = 1;
    bool isAdvancedLevels = false;
    bool IsDirectStart = false;
    AdvancedType type = AdvancedType::Default;
    int idOfTrick = -1;

    Engine::Ref<Starter> starter;
    Engine::Ref<Engine::Camera> UICamera;
    Engine::Ref<Engine::Camera> mainCamera;
    // The level background.
    Engine::Ref<Engine::UI::Image> icon;
    // Decoration in front of the gun.
    Engine::Ref<Engine::GameObject> frontSeaweeds;
    Engine::Ref<Engine::AudioSource> music;
    // Plays every one-shot sound.
    Engine::Ref<Engine::AudioSource> sound;
    // Loops a sound while something lasts.
    Engine::Ref<Engine::AudioSource> loopSource;
    std::vector<Audio> sounds;
    // The wow effect's variants, inactive while idle.
    std::vector<Engine::Ref<Engine::GameObject>> wowEffects;

protected:
    // Once, with the scene: the screen line, the narrow screens' cameras and the chapter's background.
    void Start() override;

private:
    // The out-of-moves flow's and the pause's holds end.
    void ReleaseField();
    Engine::Routine Wait();
    Engine::Routine OutOfMovesRoutine();
    void AbortStart();
    // The level's task panel; without the HUD's template the field is ready at once.
    void OpenTaskPanel();
    void BindDisplay();
    // The start analytics of an attempt: session timer, booster counts, goal size and the start events.
    void ActionsOnStart_Analytics();
    // The hand filled up to two.
    void RefillHand();
    Engine::Routine LightMagicRoutine(int count, std::function<void()> OnComlpete);
    // The first clip of that name; none (logged once a name) when there is no entry.
    std::shared_ptr<const Engine::AudioClip> FindClip(const std::string& name);
    Engine::Routine WowEffectRoutine();

    Engine::RoutineHandle _wait;
    Engine::RoutineHandle _outOfMoves;
    Engine::Ref<GunController> subscribedGun_;
    Engine::Ref<FieldController> listenedField_;
    std::set<std::string, std::less<>> missingSounds_;
    static inline Engine::Ref<SessionAssistant> instance_;
};

// Plays the level sounds that animation events name (the event "PlayOneShotSound" with the name).
class LevelWinObserver : public Engine::Component {
public:
    LevelWinObserver();
    // The level's sound of that name at scale 2; nothing without a level.
    void PlayOneShotSound(const std::string& name);
};
