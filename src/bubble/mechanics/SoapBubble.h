#pragma once

#include <vector>

#include "bubble/field/FieldItemRef.h"
#include "bubble/mechanics/PerMoveKind.h"

namespace Bubble::Mechanics::Logic {

// Matches only soap (through a fog or an orc over it). Popped, it sends every soap connected to it into
// the touch wave and strips the ice and fog from the cells around it.
class SoapBubble : public MechanicBase, public Base::IActivatableByTouch, public Base::IBlocker {
public:
    std::string_view ClassName() const override { return "SoapBubble"; }
    void OnBoosterBlast(BlastContext& blast) override { blast.SetOff(); }
    void OnCoverStruck(BlastContext& blast) override {
        blast.StartWave();
        blast.FreeFromCover();
    }
    void OnBanditBlast(BlastContext& blast) override { blast.layer->Activate(); }
    void Init(Mechanic& wrapper) override;
    bool CompareData(MechType t, IMechanic* activator) override;
    void Activate(std::function<void()> OnComplete) override;
};

// Popped, it turns itself, the bubbles around it and the free places around it into soap; the cells it
// soaped are safe from blasts until the end of that turn.
class BlowballBubble : public PerMoveKind, public Base::IActivatableByTouch, public Base::IBlocker {
public:
    std::string_view ClassName() const override { return "BlowballBubble"; }
    void OnBoosterBlast(BlastContext& blast) override {
        blast.Unhook();
        blast.layer->Activate();
    }
    void Init(Mechanic& wrapper) override;
    // Replaces its own layer by soap; the completion is not called.
    void Activate(std::function<void()> OnComplete) override;

    // After a field move: the cells it soaped may be blown again.
    void Check();

    std::vector<FieldItemRef> items;

private:
    // The layer's graphics go and a soap layer takes its place; the cell is protected and noted.
    void Soap(FieldItem& cell, Mechanic& layer);
};

}  // namespace Bubble::Mechanics::Logic
