#pragma once

#include "bubble/field/ItemPosition.h"
#include "engine/Json.h"

namespace Bubble::Rope {

// One knot of a rope as the level file gives it; the records of one rope share its id.
struct RopeData {
    int id = 0;
    bool alt = false;  // the rope's shape, read from its first record
    ItemPosition pos;  // the knot's cell: the cell that lists the record, not the record's text

    // The level file's keys; pos is not among them.
    template <class Self, class Visit>
    static void JsonVisit(Self& self, Visit&& visit) {
        visit("id", self.id);
        visit("alt", self.alt);
    }
};

}  // namespace Bubble::Rope
