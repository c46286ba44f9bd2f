#pragma once

#include <memory>

#include "bubble/field/FieldItemRef.h"
#include "bubble/mechanics/PerMoveKind.h"
#include "engine/Routine.h"

namespace Bubble::Mechanics::Logic {

// A coloured bubble that takes a new random colour 0.3 s after every field move while it is in view.
class JellyfishBubble : public PerMoveKind, public Base::IColorizable, public Base::IBlocker {
public:
    static constexpr double kChangeSeconds = 0.3;

    JellyfishBubble(int color, int group) : color(color), group(group) {}
    // From level data {"color", "group"}; a missing key reads as 0.
    static std::shared_ptr<IMechanic> FromData(const Engine::Json& data);

    std::string_view ClassName() const override { return "JellyfishBubble"; }
    void OnBoosterArrives(BlastContext& blast) override { blast.Unhook(); }
    void OnBoosterBlast(BlastContext& blast) override {
        blast.Unhook();
        blast.StartWave();
        blast.layer->Activate();
    }
    void OnLightMagic() override { UnhookFieldMove(); }
    int Color() const override { return color; }
    void Color(int value) override { color = value; }
    int Group() const override { return group; }
    // The regular bubble's colouring, then the colour changes after every field move.
    void SetColor() override;
    // Not supported: a jellyfish takes its colour from its data or its cell.
    void SetColor(int color) override;
    std::string GetPrefabName() const override;
    bool CompareData(MechType t, IMechanic* activator) override;
    void Activate(std::function<void()> OnComplete) override;

    // After a field move: a jellyfish in view changes colour.
    void ChangeSprite();
    // The swirl now, the new colour a moment later.
    void ChangeMechanic() override;

    int color;
    int group;

private:
    // Waits, then recolours the jellyfish if its layer is still live in the same cell.
    static Engine::Routine WaitForChange(std::weak_ptr<IMechanic> logic, FieldItemRef cell);
    void Recolour(const FieldItemRef& cell);
};

}  // namespace Bubble::Mechanics::Logic
