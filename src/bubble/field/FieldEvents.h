#pragma once

#include <string>
#include <vector>

#include "bubble/mechanics/MechType.h"
#include "engine/Event.h"

namespace Bubble::Mechanics::Base {
class Mechanic;
}

// What the field and its kinds tell the level run. The field raises them and the level run's parts listen,
// so that the field knows none of them; unlike the per-move handlers, a listener stays over level attempts.
struct FieldEvents {
    // The turn's move has completed, before the per-move handlers run.
    Engine::Event<> TurnEnded;
    // A one-shot of the level's sounds: the clip's name and the volume scale asked for.
    Engine::Event<const std::string&, float> SoundRequested;
    // The level's loop sound: the clip's name, or empty to stop the loop.
    Engine::Event<const std::string&> LoopSoundRequested;
    // A pop or a fall large enough for the wow effect.
    Engine::Event<> Wow;
    // A landed shot sets its wave going: the kinds of the top layers of its chain, the shot's own first (the
    // shot alone when it touched none of its colour).
    Engine::Event<const std::vector<Bubble::Mechanics::Base::MechType>&> CellsPopped;
    // The first chain of more than five cells in a wave.
    Engine::Event<> Cheer;
    // The pop wave has ended (a booster's, after its blast): the bubbles destroyed in it.
    Engine::Event<int> WaveEnded;
    // The turn's cells have settled: the goal counts the move.
    Engine::Event<> GoalProgress;
    // The kite walks low on the field: the HUD's bottom line goes down by that much.
    Engine::Event<float> BottomLineDrop;
    // The kite of a met kite goal flies off over the HUD (true), and is gone (false).
    Engine::Event<bool> KiteFlight;
    // A landing shot of another colour touched a bandit's bubble: the layer, and the colour its bandit is to
    // take.
    Engine::Event<const Bubble::Mechanics::Base::Mechanic&, int> BanditHit;
};
