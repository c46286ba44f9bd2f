#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <stack>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/JsonRecord.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "island/WaypointNode.h"

enum class WaypointMethod { ExactPosition = 0, ClosestWaypoint = 1 };

// A node of the graph as the search reads it, kept by its ID: its position and, for the latest search, the
// node it was reached from, its cost so far, its place in the heap and whether it is open or closed. Its
// total estimate (the heap key) is the cost plus the straight line to the end. All in one small record: a
// search over a large graph reads one for each node it reaches.
struct WaypointListNode {
    Engine::Vector3 position;
    int parent = -1;         // the ID it was reached from; -1 for the start
    float G = 0;             // cost so far
    int sortedIndex = -1;    // position in the heap
    std::uint32_t mark = 0;  // open in the search of this mark, closed in that of the mark before it
};

// An entry of the heap of open nodes.
struct NodeSearch {
    int id = 0;
    float Fv = 0;  // the key
    int ID() const { return id; }
};

// The binary heap of open nodes, smallest key first. Each entry's node (the search node of its id in `nodes`)
// keeps its position in `sortedIndex`. The entries are followed by one of an infinite key that is never
// chosen, so that a sift down compares both children without asking whether the second exists.
class NodeHeap {
public:
    explicit NodeHeap(std::vector<WaypointListNode>& nodes) : nodes_(nodes) { Clear(); }

    void Clear() { sortedOpenList.assign(1, kEnd); }
    int Count() const { return static_cast<int>(sortedOpenList.size()) - 1; }
    std::span<const NodeSearch> Entries() const { return {sortedOpenList.data(), sortedOpenList.size() - 1}; }

    // Appended, then swapped up past parents of a greater key; a parent of an equal key stays above.
    void BHInsertNode(NodeSearch entry);
    // The ID of the entry of the lowest key, removed; -1 when empty.
    int BHGetLowest();
    // The node's entry takes the key F and moves up as in an insertion.
    void BHSortNode(int id, float F);

private:
    static constexpr NodeSearch kEnd{-1, std::numeric_limits<float>::infinity()};

    void Place(int at, NodeSearch entry);
    void SiftUp(int at);

    std::vector<WaypointListNode>& nodes_;
    std::vector<NodeSearch> sortedOpenList;
};

// A path request: where from and to, the caller's list that receives the path and its callback.
struct QueuePath {
    Engine::Vector3 startPos, endPos;
    std::vector<Engine::Vector3>* storePath = nullptr;
    std::function<void(bool)> OnCompleteCalculatePath;
    bool ignoreLock = false;

    void Set(Engine::Vector3 start, Engine::Vector3 end, std::vector<Engine::Vector3>* path,
             std::function<void(bool)> callback, bool ignoreLockedPoint);
    // Hands the result to the callback, when there is one, and forgets it.
    void CompleteCalcuatePath(bool successful);
};

// The waypoint graph of one zone: named points, and A* paths between positions over straight-line costs.
class WaypointPathfinder : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "WaypointPathfinder";

    // Collider tags that make an end position unusable as an exact end.
    std::vector<std::string> DisallowedTags;
    WaypointMethod SearchMethod = WaypointMethod::ExactPosition;
    ENGINE_JSON_FIELDS(DisallowedTags, SearchMethod)

    std::vector<Engine::Ref<WaypointNode>> Map;
    std::map<std::string, Engine::Ref<WaypointNode>, std::less<>> NamedNodes;

    // The nodes of active objects here and below in hierarchy order, each given its index as ID; the named
    // ones by name, the first of a name kept and each later one reported on standard output. The search
    // reads the positions and neighbours found here.
    void Init();
    // The position of the node of that name; throws std::out_of_range "Not found point {name}" for a name
    // the graph lacks.
    Engine::Vector3 GetNamedPoint(std::string_view name) const;
    // Finds a path from startPos to endPos into path (cleared first) and calls the callback with the result
    // before it returns.
    void InsertInQueue(Engine::Vector3 startPos, Engine::Vector3 endPos, std::vector<Engine::Vector3>& path,
                       std::function<void(bool)> callback, bool ignoreLockedPoint);

    // The node of that ID leaves the graph.
    void NodeGone(int id);

    // Request records kept for reuse.
    std::size_t PooledRequests() const { return cashedPath.size(); }

private:
    bool TryFindPath(QueuePath& request);
    // The IDs of the live nodes nearest the start and the end (the lower ID on ties), found in one pass;
    // none without nodes.
    std::optional<std::pair<int, int>> FindClosestNode(Engine::Vector3 start, Engine::Vector3 end) const;
    // Whether no collider of a disallowed tag lies at the end position.
    bool CheckEndPosition(Engine::Vector3 end) const;
    void NeighbourCheck();

    bool freeSpot = true;
    std::stack<QueuePath, std::vector<QueuePath>> cashedPath;
    // The graph as Init found it, laid out for the search: one search node per ID, reused by every search,
    // and each node's neighbours' IDs from firstNeighbour[ID] up to firstNeighbour[ID + 1].
    std::vector<WaypointListNode> searchNodes;
    std::vector<int> neighbourIds, firstNeighbour;
    // Nodes destroyed since Init, by ID.
    std::vector<bool> gone;
    // A node is open in the current search when its mark is openMark, closed when it is openMark + 1.
    std::uint32_t openMark = 0;
    bool IsOpen(std::size_t id) const { return searchNodes[id].mark == openMark; }
    bool IsClosed(std::size_t id) const { return searchNodes[id].mark == openMark + 1; }
    int endNode = -1;
    int currentNode = -1;
    NodeHeap sortedOpenList{searchNodes};
};
