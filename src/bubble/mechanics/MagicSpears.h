#pragma once

#include <array>
#include <memory>
#include <string>

#include "bubble/mechanics/PerMoveKind.h"

namespace Bubble::Mechanics::Logic {

// The spear: points in one of eight directions and turns to its next allowed one after every field move;
// activated, it strikes the straight run of cells it points at.
class MagicSpears final : public GoesOffWhenStruck<PerMoveKind>, public Base::IActivatableByTouch {
public:
    static constexpr int kDirections = 8;
    using Positions = std::array<bool, kDirections>;

    // Directions by index, clockwise from straight up (Direction); rotation above 0 turns clockwise, 0 or
    // below anticlockwise. No allowed position: the spear logs an error on every move.
    explicit MagicSpears(int index = 0, int rotation = 0, Positions positions = {})
        : index(index), rotation(rotation), positions(positions) {}
    // From level data {"index", "rotation", "positions"}; a missing key reads as 0, or as no allowed
    // position.
    static std::shared_ptr<IMechanic> FromData(const Engine::Json& data);

    std::string_view ClassName() const override { return "MagicSpears"; }
    // Its moves stop counting once a booster aims at it, and before it turns into light magic.
    void OnBoosterArrives(BlastContext& blast) override { blast.Unhook(); }
    void OnLightMagic() override { UnhookFieldMove(); }
    // Shows the current direction and hooks the field's moves.
    void Init(Mechanic& wrapper) override;
    // The template of the current direction.
    std::string GetPrefabName() const override;
    // The strike along the current direction, with its effect and sound.
    void Activate(std::function<void()> OnComplete) override;

    int Index() const { return index; }
    // Stores the direction and shows its template anew.
    void Index(int value);
    // After a field move: the next allowed direction in the turning sense.
    void ChangeSprite();

    int index;
    int rotation;
    Positions positions;
};

}  // namespace Bubble::Mechanics::Logic
