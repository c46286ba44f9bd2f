#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bubble/field/ItemPosition.h"
#include "bubble/mechanics/RopeData.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

class FieldController;
class FieldItem;

namespace Bubble::Rope {

// A rope tying three knot cells of the field. While at least two of its knot cells stand, a knot cell found
// without support keeps its whole cluster on the field; a lost knot shows as a cut end, and with one knot
// left the rope breaks.
class Rope {
public:
    static constexpr const char* kTemplate = "MechPrefabs/Rope";
    static constexpr const char* kAltSuffix = "_Alt";
    static constexpr const char* kLeftPart = "Rope_TopLeft_Part";
    static constexpr const char* kRightPart = "Rope_TopRight_Part";
    static constexpr const char* kBottomPart = "Rope_BottomCenter_Part";
    static constexpr const char* kPieces = "Pieces";

    Rope(FieldController& field, const RopeData& first)
        : id(first.id), alt(first.alt), _positions{first.pos}, _FC(&field) {}
    ~Rope();
    Rope(const Rope&) = delete;
    Rope& operator=(const Rope&) = delete;

    void AddRopePart(const RopeData& part) { _positions.push_back(part.pos); }
    // The first update records the knot cells; every update keeps the clusters of marked knot cells on the
    // field while the rope holds.
    void UpdateRope();
    // The rope's graphics under the field's root, showing its knots; none without the template.
    void Instantiate();
    std::string GetPrefabName() const;

    // A knot cell destroyed, or passed by a snake: that knot is cut.
    void OnItemDestroyed(FieldItem* cell);
    void OnSnakeActivated(FieldItem* cell) { OnItemDestroyed(cell); }

    Engine::Event<Rope*> OnRopeDestroyed;
    int id;
    bool alt;
    std::vector<ItemPosition> _positions;
    // A recorded knot cell and its handlers; no cell for a knot position that had none at the start.
    struct KnotCell {
        std::weak_ptr<FieldItem> cell;
        Engine::Subscription destroyed = 0;
        Engine::Subscription snake = 0;
    };
    // The knot cells recorded at the start, in knot order (at most one empty entry); a lost knot leaves it.
    std::vector<KnotCell> _mechList;
    Engine::Ref<Engine::GameObject> _graphics;
    Engine::Ref<Engine::GameObject> _left, _right, _bottom;
    Engine::Ref<Engine::GameObject> _leftPiece, _rightPiece, _bottomPiece;
    bool isRopeDestroued = false;
    bool isInitial = true;
    // Knot graphics and cut ends in knot order.
    std::vector<Engine::Ref<Engine::GameObject>> parts, pieceParts;

private:
    void Record(FieldItem& cell);
    static void Unhook(FieldItem& cell, const KnotCell& knot);
    void ShowKnot(std::size_t knot, bool whole);
    void UpdateRopeCount();
    // The knot alone on its line: knot 3 when knots 1 and 2 share a line, else knot 2 when knots 2 and 3 lie
    // on different lines, else knot 1.
    Engine::Vector3 AnchorPosition() const;
    void SetPosition();
    void DestroyRope();

    FieldController* _FC;
};

// The level's ropes by id, made anew at every level start or retry. Broken ropes stay listed.
class RopeController {
public:
    explicit RopeController(FieldController& field) : _FC(&field) {}

    // The first record of an id makes the rope; later ones add their knot.
    void SortRopePart(const RopeData& part);
    // After the field is built: each rope records its knot cells and shows itself.
    void InitRopes();
    void InitRope(Rope& rope);
    // In the fall check, once the unsupported cells are marked: every rope holds what hangs on its knots.
    void UpdateRopes();
    void OnRopeDestroyed(Rope& rope);
    const std::map<int, std::shared_ptr<Rope>>& Ropes() const { return _ropes; }

private:
    FieldController* _FC;
    std::map<int, std::shared_ptr<Rope>> _ropes;
};

}  // namespace Bubble::Rope
