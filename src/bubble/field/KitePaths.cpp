#include "bubble/field/KitePaths.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <queue>
#include <stdexcept>

#include "bubble/field/FieldController.h"

namespace {

std::int64_t SlotKey(int line, int row) {
    return (static_cast<std::int64_t>(line) << 32) | static_cast<std::uint32_t>(row);
}

}  // namespace

KitePaths::NodesBySlot KitePaths::MapNodes() const {
    NodesBySlot bySlot;
    bySlot.reserve(field_.nodes.size());
    for (const auto& ref : field_.nodes)
        if (KitePath::Node* node = ref.Get()) bySlot.emplace(SlotKey(node->line, node->row), node);
    return bySlot;
}

std::vector<Engine::Ref<KitePath::Node>> KitePaths::Links(int line, int row,
                                                          const NodesBySlot& bySlot) const {
    const bool gridLine = line >= 0 && line < field_.LinesCount();
    const bool right = !gridLine || row < static_cast<int>(field_.Lines()[line].size()) - 1;
    const bool lower = line < field_.LinesCount() - 1;
    // In the order of NeighbourPlaces: left, right, the two above, the two below.
    const std::array<bool, 6> wanted{row > 0, right, line > 0, line > 0, lower, lower};
    const auto places = NeighbourPlaces(line, row);
    std::vector<Engine::Ref<KitePath::Node>> links;
    for (size_t i = 0; i < places.size(); ++i) {
        const ItemPosition place = places[i];
        if (!wanted[i] || field_.GetItemByIds(place.line, place.row)) continue;
        const auto found = bySlot.find(SlotKey(place.line, place.row));
        if (found != bySlot.end()) links.emplace_back(found->second);
    }
    return links;
}

std::vector<Engine::Ref<KitePath::Node>> KitePaths::GetConnectionsUnitRadius(int line, int row) const {
    return Links(line, row, MapNodes());
}

void KitePaths::UpdateConnections() const {
    const NodesBySlot bySlot = MapNodes();
    for (const auto& ref : field_.nodes) {
        KitePath::Node* node = ref.Get();
        if (!node) continue;
        if (field_.GetItemByIds(node->line, node->row))
            node->Connections.clear();
        else
            node->Connections = Links(node->line, node->row, bySlot);
    }
}

std::optional<KitePath::Path> KitePaths::GetShortestPath(KitePath::Node* start, KitePath::Node* end) const {
    if (!start || !end) throw std::invalid_argument("GetShortestPath: start and end must be given");
    if (start->Connections.empty()) return std::nullopt;
    KitePath::Path path;
    if (start == end) {
        path.m_Nodes.emplace_back(start);
        return path;
    }

    // Re-sorting the unvisited nodes stably by distance at every step puts a node whose distance fell to its
    // value at an earlier step before one that reached it later, and nodes lowered in the same step in their
    // order before it. A stamp per distance change, given in that order, keeps the same order in a heap.
    std::unordered_map<const KitePath::Node*, int> index;
    index.reserve(field_.nodes.size());
    std::vector<KitePath::Node*> all;
    all.reserve(field_.nodes.size());
    for (const auto& ref : field_.nodes) {
        KitePath::Node* node = ref.Get();
        if (node && index.emplace(node, static_cast<int>(all.size())).second) all.push_back(node);
    }
    const auto startAt = index.find(start);
    const auto endAt = index.find(end);
    if (startAt != index.end() && endAt != index.end()) {
        struct Entry {
            float distance;
            std::uint64_t stamp;
            int node;
            bool operator<(const Entry& other) const {
                return distance != other.distance ? distance < other.distance : stamp < other.stamp;
            }
        };
        struct Later {
            bool operator()(const Entry& a, const Entry& b) const { return b < a; }
        };
        const int count = static_cast<int>(all.size());
        std::vector<float> distance(count, FLT_MAX);
        std::vector<std::uint64_t> stamp(count);
        for (int i = 0; i < count; ++i) stamp[i] = static_cast<std::uint64_t>(i);
        std::uint64_t nextStamp = static_cast<std::uint64_t>(count);
        std::vector<int> previous(count, -1);
        std::priority_queue<Entry, std::vector<Entry>, Later> open;
        const int first = startAt->second;
        const int last = endAt->second;
        distance[first] = 0;
        open.push({0, stamp[first], first});
        // The nodes lowered by the current step with their distance and stamp before it.
        std::vector<Entry> lowered;
        // Nodes never reached keep the largest float and are never taken: the search ends with the open list.
        while (!open.empty()) {
            const Entry taken = open.top();
            open.pop();
            const int current = taken.node;
            // An entry left behind by a later change of the node's distance.
            if (taken.stamp != stamp[current]) continue;
            if (current == last) {
                for (int at = current; at >= 0; at = previous[at]) path.m_Nodes.emplace_back(all[at]);
                std::reverse(path.m_Nodes.begin(), path.m_Nodes.end());
                break;
            }
            lowered.clear();
            for (const auto& link : all[current]->Connections) {
                const KitePath::Node* linked = link.Get();
                const auto at = linked ? index.find(linked) : index.end();
                if (at == index.end()) continue;
                const int next = at->second;
                const float candidate = distance[current] + KitePath::Distance(*all[current], *linked);
                if (distance[next] <= candidate) continue;
                lowered.push_back({distance[next], stamp[next], next});
                distance[next] = candidate;
                previous[next] = current;
            }
            std::sort(lowered.begin(), lowered.end());
            for (const Entry& before : lowered) {
                stamp[before.node] = nextStamp++;
                open.push({distance[before.node], stamp[before.node], before.node});
            }
        }
    }
    path.Bake();
    return path;
}
