/*
 * Supplies layer logics whose treatment a test can read back afterwards. Plain and the classes
 * built on it count activations and hand them on to MechanicBase, while Recording writes entries
 * into a journal that several layers can share, so the order of events across layers shows in one
 * list. The turtle kinds note in public fields what was asked of them and do none of the work. The
 * name given to a layer is what ClassName reports, and Recording also picks its blast rules by it.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bubble/field/FieldItem.h"
#include "bubble/mechanics/MechanicBase.h"
#include "bubble/mechanics/RegularBubbles.h"

namespace TestLogics {

using Bubble::Mechanics::Base::IMechanic;
using Bubble::Mechanics::Base::Mechanic;
using Bubble::Mechanics::Base::MechanicPtr;
using Bubble::Mechanics::Base::MechType;
using Bubble::Mechanics::Logic::BlastContext;
using Bubble::Mechanics::Logic::MechanicBase;

// A layer of any kind with the default behaviour; counts its activations.
class Plain : public MechanicBase {
public:
    explicit Plain(std::string name) : name_(std::move(name)) {}
    // The view points into name_, so it must not be kept longer than this logic.
    std::string_view ClassName() const override { return name_; }
    void Activate(std::function<void()> OnComplete) override {
        // Counted before the base runs, so a check made inside OnComplete already sees this
        // activation.
        ++activations;
        MechanicBase::Activate(std::move(OnComplete));
    }
    int activations = 0;

private:
    std::string name_;
};

inline std::shared_ptr<Plain> Make(std::string name) {
    return std::make_shared<Plain>(std::move(name));
}

using Journal = std::vector<std::string>;

// A layer of any kind that writes what is done to it into a shared journal. Under blasts from outside its
// cell it answers as the kind it is named for.
class Recording : public MechanicBase,
                  public Bubble::Mechanics::Base::ICrushable,
                  public Bubble::Mechanics::Base::IColorizable {
public:
    // The journal is held by address and has to outlive the layer. KindNamed reads the member
    // name_, since the parameter has been moved from by then.
    Recording(std::string name, Journal& journal, bool open = false)
        : name_(std::move(name)), journal_(&journal), open_(open), kind_(KindNamed(name_)) {}
    std::string_view ClassName() const override { return name_; }
    // The five blast hooks go to kind_ and leave no entry of their own; an entry appears when one
    // of the noting methods below is called on this layer.
    void OnBoosterArrives(BlastContext& blast) override { kind_->OnBoosterArrives(blast); }
    void OnBoosterBlast(BlastContext& blast) override { kind_->OnBoosterBlast(blast); }
    void OnCoverStruck(BlastContext& blast) override { kind_->OnCoverStruck(blast); }
    void OnGiftOpened(BlastContext& blast) override { kind_->OnGiftOpened(blast); }
    void OnBanditBlast(BlastContext& blast) override { kind_->OnBanditBlast(blast); }
    void Activate(std::function<void()> OnComplete) override {
        Note("activated");
        MechanicBase::Activate(std::move(OnComplete));
    }
    // The base's work is left out here and in UnhookFieldMove, so the journal entry is the sole
    // effect.
    void ChangeMechanic() override { Note("changed"); }
    void UnhookFieldMove() override { Note("unhooked"); }
    void TryCrush(int shotColor) override { Note("crushed " + std::to_string(shotColor)); }
    bool IsOpen() const override { return open_; }
    int Color() const override { return color; }
    // A layer named "A" given colour 3 writes "A colour 3". Setting the public field directly
    // changes the colour without an entry.
    void Color(int value) override {
        color = value;
        Note("colour " + std::to_string(value));
    }
    int Group() const override { return -1; }
    void SetColor() override {}
    void SetColor(int) override {}

    int color = 0;

private:
    // The rules of the kind of that name: its logic class's, else the defaults.
    static std::shared_ptr<MechanicBase> KindNamed(const std::string& name) {
        // The cast gives null both when Create returns nothing and when the logic does not derive
        // from MechanicBase; either way a Plain takes over.
        auto kind = std::dynamic_pointer_cast<MechanicBase>(MechanicBase::Create(name));
        return kind ? kind : std::make_shared<Plain>(name);
    }
    void Note(const std::string& what) { journal_->push_back(name_ + " " + what); }
    // Members are initialised in the order declared here, so name_ has to stay ahead of kind_,
    // which is built from it.
    std::string name_;
    Journal* journal_;
    bool open_;
    std::shared_ptr<MechanicBase> kind_;
};

// Adds the touch interface and overrides nothing, so a touch that activates the layer shows up in
// Plain's counter.
class Touchable : public Plain, public Bubble::Mechanics::Base::IActivatableByTouch {
public:
    using Plain::Plain;
};

class Orc : public Plain {
public:
    explicit Orc(bool open) : Plain("OrcBubble"), open_(open) {}
    bool IsOpen() const override { return open_; }

private:
    bool open_;
};

// Turns into a regular bubble of the colour of a chain popping next to it, and joins the reaction.
class Copier : public Plain, public Bubble::Mechanics::Base::IActivatableByNeighbor {
public:
    Copier() : Plain("DuplicateBubble") {}
    void OnNeighborActivated(Mechanic* by, std::vector<MechanicPtr>& chainLayers) override {
        // A null neighbour or one without a colour leaves the layer as it is, and so does a layer
        // that sits in no cell.
        const auto* colour = by ? by->LogicAs<Bubble::Mechanics::Base::IColorizable>() : nullptr;
        Mechanic* own = mech();
        const FieldItemPtr cell = own ? own->ItemPtr() : nullptr;
        if (!colour || !cell) return;
        const auto self = own->LogicPtr();  // the swap drops this logic
        MechanicPtr bubble = Mechanic::Create(
            cell, std::make_shared<Bubble::Mechanics::Logic::RegularBubbles>(colour->Color(), -1));
        cell->ChangeMechanic(own, bubble);
        // Moved from last, because the swap above still needs the pointer.
        chainLayers.push_back(std::move(bubble));
    }
};

// Activation that fails.
class Failing : public Plain {
public:
    Failing() : Plain("StoneBubble") {}
    // Throws before the base is reached: OnComplete is never called and activations stays 0.
    void Activate(std::function<void()>) override { throw std::runtime_error("broken"); }
};

// A turtle: coloured, one of a numbered group, relocates; records what the manager asks of it.
class Turtle : public MechanicBase,
               public Bubble::Mechanics::Base::IColorizable,
               public Bubble::Mechanics::Base::IRandomizable,
               public Bubble::Mechanics::Base::IRelocatable {
public:
    Turtle(int number, int color) : number_(number), color_(color) {}
    std::string_view ClassName() const override { return "Turtles"; }
    int Color() const override { return color_; }
    void Color(int value) override { color_ = value; }
    int Group() const override { return -1; }
    // Records the request and leaves color_ alone. In coloredWith, -1 means not asked, 0 asked
    // without a colour, and another value the colour passed.
    void SetColor() override { coloredWith = 0; }
    void SetColor(int color) override { coloredWith = color; }
    int Number() const override { return number_; }
    void ApplyMechanic() override { applied = true; }
    // Needs the turtle to be attached to a cell, as mech() is used unchecked.
    MechanicPtr DefaultMechanic() override {
        return Mechanic::Create(mech()->ItemPtr(), Make("RegularBubbles"));
    }
    void Relocate() override { ++relocations; }

    bool applied = false;
    int coloredWith = -1;
    int relocations = 0;

private:
    int number_;
    int color_;
};

// Has number 0 and colour 1, and differs from Turtle in the name it reports.
class Winged : public Turtle {
public:
    Winged() : Turtle(0, 1) {}
    std::string_view ClassName() const override { return "WingedBubbles"; }
};

}  // namespace TestLogics
