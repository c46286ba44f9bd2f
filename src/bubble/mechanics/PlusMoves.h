#pragma once

#include <memory>
#include <string>

#include "bubble/mechanics/PerMoveKind.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace Bubble::Mechanics::Logic {

// The extra-moves bubble: counts down after every field move that leaves it in view and uncovered; popped,
// it gives the gun its count plus one moves; counted below zero, it turns into a regular bubble.
class PlusMoves : public GoesOffWhenStruck<PerMoveKind>, public Base::IActivatableByTouch {
public:
    static constexpr float kFlySeconds = 0.5f;

    explicit PlusMoves(int movesCount = 0) : movesCount(movesCount) {}
    // From level data {"movesCount"}; a missing key reads as 0.
    static std::shared_ptr<IMechanic> FromData(const Engine::Json& data);

    std::string_view ClassName() const override { return "PlusMoves"; }
    // Its moves stop counting once a booster aims at it, and before it turns into light magic.
    void OnBoosterArrives(BlastContext& blast) override { blast.Unhook(); }
    void OnLightMagic() override { UnhookFieldMove(); }
    void Init(Mechanic& wrapper) override;
    // The template of the current count.
    std::string GetPrefabName() const override;
    // The pop: the count's effect, the energy's flight to the gun, the cover over it gone, the moves given.
    void Activate(std::function<void()> OnComplete) override;

    // After a field move: an uncovered bubble in view counts down, and expires below zero.
    void ChangeSprite();
    // Stores the count; a count of 0 or more shows its template.
    void MovesCount(int value);
    // The expiry: a regular bubble of one of the level's colours in its place.
    void ChangeMechanic() override;

    int movesCount;

private:
    // The energy flying from the cell to the gun's box.
    static Engine::Routine DoFly(Engine::Vector3 from);
};

}  // namespace Bubble::Mechanics::Logic
