#pragma once

#include <vector>

#include "bubble/mechanics/MechanicBase.h"

class FieldItem;

namespace Bubble::Mechanics::Logic {

// How a straight run strikes the cells it reaches, by the kind of each top layer; the rules differ in three
// rows.
struct LineStrike {
    // During a pop wave the colour kinds and the blasts are queued one step behind the front.
    bool queuesInWave = false;
    // A kind without a rule of its own goes with its cell, not just its layer.
    bool removesUnknown = false;
    // A line blast under an open orc goes off; otherwise it goes with the orc's cell.
    bool freesLineBlasts = false;
};

// Strikes the cells of a run in order, passing over empty entries and cells whose isCanBlow is cleared.
void StrikeLine(const std::vector<FieldItem*>& run, const LineStrike& rule);

// A blast that clears a straight run of the field when activated.
class LineBlast : public GoesOffWhenStruck<MechanicBase>, public Base::IActivatableByTouch {
public:
    void Activate(std::function<void()> OnComplete) override;
    bool TakesLightMagic(bool /*turtlesGoal*/) const override { return false; }

protected:
    enum class Run { Horizontal, Vertical };
    explicit LineBlast(Run run) : run_(run) {}

private:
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
