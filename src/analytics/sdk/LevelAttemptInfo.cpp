/*
 * Flattens the two records into CustomParams, each value landing in the map for its kind. Those
 * maps keep the order of the puts, so the order of the lines here is the order of the entries in
 * the event's map texts. Plain fields are put whatever their value, while optional ones go through
 * PutDefault or a date check and leave no key when unset.
 */
#include "analytics/sdk/LevelAttemptInfo.h"

#include "analytics/sdk/BackOffice.h"

namespace BackOfficeSDK {

namespace {
// Dates up to three days after the epoch stand for no date.
constexpr std::int64_t kLatestUnsetDate = 259200;
}  // namespace

void LevelAttemptInfo::SetGameUserId(const std::string& id) {
    BackOffice::SetGameUserId(id);
}

// Only INT_MIN is held back, so zero and negative values still go out: a Crown of 0 puts the key
// with 0, an untouched Crown puts nothing.
void LevelAttemptInfo::PutDefault(CustomParams& parameters, std::string_view key, int value) {
    if (value != kUnset) parameters.PutInt(key, value);
}

CustomParams LevelAttemptInfo::toCustomParams() const {
    CustomParams p;
    p.PutInt("BundleVer", BundleVersion);
    // A null group still makes an entry, with nothing after the equals sign.
    p.PutString("ABGroup", ABGroup);
    p.PutBool("IsTutorial", IsTutorial);
    p.PutInt("TypeId", TypeId);
    p.PutInt("LevelId", LevelId);
    p.PutInt("Goal1", Goal1);
    p.PutInt("Goal2", Goal2);
    p.PutInt("Goal3", Goal3);
    p.PutInt("Goal4", Goal4);
    p.PutInt("TilesRec1", TilesRec1);
    p.PutInt("TilesRec2", TilesRec2);
    p.PutInt("TilesRec3", TilesRec3);
    p.PutInt("TilesRec4", TilesRec4);
    p.PutInt("StepsLim", StepsLim);
    p.PutBool("Completed", Completed);
    p.PutInt("AddSteps", AddSteps);
    p.PutInt("BoostsOnLvl", BoostsOnLvl);
    p.PutInt("BoostsBeforeLvl", BoostsBeforeLvl);
    p.PutInt("UnusedSteps", UnusedSteps);
    p.PutInt("GoldValue", GoldValue);
    p.PutInt("CoinsSpent", CoinsSpent);
    p.PutBool("NewDepositor", NewDepositor);
    p.PutDouble("Gross", Gross);
    p.PutInt("CompletedType", CompletedType);
    PutDefault(p, "LevelVer", LevelVer);
    // An untouched date counts 0 seconds and is left out. The comparison is strict: 259200 is
    // dropped too, 259201 is put.
    if (LevelVerDateInUnixTime() > kLatestUnsetDate) p.PutLong("LevelVerDate", LevelVerDateInUnixTime());
    PutDefault(p, "Crown", Crown);
    // Takes the stored int, since IsDepositorClient() reads false both for unset and for a written
    // false; this way the first leaves no key and the second puts 0.
    PutDefault(p, "IsDepositorClient", depositorClient);
    const struct {
        const char* key;
        int value;
    } optional[] = {
        {"BeforeLvlBooster1", BeforeLvlBooster1}, {"BeforeLvlBooster2", BeforeLvlBooster2},
        {"BeforeLvlBooster3", BeforeLvlBooster3}, {"BeforeLvlBooster4", BeforeLvlBooster4},
        {"BeforeLvlBooster5", BeforeLvlBooster5}, {"OnLvlBooster1", OnLvlBooster1},
        {"OnLvlBooster2", OnLvlBooster2},         {"OnLvlBooster3", OnLvlBooster3},
        {"OnLvlBooster4", OnLvlBooster4},         {"OnLvlBooster5", OnLvlBooster5},
        {"EventAvailable1", EventAvailable1},     {"EventAvailable2", EventAvailable2},
        {"EventAvailable3", EventAvailable3},     {"EventAvailable4", EventAvailable4},
        {"EventAvailable5", EventAvailable5},
    };
    for (const auto& [key, value] : optional) PutDefault(p, key, value);
    return p;
}

// Here the depositor flag is a plain bool and always put as 1 or 0; SecondaryLevelId is the one
// key that can be missing.
CustomParams ProductMovementInfo::toCustomParams() const {
    CustomParams p;
    p.PutString("ProductType", ProductType);
    p.PutLong("ProductAmount", ProductAmount);
    p.PutLong("ProductBalance", ProductBalance);
    p.PutString("Action", Action);
    p.PutString("TriggerId", TriggerId);
    p.PutString("TriggerSourceId", TriggerSourceId);
    p.PutLong("UserCost", UserCost);
    p.PutInt("LevelId", LevelId);
    p.PutInt("BundleVer", BundleVersion);
    p.PutBool("IsDepositorClient", IsDepositorClient);
    LevelAttemptInfo::PutDefault(p, "SecondaryLevelId", SecondaryLevelId);
    return p;
}

}  // namespace BackOfficeSDK
