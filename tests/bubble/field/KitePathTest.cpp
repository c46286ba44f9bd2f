#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/KitePath.h"
#include "bubble/field/PoolManager.h"
#include "engine/GameObject.h"
#include "support/FieldTest.h"

namespace {

using KitePath::Node;
using Names = std::vector<std::string>;

Names NamesOf(const std::vector<Node*>& nodes) {
    Names names;
    for (const Node* node : nodes) names.push_back(node->gameObject().name());
    return names;
}

Names NamesOf(const std::vector<Engine::Ref<Node>>& nodes) {
    std::vector<Node*> plain;
    for (const auto& node : nodes) plain.push_back(node.Get());
    return NamesOf(plain);
}

// The search done the long way: the unvisited nodes re-sorted stably by distance at every step.
std::optional<std::vector<Node*>> SortingSearch(const std::vector<Engine::Ref<Node>>& nodes, Node* start,
                                                Node* end) {
    if (start->Connections.empty()) return std::nullopt;
    if (start == end) return std::vector<Node*>{start};
    std::vector<Node*> unvisited;
    std::map<const Node*, float> distance;
    std::map<const Node*, Node*> previous;
    for (const auto& node : nodes) {
        unvisited.push_back(node.Get());
        distance[node.Get()] = FLT_MAX;
    }
    distance[start] = 0;
    while (!unvisited.empty()) {
        std::stable_sort(unvisited.begin(), unvisited.end(),
                         [&](const Node* a, const Node* b) { return distance[a] < distance[b]; });
        Node* current = unvisited.front();
        unvisited.erase(unvisited.begin());
        if (distance[current] == FLT_MAX) break;
        if (current == end) {
            std::vector<Node*> path;
            for (Node* at = current; at; at = previous.count(at) ? previous[at] : nullptr)
                path.insert(path.begin(), at);
            return path;
        }
        for (const auto& link : current->Connections) {
            const float candidate = distance[current] + KitePath::Distance(*current, *link);
            if (distance[link.Get()] > candidate) {
                distance[link.Get()] = candidate;
                previous[link.Get()] = current;
            }
        }
    }
    return std::vector<Node*>{};
}

class KitePathTest : public TestSupport::FieldTest {
protected:
    void BeforeField() override { TestSupport::RegisterEffects({Bubble::EffectsEnum::BubbleDestroy}); }

    // A kite level of lines 0 to lines - 1 with regular bubbles in these slots; the field adds an empty line
    // below them and the nodes reach one line further.
    void Load(int lines, const std::vector<ItemPosition>& cells) {
        std::string grid = "[";
        for (int line = 0; line < lines; ++line) {
            grid += std::string(line ? ", " : "") + R"({"line": )" + std::to_string(line) + R"(, "items": [)";
            std::string items;
            for (const ItemPosition& cell : cells)
                if (cell.line == line)
                    items += std::string(items.empty() ? "" : ", ") + R"({"row": )" +
                             std::to_string(cell.row) +
                             R"(, "mechanics": [{"id": "RegularBubbles", "data": {"color": 0}}]})";
            grid += items + "]}";
        }
        const std::string text =
            R"({"levelSettings": {"stepsCount": 5, "allowedColors": [1]}, "target": {"id": "Kite"}, "mechanicsSettings": [],)"
            R"( "field": )" +
            grid + "]}";
        ASSERT_EQ(field->LoadLevel(text, "fixture", nullptr), LevelLoadResult::Loaded);
    }
    Node* At(int line, int row) const {
        for (const auto& node : field->nodes)
            if (node->line == line && node->row == row) return node.Get();
        return nullptr;
    }
    Names Links(int line, int row) const { return NamesOf(At(line, row)->Connections); }
    // A node beyond the last slot of its line, as the level's nodes would be for a longer line.
    void AddNode(int line, int row) {
        Engine::GameObject* object =
            Engine::GameObject::Create(std::to_string(line) + "_" + std::to_string(row), &field->TR());
        auto* node = object->AddComponent<Node>();
        node->line = line;
        node->row = row;
        field->nodes.emplace_back(node);
    }
    std::optional<Names> Search(ItemPosition start, ItemPosition end) {
        const auto path = field->GetShortestPath(At(start.line, start.row), At(end.line, end.row));
        if (!path) return std::nullopt;
        return NamesOf(path->m_Nodes);
    }
};

TEST_F(KitePathTest, EachFreeSlotLinksToItsFreeNeighboursInOrder) {
    // Lines 0 to 2 given, line 3 added empty, nodes down to line 4.
    Load(3, {{1, 4}, {2, 6}});
    ASSERT_EQ(field->LinesCount(), 4);
    struct Case {
        ItemPosition slot;
        Names links;
    };
    const Case cases[] = {
        {{1, 4}, {}},                                   // occupied
        {{1, 3}, {"1_2", "0_3", "0_4", "2_3", "2_4"}},  // odd line; its right neighbour is occupied
        {{2, 5}, {"2_4", "1_5", "3_4", "3_5"}},         // even line; right and upper left occupied
        {{0, 0}, {"0_1", "1_0"}},                       // the ceiling line: nothing above
        {{0, 10}, {"0_9", "1_9"}},                      // last slot of a line: nothing right
        {{3, 9}, {"3_8", "2_9", "2_10"}},               // the grid's last line: nothing below
        {{4, 0}, {"4_1", "3_0"}},                       // the node line below the grid: never down
        {{4, 10}, {"4_9", "3_9"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Links(c.slot.line, c.slot.row), c.links) << c.slot.line << "_" << c.slot.row;
    EXPECT_EQ(NamesOf(field->GetConnectionsUnitRadius(1, 4)),
              (Names{"1_3", "1_5", "0_4", "0_5", "2_4", "2_5"}))
        << "the slot's own cell only clears the links of its node";

    // Nodes past the last slot: a line of the grid never links right from its last slot, the line below
    // the grid always does.
    AddNode(3, 10);
    AddNode(4, 11);
    field->UpdateConnections();
    EXPECT_EQ(Links(3, 9), (Names{"3_8", "2_9", "2_10"}));
    EXPECT_EQ(Links(4, 10), (Names{"4_9", "4_11", "3_9", "3_10"}));
}

TEST_F(KitePathTest, ShortestPaths) {
    struct Case {
        const char* name;
        std::vector<ItemPosition> cells;
        ItemPosition start, end;
        std::optional<Names> path;
    };
    std::vector<ItemPosition> wall;
    for (int row = 0; row < 10; ++row) wall.push_back({1, row});
    const Case cases[] = {
        {"from an occupied slot: none", {{1, 4}}, {1, 4}, {0, 0}, std::nullopt},
        {"start is end", {}, {2, 2}, {2, 2}, Names{"2_2"}},
        {"unreachable end: no node", wall, {3, 0}, {0, 5}, Names{}},
        {"equally short, reached in one step: the node made first",
         {},
         {2, 5},
         {0, 5},
         Names{"2_5", "1_4", "0_5"}},
        // 3_8, 3_9, 2_10 and 1_7, 0_8, 0_9 are as long; 2_10 has its distance after the short first step
        // right, 0_9 only after the second step up.
        {"equally short: the node whose distance was set first",
         {{1, 8}, {2, 9}},
         {2, 8},
         {1, 9},
         Names{"2_8", "3_8", "3_9", "2_10", "1_9"}},
        {"around an occupied slot", {{1, 4}}, {2, 5}, {0, 5}, Names{"2_5", "1_5", "0_5"}},
        {"along a line", {}, {3, 2}, {3, 5}, Names{"3_2", "3_3", "3_4", "3_5"}},
    };
    for (const Case& c : cases) {
        field->ClearAll();
        Load(3, c.cells);
        EXPECT_EQ(Search(c.start, c.end), c.path) << c.name;
    }
    const auto path = field->GetShortestPath(At(2, 5), At(0, 5));
    ASSERT_TRUE(path);
    EXPECT_NEAR(path->m_Length, 2 * std::hypot(0.5f, 0.875f), 1e-5f);

    EXPECT_THROW(field->GetShortestPath(nullptr, At(0, 5)), std::invalid_argument);
    EXPECT_THROW(field->GetShortestPath(At(0, 5), nullptr), std::invalid_argument);
}

TEST_F(KitePathTest, EqualDistancesKeepTheOrderOfTheStepwiseStableSort) {
    // Random fields, a third of the slots occupied: many paths tie, and which node goes first then depends
    // on when each distance fell.
    std::mt19937 random(7);
    std::bernoulli_distribution occupied(0.3);
    for (int level = 0; level < 20; ++level) {
        std::vector<ItemPosition> cells;
        for (int line = 0; line < 3; ++line)
            for (int row = 0; row < SlotCount(line); ++row)
                if (occupied(random)) cells.push_back({line, row});
        field->ClearAll();
        Load(3, cells);
        std::uniform_int_distribution<size_t> pick(0, field->nodes.size() - 1);
        for (int search = 0; search < 40; ++search) {
            Node* start = field->nodes[pick(random)].Get();
            Node* end = field->nodes[pick(random)].Get();
            const auto path = field->GetShortestPath(start, end);
            const auto expected = SortingSearch(field->nodes, start, end);
            ASSERT_EQ(path.has_value(), expected.has_value());
            if (path) {
                EXPECT_EQ(NamesOf(path->m_Nodes), NamesOf(*expected))
                    << "level " << level << ": " << start->gameObject().name() << " to "
                    << end->gameObject().name();
            }
        }
    }
}

TEST_F(KitePathTest, DestroyLineClearsFromTheLineDown) {
    struct Case {
        int line;
        bool destroyed;
        int cellsLeft;
    };
    // Lines 0 to 3 with five cells, line 4 empty.
    const Case cases[] = {{5, false, 5}, {4, true, 5}, {3, true, 3}, {0, true, 0}};
    for (const Case& c : cases) {
        field->ClearAll();
        Load(4, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 5}});
        const int effects = TestSupport::Playing(Bubble::EffectsEnum::BubbleDestroy);
        EXPECT_EQ(field->DestroyLine(c.line), c.destroyed) << c.line;
        EXPECT_EQ(static_cast<int>(field->GetAllItems().size()), c.cellsLeft) << c.line;
        EXPECT_EQ(TestSupport::Playing(Bubble::EffectsEnum::BubbleDestroy) - effects, 5 - c.cellsLeft)
            << c.line;
        EXPECT_EQ(field->LinesCount(), 5) << "the lines stay";
    }
}

TEST_F(KitePathTest, GetLineIsTheLastLineOfTheGrid) {
    EXPECT_EQ(field->GetLine(), 0);
    field->TryCreateNewFieldLine(0);
    EXPECT_EQ(field->GetLine(), 0);
    field->TryCreateNewFieldLine(3);
    EXPECT_EQ(field->GetLine(), 3);
}

TEST_F(KitePathTest, TheEndOfATurnRelinksTheGraph) {
    Load(3, {{0, 0}, {1, 0}, {2, 0}});
    ASSERT_EQ(field->LinesCount(), 4);
    EXPECT_EQ(Links(3, 1), (Names{"3_0", "3_2", "2_1", "2_2"}));
    gun->SetStepsCount(5);
    AddBubble(3, 0, 1);  // the turn's shot, hanging on the column
    field->DropCadr();
    ASSERT_TRUE(TestSupport::StepUntil([&] { return field->LinesCount() == 5; }));
    EXPECT_TRUE(At(3, 0)->Connections.empty());
    EXPECT_EQ(Links(3, 1), (Names{"3_2", "2_1", "2_2", "4_1", "4_2"})) << "line 4 is now a line of the grid";
    EXPECT_EQ(Links(4, 0), (Names{"4_1"}));
}

}  // namespace
