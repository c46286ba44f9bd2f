#pragma once

#include <vector>

#include "bubble/field/FieldItemRef.h"
#include "bubble/field/ItemPosition.h"

// A level booster as the gun and its callers see it.
class IBooster {
public:
    virtual ~IBooster() = default;
    // Binds the booster to its own empty field item and creates its graphics.
    virtual void Init(FieldItemPtr item) = 0;
    // Fires at the target cell.
    virtual void Activate(int line, int row) = 0;
    virtual void ShowPattern(bool show) = 0;
    // Fills the blast tables.
    virtual void SetPattern() = 0;
    // Moves the aim preview to the aimed cell.
    virtual std::vector<ItemPosition> UpdatePattern(int line, int row) = 0;
    virtual void Destroy() = 0;
};
