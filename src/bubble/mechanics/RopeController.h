#pragma once

#include <map>
#include <memory>
#include <vector>

#include "bubble/field/ItemPosition.h"
#include "bubble/mechanics/RopeData.h"

class FieldController;

namespace Bubble::Rope {

// A rope tying three knot cells of the field, in the order of its records.
class Rope {
public:
    explicit Rope(const RopeData& first) : id(first.id), alt(first.alt), _positions{first.pos} {}
    void AddRopePart(const RopeData& part) { _positions.push_back(part.pos); }

    int id;
    bool alt;
    std::vector<ItemPosition> _positions;
};

// The level's ropes by id, made anew at every level start or retry.
class RopeController {
public:
    explicit RopeController(FieldController& field) : _FC(&field) {}

    // The first record of an id makes the rope; later ones add their knot.
    void SortRopePart(const RopeData& part);
    const std::map<int, std::shared_ptr<Rope>>& Ropes() const { return _ropes; }

private:
    FieldController* _FC;
    std::map<int, std::shared_ptr<Rope>> _ropes;
};

}  // namespace Bubble::Rope
