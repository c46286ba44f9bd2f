#pragma once

#include <string>
#include <utility>

#include "engine/Json.h"

namespace TestSupport {

// A level task asset of the analytics' level context: its id, version, date and difficulty texts and goal
// kind (0 clears the field, 1 the turtles).
inline std::string ContextTask(int levelId, int version, const std::string& date,
                               const std::string& attempts = "", int type = 0) {
    return Engine::DumpJson(Engine::Json{{"$type", "LevelTaskObject"},
                                         {"levelID", levelId},
                                         {"type", type},
                                         {"version", version},
                                         {"date", date},
                                         {"attempts", attempts}});
}

// The settings bundle's task asset of main level 1: a line of eleven bubbles of three colours, 20 moves, the
// field to clear (path inside the bundle, bytes).
inline std::pair<std::string, std::string> LineLevelTask() {
    std::string items;
    for (int row = 0; row < 11; ++row)
        items += std::string(row ? "," : "") + R"({"row": )" + std::to_string(row) +
                 R"(, "mechanics": [{"id": "RegularBubbles", "data": {"color": )" +
                 std::to_string(1 + row % 3) + R"(, "group": -1}}]})";
    const std::string level =
        R"({"levelSettings": {"allowedColors": [1, 2, 3], "stepsCount": 20}, "target": {"id":
            "DestroyAllBubbles"}, "mechanicsSettings": [], "field": [{"line": 0, "items": [)" +
        items + "]}]}";
    return {"Assets/SettingsBundles/MainLevelTasks/1.asset",
            Engine::DumpJson(Engine::Json{{"$type", "LevelTaskObject"}, {"levelData", level}})};
}

}  // namespace TestSupport
