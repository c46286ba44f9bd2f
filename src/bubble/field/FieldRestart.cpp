/*
 * Clears the field and builds a level on it from its text. Restart resets the old state, picks the
 * text by level kind, number and A/B group, and hands it to LoadLevel. That has ProcessJsonData
 * turn the text into settings, goal, gifts, ropes and cells, and then starts the parts that need
 * the finished cells. The order matters: the manager must exist before layers are filed with it,
 * and colours are generated only once every cell's group is known. A failure ends in LoadFailed
 * without calling onComplete.
 */
#include <exception>
#include <string>

#include "bubble/field/FieldController.h"
#include "bubble/field/KitePath.h"
#include "bubble/field/LevelFileData.h"
#include "bubble/field/LevelScene.h"
#include "bubble/field/NewColorGenerator.h"
#include "bubble/mechanics/BanditBubbles.h"
#include "bubble/mechanics/DoubleBubble.h"
#include "bubble/mechanics/GiftController.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RopeController.h"
#include "bubble/mechanics/VortexBubble.h"
#include "bubble/mechanics/VortexController.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "engine/Templates.h"

namespace {

using Bubble::Mechanics::Base::IColorizable;
using Bubble::Mechanics::Base::Mechanic;
using Bubble::Mechanics::Base::MechanicPtr;
using Bubble::Mechanics::Logic::DoubleBubble;
using Bubble::Mechanics::Logic::MechanicBase;

// Width of the colour grid: rows 0 to 10 on even lines, while odd lines use only 0 to 9.
constexpr int kGridRows = 11;

std::shared_ptr<Bubble::Mechanics::Base::IMechanic> CreateLogic(const LevelLayerData& layer) {
    // A layer without data gets a default Json, so Create always receives an object to read.
    return MechanicBase::Create(layer.id, layer.data ? *layer.data : Engine::Json());
}

// The level text of the field's level kind, number and the player's A/B group, with the asset's name; empty
// when there is no Core, the kind names no folder or no asset has either name.
std::string ChooseLevelText(FieldController& field, std::string& assetName) {
    if (!Core::HasInstance()) return {};
    Core* core = Core::Instance();
    GameController* game = core->GameController();
    AssetBundlesLoader* loader = core->AssetBundlesLoader();
    const ProgressData* progress =
        core->StorageController() ? core->StorageController()->Progress() : nullptr;
    if (!game || !loader || !progress) return {};
    std::string group = game->GetABTestGroupId();
    // The group may not be assigned yet; it is then set up and read once more, because it becomes
    // part of the asset name.
    if (group.empty()) {
        game->InitABTesting();
        group = game->GetABTestGroupId();
    }
    Engine::Debug::Log(std::string(ToString(field.type)) + "/" + std::to_string(field.idOfTrick) + "/" +
                       std::to_string(field.levelNumber) + "_" + group);
    // idOfTrick goes in by reference and may be changed on the field, so the log above shows the
    // value from before the choice.
    const auto place =
        FieldController::ChooseLevelAsset(field.type, field.isAdvanced, field.idOfTrick, field.levelNumber,
                                          progress->market_LastPlayedMarketId, progress->MarketItems);
    if (!place) return {};
    const std::string number = std::to_string(place->number);
    // The group's own variant is tried first and the plain number second: for group A and level
    // 12, MainLevelTasks/12_A and then MainLevelTasks/12. Is_AB_Level records whether the first
    // was found, and assetName keeps the last name tried for the caller's error messages.
    assetName = place->folder + "/" + number + "_" + group;
    std::shared_ptr<LevelTaskObject> asset = loader->GetTaskAsset(place->folder, number + "_" + group);
    field.Is_AB_Level = asset != nullptr;
    if (!asset) {
        assetName = place->folder + "/" + number;
        asset = loader->GetTaskAsset(place->folder, number);
    }
    return asset ? asset->levelData : std::string();
}

}  // namespace

// A field that is not advanced takes the main levels whatever its type. Kinds without a folder
// give nullopt, which the caller turns into an empty text.
std::optional<LevelAssetPlace> FieldController::ChooseLevelAsset(
    AdvancedType type, bool isAdvanced, int& idOfTrick, int levelNumber, int lastPlayedMarketId,
    const std::vector<MarketItem_Data>& markets) {
    if (!isAdvanced || type == AdvancedType::TheTowerOfLevels)
        return LevelAssetPlace{"MainLevelTasks", levelNumber};
    switch (type) {
        case AdvancedType::Drakkar:
            return LevelAssetPlace{"DrakkarLevelTask/" + std::to_string(idOfTrick), levelNumber};
        case AdvancedType::Bandit:
            // Trick 0 is read as 1, and the change reaches the caller's variable through the
            // reference.
            if (idOfTrick == 0) idOfTrick = 1;
            return LevelAssetPlace{"BanditLevelTask/" + std::to_string(idOfTrick), levelNumber};
        case AdvancedType::Market:
            // The market's own progress decides here, and levelNumber is ignored. Last played id 2
            // with MarketLevel 3 and BubbleLevel 4 gives MarketLevelTask/3/3 and number 5. Without
            // a market of that id there is no asset.
            for (const MarketItem_Data& market : markets) {
                if (market.Id != lastPlayedMarketId) continue;
                return LevelAssetPlace{"MarketLevelTask/" + std::to_string(lastPlayedMarketId + 1) + "/" +
                                           std::to_string(market.MarketLevel),
                                       market.BubbleLevel + 1};
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

LevelLoadResult FieldController::Restart(std::function<void()> onComplete, bool fromRetry) {
    isFromRetry = fromRetry;
    if (topBorder) topBorder->SetActive(true);
    if (others) others->SetActive(true);
    ResetLevelState();
    // A first start plays once the level run's task panel has shown the goal; a retry once it has scrolled
    // in.
    if (!fromRetry) Hold("task panel");
    if (_parts) _parts->Restarting();
    DestroyAllItems();
    // Emptied so that a kite level builds its path nodes anew; ProcessJsonData keeps a list that
    // is not empty.
    nodes.clear();
    if (gun) gun->gameObject().SetActive(true);

    std::string assetName = "level file";
    std::string text;
    // An exception leaves text empty, so it ends in the same LoadFailed return as a level that was
    // not found. The old cells are already gone by then.
    try {
        text = ChooseLevelText(*this, assetName);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("[x] FieldController >> Restart(): " + assetName + ": " + e.what());
    }
    if (text.empty()) {
        Engine::Debug::LogError("[x] FieldController >> Restart(): no level " + std::string(ToString(type)) +
                                "/" + std::to_string(idOfTrick) + "/" + std::to_string(levelNumber));
        loadResult = LevelLoadResult::LoadFailed;
        return loadResult;
    }
    return LoadLevel(text, assetName, std::move(onComplete));
}

LevelLoadResult FieldController::LoadLevel(const std::string& text, const std::string& fileName,
                                           std::function<void()> onComplete) {
    // Must come before ProcessJsonData, which files priorities and layers through the manager
    // without a null check.
    if (!MM) MM = std::make_unique<Bubble::MechanicManager>(*this);
    if (_parts) _parts->NewAttempt();
    // The colours the gun dealt belong to the previous level; colour fallbacks take this level's.
    if (gun) gun->avaliableColors.clear();
    // Success also proves that _parts is set, since ProcessJsonData fails without it; the calls
    // below rely on that, and on the RopeController it creates.
    if (!ProcessJsonData(text, fileName)) {
        loadResult = LevelLoadResult::LoadFailed;
        return loadResult;
    }
    MM->InitRandomMechanics();
    MM->InitColorizable();
    // Locks depend on whole stacks, so they are worked out after all cells have been built.
    UpdateLocks();
    _parts->StartGoal([this] { MoveField(); });
    if (gun) gun->Init(*this);
    RopeController->InitRopes();
    _parts->StartAttempt();
    TR().SetPosition(LevelScene::kFieldRootStart);
    // Set before onComplete runs, so the callback already reads the new result. The initial move
    // starts only after the callback returns.
    loadResult = LevelLoadResult::Loaded;
    if (onComplete) onComplete();
    InitialMove(nullptr);
    return loadResult;
}

bool FieldController::ProcessJsonData(const std::string& text, const std::string& fileName) {
    std::string fault;
    // The text is parsed before anything is cleared, so an unreadable file leaves the grid and the
    // controllers as they were and resets only LevelSettings.
    auto level = ReadLevelFile(text, fault);
    if (!level) {
        Engine::Debug::LogError("[x] FieldController >> ProcessJsonData(): " + fileName + ": " + fault);
        LevelSettings = {};
        return false;
    }
    _grid.Clear();
    // Fresh controllers per level, so ropes, gifts and vortexes of the previous one do not carry
    // over.
    RopeController = std::make_unique<Bubble::Rope::RopeController>(*this);
    GiftController = std::make_unique<::GiftController>();
    VortexController = std::make_unique<::VortexController>(*this);
    LevelSettings = level->levelSettings;
    // Creating the goal can fail too, but by now the grid has been cleared.
    if (!_parts || !_parts->NewLevel(level->target)) {
        Engine::Debug::LogError("[x] FieldController >> ProcessJsonData(): " + fileName +
                                (_parts ? ": no goal class for '" + level->target.id + "'"
                                        : std::string(": no level run on the field")));
        LevelSettings = {};
        return false;
    }
    for (const LevelPriorityData& priority : level->priorities) MM->AddPriority(priority.id, priority.table);
    for (const LevelGiftSetData& set : level->giftSets) {
        GiftController::GiftData gift{set.giftKey, {}};
        // Gift contents are stored as bare logics: they are neither wrapped in a Mechanic nor
        // filed with the manager here.
        for (const LevelLayerData& layer : set.mechanicsData) gift.mechanics.push_back(CreateLogic(layer));
        GiftController->gifts.push_back(std::move(gift));
    }

    const int lines = static_cast<int>(level->field.size());
    // Cells start at -1 and take their group below. With 4 lines the grid is 11 by 4, and (10, 1)
    // and (10, 3) become 0. It is indexed by the file's line numbers, which must stay below the
    // number of lines.
    ColorGrid grid(kGridRows, lines, -1);
    for (int line = 1; line < lines; line += 2) grid(kGridRows - 1, line) = 0;  // odd lines have no row 10
    for (const LevelLineData& line : level->field) {
        TryCreateNewFieldLine(line.line);
        for (const LevelCellData& cell : line.items) {
            FieldItemPtr item = CreateEmptyFieldItem(Engine::Instantiate(itemPrefab));
            item->SetPosition(line.line, cell.row, true, false);
            std::vector<MechanicPtr> stack;
            for (const LevelLayerData& layer : cell.mechanics) {
                // A rope part goes to the RopeController and adds no layer to the cell.
                if (layer.rope) {
                    RopeController->SortRopePart(*layer.rope);
                    continue;
                }
                std::shared_ptr<Bubble::Mechanics::Base::IMechanic> logic;
                if (layer.bandit) {
                    _parts->AddBanditPart(*layer.bandit);
                    // Bandit logic is built from the layer's data directly, so a bandit layer must
                    // carry data. It writes no group to the colour grid.
                    logic = Bubble::Mechanics::Logic::BanditBubbles::FromData(*layer.data);
                } else {
                    logic = CreateLogic(layer);
                    // Each coloured layer overwrites the cell's entry, so with several in one
                    // stack the last one read, the lowest, sets the group.
                    if (const auto* colorizable = dynamic_cast<IColorizable*>(logic.get()))
                        grid(cell.row, line.line) = colorizable->Group();
                    else if (const auto* twoColour = dynamic_cast<DoubleBubble*>(logic.get()))
                        grid(cell.row, line.line) = twoColour->group;
                    // The controller shares ownership of the vortex with its layer. This has to
                    // happen before logic is moved into Mechanic::Create.
                    if (auto vortex =
                            std::dynamic_pointer_cast<Bubble::Mechanics::Logic::VortexBubble>(logic))
                        VortexController->vortexes.push_back(std::move(vortex));
                }
                if (MechanicPtr wrapped = Mechanic::Create(item, std::move(logic))) {
                    MM->SortMechanic(wrapped.get());
                    stack.push_back(std::move(wrapped));
                }
            }
            // Reached by a cell that holds only rope parts, for example: its object is destroyed
            // and the cell never enters the field.
            if (stack.empty()) {
                if (item->TR()) Engine::Destroy(*item->TR());
                continue;
            }
            // The stack is complete before the cell is added, so the field does not receive an
            // empty one from here.
            item->SetMechanics(std::move(stack));
            AddItemToField(item);
        }
    }
    // Runs after the loop because the generator works on the whole grid of groups, within the
    // level's group sizes and allowed colours.
    colors = NewColorGenerator::GenerateColors(grid, nullptr, LevelSettings.minGroupSize,
                                               LevelSettings.maxGroupSize, LevelSettings.allowedColors);
    // Line indices start at 0, so the count names the line just after the last one.
    TryCreateNewFieldLine(LinesCount());

    if (GoalKind() != Bubble::Target::TargetType::Kite) return true;
    if (nodes.empty()) {
        // The bound is inclusive, so nodes also cover one line beyond the last. With 12 lines j
        // runs from 0 to 12.
        for (int j = 0; j <= LinesCount(); ++j) {
            for (int k = 0; k < SlotCount(j); ++k) {
                Engine::GameObject* object = Engine::Instantiate(node, &TR());
                auto* pathNode = object ? object->GetComponent<KitePath::Node>() : nullptr;
                // An instance without a Node component gets no entry in the list.
                if (!pathNode) continue;
                pathNode->line = j;
                pathNode->row = k;
                const Engine::Vector2 local = CellLocalPosition(j, k);
                object->transform().SetLocalPosition({local.x, local.y, 0});
                object->SetName(std::to_string(j) + "_" + std::to_string(k));
                nodes.emplace_back(pathNode);
            }
        }
    }
    // Connections need the full set of nodes, so they are made after the loops, and also when
    // existing nodes were kept.
    UpdateConnections();
    return true;
}
