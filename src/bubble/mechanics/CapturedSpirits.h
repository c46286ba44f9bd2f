#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bubble/field/ItemPosition.h"
#include "bubble/mechanics/MechanicBase.h"
#include "engine/Routine.h"

class FieldItem;

namespace Bubble::Mechanics::Logic {

// A coloured bubble holding a spirit. It matches by colour; released, its spirit flies to one cell in view,
// chosen by the level's spirit priority, and strikes it by the kind of the cell's top layer.
class CapturedSpirits : public GoesOffWhenStruck<MechanicBase>,
                        public Base::IColorizable,
                        public Base::IRandomizable {
public:
    CapturedSpirits(int color, int group) : color(color), group(group) {}
    // From level data {"color", "number", "group"}; a missing key reads as 0.
    static std::shared_ptr<IMechanic> FromData(const Engine::Json& data);

    std::string_view ClassName() const override { return "CapturedSpirits"; }
    bool TakesLightMagic(bool /*turtlesGoal*/) const override { return false; }
    int Color() const override { return color; }
    void Color(int value) override { color = value; }
    int Group() const override { return group; }
    // Takes the cell's generated colour unless the group is negative, then the graphics.
    void SetColor() override;
    // Takes the colour unless the group is negative (a drawn one for 0), then the graphics.
    void SetColor(int value) override;
    int Number() const override { return number; }
    void ApplyMechanic() override {}
    // A regular bubble of the spirit's colour and group for its cell.
    Base::MechanicPtr DefaultMechanic() override;

    std::string GetPrefabName() const override;
    bool CompareData(MechType t, IMechanic* activator) override;
    // The release: the spirit flies to a target when one is found, and the bubble goes.
    void Activate(std::function<void()> OnComplete) override;

    // The manager's draw over the level's spirit priorities, anew on every read.
    std::string Priority() const;
    // The positions of the cells in view the spirit may strike, by the drawn priority's first strategy that
    // finds any; empty when none does.
    std::vector<ItemPosition> SearchTarget() const;

    int color;
    int number = 0;
    int group;
    Engine::RoutineHandle fly;
    Engine::RoutineHandle waitFoFly;

private:
    void AttachToRandom(const std::vector<ItemPosition>& positions);
};

// What a spirit of that colour does to the cell it reaches.
void StrikeBySpirit(FieldItem& cell, int spiritColor);

}  // namespace Bubble::Mechanics::Logic
