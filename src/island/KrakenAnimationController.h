#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "engine/anim/SkeletonAnimation.h"

// The kraken off the second location: its skeletons play one of five states on track 0 with the state's
// sound, the one-shot ones going on to a looping state when their animation is over, and a sleep marker.
class KrakenAnimationController : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "KrakenAnimationController";

    static constexpr const char* appear = "Kraken_Emerges_01";
    static constexpr const char* idle = "Kraken_Idle_01";
    static constexpr const char* sleeping = "Kraken_Sleeping_01";
    static constexpr const char* dream = "Kraken_Wrapped_dream_01";
    static constexpr const char* dives = "Kraken_Dives_01";
    static constexpr const char* appearSound = "kraken_appear";
    static constexpr const char* idleSound = "kraken_idle";
    static constexpr const char* sleepingSound = "kraken_sleep";
    static constexpr const char* dreamSound = "kraken_wrappeddream";
    static constexpr const char* divesSound = "kraken_hide";

    // The states by the cut-scenes' values.
    enum class State { Appear = 0, Sleeping = 1, Idle = 2, Dream = 3, Dives = 4 };

    // The first skeleton's data holds every animation; absent entries are skipped.
    std::vector<Engine::Ref<Engine::SkeletonAnimation>> krakenAnims;
    Engine::Ref<Engine::GameObject> zzz;
    Engine::RoutineHandle waitForAndAnim;

    ENGINE_PREFAB_REFS(krakenAnims, zzz)

    // Emerges once, then idles.
    void Appear();
    void GoToIdle();
    void Sleep();
    // Dreams once, then sleeps again.
    void Dream();
    void Dives();
    void SetState(State state);

protected:
    void OnEnable() override;

private:
    enum class Follow { None, Idle, Sleep };
    // Plays the animation on every skeleton; a follow-up waits for the first skeleton's animation to end
    // (at once, logged, when its data lacks the animation). A running wait is only replaced by another.
    void Play(const char* animation, bool loop, const char* sound, Follow follow, bool activate = false);
    Engine::Routine WaitForAnim(float seconds, Follow follow);
    void RunFollowUp(Follow follow);
    void ShowMarker(bool shown);
};
