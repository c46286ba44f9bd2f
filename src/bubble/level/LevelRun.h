#pragma once

#include "bubble/field/LevelParts.h"

class FieldController;
namespace Engine {
class Transform;
}

// The level run's parts on the field: it makes the goal (Target), the bandits (BanditController) and the
// booster factory (BC) of each attempt, held by the field under those names, and answers the field for
// them, for the session and for the HUD.
class LevelRun : public LevelParts {
public:
    explicit LevelRun(FieldController& field);

    // The field's templates with the boosters', and the field root built with its level run.
    static void RegisterTemplates();
    static FieldController& BuildField(Engine::Transform* parent = nullptr);

    void Restarting() override;
    void NewAttempt() override;
    bool NewLevel(const Bubble::Target::TargetData& goal) override;
    void AddBanditPart(const BanditData& part) override;
    void StartGoal(std::function<void()> onProgress) override;
    void StartAttempt() override;
    void DropGoal(bool unheard) override;
    std::optional<Bubble::Target::TargetType> GoalKind() const override;
    int GoalQuantityAtStart() const override;
    int GoalQuantityAtEnd() const override;
    void TurtleSaved() override;
    void HoldBanditCells() override;
    void ChangeBanditColours() override;
    GunHud* Hud() override;

private:
    int BanditsOnField() const;
    // The line the kite of a kite goal is on.
    int KiteLine() const;

    FieldController& _field;
};
