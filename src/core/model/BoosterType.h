#pragma once

// Boosters of a bubble level; the saved booster counts are indexed by this value.
enum class BoosterType { NorvanesPower = 0, DragonsBreath = 1, NorvanesBolt = 2, WindFlow = 3 };

inline const char* ToString(BoosterType type) {
    switch (type) {
        case BoosterType::NorvanesPower:
            return "NorvanesPower";
        case BoosterType::DragonsBreath:
            return "DragonsBreath";
        case BoosterType::NorvanesBolt:
            return "NorvanesBolt";
        case BoosterType::WindFlow:
            return "WindFlow";
    }
    return "";
}

// The bubble levels that teach a booster, where its button arms it free and its shots spend none.
constexpr int NORVANES_BOLT_FREE_ON_LVL = 8;
constexpr int DRAGONS_BREATH_FREE_ON_LVL = 11;
constexpr int WIND_FLOW_FREE_ON_LVL = 20;

inline bool IsBoosterFreeOnLevel(BoosterType type, int level) {
    return (level == NORVANES_BOLT_FREE_ON_LVL && type == BoosterType::NorvanesBolt) ||
           (level == DRAGONS_BREATH_FREE_ON_LVL && type == BoosterType::DragonsBreath) ||
           (level == WIND_FLOW_FREE_ON_LVL && type == BoosterType::WindFlow);
}
