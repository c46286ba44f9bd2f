#pragma once

#include <functional>
#include <string_view>

#include "bubble/mechanics/MechanicBase.h"

class FieldItem;

namespace Bubble::Mechanics::Logic {

// A blast of the ring of occupied cells around its own cell when activated: each ring cell is struck by the
// kind of its top layer, and ice and fog one ring further out lose their top layer. Cells whose isCanBlow is
// cleared are left alone.
class RingBlast : public MechanicBase, public Base::IActivatableByTouch {
public:
    void Init(Mechanic& wrapper) override;
    void Activate(std::function<void()> OnComplete) override;

protected:
    // Each occupied cell around `own` is struck, after its neighbours have lost their ice and fog tops when
    // StripsAround says so.
    void BlastRing(const FieldItem& own);
    // Whether the ring cell's neighbours lose their ice and fog tops.
    virtual bool StripsAround(const FieldItem& ringCell) const = 0;
    virtual void Strike(FieldItem& ringCell) = 0;
    // Whether the blast ends by destroying its own layer.
    virtual bool Completes(const FieldItem* own) const = 0;
};

// Its ring goes off as the line blasts would strike it; a cell topped by ice or fog keeps the covers around
// it.
class LightRing : public RingBlast {
protected:
    void Strike(FieldItem& ringCell) override;

private:
    bool StripsAround(const FieldItem& ringCell) const override;
    bool Completes(const FieldItem* own) const override;
    void StrikeOrc(FieldItem& cell) const;
};

// The light-magic ring, created by the level file and as a bought extra.
class LightMagicalBubble final : public GoesOffWhenStruck<LightRing> {
public:
    std::string_view ClassName() const override { return "LightMagicalBubble"; }
    bool TakesLightMagic(bool /*turtlesGoal*/) const override { return false; }
};

// Blows an open orc away before it strikes what lay under it; a colour bubble of its ring pops with its
// same-colour chain, or vanishes alone.
class BombBubble final : public RingBlast {
public:
    std::string_view ClassName() const override { return "BombBubble"; }

private:
    bool StripsAround(const FieldItem& ringCell) const override;
    void Strike(FieldItem& ringCell) override;
    bool Completes(const FieldItem* own) const override;
    void StrikeClosedOrc(FieldItem& cell) const;
    void StrikeFog(FieldItem& cell) const;
    // A two-layer cell's second layer is a turtle: it goes off and the cover goes; otherwise the cover goes
    // with its cell. One layer: the layer goes, with its cell when removeAlone is set.
    void StrikeCover(FieldItem& cell, bool removeAlone) const;
    void StrikeColour(FieldItem& cell) const;
};

}  // namespace Bubble::Mechanics::Logic
