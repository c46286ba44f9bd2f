#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bubble/field/FieldItem.h"
#include "bubble/field/ItemPosition.h"
#include "bubble/mechanics/MechanicBase.h"
#include "bubble/mechanics/Relocation.h"
#include "engine/Routine.h"

namespace Bubble::Mechanics::Logic {

// A coloured bubble carrying a turtle. Destroyed, the turtle is saved: it flies to the goal image of the HUD
// and the field's count of saved turtles rises. Alone in a cell that lost its support or its neighbours, it
// hops to a free place chosen by the level's turtle priority, or is saved where it is.
class Turtles : public MechanicBase,
                public Base::IColorizable,
                public Base::IRandomizable,
                public Base::IRelocatable {
public:
    // The flight: the turtle opens, then flies to the goal image.
    static constexpr double kOpenSeconds = 0.5;
    static constexpr double kFlightSeconds = 1.5;
    static constexpr double kTurnSeconds = 0.5;
    static constexpr double kRelocateSeconds = 1.5;
    // The HUD's goal image, the flight's end.
    static constexpr const char* kGoalImage = "target-ImageToCollect";

    Turtles(int color, int group) : color(color), group(group) {}
    // From level data {"isRelocate", "color", "number", "group"}; a missing key reads as false or 0.
    static std::shared_ptr<IMechanic> FromData(const Engine::Json& data);

    std::string_view ClassName() const override { return "Turtles"; }
    // Turtles stay turtles on a turtles goal.
    bool TakesLightMagic(bool turtlesGoal) const override { return !turtlesGoal; }
    void Init(Mechanic& wrapper) override;
    int Color() const override { return color; }
    void Color(int value) override { color = value; }
    int Group() const override { return group; }
    // Takes the cell's generated colour (a turtle of a negative group keeps its own, or draws one when it has
    // none), then the graphics.
    void SetColor() override;
    // Takes the colour unless the group is negative, then the graphics.
    void SetColor(int value) override;
    int Number() const override { return number; }
    void ApplyMechanic() override {}
    // A regular bubble of the turtle's colour and group for its cell.
    Base::MechanicPtr DefaultMechanic() override;
    // Saved when the field holds only the turtles still needed, else moved by priority, else saved.
    void Relocate() override;

    std::string GetPrefabName() const override;
    bool CompareData(MechType t, IMechanic* activator) override;
    // The save: the flight starts, the counts rise, then the default destruction.
    void Destroy(std::function<void()> OnComplete) override;
    using MechanicBase::Destroy;

    // The manager's draw over the level's turtle priorities, anew on every read.
    std::string Priority() const;

    bool isRelocate = false;
    Engine::Ref<Engine::GameObject> flyParticles;
    int color;
    int number = 0;
    int group;
    Engine::RoutineHandle fly;
    std::vector<MechType> NonAllowedBlockerTypesList;

private:
    struct Strategy {
        int threshold;
        bool skipBlockers;
    };

    void MakeGraphics();
    // The strategies of the drawn key in order; false when none finds a place (or the key names none).
    bool MoveByPriority(const EmptyPositions& map);
    // The free positions around the cells the strategy accepts, once per accepting cell.
    std::vector<ItemPosition> Candidates(const EmptyPositions& map, Strategy strategy) const;
    void AttachToRandom(const std::vector<ItemPosition>& candidates);

    // Runs on the field after the layer is gone, towards `end`; its pictures go with it, finished or stopped,
    // and the HUD hears of the save only while the attempt that saved the turtle is still the current one.
    static Engine::Routine Fly(int color, std::optional<Engine::Vector3> start, Engine::Vector3 end,
                               std::function<void()> reachHud);
    static Engine::Routine WaitForRelocate(std::weak_ptr<IMechanic> logic);
};

}  // namespace Bubble::Mechanics::Logic
