#pragma once

#include <memory>

#include "bubble/mechanics/MechanicBase.h"

class FieldItem;

namespace Bubble::Mechanics::Logic {

// A flock of spirits. It joins no colour chain; what sets it off gives it its colour (a touching shot, a
// spirit, a blast), and released it sends one spirit to every bubble of that colour in view at once.
// The colour is kept where the other kinds read a layer's colour; the group never takes one at load.
class GroupOfSpirits : public MechanicBase, public Base::IActivatableByTouch, public Base::IColorizable {
public:
    GroupOfSpirits() = default;
    // From level data {"color"}; a missing key leaves no colour.
    static std::shared_ptr<IMechanic> FromData(const Engine::Json& data);

    std::string_view ClassName() const override { return "GroupOfSpirits"; }
    // Under blasts from outside it takes the field's most frequent colour and goes off; a booster's sets a
    // wave off with it.
    void OnBoosterArrives(BlastContext& blast) override { blast.TakeFieldColour(); }
    void OnBoosterBlast(BlastContext& blast) override { blast.SetOff(); }
    void OnCoverStruck(BlastContext& blast) override;
    void OnGiftOpened(BlastContext& blast) override { OnCoverStruck(blast); }
    void OnBanditBlast(BlastContext& blast) override { OnCoverStruck(blast); }
    bool TakesLightMagic(bool /*turtlesGoal*/) const override { return false; }
    // Shows its look at once.
    void Init(Mechanic& wrapper) override;
    int Color() const override { return color; }
    void Color(int value) override { color = value; }
    // Outside the level's colour groups.
    int Group() const override { return -1; }
    // Its colour comes from its activator only.
    void SetColor() override {}
    void SetColor(int /*value*/) override {}
    // The release: a spirit for every target in view, then the layer goes.
    void Activate(std::function<void()> OnComplete) override;
    // The cell in view is one of the release's targets.
    bool IsTarget(const FieldItem& cell) const;

    int color = -1;
};

// What a spirit of a group does to the cell it reaches.
void StrikeByGroupSpirit(FieldItem& cell);

}  // namespace Bubble::Mechanics::Logic
