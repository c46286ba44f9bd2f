/*
 * Runs A* over a waypoint graph that Init copies into flat arrays indexed by node ID, so a request
 * made before Init finds no nodes. InsertInQueue passes a request to TryFindPath, which picks the
 * nodes nearest the two positions, then repeatedly takes the lowest entry from the heap and lets
 * NeighbourCheck open or improve its neighbours. The heap and the search share searchNodes: the
 * heap writes sortedIndex there, the search writes parent, G and mark. A destroyed node is merely
 * flagged, which leaves the other IDs valid.
 */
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
    // Entries move through here so that sortedIndex follows them; BHSortNode finds an open node's
    // entry by that index without a scan.
    nodes_[static_cast<std::size_t>(entry.id)].sortedIndex = at;
}

void NodeHeap::SiftUp(int at) {
    // The entry is held aside while greater parents move down into the gap, and is written once at
    // its final place.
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
    // The new entry overwrites the infinite end entry and a fresh one is appended, so Count() - 1
    // is the new entry's index.
    sortedOpenList.back() = entry;
    sortedOpenList.push_back(kEnd);
    SiftUp(Count() - 1);
}

int NodeHeap::BHGetLowest() {
    const int count = Count() - 1;  // after the removal
    if (count < 0) return -1;
    NodeSearch* heap = sortedOpenList.data();
    const int lowest = heap[0].id;
    nodes_[static_cast<std::size_t>(lowest)].sortedIndex = -1;
    // The last real entry fills the hole left at the root. With keys 1, 3, 2, 5 the 5 is held, 2
    // moves up to the root as the lesser child, and 5 lands in its place, leaving 2, 3, 5.
    const NodeSearch last = heap[count];
    sortedOpenList.pop_back();
    sortedOpenList.back() = kEnd;
    // The removed entry was the sole one; going on would put it back over the end entry.
    if (count == 0) return lowest;
    int at = 0;
    for (int child = 1; child < count; child = 2 * at + 1) {
        // The second child only when its key is less; past the end it is the infinite one. Chosen without a
        // branch, as either is as likely.
        child += heap[child + 1].Fv < heap[child].Fv ? 1 : 0;
        if (last.Fv <= heap[child].Fv) break;
        Place(at, heap[child]);
        at = child;
    }
    Place(at, last);
    return lowest;
}

void NodeHeap::BHSortNode(int id, float F) {
    const int at = nodes_[static_cast<std::size_t>(id)].sortedIndex;
    // The key may only be lowered, since the entry is sifted up and never down. The node must be
    // open, or sortedIndex does not point at its entry.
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
        // IDs are handed out to the whole graph before any neighbour is read, because a node may
        // list one that comes later in the hierarchy.
        node->ID = static_cast<std::int32_t>(Map.size());
        Map.emplace_back(node);
        if (node->nodeName.empty()) continue;
        if (!NamedNodes.try_emplace(node->nodeName, node).second)
            std::cout << "WaypointNode with name \"" << node->nodeName << "\" already exists." << std::endl;
    }
    searchNodes.clear();
    neighbourIds.clear();
    // Holds one element more than there are nodes, so the last node also has an end: nodes with 2
    // and 1 neighbours give 0, 2, 3.
    firstNeighbour.assign(1, 0);
    openMark = 0;
    for (const auto& node : Map) {
        node->graph_ = this;
        // The position is copied, so a node moved afterwards is searched at its old place until
        // Init runs again, while GetNamedPoint reads the node itself.
        searchNodes.push_back({.position = node->position});
        for (const auto& held : node->neighbors) {
            const WaypointNode* neighbour = held.Get();
            // An empty entry, and a node of another graph, are not followed.
            if (!neighbour || neighbour->ID < 0 || static_cast<std::size_t>(neighbour->ID) >= Map.size() ||
                Map[static_cast<std::size_t>(neighbour->ID)].Get() != neighbour)
                continue;
            neighbourIds.push_back(neighbour->ID);
        }
        firstNeighbour.push_back(static_cast<int>(neighbourIds.size()));
    }
    gone.assign(Map.size(), false);
}

void WaypointPathfinder::NodeGone(int id) {
    if (id >= 0 && static_cast<std::size_t>(id) < gone.size()) gone[static_cast<std::size_t>(id)] = true;
}

void WaypointNode::OnDestroy() {
    if (WaypointPathfinder* graph = graph_.Get()) graph->NodeGone(ID);
}

Vector3 WaypointPathfinder::GetNamedPoint(std::string_view name) const {
    const auto found = NamedNodes.find(name);
    // A name whose node reference has become empty counts as not found too.
    if (found == NamedNodes.end() || !found->second)
        throw std::out_of_range(Engine::Text::Format("Not found point {0}", std::string(name)));
    return found->second->position;
}

void WaypointPathfinder::InsertInQueue(Vector3 startPos, Vector3 endPos, std::vector<Vector3>& path,
                                       std::function<void(bool)> callback, bool ignoreLockedPoint) {
    QueuePath request;
    if (!cashedPath.empty()) {
        // The record is moved out of the pool for the whole call, so a callback that starts
        // another request gets a different record.
        request = std::move(cashedPath.top());
        cashedPath.pop();
    }
    request.Set(startPos, endPos, &path, std::move(callback), ignoreLockedPoint);
    const bool found = TryFindPath(request);
    // Completion drops the pointer to the caller's list before the record is pooled, so the list
    // need not outlive this call.
    request.CompleteCalcuatePath(found);
    cashedPath.push(std::move(request));
}

std::optional<std::pair<int, int>> WaypointPathfinder::FindClosestNode(Vector3 start, Vector3 end) const {
    const std::size_t count = searchNodes.size();
    std::size_t id = 0;
    while (id < count && gone[id]) ++id;
    if (id == count) return std::nullopt;
    std::pair closest{static_cast<int>(id), static_cast<int>(id)};
    // Squared distances order the nodes just as true distances do and save the square roots.
    float toStart = (searchNodes[id].position - start).SqrMagnitude();
    float toEnd = (searchNodes[id].position - end).SqrMagnitude();
    for (++id; id < count; ++id) {
        const Vector3& position = searchNodes[id].position;
        const float fromStart = (position - start).SqrMagnitude(), fromEnd = (position - end).SqrMagnitude();
        const bool nearerStart = fromStart < toStart, nearerEnd = fromEnd < toEnd;
        if ((!nearerStart && !nearerEnd) || gone[id]) continue;
        if (nearerStart) {
            closest.first = static_cast<int>(id);
            toStart = fromStart;
        }
        if (nearerEnd) {
            closest.second = static_cast<int>(id);
            toEnd = fromEnd;
        }
    }
    return closest;
}

bool WaypointPathfinder::CheckEndPosition(Vector3 end) const {
    if (DisallowedTags.empty()) return true;
    const auto disallowed = [this](const Engine::Component& collider) {
        const std::string& tag = collider.gameObject().tag();
        return std::find(DisallowedTags.begin(), DisallowedTags.end(), tag) != DisallowedTags.end();
    };
    // The sphere's centre travels from 1 above the end to 0.5 below it, so with its radius of 0.5
    // it sweeps heights from +1.5 to -1 around the end.
    const Vector3 origin = end + Vector3::up();
    // Only a disallowed box can refuse the end: when the cast touches none, the other boxes (the walking
    // characters' among them) need not be placed.
    if (Engine::Physics::SphereCastAll(origin, 0.5f, Vector3::down(), 1.5f,
                                       Engine::LayerMask::DefaultRaycastLayers, disallowed)
            .empty())
        return true;
    constexpr std::size_t kMaxHits = 64;
    const auto hits = Engine::Physics::SphereCastAll(origin, 0.5f, Vector3::down(), 1.5f);
    for (std::size_t i = 0; i < hits.size() && i < kMaxHits; ++i)
        if (hits[i].collider && disallowed(*hits[i].collider)) return false;
    return true;
}

bool WaypointPathfinder::TryFindPath(QueuePath& request) {
    std::vector<Vector3>& path = *request.storePath;
    // Cleared before anything can fail, so a failed request leaves the list empty.
    path.clear();
    const auto ends = FindClosestNode(request.startPos, request.endPos);
    freeSpot = CheckEndPosition(request.endPos);
    if (!ends) return false;
    const auto [start, end] = *ends;
    // The start is unlocked before the end is tested, so a request whose two ends share one node
    // is not refused by its lock. The unlocking lasts after the search. Locks on nodes in between
    // are not looked at.
    Map[static_cast<std::size_t>(start)]->locked = false;
    if (!request.ignoreLock && Map[static_cast<std::size_t>(end)]->locked) return false;
    endNode = end;

    // Each search takes two new marks, so the marks of earlier searches count as neither open nor closed.
    if (openMark >= UINT32_MAX - 3) {
        for (WaypointListNode& node : searchNodes) node.mark = 0;
        openMark = 0;
    }
    // The first search after Init uses 2 for open and 3 for closed, the next 4 and 5; a new node's
    // mark of 0 matches neither.
    openMark += 2;
    sortedOpenList.Clear();
    WaypointListNode& first = searchNodes[static_cast<std::size_t>(start)];
    first.parent = -1;
    first.G = 0;
    first.mark = openMark;
    sortedOpenList.BHInsertNode({start, 0});
    while (true) {
        currentNode = sortedOpenList.BHGetLowest();
        // An empty heap means that everything reachable has been closed without meeting the end.
        if (currentNode < 0) return false;
        searchNodes[static_cast<std::size_t>(currentNode)].mark = openMark + 1;
        // Tested on removal and not when the end is first opened, since a cheaper way to it may
        // still turn up while it waits in the heap.
        if (currentNode == endNode) break;
        NeighbourCheck();
    }

    // Parents lead from the end back to the start, whose parent is -1, hence the reversal.
    for (int id = currentNode; id >= 0; id = searchNodes[static_cast<std::size_t>(id)].parent)
        path.push_back(searchNodes[static_cast<std::size_t>(id)].position);
    std::reverse(path.begin(), path.end());
    if (freeSpot && SearchMethod == WaypointMethod::ExactPosition) {
        path.push_back(request.endPos);
        const std::size_t n = path.size();
        // Drops the last waypoint when going to it would overshoot. On a line with waypoints at 0
        // and 10 and the end at 6, 6 is less than 10, so the path goes from 0 straight to 6.
        if (n >= 3 &&
            Vector3::Distance(path[n - 1], path[n - 3]) < Vector3::Distance(path[n - 3], path[n - 2]))
            path.erase(path.begin() + static_cast<std::ptrdiff_t>(n - 2));
    }
    // The same idea at the beginning: with the start position at 4 and points at 0 and 10, 6 is
    // less than 10, so the walker is not sent back to 0.
    if (path.size() >= 2 &&
        Vector3::Distance(path[1], request.startPos) < Vector3::Distance(path[0], path[1]))
        path.erase(path.begin());
    return true;
}

void WaypointPathfinder::NeighbourCheck() {
    const auto current = static_cast<std::size_t>(currentNode);
    const float g = searchNodes[current].G;
    const Vector3 from = searchNodes[current].position;
    const Vector3 goal = searchNodes[static_cast<std::size_t>(endNode)].position;
    for (int e = firstNeighbour[current]; e < firstNeighbour[current + 1]; ++e) {
        const int id = neighbourIds[static_cast<std::size_t>(e)];
        const auto at = static_cast<std::size_t>(id);
        // A closed node's cost is final: edges cost their straight length and the estimate is a
        // straight line too, so no later route can be shorter.
        if (IsClosed(at)) continue;
        WaypointListNode& node = searchNodes[at];
        const float cost = g + Vector3::Distance(from, node.position);
        if (IsOpen(at)) {
            if (cost < node.G) {
                node.parent = currentNode;
                node.G = cost;
                // The estimate to the goal is unchanged, so a lower cost cannot raise the key, as
                // BHSortNode requires.
                sortedOpenList.BHSortNode(id, cost + Vector3::Distance(goal, node.position));
            }
            continue;
        }
        // Checked once, before a node is first opened; the search makes no callbacks during which
        // an open node could go.
        if (gone[at]) continue;
        node.parent = currentNode;
        node.G = cost;
        node.mark = openMark;
        sortedOpenList.BHInsertNode({id, cost + Vector3::Distance(goal, node.position)});
    }
}
