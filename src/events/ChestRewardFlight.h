#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The flight of an event chest's rewards to the island HUD, reward by reward in the chest's order: coins to
// the coins icon (the coins item lifted over the window, its counter counting up), endless hearts to the
// hearts icon (the hearts panel lifted), boosters to the play button (lifted once). Each reward sends at
// most four flyers along a bent Catmull-Rom path, its cell's amount counting down, and the target is
// punched once per flyer as they land. Lifted parts go back with their buttons on at the end.
class ChestRewardFlight {
public:
    static constexpr int kMostFlyers = 4;
    static constexpr float kFlyerSeconds = 0.1f;
    static constexpr float kFlyerGap = 0.2f;
    static constexpr float kPathShare = 0.65f;
    static constexpr float kPathLeft = 1.25f;
    static constexpr int kPathResolution = 10;

    struct Reward {
        std::string type;
        int amount = 0;
        // The picture its flyers set off from (none fly without it) and the label counting its amount down.
        Engine::Ref<Engine::UI::Image> start;
        Engine::Ref<Engine::UI::Text> label;
        // The wait after it; the timing's wait for its place without it.
        std::optional<float> wait;
    };
    // The flyers' templates: coins, endless hearts, and the boosters NorvanesBolt, DragonsBreath, WindFlow.
    struct Flyers {
        std::string coin;
        std::string heart;
        std::array<std::string, 3> boosters;
    };
    // What the chests' windows differ in.
    struct Timing {
        // Seconds added to a booster amount's count-down.
        float boosterCountTail = 0;
        // The wait after the last reward of two or three; after any other reward, otherRewardWait.
        float lastRewardWait = 1;
        float otherRewardWait = 0.25f;
        // A booster punches the play button's animation point rather than the button.
        bool punchPlayButtonPoint = false;
    };

    // How the amounts count while their flyers fly.
    struct Counts {
        // The label's count-down starts this long after the reward's flight, the coins' lasting tail longer
        // than the flyers.
        float lead = 0.05f;
        float coinsTail = 0.2f;
        // The HUD coin counter's count-up starts this long after the reward's flight (the flight time less
        // `lead` without it) and lasts hudTail longer than the flyers.
        std::optional<float> hudDelay;
        float hudTail = 0.25f;
    };

    // The flyers of a reward: one for endless hearts, else the amount up to four.
    static int FlyCount(const std::string& type, int amount);

    // The routine, run on `window`: flyers are made under it, HUD parts are lifted under `liftParent`, and
    // the tweens started are kept in `tweens`, which the window owns. The amounts count as Counts' defaults
    // say without `counts`.
    static Engine::Routine Fly(Engine::Component& window, std::vector<Reward> rewards, Flyers flyers,
                               Engine::Ref<Engine::GameObject> liftParent, Timing timing,
                               std::vector<Engine::Tween>& tweens);
    static Engine::Routine Fly(Engine::Component& window, std::vector<Reward> rewards, Flyers flyers,
                               Engine::Ref<Engine::GameObject> liftParent, Timing timing,
                               std::vector<Engine::Tween>& tweens, Counts counts);
};
