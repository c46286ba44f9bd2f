#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/mechanics/GiftBubble.h"
#include "bubble/mechanics/GiftController.h"
#include "core/content/LevelTaskObject.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "support/FieldTest.h"

namespace {

namespace fs = std::filesystem;

const fs::path kMainLevels =
    fs::path(NORVANES_SOURCE_DIR) / "content/bundles/settings/Assets/SettingsBundles/MainLevelTasks";

// Every cell reaches line 0 through occupied neighbours.
bool AllHang(FieldController& field) {
    std::vector<FieldItem*> todo;
    std::set<FieldItem*> seen;
    for (FieldItem* item : field.GetAllItems())
        if (item->line == 0 && seen.insert(item).second) todo.push_back(item);
    while (!todo.empty()) {
        FieldItem* item = todo.back();
        todo.pop_back();
        for (FieldItem* next : field.GetItemsUnitRadius(*item))
            if (seen.insert(next).second) todo.push_back(next);
    }
    return seen.size() == field.GetAllItems().size();
}

// A cell that play can clear: a regular or jellyfish bubble, alone or under a fog or an ice that the chains
// next to it take away; alone a turtle, a spirit bubble or a winged bubble (they pop in chains), a fog, a
// random blocker, an extra-moves bubble, a snake, magic axes or a bandit's cell (touches take them); or, off
// the ceiling line, an orc alone or over a regular bubble, leaves, a stone, a spiny bubble, a kettle, a line
// blast, a two-colour or a copying bubble, a light-magic bubble, a bomb, a barrel, a flower, a vine, soap
// (also under a fog), a vortex, a group of spirits, a normalizer, a spear, a gift, or a regular bubble under
// a sprout, which go when what holds them falls; a blowball lies at least two lines down, so that the soap it
// spreads stays off the ceiling line. A regular bubble may also lie under a crow: a shot touching the crow
// shoos it and sets the bubble off.
bool WinnableCell(const FieldItem& item) {
    using enum Bubble::Mechanics::Base::MechType;
    const auto& layers = item.Mechanics();
    const auto kind = [&](size_t i) { return layers[i]->MechanicId(); };
    if (layers.size() == 2) {
        if (kind(0) == SproutBubble) return kind(1) == RegularBubbles && item.line > 0;
        if (kind(0) == FogBubble && kind(1) == SoapBubble) return item.line > 0;
        return (kind(0) == FogBubble || kind(0) == Ice || kind(0) == Crow ||
                (kind(0) == OrcBubble && item.line > 0)) &&
               kind(1) == RegularBubbles;
    }
    if (layers.size() != 1) return false;
    switch (kind(0)) {
        case RegularBubbles:
        case JellyfishBubble:
        case Turtles:
        case CapturedSpirits:
        case WingedBubbles:
        case FogBubble:
        case RandomBlocker:
        case PlusMoves:
        case SnakeBubble:
        case MagicAxes:
        case BanditBubbles:
            return true;
        case Leaves:
        case StoneBubble:
        case SpinyBubble:
        case OrcBubble:
        case KattleBubble:
        case HorizontalLineBlast:
        case VerticalLineBlast:
        case DoubleBubble:
        case DuplicateBubble:
        case LightMagicalBubble:
        case BombBubble:
        case ExplosiveBarrel:
        case FlowerBubble:
        case VineBubble:
        case SoapBubble:
        case VortexBubble:
        case GroupOfSpirits:
        case Normalizer:
        case MagicSpears:
        case GiftBubble:
            return item.line > 0;
        case BlowballBubble:
            return item.line > 1;
        default:
            return false;
    }
}

// The gift set of the key is there and holds only regular bubbles and extra-moves bubbles, which play clears
// wherever the gift opens.
bool OpensIntoWinnableCells(const FieldController& field, const std::string& key) {
    const auto& gifts = field.GiftController->gifts;
    const auto set =
        std::find_if(gifts.begin(), gifts.end(), [&](const auto& gift) { return gift.giftKey == key; });
    return set != gifts.end() && !set->mechanics.empty() &&
           std::all_of(set->mechanics.begin(), set->mechanics.end(), [](const auto& entry) {
               return entry->ClassName() == "RegularBubbles" || entry->ClassName() == "PlusMoves";
           });
}

class ShippedLevelsTest : public TestSupport::FieldTest {
protected:
    // The level file loads as the game loads it, numbered as named, naming its target's goal kind, and
    // leaves room to win: cells that play can clear under the clear-the-field goal, every bubble hanging from
    // the ceiling, and enough moves for one shot per same-colour cluster with room for misses. Gives the
    // level's colour count.
    size_t ExpectWinnable(const fs::path& file, int number) {
        const std::string name = file.string();
        const auto bytes = Engine::Files::ReadText(file);
        EXPECT_TRUE(bytes) << name;
        if (!bytes) return 0;
        const auto json = Engine::ParseJson(*bytes);
        EXPECT_TRUE(json && json->value("$type", "") == "LevelTaskObject") << name;
        if (!json) return 0;
        const auto task = Engine::FromJson<LevelTaskObject>(*json);
        EXPECT_TRUE(task) << name;
        if (!task) return 0;
        EXPECT_EQ(task->levelID, number) << name;
        const auto levelData = Engine::ParseJson(task->levelData);
        EXPECT_TRUE(levelData && levelData->contains("target")) << name;
        if (!levelData || !levelData->contains("target")) return 0;
        EXPECT_EQ(Bubble::Target::TargetTypeFromName((*levelData)["target"].value("id", "")), task->type)
            << name << ": the task's goal kind is its level's target";

        field->DestroyAllItems();
        log->Clear();
        EXPECT_EQ(field->LoadLevel(task->levelData, name, {}), LevelLoadResult::Loaded) << name;
        EXPECT_FALSE(log->ContainsSubstring("FieldController")) << name;

        const LevelSettings& settings = field->LevelSettings;
        const auto bubbles = field->GetAllItems();
        EXPECT_FALSE(bubbles.empty()) << name;
        EXPECT_TRUE(AllHang(*field)) << name;
        for (const FieldItem* item : bubbles) {
            EXPECT_TRUE(WinnableCell(*item)) << name << " " << item->ToString();
            if (const auto* gift = item->CurrentMech()->LogicAs<Bubble::Mechanics::Logic::GiftBubble>()) {
                EXPECT_TRUE(OpensIntoWinnableCells(*field, gift->giftKey)) << name << " " << item->ToString();
            }
        }
        const double clusters = bubbles.size() / ((settings.minGroupSize + settings.maxGroupSize) / 2.0);
        EXPECT_GE(settings.stepsCount, std::ceil(clusters * 1.3)) << name;
        return settings.allowedColors.size();
    }
};

// The main levels 1 to N, each winnable; colours and lines grow slowly from level to level.
TEST_F(ShippedLevelsTest, EveryMainLevelLoadsAndLeavesRoomToWin) {
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(kMainLevels))
        files.insert(entry.path().filename().string());
    const int count = static_cast<int>(files.size());
    ASSERT_GE(count, 30);
    size_t previousColors = 0;
    for (int number = 1; number <= count; ++number) {
        const std::string name = std::to_string(number) + ".asset";
        ASSERT_TRUE(files.contains(name)) << "levels are numbered 1 to " << count;
        const size_t colors = ExpectWinnable(kMainLevels / name, number);
        EXPECT_GE(colors, previousColors) << name << ": colours never drop";
        if (number > 1) {
            EXPECT_LE(colors, previousColors + 1) << name << ": one new colour at a time";
        }
        previousColors = colors;
    }
}

// Each drakkar pack's folder holds its levels 1 to n, each winnable.
TEST_F(ShippedLevelsTest, EveryDrakkarLevelLoadsAndLeavesRoomToWin) {
    const fs::path packs = kMainLevels.parent_path() / "DrakkarLevelTask";
    int seen = 0;
    for (int pack = 1; fs::exists(packs / std::to_string(pack)); ++pack) {
        const fs::path folder = packs / std::to_string(pack);
        const auto count = std::distance(fs::directory_iterator(folder), fs::directory_iterator());
        for (int number = 1; number <= count; ++number) {
            ASSERT_TRUE(fs::exists(folder / (std::to_string(number) + ".asset"))) << folder;
            ExpectWinnable(folder / (std::to_string(number) + ".asset"), number);
        }
        ++seen;
    }
    EXPECT_EQ(seen, 7);
}

// Each market's two growing levels hold the levels to win of their definition (5 then 8, 6 then 9), numbered
// from 1, each winnable.
TEST_F(ShippedLevelsTest, EveryMarketLevelLoadsAndLeavesRoomToWin) {
    const fs::path markets = kMainLevels.parent_path() / "MarketLevelTask";
    const int counts[2][2] = {{5, 8}, {6, 9}};
    for (int market = 1; market <= 2; ++market)
        for (int level = 1; level <= 2; ++level) {
            const fs::path folder = markets / std::to_string(market) / std::to_string(level);
            const int count = counts[market - 1][level - 1];
            EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), count)
                << folder;
            for (int number = 1; number <= count; ++number) {
                const fs::path file = folder / (std::to_string(number) + ".asset");
                ASSERT_TRUE(fs::exists(file)) << file;
                ExpectWinnable(file, number);
            }
        }
}

// Each siege day's folder holds its levels 0 to 4, each winnable; the fifth is a bandit boss's.
TEST_F(ShippedLevelsTest, EverySiegeLevelLoadsAndLeavesRoomToWin) {
    const fs::path days = kMainLevels.parent_path() / "BanditLevelTask";
    for (int day = 1; day <= 6; ++day) {
        const fs::path folder = days / std::to_string(day);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 5) << folder;
        for (int number = 0; number < 5; ++number) {
            const fs::path file = folder / (std::to_string(number) + ".asset");
            ASSERT_TRUE(fs::exists(file)) << file;
            ExpectWinnable(file, number);
            const auto task =
                Engine::FromJson<LevelTaskObject>(*Engine::ParseJson(*Engine::Files::ReadText(file)));
            EXPECT_EQ(task->type == Bubble::Target::TargetType::Bandit, number == 4) << file;
        }
    }
}

}  // namespace
