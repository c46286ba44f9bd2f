#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bubble/field/FieldItemRef.h"
#include "bubble/mechanics/MechanicBase.h"
#include "bubble/mechanics/Relocation.h"
#include "engine/Json.h"
#include "engine/Routine.h"
#include "engine/anim/Animation.h"

namespace Bubble::Mechanics::Logic {

// A coloured bubble with wings: it matches and pops like a regular bubble, but instead of falling it flies
// to a free place chosen by the level's priority for winged bubbles, and pops when there is none.
class WingedBubbles : public MechanicBase,
                      public Base::IColorizable,
                      public Base::IRelocatable,
                      public Base::IBlocker {
public:
    // The flight from the start of a move until the wings fold.
    static constexpr double kRelocateSeconds = 1.5;

    WingedBubbles(int color, int group) : color(color), group(group) {}
    // From level data {"color", "group"}; a missing key reads as 0.
    static std::shared_ptr<IMechanic> FromData(const Engine::Json& data);

    std::string_view ClassName() const override { return "WingedBubbles"; }
    int Color() const override { return color; }
    void Color(int value) override { color = value; }
    int Group() const override { return group; }
    // Takes the cell's generated colour unless the group is negative, then the graphics.
    void SetColor() override;
    // Winged bubbles take no colour from outside: logged, the colour stays.
    void SetColor(int value) override;
    // Stays with other layers in its cell; else flies by priority, or pops (the last bubble of the field, a
    // move still under way, no place found).
    void Relocate() override;

    std::string GetPrefabName() const override;
    // The colour rules of a regular bubble, except that the bubble under an orc must be a colourable one.
    bool CompareData(MechType t, IMechanic* activator) override;

    // The manager's draw over the level's winged-bubble priorities, anew on every read.
    std::string Priority() const { return DrawPriority(ClassName()); }

    int color;
    int group;
    Engine::Ref<Engine::Animation> anim;

private:
    enum class Strategy { SameColor, Single, Group, Blocker };

    // The strategies of the drawn key in order; false when none finds a place.
    bool MoveByPriority(const EmptyPositions& map);
    bool Accepts(Strategy strategy, const FieldItem& cell, std::size_t free) const;
    void AttachToRandom(const std::vector<ItemPosition>& candidates);

    static Engine::Routine WaitForRelocate(Engine::Ref<Engine::Animation> anim, FieldItemRef cell);
};

}  // namespace Bubble::Mechanics::Logic
