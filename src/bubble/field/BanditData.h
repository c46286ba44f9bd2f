#pragma once

#include "bubble/field/ItemPosition.h"
#include "engine/Json.h"

// One part of a bandit (boss) as the level file gives it; the parts of one bandit share its id.
struct BanditData {
    int id = 0;
    int type = 0;
    int color = 0;
    ItemPosition pos;  // the part's cell, set from the cell that lists it

    // The level file's keys; pos is not among them.
    template <class Self, class Visit>
    static void JsonVisit(Self& self, Visit&& visit) {
        visit("id", self.id);
        visit("type", self.type);
        visit("color", self.color);
    }
};
