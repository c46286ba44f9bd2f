#pragma once

#include <vector>

#include "bubble/field/IShootable.h"
#include "bubble/mechanics/MechanicBase.h"

namespace Bubble::Mechanics::Logic {

// The plain coloured bubble: most cells of a level and every bubble the gun fires. Matches by colour, never
// ignores locks (the chain's fill relies on both: final).
class RegularBubbles final : public MechanicBase, public Base::IColorizable, public IShootable {
public:
    // group 0: colour left to the level's generator; 1 or more: the level's colour group; -1: keeps color.
    RegularBubbles(int color, int group) : color(color), group(group) {}
    // From level data {"color", "group"}; a missing key reads as 0.
    static std::shared_ptr<IMechanic> FromData(const Engine::Json& data);

    std::string_view ClassName() const override { return "RegularBubbles"; }
    // A booster takes it, counted for the totem.
    void OnBoosterBlast(BlastContext& blast) override { blast.TakeCounted(); }
    int Color() const override { return color; }
    void Color(int value) override;
    int Group() const override { return group; }
    // Takes the cell's generated colour (or a random dealt colour when none was generated), unless the group
    // is below 0, and creates the graphics.
    void SetColor() override;
    // Not supported: a regular bubble takes its colour from its data or its cell.
    void SetColor(int color) override;

    bool isBooster() const override { return false; }
    std::string UISpriteName() const override { return "RegularBubbles_" + std::to_string(color); }
    int CurrentColor() const override { return color; }

    std::string GetPrefabName() const override;
    bool CompareData(MechType t, IMechanic* activator) override;
    void Activate(std::function<void()> OnComplete) override;

private:
    // The cell's chain key follows the colour.
    void ColorChanged() const;

    int color;
    int group;
};

// The colour comparison of the coloured bubbles: does own colour match an activator of kind t.
bool MatchesColor(int ownColor, MechType t, IMechanic* activator);
// The kinds whose own colour (their colour role's) is all MatchesColor compares.
bool IsColorKind(MechType t);
// A colour drawn uniformly from the list; 0 (none) from an empty list.
int DrawColor(const std::vector<int>& colors);
// The colour a bubble of the generator's groups takes: its cell's generated colour, or a random colour still
// dealt by the gun (the level's colours while the gun deals none) when none was generated.
int GeneratedColor(const Mechanic* wrapper);
// Puts a regular bubble of that colour (group -1), with its graphics, in place of the layer in its cell (the
// layer's per-move reaction ends and its graphics go); nothing for a layer without a cell.
void TurnIntoRegular(Mechanic& layer, int color);

}  // namespace Bubble::Mechanics::Logic
