#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bubble/field/BanditData.h"
#include "bubble/field/LevelSettings.h"
#include "bubble/field/TargetData.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RopeData.h"
#include "core/content/LevelTaskObject.h"
#include "engine/Json.h"

// One layer of a cell or of a gift set as the level file gives it.
struct LevelLayerData {
    std::string id;
    // The kind's data object; none where the file gives no data (the kind's initial values).
    std::optional<Engine::Json> data;
    // The records of the two ids that make no layer of their own.
    std::optional<Bubble::Rope::RopeData> rope;
    std::optional<BanditData> bandit;
};

struct LevelCellData {
    int row = 0;
    std::vector<LevelLayerData> mechanics;  // the top layer first
};

struct LevelLineData {
    int line = 0;
    std::vector<LevelCellData> items;
};

struct LevelGiftSetData {
    std::string giftKey;
    std::vector<LevelLayerData> mechanicsData;
};

struct LevelPriorityData {
    std::string id;  // the kind's name
    Bubble::PriorityTable table;
};

// A level file read whole and checked, so that nothing of a level is built from an unsound file.
struct LevelFileData {
    LevelSettings levelSettings;
    Bubble::Target::TargetData target;
    Bubble::Target::TargetType targetType = Bubble::Target::TargetType::DestroyAllBubbles;
    // The "mechanicsSettings" entries other than "GiftBubble", in file order.
    std::vector<LevelPriorityData> priorities;
    // For each "GiftBubble" entry, the gift sets of every entry, in file order.
    std::vector<LevelGiftSetData> giftSets;
    // The "field" entries in file order; their lines are 0 to the count - 1, each once.
    std::vector<LevelLineData> field;
};

// Reads and checks a whole level file: the four members, a known goal, known kinds with data of the right
// shape, rope and bandit records, at most 999 lines, each once, rows inside their line, integers where
// integers belong and within the ranges the game uses (counts, sizes, moves and timers 0 to 999, group
// numbers -1 to 999, priority weights 0 to 100), colours 1 to 5 and at least one allowed colour, three knots
// per rope. Nothing, with the first fault in error (naming the member), when any of it is unsound.
std::optional<LevelFileData> ReadLevelFile(std::string_view text, std::string& error);
