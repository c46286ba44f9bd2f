#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Asset.h"
#include "engine/Json.h"

namespace Bubble::Target {

// Goal kind of a bubble level.
enum class TargetType { DestroyAllBubbles = 0, Turtles = 1, Kite = 2, Bandit = 3 };

inline const char* ToString(TargetType type) {
    switch (type) {
        case TargetType::DestroyAllBubbles:
            return "DestroyAllBubbles";
        case TargetType::Turtles:
            return "Turtles";
        case TargetType::Kite:
            return "Kite";
        case TargetType::Bandit:
            return "Bandit";
    }
    return "";
}

// The goal kind of that exact name or of that decimal number, or nothing.
inline std::optional<TargetType> TargetTypeFromName(std::string_view name) {
    constexpr TargetType kTypes[] = {TargetType::DestroyAllBubbles, TargetType::Turtles, TargetType::Kite,
                                     TargetType::Bandit};
    for (const TargetType type : kTypes)
        if (name == ToString(type)) return type;
    int number = -1;
    const auto [end, fault] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (fault != std::errc{} || end != name.data() + name.size()) return std::nullopt;
    for (const TargetType type : kTypes)
        if (number == static_cast<int>(type)) return type;
    return std::nullopt;
}

}  // namespace Bubble::Target

// Settings asset of one bubble level in bundle "settings".
struct LevelTaskObject : Engine::SettingsAsset {
    static constexpr std::string_view TypeName = "LevelTaskObject";

    int levelID = 0;
    int isHard = 0;  // 0 normal, 1 hard, 2 very hard
    Bubble::Target::TargetType type = Bubble::Target::TargetType::DestroyAllBubbles;
    int version = 0;
    std::string date;       // digits year-month-day
    std::string attempts;   // a decimal number
    std::string levelData;  // the level's JSON text

    ENGINE_JSON_FIELDS(levelID, isHard, type, version, date, attempts, levelData)
};
