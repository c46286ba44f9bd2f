#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bubble/mechanics/BlastContext.h"
#include "bubble/mechanics/Mechanic.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Bubble::Mechanics::Logic {

using Base::IMechanic;
using Base::Mechanic;
using Base::MechType;

// Base of every layer logic: graphics from the template "MechPrefabs/" + class name, the default comparison,
// immediate activation and destruction with the kind's sound and effect.
class MechanicBase : public IMechanic {
public:
    // Creates the logic of the class "Bubble.Mechanics.Logic." + id from its level data (null: the kind's
    // initial values); nullptr when no logic class has that name.
    static std::shared_ptr<IMechanic> Create(std::string_view id, const Engine::Json& data = {});
    // A logic class "Bubble.Mechanics.Logic." + id exists.
    static bool Exists(std::string_view id);

    bool IgonoreLocked() const final { return false; }
    void Init(Mechanic& wrapper) override;
    void Instantiate() override;
    virtual std::string GetPrefabName() const;
    // Takes what the kind needs of its freshly made graphics.
    virtual void CacheComponents() {}
    bool CompareData(MechType t, IMechanic* activator) override;
    virtual bool Compare(IMechanic* /*activator*/) { return false; }
    void Activate(std::function<void()> OnComplete) override;
    void Destroy(std::function<void()> OnComplete) override;
    void Destroy(std::function<void()> OnComplete, bool fromFall) override;
    // Destroys the graphics without sound or effect (a cell replacing all its layers).
    void DestroyGraphic();
    // The children of the graphics, in order; none without graphics.
    std::vector<Engine::Ref<Engine::GameObject>> GraphicsChildren() const;
    // A layer replaced in place by another: its per-move reaction ends, its graphics go without sound or
    // effect, and `to` takes its place in the cell's stack.
    static void ReplaceInPlace(FieldItem& cell, Mechanic& layer, const Base::MechanicPtr& to);
    // Removes the kind's handler from the field's OnFieldMoveComplete; nothing when it has none.
    virtual void UnhookFieldMove() {}
    // The colour this layer matches with as an activator when it is no colourable kind (a two-colour
    // bubble's or a copying bubble's); -1 for none.
    virtual int ActivatorColor() const { return -1; }
    // An orc's state: an open orc leaves the layer under it unlocked.
    virtual bool IsOpen() const { return false; }
    // The kind's own change of form (a barrel's explosion, a two-colour bubble's turn, a jellyfish's new
    // colour); nothing for the other kinds.
    virtual void ChangeMechanic() {}

    // The kind's rules under blasts from outside its cell; the defaults are the plain kinds'. A booster
    // reaching the cells of its pattern, before it blasts any: nothing.
    virtual void OnBoosterArrives(BlastContext& /*blast*/) {}
    // The booster blasts the cell under this top layer: the cell's layers go.
    virtual void OnBoosterBlast(BlastContext& blast);
    // A booster blasts the cover over this layer: the cell's layers go, counted.
    virtual void OnCoverStruck(BlastContext& blast) { blast.TakeCounted(); }
    // A gift the booster opened turned into this layer: the cell vanishes without acting.
    virtual void OnGiftOpened(BlastContext& blast);
    // The ring of a beaten bandit strikes the cell under this top layer: the cell's layers go.
    virtual void OnBanditBlast(BlastContext& blast);
    // Whether the top layer may turn into light magic, on a goal of turtles or another: yes.
    virtual bool TakesLightMagic(bool /*turtlesGoal*/) const { return true; }
    // The layer is about to turn into light magic: nothing.
    virtual void OnLightMagic() {}

    // The wrapper the logic is bound to, while it exists.
    Mechanic* mech() const { return mech_.lock().get(); }

    Engine::Ref<Engine::GameObject> graphics;
    Engine::Vector3 effectPos{};

private:
    void DestroyWithTable(const std::function<void()>& OnComplete, bool fromFall);

    std::weak_ptr<Mechanic> mech_;
};

// A kind that goes off under every blast from outside: a booster's sets a wave off with it, and it goes off
// under a struck cover, opened from a gift and in a beaten bandit's ring.
template <class Kind>
class GoesOffWhenStruck : public Kind {
public:
    using Kind::Kind;
    void OnBoosterBlast(BlastContext& blast) override { blast.SetOff(); }
    void OnCoverStruck(BlastContext& blast) override { blast.FreeFromCover(); }
    void OnGiftOpened(BlastContext& blast) override { blast.layer->Activate(); }
    void OnBanditBlast(BlastContext& blast) override { blast.layer->Activate(); }
};

// The layer directly under the activator's top layer in the activator's own cell, or null.
const Mechanic* SecondLayer(IMechanic* activator);

// Registers every logic class under its dotted class name; runs once, before the first creation by name.
void RegisterLogicClasses();

}  // namespace Bubble::Mechanics::Logic
