#pragma once

#include <memory>

#include "bubble/mechanics/MechanicBase.h"

class FieldItem;

namespace Bubble::Mechanics::Logic {

// A blast that clears a straight run of the field when activated: each cell of the run is struck according
// to the kind of its top layer. Cells whose isCanBlow is cleared are left alone.
class LineBlast : public MechanicBase, public Base::IActivatableByTouch {
public:
    void Activate(std::function<void()> OnComplete) override;

protected:
    enum class Run { Horizontal, Vertical };
    explicit LineBlast(Run run) : run_(run) {}

private:
    void Strike(FieldItem& cell) const;
    void StrikeOrc(FieldItem& cell) const;

    Run run_;
};

// Strikes every other slot of its own line.
class HorizontalLineBlast final : public LineBlast {
public:
    HorizontalLineBlast() : LineBlast(Run::Horizontal) {}
    std::string_view ClassName() const override { return "HorizontalLineBlast"; }
};

// Strikes every visible cell of its row number, the zigzag column of the hexagonal grid.
class VerticalLineBlast final : public LineBlast {
public:
    VerticalLineBlast() : LineBlast(Run::Vertical) {}
    std::string_view ClassName() const override { return "VerticalLineBlast"; }
};

}  // namespace Bubble::Mechanics::Logic
