#pragma once

#include <vector>

#include "core/content/LevelTaskObject.h"

// What the level context of the analytics asks of the drakkar packs. The journal module provides it.
class IDrakkarPacks {
public:
    virtual ~IDrakkarPacks() = default;

    // The saved current pack id.
    virtual int GetCurrentPackId() const = 0;
    // The current record's won levels, which is the index of the next level to play; 0 without a record.
    virtual int Get_CurrentLevelId() const = 0;
    // The current pack's levels; none without a pack.
    virtual const std::vector<LevelTaskObject>& Get_Levels() const = 0;
};
