#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bubble/mechanics/PerMoveKind.h"

namespace Bubble::Mechanics::Logic {

// The kettle: a blocker whose steam switches on and off after every field move, in view or not.
class KattleBubble : public PerMoveKind, public Base::IBlocker {
public:
    explicit KattleBubble(bool active = false) : active(active) {}
    // From level data {"active"}; a missing key reads as off.
    static std::shared_ptr<IMechanic> FromData(const Engine::Json& data);

    std::string_view ClassName() const override { return "KattleBubble"; }
    // A booster takes the kettle alone.
    void OnBoosterBlast(BlastContext& blast) override { blast.layer->Destroy(); }
    void Init(Mechanic& wrapper) override;
    // The odd-line template ends in "True", the even-line one in "False".
    std::string GetPrefabName() const override;

    // After a field move: the steam switches.
    void ChangeSprite();
    // Stores the state; the steam shows while on and the cell is not about to go.
    void Active(bool value);

    bool active;
    bool isShort = false;
    // The template's children.
    std::vector<Engine::Ref<Engine::GameObject>> steams;

private:
    void CacheComponents() override { steams = GraphicsChildren(); }
    void ShowSteam(bool shown);
};

}  // namespace Bubble::Mechanics::Logic
