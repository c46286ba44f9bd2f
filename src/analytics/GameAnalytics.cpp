/*
 * Forwards reports from the start-up and game-state code to the event objects of the back-office
 * and DevToDev wrappers, and answers a few lookups through the analytics helpers. It holds no
 * state but the controller reference. The event pointers are used without a null check, so the
 * wrappers must be initialised before a report is sent.
 */
#include "analytics/GameAnalytics.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsConverter.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/DevToDevWrapper.h"
#include "analytics/LevelDataHelper.h"

namespace Norvanes::Analytics {

void GameAnalytics::BundleLoading(const std::string& suffix) {
    analytics_.BackOffice()->Tutorial_V2()->SendEvent(BackOfficeAnalytics::Tutorial_v2_Keys::BUNDLE_LOADING,
                                                      "", suffix);
}

// Sends the step id unchanged; FirstFueStep supplies the id of the first one.
void GameAnalytics::TutorialNative(int stepId) {
    analytics_.DevToDev()->TutorialNative()->Send(stepId);
}

int GameAnalytics::FirstFueStep() const {
    return DevToDevAnalytics::TutorialNativeStepsIDs::StartFirstFue;
}

// Sends one balance twice, in two separate container types. The type id is converted once so both
// sinks report the same value. The depositor flag and the friends count are copied for the back
// office alone. A new balance field must be added to both blocks to reach both sinks.
void GameAnalytics::SendBalance(const Balance& balance) {
    const int typeId = LevelDataHelper::Convert_AdvancedType_To_TypeIdAnalytics(
        static_cast<AdvancedType>(balance.levelType));
    BalanceContainer c;
    c.Coins = balance.coins;
    c.Runes = balance.runes;
    c.Lives = balance.lives;
    c.TypeId = typeId;
    c.LevelId = balance.levelId;
    c.IsDepositorClient = balance.isDepositor;
    c.Booster_1 = balance.norvanesBolt;
    c.Booster_2 = balance.dragonsBreath;
    c.Booster_3 = balance.windFlow;
    c.Friends = balance.friends;
    c.DrakkarsSent = balance.drakkarsSent;
    analytics_.BackOffice()->Balance()->Send(c);

    DevToDevAnalytics::BalanceContainer d;
    d.Coins = balance.coins;
    d.Runes = balance.runes;
    d.Lives = balance.lives;
    d.TypeId = typeId;
    d.LevelId = balance.levelId;
    d.Booster_1 = balance.norvanesBolt;
    d.Booster_2 = balance.dragonsBreath;
    d.Booster_3 = balance.windFlow;
    d.DrakkarsSent = balance.drakkarsSent;
    analytics_.DevToDev()->Balance()->Send(d);
}

void GameAnalytics::InitPush() {
    analytics_.InitPush();
}

int GameAnalytics::LevelIdByLevelType() const {
    return LevelDataHelper::Get_LevelId_ByLevelType();
}

// Gives an empty string when the converter has no name for the booster.
std::string GameAnalytics::BoosterName(BoosterType type) const {
    return AnalyticsConverter::Get_RewardName(type).value_or("");
}

// Zero and negative amounts send nothing. Any accrual other than Purchased is reported as Earned.
void GameAnalytics::CurrencyAccrualNative(int amount, const std::string& currencyName, Accrual accrual) {
    if (amount <= 0) return;
    analytics_.DevToDev()->CurrencyAccrualNative()->Send(amount, currencyName,
                                                         accrual == Accrual::Purchased
                                                             ? DevToDevAnalytics::AccrualType::Purchased
                                                             : DevToDevAnalytics::AccrualType::Earned);
}

}  // namespace Norvanes::Analytics
