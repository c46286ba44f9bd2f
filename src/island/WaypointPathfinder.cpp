#include "island/WaypointPathfinder.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/physics/Physics.h"

using Engine::Vector3;

void NodeHeap::Place(int at, NodeSearch entry) {
    sortedOpenList[static_cast<std::size_t>(at)] = entry;
    nodes_[static_cast<std::size_t>(entry.id)].sortedIndex = at;
}

void NodeHeap::SiftUp(int at) {
    const NodeSearch entry = sortedOpenList[static_cast<std::size_t>(at)];
    while (at > 0) {
        const int parent = (at - 1) / 2;
        const NodeSearch above = sortedOpenList[static_cast<std::size_t>(parent)];
        if (above.Fv <= entry.Fv) break;
        Place(at, above);
        at = parent;
    }
    Place(at, entry);
}

void NodeHeap::BHInsertNode(NodeSearch entry) {
    sortedOpenList.push_back(entry);
    SiftUp(Count() - 1);
}

int NodeHeap::BHGetLowest() {
    if (sortedOpenList.empty()) return -1;
    const int lowest = sortedOpenList.front().id;
    nodes_[static_cast<std::size_t>(lowest)].sortedIndex = -1;
    const NodeSearch last = sortedOpenList.back();
    sortedOpenList.pop_back();
    if (sortedOpenList.empty()) return lowest;
    const int count = Count();
    int at = 0;
    while (true) {
        int child = 2 * at + 1;
        if (child >= count) break;
        if (child + 1 < count && sortedOpenList[static_cast<std::size_t>(child + 1)].Fv <
                                     sortedOpenList[static_cast<std::size_t>(child)].Fv)
            ++child;
        if (last.Fv <= sortedOpenList[static_cast<std::size_t>(child)].Fv) break;
        Place(at, sortedOpenList[static_cast<std::size_t>(child)]);
        at = child;
    }
    Place(at, last);
    return lowest;
}

void NodeHeap::BHSortNode(int id, float F) {
    const int at = nodes_[static_cast<std::size_t>(id)].sortedIndex;
    sortedOpenList[static_cast<std::size_t>(at)].Fv = F;
    SiftUp(at);
}

void QueuePath::Set(Vector3 start, Vector3 end, std::vector<Vector3>* path,
                    std::function<void(bool)> callback, bool ignoreLockedPoint) {
    startPos = start;
    endPos = end;
    storePath = path;
    OnCompleteCalculatePath = std::move(callback);
    ignoreLock = ignoreLockedPoint;
}

void QueuePath::CompleteCalcuatePath(bool successful) {
    // Cleared first: the callback may start another request.
    const std::function<void(bool)> callback = std::move(OnCompleteCalculatePath);
    OnCompleteCalculatePath = nullptr;
    storePath = nullptr;
    if (callback) callback(successful);
}

void WaypointPathfinder::Init() {
    Map.clear();
    NamedNodes.clear();
    for (WaypointNode* node : gameObject().GetComponentsInChildren<WaypointNode>()) {
        node->ID = static_cast<std::int32_t>(Map.size());
        Map.emplace_back(node);
        if (node->nodeName.empty()) continue;
        if (!NamedNodes.try_emplace(node->nodeName, node).second)
            std::cout << "WaypointNode with name \"" << node->nodeName << "\" already exists." << std::endl;
    }
    searchNodes.assign(Map.size(), {});
    openList.assign(Map.size(), nullptr);
    closedList.assign(Map.size(), nullptr);
}

Vector3 WaypointPathfinder::GetNamedPoint(std::string_view name) const {
    const auto found = NamedNodes.find(name);
    if (found == NamedNodes.end() || !found->second)
        throw std::out_of_range(Engine::Text::Format("Not found point {0}", std::string(name)));
    return found->second->position;
}

void WaypointPathfinder::InsertInQueue(Vector3 startPos, Vector3 endPos, std::vector<Vector3>& path,
                                       std::function<void(bool)> callback, bool ignoreLockedPoint) {
    QueuePath request;
    if (!cashedPath.empty()) {
        request = std::move(cashedPath.top());
        cashedPath.pop();
    }
    request.Set(startPos, endPos, &path, std::move(callback), ignoreLockedPoint);
    const bool found = TryFindPath(request);
    request.CompleteCalcuatePath(found);
    cashedPath.push(std::move(request));
}

std::optional<WaypointListNode> WaypointPathfinder::FindClosestNode(Vector3 position) const {
    const WaypointNode* closest = nullptr;
    float best = 0;
    for (const auto& held : Map) {
        const WaypointNode* node = held.Get();
        if (!node) continue;
        const float distance = (node->position - position).SqrMagnitude();
        if (!closest || distance < best) {
            closest = node;
            best = distance;
        }
    }
    if (!closest) return std::nullopt;
    WaypointListNode found;
    found.position = closest->position;
    found.ID = closest->ID;
    found.neighbors = &closest->neighbors;
    return found;
}

bool WaypointPathfinder::CheckEndPosition(Vector3 end) const {
    if (DisallowedTags.empty()) return true;
    constexpr std::size_t kMaxHits = 64;
    const auto hits = Engine::Physics::SphereCastAll(end + Vector3::up(), 0.5f, Vector3::down(), 1.5f);
    for (std::size_t i = 0; i < hits.size() && i < kMaxHits; ++i) {
        if (!hits[i].collider) continue;
        const std::string& tag = hits[i].collider->gameObject().tag();
        if (std::find(DisallowedTags.begin(), DisallowedTags.end(), tag) != DisallowedTags.end())
            return false;
    }
    return true;
}

bool WaypointPathfinder::TryFindPath(QueuePath& request) {
    std::vector<Vector3>& path = *request.storePath;
    path.clear();
    const std::optional<WaypointListNode> start = FindClosestNode(request.startPos);
    const std::optional<WaypointListNode> end = FindClosestNode(request.endPos);
    freeSpot = CheckEndPosition(request.endPos);
    if (!start || !end) return false;
    Map[static_cast<std::size_t>(start->ID)]->locked = false;
    if (!request.ignoreLock && Map[static_cast<std::size_t>(end->ID)]->locked) return false;
    endNode = *end;

    std::fill(openList.begin(), openList.end(), nullptr);
    std::fill(closedList.begin(), closedList.end(), nullptr);
    sortedOpenList.Clear();
    WaypointListNode& first = searchNodes[static_cast<std::size_t>(start->ID)];
    first = *start;
    openList[static_cast<std::size_t>(first.ID)] = &first;
    sortedOpenList.BHInsertNode({first.ID, 0});
    while (true) {
        const int lowest = sortedOpenList.BHGetLowest();
        if (lowest < 0) return false;
        currentNode = openList[static_cast<std::size_t>(lowest)];
        closedList[static_cast<std::size_t>(lowest)] = currentNode;
        openList[static_cast<std::size_t>(lowest)] = nullptr;
        if (currentNode->ID == endNode.ID) break;
        NeighbourCheck();
    }

    for (const WaypointListNode* node = currentNode; node; node = node->parent)
        path.push_back(node->position);
    std::reverse(path.begin(), path.end());
    if (freeSpot && SearchMethod == WaypointMethod::ExactPosition) {
        path.push_back(request.endPos);
        const std::size_t n = path.size();
        if (n >= 3 &&
            Vector3::Distance(path[n - 1], path[n - 3]) < Vector3::Distance(path[n - 3], path[n - 2]))
            path.erase(path.begin() + static_cast<std::ptrdiff_t>(n - 2));
    }
    if (path.size() >= 2 &&
        Vector3::Distance(path[1], request.startPos) < Vector3::Distance(path[0], path[1]))
        path.erase(path.begin());
    return true;
}

void WaypointPathfinder::NeighbourCheck() {
    for (const auto& held : *currentNode->neighbors) {
        const WaypointNode* neighbour = held.Get();
        if (!neighbour) continue;
        const auto id = static_cast<std::size_t>(neighbour->ID);
        // A node of another graph, or one made after Init, is not part of this one.
        if (neighbour->ID < 0 || id >= Map.size() || Map[id].Get() != neighbour) continue;
        if (closedList[id]) continue;
        const float cost = currentNode->G + Vector3::Distance(currentNode->position, neighbour->position);
        if (WaypointListNode* open = openList[id]) {
            if (cost < open->G) {
                open->parent = currentNode;
                open->G = cost;
                open->F = open->G + open->H;
                sortedOpenList.BHSortNode(open->ID, open->F);
            }
            continue;
        }
        WaypointListNode& node = searchNodes[id];
        node = {};
        node.position = neighbour->position;
        node.ID = neighbour->ID;
        node.neighbors = &neighbour->neighbors;
        node.parent = currentNode;
        node.H = Vector3::Distance(endNode.position, neighbour->position);
        node.G = cost;
        node.F = node.G + node.H;
        openList[id] = &node;
        sortedOpenList.BHInsertNode({node.ID, node.F});
    }
}
