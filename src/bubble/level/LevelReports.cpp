/*
 * Subscribes to three GameController events and passes each on to LevelAnalytics, adding a
 * snapshot of the level when an attempt ends. The handlers hold both objects by plain reference,
 * and the destructor drops the subscriptions, so game and analytics must stay alive in between.
 */
#include "bubble/level/LevelReports.h"

#include "bubble/field/FieldController.h"
#include "bubble/level/SessionAssistant.h"
#include "core/Core.h"
#include "core/GameController.h"

using Norvanes::Analytics::LevelAnalytics;
using Norvanes::Analytics::LevelInPlay;

LevelReports::LevelReports(GameController& game, LevelAnalytics& analytics) : game_(game) {
    // InPlay() runs when the event fires, not at subscription, so the snapshot shows the field as
    // it stands at that moment.
    ended_ = game.LevelEnded.Subscribe(
        [&game, &analytics](bool isCompleted) { analytics.LevelEnded(game, InPlay(), isCompleted); });
    rewardPaid_ = game.LevelRewardPaid.Subscribe(
        [&game, &analytics](const LevelReward& reward) { analytics.LevelRewardPaid(game, reward); });
    boostersBought_ =
        game.BoostersBought.Subscribe([&game, &analytics](BoosterType type, int count, int price) {
            analytics.BoostersBought(game, type, count, price);
        });
}

LevelReports::~LevelReports() {
    game_.LevelEnded.Unsubscribe(ended_);
    game_.LevelRewardPaid.Unsubscribe(rewardPaid_);
    game_.BoostersBought.Unsubscribe(boostersBought_);
}

// Without a field the first four values keep LevelInPlay's defaults; isTutorial is still set, and
// is false without a session.
LevelInPlay LevelReports::InPlay() {
    LevelInPlay level;
    if (const FieldController* field = FieldController::Instance()) {
        level.isABLevel = field->Is_AB_Level;
        level.stepsCount = field->LevelSettings.stepsCount;
        level.norvanesPower = field->LevelSettings.norvanesPower;
        level.goalQuantityAtEnd = field->GetQuantityForGoal_End();
    }
    const SessionAssistant* session = SessionAssistant::Instance();
    level.isTutorial = session && session->IsTutorial();
    return level;
}

LevelAnalytics* LevelReports::Analytics() {
    return Core::HasInstance() ? Core::Instance()->Service<LevelAnalytics>() : nullptr;
}
