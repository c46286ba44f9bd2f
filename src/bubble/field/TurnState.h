#pragma once

#include <string>
#include <string_view>
#include <vector>

// Who has the turn: the step of the turn the field is in, and the named holds the level run puts over it
// ("task panel", "out of moves", "totem", "pause", ...). The field takes a shot, a booster or a totem tap
// only when its step is Ready and nothing holds it.
class TurnState {
public:
    enum class Phase { Starting, Ready, Aiming, Flying, Popping, Falling, Scrolling, Paused, Ended };

    // The field's own steps (Aiming and Paused are read, never entered). Ended stays until the next Reset.
    void Enter(Phase phase) {
        if (_phase != Phase::Ended) _phase = phase;
    }
    // A level start: no step done yet, nothing held.
    void Reset();

    // False when the reason was held already (for Release: was not held); nothing changes then.
    bool Hold(std::string_view reason);
    bool Release(std::string_view reason);

    bool Ready() const { return _phase == Phase::Ready && _holds.empty(); }
    // Nothing of the turn pops or falls any more: it scrolls into place or is over (holds aside).
    bool Settled() const { return _phase == Phase::Ready || _phase == Phase::Scrolling; }
    // The step, Paused while a hold keeps the field from play between turns.
    Phase Now() const { return _phase == Phase::Ready && !_holds.empty() ? Phase::Paused : _phase; }
    bool HeldBy(std::string_view reason) const;
    // The reasons held, quoted, in the order they were taken; empty when nothing holds.
    std::string Holders() const;

private:
    Phase _phase = Phase::Starting;
    std::vector<std::string> _holds;
};

const char* ToString(TurnState::Phase phase);
