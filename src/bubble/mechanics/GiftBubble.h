#pragma once

#include <memory>
#include <string>

#include "bubble/mechanics/MechanicBase.h"

class GiftController;

namespace Bubble::Mechanics::Logic {

// The gift: touched or struck, it breaks open, shatters the ice around and turns its cell into one entry of
// the level's gift set of its key, drawn at random. It never joins a colour match.
class GiftBubble : public MechanicBase, public Base::IActivatableByTouch, public Base::IBlocker {
public:
    explicit GiftBubble(std::string giftKey = {}) : giftKey(std::move(giftKey)) {}
    // From level data {"giftKey"}; a missing key reads as "".
    static std::shared_ptr<IMechanic> FromData(const Engine::Json& data);

    std::string_view ClassName() const override { return "GiftBubble"; }
    // Struck by a booster, alone or under a cover, it opens and the booster waits for it.
    void OnBoosterBlast(BlastContext& blast) override {
        blast.layer->Activate();
        blast.AddGift();
    }
    void OnCoverStruck(BlastContext& blast) override {
        blast.FreeFromCover();
        blast.AddGift();
    }
    // Shows the gift and takes the field's gift sets.
    void Init(Mechanic& wrapper) override;
    // The opening. The cell's layers are replaced by the drawn entry's new layer; a key naming no set, an
    // empty set or an entry no gift turns into is logged and only the gift's layer goes.
    void Activate(std::function<void()> OnComplete) override;

    std::string giftKey;
    // The level's gift sets; replaced with every level build, as the gift's layer is.
    GiftController* GC = nullptr;
};

}  // namespace Bubble::Mechanics::Logic
