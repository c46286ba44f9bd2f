#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bubble/field/FieldItemRef.h"
#include "bubble/field/IBooster.h"
#include "bubble/field/IShootable.h"
#include "bubble/field/PoolManager.h"
#include "bubble/mechanics/BlastContext.h"
#include "core/model/BoosterType.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class SpriteRenderer;
}
class FieldController;
class FieldItem;

// Cell i of a booster's table lies at (target line + line, target row + row).
struct BoosterOffset {
    int row;
    int line;
    bool operator==(const BoosterOffset&) const = default;
};
using BoosterTable = std::span<const BoosterOffset>;

// What tells the boosters apart: the class name (the template's name after "MechPrefabs/" and the graphics'
// name), the blast tables (odd: the target cell's line is odd), the aim tables, which list the same cells in
// the order of the preview's children, and the bang.
struct BoosterKind {
    std::string_view className;
    BoosterType type;
    BoosterTable odd;
    BoosterTable even;
    BoosterTable aimOdd;
    BoosterTable aimEven;
    float punchSeconds;
    const char* sound;
    Bubble::EffectsEnum effect;
    // The field's flash goes to full opacity and fades out.
    bool flash;
};

// What all boosters share: the graphics from "MechPrefabs/" + class name, the aim preview under the booster's
// own field item, the flight along the aim's path, the blast of the pattern cell by cell by the rule of
// each kind of top layer, the wait for opened gifts and the end of the shot. The routines run on the field,
// so they outlive the booster's objects; each keeps the booster alive until it ends.
class BoosterBase : public IBooster, public IShootable, public std::enable_shared_from_this<BoosterBase> {
public:
    // Seconds between two blasted cells, and the wait for opened gifts.
    static constexpr float kBlastStepSeconds = 0.05f;
    static constexpr float kGiftWaitSeconds = 0.8f;

    BoosterBase(FieldController& field, const BoosterKind& kind) : FC(&field), kind_(&kind) {}

    std::string_view ClassName() const { return kind_->className; }
    BoosterType Type() const { return kind_->type; }

    void Init(FieldItemPtr item) override;
    void SetPattern() override;
    void ShowPattern(bool show) override;
    // Shows the marker of each aim cell that holds a field cell and hides the others.
    std::vector<ItemPosition> UpdatePattern(int line, int row) override;
    void Activate(int line, int row) override;
    // The end of the flight: the field's punch, the bang and its effect, then the blast.
    virtual void Explode();
    void Destroy() override;

    bool isBooster() const override { return true; }
    std::string UISpriteName() const override { return std::string(ClassName()); }
    int CurrentColor() const override { return -1; }

    BoosterTable BlastTable(bool odd) const { return odd ? kind_->odd : kind_->even; }
    BoosterTable AimTable(bool odd) const { return odd ? kind_->aimOdd : kind_->aimEven; }
    // Graphics could be made from the template.
    bool HasGraphics() const { return static_cast<bool>(graphics); }

    // Frame-driven routines, started on the field.
    Engine::Routine Move(std::function<void()> onComplete);
    Engine::Routine ExplodeChain(std::function<void()> OnComplete);
    Engine::Routine WaitForDestroyGift(std::function<void()> OnComplete);

    FieldController* FC;
    FieldItemPtr _item;
    Engine::Ref<Engine::GameObject> graphics;
    Engine::Ref<Engine::GameObject> pattern;
    Engine::Ref<Engine::SpriteRenderer> sr;
    bool isPatternActive = false;
    std::vector<BoosterOffset> _pattern;
    std::vector<BoosterOffset> _pattern_even;
    int line = 0;
    int row = 0;
    std::vector<FieldItemRef> giftsItems;
    bool isDestroyed = false;

private:
    void Instantiate();
    // The booster's blast as the kinds of the cell's layers see it: each kind answers by its own rule.
    Bubble::Mechanics::Logic::BlastContext BlastOf(FieldItem& cell);
    void AfterBlast();
    // After a totem booster's blast: the lifetime count of blasted cells earns its achievements.
    void ReportPowerAchievements();
    void EndShot();

    const BoosterKind* kind_;
};
