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
